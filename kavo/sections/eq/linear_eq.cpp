/*
 * Shapes the mid signal with one FIR kernel whose magnitude follows the summed response of the
 * bands that are on. A band set waits in `pending_` until `tick` has gathered 2048 new samples and
 * calls `process_block`, which designs it into the idle kernel slot, filters the block with the
 * current one and fades across if a new kernel is waiting. `spec_re_`/`spec_im_` hold the input
 * spectrum for both filter passes, while `prod_re_`/`prod_im_` are scratch shared by `design` and
 * `apply_kernel`. A design therefore has to be finished before the block's products are formed.
 */
#include "kavo/sections/eq/linear_eq.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::sections::eq {

namespace {

constexpr std::size_t kBins = kLinearFft / 2 + 1;  // 0 .. 2048

// Coefficients of the bands that are on, designed once per kernel.
struct DesignedBands {
  std::array<dsp::Biquad, kBands> f{};
  std::size_t n = 0;
};

DesignedBands design_bands(const BandSet& bands, float fs) noexcept {
  DesignedBands d;
  for (const dsp::Band& b : bands) {
    if (!b.on) continue;
    dsp::Band stat = b;
    stat.dyn_on = false;  // the kernel follows the static gain only
    // Bands that are on are packed at the front, so `summed_level_db` walks only the first `n`
    // filters.
    dsp::set_eq_band(d.f[d.n++], stat, fs);
  }
  return d;
}

// Frequency a bin stands for: 1 Hz at DC (so a low cut does not force the DC
// bin to the floor), never above 0.499 fs.
double bin_frequency(std::size_t k, double fs) noexcept {
  if (k == 0) return 1.0;
  // At 48 kHz bin 1 stands for 11.72 Hz, and bin 2048 would be 24000 Hz but is held at 23952 Hz.
  return std::min(static_cast<double>(k) * fs / static_cast<double>(kLinearFft), 0.499 * fs);
}

// Evaluates each biquad on the unit circle at angle `w` and adds the levels in dB, which is the
// same as multiplying the magnitudes of a cascade.
double summed_level_db(const DesignedBands& d, double w) noexcept {
  const double c1 = std::cos(w), s1 = std::sin(w);
  const double c2 = std::cos(2.0 * w), s2 = std::sin(2.0 * w);
  double sum = 0.0;
  for (std::size_t i = 0; i < d.n; ++i) {
    const dsp::Biquad& f = d.f[i];
    // N = b0 + b1 e^-jw + b2 e^-2jw, D = 1 + a1 e^-jw + a2 e^-2jw
    const double nr = f.b0 + f.b1 * c1 + f.b2 * c2, ni = -(f.b1 * s1 + f.b2 * s2);
    const double dr = 1.0 + f.a1 * c1 + f.a2 * c2, di = -(f.a1 * s1 + f.a2 * s2);
    // Both floors keep the logarithm finite: a zero on the unit circle counts as -120 dB for its
    // band instead of minus infinity.
    const double p = (nr * nr + ni * ni) / std::max(dr * dr + di * di, 1e-12);
    sum += 10.0 * std::log10(std::max(p, 1e-12));
  }
  return std::clamp(sum, -90.0, 30.0);
}

}  // namespace

BandSet default_linear_bands() noexcept {
  BandSet b{};
  for (dsp::Band& x : b) x = dsp::Band{false, dsp::kBandBell, 1000.0f, 0.0f, 1.0f, false, -30.0f, -6.0f};
  return b;
}

bool same_band(const dsp::Band& a, const dsp::Band& b) noexcept {
  return a.on == b.on && a.kind == b.kind && a.freq == b.freq && a.gain == b.gain && a.q == b.q &&
         a.dyn_on == b.dyn_on && a.dyn_thr == b.dyn_thr && a.dyn_range == b.dyn_range;
}

bool same_bands(const BandSet& a, const BandSet& b) noexcept {
  for (std::size_t k = 0; k < kBands; ++k)
    if (!same_band(a[k], b[k])) return false;
  return true;
}

LinearEq::LinearEq(float fs)
    : fs_(fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f),
      input_(kLinearFft),
      output_(kLinearHop),
      dry_line_(kLinearLatency),
      spec_re_(kLinearFft),
      spec_im_(kLinearFft),
      prod_re_(kLinearFft),
      prod_im_(kLinearFft) {
  plan_ = *dsp::fft_plan(kLinearFft);  // a power of two: cannot be refused
  for (std::size_t s = 0; s < 2; ++s) {
    kernel_re_[s] = dsp::ZeroedVector<float>(kLinearFft);
    kernel_im_[s] = dsp::ZeroedVector<float>(kLinearFft);
  }
  // The default kernel is designed when the section first runs linear phase: most instances
  // never do, and the design is the dearest part of building an engine.
  designed_ = default_linear_bands();
}

void LinearEq::clear_buffers() noexcept {
  std::fill(input_.begin(), input_.end(), 0.0f);
  std::fill(output_.begin(), output_.end(), 0.0f);
  std::fill(dry_line_.begin(), dry_line_.end(), 0.0f);
  pos_ = 0;
  dry_pos_ = 0;
  held_dry_ = 0.0f;
}

// The old kernel spectra stay in memory, but the due flag has the current slot redesigned before
// it is next used. Dropping `received_` lets `set_bands` accept the same set again.
void LinearEq::reset() noexcept {
  clear_buffers();
  pending_.reset();
  received_.reset();
  crossfade_ = false;
  cur_ = 0;
  designed_ = default_linear_bands();
  default_kernel_due_ = true;
}

void LinearEq::design_default_kernel() noexcept {
  if (!default_kernel_due_) return;
  default_kernel_due_ = false;
  design(default_linear_bands(), false);
}

