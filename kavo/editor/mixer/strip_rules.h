// The arithmetic of the console controls and the MIXER page: the fader's and the pan/width
// drag's steps, the segmented meter, the strip table and its geometry, the read-outs, the
// limiter meters' values and the output history views' columns. No GUI toolkit here; nothing
// that runs every frame for a control allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"
#include "kavo/params/param_ref.h"

namespace kavo::editor {

// ---- fader, pan / width drag ----

// A fader h points high travels h - 12 points over the whole range, up raising the value;
// shift moves a fifth as far. None for a fader with no travel, which ignores drags.
std::optional<float> fader_drag_value(float running, float dy, float height, bool fine) noexcept;
// The handle's centre for a value on a fader centred at cy.
float fader_handle_y(float v, float cy, float height) noexcept;
// A pan or width drag w points wide moves half the range across its width.
std::optional<float> pan_drag_value(float running, float dx, float width, bool fine) noexcept;
// Pan / width hints by whether the name ends in "Width" and whether its placement switches.
std::string_view pan_width_hint(std::string_view name, bool switchable) noexcept;
bool names_width(std::string_view name) noexcept;
// A section's bit in "place-off": false unless asked (`enabled`), and false when the field
// is poisoned or does not read.
bool place_is_off(const EditorState& st, bool enabled, std::uint8_t code);
// Flips it; false (nothing changed) when the field is poisoned or does not read.
bool flip_place_off(EditorState& st, std::uint8_t code);

// ---- the segmented meter ----

// The largest of a channel's twelve newest frames (missing or negative values count as 0),
// in dB with a floor of -120.
float meter_level_db(analysis::HistoryView h, std::size_t channel) noexcept;
// Segments lit on a meter `height` points high: one per 4 points of -60..0 dB.
int meter_lit_segments(float db, float height) noexcept;
enum class MeterZone : std::uint8_t { hot, warm, normal };
// The zone of segment i's level on a meter `height` points high.
MeterZone meter_segment_zone(int i, float height) noexcept;

// ---- the strips ----

struct StripRow {
  SectionKind kind;
  std::string_view label;
  params::ParamRef on;
  std::optional<std::size_t> meter;
  params::ParamRef mix;
  params::ParamRef width;
  params::ParamRef pan;
  std::uint8_t code;
};
extern const std::array<StripRow, 14> kStripRows;
const StripRow& strip_row(SectionKind k) noexcept;
// The label a dragged section shows, by chain code; empty past 13.
std::string_view drag_label(std::uint8_t code) noexcept;
inline constexpr std::uint64_t solo_bit(std::uint8_t code) { return std::uint64_t{1} << code; }

// On when its switch is above half, or when the switch does not resolve.
bool strip_on(const EditorState& st, const StripRow& row);
// On, and no solo or soloed.
bool strip_audible(bool on, std::uint64_t solo_mask, std::uint8_t code) noexcept;

struct StripGeometry {
  float width = 0.0f;   // of a column
  float top = 0.0f;     // sT
  float bottom = 0.0f;  // sB
  float left = 0.0f;    // the first column's left edge
  // Column i: 0 INPUT, 1..n the sections, n + 1 OUTPUT.
  float column_left(std::size_t i) const noexcept { return left + static_cast<float>(i) * (width + 4.0f); }
};
StripGeometry strip_geometry(const StoredRect& page, std::size_t sections) noexcept;

// One decimal, or "-inf" at -90 dB and below (and for a level that is not a number).
std::string level_text(float db);
// The output pan meter's position -1..1: 0 unless the louder side is above 1e-4.
float pan_meter_position(float left, float right) noexcept;

// ---- limiter meters ----

struct LimiterValues {
  float reduction_db = 0.0f;  // the largest of the 8 newest frames
  float peak_db = -120.0f;    // 20 log10 of the largest of the 12 newest frames (floor 1e-6)
};
LimiterValues limiter_values(analysis::HistoryView h) noexcept;
// "0.0" below 0.05 dB, else a minus sign and the magnitude with one decimal.
std::string reduction_text(float db);
std::string peak_text(float db);
std::string meter_lufs_text(float lufs);
enum class PeakZone : std::uint8_t { red, highlight, accent };
PeakZone peak_zone(float db) noexcept;
// Where a tick or value sits from the track top, 0..1 of its height, on a scale down to floor.
float meter_fraction(float v, float floor_db) noexcept;

// ---- output history views ----

struct OutView {
  std::string_view label;
  std::string_view description;
};
extern const std::array<OutView, 5> kOutViews;
struct Region {
  std::string_view name;
  float lo, hi;
  Rgb colour;
};
extern const std::array<Region, 5> kRegions;
inline constexpr Rgb kLimiterRed{240, 80, 80};
// The index a stored or kept view opens as.
std::size_t shown_out_view(std::uint64_t v) noexcept;
// The 65 edges of the spectrum's 64 bands, 20 Hz to 20 kHz.
const std::array<float, 65>& spectrum_edges() noexcept;
// The region holding a frequency (below 20 Hz the first, 20 kHz and above the last).
std::size_t region_of(float hz) noexcept;

// The column's split of a bar into the five regions, bottom first: the heights, or none when
// the regions hold no energy.
std::optional<std::array<float, 5>> band_split(std::span<const float, 5> levels, float bar) noexcept;
// The colour of a column from its regions' brightness; none when they hold no energy.
std::optional<Rgb> column_colour(std::span<const float, 5> levels) noexcept;
// How far the limiter's line hangs from the top: none at 0.05 dB or less, half the height at
// 12 dB and more.
std::optional<float> reduction_line(float g, float height) noexcept;
// y of a linear level on a graph from top to bottom (-60..0 dB).
float level_y(float linear, float top, float bottom) noexcept;
// "limiter -3.2 dB · loudness -14.0 LUFS"
std::string history_readout(float reduction_db, float lufs);

struct SpectrumEntry {
  double time = 0.0;
  std::vector<float> bands;
};
// Appends a spectrum when none is younger than 16 ms (made by `make`), then drops entries older
// than 4 s. True when it appended.
template <class Make>
bool update_spectrum_history(std::vector<SpectrumEntry>& h, double now, Make&& make) {
  bool added = false;
  if (h.empty() || now - h.back().time > 0.016) {
    h.push_back({now, make()});
    added = true;
  }
  std::size_t drop = 0;
  while (drop < h.size() && now - h[drop].time > 4.0) ++drop;
  if (drop > 0) h.erase(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(drop));
  return added;
}
// A band's brightness 0..1 from its level; cells below 0.04 are not drawn.
float spectrum_brightness(float db) noexcept;

}  // namespace kavo::editor
