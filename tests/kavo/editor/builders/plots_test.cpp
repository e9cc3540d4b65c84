// The plot point generators, one edge case each, as a table where they share a shape.
#include "kavo/editor/builders/plots.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

// Checks the generators that turn a rectangle, curve settings and an inclusive index range into
// screen points or plain sample values. The tests ask for a whole range to check its shape and
// point count, or for one index to check a position worked out by hand. Most share this rectangle,
// whose offset origin exposes a generator that forgets to add min_x or measure from max_y. Screen
// y grows downward, so a higher value has a smaller y.
constexpr StoredRect kR{10, 20, 310, 220};  // W 300, H 200, cy 120

TEST(Plots, EmptyRangesYieldNothing) {
  const std::array<float, 26> d{};
  const std::array<float, 12> g{};
  // Both ends of a range are included, so last below first is how an empty one is written; {5, 5}
  // would be one point.
  const IndexRange none{5, 4};
  EXPECT_TRUE(arc_points({0, 0}, 1, 0, 1, 8, none).empty());
  EXPECT_TRUE(ramp_values(3, 2, 0, 1, false).empty());
  EXPECT_TRUE(band_curve_points(kR, d, none).empty());
  EXPECT_TRUE(match_eq_curve_point(kR, g, none).empty());
  EXPECT_TRUE(moving_sine_points(kR, 0, 1, 1, none).empty());
  EXPECT_TRUE(compressor_curve_points(kR, -60, -20, 4, none).empty());
}

TEST(Plots, ArcWithOneIndexIsOnePoint) {
  // Index 2 of 4 is halfway from 0 to π. The sine of π/2 is 1, so y is 50 + 10 = 60.
  const auto p = arc_points({100, 50}, 10, 0.0f, std::numbers::pi_v<float>, 4, {2, 2});
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0].x, 100.0f, 1e-4f);  // θ = π/2: straight down on the screen
  EXPECT_NEAR(p[0].y, 60.0f, 1e-4f);
  EXPECT_EQ(arc_points({0, 0}, 1, 0, 1, 8, {0, 8}).size(), 9u);
}

