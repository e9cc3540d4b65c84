/*
 * Draws the effect browser as an immediate-mode popup and reports clicks through the shared
 * RackBrowserIO. The effect list is drawn first because a click there moves the cursor, and the
 * header, INIT and preset cells below read that cursor in the same frame. Hovering writes to the
 * editor's help line. Results are only ever set here and not cleared, so the caller has to start
 * with them empty and act on them after the call.
 */
#include "kavo/editor/pages/rack/rack_browser.h"

#include <imgui.h>

#include <cmath>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor::rack {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

constexpr ImGuiWindowFlags kScrollFlags = ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings;

// The list of effects; a click moves the cursor.
void rack_effect_list_rows(const StoredRect& r, RackBrowserIO& io) {
  // A child window opens at the current cursor position, so the cursor has to be placed first.
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  if (ImGui::BeginChild("rk_fx_list", vec(r.width(), r.height()), false, kScrollFlags)) {
    // Taken inside the child, this position moves with its scrolling, and so do the rows placed
    // from it.
    const ImVec2 top = ImGui::GetCursorScreenPos();
    for (std::uint64_t kind = 1; kind <= kRackEffectCount; ++kind) {
      // Kinds count from 1, rows from 0: kind 3 starts 44 below the top. Each row is 19 high,
      // leaving a gap of 3.
      const float y = top.y + 22.0f * static_cast<float>(kind - 1);
      const StoredRect row{top.x, y, top.x + 136.0f, y + 19.0f};
      const std::string label = rack_browser_row_label(kind, io.kind);
      const Colour colour = slot_colour(kind == io.kind ? Slot::accent1 : Slot::accent3);
      // The "row" id repeats on each pass; the pushed kind keeps the buttons distinct.
      ImGui::PushID(static_cast<int>(kind));
      if (themed_button(ImGui::GetID("row"), row, label, kind == io.cursor, colour).clicked) io.cursor = kind;
      ImGui::PopID();
    }
    ImGui::SetCursorScreenPos(top);
    // The rows are placed by rectangle, so this reserves the height to scroll over: 32 rows of 22
    // make 704.
    ImGui::Dummy(vec(136.0f, 704.0f));
  }
  // ImGui needs EndChild even when BeginChild returned false.
  ImGui::EndChild();
}

// The chosen effect's presets, three to a row; a click chooses one.
void rack_preset_cells(EditorState& st, const StoredRect& r, float cw, RackBrowserIO& io) {
  // The vector lasts for this call only, but its pointers lead into the static preset table, so
  // io.chosen stays valid afterwards.
  const std::vector<const RackEffectPreset*> presets = rack_effect_presets(io.cursor);
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  if (ImGui::BeginChild("rk_fx_presets", vec(r.width(), r.height()), false, kScrollFlags)) {
    const ImVec2 top = ImGui::GetCursorScreenPos();
    for (std::size_t n = 0; n < presets.size(); ++n) {
      // Cells fill row by row: n = 4 gives column 1 and row 1, so it sits cw + 6 across and 26
      // down.
      const float x = top.x + (cw + 6.0f) * static_cast<float>(n % 3);
      const float y = top.y + 26.0f * static_cast<float>(n / 3);
      const StoredRect cell{x, y, x + cw, y + 22.0f};
      ImGui::PushID(static_cast<int>(n));
      const ButtonResponse b =
          themed_button(ImGui::GetID("preset"), cell, presets[n]->name, false, slot_colour(Slot::accent3));
      ImGui::PopID();
      if (b.hovered) st.help_line = rack_preset_hover(io.cursor, *presets[n]);
      if (b.clicked) io.chosen = presets[n];
    }
    ImGui::SetCursorScreenPos(top);
    // Reserves nine rows for 25 presets, 234 high; the ninth row holds one cell.
    ImGui::Dummy(vec(1.0f, std::ceil(25.0f / 3.0f) * 26.0f));
  }
  ImGui::EndChild();
}

}  // namespace

void rack_effect_browser(EditorState& st, const StoredRect& r, RackBrowserIO& io) {
  const float x = r.min_x, y = r.min_y, right = r.max_x, bottom = r.max_y;
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  // The shadow, shifted 5 down, goes first because later shapes paint over earlier ones.
  dl.AddRectFilled(vec(x, y + 5.0f), vec(right, bottom + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
  dl.AddRectFilled(vec(x, y), vec(right, bottom), toolkit_colour(Slot::panels), 10.0f);
  dl.AddRect(vec(x, y), vec(right, bottom), toolkit_colour(Slot::accent3), 10.0f, 0, 1.5f);
  paint_text(painter, kLeftCentre, rack_browser_title(io.slot_number, io.kind), FontId{13.0f}, slot_colour(Slot::text),
             vec(x + 12.0f, y + 16.0f));
  if (themed_button(ImGui::GetID("rkclose"), {right - 76.0f, y + 6.0f, right - 8.0f, y + 28.0f}, "CLOSE", false,
                    slot_colour(Slot::text_dim))
          .clicked) {
    io.close = true;
  }

  rack_effect_list_rows({x + 10.0f, y + 34.0f, x + 160.0f, bottom - 8.0f}, io);

  paint_text(painter, kLeftCentre, rack_browser_header(io.cursor), FontId{11.0f}, slot_colour(Slot::accent1),
             vec(x + 172.0f, y + 44.0f));
  if (const std::optional<std::string_view> note = rack_browser_note(io.cursor, io.kind)) {
    paint_text_str(painter, kRightCentre, *note, FontId{10.0f}, slot_colour(Slot::highlight),
                   vec(right - 12.0f, y + 44.0f));
  }
  const ButtonResponse init = themed_button(ImGui::GetID("rkinit"), {x + 172.0f, y + 56.0f, x + 372.0f, y + 78.0f},
                                            rack_init_label(io.cursor), false, slot_colour(Slot::highlight));
  if (init.hovered) st.help_line = rack_init_hover(io.cursor, io.slot_number);
  // Reports the effect under the cursor, which may differ from the one in the slot.
  if (init.clicked) io.init_none = io.cursor;
  const ButtonResponse none = themed_button(ImGui::GetID("rknone"), {x + 378.0f, y + 56.0f, x + 528.0f, y + 78.0f},
                                            "NONE  (empty slot)", io.kind == 0, slot_colour(Slot::text_dim));
  if (none.hovered) st.help_line = rack_none_hover(io.slot_number);
  // Zero is a real answer here, meaning an empty slot; an unset optional means neither button was
  // clicked.
  if (none.clicked) io.init_none = 0;

  rack_preset_cells(st, {x + 172.0f, y + 86.0f, right - 8.0f, bottom - 8.0f}, rack_preset_cell_width(x, right), io);
}

}  // namespace kavo::editor::rack
