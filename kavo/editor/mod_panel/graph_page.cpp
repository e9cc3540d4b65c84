// The GRAPH EDITOR tab: the left column of LFO waves, step sequencers and knob curves, the graph
// editor of an LFO wave or a route curve, and the step sequencer editor.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/mod_panel/graph_rules.h"
#include "kavo/editor/mod_panel/mod_panel.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"
#include "kavo/editor/mod_panel/mod_panel_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"
#include "kavo/modulation/step_patterns.h"

namespace kavo::editor {

using modulation::GPoint;
using modulation::ModConfig;

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }
ImVec2 vec(Vec2 v) { return ImVec2(v.x, v.y); }

Colour colour_of_source(std::uint8_t s) { return source_color(s, theme_palette()); }

// A source number past the table gives its last entry instead of reading beyond the end.
const modulation::ModSourceInfo& info(std::uint8_t s) {
  return modulation::mod_source_table[std::min<std::size_t>(s, modulation::kModSourceCount - 1)];
}

void title_text(const Painter& p, std::string_view text, float x, float y) {
  paint_text_str(p, kLeftCentre, text, FontId{10.5f}, slot_colour(Slot::text_dim), vec(x, y));
}

// An id that resolves to no parameter is shown as it is written, so a route to it still has a
// title.
std::string param_display_name(const EditorState& st, std::string_view id) {
  const ctclap::Param* p = param_by_id(st, ParamRef::parse(id));
  return p != nullptr ? p->name() : std::string(id);
}

// Preset-style buttons laid out at a pitch of 92 x 30; gives the clicked one.
std::optional<std::size_t> button_grid(std::span<const std::string> labels, float x0, float y0, float right,
                                       Colour accent, std::size_t& rows) {
  // A button is 86 wide with a gap of 6, and the last column needs no gap, hence the added 6: a
  // width of 270 gives 276 / 92 = 3 columns. The lower bound of 1 is applied before the cast,
  // since a negative float cannot be turned into a size.
  const std::size_t cols =
      std::max<std::size_t>(static_cast<std::size_t>(std::max(std::floor((right - x0 + 6.0f) / 92.0f), 1.0f)), 1);
  // Rounded up, so 10 labels in 3 columns give 4 rows. The callers use it to place the graph below
  // the buttons.
  rows = (labels.size() + cols - 1) / cols;
  std::optional<std::size_t> clicked;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const float x = x0 + 92.0f * static_cast<float>(i % cols);
    const float y = y0 + 30.0f * static_cast<float>(i / cols);
    // The loop goes on after a click, so the remaining buttons are still drawn in that frame.
    if (small_button({x, y, x + 86.0f, y + 25.0f}, labels[i], false, accent).clicked) clicked = i;
  }
  return clicked;
}

// Derives further storage keys from one widget id, so its remembered values do not share a slot.
ImGuiID salted(ImGuiID base, const char* salt) { return ImHashStr(salt, 0, base); }

// ---- the graph editor -------------------------------------------------------------------------

