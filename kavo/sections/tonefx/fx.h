#pragma once
// FX (chain section code 5): a distortion blending two types, lo-fi (band
// limit, sample-and-hold, bit reduction), a two-voice chorus, a three-voice
// ensemble and a four-stage phaser, then the section's mix.  Chorus,
// ensemble and phaser turn the mid into a stereo pair.
//
// How the engine drives it:
//   * Build: `FxSection::create(sample_rate, quality_mode)` off the audio
//     thread (the chorus and ensemble rings are allocated there and only
//     there).  `reset()` clears every state without allocating.
//   * Once per block (per settings chunk, before the chain pass):
//     `prepare(settings)`.  It reads `fx_on`, `dist_type`, `dist_type2`,
//     `dist_mix`, `dist_drive`, `dist_blend`, `dist_tone`, `lofi`,
//     `chorus_mix`, `chorus_depth`, `chorus_rate`, `ens_mix`, `ens_depth`,
//     `ens_rate`, `phaser_mix`, `phaser_rate`, `fx_mix`, `os_fx` and
//     `oversample`.  Per sample nothing else is read, so `tick` takes no
//     settings.
//   * Per sample, at the section's chain position: `tick(l, r, stereo)`.  It
//     returns the processed pair, the dry pair (x_dry + side, x_dry - side,
//     delayed like the output) for section pan/width, stage options and
//     activity, and the new stereo flag (set whenever `fx_on` is).
//   * Latency: `delay()` after `prepare`: 16 samples in the modes 0..2, 24
//     when `os_fx` is 3, 0 in the tracking modes; the same with the section
//     on or off (the engine's os_latency_unit, plus 8 with fx_4x).
//   * Meters: `last_out` is the larger of |left| and |right| of the latest
//     output (history channel 22); `out_peak` keeps the largest since
//     `take_peak()` last cleared it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/sections/tonefx/shared_parts.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections {

// Centre of the phaser's allpass chain at LFO phase p (cycles): 250 Hz to
// 2000 Hz whatever the rate.
float phaser_hz(float phase) noexcept;

class FxSection {
 public:
  // quality_mode: 0 Studio, 1 Live, 2 Ultra-Low, 3 and 4 tracking.
  static FxSection create(float sample_rate, unsigned quality_mode);

  void reset() noexcept;
  void prepare(const settings::FxSettings& s, bool oversample) noexcept;
  SectionOut tick(float left, float right, bool stereo) noexcept;

