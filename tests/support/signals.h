// Signal makers and level measurements the DSP tests share. Every maker gives the same
// samples on every run. The two sine makers differ only in the precision their phase is
// computed in: a test keeps the one its thresholds were found with, so moving it here
// does not move a single sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// Uniform noise in ±amp from a linear congruential generator; the same seed gives the same
// samples everywhere.
inline std::vector<float> lcg_noise(std::size_t n, float amp, std::uint32_t seed = 12345u) {
  std::vector<float> v(n);
  for (float& x : v) {
    seed = seed * 1664525u + 1013904223u;
    x = amp * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
  }
  return v;
}

// A plain sung-vowel stand-in: 220 Hz with twelve harmonics falling as 1/h², peaking near amp.
inline std::vector<float> harmonic_vowel(float amp, std::size_t n, double fs) {
  std::vector<float> v(n, 0.0f);
  for (int h = 1; h <= 12; ++h) {
    const float a = amp / static_cast<float>(h * h) * 0.6f;
    for (std::size_t i = 0; i < n; ++i)
      v[i] += a * static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 * h * static_cast<double>(i) / fs));
  }
  return v;
}

// An amplitude ratio in dB.
inline double db(double ratio) { return 20.0 * std::log10(ratio); }

// Root mean square of v[from, to), summed in double precision.
inline double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double acc = 0.0;
  for (std::size_t i = from; i < to; ++i) acc += static_cast<double>(v[i]) * v[i];
  return std::sqrt(acc / static_cast<double>(to - from));
}

inline double rms(const std::vector<float>& v, std::size_t from = 0) { return rms(v, from, v.size()); }

// Level in dB of the component at `hz` in v[from, from + n), Hann-windowed: a full-scale
// sine reads about 0 dB wherever it lies between bins.
inline double line_db(const std::vector<float>& v, std::size_t from, std::size_t n, double hz, double fs) {
  double re = 0.0, im = 0.0, wsum = 0.0;
  for (std::size_t i = 0; i < n && from + i < v.size(); ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    const double a = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / fs;
    re += w * v[from + i] * std::cos(a);
    im -= w * v[from + i] * std::sin(a);
    wsum += w;
  }
  const double amp = 2.0 * std::sqrt(re * re + im * im) / wsum;
  return 20.0 * std::log10(std::max(amp, 1e-12));
}

// Frequency of the strongest line between lo and hi Hz in v[from, from + n).
inline double peak_line_hz(const std::vector<float>& v, std::size_t from, std::size_t n, double fs, double lo,
                           double hi) {
  double best = lo, best_db = -1e9;
  for (double step : {0.5, 0.02}) {
    const double a = step == 0.5 ? lo : std::max(lo, best - 0.5), b = step == 0.5 ? hi : std::min(hi, best + 0.5);
    for (double f = a; f <= b; f += step) {
      const double db = line_db(v, from, n, f, fs);
      if (db > best_db) {
        best_db = db;
        best = f;
      }
    }
  }
  return best;
}

// Fundamental of a pitched stretch v[from, from + n) between lo and hi Hz by the
// normalised difference function (the first clear dip, refined between samples); 0 when
// nothing in it is pitched.
inline double pitch_hz(const std::vector<float>& v, std::size_t from, std::size_t n, double fs, double lo, double hi) {
  const auto t_min = static_cast<std::size_t>(fs / hi), t_max = static_cast<std::size_t>(fs / lo) + 1;
  if (from + n + t_max + 2 > v.size() || t_min < 2) return 0.0;
  std::vector<double> d(t_max + 2, 0.0), c(t_max + 2, 1.0);
  double sum = 0.0;
  for (std::size_t t = 1; t < d.size(); ++t) {
    for (std::size_t i = 0; i < n; ++i) {
      const double e = static_cast<double>(v[from + i]) - v[from + i + t];
      d[t] += e * e;
    }
    sum += d[t];
    c[t] = sum > 0.0 ? d[t] * static_cast<double>(t) / sum : 1.0;
  }
  for (std::size_t t = t_min; t <= t_max; ++t) {
    if (c[t] >= 0.2) continue;
    while (t + 1 <= t_max && c[t + 1] < c[t]) ++t;
    const double den = c[t - 1] - 2.0 * c[t] + c[t + 1];
    const double dt = std::fabs(den) > 1e-12 ? 0.5 * (c[t - 1] - c[t + 1]) / den : 0.0;
    return fs / (static_cast<double>(t) + std::clamp(dt, -1.0, 1.0));
  }
  return 0.0;
}

}  // namespace ct_test
