#pragma once
// Recording the sung take into the shared record while the host plays: the
// block works out once where its first sample lies in the song, and each
// sample is then stored at that position plus its index.

#include <cstdint>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/settings/settings.h"

namespace kavo::engine {

struct TakeCapture {
  analysis::SharedAnalysis* shared = nullptr;   // none: this block captures nothing
  std::uint64_t start = 0;                      // song position (samples) of the block's first sample
  std::uint8_t at = analysis::kCaptureAtInput;  // the input, or the section code it listens after
};

// Arms the capture for one block when the host plays, the engine has a
// shared record, the editor asked for capture, the tempo is above 0 and the
// song position is not negative; then records the take's rate, tempo and
// capture point in the shared record.
TakeCapture take_capture_begin(analysis::SharedAnalysis* shared, const settings::Settings& s, bool playing,
                               double tempo, double beat, float fs) noexcept;

inline void take_capture_sample(const TakeCapture& c, std::uint32_t i, float left, float right) noexcept {
  if (c.shared != nullptr) analysis::take_store_frame(*c.shared, c.start + i, left, right);
}

// The sung pitch at a take frame, written by the TUNE stage after each of its
// analyses while capture is on: the measured note, or 0 when nothing is sung.
void take_capture_pitch(analysis::SharedAnalysis* shared, const settings::Settings& s, std::int32_t frame,
                        bool voiced_or_held, float measured_note) noexcept;

}  // namespace kavo::engine
