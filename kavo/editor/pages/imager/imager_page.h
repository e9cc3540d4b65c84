// The IMAGER section page: width by frequency with the measured width of each band, the M/S
// tone and movement row, band solo and HOLD = BYPASS. Texts in imager_rules.h.
#pragma once

#include <cstddef>
#include <functional>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// Runs `cell` in a top-down group over column `column` (0..5) of the row, centred.
void imager_cell(const StoredRect& row, std::size_t column, const std::function<void(float width)>& cell);
void width_bar(const EditorState& st, std::size_t band);

// Section kind 11.
void imager_page(const PageCall& c);

}  // namespace kavo::editor
