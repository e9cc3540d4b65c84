// The output history views under the MIXER's strips: LEVEL, BANDS, COLOR and LINES from the
// history ring, one value per screen column, and SPECTRUM, a spectrogram of the chain output
// made here from the scope ring.
#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/mixer/mixer_page.h"
#include "kavo/editor/mixer/mixer_state.h"
#include "kavo/editor/mixer/strip_rules.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/plots/plot_math.h"
#include "kavo/library/user_settings.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;
using analysis::ColumnReduction;

Colour rgb(const Rgb& c, std::uint8_t a = 255) { return Colour{c[0], c[1], c[2], a}; }

// Places the buttons from the right edge leftwards, so the loop runs backwards to keep kOutViews
// in reading order. The width is estimated from the label length: "LEVEL" gets 5 * 6.4 + 18 = 50
// points. The k-- > 0 form lets the unsigned index reach 0 and stop without wrapping.
void view_buttons(EditorState& st, const StoredRect& box) {
  float right = box.max_x - 8.0f;
  for (std::size_t k = kOutViews.size(); k-- > 0;) {
    const OutView& v = kOutViews[k];
    const float w = static_cast<float>(v.label.size()) * 6.4f + 18.0f;
    const StoredRect b{right - w, box.min_y + 3.0f, right, box.min_y + 20.0f};
    right -= w + 4.0f;
    const ButtonResponse r = rect_button(b, v.label, shown_out_view(st.out_view) == k, slot_colour(Slot::accent2));
    if (r.hovered) st.help_line = fmt::format("Output view {}: {}", v.label, v.description);
    if (r.clicked) {
      // Set in the editor state for immediate use and also written to the user settings.
      // output_history_views reads the state again after the buttons, so the graph changes in the
      // same frame.
      st.out_view = k;
      library::set_ui_setting("out_view", k);
    }
  }
}

// The array holds exactly the longest case: five regions plus LIMITER and LUFS. A further entry
// needs a larger array. SPECTRUM leaves out the last two because its graph does not draw them.
void legend(const Painter& p, const StoredRect& box, std::size_t view) {
  std::array<LegendEntry, 7> items{};
  std::size_t n = 0;
  if (view == 0) {
    items[n++] = {"LEVEL", slot_colour(Slot::accent2)};
  } else {
    for (const Region& r : kRegions) items[n++] = {r.name, rgb(r.colour)};
  }
  if (view != 4) {
    items[n++] = {"LIMITER", rgb(kLimiterRed)};
    items[n++] = {"LUFS", slot_colour(Slot::highlight)};
  }
  view_panel(p, box, "OUTPUT \u00b7 last 4 s", std::span<const LegendEntry>(items.data(), n));
}

