/*
 * Tames resonances in a single channel: it measures the spectrum of the recent input and steers a
 * row of peaking cuts that the signal passes straight through. smooth_tick drives everything. It
 * stores the sample in a ring, calls smooth_band_peaks once per hop to set target_cut, calls
 * smooth_band_gains every 16th call to ease cut towards those targets and redesign the filters,
 * and then filters the sample. The analysis touches only filter settings, so the cuts lag the
 * sound but the sound is not delayed. The state must come from new_smooth, which sizes the buffers
 * and lays out the bands.
 */
#include "kavo/sections/dynamics/smooth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections::dynamics {
namespace {

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// The cut is given as positive dB and negated for the peak filter. flat is refreshed with each
// design because smooth_tick passes it to the filter call along with the coefficients.
void design_band(SmoothState& s, std::size_t i, float hz, float cut_db) noexcept {
  dsp::design_peak(s.filters[i], s.sample_rate, hz, s.q, -cut_db);
  s.flat[i] = dsp::biquad_is_identity(s.filters[i]);
}

// The coefficients are per gain update, not per sample, hence the 16. At 48 kHz the 12 ms attack
// gives exp(-16 / 576), about 0.973 per update. q changes as well, so filters that already exist
// must be redesigned after this.
void set_times(SmoothState& s, unsigned mode) noexcept {
  const float attack_s = mode == 0 ? 0.012f : 0.004f;
  const float release_s = mode == 0 ? 0.12f : 0.06f;
  s.attack = std::exp(-16.0f / (attack_s * s.sample_rate));
  s.release = std::exp(-16.0f / (release_s * s.sample_rate));
  s.q = mode == 0 ? 2.0f : 4.5f;
}

// The window and the twiddles depend on the transform size alone, and every dynamics
// section of every instance (the main chain and each section copy) needs the same ones:
// computed once per size for the process.
struct SmoothTables {
  std::vector<float> window, tw_cos, tw_sin;
};

// Takes a lock and may allocate, so it belongs to construction and not to the per-sample path. The
// returned reference stays valid after the lock is released: entries are never erased or changed,
// and the unique_ptr keeps each table at its address while the map grows.
const SmoothTables& smooth_tables(std::size_t n) {
  static std::mutex mutex;
  static std::map<std::size_t, std::unique_ptr<const SmoothTables>> by_size;
  std::lock_guard lock(mutex);
  auto& kept = by_size[n];
  if (!kept) {
    auto t = std::make_unique<SmoothTables>();
    constexpr double kTau = 2.0 * 3.14159265358979323846;
    t->window.resize(n);
    for (std::size_t k = 0; k < n; ++k) t->window[k] = float(0.5 - 0.5 * std::cos(kTau * double(k) / double(n)));
    t->tw_cos.resize(n / 2);
    t->tw_sin.resize(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
      t->tw_cos[k] = float(std::cos(kTau * double(k) / double(n)));
      t->tw_sin[k] = float(std::sin(kTau * double(k) / double(n)));
    }
    kept = std::move(t);
  }
  return *kept;
}

}  // namespace

// The size grows with the rate to keep the bins about equally wide: 48000 / 2048, 96000 / 4096 and
// 192000 / 8192 all give 23.4 Hz.
std::size_t smooth_fft_size(float fs) noexcept {
  if (fs <= 50000.0f) return 2048;
  if (fs <= 100000.0f) return 4096;
  return 8192;
}

