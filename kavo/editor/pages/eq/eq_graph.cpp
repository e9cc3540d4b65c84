/*
 * Holds the arithmetic behind the equaliser graph: mapping between screen points and frequency or
 * level, the live spectrum, the response curve, the resonance search and the texts. page_geometry
 * fixes the plot area, and the drawing and drag helpers take their scale from it. For the
 * spectrum, read_ring copies recent samples, smooth_spectrum folds them into levels that persist
 * between calls, and find_resonances searches levels of that kind for narrow peaks. Screen y grows
 * downwards, so a higher level means a smaller y.
 */
#include "kavo/editor/pages/eq/eq_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "kavo/editor/editor_utils.h"

namespace kavo::editor::eq {

namespace {
constexpr float kLow = 20.0f;
// The axis runs from 20 Hz over a factor of 1000, so its right edge is 20 kHz.
const float kLnDecades = std::log(1000.0f);
}  // namespace

// A frequency equal to a region's upper edge belongs to the next region. Anything past the last
// edge, and NaN, falls into the last one.
std::size_t region_of(float hz) noexcept {
  for (std::size_t i = 0; i < kRegions.size(); ++i)
    if (hz < kRegions[i].hi_hz) return i;
  return kRegions.size() - 1;
}

// The lower bound keeps the bin width positive for the divisions in the resonance search, even
// before a valid rate is known.
float page_rate(float sample_rate) noexcept {
  return std::isfinite(sample_rate) && sample_rate > 8000.0f ? sample_rate : 8000.0f;
}

// Logarithmic: 200 Hz lies a third of the way across, since ln 10 / ln 1000 is 1/3. The result is
// not clamped, and hz must be above 0.
float Geometry::x_of(float hz) const noexcept { return g.min_x + w * std::log(hz / kLow) / kLnDecades; }

// Inverse of x_of within the plot; positions outside stop at 20 Hz or 20 kHz. The middle gives
// about 632 Hz, and a plot without width gives 20 Hz.
float Geometry::freq_at(float x) const noexcept {
  const float t = w > 0.0f ? std::clamp((x - g.min_x) / w, 0.0f, 1.0f) : 0.0f;
  return kLow * std::pow(1000.0f, t);
}

// 18 dB takes 45% of the height on either side of the middle, which leaves a margin at the top and
// bottom edges.
float Geometry::y_of(float db) const noexcept { return mid - 0.45f * h * db / 18.0f; }
float Geometry::db_at(float y) const noexcept { return h > 0.0f ? (mid - y) / (0.45f * h) * 18.0f : 0.0f; }

// One step per 3 points of width, so 700 points give 233. The minimum of 1 protects the division
// in step_x.
int Geometry::steps() const noexcept { return std::max(static_cast<int>(std::floor(std::max(w, 0.0f))) / 3, 1); }
float Geometry::step_x(int i) const noexcept {
  return g.min_x + static_cast<float>(i) * w / static_cast<float>(steps());
}

Geometry page_geometry(const StoredRect& area, float sample_rate) noexcept {
  Geometry geo;
  // The strip of 40 points kept free below the plot holds the buttons of band_button_rect. An area
  // smaller than the margins makes w or h negative, which freq_at, db_at and steps allow for.
  geo.g = {area.min_x, area.min_y, area.max_x - 300.0f, area.max_y - 40.0f};
  geo.w = geo.g.max_x - geo.g.min_x;
  geo.h = geo.g.max_y - geo.g.min_y;
  geo.mid = (geo.g.min_y + geo.g.max_y) * 0.5f;
  geo.sr = page_rate(sample_rate);
  return geo;
}

// ---- spectrum ---------------------------------------------------------------------------

void read_ring(std::span<const std::atomic<float>> ring, std::uint64_t write_pos, std::span<float> out) noexcept {
  const std::size_t n = ring.size();
  if (n == 0) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // Starts out.size() samples before the write position; the added multiple of n keeps the
  // unsigned sum from wrapping and does not alter the slot. With n = 8, write_pos = 3 and 4
  // samples wanted, start is 31 and slots 7, 0, 1, 2 are read, oldest first.
  const std::uint64_t start = write_pos + n * 4 - out.size();  // never below zero
  for (std::size_t k = 0; k < out.size(); ++k) {
    const float v = ring[(start + k) % n].load(std::memory_order_relaxed);
    out[k] = std::isfinite(v) ? v : 0.0f;
  }
}

void smooth_spectrum(std::span<float> spectrum_db, std::span<const float> samples) noexcept {
  std::array<float, kFftSize> re{};
  std::array<float, kFftSize> im{};
  const std::size_t n = std::min(samples.size(), kFftSize);
  for (std::size_t k = 0; k < n; ++k) {
    // A Hann window fades the block out at both ends, so that its cut edges do not smear energy
    // across the bins. Samples missing from a short block stay 0.
    const double win = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / kFftSize);
    const float s = std::isfinite(samples[k]) ? samples[k] : 0.0f;
    re[k] = s * static_cast<float>(win);
  }
  fft_in_place(re, im);
  const std::size_t bins = std::min(spectrum_db.size(), kSpectrumBins);
  for (std::size_t b = 0; b < bins; ++b) {
    const float mag = std::sqrt(re[b] * re[b] + im[b] * im[b]) / 512.0f;
    // The floor of 1e-7 limits silence to -140 dB and keeps the logarithm finite.
    const float level = 20.0f * std::log10(std::isfinite(mag) ? std::max(mag, 1e-7f) : 1e-7f);
    float& s = spectrum_db[b];
    // A stored level that is not finite is replaced outright, because blending would keep it so
    // for good.
    if (!std::isfinite(s)) {
      s = level;
    } else {
      // Rises fast and falls slowly: from -60 towards -40 dB one call reaches -48, while from -40
      // towards -60 it reaches only -42.4.
      s += (level > s ? 0.6f : 0.12f) * (level - s);
    }
  }
}

