/*
 * Runs the effects chain on the mid signal: distortion, lo-fi, chorus, ensemble and phaser,
 * followed by the overall mix. The side signal passes round the effects with the same delay and is
 * added back at the end, which keeps the stereo image aligned. prepare turns the settings into the
 * values held in Core and has to run before the ticks that should use them. tick processes one
 * sample, while run_off handles stretches in which the effects rest; both advance the same dry and
 * side rings, so a caller can switch between them. Peaks gather in out_peak until take_peak
 * collects them.
 */
#include "kavo/sections/tonefx/fx.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/lanes.h"

namespace kavo::sections {
namespace {

constexpr float kPi = 3.14159265f;

// The limit comes before the narrowing, because a large value such as 2^32 + 1 would otherwise
// turn into the valid-looking code 1.
unsigned type_code(std::uint64_t k) noexcept { return static_cast<unsigned>(std::min<std::uint64_t>(k, 255)); }

// Phases live in 0..1 whatever rate (or damaged rate) drives them.
inline float wrap01(float p) noexcept {
  p -= std::floor(p);
  // A tiny negative p can round up to exactly 1 after the subtraction, and a NaN fails both
  // comparisons; both become 0.
  return p >= 0.0f && p < 1.0f ? p : 0.0f;
}

// Only the fractional part matters to a phase that wraps at 1, so a negative rate becomes an
// equivalent forward step. A zero fs gives a non-finite quotient and hence a step of 0.
inline float rate_step(float hz, float fs) noexcept {
  const float v = finite_or(hz, 0.0f) / fs;
  return std::isfinite(v) ? v - std::floor(v) : 0.0f;
}

std::size_t ring_samples(float fs, float seconds) noexcept {
  return std::max<std::size_t>(16, static_cast<std::size_t>(std::ceil(seconds * fs)));
}

}  // namespace

// Sweeps by three octaves, from 250 Hz at phase 0.75 to 2000 Hz at phase 0.25.
float phaser_hz(float phase) noexcept {
  return 250.0f * std::exp2(3.0f * (0.5f * std::sin(dsp::kTwoPi * phase) + 0.5f));
}

// The voicing filters are designed for one, two and four times the sample rate, to match the rate
// at which each distortion path runs. The fresh copies let clear_oversamplers restore them without
// a new design.
FxSection::Core FxSection::make_core(float fs, unsigned mode) noexcept {
  Core c;
  c.fs = fs;
  c.mode = mode;
  c.latency = os_latency_for_mode(mode);
  c.delay = c.latency;
  c.v1 = c.v1_fresh = dsp::new_fx_voicing_filters(fs);
  c.v2 = c.v2_fresh = dsp::new_fx_voicing_filters(2.0f * fs);
  c.v4 = c.v4_fresh = dsp::new_fx_voicing_filters(4.0f * fs);
  // The 0.45 * fs limit keeps both corners below half the sample rate when that rate is very low.
  dsp::biquad_highpass(c.lofi_hp, fs, std::min(450.0f, 0.45f * fs), 0.9f);
  dsp::biquad_lowpass(c.lofi_lp, fs, std::min(3200.0f, 0.45f * fs), 0.9f);
  return c;
}

// The ring lengths cover the longest modulated delays: 15 ms for the chorus and 15.6 ms for the
// ensemble.
FxSection FxSection::create(float sample_rate, unsigned quality_mode) {
  FxSection f;
  f.c_ = make_core(sample_rate, quality_mode);
  f.chorus_ring_ = dsp::DelayRing(ring_samples(sample_rate, 0.05f));
  f.ens_ring_ = dsp::DelayRing(ring_samples(sample_rate, 0.06f));
  return f;
}

// Replacing the whole Core also drops the values prepare derived, so prepare has to run again
// before the settings take effect. The two modulation rings live outside it and are cleared
// separately.
void FxSection::reset() noexcept {
  c_ = make_core(c_.fs, c_.mode);
  chorus_ring_.clear();
  ens_ring_.clear();
  last_out = out_peak = 0.0f;
}

// Reading starts a new measuring period, so two readers would take peaks from each other.
float FxSection::take_peak() noexcept {
  const float p = out_peak;
  out_peak = 0.0f;
  return p;
}

void FxSection::prepare(const settings::FxSettings& s, bool oversample) noexcept {
  Core& c = c_;
  c.on = s.fx_on;
  const std::uint8_t os = s.os_fx;
  c.four_x = c.latency != 0 && os == 3;
  // 1 forces the base rate, 2 and 3 force two and four times, and other values follow the
  // oversample argument. Without latency in the mode none of them applies.
  c.oversampled = c.latency != 0 && (os == 2 || os == 3 || (os != 1 && oversample));
  // The dry and side paths wait this long to stay in line with the shaped signal; the second
  // oversampling stage adds 8 samples.
  c.delay = c.latency + (c.four_x ? 8 : 0);

  c.type_a = type_code(s.dist_type);
  c.type_b = type_code(s.dist_type2);
  c.dist_mix = clamp01(s.dist_mix);
  c.dist_drive = clamp01(s.dist_drive);
  c.dist_blend = clamp01(s.dist_blend);
  c.dist_tone = std::clamp(finite_or(s.dist_tone, 8000.0f), 20.0f, 20000.0f);
  c.shaping = c.on && c.dist_mix > 0.001f && (c.type_a < dsp::kDistOff || c.type_b < dsp::kDistOff);

  c.lofi = clamp01(s.lofi);
  // From 65536 steps per unit at 0 down to 128 at 1.
  c.lofi_levels = std::exp2(16.0f - 9.0f * c.lofi);
  c.hold_period = 1.0f + 3.0f * c.lofi;

  c.chorus_mix = clamp01(s.chorus_mix);
  c.chorus_depth = clamp01(s.chorus_depth);
  c.chorus_step = rate_step(s.chorus_rate, c.fs);
  c.ens_mix = clamp01(s.ens_mix);
  c.ens_depth = clamp01(s.ens_depth);
  c.ens_step = rate_step(s.ens_rate, c.fs);
  c.phaser_mix = clamp01(s.phaser_mix);
  c.phaser_step = rate_step(s.phaser_rate, c.fs);
  c.fx_mix = clamp01(s.fx_mix);

  const bool chorus = c.on && c.chorus_mix > 0.001f;
  const bool ens = c.on && c.ens_mix > 0.001f;
  const bool phaser = c.on && c.phaser_mix > 0.001f;
  // tick pushes these rings only while their effect is on, so they hold old sound after a pause.
  // Clearing on the change from off to on keeps that from being heard; the was_on flags are
  // therefore updated only after these tests.
  if (chorus && !c.chorus_was_on) chorus_ring_.clear();
  if (ens && !c.ens_was_on) ens_ring_.clear();
  if (phaser && !c.phaser_was_on) {
    c.ap = {};
    c.ap_last = {};
  }
  // At the base rate the distortion runs on every sample, so only the
  // delayed path can be idle.
  c.idle = c.on && c.latency != 0 && !c.shaping && c.lofi <= 0.001f && !chorus && !ens && !phaser;
  c.chorus_was_on = chorus;
  c.ens_was_on = ens;
  c.phaser_was_on = phaser;
}

// Resets the 1x, 2x and 4x paths together, so whichever one tick uses next starts without old
// filter or alignment state.
void FxSection::clear_oversamplers() noexcept {
  Core& c = c_;
  c.v1 = c.v1_fresh;
  c.v2 = c.v2_fresh;
  c.v4 = c.v4_fresh;
  const dsp::Oversampler2x fresh = dsp::new_oversampler2x();
  c.os2 = c.os4_outer = c.os4_inner = fresh;
  c.align.fill(0.0f);
  c.align_pos = 0;
}

float FxSection::distort(dsp::FxVoicingFilters& v, float x) noexcept {
  const Core& c = c_;
  return dsp::distortion_tick(v, c.type_a, c.type_b, x, c.dist_blend, c.dist_drive, c.dist_tone, c.dist_mix).out;
}

namespace {

// safe_in on four lanes: not a number to 0, anything past +-1e6 held there.
[[gnu::always_inline]] inline dsp::lanes::F4 safe_in4(dsp::lanes::F4 v) noexcept {
  using namespace dsp::lanes;
  // The absolute value of a number exceeds -1, while a comparison with NaN is false, so this mask
  // marks exactly the lanes holding numbers.
  const F4 number = greater4(abs4(v), splat4(-1.0f));
  return keep4(number, min4(max4(v, splat4(-1e6f)), splat4(1e6f)));
}

}  // namespace

// tick_off over a stretch, the same arithmetic.  Every tick pushes both
// rings, so they share one position.  Four samples of one kind (all stereo
// or all mono) go through together once the position sits on a multiple of
// four, so neither the four new entries nor the four delayed ones wrap.  No
// level can be a NaN (safe_in gives none), so the block peak and the frame's
// peak follow from the stretch's largest.
template <bool kDelayed, bool kOn>
void FxSection::run_off_as(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  using namespace dsp::lanes;
  Core& c = c_;
  const std::size_t d = c.delay;
  float* const dry = c.dry_ring.buf.data();
  float* const sides = c.side_ring.buf.data();
  std::size_t at = c.dry_ring.pos;
  // top starts below any real level, so an empty stretch leaves both last_out and out_peak
  // unchanged.
  float lo = last_out, top = -1.0f;
  F4 top4 = splat4(-1.0f);
  // The delayed block starts d entries behind the write position, so it is aligned only if d is a
  // multiple of four. With d = 16, writing at 4 reads from (4 - 16) & 63 = 52.
  const bool lanes_fit = !kDelayed || (d & 3u) == 0;
  std::size_t i = 0;
  while (i < n) {
    if (lanes_fit && ((at + 1) & 3u) == 0 && n - i >= 4) {
      ChainSample* const x = xs + i;
      const bool stereo = x[0].stereo;
      if (x[1].stereo == stereo && x[2].stereo == stereo && x[3].stereo == stereo) {
        const F4 l = safe_in4(F4{x[0].l, x[1].l, x[2].l, x[3].l});
        F4 m = l, side = splat4(0.0f);
        if (stereo) {
          const F4 r = safe_in4(F4{x[0].r, x[1].r, x[2].r, x[3].r});
          m = 0.5f * (l + r);
          side = 0.5f * (l - r);
        }
        const std::size_t p = (at + 1) & 63u;
        store4(dry + p, m);
        store4(sides + p, side);
        const std::size_t q = (p - d) & 63u;
        const F4 x_dry = kDelayed ? load4(dry + q) : m;
        // Mono samples keep a side of 0 even if the ring still holds the sides of earlier stereo
        // samples.
        const F4 sd = kDelayed && stereo ? load4(sides + q) : side;
        // Adding 0 changes only a minus zero, which becomes plus zero, just as the fx_mix line in
        // tick does when wet and dry are equal.
        const F4 y = kOn ? x_dry + 0.0f : x_dry;
        const F4 out_l = y + sd, out_r = y - sd;
        const F4 level = max4(abs4(out_l), abs4(out_r));
        top4 = max4(top4, level);
        // last_out needs the level of the newest sample, not the largest of the four.
        lo = level[3];
        const F4 lr01 = interleave_lo4(out_l, out_r), lr23 = interleave_hi4(out_l, out_r);
        x[0].l = lr01[0];
        x[0].r = lr01[1];
        x[1].l = lr01[2];
        x[1].r = lr01[3];
        x[2].l = lr23[0];
        x[2].r = lr23[1];
        x[3].l = lr23[2];
        x[3].r = lr23[3];
        if (kOn) x[0].stereo = x[1].stereo = x[2].stereo = x[3].stereo = true;
        at = (at + 4) & 63u;
        i += 4;
        continue;
      }
    }
    // Single steps bring the position to a multiple of four and also cover mixed groups and the
    // tail. From position 1, two of them reach 3, and the next write at 4 can use the lanes.
    ChainSample& x = xs[i++];
    const bool stereo = x.stereo;
    const float l = safe_in(x.l);
    const float r = stereo ? safe_in(x.r) : l;
    const float m = stereo ? 0.5f * (l + r) : l;
    const float side = stereo ? 0.5f * (l - r) : 0.0f;
    at = (at + 1) & 63u;
    dry[at] = m;
    sides[at] = side;
    const float x_dry = kDelayed ? dry[(at - d) & 63u] : m;
    const float sd = kDelayed && stereo ? sides[(at - d) & 63u] : side;
    const float y = kOn ? x_dry + 0.0f : x_dry;
    x.l = y + sd;
    x.r = y - sd;
    x.stereo = stereo || kOn;
    lo = std::max(std::fabs(x.l), std::fabs(x.r));
    top = std::max(top, lo);
  }
  top = std::max(top, std::max(std::max(top4[0], top4[1]), std::max(top4[2], top4[3])));
  // Both rings have to leave with the same position, because the next stretch reads it from the
  // dry ring alone.
  c.dry_ring.pos = at;
  c.side_ring.pos = at;
  last_out = lo;
  out_peak = std::max(out_peak, top);
  sink.raise(dsp::hist::kFxOut, top);
}

// Delay and on state stay fixed during a stretch, so they are chosen once here and the loop is
// compiled for each combination.
void FxSection::run_off(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  // The delay is 0 exactly when the mode has no oversampling latency.
  if (c_.delay != 0) {
    c_.on ? run_off_as<true, true>(xs, n, sink) : run_off_as<true, false>(xs, n, sink);
  } else {
    c_.on ? run_off_as<false, true>(xs, n, sink) : run_off_as<false, false>(xs, n, sink);
  }
}

SectionOut FxSection::tick_shaped(float left, float right, bool stereo) noexcept { return tick(left, right, stereo); }

SectionOut FxSection::tick(float left, float right, bool stereo) noexcept {
  Core& c = c_;
  if (at_rest()) return tick_off(left, right, stereo);
  const float l_in = safe_in(left), r_in = safe_in(right);
  // Left 1 and right 0.5 give mid 0.75 and side 0.25; adding and subtracting the side restores
  // them. Mono input uses the left value alone.
  const float m = stereo ? 0.5f * (l_in + r_in) : l_in;
  const float side = stereo ? 0.5f * (l_in - r_in) : 0.0f;

  // Pushed even when the mode has no latency, to keep step with the side ring.
  c.dry_ring.push(m);
  float y, x_dry;
  if (c.latency != 0) {
    const float dry_d = c.dry_ring.read(c.delay);
    if (c.fade.step(c.shaping)) clear_oversamplers();
    if (!c.fade.active) {
      y = dry_d;
    } else {
      float sh;
      if (c.four_x) {
        // The outer stage turns one sample into two, and the inner stage shapes each at twice that
        // rate. a has to go before b because the inner stage and filters carry state from one to
        // the next.
        const auto [a, b] = dsp::os_upsample2(c.os4_outer, 2.0f * m);
        const float ra = dsp::os_distortion_tick(c.os4_inner, c.on, c.v4, c.type_a, c.type_b, c.dist_blend,
                                                 c.dist_drive, c.dist_tone, c.dist_mix, a);
        const float rb = dsp::os_distortion_tick(c.os4_inner, c.on, c.v4, c.type_a, c.type_b, c.dist_blend,
                                                 c.dist_drive, c.dist_tone, c.dist_mix, b);
        sh = dsp::os_down2(c.os4_outer, ra, rb);
      } else if (c.oversampled) {
        sh = dsp::os_distortion_tick(c.os2, c.on, c.v2, c.type_a, c.type_b, c.dist_blend, c.dist_drive, c.dist_tone,
                                     c.dist_mix, m);
      } else {
        // At the base rate, 16 samples late like the oversampled stages.
        c.align[c.align_pos] = c.on ? distort(c.v1, m) : m;
        // The buffer is used as 17 slots: after writing, the position moves on to the oldest
        // entry, which was written 16 samples ago.
        c.align_pos = c.align_pos == 16 ? 0 : c.align_pos + 1;
        sh = c.align[c.align_pos];
      }
      // Both sides of this crossfade carry the same delay, so fading the distortion in or out does
      // not comb the signal.
      y = dry_d + (sh - dry_d) * c.fade.fade;
    }
    x_dry = dry_d;
  } else {
    y = c.on ? distort(c.v1, m) : m;
    x_dry = m;
  }

  float pl = y, pr = y;
  if (c.on) {
    if (c.lofi > 0.001f) {
      const float f = dsp::biquad_tick(c.lofi_lp, dsp::biquad_tick(c.lofi_hp, y));
      c.hold_count += 1.0f;
      if (c.hold_count >= c.hold_period) {
        // Keeping the remainder lets fractional periods average out: a period of 2.5 renews the
        // held value after 3 samples, then 2, then 3 again.
        c.hold_count -= c.hold_period;
        c.held = std::round(0.6f * std::tanh(2.0f * f) * c.lofi_levels) / c.lofi_levels;
      }
      y = y * (1.0f - c.lofi) + 1.6f * c.lofi * c.held;
    }
    pl = pr = y;

    if (c.chorus_mix > 0.001f) {
      chorus_ring_.push(y);
      c.chorus_phase = wrap01(c.chorus_phase + c.chorus_step);
      // At 48 kHz and full depth the delay moves between 144 and 720 samples. The right tap runs a
      // quarter cycle ahead, which makes the two channels differ.
      const float d0 = 0.009f * c.fs, dm = 0.006f * c.fs * c.chorus_depth;
      const float w = dsp::kTwoPi * c.chorus_phase;
      const float tap_l = dsp::delay_read_cubic(chorus_ring_, d0 + dm * std::sin(w));
      const float tap_r = dsp::delay_read_cubic(chorus_ring_, d0 + dm * std::sin(w + 0.5f * kPi));
      const float dry = y * (1.0f - 0.5f * c.chorus_mix);
      pl = dry + c.chorus_mix * tap_l;
      pr = dry + c.chorus_mix * tap_r;
    }

    if (c.ens_mix > 0.001f) {
      ens_ring_.push(y);
      c.ens_fast = wrap01(c.ens_fast + 6.3f * c.ens_step);
      std::array<float, 3> v{};
      for (std::size_t k = 0; k < 3; ++k) {
        c.ens_phase[k] = wrap01(c.ens_phase[k] + c.ens_step);
        const float slow = 0.004f * std::sin(dsp::kTwoPi * c.ens_phase[k]);
        const float fast = 0.0006f * std::sin(dsp::kTwoPi * (c.ens_fast + static_cast<float>(k) / 3.0f));
        // At full depth the three delays range from 6.4 to 15.6 ms around a centre of 11 ms.
        v[k] = dsp::delay_read_cubic(ens_ring_, ((slow + fast) * c.ens_depth + 0.011f) * c.fs);
      }
      const float keep = 1.0f - 0.45f * c.ens_mix, g = 0.75f * c.ens_mix;
      // Left and right use the same weights in opposite order, which spreads the voices while both
      // sides keep equal total weight.
      pl = pl * keep + g * (0.8f * v[0] + 0.45f * v[1] + 0.15f * v[2]);
      pr = pr * keep + g * (0.8f * v[2] + 0.45f * v[1] + 0.15f * v[0]);
    }

    if (c.phaser_mix > 0.001f) {
      c.phaser_phase = wrap01(c.phaser_phase + c.phaser_step);
      float* ch[2] = {&pl, &pr};
      for (std::size_t k = 0; k < 2; ++k) {
        const float t = std::tan(kPi * phaser_hz(c.phaser_phase + 0.25f * static_cast<float>(k)) / c.fs);
        // Coefficient of a first-order allpass tuned to the swept frequency: 2000 Hz at 48 kHz
        // gives t of about 0.132 and a of about -0.767.
        const float a = (t - 1.0f) / (t + 1.0f);
        const float x = *ch[k];
        float u = x + 0.55f * c.ap_last[k];
        for (float& st : c.ap[k]) {
          const float o = a * u + st;
          // The state update needs this stage's input, so u may take the output only afterwards.
          st = u - a * o;
          u = o;
        }
        c.ap_last[k] = u;
        *ch[k] = x * (1.0f - 0.5f * c.phaser_mix) + c.phaser_mix * u;
      }
    }

    // Blends against the dry signal with matching delay; an fx_mix of 0 gives back the dry mid.
    pl = x_dry + (pl - x_dry) * c.fx_mix;
    pr = x_dry + (pr - x_dry) * c.fx_mix;
  }

  c.side_ring.push(side);
  const float sd = c.delay != 0 && stereo ? c.side_ring.read(c.delay) : side;
  SectionOut o;
  o.l = pl + sd;
  o.r = pr - sd;
  if (!std::isfinite(o.l) || !std::isfinite(o.r)) {
    // Only a state driven past float range gets here; start the effects over.
    o.l = o.r = 0.0f;
    c.ap = {};
    c.ap_last = {};
  }
  // The dry pair has the same delay as the output, so the two can be compared or mixed sample by
  // sample.
  o.dry_l = x_dry + sd;
  o.dry_r = x_dry - sd;
  o.stereo = stereo || c.on;
  last_out = std::max(std::fabs(o.l), std::fabs(o.r));
  out_peak = std::max(out_peak, last_out);
  return o;
}

}  // namespace kavo::sections
