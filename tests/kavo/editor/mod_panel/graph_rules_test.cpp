// The graph editor's point edits, snap cells, presets and write-back, the freehand stroke and the
// step sequencer's operations, on small point lists.
#include "kavo/editor/mod_panel/graph_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::editor {
namespace {

using modulation::GPoint;

// A 100 x 100 graph with its bottom-left corner at (0, 100).
constexpr GraphGeom kGraph{0.0f, 0.0f, 100.0f, 100.0f};

// The ends sit on x = 0 and x = 1, so index 1 is the only inner point, free to move over the whole
// width.
Points three_points() { return {{0.0f, 0.0f, 0.0f}, {0.5f, 0.8f, 0.0f}, {1.0f, 0.2f, 0.0f}}; }

// The tests index cfg.lfo[0] and cfg.lfo[1] directly, so both entries must exist once this
// returns.
modulation::ModConfig full_setup() {
  auto cfg = modulation::default_mod_config();
  modulation::fill_mod_config(cfg);
  return cfg;
}

TEST(GraphPoints, DragsKeepTheEndsAndTheOrder) {
  // x is the expected result. Every target has height 0.5, so the height needs no field of its
  // own.
  struct Case {
    std::size_t index;
    Vec2 to;
    int cells;
    bool shift;
    float x;
  };
  // The end points take the new height but keep x = 0 and x = 1. The inner point may go as far as
  // either end. With 4 cells, 0.37 falls between the lines at 0.25 and 0.5 and lands on 0.25;
  // shift turns that snapping off.
  for (const Case& c : {Case{0, {0.3f, 0.5f}, 0, false, 0.0f}, Case{2, {0.4f, 0.5f}, 0, false, 1.0f},
                        Case{1, {0.9f, 0.5f}, 0, false, 0.9f}, Case{1, {1.0f, 0.5f}, 0, false, 1.0f},
                        Case{1, {0.0f, 0.5f}, 0, false, 0.0f}, Case{1, {0.37f, 0.5f}, 4, false, 0.25f},
                        Case{1, {0.37f, 0.5f}, 4, true, 0.37f}}) {
    Points pts = three_points();
    drag_point(pts, c.index, c.to, c.cells, c.shift);
    EXPECT_FLOAT_EQ(pts[c.index].x, c.x) << c.index << " to " << c.to.x;
    EXPECT_FLOAT_EQ(pts[c.index].y, 0.5f);
  }
  // An inner point stops at its neighbour.
  Points pts = {{0.0f, 0.0f, 0.0f}, {0.3f, 0.5f, 0.0f}, {0.6f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  // The target 0.9 lies past the neighbour at 0.6, so x stops at exactly 0.6. Two points may share
  // an x, and since the order never changes, index 1 still names the dragged point.
  drag_point(pts, 1, {0.9f, 0.2f}, 0, false);
  EXPECT_FLOAT_EQ(pts[1].x, 0.6f);
}

TEST(GraphPoints, DoubleClicksDeleteStraightenOrAdd) {
  // On the first or last point: nothing; on an inner point: it goes.
  Points pts = three_points();
  // The optional index passed in comes back unchanged when nothing is edited, whether it is 2 or
  // nullopt.
  EXPECT_EQ(double_click_edit(pts, kGraph, kGraph.screen(0.0f, 0.0f), 0, std::size_t{2}), std::size_t{2});
  EXPECT_EQ(double_click_edit(pts, kGraph, kGraph.screen(1.0f, 0.2f), 0, std::nullopt), std::nullopt);
  EXPECT_EQ(pts.size(), 3u);
  // The index passed in names the point being removed, so nullopt comes back; returning 1 would
  // now name the former last point.
  EXPECT_EQ(double_click_edit(pts, kGraph, kGraph.screen(0.5f, 0.8f), 0, std::size_t{1}), std::nullopt);
  EXPECT_EQ(pts.size(), 2u);

  // On a diamond: the segment straightens.
  pts = {{0.0f, 0.0f, 0.6f}, {1.0f, 1.0f, 0.0f}};
  // The click position is taken from bend_handle itself, so this part does not depend on where a
  // bend of 0.6 puts the diamond.
  const auto handle = bend_handle(kGraph, pts, 0);
  ASSERT_TRUE(handle);
  // A segment is named by the index of its left point, which also stores its bend.
  EXPECT_EQ(bend_handle_at(kGraph, pts, *handle), std::size_t{0});
  double_click_edit(pts, kGraph, *handle, 0, std::nullopt);
  // The count must stay at two: a click on a diamond must not fall through to adding a point
  // there.
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].bend, 0.0f);

  // Elsewhere: a point, snapped to the cells, taking the bend of the point before it.
  pts = {{0.0f, 0.0f, 0.3f}, {1.0f, 0.0f, 0.0f}};
  // With 4 cells x goes from 0.37 to 0.25, while the height 0.9 is not snapped. The returned index
  // is that of the new point, between the two ends.
  const auto added = double_click_edit(pts, kGraph, kGraph.screen(0.37f, 0.9f), 4, std::nullopt);
  ASSERT_EQ(added, std::size_t{1});
  EXPECT_FLOAT_EQ(pts[1].x, 0.25f);
  // The height travels to screen units and back, hence a tolerance wider than float equality.
  EXPECT_NEAR(pts[1].y, 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(pts[1].bend, 0.3f);
}

TEST(GraphPoints, SnapCellsFollowTheGridAndTheLfoRate) {
  auto cfg = full_setup();
  cfg.lfo[0].sync = true;
  cfg.lfo[0].div = modulation::division::quarter;
  const std::uint8_t sixteenth = 8;  // "1/16" in the LFO grids
  // Grids are chosen by position in a list, so the name is checked first: a reordered list fails
  // here and not as a puzzling cell count below.
  ASSERT_EQ(snap_grids(false)[sixteenth].name, "1/16");
  // The synced cycle lasts a quarter note, which holds four sixteenths. Without sync the same grid
  // divides the width into 16.
  EXPECT_EQ(snap_cells(GraphTarget::lfo(0), cfg, sixteenth, true), 4);
  cfg.lfo[0].sync = false;
  EXPECT_EQ(snap_cells(GraphTarget::lfo(0), cfg, sixteenth, true), 16);
  // With snapping off the result is 0, the same value the drag and stroke tests pass for free
  // movement.
  EXPECT_EQ(snap_cells(GraphTarget::lfo(0), cfg, sixteenth, false), 0);
  ASSERT_EQ(snap_grids(true)[2].name, "1/4");
  EXPECT_EQ(snap_cells(GraphTarget::curve("tmix", 0), cfg, 2, true), 4);
  // A grid index past the list takes its last entry.
  EXPECT_EQ(snap_cells(GraphTarget::curve("tmix", 0), cfg, 200, true), 32);
}

TEST(GraphPoints, PresetsPickTheBuiltInWaveOfTheirName) {
  modulation::LfoDef lfo;
  for (const auto& p : modulation::lfo_shape_presets()) {
    // A preset named like a built-in wave selects that wave.
    if (p.name == "Exp Rise") apply_lfo_preset(lfo, p);
  }
  EXPECT_EQ(lfo.shape, modulation::wave::exp_rise);
  for (const auto& p : modulation::lfo_shape_presets()) {
    // No built-in wave matches this name, so the shape turns to custom and the preset's points are
    // stored. If the name were not in the list, the shape would still be exp_rise and the check
    // below would fail.
    if (p.name == "Swell") apply_lfo_preset(lfo, p);
  }
  EXPECT_EQ(lfo.shape, modulation::wave::custom);
  EXPECT_EQ(lfo.points.size(), 2u);
}

TEST(GraphPoints, OnlyChangedPointsAreWrittenBack) {
  auto cfg = full_setup();
  const GraphTarget lfo = GraphTarget::lfo(1);
  const Points seed = seed_points(cfg, lfo);
  EXPECT_TRUE(builtin_unedited(cfg, lfo, seed));
  // Edited points equal to the seed are not stored, so merely looking at a built-in wave does not
  // turn it into a custom one.
  EXPECT_FALSE(write_back_points(cfg, lfo, seed, seed));
  EXPECT_NE(cfg.lfo[1].shape, modulation::wave::custom);
  Points edited = seed;
  edited.back().y = 0.5f;
  EXPECT_TRUE(write_back_points(cfg, lfo, seed, edited));
  EXPECT_EQ(cfg.lfo[1].shape, modulation::wave::custom);
  EXPECT_EQ(cfg.lfo[1].points, edited);
  // From now on the graph is seeded from the stored points and not from the built-in wave.
  EXPECT_EQ(seed_points(cfg, lfo), edited);

  // A curve without a route shows the identity and stores nothing.
  const GraphTarget curve = GraphTarget::curve("tmix", 0);
  const Points straight = seed_points(cfg, curve);
  EXPECT_EQ(straight, (Points{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}));
  // The points do differ from the seed here; the write is refused because no route exists to hold
  // the curve.
  EXPECT_FALSE(write_back_points(cfg, curve, straight, three_points()));
  cfg.routes.push_back({"tmix", 0, 0.25f, {}});
  EXPECT_TRUE(write_back_points(cfg, curve, straight, three_points()));
  EXPECT_EQ(cfg.routes[0].curve, three_points());
}

TEST(Freehand, AFastStrokePaintsEveryCellItCrossedBothWays) {
  // Eight cells: from cell 1 at height 0 to cell 5 at height 1 in one frame.
  const Points right = paint_stroke({}, Vec2{0.15f, 0.0f}, Vec2{0.65f, 1.0f}, 8);
  const Points left = paint_stroke({}, Vec2{0.65f, 1.0f}, Vec2{0.15f, 0.0f}, 8);
  for (const Points* pts : {&right, &left}) {
    for (int k = 1; k <= 5; ++k) {
      // Reading at the middle of a cell stays clear of the jumps at its borders.
      const float mid = (static_cast<float>(k) + 0.5f) / 8.0f;
      // The height rises by a quarter per cell: cell 1 has 0, cell 3 has 0.5 and cell 5 has 1,
      // whichever way the stroke ran.
      EXPECT_NEAR(modulation::graph_value(*pts, mid), 0.25f * static_cast<float>(k - 1), 1e-5f) << k;
    }
    EXPECT_NEAR(modulation::graph_value(*pts, 0.05f), 0.05f, 1e-5f);  // untouched identity
  }
  // Samples: every index between the two positions gets a point.
  const Points samples = paint_stroke({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, Vec2{0.0f, 0.2f}, Vec2{0.5f, 0.6f}, 0);
  EXPECT_NEAR(modulation::graph_value(samples, 0.25f), 0.4f, 1e-5f);
}

TEST(Freehand, SnappedCellIsOneFlatStepBetweenJumps) {
  const Points old = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  // Without a previous position only the cell under the pointer is painted: 0.3 * 4 = 1.2, so cell
  // 1, from 0.25 to 0.5.
  const Points pts = paint_stroke(old, std::nullopt, Vec2{0.3f, 0.9f}, 4);
  // Each border holds two points at the same x, one at the old line's height and one at 0.9. The
  // old heights, 0.25 and 0.5, keep the line outside the cell as it was.
  const Points want = {{0.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.0f}, {0.25f, 0.9f, 0.0f},
                       {0.5f, 0.9f, 0.0f}, {0.5f, 0.5f, 0.0f},   {1.0f, 1.0f, 0.0f}};
  ASSERT_EQ(pts.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(pts[i].x, want[i].x, 1e-4f) << i;
    EXPECT_NEAR(pts[i].y, want[i].y, 1e-4f) << i;
  }
}

TEST(Freehand, OneHeightAcrossTheWidthLeavesTwoPoints) {
  Points pts = paint_stroke({}, std::nullopt, Vec2{0.0f, 0.7f}, 0);
  EXPECT_EQ(pts.front().x, 0.0f);
  EXPECT_EQ(pts.back().x, 1.0f);
  // The stroke covers the full width at one height, so the points between the ends add nothing and
  // are dropped.
  pts = paint_stroke(pts, Vec2{0.0f, 0.7f}, Vec2{1.0f, 0.7f}, 0);
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0], (GPoint{0.0f, 0.7f, 0.0f}));
  EXPECT_EQ(pts[1], (GPoint{1.0f, 0.7f, 0.0f}));
}

TEST(Freehand, BuiltInWavesBecomePointsThatKeepTheirShape) {
  const Points sine = shape_to_draw_points(modulation::wave::sine);
  // 33 points bound 32 segments, which puts index 8 at 8/32 of the cycle.
  ASSERT_EQ(sine.size(), 33u);
  EXPECT_NEAR(sine[8].y, 1.0f, 1e-4f);  // a quarter cycle: the top
  EXPECT_EQ(shape_to_draw_points(modulation::wave::stairs).size(), 8u);
  EXPECT_EQ(shape_to_draw_points(modulation::wave::triplet_steps).size(), 6u);
  EXPECT_EQ(shape_to_draw_points(modulation::wave::square), modulation::shape_points(modulation::wave::square));
}

TEST(StepSequencer, ShiftsRotateOnlyThePlayedSteps) {
  // Only the first four steps are played; the 0.9 in the other 28 shows up any write beyond them.
  std::vector<float> vals(32, 0.9f);
  vals[0] = 1.0f, vals[1] = 0.0f, vals[2] = 0.5f, vals[3] = 0.25f;
  std::vector<float> left = vals, right = vals;
  // The value pushed out wraps within the played steps: the 1.0 from index 0 lands at index 3, not
  // at index 31.
  shift_steps_left(left, 4);
  shift_steps_right(right, 4);
  EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + 4), (std::vector<float>{0.0f, 0.5f, 0.25f, 1.0f}));
  EXPECT_EQ(std::vector<float>(right.begin(), right.begin() + 4), (std::vector<float>{0.25f, 1.0f, 0.0f, 0.5f}));
  for (std::size_t i = 4; i < 32; ++i) {
    EXPECT_EQ(left[i], 0.9f);
    EXPECT_EQ(right[i], 0.9f);
  }
}

