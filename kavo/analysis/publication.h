// The engine's writes into the shared record besides the history: the sample
// rings, the block-end meters and transport, and the voice analysis that is
// published every quarter second on request.
//
// Audio thread only: nothing here allocates, locks or throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "kavo/analysis/profile.h"
#include "kavo/analysis/shared_analysis.h"

namespace kavo::analysis {

// Whether the editor wants rings, history and the stage tap this block.
inline bool monitored(const SharedAnalysis* s) noexcept {
  return s != nullptr && s->monitor.load(std::memory_order_relaxed) != 0;
}
// Whether a copy engine writes its history this call.
inline bool copy_history_active(const CopyHistory* c) noexcept {
  return c != nullptr && c->active.load(std::memory_order_relaxed) != 0;
}

// The next write positions of the rings, read at block start and stored back
// at block end (the sidechain ring's also after every sample).
struct RingCursors {
  std::uint64_t eq = 0;
  std::uint64_t out = 0;
  std::uint64_t tap = 0;
  std::uint64_t sidechain = 0;
};
RingCursors load_ring_cursors(const SharedAnalysis& s) noexcept;
void store_ring_cursors(SharedAnalysis& s, const RingCursors& r) noexcept;

// One entry into a ring of power-of-two size; the position wraps.
template <std::size_t N>
inline void ring_write(AtomicArray<float, N>& ring, std::uint64_t& pos, float v) noexcept {
  static_assert((N & (N - 1)) == 0);
  ring[pos & (N - 1)].store(v, std::memory_order_relaxed);
  pos = (pos + 1) & (N - 1);
}

// Per output sample, monitored: the final pair into the output rings.
void write_output_rings(SharedAnalysis& s, RingCursors& r, float left, float right) noexcept;
// Per output sample, monitored: the tapped stage's input and output, when the
// tap slot names a stage (0..9); any other slot leaves the rings alone.
void write_tap_rings(SharedAnalysis& s, RingCursors& r, float in, float out) noexcept;
// Per input sample, monitored: the sidechain mono value.
void write_sidechain_ring(SharedAnalysis& s, RingCursors& r, float mono) noexcept;

// The stage slot the editor taps, or -1 for none.
int tapped_slot(const SharedAnalysis& s) noexcept;

// Block end: a meter array into its shared copy (the shorter length wins).
template <std::size_t N>
inline void store_meter(AtomicArray<float, N>& dst, std::span<const float> src) noexcept {
  const std::size_t n = src.size() < N ? src.size() : N;
  for (std::size_t i = 0; i < n; ++i) dst[i].store(src[i], std::memory_order_relaxed);
}

// Block end: each section's share of change, from the block's energy of its
// input and of its change (both per section code); empties both sums.
void publish_section_activity(SharedAnalysis& s, std::span<float, kSectionCodes> energy_in,
                              std::span<float, kSectionCodes> energy_diff) noexcept;

// Block end: the beat-pocket values, or their resting values when it is off.
void publish_pocket(SharedAnalysis& s, bool pocket_on, std::span<const float> lift,
                    std::span<const float> masking) noexcept;

// RESTORE's gain over a block from the energies of its input and output over
// `n` samples: 1 when the input's RMS is below 1e-6 (or restore did not run).
float restore_block_gain(double in_energy, double out_energy, std::size_t n) noexcept;
// Block end: that gain into `restore_gain`.
void publish_restore_gain(SharedAnalysis& s, double in_energy, double out_energy, std::size_t n) noexcept;

// Position of the audible output in beats: the beat carried with the block's
// last sample, moved back by the latency in front of the tracker, never below 0.
float audible_playhead(double first_beat, std::size_t n, double tempo, double fs, double latency_samples) noexcept;

// Block end: transport and rate. `playhead` is written only while playing.
void publish_transport(SharedAnalysis& s, float sample_rate, bool sidechain_present, bool playing,
                       float playhead) noexcept;

// ---- Voice analysis on request ----

// What the engine remembers of the analysis requests. A rebuilt engine starts
// a fresh one.
struct AnalysisFeed {
  std::uint8_t tap_seen = 0;
  std::uint64_t requests_seen = 0;
  std::uint64_t samples = 0;  // since the last publication
};

// Block start. Returns true when the tap or the request count moved: the
// engine then clears its analyzer. Without a shared record the feed is off.
bool analysis_block_start(AnalysisFeed& f, const SharedAnalysis* s) noexcept;

// Which signal to feed the analyzer this block.
inline AnalysisTap feed_tap(const AnalysisFeed& f) noexcept {
  return f.tap_seen <= 3 ? static_cast<AnalysisTap>(f.tap_seen) : AnalysisTap::off;
}

// Block end: counts the block's n samples while the feed is on and says
// whether a publication is due (every trunc(0.25 fs) samples).
bool analysis_publication_due(AnalysisFeed& f, std::size_t n, float fs) noexcept;

// Writes the profile into the 52 values, then counts the publication.
void publish_analysis(SharedAnalysis& s, const Profile& p) noexcept;

}  // namespace kavo::analysis
