// The HISTORY page: every stored undo step, newest first, each a button that brings it back.
#pragma once

#include <cstddef>
#include <optional>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

inline constexpr std::string_view kHistorySubtitle =
    "Newest at the top \u00B7 click any step to hear it \u00B7 every step stays (the last 50 are kept)";

void history_page(const PageCall& c);
// The rows of the scroll area from its content origin, `width` wide; the step a click asks for.
std::optional<std::size_t> history_rows(EditorState& st, float left, float top, float width);

}  // namespace kavo::editor
