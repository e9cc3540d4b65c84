/*
 * Lays out, paints and handles the SETTINGS popup in one immediate-mode pass per frame, all from
 * the rectangle it is given. Card geometry, status words, meter figures and the storing of a
 * built-in theme come from the settings rules, while the body, the chain question and the tour
 * switch are called through the frame's entry table. A click on TAKE THE TOUR or CLOSE ends the
 * pass at once, so the switches, CPU meter and theme cards that follow are left out of that frame.
 * The meter also raises the shared flag that an editor is open.
 */
#include "kavo/editor/settings_popup.h"

#include <imgui.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/custom_colors_page.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/settings_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/library/user_settings.h"

namespace kavo::editor {

namespace {

Colour slot_of(const Theme& t, Slot s) { return t.slots[static_cast<std::size_t>(s)]; }

// One built-in theme's card, drawn in that theme's own colours; true on a click.
bool theme_card(const Painter& p, const StoredRect& r, std::size_t i, std::uint64_t current) {
  const Theme& t = builtin_themes()[i];
  // Every card hashes the same label "theme", so the pushed index is what keeps their ids apart;
  // without it the cards would share one click state. The id is complete once computed, so the pop
  // can follow at once.
  ImGui::PushID(static_cast<int>(i));
  const ImGuiID card_id = ImGui::GetID("theme");
  ImGui::PopID();
  const std::string help = fmt::format("Theme {}", t.name);
  const ButtonResponse resp = register_help(r, help, button_behaviour(card_id, r));
  ImDrawList* dl = p.list;
  const float x = r.min_x;
  const float y = r.min_y;
  const float cw = r.width();
  const ImU32 top = imgui_colour(slot_of(t, Slot::background_top));
  const ImU32 bottom = imgui_colour(slot_of(t, Slot::background_bottom));
  // Corner colours go clockwise from the upper left, so top, top, bottom, bottom gives a vertical
  // gradient.
  dl->AddRectFilledMultiColor(v2(x, y), v2(r.max_x, r.max_y), top, top, bottom, bottom);
  const bool active = i == current;
  // Active is tested before hovered, so the current theme keeps its thick outline while the
  // pointer is over it.
  if (active) {
    dl->AddRect(v2(x, y), v2(r.max_x, r.max_y), imgui_colour(slot_of(t, Slot::accent2)), 10.0f, 0, 2.5f);
  } else if (resp.hovered) {
    dl->AddRect(v2(x, y), v2(r.max_x, r.max_y), imgui_colour(slot_of(t, Slot::accent1)), 10.0f, 0, 1.5f);
  } else {
    dl->AddRect(v2(x, y), v2(r.max_x, r.max_y), imgui_colour(slot_of(t, Slot::edges)), 10.0f, 0, 1.0f);
  }
  dl->AddRectFilled(v2(x + 12.0f, y + 10.0f), v2(x + cw - 12.0f, y + 46.0f), imgui_colour(slot_of(t, Slot::panels)),
                    7.0f);
  const ImVec2 knob(x + 36.0f, y + 28.0f);
  // Angles grow clockwise from the right because y points down: the arc starts at the lower left
  // (135 degrees), passes over the top and ends at the right (360 degrees), a sweep of 225
  // degrees. Its 3-point stroke covers radii 11.5 to 14.5, clear of the 9-point disc.
  dl->PathArcTo(knob, 13.0f, 0.75f * std::numbers::pi_v<float>, 2.0f * std::numbers::pi_v<float>, 18);
  dl->PathStroke(imgui_colour(slot_of(t, Slot::accent2)), 0, 3.0f);
  dl->AddCircleFilled(knob, 9.0f, imgui_colour(slot_of(t, Slot::knob)));
  constexpr Slot kBars[4] = {Slot::accent1, Slot::accent2, Slot::accent3, Slot::highlight};
  // Integer halving gives each colour two neighbouring bars: k = 0 and 1 take accent1, k = 6 and 7
  // take highlight.
  for (int k = 0; k < 8; ++k) {
    const float bx = x + 64.0f + 9.0f * static_cast<float>(k);
    dl->AddRectFilled(v2(bx, y + 24.0f), v2(bx + 7.0f, y + 32.0f), imgui_colour(slot_of(t, kBars[k / 2])), 1.0f);
  }
  paint_text_str(p, kRightCentre, "C#3", FontId{16.0f, Family::monospace}, slot_of(t, Slot::accent2),
                 v2(x + cw - 22.0f, y + 28.0f));
  paint_text_str(p, kLeftCentre, t.name, FontId{13.0f}, slot_of(t, Slot::text), v2(x + 14.0f, y + 58.0f));
  paint_text_str(p, kLeftCentre, theme_card_status(i, current), FontId{10.0f},
                 slot_of(t, active ? Slot::accent2 : Slot::text_dim), v2(x + 14.0f, y + 73.0f));
  return resp.clicked;
}

// The settings body, the keep-your-chain question and the tour-at-start switch: entries of
// the frame's table, drawn in their rectangles.
void frame_part(const PageCall& c, PageEntry entry, const StoredRect& r) {
  // An entry left null in the table is skipped, and its rectangle simply stays empty.
  if (entry != nullptr) entry({c.frame, c.setter, c.st, r});
}

}  // namespace

void cpu_meter(EditorState& st, const StoredRect& r) {
  // Stored again on every drawn frame. Relaxed order is enough for a lone flag that publishes no
  // other data.
  if (st.shared) st.shared->editor_open.store(1, std::memory_order_relaxed);
  const Painter p = window_painter();
  const CpuFigures cpu = published_cpu_figures(st);
  paint_text_str(p, kLeftCentre, "CPU (share of real time, one core)", FontId{11.0f}, slot_colour(Slot::accent1),
                 v2(r.min_x, r.min_y + 8.0f));
  paint_text_str(p, kRightCentre, cpu_total_text(cpu.total), FontId{11.0f, Family::monospace},
                 slot_colour(Slot::accent2), v2(r.max_x, r.min_y + 8.0f));
  // One scale serves all bars, so their heights can be compared with each other.
  const float scale = cpu_scale(cpu.stages);
  const float w = (r.width() - 54.0f) / static_cast<float>(kCpuStages);
  const float top = r.min_y + 22.0f;
  const float bottom = r.max_y - 18.0f;
  // Equals bottom - top, since 22 + 18 = 40; change the three together or a full bar will miss the
  // top of its track. In a 136-point panel h is 96, and a fraction of 0.5 fills 48 points.
  const float h = r.height() - 40.0f;
  const ImU32 screens = toolkit_colour(Slot::screens);
  const ImU32 accent3 = toolkit_colour(Slot::accent3);
  for (std::size_t i = 0; i < kCpuStages; ++i) {
    const float x = r.min_x + static_cast<float>(i) * (w + 6.0f);
    p.list->AddRectFilled(v2(x, top), v2(x + w, bottom), screens, 4.0f);
    const float f = cpu_bar_fraction(cpu.stages[i], scale);
    if (f > 0.0f) p.list->AddRectFilled(v2(x, bottom - f * h), v2(x + w, bottom), accent3, 4.0f);
    // The number is the unscaled share in percent, painted after the fill so that a tall bar does
    // not cover it.
    paint_text_fmt(p, kCentreCentre, FontId{9.0f, Family::monospace}, slot_colour(Slot::text),
                   v2(x + w * 0.5f, top + 8.0f), "{:.1f}", cpu.stages[i]);
    paint_text_str(p, kCentreCentre, kCpuStageLabels[i], FontId{8.5f}, slot_colour(Slot::text_dim),
                   v2(x + w * 0.5f, bottom + 9.0f));
  }
}

void settings_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& m = c.rect;
  const FrameEntries& e = frame_entries(st);
  const Painter p = window_painter();
  panel_frame(p, m, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "SETTINGS", FontId{20.0f}, slot_colour(Slot::text),
                  v2(m.min_x + 18.0f, m.min_y + 24.0f));

