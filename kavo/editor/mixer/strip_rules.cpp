/*
 * Supplies the mixer's arithmetic, tables and texts: drags become parameter values, levels become
 * segments, heights and strings, and band levels become bar pieces and colours. Nothing is drawn
 * here; the functions work on the values passed in, apart from the few that look up a parameter or
 * the "place-off" field in the editor state. A section's code in kStripRows ties these together,
 * since it picks the solo bit, the "place-off" bit and the drag label. kRegions plays the same
 * part for the history views, giving the region order, limits and colours.
 */
#include "kavo/editor/mixer/strip_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kavo/editor/param_lookup.h"

namespace kavo::editor {

// ---- fader, pan / width drag ----

std::optional<float> fader_drag_value(float running, float dy, float height, bool fine) noexcept {
  // The handle takes up 12 points, so a 158-point fader has 146 of travel. Screen y grows
  // downwards, hence the subtraction: dragging 73 points down lowers the value by 0.5, or by 0.1
  // when fine. No usable travel or a dy that is not finite gives nullopt instead of a value.
  const float travel = height - 12.0f;
  if (!(travel > 0.0f) || !std::isfinite(dy)) return std::nullopt;
  const float step = dy / travel * (fine ? 0.2f : 1.0f);
  return std::clamp(running - step, 0.0f, 1.0f);
}

// cy is the middle of the fader. The handle covers the same height - 12 points that
// fader_drag_value divides by, so in a normal drag it moves point for point with the mouse.
float fader_handle_y(float v, float cy, float height) noexcept {
  const float t = std::max(height - 12.0f, 0.0f) * 0.5f;
  return (cy + t) - std::clamp(v, 0.0f, 1.0f) * 2.0f * t;
}

// The full range takes a drag of twice the control's width: on a 60-point control, 30 points to
// the right add 0.25, or 0.05 when fine.
std::optional<float> pan_drag_value(float running, float dx, float width, bool fine) noexcept {
  if (!(width > 0.0f) || !std::isfinite(dx)) return std::nullopt;
  return std::clamp(running + dx / (2.0f * width) * (fine ? 0.2f : 1.0f), 0.0f, 1.0f);
}

// Goes by the exact, case-sensitive end of the parameter's name; a name that ends otherwise gets
// the pan hints.
bool names_width(std::string_view name) noexcept { return name.ends_with("Width"); }

std::string_view pan_width_hint(std::string_view name, bool switchable) noexcept {
  if (names_width(name)) {
    return switchable ? "drag left = narrower, right = wider (middle = 100%, normal) \u00b7 double-click = type \u00b7 "
                        "alt + double-click = ON / OFF \u00b7 right-click = reset"
                      : "drag left = narrower, right = wider \u00b7 shift = fine \u00b7 double-click = type a value "
                        "(d = 100%)";
  }
  return switchable ? "drag left / right (middle = center) \u00b7 double-click = type (L30, R10, C) \u00b7 alt + "
                      "double-click = ON / OFF \u00b7 right-click = reset"
                    : "drag left/right \u00b7 shift = fine \u00b7 double-click = type a value (C = center)";
}

bool place_is_off(const EditorState& st, bool enabled, std::uint8_t code) {
  // The field holds 32 bits, and shifting by 32 or more would be undefined, so larger codes are
  // never off.
  if (!enabled || code >= 32) return false;
  // Read as digits in place: asked every frame by every strip, so no parse that allocates.
  const FieldCell* cell = st.field("place-off");
  if (cell == nullptr || cell->poisoned()) return false;
  const std::optional<std::uint32_t> bits =
      cell->with_read([](const std::string& text) -> std::optional<std::uint32_t> {
        std::uint32_t v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text has to be one number that fits. Anything else counts as no bits set, so
        // the section is not off. As an example, "6" has bits 1 and 2 set, which are EQ and
        // DYNAMICS.
        if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return v;
      });
  return bits && ((*bits >> code) & 1u) != 0;
}

bool flip_place_off(EditorState& st, std::uint8_t code) {
  if (code >= 32) return false;
  // XOR changes only this section's bit and leaves the others as they were.
  return st.edit_field<std::uint32_t>("place-off", [code](std::uint32_t& v) { v ^= std::uint32_t{1} << code; });
}

// ---- the segmented meter ----

float meter_level_db(analysis::HistoryView h, std::size_t channel) noexcept {
  // Takes the largest value of ages 0 to 11, so a short peak stays visible for several entries.
  // The floor of 0.000001 keeps the logarithm finite and makes silence read -120 dB.
  float level = 0.0f;
  for (std::uint64_t age = 0; age < 12; ++age) {
    const float v = analysis::history_view_value(h, channel, age);
    if (v > level) level = v;  // NaN and negative values compare false
  }
  return 20.0f * std::log10(std::max(level, 0.000001f));
}

int meter_lit_segments(float db, float height) noexcept {
  if (!(height > 0.0f)) return 0;
  // The scale runs from -60 to 0 dB and segments are 4 points apart. At -30 dB a 158-point meter
  // lights floor(0.5 * 158 / 4) = 19 segments; a level that is not finite lights none.
  const float f = std::isfinite(db) ? std::clamp((db + 60.0f) / 60.0f, 0.0f, 1.0f) : 0.0f;
  return static_cast<int>(std::floor(f * height / 4.0f));
}

// Converts the segment's lower edge back to dB on the same scale, so the zones keep their dB
// limits at any height. At 158 points warm begins at segment 32 and hot at 38. The height must be
// above zero, as it is divided by.
MeterZone meter_segment_zone(int i, float height) noexcept {
  const float s = 4.0f * static_cast<float>(i) / height * 60.0f - 60.0f;
  if (s > -3.0f) return MeterZone::hot;
  if (s > -12.0f) return MeterZone::warm;
  return MeterZone::normal;
}

// ---- the strips ----

namespace hist = dsp::hist;

// The last number in a row is the section's code, and it is not the row's position: HARMONY is
// fifth but has code 11. Codes must stay unique, below 32 for "place-off", and in step with
// drag_label. PITCH EDIT has no meter channel and no mix, width or pan id.
const std::array<StripRow, 14> kStripRows = {{
    {SectionKind::cleanup, "CLEANUP", "c_on", 39, "cmix", "wdcl", "pncl", 0},
    {SectionKind::eq, "EQ", "eq_on", 40, "eqmix", "wdeq", "pneq", 1},
    {SectionKind::dynamics, "DYNAMICS", "d_on", 41, "dmix", "wddy", "pndy", 2},
    {SectionKind::tune, "TUNE", "t_on", 42, "tmix", params::ParamRef::none(), params::ParamRef::none(), 3},
    {SectionKind::harmony, "HARMONY", "h_on", 32, "hsec", "wdhm", "pnhm", 11},
    {SectionKind::tone, "TONE", "e_on", 43, "emix", "wdto", "pnto", 4},
    {SectionKind::fx, "FX", "f_on", 44, "fmix", "wdfx", "pnfx", 5},
    {SectionKind::rack, "RACK", "rk_on", 45, "rkmix", "wdrk", "pnrk", 6},
    {SectionKind::doubler, "DOUBLER", "dbl_on", 46, "dblsec", "wddb", "pndb", 7},
    {SectionKind::delay, "DELAY", "dly_on", 47, "dlysec", "wddl", "pndl", 8},
    {SectionKind::reverb, "REVERB", "rev_on", 48, "revsec", "wdrv", "pnrv", 9},
    {SectionKind::imager, "IMAGER", "i_on", 49, "imix", "wdim", "pnim", 10},
    {SectionKind::kavo_arp, "KAVO ARP", "arp_on", 53, "arpmix", "wdar", "pnar", 13},
    {SectionKind::pitch_edit, "PITCH EDIT", "pe_on", std::nullopt, params::ParamRef::none(), params::ParamRef::none(),
     params::ParamRef::none(), 12},
}};

// A kind without a row falls back to the last one, so PITCH EDIT should stay last unless that
// fallback is meant to change. The reference points into the constant table and stays valid.
const StripRow& strip_row(SectionKind k) noexcept {
  for (const StripRow& r : kStripRows)
    if (r.kind == k) return r;
  return kStripRows.back();
}

// Indexed by section code, not by row order. Code 3 names both sections because HARMONY travels
// with TUNE. A code past the end gives an empty label.
std::string_view drag_label(std::uint8_t code) noexcept {
  static constexpr std::array<std::string_view, 14> kLabels = {
      "CLEANUP", "EQ",    "DYNAMICS", "TUNE + HARMONY", "TONE",    "FX",         "RACK",
      "DOUBLER", "DELAY", "REVERB",   "IMAGER",         "HARMONY", "PITCH EDIT", "KAVO ARP"};
  return code < kLabels.size() ? kLabels[code] : std::string_view{};
}

// A section whose switch parameter cannot be found counts as on.
bool strip_on(const EditorState& st, const StripRow& row) {
  const ctclap::Param* p = param_by_id(st, row.on);
  return p == nullptr || p->normalized() > 0.5;
}

// Solo narrows what is heard but does not override the switch: a soloed section that is off stays
// inaudible.
bool strip_audible(bool on, std::uint64_t solo_mask, std::uint8_t code) noexcept {
  return on && (solo_mask == 0 || (solo_mask & solo_bit(code)) != 0);
}

// Shares the width between the sections plus INPUT and OUTPUT, after 14 points of margin on each
// side and a 4-point gap between columns. A 990-point page with 12 sections gives (962 - 52) / 14
// = 65 points each. The height is fixed, whatever the page's height.
StripGeometry strip_geometry(const StoredRect& page, std::size_t sections) noexcept {
  StripGeometry g;
  const float area = page.width() - 28.0f;
  const float n = static_cast<float>(sections);
  g.width = (area - 4.0f * (n + 1.0f)) / (n + 2.0f);
  g.top = page.min_y + 48.0f;
  g.bottom = page.min_y + 372.0f;
  g.left = page.min_x + 14.0f;
  return g;
}

std::string level_text(float db) {
  // The negated test also sends NaN to "-inf".
  if (!(db > -90.0f)) return "-inf";
  return fmt::format("{:.1f}", db);
}

float pan_meter_position(float left, float right) noexcept {
  const float l = std::isfinite(left) ? std::fabs(left) : 0.0f;
  const float r = std::isfinite(right) ? std::fabs(right) : 0.0f;
  // Below this level the ratio would be mostly noise or a division by zero, so the dot rests in
  // the middle. Otherwise peaks of 0.2 left and 0.6 right give 0.4 / 0.8 = 0.5.
  if (!(std::max(l, r) > 1e-4f)) return 0.0f;
  return std::clamp((r - l) / (l + r), -1.0f, 1.0f);
}

// ---- limiter meters ----

LimiterValues limiter_values(analysis::HistoryView h) noexcept {
  LimiterValues v;
  float g = 0.0f, peak = 0.0f;
  // The peak covers twelve entries but the reduction only the first eight, so the peak is held
  // longer. NaN fails both comparisons and is passed over.
  for (std::uint64_t age = 0; age < 12; ++age) {
    const float p = analysis::history_view_value(h, hist::kOutputPeak, age);
    if (p > peak) peak = p;
    if (age < 8) {
      const float r = analysis::history_view_value(h, hist::kLimiterReduction, age);
      if (r > g) g = r;
    }
  }
  v.reduction_db = g;
  v.peak_db = 20.0f * std::log10(std::max(peak, 1e-6f));
  return v;
}

// Prints a minus whichever sign comes in: 3.27 becomes "-3.3". Amounts that would round to zero,
// and NaN, give "0.0" rather than "-0.0".
std::string reduction_text(float db) {
  if (!(std::fabs(db) >= 0.05f)) return "0.0";
  return fmt::format("-{:.1f}", std::fabs(db));
}

std::string peak_text(float db) { return level_text(db); }

std::string meter_lufs_text(float lufs) {
  if (!(lufs > -70.0f)) return "-inf";
  return fmt::format("{:.1f}", lufs);
}

PeakZone peak_zone(float db) noexcept {
  // The limits are exclusive, so exactly -1 dB is still highlight and exactly -6 dB still accent.
  if (db > -1.0f) return PeakZone::red;
  if (db > -6.0f) return PeakZone::highlight;
  return PeakZone::accent;
}

// Measures down from 0 dB: with a floor of -60, -15 gives 0.25 and the floor itself gives 1. A
// value that is not finite counts as being at the floor.
float meter_fraction(float v, float floor_db) noexcept {
  if (!std::isfinite(v) || !(floor_db < 0.0f)) return 1.0f;
  return std::clamp(v / floor_db, 0.0f, 1.0f);
}

// ---- output history views ----

const std::array<OutView, 5> kOutViews = {{
    {"LEVEL", "One color: how loud the output is over the last 4 seconds."},
    {"BANDS",
     "Each bar is split into the five frequency regions, so you see how much low end, mids and highs make up the "
     "level."},
    {"COLOR",
     "Each bar is colored by how bright the sound is at that moment: violet/blue = dark and bassy, green = balanced "
     "mids, amber/pink = bright and airy."},
    {"LINES", "One line per frequency region, so you can follow lows, mids and highs separately over time."},
    {"SPECTRUM", "Spectrogram: time left to right, low notes at the bottom, highs at the top. Brighter = louder."},
}};

// region_of depends on the upper limits rising. The position of a region is also its channel
// offset in the history and its place on column_colour's scale, so reordering the rows affects all
// of these.
const std::array<Region, 5> kRegions = {{
    {"LOW SHELF", 20.0f, 100.0f, {150, 90, 255}},
    {"LOWS", 100.0f, 400.0f, {60, 140, 255}},
    {"MIDS", 400.0f, 2500.0f, {60, 210, 140}},
    {"HIGHS", 2500.0f, 8000.0f, {255, 190, 60}},
    {"HIGH SHELF", 8000.0f, 20000.0f, {255, 100, 170}},
}};

// A stored number that is too large falls back to the last view instead of indexing past
// kOutViews.
std::size_t shown_out_view(std::uint64_t v) noexcept { return static_cast<std::size_t>(std::min<std::uint64_t>(v, 4)); }

// 65 edges enclose 64 bands, each about 1.114 times as wide as the one before; edge 32 is about
// 632 Hz. The table is built on the first call and then reused.
const std::array<float, 65>& spectrum_edges() noexcept {
  static const std::array<float, 65> edges = [] {
    std::array<float, 65> e{};
    for (std::size_t i = 0; i < e.size(); ++i)
      e[i] = static_cast<float>(20.0 * std::pow(1000.0, static_cast<double>(i) / 64.0));
    return e;
  }();
  return edges;
}

// Only upper limits are tested, so anything below 20 Hz falls in the first region and anything
// from 8 kHz up in the last.
std::size_t region_of(float hz) noexcept {
  for (std::size_t r = 0; r < kRegions.size(); ++r)
    if (hz < kRegions[r].hi) return r;
  return kRegions.size() - 1;
}

namespace {
// The regions' powers and their sum; a missing level counts 0.
float region_powers(std::span<const float, 5> levels, std::array<float, 5>& p) noexcept {
  float total = 0.0f;
  for (std::size_t r = 0; r < 5; ++r) {
    const float l = std::isfinite(levels[r]) ? levels[r] : 0.0f;
    p[r] = l * l;
    total += p[r];
  }
  return total;
}
}  // namespace

std::optional<std::array<float, 5>> band_split(std::span<const float, 5> levels, float bar) noexcept {
  std::array<float, 5> p{};
  const float total = region_powers(levels, p);
  if (!(total > 1e-12f)) return std::nullopt;
  // Shares follow power, not level: levels of 0.4 and 0.2 with the rest silent split a 100-point
  // bar into 80 and 20.
  for (float& v : p) v = bar * v / total;
  return p;
}

std::optional<Rgb> column_colour(std::span<const float, 5> levels) noexcept {
  std::array<float, 5> p{};
  const float total = region_powers(levels, p);
  if (!(total > 1e-12f)) return std::nullopt;
  float sum = 0.0f, weighted = 0.0f;
  for (std::size_t r = 0; r < 5; ++r) {
    const float a = std::sqrt(p[r]);
    sum += a;
    weighted += static_cast<float>(r) * a;
  }
  // c is the average region index weighted by level. The next line stretches it around 1.8, which
  // maps to the middle colour; c = 1 gives t = 0.24, a blend 24% of the way from the first colour
  // to the second.
  const float c = weighted / std::max(sum, 1e-9f);
  const float t = std::clamp((c - 1.8f) * 2.2f + 2.0f, 0.0f, 4.0f);
  const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), 4);
  // At t = 4 both indices are 4 and the fraction is 0, so the blend never reads past the table.
  const std::size_t j = std::min<std::size_t>(i + 1, 4);
  const float f = t - static_cast<float>(i);
  Rgb out{};
  for (std::size_t ch = 0; ch < 3; ++ch) {
    const float a = kRegions[i].colour[ch], b = kRegions[j].colour[ch];
    out[ch] = static_cast<std::uint8_t>(std::clamp(a + (b - a) * f, 0.0f, 255.0f));
  }
  return out;
}

