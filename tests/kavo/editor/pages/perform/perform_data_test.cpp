// The PERFORM page's data: pad effects by code, the classic and factory kits, the motion
// presets' list order.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "kavo/dsp/timing.h"
#include "kavo/editor/pages/perform/pad_kits.h"
#include "kavo/editor/pages/perform/perform_rules.h"

namespace kavo::editor::perform {
namespace {

// Holds the built-in pad kits, the effect names and the motion presets to fixed tables, so that a
// changed entry or order shows up here. expect_pad compares one finished pad and also demands a
// mix of 1.0. Factory rows go through factory_kit_pads or kit_pad_config first, which fill unset
// knobs and give the pad its slot number as colour. Knobs are compared within a few float rounding
// steps, names and codes exactly.
void expect_pad(const PadConfig& p, std::string_view name, std::uint64_t effect, float a, float b, float c,
                std::uint8_t color) {
  EXPECT_EQ(p.name, name);
  EXPECT_EQ(p.effect, effect);
  EXPECT_FLOAT_EQ(p.a, a);
  EXPECT_FLOAT_EQ(p.b, b);
  EXPECT_FLOAT_EQ(p.c, c);
  EXPECT_EQ(p.mix, 1.0f);
  EXPECT_EQ(p.color, color);
}

TEST(PerformData, DefaultBoardAndClassicKits) {
  const auto board = presets::default_pads();
  ASSERT_EQ(board.size(), 8u);
  // 0.7222222 is 13/18 and 0.3888889 is 7/18, the knob positions that read as the divisions 1/4
  // and 1/16.
  EXPECT_FLOAT_EQ(board[0].a, 0.7222222f);
  EXPECT_FLOAT_EQ(board[2].a, 0.3888889f);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(board[i].mix, 1.0f);
    // The default board repeats four colours, so index 5 has colour 1. The kit pads checked below
    // carry their slot number instead.
    EXPECT_EQ(board[i].color, i % 4);
  }

  const auto kits = classic_pad_kits();
  std::vector<std::string> names;
  for (const auto& k : kits) {
    names.push_back(k.name);
    EXPECT_EQ(k.pads.size(), 8u) << k.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Classic", "Ad-Lib Kit", "Glitch Kit", "Space Kit", "Trap Ad-Libs",
                                             "DJ Transitions", "Monster Lab", "Radio Kit", "Lo-Fi Kit"}));
  EXPECT_TRUE(kits == classic_pad_kits());
  const auto& adlib = kits[1].pads;
  expect_pad(adlib[7], "Pitch Up", 22, 0.7f, 0.5f, 0.5f, 7);
  expect_pad(adlib[2], "", 1, 0.92f, 0.35f, 0.9f, 2);
  expect_pad(adlib[1], "Throw 1/8D", 0, dsp::division_from_name("1/8D"), 0.6f, 0.8f, 1);
  expect_pad(kits[7].pads[2], "Muffled", 20, 0.35f, 0.5f, 0.5f, 2);
}

TEST(PerformData, EffectCodesPastTheRackReadAsTheLastKind) {
  EXPECT_EQ(pad_effect_name(45), "Vinyl & Tape Age");
  EXPECT_EQ(pad_effect_name(9), "Flanger");
  EXPECT_EQ(pad_effect_name(8), "OCT UP");
  EXPECT_EQ(pad_knob_labels(9), (std::array<std::string_view, 3>{"Rate", "Depth", "Feedback"}));
  EXPECT_EQ(pad_effect_defaults(45), (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
  // OCT DOWN has one knob; the Reverser's third is a dash.
  const auto oct = pad_knob_labels(6);
  // Three labels come back whatever the effect, so knob_shown decides which of them stand for a
  // knob.
  EXPECT_EQ(std::count_if(oct.begin(), oct.end(), knob_shown), 1);
  EXPECT_FALSE(knob_shown(pad_knob_labels(15)[2]));
}

TEST(PerformData, FactoryKitsFillTenCategoriesWithValidBoards) {
  const auto& kits = factory_kits();
  std::array<int, 10> per_category{};
  std::set<std::string_view> names;
  for (const FactoryKit& k : kits) {
    // Stops the test before a bad category could index past the ten counters.
    ASSERT_LT(k.category, 10u) << k.name;
    ++per_category[k.category];
    EXPECT_TRUE(names.insert(k.name).second) << "twice: " << k.name;
    const auto pads = factory_kit_pads(k);
    for (std::size_t i = 0; i < 8; ++i) {
      const KitPad& p = k.pads[i];
      EXPECT_LE(p.effect, presets::kLastPadEffect) << k.name << " pad " << i + 1;
      // NaN marks a knob that the row leaves unset, to be filled in when the row becomes a pad.
      for (const float v : {p.a, p.b, p.c}) EXPECT_TRUE(std::isnan(v) || (v >= 0.0f && v <= 1.0f)) << k.name;
      EXPECT_EQ(pads[i].color, i);
      EXPECT_EQ(pads[i].mix, 1.0f);
    }
  }
  // Nine categories of 10 and one of 20 make 110 kits, so index 109 below is the last.
  for (std::size_t c = 0; c < 10; ++c) EXPECT_EQ(per_category[c], c == 7 ? 20 : 10) << kFactoryCategories[c];
  EXPECT_EQ(kits[0].name, "Ad-Lib Essentials");
  EXPECT_EQ(kits[109].name, "Warm & Vintage");
}

TEST(PerformData, AdLibEssentialsIsItsTable) {
  const auto pads = factory_kit_pads(factory_kits()[0]);
  ASSERT_EQ(pads.size(), 8u);
  // The table has four digits here. The default board's 0.7222222 would be too far off for
  // EXPECT_FLOAT_EQ.
  expect_pad(pads[0], "Throw 1/4", 0, 0.7222f, 0.6f, 0.8f, 0);
  expect_pad(pads[1], "Throw 1/8D", 0, 0.6111f, 0.6f, 0.8f, 1);
  expect_pad(pads[2], "", 1, 0.92f, 0.35f, 0.9f, 2);
  expect_pad(pads[3], "Chipmunk", 8, 1.0f, 0.0f, 0.0f, 3);
  expect_pad(pads[4], "Monster", 6, 1.0f, 0.0f, 0.0f, 4);
  expect_pad(pads[5], "Phone", 5, 0.62f, 0.35f, 0.5f, 5);
  expect_pad(pads[6], "Stutter 1/16", 2, 0.3889f, 0.15f, 0.0f, 6);
  expect_pad(pads[7], "Octave Up", 22, 0.75f, 0.5f, 0.5f, 7);
  EXPECT_EQ(pad_display_name(pads[2]), "WASH");
  // An unset first knob of STUTTER takes its division.
  expect_pad(kit_pad_config({"", 2}, 3), "", 2, dsp::division_from_name("1/16"), 0.15f, 0.0f, 3);
}

TEST(PerformData, MotionPresetsListNoneFirstThenByName) {
  std::vector<std::string_view> order;
  // The rows are indices into kMotionPresets, not names. Sorted by name alone, NONE would fall
  // between Hook and Quick Wobble.
  for (const std::size_t r : motion_preset_rows()) order.push_back(kMotionPresets[r].name);
  EXPECT_EQ(order, (std::vector<std::string_view>{"NONE (no motion)", "Bar Bounce", "Breathing Drift", "Chaos Drift",
                                                  "Figure-8 Dance", "Hook - Ad-Lib Lift", "Quick Wobble", "Slow Orbit",
                                                  "Stop Motion", "Verse - Hook Swell", "Wide Orbit"}));
}

}  // namespace
}  // namespace kavo::editor::perform
