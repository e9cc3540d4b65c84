// The live picture under the DYNAMICS section: the transfer box with the live dot and four
// seconds of compression, multiband or rider, or SMOOTH's cuts, following the page's tab.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void dynamics_views(const PageCall& c);

}  // namespace kavo::editor
