// The rules of the GRAPH EDITOR tab, free of the GUI toolkit: the left column's knob-curve list,
// the point editing of an LFO wave or a route curve (hits, drags, bends, snap cells, presets,
// write-back), the freehand stroke, and the step sequencer's patterns, shifts, randomising and
// glide line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/control_menu/control_menu_state.h"
#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

struct EditorState;
using Points = std::vector<modulation::GPoint>;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

// The graph on screen: x 0..1 runs left to right, y 0..1 bottom to top.
struct GraphGeom {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  Vec2 screen(float x, float y) const { return {left + x * width(), bottom - y * height()}; }
  // The pointer as (u, v), each clamped to 0..1.
  Vec2 normalised(Vec2 p) const;
};

// ---- the left column ----------------------------------------------------------------------------

std::uint8_t graph_target_source(const GraphTarget& t);
struct KnobCurveEntry {
  bool is_header = false;
  std::string header;
  std::string target;
  std::string label;
  std::uint8_t src = 0;
  bool has_curve = false;
};
// One header before each run of routes of one section, the routes sorted by section then label.
std::vector<KnobCurveEntry> knob_curve_entries(const EditorState& st, const modulation::ModConfig& cfg);
// A curve target whose route is gone falls back to LFO 1; true when it did.
bool check_graph_target(EditorState& st, const modulation::ModConfig& cfg);
// Makes `t` the target, clearing the selected point when it is another one.
void select_graph_target(EditorState& st, const GraphTarget& t);

// ---- points -----------------------------------------------------------------------------------

std::string_view lfo_shape_name(std::uint8_t shape);
struct SnapGrid {
  std::string_view name;
  float value;  // beats of an LFO grid, cells of a curve grid
};
std::span<const SnapGrid> snap_grids(bool curve);
// The number of snap cells (0 with SNAP off).
int snap_cells(const GraphTarget& t, const modulation::ModConfig& cfg, std::uint8_t grid, bool snap_on);

modulation::ModRoute* find_route(modulation::ModConfig& cfg, std::string_view id, std::uint8_t src);
const modulation::ModRoute* find_route(const modulation::ModConfig& cfg, std::string_view id, std::uint8_t src);
// The points an LFO or a curve starts each frame from.
Points seed_points(const modulation::ModConfig& cfg, const GraphTarget& t);
// An LFO still showing its built-in wave (its working points are the seed).
bool builtin_unedited(const modulation::ModConfig& cfg, const GraphTarget& t, const Points& working);

// The nearest point strictly under 10 px.
std::optional<std::size_t> hit_point(const GraphGeom& g, std::span<const modulation::GPoint> pts, Vec2 pos);
// Where a segment's bend handle sits, when it has one.
std::optional<Vec2> bend_handle(const GraphGeom& g, std::span<const modulation::GPoint> pts, std::size_t seg);
// The first segment whose handle lies under 9 px.
std::optional<std::size_t> bend_handle_at(const GraphGeom& g, std::span<const modulation::GPoint> pts, Vec2 pos);

float snapped(float u, int cells);
// The ends keep x 0 and 1, inner points stay between their neighbours; y is never snapped.
void drag_point(Points& pts, std::size_t i, Vec2 uv, int cells, bool shift);
// dy points of pointer movement down this frame.
void drag_bend(Points& pts, std::size_t seg, float dy);
// A double-click: deletes an inner hit point, straightens a bend handle, or adds a point.
// Gives the new selection.
std::optional<std::size_t> double_click_edit(Points& pts, const GraphGeom& g, Vec2 pos, int cells,
                                             std::optional<std::size_t> selected);
// Only inner points go.
bool delete_inner_point(Points& pts, std::size_t i);

// The built-in wave named like a preset, else Custom.
std::uint8_t shape_for_preset(std::string_view name);
void apply_lfo_preset(modulation::LfoDef& lfo, const modulation::PointPreset& preset);

// ---- freehand ---------------------------------------------------------------------------------

Points shape_to_draw_points(std::uint8_t shape);
// One painting frame from `last` (none at a stroke's start) to `now`, in (u, v).
Points paint_stroke(const Points& old, std::optional<Vec2> last, Vec2 now, int cells);

// Stores the working points when they differ from the seed; true when it did.
bool write_back_points(modulation::ModConfig& cfg, const GraphTarget& t, const Points& seed, const Points& working);

// ---- step sequencer ---------------------------------------------------------------------------

std::size_t effective_steps(std::uint8_t steps);
void shift_steps_left(std::vector<float>& vals, std::size_t steps);
void shift_steps_right(std::vector<float>& vals, std::size_t steps);
void randomize_steps(std::vector<float>& vals, std::size_t steps, std::uint64_t frame_counter);
void apply_step_pattern_values(std::vector<float>& vals, std::span<const float> pattern);
// The height picked by a pointer at `fraction` of the grid's height.
float step_level(float fraction, bool snap);
// The level of the glide line `c` steps into the pattern.
float glide_level(std::span<const float> vals, std::size_t steps, float c, float glide);

}  // namespace kavo::editor
