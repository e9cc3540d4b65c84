/*
 * Turns a wave number or a list position into graph points, some written as constants and some
 * computed. For waves, shape_points returns a literal list, calls a helper or falls back to the
 * stairs; lfo_shape_presets puts names to its results and adds six drawn waves. The route curves
 * stand in a list of their own, which curve_preset_points rebuilds in full to hand out one entry.
 * Nothing is kept between calls, so a caller owns what it gets.
 */
#include "kavo/modulation/builtin_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

namespace {

constexpr std::uint8_t kStairsShape = 6;
constexpr std::uint8_t kFirstSampledShape = 8;
constexpr std::uint8_t kLastSampledShape = 15;
constexpr int kSampledSegments = 64;
// The sampled waves start their next cycle at phase 1, so the closing point
// reads the end of this cycle instead.
constexpr double kCycleEnd = 0.9999;

std::vector<GPoint> sine_points() {
  std::vector<GPoint> p;
  p.reserve(13);
  for (int i = 0; i <= 12; ++i) {
    const float x = static_cast<float>(i) / 12.0f;
    p.push_back({x, 0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * x), 0.0f});
  }
  return p;
}

// Takes 65 evenly spaced readings and maps -1..1 to 0..1, so a reading of 0 lands on 0.5. The
// clamp touches only the last one: point 63 is read at 63/64 = 0.984, while point 64 is read at
// 0.9999 yet still placed at x = 1.
std::vector<GPoint> sampled_points(std::uint8_t shape) {
  std::vector<GPoint> p;
  p.reserve(kSampledSegments + 1);
  for (int i = 0; i <= kSampledSegments; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(kSampledSegments);
    const double phase = std::min(static_cast<double>(x), kCycleEnd);
    p.push_back({x, 0.5f + 0.5f * lfo_shape_value(shape, phase), 0.0f});
  }
  return p;
}

// Two points at the same x make a vertical jump, the first giving the level before it and the
// second the level after: at 0.25 the value goes from 0 to 1/3. The order within such a pair
// therefore matters.
std::vector<GPoint> four_steps() {
  return {{0.0f, 0.0f},        {0.25f, 0.0f},        {0.25f, 1.0f / 3.0f}, {0.5f, 1.0f / 3.0f},
          {0.5f, 2.0f / 3.0f}, {0.75f, 2.0f / 3.0f}, {0.75f, 1.0f},        {1.0f, 1.0f}};
}

std::vector<GPoint> eighth_gates() {
  std::vector<GPoint> p;
  p.reserve(16);
  // Gate j is high from x to x + 0.15 and low until x + 0.25, where the next one starts: gate 1
  // rises at 0.25 and falls at 0.4.
  for (int j = 0; j < 4; ++j) {
    const float x = 0.25f * static_cast<float>(j);
    p.push_back({x, 1.0f});
    p.push_back({x + 0.15f, 1.0f});
    p.push_back({x + 0.15f, 0.0f});
    p.push_back({x + 0.25f, 0.0f});
  }
  return p;
}

}  // namespace

std::vector<GPoint> shape_points(std::uint8_t shape) {
  switch (shape) {
    case 0:
      return sine_points();
    case 1:
      return {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    case 2:
      return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    case 3:
      return {{0.0f, 1.0f}, {1.0f, 0.0f}};
    case 4:
      return {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    case 5:
      return {{0.0f, 1.0f}, {0.25f, 1.0f}, {0.25f, 0.0f}, {1.0f, 0.0f}};
    default:
      break;
  }
  if (shape >= kFirstSampledShape && shape <= kLastSampledShape) return sampled_points(shape);
  return four_steps();
}

std::vector<PointPreset> lfo_shape_presets() {
  std::vector<PointPreset> list;
  list.reserve(21);
  for (std::uint8_t s = 0; s <= kStairsShape; ++s) list.push_back({std::string(lfo_wave_names[s]), shape_points(s)});
  list.push_back({"Swell", {{0.0f, 0.0f, 0.7f}, {1.0f, 1.0f}}});
  list.push_back({"Pluck", {{0.0f, 1.0f, -0.7f}, {1.0f, 0.0f}}});
  list.push_back({"Rise & Hold", {{0.0f, 0.0f, -0.4f}, {0.5f, 1.0f}, {1.0f, 1.0f}}});
  list.push_back({"Bounce",
                  {{0.0f, 1.0f, 0.5f},
                   {0.5f, 0.0f, -0.5f},
                   {0.5f, 0.0f},
                   {0.5f, 0.6f, 0.5f},
                   {0.75f, 0.0f, -0.5f},
                   {1.0f, 1.0f}}});
  list.push_back({"Gate 1/8", eighth_gates()});
  list.push_back({"Sidechain", {{0.0f, 0.0f, -0.6f}, {0.35f, 1.0f}, {1.0f, 1.0f}}});
  // Waves 0 to 6 sit at their own number, but 7 is skipped and six drawn waves come in between, so
  // wave 8 lands at position 13 and wave 15 at position 20.
  for (std::uint8_t s = kFirstSampledShape; s <= kLastSampledShape; ++s)
    list.push_back({std::string(lfo_wave_names[s]), shape_points(s)});
  return list;
}

std::vector<PointPreset> curve_presets() {
  return {
      {"Straight", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
      {"Inverted", {{0.0f, 1.0f}, {1.0f, 0.0f}}},
      {"Gentle", {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f}}},
      {"Eager", {{0.0f, 0.0f, -0.5f}, {1.0f, 1.0f}}},
      {"Above Half", {{0.0f, 0.0f}, {0.5f, 0.0f, 0.3f}, {1.0f, 1.0f}}},
      {"Only Loud", {{0.0f, 0.0f}, {0.7f, 0.0f, -0.2f}, {1.0f, 1.0f}}},
      {"S-Curve", {{0.0f, 0.0f, 0.5f}, {0.5f, 0.5f, -0.5f}, {1.0f, 1.0f}}},
      {"Switch", {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}},
      {"4 Steps", four_steps()},
      {"Middle Only", {{0.0f, 0.0f, -0.3f}, {0.5f, 1.0f, 0.3f}, {1.0f, 0.0f}}},
      {"One Way", {{0.0f, 0.5f}, {1.0f, 1.0f}}},
  };
}

std::vector<GPoint> curve_preset_points(std::size_t index) {
  auto list = curve_presets();
  if (index >= list.size()) return {};
  // The list is local to this call, so its points can be moved out instead of copied.
  return std::move(list[index].points);
}

}  // namespace kavo::modulation
