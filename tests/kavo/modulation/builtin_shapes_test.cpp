/*
 * Checks the point lists offered for LFO shapes and route curves, both as drawn data and by their
 * effect on a signal. Fixed shapes are compared with literal lists, and sampled ones are
 * recomputed from lfo_shape_value, which ties the drawing to the wave it shows. The preset lists
 * are then checked against shape_points by position, so inserting or reordering an entry breaks
 * these tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::modulation {
namespace {

constexpr float kEps = 1e-6f;

// Position is compared within kEps because it may be computed, but bend must be exactly zero, so
// this helper fits only points without a bend.
void expect_point(const GPoint& p, float x, float y, const std::string& what) {
  EXPECT_NEAR(p.x, x, kEps) << what;
  EXPECT_NEAR(p.y, y, kEps) << what;
  EXPECT_EQ(p.bend, 0.0f) << what;
}

// Every list the graph editor offers stays in the unit square, ordered by x.
void expect_drawable(const std::vector<GPoint>& points, const std::string& what) {
  // Guards front() and back() below. A fatal assertion leaves only this helper, and the calling
  // test goes on.
  ASSERT_FALSE(points.empty()) << what;
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_GE(points[i].x, 0.0f) << what << " point " << i;
    EXPECT_LE(points[i].x, 1.0f) << what << " point " << i;
    EXPECT_GE(points[i].y, 0.0f) << what << " point " << i;
    EXPECT_LE(points[i].y, 1.0f) << what << " point " << i;
    // Equal x values are allowed, since two points at one x draw a vertical jump, as the stairs do
    // at 0.25.
    if (i > 0) { EXPECT_GE(points[i].x, points[i - 1].x) << what << " point " << i; }
  }
  EXPECT_EQ(points.front().x, 0.0f) << what;
  EXPECT_EQ(points.back().x, 1.0f) << what;
}

// The points lie a twelfth of a cycle apart, so index 3 is at 3/12 = 0.25, the peak, and index 9
// at 0.75, the trough.
TEST(ShapePoints, SineIsThirteenPointsOfOneCycle) {
  const auto p = shape_points(0);
  ASSERT_EQ(p.size(), 13u);
  expect_point(p[0], 0.0f, 0.5f, "first");
  expect_point(p[3], 0.25f, 1.0f, "fourth");
  expect_point(p[9], 0.75f, 0.0f, "tenth");
  expect_point(p[12], 1.0f, 0.5f, "last");
}

TEST(ShapePoints, StraightShapesAndStairs) {
  const std::vector<GPoint> stairs = {{0, 0},           {0.25f, 0},        {0.25f, 1.0f / 3}, {0.5f, 1.0f / 3},
                                      {0.5f, 2.0f / 3}, {0.75f, 2.0f / 3}, {0.75f, 1},        {1, 1}};
  struct Case {
    std::uint8_t shape;
    std::vector<GPoint> points;
  };
  // Numbers without a shape of their own fall back to the stairs instead of failing, up to the
  // largest a byte can hold.
  const Case cases[] = {
      {1, {{0, 0}, {0.5f, 1}, {1, 0}}},
      {2, {{0, 0}, {1, 1}}},
      {3, {{0, 1}, {1, 0}}},
      {4, {{0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}}},
      {5, {{0, 1}, {0.25f, 1}, {0.25f, 0}, {1, 0}}},
      {6, stairs},
      {7, stairs},  // "Custom" has no wave of its own
      {16, stairs},
      {255, stairs},
  };
  for (const auto& c : cases) EXPECT_EQ(shape_points(c.shape), c.points) << int(c.shape);
}

TEST(ShapePoints, SampledWavesReadTheEndOfTheCycleLast) {
  for (std::uint8_t shape = 8; shape <= 15; ++shape) {
    const auto p = shape_points(shape);
    ASSERT_EQ(p.size(), 65u) << int(shape);
    expect_drawable(p, "shape " + std::to_string(shape));
    for (std::size_t i = 0; i < p.size(); ++i) {
      const float x = static_cast<float>(i) / 64.0f;
      EXPECT_EQ(p[i].x, x);
      // The wave value is moved from -1..1 to 0..1, so 0 is drawn at 0.5. The last point sits at x
      // = 1 but samples phase 0.9999, which keeps it at the end of the cycle and not at the start
      // of the next.
      EXPECT_EQ(p[i].y, 0.5f + 0.5f * lfo_shape_value(shape, i == 64 ? 0.9999 : x)) << int(shape) << " at " << i;
    }
    // The random waves depend on the phase only, so they come out the same each time.
    EXPECT_EQ(shape_points(shape), p) << int(shape);
  }
  const auto rise = shape_points(8);
  expect_point(rise.front(), 0.0f, 0.0f, "exp rise first");
  EXPECT_EQ(rise.back().x, 1.0f);
  // Reading just short of the full cycle leaves the rise slightly under 1.
  EXPECT_LT(rise.back().y, 1.0f);
  EXPECT_GT(rise.back().y, 0.99f);
}

TEST(LfoShapePresets, NamesAndPoints) {
  const auto list = lfo_shape_presets();
  const char* names[] = {"Sine",          "Triangle",      "Ramp Up",      "Ramp Down",   "Square",      "Pulse",
                         "Stairs",        "Swell",         "Pluck",        "Rise & Hold", "Bounce",      "Gate 1/8",
                         "Sidechain",     "Exp Rise",      "Exp Fall",     "Half Sine",   "Ball Bounce", "Trapezoid",
                         "Random Smooth", "Sample & Hold", "Triplet Steps"};
  ASSERT_EQ(list.size(), std::size(names));
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].name, names[i]);
    expect_drawable(list[i].points, list[i].name);
  }
  for (std::uint8_t s = 0; s <= 6; ++s) EXPECT_EQ(list[s].points, shape_points(s)) << int(s);
  // Shape 7 has no entry, and six hand-drawn presets take positions 7 to 12, so shape 8 is found
  // at 13 and shape 15 at 20.
  for (std::uint8_t s = 8; s <= 15; ++s) EXPECT_EQ(list[s + 5].points, shape_points(s)) << int(s);

  const auto& gate = list[11].points;
  ASSERT_EQ(gate.size(), 16u);
  expect_point(gate[0], 0.0f, 1.0f, "gate start");
  expect_point(gate[6], 0.4f, 0.0f, "second gate closes");
  expect_point(gate.back(), 1.0f, 0.0f, "gate end");

  EXPECT_EQ(list[7].points, (std::vector<GPoint>{{0, 0, 0.7f}, {1, 1, 0}}));
  EXPECT_EQ(list[10].points,
            (std::vector<GPoint>{
                {0, 1, 0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0}, {0.5f, 0.6f, 0.5f}, {0.75f, 0, -0.5f}, {1, 1, 0}}));
}

TEST(CurvePresets, NamesPositionsAndEffect) {
  const auto list = curve_presets();
  const char* names[] = {"Straight", "Inverted", "Gentle",  "Eager",       "Above Half", "Only Loud",
                         "S-Curve",  "Switch",   "4 Steps", "Middle Only", "One Way"};
  ASSERT_EQ(list.size(), std::size(names));
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].name, names[i]);
    expect_drawable(list[i].points, list[i].name);
  }
  // These constants are positions in the list and must move with it when an entry is added or
  // reordered.
  EXPECT_EQ(list[kCurveInverted].name, "Inverted");
  EXPECT_EQ(list[kCurveOnlyLoud].name, "Only Loud");
  EXPECT_EQ(list[kCurveOneWay].name, "One Way");
  EXPECT_EQ(list[kCurveOnlyLoud].points, (std::vector<GPoint>{{0, 0, 0}, {0.7f, 0, -0.2f}, {1, 1, 0}}));
  EXPECT_EQ(list[8].points, shape_points(6));

  struct Case {
    std::size_t curve;
    std::uint8_t src;
    float in;
    float out;
  };
  // One Way shows the bipolar mapping: -1 enters the curve at x = 0 and comes out as 0, while +1
  // enters at x = 1 and stays 1. For Switch, 0.49 gives 0 and 0.5 already gives 1, so an input
  // exactly on the jump takes the upper point.
  const Case cases[] = {
      {1, 4, 0.25f, 0.75f},                                             // inverted on a unipolar source
      {5, 4, 0.6f, 0.0f},                                               // only loud: nothing below 0.7
      {5, 4, 1.0f, 1.0f},   {7, 4, 0.49f, 0.0f},                        // switch
      {7, 4, 0.5f, 1.0f},   {9, 4, 0.0f, 0.0f},                         // middle only
      {9, 4, 0.5f, 1.0f},   {9, 4, 1.0f, 0.0f},  {10, 0, -1.0f, 0.0f},  // one way on a bipolar source
      {10, 0, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const ModRoute r{"air", c.src, 1.0f, list[c.curve].points};
    EXPECT_NEAR(apply_route_curve(r, c.in), c.out, kEps) << list[c.curve].name << " at " << c.in;
  }
}

}  // namespace
}  // namespace kavo::modulation
