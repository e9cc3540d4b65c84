// The mic modeller's signal side: from the recorded-with pick, the sound-like pick and the
// singer's distance, a target curve on the third-octave grid; a cascade of up to 30 peaking
// sections fitted to it; and the cascade, with a gentle saturation for targets that carry
// a drive, run over the mono voice.
//
// The design runs on the audio thread when a pick or the distance changes, so it works in
// fixed arrays and allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kavo/sections/mic/catalogue.h"

namespace kavo::sections::mic {

inline constexpr std::size_t kMaxSections = 30;

struct MicSection {
  float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
  float s1 = 0.0f, s2 = 0.0f;
};

// A choice no pick can equal, so the first comparison always asks for a design.
inline constexpr MicChoice kNoChoice{~std::uint64_t{0}, 0, 0};

struct MicCorrection {
  explicit MicCorrection(float rate) : sample_rate(rate) {}

  std::array<MicSection, kMaxSections> sections{};
  std::array<float, kMaxSections> gains_db{};
  std::uint64_t count = 0;
  MicChoice design_from = kNoChoice, design_to{};
  std::uint32_t design_dist = 0;
  MicChoice seen_from = kNoChoice, seen_to{};
  float seen_amt = 0.0f, seen_dist = 0.0f;
  float sample_rate;
  float drive = 0.0f;
  float amount = 0.0f;
  float distance = 0.0f;
};

struct CorrectionTarget {
  Curve db{};
  float drive = 0.0f;
};

// How much of a recorded-with point of `db` is undone at grid point `i`: a cut of up to
// 15 dB, a boost of at most 3 dB at the lowest and top points (20..80 Hz, 16 and 20 kHz)
// and 6 dB elsewhere, where a boost would only lift noise or rumble.
float undo_db(std::size_t i, float db);

// The target: the recorded-with colour taken out (cuts to 15 dB, boosts capped), the
// sound-like colour put in, and the proximity bass of the two patterns at `distance_cm`.
CorrectionTarget correction_curve(const MicChoice& from, const MicChoice& to, float distance_cm);

// Redesigns when a pick or `distance` changed since the last design; always rebuilds the
// coefficients for `amount` (0..1), keeping the section states.
void mic_correction_update(MicCorrection& state, const MicChoice& from, const MicChoice& to, float amount);

// Summed response in dB of the sections in use, as built with the amount.
float mic_response_db(const MicCorrection& state, float freq);

// The engine's per-sample step of the input stage (only called while the modeller is on).
float mic_correction_tick(MicCorrection& state, const MicChoice& from, const MicChoice& to, float amt, float dist,
                          float x);

}  // namespace kavo::sections::mic