void lfo_graph_editor(EditorState& st, const StoredRect& r, ModConfig& cfg, const GraphTarget& target) {
  ModPanelState& ps = page_state<ModPanelState>(st);
  ControlMenuState& m = st.control_menu;
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const bool curve = target.kind == GraphTarget::Kind::curve;
  const std::uint8_t source = graph_target_source(target);
  const Colour accent = colour_of_source(std::min<std::uint8_t>(source, 52));
  const float L = r.min_x, T = r.min_y, R = r.max_x, B = r.max_y;
  // Keeps the index within 0..15 for the LFO lookups below. For a curve the target's index is the
  // route's source instead, and the route is found with the unclamped number.
  const std::size_t lfo_index = std::min<std::size_t>(target.index, 15);
  // Null when the config holds no route for this pair; the depth line at the bottom then shows 0.
  const modulation::ModRoute* route = curve ? find_route(cfg, target.target, target.index) : nullptr;

  // Title.
  std::string title;
  if (curve) {
    const std::string_view section = section_of_param(target.target);
    title = fmt::format("RESPONSE CURVE \u00b7 {} -> {}{}", info(source).short_name,
                        section.empty() || section == "OTHER" ? std::string() : fmt::format("{} \u00b7 ", section),
                        param_display_name(st, target.target));
  } else {
    const modulation::LfoDef& l = cfg.lfo[lfo_index];
    title = fmt::format("{} WAVE \u00b7 {} \u00b7 {}", info(source).name, lfo_shape_name(l.shape),
                        l.sync ? std::string(division_name(l.div)) : fmt::format("{:.2f} Hz", l.hz));
  }
  paint_text_glow(p, kLeftCentre, title, FontId{14.0f}, accent, vec(L, T + 10.0f));

  // Presets.
  const std::vector<modulation::PointPreset> presets =
      curve ? modulation::curve_presets() : modulation::lfo_shape_presets();
  std::vector<std::string> names;
  for (const auto& pr : presets) names.push_back(pr.name);
  std::size_t rows = 0;
  if (const auto picked = button_grid(names, L, T + 28.0f, R, accent, rows)) {
    // The selection is an index into the old points, so it cannot stay once a preset replaces
    // them.
    m.selected_point.reset();
    if (curve) {
      if (auto* rt = find_route(cfg, target.target, target.index)) rt->curve = presets[*picked].points;
    } else {
      apply_lfo_preset(cfg.lfo[lfo_index], presets[*picked]);
    }
    // The preset went straight into the config. Leaving here keeps the write-back at the end from
    // running in this frame; the next one starts from the preset's points.
    return;
  }

  // The top moves down with the preset rows: three rows put it at 28 + 90 + 12 = 130 below the
  // panel's top. The 100 points kept at the bottom hold the controls.
  const GraphGeom g{L + 34.0f, T + 28.0f + 30.0f * static_cast<float>(rows) + 12.0f, R - 8.0f, B - 100.0f};
  // Written as a negated comparison so that a size that is not a number also leaves, before
  // anything divides by it.
  if (!(g.width() > 4.0f && g.height() > 4.0f)) return;
  // The frame edits the copy in pts, through the mouse first and the number fields later, while
  // seed keeps the points as they were for the write-back at the end.
  const Points seed = seed_points(cfg, target);
  Points pts = seed;
  const int cells = snap_cells(target, cfg, ps.snap_grid, ps.snap_on);

  dl.AddRectFilled(vec(g.left - 4.0f, g.top - 4.0f), vec(g.right + 4.0f, g.bottom + 4.0f),
                   toolkit_colour(Slot::background_bottom), 8.0f);
  // Without snapping there are no cells, so eight fainter guide lines stand in; they do not affect
  // the editing.
  const int mv = cells > 0 ? cells : 8;
  for (int i = 0; i <= mv; ++i) {
    const float x = g.left + static_cast<float>(i) * g.width() / static_cast<float>(mv);
    dl.AddLine(vec(x, g.top), vec(x, g.bottom), toolkit_colour(Slot::edges, cells > 0 ? 120 : 55), 1.0f);
  }
  static constexpr std::array<std::string_view, 5> kLfoLabels = {"-100", "-50", "+0", "+50", "+100"};
  static constexpr std::array<std::string_view, 5> kCurveLabels = {"0", "25", "50", "75", "100"};
  for (int i = 0; i <= 4; ++i) {
    const float y = g.bottom - static_cast<float>(i) * g.height() / 4.0f;
    // In a wave the middle line is zero and is drawn stronger; a curve has its zero at the bottom.
    const bool zero = !curve && i == 2;
    dl.AddLine(vec(g.left, y), vec(g.right, y), toolkit_colour(Slot::edges, zero ? 140 : 55), 1.0f);
    paint_text_str(p, kRightCentre,
                   curve ? kCurveLabels[static_cast<std::size_t>(i)] : kLfoLabels[static_cast<std::size_t>(i)],
                   FontId{9.0f, Family::monospace}, slot_colour(Slot::text_dim), vec(g.left - 10.0f, y));
  }
  paint_text_str(p, kLeftCentre, curve ? "source low" : "start of the cycle", FontId{9.5f}, slot_colour(Slot::text_dim),
                 vec(g.left, g.bottom + 12.0f));
  paint_text_str(p, kRightCentre, curve ? "source high" : "end", FontId{9.5f}, slot_colour(Slot::text_dim),
                 vec(g.right, g.bottom + 12.0f));
  if (curve)
    paint_text_str(p, kLeftCentre, "amount used (100 = the full depth)", FontId{9.5f}, slot_colour(Slot::text_dim),
                   vec(g.left + 6.0f, g.top + 8.0f));

  // Editing.
  ImGui::PushID("graphcv");
  const ImGuiID gid = ImGui::GetID("graph");
  ImGui::PopID();
  // The sensitive area reaches 6 points past the graph, so points lying on its border can also be
  // caught from just outside.
  const StoredRect sense{g.left - 6.0f, g.top - 6.0f, g.right + 6.0f, g.bottom + 6.0f};
  const ButtonResponse gr = button_behaviour(gid, sense);
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  const ImGuiIO& io = ImGui::GetIO();
  const bool pos_known = ImGui::IsMousePosValid(&io.MousePos);
  const Vec2 pos{io.MousePos.x, io.MousePos.y};
  // The press is told apart from the hold: the press frame decides what is grabbed, and dragging
  // starts with the frame after it.
  const bool pressed = gr.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  const bool double_clicked = gr.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  const bool dragging = gr.held && !pressed;
  // These slots carry the grab from the press to later frames: 0 nothing, 1 a point, 2 a bend
  // handle, with the index beside it. The others hold the last painted position of a DRAW stroke.
  const ImGuiID kind_key = salted(gid, "what"), index_key = salted(gid, "whati");
  const ImGuiID last_key = salted(gid, "drawlast"), lx_key = salted(gid, "drawlastx"),
                ly_key = salted(gid, "drawlasty");
  if (ps.draw_mode) {
    if (pos_known && (pressed || gr.held || gr.clicked)) {
      if (pressed) {
        // A new stroke forgets where the last one ended; otherwise paint_stroke would be given
        // that old position to go on from.
        mem.SetBool(last_key, false);
        // A built-in wave that was not edited is first turned into points of its shape, so the
        // stroke changes a part of that wave instead of starting from other points.
        if (builtin_unedited(cfg, target, pts)) pts = shape_to_draw_points(cfg.lfo[lfo_index].shape);
      }
      std::optional<Vec2> last;
      if (mem.GetBool(last_key, false)) last = Vec2{mem.GetFloat(lx_key), mem.GetFloat(ly_key)};
      const Vec2 uv = g.normalised(pos);
      pts = paint_stroke(pts, last, uv, cells);
      mem.SetBool(last_key, true);
      mem.SetFloat(lx_key, uv.x);
      mem.SetFloat(ly_key, uv.y);
      // Painting rebuilds the list of points, so an index chosen before it may mean another point.
      m.selected_point.reset();
    }
  } else if (pos_known) {
    if (pressed) {
      // The hit test uses the place where the button went down, because the mouse may have moved
      // on by the time this frame reads it.
      const ImVec2 down = io.MouseClickedPos[0];
      const Vec2 at = ImGui::IsMousePosValid(&down) ? Vec2{down.x, down.y} : pos;
      // Points are tried before bend handles, so a point wins where the two overlap.
      if (const auto hit = hit_point(g, pts, at)) {
        m.selected_point = *hit;
        mem.SetInt(kind_key, 1);
        mem.SetInt(index_key, static_cast<int>(*hit));
      } else if (pts.size() >= 2) {
        const auto seg = bend_handle_at(g, pts, at);
        mem.SetInt(kind_key, seg ? 2 : 0);
        mem.SetInt(index_key, seg ? static_cast<int>(*seg) : 0);
      } else {
        mem.SetInt(kind_key, 0);
      }
    }
    if (double_clicked) {
      m.selected_point = double_click_edit(pts, g, pos, cells, m.selected_point);
      // The second press of a double-click has just stored a grab above. It is cleared because the
      // edit may have added or removed a point, and holding the button would then drag by an
      // outdated index.
      mem.SetInt(kind_key, 0);
    } else if (dragging && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
      const int kind = mem.GetInt(kind_key, 0);
      const auto idx = static_cast<std::size_t>(std::max(mem.GetInt(index_key, 0), 0));
      // A point follows the cursor's position on the graph, while a bend adds up the vertical
      // movement of the frames.
      if (kind == 1) drag_point(pts, idx, g.normalised(pos), cells, io.KeyShift);
      if (kind == 2) drag_bend(pts, idx, io.MouseDelta.y);
    } else if (gr.clicked && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left)) {
      m.selected_point = hit_point(g, pts, pos);
    }
    if (gr.secondary_clicked) {
      // The selection is dropped only when a point was really deleted.
      if (const auto hit = hit_point(g, pts, pos); hit && delete_inner_point(pts, *hit)) m.selected_point.reset();
    }
  }
  if (gr.hovered)
    st.help_line = ps.draw_mode ? "DRAW: click and drag across the graph to paint the curve freehand (SNAP on = steps "
                                  "on the grid) \u00b7 switch DRAW off to edit points"
                                : "Double-click = add a point \u00b7 drag a point to move it (shift = no snap) \u00b7 "
                                  "drag a small diamond to bend the line \u00b7 double-click or right-click a point = "
                                  "delete";

  // Drawing.
  const bool builtin = builtin_unedited(cfg, target, pts);
  // The fill starts at the bottom for a curve and at the middle, the zero line, for a wave.
  const float base_y = curve ? g.bottom : (g.top + g.bottom) * 0.5f;
  // An unedited built-in wave is drawn from its formula, whose -1..1 is mapped to 0..1, so 0 lands
  // at 0.5. Its position stops just short of 1 to stay inside the cycle. Otherwise the points
  // themselves are evaluated.
  const auto sample = [&](float x) {
    if (builtin) return (modulation::lfo_shape_value(cfg.lfo[lfo_index].shape, std::min(x, 0.99999f)) + 1.0f) * 0.5f;
    return modulation::graph_value(pts, x);
  };
  // 401 samples make 400 slices, so both x = 0 and x = 1 are on the line.
  std::array<ImVec2, 401> line{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    const float x = static_cast<float>(i) / 400.0f;
    const Vec2 s = g.screen(x, std::clamp(sample(x), 0.0f, 1.0f));
    line[i] = vec(s);
  }
  const ImU32 fill = imgui_colour(accent, 22);
  // Side by side, anti-aliased slices would leave a seam at every edge they share.
  const ImDrawListFlags flags = dl.Flags;
  dl.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const ImVec2 a = line[i], b = line[i + 1];
    // The area under a wave is generally not convex, so it is filled slice by slice between the
    // line and the base.
    dl.AddQuadFilled(vec(a.x, base_y), a, b, vec(b.x, base_y), fill);
  }
  // The draw list belongs to the whole window, so its flags are put back before anything else is
  // drawn.
  dl.Flags = flags;
  dl.AddPolyline(line.data(), static_cast<int>(line.size()), imgui_colour(accent), 0, 2.5f);
  for (std::size_t s = 0; s + 1 < pts.size(); ++s) {
    // A segment may have no handle; no diamond is drawn for it.
    if (const auto h = bend_handle(g, pts, s)) {
      const ImVec2 c = vec(*h);
      const std::array<ImVec2, 4> d = {vec(c.x, c.y - 4.5f), vec(c.x + 4.5f, c.y), vec(c.x, c.y + 4.5f),
                                       vec(c.x - 4.5f, c.y)};
      // A filled diamond marks a segment bent by more than 0.01 either way.
      dl.AddConvexPolyFilled(
          d.data(), 4, std::abs(pts[s].bend) > 0.01f ? imgui_colour(accent) : toolkit_colour(Slot::panels_raised));
      dl.AddPolyline(d.data(), 4, imgui_colour(accent), ImDrawFlags_Closed, 1.0f);
    }
  }
  // From 25 points on, as freehand drawing can leave, the dots shrink so they cover less of the
  // line.
  const bool small = pts.size() >= 25;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const ImVec2 c = vec(g.screen(pts[i].x, pts[i].y));
    const bool sel = m.selected_point == i;
    if (sel) dl.AddCircleFilled(c, 9.0f, imgui_colour(accent, 60));
    dl.AddCircleFilled(c, small ? 3.0f : 5.5f, sel ? IM_COL32_WHITE : toolkit_colour(Slot::panels_raised));
    dl.AddCircle(c, small ? 3.0f : 5.5f, imgui_colour(accent), 0, small ? 1.2f : 1.8f);
  }

  // Where the source is now.
  float x_now = 0.0f;
  if (curve) {
    // A bipolar source runs from -1 to 1 and is mapped to the graph's 0..1: -0.5 becomes 0.25.
    x_now = published_source_value(st, source);
    if (modulation::source_is_bipolar(source)) x_now = (x_now + 1.0f) * 0.5f;
  } else if (st.shared) {
    // The published phase plus the wave's own offset, wrapped into one cycle: 0.8 + 0.5 = 1.3
    // becomes 0.3. A relaxed load is enough, since this single number is only for display and no
    // other data depends on it.
    x_now = st.shared->published.lfo_phases[lfo_index].load(std::memory_order_relaxed) + cfg.lfo[lfo_index].phase;
    x_now -= std::floor(x_now);
  }
  // A value that is not finite puts the marker at the start instead of passing on to the drawing.
  x_now = std::isfinite(x_now) ? std::clamp(x_now, 0.0f, 1.0f) : 0.0f;
  const float y_now = std::clamp(sample(x_now), 0.0f, 1.0f);
  const Vec2 marker = g.screen(x_now, y_now);
  dl.AddLine(vec(marker.x, g.top), vec(marker.x, g.bottom), IM_COL32(255, 255, 255, 120), 1.5f);
  dl.AddCircleFilled(vec(marker), 4.5f, IM_COL32_WHITE);
  // For a wave, a height of 0.75 reads +50. Rounding first and then adding 0 turns a negative zero
  // into a plain one, so the badge never shows "-0".
  const std::string badge = curve ? fmt::format("source now {:.0f}% -> amount {:.0f}%", x_now * 100.0f, y_now * 100.0f)
                                  : fmt::format("now {:+.0f}", std::round((2.0f * y_now - 1.0f) * 100.0f) + 0.0f);
  const ImVec2 ts = ImGui::CalcTextSize(badge.c_str());
  dl.AddRectFilled(vec(g.right - 12.0f - ts.x, g.top + 4.0f), vec(g.right - 4.0f, g.top + 8.0f + ts.y),
                   toolkit_colour(Slot::background_bottom, 220), 4.0f);
  paint_text_str(p, kLeftTop, badge, FontId{11.0f}, accent, vec(g.right - 8.0f - ts.x, g.top + 6.0f));
  // The marker moves without any input, so the panel has to keep drawing while it is open.
  keep_panel_repainting(st);

  // Controls.
  const float Y = g.bottom + 26.0f;
  title_text(p, "SNAP", L, Y + 11.0f);
  if (small_button({L + 38.0f, Y, L + 84.0f, Y + 22.0f}, ps.snap_on ? "ON" : "OFF", ps.snap_on, accent).clicked)
    ps.snap_on = !ps.snap_on;
  const auto grids = snap_grids(curve);
  std::vector<std::string> grid_names;
  for (const auto& gg : grids) grid_names.emplace_back(gg.name);
  // Curves and waves share the stored index but ask for their own list of grids, so it is clamped
  // to the list at hand.
  const std::size_t gi = std::min<std::size_t>(ps.snap_grid, grids.size() - 1);
  if (const auto pick = value_picker({L + 90.0f, Y, L + 200.0f, Y + 22.0f}, grid_names[gi], grid_names, gi,
                                     slot_colour(ps.snap_on ? Slot::text : Slot::text_dim));
      pick.changed) {
    // Choosing a grid also turns SNAP on, so the choice takes effect at once.
    ps.snap_grid = static_cast<std::uint8_t>(pick.index);
    ps.snap_on = true;
  }
  const ButtonResponse draw = small_button({L + 214.0f, Y, L + 284.0f, Y + 22.0f}, "DRAW", ps.draw_mode, accent);
  if (draw.clicked) ps.draw_mode = !ps.draw_mode;
  if (draw.hovered)
    st.help_line = "DRAW: paint the curve freehand with the mouse (with SNAP on it draws steps on the grid)";

  // The lowest text sits 26 + 28 + 36 = 90 points under the graph, within the 100 the geometry
  // keeps free.
  const float Y2 = Y + 28.0f;
  // An index past the end counts as no selection, because the edits above or another target may
  // have left fewer points.
  if (!m.selected_point || *m.selected_point >= pts.size()) {
    paint_text_str(p, kLeftCentre,
                   ps.draw_mode ? "DRAW is on: paint on the graph." : "Click a point to type exact numbers.",
                   FontId{11.0f}, slot_colour(Slot::text_dim), vec(L, Y2 + 11.0f));
  } else {
    const std::size_t i = *m.selected_point;
    // A reference into the working copy, so typed numbers take the same way back to the config as
    // mouse edits.
    GPoint& pt = pts[i];
    paint_text(p, kLeftCentre, fmt::format("POINT {}", i + 1), FontId{10.5f}, slot_colour(Slot::text_dim),
               vec(L, Y2 + 11.0f));
    title_text(p, "X", L + 66.0f, Y2 + 11.0f);
    const bool first = i == 0, last = i + 1 == pts.size();
    // The two end points keep their x, so it is shown as a word and not as a field.
    if (first || last) {
      paint_text_str(p, kLeftCentre, first ? "start" : "end", FontId{11.0f}, slot_colour(Slot::text),
                     vec(L + 84.0f, Y2 + 11.0f));
    } else {
      float x = pt.x * 100.0f;
      // The neighbours are the limits, which keeps the points in order of x: between points at
      // 0.25 and 0.5 the field takes 25 to 50 %.
      if (edit_number({L + 80.0f, Y2, L + 150.0f, Y2 + 22.0f}, x, "%", 1, pts[i - 1].x * 100.0f, pts[i + 1].x * 100.0f,
                      0.2f))
        pt.x = x / 100.0f;
    }
    title_text(p, "Y", L + 160.0f, Y2 + 11.0f);
    // A wave's height is shown as -100..100: 0.75 reads 50, and typing 50 gives (50 + 100) / 200 =
    // 0.75 again.
    float y = curve ? pt.y * 100.0f : pt.y * 200.0f - 100.0f;
    if (edit_number({L + 174.0f, Y2, L + 244.0f, Y2 + 22.0f}, y, "%", 1, curve ? 0.0f : -100.0f, 100.0f, 0.3f))
      pt.y = curve ? y / 100.0f : (y + 100.0f) / 200.0f;
    // The bend belongs to the segment that starts at this point, so the last point has none.
    if (!last) {
      title_text(p, "BEND", L + 254.0f, Y2 + 11.0f);
      float bend = pt.bend * 100.0f;
      if (edit_number({L + 292.0f, Y2, L + 362.0f, Y2 + 22.0f}, bend, "", 0, -100.0f, 100.0f, 0.5f))
        pt.bend = bend / 100.0f;
    }
    if (!first && !last &&
        small_button({L + 372.0f, Y2, L + 436.0f, Y2 + 22.0f}, "DELETE", false, slot_colour(Slot::highlight)).clicked) {
      // Deleting shifts the points behind it, so pt must not be used after this; the button is
      // therefore the last of the point's controls.
      delete_inner_point(pts, i);
      m.selected_point.reset();
    }
  }
  if (curve) {
    const float depth = route != nullptr ? route->depth : 0.0f;
    paint_text(p, kLeftCentre,
               fmt::format("Depth {:+.0f}% (set on the knob's small dial) \u00b7 the curve decides how much of it each "
                           "source value uses",
                           std::round(depth * 100.0f) + 0.0f),
               FontId{10.5f}, slot_colour(Slot::text_dim), vec(L, Y2 + 36.0f));
  } else {
    const modulation::LfoDef& l = cfg.lfo[lfo_index];
    const std::array<std::uint8_t, 1> own = {source};
    // Counts the routes fed by this one source, for the "moves n knobs" text.
    const std::size_t n = routes_from(cfg, own);
    paint_text(p, kLeftCentre,
               fmt::format("{} \u00b7 {} \u00b7 moves {} knob{}", l.sync ? "synced to the song" : "free running",
                           l.sync ? fmt::format("one cycle = {}", division_name(l.div))
                                  : fmt::format("{:.2f} cycles a second", l.hz),
                           n, n == 1 ? "" : "s"),
               FontId{10.5f}, slot_colour(Slot::text_dim), vec(L, Y2 + 34.0f));
  }
  // The one place where mouse and field edits reach the config. It gets the points the frame began
  // with as well as the edited ones, so it has to stay after the last control that touches pts.
  write_back_points(cfg, target, seed, pts);
}

