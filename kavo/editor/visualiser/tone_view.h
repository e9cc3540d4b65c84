// The TONE strip: the saturation curve at the current drive, the harmonics it adds and the tone
// EQ's curve with what it adds or removes per region, all from the settings alone.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void tone_view(const PageCall& c);

}  // namespace kavo::editor
