// The point generators the editor's plots are drawn from: knob arcs, frequency plots, transfer
// curves, modulation shapes and time plots. Each runs over an inclusive index range
// first..=last (nothing when first > last), appends one output per index in order and
// allocates only its output, sized from the range. Pure functions: no state, no locks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/analysis/profile.h"
#include "kavo/editor/rect.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

struct PlotPoint {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const PlotPoint&) const = default;
};

struct IndexRange {
  int first = 0;
  int last = -1;
  std::size_t count() const noexcept {
    return last >= first ? static_cast<std::size_t>(static_cast<long>(last) - first + 1) : 0;
  }
};

// ---- geometry and ornaments ----
std::vector<PlotPoint> arc_points(PlotPoint centre, float radius, float from, float to, int segments, IndexRange range);
std::vector<PlotPoint> figure_eight_points(PlotPoint centre, float half_width, float ripple, float phase,
                                           IndexRange range);
// Indices lo..=hi from level a to level b (reversed: b to a).
std::vector<float> ramp_values(int lo, int hi, float a, float b, bool reverse);

// ---- frequency plots (50 Hz .. 16 kHz) ----
// Step `i` of `steps`: the frequency and its x with the inset pair (m, w).
float plot_freq(int i, int steps) noexcept;
float plot_freq_x(const StoredRect& r, float hz, float m, float w) noexcept;
// The visualisers' axis, 20 Hz at `left` to 20 kHz at `right`; lower frequencies sit at `left`.
float log_freq_x(float hz, float left, float right) noexcept;
std::vector<PlotPoint> band_curve_points(const StoredRect& r, std::span<const float, 26> bands, IndexRange range);
std::vector<PlotPoint> match_eq_curve_point(const StoredRect& r, std::span<const float, 12> gains, IndexRange range);
std::vector<PlotPoint> profile_curve_points(const StoredRect& r, const analysis::Profile& p, IndexRange range);
std::vector<PlotPoint> genre_curve_points(const StoredRect& r, std::optional<std::string_view> genre, IndexRange range);

// ---- spectrum ----
// The level in dB (full-scale sine = 0) at each frequency of `freqs` in the `n` newest samples
// of `ring`, whose next write goes to `write_pos`: taken in time order, Hann-windowed and
// transformed, each frequency read from its nearest bin. A sample that is not a number reads
// as silence; `n` must be a power of two no longer than the ring, else every level is the
// floor of -200 dB.
std::vector<float> smooth_curve_points(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::size_t n,
                                       std::span<const float> freqs, float sample_rate);

// ---- dynamics and tone ----
std::vector<PlotPoint> compressor_curve_points(const StoredRect& r, float floor_db, float threshold, float ratio,
                                               IndexRange range);
std::vector<PlotPoint> saturation_plot_points(const StoredRect& r, unsigned mode, float drive, IndexRange range);

// ---- modulation shapes ----
// A built-in shape as points: 64 steps per cycle for editing, 32 for thumbnails.
std::vector<modulation::GPoint> shape_samples(std::uint8_t shape, bool thumbnail, IndexRange range);
std::vector<PlotPoint> lfo_preview_points(const StoredRect& r, const modulation::LfoDef& lfo, IndexRange range);
// A built-in shape when `shape` is given, otherwise the point graph (sorted by x); `n` steps.
std::vector<PlotPoint> graph_curve_points(const StoredRect& r, std::optional<std::uint8_t> shape,
                                          std::span<const modulation::GPoint> points, int n, IndexRange range);
// One point of a step sequence of values 0..1, 16 points per step.
PlotPoint step_curve_point(const StoredRect& r, std::span<const float> steps, float glide, float step_width, int i);

// ---- time plots ----
// The sum over `count` reverbs of level_k · tail(k, t) at t = i·span/N.
template <class Tail>
std::vector<float> reverb_tails_sum(std::span<const float> levels, Tail&& tail, float span, int n, IndexRange range) {
  std::vector<float> out;
  out.reserve(range.count());
  for (int i = range.first; i <= range.last; ++i) {
    const float t = n > 0 ? static_cast<float>(i) * span / static_cast<float>(n) : 0.0f;
    float sum = 0.0f;
    for (std::size_t k = 0; k < levels.size(); ++k) sum += levels[k] * tail(k, t);
    out.push_back(sum);
  }
  return out;
}
template <class Tail>
std::vector<PlotPoint> reverb_tail_points(const StoredRect& r, Tail&& tail, float span, int n, float gain,
                                          float normaliser, IndexRange range) {
  std::vector<PlotPoint> out;
  out.reserve(range.count());
  const float nn = n > 0 ? static_cast<float>(n) : 1.0f;
  const float norm = normaliser != 0.0f ? normaliser : 1.0f;
  for (int i = range.first; i <= range.last; ++i) {
    const float v = tail(static_cast<float>(i) * span / nn);
    out.push_back({r.min_x + r.width() * static_cast<float>(i) / nn, r.max_y - 0.9f * r.height() * (v * gain / norm)});
  }
  return out;
}
std::vector<PlotPoint> moving_sine_points(const StoredRect& r, float time, float rate, float amplitude,
                                          IndexRange range);

}  // namespace kavo::editor
