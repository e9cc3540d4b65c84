/*
 * Moves the engine's results into atomics that the editor reads. Ring cursors are loaded at block
 * start, advanced by the per-sample writers and stored back at block end, when the meters and
 * transport follow. For the voice analysis, analysis_block_start notices a new request,
 * analysis_publication_due counts samples, and publish_analysis writes the values and then raises
 * the counter. Most accesses are relaxed; the analysis handshake uses stronger ordering.
 */
#include "kavo/analysis/publication.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::analysis {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

}  // namespace

RingCursors load_ring_cursors(const SharedAnalysis& s) noexcept {
  // Positions are kept in range on the way in: the writes mask them anyway.
  return {s.eq_ring_pos.load(kRelaxed) & (kEqRingSize - 1), s.out_ring_pos.load(kRelaxed) & (kOutRingSize - 1),
          s.tap_ring_pos.load(kRelaxed) & (kTapRingSize - 1),
          s.sidechain_ring_pos.load(kRelaxed) & (kSidechainRingSize - 1)};
}

void store_ring_cursors(SharedAnalysis& s, const RingCursors& r) noexcept {
  s.eq_ring_pos.store(r.eq, kRelaxed);
  s.out_ring_pos.store(r.out, kRelaxed);
  s.tap_ring_pos.store(r.tap, kRelaxed);
  s.sidechain_ring_pos.store(r.sidechain, kRelaxed);
}

void write_output_rings(SharedAnalysis& s, RingCursors& r, float left, float right) noexcept {
  // The left write advances a copy, so both channels land at the same index and the shared cursor
  // moves once per pair.
  std::uint64_t p = r.out;
  ring_write(s.out_ring_left, p, left);
  ring_write(s.out_ring_right, r.out, right);
}

int tapped_slot(const SharedAnalysis& s) noexcept {
  const std::int64_t slot = s.tap_slot.load(kRelaxed);
  // The range is tested at 64 bits, before the narrowing to int could fold a large value into a
  // valid slot.
  return slot >= 0 && slot < static_cast<std::int64_t>(kTapSlots) ? static_cast<int>(slot) : -1;
}

void write_tap_rings(SharedAnalysis& s, RingCursors& r, float in, float out) noexcept {
  if (tapped_slot(s) < 0) return;
  std::uint64_t q = r.tap;
  ring_write(s.tap_in_ring, q, in);
  ring_write(s.tap_out_ring, r.tap, out);
}

void write_sidechain_ring(SharedAnalysis& s, RingCursors& r, float mono) noexcept {
  ring_write(s.sidechain_ring, r.sidechain, mono);
  s.sidechain_ring_pos.store(r.sidechain, kRelaxed);
}

void publish_section_activity(SharedAnalysis& s, std::span<float, kSectionCodes> energy_in,
                              std::span<float, kSectionCodes> energy_diff) noexcept {
  for (std::size_t c = 0; c < kSectionCodes; ++c) {
    // A nearly silent section skips the update, which avoids dividing by zero and holds the meter
    // at its last value.
    if (energy_in[c] > 1e-9f) {
      const float ratio = std::sqrt(energy_diff[c] / energy_in[c]);
      // A NaN ratio would freeze the meter at NaN for good.
      if (ratio == ratio) {
        const float r = std::min(1.0f, ratio);
        // Moves a fifth of the way to the new ratio each block: from 0 towards 1 it reads 0.2,
        // then 0.36. The separate load and store rely on there being one writer.
        const float a = s.section_activity[c].load(kRelaxed);
        s.section_activity[c].store(a + 0.2f * (r - a), kRelaxed);
      }
    }
    // Cleared even when the meter was not updated, so the next block's sums start empty.
    energy_in[c] = 0.0f;
    energy_diff[c] = 0.0f;
  }
}

float restore_block_gain(double in_energy, double out_energy, std::size_t n) noexcept {
  if (n == 0 || !(in_energy / static_cast<double>(n) >= 1e-12)) return 1.0f;
  // The root turns an energy ratio into an amplitude gain: input 4 and output 1 give 0.5.
  const double g = std::sqrt(out_energy / in_energy);
  return std::isfinite(g) ? static_cast<float>(g) : 1.0f;
}

