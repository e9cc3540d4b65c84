/*
 * Builds tone targets per genre and reads voice profiles on the same dB scale. A target is a
 * shared base curve plus the genre's bumps; a voice's level is smoothed and taken relative to its
 * own mean between 1 and 2 kHz, so the two can be subtracted. match_eq_gains instead compares two
 * profiles band by band and returns bounded gains. Interpolation runs over log2 of the frequency.
 */
#include "kavo/analysis/curves.h"

#include <algorithm>
#include <cmath>

namespace kavo::analysis {

namespace {

struct GenreRow {
  std::string_view key;
  std::string_view words;
  std::span<const GenreBump> bumps;
  float amount;
};

// Each bump is a centre in Hz and a height in dB on top of the base curve. Bumps whose centres lie
// less than 1.5 octaves apart overlap and add up.
constexpr GenreBump kRap[] = {{250, -1.0f}, {400, -1.5f}, {2500, 1.0f}, {4000, 1.5f}};
constexpr GenreBump kRnb[] = {{400, -1.0f}, {2500, -0.5f}, {4000, -0.5f}, {10000, 2.5f}, {14000, 3.0f}};
constexpr GenreBump kPop[] = {{400, -1.5f}, {4000, 1.0f}, {7000, 1.0f}, {10000, 2.5f}, {14000, 3.0f}};
constexpr GenreBump kRage[] = {{400, -1.0f}, {2500, 1.5f}, {4000, 2.0f}};
constexpr GenreBump kDrill[] = {{250, -1.0f}, {2500, 1.5f}, {4000, 1.0f}};
constexpr GenreBump kCountry[] = {{250, -0.5f}, {2500, 1.0f}, {4000, 1.0f}};
constexpr GenreBump kDarkAlt[] = {{2500, -1.0f}, {4000, -1.5f}, {7000, -2.0f}, {10000, -2.0f}};
constexpr GenreBump kEdm[] = {{400, -1.5f}, {2500, 1.0f}, {10000, 2.0f}, {14000, 2.0f}};
constexpr GenreBump kMelodicTrap[] = {{400, -1.0f}, {4000, 1.0f}, {10000, 2.0f}, {14000, 2.0f}};
constexpr GenreBump kAfroLatin[] = {{400, -1.0f}, {4000, 1.0f}, {10000, 1.5f}};
constexpr GenreBump kSoulBallad[] = {{160, 1.0f}, {250, 0.5f}, {4000, -0.5f}, {10000, 1.0f}};

constexpr std::array<GenreRow, 11> kGenres{{
    {"RAP", "forward and clear", kRap, 7.0f},
    {"R&B", "smooth with silky air", kRnb, 5.0f},
    {"POP", "bright and polished", kPop, 6.0f},
    {"RAGE", "aggressive and bright", kRage, 8.0f},
    {"DRILL", "dry and in your face", kDrill, 7.0f},
    {"COUNTRY", "clear and natural", kCountry, 4.0f},
    {"DARK / ALT", "darker and softer on top", kDarkAlt, 5.0f},
    {"EDM / DANCE", "bright and dense", kEdm, 7.0f},
    {"MELODIC TRAP", "clear with an airy top", kMelodicTrap, 6.0f},
    {"AFRO / LATIN", "warm and bright", kAfroLatin, 5.0f},
    {"SOUL / BALLAD", "warm and natural", kSoulBallad, 4.0f},
}};

// Breakpoints must ascend in hz, because the search stops at the first one at or above the
// frequency.
struct Breakpoint {
  float hz;
  float db;
};
// A voice that sits well in a mix: some body, a soft dip through the upper
// mids and a top end that falls away.
constexpr std::array<Breakpoint, 12> kBaseCurve{{{100, 2.0f},
                                                 {160, 4.0f},
                                                 {250, 4.5f},
                                                 {400, 4.0f},
                                                 {650, 2.5f},
                                                 {1000, 0.5f},
                                                 {1600, -0.5f},
                                                 {2500, -2.0f},
                                                 {4000, -3.5f},
                                                 {7000, -7.5f},
                                                 {10000, -10.5f},
                                                 {14000, -14.0f}}};

// Linear in log2 of the frequency and held flat beyond both ends. At 200 Hz, halfway in octaves
// between 160 and 250, t is 0.5 and the result 4.25 dB.
float base_target_at(float f) noexcept {
  const double l = std::log2(std::max(static_cast<double>(f), 1.0));
  if (std::isnan(f)) return f;
  if (l <= std::log2(static_cast<double>(kBaseCurve.front().hz))) return kBaseCurve.front().db;
  if (l > std::log2(static_cast<double>(kBaseCurve.back().hz))) return kBaseCurve.back().db;
  for (std::size_t i = 1; i < kBaseCurve.size(); ++i) {
    const double hi = std::log2(static_cast<double>(kBaseCurve[i].hz));
    if (hi < l) continue;
    const double lo = std::log2(static_cast<double>(kBaseCurve[i - 1].hz));
    const double t = (l - lo) / (hi - lo);
    return static_cast<float>(kBaseCurve[i - 1].db + t * (kBaseCurve[i].db - kBaseCurve[i - 1].db));
  }
  return kBaseCurve.back().db;  // not reached: the last breakpoint bounds l
}

}  // namespace

// Keys match byte for byte, so "pop" does not find "POP"; no key or an unknown one gives the
// default tone.
GenreTone genre_tone(std::optional<std::string_view> key) noexcept {
  if (key) {
    for (const GenreRow& row : kGenres)
      if (row.key == *key) return GenreTone{row.bumps, row.amount, row.words};
  }
  return GenreTone{};
}

// Bands lie a third of an octave apart from 50 Hz up. 1000 Hz gives p = 12.97, so band 13 weighs
// 0.97 and band 12 weighs 0.03.
float band_interpolate(std::span<const float, kProfileBands> v, float x) noexcept {
  const float p = std::clamp(3.0f * std::log2(std::max(x, 1.0f) / 50.0f), 0.0f, 25.0f);
  // Converting NaN to an integer is undefined, so it leaves here.
  if (std::isnan(p)) return p;
  // The cap keeps v[i + 1] inside the array at the top band.
  const std::size_t i = std::min(static_cast<std::size_t>(p), kProfileBands - 2);
  const float t = p - static_cast<float>(i);
  return (1.0f - t) * v[i] + t * v[i + 1];
}

float profile_level_at(const Profile& p, float f) noexcept {
  // Bands 13..15 (1008, 1270 and 1600 Hz) are the ones between 1 and 2 kHz.
  const float r = (p.bands[13] + p.bands[14] + p.bands[15]) / 3.0f;
  // 1.26 is about a third of an octave, so this blends in one band's distance on each side.
  // Subtracting r cancels overall loudness: the same dB added to every band changes nothing.
  return 0.25f * band_interpolate(p.bands, f / 1.26f) + 0.5f * band_interpolate(p.bands, f) +
         0.25f * band_interpolate(p.bands, 1.26f * f) - r;
}

float genre_target_at(std::optional<std::string_view> key, float f) noexcept {
  // A bump is a triangle that reaches zero 0.75 octaves from its centre. RAP at 4000 Hz has base
  // -3.5, its own bump 1.5 and 0.1 from the one at 2500, about -1.9 dB.
  float bumps = 0.0f;
  for (const GenreBump& b : genre_tone(key).bumps)
    bumps += std::max(0.0f, 1.0f - std::fabs(std::log2(f / b.hz)) / 0.75f) * b.db;
  return base_target_at(f) + bumps;
}

std::array<float, kMatchBands> match_eq_gains(const Profile& own, const Profile& reference) noexcept {
  std::array<float, kProfileBands> d{};
  for (std::size_t k = 0; k < kProfileBands; ++k) d[k] = reference.bands[k] - own.bands[k];
  // An edge band stands in for its missing neighbour, so the weights still sum to 1. Away from the
  // edges a lone 4 dB spike becomes 2 with 1 on each side.
  std::array<float, kProfileBands> s{};
  for (std::size_t k = 0; k < kProfileBands; ++k)
    s[k] = 0.5f * d[k] + 0.25f * d[k == 0 ? 0 : k - 1] + 0.25f * d[std::min(k + 1, kProfileBands - 1)];

  // A smoothed difference of 5 dB gives a gain of 3.5; one of 12 gives 8.4, cut to 8.
  std::array<float, kMatchBands> g{};
  for (std::size_t i = 0; i < kMatchBands; ++i) {
    float v = band_interpolate(s, kMatchFrequencies[i]);
    // A boost down there mostly lifts rumble and proximity, so only cuts.
    if (kMatchFrequencies[i] < 120.0f && v > 0.0f) v = 0.0f;
    // NaN bands from a damaged profile must not reach the parameters.
    g[i] = std::isnan(v) ? 0.0f : std::clamp(0.7f * v, -8.0f, 8.0f);
  }
  return g;
}

}  // namespace kavo::analysis