  // The chain's view of the section.
  // Its own slice and the chain-wide oversampling switch TONE reads too.
  struct Slice {
    const settings::FxSettings& fx;
    bool oversample;
  };
  static Slice slice(const settings::Settings& s) noexcept { return {s.fx, s.oversample}; }
  void prepare(const Slice& v) noexcept { prepare(v.fx, v.oversample); }
  // The resting tick stays inline; the shaped one is a call of its own, so
  // the resting path carries none of its weight.
  dsp::StereoPair tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
    return hand_over(at_rest() ? tick_off(x.l, x.r, x.stereo) : tick_shaped(x.l, x.r, x.stereo), x, sink);
  }
  // A stretch of ticks; at rest (which no resting tick changes) the rings'
  // position and the level stay in registers and the frame's peak is raised
  // once.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (!at_rest()) {
      for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
      return;
    }
    if (n != 0) run_off(xs, n, sink);
  }
  std::size_t latency() const noexcept { return c_.delay; }
  void write_meters(SectionTaps& /*sink*/) const noexcept {}

  std::size_t delay() const noexcept { return c_.delay; }
  float take_peak() noexcept;

  float last_out = 0.0f;
  float out_peak = 0.0f;

  // For tests.
  bool path_active() const noexcept { return c_.fade.active; }
  float path_fade() const noexcept { return c_.fade.fade; }
  float held() const noexcept { return c_.held; }

 private:
  // Everything but the two allocated rings: a plain value that reset()
  // rebuilds in place.
  struct Core {
    float fs = 48000.0f;
    unsigned mode = 0;
    std::size_t latency = 0;

    // Block values.
    bool on = false;
    bool shaping = false;
    bool oversampled = false;
    bool four_x = false;
    std::size_t delay = 0;
    unsigned type_a = dsp::kDistOff, type_b = dsp::kDistOff;
    float dist_mix = 0.0f, dist_drive = 0.0f, dist_blend = 0.0f, dist_tone = 8000.0f;
    float lofi = 0.0f, lofi_levels = 65536.0f, hold_period = 1.0f;
    float chorus_mix = 0.0f, chorus_depth = 0.0f, chorus_step = 0.0f;
    float ens_mix = 0.0f, ens_depth = 0.0f, ens_step = 0.0f;
    float phaser_mix = 0.0f, phaser_step = 0.0f;
    float fx_mix = 0.0f;
    // On with no effect doing anything: the delayed dry voice comes out.
    bool idle = false;

    AlignRing dry_ring, side_ring;
    PathFade fade;

    // Distortion at the base rate, 2x and 4x, and pristine copies for a
    // path that starts again.
    dsp::FxVoicingFilters v1{}, v2{}, v4{};
    dsp::FxVoicingFilters v1_fresh{}, v2_fresh{}, v4_fresh{};
    dsp::Oversampler2x os2 = dsp::new_oversampler2x();
    dsp::Oversampler2x os4_outer = dsp::new_oversampler2x();
    dsp::Oversampler2x os4_inner = dsp::new_oversampler2x();
    std::array<float, 17> align{};
    std::size_t align_pos = 0;

    dsp::Biquad lofi_hp{}, lofi_lp{};
    float held = 0.0f, hold_count = 0.0f;

    float chorus_phase = 0.0f;
    std::array<float, 3> ens_phase{0.0f, 0.333f, 0.667f};
    float ens_fast = 0.0f;

    // Whether each effect ran in the previous block: one that starts again
    // begins from silence instead of replaying what its ring last held.
    bool chorus_was_on = false, ens_was_on = false, phaser_was_on = false;

    float phaser_phase = 0.0f;
    std::array<std::array<float, 4>, 2> ap{};
    std::array<float, 2> ap_last{};
  };

  Core c_{};
  dsp::DelayRing chorus_ring_, ens_ring_;

  static Core make_core(float fs, unsigned mode) noexcept;
  void clear_oversamplers() noexcept;
  SectionOut tick_shaped(float left, float right, bool stereo) noexcept;
  dsp::StereoPair hand_over(const SectionOut& o, ChainSample& x, SectionTaps& sink) const noexcept {
    x.l = o.l;
    x.r = o.r;
    x.stereo = o.stereo;
    sink.raise(dsp::hist::kFxOut, last_out);
    return {o.dry_l, o.dry_r};
  }
  float distort(dsp::FxVoicingFilters& v, float x) noexcept;
  // Off (or on and idle) with the shaped path faded out: only the alignment
  // rings and the level move.
  bool at_rest() const noexcept { return (!c_.on || c_.idle) && !c_.fade.active; }
  SectionOut tick_off(float left, float right, bool stereo) noexcept;
  void run_off(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;
  template <bool kDelayed, bool kOn>
  void run_off_as(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;
};

inline SectionOut FxSection::tick_off(float left, float right, bool stereo) noexcept {
  Core& c = c_;
  const float l_in = safe_in(left);
  const float r_in = stereo ? safe_in(right) : l_in;
  const float m = stereo ? 0.5f * (l_in + r_in) : l_in;
  const float side = stereo ? 0.5f * (l_in - r_in) : 0.0f;
  c.dry_ring.push(m);
  const float x_dry = c.latency != 0 ? c.dry_ring.read(c.delay) : m;
  c.side_ring.push(side);
  const float sd = c.delay != 0 && stereo ? c.side_ring.read(c.delay) : side;
  // On, the section mix of the dry voice with itself adds an exact zero.
  const float y = c.on ? x_dry + 0.0f : x_dry;
  SectionOut o;
  o.l = y + sd;
  o.r = y - sd;
  o.dry_l = x_dry + sd;
  o.dry_r = x_dry - sd;
  o.stereo = stereo || c.on;
  last_out = std::max(std::fabs(o.l), std::fabs(o.r));
  out_peak = std::max(out_peak, last_out);
  return o;
}

static_assert(ChainSection<FxSection> && RunsStretch<FxSection>);

}  // namespace kavo::sections
