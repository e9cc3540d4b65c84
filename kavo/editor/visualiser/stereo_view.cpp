/*
 * Draws the stereo strip from left to right: scope, mono check, then width bars. One read of the
 * output ring yields both the pairs for the dots and the sums for the correlation, so that read
 * comes before any of the drawing that depends on it. The smoothed correlation lives in the page
 * state and moves on once per drawn frame. The width bars come from the parameters alone, and a
 * low strip drops the scope and moves them beside the mono check.
 */
#include "kavo/editor/visualiser/stereo_view.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_page.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/stereo_rules.h"
#include "kavo/editor/visualiser/view_rules.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {
namespace {

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// The fallback stands in when the id has no parameter, so the view still draws with plausible
// settings.
float plain_of(const EditorState& st, ParamRef id, float fallback) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : fallback;
}

constexpr Colour kLossRed{230, 70, 80, 255};

}  // namespace

void stereo_image_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const float L = r.min_x, T = r.min_y, H0 = r.height();
  const bool compact = vis::stereo_compact(H0);
  const Painter p = window_painter();
  const std::array<LegendEntry, 2> legend{
      {{"VECTORSCOPE", slot_colour(Slot::accent2)}, {"MONO SAFETY", slot_colour(Slot::accent1)}}};
  view_panel(p, r, "STEREO IMAGE", legend);

  StereoViewState& vs = page_state<ViewPageState>(st).stereo;
  // Emptied before the analysis is tested, so without analysis the scope shows no dots left from
  // an earlier frame.
  vs.pairs.clear();
  vis::ScopeSums sums;
  if (st.shared && st.shared->analysis) {
    const analysis::SharedAnalysis& a = *st.shared->analysis;
    vis::scope_pairs(a.out_ring_left, a.out_ring_right, a.out_ring_pos.load(std::memory_order_relaxed),
                     analysis::kOutRingSize, vs.pairs, sums);
  }

  // The scope: a square as tall as the panel allows; none in the compact layout.
  const float S = compact ? 0.0f : std::max(H0 - 28.0f, 0.0f);
  const StoredRect sq{L + 10.0f, T + 20.0f, L + 10.0f + S, T + 20.0f + S};
  if (!compact && S > 0.0f) {
    const float cx = (sq.min_x + sq.max_x) * 0.5f, cy = (sq.min_y + sq.max_y) * 0.5f;
    p.list->AddRectFilled(at(sq.min_x, sq.min_y), at(sq.max_x, sq.max_y), toolkit_colour(Slot::edges, 25), 4.0f);
    p.list->AddLine(at(cx, sq.min_y), at(cx, sq.max_y), toolkit_colour(Slot::text_dim, 50), 1.0f);
    p.list->AddLine(at(sq.min_x, cy), at(sq.max_x, cy), toolkit_colour(Slot::text_dim, 30), 1.0f);
    paint_text_str(p, kLeftCentre, "L", FontId{8.0f}, slot_colour(Slot::text_dim),
                   at(sq.min_x + 4.0f, sq.min_y + 6.0f));
    paint_text_str(p, kRightCentre, "R", FontId{8.0f}, slot_colour(Slot::text_dim),
                   at(sq.max_x - 4.0f, sq.min_y + 6.0f));
    // A peak in one channel alone lands 0.45 × 0.7071, about 0.32 of the side, from the centre
    // both upwards and sideways.
    const float k = S * 0.45f / sums.peak;
    const ImU32 dot = toolkit_colour(Slot::accent2, 120);
    // Every second pair is drawn, which halves the circles; the correlation uses the sums and is
    // not affected by this step.
    for (std::size_t i = 0; i < vs.pairs.size(); i += 2) {
      const PlotPoint d = vis::scope_dot(vs.pairs[i].x, vs.pairs[i].y, cx, cy, k);
      // Not-a-number pairs fail these tests too and are left out.
      if (d.x >= sq.min_x && d.x <= sq.max_x && d.y >= sq.min_y && d.y <= sq.max_y)
        p.list->AddCircleFilled(at(d.x, d.y), 1.0f, dot, 4);
    }
  }

  // The mono check.
  vs.mono_correlation = vis::smooth_correlation(vs.mono_correlation, vis::scope_correlation(sums));
  const float m = vs.mono_correlation;
  const float MX = sq.max_x + 14.0f, MT = T + (compact ? 30.0f : 34.0f);
  paint_text_str(p, kLeftCentre, "MONO SAFETY (correlation)", FontId{9.0f}, slot_colour(Slot::text_dim),
                 at(MX, MT - 7.0f));
  p.list->AddRectFilled(at(MX, MT), at(MX + 220.0f, MT + 12.0f), toolkit_colour(Slot::meter_track), 4.0f);
  // The red half covers correlations from -1 to 0, the range whose verdict is a loss.
  p.list->AddRectFilled(at(MX, MT), at(MX + 110.0f, MT + 12.0f), imgui_colour(kLossRed, 50), 4.0f);
  const vis::MonoRisk risk = vis::mono_marker(m);
  const Colour marker = risk == vis::MonoRisk::safe      ? slot_colour(Slot::accent1)
                        : risk == vis::MonoRisk::caution ? slot_colour(Slot::highlight)
                                                         : kLossRed;
  // The bar is 220 wide with zero at its middle: m = 0.5 puts the marker at MX + 165.
  p.list->AddCircleFilled(at(MX + 110.0f + std::clamp(m, -1.0f, 1.0f) * 110.0f, MT + 6.0f), 6.0f, imgui_colour(marker));
  paint_text_str(p, kLeftCentre, "-1", FontId{8.0f, Family::monospace}, slot_colour(Slot::text_dim),
                 at(MX, MT + 20.0f));
  paint_text_str(p, kRightCentre, "+1", FontId{8.0f, Family::monospace}, slot_colour(Slot::text_dim),
                 at(MX + 220.0f, MT + 20.0f));
  paint_text_str(p, kLeftCentre, vis::mono_verdict(m), FontId{10.0f}, slot_colour(Slot::text),
                 at(MX + 230.0f, MT + 6.0f));

  // Width by frequency.
  const StoredRect area{compact ? MX + 380.0f : MX, T + (compact ? 20.0f : 62.0f), r.max_x - 12.0f,
                        r.max_y - (compact ? 8.0f : 10.0f)};
  // Comes after the mono check, so a strip too narrow for the bars still shows that. A NaN size
  // leaves here as well.
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  const auto x_of = [&](float hz) { return vis::log_freq_x(hz, area.min_x, area.max_x); };
  draw_eq_band_tag(p, area, x_of, false);
  const bool on = plain_of(st, "i_on", 1.0f) > 0.5f;
  const auto bands =
      vis::width_bands(on, plain_of(st, "xlow", 250.0f), plain_of(st, "xhigh", 4000.0f), plain_of(st, "wlow", 100.0f),
                       plain_of(st, "wmid", 100.0f), plain_of(st, "whigh", 100.0f));
  const float mid_y = (area.min_y + area.max_y) * 0.5f;
  for (const vis::WidthBand& b : bands) {
    // Two points are taken off each end, which leaves a gap of four between neighbouring bands.
    const float x0 = x_of(b.from) + 2.0f, x1 = x_of(b.to) - 2.0f;
    const float half = vis::width_half_height(b.width, area.height());
    // The geometric mean is the band's middle on a logarithmic axis: 250 to 4000 Hz gives 1000 Hz,
    // and that frequency picks the colour.
    const auto& rgb = eq::kRegions[vis::region_of_hz(std::sqrt(b.from * b.to))].rgb;
    // A width of 0 % draws no bar, but the label below is still painted on the centre line.
    if (x1 > x0 && half > 0.0f)
      p.list->AddRectFilled(at(x0, mid_y - half), at(x1, mid_y + half),
                            imgui_colour(Colour{rgb[0], rgb[1], rgb[2], 110}), 4.0f);
    paint_text(p, kCentreCentre, vis::width_label(b), FontId{9.0f}, slot_colour(Slot::text),
               at((x0 + x1) * 0.5f, mid_y));
  }
  paint_text_str(p, kLeftCentre, "width by frequency (100% = as recorded, 0% = mono)", FontId{8.0f},
                 slot_colour(Slot::text_dim), at(area.min_x + 2.0f, area.max_y - 6.0f));
}

}  // namespace kavo::editor
