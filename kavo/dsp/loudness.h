#pragma once
// Loudness meter after ITU-R BS.1770: K-weighting, 100 ms sub-blocks,
// momentary (400 ms), short-term (3 s) and gated integrated loudness with a
// 0.1 LU histogram for the relative gate.  Audio thread; no allocation after
// construction.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>

#include "kavo/dsp/filters.h"

namespace kavo::dsp {

inline constexpr std::size_t kLoudnessRing = 30;
inline constexpr std::size_t kLoudnessBins = 760;
inline constexpr float kLoudnessFloor = -70.0f;

struct LoudnessMeter {
  std::array<double, kLoudnessRing> ring{};
  std::size_t ring_pos = 0;
  std::array<double, kLoudnessBins> hist_power{};
  std::array<std::uint32_t, kLoudnessBins> hist_count{};
  std::array<std::array<Biquad, 2>, 2> k_weight{};  // [channel][stage]
  double sub_sum = 0.0;
  std::size_t sub_count = 0;
  std::size_t sub_len = 1;
  double gated_total = 0.0;
  std::uint64_t gated_count = 0;
  float momentary = kLoudnessFloor;
  float short_term = kLoudnessFloor;
  float integrated = kLoudnessFloor;
};

// The two K-weighting stages (pre-filter shelf, then high-pass) for a rate.
std::array<Biquad, 2> k_weighting(float fs) noexcept;

// Refuses rates whose filters cannot be designed (0.45*fs below 10 Hz).
std::expected<LoudnessMeter, std::string> new_loudness_meter(float fs);

void loudness_tick(LoudnessMeter& m, float left, float right) noexcept;
// n samples, exactly as n calls of loudness_tick.
void loudness_block(LoudnessMeter& m, const float* left, const float* right, std::size_t n) noexcept;

// Clears the gated history only; momentary and short-term keep running.
void loudness_reset_integrated(LoudnessMeter& m) noexcept;

}  // namespace kavo::dsp
