/*
 * Turns frequencies, Qs and gains into second-order and one-pole filter coefficients, and computes
 * the gain such filters have at a given frequency. Each biquad design follows one path: reject an
 * unusable sample rate with a passthrough, clamp the frequency and take its sine and cosine,
 * derive a bandwidth term, then store the row divided by a0. Cut slopes are described as lists of
 * section Qs, which the response calculation here multiplies together. A power-of-two delay buffer
 * is also sized and cleared here.
 */
#include "kavo/dsp/filters.h"

#include <algorithm>
#include <bit>
#include <complex>

namespace kavo::dsp {
namespace {

// Clamp that also turns NaN into the lower bound.  When a tiny sample rate
// makes hi fall below lo, the upper bound wins so the frequency stays under
// Nyquist and the filter stays stable.
float clamp_freq(float f, float lo, float hi) noexcept {
  if (!(f >= lo)) f = lo;
  if (f > hi) f = hi;
  return f;
}

struct Trig {
  float sn, cs;
};

// The 0.45 * fs ceiling keeps w0 at or below 0.9 pi, so the sine stays positive, alpha is positive
// and a0 cannot reach zero. At 48 kHz the usable range is 10 to 21600 Hz; at a rate of 20 Hz the
// ceiling of 9 Hz wins over the floor.
Trig design_trig(float fs, float freq) noexcept {
  const float f = clamp_freq(freq, 10.0f, 0.45f * fs);
  const float w0 = kTwoPi * f / fs;
  return {std::sin(w0), std::cos(w0)};
}

// A Q of zero, below zero or NaN would divide by zero; keep it tiny but finite.
float safe_q(float q) noexcept { return q > 1e-4f ? q : 1e-4f; }
// A gain that is not finite reads as 0 dB, which makes A equal to 1 and the filter flat.
float safe_gain(float db) noexcept { return std::isfinite(db) ? db : 0.0f; }

// Stores the row scaled so that a0 is 1, which is why a0 itself is not kept. Only the coefficients
// are written, so whatever else f holds carries on through a retune.
void write(Biquad& f, float b0, float b1, float b2, float a0, float a1, float a2) noexcept {
  // Divided, not multiplied by 1/a0, so a flat bell (b == a) is exactly 1.
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
}

void write_passthrough(Biquad& f) noexcept { write(f, 1, 0, 0, 1, 0, 0); }

void lowpass_row(Biquad& f, Trig t, float alpha) noexcept {
  const float k = 1.0f - t.cs;
  write(f, k * 0.5f, k, k * 0.5f, 1.0f + alpha, -2.0f * t.cs, 1.0f - alpha);
}

void highpass_row(Biquad& f, Trig t, float alpha) noexcept {
  const float k = 1.0f + t.cs;
  write(f, k * 0.5f, -k, k * 0.5f, 1.0f + alpha, -2.0f * t.cs, 1.0f - alpha);
}

// A is the square root of the shelf's linear gain, hence the division by 40 where callers compute
// it. The row gives A * A at DC and 1 at Nyquist: for +12 dB, A is about 1.995 and the low end is
// raised about 3.98 times.
void low_shelf_row(Biquad& f, Trig t, float A, float k) noexcept {
  const float cs = t.cs;
  write(f, A * ((A + 1) - (A - 1) * cs + k), 2 * A * ((A - 1) - (A + 1) * cs), A * ((A + 1) - (A - 1) * cs - k),
        (A + 1) + (A - 1) * cs + k, -2 * ((A - 1) + (A + 1) * cs), (A + 1) + (A - 1) * cs - k);
}

void high_shelf_row(Biquad& f, Trig t, float A, float k) noexcept {
  const float cs = t.cs;
  write(f, A * ((A + 1) + (A - 1) * cs + k), -2 * A * ((A - 1) + (A + 1) * cs), A * ((A + 1) + (A - 1) * cs - k),
        (A + 1) - (A - 1) * cs + k, 2 * ((A - 1) - (A + 1) * cs), (A + 1) - (A - 1) * cs - k);
}

bool rate_ok(float fs) noexcept { return fs > 0.0f && std::isfinite(fs); }

}  // namespace

void biquad_lowpass(Biquad& f, float fs, float freq, float q) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, freq);
  lowpass_row(f, t, t.sn / (2.0f * safe_q(q)));
}

