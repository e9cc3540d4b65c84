// LIMIT, PEAK and LUFS in the OUTPUT panel: what the output stage is doing, read only.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/editor/buttons.h"
#include "kavo/editor/mixer/mixer_page.h"
#include "kavo/editor/mixer/strip_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/history_series.h"

namespace kavo::editor {
namespace {

// Tick levels in dB from the top of the track downwards. limiter_meters passes the element counts
// by hand, so changing the size of a table means changing its call too.
constexpr std::array<float, 5> kLimitTicks = {0, -6, -12, -18, -24};
constexpr std::array<float, 6> kPeakTicks = {0, -12, -24, -36, -48, -60};
constexpr std::array<float, 6> kLufsTicks = {0, -14, -24, -36, -48, -60};
constexpr std::string_view kLimiterHelp =
    "LIMIT = how much the limiter is pulling down \u00b7 PEAK = final peak level (yellow line = ceiling) \u00b7 LUFS "
    "= short-term loudness (line at -14 = typical streaming level)";

}  // namespace

// Draws one column: the label on top, a track 12 wide at the right with its ticks to the left, and
// the value text below. floor_db is the level at the foot of the scale and must be below zero,
// since the hanging bar divides by its negation. The value text takes the bar's colour.
void meter_column(const Painter& p, const StoredRect& r, std::string_view label, bool from_top, Colour bar, float value,
                  float floor_db, MeterTicks ticks, std::string_view value_text, std::optional<MeterMarker> marker) {
  ImDrawList& dl = *p.list;
  const float cx = (r.min_x + r.max_x) * 0.5f;
  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(p, kCentreCentre, label, FontId{9.0f}, dim, ImVec2(cx, r.min_y + 6.0f));
  const StoredRect t{r.max_x - 16.0f, r.min_y + 16.0f, r.max_x - 4.0f, r.max_y - 16.0f};
  const float h = t.height();
  dl.AddRectFilled(ImVec2(t.min_x, t.min_y), ImVec2(t.max_x, t.max_y), toolkit_colour(Slot::meter_track), 3.0f);
  for (int i = 0; i < ticks.count; ++i) {
    const float v = ticks.values[i];
    const float y = t.min_y + meter_fraction(v, floor_db) * h;
    dl.AddLine(ImVec2(t.min_x - 4.0f, y), ImVec2(t.min_x - 1.0f, y), imgui_colour(dim), 1.0f);
    paint_text_fmt(p, kRightCentre, FontId{7.5f, Family::monospace}, dim, ImVec2(t.min_x - 6.0f, y), "{:.0f}", v);
  }
  // A value that is not finite draws no bar, while the ticks, the marker and the text still
  // appear.
  if (std::isfinite(value)) {
    float a = t.min_y, b = t.max_y;
    if (from_top) {
      // The bar hangs from the top and grows with the size of the value, whatever its sign. With a
      // floor of -24, a reduction of -6 fills a quarter of the track and -30 is capped at the full
      // height.
      b = t.min_y + std::min(std::fabs(value) / -floor_db, 1.0f) * h;
    } else {
      a = t.min_y + meter_fraction(value, floor_db) * h;
    }
    // Bars of half a point or less are skipped.
    if (b - a > 0.5f) dl.AddRectFilled(ImVec2(t.min_x, a), ImVec2(t.max_x, b), imgui_colour(bar), 3.0f);
  }
  // Drawn after the bar and 2 wider on each side, so the line stays visible when the bar passes
  // it.
  if (marker) {
    const float y = t.min_y + meter_fraction(marker->value, floor_db) * h;
    dl.AddLine(ImVec2(t.min_x - 2.0f, y), ImVec2(t.max_x + 2.0f, y), imgui_colour(marker->colour), 1.5f);
  }
  paint_text_str(p, kCentreCentre, value_text, FontId{9.0f, Family::monospace}, bar, ImVec2(cx, r.max_y - 6.0f));
}

void limiter_meters(EditorState& st, const StoredRect& r) {
  // The negated comparisons also turn away a rectangle whose size is NaN.
  if (!(r.height() >= 70.0f) || !(r.width() > 0.0f)) return;
  const Painter p = window_painter();
  p.list->AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), toolkit_colour(Slot::screens), 8.0f);
  const LimiterValues v = limiter_values(shown_history(st));
  // Without shared state the reading is -70, below this column's -60 floor. Relaxed order is
  // enough for a single number that is only displayed.
  const float lufs = st.shared ? st.shared->published.display.lufs_short.load(std::memory_order_relaxed) : -70.0f;
  const ctclap::Param* ceil = param_by_id(st, "ceil");
  // If the parameter is not found, the ceiling line stands at 0 dB.
  const float ceiling = ceil != nullptr ? static_cast<float>(ceil->plain()) : 0.0f;
  const float j = r.width() / 3.0f;
  // Splits the panel into thirds with a small margin. At a width of 150 each third is 50, so
  // column 1 runs from 52 to 98 measured from the panel's left edge.
  auto column = [&](int k) {
    const float left = r.min_x + 2.0f + static_cast<float>(k) * j;
    return StoredRect{left, r.min_y + 4.0f, left + j - 4.0f, r.max_y - 4.0f};
  };
  const Colour red{240, 80, 80, 255};
  meter_column(p, column(0), "LIMIT", true, red, v.reduction_db, -24.0f, {kLimitTicks.data(), 5},
               reduction_text(v.reduction_db), std::nullopt);
  const PeakZone z = peak_zone(v.peak_db);
  const Colour peak_colour = z == PeakZone::red         ? red
                             : z == PeakZone::highlight ? slot_colour(Slot::highlight)
                                                        : slot_colour(Slot::accent1);
  meter_column(p, column(1), "PEAK", false, peak_colour, v.peak_db, -60.0f, {kPeakTicks.data(), 6},
               peak_text(v.peak_db), MeterMarker{ceiling, slot_colour(Slot::highlight)});
  meter_column(p, column(2), "LUFS", false, slot_colour(Slot::accent2), lufs, -60.0f, {kLufsTicks.data(), 6},
               meter_lufs_text(lufs), MeterMarker{-14.0f, with_alpha(slot_colour(Slot::text), 140)});
  // One button area covers all three meters, so they share a help line. Only its hover is used and
  // a click does nothing.
  const ButtonResponse b = button_behaviour(ImGui::GetID("limmeters"), r);
  if (b.hovered) st.help_line = kLimiterHelp;
}

}  // namespace kavo::editor
