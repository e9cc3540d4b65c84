// DOUBLE VOICES: the strip under the DOUBLER page, the four doubles as dots on a stage around
// the lead, with a row of numbers per voice and the DOUBLES knob at the top right.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void doubles_view(const PageCall& c);

}  // namespace kavo::editor