SmoothState new_smooth(float fs) {
  SmoothState s;
  s.sample_rate = fs;
  s.n = smooth_fft_size(fs);
  const std::size_t half_n = s.n / 2;
  auto plan = dsp::fft_plan(half_n);
  if (plan) s.plan = std::move(*plan);  // always a power of two; an empty plan would only mute the analysis
  s.ring = dsp::ZeroedVector<float>(s.n);
  const SmoothTables& tables = smooth_tables(s.n);
  s.window = tables.window;
  for (auto* v : {&s.re, &s.im, &s.spec_re, &s.spec_im}) *v = dsp::ZeroedVector<float>(half_n);
  s.tw_cos = tables.tw_cos;
  s.tw_sin = tables.tw_sin;
  s.hop = s.n / 8;
  set_times(s, 0);

  const float top = std::min(0.42f * fs, 14000.0f);
  const float R = std::log2(top / 80.0f);
  // Centres lie R / 19 octaves apart and F is half such a step, so neighbouring bands meet at
  // their edges. At 48 kHz, top is 14000, R about 7.45 and F about 1.146.
  const float F = std::exp2(R / 38.0f);
  const float bw = fs / float(s.n);
  const auto half = static_cast<std::uint32_t>(s.n / 2);
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    const float c = 80.0f * std::exp2(float(i) * R / 19.0f);
    s.centre[i] = c;
    s.design_hz[i] = c;
    s.detected_hz[i] = c;
    s.weight[i] = 1.0f;
    // Bin 0 is left out, and each band gets at least one bin even where bands are narrower than a
    // bin. At 48 kHz the 80 Hz band spans 2.98 to 3.91 bins, which rounds outwards to bins 2 and
    // 3; bin_hi is exclusive.
    const auto lo = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::floor(c / F / bw)));
    const auto up = static_cast<std::uint32_t>(std::ceil(c * F / bw));
    s.bin_lo[i] = lo;
    s.bin_hi[i] = std::min(std::max(lo + 1, up), half);
    design_band(s, i, c, 0.0f);
  }
  return s;
}

// Any non-zero mode counts as 1. It runs on each sample, so an unchanged mode must return at once.
// A change redesigns every band with the new q but keeps the current cuts; going back to mode 0
// also returns the bands to their fixed centres.
void smooth_update_params(SmoothState& s, std::uint64_t mode) noexcept {
  const unsigned m = mode != 0 ? 1u : 0u;
  if (m == s.mode) return;
  s.mode = m;
  set_times(s, m);
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    if (m == 0) {
      s.design_hz[i] = s.centre[i];
      s.detected_hz[i] = s.centre[i];
    }
    design_band(s, i, s.design_hz[i], s.designed_cut[i]);
  }
}

void smooth_set_range(SmoothState& s, const std::array<float, 3>& regions, float xlo, float xhi) noexcept {
  // Non-finite splits and weights fall back to the controls' defaults.
  const float lo = std::clamp(finite_or(xlo, 300.0f), 40.0f, 8000.0f);
  const float hi = std::min(std::max(1.25f * lo, finite_or(xhi, 3000.0f)), 16000.0f);
  std::array<float, 3> w{};
  // Non-finite values have to go before the comparison below: a NaN never equals itself, so the
  // weights would be recomputed on each sample.
  for (std::size_t k = 0; k < 3; ++k) w[k] = finite_or(regions[k], 1.0f);
  if (lo == s.cached_lo && hi == s.cached_hi && w == s.cached_regions) return;
  s.cached_lo = lo;
  s.cached_hi = hi;
  s.cached_regions = w;
  const float wl = std::clamp(w[0], 0.0f, 2.0f);
  const float wm = std::clamp(w[1], 0.0f, 2.0f);
  const float wh = std::clamp(w[2], 0.0f, 2.0f);
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    const float c = s.centre[i];
    // P and S are smooth steps over octaves around the two splits, so the regions fade into one
    // another. At c == lo, P is 0.5, and one octave higher it is 0.998. With splits at 300 and
    // 3000 Hz, a band at 300 Hz gets half the low weight and half the mid weight.
    const float P = 1.0f / (1.0f + std::exp(-6.0f * std::log2(c / lo)));
    const float S = 1.0f / (1.0f + std::exp(-6.0f * std::log2(c / hi)));
    s.weight[i] = wl * (1.0f - P) + wm * std::max(P - S, 0.0f) + wh * S;
  }
}

