// The line at the bottom of CT KAVO's editor: what is under the pointer, what is soloed, a new
// version, or which chain runs; with the update notice's HIDE button and click area.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// Drawn over the whole panel `c.rect`.
void draw_status_line(const PageCall& c);

}  // namespace kavo::editor
