// The kind table: names and knob names the editor shows, the output-stage
// roles, and agreement with the effect names the parameter shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kavo/params/labels.h"
#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::sections::rack {
namespace {

TEST(RackKinds, TableRowsAsShown) {
  // The row index is the kind code, so 33 rows cover codes 0 to 32 and a row out of place shifts
  // the names after it.
  ASSERT_EQ(kRackKinds.size(), 33u);
  EXPECT_EQ(kRackKinds[0].name, "Empty");
  for (const auto& k : kRackKinds[0].knobs) EXPECT_TRUE(k.empty());
  struct Row {
    RackKind code;
    std::string_view name, a, c, f;
  };
  for (const Row& r :
       {Row{1, "Flanger", "Rate", "Feedback", "Tone"}, Row{7, "Reverser", "Length", "-", "Feedback"},
        Row{8, "Tape Stop", "Stop Time", "STOP", "Tone"}, Row{19, "Filter", "Cutoff", "LP>BP>HP", "Env Follow"},
        Row{21, "Gain", "Gain", "Polarity", "Mono / Swap"}, Row{29, "Rotary Speaker", "Speed", "Drive", "Ramp"},
        Row{32, "Vinyl & Tape Age", "Crackle", "Age", "Hiss"}}) {
    // Plain indexing needs a code below 33, which holds for the rows listed here; codes beyond the
    // table go through rack_kind_row below.
    const RackKindRow& row = kRackKinds[r.code];
    EXPECT_EQ(row.name, r.name);
    // Knobs are stored in the order a to f, so indexes 0, 2 and 5 are a, c and f.
    EXPECT_EQ(row.knobs[0], r.a) << r.name;
    EXPECT_EQ(row.knobs[2], r.c) << r.name;
    EXPECT_EQ(row.knobs[5], r.f) << r.name;
  }
  // 33 is the first code past the table and the next one has every bit set; both must fall back to
  // the Empty row.
  EXPECT_EQ(rack_kind_row(33).name, "Empty");
  EXPECT_EQ(rack_kind_row(~RackKind{0}).name, "Empty");
}

TEST(RackKinds, NamesMatchTheEffectParameter) {
  for (std::int32_t v = 0; v < 33; ++v)
    EXPECT_EQ(std::string(kRackKinds[static_cast<std::size_t>(v)].name), params::rack_kind_text(v)) << v;
}

// The role tables have 32 entries and none for kind 0, so code - 1 is a valid index only for codes
// 1 to 32.
TEST(RackKinds, OutputStageRoles) {
  // Indexed by code - 1.
  EXPECT_EQ(kRackRoleF[kKindFlanger - 1], kRoleTone);
  EXPECT_EQ(kRackRoleD[kKindFlanger - 1], kRoleNone);
  EXPECT_EQ(kRackRoleD[kKindFreqShifter - 1], kRoleTone);
  EXPECT_EQ(kRackRoleE[kKindFreqShifter - 1], kRoleWidth);
  EXPECT_EQ(kRackRoleD[kKindTransientShaper - 1], kRoleOutput);
  EXPECT_EQ(kRackRoleE[kKindTransientShaper - 1], kRoleWidth);
  EXPECT_EQ(kRackRoleF[kKindTransientShaper - 1], kRoleTone);
  EXPECT_EQ(kRackRoleD[kKindGain - 1], kRoleWidth);
  EXPECT_EQ(kRackRoleE[kKindGain - 1], kRoleTone);
  EXPECT_EQ(kRackRoleE[kKindVinylTapeAge - 1], kRoleWidth);
  EXPECT_EQ(kRackRoleF[kKindCompressor - 1], kRoleOutput);
  // Kinds whose knobs d to f are all their own.
  for (RackKind k : {kKindHaas, kKindTranceGate, kKindLadderFilter, kKindStereo, kKindFilter, kKindAutoWah, kKindPhaser,
                     kKindRotarySpeaker, kKindVocoder, kKindGranular}) {
    EXPECT_EQ(kRackRoleD[k - 1], kRoleNone) << k;
    EXPECT_EQ(kRackRoleE[k - 1], kRoleNone) << k;
    EXPECT_EQ(kRackRoleF[k - 1], kRoleNone) << k;
  }
  int roles = 0;
  for (std::size_t i = 0; i < 32; ++i)
    roles += (kRackRoleD[i] != kRoleNone) + (kRackRoleE[i] != kRoleNone) + (kRackRoleF[i] != kRoleNone);
  // Ten of these roles are named above. The total catches a role added to or dropped from a kind
  // that no line here names.
  EXPECT_EQ(roles, 35);
}

}  // namespace
}  // namespace kavo::sections::rack
