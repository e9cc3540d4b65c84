// A panel the page draws itself that floats over everything: the toolkit adds no frame,
// background or padding, the place is set every frame, and it comes to the front so its
// clicks win over the page beneath.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "kavo/editor/rect.h"

namespace kavo::editor {

// `shadow` is the room left under `box` for the panel's drop shadow.
template <class Body>
void floating_window(const char* id, const StoredRect& box, float shadow, Body&& body) {
  ImGui::SetNextWindowPos(ImVec2(box.min_x, box.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(box.width(), box.height() + shadow), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin(id, nullptr, kFlags)) {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    body();
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
}

}  // namespace kavo::editor