void smooth_band_peaks(SmoothState& s, float amount) noexcept {
  const std::size_t n = s.n;
  const std::size_t m = n / 2;
  if (s.plan.n != m) return;
  // Oldest sample first, windowed; even samples into the real part, odd into
  // the imaginary part of an m-point transform.
  for (std::size_t j = 0; j < m; ++j) {
    // ring_pos is the next slot to be written and therefore holds the oldest sample. The mask
    // wraps correctly because n is a power of two.
    const std::size_t k = 2 * j;
    s.re[j] = s.ring[(s.ring_pos + k) & (n - 1)] * s.window[k];
    s.im[j] = s.ring[(s.ring_pos + k + 1) & (n - 1)] * s.window[k + 1];
  }
  dsp::fft_run(s.plan, s.re.data(), s.im.data(), false);
  // Split: X[k] = E[k] + e^(-2 pi i k / n) O[k], E and O the transforms of the
  // even and odd samples, recovered from Z[k] and conj(Z[m - k]).
  for (std::size_t k = 0; k < m; ++k) {
    // The mask maps k = 0 to itself, since bin m of the packed transform is bin 0 again.
    const std::size_t j = (m - k) & (m - 1);
    const float a = s.re[k], b = s.im[k], c = s.re[j], d = s.im[j];
    const float er = 0.5f * (a + c), ei = 0.5f * (b - d);
    const float orr = 0.5f * (b + d), oi = -0.5f * (a - c);
    const float cs = s.tw_cos[k], sn = s.tw_sin[k];
    s.spec_re[k] = er + cs * orr + sn * oi;
    s.spec_im[k] = ei + cs * oi - sn * orr;
  }

  // A full-scale sine centred on a bin reaches magnitude n / 4 under the Hann window, so after
  // this scaling it reads 0 dB.
  const float quarter = float(n) / 4.0f;
  const float norm = 1.0f / (quarter * quarter);
  std::array<float, kSmoothBands> level{};
  std::array<std::uint32_t, kSmoothBands> peak_bin{};
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    // Starting below zero lets a silent bin still win. If no bin compares greater, as with NaN
    // powers, the band reads -200 dB.
    float best = -1.0f;
    std::uint32_t at = s.bin_lo[i];
    for (std::uint32_t k = s.bin_lo[i]; k < s.bin_hi[i]; ++k) {
      const float p = s.spec_re[k] * s.spec_re[k] + s.spec_im[k] * s.spec_im[k];
      if (p > best) {
        best = p;
        at = k;
      }
    }
    peak_bin[i] = at;
    level[i] = best < 0.0f ? -200.0f : 10.0f * std::log10(best * norm + 1e-20f);
  }

  // The amount lowers the margin from 10 to 2 dB and raises the cap. In mode 0 at 0.5 the margin
  // is 6 and the cap 7, so a band at -20 dB with surroundings at -36 gets (16 - 6) * 0.65 = 6.5 dB
  // of cut at weight 1.
  const float margin = 2.0f + 8.0f * (1.0f - amount);
  const float cap = s.mode == 0 ? 4.0f + 6.0f * amount : 6.0f + 10.0f * amount;
  const float scale = s.mode == 0 ? 0.65f : 1.0f;
  const float bw = s.sample_rate / float(n);
  const std::size_t half = n / 2;
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    float left = 0.0f, right = 0.0f;
    int nl = 0, nr = 0;
    for (std::size_t d = 1; d <= 3; ++d) {
      if (i >= d) {
        left += level[i - d];
        ++nl;
      }
      if (i + d < kSmoothBands) {
        right += level[i + d];
        ++nr;
      }
    }
    float surround = 0.0f, edge = 0.0f;
    if (nl > 0 && nr > 0) {
      // The louder side counts, so a band on a plain spectral slope does not pass for a resonance.
      // The outermost bands have neighbours on one side only and must stand out by 6 dB more.
      surround = std::max(left / float(nl), right / float(nr));
    } else {
      surround = nl > 0 ? left / float(nl) : right / float(nr);
      edge = 6.0f;
    }
    float target = 0.0f;
    // Bands at or below -80 dB are left alone. The last limit matters because a weight of 2 could
    // double a 16 dB cap to 32.
    if (amount > 0.001f && s.weight[i] > 0.001f && level[i] > -80.0f)
      target = std::min(s.weight[i] * std::clamp((level[i] - surround - margin - edge) * scale, 0.0f, cap), 24.0f);
    s.target_cut[i] = target;

    if (s.mode == 1 && target > 0.0f) {
      const std::size_t k = peak_bin[i];
      float offset = 0.0f;
      // Fits a parabola through the peak bin and its two neighbours to place the peak between
      // bins. Magnitudes 1, 2 and 1.5 give 0.5 * -0.5 / -1.5, about 0.17 bin upwards. The result
      // is then held inside the band's own bins.
      if (k > 0 && k + 1 < half) {
        const float a = std::sqrt(s.spec_re[k - 1] * s.spec_re[k - 1] + s.spec_im[k - 1] * s.spec_im[k - 1]);
        const float b = std::sqrt(s.spec_re[k] * s.spec_re[k] + s.spec_im[k] * s.spec_im[k]);
        const float c = std::sqrt(s.spec_re[k + 1] * s.spec_re[k + 1] + s.spec_im[k + 1] * s.spec_im[k + 1]);
        const float d = a - 2.0f * b + c;
        if (std::fabs(d) > 1e-12f) offset = std::clamp(0.5f * (a - c) / d, -0.5f, 0.5f);
      }
      const float lo_hz = std::max(float(s.bin_lo[i]) * bw, 20.0f);
      const float hi_hz = float(s.bin_hi[i]) * bw;
      s.detected_hz[i] = std::clamp((float(k) + offset) * bw, lo_hz, std::max(lo_hz, hi_hz));
    }
  }
}