void publish_restore_gain(SharedAnalysis& s, double in_energy, double out_energy, std::size_t n) noexcept {
  s.restore_gain.store(restore_block_gain(in_energy, out_energy, n), kRelaxed);
}

void publish_pocket(SharedAnalysis& s, bool pocket_on, std::span<const float> lift,
                    std::span<const float> masking) noexcept {
  if (pocket_on) {
    store_meter(s.pocket_lift, lift);
    store_meter(s.pocket_masking, masking);
    return;
  }
  for (auto& v : s.pocket_lift) v.store(0.0f, kRelaxed);
  for (auto& v : s.pocket_masking) v.store(-60.0f, kRelaxed);
}

float audible_playhead(double first_beat, std::size_t n, double tempo, double fs, double latency_samples) noexcept {
  if (!(fs > 0.0)) return static_cast<float>(std::max(first_beat, 0.0));
  // At 120 bpm and 48000 Hz this is 1/24000 beat. From beat 4, a block of 480 samples and a
  // latency of 2400 give 4 + 0.02 - 0.1 = 3.92.
  const double per_sample = tempo / (60.0 * fs);
  const double b = first_beat + static_cast<double>(n) * per_sample;
  const double p = b - latency_samples * per_sample;
  return static_cast<float>(p > 0.0 ? p : 0.0);  // also NaN to 0
}

void publish_transport(SharedAnalysis& s, float sample_rate, bool sidechain_present, bool playing,
                       float playhead) noexcept {
  s.sample_rate.store(sample_rate, kRelaxed);
  s.sidechain_present.store(sidechain_present ? 1 : 0, kRelaxed);
  s.playing.store(playing ? 1 : 0, kRelaxed);
  if (playing) s.playhead.store(playhead, kRelaxed);
}

bool analysis_block_start(AnalysisFeed& f, const SharedAnalysis* s) noexcept {
  if (s == nullptr) {
    f.tap_seen = 0;
    return false;
  }
  const std::uint8_t tap = s->analysis_tap.load(std::memory_order_acquire);
  const std::uint64_t requests = s->analysis_requests.load(std::memory_order_acquire);
  // A raised request count restarts the analysis even when the tap stays the same.
  if (tap == f.tap_seen && requests == f.requests_seen) return false;
  f.tap_seen = tap;
  f.requests_seen = requests;
  f.samples = 0;
  return true;
}

bool analysis_publication_due(AnalysisFeed& f, std::size_t n, float fs) noexcept {
  if (feed_tap(f) == AnalysisTap::off) return false;
  const double q = std::trunc(0.25 * static_cast<double>(fs));
  // A zero, negative or NaN rate makes every block due; a huge one saturates, since casting it to
  // an integer would be undefined.
  const std::uint64_t every = !(q > 0.0) ? 0
                              : q >= static_cast<double>(std::numeric_limits<std::uint64_t>::max())
                                  ? std::numeric_limits<std::uint64_t>::max()
                                  : static_cast<std::uint64_t>(q);
  // A sum smaller than its operand has wrapped, so the count sticks at the maximum.
  f.samples = f.samples + n < f.samples ? std::numeric_limits<std::uint64_t>::max() : f.samples + n;
  if (f.samples < every) return false;
  // The excess is dropped: at 48000 Hz, blocks of 512 reach the 12000 limit after 24 blocks, or
  // 12288 samples, and counting restarts at 0.
  f.samples = 0;
  return true;
}

void publish_analysis(SharedAnalysis& s, const Profile& p) noexcept {
  // The values must be stored before the count: a reader that sees the new count through an
  // acquire load then also sees these values or later ones.
  const auto slots = publish_profile(p);
  for (std::size_t i = 0; i < kPublishedSlots; ++i)
    if (i != kUnusedSlot) s.values[i].store(slots[i], kRelaxed);
  // Sequentially consistent, as readers may also pair it with other counters.
  s.analysis_count.fetch_add(1, std::memory_order_seq_cst);
}

}  // namespace kavo::analysis