std::optional<float> reduction_line(float g, float height) noexcept {
  if (!(g > 0.05f)) return std::nullopt;
  // The mark reaches at most half the graph, at 12 dB or more: 3 dB on a 200-point graph gives 25
  // points.
  return height * std::min(g / 12.0f, 1.0f) * 0.5f;
}

// Expects a linear level, not dB: 0.1 is -20 dB and lands two thirds of the way up. Zero and
// negative input are raised to the floor and land on the bottom edge.
float level_y(float linear, float top, float bottom) noexcept {
  const float db = 20.0f * std::log10(std::max(linear, 1e-6f));
  return bottom - (bottom - top) * std::clamp((db + 60.0f) / 60.0f, 0.0f, 1.0f);
}

std::string history_readout(float reduction_db, float lufs) {
  return fmt::format("limiter {} dB \u00b7 loudness {:.1f} LUFS", reduction_text(reduction_db),
                     std::isfinite(lufs) ? lufs : 0.0f);
}

float spectrum_brightness(float db) noexcept {
  if (!std::isfinite(db)) return 0.0f;
  // -90 dB is black and -20 dB is full brightness, so -55 gives 0.5. The 0.04 limit in
  // spectrum_graph therefore hides cells below about -87 dB.
  return std::clamp((db + 90.0f) / 70.0f, 0.0f, 1.0f);
}

}  // namespace kavo::editor