// Draws views 0 to 3 with one value per screen column. Bars and limiter marks go down first, then
// the region lines, the loudness line and the read-out on top of them.
void history_graph(EditorState& st, const Painter& p, const StoredRect& g, std::size_t view) {
  draw_db_grid(p, g, -60.0f);
  // At least one column is kept, so the lookups of the newest value at n - 1 stay in range.
  const auto n = static_cast<std::size_t>(std::max(1.0f, std::floor(g.width())));
  // Taking the largest value per column keeps a short peak visible when several history entries
  // share a column. Loudness takes the newest entry instead.
  const auto level = history_column_series(st, hist::kOutputPeak, ColumnReduction::largest, n);
  const auto gr = history_column_series(st, hist::kLimiterReduction, ColumnReduction::largest, n);
  const auto lufs = history_column_series(st, hist::kShortTermLoudness, ColumnReduction::newest, n);
  std::array<std::vector<float>, 5> bands;
  if (view != 0)
    for (std::size_t r = 0; r < 5; ++r)
      bands[r] = history_column_series(st, hist::kOutputBand + r, ColumnReduction::largest, n);
  std::array<std::vector<PlotPoint>, 5> lines;
  ImDrawList& dl = *p.list;
  const float h = g.height();
  const ImU32 level_col = toolkit_colour(Slot::accent2, 150);
  const ImU32 red = imgui_colour(rgb(kLimiterRed, 180));
  for (std::size_t c = 0; c < n; ++c) {
    const float L = level[c];
    // A NaN level marks a column without data; nothing is drawn there, not even the limiter mark.
    if (std::isnan(L)) continue;
    const float x = g.min_x + static_cast<float>(c) + 0.5f;
    const float y = level_y(L, g.min_y, g.max_y);
    std::array<float, 5> lv{};
    if (view != 0)
      for (std::size_t r = 0; r < 5; ++r) lv[r] = bands[r][c];
    if (view == 0) {
      dl.AddLine(ImVec2(x, y), ImVec2(x, g.max_y), level_col, 1.0f);
    } else if (view == 1) {
      // The second argument is the full height of the level bar, so the five pieces stack up to
      // exactly the bar that the LEVEL view would draw.
      const auto split = band_split(lv, g.max_y - y);
      if (!split) continue;
      float base = g.max_y;
      for (std::size_t r = 0; r < 5; ++r) {
        const float seg = (*split)[r];
        if (seg > 0.05f)
          dl.AddLine(ImVec2(x, base), ImVec2(x, base - seg), imgui_colour(rgb(kRegions[r].colour, 210)), 1.0f);
        // The base moves up even when a piece was too thin to draw, so the pieces above it keep
        // their places.
        base -= seg;
      }
    } else if (view == 2) {
      const auto col = column_colour(lv);
      if (!col) continue;
      dl.AddLine(ImVec2(x, g.max_y), ImVec2(x, y), imgui_colour(rgb(*col, 200)), 1.0f);
    } else {
      dl.AddLine(ImVec2(x, y), ImVec2(x, g.max_y), toolkit_colour(Slot::text, 7), 1.0f);
      for (std::size_t r = 0; r < 5; ++r) {
        const float v = lv[r];
        const bool ok = std::isfinite(v) && v > 1e-6f;
        // A missing or nearly silent level is stored as a NAN height rather than left out, so the
        // gap stays in the series at its own x.
        lines[r].push_back({x, ok ? level_y(v, g.min_y, g.max_y) : NAN});
      }
    }
    if (const auto hang = reduction_line(gr[c], h))
      dl.AddLine(ImVec2(x, g.min_y), ImVec2(x, g.min_y + *hang), red, 1.0f);
  }
  if (view == 3)
    for (std::size_t r = 0; r < 5; ++r) draw_polyline(p, lines[r], rgb(kRegions[r].colour), 1.6f);
  std::vector<PlotPoint> loud;
  loud.reserve(n);
  // Loudness uses the same scale as the bars, -60 at the bottom and 0 at the top: -14 LUFS lands
  // about 77% of the way up. Values from -70 to -60 lie on the bottom edge, while lower ones and
  // NaN add no point.
  for (std::size_t c = 0; c < n; ++c)
    if (lufs[c] > -70.0f)
      loud.push_back(
          {g.min_x + static_cast<float>(c), g.max_y - h * std::clamp((lufs[c] + 60.0f) / 60.0f, 0.0f, 1.0f)});
  draw_polyline(p, loud, slot_colour(Slot::highlight), 2.0f);
  const float newest_gr = n > 0 && std::isfinite(gr[n - 1]) ? gr[n - 1] : 0.0f;
  const float newest_lufs = n > 0 && std::isfinite(lufs[n - 1]) ? lufs[n - 1] : 0.0f;
  paint_text_str(p, kRightCentre, history_readout(newest_gr, newest_lufs), FontId{10.0f, Family::monospace},
                 slot_colour(Slot::text), ImVec2(g.max_x - 6.0f, g.min_y + 10.0f));
}

