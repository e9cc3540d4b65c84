// The engine's side of the scrolling history: the 54-value frame that the
// chain pass and the output pass fill, one frame every trunc(fs / 250)
// samples, and its hand-over into the shared record or a copy's history.
//
// Audio thread only: nothing here allocates, locks or throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/dsp/history_channels.h"

namespace kavo::analysis {

namespace hist = dsp::hist;

inline constexpr std::size_t kOutputBands = 5;

// Harmony note channel of voice 0..6.
constexpr std::size_t harmony_note_channel(std::size_t voice) noexcept {
  return voice < 4 ? hist::kHarmonyNote1 + voice : hist::kHarmonyNote5 + (voice - 4);
}

// Channel of a section's output peak, or -1 when the section has none.
// HARMONY (code 12) has none: by the numbering it would land on 51, which
// holds the note of harmony voice 6; its level is in channel 32 anyway.
constexpr int section_peak_channel(unsigned code) noexcept {
  if (code <= 10) return static_cast<int>(hist::kSectionPeak + code);
  if (code == 13) return static_cast<int>(hist::kArpPeak);
  return -1;
}

// Whether a channel keeps its value from frame to frame.
constexpr bool is_state_channel(std::size_t c) noexcept {
  return (c >= hist::kLeadNote && c <= hist::kHarmonyNote1 + 3) || c == hist::kRiderGain ||
         c == hist::kShortTermLoudness || c == hist::kLevelerGain || (c >= hist::kHarmonyNote5 && c < hist::kArpPeak);
}

using HistoryFrame = std::array<float, kHistoryChannels>;

// Raise a peak or lower a minimum; a not-a-number never moves either.
inline void frame_raise(HistoryFrame& f, std::size_t c, float v) noexcept {
  if (c < kHistoryChannels && v > f[c]) f[c] = v;
}
inline void frame_lower(HistoryFrame& f, std::size_t c, float v) noexcept {
  if (c < kHistoryChannels && v < f[c]) f[c] = v;
}
inline void frame_set(HistoryFrame& f, std::size_t c, float v) noexcept {
  if (c < kHistoryChannels) f[c] = v;
}

// The start of a new chain frame: peaks to 0, the gate gain to 1, states kept.
void restart_chain_frame(HistoryFrame& f) noexcept;
// The start of a new output frame: everything but the states to 0.
void restart_output_frame(HistoryFrame& f) noexcept;

inline constexpr std::size_t kHistoryScratch = 64;

// The output's mid signal split by four cascaded pairs of one-pole low-passes
// at 100, 400, 2500 and 8000 Hz into five band peaks.
struct OutputBandSplit {
  std::array<float, 4> coeff{};
  std::array<float, 4> u{};
  std::array<float, 4> v{};
};

// What an engine (main or copy) keeps of the history between samples and
// blocks. A rebuilt engine starts a fresh one; `frames_written` in the shared
// record keeps counting.
struct HistoryWriter {
  std::uint32_t period = 1;  // samples per frame
  HistoryFrame chain{};
  HistoryFrame output{};
  std::array<HistoryFrame, kHistoryScratch> scratch{};
  std::uint64_t built = 0;
  std::uint64_t published = 0;
  std::uint32_t chain_samples = 0;
  std::uint32_t output_samples = 0;
  OutputBandSplit bands{};
};

// Samples per frame: trunc(fs / 250), saturating; a rate too low for one
// sample per frame still gets a frame per sample.
std::uint32_t history_period(float fs) noexcept;

HistoryWriter new_history_writer(float fs) noexcept;

// After each sample of the chain pass's last segment: completes the chain
// frame into the scratch ring when the period is full.
void history_chain_sample(HistoryWriter& w) noexcept;

// After each sample of the output pass (main engine, monitored): the output
// band peaks of the output's mid signal `mid`.
void history_output_bands(HistoryWriter& w, float mid) noexcept;

// After each output sample (main engine, monitored): when the period is full,
// writes the next frame into the shared history and counts it. Channel 31
// takes `short_term_lufs`; channel 27 is forced to 0 while the rider is off.
void history_output_sample(HistoryWriter& w, SharedAnalysis& s, bool rider_on, float short_term_lufs) noexcept;

// End of a copy engine's call: hands its completed frames to its history and
// stores the copy's EQ ring position.
void history_copy_publish(HistoryWriter& w, CopyHistory& c, std::uint64_t eq_ring_pos) noexcept;

}  // namespace kavo::analysis
