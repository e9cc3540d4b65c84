/*
 * Colours the mid of the voice with blended saturation and an exciter, then EQ, tilt and a mix
 * against the dry voice. prepare turns one block's settings into flags and filter designs, and
 * tick applies them sample by sample. With oversampling latency, the non-linear part runs behind a
 * fade and the dry voice is read from a ring at the same delay, so the two can be subtracted and
 * mixed. The side signal skips all processing and is only delayed to match.
 */
#include "kavo/sections/tonefx/tone.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections {
namespace {

constexpr float kLowShelfHz = 180.0f;
constexpr float kPresenceHz = 3800.0f;
constexpr float kAirHz = 11000.0f;
constexpr float kTiltLowHz = 900.0f;
constexpr float kTiltHighHz = 1100.0f;

// Codes far past the table must not wrap into a real kind when narrowed.
unsigned kind_code(std::uint64_t k) noexcept { return static_cast<unsigned>(std::min<std::uint64_t>(k, 255)); }

bool real_curve(std::uint64_t k) noexcept { return k < dsp::kSatKindCount && k != dsp::kSatOff; }

// The exciter's odd-harmonic shaper, with the fundamental taken back out.
inline float exciter_shape(float v) noexcept { return 0.5f * std::tanh(6.0f * v) - 0.5f * v; }

// Peaking bell with a Q of 0.8, since alpha is sin(w) / (2Q). The centre is held under half the
// sample rate: at 8000 Hz it becomes 3600 instead of 3800. At 0 dB A is 1, so the b and a
// coefficients match and the filter is an identity. Only coefficients are written, so a redesign
// keeps the running state.
void design_presence(dsp::Biquad& f, float fs, float db) noexcept {
  const float freq = std::min(kPresenceHz, 0.45f * fs);
  const float w = dsp::kTwoPi * freq / fs;
  const float A = std::pow(10.0f, db / 40.0f);
  const float alpha = std::sin(w) / 1.6f;
  const float cw = std::cos(w);
  const float a0 = 1.0f + alpha / A;
  f.b0 = (1.0f + alpha * A) / a0;
  f.b1 = -2.0f * cw / a0;
  f.b2 = (1.0f - alpha * A) / a0;
  f.a1 = -2.0f * cw / a0;
  f.a2 = (1.0f - alpha / A) / a0;
}

}  // namespace

float tone_saturation_blend(std::uint64_t kind_a, std::uint64_t kind_b, float blend, float drive, float x) noexcept {
  return dsp::saturate_blend(kind_code(kind_a), kind_code(kind_b), blend, drive, x);
}

ToneSection ToneSection::create(float sample_rate, unsigned quality_mode) noexcept {
  ToneSection t;
  t.sample_rate_ = sample_rate;
  t.mode_ = quality_mode;
  t.latency_ = os_latency_for_mode(quality_mode);
  t.delay_ = t.latency_;
  dsp::one_pole_coeff(t.dc_coeff_, sample_rate, 10.0f);
  return t;
}

// This also drops the settings pointer, the block flags and the remembered filter settings, so
// prepare has to run again before the section shapes anything.
void ToneSection::reset() noexcept { *this = create(sample_rate_, mode_); }

TonePeaks ToneSection::take_peaks() noexcept {
  const TonePeaks p{in_peak, out_peak};
  in_peak = out_peak = 0.0f;
  return p;
}

