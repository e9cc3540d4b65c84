// The options block of a section tab's and a copy tab's right-click menu: in line or parallel
// and the parallel level, the channel, the FOLLOW condition and its line, level match, trim and
// phase. Drawn inside an open menu with the toolkit's own menu widgets; it edits the record in
// place and the menu's owner stores it.
#pragma once

#include <cstdint>
#include <string_view>

#include "kavo/model/copy_opt.h"

namespace kavo::editor {

// Keyed "secopts" and the section's name, so each section's FOLLOW list keeps its own state.
void section_tab_options_menu(model::CopyOpt& opt, std::string_view section, bool show_parallel);
// Keyed "copyopts", the copy's kind index and its number.
void copy_tab_options_menu(model::CopyOpt& opt, std::uint8_t copy_kind, std::uint8_t copy_number, bool show_parallel);

}  // namespace kavo::editor
