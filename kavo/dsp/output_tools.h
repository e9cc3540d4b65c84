#pragma once
// The small per-sample and per-block pieces of the output stage that do not
// depend on the engine: monitoring modes, the loudness-matched dry/wet mix,
// the same-loudness compare, automatic output loudness, and the bus ducking
// and carving laws.  Audio thread, no allocation.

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
StereoPair monitor_mode(StereoPair x, unsigned mode) noexcept;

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
StereoPair dry_wet_step_deferred(DryMatch& m, StereoPair dry, StereoPair wet, float mix_now, bool bypass,
                                 bool loudness_match) noexcept;
void dry_match_settle(DryMatch& m) noexcept;

struct CompareState {
  double power = 0.0;
  double gain = 1.0;
  double power_coeff = 0.0;  // 0.4 s
  double gain_coeff = 0.0;   // 0.25 s
};

CompareState new_compare(float fs) noexcept;

// Holds the output at the reference power (0 = off) within 0.25..2 of gain;
// `bound` is the safety bound of the stage.
StereoPair compare_step(CompareState& c, StereoPair x, float ref_power, float bound) noexcept;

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