float spectrum_peak(std::span<const float> spectrum_db, float lo_hz, float hi_hz, float sr) noexcept {
  if (spectrum_db.size() < 2) return kFloorDb;
  const float bin_width = sr / static_cast<float>(kFftSize);
  const long top = static_cast<long>(spectrum_db.size()) - 1;
  // Bin 0, the constant offset, is left out. The size check above guarantees top is at least 1, as
  // clamp requires, and last never drops below first, so at least one bin is looked at.
  const long first = std::clamp(static_cast<long>(std::floor(lo_hz / bin_width)), 1L, top);
  const long last = std::clamp(static_cast<long>(std::floor(hi_hz / bin_width)), first, top);
  float best = kFloorDb;
  bool any = false;
  for (long b = first; b <= last; ++b) {
    const float v = spectrum_db[static_cast<std::size_t>(b)];
    if (!std::isfinite(v)) continue;
    // The first finite value replaces the floor even when it is lower, so kFloorDb is returned
    // only if no bin was finite or the peak equals it.
    best = any ? std::max(best, v) : v;
    any = true;
  }
  return best;
}

float spectrum_y(const Geometry& geo, float level_db, float hz) noexcept {
  // Tilts the display by 4.5 dB per octave around 1 kHz, so -45 dB at 1 kHz and -49.5 dB at 2 kHz
  // are drawn at the same height, half of the 95% used.
  const float t = std::clamp((level_db + 90.0f + 4.5f * std::log2(hz / 1000.0f)) / 90.0f, 0.0f, 1.0f);
  return geo.g.max_y - 0.95f * geo.h * t;
}

// ---- response curve ---------------------------------------------------------------------

BandResponse::BandResponse(const dsp::Band& b, float sr) noexcept { dsp::set_eq_band(f, b, sr); }

