// Key detection: pitch-class profiles from magnitude spectra, and the 24
// major and minor keys ranked by how well a profile fits them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavo::analysis {

// Weight per pitch class, 0 = C .. 11 = B.
using PitchClassProfile = std::array<float, 12>;

// Probe-tone profiles of a major and a minor key, tonic first.
inline constexpr PitchClassProfile kMajorKeyProfile{6.35f, 2.23f, 3.48f, 2.33f, 4.38f, 4.09f,
                                                    2.52f, 5.19f, 2.39f, 3.66f, 2.29f, 2.88f};
inline constexpr PitchClassProfile kMinorKeyProfile{6.33f, 2.68f, 3.52f, 5.38f, 2.60f, 3.53f,
                                                    2.54f, 4.75f, 3.98f, 2.69f, 3.34f, 3.17f};

struct KeyCandidate {
  std::uint32_t tonic = 0;  // 0 = C .. 11 = B
  bool minor = false;
  float score = 0.0f;  // correlation, at most 1
  bool operator==(const KeyCandidate&) const = default;
};
inline constexpr std::size_t kKeyCount = 24;

// The pitch classes of one spectrum's clear peaks between 60 and 2100 Hz:
// `magnitudes` are the first bins of an `fft_size`-point spectrum at
// `sample_rate`. A fresh profile, for the caller to add to its running sum.
PitchClassProfile accumulate_chroma(std::span<const float> magnitudes, std::size_t fft_size,
                                    float sample_rate) noexcept;

// Pearson correlation of the twelve values; 0 when either is flat.
float profile_correlation(const PitchClassProfile& a, const PitchClassProfile& b) noexcept;

// Best first; equal scores keep the order C major, C minor, C# major, ...
std::array<KeyCandidate, kKeyCount> rank_keys(const PitchClassProfile& profile) noexcept;

// "C", "C#" .. "B"; the pitch class is taken mod 12.
std::string_view pitch_class_name(std::uint32_t pitch_class) noexcept;

// The nearest note to a frequency with its octave, "A3" for 220 Hz (m = 12·log2(f/440) + 69
// rounded half away from zero; octave m/12 − 1). Empty for a frequency that is not a
// positive finite number.
std::string note_name_at(float hz);

// "F# minor"; the tonic is taken mod 12.
std::string key_name(std::uint32_t tonic, bool minor);

}  // namespace kavo::analysis
