#pragma once
// TONE (chain section code 4): the colour of the voice.  Two saturation
// curves under one drive, an exciter made from the high band, a DC blocker,
// then low shelf, presence bell, air shelf, tilt and the section's mix.
//
// How the engine drives it:
//   * Build: `ToneSection::create(sample_rate, quality_mode)` off the audio
//     thread (nothing is allocated afterwards; the state is a plain value).
//     `reset()` returns it to the state just after construction.
//   * Once per block (per settings chunk, before the chain pass):
//     `prepare(settings)`.  It reads `tone_on`, `drive`, `sat_kind`,
//     `sat_kind2`, `exciter`, `exc_freq`, `low_db`, `presence_db`, `air_db`,
//     `tilt`, `os_tone` and `oversample`, and redesigns only what changed.
//   * Per sample, at the section's chain position: `tick(l, r, stereo, s)`.
//     Besides the fields above it reads `sat_blend` and `tone_mix`.  It
//     returns the processed pair, the dry pair (x_dry + side, x_dry - side,
//     delayed exactly like the output) for section pan/width, stage options
//     and activity, and the stereo flag unchanged.
//   * Latency: `delay()` after `prepare`: 16 samples in the modes 0..2, 24
//     when `os_tone` is 3, 0 in the tracking modes.  The delay is the same
//     whether the section is on or off, so the engine's latency sum
//     (os_latency_unit, plus 8 with tone_4x) is exactly what it applies.
//   * Meters: `last_in` / `last_out` hold |input mid| and |output mid| of the
//     latest sample (history channels 20 and 21); `in_peak` / `out_peak`
//     keep the largest since `take_peaks()` last cleared them.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/sections/tonefx/shared_parts.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections {

// Per-sample saturation with the A/B blend of the two kinds.
float tone_saturation_blend(std::uint64_t kind_a, std::uint64_t kind_b, float blend, float drive, float x) noexcept;

struct TonePeaks {
  float in = 0.0f, out = 0.0f;
};

class ToneSection {
 public:
  // quality_mode: 0 Studio, 1 Live, 2 Ultra-Low, 3 and 4 tracking.
  static ToneSection create(float sample_rate, unsigned quality_mode) noexcept;

  void reset() noexcept;
  void prepare(const settings::ToneSettings& s, bool oversample) noexcept;
  SectionOut tick(float left, float right, bool stereo, const settings::ToneSettings& s) noexcept;

