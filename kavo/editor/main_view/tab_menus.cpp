/*
 * Draws the strip's menus with ImGui and reports what was picked instead of carrying it out.
 * begin_tab_menu pushes a shared look and opens the popup; only after it returns true may the
 * contents be drawn, and end_tab_menu must then close the popup and pop the look. The section and
 * copy menus raise flags in the caller's asks struct, while the tab options go by mutable
 * reference to the shared option menus. What this code keeps between frames is the draft of a
 * copy's name, held in MainViewState.
 */
#include "kavo/editor/main_view/tab_menus.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/tab_options.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// ImGui::MenuItem needs a terminated string, which a string_view does not promise, hence the copy.
bool item(std::string_view label) {
  const std::string text(label);
  return ImGui::MenuItem(text.c_str());
}

// Refers to the item drawn just before, so it must directly follow that item. The "%.*s" form
// bounds the length and keeps a percent sign in the text from being read as a format.
void hover_text(std::string_view text) {
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%.*s", static_cast<int>(text.size()), text.data());
}

void label(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

// The menu's name inside its frame, in the colour of the other popups' headers.
void title(std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::accent1));
  label(text);
  ImGui::PopStyleColor();
}

// This and kLookVars must equal the number of colour and variable pushes in push_menu_look. A push
// added there without raising its count leaves ImGui's style stack unbalanced.
constexpr int kLookColours = 2;
// The width the copy menu takes, with its options and rename rows, and a margin.
constexpr float kMenuRoom = 340.0f;
constexpr int kLookVars = 6;

void push_menu_look() {
  // Opaque whatever the palette's panel alpha: nothing under the menu may show through.
  ImGui::PushStyleColor(ImGuiCol_PopupBg, toolkit_colour(Slot::panels) | IM_COL32_A_MASK);
  ImGui::PushStyleColor(ImGuiCol_Border, toolkit_colour(Slot::accent2));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 1.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, 10.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(12.0f, 10.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 6.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6.0f, 3.0f));
}

void pop_menu_look() {
  ImGui::PopStyleVar(kLookVars);
  ImGui::PopStyleColor(kLookColours);
}

}  // namespace

// The look is pushed first because BeginPopup already uses the padding, border and rounding. On
// false it has been popped again, so end_tab_menu must not be called. In a window 1000 wide a tab
// at 900 opens its menu at 660; in one 300 wide the limit would be -40, so the menu starts at 4.
bool begin_tab_menu(const char* popup, const StoredRect& tab) {
  // Under the tab, moved left as far as the widest menu needs to stay inside the window.
  const float x = std::max(std::min(tab.min_x, ImGui::GetIO().DisplaySize.x - kMenuRoom), 4.0f);
  ImGui::SetNextWindowPos(ImVec2(x, tab.max_y + 4.0f), ImGuiCond_Appearing);
  push_menu_look();
  if (ImGui::BeginPopup(popup, ImGuiWindowFlags_NoMove)) return true;
  pop_menu_look();
  return false;
}

void end_tab_menu() {
  ImGui::EndPopup();
  pop_menu_look();
}

// Flags are raised but never cleared here, so the caller must pass a fresh struct each frame or an
// old request would repeat.
void section_tab_menu(std::string_view name, model::CopyOpt* options, bool copyable, bool locked,
                      SectionMenuAsks& asks) {
  title(name);
  if (item(kMidiLearnItem)) asks.midi_learn = true;
  if (options != nullptr) {
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    section_tab_options_menu(*options, name, true);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
  }
  if (copyable) {
    if (item(duplicate_item(name))) asks.duplicate = true;
    hover_text(kDuplicateHover);
  }
  if (item(lock_item(locked))) asks.toggle_lock = true;
}

