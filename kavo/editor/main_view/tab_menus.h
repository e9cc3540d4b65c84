// The chain strip's menus: the right-click menus of a section tab and of a copy tab, and the
// ADD A SECTION list the "+" button opens. They draw inside a popup the strip has begun and
// only hand back what was asked for; the strip carries it out (copy_actions.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/model/copy_opt.h"

namespace kavo::editor {

// A tab's right-click menu window, dressed as the product's other popups (the panel colour,
// opaque, an accent border, room around its items) and opening under the tab, clear of the
// strip. True while it is open: the caller fills it and closes it with `end_tab_menu`.
bool begin_tab_menu(const char* popup, const StoredRect& tab);
void end_tab_menu();

struct SectionMenuAsks {
  bool midi_learn = false;
  bool duplicate = false;
  bool toggle_lock = false;
};
// `options` null: the section has none. `copyable`: it offers "Duplicate".
void section_tab_menu(std::string_view name, model::CopyOpt* options, bool copyable, bool locked,
                      SectionMenuAsks& asks);

struct CopyMenuAsks {
  bool midi_learn = false;
  std::optional<std::pair<std::string, std::uint8_t>> rename;  // (text, colour 0..8 or 255)
  bool duplicate = false;
  bool reset = false;
  bool toggle_freeze = false;
  bool remove = false;
};
void copy_tab_menu(EditorState& st, std::string_view name, CopyRef copy, model::CopyOpt& options, bool frozen,
                   CopyMenuAsks& asks);

// The ADD A SECTION panel, `width` x `height` at the layout cursor: the chosen copy kind, if any.
std::optional<std::uint8_t> add_section_menu(float width, float height, const CopyList& copies);

}  // namespace kavo::editor
