#pragma once
// RESTORE: spectral repair of the mono voice in the input stage -- a noise
// remover (decision-directed Wiener gain over a tracked noise floor) and a
// room remover (each bin against the decayed power of the same bin ~40 ms
// earlier).  Short-time transform with a sine window on both sides, hop n/4,
// gains smoothed across bins and over time, overlap-add.
//
// How the engine calls it
// -----------------------
//   Construction (main thread, with the engine, in every quality mode):
//       Restore restore(sample_rate);   // an engine member, movable
//   It allocates every buffer for the largest size N (1024 up to 50 kHz,
//   2048 up to 100 kHz, else 4096: Restore::frame_for(fs), equal to the
//   engine's restore_frame()).  Nothing allocates after that.
//   Block start (run_section's latency step): where the stand-in does
//       if (want != 0) e.restore_delay.clear();
//   call instead
//       if (want != 0) e.restore.reset(s.restore.fast);
//   so switching restore on, or changing `fast` while it runs, restarts it;
//   switching it off touches nothing.
//   Per sample, input stage, where the stand-in pushes/reads restore_delay:
//       if (e.restore_latency != 0) m = e.restore.tick(m, s.restore);
//   Latency: restore.latency() == n - 1 == the engine's restore_latency
//   (1023, or 511 with `fast`, at 44.1/48 kHz); the restore_delay ring is
//   then no longer needed.
//   The constructor ends with reset(false); the engine's first block resets
//   again with the current `fast` when restore is on.
//
// Settings fields read: restore.noise, noise_amt, room, room_amt, room_size,
// listen (per sample) and restore.fast (only through reset()).  Amounts are
// clamped to 0..1 and room_size to 0.1..3 s; a non-finite setting counts as
// the bottom of its range.  A non-finite input sample is taken as silence and
// magnitudes are limited to 1e6, so one bad host sample cannot poison the
// estimators; the output is always finite.  No meters or history values.
// Nothing here throws.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/fft.h"
#include "kavo/dsp/zeroed_buffer.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::restore {

inline constexpr std::size_t kHistoryRows = 32;

class Restore {
 public:
  explicit Restore(float sample_rate);

  // The largest transform size for a sample rate.
  static std::size_t frame_for(float sample_rate) noexcept;

  // Restarts everything (window, rings, estimators) for the size `fast`
  // selects; the output restarts from silence.
  void reset(bool fast) noexcept;

  float tick(float x, const settings::RestoreSettings& s) noexcept;
  float tick(float x, const settings::Settings& s) noexcept { return tick(x, s.restore); }

  // Hops between a frame and the earlier frame the room remover compares it
  // with (about 40 ms, 1..31).
  static std::size_t room_lag(std::size_t hop, float sample_rate) noexcept;

  std::size_t max_size() const noexcept { return big_; }
  std::size_t size_for(bool fast) const noexcept { return fast ? big_ / 2 : big_; }
  std::size_t size() const noexcept { return n_; }
  std::size_t hop() const noexcept { return hop_; }
  std::size_t latency() const noexcept { return n_ - 1; }
  float sample_rate() const noexcept { return fs_; }

  // Read-only views of the last frame's per-bin gains (B + 1 entries valid),
  // for tests and visualisers.
  const float* noise_gain() const noexcept { return noise_gain_.data(); }
  const float* room_gain() const noexcept { return room_gain_.data(); }
  const float* bin_gain() const noexcept { return bin_gain_.data(); }
  std::uint64_t frame_count() const noexcept { return frame_count_; }

 private:
  void process(const settings::RestoreSettings& s) noexcept;
  // reset, where `fresh` says the rings and the history were just built (and read zero).
  void restart(bool fast, bool fresh) noexcept;

  dsp::FftPlan plan_full_, plan_half_;
  std::size_t big_ = 0;
  std::vector<float> window_, fft_re_, fft_im_;
  dsp::ZeroedVector<float> in_ring_, out_acc_, out_hop_, dry_delay_;
  std::vector<float> psd_fast_, psd_slow_, noise_psd_, prior_gain_, post_snr_;
  std::vector<float> noise_gain_, room_gain_, spread_gain_, bin_gain_;
  dsp::ZeroedVector<float> psd_history_;  // kHistoryRows rows, stride B + 1
  std::size_t n_ = 0, hop_ = 0;
  std::size_t in_pos_ = 0, out_pos_ = 0, hop_count_ = 0, hist_idx_ = 0, dry_pos_ = 0;
  std::uint64_t frame_count_ = 0;
  float fs_ = 48000.0f;
};

}  // namespace kavo::sections::restore
