#include "kavo/analysis/history_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::analysis {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr std::array<float, 4> kBandEdges = {100.0f, 400.0f, 2500.0f, 8000.0f};

// Channels the output pass fills; the rest of a published frame comes from
// the chain pass.
constexpr bool is_output_channel(std::size_t c) noexcept {
  return c == hist::kRiderGain || c == hist::kLimiterReduction || c == hist::kOutputPeak ||
         c == hist::kShortTermLoudness || (c >= hist::kOutputBand && c < hist::kOutputBand + kOutputBands);
}

void write_frame(AtomicArray<float, kHistoryValues>& history, std::atomic<std::uint64_t>& frames_written,
                 const HistoryFrame& f) noexcept {
  const std::uint64_t n = frames_written.load(kRelaxed);  // this thread is the only writer
  const std::size_t base = kHistoryChannels * (n % kHistoryFrames);
  for (std::size_t c = 0; c < kHistoryChannels; ++c) history[base + c].store(f[c], kRelaxed);
  frames_written.store(n + 1, std::memory_order_release);
}

// The scratch ring holds 64 frames; at very low rates a long block can build
// more than that before the output pass publishes them, and the oldest are
// then already overwritten: skip to the oldest one still held.
void drop_overwritten(HistoryWriter& w) noexcept {
  if (w.built - w.published > kHistoryScratch) w.published = w.built - kHistoryScratch;
}

}  // namespace

void restart_chain_frame(HistoryFrame& f) noexcept {
  for (std::size_t c = 0; c < kHistoryChannels; ++c)
    if (!is_state_channel(c)) f[c] = 0.0f;
  f[hist::kGateGain] = 1.0f;
}

void restart_output_frame(HistoryFrame& f) noexcept {
  for (std::size_t c = 0; c < kHistoryChannels; ++c)
    if (!is_state_channel(c)) f[c] = 0.0f;
}

std::uint32_t history_period(float fs) noexcept {
  const double p = std::trunc(static_cast<double>(fs) / 250.0);
  if (!(p >= 1.0)) return 1;  // also not-a-number
  if (p >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(p);
}

HistoryWriter new_history_writer(float fs) noexcept {
  HistoryWriter w;
  w.period = history_period(fs);
  restart_chain_frame(w.chain);
  restart_output_frame(w.output);
  const float rate = std::isfinite(fs) && fs > 0.0f ? fs : 48000.0f;
  for (std::size_t k = 0; k < 4; ++k) {
    const float f = std::clamp(kBandEdges[k], 1.0f, std::max(1.0f, 0.49f * rate));
    w.bands.coeff[k] = 1.0f - std::exp(-2.0f * static_cast<float>(M_PI) * f / rate);
  }
  return w;
}

void history_chain_sample(HistoryWriter& w) noexcept {
  if (++w.chain_samples < w.period) return;
  w.chain_samples = 0;
  w.scratch[w.built % kHistoryScratch] = w.chain;
  ++w.built;
  restart_chain_frame(w.chain);
}

void history_output_bands(HistoryWriter& w, float mid) noexcept {
  auto& b = w.bands;
  for (std::size_t k = 0; k < 4; ++k) {
    b.u[k] += (mid - b.u[k]) * b.coeff[k];
    b.v[k] += (b.u[k] - b.v[k]) * b.coeff[k];
  }
  // A NaN sample would stick in the filters; keep them usable.
  if (!std::isfinite(b.v[3])) b.u = b.v = {};
  frame_raise(w.output, hist::kOutputBand + 0, std::fabs(b.v[0]));
  frame_raise(w.output, hist::kOutputBand + 1, std::fabs(b.v[1] - b.v[0]));
  frame_raise(w.output, hist::kOutputBand + 2, std::fabs(b.v[2] - b.v[1]));
  frame_raise(w.output, hist::kOutputBand + 3, std::fabs(b.v[3] - b.v[2]));
  frame_raise(w.output, hist::kOutputBand + 4, std::fabs(mid - b.v[3]));
}

void history_output_sample(HistoryWriter& w, SharedAnalysis& s, bool rider_on, float short_term_lufs) noexcept {
  if (++w.output_samples < w.period) return;
  w.output_samples = 0;
  if (!rider_on) w.output[hist::kRiderGain] = 0.0f;
  w.output[hist::kShortTermLoudness] = short_term_lufs;

  drop_overwritten(w);
  const HistoryFrame* source = &w.chain;  // nothing pending: the frame as it stands
  if (w.published != w.built) {
    source = &w.scratch[w.published % kHistoryScratch];
    ++w.published;
  }
  HistoryFrame f;
  for (std::size_t c = 0; c < kHistoryChannels; ++c) f[c] = is_output_channel(c) ? w.output[c] : (*source)[c];
  write_frame(s.history, s.frames_written, f);
  restart_output_frame(w.output);
}

void history_copy_publish(HistoryWriter& w, CopyHistory& c, std::uint64_t eq_ring_pos) noexcept {
  drop_overwritten(w);
  while (w.published != w.built) {
    write_frame(c.history, c.frames_written, w.scratch[w.published % kHistoryScratch]);
    ++w.published;
  }
  c.eq_ring_pos.store(eq_ring_pos, kRelaxed);
}

}  // namespace kavo::analysis
