// CT VELD's signal path, kept in one place so the correction filters slot in here.
#pragma once

#include "veld/dsp/correction_processor.h"
#include "veld/plugin/correction_params.h"

#include <cstdint>

namespace veld {

// Per-instance audio state of the correction (filters, ramps), owned by the plug-in.
struct CorrectionState {
  float sample_rate = 48000.0f;
  CorrectionProcessor processor;
};

// Main thread, audio stopped. With the parameters given, their filters are designed here so
// the first block already plays corrected. Offline renders design inline at the start of the
// block that needs it, so the result never depends on timing; live, designs run on the
// processor's worker thread.
void prepare_correction(CorrectionState& s, float sample_rate, std::uint32_t max_frames,
                        const CorrectionParams* p = nullptr, bool offline = false);
void reset_correction(CorrectionState& s);

// The parameter values the audio side works with, read once per block.
CorrectionSettings correction_settings(const CorrectionParams& p);

// Processes `frames` samples of `channels` channels. in[c] may be nullptr (silence); in and
// out may alias. Output is always finite. Audio thread: no allocation, no locks.
// `playing` is the host transport's playing flag, published for the editor.
void process_correction(CorrectionState& s, const CorrectionParams& p, const float* const* in, float* const* out,
                        std::uint32_t channels, std::uint32_t frames, bool playing = false);

}  // namespace veld
