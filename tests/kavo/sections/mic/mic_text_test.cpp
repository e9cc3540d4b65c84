/*
 * Checks the wording built from a microphone pick: its name, specification line, description,
 * search results and advice. Most strings are compared whole, so a change to a phrase or to a
 * catalogue row shows up here. Generic picks and catalogue rows take different routes to their
 * text, and the tests cover both.
 */
#include "kavo/sections/mic/mic_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace km = kavo::sections::mic;

namespace {

std::vector<std::string> names(const std::vector<std::size_t>& rows) {
  std::vector<std::string> out;
  // Search returns row positions counted from 0, while mic_name counts from 1 and reads 0 as a
  // generic pick. Without the + 1 each name would be that of the row before.
  for (std::size_t p : rows) out.push_back(km::mic_name(static_cast<std::int32_t>(p + 1)));
  return out;
}

TEST(MicNames, NumbersPicksAndVariants) {
  EXPECT_EQ(km::mic_name(0), "generic pick");
  EXPECT_EQ(km::mic_name(-5), "generic pick");
  EXPECT_EQ(km::mic_name(1), "Advanced Audio CM28");
  EXPECT_EQ(km::mic_name(939), "Zoom ZSG-1");
  // The catalogue ends at 939; a number beyond it is still named, so a stored pick stays visible.
  EXPECT_EQ(km::mic_name(940), "slot 940 (empty)");
  EXPECT_EQ(km::sound_like_name({0, 2, 1}), "Advanced Audio CM47 (omni)");
  EXPECT_EQ(km::sound_like_name({0, 2, 0}), "Advanced Audio CM47");
  // Variant 9 doesn't exist, so the name has no suffix, just as for variant 0.
  EXPECT_EQ(km::sound_like_name({0, 2, 9}), "Advanced Audio CM47");
  // Class 42 is limited to the last entry of the list for its side, so the same pick reads
  // differently as target and as source.
  EXPECT_EQ(km::sound_like_name({42, 0, 0}), "Ribbon-style");
  EXPECT_EQ(km::recorded_with_name({42, 0, 0}), "Lavalier / clip-on");
  EXPECT_EQ(km::recorded_with_name({3, 940, 0}), "SM58-style dynamic");
}

TEST(MicNames, TypeTextAndLine) {
  // The figure in mV follows from the one in dB: 1000 * 10^(-37/20) = 14.1.
  EXPECT_EQ(*km::mic_type_line({0, 1, 0}),
            "condenser · omni / cardioid / wide cardioid / hypercardioid · -37 dBV/Pa (14.1 mV/Pa) · 14 dBA "
            "self-noise · 124 dB SPL max · 200 ohm");
  // This row has no sensitivity or maximum level, and such parts are left out along with their
  // separators.
  EXPECT_EQ(*km::mic_type_line({0, 2, 0}), "condenser · omni / cardioid / figure-8 · 15 dBA self-noise · 200 ohm");
  EXPECT_FALSE(km::mic_type_line({3, 0, 0}));
  EXPECT_EQ(
      km::mic_type_text({0, 1, 0}, km::Side::recorded_with),
      "Advanced Audio CM28: condenser, omni / cardioid / wide cardioid / hypercardioid. Modeled from its own curve. "
      "Sound: studio large condenser: a little low-end warmth up close and an open "
      "lift around 10 khz.");
  const auto sm7b = km::find_mic("Shure", "SM7B");
  ASSERT_TRUE(sm7b);
  // find_mic returns a position counted from 0, hence the + 1. This row has no curve of its own,
  // so the text names the family curve instead.
  EXPECT_EQ(km::mic_type_text({0, *sm7b + 1, 0}, km::Side::sound_like),
            "Shure SM7B: dynamic, cardioid. No published curve: modeled with the SM7B signature family curve "
            "(Broadcast / rap dynamic: smooth, rich lows, a tamed top).");
  EXPECT_EQ(km::mic_type_text({6, 0, 0}, km::Side::recorded_with),
            "Built-in mics: no lows at all, a nasal 2.5 kHz, a dull top");
  EXPECT_EQ(km::mic_type_text({0, 0, 0}, km::Side::sound_like), "No target: only your mic's coloring is taken out");
}

TEST(MicSearch, FindAndRank) {
  EXPECT_EQ(km::find_mic("shure", "sm7b"), km::find_mic("Shure", "SM7B"));
  // Lookup ignores case but not spaces: the trailing one makes it fail.
  EXPECT_FALSE(km::find_mic("Shure ", "SM7B"));
  EXPECT_EQ(km::find_mic("Advanced Audio", "CM28"), 0u);

  // The limit of 1000 exceeds the 939 rows, so no match is cut off.
  const auto sm7b = names(km::search_mics("sm7b", 1000));
  ASSERT_FALSE(sm7b.empty());
  EXPECT_EQ(sm7b[0], "Shure SM7B");
  for (const auto& n : sm7b) EXPECT_NE(n, "Shure SM7dB");

  const auto nt1 = names(km::search_mics("rode nt1", 1000));
  // A plain "o" in the query matches "Ø". The order matters too: the exact model comes first and
  // NT1000, where the query is only a prefix, last.
  EXPECT_EQ(nt1, (std::vector<std::string>{"RØDE NT1", "RØDE NT1 Signature Series", "RØDE NT1-A", "RØDE NT1000"}));

  const auto n87 = names(km::search_mics("neumann 87", 1000));
  // Query words are matched separately, so "neumann 87" finds names with a "U" in between.
  EXPECT_EQ(n87, (std::vector<std::string>{"Neumann U 87 (U 87 i)", "Neumann U 87 Ai"}));
  EXPECT_EQ(km::search_mics("audio-technica at2020", 2).size(), 2u);
  // A blank query finds nothing rather than the whole catalogue.
  EXPECT_TRUE(km::search_mics("", 80).empty());
  EXPECT_TRUE(km::search_mics("  \t ", 80).empty());
  EXPECT_TRUE(km::search_mics("sm7b", 0).empty());
}

TEST(MicAdvice, GenericClasses) {
  const auto sm58 = km::mic_advice({3, 0, 0}, 0.0f);
  ASSERT_EQ(sm58.size(), 3u);
  EXPECT_EQ(sm58[0].action, km::TipAction::auto_gain);
  EXPECT_EQ(sm58[0].title, "AUTO GAIN");
  EXPECT_EQ(sm58[1].action, km::TipAction::de_ess);
  EXPECT_EQ(sm58[1].freq, 5000.0f);
  EXPECT_EQ(sm58[1].title, "DE-ESS 5.0 kHz");
  // Compares only the first 25 characters, enough to pin the 3.6 dB figure and leave the rest of
  // the sentence free.
  EXPECT_EQ(sm58[1].text.substr(0, 25), "This mic is 3.6 dB bright");
  EXPECT_EQ(sm58[2].title, "SET DISTANCE");

  const auto laptop = km::mic_advice({6, 0, 0}, 10.0f);
  ASSERT_EQ(laptop.size(), 1u);
  EXPECT_EQ(laptop[0].title, "NOISE REMOVER");
  EXPECT_EQ(laptop[0].text,
            "Mics like this pick up hiss and room easily: NOISE REMOVER (CLEANUP > RESTORE) takes it out.");

  // A catalogued mic with a known self-noise: quiet enough, no noise tip; Zoom ZSG-1 is 24 dBA.
  const auto cm28 = km::mic_advice({0, 1, 0}, 5.0f);
  // This mic's 14 dBA brings no noise tip while 24 dBA does, so the threshold lies between them.
  for (const auto& t : cm28) EXPECT_NE(t.action, km::TipAction::noise_remover);
  const auto zoom = km::mic_advice({0, 939, 0}, 5.0f);
  ASSERT_FALSE(zoom.empty());
  // The noise tip is expected last, after any other advice.
  EXPECT_EQ(
      zoom.back().text,
      "This mic's own hiss is 24 dBA (quiet mics are under 10): NOISE REMOVER (CLEANUP > RESTORE) takes it out of "
      "quiet parts.");
}

TEST(MicNames, FailedSaveMessage) {
  EXPECT_EQ(km::save_my_mic_message("No such file or directory"), "Couldn't save MY MIC: No such file or directory");
}

}  // namespace
