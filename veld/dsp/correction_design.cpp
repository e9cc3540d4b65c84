/*
 * Designs a bank of peaking filters that brings a headphone's response to its correction curve
 * plus a tilt, and a preamp that offsets the highest boost. design_correction is the entry point
 * and needs the sample rate set by reset_correction_design. It solves the band gains only when the
 * index or tilt changes, then rebuilds the coefficients and finally the preamp, which is measured
 * on those coefficients. Bands are numbered from 1 in the formulas but stored from 0 in the
 * arrays.
 */
#include "veld/dsp/correction_design.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "veld/dsp/headphone_table.h"

namespace veld {
namespace {

constexpr int kMaxPasses = 40;
constexpr float kRefineRate = 0.6f;
constexpr float kRefineTolerance = 0.05f;
constexpr float kFlatGain = 0.0001f;
constexpr float kMinGain = -20.0f;
constexpr float kMaxGain = 15.0f;
constexpr float kTwoPiF = 6.2831855f;
constexpr double kTwoPi = 6.283185307179586;

// Cosines and sines of w and 2w at one frequency, shared by every section
// evaluated there.
struct Phasor {
  double c1, s1, c2, s2;
};

Phasor phasor_at(float frequency, float sample_rate) {
  const double w = kTwoPi * static_cast<double>(frequency) / static_cast<double>(sample_rate);
  return {std::cos(w), std::sin(w), std::cos(2.0 * w), std::sin(2.0 * w)};
}

// Squared magnitude of the numerator over that of the denominator, in dB. The imaginary parts have
// their sign flipped in both, which squaring removes. The floor of 1e-30 caps the result at -300
// dB instead of taking the log of zero.
float section_db(const Section& s, const Phasor& p) {
  const double b0 = s.b0, b1 = s.b1, b2 = s.b2, a1 = s.a1, a2 = s.a2;
  const double nr = b0 + b1 * p.c1 + b2 * p.c2;
  const double ni = b1 * p.s1 + b2 * p.s2;
  const double dr = 1.0 + a1 * p.c1 + a2 * p.c2;
  const double di = a1 * p.s1 + a2 * p.s2;
  const double ratio = (nr * nr + ni * ni) / (dr * dr + di * di);
  return static_cast<float>(10.0 * std::log10(std::max(ratio, 1e-30)));
}

// The solved gains are for full amount and are scaled only here, so moving the amount needs no new
// solve. Only the five coefficients are written, the same into both banks.
void build_coefficients(CorrectionDesign& d) {
  for (int i = 0; i < d.band_count; ++i) {
    const Section s =
        peaking_section(i + 1, d.band_gains[static_cast<std::size_t>(i)] * d.cached_amount, d.sample_rate);
    for (SectionBank* bank : {&d.bank0, &d.bank1}) {
      Section& t = (*bank)[static_cast<std::size_t>(i)];
      t.b0 = s.b0;
      t.b1 = s.b1;
      t.b2 = s.b2;
      t.a1 = s.a1;
      t.a2 = s.a2;
    }
  }
}

// Samples at twelve points per octave, so every second one falls between band centres, where
// overlapping bands can also peak. A peak of 4 dB gives a preamp of -4; a response without boost
// gives 0.
void update_preamp(CorrectionDesign& d) {
  float peak = 0.0f;
  for (int j = 0; j < kPreampPoints; ++j) {
    const float db = cascade_response_db(d, 20.0f * std::exp2(static_cast<float>(j) / 12.0f));
    if (db > peak) peak = db;  // NaN compares false and is skipped
  }
  d.preamp = peak > 0.0f ? -peak : 0.0f;
}

void full_design(CorrectionDesign& d) {
  const HeadphoneModel* row = headphone_row(d.cached_index);
  d.band_gains.fill(0.0f);
  if (row == nullptr) {
    d.band_count = 0;
    return;
  }
  const int n = band_count_for_rate(d.sample_rate);
  std::array<float, kMaxBands> target{};
  std::array<float, kMaxBands> gain{};
  std::array<Phasor, kMaxBands> centre{};
  for (int i = 0; i < n; ++i) {
    const float f = band_centre(i + 1);
    target[static_cast<std::size_t>(i)] = correction_target_db(*row, i + 1, d.cached_tilt);
    centre[static_cast<std::size_t>(i)] = phasor_at(f, d.sample_rate);
  }
  // Neighbouring bands overlap, so using the targets as gains overshoots; they are only the first
  // guess. If a band aims for 6 dB but the sum at its centre is 8, the error is -2 and its gain
  // drops by 1.2 to 4.8.
  gain = target;

  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    std::array<float, kMaxBands> response{};
    for (int j = 0; j < n; ++j) {
      const float g = gain[static_cast<std::size_t>(j)];
      // Written as a negated comparison so that a NaN gain is skipped along with the flat ones.
      if (!(std::fabs(g) >= kFlatGain)) continue;
      const Section s = peaking_section(j + 1, g, d.sample_rate);
      for (int m = 0; m < n; ++m)
        response[static_cast<std::size_t>(m)] += section_db(s, centre[static_cast<std::size_t>(m)]);
    }
    float worst = 0.0f;
    for (int i = 0; i < n; ++i) {
      const std::size_t u = static_cast<std::size_t>(i);
      const float e = target[u] - response[u];
      if (std::fabs(e) > worst) worst = std::fabs(e);
      gain[u] = std::clamp(gain[u] + kRefineRate * e, kMinGain, kMaxGain);
    }
    if (worst < kRefineTolerance) break;
  }
  d.band_count = n;
  std::copy_n(gain.begin(), n, d.band_gains.begin());
}

}  // namespace

