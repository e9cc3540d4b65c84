/*
 * Checks how a route turns a source value into a contribution, how far that contribution can
 * reach, and how its amount is written as text. The route helper builds a ModRoute from source,
 * curve and depth, and tables of cases feed it to the functions under test. Bipolar sources are
 * mapped from -1..1 to curve positions 0..1 and the result back again, while unipolar ones go in
 * as they are, so several curves are tried with both kinds. The calls share no state, so cases can
 * be added or reordered freely.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/route_curves.h"

namespace kavo::modulation {
namespace {

constexpr std::uint8_t kEnv = 4;   // unipolar
constexpr std::uint8_t kLfo1 = 0;  // bipolar
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A curve point is x, y and bend, and the bend shapes the segment that starts at that point.
ModRoute route(std::uint8_t src, std::vector<GPoint> curve, float depth = 1.0f) {
  return ModRoute{"eqg_1", src, depth, std::move(curve)};
}

const std::vector<GPoint> kFalling = {{0, 1, 0}, {1, 0, 0}};
const std::vector<GPoint> kRising = {{0, 0, 0}, {1, 1, 0}};
// Two points at x = 0.5 make a hard step; a source exactly on 0.5 reads the later one.
const std::vector<GPoint> kStep = {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}, {1, 1, 0}};

TEST(RouteCurve, MapsSourceValues) {
  struct Case {
    const char* what;
    std::uint8_t src;
    std::vector<GPoint> curve;
    float in;
    float out;
  };
  // A bipolar 0.4 becomes position 0.7, the falling curve gives 0.3, and 2 * 0.3 - 1 = -0.4. A
  // bend b raises the position within the segment to the power 2^(3b): bend 1 gives 0.5^8 = 0.0039
  // and bend -1 gives 0.5^(1/8) = 0.917. By that rule a bend of 0.0005 would lower 0.3 by about
  // 0.0004, so its case shows that tiny bends count as straight.
  const Case cases[] = {
      {"empty curve, unipolar", kEnv, {}, 0.37f, 0.37f},
      {"empty curve, bipolar", kLfo1, {}, -0.6f, -0.6f},
      {"empty curve, source past the table", 60, {}, 1.7f, 1.7f},
      {"one point, unipolar low", kEnv, {{0.3f, 0.8f, 0}}, 0.0f, 0.8f},
      {"one point, unipolar high", kEnv, {{0.3f, 0.8f, 0}}, 1.0f, 0.8f},
      {"one point, bipolar low", kLfo1, {{0.3f, 0.8f, 0}}, -1.0f, 0.6f},
      {"one point, bipolar high", kLfo1, {{0.3f, 0.8f, 0}}, 1.0f, 0.6f},
      {"falling, unipolar", kEnv, kFalling, 0.25f, 0.75f},
      {"falling, bipolar", kLfo1, kFalling, 0.4f, -0.4f},
      {"falling, bipolar bottom", kLfo1, kFalling, -1.0f, 1.0f},
      {"upper half, bipolar -1", kLfo1, {{0, 0.5f, 0}, {1, 1, 0}}, -1.0f, 0.0f},
      {"upper half, bipolar 0", kLfo1, {{0, 0.5f, 0}, {1, 1, 0}}, 0.0f, 0.5f},
      {"upper half, bipolar 1", kLfo1, {{0, 0.5f, 0}, {1, 1, 0}}, 1.0f, 1.0f},
      {"bend 1", kEnv, {{0, 0, 1}, {1, 1, 0}}, 0.5f, 0.00390625f},
      {"bend -1", kEnv, {{0, 0, -1}, {1, 1, 0}}, 0.5f, 0.91700404f},
      {"bend 0.5", kEnv, {{0, 0, 0.5f}, {1, 1, 0}}, 0.5f, std::pow(0.5f, std::exp2(1.5f))},
      {"bend too small to bend", kEnv, {{0, 0, 0.0005f}, {1, 1, 0}}, 0.3f, 0.3f},
      {"bend past 1 limits to 1", kEnv, {{0, 0, 7}, {1, 1, 0}}, 0.5f, 0.00390625f},
      {"bend of the last point unused", kEnv, {{0, 0, 0}, {1, 1, 1}}, 0.5f, 0.5f},
      {"step below", kEnv, kStep, 0.4999f, 0.0f},
      {"step on its x", kEnv, kStep, 0.5f, 1.0f},
      {"step above", kEnv, kStep, 0.8f, 1.0f},
      {"on an inner point", kEnv, {{0, 0, 0}, {0.5f, 0.2f, 1}, {1, 1, 0}}, 0.5f, 0.2f},
      {"at x = 1", kEnv, kRising, 1.0f, 1.0f},
      {"before the first point", kEnv, {{0.2f, 0.3f, 0}, {0.8f, 0.9f, 0}}, 0.1f, 0.3f},
      {"beyond the last point", kEnv, {{0.2f, 0.3f, 0}, {0.8f, 0.9f, 0}}, 0.95f, 0.9f},
      {"NaN gives the last y", kEnv, {{0.2f, 0.3f, 0}, {0.8f, 0.9f, 0}}, kNaN, 0.9f},
      {"NaN on a bipolar route", kLfo1, {{0.2f, 0.3f, 0}, {0.8f, 0.9f, 0}}, kNaN, 0.8f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(apply_route_curve(route(c.src, c.curve), c.in), c.out, 1e-6f) << c.what;
    // graph_value takes curve positions, so a direct call must agree with the route for the
    // unipolar source, which needs no mapping.
    if (c.src == kEnv) { EXPECT_NEAR(graph_value(c.curve, c.in), c.out, 1e-6f) << c.what; }
  }
}

TEST(RouteCurve, EmptyCurvePassesNaNThrough) {
  EXPECT_TRUE(std::isnan(apply_route_curve(route(kLfo1, {}), kNaN)));
  // An empty curve hands its input through, NaN included; a curve with points turns NaN into its
  // last y instead.
  EXPECT_TRUE(std::isnan(graph_value({}, kNaN)));
  EXPECT_EQ(graph_value({}, 1.7f), 1.7f);  // the position is not clamped
}

TEST(RouteCurve, StraightSegmentsAreLinearAndBentOnesMonotonic) {
  // Bend 0.7 gives the exponent 2^2.1, about 4.3, which keeps the curve at or below the straight
  // line on 0..1.
  const auto bent = route(kEnv, {{0, 0, 0.7f}, {1, 1, 0}});
  float last = -1.0f;
  for (int i = 0; i <= 100; ++i) {
    const float x = static_cast<float>(i) / 100.0f;
    EXPECT_NEAR(apply_route_curve(route(kEnv, kRising), x), x, 1e-6f);
    const float y = apply_route_curve(bent, x);
    EXPECT_GE(y, last);
    EXPECT_LE(y, x + 1e-6f);  // a positive bend starts slowly
    last = y;
  }
}

TEST(RouteRange, LowestAndHighestContribution) {
  struct Case {
    const char* what;
    std::uint8_t src;
    std::vector<GPoint> curve;
    float depth;
    float lo, hi;
  };
  // A negative depth swaps the ends: a falling curve over 0..1 times -0.5 spans -0.5..0. A single
  // point on a bipolar source is constant, so both ends are (2 * 0.25 - 1) * 0.8 = -0.4.
  const Case cases[] = {
      {"empty, unipolar, negative", kEnv, {}, -0.3f, -0.3f, 0.0f},
      {"empty, unipolar, positive", kEnv, {}, 0.4f, 0.0f, 0.4f},
      {"empty, bipolar", kLfo1, {}, -0.3f, -0.3f, 0.3f},
      {"empty, past the table", 60, {}, -0.3f, -0.3f, 0.0f},
      {"rising", kEnv, kRising, 0.5f, 0.0f, 0.5f},
      {"falling, negative depth", kEnv, kFalling, -0.5f, -0.5f, 0.0f},
      {"bipolar upper half", kLfo1, {{0, 0.5f, 0}, {1, 1, 0}}, 1.0f, 0.0f, 1.0f},
      {"one point, bipolar", kLfo1, {{0.5f, 0.25f, 0}}, 0.8f, -0.4f, -0.4f},
      {"depth is not clamped", kEnv, kRising, 2.0f, 0.0f, 2.0f},
  };
  for (const Case& c : cases) {
    const auto [lo, hi] = route_range(route(c.src, c.curve, c.depth));
    EXPECT_NEAR(lo, c.lo, 1e-6f) << c.what;
    EXPECT_NEAR(hi, c.hi, 1e-6f) << c.what;
  }
}

TEST(RouteRange, NaNContributionsAreLeftOut) {
  // With no usable contribution the starting limits come back and lo is greater than hi, so a
  // caller must be ready for an inverted range.
  const auto [lo, hi] = route_range(route(kEnv, kRising, kNaN));
  EXPECT_EQ(lo, std::numeric_limits<float>::max());
  EXPECT_EQ(hi, -std::numeric_limits<float>::max());
  // A NaN y only spoils the samples that read it.
  const auto [lo2, hi2] = route_range(route(kEnv, {{0, 0.2f, 0}, {0.5f, 0.6f, 0}, {0.5f, kNaN, 0}}, 1.0f));
  EXPECT_NEAR(lo2, 0.2f, 1e-6f);
  EXPECT_LT(hi2, 0.61f);
}

TEST(ModAmountText, ShortNameAndPercent) {
  struct Case {
    std::uint8_t src;
    float depth;
    const char* text;
  };
  // Bipolar sources get ±, or -/+ for a negative depth. The sign comes from the depth before
  // rounding, so -0.001 reads -0%, and 12.5 rounds away from zero to 13 on both sides. Source 53
  // is the first past the table and shows ? for its name, as 60 does.
  const Case cases[] = {
      {4, 0.25f, "Env +25%"},    {4, -0.25f, "Env -25%"}, {0, 0.5f, "LFO 1 ±50%"},      {0, -0.5f, "LFO 1 -/+50%"},
      {8, 0.0f, "Rnd ±0%"},      {60, 0.1f, "? +10%"},    {4, 0.125f, "Env +13%"},      {4, -0.125f, "Env -13%"},
      {9, 0.0f, "M1 +0%"},       {9, -0.001f, "M1 -0%"},  {18, -0.125f, "Bend -/+13%"}, {41, 1.0f, "LFO 9 ±100%"},
      {32, 0.999f, "CC2 +100%"}, {53, -1.0f, "? -100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(mod_amount_text(c.src, c.depth), c.text) << int(c.src) << " " << c.depth;
}

}  // namespace
}  // namespace kavo::modulation
