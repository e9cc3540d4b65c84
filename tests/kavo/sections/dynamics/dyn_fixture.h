// Shared signals and settings of the dynamics section tests.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/settings/settings.h"
#include "tests/support/signals.h"

namespace kavo::sections::dynamics::testing {

inline constexpr float kFs = 48000.0f;
inline constexpr double kPi = 3.14159265358979323846;

// The controls at their defaults, every switch of the section off.
inline settings::Settings dyn_defaults() {
  settings::Settings s{};
  s.dynamics.comp_thresh = -18.0f;
  s.dynamics.comp_ratio = 3.0f;
  s.dynamics.comp_attack = 5.0f;
  s.dynamics.comp_release = 120.0f;
  s.dynamics.comp_knee = 6.0f;
  s.dynamics.comp2_thresh = -18.0f;
  s.dynamics.comp2_ratio = 3.0f;
  s.dynamics.comp2_attack = 5.0f;
  s.dynamics.comp2_release = 120.0f;
  s.dynamics.comp2_knee = 6.0f;
  s.dynamics.comp_mix = 1.0f;
  s.dynamics.ds_mix = 1.0f;
  s.dynamics.deess = 0.3f;
  s.dynamics.ds_freq = 6500.0f;
  s.dynamics.ds_freq2 = 4000.0f;
  for (auto& b : s.dynamics.mb) b = {-24.0f, 3.0f, 0.0f};
  s.dynamics.mb_xlo = 250.0f;
  s.dynamics.mb_xhi = 4000.0f;
  s.dynamics.mb_attack = 8.0f;
  s.dynamics.mb_release = 120.0f;
  s.dynamics.mb_depth = 1.0f;
  s.dynamics.sm.amount = 0.5f;
  s.dynamics.sm.regions = {1.0f, 1.0f, 1.0f};
  s.dynamics.sm.xlo = 300.0f;
  s.dynamics.sm.xhi = 3000.0f;
  return s;
}

// A sung-vowel-like signal: a 220 Hz pitch with decaying harmonics, vowel
// formant humps near 700 and 1200 Hz and a 4 Hz level wobble.
inline std::vector<float> vowel(std::size_t n, float amp = 0.3f, float fs = kFs) {
  std::vector<float> v(n, 0.0f);
  for (int h = 1; h <= 40; ++h) {
    const double f = 220.0 * h;
    if (f > 0.45 * fs) break;
    const double formant =
        1.0 + 3.0 * std::exp(-std::pow((f - 700.0) / 150.0, 2)) + 2.0 * std::exp(-std::pow((f - 1200.0) / 200.0, 2));
    const double a = formant / h;
    for (std::size_t i = 0; i < n; ++i) v[i] += float(a * std::sin(2.0 * kPi * f * double(i) / fs + h));
  }
  float peak = 0.0f;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  for (std::size_t i = 0; i < n; ++i)
    v[i] *= amp / peak * float(0.8 + 0.2 * std::sin(2.0 * kPi * 4.0 * double(i) / fs));
  return v;
}

inline float rms(const std::vector<float>& v, std::size_t from = 0) { return float(ct_test::rms(v, from)); }

}  // namespace kavo::sections::dynamics::testing
