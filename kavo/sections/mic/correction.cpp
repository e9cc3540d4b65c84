/*
 * Fits a chain of peaking filters to a target curve and runs it over the voice sample by sample.
 * mic_correction_tick watches its inputs and calls mic_correction_update when one moves; that
 * repeats the costly fit only for a new pick or distance, and otherwise rescales the stored gains
 * by the amount and rebuilds the coefficients. The fitted gains stay unscaled in gains_db; seen_*
 * remembers the tick's inputs and design_* those of the last fit.
 */
#include "kavo/sections/mic/correction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace kavo::sections::mic {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Coeffs {
  double b0, b1, b2, a1, a2;
};

// The cookbook peaking section with Q = 3 (alpha = sin(w0)/6).
Coeffs peaking(double f0, double gain_db, double fs) {
  // Dividing by 40 makes A the square root of the linear gain: the numerator grows with A and the
  // denominator with 1/A, so the two together reach gain_db at f0. At 0 dB both are equal and the
  // section passes its input unchanged.
  const double A = std::pow(10.0, gain_db / 40.0);
  const double w0 = kTwoPi * f0 / fs;
  const double alpha = std::sin(w0) / 6.0;
  const double a0 = 1.0 + alpha / A;
  const double c = -2.0 * std::cos(w0) / a0;
  return {(1.0 + alpha * A) / a0, c, (1.0 - alpha * A) / a0, c, (1.0 - alpha / A) / a0};
}

// 10*log10 |H|^2 with cos(w) and cos(2w) given, both ratio parts floored.
double section_db(const Coeffs& k, double c1, double c2) {
  const double num =
      k.b0 * k.b0 + k.b1 * k.b1 + k.b2 * k.b2 + 2.0 * (k.b0 * k.b1 + k.b1 * k.b2) * c1 + 2.0 * k.b0 * k.b2 * c2;
  const double den = 1.0 + k.a1 * k.a1 + k.a2 * k.a2 + 2.0 * (k.a1 + k.a1 * k.a2) * c1 + 2.0 * k.a2 * c2;
  return 10.0 * std::log10(std::max(std::max(num, 0.0) / std::max(den, 1e-20), 1e-20));
}

// Bass lift of a capsule with pressure share p; p = 1 gives 0 dB. With p = 0.5 and kr = 0.5, r is
// 1 and the lift about 3 dB. kr must be above zero, which the caller's floor ensures.
double proximity_db(double p, double kr) {
  const double r = (1.0 - p) / kr;
  return 10.0 * std::log10(1.0 + r * r);
}

void design(MicCorrection& st, const Curve& target) {
  const double fs = st.sample_rate;
  const double h = 0.45 * fs;
  std::size_t a = 0;
  // Counting works because the grid ascends. At 44.1 kHz the limit is 19845 Hz, so the 20 kHz
  // point drops out and 29 sections remain; at 48 kHz all 30 are used.
  for (std::size_t i = 1; i < kGridPoints; ++i)
    if (static_cast<double>(kGridHz[i]) < h) ++a;

  // Index j = 0 .. a-1 stands for grid point j + 1 (the 20 Hz point is never a section).
  std::array<double, kMaxSections> g{}, c1{}, c2{};
  for (std::size_t j = 0; j < a; ++j) {
    g[j] = target[j + 1];
    const double w = kTwoPi * static_cast<double>(kGridHz[j + 1]) / fs;
    c1[j] = std::cos(w);
    c2[j] = std::cos(2.0 * w);
  }
  std::array<Coeffs, kMaxSections> k{};
  std::array<bool, kMaxSections> active{};
  std::array<double, kMaxSections> e{};
  for (int iter = 0; iter < 30 && a > 0; ++iter) {
    // The whole response is measured with this iteration's gains before any gain moves.
    for (std::size_t j = 0; j < a; ++j) {
      k[j] = peaking(kGridHz[j + 1], g[j], fs);
      active[j] = std::fabs(g[j]) >= 0.0001;
    }
    double worst = 0.0;
    for (std::size_t i = 0; i < a; ++i) {
      double r = 0.0;
      for (std::size_t j = 0; j < a; ++j)
        if (active[j]) r += section_db(k[j], c1[i], c2[i]);
      e[i] = static_cast<double>(target[i + 1]) - r;
      worst = std::max(worst, std::fabs(e[i]));
    }
    // Neighbouring peaks overlap, so a gain is not simply its target. Each pass moves a gain by
    // 0.7 of the error at its own point and lets later passes settle the spill-over; a target out
    // of reach within 18 dB just uses up the 30 passes.
    for (std::size_t i = 0; i < a; ++i) g[i] = std::clamp(g[i] + 0.7 * e[i], -18.0, 18.0);
    if (worst < 0.05) break;
  }
  st.count = a;
  for (std::size_t s = 0; s < kMaxSections; ++s) st.gains_db[s] = s < a ? static_cast<float>(g[s]) : 0.0f;
}

}  // namespace

