/*
 * Numeric helpers for plots that keep no state between calls. The transform works directly in the
 * caller's two arrays, while the band list is built afresh from the parameters through plain_of.
 * The axis reads its four referenced bounds on every call, so a changed edge counts from the next
 * conversion.
 */
#include "kavo/editor/editor_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

#include "kavo/params/param_ref.h"

namespace kavo::editor {

void fft_in_place(std::span<float> re, std::span<float> im) noexcept {
  const std::size_t n = re.size();
  if (n < 2 || im.size() < n) return;
  // The bit reversal only stays inside the arrays for a power of two.
  if ((n & (n - 1)) != 0) return;
  // Counts j upwards with its bits mirrored: the carry runs from the top bit down. For n = 8, j
  // takes 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j exchanges each pair once; otherwise the
  // second visit would undo the first.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  constexpr float kTwoPi = 6.2831855f;
  for (std::size_t b = 2; b <= n; b <<= 1) {
    const float angle = -kTwoPi / static_cast<float>(b);
    const float wr = std::cos(angle);
    const float wi = std::sin(angle);
    const std::size_t half = b / 2;
    for (std::size_t h = 0; h < n; h += b) {
      float tr = 1.0f;
      float ti = 0.0f;
      for (std::size_t j = 0; j < half; ++j) {
        const float ur = re[h + j];
        const float ui = im[h + j];
        const float xr = re[h + j + half];
        const float xi = im[h + j + half];
        const float vr = tr * xr - ti * xi;
        const float vi = tr * xi + ti * xr;
        re[h + j] = ur + vr;
        im[h + j] = ui + vi;
        re[h + j + half] = ur - vr;
        im[h + j + half] = ui - vi;
        // Turns the factor by one more step; nr is held back because ti still needs the old tr.
        const float nr = tr * wr - ti * wi;
        ti = tr * wi + ti * wr;
        tr = nr;
      }
    }
  }
}

namespace {

// An invalid reference or absent parameter reads as 0, so such a band comes out switched off.
double plain_of(const params::VocalParams& p, params::ParamRef id) {
  const ctclap::Param* q = id.valid() ? p.param(id.row()) : nullptr;
  return q != nullptr ? q->plain() : 0.0;
}

}  // namespace

std::vector<dsp::Band> eq_band_list(const params::VocalParams& p, std::size_t first, std::size_t last,
                                    std::span<const float> gain_offsets) {
  constexpr std::size_t kBands = 12;
  if (last > kBands) last = kBands;
  std::vector<dsp::Band> out;
  if (first >= last) return out;
  out.reserve(last - first);
  for (std::size_t k = first; k < last; ++k) {
    // Parameters count from 1 but gain_offsets from 0, by absolute band: with first = 4, the first
    // record uses parameter 5 and gain_offsets[4].
    const std::size_t n = k + 1;
    dsp::Band b;
    const double kind = plain_of(p, params::ParamRef::element("t", static_cast<std::int32_t>(n)));
    // Converting a negative double to unsigned is undefined, hence the test.
    b.kind = kind > 0.0 ? static_cast<std::uint64_t>(kind) : 0;
    b.freq = static_cast<float>(plain_of(p, params::ParamRef::element("f", static_cast<std::int32_t>(n))));
    b.gain = static_cast<float>(plain_of(p, params::ParamRef::element("g", static_cast<std::int32_t>(n)))) +
             (k < gain_offsets.size() ? gain_offsets[k] : 0.0f);
    b.q = static_cast<float>(plain_of(p, params::ParamRef::element("q", static_cast<std::int32_t>(n))));
    b.on = plain_of(p, params::ParamRef::element("on", static_cast<std::int32_t>(n))) != 0.0;
    b.dyn_on = false;
    b.dyn_thr = -30.0f;
    b.dyn_range = -6.0f;
    out.push_back(b);
  }
  return out;
}

// From 20 to 20000 Hz, 200 Hz lands a third of the way across. Nothing is clamped, and hz must be
// positive.
float FreqAxis::operator()(float hz) const noexcept {
  const float width = right_ - left_;
  const float span = std::log(hi_ / lo_);
  const float fraction = std::log(hz / lo_) / span;
  return fraction * width + left_;
}

}  // namespace kavo::editor
