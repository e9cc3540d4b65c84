/*
 * Checks the table of note lengths with its lookups by position and by name, and then the paths on
 * which voices move in time with the beat. The table spreads 19 lengths evenly over 0 to 1, so a
 * position times 18 gives the index. An older table with other positions is still read, and its
 * entries are matched to the current one by name. The motion tests turn a beat count into a phase
 * and compare the resulting coordinates with values worked out by hand.
 */
#include "kavo/dsp/timing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kavo::dsp {
namespace {

TEST(NoteDivisions, TableRows) {
  EXPECT_EQ(kNoteDivisions.front().name, "1/64T");
  // Lengths are in quarter-note beats: 1/64 is 1/16 of a beat, and the triplet takes two thirds of
  // it, 1/24.
  EXPECT_FLOAT_EQ(kNoteDivisions.front().beats, 1.0f / 24.0f);
  EXPECT_EQ(kNoteDivisions[9].name, "1/8T");
  EXPECT_EQ(kNoteDivisions[13].name, "1/4");
  EXPECT_EQ(kNoteDivisions[13].beats, 1.0f);
  EXPECT_EQ(kNoteDivisions[17].name, "1/2D");
  EXPECT_EQ(kNoteDivisions[17].beats, 3.0f);
  EXPECT_EQ(kNoteDivisions.back().name, "1 Bar");
  EXPECT_EQ(kNoteDivisions.back().position, 1.0f);
  for (std::size_t i = 0; i < kNoteDivisions.size(); ++i) EXPECT_EQ(kNoteDivisions[i].position, float(i) / 18.0f) << i;
  EXPECT_EQ(kOldNoteDivisions[9].name, "1/4D");
  EXPECT_EQ(kOldNoteDivisions[9].position, 14.5f / 18.0f);
  // Every older name exists in the current table with the same length.
  for (const auto& old : kOldNoteDivisions) {
    // The flag catches a name that is absent from the current table; without it the inner
    // comparison would just never run.
    bool found = false;
    for (const auto& d : kNoteDivisions)
      if (d.name == old.name) {
        found = true;
        EXPECT_EQ(d.beats, old.beats) << old.name;
      }
    EXPECT_TRUE(found) << old.name;
  }
}

struct AtCase {
  float v;
  std::size_t index;
  float beats;
};

class DivisionAt : public ::testing::TestWithParam<AtCase> {};

TEST_P(DivisionAt, PicksNearest) {
  const auto c = GetParam();
  const auto d = division_at(c.v);
  EXPECT_EQ(d.index, c.index) << c.v;
  EXPECT_FLOAT_EQ(d.beats, c.beats) << c.v;
}

// Position 0.5 is 9/18, so index 9 and a third of a beat. Values outside 0 to 1 go to the nearer
// end, and NaN goes to the first entry.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionAt,
                         ::testing::Values(AtCase{0.0f, 0, 1.0f / 24.0f}, AtCase{1.0f, 18, 4.0f},
                                           AtCase{0.5f, 9, 1.0f / 3.0f}, AtCase{-3.0f, 0, 1.0f / 24.0f},
                                           AtCase{7.0f, 18, 4.0f}, AtCase{NAN, 0, 1.0f / 24.0f},
                                           AtCase{1.0f / 36.0f, 0, 1.0f / 24.0f},  // tie: earlier entry
                                           AtCase{13.0f / 18.0f, 13, 1.0f}));

TEST(NearestStepIndex, ClampsAndHandlesEmpty) {
  const auto s = nearest_step_index(kNoteDivisions, 1.5f);
  EXPECT_EQ(s.index, 18u);
  EXPECT_EQ(s.value, 1.0f);
  // With no entries there is nothing to snap to, so the value comes back unchanged with index 0.
  const auto e = nearest_step_index({}, 0.7f);
  EXPECT_EQ(e.index, 0u);
  EXPECT_EQ(e.value, 0.7f);
}

// Unknown names give 0.5, and a trailing space is enough to make a name unknown. That is also the
// position of 1/8T (9/18), so the result alone can't tell the two apart.
TEST(DivisionFromName, ExactNamesOnly) {
  struct {
    const char* name;
    float want;
  } cases[] = {{"1/4", 13.0f / 18.0f}, {"1 Bar", 1.0f}, {"1/8", 10.0f / 18.0f}, {"1/64T", 0.0f}, {"1/8 ", 0.5f},
               {"2 Bars", 0.5f},       {"", 0.5f}};
  for (const auto& c : cases) EXPECT_EQ(division_from_name(c.name), c.want) << '"' << c.name << '"';
}

TEST(DivisionNameAt, MapsOlderValues) {
  // 0.8 is 14.4/18, nearest to the older 1/4D at 14.5/18. The entry returned is the current one,
  // at 14/18. Position 0 likewise reads as 1/32 here, where division_at gives 1/64T.
  const auto& d = division_name_at(0.8f);
  EXPECT_EQ(d.name, "1/4D");
  EXPECT_EQ(d.position, 14.0f / 18.0f);
  EXPECT_EQ(division_name_at(0.0f).name, "1/32");
  EXPECT_EQ(division_name_at(1.0f).name, "1 Bar");
  EXPECT_EQ(division_name_at(6.0f / 18.0f).name, "1/8T");
}

constexpr float kTol = 1e-5f;

