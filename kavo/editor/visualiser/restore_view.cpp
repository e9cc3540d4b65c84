/*
 * Draws the CLEANUP strip anew each frame: restore_panel reads the switches, draws its controls
 * and writes clicks back as parameter changes, then cleanup_events plots the history to its right
 * and lists the totals. Positions in the panel come from restore_panel_layout, and texts, meter
 * steps and marker sizes from the functions in vis. The reduction meter is the one value this code
 * keeps from frame to frame, in the page state. Parameters are looked up by id, and one that isn't
 * found reads as off and is not written.
 */
#include "kavo/editor/visualiser/restore_view.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/restore_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// A parameter that isn't found reads as off, so callers need no null check of their own.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() > 0.5;
}

constexpr Colour kGateRed{230, 70, 80, 255};
constexpr Colour kBreathGold{255, 200, 70, 255};
constexpr Colour kClickWhite{255, 255, 255, 255};
constexpr Colour kRumblePurple{150, 90, 255, 255};

// One of the panel's switch buttons: drawn chosen while `chosen`, learnable for its parameter,
// its help on hover. Returns whether it was clicked.
bool panel_button(const PageCall& c, ParamRef id, const StoredRect& r, std::string_view label, bool chosen,
                  Colour accent, std::string_view help_name) {
  EditorState& st = c.st;
  // The label goes on the ID stack because every button asks for the same "restore" name. The
  // parameter id would not do: BEST and FAST share "rfast" and would end up with one ID.
  ImGui::PushID(label.data(), label.data() + label.size());
  const ButtonResponse b = themed_button(ImGui::GetID("restore"), r, label, chosen, accent);
  ImGui::PopID();
  // The hook gets the button's response and rectangle whether or not it was clicked, so it has to
  // run before the return.
  if (ctclap::Param* p = param_by_id(st, id)) frame_entries(st).midi_learn_hook(st, *p, b, r);
  if (b.hovered)
    if (const auto h = help_text(help_name)) st.help_line = std::string(*h);
  return b.clicked;
}

// One gesture to a switch's new value, after an undo step.
void set_switch(const PageCall& c, ParamRef id, bool value) {
  ctclap::Param* p = param_by_id(c.st, id);
  if (p == nullptr) return;
  // The step is recorded before the value changes; the other way round it would already contain
  // the new value. A missing parameter has returned by now, so it leaves no empty step behind.
  frame_entries(c.st).record_history_step(c.st);
  set_param_normalized(c.st, c.setter, *p, value ? 1.0f : 0.0f);
}

// The advice under the meter: whole and wrapped when the panel has room for it, else one line
// cut with "…", else (a strip hardly taller than the buttons) left out.
void restore_advice_text(const Painter& p, std::string_view advice, const RestorePanelLayout& lay, float x,
                         float bottom) {
  const float room = bottom - 1.0f - lay.advice_y;
  ImFont* font = ImGui::GetFont();
  // FLT_MAX lifts the width limit and 280 sets the wrap width, so y is the height of the whole
  // wrapped text.
  const float wrapped =
      font->CalcTextSizeA(lay.advice_size, FLT_MAX, 280.0f, advice.data(), advice.data() + advice.size()).y;
  // The tall form draws the wrapped text without asking whether it fits. In a compact strip 128
  // high the room is 128 - 1 - 118 = 9: enough for one line of 8.5 but not for two, so longer
  // advice is cut. At 126 high the room is 7 and nothing is drawn.
  if (!lay.compact || wrapped <= room) {
    p.list->AddText(font, lay.advice_size, at(x, lay.advice_y), toolkit_colour(Slot::text_dim), advice.data(),
                    advice.data() + advice.size(), 280.0f);
  } else if (room >= lay.advice_size) {
    paint_text(p, kLeftTop, cut_status_text(toolkit_measure(), advice, FontId{lay.advice_size}, 280.0f),
               FontId{lay.advice_size}, slot_colour(Slot::text_dim), at(x, lay.advice_y));
  }
}

