#include "kavo/editor/status_line.h"

#include <imgui_internal.h>

#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/update/update_check.h"

namespace kavo::editor {

void draw_status_line(const PageCall& c) {
  EditorState& st = c.st;
  const FrameEntries& e = frame_entries(st);
  const StoredRect& r = c.rect;
  const std::uint64_t solo = st.shared ? st.shared->solo_mask.load(std::memory_order_relaxed) : 0;
  // A failed frame's message outlives the hint emptying at the start of each frame for a while.
  std::string_view hint = st.help_line;
  if (hint.empty() && !st.failure_line.empty() && c.frame.time() < st.failure_until) hint = st.failure_line;
  const StatusLine line =
      status_line_text(hint, solo != 0, solo != 0 ? e.joined_section_names(solo) : std::string(), st.update_notice,
                       st.update_notice || solo != 0 ? std::string() : e.chain_order_text(st));
  const Painter p = window_painter();
  const FontId font{kStatusTextSize};
  const std::string shown = cut_status_text(toolkit_measure(), line.text, font, r.width() - 28.0f);
  paint_text_str(p, kLeftCentre, shown, font, slot_colour(status_colour(line.kind, shown)),
                 ImVec2(r.min_x + 14.0f, r.max_y - 16.0f));
  if (line.kind != StatusKind::update) return;

  // HIDE, then the rest of the line as the way to the download page.
  const StoredRect hide{r.max_x - 60.0f, r.max_y - 26.0f, r.max_x - 14.0f, r.max_y - 6.0f};
  const ButtonResponse h = button_behaviour(ImGui::GetID("upd_hide"), hide);
  paint_text_str(p, kCentreCentre, update::kHideLabel, FontId{10.5f},
                 slot_colour(h.hovered ? Slot::text : Slot::text_dim),
                 ImVec2((hide.min_x + hide.max_x) * 0.5f, (hide.min_y + hide.max_y) * 0.5f));
  const StoredRect go{r.min_x + 14.0f, r.max_y - 26.0f, r.max_x - 60.0f, r.max_y - 6.0f};
  const ButtonResponse g = button_behaviour(ImGui::GetID("upd_go"), go);
  if (g.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (h.clicked) {
    e.dismiss_update();
    st.update_notice.reset();
  } else if (g.clicked) {
    // Only the configured page, and only over https; nothing the server sent is opened.
    if (const auto page = update::update_page_url()) e.open_url(*page);
  }
}

}  // namespace kavo::editor
