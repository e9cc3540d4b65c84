/*
 * Computes the points and sample lists behind the editor's plots from values handed in, without
 * drawing and without state between calls. Nearly all curves run through generate, which evaluates
 * a formula once per index, so a caller can ask for just a stretch of a curve. The meaning of an
 * index is fixed by each function's own step count, and the range must be chosen to match it. The
 * frequency plots share one logarithmic axis through plot_freq and plot_freq_x, which lets curves
 * with equal margins lie over each other. Screen y grows downwards, so larger values are
 * subtracted from the centre or the bottom edge.
 */
#include "kavo/editor/builders/plots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/analysis/curves.h"
#include "kavo/dsp/dynamics.h"
#include "kavo/editor/editor_utils.h"
#include "kavo/modulation/mod_runtime.h"

namespace kavo::editor {

namespace {

// Must stay the logarithm of the 320 used in plot_freq: the axis runs from 50 Hz to 50 * 320 =
// 16000 Hz.
constexpr float kLog2Span = 8.321928f;  // log2(320)
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float cy_of(const StoredRect& r) { return (r.min_y + r.max_y) * 0.5f; }

// Both ends of the range are included, so a curve of 120 steps needs indices 0 to 120, which is
// 121 points.
template <class T, class F>
std::vector<T> generate(IndexRange range, F&& f) {
  std::vector<T> out;
  out.reserve(range.count());
  for (int i = range.first; i <= range.last; ++i) out.push_back(f(i));
  return out;
}

// Zero lies on the centre line and `top` ends 18 units inside the edge. In a rectangle 200 high, v
// = top sits 100 - 18 = 82 above the centre. Callers clamp v to plus or minus `top` first.
PlotPoint freq_plot_point(const StoredRect& r, float hz, float m, float w, float v, float top) {
  return {plot_freq_x(r, hz, m, w), cy_of(r) - (v / top) * (r.height() / 2.0f - 18.0f)};
}

}  // namespace

std::vector<PlotPoint> arc_points(PlotPoint c, float radius, float from, float to, int segments, IndexRange range) {
  // Zero segments would divide by zero, so they count as one. Index `segments` lands exactly on
  // the angle `to`.
  const float n = segments != 0 ? static_cast<float>(segments) : 1.0f;
  return generate<PlotPoint>(range, [&](int i) {
    const float th = from + (to - from) * static_cast<float>(i) / n;
    return PlotPoint{c.x + radius * std::cos(th), c.y + radius * std::sin(th)};
  });
}

// Draws a lemniscate with a ripple pushed out along its normal. One loop takes 96 steps, and every
// sine uses a whole multiple of t, so index 96 meets index 0 at any phase.
std::vector<PlotPoint> figure_eight_points(PlotPoint c, float a, float k, float phase, IndexRange range) {
  const auto curve = [a](float t) {
    const float s = std::sin(t);
    const float d = 1.0f + s * s;
    return PlotPoint{a * std::cos(t) / d, a * s * std::cos(t) / d};
  };
  return generate<PlotPoint>(range, [&](int i) {
    const float t = kTwoPi * static_cast<float>(i) / 96.0f;
    // The direction of travel comes from a second point slightly further along; turned by a
    // quarter, (-uy, ux) is the normal used for the offset.
    const PlotPoint p = curve(t), q = curve(t + 0.01f);
    float ux = q.x - p.x, uy = q.y - p.y;
    const float len = std::hypot(ux, uy);
    // With a = 0 both points coincide, and dividing by the zero length would give NaN.
    if (len > 0.0f) {
      ux /= len;
      uy /= len;
    }
    // The cosine factor fades the ripple to nothing at t = pi / 2, where the loops cross, so the
    // crossing stays at the centre. The absolute value is needed because a negative base with
    // exponent 1.5 gives NaN. The offset never exceeds 0.15 * k in size.
    const float w = 0.15f * k * std::pow(std::fabs(std::cos(t)), 1.5f) *
                    (0.4f * std::sin(3.0f * t - phase / 2.0f) + 0.6f) * std::sin(6.0f * t + phase);
    return PlotPoint{c.x + p.x + w * -uy, c.y + p.y + w * ux};
  });
}

std::vector<float> ramp_values(int lo, int hi, float a, float b, bool reverse) {
  return generate<float>({lo, hi}, [&](int i) {
    // A ramp of one value has no length to divide by and takes the end value b, or a when
    // reversed. Otherwise, from 0 to 1 over indices 0..4, index 1 gives 0.25, and 0.75 in reverse.
    const float e = hi == lo ? 1.0f : static_cast<float>(i - lo) / static_cast<float>(hi - lo);
    return a + (b - a) * (reverse ? 1.0f - e : e);
  });
}

// Equal steps are equal musical intervals: index 0 is 50 Hz, 60 of 120 about 894 Hz, 120 of 120 is
// 16 kHz.
float plot_freq(int i, int steps) noexcept {
  return 50.0f * std::pow(320.0f, static_cast<float>(i) / static_cast<float>(steps > 0 ? steps : 1));
}

// The left margin is m, and w is the total taken off the width, so m = 34 with w = 44 leaves 10 on
// the right. Needs hz above zero for the logarithm.
float plot_freq_x(const StoredRect& r, float hz, float m, float w) noexcept {
  return r.min_x + m + (r.width() - w) * std::log2(hz / 50.0f) / kLog2Span;
}

// A separate axis of three decades, 20 Hz at `left` and 20 kHz at `right`; 200 Hz falls a third of
// the way. Lower frequencies stay on the left edge, while higher ones run past the right.
float log_freq_x(float hz, float left, float right) noexcept {
  return left + (right - left) * std::log10(std::max(hz / 20.0f, 1.0f)) / 3.0f;
}

std::vector<PlotPoint> band_curve_points(const StoredRect& r, std::span<const float, 26> d, IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    const float f = plot_freq(i, 120);
    // The 26 values sit a third of an octave apart starting at 50 Hz, so 100 Hz reads position 3.
    const float u = std::clamp(3.0f * std::log2(std::max(f, 1.0f) / 50.0f), 0.0f, 25.0f);
    // Capped at 24 because d[k + 1] is read too; position 25 then becomes k = 24 with t = 1.
    const auto k = std::min(static_cast<std::size_t>(u), std::size_t{24});
    const float t = u - static_cast<float>(k);
    const float v = std::clamp((1.0f - t) * d[k] + t * d[k + 1], -15.0f, 15.0f);
    return freq_plot_point(r, f, 34.0f, 44.0f, v, 15.0f);
  });
}