// Draws from top to bottom and handles each click where its button is drawn. The mode is worked
// out once near the start, so after a click the status, meter and advice of this frame still show
// the old state and the next frame shows the new one.
void restore_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& rc = c.rect;
  const float L = rc.min_x;
  const RestorePanelLayout lay = restore_panel_layout(L, rc.min_y, rc.max_y);
  const Painter p = window_painter();
  p.list->AddRectFilled(at(L, rc.min_y), at(L + kRestorePanelWidth, rc.max_y), toolkit_colour(Slot::screens), 8.0f);
  p.list->AddRect(at(L, rc.min_y), at(L + kRestorePanelWidth, rc.max_y), toolkit_colour(Slot::edges, 120), 8.0f, 0,
                  1.0f);
  paint_text_str(p, kLeftCentre, "RESTORE", FontId{10.5f}, slot_colour(Slot::accent1), at(L + 10.0f, lay.header_y));

  const bool noise = switch_on(st, "rnoise"), room = switch_on(st, "rroom"), fast = switch_on(st, "rfast");
  const vis::RestoreMode mode = vis::restore_mode(noise, room, switch_on(st, "track"));
  const float latency = st.shared ? st.shared->published.restore_delay_ms.load(std::memory_order_relaxed) : 0.0f;
  const Slot status_colour = mode == vis::RestoreMode::off      ? Slot::text_dim
                             : mode == vis::RestoreMode::paused ? Slot::highlight
                                                                : Slot::accent2;
  paint_text(p, kRightCentre, vis::restore_status(mode, latency, fast), FontId{9.5f}, slot_colour(status_colour),
             at(L + 290.0f, lay.header_y));

  const Colour a1 = slot_colour(Slot::accent1);
  if (panel_button(c, "rnoise", lay.noise, "NOISE REMOVER", noise, a1, "Noise Remover"))
    set_switch(c, "rnoise", !noise);
  if (panel_button(c, "rroom", lay.room, "ROOM REMOVER", room, a1, "Room Remover")) set_switch(c, "rroom", !room);

  // The knobs lay themselves out from the cursor inside their own area.
  ImGui::SetCursorScreenPos(at(lay.knobs.min_x, lay.knobs.min_y));
  // EndChild stays outside the if because ImGui wants it called even when BeginChild returns
  // false.
  if (ImGui::BeginChild("restore_knobs", ImVec2(lay.knobs.width(), lay.knobs.height()), false,
                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
    knob_row([&] { restore_knob_row(c.setter, st); }, true);
  }
  ImGui::EndChild();

  const Colour a3 = slot_colour(Slot::accent3);
  // Both buttons stand for "rfast": false draws BEST in the first slot, true draws FAST in the
  // second, and the one equal to the current value is shown chosen.
  for (const bool fast_button : {false, true}) {
    // panel_button has to come first in the condition, since && would skip drawing it after a
    // false left side. A click on the mode already chosen stops at the second test and records no
    // undo step.
    if (panel_button(c, "rfast", lay.modes[fast_button ? 1 : 0], fast_button ? "FAST 11 ms" : "BEST 21 ms",
                     fast == fast_button, a3, "Restore Fast") &&
        vis::mode_click_changes(fast, fast_button))
      set_switch(c, "rfast", fast_button);
  }
  const bool listen = switch_on(st, "rlisten");
  if (panel_button(c, "rlisten", lay.modes[2], "HEAR REMOVED", listen, slot_colour(Slot::highlight),
                   "Restore Hear Removed"))
    set_switch(c, "rlisten", !listen);

  // A reference into the page state, so the step below is still there next frame. The meter moves
  // once per drawn frame, which ties its return speed to the frame rate.
  float& meter = page_state<ViewPageState>(st).restore.restore_meter;
  // A gain of 1 stands for no reduction while there is no analysis to read.
  const float gain =
      st.shared && st.shared->analysis ? st.shared->analysis->restore_gain.load(std::memory_order_relaxed) : 1.0f;
  // Off and paused give a target of 0, so the bar eases back after a remover stops instead of
  // vanishing.
  meter = vis::restore_meter_step(meter, vis::restore_target_db(mode, gain));
  const StoredRect& m = lay.meter;
  p.list->AddRectFilled(at(m.min_x, m.min_y), at(m.max_x, m.max_y), toolkit_colour(Slot::meter_track), 3.0f);
  // At -15 dB the fill is 0.5, so the tall form's 280 wide bar is filled for 140. A fill of 0
  // draws no rectangle.
  if (const float fill = vis::restore_meter_fill(meter); fill > 0.0f)
    p.list->AddRectFilled(at(m.min_x, m.min_y), at(m.min_x + fill * m.width(), m.max_y), toolkit_colour(Slot::accent1),
                          3.0f);
  paint_text_shrunk(p, kLeftCentre, vis::removing_text(meter), FontId{10.0f, Family::monospace},
                    slot_colour(Slot::text), at(m.min_x, lay.removing_y), lay.removing_width);
  restore_advice_text(p, vis::restore_advice(mode), lay, m.min_x, rc.max_y);
}