// Evaluates the biquad on the unit circle, with a0 taken as 1. Both imaginary parts have their
// sign flipped, which does not affect the magnitude. p is a squared magnitude, hence 10 and not 20
// times the logarithm; its floor limits a deep notch to -120 dB.
float BandResponse::db_at(float hz, float sr) const noexcept {
  const double w = 2.0 * std::numbers::pi * hz / sr;
  const double c1 = std::cos(w), s1 = std::sin(w), c2 = std::cos(2.0 * w), s2 = std::sin(2.0 * w);
  const double nr = f.b0 + f.b1 * c1 + f.b2 * c2, ni = f.b1 * s1 + f.b2 * s2;
  const double dr = 1.0 + f.a1 * c1 + f.a2 * c2, di = f.a1 * s1 + f.a2 * s2;
  const double p = (nr * nr + ni * ni) / std::max(dr * dr + di * di, 1e-12);
  const double db = 10.0 * std::log10(std::max(p, 1e-12));
  return std::isfinite(db) ? static_cast<float>(db) : 0.0f;
}

void response_curve(const Geometry& geo, std::span<const dsp::Band> bands, std::vector<CurvePoint>& out) {
  // Filter coefficients are worked out once per band that is on, not at every point. Bands that
  // are on beyond kBands are ignored.
  std::array<std::optional<BandResponse>, kBands> on{};
  std::size_t n_on = 0;
  for (const dsp::Band& b : bands)
    if (b.on && n_on < on.size()) on[n_on++].emplace(b, geo.sr);
  out.clear();
  const int steps = geo.steps();
  out.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    CurvePoint pt;
    pt.x = geo.step_x(i);
    pt.hz = geo.freq_at(pt.x);
    float sum = 0.0f;
    for (std::size_t k = 0; k < n_on; ++k) sum += on[k]->db_at(pt.hz, geo.sr);
    // Decibels add up because the bands act in series. The limit of 19.8 dB lies 49.5% of the
    // height from the middle, so the line stays just inside the plot.
    pt.db = std::clamp(sum, -19.8f, 19.8f);
    out.push_back(pt);
  }
}

std::array<RegionAverage, 5> region_averages(std::span<const CurvePoint> curve) noexcept {
  std::array<RegionAverage, 5> out{};
  // The last point is left out: each counted point stands for the step that follows it.
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    RegionAverage& r = out[region_of(curve[i].hz)];
    r.sum += std::clamp(curve[i].db, -18.0f, 18.0f);
    ++r.count;
  }
  return out;
}

std::string region_label(const RegionAverage& a) {
  const float v = a.average();
  // Negated so that a NaN average also gives an empty label.
  if (!(std::fabs(v) >= 0.3f)) return {};
  return fmt::format("{:+.1f} dB", v);
}

// ---- resonance finder -------------------------------------------------------------------

std::pair<std::size_t, std::size_t> resonance_bins(float sr) noexcept {
  const float b = page_rate(sr) / static_cast<float>(kFftSize);
  const auto first = static_cast<std::size_t>(std::max(2.0f, std::floor(150.0f / b)));
  // The upper bin is exclusive, and its cap keeps the k + 1 access in find_resonances inside the
  // spectrum, just as the minimum of 2 does for k - 1.
  const auto last = static_cast<std::size_t>(std::min(std::floor(8000.0f / b), 1022.0f));
  return {first, std::max(first, last)};
}

