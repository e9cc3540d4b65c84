/*
 * Checks the timing and level arithmetic of the step clock: step length, swing, bar patterns,
 * voice panning and the dry/arp mix. Each function is called directly with plain values and keeps
 * nothing between calls that the tests depend on, so the table rows are independent. The rows pair
 * ordinary values with negative, oversized or non-finite ones, which must still give a defined
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kavo/sections/arp/step_clock.h"

namespace kavo::sections::arp {
namespace {

// Rates below 4 give the length of row 4 and rates above 15 that of row 15. A triplet lasts two
// thirds of its plain note: 1/8T is 0.5 * 2/3 = 1/3 of a beat.
TEST(ArpStepClock, StepLengthsUseTheHalfToThirtySecondRows) {
  const struct {
    std::uint8_t rate;
    float beats;
  } cases[] = {
      {0, 2.0f},   {3, 2.0f},         {4, 2.0f},    {5, 4.0f / 3.0f}, {7, 1.0f},     {11, 0.33333334f},
      {13, 0.25f}, {14, 1.0f / 6.0f}, {15, 0.125f}, {16, 0.125f},     {255, 0.125f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(step_beats(c.rate), c.beats) << int(c.rate);
  EXPECT_EQ(kStepRates[11].name, "1/8T");
}

// Swing s makes the first step of a pair 1 + s/3 long and the second 1 - s/3, so a pair still
// spans 2. At full swing position 1.5 is 1/6 past the boundary at 4/3, and 1/6 over 2/3 gives
// phase 0.25. Negative or NaN swing counts as none.
TEST(ArpStepClock, SwingDelaysTheSecondStepOfEachPair) {
  const struct {
    double position;
    float swing;
    std::int64_t step;
    double phase;
  } cases[] = {
      {0.0, 0.0f, 0, 0.0},
      {2.5, 0.0f, 2, 0.5},
      {3.25, 0.0f, 3, 0.25},
      {1.2, 1.0f, 0, 0.9},   // still the first step: it lasts 4/3
      {1.5, 1.0f, 1, 0.25},  // the second lasts 2/3
      {1.0, 0.5f, 0, 1.0 / (1.0 + 1.0 / 6.0)},
      {-0.5, 0.0f, -1, 0.5},  // before the start (look-ahead)
      {-2.0, 0.0f, -2, 0.0},
      {2.5, 5.0f, 2, 0.375},  // swing clamps to 1
      {2.5, -1.0f, 2, 0.5},
      {2.5, std::nanf(""), 2, 0.5},
  };
  for (const auto& c : cases) {
    const auto s = swung_step(c.position, c.swing);
    EXPECT_EQ(s.step, c.step) << c.position << " swing " << c.swing;
    EXPECT_NEAR(s.phase, c.phase, 1e-9) << c.position << " swing " << c.swing;
  }
  // 1e300 is finite but far beyond a 64-bit step number. Only the phase is checked here, not the
  // step.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    const auto s = swung_step(bad, 0.3f);
    EXPECT_TRUE(std::isfinite(s.phase)) << bad;
  }
}

// A bar is four beats and its number is floored, so beat -1 lies in bar -1. Pattern 1 plays odd
// bars, pattern 2 the last of each four, pattern 3 even bars. Patterns 4 and 200 sound in bar 1,
// where pattern 3 rests.
TEST(ArpStepClock, BarPatterns) {
  const struct {
    std::uint8_t bars;
    double beat;
    bool plays;
  } cases[] = {
      {0, 0.0, true},  {0, 5.0, true},  {1, 0.0, false}, {1, 4.0, true},  {1, 7.9, true},  {1, 8.0, false},
      {1, -1.0, true}, {2, 4.0, false}, {2, 8.0, false}, {2, 12.0, true}, {2, 15.5, true}, {2, 16.0, false},
      {2, -2.0, true}, {3, 0.0, true},  {3, 4.0, false}, {3, 8.5, true},  {4, 4.0, true},  {200, 4.0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bar_plays(c.bars, c.beat, false, true), c.plays) << int(c.bars) << " " << c.beat;
  // Bar 0 of pattern 1 is silent in the table, so turning over either flag, or a beat that is not
  // a number, is what makes it play.
  EXPECT_TRUE(bar_plays(1, 0.0, true, true));
  EXPECT_TRUE(bar_plays(1, 0.0, false, false));
  EXPECT_TRUE(bar_plays(1, std::nan(""), false, true));
}

// The pan law holds left² + right² at 2, which puts a centred voice at 1 on both sides. Voice 0 of
// 2 at half spread sits a quarter of the way across: a quarter of π/2 is π/8, the 0.125 π in the
// table. A lone voice stays centred at any spread.
TEST(ArpStepClock, VoicePanning) {
  const float r2 = std::sqrt(2.0f);
  const struct {
    int k, voices;
    float spread, left, right;
  } cases[] = {
      {0, 1, 1.0f, 1.0f, 1.0f},
      {0, 4, 0.0f, 1.0f, 1.0f},
      {0, 4, 1.0f, r2, 0.0f},
      {3, 4, 1.0f, 0.0f, r2},
      {1, 3, 1.0f, 1.0f, 1.0f},
      {0, 2, 0.5f, r2 * std::cos(0.125f * 3.14159265f), r2 * std::sin(0.125f * 3.14159265f)},
      {0, 2, std::nanf(""), 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const auto g = voice_pan(c.k, c.voices, c.spread);
    EXPECT_NEAR(g.left, c.left, 1e-6f) << c.k << "/" << c.voices << " " << c.spread;
    EXPECT_NEAR(g.right, c.right, 1e-6f) << c.k << "/" << c.voices << " " << c.spread;
    EXPECT_NEAR(g.left * g.left + g.right * g.right, 2.0f, 1e-5f);
  }
}

// Both paths are full at mix 0.5, and each side fades over its own half: dry is 2 * (1 - mix)
// above it, arp 2 * mix below. Fill then lifts dry towards 1, and a gate of 0 gives dry alone. Mix
// clamps to 1 at the top, and NaN acts as 0.
TEST(ArpStepClock, MixLevels) {
  const struct {
    float mix, fill, gate, dry, arp;
  } cases[] = {
      {0.5f, 0.0f, 1.0f, 1.0f, 1.0f}, {0.75f, 0.0f, 1.0f, 0.5f, 1.0f},
      {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, {0.25f, 0.0f, 1.0f, 1.0f, 0.5f},
      {0.0f, 0.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // no voice sounds: dry at full level
      {1.0f, 0.5f, 1.0f, 0.5f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f, 0.0f},  // a skipped bar
      {3.0f, 0.0f, 1.0f, 0.0f, 1.0f}, {std::nanf(""), 0.0f, 1.0f, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const auto m = mix_levels(c.mix, c.fill, c.gate);
    EXPECT_NEAR(m.dry, c.dry, 1e-6f) << c.mix << " " << c.fill << " " << c.gate;
    EXPECT_NEAR(m.arp, c.arp, 1e-6f) << c.mix << " " << c.fill << " " << c.gate;
  }
}

}  // namespace
}  // namespace kavo::sections::arp
