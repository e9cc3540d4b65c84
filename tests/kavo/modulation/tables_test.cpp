/*
 * Pins the contents and order of the fixed tables: step patterns, modulation sources, LFO wave
 * names and note divisions. Other code refers to the rows by number, as the runtime tests do with
 * source 4 or division 7, so a moved row would change what a stored number means. The index
 * helpers are checked against the names in the rows they point to.
 */
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/step_patterns.h"

namespace kavo::modulation {
namespace {

TEST(StepPatterns, RowsInTheirFixedOrder) {
  const auto rows = step_patterns();
  // This has to be an assert, because rows and names are indexed together below and a different
  // length would run past an end.
  ASSERT_EQ(rows.size(), 11u);
  const char* names[] = {"Gate 1/8", "Gate 1/16", "Trance",    "Off-Beat", "Stutter End", "Dotted",
                         "Accents",  "Ramp Up",   "Ramp Down", "All On",   "Clear"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, names[i]);
    ASSERT_EQ(rows[i].values.size(), 16u) << names[i];
    for (float v : rows[i].values) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
    }
  }
  EXPECT_EQ(rows[6].values,
            (std::vector<float>{1, 0.5f, 0.5f, 0.5f, 1, 0, 0.5f, 0.5f, 1, 0, 0.5f, 0.5f, 1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(rows[0].values, (std::vector<float>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(rows[1].values[i], i % 2 == 0 ? 1.0f : 0.35f);
    // The ramp divides by 15, not 16, so that the last of the 16 steps reaches exactly 1 and its
    // mirror image ends exactly on 0.
    EXPECT_EQ(rows[7].values[i], static_cast<float>(i) / 15.0f);
    EXPECT_EQ(rows[8].values[i], 1.0f - rows[7].values[i]);
    EXPECT_EQ(rows[9].values[i], 1.0f);
    EXPECT_EQ(rows[10].values[i], 0.0f);
  }
  EXPECT_EQ(rows[7].values.back(), 1.0f);
  EXPECT_EQ(rows[8].values.back(), 0.0f);
}

TEST(ModSources, TableRowsAndNumbering) {
  ASSERT_EQ(mod_source_table.size(), 53u);
  for (std::size_t i = 0; i < mod_source_table.size(); ++i) {
    // The bipolar rows are the LFOs, which lie in three runs (0..3, 24..27 and 41..48), random at
    // 8 and pitch bend at 18. Route curves and amount texts depend on this flag.
    const bool bipolar = i <= 3 || i == 8 || i == 18 || (i >= 24 && i <= 27) || (i >= 41 && i <= 48);
    EXPECT_EQ(mod_source_table[i].bipolar, bipolar) << i;
    EXPECT_FALSE(mod_source_table[i].name.empty());
    EXPECT_FALSE(mod_source_table[i].desc.empty());
  }
  struct Row {
    std::size_t index;
    const char* name;
    const char* short_name;
  };
  const Row rows[] = {
      {0, "LFO 1", "LFO 1"},    {4, "Vocal Envelope", "Env"}, {9, "Macro 1", "M1"},        {18, "Pitch Bend", "Bend"},
      {19, "MIDI CC 1", "CC1"}, {21, "Step Seq 2", "Seq 2"},  {22, "Arp Gate", "ArpG"},    {24, "LFO 5", "LFO 5"},
      {28, "Macro 5", "M5"},    {32, "MIDI CC 2", "CC2"},     {38, "MIDI CC 8", "CC8"},    {39, "Step Seq 3", "Seq 3"},
      {41, "LFO 9", "LFO 9"},   {48, "LFO 16", "LFO 16"},     {49, "Step Seq 5", "Seq 5"}, {52, "Step Seq 8", "Seq 8"}};
  for (const auto& r : rows) {
    EXPECT_EQ(mod_source_table[r.index].name, r.name);
    EXPECT_EQ(mod_source_table[r.index].short_name, r.short_name);
  }
  EXPECT_EQ(mod_source_table[31].desc, "Follows macro knob 8");
  EXPECT_EQ(mod_source_table[36].desc, mod_source_table[19].desc);

  // lfo_source and seq_source count from 0, macro_source and cc_source from 1. The numbering has
  // gaps, with CC 1 at 19 but CC 2 at 32, so adding to a first index does not work in place of the
  // helpers.
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(mod_source_table[lfo_source(k)].name, "LFO " + std::to_string(k + 1));
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_EQ(mod_source_table[seq_source(k)].name, "Step Seq " + std::to_string(k + 1));
  for (std::size_t m = 1; m <= 8; ++m) {
    EXPECT_EQ(mod_source_table[macro_source(m)].name, "Macro " + std::to_string(m));
    EXPECT_EQ(mod_source_table[cc_source(m)].name, "MIDI CC " + std::to_string(m));
  }
}

TEST(ModSources, WaveNamesAndDivisions) {
  EXPECT_EQ(lfo_wave_names[0], "Sine");
  EXPECT_EQ(lfo_wave_names[7], "Custom");
  EXPECT_EQ(lfo_wave_names[15], "Triplet Steps");
  EXPECT_EQ(mod_division_table[0].name, "4 Bars");
  // A beat is a quarter note: four bars of four beats make 16, and 1/32 is an eighth of a beat,
  // 0.125.
  EXPECT_EQ(mod_division_table[0].beats, 16.0f);
  EXPECT_EQ(mod_division_table[8].beats, 2.0f / 3.0f);
  EXPECT_EQ(mod_division_table[10].name, "1/8");
  EXPECT_EQ(mod_division_table[15].name, "1/32");
  EXPECT_EQ(mod_division_table[15].beats, 0.125f);
}

}  // namespace
}  // namespace kavo::modulation
