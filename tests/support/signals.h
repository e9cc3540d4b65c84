// Signal makers and level measurements the DSP tests share. Every maker gives the same
// samples on every run. The two sine makers differ only in the precision their phase is
// computed in: a test keeps the one its thresholds were found with, so moving it here
// does not move a single sample.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace ct_test {

// Sample i of amp × sin(2π · hz · i / fs), phase and sine in double precision.
inline float sine_at(double hz, float amp, std::size_t i, double fs) {
  return amp * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / fs));
}

inline std::vector<float> sine(double hz, float amp, std::size_t n, double fs) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = sine_at(hz, amp, i, fs);
  return v;
}

// The same tone with phase and sine in single precision.
inline float sine_at_f32(float hz, float amp, std::size_t i, float fs) {
  return amp * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / fs);
}

// n samples from sample `start` on, so a signal can be built from pieces that join.
inline std::vector<float> sine_f32(float hz, float amp, std::size_t n, float fs, std::size_t start = 0) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = sine_at_f32(hz, amp, start + i, fs);
  return v;
}

// Root mean square of v[from, to), summed in double precision.
inline double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double acc = 0.0;
  for (std::size_t i = from; i < to; ++i) acc += static_cast<double>(v[i]) * v[i];
  return std::sqrt(acc / static_cast<double>(to - from));
}

inline double rms(const std::vector<float>& v, std::size_t from = 0) { return rms(v, from, v.size()); }

}  // namespace ct_test