void spectrum_graph(EditorState& st, const Painter& p, const StoredRect& g) {
  // This local name hides the namespace alias hist; here it means the spectra kept in the page
  // state between frames.
  auto& hist = page_state<MixerPageState>(st).spectrum;
  const double now = ImGui::GetTime();
  const analysis::SharedAnalysis* a = st.shared ? st.shared->analysis.get() : nullptr;
  update_spectrum_history(hist, now, [a] {
    // Without analysis data the history is fed silent bands, so the graph has entries but no
    // bright cells.
    if (a == nullptr) return std::vector<float>(64, kSilentBandDb);
    // The lower limit keeps a sample rate that is still zero out of the band calculation.
    const float rate = std::max(a->sample_rate.load(std::memory_order_relaxed), 8000.0f);
    return band_levels_db(a->tap_out_ring, a->tap_ring_pos.load(std::memory_order_relaxed), 2048, spectrum_edges(),
                          rate);
  });
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(ImVec2(g.min_x, g.min_y), ImVec2(g.max_x, g.max_y), IM_COL32(4, 4, 10, 255), 4.0f);
  const float rh = g.height() / 64.0f, width = g.width();
  const auto& edges = spectrum_edges();
  // One mesh: every cell is two triangles written straight into the list.
  std::size_t cells = 0;
  for (const SpectrumEntry& e : hist)
    for (const float v : e.bands) cells += spectrum_brightness(v) >= 0.04f ? 1 : 0;
  if (cells > 0) {
    dl.PrimReserve(static_cast<int>(cells * 6), static_cast<int>(cells * 4));
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < hist.size(); ++i) {
      const SpectrumEntry& e = hist[i];
      // Age becomes distance from the right edge, with 4 s spanning the full width: an entry 1 s
      // old starts a quarter of the width in from the right. Each entry reaches to the start of
      // the next, and the newest reaches the edge.
      float x0 = g.max_x - static_cast<float>((now - e.time) / 4.0) * width;
      const float x1 =
          i + 1 < hist.size() ? g.max_x - static_cast<float>((now - hist[i + 1].time) / 4.0) * width : g.max_x;
      const bool shown = x1 > g.min_x;
      x0 = std::max(x0, g.min_x);
      for (std::size_t b = 0; b < e.bands.size() && b < 64; ++b) {
        const float s = spectrum_brightness(e.bands[b]);
        if (s < 0.04f) continue;
        // A band takes the colour of the region that holds its lower edge, even if the band
        // crosses into the next one.
        const Rgb& rc = kRegions[region_of(edges[b])].colour;
        // The power darkens middling levels more than loud ones: a brightness of 0.5 becomes about
        // 0.38, while 1 stays 1.
        const float k = std::pow(s, 1.4f);
        const ImU32 col =
            IM_COL32(static_cast<int>(rc[0] * k), static_cast<int>(rc[1] * k), static_cast<int>(rc[2] * k), 255);
        const float yb = g.max_y - static_cast<float>(b) * rh;
        // Cells of entries scrolled out are reserved but collapsed to nothing.
        const float l = shown ? x0 : g.min_x, rr = shown ? x1 + 0.5f : g.min_x;
        dl.PrimRect(ImVec2(l, yb - rh - 0.5f), ImVec2(rr, yb), col);
        ++drawn;
      }
    }
    (void)drawn;
  }
  constexpr std::array<float, 10> kGrid = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
  for (const float f : kGrid) {
    // Matches the spacing of spectrum_edges, three decades from 20 Hz to 20 kHz, so the lines
    // agree with the cells: 200 Hz is a third of the way up and 2 kHz two thirds.
    const float y = g.max_y - std::log10(f / 20.0f) / 3.0f * g.height();
    dl.AddLine(ImVec2(g.min_x, y), ImVec2(g.max_x, y), toolkit_colour(Slot::edges, 40), 1.0f);
    dl.AddLine(ImVec2(g.min_x, y), ImVec2(g.min_x + 8.0f, y), toolkit_colour(Slot::text_dim), 1.0f);
    // Labels are kept 5 points inside the graph. Below 10 points of height the two limits would
    // cross, which std::clamp does not allow, so the middle is used.
    const float ly = g.height() >= 10.0f ? std::clamp(y, g.min_y + 5.0f, g.max_y - 5.0f) : (g.min_y + g.max_y) * 0.5f;
    if (f < 1000.0f) {
      paint_text_fmt(p, kLeftCentre, FontId{9.0f, Family::monospace}, slot_colour(Slot::text_dim),
                     ImVec2(g.min_x + 11.0f, ly), "{:.0f} Hz", f);
    } else {
      paint_text_fmt(p, kLeftCentre, FontId{9.0f, Family::monospace}, slot_colour(Slot::text_dim),
                     ImVec2(g.min_x + 11.0f, ly), "{:.0f}k Hz", f / 1000.0f);
    }
  }
}

}  // namespace

void output_history_views(const PageCall& c, const StoredRect& box) {
  EditorState& st = c.st;
  // The graph is inset by 20 points across and 36 down, so a box that passes this test leaves it a
  // positive size.
  if (!(box.width() > 20.0f && box.height() > 36.0f)) return;
  const std::size_t view = shown_out_view(st.out_view);
  const Painter p = window_painter();
  legend(p, box, view);
  ImGui::PushID("out_views");
  view_buttons(st, box);
  ImGui::PopID();
  const StoredRect g{box.min_x + 10.0f, box.min_y + 26.0f, box.max_x - 10.0f, box.max_y - 10.0f};
  if (shown_out_view(st.out_view) == 4) {
    spectrum_graph(st, p, g);
  } else {
    history_graph(st, p, g, shown_out_view(st.out_view));
  }
}

}  // namespace kavo::editor
