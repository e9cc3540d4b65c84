/*
 * Runs two per-sample processors over a stereo pair, both steered by an optional sidechain. One
 * lifts the frequency bands in which the sidechain masks the input; the other rides the overall
 * gain toward a reference level. Their states are separate, and each must come from its
 * constructor, which fixes the sample rate and the time constants, before its step function is
 * called once per sample.
 */
#include "kavo/dsp/rider.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/loudness.h"

namespace kavo::dsp {
namespace {

// The floor at 1e-12 makes silence read as -120 dB instead of minus infinity.
float pow_db(float p) noexcept { return 10.0f * std::log10(std::max(p, 1e-12f)); }

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

}  // namespace

PocketState new_pocket(float fs) noexcept {
  PocketState p;
  p.sample_rate = fs;
  for (std::size_t k = 0; k < kPocketBands; ++k) {
    biquad_bandpass(p.detect_voice[k], fs, kPocketFreqs[k], 1.4f);
    biquad_bandpass(p.detect_side[k], fs, kPocketFreqs[k], 1.4f);
  }
  p.masking_db.fill(-60.0f);
  // NaN marks a band whose peak filter has not been designed, so the first control update designs
  // it whatever its lift.
  p.designed_db.fill(std::numeric_limits<float>::quiet_NaN());
  p.env_rise = std::exp(-1.0f / (0.01f * fs));
  p.env_fall = std::exp(-1.0f / (0.15f * fs));
  // The lift moves once per 32 samples, so its coefficients cover 32 samples per step.
  p.lift_rise = std::exp(-32.0f / (0.03f * fs));
  p.lift_fall = std::exp(-32.0f / (0.25f * fs));
  return p;
}

StereoPair pocket_step(PocketState& p, const PocketParams& s, StereoPair x, float sidechain,
                       bool has_sidechain) noexcept {
  const float m = 0.5f * (x.l + x.r);
  // A missing or non-finite sidechain sample becomes 0 before it can enter the recursive filters.
  const float sc = has_sidechain && std::isfinite(sidechain) ? sidechain : 0.0f;
  auto follow = [&](float& env, float in) {
    const float a = std::fabs(in);
    env = a + (env - a) * (a > env ? p.env_rise : p.env_fall);
  };
  for (std::size_t k = 0; k < kPocketBands; ++k) {
    follow(p.env_voice[k], biquad_tick(p.detect_voice[k], m));
    follow(p.env_side[k], biquad_tick(p.detect_side[k], sc));
  }

  // Levels, lifts and filter designs are updated on every 32nd call; the envelopes above run on
  // each sample.
  if (++p.counter % 32 == 0) {
    const float amount = finite_or(s.amount, 0.0f);
    const float max_db = std::max(finite_or(s.max_db, 0.0f), 0.0f);
    for (std::size_t k = 0; k < kPocketBands; ++k) {
      const float voice = 20.0f * std::log10(std::max(p.env_voice[k], 1e-6f));
      float masking = -60.0f;
      // Masking is the sidechain's level over the voice's plus 6 dB: voice at -20 dB and sidechain
      // at -14 dB give 12, which at amount 1 asks for a 6 dB lift, capped at max_db.
      if (has_sidechain && voice > -60.0f) masking = 20.0f * std::log10(std::max(p.env_side[k], 1e-6f)) - voice + 6.0f;
      p.masking_db[k] = masking;
      const float target = std::clamp(0.5f * masking * amount, 0.0f, max_db);
      const float c = target > p.lift_db[k] ? p.lift_rise : p.lift_fall;
      p.lift_db[k] = target + (p.lift_db[k] - target) * c;
      // Redesigning only after a move of more than 0.05 dB saves coefficient work while the lift
      // is nearly still.
      if (std::isnan(p.designed_db[k]) || std::fabs(p.lift_db[k] - p.designed_db[k]) > 0.05f) {
        const Band band{.kind = kBandBell, .freq = kPocketFreqs[k], .gain = p.lift_db[k], .q = 1.2f};
        set_eq_band(p.peak[k][0], band, p.sample_rate);
        set_eq_band(p.peak[k][1], band, p.sample_rate);
        p.designed_db[k] = p.lift_db[k];
      }
    }
  }

  for (std::size_t k = 0; k < kPocketBands; ++k) {
    // Negated so that a NaN, meaning no design yet, also skips the band.
    if (!(p.designed_db[k] > 0.05f)) continue;
    x.l = biquad_tick(p.peak[k][0], x.l);
    x.r = biquad_tick(p.peak[k][1], x.r);
  }
  return x;
}

const char* rider_mode_name(unsigned mode) noexcept {
  static constexpr const char* kNames[] = {"Off", "Auto / Write", "Read", "Phrase", "Words", "Loudness"};
  return mode <= kRiderLoudness ? kNames[mode] : kNames[0];
}

RiderState new_rider(float fs) noexcept {
  RiderState r;
  r.sample_rate = fs;
  r.kw_voice = k_weighting(fs);
  r.kw_side = k_weighting(fs);
  r.phrase_coeff = std::exp(-1.0f / (0.01f * fs));
  return r;
}

StereoPair rider_step(RiderState& r, const RiderParams& s, StereoPair x, float sidechain, bool has_sidechain) noexcept {
  // Off and unknown modes return before any state changes, so gain_db and published_db keep their
  // last values.
  if (s.mode == kRiderOff || s.mode > kRiderLoudness) return x;
  const float fs = r.sample_rate;

  if (s.mode == kRiderRead) {
    r.gain_db = finite_or(s.read_db, 0.0f);
  } else {
    const float m = 0.5f * (x.l + x.r);
    float base, minimum, window;
    switch (s.mode) {
      case kRiderPhrase:
        base = 240.0f, minimum = 60.0f, window = 50.0f;
        break;
      case kRiderWords:
        base = 80.0f, minimum = 5.0f, window = 50.0f;
        break;
      default:
        base = 600.0f, minimum = 20.0f, window = 300.0f;
        break;
    }
    // The exponential is recomputed only when a mode change brings another window.
    if (!(window == r.detect_window)) {
      r.detect_window = window;
      r.detect_coeff = std::exp(-1.0f / (fs * window / 1000.0f));
    }
    const float k = r.detect_coeff;

    float v = m;
    float sc = has_sidechain && std::isfinite(sidechain) ? sidechain : 0.0f;
    if (s.mode == kRiderLoudness) {
      v = biquad_tick(r.kw_voice[1], biquad_tick(r.kw_voice[0], m));
      if (has_sidechain) sc = biquad_tick(r.kw_side[1], biquad_tick(r.kw_side[0], sc));
    }
    r.power = v * v + k * (r.power - v * v);
    if (has_sidechain) r.power_side = sc * sc + k * (r.power_side - sc * sc);
    if (!std::isfinite(r.power)) r.power = 0.0f;  // a NaN from upstream must not stick
    if (!std::isfinite(r.power_side)) r.power_side = 0.0f;
    float level = pow_db(r.power);

    if (s.mode == kRiderPhrase) {
      // The level of the phrase so far, once it is long enough to mean something.
      const float m2 = std::isfinite(m) ? m * m : 0.0f;
      r.phrase_level = m2 + r.phrase_coeff * (r.phrase_level - m2);
      if (pow_db(r.phrase_level) > -50.0f) {
        // A gap of over 0.2 s starts a new phrase; shorter gaps continue the old average and are
        // not counted in it.
        if (float(r.silence) > 0.2f * fs) {
          r.phrase_count = 1;
          r.phrase_sum = 0.0;
        } else {
          ++r.phrase_count;
        }
        r.silence = 0;
        r.phrase_sum += double(m2);
        // Until the phrase exceeds 0.08 s (3840 samples at 48 kHz), the 50 ms detector level
        // stands in.
        if (float(r.phrase_count) > 0.08f * fs) level = pow_db(float(r.phrase_sum / double(r.phrase_count)));
      } else if (r.silence != UINT32_MAX) {
        ++r.silence;
      }
    }

    // At or below -50 dB the gain holds, so pauses are not pulled up.
    if (level > -50.0f) {
      const float ref = has_sidechain ? pow_db(r.power_side) : -6.0f;
      // Speed shortens the smoothing time: Phrase goes from 300 ms at 0 to 60 ms at 1.
      const float T = base * (1.0f - std::clamp(finite_or(s.speed, 0.0f), 0.0f, 1.0f)) + minimum;
      if (!(T == r.smooth_ms)) {
        r.smooth_ms = T;
        r.smooth_coeff = T > 0.0f ? std::exp(-1.0f / (T * fs / 1000.0f)) : 0.0f;
      }
      const float range = std::max(finite_or(s.range_db, 1.0f), 0.0f);
      // Without a sidechain, a level of -18 dB and target 0 want +12 dB, which a range of 6 limits
      // to +6.
      const float want = std::clamp(ref + finite_or(s.target_db, 0.0f) - level, -range, range);
      r.gain_db += (1.0f - r.smooth_coeff) * (want - r.gain_db);
    }
  }

  r.published_db = r.gain_db;
  if (r.gain_db != 0.0f) {
    // The power function runs only when the gain has changed since the last applied one.
    if (!(r.gain_db == r.applied_db)) {
      r.applied_db = r.gain_db;
      r.applied_gain = std::pow(10.0f, r.gain_db / 20.0f);
    }
    x.l *= r.applied_gain;
    x.r *= r.applied_gain;
  }
  return x;
}

}  // namespace kavo::dsp