std::vector<PlotPoint> match_eq_curve_point(const StoredRect& r, std::span<const float, 12> g, IndexRange range) {
  static constexpr std::array<float, 12> kCentres{100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000, 14000};
  return generate<PlotPoint>(range, [&](int i) {
    const float f = plot_freq(i, 120);
    float v = 0.0f;
    for (std::size_t k = 0; k < kCentres.size(); ++k) {
      // Distance is measured in octaves, so each bell is equally wide on the plot. Half an octave
      // off centre a band still adds about 49 percent of its gain. Neighbours add up, which is why
      // the clamp comes after the sum.
      const float o = std::log2(f / kCentres[k]);
      v += g[k] * std::exp(-(o * o) / 0.3528f);
    }
    return freq_plot_point(r, f, 34.0f, 44.0f, std::clamp(v, -15.0f, 15.0f), 15.0f);
  });
}

std::vector<PlotPoint> profile_curve_points(const StoredRect& r, const analysis::Profile& p, IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    const float f = plot_freq(i, 120);
    // The shift by 3 puts a level of -3 on the centre line. genre_curve_points uses the same
    // shift, limits and margins, and they must change together for the two curves to stay
    // comparable.
    const float v = std::clamp(analysis::profile_level_at(p, f) + 3.0f, -20.0f, 20.0f);
    return freq_plot_point(r, f, 30.0f, 40.0f, v, 20.0f);
  });
}

std::vector<PlotPoint> genre_curve_points(const StoredRect& r, std::optional<std::string_view> genre,
                                          IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    // This curve has 60 steps, not 120: index 60 is already 16 kHz here, but about 894 Hz in
    // profile_curve_points.
    const float f = plot_freq(i, 60);
    const float v = std::clamp(analysis::genre_target_at(genre, f) + 3.0f, -20.0f, 20.0f);
    return freq_plot_point(r, f, 30.0f, 40.0f, v, 20.0f);
  });
}

