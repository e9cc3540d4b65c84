// What the side panels keep in the editor state between frames: the peak holds of the two
// meters and the listening windows of AUTO GAIN and LEARN NOISE. Nothing here is saved; a new
// editor starts every value at 0.
#pragma once

#include <array>
#include <cstdint>

namespace kavo::editor {

// One meter's held peaks (linear) and when each was taken (seconds of the toolkit's clock),
// left then right.
struct PeakHold {
  std::array<float, 2> held{0.0f, 0.0f};
  std::array<double, 2> time{0.0, 0.0};
};

// 0 as an end time means not listening.
struct ListenWindows {
  double auto_gain_end = 0.0;
  double learn_noise_end = 0.0;
  float learn_noise_sum = 0.0f;
  std::uint64_t learn_noise_count = 0;
};

// The INPUT (0) and OUTPUT (1) meters' peak holds; AUTO GAIN and LEARN NOISE listening.
struct PanelsState {
  std::array<PeakHold, 2> peak_holds{};
  ListenWindows listen;
};

}  // namespace kavo::editor
