/*
 * Draws the undo steps as a scrolling column of buttons and brings back the step that was clicked.
 * history_page paints the frame, opens a child region and lets history_rows place the buttons; the
 * texts and jump targets come from history_row_texts. A click travels back as a step index and is
 * acted on only after the child is closed.
 */
#include "kavo/editor/history/history_page.h"

#include <imgui.h>

#include <algorithm>

#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/history/history_rules.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

}  // namespace

std::optional<std::size_t> history_rows(EditorState& st, float left, float top, float width) {
  std::optional<std::size_t> jump;
  const std::vector<HistoryRow> rows = history_row_texts(st, snapshot_values(st));
  float y = top;
  for (const HistoryRow& row : rows) {
    const StoredRect r{left, y, left + width, y + kHistoryRowHeight};
    const Colour colour = slot_colour(row.selected ? Slot::accent1 : Slot::accent3);
    const ButtonResponse b = rect_button(r, row.text, row.selected, colour);
    // A row without a step, such as NOW or the step already applied, still draws as a button, but
    // its click is dropped.
    if (b.clicked && row.step) jump = row.step;
    y += kHistoryRowPitch;
  }
  return jump;
}

void history_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& rect = c.rect;
  if (!(rect.width() > 0.0f && rect.height() > 0.0f)) return;
  const Painter p = window_painter();
  panel_frame(p, rect, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "HISTORY", FontId{20.0f}, slot_colour(Slot::text),
                  vec(rect.min_x + 18.0f, rect.min_y + 24.0f));
  paint_text_str(p, kLeftCentre, kHistorySubtitle, FontId{11.5f}, slot_colour(Slot::text_dim),
                 vec(rect.min_x + 130.0f, rect.min_y + 25.0f));
  const StoredRect close{rect.max_x - 100.0f, rect.min_y + 10.0f, rect.max_x - 14.0f, rect.min_y + 38.0f};
  if (themed_button(ImGui::GetID("history_close"), close, "CLOSE", true, slot_colour(Slot::accent2)).clicked)
    close_page(st, Page::history);

  const StoredRect area{rect.min_x + 16.0f, rect.min_y + 52.0f, rect.max_x - 16.0f, rect.max_y - 16.0f};
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  std::optional<std::size_t> jump;
  ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
  if (ImGui::BeginChild("history_scroll", vec(area.width(), area.height()), false, ImGuiWindowFlags_NoBackground)) {
    // Read before Dummy moves the cursor. Dummy then reserves the full content height, which gives
    // the child its scroll range, since the rows are placed by absolute rectangles.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImGui::Dummy(vec(std::max(area.width() - 20.0f, 1.0f), history_content_height(st)));
    jump = history_rows(st, origin.x, origin.y, area.width() - 20.0f);
  }
  // EndChild must be called even when BeginChild returned false.
  ImGui::EndChild();
  if (st.history.snapshots.empty())
    paint_text_str(p, kCentreCentre, "No changes yet.", FontId{13.0f}, slot_colour(Slot::text_dim),
                   vec((area.min_x + area.max_x) * 0.5f, (area.min_y + area.max_y) * 0.5f));
  // Done last, so that the rows of this frame all describe the same history.
  if (jump) undo_redo(st, c.setter, *jump);
}

}  // namespace kavo::editor
