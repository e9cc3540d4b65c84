// The EQ page's graph without the GUI toolkit: where a frequency and a level sit, the live
// spectrum and its smoothing, the summed response of the twelve bands with its region
// averages, the resonance finder and the band buttons' layout. The page file only draws what
// these give.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/editor/rect.h"

namespace kavo::editor::eq {

inline constexpr std::size_t kBands = 12;
inline constexpr std::size_t kFftSize = 2048;
inline constexpr std::size_t kSpectrumBins = 1024;
inline constexpr float kFloorDb = -140.0f;

inline constexpr std::array<std::string_view, 6> kBandTypeNames{"Bell",    "Low Shelf", "High Shelf",
                                                                "Low Cut", "High Cut",  "Notch"};

struct EqRegion {
  std::string_view name;
  float lo_hz;
  float hi_hz;
  std::array<std::uint8_t, 3> rgb;
};
inline constexpr std::array<EqRegion, 5> kRegions{{
    {"LOW SHELF", 20.0f, 100.0f, {150, 90, 255}},
    {"LOWS", 100.0f, 400.0f, {60, 140, 255}},
    {"MIDS", 400.0f, 2500.0f, {60, 210, 140}},
    {"HIGHS", 2500.0f, 8000.0f, {255, 190, 60}},
    {"HIGH SHELF", 8000.0f, 20000.0f, {255, 100, 170}},
}};
// Below the first region counts as the first, from the top of the last as the last.
std::size_t region_of(float hz) noexcept;

// The host's rate as the page computes with it: never below 8000 Hz, and a rate that is not
// a number reads as 8000 too.
float page_rate(float sample_rate) noexcept;

// The graph inside the page area: 300 points kept for the BAND panel, 40 for the buttons.
struct Geometry {
  StoredRect g;
  float w = 0.0f, h = 0.0f, mid = 0.0f;
  float sr = 8000.0f;

  float x_of(float hz) const noexcept;    // `eq_freq_to_x`
  float freq_at(float x) const noexcept;  // 20 Hz .. 20 kHz, clamped to the graph
  float y_of(float db) const noexcept;    // ±18 dB over 90 % of the height
  float db_at(float y) const noexcept;    // the inverse of `y_of`
  // The curve's sample points: floor(W) / 3 steps, i = 0..steps.
  int steps() const noexcept;
  float step_x(int i) const noexcept;
};
Geometry page_geometry(const StoredRect& area, float sample_rate) noexcept;

// ---- spectrum ---------------------------------------------------------------------------

// The 2048 newest samples of a 4096 ring, oldest first; a sample that is not finite reads 0.
void read_ring(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::span<float> out) noexcept;

// One frame of the smoothed spectrum: Hann window, FFT, level per bin, then each entry moves
// toward its level (0.6 of the way up, 0.12 down). An entry that is not a number takes the
// new level at once. `samples` holds 2048 values.
void smooth_spectrum(std::span<float> spectrum_db, std::span<const float> samples) noexcept;

// The loudest bin between two frequencies (the first bin at least 1); -140 when none.
float spectrum_peak(std::span<const float> spectrum_db, float lo_hz, float hi_hz, float sr) noexcept;
// The tilted spectrum's y: -90..0 dB plus 4.5 dB per octave around 1 kHz.
float spectrum_y(const Geometry& geo, float level_db, float hz) noexcept;

// ---- response curve ---------------------------------------------------------------------

// One band's biquad at a rate, for its power response.
struct BandResponse {
  dsp::Biquad f;
  explicit BandResponse(const dsp::Band& b, float sr) noexcept;
  float db_at(float hz, float sr) const noexcept;  // 10·log10(max(P, 1e-12))
};

// The summed response of the bands that are on, at the sample points.
struct CurvePoint {
  float x = 0.0f;
  float hz = 0.0f;
  float db = 0.0f;  // clamped to ±19.8
};
// `out` is cleared and refilled (its capacity is kept from frame to frame).
void response_curve(const Geometry& geo, std::span<const dsp::Band> bands, std::vector<CurvePoint>& out);

// The region averages of a curve: each segment's first point adds its level (clamped to ±18)
// to its region. Labels only for averages of at least 0.3 dB in magnitude.
struct RegionAverage {
  double sum = 0.0;
  int count = 0;
  float average() const noexcept { return count > 0 ? static_cast<float>(sum / count) : 0.0f; }
};
std::array<RegionAverage, 5> region_averages(std::span<const CurvePoint> curve) noexcept;
// "+2.3 dB", or empty when the region is quiet.
std::string region_label(const RegionAverage& a);

// ---- resonance finder -------------------------------------------------------------------

struct Resonance {
  float hz = 0.0f;
  float prominence = 0.0f;  // dB above the local mean
  std::size_t bin = 0;
};
// The four most prominent narrow peaks between 150 Hz and 8 kHz, largest first.
std::vector<Resonance> find_resonances(std::span<const float> spectrum_db, float sr);
// The bins the finder searches: [first, last).
std::pair<std::size_t, std::size_t> resonance_bins(float sr) noexcept;
// The dynamic range a tamed resonance gets: minus 0.6 · prominence held to 3..9 dB.
float tame_range_db(float prominence) noexcept;
// The band a tame retunes: the first of bands 2..11 (indices 1..10) that is flat (within
// 0.05 dB) and not dynamic, else the selected band.
std::size_t tame_target(std::span<const float> gains, std::span<const bool> dyn, std::size_t selected) noexcept;
std::string tame_message(float hz, std::size_t band_number);
std::string resonance_hover(const Resonance& r);

// ---- texts and layout --------------------------------------------------------------------

// "Band 3 · Bell · 1.00k Hz · drag = freq/gain · scroll = Q · double-click = on/off".
std::string node_hover(std::size_t band_number, std::uint64_t kind, std::string_view freq_text);
// "50", "500", "1k", "10k".
std::string freq_label(int hz);
// "-12", "+0", "+6".
std::string level_label(int db);
// Band button i (0..11) under a graph of width W starting at x0.
StoredRect band_button_rect(const Geometry& geo, std::size_t i) noexcept;
// A drag's gain from the pointer's y, held to ±18 dB; its frequency from x, 20..20000 Hz.
float drag_gain(const Geometry& geo, float y) noexcept;
float drag_freq(const Geometry& geo, float x) noexcept;
// The preset name after a drag: a "*" appended unless it already ends in one.
std::string edited_name(std::string_view name);

}  // namespace kavo::editor::eq
