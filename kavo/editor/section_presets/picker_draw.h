// The section preset picker in the header of a section page (◀ name ▶) and the popup its
// middle button opens. The rules live in picker_rules.h and popup_rules.h.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/section_presets/popup_rules.h"

namespace kavo::editor {

// Draws the picker in `c.rect` for the section's display name, runs its popup while open and
// carries out what the popup hands back in the same frame.
void section_preset_picker(const PageCall& c, std::string_view section);

// What the popup asks of the picker.
struct SectionPresetAction {
  enum class Kind : std::uint8_t { none, apply_factory, apply_user, remove };
  Kind kind = Kind::none;
  const section_presets::SectionPresetDef* factory = nullptr;
  std::size_t user = 0;
};
struct SectionPopupResponse {
  bool save = false;
  bool close = false;
  SectionPresetAction action;
  StoredRect area;
};

struct SectionPopupInput {
  std::string_view section;
  std::span<const SectionPresetCategory> categories;
  std::span<const UserPresetRef> users;
  std::size_t factory_presets = 0;
  const std::optional<std::string>& current;
};
// One frame of the popup over the screen; its category and search live in the section's
// memory, the name box in the state.
SectionPopupResponse section_preset_popup(EditorState& st, const SectionPopupInput& in);

}  // namespace kavo::editor
