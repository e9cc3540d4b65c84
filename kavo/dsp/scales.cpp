/*
 * Holds a table of scales as 12-bit semitone sets and answers questions about it without any
 * changing state. A scale number and root become a per-pitch-class mask, and the snapping and
 * degree-stepping functions walk notes one semitone at a time against such a mask. Both treat
 * every entry other than off as a usable note, bypass included. Interval naming works from the
 * step count alone.
 */
#include "kavo/dsp/scales.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace kavo::dsp {
namespace {

struct ScaleDef {
  std::string_view name;
  std::uint16_t set;
};

// Bit s stands for s semitones above the root, so {0, 4, 7} gives 1 + 16 + 128 = 0x91.
constexpr std::uint16_t bits(std::initializer_list<int> semis) {
  std::uint16_t b = 0;
  for (int s : semis) b = std::uint16_t(b | (1u << s));
  return b;
}

// The order is stored state: values past "Custom" were appended later.
constexpr std::array<ScaleDef, kScaleCount> kScales = {{
    {"Chromatic", bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    {"Major", bits({0, 2, 4, 5, 7, 9, 11})},
    {"Minor", bits({0, 2, 3, 5, 7, 8, 10})},
    {"Harm. Minor", bits({0, 2, 3, 5, 7, 8, 11})},
    {"Pent. Major", bits({0, 2, 4, 7, 9})},
    {"Pent. Minor", bits({0, 3, 5, 7, 10})},
    {"Blues", bits({0, 3, 5, 6, 7, 10})},
    {"Dorian", bits({0, 2, 3, 5, 7, 9, 10})},
    {"Phrygian", bits({0, 1, 3, 5, 7, 8, 10})},
    {"Mixolydian", bits({0, 2, 4, 5, 7, 9, 10})},
    {"Custom", 0x0FFF},
    {"Lydian", bits({0, 2, 4, 6, 7, 9, 11})},
    {"Locrian", bits({0, 1, 3, 5, 6, 8, 10})},
    {"Mel. Minor", bits({0, 2, 3, 5, 7, 9, 11})},
    {"Harm. Major", bits({0, 2, 4, 5, 7, 8, 11})},
    {"Phryg. Dom.", bits({0, 1, 4, 5, 7, 8, 10})},
    {"Hung. Minor", bits({0, 2, 3, 6, 7, 8, 11})},
    {"Dbl. Harm.", bits({0, 1, 4, 5, 7, 8, 11})},
    {"Whole Tone", bits({0, 2, 4, 6, 8, 10})},
    {"Dim. H-W", bits({0, 1, 3, 4, 6, 7, 9, 10})},
    {"Dim. W-H", bits({0, 2, 3, 5, 6, 8, 9, 11})},
    {"Blues Major", bits({0, 2, 3, 4, 7, 9})},
    {"Hirajoshi", bits({0, 2, 3, 7, 8})},
    {"In-Sen", bits({0, 1, 5, 7, 10})},
    {"Egyptian", bits({0, 2, 5, 7, 10})},
    {"Kumoi", bits({0, 2, 3, 7, 9})},
    {"Bebop Dom.", bits({0, 2, 4, 5, 7, 9, 10, 11})},
    {"Neap. Minor", bits({0, 1, 3, 5, 7, 8, 11})},
    {"Lydian Dom.", bits({0, 2, 4, 6, 7, 9, 10})},
    {"Altered", bits({0, 1, 3, 4, 6, 8, 10})},
    {"Prometheus", bits({0, 2, 4, 6, 9, 10})},
    {"Persian", bits({0, 1, 4, 5, 6, 8, 11})},
}};

// Indexed by scale steps, not by interval number: two steps up is a 3rd.
constexpr std::array<std::string_view, 13> kIntervalNames = {
    "", "2nd", "3rd", "4th", "5th", "6th", "7th", "Oct", "9th", "10th", "11th", "12th", "13th",
};

// C++ remainders keep the dividend's sign, so -1 % 12 is -1; adding 12 and reducing again gives
// 11.
int pitch_class(std::int64_t n) noexcept { return int(((n % 12) + 12) % 12); }

// Round half away from zero into int32, saturating; NaN gives 0.
std::int32_t round_note(float x) noexcept {
  if (std::isnan(x)) return 0;
  const float r = std::round(x);
  // INT32_MAX has no exact float, so the upper test is against 2^31; converting a float out of
  // range would be undefined.
  if (r >= 2147483648.0f) return INT32_MAX;
  if (r < -2147483648.0f) return INT32_MIN;
  return std::int32_t(r);
}

}  // namespace

std::string_view scale_name(unsigned scale) noexcept {
  return scale < kScaleCount ? kScales[scale].name : std::string_view{};
}

std::uint16_t scale_intervals(unsigned scale) noexcept {
  return scale < kScaleCount ? kScales[scale].set : std::uint16_t(0x0FFF);
}

NoteMask scale_mask(unsigned root, unsigned scale) noexcept {
  NoteMask m;
  m.fill(kNoteOff);
  const std::uint16_t set = scale_intervals(scale);
  for (unsigned j = 0; j < 12; ++j)
    if (set & (1u << j)) m[(root % 12 + j) % 12] = kNoteSnap;
  return m;
}

float snap_to_mask(const NoteMask& mask, float note) noexcept {
  const std::int32_t r = round_note(note);
  bool any = false;
  for (auto s : mask) any = any || s != kNoteOff;
  if (!any) return float(r);

  // Candidates are walked in 64 bits so a note near the int32 limits cannot overflow.
  std::int64_t best = r;
  double best_dist = INFINITY;
  // Six semitones each way reach every pitch class. Distance is taken from the unrounded note, so
  // in C major 61.2 goes to 62.
  for (std::int64_t n = std::int64_t(r) - 6; n <= std::int64_t(r) + 6; ++n) {
    if (mask[std::size_t(pitch_class(n))] == kNoteOff) continue;
    const double d = std::fabs(double(note) - double(n));
    // The walk ascends and the test is strict, so the lower note wins a tie: 61 in C major gives
    // 60.
    if (d < best_dist) {
      best_dist = d;
      best = n;
    }
  }
  return float(best);
}

std::int32_t scale_degree_offset(std::int32_t note, std::int32_t steps, const NoteMask& mask, unsigned key) noexcept {
  if (steps == 0) return 0;
  int off = 0;
  for (auto s : mask) off += s == kNoteOff;
  // Four to seven off entries leave 5 to 8 notes; the key matters only in the fallback.
  const NoteMask work = (off >= 4 && off <= 7) ? mask : scale_mask(key % 12, kScaleMajor);

  const std::int64_t dir = steps > 0 ? 1 : -1;
  const std::int64_t want = std::llabs(std::int64_t(steps));
  std::int64_t n = note, counted = 0;
  // The cap bounds the offset to 64 semitones however many steps are asked for. From 60 in C
  // major, two steps pass 62 and stop at 64, giving 4.
  for (int i = 0; i < 64 && counted < want; ++i) {
    n += dir;
    if (work[std::size_t(pitch_class(n))] != kNoteOff) ++counted;
  }
  return std::int32_t(n - note);
}

std::string interval_name(std::int32_t steps) {
  if (steps == 0) return "Unison";
  const char* sign = steps > 0 ? "+" : "-";
  const std::int64_t m = std::llabs(std::int64_t(steps));
  if (m <= 12) return fmt::format("{}{}", sign, kIntervalNames[std::size_t(m)]);
  // Seven steps make an octave here: 16 gives q = 2, r = 2, hence "+2 Oct+3rd".
  const std::int64_t q = m / 7, r = m % 7;
  if (r == 0) return fmt::format("{}{} Oct", sign, q);
  return fmt::format("{}{} Oct+{}", sign, q, kIntervalNames[std::size_t(r)]);
}

}  // namespace kavo::dsp
