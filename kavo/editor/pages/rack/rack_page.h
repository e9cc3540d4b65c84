// The RACK section's page: the six effect slots as cards, three at a time, with their knobs,
// presets, the effect browser, drag-to-move and the neighbour swaps.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor::rack {

void rack_page(const PageCall& c);

}  // namespace kavo::editor::rack
