// Ready-made point sets for the graph editor: the points that draw each built-in
// LFO wave, the named LFO waves and the named route curves. Other code picks
// entries by position, so the order of both lists is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/modulation/mod_config.h"

namespace kavo::modulation {

struct PointPreset {
  std::string name;
  std::vector<GPoint> points;
};

// The points of built-in wave `shape`; numbers without a wave of their own
// ("Custom" and everything past 15) give the stairs.
std::vector<GPoint> shape_points(std::uint8_t shape);

// 21 named LFO waves; each call builds a new list.
std::vector<PointPreset> lfo_shape_presets();

// 11 named route curves; each call builds a new list.
std::vector<PointPreset> curve_presets();

// The points of curve_presets()[index]; an index past the list gives none.
std::vector<GPoint> curve_preset_points(std::size_t index);

// Positions in curve_presets() that the catalogue and the preset library take.
inline constexpr std::size_t kCurveInverted = 1;
inline constexpr std::size_t kCurveOnlyLoud = 5;
inline constexpr std::size_t kCurveOneWay = 10;

}  // namespace kavo::modulation
