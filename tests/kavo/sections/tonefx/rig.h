#pragma once
// Signals and settings shared by the tone and FX section tests.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/sections/tonefx/shared_parts.h"
#include "kavo/settings/settings.h"
#include "tests/support/signals.h"

namespace kavo::sections::rig {

inline constexpr float kFs = 48000.0f;

inline std::vector<float> impulse(std::size_t n, std::size_t at = 0, float amp = 1.0f) {
  std::vector<float> v(n, 0.0f);
  v[at] = amp;
  return v;
}

// A sung "ah": a 220 Hz glottal-like pulse train through three formant
// resonances, with a little vibrato.
inline std::vector<float> vowel(std::size_t n, float fs = kFs) {
  std::vector<float> v(n);
  const float formants[3] = {700.0f, 1220.0f, 2600.0f};
  float ph = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / fs;
    const float f0 = 220.0f * (1.0f + 0.01f * std::sin(6.2831853f * 5.5f * t));
    ph += f0 / fs;
    ph -= std::floor(ph);
    float s = 0.0f;
    for (int h = 1; h <= 30; ++h) {
      const float fh = f0 * static_cast<float>(h);
      if (fh > 0.45f * fs) break;
      float a = 0.0f;
      for (float f : formants) a += 1.0f / (1.0f + std::pow((fh - f) / 120.0f, 2.0f));
      s += a / static_cast<float>(h) * std::sin(6.2831853f * static_cast<float>(h) * ph);
    }
    v[i] = 0.2f * s;
  }
  return v;
}

// The seed these tests' noise thresholds were found with.
inline constexpr std::uint32_t kNoiseSeed = 2654435762u;

using ct_test::rms;

// Largest difference between a[i] and b[i - lag] from `from` on.
inline float max_diff_lagged(const std::vector<float>& a, const std::vector<float>& b, std::size_t lag,
                             std::size_t from) {
  float m = 0.0f;
  for (std::size_t i = std::max(from, lag); i < a.size(); ++i) m = std::max(m, std::fabs(a[i] - b[i - lag]));
  return m;
}

}  // namespace kavo::sections::rig
