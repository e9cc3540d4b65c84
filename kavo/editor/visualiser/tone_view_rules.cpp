/*
 * Turns the tone settings into what the strip draws, and redoes a result only when its settings
 * differ from the stored key. The saturation half runs a sine through the curve and measures its
 * harmonics; the EQ half builds five bands, sums their responses and averages the sum per region.
 * Both halves meet in refresh_tone, which cleans the inputs, compares the keys and writes the
 * caller's state.
 */
#include "kavo/editor/visualiser/tone_view_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/dsp/dynamics.h"
#include "kavo/editor/pages/eq/eq_graph.h"

namespace kavo::editor::vis {
namespace {

// The test buffer holds exactly one cycle of the sine, so harmonic k fits k whole cycles and needs
// no window.
constexpr std::size_t kTestTone = 256;
constexpr float kCurveRate = 48000.0f;

float finite_or_zero(float v) noexcept { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

unsigned tone_sat_type(int satk) noexcept { return satk > 0 ? static_cast<unsigned>(satk) : 0u; }

std::string_view tone_sat_name(int satk) noexcept {
  // kSatKindCount - 1 is the last named kind; the limit applies to the name, not to the type the
  // curve gets.
  return dsp::sat_kind_name(std::min(tone_sat_type(satk), dsp::kSatKindCount - 1));
}

float tone_drive(float drive_percent) noexcept { return finite_or_zero(drive_percent) / 100.0f; }

std::array<float, kToneHarmonics> harmonic_levels_db(unsigned type, float drive) noexcept {
  std::array<float, kTestTone> s{};
  for (std::size_t n = 0; n < kTestTone; ++n) {
    const double ph = 2.0 * std::numbers::pi * static_cast<double>(n) / kTestTone;
    s[n] = dsp::saturation_curve(type, static_cast<float>(0.6 * std::sin(ph)), drive);
  }
  // Correlates the shaped cycle with a cosine and a sine at k cycles, so the result does not
  // depend on phase. The scale factor is left out because it cancels in the ratio to the
  // fundamental.
  const auto magnitude = [&](std::size_t k) {
    double re = 0.0, im = 0.0;
    for (std::size_t n = 0; n < kTestTone; ++n) {
      const double ph = 2.0 * std::numbers::pi * static_cast<double>(k * n) / kTestTone;
      const double v = std::isfinite(s[n]) ? s[n] : 0.0;
      re += v * std::cos(ph);
      im += v * std::sin(ph);
    }
    return std::sqrt(re * re + im * im);
  };
  const double x1 = magnitude(1);
  // Keeps the division defined when the curve puts out next to nothing at the fundamental.
  const double ref = x1 > 1e-6 ? x1 : 1e-6;
  std::array<float, kToneHarmonics> out{};
  for (std::size_t k = 2; k <= 8; ++k) {
    // The ratio is held at 1e-6 or more so the logarithm never sees 0. A ratio of 0.01 gives -40
    // dB; 0.0001 gives -80 dB, which the next line lifts to -60.
    const double db = 20.0 * std::log10(std::max(magnitude(k) / ref, 1e-6));
    out[k - 2] = std::max(static_cast<float>(db), kHarmonicFloorDb);
  }
  return out;
}

std::array<dsp::Band, 5> tone_bands(float low, float pres, float air, float tilt) noexcept {
  const auto band = [](std::uint64_t kind, float hz, float gain, float q) {
    dsp::Band b;
    b.on = true;
    b.kind = kind;
    b.freq = hz;
    b.gain = finite_or_zero(gain);
    b.q = q;
    return b;
  };
  // A tilt of 6 gives -3 dB on the 900 Hz shelf and +3 dB on the 1.1 kHz shelf.
  return {band(dsp::kBandLowShelf, 180.0f, low, 0.707f), band(dsp::kBandBell, 3800.0f, pres, 0.8f),
          band(dsp::kBandHighShelf, 11000.0f, air, 0.707f), band(dsp::kBandLowShelf, 900.0f, -tilt / 2.0f, 0.707f),
          band(dsp::kBandHighShelf, 1100.0f, tilt / 2.0f, 0.707f)};
}

float tone_curve_hz(std::size_t k) noexcept {
  // Point 0 is 20 Hz, point 40 is 200 Hz and point 120 is 20 kHz: each 40 points multiply the
  // frequency by ten.
  return 20.0f * std::pow(1000.0f, static_cast<float>(k) / static_cast<float>(kToneCurvePoints - 1));
}

void tone_curve_db(std::span<const dsp::Band, 5> bands, std::span<float, kToneCurvePoints> out) noexcept {
  std::array<eq::BandResponse, 5> resp{eq::BandResponse(bands[0], kCurveRate), eq::BandResponse(bands[1], kCurveRate),
                                       eq::BandResponse(bands[2], kCurveRate), eq::BandResponse(bands[3], kCurveRate),
                                       eq::BandResponse(bands[4], kCurveRate)};
  for (std::size_t k = 0; k < kToneCurvePoints; ++k) {
    const float hz = tone_curve_hz(k);
    float sum = 0.0f;
    // Adding dB is the same as multiplying the gains, as for bands in series.
    for (const eq::BandResponse& r : resp) sum += r.db_at(hz, kCurveRate);
    out[k] = sum;
  }
}

std::array<float, 5> tone_region_averages(std::span<const float, kToneCurvePoints> curve) noexcept {
  std::array<float, 5> sum{};
  std::array<int, 5> count{};
  for (std::size_t k = 1; k < kToneCurvePoints; ++k) {
    const std::size_t r = std::min<std::size_t>(eq::region_of(tone_curve_hz(k)), 4);
    sum[r] += curve[k];
    ++count[r];
  }
  // The divisor is at least 1, so a region that holds no point reads 0 instead of NaN.
  for (std::size_t r = 0; r < 5; ++r) sum[r] /= static_cast<float>(std::max(count[r], 1));
  return sum;
}

ToneRefresh refresh_tone(ToneViewState& s, unsigned type, float drive, float low, float pres, float air,
                         float tilt) noexcept {
  ToneRefresh done;
  // Cleaned before the comparison: NaN is unequal to itself, so a NaN in the key would redo the
  // work every frame.
  const ToneViewState::SatKey sat{type, finite_or_zero(drive)};
  if (s.harmonics_for != sat) {
    s.harmonics_db = harmonic_levels_db(sat.type, sat.drive);
    s.harmonics_for = sat;
    done.harmonics = true;
  }
  const ToneViewState::EqKey eqk{finite_or_zero(low), finite_or_zero(pres), finite_or_zero(air), finite_or_zero(tilt)};
  if (s.curve_for != eqk) {
    const auto bands = tone_bands(eqk.low, eqk.pres, eqk.air, eqk.tilt);
    tone_curve_db(bands, s.curve_db);
    // Reads the curve written one line up, so the order matters. The key is stored last, once both
    // results belong to it.
    s.region_db = tone_region_averages(s.curve_db);
    s.curve_for = eqk;
    done.curve = true;
  }
  return done;
}

}  // namespace kavo::editor::vis