void biquad_bandpass(Biquad& f, float fs, float freq, float q) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, freq);
  const float alpha = t.sn / (2.0f * safe_q(q));
  write(f, alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * t.cs, 1.0f - alpha);
}

void biquad_highpass(Biquad& f, float fs, float freq, float q) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, freq);
  highpass_row(f, t, t.sn / (2.0f * safe_q(q)));
}

void biquad_low_shelf(Biquad& f, float fs, float freq, float gain_db) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, freq);
  const float A = std::pow(10.0f, safe_gain(gain_db) / 40.0f);
  // The factor is sqrt(2), the shelf of slope 1; set_eq_band arrives at the same alpha when its Q
  // is 0.707.
  const float alpha = 0.5f * t.sn * 1.4142135f;
  low_shelf_row(f, t, A, 2.0f * std::sqrt(A) * alpha);
}

void biquad_high_shelf(Biquad& f, float fs, float freq, float gain_db) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, freq);
  const float A = std::pow(10.0f, safe_gain(gain_db) / 40.0f);
  const float alpha = 0.5f * t.sn * 1.4142135f;
  high_shelf_row(f, t, A, 2.0f * std::sqrt(A) * alpha);
}

// Evaluates the transfer function on the unit circle, with z1 standing for a one-sample delay. It
// relies on a0 having been normalised to 1, and fs must not be zero.
double biquad_magnitude(const Biquad& f, double fs, double freq) noexcept {
  const double w = 2.0 * 3.14159265358979323846 * freq / fs;
  const std::complex<double> z1 = std::polar(1.0, -w);
  const std::complex<double> z2 = z1 * z1;
  const std::complex<double> num = double(f.b0) + double(f.b1) * z1 + double(f.b2) * z2;
  const std::complex<double> den = 1.0 + double(f.a1) * z1 + double(f.a2) * z2;
  return std::abs(num / den);
}

// Unknown kinds read as Notch, matching the default case of set_eq_band, so label and sound agree.
const char* band_kind_label(std::uint64_t kind) noexcept {
  switch (kind) {
    case kBandBell:
      return "Bell";
    case kBandLowShelf:
      return "Low Shelf";
    case kBandHighShelf:
      return "High Shelf";
    case kBandLowCut:
      return "Low Cut";
    case kBandHighCut:
      return "High Cut";
    default:
      return "Notch";
  }
}

void set_eq_band(Biquad& f, const Band& band, float fs) noexcept {
  if (!rate_ok(fs)) return write_passthrough(f);
  const Trig t = design_trig(fs, band.freq);
  const float q = band.q >= 0.1f ? band.q : 0.1f;  // also catches NaN
  const float alpha = t.sn / (2.0f * q);
  const float A = std::pow(10.0f, safe_gain(band.gain) / 40.0f);
  switch (band.kind) {
    case kBandBell:
      // Gain at the centre is (alpha * A) / (alpha / A) = A * A, so +6 dB gives A of about 1.413
      // and a peak of about 1.995.
      write(f, 1.0f + alpha * A, -2.0f * t.cs, 1.0f - alpha * A, 1.0f + alpha / A, -2.0f * t.cs, 1.0f - alpha / A);
      return;
    case kBandLowShelf:
    case kBandHighShelf: {
      // The user's Q is read as a shelf slope; 0.707 (not 1/sqrt 2) maps to slope 1.
      const float S = std::clamp(q / 0.707f, 0.3f, 2.0f);
      // With S at 2 the bracket turns negative once A + 1/A exceeds 4, at roughly 23 dB of boost
      // or cut; the floor of 0 keeps the square root from giving NaN.
      const float alpha_s = (t.sn / 2.0f) * std::sqrt(std::max((A + 1.0f / A) * (1.0f / S - 1.0f) + 2.0f, 0.0f));
      const float k = 2.0f * std::sqrt(A) * alpha_s;
      if (band.kind == kBandLowShelf)
        low_shelf_row(f, t, A, k);
      else
        high_shelf_row(f, t, A, k);
      return;
    }
    case kBandLowCut:
      highpass_row(f, t, alpha);
      return;
    case kBandHighCut:
      lowpass_row(f, t, alpha);
      return;
    default:
      write(f, 1.0f, -2.0f * t.cs, 1.0f, 1.0f + alpha, -2.0f * t.cs, 1.0f - alpha);
      return;
  }
}

