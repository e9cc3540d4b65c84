#pragma once
// Second-order sections, their designers, one-pole coefficients, the
// Butterworth cut cascades and the power-of-two delay ring.  Everything here
// is 32-bit float and runs on the audio thread (the editor also calls
// set_eq_band and cut_filter_magnitude to draw curves).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::dsp {

inline constexpr float kTwoPi = 6.2831855f;
// ln(10)/20: every dB-to-gain conversion in the engine uses this factor.
inline constexpr float kDbToLn = 0.115129255f;

// Exactly 0 dB skips the exponential so unity stays bit-exact.
inline float db_to_gain(float db) noexcept { return db == 0.0f ? 1.0f : std::exp(db * kDbToLn); }

// One second-order section in transposed direct form II.  Coefficients are
// already divided by a0.  Designers touch only the coefficients, so a running
// filter can be redesigned without a click from a state reset.
struct Biquad {
  float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;
  float a1 = 0.0f, a2 = 0.0f;
  float s1 = 0.0f, s2 = 0.0f;
};

inline float biquad_tick(Biquad& f, float x) noexcept {
  const float y = f.b0 * x + f.s1;
  f.s1 = f.b1 * x - f.a1 * y + f.s2;
  f.s2 = f.b2 * x - f.a2 * y;
  return y;
}

void biquad_lowpass(Biquad& f, float fs, float freq, float q) noexcept;
void biquad_bandpass(Biquad& f, float fs, float freq, float q) noexcept;
void biquad_highpass(Biquad& f, float fs, float freq, float q) noexcept;
void biquad_low_shelf(Biquad& f, float fs, float freq, float gain_db) noexcept;
void biquad_high_shelf(Biquad& f, float fs, float freq, float gain_db) noexcept;

// Linear magnitude of the designed coefficients at freq (double precision
// evaluation of the transfer function; for tests, plots and checks).
double biquad_magnitude(const Biquad& f, double fs, double freq) noexcept;

// EQ band shapes.  Any kind above 4 acts as a notch.
enum BandKind : std::uint64_t {
  kBandBell = 0,
  kBandLowShelf = 1,
  kBandHighShelf = 2,
  kBandLowCut = 3,
  kBandHighCut = 4,
  kBandNotch = 5,
};

// The editor's label for a band kind ("Bell", "Low Shelf", ...).
const char* band_kind_label(std::uint64_t kind) noexcept;

// One EQ band as the EQ section and the editor hold it.
struct Band {
  bool on = false;
  std::uint64_t kind = kBandBell;
  float freq = 1000.0f;
  float gain = 0.0f;
  float q = 0.707f;
  bool dyn_on = false;
  float dyn_thr = 0.0f;
  float dyn_range = 0.0f;
};

// Writes the coefficients for the band's shape; the state is left alone.
void set_eq_band(Biquad& f, const Band& band, float fs) noexcept;

// Pole c = exp(-2*pi*f/fs) with f clamped to 1 Hz .. 0.49*fs; stored in dest
// and returned.  Run as y = c*y + (1 - c)*x.
float one_pole_coeff(float& dest, float fs, float freq) noexcept;

// Slope codes of the doubler's cut filters.
enum CutSlope : unsigned {
  kSlope6 = 0,
  kSlope12 = 1,
  kSlope24 = 2,
  kSlope48 = 3,
};
const char* cut_slope_label(unsigned code) noexcept;

// Q of each section of the Butterworth cascade for a slope code; resonance
// (0..1) raises the highest Q.  Codes 0 and unknown codes give an empty list
// (the 6 dB slope is a one-pole built by the caller).  Allocates: call only
// when a cut setting changes.
std::vector<float> butterworth_qs(unsigned slope_code, float reso);

// Non-allocating form: writes up to four Qs into out and returns how many.
std::size_t butterworth_qs(unsigned slope_code, float reso, float (&out)[4]) noexcept;

struct CutFilterShape {
  unsigned lc_slope = 0;
  unsigned hc_slope = 0;
  float lc_freq = 20.0f;
  float hc_freq = 20000.0f;
  float lc_reso = 0.0f;
  float hc_reso = 0.0f;
};

// Linear magnitude of the low-cut and high-cut cascades at freq.
float cut_filter_magnitude(const CutFilterShape& shape, float freq) noexcept;

// A float ring whose length is a power of two (at least 16).  The sample at
// the write position has age 0.
class DelayRing {
 public:
  DelayRing() : DelayRing(16) {}
  // Holds at least `samples` samples; allocates, so build it off the audio
  // thread.
  explicit DelayRing(std::size_t samples);

  static std::size_t size_for(std::size_t samples) noexcept;

  std::size_t size() const noexcept { return buf_.size(); }
  std::size_t mask() const noexcept { return mask_; }
  std::size_t write_pos() const noexcept { return pos_; }
  void clear() noexcept;

  void push(float x) noexcept {
    pos_ = (pos_ + 1) & mask_;
    buf_[pos_] = x;
  }
  float read(std::size_t age) const noexcept { return buf_[(pos_ - age) & mask_]; }
  // A run of reads and pushes at once, for a caller that works in batches:
  // read_run gives out[j] = read(age - j) for j < n, the values read(age)
  // would give over the next n pushes when no push reaches them (n <= age and
  // n + age < size()); push_run(x, n) is push(x[0]) .. push(x[n - 1]).
  void read_run(std::size_t age, float* out, std::size_t n) const noexcept {
    const std::size_t from = (pos_ - age) & mask_;
    if (from + n <= buf_.size()) {
      std::copy_n(buf_.data() + from, n, out);
    } else {
      for (std::size_t j = 0; j < n; ++j) out[j] = buf_[(from + j) & mask_];
    }
  }
  void push_run(const float* x, std::size_t n) noexcept {
    const std::size_t to = (pos_ + 1) & mask_;
    if (to + n <= buf_.size()) {
      std::copy_n(x, n, buf_.data() + to);
    } else {
      for (std::size_t j = 0; j < n; ++j) buf_[(to + j) & mask_] = x[j];
    }
    pos_ = (pos_ + n) & mask_;
  }
  // Catmull-Rom read at a fractional age, clamped to 1 .. size - 4.  Inline:
  // the delays and reverbs read it many times per sample.
  float read_cubic(float age) const noexcept {
    const float hi = float(buf_.size() - 4);
    float d = age >= 1.0f ? age : 1.0f;  // NaN reads at 1
    if (d > hi) d = hi;
    const auto i = static_cast<std::size_t>(d);
    const float t = d - float(i);
    const float ym1 = read(i - 1), y0 = read(i), y1 = read(i + 1), y2 = read(i + 2);
    const float c0 = y0;
    const float c1 = (y1 - ym1) * 0.5f;
    const float c2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
    const float c3 = 1.5f * (y0 - y1) + 0.5f * (y2 - ym1);
    return ((c3 * t + c2) * t + c1) * t + c0;
  }

 private:
  ZeroedVector<float> buf_;  // a long ring costs nothing until it is written
  std::size_t mask_ = 0;
  std::size_t pos_ = 0;
};

inline void delay_push(DelayRing& r, float x) noexcept { r.push(x); }
inline float delay_read(const DelayRing& r, std::size_t age) noexcept { return r.read(age); }
inline float delay_read_cubic(const DelayRing& r, float age) noexcept { return r.read_cubic(age); }

}  // namespace kavo::dsp
