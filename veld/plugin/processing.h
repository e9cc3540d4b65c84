// CT VELD's signal path, kept in one place so the correction filters slot in here.
#pragma once

#include "veld/plugin/correction_params.h"

#include <cstdint>

namespace veld {

// Per-instance audio state of the correction (filters, ramps), owned by the plug-in.
struct CorrectionState {
    float sample_rate = 48000.0f;
};

void prepare_correction(CorrectionState& s, float sample_rate, std::uint32_t max_frames);
void reset_correction(CorrectionState& s);

// Processes `frames` samples of `channels` channels. in[c] may be nullptr (silence); in and
// out may alias. Output is always finite. Audio thread: no allocation, no locks.
void process_correction(CorrectionState& s, const CorrectionParams& p, const float* const* in, float* const* out,
                        std::uint32_t channels, std::uint32_t frames);

}  // namespace veld
