#include "veld/plugin/processing.h"

#include <cmath>
#include <cstring>

namespace veld {

void prepare_correction(CorrectionState& s, float sample_rate, std::uint32_t /*max_frames*/) {
    s.sample_rate = sample_rate;
}

void reset_correction(CorrectionState& /*s*/) {}

void process_correction(CorrectionState& /*s*/, const CorrectionParams& /*p*/, const float* const* in,
                        float* const* out, std::uint32_t channels, std::uint32_t frames) {
    // No headphone model is linked yet: the signal passes unchanged.
    for (std::uint32_t c = 0; c < channels; ++c) {
        float* dst = out[c];
        if (dst == nullptr) continue;
        const float* src = in[c];
        if (src == nullptr) {
            std::memset(dst, 0, sizeof(float) * frames);
            continue;
        }
        for (std::uint32_t i = 0; i < frames; ++i) {
            const float x = src[i];
            dst[i] = std::isnormal(x) ? x : 0.0f;
        }
    }
}

}  // namespace veld
