/*
 * Pins the wording of the paragraph that describes a vocal chain's settings. Tests write parameter
 * values and a stored preset name into the fixture, and describe_chain_settings turns them into an
 * optional name prefix, a fixed lead-in and sentences for the sections that have something to say.
 * Changes pile up within a test, because describe never restores defaults; a test that needs a
 * clean start swaps in new parameters.
 */
#include "kavo/analysis/assistant/chain_description.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/params/vocal_params.h"
#include "kavo/presets/factory.h"

namespace kavo::assistant {
namespace {

// Holds the sentences for untouched parameters without the lead-in, so tests can put different
// prefixes in front. A changed parameter default or phrase has to be followed here.
constexpr std::string_view kDefaultSentences =
    "Cleanup cuts rumble below 90 Hz. Compression: VCA at 3.0:1 with a -18 dB threshold. Tuning is tight, modern "
    "(speed 80) in C Minor. The de-esser tames harsh S sounds. Plate reverb at 12%.";

// Every section switch of the description, and the rack slots' kinds.
constexpr std::string_view kSectionSwitches[] = {"c_on", "d_on",   "t_on",   "h_on",  "ds_on",
                                                 "e_on", "dbl_on", "dly_on", "rev_on"};

using Changes = std::vector<std::pair<std::string_view, double>>;

// GoogleTest builds a new fixture for each test, so parameters and name start from their defaults
// there, but they persist between calls inside one test.
class ChainDescription : public ::testing::Test {
 protected:
  // Applies the changes on top of whatever earlier calls left, then describes the result. An
  // unknown key is reported as a failure and skipped, so a misspelt id does not dereference null.
  std::string describe(const Changes& changes = {}) {
    for (const auto& [key, value] : changes) {
      ctclap::Param* p = params_.find(key);
      EXPECT_NE(p, nullptr) << key;
      if (p != nullptr) p->set_plain(value);
    }
    return describe_chain_settings(params_, &name_);
  }
  // Takes JSON text and not a bare name, which is why callers write the inner quotes themselves.
  void name(std::string_view json) { name_.write(std::string(json)); }

