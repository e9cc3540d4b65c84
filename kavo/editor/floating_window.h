// A panel the page draws itself that floats over everything: the toolkit adds no frame,
// background or padding, the place is set every frame, and it comes to the front so its
// clicks win over the page beneath.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "kavo/editor/rect.h"

namespace kavo::editor {

enum class WheelScroll : bool { off, on };

// Opens the panel over `box`; `shadow` is the room left under it for the panel's drop shadow.
// Whatever it returns, end_floating_window() must follow. The wheel scrolls the panel only when
// asked.
inline bool begin_floating_window(const char* id, const StoredRect& box, float shadow,
                                  WheelScroll wheel = WheelScroll::off) {
  ImGui::SetNextWindowPos(ImVec2(box.min_x, box.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(box.width(), box.height() + shadow), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav;
  if (wheel == WheelScroll::off) flags |= ImGuiWindowFlags_NoScrollWithMouse;
  const bool open = ImGui::Begin(id, nullptr, flags);
  if (open) ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  return open;
}
inline void end_floating_window() {
  ImGui::End();
  ImGui::PopStyleVar(2);
}

template <class Body>
void floating_window(const char* id, const StoredRect& box, float shadow, Body&& body) {
  if (begin_floating_window(id, box, shadow)) body();
  end_floating_window();
}

}  // namespace kavo::editor
