// The TAKE strip of the PITCH EDIT page: PLAY, where CAPTURE records (AT), what the preview and
// the WAV hold (OUT), the render with its progress, the WAV and melody files and the take
// folder. Its rules live in take_rules.h.
#pragma once

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// Draws the strip in `r` and handles its input; once per frame of the PITCH EDIT page.
void take_page(EditorState& st, const StoredRect& r);

// The content of the open AT (which 0) or OUT (which 1) menu in `menu`; sets `close` when the
// capture menu's choice is made.
void capture_point_panel(EditorState& st, const StoredRect& menu, std::uint8_t which, float row_height, bool& close);

}  // namespace kavo::editor