// Plots the history one pixel column at a time, then writes the five totals at the right. The
// title and legend come before the section's switch is tested, so they stay visible with the off
// note when cleanup is off.
void cleanup_events(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& rc = c.rect;
  // The panel is 300 wide, which leaves a gap of 8 before this part. The 308 has to follow if
  // kRestorePanelWidth changes.
  const float X = rc.min_x + 308.0f, R = rc.max_x, T = rc.min_y;
  const Painter p = window_painter();
  const std::array<LegendEntry, 5> legend{{{"BEFORE", with_alpha(slot_colour(Slot::text), 120)},
                                           {"AFTER", slot_colour(Slot::accent2)},
                                           {"GATE CLOSED", kGateRed},
                                           {"BREATH SOFTENED", kBreathGold},
                                           {"CLICK REMOVED", kClickWhite}}};
  view_panel(p, {X, T, R, rc.max_y}, "CLEANUP", legend);
  if (!switch_on(st, "c_on")) {
    draw_section_off_note(p, {X, T, R, rc.max_y}, "Cleanup");
    return;
  }

  // The right 190 are kept free for the value rows, which start at R - 180.
  const StoredRect plot{X + 10.0f, T + 20.0f, R - 190.0f, rc.max_y - 8.0f};
  // One column per whole pixel. The width is tested before the cast because converting a negative
  // float to an unsigned type is undefined.
  const auto n = plot.width() > 0.0f ? static_cast<std::size_t>(plot.width()) : std::size_t{0};
  if (n > 0 && plot.height() > 0.0f) {
    using analysis::ColumnReduction;
    const auto before = history_column_series(st, hist::kCleanupIn, ColumnReduction::largest, n);
    const auto after = history_column_series(st, hist::kCleanupOut, ColumnReduction::largest, n);
    // The gate takes the smallest value in a column and the others the largest, so a short
    // closure, breath or click still shows when several frames share one pixel.
    const auto gate = history_column_series(st, hist::kGateGain, ColumnReduction::smallest, n);
    const auto breath = history_column_series(st, hist::kBreathCut, ColumnReduction::largest, n);
    const auto click = history_column_series(st, hist::kClickRemoved, ColumnReduction::largest, n);
    draw_db_grid(p, plot, -66.0f);
    const ImU32 before_col = toolkit_colour(Slot::accent1, 22);
    std::vector<PlotPoint> line;
    line.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      // A column with no input reading is skipped entirely. It adds no point either, so the output
      // line runs straight between its neighbours.
      if (std::isnan(before[i])) continue;
      const float x = plot.min_x + static_cast<float>(i) + 0.5f;
      // Drawn first in the column, so the level, breath and click marks lie on top of the shade.
      if (const std::uint8_t a = vis::gate_shade_alpha(gate[i]); a > 0)
        p.list->AddRectFilled(at(x, plot.min_y), at(x + 1.0f, plot.max_y), imgui_colour(kGateRed, a));
      p.list->AddLine(at(x, plot.max_y), at(x, vis::cleanup_level_y(before[i], plot.min_y, plot.max_y)), before_col,
                      1.0f);
      line.push_back({x, vis::cleanup_level_y(after[i], plot.min_y, plot.max_y)});
      if (const float h = vis::breath_marker_height(breath[i]); h > 0.0f)
        p.list->AddLine(at(x, plot.max_y), at(x, plot.max_y - h), imgui_colour(kBreathGold), 1.0f);
      // Clicks hang from the top edge and breaths rise from the bottom, so both can be read in the
      // same column.
      if (click[i] > 0.01f)
        p.list->AddLine(at(x, plot.min_y), at(x, plot.min_y + 9.0f), imgui_colour(kClickWhite), 1.5f);
    }
    // Drawn after the loop so that the columns don't cover the line.
    draw_polyline(p, line, slot_colour(Slot::accent2), 1.5f);
  }

  const analysis::HistoryView h = shown_history(st);
  const ctclap::Param* hpf = param_by_id(st, "hpf");
  // The counts walk the history frame by frame instead of reusing the columns above, so they don't
  // depend on the plot's width. Age 0 is the newest frame, which makes the leveler row a current
  // reading.
  const auto values =
      vis::cleanup_row_values(vis::cleanup_counts(h), analysis::history_view_value(h, hist::kLevelerGain, 0),
                              hpf != nullptr ? static_cast<float>(hpf->plain()) : 0.0f);
  // Labels, colours and the array from cleanup_row_values are matched by index alone, so a change
  // of order has to be made in all three.
  static constexpr std::array<std::string_view, 5> kLabels{"Noise gate closed", "Breaths softened", "Clicks removed",
                                                           "Leveler", "Rumble cut below"};
  const std::array<Colour, 5> colours{kGateRed, kBreathGold, kClickWhite, slot_colour(Slot::accent3), kRumblePurple};
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    draw_value_row(p, static_cast<int>(i), kLabels[i], values[i], colours[i], R - 180.0f, T + 28.0f);
  paint_text_str(p, kLeftCentre, "last 4 seconds", FontId{8.5f}, with_alpha(slot_colour(Slot::text_dim), 150),
                 at(R - 180.0f, T + 113.0f));
}

}  // namespace