// The settings are kept by address and tick_shaped reads them per sample, so they must stay alive
// until the next prepare or reset.
void ToneSection::prepare(const settings::ToneSettings& s, bool oversample) noexcept {
  s_ = &s;
  const float fs = sample_rate_;
  on_ = s.tone_on;

  const std::uint8_t os = s.os_tone;
  // Code 1 forces oversampling off, 2 and 3 force it on, and other codes follow the chain-wide
  // switch. Modes without latency never oversample. Code 3 delays by 16 + 8 = 24 samples.
  four_x_ = latency_ != 0 && os == 3;
  oversampled_ = latency_ != 0 && (os == 2 || os == 3 || (os != 1 && oversample));
  delay_ = latency_ + (four_x_ ? 8 : 0);

  exciter_amt_ = clamp01(s.exciter);
  exciter_on_ = on_ && exciter_amt_ > 0.001f;
  const float xf = finite_or(s.exc_freq, 3000.0f);
  // The comparison is with the last designed value, so slow drift still adds up to a redesign:
  // from 3000 Hz, 3000.6 changes nothing but 3001.2 does. The negated form also redesigns when the
  // stored value is NaN.
  if (!(std::fabs(xf - exc_freq_) <= 1.0f)) {
    dsp::one_pole_coeff(exc_coeff_, fs, xf);
    exc_freq_ = xf;
  }

  const float tilt = finite_or(s.tilt, 0.0f);
  if (!(std::fabs(tilt - tilt_db_) <= 0.01f)) {
    // Each shelf takes half the tilt with opposite sign: 6 dB lowers the lows by 3 dB and raises
    // the highs by 3 dB.
    dsp::biquad_low_shelf(tilt_[0], fs, kTiltLowHz, -0.5f * tilt);
    dsp::biquad_high_shelf(tilt_[1], fs, kTiltHighHz, 0.5f * tilt);
    tilt_db_ = tilt;
  }
  tilt_on_ = std::fabs(tilt) > 0.01f;

  const float low = finite_or(s.low_db, 0.0f);
  if (!(low == low_db_)) {
    dsp::biquad_low_shelf(low_, fs, kLowShelfHz, low);
    low_db_ = low;
  }
  const float pres = finite_or(s.presence_db, 0.0f);
  if (!(pres == presence_db_)) {
    design_presence(presence_, fs, pres);
    presence_db_ = pres;
  }
  const float air = finite_or(s.air_db, 0.0f);
  if (!(air == air_db_)) {
    dsp::biquad_high_shelf(air_, fs, kAirHz, air);
    air_db_ = air;
  }
  low_flat_ = dsp::biquad_is_identity(low_);
  presence_flat_ = dsp::biquad_is_identity(presence_);
  air_flat_ = dsp::biquad_is_identity(air_);

  const float drive = finite_or(s.drive, 0.0f);
  shaping_ = on_ && (exciter_amt_ > 0.001f || (drive > 0.001f && (real_curve(s.sat_kind) || real_curve(s.sat_kind2))));
  // Without oversampling latency the saturation runs on every sample, so
  // only the delayed path can be idle.
  const auto resting = [](const dsp::Biquad& f, bool flat) { return flat && f.s1 == 0.0f && f.s2 == 0.0f; };
  // A filter just set flat may still hold a tail, so idling waits until its state is exactly zero.
  idle_ = on_ && latency_ != 0 && !shaping_ && !tilt_on_ && resting(low_, low_flat_) &&
          resting(presence_, presence_flat_) && resting(air_, air_flat_);
}

void ToneSection::clear_oversamplers() noexcept {
  const dsp::Oversampler2x fresh = dsp::new_oversampler2x();
  stage_ = dsp::OsSaturationStage{};
  outer_ = fresh;
  exc2_ = fresh;
  exc4_outer_ = fresh;
  exc4_inner_ = fresh;
  exc_ring_.fill(0.0f);
  exc_pos_ = 0;
  exc_quiet_ = 0;
}

float ToneSection::exciter_shape_os(float h) noexcept {
  // Once the filters have seen nothing but zeros for longer than they are
  // long, they hold only zeros and the result is exactly 0.
  if (h == 0.0f) {
    // Returning early also freezes exc_pos_, which is harmless because 64 zero inputs have filled
    // all 17 ring slots with zeros.
    if (exc_quiet_ >= 64) return 0.0f;
    ++exc_quiet_;
  } else {
    exc_quiet_ = 0;
  }
  if (four_x_) {
    const auto [a, b] = dsp::os_upsample2(exc4_outer_, 2.0f * h);
    // The inner stage carries state from call to call, so the first half-step must be finished
    // before the second one enters it.
    const auto [a0, a1] = dsp::os_upsample2(exc4_inner_, 2.0f * a);
    const float ia = dsp::os_down2(exc4_inner_, exciter_shape(a0), exciter_shape(a1));
    const auto [b0, b1] = dsp::os_upsample2(exc4_inner_, 2.0f * b);
    const float ib = dsp::os_down2(exc4_inner_, exciter_shape(b0), exciter_shape(b1));
    return dsp::os_down2(exc4_outer_, ia, ib);
  }
  if (oversampled_) {
    const auto [a, b] = dsp::os_upsample2(exc2_, 2.0f * h);
    return dsp::os_down2(exc2_, exciter_shape(a), exciter_shape(b));
  }
  // Not oversampled: the same 16 samples late as the saturation's bypass.
  exc_ring_[exc_pos_] = exciter_shape(h);
  // After the step, the index points at the oldest of 17 slots, written 16 ticks ago.
  exc_pos_ = exc_pos_ == 16 ? 0 : exc_pos_ + 1;
  return exc_ring_[exc_pos_];
}

