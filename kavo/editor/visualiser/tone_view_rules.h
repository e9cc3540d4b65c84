// What the TONE strip shows, worked out from the TONE knobs alone (no GUI toolkit): the
// saturation type's name, the harmonics its curve adds to a sine, the five bands of the tone
// EQ and their summed curve with the average per frequency region.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "kavo/dsp/filters.h"
#include "kavo/editor/visualiser/tone_view_state.h"

namespace kavo::editor::vis {

// The type the curve is asked for: a negative "satk" counts as 0; types above the last are
// kept, so the curve passes them unchanged.
unsigned tone_sat_type(int satk) noexcept;
// The name the box shows: types above the last read as the last ("Desk").
std::string_view tone_sat_name(int satk) noexcept;
// "drive" 0..100 as the curve takes it, 0..1; not a number reads 0.
float tone_drive(float drive_percent) noexcept;

// Harmonics 2..8 of the curve driven by a sine at 0.6, in dB against the fundamental, each
// floored at -60 dB (no bar).
inline constexpr float kHarmonicFloorDb = -60.0f;
std::array<float, kToneHarmonics> harmonic_levels_db(unsigned type, float drive) noexcept;

// The tone EQ: low shelf 180 Hz ("low"), bell 3.8 kHz ("pres"), high shelf 11 kHz ("air") and
// the tilt as a low shelf at 900 Hz down and a high shelf at 1.1 kHz up, half the tilt each.
std::array<dsp::Band, 5> tone_bands(float low, float pres, float air, float tilt) noexcept;
// The curve's frequency k of 0..120: 20 Hz to 20 kHz in equal steps of pitch.
float tone_curve_hz(std::size_t k) noexcept;
// The summed response of the bands in dB at the 121 frequencies, designed at 48 kHz.
void tone_curve_db(std::span<const dsp::Band, 5> bands, std::span<float, kToneCurvePoints> out) noexcept;
// The mean of points 1..120 per frequency region.
std::array<float, 5> tone_region_averages(std::span<const float, kToneCurvePoints> curve) noexcept;

// Works the harmonics and the curve out again only for settings they were not worked out for.
// Returns {harmonics redone, curve redone}.
struct ToneRefresh {
  bool harmonics = false;
  bool curve = false;
};
ToneRefresh refresh_tone(ToneViewState& s, unsigned type, float drive, float low, float pres, float air,
                         float tilt) noexcept;

}  // namespace kavo::editor::vis
