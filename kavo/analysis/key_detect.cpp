/*
 * Estimates a musical key from magnitude spectra. accumulate_chroma finds the spectral peaks and
 * folds them onto twelve pitch classes; the caller sums these profiles over time and hands the sum
 * to rank_keys, which correlates it with the major and minor key profiles at each tonic. The
 * naming functions share one note table. Nothing here keeps state between calls.
 */
#include "kavo/analysis/key_detect.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

namespace kavo::analysis {

namespace {

constexpr std::array<std::string_view, 12> kNoteNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

constexpr double kLowHz = 60.0;
constexpr double kHighHz = 2100.0;

}  // namespace

PitchClassProfile accumulate_chroma(std::span<const float> m, std::size_t fft_size, float sample_rate) noexcept {
  PitchClassProfile out{};
  const std::size_t bins = std::min(m.size(), fft_size / 2);
  // More than 15 bins keeps bins - 2 from wrapping below zero and rules out an fft_size of 0
  // before the division; the negated test also turns away a NaN rate.
  if (bins <= 15 || !(sample_rate > 0.0f) || !std::isfinite(sample_rate)) return out;
  const double e = static_cast<double>(sample_rate) / static_cast<double>(fft_size);
  // At 48000 Hz and 4096 points a bin is 11.72 Hz wide, so the loop runs from bin 5 to bin 179.
  // The limits 2 and bins - 2 keep both neighbours of i inside the spectrum.
  const std::size_t lo = std::max(static_cast<std::size_t>(std::floor(kLowHz / e)), std::size_t{2});
  const std::size_t hi = std::min(static_cast<std::size_t>(std::floor(kHighHz / e)), bins - 2);

  for (std::size_t i = lo; i <= hi; ++i) {
    // Strict on the left and not on the right, so two equal top bins count once, at the lower one.
    if (!(m[i] > m[i - 1] && m[i] >= m[i + 1])) continue;
    // Only peaks that stand clear of the spectrum around them.
    const std::size_t from = i >= 8 ? i - 8 : 0;
    const std::size_t to = std::min(i + 8, bins - 1);
    double sum = 0.0;
    for (std::size_t j = from; j <= to; ++j) sum += m[j];
    const double mean = sum / static_cast<double>(to - from + 1);
    // The mean includes the peak itself: with all 17 bins in the window and 16 equal neighbours,
    // the peak must reach about 2.13 times their level.
    if (!(m[i] >= 2.0 * mean)) continue;

    // A parabola through the log magnitudes finds the peak between bins.
    const double a = std::log(std::max(static_cast<double>(m[i - 1]), 1e-12));
    const double b = std::log(std::max(static_cast<double>(m[i]), 1e-12));
    const double c = std::log(std::max(static_cast<double>(m[i + 1]), 1e-12));
    const double d = a - 2.0 * b + c;
    // Log magnitudes 0, 1 and 0.5 give d = -1.5 and a shift of +0.17 bins, towards the louder
    // neighbour. A nearly straight line has no usable vertex and keeps the bin centre.
    const double shift = std::fabs(d) > 1e-9 ? std::clamp(0.5 * (a - c) / d, -0.5, 0.5) : 0.0;
    const double f = (static_cast<double>(i) + shift) * e;
    // Rounding the limits down to whole bins and then shifting the peak can leave the range, so
    // the refined frequency is tested again.
    if (!(f >= kLowHz && f <= kHighHz)) continue;

    const double x = 12.0 * std::log2(f / 440.0) + 69.0;
    const double r = std::round(x);
    const long pc = static_cast<long>(r) % 12;
    // Full weight on the note, none half-way between two.
    const double w = std::max(0.0, 1.0 - std::fabs(x - r) * 100.0 / 50.0);
    // A peak 25 cents off its note has w = 0.5 and counts a quarter. The square root of the height
    // above the mean keeps one loud partial from outweighing the rest.
    out[static_cast<std::size_t>(pc < 0 ? pc + 12 : pc)] +=
        static_cast<float>(w * w * std::sqrt(std::max(static_cast<double>(m[i]) - mean, 0.0)));
  }
  return out;
}

float profile_correlation(const PitchClassProfile& a, const PitchClassProfile& b) noexcept {
  double ma = 0.0, mb = 0.0;
  for (std::size_t i = 0; i < 12; ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= 12.0;
  mb /= 12.0;
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (std::size_t i = 0; i < 12; ++i) {
    const double x = a[i] - ma, y = b[i] - mb;
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  // A flat profile would divide by zero; a NaN input also ends here as 0, so the sort in rank_keys
  // compares ordinary numbers.
  if (!(aa > 0.0) || !(bb > 0.0)) return 0.0f;
  return static_cast<float>(ab / std::sqrt(aa * bb));
}

std::array<KeyCandidate, kKeyCount> rank_keys(const PitchClassProfile& profile) noexcept {
  std::array<KeyCandidate, kKeyCount> keys{};
  for (std::uint32_t t = 0; t < 12; ++t) {
    PitchClassProfile rotated{};
    // Brings pitch class t to index 0, where the key profiles have their tonic: for t = 9 the
    // weight of A comes first.
    for (std::size_t i = 0; i < 12; ++i) rotated[i] = profile[(i + t) % 12];
    keys[2 * t] = {t, false, profile_correlation(rotated, kMajorKeyProfile)};
    keys[2 * t + 1] = {t, true, profile_correlation(rotated, kMinorKeyProfile)};
  }
  std::ranges::stable_sort(keys, [](const KeyCandidate& x, const KeyCandidate& y) { return x.score > y.score; });
  return keys;
}

std::string_view pitch_class_name(std::uint32_t pitch_class) noexcept { return kNoteNames[pitch_class % 12]; }

std::string note_name_at(float hz) {
  if (!(hz > 0.0f) || !std::isfinite(hz)) return {};
  const double m = std::round(12.0 * std::log2(static_cast<double>(hz) / 440.0) + 69.0);
  if (!(std::fabs(m) < 1e6)) return {};
  const auto note = static_cast<long>(m);
  const long pc = ((note % 12) + 12) % 12;
  // Note 60, about 261.6 Hz, has pitch class 0 and octave 60 / 12 - 1 = 4, giving "C4".
  return fmt::format("{}{}", kNoteNames[static_cast<std::size_t>(pc)], note / 12 - 1);
}

std::string key_name(std::uint32_t tonic, bool minor) {
  return fmt::format("{} {}", pitch_class_name(tonic), minor ? "minor" : "major");
}

}  // namespace kavo::analysis