// Works out fixed offsets from the left and top edges; the bottom only decides between the two
// forms. No state is read, so equal edges give equal rectangles.
RestorePanelLayout restore_panel_layout(float left, float top, float bottom) {
  const float L = left, T = top;
  RestorePanelLayout lay;
  // Written as a negation so that a height that is not a number gets the compact form.
  lay.compact = !(bottom - top >= kRestoreTallHeight);
  // Two margins and two gaps of 10 leave 260 for three buttons, about 86.7 each. They start at 10,
  // 106.7 and 203.3, and the last ends at 290, level with the status text.
  const float w = (kRestorePanelWidth - 40.0f) / 3.0f;
  const auto mode_row = [&](float y0, float y1) {
    for (std::size_t i = 0; i < lay.modes.size(); ++i) {
      const float x = L + 10.0f + static_cast<float>(i) * (w + 10.0f);
      lay.modes[i] = {x, T + y0, x + w, T + y1};
    }
  };
  if (!lay.compact) {
    lay.header_y = T + 11.0f;
    lay.noise = {L + 10.0f, T + 24.0f, L + 145.0f, T + 50.0f};
    lay.room = {L + 155.0f, T + 24.0f, L + 290.0f, T + 50.0f};
    lay.knobs = {L + 6.0f, T + 56.0f, L + 294.0f, T + 160.0f};
    mode_row(168.0f, 192.0f);
    lay.meter = {L + 10.0f, T + 204.0f, L + 290.0f, T + 214.0f};
    lay.removing_y = T + 226.0f;
    lay.removing_width = 280.0f;
    lay.advice_y = T + 238.0f;
    lay.advice_size = 9.5f;
    return lay;
  }
  // The knob row (three knobs of 66 by 84 at the row's scale) takes the right two thirds from
  // just under the status, whose line its arcs clear; the switches and the meter share the left
  // third beside it. The window's strip under CLEANUP is 128 high: one line of advice fits.
  lay.header_y = T + 8.0f;
  // This area is 202 by 84, so three knobs of 66 leave 4 spare in width and nothing in height.
  lay.knobs = {L + 92.0f, T + 14.0f, L + 294.0f, T + 98.0f};
  lay.noise = {L + 10.0f, T + 17.0f, L + 86.0f, T + 35.0f};
  lay.room = {L + 10.0f, T + 39.0f, L + 86.0f, T + 57.0f};
  lay.meter = {L + 10.0f, T + 63.0f, L + 86.0f, T + 69.0f};
  lay.removing_y = T + 80.0f;
  lay.removing_width = 76.0f;
  // The row starts 2 below the knobs and ends at 116. The advice starts at 118 and one line of 8.5
  // ends at 126.5, inside a strip of 128.
  mode_row(100.0f, 116.0f);
  lay.advice_y = T + 118.0f;
  lay.advice_size = 8.5f;
  return lay;
}

void restore_cleanup_view(const PageCall& c) {
  restore_panel(c);
  cleanup_events(c);
}

}  // namespace kavo::editor
