#pragma once
// Signals and settings shared by the reverb tests.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/sections/reverb/reverb.h"
#include "tests/support/signals.h"

namespace kavo::sections::reverb::testing {

inline constexpr float kFs = 48000.0f;
inline constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in -1..1.
struct Noise {
  std::uint32_t state = 0x12345678u;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// A sung-vowel-like tone: 220 Hz with harmonics falling 12 dB per octave.
inline float vowel_at(std::size_t i, float amp, double fs = kFs) {
  double v = 0.0;
  for (int h = 1; h <= 12; ++h) v += 0.6 / (h * h) * std::sin(2.0 * kPi * 220.0 * h * static_cast<double>(i) / fs);
  return amp * static_cast<float>(v);
}

struct Stereo {
  std::vector<float> l, r;
};

using ct_test::rms;

// The section on with the main reverb only, full level, no ducking.
inline settings::Settings reverb_on() {
  settings::Settings s{};
  s.space.space_on = true;
  s.reverb.rev_on = true;
  s.reverb.rev_mix = 1.0f;
  s.reverb.rev_sec = 1.0f;
  s.reverb.rev_kind = 0;
  s.reverb.rev_size = 0.5f;
  s.reverb.rev_damp = 0.5f;
  s.reverb.rev_width = 1.0f;
  s.reverb.rev_lc = 0.0f;
  s.reverb.rev_hc = 30000.0f;
  return s;
}

}  // namespace kavo::sections::reverb::testing
