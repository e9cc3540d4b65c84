/*
 * Settles once per block whether the take is captured and at which song sample the block starts,
 * and stores the sung pitch by take frame. The returned capture holds the shared record only when
 * armed; left null, it makes the per-sample store do nothing. All stores are relaxed, so a reader
 * may see them in any order.
 */
#include "kavo/engine/take_capture.h"

#include <cmath>

namespace kavo::engine {

TakeCapture take_capture_begin(analysis::SharedAnalysis* shared, const settings::Settings& s, bool playing,
                               double tempo, double beat, float fs) noexcept {
  TakeCapture c;
  c.at = s.capture_at;
  // Written as negations so that a NaN tempo or beat is refused too.
  if (!playing || shared == nullptr || !s.capture_on || !(tempo > 0.0) || !(beat >= 0.0)) return c;
  constexpr auto kRelaxed = std::memory_order_relaxed;
  shared->take_rate.store(fs, kRelaxed);
  shared->take_tempo.store(static_cast<float>(tempo), kRelaxed);
  shared->capture_point.store(s.capture_at, kRelaxed);
  // Beat 8 at 120 BPM and 48000 Hz is 4 seconds, so sample 192000.
  const double p = std::round(60.0 * beat / tempo * static_cast<double>(fs));
  // A song position past the storable range stores nothing; keep the sum
  // with the sample index far from wrapping.
  constexpr double kBeyond = static_cast<double>(analysis::kTakeLastPosition) + 1.0;
  // Compared before the cast, because converting a double too large for the integer is undefined.
  c.start = p < kBeyond ? static_cast<std::uint64_t>(p) : analysis::kTakeLastPosition + 1;
  c.shared = shared;
  return c;
}

void take_capture_pitch(analysis::SharedAnalysis* shared, const settings::Settings& s, std::int32_t frame,
                        bool voiced_or_held, float measured_note) noexcept {
  if (shared == nullptr || !s.capture_on || frame < 0) return;
  const auto f = static_cast<std::size_t>(frame);
  if (f >= shared->take_pitch.size()) return;
  const bool sung = voiced_or_held && std::isfinite(measured_note) && measured_note > 0.0f;
  // The 0 also replaces a pitch an earlier pass left at this frame.
  shared->take_pitch[f].store(sung ? measured_note : 0.0f, std::memory_order_relaxed);
}

}  // namespace kavo::engine
