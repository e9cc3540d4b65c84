/*
 * Draws the cleanup page afresh on each call: knob rows on the left, and on the right a panel
 * graphing recent level, leveler gain and gate openness. The view takes one reading, adds it to
 * the trail kept in the editor state, then lays out the knobs. The knob rows report where they
 * end, and that bottom edge sizes the panel, so they have to run first. The graph, threshold band,
 * scale, legend and status line are then painted straight onto the window's draw list.
 */
#include "kavo/editor/pages/cleanup/cleanup_page.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "kavo/editor/pages/cleanup/cleanup_rules.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/panels/panels.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// One knob in a row. The colour is held as a theme slot and resolved at draw time, which lets the
// tables be constexpr.
struct K {
  std::string_view label;
  ParamRef id;
  Slot colour;
};

// Takes the row by reference so that successive calls, with other widgets between them, continue
// the same line. The null check comes before row.item(), so an absent parameter takes no place in
// the row.
void knobs(ctclap::ParamSetter& setter, EditorState& st, Row& row, std::span<const K> list) {
  for (const K& k : list) {
    if (param_by_id(st, k.id) == nullptr) continue;
    row.item();
    knob_for(setter, st, k.id, k.label, 1.0f, slot_colour(k.colour));
  }
}

// Returns the bottom of the rows.
float cleanup_knob_rows(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  // The 270 reserved here is the panel's 258 plus a 12-point gap. ImGui reads a zero or negative
  // child size as remaining space, so a page 200 wide gets 1 rather than -70. EndChild is required
  // whatever BeginChild returns.
  ImGui::BeginChild("cleanup_knobs", ImVec2(std::max(r.width() - 270.0f, 1.0f), std::max(r.height(), 1.0f)), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 2.0f));
  small_label("RUMBLE \u00b7 HUM \u00b7 POPS \u00b7 CLICKS");
  {
    Row row;
    static constexpr std::array<K, 3> kFirst = {K{"Low Cut", "hpf", Slot::accent1}, K{"Plosive", "plos", Slot::accent1},
                                                K{"De-Click", "declick", Slot::accent1}};
    knobs(setter, st, row, kFirst);
    row.item();
    // The group makes the gap and the selector one item, so the gap lowers only the selector and
    // not the knobs beside it.
    ImGui::BeginGroup();
    vertical_gap(24.0f);
    selector_for(setter, st, "dehum", "De-Hum", 70.0f);
    ImGui::EndGroup();
    row.gap(8.0f);
    static constexpr std::array<K, 2> kLeveler = {K{"Leveler", "lev", Slot::accent2},
                                                  K{"Target", "levt", Slot::accent2}};
    knobs(setter, st, row, kLeveler);
  }
  small_label("NOISE GATE \u00b7 BREATH CONTROL");
  {
    Row row;
    static constexpr std::array<K, 3> kGate = {K{"Threshold", "gate", Slot::accent3},
                                               K{"Range", "grange", Slot::accent3},
                                               K{"Release", "grel", Slot::accent3}};
    knobs(setter, st, row, kGate);
    row.item();
    ImGui::BeginGroup();
    vertical_gap(30.0f);
    learn_noise_button(setter, st);
    ImGui::EndGroup();
    row.gap(8.0f);
    static constexpr std::array<K, 1> kBreath = {K{"Breath", "breath", Slot::accent2}};
    knobs(setter, st, row, kBreath);
  }
  // Read before EndChild, because afterwards the cursor belongs to the parent window. Screen
  // coordinates let the caller compare it with the page rectangle.
  const float bottom = ImGui::GetCursorScreenPos().y;
  ImGui::PopStyleVar();
  ImGui::EndChild();
  return bottom;
}

}  // namespace

