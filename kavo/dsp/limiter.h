#pragma once
// The output stage's level-safety primitives: the soft clipper, the
// look-ahead limiter with its window-minimum gain and box smoothing, the
// safety curve, and the channel balance follower.  Audio thread; nothing
// allocates after construction.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "kavo/dsp/stereo_pair.h"

namespace kavo::dsp {

// Bends |y| above u smoothly toward the ceiling C, never past it.  NaN stays
// NaN (and raises no meter downstream).
float safety_curve_above(float y, float u, float ceiling) noexcept;  // |y| > u only
inline float safety_curve(float y, float u, float ceiling) noexcept {
  if (!(std::fabs(y) > u)) return y;  // also lets NaN through untouched
  return safety_curve_above(y, u, ceiling);
}

struct ClipperSettings {
  float push = 1.0f;     // P, gain before the curve
  float knee = 1.0f;     // g, where the curve starts
  float ceiling = 1.0f;  // C
};

ClipperSettings make_clipper(float push_db, float ceiling_db, float soft) noexcept;

float clip_sample(const ClipperSettings& c, float x) noexcept;

// Clips a pair; `ratio` (start it at 1 per output sample) keeps the smallest
// output/input ratio for the clipper meter.
StereoPair clip_pair(const ClipperSettings& c, StereoPair x, float& ratio) noexcept;

struct LimiterState {
  struct Entry {
    std::uint64_t index;
    float gain;
  };
  float sample_rate = 48000.0f;
  std::size_t lookahead = 0;
  std::vector<StereoPair> delay;
  std::size_t delay_pos = 0;
  std::vector<Entry> queue;  // monotonic: gains rise from head to tail
  std::size_t q_head = 0, q_len = 0;
  std::uint64_t counter = 0;
  std::vector<float> box;
  std::size_t box_pos = 0;
  double box_sum = 0.0;
  // How many of the newest box entries are exactly 1 (at most the ring's
  // length): once all are, a quiet stretch leaves the sum where it is.
  std::size_t box_ones = 0;
  float cached_drive = std::numeric_limits<float>::quiet_NaN();
  float cached_ceiling = std::numeric_limits<float>::quiet_NaN();
  float cached_release = std::numeric_limits<float>::quiet_NaN();
  float ceiling_gain = 1.0f;
  float drive_gain = 1.0f;
  float release_coeff = 0.0f;
  float fast_coeff = 0.0f;  // 0.3 ms glide of the gain without look-ahead
  float target = 1.0f;      // last target gain w
  float smoothed = 1.0f;    // the no-look-ahead gain
  float gain = 1.0f;        // the gain the last pair got (what the meter shows)
  float gr_db = 0.0f;       // meter
  bool at_rest = true;      // gains all 1 (set while the limiter is off)
};

// Allocates its rings: build it off the audio thread.
void new_limiter(LimiterState& s, std::size_t lookahead, float fs);

StereoPair limiter_process(LimiterState& s, StereoPair x, float drive_db, float ceiling_db, float release_ms) noexcept;

// limiter_process without the meter: `gr_db` is left as it was, `gain` is
// set.  For a caller that reads the meter once per block (limiter_gr_db of
// the lowest gain it saw) rather than after every pair.
StereoPair limiter_process_unmetered(LimiterState& s, StereoPair x, float drive_db, float ceiling_db,
                                     float release_ms) noexcept;

// The meter's reading for an applied gain: 0 dB from 0.9999 up; it falls as
// the gain rises, so the lowest gain of a block gives the block's largest.
float limiter_gr_db(float gain) noexcept;

// The limiter switched off: the pair still passes the look-ahead delay so the
// latency does not change; gains return to 1 and the meter to 0 dB.
StereoPair limiter_passthrough(LimiterState& s, StereoPair x) noexcept;

// The clipper (when on) followed by the limiter, or by its look-ahead delay
// alone when the limiter is off; built once per block with that block's
// settings and run on every pair of the output path (both phases of the
// oversampled path).
struct ClipAndLimit {
  ClipperSettings clipper{};
  bool clip_on = false;
  bool lim_on = false;
  float drive_db = 0.0f;
  float ceiling_db = 0.0f;
  float release_ms = 100.0f;
  float clip_ratio = 1.0f;  // smallest output/input ratio since the caller last reset it
  bool meter_each = true;   // false: the limiter runs unmetered (the caller reads `gain`)
  LimiterState* limiter = nullptr;

  StereoPair operator()(StereoPair x) noexcept;
  // The pairs (l[k], r[k]) in order, as n calls of operator() would take
  // them, in place; gains[k] gets the gain the limiter gave pair k (1 while
  // it is off).
  void run(float* l, float* r, std::size_t n, float* gains) noexcept;
  // The start of what run() would do with both phases of base-rate samples
  // (even, then odd, each sample), held in four arrays, while the limiter
  // has settled (its gains no longer move while nothing is over) and
  // neither phase is over its threshold (and the clipper is off): in place;
  // gains[k] gets the odd phase's gain.  Returns how many samples it took;
  // run() takes the rest.
  std::size_t run_quiet_phases(float* even_l, float* odd_l, float* even_r, float* odd_r, std::size_t n,
                               float* gains) noexcept;
};

struct BalanceState {
  float balance_db = 0.0f;
  float correction_db = 0.0f;
  float power_l = 0.0f, power_r = 0.0f;  // smoothed
  double sum_l = 0.0, sum_r = 0.0;       // this block's squares (the output pass adds to them)
  float gain_l = 1.0f, gain_r = 1.0f;    // follower's gains
  float ramp_l = 1.0f, ramp_r = 1.0f;    // ramped gains the output pass applies
};

// Once per block of n samples: measures the channel balance and, with
// auto_center, moves the correction toward half of it (at most 3 dB, 2 dB
// per second).
void balance_follower(BalanceState& b, std::size_t n, bool auto_center, float fs) noexcept;

}  // namespace kavo::dsp
