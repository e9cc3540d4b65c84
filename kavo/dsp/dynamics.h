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