void cleanup_activity_view(const PageCall& c) {
  const StoredRect& r = c.rect;
  // The negated test also rejects NaN sizes. Returning here leaves the trail untouched while the
  // page has no area.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  EditorState& st = c.st;
  const CleanupReading now = read_cleanup(st);
  push_cleanup_trail(st.cleanup_trail, {now.level_db, now.openness, now.gain_db});

  const float rows_bottom = cleanup_knob_rows(c.setter, st, r);
  // Fetched after the child has ended, so the panel goes to the parent's list and is not clipped
  // to the knob area.
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter p = window_painter();
  const StoredRect a{r.max_x - 258.0f, r.min_y + 4.0f, r.max_x, std::max(rows_bottom, r.min_y + 150.0f)};
  dl.AddRectFilled(to_vec(a.min_x, a.min_y), to_vec(a.max_x, a.max_y), toolkit_colour(Slot::screens), 10.0f);
  paint_text_str(p, kLeftCentre, "CLEANUP ACTIVITY", FontId{10.5f}, slot_colour(Slot::accent1),
                 to_vec(a.min_x + 10.0f, a.min_y + 12.0f));
  const StoredRect pr{a.min_x + 10.0f, a.min_y + 26.0f, r.max_x - 10.0f, a.min_y + 170.0f};
  dl.AddRect(to_vec(pr.min_x, pr.min_y), to_vec(pr.max_x, pr.max_y), toolkit_colour(Slot::meter_track), 4.0f, 0, 1.0f);

  const Ring<CleanupPoint>& trail = st.cleanup_trail;
  const std::size_t n = trail.size();
  if (n >= 2) {
    const ImU32 area = toolkit_colour(Slot::accent3, 40);
    // One quad per pair of neighbours, since the whole area under the curve may be concave while
    // each slice with vertical sides is convex.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const float x0 = cleanup_x(pr, n, i), x1 = cleanup_x(pr, n, i + 1);
      const float y0 = cleanup_level_y(pr, trail[i].level_db), y1 = cleanup_level_y(pr, trail[i + 1].level_db);
      dl.AddQuadFilled(to_vec(x0, y0), to_vec(x1, y1), to_vec(x1, pr.max_y), to_vec(x0, pr.max_y), area);
    }
    // PathStroke empties the path when it finishes, so each curve starts clean; flags of 0 leave
    // it open.
    const auto line = [&](auto y_of, ImU32 colour, float width) {
      for (std::size_t i = 0; i < n; ++i) dl.PathLineTo(to_vec(cleanup_x(pr, n, i), y_of(trail[i])));
      dl.PathStroke(colour, 0, width);
    };
    line([&](const CleanupPoint& q) { return cleanup_level_y(pr, q.level_db); }, toolkit_colour(Slot::accent3, 160),
         1.0f);
    line([&](const CleanupPoint& q) { return cleanup_leveler_y(pr, q.gain_db); }, toolkit_colour(Slot::accent2), 2.0f);
    line([&](const CleanupPoint& q) { return cleanup_gate_y(pr, q.openness); }, toolkit_colour(Slot::accent1), 2.0f);
  }

  const ctclap::Param* gate = param_by_id(st, "gate");
  // Without the parameter or a band from the mapping, the shading, line and label are all left
  // out.
  if (const auto band = gate != nullptr ? cleanup_threshold(pr, static_cast<float>(gate->plain())) : std::nullopt) {
    dl.AddRectFilled(to_vec(pr.min_x, band->top), to_vec(pr.max_x, band->bottom), toolkit_colour(Slot::highlight, 22));
    dl.AddLine(to_vec(pr.min_x, band->top), to_vec(pr.max_x, band->top), toolkit_colour(Slot::highlight), 1.5f);
    paint_text_str(p, kRightCentre, band->label, FontId{9.0f}, slot_colour(Slot::highlight),
                   to_vec(pr.max_x - 4.0f, band->top - 7.0f));
  }
  static constexpr std::array<std::string_view, 3> kScale = {"-20", "-40", "-60"};
  // The labels sit at 0.75, 0.5 and 0.25 of the height, 108, 72 and 36 points above the bottom of
  // the 144-point plot. That implies a linear scale from -80 to 0 dB, which cleanup_level_y has to
  // share.
  for (std::size_t i = 0; i < 3; ++i)
    paint_text_str(p, kLeftCentre, kScale[i], FontId{8.0f}, with_alpha(slot_colour(Slot::text_dim), 140),
                   to_vec(pr.min_x + 3.0f, pr.max_y - (0.75f - 0.25f * static_cast<float>(i)) * pr.height()));
  struct L {
    Slot colour;
    std::string_view text;
  };
  static constexpr std::array<L, 4> kLegend = {L{Slot::accent3, "level the gate hears"},
                                               L{Slot::accent2, "leveler gain"}, L{Slot::accent1, "gate (top = open)"},
                                               L{Slot::highlight, "threshold (closes 4 dB under)"}};
  // Four entries land 16, 31, 46 and 61 points below the plot, clear of the status line at 84.
  for (std::size_t i = 0; i < kLegend.size(); ++i) {
    const float y = pr.max_y + 16.0f + 15.0f * static_cast<float>(i);
    dl.AddRectFilled(to_vec(pr.min_x, y - 4.0f), to_vec(pr.min_x + 14.0f, y - 1.0f), toolkit_colour(kLegend[i].colour));
    paint_text_str(p, kLeftCentre, kLegend[i].text, FontId{10.0f}, slot_colour(Slot::text_dim),
                   to_vec(pr.min_x + 20.0f, y));
  }
  paint_text(p, kLeftCentre, cleanup_status(now.gain_db, now.breath_db), FontId{10.5f, Family::monospace},
             slot_colour(Slot::text), to_vec(pr.min_x, pr.max_y + 84.0f));
}

}  // namespace kavo::editor
