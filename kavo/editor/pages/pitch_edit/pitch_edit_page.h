// The PITCH EDIT section page: the captured take as a piano roll with its bar of buttons,
// the tools inside the roll, the scroll bars, the note names, the TIMING and WORD FX popups
// and the status line. Its rules live in pitch_edit_rules.h and pitch_edit_data.h.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// Section kind 13.
void pitch_edit_page(const PageCall& c);

}  // namespace kavo::editor