// ---- the step sequencer editor ----------------------------------------------------------------

void step_sequencer_editor(EditorState& st, const StoredRect& r, ModConfig& cfg, std::size_t s) {
  ModPanelState& ps = page_state<ModPanelState>(st);
  s = std::min<std::size_t>(s, 7);
  // The clamp above keeps the number within 0..7; this guards against a config that holds fewer
  // sequencers.
  if (s >= cfg.seq.size()) return;
  modulation::SeqDef& seq = cfg.seq[s];
  // A short list is filled up with empty steps before the bars, the pattern buttons or the mouse
  // index into it. A longer list is left alone.
  if (seq.vals.size() < modulation::kSeqValues) seq.vals.resize(modulation::kSeqValues, 0.0f);
  const std::uint8_t source = modulation::seq_source(s);
  const Colour accent = colour_of_source(source);
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const float X0 = r.min_x, T = r.min_y, R = r.max_x, B = r.max_y;
  // The count used for drawing, editing and the picker. It has to be at least 1, as the step width
  // divides by it and S - 1 is used as an index.
  const std::size_t S = effective_steps(seq.steps);

  paint_text_glow(p, kLeftCentre, fmt::format("{} \u00b7 {} steps of {}", info(source).name, S, division_name(seq.div)),
                  FontId{14.0f}, accent, vec(X0, T + 10.0f));
  // Built on the first showing and kept, because the patterns do not change.
  static const std::vector<modulation::StepPattern> patterns = modulation::step_patterns();
  std::vector<std::string> labels;
  for (const auto& pt : patterns) labels.push_back(pt.name);
  // These three follow the patterns, and the branches below go by position: with n patterns, n
  // randomizes, n + 1 shifts left and n + 2 shifts right. A new label has to keep both in step.
  labels.emplace_back("Randomize");
  labels.emplace_back("Shift <");
  labels.emplace_back("Shift >");
  std::size_t rows = 0;
  // Unlike a wave preset this does not end the frame, so the changed steps are drawn straight
  // away.
  if (const auto picked = button_grid(labels, X0, T + 28.0f, R, accent, rows)) {
    if (*picked < patterns.size()) {
      apply_step_pattern_values(seq.vals, patterns[*picked].values);
    } else if (*picked == patterns.size()) {
      randomize_steps(seq.vals, S, st.frame_counter);
    } else if (*picked == patterns.size() + 1) {
      shift_steps_left(seq.vals, S);
    } else {
      shift_steps_right(seq.vals, S);
    }
  }
  const GraphGeom g{X0 + 34.0f, T + 28.0f + 30.0f * static_cast<float>(rows) + 12.0f, R - 8.0f, B - 74.0f};
  if (!(g.width() > 4.0f && g.height() > 4.0f)) return;
  dl.AddRectFilled(vec(g.left - 4.0f, g.top - 4.0f), vec(g.right + 4.0f, g.bottom + 4.0f),
                   toolkit_colour(Slot::background_bottom), 8.0f);
  static constexpr std::array<std::string_view, 5> kLabels = {"0", "25", "50", "75", "100"};
  for (int i = 0; i <= 4; ++i) {
    const float y = g.bottom - static_cast<float>(i) * g.height() / 4.0f;
    dl.AddLine(vec(g.left, y), vec(g.right, y), toolkit_colour(Slot::edges, 55), 1.0f);
    paint_text_str(p, kRightCentre, kLabels[static_cast<std::size_t>(i)], FontId{9.0f, Family::monospace},
                   slot_colour(Slot::text_dim), vec(g.left - 6.0f, y));
  }
  const float w = g.width() / static_cast<float>(S);

  ImGui::PushID("seqcv");
  // The id comes from the sequencer's number, so a drag begun on one is not taken over by another.
  const ImGuiID gid = ImGui::GetCurrentWindow()->GetID(static_cast<int>(s));
  ImGui::PopID();
  const ButtonResponse gr = button_behaviour(gid, {g.left, g.top, g.right, g.bottom});
  const ImGuiIO& io = ImGui::GetIO();
  if (ImGui::IsMousePosValid(&io.MousePos) && (gr.held || gr.clicked || gr.secondary_clicked)) {
    // The position is clamped before the cast, so a drag past either side stays on the first or
    // last step. With steps 20 points wide, 50 points in gives 2, the third step.
    const auto step =
        static_cast<std::size_t>(std::clamp(std::floor((io.MousePos.x - g.left) / w), 0.0f, static_cast<float>(S - 1)));
    // The height is measured from the bottom up as a share of the graph; step_level turns it into
    // the stored level, with SNAP taken into account.
    const float level = step_level((g.bottom - io.MousePos.y) / g.height(), ps.snap_on);
    if (gr.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
      seq.vals[step] = seq.vals[step] > 0.5f ? 0.0f : 1.0f;
    } else if (gr.secondary_clicked) {
      seq.vals[step] = 0.0f;
    } else if (gr.held || gr.clicked) {
      seq.vals[step] = level;
    }
  }
  if (gr.hovered)
    st.help_line =
        "Click or drag across the steps to draw them freely \u00b7 double-click = full / empty \u00b7 right-click = "
        "empty \u00b7 SNAP on = quarter steps";

  std::size_t playing = 0;
  if (st.shared) {
    float pos = st.shared->published.seq_phases[s].load(std::memory_order_relaxed);
    // A position that is not finite or is negative counts as the start, and the cap below keeps
    // the cast to an integer in range. The remainder then wraps it: 18.5 with 16 steps marks step
    // index 2.
    if (!std::isfinite(pos) || pos < 0.0f) pos = 0.0f;
    playing = static_cast<std::size_t>(std::min(pos, 1.0e6f)) % S;
  }
  for (std::size_t i = 0; i < S; ++i) {
    const float xi = g.left + static_cast<float>(i) * w;
    const float v = std::clamp(std::max(seq.vals[i], 0.0f), 0.0f, 1.0f);
    // The shade is drawn at the first step of a group of four, before the group's bars, so it lies
    // behind them. The last group is cut to what is left: with 10 steps, the one starting at index
    // 8 is 2 wide.
    if (i % 4 == 0)
      dl.AddRectFilled(vec(xi, g.top), vec(xi + w * static_cast<float>(std::min<std::size_t>(S - i, 4)), g.bottom),
                       toolkit_colour(Slot::edges, 18));
    dl.AddRectFilled(vec(xi + 2.0f, g.bottom - v * g.height()), vec(xi + w - 2.0f, g.bottom),
                     i == playing ? IM_COL32_WHITE : imgui_colour(accent, 210), 3.0f);
    paint_text(p, kCentreCentre, fmt::format("{}", i + 1), FontId{8.5f, Family::monospace},
               slot_colour(i == playing ? Slot::text : Slot::text_dim), vec(xi + w * 0.5f, g.bottom + 10.0f));
  }
  // With next to no glide the bars already show the course. Otherwise the line takes 16 samples a
  // step plus the closing one, so 16 steps give 257 points, with c counted in steps.
  if (seq.glide > 0.001f) {
    std::vector<ImVec2> line;
    line.reserve(S * 16 + 1);
    for (std::size_t k = 0; k <= S * 16; ++k) {
      const float c = static_cast<float>(k) / 16.0f;
      const float level = glide_level(seq.vals, S, c, seq.glide);
      line.push_back(vec(g.left + c * w, g.bottom - std::clamp(level, 0.0f, 1.0f) * g.height()));
    }
    dl.AddPolyline(line.data(), static_cast<int>(line.size()), IM_COL32(255, 255, 255, 179), 0, 1.5f);
  }
  // The playing step moves on without input, so the panel keeps repainting.
  keep_panel_repainting(st);

  const float Y = g.bottom + 30.0f;
  title_text(p, "STEPS", X0, Y + 11.0f);
  static const std::vector<std::string> counts = [] {
    std::vector<std::string> out;
    for (int i = 1; i <= 32; ++i) out.push_back(fmt::format("{}", i));
    return out;
  }();
  // Entry 0 is one step, so the picker works with S - 1 and adds 1 when storing; S must lie within
  // 1..32 for this list. A new count is drawn from the next frame on, as S was taken earlier.
  if (const auto pick =
          value_picker({X0 + 44.0f, Y, X0 + 124.0f, Y + 22.0f}, counts[S - 1], counts, S - 1, slot_colour(Slot::text));
      pick.changed)
    seq.steps = static_cast<std::uint8_t>(pick.index + 1);
  title_text(p, "EACH STEP", X0 + 140.0f, Y + 11.0f);
  static const std::vector<std::string> divs = division_names();
  // A stored number past 15 shows as the last of the sixteen divisions; the config is changed only
  // by a pick.
  const std::size_t div = std::min<std::size_t>(seq.div, 15);
  if (const auto pick =
          value_picker({X0 + 206.0f, Y, X0 + 302.0f, Y + 22.0f}, divs[div], divs, div, slot_colour(Slot::text));
      pick.changed)
    seq.div = static_cast<std::uint8_t>(pick.index);
  title_text(p, "GLIDE", X0 + 318.0f, Y + 11.0f);
  // The field works in percent while the config keeps 0..1, so 25 is stored as 0.25.
  float glide = seq.glide * 100.0f;
  if (edit_number({X0 + 358.0f, Y, X0 + 428.0f, Y + 22.0f}, glide, "%", 0, 0.0f, 100.0f, 0.5f))
    seq.glide = std::clamp(glide / 100.0f, 0.0f, 1.0f);
  title_text(p, "SNAP", X0 + 444.0f, Y + 11.0f);
  if (small_button({X0 + 482.0f, Y, X0 + 542.0f, Y + 22.0f}, ps.snap_on ? "ON" : "OFF", ps.snap_on, accent).clicked)
    ps.snap_on = !ps.snap_on;
  const std::array<std::uint8_t, 1> own = {source};
  const std::size_t n = routes_from(cfg, own);
  paint_text(p, kLeftCentre,
             fmt::format("Locked to the song (step 1 lands on the bar when you press play) \u00b7 moves {} knob{} "
                         "\u00b7 glide smooths from step to step",
                         n, n == 1 ? "" : "s"),
             FontId{10.5f}, slot_colour(Slot::text_dim), vec(X0, Y + 36.0f));
}

}  // namespace

