/*
 * Turns raw numbers into what a plot draws: grid levels and their heights, band levels in dB, and
 * the height of a reverb tail over time. For a spectrum, band_levels_db windows and transforms the
 * newest ring samples and hands the bin magnitudes to band_powers_db, which averages them per
 * band. Unusable sizes and non-finite samples give empty lists, silent bands or zeros rather than
 * an error.
 */
#include "kavo/editor/plots/plot_math.h"

#include <algorithm>
#include <cmath>

#include "kavo/editor/editor_utils.h"

namespace kavo::editor {

std::vector<std::pair<std::size_t, std::size_t>> polyline_runs(std::span<const PlotPoint> points) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for_each_polyline_run(points, [&out](std::size_t a, std::size_t b) { out.emplace_back(a, b); });
  return out;
}

std::vector<float> db_grid_levels(float floor_db) {
  std::vector<float> out;
  // The loop below ends only once a level falls under the floor, which would never happen for NaN
  // or minus infinity.
  if (!std::isfinite(floor_db) || floor_db > 0.0f) return out;
  const float step = floor_db >= -40.0f ? 6.0f : 20.0f;
  for (int k = 0;; ++k) {
    const float e = -step * static_cast<float>(k) + 0.0f;  // 0, never -0
    if (e < floor_db) break;
    out.push_back(e);
  }
  return out;
}

float db_grid_y(float db, float floor_db, float y0, float y1) noexcept {
  // A level of -15 over a floor of -60 gives f = 0.75, a quarter of the way down from y0. Levels
  // out of range stick to the edges, and a floor of 0 skips the division.
  const float f = floor_db < 0.0f ? std::clamp((db - floor_db) / -floor_db, 0.0f, 1.0f) : 1.0f;
  return y1 - f * (y1 - y0);
}

std::vector<float> band_powers_db(std::span<const float> edges, float bin_width, std::span<const float> mags) {
  std::vector<float> out;
  if (edges.size() < 2) return out;
  out.reserve(edges.size() - 1);
  const long bins = static_cast<long>(mags.size());
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const double lo = edges[i] / bin_width;
    const double hi = edges[i + 1] / bin_width;
    if (bins < 2 || !(bin_width > 0.0f) || !std::isfinite(lo) || !std::isfinite(hi) ||
        lo >= static_cast<double>(bins)) {
      out.push_back(kSilentBandDb);
      continue;
    }
    // Bin 0 is left out of each band. With a bin width of 10, edges 25 and 58 give k0 = 2 and k1 =
    // 5, so bins 2, 3 and 4 are averaged.
    const long k0 = std::max(1L, static_cast<long>(std::floor(std::max(lo, 0.0))));
    const long k1 = std::min(std::max(k0 + 1, static_cast<long>(std::floor(std::max(hi, 0.0)))), bins);
    double power = 0.0;
    for (long k = std::min(k0, bins - 1); k < k1; ++k) {
      const double m = std::isfinite(mags[static_cast<std::size_t>(k)]) ? mags[static_cast<std::size_t>(k)] : 0.0;
      power += m * m;
    }
    power /= static_cast<double>(std::max(k1 - k0, 1L));
    // The lower limit of 1e-14 is -140 dB, so a band of zeros reads the same as kSilentBandDb.
    out.push_back(static_cast<float>(10.0 * std::log10(std::max(power, 1e-14))));
  }
  return out;
}

std::vector<float> band_levels_db(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::size_t n,
                                  std::span<const float> edges, float sample_rate) {
  const std::size_t size = ring.size();
  const bool usable = size > 0 && n >= 2 && (n & (n - 1)) == 0 && n <= size && sample_rate > 0.0f;
  if (!usable) return std::vector<float>(edges.size() < 2 ? 0 : edges.size() - 1, kSilentBandDb);
  std::vector<float> re(n), im(n, 0.0f);
  constexpr double kTwoPi = 6.283185307179586;
  // Adding `size` first keeps the unsigned subtraction from wrapping. A ring of 8 with write_pos
  // 10 and n = 4 starts at 2 + 8 - 4 = 6 and reads slots 6, 7, 0 and 1, the newest last.
  const std::uint64_t start = (write_pos % size) + size - n;
  for (std::size_t h = 0; h < n; ++h) {
    const float s = ring[(start + h) % size].load(std::memory_order_relaxed);
    const double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(h) / static_cast<double>(n));
    re[h] = std::isfinite(s) ? static_cast<float>(s * w) : 0.0f;
  }
  fft_in_place(re, im);
  std::vector<float> mags(n / 2);
  // A full-scale sine centred on a bin has a raw magnitude of n / 2, which the Hann window halves
  // to n / 4.
  const float scale = 4.0f / static_cast<float>(n);
  for (std::size_t k = 0; k < mags.size(); ++k) mags[k] = std::sqrt(re[k] * re[k] + im[k] * im[k]) * scale;
  return band_powers_db(edges, sample_rate / static_cast<float>(n), mags);
}

float reverb_tail_curve(int type, bool hold, float size, float predelay, float t, float blend) noexcept {
  const float s = std::clamp(std::isfinite(size) ? size : 0.0f, 0.0f, 1.0f);
  const float p = std::isfinite(predelay) ? std::max(predelay, 0.0f) : 0.0f;
  const int ty = std::clamp(type, 0, 15);
  float start = p;
  if (ty == 13) start = p + 0.01f;
  if (ty == 4) start = p + 0.035f;
  if (ty == 10) start = p + 0.045f;
  if (ty == 12) start = p + 0.02f;
  // The negated test makes a NaN `t` read 0 as well.
  if (!(t >= start)) return 0.0f;
  if (hold) return 0.85f;
  const float tp = t - start;
  // exp(-6.9) is about 0.001, so the plain tail falls 60 dB in big_t seconds: 5 s at size 1 and
  // 0.4 s at size 0, before the type's scale.
  const float big_t = (4.6f * std::pow(s, 1.5f) + 0.4f) * kReverbTailScales[static_cast<std::size_t>(ty)];
  float v = 0.0f;
  if (ty == 13) {
    const float u = std::min(tp / (0.8f * s + 0.4f), 1.0f);
    v = (3.0f - 2.0f * u) * u * u * std::exp(-6.9f * tp / big_t);
  } else {
    v = std::exp(-6.9f * tp / big_t);
    if (ty == 5) {
      const float stretch = 0.8f * s + 0.6f;
      float best = 0.0f;
      // Each tap is a bump a few milliseconds wide, and the strongest one counts, not their sum.
      // At size 0.5 the stretch is 1, so the first peaks 11 ms after the start.
      for (const EarlyTap& tap : kEarlyTaps) {
        const float d = (tp - tap.ms * 0.001f * stretch) / 0.004f;
        best = std::max(best, tap.weight * std::exp(-d * d));
      }
      v = std::max(0.35f * v + best, 0.0f);
    } else if (ty == 6) {
      v *= 0.75f + 0.25f * std::cos(4.0f * 3.14159265f * tp / 0.037f);
    } else if (ty == 8) {
      const float g = 0.45f * s + 0.12f;
      v = tp < g ? 0.8f : 0.8f * std::exp(-60.0f * (tp - g));
    }
  }
  if (blend > 0.01f) {
    // The swell climbs to 0.7 at 60% of big_t and then stays there.
    const float x = std::clamp(tp / (0.6f * big_t), 0.0f, 1.0f);
    v = (1.0f - blend) * v + blend * x * (1.0f - 0.3f * x);
  }
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace kavo::editor
