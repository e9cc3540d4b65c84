// The mic modeller's built-in data beside the microphone catalogue it models: the
// mic types with their family responses, the generic classes the user may have recorded
// with and the styles the voice may be made to sound like; and what the correction
// filters need of a pick: its response on the third-octave grid and how much of it is a
// pressure (omni) capsule, which decides its proximity bass.
//
// Constant data and pure functions, used on the audio thread (nothing here allocates
// beyond what `filters_curve` and friends return by value in fixed arrays) and on the
// editor's thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kavo/params/mic_catalogue.h"

namespace kavo::sections::mic {

// The catalogue itself is data below the parameters; the modeller reads it as such.
using params::mic_data::catalogue;
using params::mic_data::catalogue_row;
using params::mic_data::kCatalogueSize;
using params::mic_data::mic_variants;
using params::mic_data::MicChoice;
using params::mic_data::MicEntry;
using params::mic_data::MicSheet;
using params::mic_data::MicVariant;

inline constexpr std::size_t kGridPoints = 31;
inline constexpr std::size_t kIndex1k = 17;
inline constexpr std::size_t kTypeCount = 29;
inline constexpr std::size_t kGenericCount = 8;
inline constexpr std::size_t kStyleCount = 10;

// Third-octave centres, 20 Hz .. 20 kHz.
inline constexpr std::array<float, kGridPoints> kGridHz{
    20.0f,   25.0f,   31.5f,   40.0f,   50.0f,   63.0f,    80.0f,    100.0f,   125.0f,  160.0f,  200.0f,
    250.0f,  315.0f,  400.0f,  500.0f,  630.0f,  800.0f,   1000.0f,  1250.0f,  1600.0f, 2000.0f, 2500.0f,
    3150.0f, 4000.0f, 5000.0f, 6300.0f, 8000.0f, 10000.0f, 12500.0f, 16000.0f, 20000.0f};

using Curve = std::array<float, kGridPoints>;

struct MicCurve {
  Curve db{};
  float drive = 0.0f;
};

enum class Side : std::uint8_t { recorded_with, sound_like };

struct CurveFilter {
  float freq = 1000.0f;
  float gain_db = 0.0f;
  std::uint8_t kind = 1;  // 0 low shelf, 2 high shelf, anything else a peak
  float q = 0.7f;
};

struct MicType {
  std::string_view name;
  std::string_view description;
  std::span<const CurveFilter> filters;
  float drive;
};

struct GenericMic {
  std::string_view name;
  std::string_view description;
  std::span<const CurveFilter> filters;
};

struct MicStyle {
  std::string_view name;
  std::string_view description;
  std::span<const CurveFilter> filters;
  float drive;
};

std::span<const MicType> mic_types();
const MicType& mic_type(std::uint8_t type);  // beyond the table acts as its last row
std::span<const GenericMic> generic_mics();
std::span<const MicStyle> mic_styles();
std::span<const float> generic_pressures();
std::span<const float> style_pressures();

// 31 characters, each a half-dB step from -16 dB ("A") in Base64 order; other characters
// are gaps, filled from their neighbours. Nothing when the text is unusable.
std::optional<Curve> decode_response(std::string_view text);
// The summed response of the shaping filters at 48 kHz, 0 dB at 1 kHz.
Curve filters_curve(std::span<const CurveFilter> filters);
Curve shift_curve(const Curve& values, float offset);
MicCurve mic_curve(const MicChoice& choice, Side side);

float pattern_pressure(std::string_view pattern);
std::optional<float> variant_pressure(std::string_view name);
float mic_pressure(const MicChoice& choice, Side side);

}  // namespace kavo::sections::mic