  // The chain's view of the section; prepare above keeps the slice for tick.
  // Its own slice and the chain-wide oversampling switch FX reads too.
  struct Slice {
    const settings::ToneSettings& tone;
    bool oversample;
  };
  static Slice slice(const settings::Settings& s) noexcept { return {s.tone, s.oversample}; }
  void prepare(const Slice& v) noexcept { prepare(v.tone, v.oversample); }
  // The resting tick stays inline; the shaped one is a call of its own, so
  // the resting path carries none of its weight.
  dsp::StereoPair tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
    return hand_over(at_rest() ? tick_off(x.l, x.r, x.stereo) : tick_shaped(x.l, x.r, x.stereo), x, sink);
  }
  // A stretch of ticks; at rest (which no resting tick changes) the levels
  // stay in registers and the frame's peaks are raised once.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (!at_rest()) {
      for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
      return;
    }
    if (n != 0) run_off(xs, n, sink);
  }
  std::size_t latency() const noexcept { return delay_; }
  void write_meters(SectionTaps& /*sink*/) const noexcept {}

  std::size_t delay() const noexcept { return delay_; }
  TonePeaks take_peaks() noexcept;

  float last_in = 0.0f, last_out = 0.0f;
  float in_peak = 0.0f, out_peak = 0.0f;

  // For tests and the editor's plots.
  bool path_active() const noexcept { return fade_.active; }
  float path_fade() const noexcept { return fade_.fade; }
  const dsp::Biquad& low_shelf() const noexcept { return low_; }
  const dsp::Biquad& presence() const noexcept { return presence_; }
  const dsp::Biquad& air() const noexcept { return air_; }
  const std::array<dsp::Biquad, 2>& tilt_filters() const noexcept { return tilt_; }

 private:
  const settings::ToneSettings* s_ = nullptr;  // this block's settings
  float sample_rate_ = 48000.0f;
  unsigned mode_ = 0;
  std::size_t latency_ = 0;  // L: the mode's oversampling latency

  // Block values.
  bool on_ = false;
  bool shaping_ = false;  // something to saturate
  bool oversampled_ = false;
  bool four_x_ = false;
  std::size_t delay_ = 0;
  float exciter_amt_ = 0.0f;
  bool exciter_on_ = false;
  bool tilt_on_ = false;
  // On, yet with nothing to shape and every filter flat and at rest: the
  // shaped path would add exact zeros to the delayed dry voice.
  bool idle_ = false;

  // Exciter band.
  float exc_coeff_ = 0.0f, exc_lp_ = 0.0f, exc_freq_ = dsp::kUnset;

  AlignRing dry_ring_, side_ring_;

  float dc_coeff_ = 0.0f, dc_z_ = 0.0f;

  dsp::Biquad low_{}, presence_{}, air_{};
  float low_db_ = dsp::kUnset, presence_db_ = dsp::kUnset, air_db_ = dsp::kUnset;
  // Designed exactly flat this block: skipped while their state is at rest.
  bool low_flat_ = false, presence_flat_ = false, air_flat_ = false;
  std::array<dsp::Biquad, 2> tilt_{};
  float tilt_db_ = dsp::kUnset;

  dsp::OsSaturationStage stage_{};
  dsp::Oversampler2x outer_ = dsp::new_oversampler2x();
  dsp::Oversampler2x exc2_ = dsp::new_oversampler2x();
  dsp::Oversampler2x exc4_outer_ = dsp::new_oversampler2x();
  dsp::Oversampler2x exc4_inner_ = dsp::new_oversampler2x();
  std::array<float, 17> exc_ring_{};
  std::size_t exc_pos_ = 0;
  std::uint32_t exc_quiet_ = 0;  // zero exciter inputs in a row (the filters then hold only zeros)

  PathFade fade_{};

  void clear_oversamplers() noexcept;
  SectionOut tick_shaped(float left, float right, bool stereo) noexcept;
  dsp::StereoPair hand_over(const SectionOut& o, ChainSample& x, SectionTaps& sink) const noexcept {
    x.l = o.l;
    x.r = o.r;
    x.stereo = o.stereo;
    sink.raise(dsp::hist::kToneIn, last_in);
    sink.raise(dsp::hist::kToneOut, last_out);
    return {o.dry_l, o.dry_r};
  }
  float exciter_shape_os(float h) noexcept;
  // Off (or on and idle), with the shaped path faded out and the DC blocker
  // empty: only the alignment rings and the levels move.
  bool at_rest() const noexcept { return (!on_ || idle_) && !fade_.active && dc_z_ == 0.0f; }
  SectionOut tick_off(float left, float right, bool stereo) noexcept;
  void run_off(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;
  template <bool kDelayed>
  void run_off_as(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;
  // The side goes round the mid through a ring of its own, so a stereo voice
  // comes out as wide as it went in, delayed like the mid.
  SectionOut around_side(float y, float x_dry, float side, bool stereo) noexcept {
    side_ring_.push(side);
    SectionOut o;
    o.stereo = stereo;
    if (stereo) {
      const float sd = delay_ != 0 ? side_ring_.read(delay_) : side;
      o.l = y + sd;
      o.r = y - sd;
      o.dry_l = x_dry + sd;
      o.dry_r = x_dry - sd;
    } else {
      o.l = o.r = y;
      o.dry_l = o.dry_r = x_dry;
    }
    return o;
  }
};

inline SectionOut ToneSection::tick_off(float left, float right, bool stereo) noexcept {
  const float l = safe_in(left);
  const float r = stereo ? safe_in(right) : l;
  const float m = stereo ? 0.5f * (l + r) : l;
  last_in = std::fabs(m);
  in_peak = std::max(in_peak, last_in);
  dry_ring_.push(m);
  const float x_dry = delay_ != 0 ? dry_ring_.read(delay_) : m;
  // What the DC blocker's zero difference (and, on, the mix of the dry
  // voice with itself) adds, to the bit.
  const float y = x_dry + 0.0f;
  last_out = std::fabs(y);
  out_peak = std::max(out_peak, last_out);
  return around_side(y, x_dry, stereo ? 0.5f * (l - r) : 0.0f, stereo);
}

// tick_off over a stretch, the same arithmetic, the rings' position in a
// register (every tick pushes both rings, so they share one).  Neither level
// can be a NaN (safe_in gives none), so the block peaks and the frame's peaks
// all follow from the stretch's largest values.
template <bool kDelayed>
inline void ToneSection::run_off_as(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  float li = last_in, lo = last_out;
  float top_in = -1.0f, top_out = -1.0f;
  const std::size_t d = delay_;
  float* const dry = dry_ring_.buf.data();
  float* const sides = side_ring_.buf.data();
  std::size_t at = dry_ring_.pos;
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& x = xs[i];
    const bool stereo = x.stereo;
    const float l = safe_in(x.l);
    const float r = stereo ? safe_in(x.r) : l;
    const float m = stereo ? 0.5f * (l + r) : l;
    li = std::fabs(m);
    top_in = std::max(top_in, li);
    at = (at + 1) & 63u;
    dry[at] = m;
    const float x_dry = kDelayed ? dry[(at - d) & 63u] : m;
    const float y = x_dry + 0.0f;
    lo = std::fabs(y);
    top_out = std::max(top_out, lo);
    // around_side's steps; the stereo flag stays as it came.
    const float side = stereo ? 0.5f * (l - r) : 0.0f;
    sides[at] = side;
    if (stereo) {
      const float sd = kDelayed ? sides[(at - d) & 63u] : side;
      x.l = y + sd;
      x.r = y - sd;
    } else {
      x.l = x.r = y;
    }
  }
  dry_ring_.pos = at;
  side_ring_.pos = at;
  in_peak = std::max(in_peak, top_in);
  out_peak = std::max(out_peak, top_out);
  last_in = li;
  last_out = lo;
  sink.raise(dsp::hist::kToneIn, top_in);
  sink.raise(dsp::hist::kToneOut, top_out);
}

inline void ToneSection::run_off(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  delay_ != 0 ? run_off_as<true>(xs, n, sink) : run_off_as<false>(xs, n, sink);
}

static_assert(ChainSection<ToneSection> && RunsStretch<ToneSection>);

}  // namespace kavo::sections
