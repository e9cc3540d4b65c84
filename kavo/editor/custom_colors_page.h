// The CUSTOM COLORS page, the chooser's custom tile that opens it, and the list of built-in
// themes it starts from. The page's state and rules are in custom_colors_state.h.
#pragma once

#include <cstddef>
#include <optional>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// The fourteenth card of the theme chooser; a click opens the page on a fresh state.
void custom_theme_tile(EditorState& st, const StoredRect& r, bool selected);
// The page in the frame's middle area; the frame's entry for CUSTOM COLORS.
void custom_colors_page(const PageCall& c);
// The list of built-in themes in the popup opened by the last item; the row clicked this
// frame, if any. The marked row's name is drawn in "Accent 3".
std::optional<std::size_t> theme_list_popup(float width, std::size_t marked);

}  // namespace kavo::editor