  const StoredRect close{m.max_x - 100.0f, m.min_y + 10.0f, m.max_x - 14.0f, m.min_y + 38.0f};
  const StoredRect tour{close.min_x - 8.0f - 128.0f, close.min_y, close.min_x - 8.0f, close.max_y};
  // The subtitle may run from 140 points in to 10 points before the tour button. For a popup from
  // x = 0 to 800 the tour button starts at 564, which leaves 414; a narrow popup gives 0 instead
  // of a negative width.
  const float subtitle_width = std::max(0.0f, tour.min_x - 10.0f - (m.min_x + 140.0f));
  paint_text_shrunk_str(p, kLeftCentre, "Tuner latency, quality, text size and color theme", FontId{11.5f},
                        slot_colour(Slot::text_dim), v2(m.min_x + 140.0f, m.min_y + 25.0f), subtitle_width);

  frame_part(c, e.settings_popup_body, {m.min_x + 18.0f, m.min_y + 52.0f, m.max_x - 18.0f, m.min_y + 132.0f});
  paint_text_str(p, kLeftCentre, "COLOR THEME  \u00B7  saved with your project and used for new instances",
                 FontId{11.0f}, slot_colour(Slot::accent1), v2(m.min_x + 18.0f, m.min_y + 190.0f));

  const ButtonResponse tour_r = rect_button(tour, "TAKE THE TOUR", true, slot_colour(Slot::accent3));
  if (tour_r.hovered) st.help_line = "QUICK (1 minute) or FULL (every tab and button) walk around CT KAVO";
  if (tour_r.clicked) {
    start_tour(st);
    return;
  }
  if (rect_button(close, "CLOSE", true, slot_colour(Slot::accent2)).clicked) {
    close_page(st, Page::settings);
    return;
  }
  frame_part(c, e.chain_question_setting, {m.max_x - 338.0f, m.min_y + 44.0f, m.max_x - 172.0f, m.min_y + 66.0f});
  frame_part(c, e.tour_at_start_toggle, {m.max_x - 164.0f, m.min_y + 44.0f, m.max_x - 14.0f, m.min_y + 66.0f});
  cpu_meter(st, {m.min_x + 18.0f, m.max_y - 150.0f, m.max_x - 18.0f, m.max_y - 14.0f});

  // Read once before the loop, so a click changes the stored theme but not this frame's
  // comparisons; the chosen card turns ACTIVE on the next frame.
  const std::uint64_t current = project_theme_index(st);
  for (std::size_t i = 0; i < kBuiltinThemes; ++i) {
    if (theme_card(p, theme_card_rect(m, i), i, current)) choose_builtin_theme(st, i);
  }
  custom_theme_tile(st, custom_card_rect(m), current == custom_theme_marker);
}

}  // namespace kavo::editor
