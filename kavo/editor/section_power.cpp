/*
 * Draws a section's round on/off button and its hold-to-bypass button, and acts on them. The first
 * writes the section's switch parameter as an undo step. The second touches no parameter: it
 * changes one bit of a shared byte for as long as the pointer holds it. Each hold button notes in
 * the editor state that it was drawn, and the clean-up at the end of the frame relies on that
 * note, so it has to run after all of them.
 */
#include "kavo/editor/section_power.h"

#include <imgui_internal.h>

#include <array>
#include <cmath>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {
namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// The power symbol: an open ring whose 1.4-radian gap is centred on the top, and a stroke
// down into the gap.
void draw_power_symbol(ImDrawList& dl, ImVec2 c, ImU32 col) {
  // Screen y points down, so angles run clockwise from the right and the top is at -1.5708. The
  // arc starts 0.7 past the top, at -0.8708, and ends 0.7 short of it one turn later, at 4.7124 -
  // 0.7 = 4.0124.
  constexpr float kFrom = -0.8708f;
  constexpr float kTo = 4.0124f;
  std::array<ImVec2, 10> pts;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // Ten points make nine equal steps, so the last point lands on the end angle.
    const float a = kFrom + (kTo - kFrom) * static_cast<float>(i) / 9.0f;
    pts[i] = vec(c.x + 6.0f * std::cos(a), c.y + 6.0f * std::sin(a));
  }
  dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), col, ImDrawFlags_None, 1.8f);
  dl.AddLine(vec(c.x, c.y - 7.5f), vec(c.x, c.y - 1.5f), col, 1.8f);
}

}  // namespace

// Returns the state read at the start. In the frame of a click the result, the colour and the help
// therefore still show the old state; the new one appears from the next frame.
bool section_power_button(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const bool on = p.normalized() >= 0.5;
  if (w->SkipItems) return on;
  const ImVec2 pos = w->DC.CursorPos;
  const StoredRect r{pos.x, pos.y, pos.x + 26.0f, pos.y + 26.0f};
  ImGui::ItemSize(vec(26.0f, 26.0f));
  // The parameter's address keeps the ids apart, since every power button uses the same name.
  ImGui::PushID(&p);
  const ButtonResponse resp = button_behaviour(ImGui::GetID("power"), r);
  ImGui::PopID();
  const FrameEntries& e = frame_entries(st);
  e.midi_learn_hook(st, p, resp, r);

  if (resp.clicked) {
    // Recorded before the write, so that the undo step keeps the value from before the click.
    e.record_history_step(st);
    set_param_normalized(st, setter, p, on ? 0.0f : 1.0f);
  }

  ImDrawList& dl = *w->DrawList;
  const ImVec2 c((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f);
  const Slot state = on ? Slot::accent1 : Slot::text_dim;
  if (on) dl.AddCircleFilled(c, 13.0f, toolkit_colour(Slot::accent1, 40));
  dl.AddCircleFilled(c, 11.0f, toolkit_colour(Slot::panels_raised));
  dl.AddCircle(c, 11.0f, toolkit_colour(Slot::edges), 0, 1.0f);
  draw_power_symbol(dl, c, toolkit_colour(state));

  if (resp.hovered) {
    const std::optional<std::string_view> help = hover_help_text(st, p.name());
    st.help_line = power_help_line(p.name(), on, help);
    // The help line above is set for any hovered switch, the card only when there is a help text.
    if (help) st.help_card = HoverCard{p.name(), on ? "ON" : "OFF", std::string(*help), std::string(kPowerUsage)};
  }
  return on;
}

void hold_to_bypass(EditorState& st, std::uint8_t bit, const StoredRect& r, std::string_view section) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  if (w->SkipItems) return;
  // Reached only past the skip test, so a button in a skipped window counts as not drawn.
  st.held_bypass_drawn |= bit;
  ImGui::PushID("hold");
  const ButtonResponse resp = button_behaviour(ImGui::GetCurrentWindow()->GetID(static_cast<int>(bit)), r);
  ImGui::PopID();
  // Held from the press on this button until the pointer button is let go, wherever the
  // pointer has gone meanwhile.
  const bool held = resp.held && ImGui::IsMouseDown(ImGuiMouseButton_Left);
  if (st.shared) {
    const std::uint8_t byte = st.shared->held_bypass.load(std::memory_order_relaxed);
    const std::uint8_t next = held_byte(byte, bit, held);
    // Stored only on a change, so the other frames leave the shared byte alone.
    if (next != byte) st.shared->held_bypass.store(next, std::memory_order_relaxed);
  }

  const Painter p = window_painter();
  const ImVec2 a(r.min_x, r.min_y);
  const ImVec2 b(r.max_x, r.max_y);
  // Held wins over hovered, so the button stays lit while held even if the pointer has left it.
  const ImU32 fill = held           ? toolkit_colour(Slot::highlight, 90)
                     : resp.hovered ? toolkit_colour(Slot::hover)
                                    : toolkit_colour(Slot::panels_raised);
  p.list->AddRectFilled(a, b, fill, 5.0f);
  p.list->AddRect(vec(a.x + 0.5f, a.y + 0.5f), vec(b.x - 0.5f, b.y - 0.5f),
                  toolkit_colour(held ? Slot::highlight : Slot::edges), 5.0f, 0, 1.0f);
  paint_text_str(p, kCentreCentre, held ? "BYPASSED" : "HOLD = BYPASS", FontId{10.5f}, slot_colour(Slot::text),
                 vec((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f));
  if (resp.hovered) st.help_line = hold_help_line(section);
}

// Runs once a frame, after the hold buttons. A button that vanishes while held, for instance on a
// page change, never gets to handle the release, so its bit is dropped here by checking the byte
// against the buttons drawn.
void let_go_undrawn_holds(EditorState& st) {
  if (st.shared) {
    const std::uint8_t byte = st.shared->held_bypass.load(std::memory_order_relaxed);
    const std::uint8_t next = held_byte_after_frame(byte, st.held_bypass_drawn);
    if (next != byte) st.shared->held_bypass.store(next, std::memory_order_relaxed);
  }
  // Empties the record for the next frame; otherwise a button drawn once would count as drawn from
  // then on.
  st.held_bypass_drawn = 0;
}

void section_power_cell(const PageCall& c) {
  EditorState& st = c.st;
  if (!st.params) return;
  ctclap::Param* on = param_by_id(st, section_kind_row(st.section).switch_id, CopyRule::own_table);
  // A section whose switch parameter is not found gets no button.
  if (on == nullptr) return;
  // The button takes its position from the cursor, so the cursor has to be moved first.
  ImGui::SetCursorScreenPos(vec(c.rect.min_x + 14.0f, c.rect.min_y + 10.0f));
  section_power_button(c.setter, st, *on);
}

}  // namespace kavo::editor
