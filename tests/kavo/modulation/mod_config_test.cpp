/*
 * Checks the default modulation setup, how fill_mod_config completes a partial one, and the
 * equality used to compare setups. The default is small, with four LFOs and two sequencers, and
 * filling extends it to the full slot counts without touching values already present. Equality
 * follows floating-point comparison and not the stored bytes, which matters for NaN and negative
 * zero.
 */
#include "kavo/modulation/mod_config.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/step_patterns.h"

namespace kavo::modulation {
namespace {

// Copies one step pattern and sets its length to the 32 values a sequencer stores, padding a
// shorter row with zeros.
std::vector<float> pattern32(std::size_t row) {
  auto v = step_patterns()[row].values;
  v.resize(32, 0.0f);
  return v;
}

TEST(ModConfigDefaults, DefaultSetup) {
  const ModConfig c = default_mod_config();
  EXPECT_TRUE(c.routes.empty());
  ASSERT_EQ(c.lfo.size(), 4u);
  EXPECT_EQ(c.lfo[1].div, 10);
  ASSERT_EQ(c.seq.size(), 2u);
  EXPECT_EQ(c.seq[0].vals, pattern32(0));
  EXPECT_EQ(c.seq[0].div, 13);
  EXPECT_EQ(c.seq[1].vals, pattern32(7));
  EXPECT_EQ(c.seq[1].div, 10);
  EXPECT_EQ(c.seq[1].glide, 0.25f);
  EXPECT_EQ(c.seq[1].steps, 16);
  // 74 is left out of this list because it is the value of the separate cc field checked below.
  EXPECT_EQ(c.ccs, (std::vector<std::uint8_t>{71, 72, 73, 75, 76, 77, 78}));
  EXPECT_TRUE(c.off.empty());
  // Both arrays must keep the same order, since a failure reports only the position.
  const float scalars[] = {c.env_attack,  c.env_release,  c.env_floor,  c.env_ceil,     c.pitch_lo,
                           c.pitch_hi,    c.pitch_smooth, c.onset_sens, c.onset_attack, c.onset_decay,
                           c.beat_attack, c.beat_release, c.beat_floor, c.beat_ceil};
  const float expected[] = {5, 150, -45, -9, 48, 72, 60, -34, 3, 260, 2, 120, -40, -8};
  for (std::size_t i = 0; i < std::size(scalars); ++i) EXPECT_EQ(scalars[i], expected[i]) << i;
  EXPECT_TRUE(c.rand_sync);
  EXPECT_EQ(c.rand_div, 10);
  EXPECT_EQ(c.rand_hz, 4.0f);
  EXPECT_EQ(c.rand_smooth, 0.0f);
  EXPECT_EQ(c.cc, 74);
}

TEST(ModConfigDefaults, DefaultLfoPoints) {
  const LfoDef l = default_lfo_for_slot(0);
  ASSERT_EQ(l.points.size(), 13u);
  EXPECT_EQ(l.points[0], (GPoint{0.0f, 0.5f, 0.0f}));
  EXPECT_EQ(l.points[3], (GPoint{0.25f, 1.0f, 0.0f}));
  EXPECT_EQ(l.points[9], (GPoint{0.75f, 0.0f, 0.0f}));
  EXPECT_EQ(l.shape, 0);
  EXPECT_TRUE(l.sync);
  EXPECT_EQ(l.div, 7);
  EXPECT_EQ(l.hz, 2.0f);
  EXPECT_FALSE(l.retrig);
}

TEST(FillModConfig, CompletesAnEmptySetup) {
  ModConfig c;
  // The list does not start out empty in a new ModConfig, so it is cleared to make the fill supply
  // the whole of it.
  c.ccs.clear();
  fill_mod_config(c);
  ASSERT_EQ(c.lfo.size(), 16u);
  // Eight divisions repeat across the 16 slots, so slot 9 gets the same 10 as slot 1.
  const int divs[] = {7, 10, 13, 2, 4, 8, 11, 0, 7, 10, 13, 2, 4, 8, 11, 0};
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(c.lfo[i].div, divs[i]) << i;
  ASSERT_EQ(c.seq.size(), 8u);
  // An appended sequencer takes its pattern from its slot, but always division 13 and no glide.
  // Slot 1 therefore differs from the default setup, which has 10 and 0.25f there.
  const std::size_t rows[] = {0, 7, 2, 3, 4, 5, 6, 8};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(c.seq[i].vals, pattern32(rows[i])) << i;
    EXPECT_EQ(c.seq[i].steps, 16);
    EXPECT_EQ(c.seq[i].div, 13);
    EXPECT_EQ(c.seq[i].glide, 0.0f);
  }
  EXPECT_EQ(c.ccs, (std::vector<std::uint8_t>{71, 72, 73, 75, 76, 77, 78}));

