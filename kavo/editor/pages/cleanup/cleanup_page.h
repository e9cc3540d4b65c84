// The CLEANUP section page: the knob rows of the cleanup stages and the CLEANUP ACTIVITY graph
// of the gate and leveler at work. The rules live in cleanup_rules.h.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// Section kind 0.
void cleanup_activity_view(const PageCall& c);

}  // namespace kavo::editor