// The pole for lp = c * lp + (1 - c) * x. At 48 kHz, 120 Hz gives about 0.984. An unusable rate
// gives 0, with which that low-pass simply follows its input.
float one_pole_coeff(float& dest, float fs, float freq) noexcept {
  float c = 0.0f;
  if (rate_ok(fs)) {
    const float f = clamp_freq(freq, 1.0f, 0.49f * fs);
    c = std::exp(-kTwoPi * f / fs);
  }
  dest = c;
  return c;
}

const char* cut_slope_label(unsigned code) noexcept {
  switch (code) {
    case kSlope6:
      return "6 dB";
    case kSlope12:
      return "12 dB";
    case kSlope24:
      return "24 dB";
    case kSlope48:
      return "48 dB";
    default:
      return "";
  }
}

// Fills out with one Q per second-order section and returns how many; entries past that count are
// left unset. The 6 dB slope returns 0 because it is a single pole, which callers must handle
// themselves.
std::size_t butterworth_qs(unsigned slope_code, float reso, float (&out)[4]) noexcept {
  std::size_t n = 0;
  switch (slope_code) {
    case kSlope12:
      out[0] = 0.7071f;
      n = 1;
      break;
    case kSlope24:
      out[0] = 0.5412f;
      out[1] = 1.3066f;
      n = 2;
      break;
    case kSlope48:
      out[0] = 0.5098f;
      out[1] = 0.6013f;
      out[2] = 0.9f;
      out[3] = 2.5629f;
      n = 4;
      break;
    default:
      return 0;
  }
  const float r = reso > 0.0f ? std::min(reso, 1.0f) : 0.0f;  // NaN reads as 0
  // Resonance raises only the last section, the one with the highest Q, by up to five times. At 24
  // dB and reso 0.5 its Q goes from 1.3066 to about 3.92.
  out[n - 1] *= 1.0f + 4.0f * r;
  return n;
}

std::vector<float> butterworth_qs(unsigned slope_code, float reso) {
  float q[4];
  const std::size_t n = butterworth_qs(slope_code, reso, q);
  return std::vector<float>(q, q + n);
}

float cut_filter_magnitude(const CutFilterShape& shape, float freq) noexcept {
  // Evaluated in double: a far-away corner would overflow (1 - c^2)^2 in float.
  auto corner = [](float f) { return f > 1e-3f ? double(f) : 1e-3; };
  const double fr = freq > 0.0f ? double(freq) : 0.0;
  float q[4];
  double m = 1.0;

  // c is the frequency relative to the corner. At c = 1 each second-order section contributes
  // exactly its Q, so a 24 dB cut without resonance gives 0.5412 * 1.3066, about 0.707 or -3 dB.
  double c = fr / corner(shape.lc_freq);
  if (shape.lc_slope == kSlope6) {
    m = c / std::sqrt(c * c + 1.0);
  } else {
    // A slope code without sections returns 0, the loop is skipped and this cut leaves m alone.
    const std::size_t n = butterworth_qs(shape.lc_slope, shape.lc_reso, q);
    for (std::size_t i = 0; i < n; ++i) m *= c * c / std::sqrt((c / q[i]) * (c / q[i]) + (1.0 - c * c) * (1.0 - c * c));
  }

  c = fr / corner(shape.hc_freq);
  if (shape.hc_slope == kSlope6) {
    m /= std::sqrt(c * c + 1.0);
  } else {
    const std::size_t n = butterworth_qs(shape.hc_slope, shape.hc_reso, q);
    for (std::size_t i = 0; i < n; ++i) m *= 1.0 / std::sqrt((c / q[i]) * (c / q[i]) + (1.0 - c * c) * (1.0 - c * c));
  }
  // An infinite freq turns into NaN in an active cut and is returned as 0.
  return std::isfinite(m) ? float(m) : 0.0f;
}

std::size_t DelayRing::size_for(std::size_t samples) noexcept {
  // A power of two lets size - 1 act as an index mask: 1000 samples become 1024 with mask 1023.
  return std::bit_ceil(std::max<std::size_t>(samples, 16));
}

// mask_ reads the size of buf_, so buf_ has to stay declared ahead of mask_ in the class.
DelayRing::DelayRing(std::size_t samples) : buf_(size_for(samples)), mask_(buf_.size() - 1) {}

void DelayRing::clear() noexcept {
  std::fill(buf_.begin(), buf_.end(), 0.0f);
  pos_ = 0;
}

}  // namespace kavo::dsp