std::vector<float> smooth_curve_points(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::size_t n,
                                       std::span<const float> freqs, float sample_rate) {
  constexpr float kFloorDb = -200.0f;
  // Prefilled, so that a rejected input or an unusable frequency still yields one value per
  // requested frequency, at the floor.
  std::vector<float> out(freqs.size(), kFloorDb);
  const bool power_of_two = n >= 2 && (n & (n - 1)) == 0;
  // The size limit keeps a ring entry from being read twice, and the negated comparison also
  // rejects a NaN sample rate.
  if (!power_of_two || n > ring.size() || !(sample_rate > 0.0f)) return out;
  std::vector<float> re(n), im(n, 0.0f);
  const std::size_t len = ring.size();
  // Oldest first: the ring's newest sample sits just before the write position.
  const std::uint64_t start = write_pos + static_cast<std::uint64_t>(len) * 4 - n;
  // Adding four ring lengths keeps the unsigned start from wrapping below zero and does not change
  // the remainder. With length 8, write position 2 and n = 4, start is 30 and entries 6, 7, 0, 1
  // are read.
  for (std::size_t k = 0; k < n; ++k) {
    // Relaxed loads keep each sample whole but set no order between samples, so a writer running
    // meanwhile may put newer samples into the block.
    const float v = ring[static_cast<std::size_t>((start + k) % len)].load(std::memory_order_relaxed);
    const double win = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    // One non-finite sample would spread to every bin of the transform, so it is replaced by
    // silence.
    re[k] = std::isfinite(v) ? v * static_cast<float>(win) : 0.0f;
  }
  fft_in_place(re, im);
  // The Hann window keeps half a sine's amplitude: a full-scale sine peaks at n / 4.
  const float scale = 4.0f / static_cast<float>(n);
  for (std::size_t i = 0; i < freqs.size(); ++i) {
    const float f = freqs[i];
    if (!std::isfinite(f) || f < 0.0f) continue;
    // Takes the nearest bin: 1000 Hz at 48000 Hz with n = 4096 is 85.33, so bin 85. Bins above n /
    // 2 only mirror the lower ones for a real signal, hence the limit.
    const auto bin = std::min(static_cast<std::size_t>(std::lround(f * static_cast<float>(n) / sample_rate)), n / 2);
    const float mag = std::hypot(re[bin], im[bin]) * scale;
    if (mag > 0.0f && std::isfinite(mag)) out[i] = std::max(20.0f * std::log10(mag), kFloorDb);
  }
  return out;
}

std::vector<PlotPoint> compressor_curve_points(const StoredRect& r, float floor_db, float threshold, float ratio,
                                               IndexRange range) {
  const float span = floor_db != 0.0f ? -floor_db : 1.0f;
  return generate<PlotPoint>(range, [&](int i) {
    // One index is one decibel, counted up from the floor.
    const float c = floor_db + static_cast<float>(i);
    // With threshold -20 and ratio 4, an input of -8 is 12 over and comes out at -20 + 3 = -17.
    // Ratios below 1 act as 1, so the curve never expands.
    const float d = c < threshold ? c : threshold + (c - threshold) / std::max(ratio, 1.0f);
    return PlotPoint{r.min_x + r.width() * (c - floor_db) / span,
                     r.max_y - r.height() * std::clamp((d - floor_db) / span, 0.0f, 1.0f)};
  });
}

std::vector<PlotPoint> saturation_plot_points(const StoredRect& r, unsigned mode, float drive, IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    // Indices 0 to 80 cover inputs from -1 to 1, with 40 at zero.
    const float x = static_cast<float>(i) / 40.0f - 1.0f;
    // The limit of 1.2 matches the 2.4 below: a clamped value touches the edge, and an output of 1
    // leaves a twelfth of the height free.
    const float y = std::clamp(dsp::saturation_curve(mode, x, drive), -1.2f, 1.2f);
    return PlotPoint{r.min_x + r.width() * (x + 1.0f) / 2.0f, cy_of(r) - r.height() * y / 2.4f};
  });
}

std::vector<modulation::GPoint> shape_samples(std::uint8_t shape, bool thumbnail, IndexRange range) {
  return generate<modulation::GPoint>(range, [&](int i) {
    if (thumbnail) {
      // The last x stays just short of 1, since phase 1 is already the start of the next cycle.
      // Thumbnails use 32 steps and the full shape 64, so their index ranges differ.
      const float x = std::min(static_cast<float>(i) / 32.0f, 0.99999f);
      return modulation::GPoint{x, (modulation::lfo_shape_value(shape, x) + 1.0f) / 2.0f, 0.0f};
    }
    const float x = std::min(static_cast<float>(i) / 64.0f, 0.9999f);
    return modulation::GPoint{x, 0.5f * modulation::lfo_shape_value(shape, x) + 0.5f, 0.0f};
  });
}

