// The DYNAMICS section's page: COMPRESSORS (COMP 1 into COMP 2 and the de-esser), MULTIBAND,
// VOCAL RIDER and SMOOTH under one tab bar, with the rule that editing a switched-off part
// switches it on. The rules and texts live in dynamics_rules; this file draws.
#pragma once

#include <string_view>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// The page, inside the section panel's page area.
void compressors_page(const PageCall& c);

// A gain-reduction box of 84 x 70 points at the layout's cursor, 20 dB full scale.
void gr_meter(std::string_view label, float db);

}  // namespace kavo::editor
