// The SETTINGS popup drawn over the middle area while the gear is on, with its theme chooser,
// and the CPU meter it frames.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// The whole popup; the frame's page entry for SETTINGS.
void settings_page(const PageCall& c);
// The CPU panel in its rectangle; it also tells the audio side an editor is open.
void cpu_meter(EditorState& st, const StoredRect& r);

}  // namespace kavo::editor
