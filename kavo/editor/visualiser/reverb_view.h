// REVERB TAILS: the strip under the REVERB page, how long each reverb layer rings and their
// sum, beside the live level and the ducking, with the layers' decay times in rows.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void reverb_view(const PageCall& c);

}  // namespace kavo::editor
