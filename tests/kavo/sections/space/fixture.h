#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "kavo/settings/settings.h"
#include "tests/support/signals.h"

namespace kavo::sections::space::test {

inline constexpr float kFs = 48000.0f;

// A neutral imager setting: on, everything at its identity value.
inline settings::Settings neutral_imager() {
  settings::Settings s{};
  s.imager.img_on = true;
  s.imager.img_mix = 1.0f;
  s.imager.low_width = s.imager.mid_width = s.imager.high_width = 1.0f;
  s.imager.low_x = 200.0f;
  s.imager.high_x = 4000.0f;
  return s;
}

// A sung-vowel-like tone: a 220 Hz fundamental with decaying harmonics.
inline float vowel(std::size_t n) {
  float y = 0.0f;
  for (int h = 1; h <= 12; ++h)
    y += std::sin(2.0f * std::numbers::pi_v<float> * 220.0f * h * float(n) / kFs) / float(h * h);
  return 0.3f * y;
}

}  // namespace kavo::sections::space::test