  params::VocalParams params_{false, std::nullopt};
  ctclap::PersistedField name_{"preset-name", "\"\""};
};

TEST_F(ChainDescription, DefaultsDescribeTheStartingChain) {
  EXPECT_EQ(describe(), "Here's what this sound does: " + std::string(kDefaultSentences));
}

// The switches turned off in the loop stay off for the last check, and so does the last name
// written, Telephone. That is why its expected text opens with the Telephone prefix and lists
// nothing but the rack.
TEST_F(ChainDescription, NothingOnIsACleanStartWhateverTheName) {
  Changes off;
  for (std::string_view key : kSectionSwitches) off.emplace_back(key, 0.0);
  for (std::string_view name : {"\"\"", "\"Init\"", "\"My Take\"", "\"Telephone\""}) {
    this->name(name);
    EXPECT_EQ(describe(off), kCleanChainDescription) << name;
  }
  // A rack slot alone is enough to describe, with the rack section itself off.
  EXPECT_EQ(describe({{"rk_on", 0.0}, {"rkk_2", 1.0}}),
            "Telephone: Band-limited lo-fi phone vocal. Here's what this "
            "sound does: Rack: Flanger.");
}

struct SentenceCase {
  Changes changes;
  // Matched as a substring, so a row may give only part of a sentence. Punctuation at the end
  // matters: "below 90 Hz. " with its full stop proves that no gate or breath clause followed.
  std::string_view expected;  // a sentence the paragraph holds
};

TEST_F(ChainDescription, SentencesFollowTheValues) {
  // Neighbouring rows sit on both sides of a limit: speed 95 is still tight while 96 is hard, and
  // 51 is polished while 50 is subtle. The saturation rows show that a blend is named only for two
  // different kinds at a middle setting; at 100 only the second kind is mentioned.
  const SentenceCase cases[] = {
      {{{"gate", -50.0}, {"breath", 20.0}},
       "Cleanup cuts rumble below 90 Hz, gates noise under -50 dB, softens breaths."},
      {{{"gate", -79.0}, {"breath", 1.0}}, "Cleanup cuts rumble below 90 Hz. "},
      {{{"speed", 95.0}}, "Tuning is tight, modern (speed 95)"},
      {{{"speed", 96.0}}, "Tuning is hard, robotic (speed 96)"},
      {{{"speed", 51.0}}, "Tuning is polished but natural (speed 51)"},
      {{{"speed", 50.0}}, "Tuning is subtle, natural (speed 50)"},
      {{{"key", 9.0}, {"scale", 1.0}}, " in A Major."},
      {{{"shift", -3.0}}, "The voice is pitched down 3 semitones."},
      {{{"shift", 5.0}}, "The voice is pitched up 5 semitones."},
      {{{"octdn", 50.0}, {"octdnf", -1.0}}, "An octave-down layer (monster-deep) sits under you."},
      {{{"octup", 4.0}, {"octupf", 1.0}}, "An octave-up layer (chipmunk-bright) sits on top."},
      {{{"octdn", 50.0}, {"octup", 50.0}, {"octupf", 0.5}},
       "An octave-down layer and an octave-up layer play with you at the same time."},
      {{{"hon_1", 1.0}, {"hon_3", 1.0}}, "2 harmony voice(s) are stacked under the lead."},
      {{{"c2_on", 1.0}, {"dmix", 60.0}, {"ckind", 2.0}, {"ratio", 4.0}},
       "Compression: Opto at 4.0:1 with a -18 dB threshold, into a second compressor for smoothing (parallel blend)."},
      {{{"deess2", 20.0}}, "Two de-esser bands tame the sharp S and the thick SH at once."},
      {{{"drive", 20.0}, {"satbl", 50.0}, {"satk", 1.0}, {"satk2", 2.0}}, "Tone adds tape + tube saturation blended."},
      {{{"drive", 20.0}, {"satbl", 50.0}, {"satk", 1.0}, {"satk2", 1.0}}, "Tone adds tape saturation."},
      {{{"drive", 20.0}, {"satbl", 100.0}, {"satk", 1.0}, {"satk2", 2.0}}, "Tone adds tube saturation."},
      {{{"drive", 20.0}, {"satk", 10.0}}, "Tone adds hard clip saturation."},
      {{{"air", 3.0}, {"tilt", -2.0}, {"exc", 10.0}}, "Tone adds extra air, a darker top, exciter sparkle."},
      {{{"air", -2.0}, {"tilt", -2.0}}, "Tone adds a darker top."},
      {{{"dbl", 30.0}}, "Doubles widen it (30%)."},
      {{{"dly", 20.0}, {"dlydiv", 12.0}, {"pp", 1.0}}, "Echo on 1/8D bouncing left/right."},
      {{{"tapmix", 10.0}}, "Echo on 1/4."},
      {{{"revk", 1.0}, {"rev", 20.0}, {"shim", 10.0}}, "Hall reverb at 20% with shimmer."},
      {{{"rkk_1", 1.0}, {"rkk_3", 22.0}, {"rkk_4", 5.0}, {"rko_4", 0.0}}, "Rack: Flanger > Tremolo."},
  };
  for (const SentenceCase& c : cases) {
    params::VocalParams fresh(false, std::nullopt);
    // Swapping in new parameters gives each row the defaults again; otherwise the values of
    // earlier rows would add their own sentences to later ones.
    std::swap(params_, fresh);
    const std::string text = describe(c.changes);
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.expected << "\n  in: " << text;
  }
}

// The amounts here are small but not zero, and the expected text leaves their sections out.
// Shimmer is set to 50 and still goes unmentioned, because a reverb at 3 gets no sentence to
// attach it to.
TEST_F(ChainDescription, QuietSectionsSaySomethingOnlyPastTheirThresholds) {
  const std::string text = describe({{"shift", -0.4},
                                     {"octdn", 3.0},
                                     {"drive", 5.0},
                                     {"air", 1.0},
                                     {"exc", 5.0},
                                     {"dbl", 5.0},
                                     {"dly", 3.0},
                                     {"rev", 3.0},
                                     {"shim", 50.0},
                                     {"rkk_2", 0.0}});
  EXPECT_EQ(text,
            "Here's what this sound does: Cleanup cuts rumble below 90 Hz. Compression: VCA at 3.0:1 with a -18 dB "
            "threshold. Tuning is tight, modern (speed 80) in C Minor. The de-esser tames harsh S sounds.");
  // Harmony voices without the harmony section, and the de-esser at its floor.
  EXPECT_EQ(describe({{"hon_2", 1.0}, {"h_on", 0.0}, {"deess", 1.0}}).find("harmony"), std::string::npos);
}

TEST_F(ChainDescription, PrefixNamesThePreset) {
  const std::string body = "Here's what this sound does: " + std::string(kDefaultSentences);
  // Each pair holds the stored JSON and the prefix it should produce. A name the factory table
  // does not know is used as typed, including a trailing star.
  const std::pair<std::string_view, std::string> cases[] = {
      {"\"\"", ""},
      {"\"Init\"", ""},
      {"\"My Take\"", "My Take. "},
      {"\"My Take*\"", "My Take*. "},
      // The factory lookup ignores letter case and quotes the table's own name.
      {"\"telephone\"", "Telephone: Band-limited lo-fi phone vocal. "},
  };
  for (const auto& [stored, prefix] : cases) {
    name(stored);
    EXPECT_EQ(describe(), prefix + body) << stored;
  }
}

TEST_F(ChainDescription, FactoryDescriptionLosesItsTrailingFullStops) {
  // A local table stands in for the factory presets, so the cases do not depend on the wording of
  // real descriptions.
  const presets::FactoryPreset table[] = {
      {"Slow Burn", "Moods", "Smoky and slow...", {}},
      {"Plain Row", "Moods", "", {}},
  };
  const std::string body = "Here's what this sound does: " + std::string(kDefaultSentences);
  name("\"SLOW BURN\"");
  // All three dots are stripped and a single full stop is added back, so "Smoky and slow..." does
  // not end in four.
  EXPECT_EQ(describe_chain_settings(params_, &name_, table, {}), "Slow Burn: Smoky and slow. " + body);
  // An empty description names the preset as the user typed it.
  name("\"plain row\"");
  EXPECT_EQ(describe_chain_settings(params_, &name_, table, {}), "plain row. " + body);
  // An alias leads to the preset it points at, and the prefix shows that preset's name and
  // description, not the alias the user stored.
  const presets::StyleAlias aliases[] = {{"Someone Style", "Slow Burn"}};
  name("\"someone style\"");
  EXPECT_EQ(describe_chain_settings(params_, &name_, table, aliases), "Slow Burn: Smoky and slow. " + body);
}

TEST_F(ChainDescription, UnreadableNameReadsAsEmpty) {
  const std::string plain = "Here's what this sound does: " + std::string(kDefaultSentences);
  EXPECT_EQ(describe_chain_settings(params_, nullptr), plain);
  // Valid JSON but a number, so there is no string to use as a name.
  name("42");
  EXPECT_EQ(describe(), plain);
  // A usable name is stored before the failing edit, so a reader that ignored the poisoned state
  // would show "My Take. " and fail the last check.
  name("\"My Take\"");
  // Nothing here catches the exception, so edit has to keep it inside and record it as the
  // poisoned state.
  name_.edit([](std::string&) { throw std::runtime_error("writer failed"); });
  ASSERT_TRUE(name_.poisoned());
  EXPECT_EQ(describe(), plain);
}

}  // namespace
}  // namespace kavo::assistant
