/*
 * Prepares the correction processor and runs it over each block. Input is first copied to the
 * output buffers, then filtered there in place with settings read once for the block.
 */
#include "veld/plugin/processing.h"

#include <cstring>

namespace veld {

void prepare_correction(CorrectionState& s, float sample_rate, std::uint32_t /*max_frames*/, const CorrectionParams* p,
                        bool offline) {
  s.sample_rate = sample_rate;
  // Chosen before prepare, which can already design filters from the settings it is given.
  s.processor.set_design_thread(offline ? DesignThread::audio : DesignThread::worker);
  if (p != nullptr) {
    const CorrectionSettings settings = correction_settings(*p);
    s.processor.prepare(sample_rate, &settings);
  } else {
    s.processor.prepare(sample_rate);
  }
}

// Filter states are cleared only by initialisation: a transport jump keeps them.
void reset_correction(CorrectionState& /*s*/) {}

CorrectionSettings correction_settings(const CorrectionParams& p) {
  return correction_settings_from(p.on.value() ? 1.0 : 0.0, p.headphones.value(), p.amount.value(), p.tilt.value(),
                                  p.out.value());
}

void process_correction(CorrectionState& s, const CorrectionParams& p, const float* const* in, float* const* out,
                        std::uint32_t channels, std::uint32_t frames, bool playing) {
  // All copies finish before any filtering. If both sides read one input buffer that is also
  // out[0], filtering channel 0 first would feed corrected sound to channel 1.
  for (std::uint32_t c = 0; c < channels; ++c) {
    float* dst = out[c];
    if (dst == nullptr) continue;
    const float* src = in[c];
    if (src == nullptr) {
      std::memset(dst, 0, sizeof(float) * frames);
    } else if (src != dst) {
      // memmove, because the two buffers may partly overlap.
      std::memmove(dst, src, sizeof(float) * frames);
    }
  }
  s.processor.process(out, channels, frames, correction_settings(p), playing);
}

}  // namespace veld
