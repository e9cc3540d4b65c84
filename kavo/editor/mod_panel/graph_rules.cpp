/*
 * Holds the editing rules for a modulation graph: choosing its target, reading, moving, painting
 * and storing its points, and changing sequencer step values. Apart from the target and selected
 * point in the editor's control menu, nothing is remembered between calls. An edit can start from
 * seed_points, change a working copy, and end in write_back_points, which compares that copy with
 * the seed. Points run from 0 to 1 on both axes with y upwards, and must stay ordered by x because
 * segments are formed from neighbouring indices.
 */
#include "kavo/editor/mod_panel/graph_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::editor {

using modulation::GPoint;
using modulation::ModConfig;
using modulation::ModRoute;

namespace {

// Whole numbers with halves away from zero.
float nearest(float v) { return std::round(v); }

float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// A graph with no width or height divides by 1 instead. With left 100, width 200, bottom 300 and
// height 100, the position (150, 225) gives (0.25, 0.75); positions outside the graph land on its
// edge.
Vec2 GraphGeom::normalised(Vec2 p) const {
  const float w = width() > 0.0f ? width() : 1.0f;
  const float h = height() > 0.0f ? height() : 1.0f;
  return {std::clamp((p.x - left) / w, 0.0f, 1.0f), std::clamp((bottom - p.y) / h, 0.0f, 1.0f)};
}

// ---- the left column ----------------------------------------------------------------------------

std::uint8_t graph_target_source(const GraphTarget& t) {
  switch (t.kind) {
    case GraphTarget::Kind::lfo:
      return modulation::lfo_source(std::min<std::size_t>(t.index, 15));
    case GraphTarget::Kind::seq:
      return modulation::seq_source(std::min<std::size_t>(t.index, 7));
    case GraphTarget::Kind::curve:
      break;
  }
  // For a curve the index already is the source id, the same value find_route compares with a
  // route's src.
  return t.index;
}

std::vector<KnobCurveEntry> knob_curve_entries(const EditorState& st, const ModConfig& cfg) {
  std::vector<KnobCurveEntry> routes;
  for (const ModRoute& r : cfg.routes) {
    KnobCurveEntry e;
    e.header = std::string(section_of_param(r.target));
    // Routes with an empty section name share this one, so the sort places them together.
    if (e.header.empty()) e.header = "OTHER";
    const ctclap::Param* p = param_by_id(st, ParamRef::parse(r.target));
    // The clamp only affects the label; e.src keeps the raw value so that find_route still matches
    // the route.
    const auto& src = modulation::mod_source_table[std::min<std::size_t>(r.src, modulation::kModSourceCount - 1)];
    // An unresolved parameter is shown by its raw target id.
    e.label = std::string(src.short_name) + " -> " + (p != nullptr ? p->name() : r.target);
    e.target = r.target;
    e.src = r.src;
    e.has_curve = !r.curve.empty();
    routes.push_back(std::move(e));
  }
  // Stability keeps routes with equal header and label in config order.
  std::stable_sort(routes.begin(), routes.end(), [](const KnobCurveEntry& a, const KnobCurveEntry& b) {
    if (a.header != b.header) return a.header < b.header;
    return a.label < b.label;
  });
  std::vector<KnobCurveEntry> out;
  for (std::size_t i = 0; i < routes.size(); ++i) {
    if (i == 0 || routes[i].header != routes[i - 1].header) {
      KnobCurveEntry h;
      h.is_header = true;
      h.header = routes[i].header;
      out.push_back(std::move(h));
    }
    out.push_back(std::move(routes[i]));
  }
  return out;
}

// Returns true only when the shown curve's route has gone and the view fell back to LFO 0. The
// selected point is dropped too, since its index referred to the old curve.
bool check_graph_target(EditorState& st, const ModConfig& cfg) {
  ControlMenuState& m = st.control_menu;
  if (m.graph_target.kind != GraphTarget::Kind::curve) return false;
  if (find_route(cfg, m.graph_target.target, m.graph_target.index) != nullptr) return false;
  m.graph_target = GraphTarget::lfo(0);
  m.selected_point.reset();
  return true;
}

void select_graph_target(EditorState& st, const GraphTarget& t) {
  ControlMenuState& m = st.control_menu;
  // Choosing the current target again keeps the selected point.
  if (!(t == m.graph_target)) m.selected_point.reset();
  m.graph_target = t;
}

// ---- points -----------------------------------------------------------------------------------

std::string_view lfo_shape_name(std::uint8_t shape) {
  return modulation::lfo_wave_names[std::min<std::uint8_t>(shape, 15)];
}

namespace {

// Values are lengths in beats, with a quarter note as 1. Triplets are two thirds of the plain
// length and dotted ones one and a half times it, so 1/8D is 0.75.
constexpr std::array<SnapGrid, 14> kLfoGrids = {{
    {"1 Bar", 4.0f},
    {"1/2", 2.0f},
    {"1/4", 1.0f},
    {"1/4T", 2.0f / 3.0f},
    {"1/8D", 0.75f},
    {"1/8", 0.5f},
    {"1/8T", 1.0f / 3.0f},
    {"1/16D", 0.375f},
    {"1/16", 0.25f},
    {"1/16T", 1.0f / 6.0f},
    {"1/32", 0.125f},
    {"1/32T", 1.0f / 12.0f},
    {"1/64", 0.0625f},
    {"1/64T", 1.0f / 24.0f},
}};
// Here the value is the number of cells across the whole curve, not a length, which is why
// snap_cells handles the two tables differently.
constexpr std::array<SnapGrid, 12> kCurveGrids = {{
    {"1/2", 2.0f},
    {"1/3", 3.0f},
    {"1/4", 4.0f},
    {"1/5", 5.0f},
    {"1/6", 6.0f},
    {"1/8", 8.0f},
    {"1/10", 10.0f},
    {"1/12", 12.0f},
    {"1/16", 16.0f},
    {"1/20", 20.0f},
    {"1/24", 24.0f},
    {"1/32", 32.0f},
}};

}  // namespace

std::span<const SnapGrid> snap_grids(bool curve) {
  if (curve) return kCurveGrids;
  return kLfoGrids;
}

// Returns how many equal cells span the graph, with 0 meaning no snapping. A grid index past the
// table uses its last entry.
int snap_cells(const GraphTarget& t, const ModConfig& cfg, std::uint8_t grid, bool snap_on) {
  if (!snap_on) return 0;
  const bool curve = t.kind == GraphTarget::Kind::curve;
  const auto grids = snap_grids(curve);
  const SnapGrid& g = grids[std::min<std::size_t>(grid, grids.size() - 1)];
  if (curve) return static_cast<int>(g.value);
  // Without a synced LFO the cycle counts as four beats.
  float cycle = 4.0f;
  if (t.index < cfg.lfo.size() && cfg.lfo[t.index].sync)
    cycle = modulation::mod_division_table[std::min<std::size_t>(cfg.lfo[t.index].div, 15)].beats;
  // Four beats on 1/8T give 12 cells. A one-beat cycle on the 1 Bar grid gives 0.25, which rounds
  // to 0 and is raised to 1. Lengths that do not divide evenly are rounded: four beats on 1/16D
  // give 11 cells.
  return static_cast<int>(std::clamp(nearest(cycle / g.value), 1.0f, 256.0f));
}

// Target and source together identify a route, and the first match wins. The pointer refers into
// cfg.routes, so do not keep it while routes are added or removed.
ModRoute* find_route(ModConfig& cfg, std::string_view id, std::uint8_t src) {
  for (ModRoute& r : cfg.routes)
    if (r.target == id && r.src == src) return &r;
  return nullptr;
}

const ModRoute* find_route(const ModConfig& cfg, std::string_view id, std::uint8_t src) {
  for (const ModRoute& r : cfg.routes)
    if (r.target == id && r.src == src) return &r;
  return nullptr;
}

Points seed_points(const ModConfig& cfg, const GraphTarget& t) {
  if (t.kind == GraphTarget::Kind::curve) {
    const ModRoute* r = find_route(cfg, t.target, t.index);
    if (r != nullptr && r->curve.size() >= 2) return r->curve;
    // A missing route or a curve of fewer than two points is edited as a straight rising line.
    return {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  }
  if (t.index >= cfg.lfo.size()) return modulation::shape_points(0);
  const modulation::LfoDef& l = cfg.lfo[t.index];
  // Stored points count only when the shape is custom; a built-in shape is regenerated from its
  // id.
  if (l.shape == modulation::wave::custom && l.points.size() >= 2) return l.points;
  return modulation::shape_points(l.shape);
}

bool builtin_unedited(const ModConfig& cfg, const GraphTarget& t, const Points& working) {
  if (t.kind != GraphTarget::Kind::lfo || t.index >= cfg.lfo.size()) return false;
  if (cfg.lfo[t.index].shape == modulation::wave::custom) return false;
  // The comparison is exact, so the smallest change to a point makes this false.
  return working == seed_points(cfg, t);
}

std::optional<std::size_t> hit_point(const GraphGeom& g, std::span<const GPoint> pts, Vec2 pos) {
  std::optional<std::size_t> best;
  // Distances are measured on screen, and a point must be closer than 10. The nearest wins, or the
  // lower index on a tie.
  float best_d = 10.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const float d = dist(g.screen(pts[i].x, pts[i].y), pos);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

std::optional<Vec2> bend_handle(const GraphGeom& g, std::span<const GPoint> pts, std::size_t seg) {
  if (seg + 1 >= pts.size()) return std::nullopt;
  const GPoint& a = pts[seg];
  const GPoint& b = pts[seg + 1];
  // Steep jumps and nearly level segments get no handle.
  if (b.x - a.x < 0.02f || std::abs(b.y - a.y) < 0.01f) return std::nullopt;
  const float mx = (a.x + b.x) * 0.5f;
  // Evaluating just this segment's two points puts the handle on the bent curve, not on the
  // straight line between them.
  const float my = modulation::graph_value(pts.subspan(seg, 2), mx);
  return g.screen(mx, my);
}

std::optional<std::size_t> bend_handle_at(const GraphGeom& g, std::span<const GPoint> pts, Vec2 pos) {
  for (std::size_t s = 0; s + 1 < pts.size(); ++s) {
    // Takes the first segment in range, not the nearest.
    if (const auto h = bend_handle(g, pts, s); h && dist(*h, pos) < 9.0f) return s;
  }
  return std::nullopt;
}

// With 8 cells, 0.3 becomes 2.4, rounds to 2 and returns 0.25. A cell count of 0 or less leaves u
// unchanged.
float snapped(float u, int cells) {
  if (cells <= 0) return u;
  return nearest(u * static_cast<float>(cells)) / static_cast<float>(cells);
}

void drag_point(Points& pts, std::size_t i, Vec2 uv, int cells, bool shift) {
  if (i >= pts.size()) return;
  float x = shift ? uv.x : snapped(uv.x, cells);
  // The end points move only vertically, so the graph keeps covering 0 to 1.
  if (i == 0) {
    x = 0.0f;
  } else if (i + 1 == pts.size()) {
    x = 1.0f;
  } else {
    // Clamping after snapping preserves the order by x, even if the point ends up off the grid.
    // Meeting a neighbour's x is allowed and makes a vertical jump.
    x = std::clamp(x, pts[i - 1].x, pts[i + 1].x);
  }
  pts[i].x = x;
  pts[i].y = std::clamp(uv.y, 0.0f, 1.0f);
}

void drag_bend(Points& pts, std::size_t seg, float dy) {
  // A NaN would pass through the clamp and stay in the stored bend.
  if (seg + 1 >= pts.size() || std::isnan(dy)) return;
  float step = 0.008f * dy;
  // The bend belongs to the segment's left point. Its sign flips on falling segments, so the same
  // drag gives opposite bends on a rise and a fall.
  if (pts[seg].y > pts[seg + 1].y) step = -step;
  pts[seg].bend = std::clamp(pts[seg].bend + step, -1.0f, 1.0f);
}

bool delete_inner_point(Points& pts, std::size_t i) {
  if (i == 0 || i + 1 >= pts.size()) return false;
  pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

// Tries a point first, then a bend handle, then inserts a new point. The result is the new
// selection: empty after a deletion, unchanged for an end point or a bend reset, or the inserted
// index.
std::optional<std::size_t> double_click_edit(Points& pts, const GraphGeom& g, Vec2 pos, int cells,
                                             std::optional<std::size_t> selected) {
  if (const auto hit = hit_point(g, pts, pos)) {
    if (delete_inner_point(pts, *hit)) return std::nullopt;
    return selected;
  }
  if (const auto seg = bend_handle_at(g, pts, pos)) {
    pts[*seg].bend = 0.0f;
    return selected;
  }
  const Vec2 uv = g.normalised(pos);
  GPoint p{snapped(uv.x, cells), uv.y, 0.0f};
  std::size_t at = pts.size();
  // Starting at 1 keeps the new point behind the first one. The strict comparison places it after
  // points with the same x.
  for (std::size_t i = 1; i < pts.size(); ++i) {
    if (pts[i].x > p.x) {
      at = i;
      break;
    }
  }
  // Splitting a segment gives both halves the bend value of the original.
  if (at > 0 && at <= pts.size() && !pts.empty()) p.bend = pts[at - 1].bend;
  pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(at), p);
  return at;
}

std::uint8_t shape_for_preset(std::string_view name) {
  for (std::uint8_t s = 0; s < modulation::kLfoWaveCount; ++s) {
    if (s == modulation::wave::custom) continue;
    if (modulation::lfo_wave_names[s] == name) return s;
  }
  // Unmatched names become custom, which makes seed_points read the points that apply_lfo_preset
  // stored.
  return modulation::wave::custom;
}

void apply_lfo_preset(modulation::LfoDef& lfo, const modulation::PointPreset& preset) {
  lfo.points = preset.points;
  lfo.shape = shape_for_preset(preset.name);
}

// ---- freehand ---------------------------------------------------------------------------------

Points shape_to_draw_points(std::uint8_t shape) {
  using namespace modulation::wave;
  // Relies on the shape ids from triangle to pulse being consecutive.
  if (shape >= triangle && shape <= pulse) return modulation::shape_points(shape);
  const auto level = [&](double x) { return (modulation::lfo_shape_value(shape, x) + 1.0f) * 0.5f; };
  Points out;
  // Stepped shapes take two points per step, sampled mid-step to stay clear of the edges. With
  // four steps, step 1 is sampled at 0.375 and spans 0.25 to 0.5; neighbouring steps share an x,
  // which draws the vertical edge.
  if (shape == stairs || shape == sample_hold || shape == triplet_steps) {
    const int m = shape == triplet_steps ? 3 : 4;
    for (int i = 0; i < m; ++i) {
      const float y = level((i + 0.5) / m);
      out.push_back({static_cast<float>(i) / m, y, 0.0f});
      out.push_back({static_cast<float>(i + 1) / m, y, 0.0f});
    }
    return out;
  }
  for (int i = 0; i <= 32; ++i) {
    const float x = static_cast<float>(i) / 32.0f;
    // The last sample is taken just short of phase 1, so it belongs to the end of this cycle.
    out.push_back({x, level(std::min(x, 0.99999f)), 0.0f});
  }
  return out;
}

// Returns a new curve with the stretch between last and now repainted. Two or more cells paint
// flat steps; fewer paint connected points on a grid of 64 intervals. Without a last position only
// the spot under now is painted.
Points paint_stroke(const Points& old, std::optional<Vec2> last, Vec2 now, int cells) {
  const bool with_cells = cells >= 2;
  const int c = with_cells ? cells : 64;
  const Vec2 prev = last.value_or(now);
  const auto index = [&](float u) {
    // At u = 1 the floor would give a cell past the end, so it is held to the last one. Freehand
    // indices are grid nodes and may reach 64.
    if (with_cells) return std::min(static_cast<int>(std::floor(u * static_cast<float>(c))), c - 1);
    return static_cast<int>(nearest(u * 64.0f));
  };
  const int i_prev = index(prev.x);
  const int i_now = index(now.x);
  const int a = std::min(i_prev, i_now);
  const int b = std::max(i_prev, i_now);
  const bool leftwards = i_now < i_prev;
  // Interpolates so that a fast move leaves no gaps: going from cell 2 at 0.2 to cell 4 at 0.6
  // gives cell 3 the value 0.4. A stroke within one index takes the current height.
  const auto value = [&](int k) {
    float t = a == b ? 1.0f : static_cast<float>(k - a) / static_cast<float>(b - a);
    if (leftwards) t = 1.0f - t;
    return prev.y + (now.y - prev.y) * t;
  };
  const auto old_at = [&](float x) { return modulation::graph_value(old, x); };
  const float fc = static_cast<float>(c);
  // xa and xb bound the replaced stretch. Painting cells 2 to 4 of 8 covers 0.25 to 0.625.
  const float xa = std::min(static_cast<float>(a) / fc, 1.0f);
  const float xb =
      with_cells ? std::min(static_cast<float>(b + 1) / fc, 1.0f) : std::min(static_cast<float>(b) / 64.0f, 1.0f);

  Points list;
  for (const GPoint& p : old)
    if (p.x < xa - 0.00001f) list.push_back(p);
  // Pins the old height just outside the painted cells, so the step ends in a vertical edge
  // instead of a slope to the next old point. Freehand strokes skip this and join their neighbours
  // directly.
  if (with_cells && xa > 0.00001f) list.push_back({xa, old_at(xa - 0.00001f), 0.0f});
  for (int k = a; k <= b; ++k) {
    if (with_cells) {
      list.push_back({static_cast<float>(k) / fc, value(k), 0.0f});
      list.push_back({std::min(static_cast<float>(k + 1) / fc, 1.0f), value(k), 0.0f});
    } else {
      list.push_back({static_cast<float>(k) / 64.0f, value(k), 0.0f});
    }
  }
  if (with_cells && xb < 0.99999f) list.push_back({xb, old_at(xb + 0.00001f), 0.0f});
  for (const GPoint& p : old)
    if (p.x > xb + 0.00001f) list.push_back(p);
  // An old curve may lack points at 0 or 1; they are added here because drag_point treats the
  // first and last points as the graph's ends.
  if (list.empty() || list.front().x > 0.00001f) {
    Points with_start;
    with_start.reserve(list.size() + 2);
    with_start.push_back({0.0f, old_at(0.0f), 0.0f});
    with_start.insert(with_start.end(), list.begin(), list.end());
    list = std::move(with_start);
  }
  if (list.back().x < 0.99999f) list.push_back({1.0f, old_at(1.0f), 0.0f});

  Points out;
  for (const GPoint& p : list) {
    const std::size_t n = out.size();
    if (n >= 2) {
      const GPoint& p1 = out[n - 2];
      const GPoint& p2 = out[n - 1];
      // Three level points without bends need only the outer two, so the middle one is
      // overwritten. Painting four equal cells across the whole graph leaves just points at 0 and
      // 1. The new point keeps its own bend, which shapes the segment after it.
      if (std::abs(p1.y - p.y) <= 0.000001f && std::abs(p2.y - p.y) <= 0.000001f && std::abs(p1.bend) < 0.000001f &&
          std::abs(p2.bend) < 0.000001f) {
        out.back() = p;
        continue;
      }
    }
    out.push_back(p);
  }
  return out;
}

bool write_back_points(ModConfig& cfg, const GraphTarget& t, const Points& seed, const Points& working) {
  // Leaving unchanged points alone keeps a built-in shape from turning custom merely by being
  // opened.
  if (working == seed) return false;
  if (t.kind == GraphTarget::Kind::curve) {
    ModRoute* r = find_route(cfg, t.target, t.index);
    if (r == nullptr) return false;
    r->curve = working;
    return true;
  }
  if (t.kind != GraphTarget::Kind::lfo || t.index >= cfg.lfo.size()) return false;
  cfg.lfo[t.index].points = working;
  // Without the custom shape, seed_points would ignore the points just stored.
  cfg.lfo[t.index].shape = modulation::wave::custom;
  return true;
}

// ---- step sequencer ---------------------------------------------------------------------------

std::size_t effective_steps(std::uint8_t steps) { return steps == 0 ? 1 : std::min<std::size_t>(steps, 32); }

// Rotates only the active steps: with three steps, 1 2 3 4 becomes 2 3 1 4.
void shift_steps_left(std::vector<float>& vals, std::size_t steps) {
  const std::size_t s = std::min(steps, vals.size());
  if (s < 2) return;
  std::rotate(vals.begin(), vals.begin() + 1, vals.begin() + static_cast<std::ptrdiff_t>(s));
}

// The reverse of shift_steps_left: with three steps, 1 2 3 4 becomes 3 1 2 4.
void shift_steps_right(std::vector<float>& vals, std::size_t steps) {
  const std::size_t s = std::min(steps, vals.size());
  if (s < 2) return;
  std::rotate(vals.begin(), vals.begin() + static_cast<std::ptrdiff_t>(s - 1),
              vals.begin() + static_cast<std::ptrdiff_t>(s));
}

void randomize_steps(std::vector<float>& vals, std::size_t steps, std::uint64_t frame_counter) {
  std::uint32_t x = static_cast<std::uint32_t>(frame_counter) * 2654435761u;
  // The xorshift below would stay at zero forever from a zero state. Equal frame counters give
  // equal patterns.
  if (x == 0) x = 1;
  for (std::size_t i = 0; i < std::min(steps, vals.size()); ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Yields 0, 0.25, 0.5, 0.75 or 1, the same levels step_level snaps to.
    vals[i] = std::min(static_cast<float>(x % 5) * 0.25f, 1.0f);
  }
}

void apply_step_pattern_values(std::vector<float>& vals, std::span<const float> pattern) {
  if (pattern.empty()) return;
  if (vals.size() < modulation::kSeqValues) vals.resize(modulation::kSeqValues, 0.0f);
  // Fills beyond the active steps, repeating the pattern, so a later increase in step count
  // continues it.
  for (std::size_t i = 0; i < modulation::kSeqValues; ++i) vals[i] = pattern[i % pattern.size()];
}

float step_level(float fraction, bool snap) {
  // NaN needs its own test because the clamp would let it through.
  float level = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
  // Snaps to quarters: 0.6 becomes 0.5, and the halfway value 0.375 also rounds up to 0.5.
  if (snap) level = nearest(level * 4.0f) / 4.0f;
  return level;
}

// The whole part of c picks the step and the fraction is the position inside it. During the first
// glide part of a step, the level eases from the previous step. With values 0 and 1, c = 1.25 and
// glide = 0.5, t is 0.5 and the result is 0.5.
float glide_level(std::span<const float> vals, std::size_t steps, float c, float glide) {
  if (vals.empty() || steps == 0) return 0.0f;
  const std::size_t s = std::min(steps, vals.size());
  const float f = c - std::floor(c);
  const std::size_t j = std::min(static_cast<std::size_t>(std::max(std::floor(c), 0.0f)), s - 1);
  // A glide of 0 always returns here, so the division below never sees it.
  if (f >= glide) return vals[j];
  // Step 0 glides from the last active step; adding s first prevents unsigned wraparound.
  const std::size_t p = (j + s - 1) % s;
  const float t = f / glide;
  return vals[p] + (vals[j] - vals[p]) * t * t * (3.0f - 2.0f * t);
}

}  // namespace kavo::editor
