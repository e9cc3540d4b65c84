// DELAY: the strip under the DELAY page, a timeline from the sung note with every echo the
// user will hear, the taps, the beat grid, the live level and the ducking, and a few rows.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void delay_view(const PageCall& c);

}  // namespace kavo::editor