float undo_db(std::size_t i, float db) {
  // At 1 kHz a recorded dip of -10 dB is lifted by 6 dB, at 16 kHz by 3 dB; a +20 dB peak is cut
  // by 15 dB.
  const float cap = (i <= 6 || i >= 29) ? 3.0f : 6.0f;
  return std::min(cap, std::max(-15.0f, -db));
}

CorrectionTarget correction_curve(const MicChoice& from, const MicChoice& to, float distance_cm) {
  const MicCurve F = mic_curve(from, Side::recorded_with);
  const MicCurve T = mic_curve(to, Side::sound_like);
  const double pf = std::clamp(mic_pressure(from, Side::recorded_with), 0.0f, 1.0f);
  const double pt = std::clamp(mic_pressure(to, Side::sound_like), 0.0f, 1.0f);
  CorrectionTarget out;
  out.drive = T.drive;
  for (std::size_t i = 0; i < kGridPoints; ++i) {
    float v = undo_db(i, F.db[i]) + T.db[i];
    if (distance_cm > 0.0f) {
      // Wave number times distance in metres, with sound at 343 m/s: 100 Hz at 10 cm gives about
      // 0.18. Going from p = 0 to p = 1 there asks for -14.9 dB, which the clamp holds at -12.
      const double kr = std::max(
          kTwoPi * static_cast<double>(kGridHz[i]) / 343.0 * static_cast<double>(distance_cm) / 100.0, 0.000001);
      v += static_cast<float>(std::clamp(proximity_db(pt, kr) - proximity_db(pf, kr), -12.0, 6.0));
    }
    out.db[i] = v;
  }
  return out;
}

void mic_correction_update(MicCorrection& st, const MicChoice& from, const MicChoice& to, float amount) {
  // Comparing bits lets a NaN distance equal itself, so it cannot force a redesign on every call.
  const std::uint32_t dist_bits = std::bit_cast<std::uint32_t>(st.distance);
  if (!(from == st.design_from && to == st.design_to && dist_bits == st.design_dist)) {
    st.design_from = from;
    st.design_to = to;
    st.design_dist = dist_bits;
    const CorrectionTarget t = correction_curve(from, to, st.distance);
    st.drive = t.drive;
    design(st, t.db);
  }
  st.amount = amount;
  const double fs = st.sample_rate;
  for (std::size_t s = 0; s < st.count; ++s) {
    const double f0 = std::clamp(static_cast<double>(kGridHz[s + 1]), 10.0, 0.45 * fs);
    const Coeffs k = peaking(f0, static_cast<double>(st.gains_db[s]) * static_cast<double>(amount), fs);
    MicSection& sec = st.sections[s];
    sec.b0 = static_cast<float>(k.b0);
    sec.b1 = static_cast<float>(k.b1);
    sec.b2 = static_cast<float>(k.b2);
    sec.a1 = static_cast<float>(k.a1);
    sec.a2 = static_cast<float>(k.a2);
  }
}

float mic_response_db(const MicCorrection& st, float freq) {
  const double w = kTwoPi * static_cast<double>(freq) / static_cast<double>(st.sample_rate);
  const double c1 = std::cos(w), c2 = std::cos(2.0 * w);
  double sum = 0.0;
  for (std::size_t s = 0; s < st.count; ++s) {
    // The same 0.01 dB threshold on the unscaled gain as in mic_correction_tick, so the curve sums
    // the sections that are run.
    if (std::fabs(st.gains_db[s]) <= 0.01f) continue;
    const MicSection& sec = st.sections[s];
    sum += section_db({sec.b0, sec.b1, sec.b2, sec.a1, sec.a2}, c1, c2);
  }
  return static_cast<float>(sum);
}

float mic_correction_tick(MicCorrection& st, const MicChoice& from, const MicChoice& to, float amt, float dist,
                          float x) {
  // A NaN from a host would never compare equal and would redesign on every sample.
  if (std::isnan(dist)) dist = 0.0f;
  if (std::isnan(amt)) amt = 0.0f;
  // Must be set before the update, which reads the distance from the state and not from an
  // argument.
  st.distance = dist;
  if (!(from == st.seen_from && to == st.seen_to && amt == st.seen_amt && dist == st.seen_dist)) {
    st.seen_from = from;
    st.seen_to = to;
    st.seen_amt = amt;
    st.seen_dist = dist;
    mic_correction_update(st, from, to, std::clamp(amt, 0.0f, 1.0f));
  }
  if (!(st.amount > 0.0f)) return x;
  float y = x;
  for (std::size_t s = 0; s < st.count; ++s) {
    if (!(std::fabs(st.gains_db[s]) > 0.01f)) continue;
    MicSection& f = st.sections[s];
    const float out = f.b0 * y + f.s1;
    f.s1 = f.b1 * y - f.a1 * out + f.s2;
    f.s2 = f.b2 * y - f.a2 * out;
    y = out;
  }
  const float k = st.amount * st.drive;
  // Dividing by the same factor keeps quiet signals at unity gain while peaks stay within 1 / (1 +
  // k): with k = 0.5, about 0.67.
  if (k > 0.0f) y = std::tanh((1.0f + k) * y) / (1.0f + k);
  return y;
}

}  // namespace kavo::sections::mic
