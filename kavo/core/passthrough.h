// The signal path while the engine is not there yet: main input to main output.
#pragma once

#include "clap/plugin_base.h"

#include <cstdint>

namespace kavo {

// Copies the main input to the main output (a mono input feeds both output channels),
// silences every other output, and keeps the output finite (NaN and infinities become 0,
// subnormals 0). A missing main input gives silence. Allocation-free.
void pass_main_through(const ctclap::ProcessBlock& block);

// Clean copy of one channel (in and out may be the same buffer).
void copy_clean(const float* in, float* out, std::uint32_t frames);

}  // namespace kavo