// Sixth-octave steps above 20 Hz: k = 6 gives 40 Hz, k = 12 gives 80 Hz.
float band_centre(int k) { return 20.0f * std::exp2(static_cast<float>(k) / 6.0f); }

float band_quality(int k) { return band_centre(k) < 6000.0f ? 5.0f : 3.0f; }

float correction_target_db(const HeadphoneModel& row, int k, float tilt) {
  // The curve holds tenths of a dB, and tilt is in dB per octave around 1 kHz: a tilt of 1 adds 2
  // dB at 4 kHz.
  return static_cast<float>(row.curve[static_cast<std::size_t>(k)]) / 10.0f +
         tilt * std::log2(band_centre(k) / 1000.0f);
}

int band_count_for_rate(float sample_rate) {
  // Keeps centres below the Nyquist frequency, half the rate. At 44100 Hz the limit is 19845 Hz,
  // so a band at 20480 Hz is left out.
  const float limit = 0.45f * sample_rate;
  int n = 0;
  while (n < kMaxBands && band_centre(n + 1) < limit) ++n;
  return n;
}

Section peaking_section(int band, float gain_db, float sample_rate) {
  const float f = band_centre(band);
  // Square root of the linear gain: the response at the centre is a squared, so 6 dB gives a of
  // about 1.41 and a gain of about 2. Dividing by a0 makes the leading denominator term 1, as
  // section_db assumes.
  const float a = std::pow(10.0f, gain_db / 40.0f);
  const float w = kTwoPiF * f / sample_rate;
  const float alpha = std::sin(w) / (2.0f * band_quality(band));
  const float cw = std::cos(w);
  const float a0 = 1.0f + alpha / a;
  Section s;
  s.b0 = (1.0f + alpha * a) / a0;
  s.b1 = -2.0f * cw / a0;
  s.b2 = (1.0f - alpha * a) / a0;
  s.a1 = -2.0f * cw / a0;
  s.a2 = (1.0f - alpha / a) / a0;
  return s;
}

// design_correction does not compare sample rates, so a new rate has to come through here, which
// also discards the cached settings.
void reset_correction_design(CorrectionDesign& design, float sample_rate) {
  design = CorrectionDesign{};
  design.sample_rate = sample_rate;
}

void design_correction(CorrectionDesign& d, std::int64_t index, float amount, float tilt) {
  // A host may hand over anything; out-of-range values fall back to what a
  // fresh instance would use instead of poisoning the filters.
  if (index < 0) index = 0;
  if (!std::isfinite(amount)) amount = 1.0f;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (!std::isfinite(tilt)) tilt = 0.0f;
  const auto same_bits = [](float x, float y) {
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
  };
  if (index != d.cached_index) {
    // The cached values must be set before full_design and build_coefficients, which read them
    // from d rather than as arguments.
    d.cached_index = index;
    d.cached_amount = amount;
    d.cached_tilt = tilt;
    full_design(d);
  } else if (same_bits(amount, d.cached_amount) && same_bits(tilt, d.cached_tilt)) {
    return;
  } else {
    const bool tilt_moved = !same_bits(tilt, d.cached_tilt);
    d.cached_amount = amount;
    d.cached_tilt = tilt;
    if (tilt_moved) full_design(d);
  }
  build_coefficients(d);
  update_preamp(d);
}

float cascade_response_db(const CorrectionDesign& d, float frequency) {
  // Negative zero is the exact identity for float addition, so it leaves even a -0.0 term
  // unchanged. Adding dB values corresponds to multiplying the gains of sections in series; the
  // preamp is not included.
  float sum = -0.0f;
  if (d.band_count <= 0) return sum;
  const Phasor p = phasor_at(frequency, d.sample_rate);
  for (int i = 0; i < d.band_count && i < kMaxBands; ++i) sum += section_db(d.bank0[static_cast<std::size_t>(i)], p);
  return sum;
}

}  // namespace veld