void copy_tab_menu(EditorState& st, std::string_view name, CopyRef copy, model::CopyOpt& options, bool frozen,
                   CopyMenuAsks& asks) {
  title(name);
  if (item(kMidiLearnItem)) asks.midi_learn = true;
  ImGui::Dummy(ImVec2(0.0f, 6.0f));
  copy_tab_options_menu(options, copy.copy_kind, copy.copy_number, true);
  ImGui::Dummy(ImVec2(0.0f, 6.0f));

  // The text being typed lives under the field's own identity, so closing the menu without
  // Enter keeps it for the next time the menu opens.
  ImGui::PushID("copyname");
  // The copy's kind and number are part of the identity, so each copy has its own draft and its
  // own text field.
  ImGui::PushID(copy.copy_kind);
  ImGui::PushID(copy.copy_number);
  // The key hashes the whole ID stack, so it has to be taken while the three pushes above are in
  // force.
  const ImGuiID key = ImGui::GetID("#");
  auto draft = page_state<MainViewState>(st).copy_name_drafts.find(key);
  if (draft == page_state<MainViewState>(st).copy_name_drafts.end())
    draft = page_state<MainViewState>(st).copy_name_drafts.emplace(key, std::string(name)).first;
  label("name");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(110.0f);
  // Enter sends the text with kKeepColour, so renaming by keyboard picks no new colour.
  if (ImGui::InputText("##name", &draft->second, ImGuiInputTextFlags_EnterReturnsTrue))
    asks.rename = std::pair{draft->second, kKeepColour};

  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Runs one past the palette size: swatch 0 is the theme's accent3, and swatch i shows
  // kCopyColours[i - 1].
  for (std::uint8_t i = 0; i <= kCopyColours.size(); ++i) {
    if (i > 0) ImGui::SameLine(0.0f, 2.0f);
    ImGui::PushID(i);
    const bool clicked = ImGui::InvisibleButton("swatch", ImVec2(16.0f, 16.0f));
    ImGui::PopID();
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImU32 fill = i == 0 ? toolkit_colour(Slot::accent3) : imgui_colour(colour_of(kCopyColours[i - 1u]));
    dl->AddCircleFilled(ImVec2(a.x + 8.0f, a.y + 8.0f), 6.0f, fill);
    // A colour click also sends the draft, so text typed but not yet confirmed becomes the name
    // along with the colour.
    if (clicked) asks.rename = std::pair{draft->second, i};
  }
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
  // A name handed on is the copy's own from now: the next opening starts from it.
  if (asks.rename) page_state<MainViewState>(st).copy_name_drafts.erase(key);

  if (item(duplicate_item(name))) asks.duplicate = true;
  if (item(reset_item(name))) asks.reset = true;
  if (item(freeze_item(name, frozen))) asks.toggle_freeze = true;
  hover_text(kFreezeHover);
  if (item(delete_item(name))) asks.remove = true;
}

std::optional<std::uint8_t> add_section_menu(float width, float height, const CopyList& copies) {
  // Reserves the panel's area in the layout first; everything after is painted over it at absolute
  // positions. The shadow, the fill and the border follow in that order, since later shapes cover
  // earlier ones.
  ImGui::Dummy(ImVec2(width, height));
  const ImVec2 at = ImGui::GetItemRectMin();
  const float left = at.x, top = at.y;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(ImVec2(left, top + 5.0f), ImVec2(left + width, top + height + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
  dl->AddRectFilled(ImVec2(left, top), ImVec2(left + width, top + height), toolkit_colour(Slot::panels), 10.0f);
  dl->AddRect(ImVec2(left, top), ImVec2(left + width, top + height), toolkit_colour(Slot::accent2), 10.0f, 0, 1.5f);
  const Painter painter = window_painter();
  paint_text_str(painter, kLeftCentre, "ADD A SECTION", FontId{11.0f}, slot_colour(Slot::accent1),
                 ImVec2(left + 12.0f, top + 18.0f));

  std::optional<std::uint8_t> chosen;
  const auto rows = add_section_rows(copies);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are 23 high with a gap of 3, so n rows end 31 + 26 * n below the top. The caller's
    // height has to cover that, as nothing here clips or scrolls.
    const float y = top + 34.0f + 26.0f * static_cast<float>(i);
    const StoredRect r{left + 8.0f, y, left + width - 8.0f, y + 23.0f};
    const ButtonResponse b = register_help(r, rows[i].label, button_behaviour(rect_button_id(r), r));
    dl->AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y),
                      toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised), 6.0f);
    dl->AddRect(ImVec2(r.min_x + 0.5f, r.min_y + 0.5f), ImVec2(r.max_x - 0.5f, r.max_y - 0.5f),
                toolkit_colour(Slot::edges), 6.0f, 0, 1.0f);
    paint_text_shrunk_str(painter, kCentreCentre, rows[i].label, FontId{12.5f}, slot_colour(rows[i].colour),
                          ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f), r.width() - 8.0f);
    // A used-up row still draws and shows its hover but chooses nothing. The row index is returned
    // as the copy kind, so add_section_rows must list its rows in copy-kind order.
    if (b.clicked && !rows[i].used_up) chosen = static_cast<std::uint8_t>(i);
  }
  return chosen;
}

}  // namespace kavo::editor