TEST(Plots, RampEnds) {
  // With a single index the ramp gives the value of its last position: the end value 3, or the
  // start value 1 when reversed.
  EXPECT_EQ(ramp_values(4, 4, 1.0f, 3.0f, false), std::vector<float>{3.0f});
  EXPECT_EQ(ramp_values(4, 4, 1.0f, 3.0f, true), std::vector<float>{1.0f});
  EXPECT_EQ(ramp_values(0, 2, 0.0f, 1.0f, false), (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(ramp_values(0, 2, 0.0f, 1.0f, true), (std::vector<float>{1.0f, 0.5f, 0.0f}));
}

TEST(Plots, BandCurveAtTheTopReadsOnlyTheLastTwoBands) {
  std::array<float, 26> d{};
  d.fill(1000.0f);  // any read of these would clamp to +15
  d[24] = 0.0f;
  d[25] = 10.0f;
  // Index 120 is the right end of the curve, where u lies between bands 24 and 25. That mixes
  // their values to about 9.66, so y is near 67.2; reading a filled band at full weight would
  // clamp to 15 and give 38.
  const auto p = band_curve_points(kR, d, {120, 120});
  ASSERT_EQ(p.size(), 1u);
  const float u = 3.0f * std::log2(320.0f);  // ≈ 24.97
  const float v = (1.0f - (u - 24.0f)) * 0.0f + (u - 24.0f) * 10.0f;
  EXPECT_NEAR(p[0].y, 120.0f - (v / 15.0f) * (100.0f - 18.0f), 1e-3f);
  EXPECT_NEAR(p[0].x, kR.min_x + 34.0f + (300.0f - 44.0f), 1e-3f);
}

TEST(Plots, MatchCurveIsABumpPerBand) {
  std::array<float, 12> g{};
  g[5] = 6.0f;  // 1 kHz
  // All gains at zero must stay on the centre line, so the height measured below comes from band 5
  // alone.
  const auto flat = match_eq_curve_point(kR, std::array<float, 12>{}, {0, 120});
  const auto bump = match_eq_curve_point(kR, g, {0, 120});
  ASSERT_EQ(bump.size(), 121u);
  for (const auto& p : flat) EXPECT_FLOAT_EQ(p.y, 120.0f);
  float top = 1e9f;
  // The crest is the smallest y. A gain of 6 lifts it by 6 / 15 * 82 = 32.8, to about 87.2; the
  // tolerance leaves room for samples that miss the exact centre.
  for (const auto& p : bump) top = std::min(top, p.y);
  EXPECT_NEAR(top, 120.0f - (6.0f / 15.0f) * 82.0f, 0.5f);
}

TEST(Plots, GraphCurve) {
  // No points: the diagonal.
  const auto diag = graph_curve_points(kR, std::nullopt, {}, 4, {0, 4});
  for (int i = 0; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(diag[static_cast<std::size_t>(i)].x, kR.min_x + 300.0f * i / 4.0f);
    EXPECT_FLOAT_EQ(diag[static_cast<std::size_t>(i)].y, kR.max_y - 200.0f * i / 4.0f);
  }
  // A bend of 0 is straight; a bend lowers the middle.
  std::vector<modulation::GPoint> pts{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  EXPECT_FLOAT_EQ(graph_curve_points(kR, std::nullopt, pts, 4, {2, 2})[0].y, kR.max_y - 100.0f);
  // The bend belongs to the point where the segment starts. At 1 the exponent is 8, so the middle
  // falls from 0.5 to about 0.004, under one pixel above the bottom.
  pts[0].bend = 1.0f;
  EXPECT_FLOAT_EQ(graph_curve_points(kR, std::nullopt, pts, 4, {2, 2})[0].y, kR.max_y - 200.0f * std::pow(0.5f, 8.0f));
  // One point: its level everywhere; past the last: the last level.
  const std::vector<modulation::GPoint> one{{0.5f, 0.25f, 0.0f}};
  // Index 4 is x = 1, to the right of the point at 0.5, so the level 0.25 is held there: 220 - 50
  // = 170.
  EXPECT_FLOAT_EQ(graph_curve_points(kR, std::nullopt, one, 4, {4, 4})[0].y, kR.max_y - 50.0f);
  const std::vector<modulation::GPoint> early{{0.0f, 0.0f, 0.0f}, {0.5f, 0.75f, 0.0f}};
  EXPECT_FLOAT_EQ(graph_curve_points(kR, std::nullopt, early, 4, {4, 4})[0].y, kR.max_y - 150.0f);
}

TEST(Plots, StepCurve) {
  const std::array<float, 4> steps{0.2f, 0.4f, 0.6f, 1.0f};
  const auto y = [](float v) { return kR.max_y - 200.0f * v; };
  // Glide 0: hard steps.
  EXPECT_FLOAT_EQ(step_curve_point(kR, steps, 0.0f, 40.0f, 16).y, y(0.4f));
  // A step spans 16 indices, so 31 is the last one of the second step and must not yet show 0.6.
  EXPECT_FLOAT_EQ(step_curve_point(kR, steps, 0.0f, 40.0f, 31).y, y(0.4f));
  EXPECT_FLOAT_EQ(step_curve_point(kR, steps, 0.0f, 40.0f, 16).x, kR.min_x + 40.0f);
  // The first step glides in from the last.
  EXPECT_FLOAT_EQ(step_curve_point(kR, steps, 0.5f, 40.0f, 0).y, y(1.0f));
  // Glide 0.5 takes the first 8 of the 16 indices. Index 4 is halfway from 1.0 to 0.2, which is
  // 0.6, so y is 100; by index 12 the step has settled.
  EXPECT_NEAR(step_curve_point(kR, steps, 0.5f, 40.0f, 4).y, y(1.0f + (0.2f - 1.0f) * 0.5f), 1e-4f);
  EXPECT_FLOAT_EQ(step_curve_point(kR, steps, 0.5f, 40.0f, 12).y, y(0.2f));
}

TEST(Plots, CompressorBelowUnityRatioDoesNotCompress) {
  // A ratio of 0.5 would expand above the threshold if used as given; it must act as 1, leaving
  // output equal to input.
  const auto p = compressor_curve_points(kR, -60.0f, -20.0f, 0.5f, {0, 60});
  ASSERT_EQ(p.size(), 61u);
  for (const auto& q : p) EXPECT_NEAR(q.y, kR.max_y - 200.0f * (q.x - kR.min_x) / 300.0f, 1e-3f);
  // The last index is 0 dB in, 20 above the threshold. Ratio 4 leaves 5 of those, so -15 out,
  // which is 45 of the 60 dB shown.
  const auto c = compressor_curve_points(kR, -60.0f, -20.0f, 4.0f, {60, 60});
  EXPECT_NEAR(c[0].y, kR.max_y - 200.0f * (45.0f / 60.0f), 1e-3f);  // 0 dB in, -15 out
}

TEST(Plots, MovingSineNeverFlatterThanFifteenPercent) {
  // The last argument asks for no swing at all, which is what brings the lower limit into play.
  const auto p = moving_sine_points(kR, 0.0f, 1.0f, 0.0f, {0, 60});
  ASSERT_EQ(p.size(), 61u);
  float lo = 1e9f, hi = -1e9f;
  for (const auto& q : p) {
    lo = std::min(lo, q.y);
    hi = std::max(hi, q.y);
  }
  // ±0.45 · 0.15 · H; the samples fall just short of the crests.
  EXPECT_NEAR(hi - 120.0f, 13.5f, 0.1f);
  EXPECT_NEAR(120.0f - lo, 13.5f, 0.1f);
}

TEST(Plots, TimePlotsSumTheTails) {
  const std::array<float, 2> levels{0.5f, 2.0f};
  const auto tail = [](std::size_t k, float t) { return k == 0 ? 1.0f : t; };
  // The time at index i is 2 * i / 4. At index 3 that is 1.5, so the sum is 0.5 * 1 + 2 * 1.5 =
  // 3.5; sums above 1 are not clamped.
  EXPECT_EQ(reverb_tails_sum(levels, tail, 2.0f, 4, {0, 4}), (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f, 4.5f}));
  const auto p = reverb_tail_points(kR, [](float t) { return t; }, 1.0f, 2, 1.0f, 1.0f, {2, 2});
  // A full level of 1 reaches 90 percent of the height: 220 - 180 = 40, not the top edge at 20.
  EXPECT_FLOAT_EQ(p[0].y, kR.max_y - 180.0f);
}

TEST(Plots, ShapesAndCurvesFromTheirServices) {
  const auto fine = shape_samples(0, false, {0, 64});
  const auto thumb = shape_samples(0, true, {0, 32});
  ASSERT_EQ(fine.size(), 65u);
  ASSERT_EQ(thumb.size(), 33u);
  // The last x stays just below 1, and by a smaller margin for the thumbnail than for the fine
  // curve.
  EXPECT_FLOAT_EQ(fine.back().x, 0.9999f);
  EXPECT_FLOAT_EQ(thumb.back().x, 0.99999f);
  for (const auto& g : fine) EXPECT_TRUE(g.y >= 0.0f && g.y <= 1.0f && g.bend == 0.0f);
  // Default or absent input must still yield a full set of points, not an empty plot.
  EXPECT_EQ(profile_curve_points(kR, analysis::Profile{}, {0, 120}).size(), 121u);
  EXPECT_EQ(genre_curve_points(kR, std::nullopt, {0, 60}).size(), 61u);
  EXPECT_EQ(lfo_preview_points(kR, modulation::LfoDef{}, {0, 120}).size(), 121u);
  for (const auto& q : saturation_plot_points(kR, 0, 1.0f, {0, 80})) {
    EXPECT_GE(q.y, 120.0f - 100.0f - 1e-3f);
    EXPECT_LE(q.y, 120.0f + 100.0f + 1e-3f);
  }
  // A full turn is 96 steps, so 0 to 95 covers it without repeating the start. Index 24 is a
  // quarter turn, where x passes through the centre.
  const auto eight = figure_eight_points({0, 0}, 10.0f, 0.0f, 0.0f, {0, 95});
  ASSERT_EQ(eight.size(), 96u);
  EXPECT_NEAR(eight[0].x, 10.0f, 1e-4f);
  EXPECT_NEAR(eight[24].x, 0.0f, 1e-4f);  // the crossing
}

TEST(Plots, OnlyTheOutputIsAllocated) {
  const std::array<float, 12> g{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0};
  std::size_t allocations = 0;
  std::vector<PlotPoint> p;
  {
    // The count is read while the window is open, so the checks after it add nothing. p is
    // declared outside to outlive the window, and moving the result into it takes over the buffer
    // without a second allocation.
    const ct_test::AllocationWindow window;
    p = match_eq_curve_point(kR, g, {0, 120});
    allocations = window.count();
  }
  // One allocation for 121 points means the output gets its full size at once; growing it step by
  // step would count more.
  EXPECT_EQ(allocations, 1u);
  EXPECT_EQ(p.size(), 121u);
}

}  // namespace
}  // namespace kavo::editor
