#pragma once
// Signals and settings shared by the EQ section tests.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/sections/eq/eq_section.h"
#include "tests/support/signals.h"

namespace kavo::sections::eq::testing {

inline constexpr float kFs = 48000.0f;

inline settings::Settings eq_settings() {
  settings::Settings s{};
  s.eq.eq_on = true;
  s.eq.eq_mix = 1.0f;
  for (auto& b : s.eq.bands) b = settings::Band{false, 0, 1000.0f, 0.0f, 1.0f, false, -30.0f, -6.0f};
  return s;
}

inline settings::Band band(std::uint64_t kind, float freq, float gain, float q, bool on = true) {
  return settings::Band{on, kind, freq, gain, q, false, -30.0f, -6.0f};
}

inline std::vector<float> sine(std::size_t n, float freq, float amp, float fs = kFs) {
  std::vector<float> x(n);
  for (std::size_t i = 0; i < n; ++i)
    x[i] = amp * static_cast<float>(std::sin(2.0 * 3.14159265358979 * freq * static_cast<double>(i) / fs));
  return x;
}

// A sung "ah" stand-in: harmonics of 220 Hz shaped by three formant bumps.
inline std::vector<float> vowel(std::size_t n, float fs = kFs) {
  std::vector<float> x(n, 0.0f);
  const double formants[3] = {700.0, 1200.0, 2600.0};
  for (int h = 1; h * 220.0 < 8000.0; ++h) {
    const double f = h * 220.0;
    double a = 0.0;
    for (double fm : formants) a += 1.0 / (1.0 + std::pow((f - fm) / 150.0, 2.0));
    a = 0.05 + 0.3 * a / h;
    for (std::size_t i = 0; i < n; ++i)
      x[i] += static_cast<float>(a * std::sin(2.0 * 3.14159265358979 * f * static_cast<double>(i) / fs + h));
  }
  return x;
}

using ct_test::rms;

// Runs a mono signal through the section with one settings value, preparing
// every `chunk` samples as the engine does per settings chunk.
inline std::vector<float> run_mono(EqSection& eq, const settings::Settings& s, const std::vector<float>& x,
                                   std::size_t chunk = 64) {
  std::vector<float> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i % chunk == 0) {
      eq.switch_linear(s.eq);
      eq.prepare_block(s.eq);
    }
    y[i] = eq.step(x[i], x[i], false, s.eq).out.l;
  }
  return y;
}

}  // namespace kavo::sections::eq::testing
