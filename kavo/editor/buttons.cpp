/*
 * Hit-tests and paints the editor's buttons, once per frame and per call. An id and a rectangle go
 * through button_behaviour for the mouse state, then through register_help, which can turn a MIDI
 * press into a click, and the painters pick their colours partly from the result. The hit test has
 * to come first, because the help registry is handed the id and the right-click it found. No state
 * is kept here; it lives in ImGui and the widget context.
 */
#include "kavo/editor/buttons.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kavo/editor/help_registry.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/widget_context.h"

namespace kavo::editor {
namespace {

ImRect im(const StoredRect& r) { return ImRect(r.min_x, r.min_y, r.max_x, r.max_y); }

// Casting a NaN, an infinity or a float beyond the int range is undefined, so non-finite input
// becomes 0 and the rest is held within 2.0e9, just under the int limit. The cast drops the
// fraction: 12.9 gives 12.
int truncated(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
}

// 0.9 of every channel, alpha included, rounded.
Colour dimmed(Colour c) {
  auto s = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * 0.9f + 0.5f, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), s(c.a)};
}

}  // namespace

ButtonResponse button_behaviour(ImGuiID id, const StoredRect& r) {
  ButtonResponse out;
  out.id = id;
  out.rect = r;
  const ImRect bb = im(r);
  if (!ImGui::ItemAdd(bb, id)) return out;
  out.clicked = ImGui::ButtonBehavior(bb, id, &out.hovered, &out.held);
  out.secondary_clicked = out.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  return out;
}

ButtonResponse register_help(const StoredRect& rect, std::string_view label, ButtonResponse r) {
  HelpRegistry* reg = widget_context().help;
  if (reg == nullptr) return r;
  // Without an ImGui context or window the button's own rectangle stands in for the clip. The
  // context is tested first because the window lookup reads it.
  StoredRect clip = rect;
  if (ImGui::GetCurrentContext() != nullptr && ImGui::GetCurrentWindowRead() != nullptr) {
    const ImDrawList* dl = ImGui::GetWindowDrawList();
    clip = StoredRect{dl->GetClipRectMin().x, dl->GetClipRectMin().y, dl->GetClipRectMax().x, dl->GetClipRectMax().y};
  }
  // A MIDI press can set the click, but its absence does not clear one made by the mouse.
  if (register_button(*reg, rect, clip, r.id, label, r.secondary_clicked)) r.clicked = true;
  return r;
}

void clear_hover_help() {
  if (HelpRegistry* reg = widget_context().help) reg->learn.reset();
}

ButtonResponse themed_button(ImGuiID id, const StoredRect& r, std::string_view caption, bool own_colour,
                             Colour colour) {
  if (!caption.empty() && r.width() > 0.0f && r.height() > 0.0f) tour_anchor(caption, r);
  const ButtonResponse resp = register_help(r, caption, button_behaviour(id, r));

  const Painter p = window_painter();
  const ImVec2 a(r.min_x, r.min_y);
  const ImVec2 b(r.max_x, r.max_y);
  const ImU32 fill = own_colour     ? imgui_colour(colour, 60)
                     : resp.hovered ? toolkit_colour(Slot::hover)
                                    : toolkit_colour(Slot::panels_raised);
  p.list->AddRectFilled(a, b, fill, 6.0f);
  const ImU32 edge = own_colour ? imgui_colour(colour) : toolkit_colour(Slot::edges);
  // Half a pixel inwards puts the one-pixel line on pixel centres.
  p.list->AddRect(ImVec2(a.x + 0.5f, a.y + 0.5f), ImVec2(b.x - 0.5f, b.y - 0.5f), edge, 6.0f, 0, 1.0f);
  const Colour text = own_colour ? slot_colour(Slot::text) : dimmed(slot_colour(Slot::text));
  paint_text_shrunk_str(p, kCentreCentre, caption, FontId{12.5f}, text, ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f),
                        r.width() - 8.0f);
  return resp;
}

// Two buttons in one ID scope with the same truncated left, top and height share an identity:
// lefts of 10.2 and 10.9 both count as 10. Each PushID needs its PopID.
ImGuiID rect_button_id(const StoredRect& r) {
  ImGui::PushID("btn");
  ImGui::PushID(truncated(r.min_x));
  ImGui::PushID(truncated(r.min_y));
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(truncated(r.height()));
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
  return id;
}

ButtonResponse rect_button(const StoredRect& r, std::string_view caption, bool own_colour, Colour colour) {
  return themed_button(rect_button_id(r), r, caption, own_colour, colour);
}

ButtonResponse square_button(std::string_view caption) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  if (w->SkipItems) return {};
  const ImVec2 size(26.0f, 26.0f);
  // Read before ItemSize, which moves the cursor on past the button.
  const ImVec2 pos = w->DC.CursorPos;
  const StoredRect r{pos.x, pos.y, pos.x + size.x, pos.y + size.y};
  ImGui::ItemSize(size);
  const ImGuiID id = w->GetID(caption.data(), caption.data() + caption.size());
  const ButtonResponse resp = register_help(r, caption, button_behaviour(id, r));

  const Painter p = window_painter();
  const ImVec2 a(r.min_x, r.min_y);
  const ImVec2 b(r.max_x, r.max_y);
  p.list->AddRectFilled(a, b, toolkit_colour(resp.hovered ? Slot::hover_bright : Slot::panels_raised), 5.0f);
  p.list->AddRect(ImVec2(a.x + 0.5f, a.y + 0.5f), ImVec2(b.x - 0.5f, b.y - 0.5f), toolkit_colour(Slot::edges), 5.0f, 0,
                  1.0f);
  paint_text_str(p, kCentreCentre, caption, FontId{12.0f}, slot_colour(Slot::text),
                 ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f));
  return resp;
}

}  // namespace kavo::editor
