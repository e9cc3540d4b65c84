// What the right-click menu of a user preset does: export it alone, rename it, delete it, and
// when the menu closes. Editor thread only; no GUI toolkit here.
#pragma once

#include <string_view>

#include "kavo/editor/editor_state.h"

namespace kavo::editor {

inline constexpr std::string_view kExportHover =
    "Save just this preset as an .ctkavo file to send to an artist or another studio (they import it in PRESETS > "
    "PACKS)";

// Writes the named user preset as a pack of its own and reports the file or the failure.
void export_single_preset(EditorState& st, std::string_view name);

enum class RenameOutcome { closed, refused };
// The rename buffer, trimmed, becomes the preset's name: a blank or unchanged name closes the
// menu silently; a name another user or factory preset has is refused with a message.
RenameOutcome rename_user_preset(EditorState& st, std::string_view old_name, std::string_view typed);

// Removes every user preset and favourite of that name and writes both lists.
void delete_user_preset(EditorState& st, std::string_view name);

// Whether the menu closes at the end of a frame: an action asked for it, Escape, or a press
// outside it while it opened the frame in mode 0.
bool preset_menu_closes(bool action_closed, bool escape, bool pressed_outside, std::uint8_t mode_at_start);

}  // namespace kavo::editor