std::vector<PlotPoint> lfo_preview_points(const StoredRect& r, const modulation::LfoDef& lfo, IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    // One cycle spans the width, starting at the LFO's own phase; the sum may pass 1 and goes to
    // lfo_value unwrapped.
    const double p = static_cast<double>(i) / 120.0 + static_cast<double>(lfo.phase);
    const float v = modulation::lfo_value(lfo, p);
    return PlotPoint{r.min_x + r.width() * static_cast<float>(i) / 120.0f, cy_of(r) - 0.42f * r.height() * v};
  });
}

namespace {

// Reads a curve made of segments between points sorted by x; the first segment that reaches beyond
// x decides. No points give the diagonal y = x, and outside the points the nearest end value
// holds.
float graph_value(std::span<const modulation::GPoint> pts, float x) {
  if (pts.empty()) return x;
  if (pts.size() == 1 || x <= pts.front().x) return pts.front().y;
  for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
    const auto& a = pts[k];
    const auto& b = pts[k + 1];
    // An x equal to an inner point belongs to the following segment, so where two points share an
    // x the later one's y applies. At the right end there is no following segment, so x = 1 is
    // accepted here.
    if (!(x < b.x || (x == b.x && b.x >= 1.0f))) continue;
    if (b.x - a.x <= 1e-6f) return b.y;
    float s = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    // The exponent is 2 to the power of 3 * bend, from 1/8 to 8. Halfway along, bend 1 gives
    // 0.5^8, about 0.004, and bend -1 about 0.92; both ends stay in place.
    if (std::fabs(a.bend) >= 0.001f) s = std::pow(s, std::exp2(3.0f * std::clamp(a.bend, -1.0f, 1.0f)));
    return a.y + (b.y - a.y) * s;
  }
  return pts.back().y;
}

}  // namespace

std::vector<PlotPoint> graph_curve_points(const StoredRect& r, std::optional<std::uint8_t> shape,
                                          std::span<const modulation::GPoint> points, int n, IndexRange range) {
  const float nn = n > 0 ? static_cast<float>(n) : 1.0f;
  return generate<PlotPoint>(range, [&](int i) {
    const float x = static_cast<float>(i) / nn;
    // A given shape takes precedence and the points are then ignored.
    const float y =
        shape ? (modulation::lfo_shape_value(*shape, std::min(x, 0.99999f)) + 1.0f) / 2.0f : graph_value(points, x);
    return PlotPoint{r.min_x + r.width() * x, r.max_y - r.height() * y};
  });
}

PlotPoint step_curve_point(const StoredRect& r, std::span<const float> steps, float glide, float step_width, int i) {
  const float c = static_cast<float>(i) / 16.0f;
  float value = 0.0f;
  if (!steps.empty()) {
    const auto n = static_cast<long>(steps.size());
    // Sixteen indices make one step, so index 40 is halfway through step 2. The clamp keeps
    // indices beyond the last step inside the list.
    const long k = std::clamp(static_cast<long>(std::floor(c)), 0L, n - 1);
    const float d = c - std::trunc(c);
    const float cur = steps[static_cast<std::size_t>(k)];
    // The first `glide` part of a step eases in from the step before, and step 0 from the last
    // one, as in a loop. With glide 0.5 and d = 0.25, s is 0.5 and the value lies midway. For
    // indices from 0 up, the test also rules out dividing by a zero glide.
    if (glide > d) {
      const float prev = steps[static_cast<std::size_t>((k - 1 + n) % n)];
      const float s = d / glide;
      value = prev + (cur - prev) * s * s * (3.0f - 2.0f * s);
    } else {
      value = cur;
    }
  }
  return {r.min_x + c * step_width, r.max_y - r.height() * std::clamp(value, 0.0f, 1.0f)};
}

std::vector<PlotPoint> moving_sine_points(const StoredRect& r, float time, float rate, float amplitude,
                                          IndexRange range) {
  return generate<PlotPoint>(range, [&](int i) {
    // Two waves fit the width, and they travel right as time grows when the rate is positive. The
    // amplitude is held at 0.15 or more below, so the line keeps moving at zero input.
    const float s = std::sin(-kTwoPi * (2.0f * static_cast<float>(i) / 60.0f - time * rate));
    return PlotPoint{r.min_x + r.width() * static_cast<float>(i) / 60.0f,
                     cy_of(r) + 0.45f * r.height() * std::max(amplitude, 0.15f) * s};
  });
}

}  // namespace kavo::editor