// ---- the page ---------------------------------------------------------------------------------

void lfo_waves_page(EditorState& st, const StoredRect& r, ModConfig& cfg) {
  ControlMenuState& m = st.control_menu;
  // Runs before anything reads the graph target, because both the highlighted buttons and the
  // editor on the right go by it.
  check_graph_target(st, cfg);
  const Painter p = window_painter();
  const float L = r.min_x, T = r.min_y, B = r.max_y;
  p.list->AddRectFilled(vec(L, T), vec(L + 196.0f, B), toolkit_colour(Slot::screens), 10.0f);
  std::optional<GraphTarget> pending;

  title_text(p, "LFO WAVES", L + 10.0f, T + 12.0f);
  // Two columns, filled row by row: k = 5 goes to the right column in row 2, 22 + 46 = 68 points
  // below the top.
  for (std::size_t k = 0; k < 16; ++k) {
    const float x = L + (k % 2 == 0 ? 8.0f : 101.0f);
    const float y = T + 22.0f + 23.0f * static_cast<float>(k / 2);
    const std::uint8_t s = modulation::lfo_source(k);
    const GraphTarget t = GraphTarget::lfo(static_cast<std::uint8_t>(k));
    if (small_button({x, y, x + 87.0f, y + 20.0f}, info(s).name, m.graph_target == t, colour_of_source(s)).clicked)
      pending = t;
  }
  title_text(p, "STEP SEQUENCERS", L + 10.0f, T + 216.0f);
  for (std::size_t k = 0; k < 8; ++k) {
    const float x = L + (k % 2 == 0 ? 8.0f : 101.0f);
    const float y = T + 226.0f + 23.0f * static_cast<float>(k / 2);
    const std::uint8_t s = modulation::seq_source(k);
    const GraphTarget t = GraphTarget::seq(static_cast<std::uint8_t>(k));
    if (small_button({x, y, x + 87.0f, y + 20.0f}, info(s).short_name, m.graph_target == t, colour_of_source(s))
            .clicked)
      pending = t;
  }
  title_text(p, "KNOB CURVES (every routing)", L + 10.0f, T + 328.0f);
  // Without routes there are no curves to list, so a hint on how to make one takes the list's
  // place.
  if (cfg.routes.empty()) {
    paint_text_str(p, kLeftCentre, "Right-click a knob >", FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec(L + 10.0f, T + 350.0f));
    paint_text_str(p, kLeftCentre, "Modulate with, first.", FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec(L + 10.0f, T + 364.0f));
  } else {
    const std::vector<KnobCurveEntry> entries = knob_curve_entries(st, cfg);
    const StoredRect area{L + 4.0f, T + 338.0f, L + 192.0f, B - 6.0f};
    ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
    if (area.height() > 1.0f &&
        ImGui::BeginChild("knob_curves", vec(area.width(), area.height()), false, ImGuiWindowFlags_NoBackground)) {
      // The cursor's position inside the child moves with its scrolling, so rows placed relative
      // to it scroll along.
      const ImVec2 o = ImGui::GetCursorScreenPos();
      // The rows are placed by hand, so this empty item tells the child how tall its content is:
      // 20 entries make 520 points to scroll through.
      ImGui::Dummy(vec(area.width() - 16.0f, 26.0f * static_cast<float>(entries.size())));
      // The child has its own draw list; with the outer painter the headers would not be clipped
      // to the list.
      const Painter lp = window_painter();
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const KnobCurveEntry& e = entries[i];
        const StoredRect row{o.x + 2.0f, o.y + 26.0f * static_cast<float>(i), o.x + 2.0f + area.width() - 16.0f,
                             o.y + 26.0f * static_cast<float>(i) + 23.0f};
        // A header takes up a row of the same height but cannot be clicked.
        if (e.is_header) {
          paint_text_str(lp, kLeftCentre, e.header, FontId{10.0f}, slot_colour(Slot::accent1),
                         vec(row.min_x + 4.0f, (row.min_y + row.max_y) * 0.5f + 2.0f));
          continue;
        }
        const GraphTarget t = GraphTarget::curve(e.target, e.src);
        // The row number is part of the id, so two routes with the same label remain separate
        // buttons.
        ImGui::PushID(static_cast<int>(i));
        // The " ~" marks a route that already has a curve of its own.
        if (small_button(row, e.has_curve ? e.label + " ~" : e.label, m.graph_target == t,
                         colour_of_source(std::min<std::uint8_t>(e.src, 52)))
                .clicked)
          pending = t;
        ImGui::PopID();
      }
    }
    ImGui::EndChild();
  }
  // The click is applied after the whole column is drawn, so its buttons agree on one target, and
  // before the editor is chosen, so the new target opens in the same frame.
  if (pending) select_graph_target(st, *pending);

  const StoredRect right{L + 210.0f, T, r.max_x, B};
  const GraphTarget target = m.graph_target;
  // Waves and knob curves share the graph editor; only step sequencers have their own.
  if (target.kind == GraphTarget::Kind::seq) {
    step_sequencer_editor(st, right, cfg, target.index);
  } else {
    lfo_graph_editor(st, right, cfg, target);
  }
}

}  // namespace kavo::editor