// The comparison is with `received_`, not `pending_`, because `pending_` is emptied at each block
// boundary and an unchanged set would then be designed again for every block.
void LinearEq::set_bands(const BandSet& bands) noexcept {
  if (received_ && same_bands(*received_, bands)) return;
  received_ = bands;
  pending_ = bands;
}

float LinearEq::design_level_db(const BandSet& bands, std::size_t bin) const noexcept {
  const DesignedBands d = design_bands(bands, fs_);
  const double fs = fs_;
  return static_cast<float>(summed_level_db(d, 2.0 * std::numbers::pi * bin_frequency(bin, fs) / fs));
}

void LinearEq::design(const BandSet& bands, bool next_slot) noexcept {
  // A kernel faded in needs the one it fades from.
  if (next_slot) design_default_kernel();
  // The flag ends up false either way: a design into the current slot replaces the default kernel,
  // and for the next slot the call above has already made it.
  default_kernel_due_ = default_kernel_due_ && next_slot;
  const DesignedBands d = design_bands(bands, fs_);
  const double fs = fs_;
  // Zero-phase magnitude spectrum, mirrored.
  for (std::size_t k = 0; k < kBins; ++k) {
    const double w = 2.0 * std::numbers::pi * bin_frequency(k, fs) / fs;
    const float m = static_cast<float>(std::pow(10.0, summed_level_db(d, w) / 20.0));
    prod_re_[k] = m;
    // Bin 1 is copied to bin 4095, bin 2 to 4094 and so on; bins 0 and 2048 have no partner. The
    // even, real spectrum gives a real response symmetric about sample 0.
    if (k != 0 && k != kLinearFft / 2) prod_re_[kLinearFft - k] = m;
  }
  std::fill(prod_im_.begin(), prod_im_.end(), 0.0f);
  dsp::fft_run(plan_, prod_re_.data(), prod_im_.data(), true);

  // Centre the periodic response at tap 1024 under a 2048-point Hann window
  // sampled at half-sample offsets.
  const std::size_t slot = next_slot ? 1 - cur_ : cur_;
  dsp::ZeroedVector<float>& kr = kernel_re_[slot];
  dsp::ZeroedVector<float>& ki = kernel_im_[slot];
  constexpr double kInvN = 1.0 / static_cast<double>(kLinearFft);
  for (std::size_t i = 0; i < kLinearKernel; ++i) {
    const double win = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (static_cast<double>(i) + 0.5) /
                                            static_cast<double>(kLinearKernel));
    // Tap 1024 reads index 4096 % 4096 = 0, the peak; tap 0 reads 3072, which is 1024 samples
    // before it, and tap 2047 reads 1023. The inverse transform's factor of 1/4096 is applied here
    // too.
    kr[i] = static_cast<float>(prod_re_[(i + 3072) % kLinearFft] * kInvN * win);
  }
  // The zero upper half leaves room for the overlap: with 2048 taps in a 4096-point transform,
  // only the first 2047 output samples wrap around.
  std::fill(kr.begin() + kLinearKernel, kr.end(), 0.0f);
  std::fill(ki.begin(), ki.end(), 0.0f);
  dsp::fft_run(plan_, kr.data(), ki.data(), false);
}

// Multiplies the stored input spectrum by one kernel and leaves the unscaled time signal in
// `prod_re_`, overwriting the previous product.
void LinearEq::apply_kernel(bool next_slot) noexcept {
  const std::size_t slot = next_slot ? 1 - cur_ : cur_;
  const float* kr = kernel_re_[slot].data();
  const float* ki = kernel_im_[slot].data();
  for (std::size_t i = 0; i < kLinearFft; ++i) {
    const float xr = spec_re_[i], xi = spec_im_[i];
    prod_re_[i] = xr * kr[i] - xi * ki[i];
    prod_im_[i] = xr * ki[i] + xi * kr[i];
  }
  dsp::fft_run(plan_, prod_re_.data(), prod_im_.data(), true);
}

void LinearEq::process_block() noexcept {
  design_default_kernel();
  if (pending_) {
    const BandSet bands = *pending_;
    pending_.reset();
    design(bands, true);
    designed_ = bands;
    crossfade_ = true;
  }
  std::copy(input_.begin(), input_.end(), spec_re_.begin());
  std::fill(spec_im_.begin(), spec_im_.end(), 0.0f);
  dsp::fft_run(plan_, spec_re_.data(), spec_im_.data(), false);

  constexpr float kScale = 1.0f / static_cast<float>(kLinearFft);
  apply_kernel(false);
  // Only the second half is free of wrap-around. These samples are read during the next 2048
  // ticks, which with the centre tap at 1024 makes the 3072 samples of latency.
  for (std::size_t i = 0; i < kLinearHop; ++i) output_[i] = prod_re_[i + kLinearHop] * kScale;

  if (crossfade_) {
    apply_kernel(true);
    for (std::size_t i = 0; i < kLinearHop; ++i) {
      const float old_v = output_[i];
      const float new_v = prod_re_[i + kLinearHop] * kScale;
      // The weight of the new kernel runs from 0.5/2048 to 2047.5/2048, so the fade joins the old
      // kernel before it and the new one after it without a step.
      output_[i] = old_v + (static_cast<float>(i) + 0.5f) / static_cast<float>(kLinearHop) * (new_v - old_v);
    }
    // The slot just faded in becomes the current one, and the retired slot is free for the next
    // design.
    cur_ = 1 - cur_;
    crossfade_ = false;
  }
  // The newest 2048 samples become the history that the next block's convolution reaches back
  // into.
  std::copy(input_.begin() + kLinearHop, input_.end(), input_.begin());
}

}  // namespace kavo::sections::eq