std::vector<Resonance> find_resonances(std::span<const float> spectrum_db, float sr) {
  std::vector<Resonance> found;
  if (spectrum_db.size() < kSpectrumBins) return found;
  const float b = page_rate(sr) / static_cast<float>(kFftSize);
  const auto [first, last] = resonance_bins(sr);
  for (std::size_t k = first; k < last; ++k) {
    const float v = spectrum_db[k];
    // Strict on the left and not on the right, so of two equal neighbouring bins only the left one
    // can count as a peak.
    if (!(v > spectrum_db[k - 1]) || v < spectrum_db[k + 1] || !(v > -70.0f)) continue;
    // The surroundings widen with frequency, with at least 4 bins on each side. Bin 110 gives
    // 13.2, floored to 13 and doubled to 26, so the mean covers bins 84 to 136, the peak included.
    const auto s = static_cast<std::size_t>(2.0f * std::floor(std::max(0.12f * static_cast<float>(k), 2.0f)));
    const std::size_t lo = k > s ? k - s : 0;
    const std::size_t hi = std::min(k + s, kSpectrumBins - 1);
    double sum = 0.0;
    for (std::size_t j = lo; j <= hi; ++j) sum += spectrum_db[j];
    const auto mean = static_cast<float>(sum / static_cast<double>(hi - lo + 1));
    const float excess = v - mean;
    if (excess > 7.0f) found.push_back({static_cast<float>(k) * b, excess, k});
  }
  // Stable, so equally prominent peaks stay in rising frequency order before the list is cut to
  // four.
  std::stable_sort(found.begin(), found.end(),
                   [](const Resonance& a, const Resonance& c) { return a.prominence > c.prominence; });
  if (found.size() > 4) found.resize(4);
  return found;
}

// A peak 10 dB above its surroundings gets a range of -6 dB; from 15 dB upwards it stays at -9.
float tame_range_db(float prominence) noexcept { return -std::clamp(0.6f * prominence, 3.0f, 9.0f); }

// Searches indices 1 to 10 for a band with practically no gain and no dynamics, leaving index 0
// and those above 10 alone. Without one, the selected band is taken over.
std::size_t tame_target(std::span<const float> gains, std::span<const bool> dyn, std::size_t selected) noexcept {
  for (std::size_t i = 1; i <= 10 && i < gains.size() && i < dyn.size(); ++i)
    if (std::fabs(gains[i]) <= 0.05f && !dyn[i]) return i;
  return selected;
}

std::string tame_message(float hz, std::size_t band_number) {
  return fmt::format("Tamed the {:.0f} Hz resonance with dynamic band {}.", hz, band_number);
}

std::string resonance_hover(const Resonance& r) {
  return fmt::format(
      "Resonance at {:.0f} Hz (+{:.0f} dB above its surroundings) \u00b7 click to tame it with a dynamic band", r.hz,
      r.prominence);
}

// ---- texts and layout --------------------------------------------------------------------

std::string node_hover(std::size_t band_number, std::uint64_t kind, std::string_view freq_text) {
  // An unknown type falls back to the first name instead of reading past the table.
  const std::string_view type = kind < kBandTypeNames.size() ? kBandTypeNames[kind] : kBandTypeNames[0];
  return fmt::format("Band {} \u00b7 {} {} \u00b7 drag = freq/gain \u00b7 scroll = Q \u00b7 double-click = on/off",
                     band_number, type, freq_text);
}

std::string freq_label(int hz) { return hz < 1000 ? fmt::format("{}", hz) : fmt::format("{}k", hz / 1000); }
std::string level_label(int db) { return fmt::format("{:+}", db); }

StoredRect band_button_rect(const Geometry& geo, std::size_t i) noexcept {
  // Twelve buttons with eleven gaps of 4 points fill the plot's width: at 956 points each is 76
  // wide, and the last ends on the right edge.
  const float w = (geo.w - 44.0f) / 12.0f;
  const float x = geo.g.min_x + static_cast<float>(i) * (w + 4.0f);
  return {x, geo.g.max_y + 8.0f, x + w, geo.g.max_y + 34.0f};
}

// The plot's edges correspond to 20 dB either way, so the clamp is needed to hold a drag within
// 18.
float drag_gain(const Geometry& geo, float y) noexcept { return std::clamp(geo.db_at(y), -18.0f, 18.0f); }
float drag_freq(const Geometry& geo, float x) noexcept { return std::clamp(geo.freq_at(x), 20.0f, 20000.0f); }

std::string edited_name(std::string_view name) {
  std::string out(name);
  // Adds the mark at most once, so repeated drags do not pile up stars; an empty name becomes a
  // lone star.
  if (out.empty() || out.back() != '*') out.push_back('*');
  return out;
}

}  // namespace kavo::editor::eq
