// The arithmetic behind the visualisers' plots: where a polyline breaks, which lines a dB grid
// draws, the band levels of a spectrum and the envelope of a drawn reverb tail. No GUI toolkit
// here; pure functions, no state.
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "kavo/editor/builders/plots.h"

namespace kavo::editor {

// The level a band reads when it holds no energy at all (and when it lies at or above half
// the sample rate, where no bin can speak for it).
inline constexpr float kSilentBandDb = -140.0f;

// Calls `f(first, last)` (last exclusive) for every run of at least two consecutive points
// with finite coordinates; a point that is not finite belongs to no run. Allocates nothing.
template <class F>
void for_each_polyline_run(std::span<const PlotPoint> points, F&& f) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= points.size(); ++i) {
    const bool ends = i == points.size() || !std::isfinite(points[i].x) || !std::isfinite(points[i].y);
    if (!ends) continue;
    if (i - start >= 2) f(start, i);
    start = i + 1;
  }
}
std::vector<std::pair<std::size_t, std::size_t>> polyline_runs(std::span<const PlotPoint> points);

// The dB values a grid down to `floor_db` draws lines at: every 6 dB for a floor of -40 or
// above, every 20 dB below, from 0 down to the floor.
std::vector<float> db_grid_levels(float floor_db);
// Where a dB value sits on a plot from y0 (0 dB) to y1 (the floor).
float db_grid_y(float db, float floor_db, float y0, float y1) noexcept;

// One level in dB per pair of neighbouring edges over the bin magnitudes `mags` (bin k at
// k · bin width): the mean power of the bins the band covers, at least one bin; a band
// whose lower edge lies at or past the last bin reads `kSilentBandDb`.
std::vector<float> band_powers_db(std::span<const float> edges, float bin_width, std::span<const float> mags);
// The band levels of the `n` newest samples of a ring (next write at `write_pos`): taken in
// time order, Hann-windowed, transformed and scaled so a full-scale sine reads 0 dB in a band
// one bin wide. `n` must be a power of two no longer than the ring, else every band is silent.
std::vector<float> band_levels_db(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::size_t n,
                                  std::span<const float> edges, float sample_rate);

// The 16 decay scales of the reverb types and the 12 early-reflection taps (ms, weight).
inline constexpr std::array<float, 16> kReverbTailScales = {1.0f, 1.2f,  0.5f, 0.7f, 1.8f, 0.5f, 0.8f,  1.0f,
                                                            1.0f, 0.25f, 1.6f, 0.5f, 1.5f, 1.3f, 0.15f, 0.9f};
struct EarlyTap {
  float ms;
  float weight;
};
inline constexpr std::array<EarlyTap, 12> kEarlyTaps = {{{11, 0.9f},
                                                         {19, 0.8f},
                                                         {27, 0.7f},
                                                         {38, 0.62f},
                                                         {47, 0.55f},
                                                         {61, 0.5f},
                                                         {73, 0.42f},
                                                         {89, 0.36f},
                                                         {104, 0.3f},
                                                         {127, 0.25f},
                                                         {151, 0.2f},
                                                         {178, 0.16f}}};
// The envelope 0..1 of a reverb of `type` at `t` seconds: `size` 0..1, `predelay` seconds, a
// held (frozen) tail at 0.85, and `blend` 0..1 of a slow swell mixed in.
float reverb_tail_curve(int type, bool hold, float size, float predelay, float t, float blend) noexcept;

}  // namespace kavo::editor
