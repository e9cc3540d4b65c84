#include "kavo/editor/frame.h"

#include <cmath>
#include <limits>

#include "kavo/editor/midi_actions.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/widget_context.h"
#include "ui/fonts.h"

namespace kavo::editor {

namespace {

constexpr std::size_t kBackgroundTop = 0;
constexpr std::size_t kBackgroundBottom = 1;
constexpr std::size_t kAccent2 = 14;
constexpr std::size_t kTextDim = 18;

void paint_background(ImDrawList& dl, ImVec2 a, ImVec2 b, const Theme& t) {
  const ImU32 top = imgui_colour(t.slots[kBackgroundTop]);
  const ImU32 bottom = imgui_colour(t.slots[kBackgroundBottom]);
  dl.AddRectFilledMultiColor(a, b, top, top, bottom, bottom);
  // Faint lines that crowd towards the bottom edge.
  const ImU32 line = imgui_colour(t.slots[kAccent2], 10);
  for (int i = 0; i < 14; ++i) {
    const float y = b.y - 4.0f * std::pow(static_cast<float>(i), 1.6f);
    dl.AddLine(ImVec2(a.x, y), ImVec2(b.x, y), line, 1.0f);
  }
}

// Until the full status line exists, the line shows what a failed frame left.
void paint_failure_line(ImDrawList& dl, ImVec2 a, ImVec2 b, double now, const EditorState& st, const Theme& t) {
  if (st.failure_line.empty() || !(now < st.failure_until)) return;
  constexpr float size = 11.5f;
  ImFont* f = ctui::font_for(ctui::FontFamily::sans, size);
  if (f == nullptr) return;
  const float y = b.y - 16.0f - size * 0.5f;
  dl.AddText(f, size, ImVec2(a.x + 14.0f, y), imgui_colour(t.slots[kTextDim]), st.failure_line.data(),
             st.failure_line.data() + st.failure_line.size());
}

}  // namespace

void draw_editor_frame(ctui::Frame& frame, ImVec2 panel_min, ImVec2 panel_max, ctclap::ParamSetter& /*setter*/,
                       EditorState& st) {
  // 1. Text fitting starts over with this editor's own claims, bound with its help registry
  // for the length of the frame.
  begin_fit_frame(st.text_fit, st.font_scale);
  const WidgetScope widgets(&st.text_fit, &st.help_registry);
  // 2. Counters: the audio side's watch on the editor, and ours.
  if (st.shared) st.shared->editor_heartbeat.fetch_add(1, std::memory_order_relaxed);
  ++st.frame_counter;
  // 4. A fresh help registry with what MIDI pressed since the last frame.
  poll_midi_actions(st);
  // 5. Background.
  const Theme t = theme_palette();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  paint_background(dl, panel_min, panel_max, t);
  // 8. The anchors describe this frame only.
  clear_tour_anchors();
  // 15-16. Everything after the page is at scope 0; then the collected buttons move out.
  set_action_scope(st, 0);
  set_fit_region(st.text_fit, StoredRect{panel_min.x, panel_min.y, panel_max.x, panel_max.y});
  collect_midi_actions(st);
  paint_failure_line(dl, panel_min, panel_max, frame.time(), st, t);
}

}  // namespace kavo::editor