SectionOut ToneSection::tick_shaped(float left, float right, bool stereo) noexcept {
  return tick(left, right, stereo, *s_);
}

SectionOut ToneSection::tick(float left, float right, bool stereo, const settings::ToneSettings& s) noexcept {
  if (at_rest()) return tick_off(left, right, stereo);
  const float l = safe_in(left), r = safe_in(right);
  const float m = stereo ? 0.5f * (l + r) : l;
  const float side = stereo ? 0.5f * (l - r) : 0.0f;
  last_in = std::fabs(m);
  in_peak = std::max(in_peak, last_in);

  float h = 0.0f;
  if (exciter_on_) {
    exc_lp_ = (1.0f - exc_coeff_) * m + exc_coeff_ * exc_lp_;
    h = m - exc_lp_;
  }

  dry_ring_.push(m);
  float wet, e, x_dry;
  if (latency_ != 0) {
    const float dry_d = dry_ring_.read(delay_);
    // Stepped even when nothing needs shaping, because the hold and fade-out are counted here.
    // After shaping ends the path runs on for 8192 samples, about 171 ms at 48 kHz, then a full
    // fade takes 128 more.
    if (fade_.step(shaping_)) clear_oversamplers();
    if (!fade_.active) {
      wet = dry_d;
      e = 0.0f;
    } else {
      const float drive = finite_or(s.drive, 0.0f);
      const unsigned k1 = kind_code(s.sat_kind), k2 = kind_code(s.sat_kind2);
      const float blend = s.sat_blend;
      float sat;
      if (four_x_) {
        const auto [a, b] = dsp::os_upsample2(outer_, 2.0f * m);
        const float ra = dsp::os_saturation_tick(stage_, true, on_, drive, k1, k2, blend, a);
        const float rb = dsp::os_saturation_tick(stage_, true, on_, drive, k1, k2, blend, b);
        sat = dsp::os_down2(outer_, ra, rb);
      } else {
        sat = dsp::os_saturation_tick(stage_, oversampled_, on_, drive, k1, k2, blend, m);
      }
      const float f = fade_.fade;
      wet = dry_d + (sat - dry_d) * f;
      e = exciter_shape_os(h) * f;
    }
    x_dry = dry_d;
  } else {
    wet = on_ ? tone_saturation_blend(s.sat_kind, s.sat_kind2, s.sat_blend, finite_or(s.drive, 0.0f), m) : m;
    e = exciter_shape(h);
    x_dry = m;
  }

  // Asymmetric curves leave a DC offset in what they add; only that
  // difference is high-passed, so the dry voice keeps its lows.
  const float diff = wet - x_dry;
  // A slow average of the difference, with its corner at 10 Hz. at_rest waits for it to reach
  // exactly zero, so its tail is not cut off.
  dc_z_ = (1.0f - dc_coeff_) * diff + dc_coeff_ * dc_z_;
  float y = x_dry + (diff - dc_z_);

  if (on_) {
    y += 1.5f * exciter_amt_ * e;
    y = dsp::biquad_tick_unless_resting(low_, low_flat_, y);
    y = dsp::biquad_tick_unless_resting(presence_, presence_flat_, y);
    y = dsp::biquad_tick_unless_resting(air_, air_flat_, y);
    if (tilt_on_) y = dsp::biquad_tick(tilt_[1], dsp::biquad_tick(tilt_[0], y));
    // Both sides carry the same delay, so a partial mix does not comb. A mix of 0 or NaN gives the
    // dry voice.
    y = x_dry + (y - x_dry) * clamp01(s.tone_mix);
  }
  if (!std::isfinite(y)) y = 0.0f;
  last_out = std::fabs(y);
  out_peak = std::max(out_peak, last_out);

  // Each shaped tick must get here, mono ones too: run_off_as uses the dry ring's position for the
  // side ring, so a skipped push would misalign them.
  return around_side(y, x_dry, side, stereo);
}

}  // namespace kavo::sections
