// What the TONE strip keeps between frames: the harmonics and the tone curve worked out for the
// settings they were last worked out for, so a frame with unchanged knobs redoes neither the
// 256-point transform nor the 121-point response.
#pragma once

#include <array>
#include <optional>

namespace kavo::editor {

inline constexpr std::size_t kToneHarmonics = 7;  // harmonics 2..8
inline constexpr std::size_t kToneCurvePoints = 121;

struct ToneViewState {
  struct SatKey {
    unsigned type = 0;
    float drive = 0.0f;
    bool operator==(const SatKey&) const = default;
  };
  struct EqKey {
    float low = 0.0f, pres = 0.0f, air = 0.0f, tilt = 0.0f;
    bool operator==(const EqKey&) const = default;
  };
  std::optional<SatKey> harmonics_for;
  std::array<float, kToneHarmonics> harmonics_db{};
  std::optional<EqKey> curve_for;
  std::array<float, kToneCurvePoints> curve_db{};
  std::array<float, 5> region_db{};
};

}  // namespace kavo::editor
