#pragma once
// The small per-sample and per-block pieces of the output stage that do not
// depend on the engine: monitoring modes, the loudness-matched dry/wet mix,
// the same-loudness compare, automatic output loudness, and the bus ducking
// and carving laws.  Audio thread, no allocation.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"

namespace kavo::dsp {

// Coefficient of the one-pole ramp v += (t - v)*a that settles with time
// constant `seconds`.
inline float ramp_coeff(float fs, float seconds) noexcept { return 1.0f - std::exp(-1.0f / (seconds * fs)); }

// 1 or 4: mono sum on both; 2: right muted; 3: left muted; 5: side on both;
// anything else leaves the pair.
inline StereoPair monitor_mode(StereoPair x, unsigned mode) noexcept {
  switch (mode) {
    case 1:
    case 4: {
      const float m = 0.5f * (x.l + x.r);
      return {m, m};
    }
    case 2:
      return {x.l, 0.0f};
    case 3:
      return {0.0f, x.r};
    case 5: {
      const float s = 0.5f * (x.l - x.r);
      return {s, s};
    }
    default:
      return x;
  }
}

// Block end: moves the automatic loudness gain (dB, within +-12) toward the
// target while the output is audible; without a target the gain returns to 0.
float auto_loudness_update(float current_db, std::optional<float> target_lufs, float short_term_lufs, std::size_t n,
                           float fs) noexcept;

// Smoothed powers are kept in double: with per-sample coefficients this
// small a float state stops moving before it arrives.
struct DryMatch {
  double dry_power = 0.0;
  double wet_power = 0.0;
  float ratio = 1.0f;  // wet level over dry level, 0.1..8
  // dry_wet_step_deferred: the powers `ratio` is still to be worked out from.
  bool ratio_due = false;
  double due_dry = 0.0, due_wet = 0.0;
};

// Dry/wet with optional loudness matching of the dry side; the match does
// not learn while bypassed.
StereoPair dry_wet_step(DryMatch& m, StereoPair dry, StereoPair wet, float mix_now, bool bypass,
                        bool loudness_match) noexcept;

// The same step for a whole pass of samples: the ratio (a square root) is
// worked out only when the dry side reads it, that is with loudness
// matching at a mix below full wet; otherwise the powers it would come from
// are kept and dry_match_settle turns them into `ratio` at the end of the
// pass.  Sample for sample the same output as dry_wet_step.
void dry_match_settle(DryMatch& m) noexcept;
inline StereoPair dry_wet_step_deferred(DryMatch& m, StereoPair dry, StereoPair wet, float mix_now, bool bypass,
                                        bool loudness_match) noexcept {
  if (!bypass) {
    const double pd = 0.5 * (double(dry.l) * dry.l + double(dry.r) * dry.r);
    const double pw = 0.5 * (double(wet.l) * wet.l + double(wet.r) * wet.r);
    if (std::isfinite(pd)) m.dry_power += (pd - m.dry_power) * 5e-5;
    if (std::isfinite(pw)) m.wet_power += (pw - m.wet_power) * 5e-5;
    if (m.dry_power > 1e-7) {
      m.due_dry = m.dry_power;
      m.due_wet = m.wet_power;
      m.ratio_due = true;
    }
  }
  // At full wet the dry gain is 1 whatever the ratio (it is finite and at
  // most 8), so only a lower mix needs it now.
  if (!loudness_match || mix_now == 1.0f) return {dry.l + (wet.l - dry.l) * mix_now, dry.r + (wet.r - dry.r) * mix_now};
  dry_match_settle(m);
  const float k = 1.0f + (1.0f - mix_now) * (m.ratio - 1.0f);
  return {k * dry.l + (wet.l - k * dry.l) * mix_now, k * dry.r + (wet.r - k * dry.r) * mix_now};
}

struct CompareState {
  double power = 0.0;
  double gain = 1.0;
  double power_coeff = 0.0;  // 0.4 s
  double gain_coeff = 0.0;   // 0.25 s
};

CompareState new_compare(float fs) noexcept;

// Holds the output at the reference power (0 = off) within 0.25..2 of gain;
// `bound` is the safety bound of the stage.
inline StereoPair compare_step(CompareState& c, StereoPair x, float ref, float bound) noexcept {
  const double p = 0.5 * (double(x.l) * x.l + double(x.r) * x.r);
  if (std::isfinite(p)) c.power += (p - c.power) * c.power_coeff;
  const double t = ref > 1e-9f && c.power > 1e-8 ? std::clamp(std::sqrt(double(ref) / c.power), 0.25, 2.0) : 1.0;
  c.gain += (t - c.gain) * c.gain_coeff;
  if (std::fabs(c.gain - 1.0) > 1e-4) {
    const float g = float(c.gain);
    x.l = std::clamp(x.l * g, -bound, bound);
    x.r = std::clamp(x.r * g, -bound, bound);
  }
  return x;
}

// Ducking gain wanted from the lead vocal's level: none at -45 dBFS or less,
// the full duck_db at -25 dBFS or more.
float bus_duck_target(float duck_db, float lead_level) noexcept;

// Carve depth (dB, <= 0) wanted from the lead's presence level.
float bus_carve_target(float carve, float lead_presence) noexcept;

// One block's move of the carve depth: fast into the cut, slow out of it.
float bus_carve_move(float current_db, float target_db) noexcept;

// The carve's peaking filter at min(0.45*fs, 2800) Hz.
void design_bus_carve(Biquad& f, float fs, float depth_db) noexcept;

}  // namespace kavo::dsp