// The front is +y and the radius is 0.95 at full size: x follows the sine of the phase and y the
// cosine.
TEST(VoiceMotion, OrbitCirclesFromTheFront) {
  const VoicePos centre{};
  auto at = [&](double beats) { return voice_motion_position(kMotionOrbit, 1, 0, 1, beats, 1.0f, centre); };
  EXPECT_NEAR(at(0).x, 0.0f, kTol);
  EXPECT_NEAR(at(0).y, 0.95f, kTol);
  EXPECT_NEAR(at(1).x, 0.95f, kTol);  // a quarter of a 4-beat cycle
  EXPECT_NEAR(at(1).y, 0.0f, kTol);
  EXPECT_NEAR(at(4).y, 0.95f, 1e-4f);  // next cycle starts at the front again
  const auto back = voice_motion_position(kMotionOrbitBack, 1, 0, 1, 1.0, 1.0f, centre);
  EXPECT_NEAR(back.x, -0.95f, kTol);
  // The step of 0.37 beats samples points between the quarters over two cycles.
  for (double b = 0; b < 8; b += 0.37) EXPECT_NEAR(std::hypot(at(b).x, at(b).y), 0.95f, 1e-4f);
}

// Voice v of n starts v/n of a cycle ahead, so voice 1 of 3 stands at 120 degrees, near (0.823,
// -0.475).
TEST(VoiceMotion, VoicesSpreadByIndex) {
  const VoicePos centre{};
  for (unsigned v = 0; v < 3; ++v) {
    const auto p = voice_motion_position(kMotionOrbit, 1, v, 3, 0.0, 1.0f, centre);
    const float a = float(v) / 3.0f * 6.2831855f;
    EXPECT_NEAR(p.x, std::sin(a) * 0.95f, kTol) << v;
    EXPECT_NEAR(p.y, std::cos(a) * 0.95f, kTol) << v;
  }
}

TEST(VoiceMotion, NegativePositionStillOnPath) {
  // -1 beat of a 4-beat cycle is phase -0.25, which has to wrap to 0.75.
  const auto p = voice_motion_position(kMotionOrbit, 1, 0, 1, -1.0, 1.0f, {});
  EXPECT_NEAR(p.x, -0.95f, kTol);  // phase 0.75
  EXPECT_NEAR(p.y, 0.0f, kTol);
}

// Each of these four pairs must return before the clamp to the cube, or z would come back as 1.
TEST(VoiceMotion, UnmovedCases) {
  const VoicePos base{0.3f, -0.2f, 2.0f};  // outside the cube: returned as is
  for (auto [shape, size] : {std::pair{0u, 1.0f}, {9u, 1.0f}, {1u, 0.0f}, {3u, -1.0f}}) {
    const auto p = voice_motion_position(shape, 1, 0, 1, 1.3, size, base);
    EXPECT_EQ(p.x, base.x);
    EXPECT_EQ(p.y, base.y);
    EXPECT_EQ(p.z, base.z);
  }
}

TEST(VoiceMotion, LinearShapesAndClamps) {
  const VoicePos base{0.5f, 0.1f, -0.2f};
  // Rate 6 is one beat per cycle; beat 0.25 is a quarter cycle (sin = 1).
  const auto sweep = voice_motion_position(kMotionSweep, 6, 0, 1, 0.25, 1.0f, base);
  EXPECT_EQ(sweep.x, 1.0f);  // 1.5 clamped
  EXPECT_EQ(sweep.y, base.y);
  const auto fb = voice_motion_position(kMotionFrontBack, 6, 0, 1, 0.25, 0.5f, base);
  EXPECT_NEAR(fb.y, 0.6f, kTol);
  const auto rise = voice_motion_position(kMotionRiseFall, 6, 0, 1, 0.25, 3.0f, base);  // size capped at 1
  // -0.2 + 1 = 0.8. Were the size of 3 used as given, the clamp would yield 1.0 instead.
  EXPECT_NEAR(rise.z, 0.8f, kTol);
  const auto fig = voice_motion_position(kMotionFigure8, 99, 0, 1, 0.25, 1.0f, base);  // rate clamped to 6
  EXPECT_NEAR(fig.x, 1.0f, kTol);
  EXPECT_NEAR(fig.y, 0.1f, 1e-4f);  // sin(2a) = sin(pi) = 0
}

TEST(VoiceMotion, SpiralAndDriftStayInside) {
  const auto sp = voice_motion_position(kMotionSpiral, 0, 0, 1, 0.5, 1.0f, {});  // quarter of 2 beats
  EXPECT_NEAR(std::hypot(sp.x, sp.y), 0.95f * 0.5f, 1e-4f);                      // fully pulled in at a quarter cycle
  // The base sits near a corner, so a drift outward would leave the cube without the clamp; the
  // range covers beats before zero too.
  for (double b = -10; b < 10; b += 0.77) {
    const auto d = voice_motion_position(kMotionDrift, 2, 2, 4, b, 1.0f, {0.9f, 0.9f, 0.9f});
    EXPECT_LE(std::fabs(d.x), 1.0f);
    EXPECT_LE(std::fabs(d.y), 1.0f);
    EXPECT_LE(std::fabs(d.z), 1.0f);
  }
  const auto nan_pos = voice_motion_position(kMotionDrift, 2, 0, 1, NAN, 1.0f, {});
  EXPECT_TRUE(std::isfinite(nan_pos.x) && std::isfinite(nan_pos.y) && std::isfinite(nan_pos.z));
}

}  // namespace
}  // namespace kavo::dsp
