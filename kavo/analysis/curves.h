// Curves over frequency that the tone tools compare: a voice's level read
// from its profile, a genre's target, and the Match EQ gains that move one
// voice toward a reference. Pure, no heap.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "kavo/analysis/profile.h"

namespace kavo::analysis {

struct GenreBump {
  float hz = 0.0f;
  float db = 0.0f;
};

// A genre's tone: its bumps on the base target curve, the gain reduction the
// compressor aims for on loud parts, and words for it. Views into constant data.
struct GenreTone {
  std::span<const GenreBump> bumps;
  float amount = 5.0f;
  std::string_view words = "natural";
};

// Keys are matched exactly ("RAP", "R&B", "DARK / ALT" ...); any other key,
// or none, gives "natural" with no bumps.
GenreTone genre_tone(std::optional<std::string_view> key) noexcept;

// A 26-band list read at x Hz, linear between bands on a log-frequency axis
// (band k at 50 * 2^(k/3) Hz), held at the end bands outside them.
float band_interpolate(std::span<const float, kProfileBands> bands, float x) noexcept;

// The voice's level at f relative to its 1-2 kHz level, smoothed over about
// a third of an octave each side.
float profile_level_at(const Profile& p, float f) noexcept;

// The base target curve plus the genre's bumps (triangles 0.75 octave wide
// each side on the log-frequency axis).
float genre_target_at(std::optional<std::string_view> key, float f) noexcept;

inline constexpr std::size_t kMatchBands = 12;
inline constexpr std::array<float, kMatchBands> kMatchFrequencies{
    100.0f, 160.0f, 250.0f, 400.0f, 630.0f, 1000.0f, 1600.0f, 2500.0f, 4000.0f, 6300.0f, 10000.0f, 14000.0f};

// Gains (dB, within +-8) for the twelve Match EQ bands that move `own` toward
// `reference`; below 120 Hz only cuts.
std::array<float, kMatchBands> match_eq_gains(const Profile& own, const Profile& reference) noexcept;

}  // namespace kavo::analysis