void smooth_band_gains(SmoothState& s) noexcept {
  float largest = 0.0f;
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    const float t = s.target_cut[i];
    float g = s.cut[i];
    const float c = t > g ? s.attack : s.release;
    g = c * g + (1.0f - c) * t;
    s.cut[i] = g;
    const float f = s.design_hz[i];
    const float x = s.detected_hz[i];
    // Each update covers 15 percent of the remaining distance in octaves: from 1000 Hz towards
    // 2000 Hz the first step lands near 1110 Hz. Frequency moves only while there is a cut to
    // hear.
    const float f2 = (g > 0.05f && x != f) ? f * std::pow(x / f, 0.15f) : f;
    // Redesigning is the costly part, so small moves wait. The comparison is with the last design,
    // not the last update, so slow drifts add up until they pass the threshold.
    if (std::fabs(g - s.designed_cut[i]) > 0.05f || std::fabs(f2 / f - 1.0f) > 0.002f) {
      s.designed_cut[i] = g;
      s.design_hz[i] = f2;
      design_band(s, i, f2, g);
    }
    s.held_cut[i] = std::max(s.held_cut[i], g);
    largest = std::max(largest, g);
  }
  s.largest_cut = largest;
}

// Clears the signal history, cuts and filter memory without allocating. The mode, region weights
// and tick_counter stay as they are.
void smooth_reset(SmoothState& s) noexcept {
  std::fill(s.ring.begin(), s.ring.end(), 0.0f);
  s.ring_pos = 0;
  s.hop_counter = 0;
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    s.filters[i].s1 = s.filters[i].s2 = 0.0f;
    s.designed_cut[i] = 0.0f;
    s.target_cut[i] = 0.0f;
    s.cut[i] = 0.0f;
    s.held_cut[i] = 0.0f;
    s.design_hz[i] = s.centre[i];
    s.detected_hz[i] = s.centre[i];
    design_band(s, i, s.centre[i], 0.0f);
  }
  s.largest_cut = 0.0f;
}

float smooth_tick(SmoothState& s, const settings::SmoothSettings& sm, float v) noexcept {
  smooth_update_params(s, sm.mode);
  smooth_set_range(s, sm.regions, sm.xlo, sm.xhi);
  // Only the ring gets the cleaned sample. The filters below take v as it came, and a non-finite
  // result clears the state so that later samples recover.
  s.ring[s.ring_pos] = std::isfinite(v) ? v : 0.0f;
  s.ring_pos = (s.ring_pos + 1) & (s.n - 1);
  if (++s.hop_counter >= s.hop) {
    s.hop_counter = 0;
    smooth_band_peaks(s, std::clamp(finite_or(sm.amount, 0.0f), 0.0f, 1.0f));
  }
  if (++s.tick_counter % 16 == 0) smooth_band_gains(s);
  float y = v;
  for (std::size_t i = 0; i < kSmoothBands; ++i) y = dsp::biquad_tick_unless_resting(s.filters[i], s.flat[i], y);
  if (!std::isfinite(y)) {
    smooth_reset(s);
    return v;
  }
  return y;
}

}  // namespace kavo::sections::dynamics
