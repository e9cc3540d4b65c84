/*
 * Supplies the restore tests with repeatable input and a sample-by-sample driver. A test typically
 * picks its removers, generates a tone or noise, passes both through a Restore and measures the
 * level of a stretch of the result.
 */
#pragma once
// Signals and settings shared by the restore tests.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/sections/restore/restore.h"
#include "tests/support/signals.h"

namespace kavo::sections::restore::testing {

inline constexpr float kFs = 48000.0f;
inline constexpr double kPi = 3.14159265358979323846;

// The amount goes in unclamped, so tests can pass values outside 0 to 1. Settings not named here
// keep their defaults.
inline settings::RestoreSettings removers(bool noise, bool room, float amt = 1.0f) {
  settings::RestoreSettings s{};
  s.noise = noise;
  s.noise_amt = amt;
  s.room = room;
  s.room_amt = amt;
  s.room_size = 1.0f;
  return s;
}

// Deterministic white noise in -1..1.
struct Noise {
  std::uint32_t state = 0x12345678u;
  float next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, giving -1 up to just below 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// A sung-vowel-like tone: 220 Hz with harmonics falling 12 dB per octave.
inline std::vector<float> vowel(float amp, std::size_t n, double fs = kFs) {
  return ct_test::harmonic_vowel(amp, n, fs);
}

inline std::vector<float> noise(float amp, std::size_t n, std::uint32_t seed = 0x12345678u) {
  Noise g{seed};
  std::vector<float> v(n);
  for (auto& x : v) x = amp * g.next();
  return v;
}

inline float rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  return static_cast<float>(ct_test::rms(v, from, to));
}

// The state of r carries over between calls, and output i belongs to input i - r.latency().
inline std::vector<float> run(Restore& r, const std::vector<float>& in, const settings::RestoreSettings& s) {
  std::vector<float> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = r.tick(in[i], s);
  return out;
}

}  // namespace kavo::sections::restore::testing
