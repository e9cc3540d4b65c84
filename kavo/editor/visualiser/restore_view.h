// The CLEANUP strip: the RESTORE panel (the removers, their knobs and mode, the reduction meter
// and advice) on the left, the last four seconds of cleanup events on the right.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void restore_cleanup_view(const PageCall& c);

}  // namespace kavo::editor
