/*
 * Draws a section's padlock and, on a click, adds the section's name to the "locks" list or takes
 * it out. Nothing is kept here between frames: the list is read afresh each time and decides both
 * the picture and what a click does.
 */
#include <imgui.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

// The section panel passes the name of the parameters' owner, so the PITCH EDIT page shows and
// toggles TUNE's lock.
void section_lock_button(EditorState& st, const StoredRect& rect, std::string_view section) {
  using Locks = std::vector<std::string>;
  const auto locks = st.read_field<Locks>("locks");
  const bool locked = locks && std::ranges::find(*locks, section) != locks->end();

  ImGui::PushID("lock");
  const ImGuiID id = ImGui::GetID(section.data(), section.data() + section.size());
  ImGui::PopID();
  const std::string label = fmt::format("Lock {}", section);
  const ButtonResponse b = register_help(rect, label, button_behaviour(id, rect));

  const ImU32 colour = toolkit_colour(locked ? Slot::highlight : b.hovered ? Slot::text : Slot::text_dim);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float cx = (rect.min_x + rect.max_x) * 0.5f;
  const float cy = (rect.min_y + rect.max_y) * 0.5f;
  dl->AddRectFilled(ImVec2(cx - 7.0f, cy + 3.0f - 5.0f), ImVec2(cx + 7.0f, cy + 3.0f + 5.0f), colour, 2.0f);
  std::array<ImVec2, 5> shackle{};
  for (std::size_t i = 0; i < shackle.size(); ++i) {
    // The angles run from pi to 2 pi in quarter steps. With y growing downwards that is the upper
    // half circle, its top at i = 2: (cx, cy - 6.5).
    const float a = std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / 4.0f);
    shackle[i] = ImVec2(cx + 4.5f * std::cos(a), cy - 2.0f + 4.5f * std::sin(a));
    if (!locked) shackle[i] = ImVec2(shackle[i].x + 4.0f, shackle[i].y - 2.0f);
  }
  dl->AddPolyline(shackle.data(), static_cast<int>(shackle.size()), colour, 0, 2.0f);

  if (b.hovered)
    st.help_line =
        fmt::format("{} lock: {} \u00b7 locked sections are not changed by presets, scenes, A/B, templates or Random",
                    section, locked ? "ON" : "off");
  if (b.clicked) {
    st.edit_field<Locks>("locks", [&](Locks& v) {
      if (locked) {
        // Erases every equal entry, so one click unlocks even a name listed twice.
        std::erase(v, std::string(section));
      } else {
        v.emplace_back(section);
      }
    });
  }
}

}  // namespace kavo::editor