  // Filling a complete setup again must change nothing, so it can be repeated freely.
  const ModConfig once = c;
  fill_mod_config(c);
  EXPECT_TRUE(mod_cfg_eq(c, once));
}

TEST(FillModConfig, KeepsWhatIsThereAndOnlyAppendsOrTrims) {
  ModConfig d = default_mod_config();
  fill_mod_config(d);
  ASSERT_EQ(d.lfo.size(), 16u);
  ASSERT_EQ(d.seq.size(), 8u);
  EXPECT_EQ(d.seq[1].div, 10);
  EXPECT_EQ(d.seq[1].glide, 0.25f);

  ModConfig c;
  // LFO and sequencer lists beyond the full count are kept, while each step list is brought to
  // exactly 32 values: 5 are padded with zeros and 40 are cut.
  c.lfo.assign(20, default_lfo_for_slot(3));
  c.seq.assign(10, SeqDef{});
  c.seq[0].vals.assign(5, 1.0f);
  c.seq[1].vals.assign(40, 0.5f);
  c.ccs = {1, 2, 3};
  c.routes.push_back({"dly", 4, 0.5f, {}});
  c.off = {3};
  fill_mod_config(c);
  EXPECT_EQ(c.lfo.size(), 20u);
  EXPECT_EQ(c.seq.size(), 10u);
  for (const auto& s : c.seq) EXPECT_EQ(s.vals.size(), 32u);
  EXPECT_EQ(c.seq[0].vals[4], 1.0f);
  EXPECT_EQ(c.seq[0].vals[5], 0.0f);
  EXPECT_EQ(c.seq[1].vals.back(), 0.5f);
  // Missing entries come from the same positions of the default list, so three given values are
  // followed by 75, the fourth default, and not by 71.
  EXPECT_EQ(c.ccs, (std::vector<std::uint8_t>{1, 2, 3, 75, 76, 77, 78}));
  EXPECT_EQ(c.routes.size(), 1u);
  EXPECT_EQ(c.off, (std::vector<std::uint8_t>{3}));

  ModConfig many;
  many.ccs.assign(9, 5);
  fill_mod_config(many);
  EXPECT_EQ(many.ccs.size(), 9u);
}

TEST(ModConfigEquality, IeeeFloatsAndListComparisons) {
  const ModConfig a = default_mod_config();
  EXPECT_TRUE(mod_cfg_eq(a, default_mod_config()));

  ModConfig nan = a;
  nan.env_attack = std::numeric_limits<float>::quiet_NaN();
  const ModConfig nan_copy = nan;
  // NaN is unequal to itself, so a setup holding one differs even from its own copy.
  EXPECT_FALSE(mod_cfg_eq(nan, nan_copy));

  ModConfig pos = a, neg = a;
  pos.rand_smooth = 0.0f;
  neg.rand_smooth = -0.0f;
  pos.lfo[2].points[1].bend = 0.0f;
  neg.lfo[2].points[1].bend = -0.0f;
  // 0.0f and -0.0f differ in their bits but compare equal, which a comparison of raw memory would
  // miss.
  EXPECT_TRUE(mod_cfg_eq(pos, neg));

  struct Change {
    const char* what;
    void (*apply)(ModConfig&);
  };
  const Change changes[] = {
      {"route added",
       [](ModConfig& c) {
         c.routes.push_back({"dly", 0, 1.0f, {}});
       }},
      {"curve point", [](ModConfig& c) { c.lfo[0].points[4].y += 0.01f; }},
      {"seq value", [](ModConfig& c) { c.seq[1].vals[31] = 1.0f; }},
      {"ccs entry", [](ModConfig& c) { c.ccs[6] = 1; }},
      {"off list", [](ModConfig& c) { c.off.push_back(2); }},
      {"cc", [](ModConfig& c) { c.cc = 1; }},
      {"beat_ceil", [](ModConfig& c) { c.beat_ceil = -7.0f; }},
      {"lfo count", [](ModConfig& c) { c.lfo.pop_back(); }},
  };
  for (const auto& ch : changes) {
    // A fresh copy for each change, so a single differing field has to be enough.
    ModConfig b = a;
    ch.apply(b);
    EXPECT_FALSE(mod_cfg_eq(a, b)) << ch.what;
  }

  std::vector<ModRoute> r1 = {{"a", 1, 0.5f, {}}, {"b", 2, 0.5f, {}}};
  std::vector<ModRoute> r2 = {{"a", 1, 0.5f, {}}, {"c", 2, 0.5f, {}}};
  // The count limits the comparison to the first entries: the lists differ at index 1, so a count
  // of 1 is equal, 2 is not, and 0 compares nothing.
  EXPECT_TRUE(mod_routes_equal(r1, r2, 1));
  EXPECT_FALSE(mod_routes_equal(r1, r2, 2));
  EXPECT_TRUE(mod_routes_equal(r1, r2, 0));
  EXPECT_TRUE(lfo_defs_equal(a.lfo, default_mod_config().lfo, 4));
  EXPECT_FALSE(seq_defs_equal(a.seq, default_mod_config().seq, 3));  // a count beyond the lists is never equal
  EXPECT_FALSE(seq_defs_equal(a.seq, std::vector<SeqDef>(2), 2));
}

}  // namespace
}  // namespace kavo::modulation
