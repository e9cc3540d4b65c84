#include "kavo/editor/frame.h"

#include <cmath>
#include <limits>

#include "ui/fonts.h"

namespace kavo::editor {

LayoutContext& layout_context() {
  thread_local LayoutContext ctx;
  return ctx;
}

ImU32 imgui_colour(Colour c) { return IM_COL32(c.r, c.g, c.b, c.a); }
ImU32 imgui_colour(Colour c, std::uint8_t alpha) { return IM_COL32(c.r, c.g, c.b, alpha); }

namespace {

constexpr std::size_t kBackgroundTop = 0;
constexpr std::size_t kBackgroundBottom = 1;
constexpr std::size_t kAccent2 = 14;
constexpr std::size_t kTextDim = 18;

void begin_layout(float text_scale) {
  LayoutContext& lc = layout_context();
  lc.text_scale = text_scale;
  constexpr float big = std::numeric_limits<float>::max();
  lc.region = StoredRect{-big, -big, big, big};
  std::swap(lc.previous_claims, lc.claims);
  lc.claims.clear();
}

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
  // 1. Layout context.
  begin_layout(st.font_scale);
  // 2. Counters: the audio side's watch on the editor, and ours.
  if (st.shared) st.shared->editor_heartbeat.fetch_add(1, std::memory_order_relaxed);
  ++st.frame_counter;
  // 5. Background.
  const Theme t = theme_palette();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  paint_background(dl, panel_min, panel_max, t);
  paint_failure_line(dl, panel_min, panel_max, frame.time(), st, t);
}

}  // namespace kavo::editor
