#pragma once
// Signals and settings shared by the cleanup tests.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/sections/cleanup/cleanup.h"
#include "tests/support/signals.h"

namespace kavo::sections::cleanup::testing {

inline constexpr float kFs = 48000.0f;
inline constexpr double kPi = 3.14159265358979323846;

// The section on with every stage but the low cut switched off.
inline settings::CleanupSettings plain() {
  settings::CleanupSettings s{};
  s.clean_on = true;
  s.hpf = 0.0f;
  s.gate_db = -80.0f;
  s.clean_mix = 1.0f;
  return s;
}

// Deterministic white noise in -1..1.
struct Noise {
  std::uint32_t state = 0x12345678u;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// A sung-vowel-like tone: a 220 Hz fundamental with harmonics falling
// 12 dB per octave, as a voice's source does.
inline std::vector<float> vowel(float amp, std::size_t n, double fs = kFs) {
  return ct_test::harmonic_vowel(amp, n, fs);
}

inline float rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  return static_cast<float>(ct_test::rms(v, from, to));
}

inline std::vector<float> run_mono(Cleanup& c, const std::vector<float>& in, const settings::CleanupSettings& s) {
  std::vector<float> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = c.process(in[i], in[i], false, s).l;
  return out;
}

inline float db(float ratio) { return 20.0f * std::log10(ratio); }

}  // namespace kavo::sections::cleanup::testing
