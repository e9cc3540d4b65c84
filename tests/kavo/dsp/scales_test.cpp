/*
 * Checks the scale table, the note masks built from a root and a scale, and the functions that use
 * such masks to snap a pitch or count scale steps. A mask holds one state per semitone class
 * counted from C, so its index is absolute and not relative to the root. The tables of cases feed
 * parameterised suites that compare exact results and print the input of a failing row. A
 * value-initialised NoteMask stands for all classes snapping, while mask_of starts from all off.
 */
#include "kavo/dsp/scales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kavo::dsp {
namespace {

NoteMask mask_of(std::initializer_list<int> snap_classes) {
  NoteMask m;
  m.fill(kNoteOff);
  // The index is unchecked, so classes must lie in 0 to 11. The fill has to come first, since it
  // would wipe the classes set here.
  for (int c : snap_classes) m[std::size_t(c)] = kNoteSnap;
  return m;
}

const NoteMask kCMajor = mask_of({0, 2, 4, 5, 7, 9, 11});

TEST(ScaleTable, NamesAndSets) {
  EXPECT_EQ(scale_name(0), "Chromatic");
  EXPECT_EQ(scale_name(10), "Custom");
  EXPECT_EQ(scale_name(11), "Lydian");
  EXPECT_EQ(scale_name(22), "Hirajoshi");
  EXPECT_EQ(scale_name(31), "Persian");
  EXPECT_EQ(scale_name(32), "");
  // Bit n stands for n semitones above the root, with the lowest bit on the right.
  EXPECT_EQ(scale_intervals(19), 0b011011011011);  // Dim. H-W: 0 1 3 4 6 7 9 10
  EXPECT_EQ(scale_intervals(31), 0b100101110011);  // Persian: 0 1 4 5 6 8 11
}

struct MaskCase {
  unsigned root, scale;
  NoteMask want;
};

class ScaleMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ScaleMask, Builds) {
  const auto c = GetParam();
  EXPECT_EQ(scale_mask(c.root, c.scale), c.want) << c.root << " " << c.scale;
}

// Intervals wrap round the octave after the root is added: G whole tone gives 7, 9, 11, then 13,
// 15 and 17, which become 1, 3 and 5. A minor lands on the classes of C major in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleMask,
                         ::testing::Values(MaskCase{0, 1, kCMajor},                       // C major
                                           MaskCase{9, 2, kCMajor},                       // A minor
                                           MaskCase{5, 10, NoteMask{}},                   // custom: all snap
                                           MaskCase{5, 40, NoteMask{}},                   // unknown: all snap
                                           MaskCase{0, 0, NoteMask{}},                    // chromatic
                                           MaskCase{2, 4, mask_of({2, 4, 6, 9, 11})},     // D pent. major
                                           MaskCase{7, 18, mask_of({7, 9, 11, 1, 3, 5})}  // G whole tone
                                           ));

struct SnapCase {
  NoteMask mask;
  float x;
  float want;
};

class SnapToMask : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToMask, Snaps) {
  const auto c = GetParam();
  EXPECT_EQ(snap_to_mask(c.mask, c.x), c.want) << c.x;
}

NoteMask all_off() {
  NoteMask m;
  m.fill(kNoteOff);
  return m;
}

NoteMask with_bypass() {
  NoteMask m = kCMajor;
  m[1] = kNoteBypass;
  return m;
}

// Distance decides, and a tie goes down: 61.4 is 1.4 from 60 and 0.6 from 62, but 61.0 is 1 from
// both and gives 60. With all classes off the result is the nearest semitone. A bypass class still
// counts as a target. Note -1 must wrap to class 11, not to a negative index.
INSTANTIATE_TEST_SUITE_P(Cases, SnapToMask,
                         ::testing::Values(SnapCase{kCMajor, 61.4f, 62.0f}, SnapCase{kCMajor, 61.0f, 60.0f},
                                           SnapCase{kCMajor, 60.5f, 60.0f}, SnapCase{kCMajor, 64.6f, 65.0f},
                                           SnapCase{all_off(), 61.4f, 61.0f}, SnapCase{all_off(), -0.5f, -1.0f},
                                           SnapCase{with_bypass(), 61.2f, 61.0f},
                                           SnapCase{kCMajor, -1.3f, -1.0f},  // B below C-1
                                           SnapCase{kCMajor, NAN, 0.0f}));

TEST(SnapToMaskEdge, HugeNotesStayFinite) {
  EXPECT_TRUE(std::isfinite(snap_to_mask(kCMajor, 3e9f)));
  EXPECT_TRUE(std::isfinite(snap_to_mask(kCMajor, -INFINITY)));
}

struct DegreeCase {
  std::int32_t note, steps;
  NoteMask mask;
  unsigned key;
  std::int32_t want;
};

class ScaleDegreeOffset : public ::testing::TestWithParam<DegreeCase> {};

TEST_P(ScaleDegreeOffset, Counts) {
  const auto c = GetParam();
  EXPECT_EQ(scale_degree_offset(c.note, c.steps, c.mask, c.key), c.want) << c.note << " " << c.steps;
}

// The wanted value is a distance in semitones, not a note: two steps up from 64 pass F and reach
// G, so 3. From 61, which is outside the scale, one step reaches 62. Four notes are too few and
// the key's major scale steps in, while five are kept.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleDegreeOffset,
                         ::testing::Values(DegreeCase{60, 2, kCMajor, 0, 4}, DegreeCase{64, 2, kCMajor, 0, 3},
                                           DegreeCase{60, -2, kCMajor, 0, -3}, DegreeCase{61, 1, kCMajor, 0, 1},
                                           DegreeCase{60, 0, kCMajor, 0, 0}, DegreeCase{60, 7, kCMajor, 0, 12},
                                           DegreeCase{60, 2, NoteMask{}, 0, 4},  // chromatic: major of the key
                                           DegreeCase{62, 2, NoteMask{}, 2, 4},  // D major from D
                                           DegreeCase{60, 1, mask_of({0, 4, 7, 11}), 2,
                                                      1},  // 4 notes: D major, C# next
                                           DegreeCase{60, 1, mask_of({0, 3, 5, 7, 10}), 0, 3},  // pentatonic minor kept
                                           DegreeCase{60, 1000, kCMajor, 0, 64},  // gives up after 64 semitones
                                           DegreeCase{60, -1000, all_off(), 0, -64}));

// The input counts scale degrees, seven to the octave. Up to 12 the name is the degree plus one;
// from 13 it is octaves and a rest, as 13 = 7 + 6 gives "+1 Oct+7th".
TEST(IntervalName, Texts) {
  struct {
    std::int32_t i;
    const char* want;
  } cases[] = {{0, "Unison"},      {1, "+2nd"},         {2, "+3rd"},        {-4, "-5th"},
               {7, "+Oct"},        {12, "+13th"},       {13, "+1 Oct+7th"}, {14, "+2 Oct"},
               {16, "+2 Oct+3rd"}, {-15, "-2 Oct+2nd"}, {-21, "-3 Oct"}};
  for (const auto& c : cases) EXPECT_EQ(interval_name(c.i), c.want) << c.i;
  // INT32_MIN has no positive counterpart in 32 bits, so plain negation would overflow.
  EXPECT_FALSE(interval_name(INT32_MIN).empty());
}

}  // namespace
}  // namespace kavo::dsp