TEST(StepSequencer, LevelsRandomisingAndGlide) {
  EXPECT_FLOAT_EQ(step_level(0.6f, true), 0.5f);
  EXPECT_FLOAT_EQ(step_level(0.6f, false), 0.6f);
  EXPECT_FLOAT_EQ(step_level(1.4f, false), 1.0f);

  std::vector<float> vals(32, 0.3f);
  // The last argument is the seed, so the exact values can be listed. Index 8, just past the
  // count, keeps its 0.3.
  randomize_steps(vals, 8, 0);
  EXPECT_EQ(std::vector<float>(vals.begin(), vals.begin() + 8),
            (std::vector<float>{1.0f, 1.0f, 0.25f, 0.0f, 0.75f, 1.0f, 0.5f, 0.0f}));
  EXPECT_EQ(vals[8], 0.3f);
  std::vector<float> again(32, 0.0f);
  // This list starts from 0.0 and not 0.3: the same seed gives the same step whatever was there
  // before.
  randomize_steps(again, 8, 0);
  EXPECT_EQ(again[5], vals[5]);

  const std::vector<float> steps = {0.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_FLOAT_EQ(glide_level(steps, 4, 1.5f, 0.0f), 1.0f);   // no glide: the step's own value
  // Position 1.25 is a quarter into the second step. The glide fills half the step, so it is half
  // done on the way from 0 to 1.
  EXPECT_FLOAT_EQ(glide_level(steps, 4, 1.25f, 0.5f), 0.5f);  // half-way through the glide
  EXPECT_FLOAT_EQ(glide_level(steps, 4, 0.0f, 1.0f), 1.0f);   // step 1 glides from the last step
  EXPECT_EQ(effective_steps(0), 1u);
  EXPECT_EQ(effective_steps(40), 32u);
}

TEST(StepSequencer, PatternsRepeatOverAllValues) {
  std::vector<float> vals(32, 0.0f);
  const std::vector<float> pattern = {1, 0, 0.5f, 0, 1, 0, 0.5f, 0};
  // The eight values are laid down four times, filling all 32 whatever number of steps is played.
  apply_step_pattern_values(vals, pattern);
  for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(vals[i], pattern[i % 8]) << i;
}

}  // namespace
}  // namespace kavo::editor
