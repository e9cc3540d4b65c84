#pragma once
// Per-sample models behind every compressor, the multiband compressor, the FX
// distortion and the tone saturation.  32-bit float, caller-owned state, no
// allocation; safe on the audio thread.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "kavo/dsp/filters.h"

namespace kavo::dsp {

inline constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

// 20/ln(10): dB of a natural logarithm.  The natural logarithm costs a
// fraction of log10 and agrees with it to float rounding.
inline constexpr float kLnToDb = 8.6858896f;

// Level in dB of one sample; silence reads -180 dB, never -inf.
inline float level_db(float v) noexcept { return kLnToDb * std::log(std::max(std::fabs(v), 1e-9f)); }

struct CompParams {
  float threshold = 0.0f;  // dB
  float ratio = 1.0f;
  float attack = 10.0f;    // ms
  float release = 100.0f;  // ms
  float makeup = 0.0f;     // dB
  float knee = 0.0f;       // dB
};

enum CompKind : unsigned {
  kCompVca = 0,
  kCompFet = 1,
  kCompOpto = 2,
  kCompClean = 3,
  kCompVariMu = 4,
  kCompGlue = 5,
  kCompPeak = 6,
  kCompFeedback = 7,
  kCompDiode = 8,
  kCompUpward = 9,
};
inline constexpr unsigned kCompKindCount = 10;
// "VCA", "FET", ...; codes past the table behave (and read) as VCA.
const char* comp_kind_name(unsigned kind) noexcept;

struct CompressorState {
  float sc_coeff = 0.0f;
  float sc_lp = 0.0f;
  float colour_coeff = 0.0f;
  float colour_lp = 0.0f;
  float attack_ms = kUnset, attack_coeff = 0.0f;
  float release_ms = kUnset, release_coeff = 0.0f;
  float slow_ms = kUnset, slow_coeff = 0.0f;
  float rms_window = kUnset, rms_coeff = 0.0f;
  float env_db = -120.0f;
  float sample_rate = 48000.0f;
  float sc_hz = 0.0f;
  float program_gr = 0.0f;
  float mean_square = 0.0f;
  float slow_db = -120.0f;
  float gr_db = 0.0f;  // positive reduction; for Upward the current boost
  float last_out = 0.0f;
};

CompressorState new_compressor(float fs) noexcept;

// What a compressor derives from its settings and character alone: made once
// per block by the sections, so the per-sample path only follows the signal.
struct CompPlan {
  unsigned kind = kCompVca;
  float threshold = 0.0f;
  float slope = 0.0f;  // dB of reduction per dB over, before Vari-Mu's own curve
  float attack = 0.0f, release = 0.0f;
  float base_release = 0.0f;  // Opto scales this by the reduction it holds
  float knee = 0.01f, half_knee = 0.005f, twice_knee = 0.02f;
  float makeup = 0.0f, makeup_gain = 1.0f;
};

CompPlan plan_compressor(const CompParams& p, unsigned kind) noexcept;

// One sample through a compressor of the given character.  The detector
// listens to x, high-passed first when sc_hpf is above 1 Hz.
float compressor_run(CompressorState& s, const CompPlan& c, float x, float sc_hpf) noexcept;

// The time coefficients that follow from the plan alone (all but Opto's
// release, which moves with the reduction it holds), as the first sample of
// compressor_run would set them.
void compressor_time(CompressorState& s, const CompPlan& c) noexcept;

namespace detail {

inline float db_gain(float db) noexcept { return std::exp(db * kDbToLn); }

// exp(-1/(ms*fs/1000)), or 0 for an instantaneous time; cached on ms.
inline void time_coeff(float& cached_ms, float& coeff, float ms, float fs) noexcept {
  if (cached_ms == ms) return;  // an unset (NaN) cache never matches
  cached_ms = ms;
  coeff = ms <= 0.0f ? 0.0f : std::exp(-1.0f / (ms * 0.001f * fs));
}

inline float env_step(float env, float level, float attack_coeff, float release_coeff) noexcept {
  return level + (env - level) * (env < level ? attack_coeff : release_coeff);
}

}  // namespace detail

// One compressor sample in stages, for a caller that runs each stage over a
// stretch of samples, so that the library's logarithm and exponential run in
// loops of their own with nothing else held across them; compressor_step
// strings the stages together for one sample.  With kTimesSet the caller has
// run compressor_time for this plan since the state was built; with
// kFilterSet it has run compressor_filter for this sc_hpf since then.
//
// 1. The detector: what the level's logarithm is taken of.  The detector
//    high-pass and Clean's mean square move here.  Feedback listens to its
//    last output, so its stages cannot run ahead of the whole sample.
template <unsigned Kind, bool kTimesSet = false, bool kFilterSet = false>
[[gnu::always_inline]] inline float compressor_detect(CompressorState& s, float x, float sc_hpf) noexcept {
  float d = x;
  if (sc_hpf > 1.0f) {
    if constexpr (!kFilterSet) {
      if (std::fabs(sc_hpf - s.sc_hz) > 0.5f) {
        one_pole_coeff(s.sc_coeff, s.sample_rate, sc_hpf);
        s.sc_hz = sc_hpf;
      }
    }
    s.sc_lp = s.sc_coeff * s.sc_lp + (1.0f - s.sc_coeff) * x;
    d = x - s.sc_lp;
  }
  if constexpr (Kind == kCompClean) {
    if constexpr (!kTimesSet) detail::time_coeff(s.rms_window, s.rms_coeff, 8.0f, s.sample_rate);
    s.mean_square += (d * d - s.mean_square) * (1.0f - s.rms_coeff);
    return std::max(std::sqrt(std::max(s.mean_square, 1e-12f)), 1e-9f);
  } else if constexpr (Kind == kCompFeedback) {
    return std::max(std::fabs(s.last_out), 1e-9f);
  } else {
    return std::max(std::fabs(d), 1e-9f);
  }
}

// What the detector stage leaves out of the per-sample path under
// kFilterSet: the high-pass coefficient for sc_hpf.
inline void compressor_filter(CompressorState& s, float sc_hpf) noexcept {
  if (sc_hpf > 1.0f && std::fabs(sc_hpf - s.sc_hz) > 0.5f) {
    one_pole_coeff(s.sc_coeff, s.sample_rate, sc_hpf);
    s.sc_hz = sc_hpf;
  }
}

// 2. The level in dB of what the detector gave.
template <unsigned Kind>
[[gnu::always_inline]] inline float compressor_level(float detected) noexcept {
  const float level = kLnToDb * std::log(detected);
  if constexpr (Kind == kCompClean) return level + 3.0f;
  return level;
}

// 3. Envelope and gain computer: the gain this sample asks for in dB
//    (minus the reduction; for Upward its boost plus makeup).  gr_db is set.
template <unsigned Kind, bool kTimesSet = false>
[[gnu::always_inline]] inline float compressor_gain_db(CompressorState& s, const CompPlan& c, float level) noexcept {
  using namespace detail;
  constexpr unsigned kind = Kind;
  const float fs = s.sample_rate;

  // The timing that follows the held reduction (Opto).
  float release = c.release;
  if constexpr (kind == kCompOpto) {
    s.program_gr += (s.gr_db - s.program_gr) / (0.5f * fs);
    release = (s.program_gr / 6.0f + 1.0f) * c.base_release;
  }

  if constexpr (!kTimesSet) time_coeff(s.attack_ms, s.attack_coeff, c.attack, fs);
  if constexpr (!kTimesSet || kind == kCompOpto) time_coeff(s.release_ms, s.release_coeff, release, fs);
  s.env_db = env_step(s.env_db, level, s.attack_coeff, s.release_coeff);
  float env = s.env_db;

  // A slow envelope keeps Clean and Glue from letting go between words.
  if constexpr (kind == kCompClean || kind == kCompGlue) {
    if constexpr (!kTimesSet) time_coeff(s.slow_ms, s.slow_coeff, 5.0f * release, fs);
    s.slow_db = level + (s.slow_db - level) * (level > s.slow_db ? s.attack_coeff : s.slow_coeff);
    env = std::max(env, s.slow_db - 3.0f);
  }

  const float T = c.threshold;
  float g = c.slope;
  const float over = env - T;
  if constexpr (kind == kCompVariMu) g *= std::min(0.35f + 0.65f * std::clamp(over / 12.0f, 0.0f, 1.0f), 1.0f);
  if constexpr (kind == kCompUpward) {
    const float boost = std::min(std::max(T - env, 0.0f) * g, 12.0f) * std::clamp((env + 60.0f) / 10.0f, 0.0f, 1.0f);
    s.gr_db = boost;
    return boost + c.makeup;
  }
  float r;
  if (over <= -c.half_knee)
    r = 0.0f;
  else if (over >= c.half_knee)
    r = g * over;
  else
    r = g * (over + c.half_knee) * (over + c.half_knee) / c.twice_knee;
  s.gr_db = r;
  return -r;
}

// 4. The gain factor of stage 3's dB (1 where it is 0 and nothing is done).
[[gnu::always_inline]] inline float compressor_gain(float gain_db) noexcept {
  return gain_db == 0.0f ? 1.0f : detail::db_gain(gain_db);
}

// 5. The gain applied to x, makeup and the character's colour.  With
//    kFinite the caller vouches that x is finite and gain is stage 4's, so
//    multiplying by a gain or makeup of exactly 1 gives x's own bits and
//    needs no test.
template <unsigned Kind, bool kFinite = false>
[[gnu::always_inline]] inline float compressor_apply(CompressorState& s, const CompPlan& c, float x, float gain_db,
                                                     float gain) noexcept {
  constexpr unsigned kind = Kind;
  if constexpr (kind == kCompUpward) return kFinite ? x * gain : (gain_db == 0.0f ? x : x * gain);
  const float r = -gain_db;
  float y = kFinite ? x * gain : (gain_db == 0.0f ? x : x * gain);

  // Feedback hears its own output before makeup.
  if constexpr (kind == kCompFeedback) s.last_out = y;
  if constexpr (kFinite)
    y *= c.makeup_gain;
  else if (c.makeup != 0.0f)
    y *= c.makeup_gain;

  // Colour: only the distortion the character adds, with its slow part
  // removed so the colour does not shift the low end.
  float J;
  switch (kind) {
    case kCompFet: {
      const float cf = 1.15f + 0.02f * r;
      J = std::tanh(cf * y) / std::tanh(cf) - y;
      break;
    }
    case kCompVariMu: {
      const float b = std::min(0.025f + 0.006f * r, 0.12f);
      const float tb = std::tanh(b);
      J = (std::tanh(b + y) - tb) / (1.0f - tb * tb) - y;
      break;
    }
    case kCompDiode: {
      const float b = std::min(0.06f + 0.012f * r, 0.3f);
      J = 0.15f * b * y * y + std::tanh((1.0f + b) * y) / (1.0f + b) - y;
      break;
    }
    case kCompGlue:
      J = std::tanh(1.05f * y) / 1.05f - y;
      s.colour_lp = s.colour_coeff * s.colour_lp + (1.0f - s.colour_coeff) * J;
      return y + (J - s.colour_lp) * 0.5f;
    default:
      return y;
  }
  s.colour_lp = s.colour_coeff * s.colour_lp + (1.0f - s.colour_coeff) * J;
  return y + (J - s.colour_lp);
}

// compressor_run for a character known where it is called, so a section
// that plans its compressor once per block walks no switch per sample.
template <unsigned Kind, bool kTimesSet = false, bool kFilterSet = false>
[[gnu::always_inline]] inline float compressor_step(CompressorState& s, const CompPlan& c, float x,
                                                    float sc_hpf) noexcept {
  const float detected = compressor_detect<Kind, kTimesSet, kFilterSet>(s, x, sc_hpf);
  const float gain_db = compressor_gain_db<Kind, kTimesSet>(s, c, compressor_level<Kind>(detected));
  return compressor_apply<Kind>(s, c, x, gain_db, compressor_gain(gain_db));
}
inline float compressor_tick(CompressorState& s, const CompParams& p, unsigned kind, float x, float sc_hpf) noexcept {
  return compressor_run(s, plan_compressor(p, kind), x, sc_hpf);
}

struct MbBand {
  float thresh = 0.0f;  // dB
  float ratio = 1.0f;
  float gain = 0.0f;  // dB
};

struct MbBandState {
  float attack_ms = kUnset, attack_coeff = 0.0f;
  float release_ms = kUnset, release_coeff = 0.0f;
  float env_db = -120.0f;
  float gr_db = 0.0f;  // downward reduction
};

struct MultibandState {
  std::array<MbBandState, 3> bands{};
  float lo_pole = 0.0f, lo_s1 = 0.0f, lo_s2 = 0.0f;
  float hi_pole = 0.0f, hi_s1 = 0.0f, hi_s2 = 0.0f;
  float lo_hz = kUnset, hi_hz = kUnset;
  float sample_rate = 48000.0f;
  std::array<float, 3> net_db{};  // meters: net gain change per band
  unsigned solo = 0;              // 0 all, 1 low, 2 mid, 3 high
};

MultibandState new_multiband(float fs) noexcept;

// Three-band compressor with downward and upward gain.  The band split sums
// back to x exactly.
float multiband_tick(MultibandState& m, const std::array<MbBand, 3>& bands, float x, float lo_hz, float hi_hz,
                     float attack_ms, float release_ms, float upward, float depth) noexcept;

enum DistKind : unsigned {
  kDistTube = 0,
  kDistTape = 1,
  kDistHardClip = 2,
  kDistFuzz = 3,
  kDistCrush = 4,
  kDistOverdrive = 5,
  kDistWavefold = 6,
  kDistRectifier = 7,
  kDistDiode = 8,
  kDistAmpCab = 9,
  kDistBitcrush = 10,
  kDistOff = 11,  // and every code above
};
const char* dist_kind_name(unsigned kind) noexcept;

struct FxVoicingFilters {
  float hp_coeff = 0.0f, hp_lp = 0.0f;  // 120 Hz input high-pass
  float dc_coeff = 0.0f, dc_lp = 0.0f;  // 10 Hz output DC blocker
  Biquad tone{};
  float tone_hz = 8000.0f;
  float sample_rate = 48000.0f;
  float crush_hold = 0.0f, crush_count = 0.0f;
  std::array<Biquad, 5> amp{};  // pre peak, cab high-pass, presence peak, two low-passes
};

// For the FX section's processing rate (fs, 2*fs or 4*fs).
FxVoicingFilters new_fx_voicing_filters(float fs) noexcept;

struct DistortionOut {
  float out;
  float wet;
};

DistortionOut distortion_tick(FxVoicingFilters& t, unsigned kind_a, unsigned kind_b, float x, float blend, float drive,
                              float tone_hz, float mix) noexcept;

float distortion_shape(FxVoicingFilters& t, unsigned kind, float u, float drive) noexcept;

enum SatKind : unsigned {
  kSatWarm = 0,
  kSatTape = 1,
  kSatTube = 2,
  kSatTransistor = 3,
  kSatConsole = 4,
  kSatOff = 5,
  kSatDiode = 6,
  kSatOverdrive = 7,
  kSatFuzz = 8,
  kSatTriode = 9,
  kSatHardClip = 10,
  kSatDesk = 11,
};
inline constexpr unsigned kSatKindCount = 12;
const char* sat_kind_name(unsigned kind) noexcept;

// The tone saturation; the editor plots the same curve.
float saturation_curve(unsigned kind, float x, float drive) noexcept;

}  // namespace kavo::dsp
