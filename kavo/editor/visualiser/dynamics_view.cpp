// The dynamics strip: what the compressors, multiband, rider and SMOOTH did over the last
// seconds, drawn from the engine's history and SMOOTH's published regions.
#include "kavo/editor/visualiser/dynamics_view.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/dynamics_view_rules.h"
#include "kavo/editor/visualiser/dynamics_view_state.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;
using vis::DynTab;

// Fixed colours, independent of the theme slots. The graphs and the legends both take them from
// here, which keeps the two in step.
constexpr Colour kRed{240, 80, 80, 255};
constexpr Colour kCyan{80, 220, 255, 255};
constexpr Colour kBlue{60, 140, 255, 255};
constexpr Colour kGreen{60, 210, 140, 255};
constexpr Colour kAmber{255, 190, 60, 255};

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// Gives the parameter's plain value, in its own units. An id that isn't found reads as 0, so a
// switch asked for through on() then counts as off.
float value(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : 0.0f;
}
bool on(const EditorState& st, ParamRef id) { return value(st, id) > 0.5f; }

// Index 0 is the latest entry of the channel. The result can be NaN while nothing has been
// measured, and the text and level helpers it is passed to handle that.
float newest(const analysis::HistoryView& h, std::size_t channel) {
  return analysis::history_view_value(h, channel, 0);
}

// Paints `text` turned a quarter turn counter-clockwise about its centre at `centre`: the
// glyphs are laid out level, then their vertices are turned in place.
void paint_text_upright(const Painter& p, std::string_view text, FontId font, Colour colour, ImVec2 centre) {
  ImDrawList& dl = *p.list;
  // The vertex count before the text is laid out marks where its glyphs begin, so the loop turns
  // these alone and leaves earlier drawing in the list untouched.
  const int first = dl.VtxBuffer.Size;
  paint_text_str(p, kCentreCentre, text, font, colour, centre);
  for (int i = first; i < dl.VtxBuffer.Size; ++i) {
    ImVec2& v = dl.VtxBuffer[i].pos;
    const float dx = v.x - centre.x, dy = v.y - centre.y;
    // With y growing downwards, a vertex 10 to the right of the centre (dx 10, dy 0) lands 10
    // above it, so the text reads from bottom to top. Both offsets are taken before the vertex is
    // overwritten.
    v = ImVec2(centre.x + dy, centre.y - dx);
  }
}

// ---- the shared layout of DYNAMICS, MULTIBAND and VOCAL RIDER ----

void transfer_box(const Painter& p, const EditorState& st, const StoredRect& r, const analysis::HistoryView& h,
                  float side) {
  const StoredRect box{r.min_x + 10.0f, r.min_y + 20.0f, r.min_x + 10.0f + side, r.min_y + 20.0f + side};
  p.list->AddRectFilled(at(box.min_x, box.min_y), at(box.max_x, box.max_y), toolkit_colour(Slot::edges, 25));
  // The diagonal is where output equals input; the gap between it and a curve is the reduction at
  // that input level.
  p.list->AddLine(at(box.min_x, box.max_y), at(box.max_x, box.min_y), toolkit_colour(Slot::text_dim, 60), 1.0f);
  const float thr = value(st, "thr"), ratio = value(st, "ratio");
  // Runs to 60, the span of the box in whole dB, since the floor is -60.
  const IndexRange whole_db{0, static_cast<int>(-vis::kTransferFloorDb)};
  draw_polyline(p, compressor_curve_points(box, vis::kTransferFloorDb, thr, ratio, whole_db),
                slot_colour(Slot::accent2), 2.0f);
  if (on(st, "c2_on"))
    draw_polyline(p,
                  compressor_curve_points(box, vis::kTransferFloorDb, value(st, "thr2"), value(st, "ratio2"), whole_db),
                  with_alpha(slot_colour(Slot::accent3), 160), 1.2f);
  // The dot is placed with the first compressor's threshold and ratio, so it rides on that curve
  // even while the second one is drawn. There is no dot when the input is at or below the floor or
  // unknown.
  if (const auto dot = vis::live_dot(box, newest(h, hist::kDynamicsIn), thr, ratio)) {
    p.list->AddCircleFilled(at(dot->x, dot->y), 5.0f, toolkit_colour(Slot::highlight), 16);
    p.list->AddCircle(at(dot->x, dot->y), 8.0f, toolkit_colour(Slot::highlight, 120), 20, 1.0f);
  }
  paint_text_str(p, kCentreCentre, "in > out", FontId{8.0f}, slot_colour(Slot::text_dim),
                 at((box.min_x + box.max_x) * 0.5f, box.max_y - 6.0f));
}

void dynamics_side_list(const Painter& p, const EditorState& st, const StoredRect& r, const analysis::HistoryView& h) {
  // The list starts 180 points from the right edge and the graphs stop at 190, which leaves a gap
  // of 10 between them.
  const float x = r.max_x - 180.0f, y = r.min_y + 28.0f;
  draw_value_row(p, 0, "Compressor 1", vis::reduction_text(newest(h, hist::kComp1Reduction)), kRed, x, y);
  draw_value_row(p, 1, "Compressor 2",
                 on(st, "c2_on") ? vis::reduction_text(newest(h, hist::kComp2Reduction)) : std::string("off"), kRed, x,
                 y);
  draw_value_row(p, 2, "De-esser", vis::reduction_text(newest(h, hist::kDeesserReduction)), kCyan, x, y);
  // The three bands lie in consecutive channels, LOW first; multiband_graph counts up from the
  // same base.
  const std::size_t mb = hist::kMultibandReduction;
  draw_value_row(
      p, 3, "Multiband L/M/H",
      on(st, "mb_on") ? vis::multiband_text(newest(h, mb), newest(h, mb + 1), newest(h, mb + 2)) : std::string("off"),
      kGreen, x, y);
  // The rider has a mode instead of a switch: 0 is off, and a mode of 1 or more shows the gain.
  draw_value_row(p, 4, "Rider",
                 value(st, "rdmode") > 0.5f ? vis::rider_text(newest(h, hist::kRiderGain)) : std::string("off"),
                 slot_colour(Slot::highlight), x, y);
}

// The y of a linear level on the graph.
float level_y(const StoredRect& g, float linear) { return g.max_y - g.height() * vis::level_fraction(linear); }

// Makes one point per column, at the middle of its pixel. NaN is passed on as the y because
// level_y would turn it into the graph's floor, and an unmeasured column would then look like
// silence.
std::vector<PlotPoint> level_line(const StoredRect& g, std::span<const float> series) {
  std::vector<PlotPoint> pts(series.size());
  for (std::size_t k = 0; k < series.size(); ++k) {
    const float x = g.min_x + static_cast<float>(k) + 0.5f;
    pts[k] = {x, std::isnan(series[k]) ? series[k] : level_y(g, series[k])};
  }
  return pts;
}

void compressors_graph(const Painter& p, const EditorState& st, const StoredRect& g, std::size_t n) {
  // Takes the largest value within each column, so a short peak isn't lost when many history
  // entries share one pixel. The loop below indexes every series up to n and so relies on each
  // having n entries.
  const auto series = [&](std::size_t ch) {
    return history_column_series(st, ch, analysis::ColumnReduction::largest, n);
  };
  const auto in = series(hist::kDynamicsIn), out = series(hist::kDeesserOut);
  const auto c1 = series(hist::kComp1Reduction), c2 = series(hist::kComp2Reduction);
  const auto de = series(hist::kDeesserReduction);
  const ImU32 before = toolkit_colour(Slot::text, 40);
  const ImU32 squeeze = imgui_colour(kRed, 170);
  const ImU32 deess = imgui_colour(kCyan);
  const float h = g.height();
  for (std::size_t k = 0; k < n; ++k) {
    // Without an input level the column is left empty, its reductions included.
    if (std::isnan(in[k])) continue;
    const float x = g.min_x + static_cast<float>(k) + 0.5f;
    p.list->AddLine(at(x, g.max_y), at(x, level_y(g, in[k])), before, 1.0f);
    // Both compressors are added into one bar hanging from the top. NaN counts as 0 here, so one
    // unmeasured compressor doesn't hide the other. 24 dB reaches the full 60 % of the height: 6
    // dB and 3 dB make 9, which gives 9 / 24 * 0.6, or 22.5 %.
    const float sum = (std::isnan(c1[k]) ? 0.0f : c1[k]) + (std::isnan(c2[k]) ? 0.0f : c2[k]);
    if (sum > 0.1f)
      p.list->AddLine(at(x, g.min_y), at(x, g.min_y + std::min(sum / 24.0f, 1.0f) * 0.6f * h), squeeze, 1.0f);
    // The de-esser grows from the bottom, over the input bar, and stops at 24 points for 12 dB; 3
    // dB gives 6 points. A NaN fails the comparison and draws nothing.
    if (de[k] > 0.3f)
      p.list->AddLine(at(x, g.max_y), at(x, g.max_y - std::min(de[k] / 12.0f, 1.0f) * 24.0f), deess, 1.0f);
  }
  // The output line is drawn last so that no bar covers it.
  draw_polyline(p, level_line(g, out), slot_colour(Slot::accent2), 1.5f);
}

void multiband_graph(const Painter& p, const EditorState& st, const StoredRect& g, std::size_t n) {
  static constexpr std::array<std::string_view, 3> kNames{"LOW", "MID", "HIGH"};
  const std::array<Colour, 3> colours{kBlue, kGreen, kAmber};
  // A lane is 3 points shorter than its third of the graph, so a full bar doesn't touch the next
  // band. At a height of 120 the lanes start at 0, 40 and 80 and are 37 tall.
  const float lane = g.height() / 3.0f - 3.0f;
  for (std::size_t b = 0; b < 3; ++b) {
    const float top = g.min_y + g.height() * static_cast<float>(b) / 3.0f;
    paint_text_str(p, kLeftCentre, kNames[b], FontId{8.0f}, with_alpha(colours[b], 200),
                   at(g.min_x + 2.0f, top + lane * 0.5f));
    const auto cuts = history_column_series(st, hist::kMultibandReduction + b, analysis::ColumnReduction::largest, n);
    const ImU32 col = imgui_colour(colours[b], 190);
    for (std::size_t k = 0; k < n; ++k) {
      // Written as a negation so that NaN is skipped along with the tiny cuts; a plain "at or
      // below" test would let it through.
      if (!(cuts[k] > 0.05f)) continue;
      const float x = g.min_x + static_cast<float>(k) + 0.5f;
      // Hangs from the top of the lane and fills it at 12 dB, so 3 dB covers a quarter.
      p.list->AddLine(at(x, top), at(x, top + std::min(cuts[k] / 12.0f, 1.0f) * lane), col, 1.0f);
    }
  }
}

void rider_graph(const Painter& p, const EditorState& st, const StoredRect& g, std::size_t n) {
  const auto beat = history_column_series(st, hist::kSidechainPeak, analysis::ColumnReduction::largest, n);
  const auto vocal = history_column_series(st, hist::kOutputPeak, analysis::ColumnReduction::largest, n);
  draw_polyline(p, level_line(g, beat), with_alpha(slot_colour(Slot::text), 100), 1.0f);
  draw_polyline(p, level_line(g, vocal), slot_colour(Slot::accent2), 1.5f);
  // The middle of the graph is 0 dB for the rider's line. The two level lines keep the scale from
  // -60 to 0 dB, so the heights of the two kinds can't be compared.
  const float mid = (g.min_y + g.max_y) * 0.5f;
  p.list->AddLine(at(g.min_x, mid), at(g.max_x, mid), toolkit_colour(Slot::highlight, 50), 1.0f);
  // The gain has a sign and the line shows where the rider stood, so a column takes its newest
  // value instead of its largest.
  const auto rider = history_column_series(st, hist::kRiderGain, analysis::ColumnReduction::newest, n);
  std::vector<PlotPoint> pts(n);
  // 12 dB spans half the height: +6 dB lies a quarter of the graph above the middle and -6 dB a
  // quarter below it.
  for (std::size_t k = 0; k < n; ++k)
    pts[k] = {g.min_x + static_cast<float>(k) + 0.5f, mid - (rider[k] / 12.0f) * (g.height() * 0.5f)};
  draw_polyline(p, pts, slot_colour(Slot::highlight), 2.0f);
}

// ---- SMOOTH ----

void smooth_view(const Painter& p, EditorState& st, const StoredRect& r) {
  // The margins hold the dB labels on the left, the frequency names underneath and the side list
  // on the right.
  const StoredRect pl{r.min_x + 30.0f, r.min_y + 24.0f, r.max_x - 196.0f, r.max_y - 22.0f};
  const float W = pl.width(), H = pl.height();
  vis::SmoothBands bands;
  // Without shared analysis the bands stay zero, which gives a flat curve and the "none" and "-"
  // texts.
  if (st.shared && st.shared->analysis) bands = vis::read_smooth_bands(*st.shared->analysis);
  const int mode = static_cast<int>(std::lround(value(st, "sm_mode")));
  const vis::SmoothSummary sum = vis::smooth_summary(bands.hz, bands.cut);

  // A strip too small for the plot still gets its side list below. The remembered cuts are neither
  // updated nor resized in that case.
  if (W > 0.0f && H > 0.0f) {
    p.list->AddRectFilled(at(pl.min_x, pl.min_y), at(pl.max_x, pl.max_y), toolkit_colour(Slot::edges, 18), 4.0f);
    const auto x_of = [&](float hz) { return vis::smooth_x(hz, pl.min_x, W); };
    // Cuts hang down from the top edge: 0 dB is at the top, 6 dB a third of the way down, and 18
    // dB or more at the bottom.
    const auto y_of = [&](float cut) { return pl.min_y + H * std::clamp(cut / 18.0f, 0.0f, 1.0f); };
    const Colour label = with_alpha(slot_colour(Slot::text_dim), 160);
    for (const int d : {0, 6, 12, 18}) {
      const float y = y_of(static_cast<float>(d));
      p.list->AddLine(at(pl.min_x, y), at(pl.max_x, y), toolkit_colour(Slot::edges, 35), 1.0f);
      // Zero gets its own text because the format in the other branch would print "-0".
      if (d == 0)
        paint_text_str(p, kRightCentre, "0", FontId{7.5f}, label, at(pl.min_x - 4.0f, y));
      else
        paint_text_fmt(p, kRightCentre, FontId{7.5f}, label, at(pl.min_x - 4.0f, y), "-{}", d);
    }
    static constexpr std::array<std::pair<float, std::string_view>, 10> kFreqs{{{20.0f, "20"},
                                                                                {50.0f, "50"},
                                                                                {100.0f, "100"},
                                                                                {200.0f, "200"},
                                                                                {500.0f, "500"},
                                                                                {1000.0f, "1k"},
                                                                                {2000.0f, "2k"},
                                                                                {5000.0f, "5k"},
                                                                                {10000.0f, "10k"},
                                                                                {20000.0f, "20k"}}};
    for (const auto& [hz, name] : kFreqs) {
      const float x = x_of(hz);
      p.list->AddLine(at(x, pl.min_y), at(x, pl.max_y), toolkit_colour(Slot::edges, 25), 1.0f);
      paint_text_str(p, kCentreCentre, name, FontId{7.5f}, label, at(x, pl.max_y + 9.0f));
    }
    // The three regions and what each is set to.
    const vis::SmoothSplits sp = vis::smooth_splits(value(st, "sm_xlo"), value(st, "sm_xhi"));
    // Neighbouring regions share a split as their border, so the shading has neither gaps nor
    // overlaps. The borders are the adjusted splits, which can differ from the raw knob values.
    const struct {
      std::string_view name;
      float from, to;
      Colour colour;
      ParamRef amount;
    } regions[] = {{"LOW", vis::kSmoothLowestHz, sp.low, kBlue, "sm_lo"},
                   {"MID", sp.low, sp.high, kGreen, "sm_mid"},
                   {"HIGH", sp.high, vis::kSmoothHighestHz, kAmber, "sm_hi"}};
    for (const auto& rg : regions) {
      const float x0 = x_of(rg.from), x1 = x_of(rg.to);
      p.list->AddRectFilled(at(x0, pl.min_y), at(x1, pl.max_y),
                            imgui_colour(rg.colour, vis::smooth_region_alpha(value(st, rg.amount))));
      paint_text_str(p, kCentreCentre, rg.name, FontId{8.0f}, with_alpha(rg.colour, 200),
                     at((x0 + x1) * 0.5f, pl.min_y + 8.0f));
    }
    // What SMOOTH leaves to others: rumble below, air above.
    const float lo_edge = x_of(vis::kSmoothLowestHz), hi_edge = x_of(vis::kSmoothHighestHz);
    const ImU32 strip = toolkit_colour(Slot::screens, 200);
    const Colour strip_text = with_alpha(slot_colour(Slot::text_dim), 170);
    const float mid_y = (pl.min_y + pl.max_y) * 0.5f;
    // These strips go over the grid and dim it outside the working range. The cut curves are
    // painted later and so stay visible across them.
    p.list->AddRectFilled(at(pl.min_x, pl.min_y), at(lo_edge, pl.max_y), strip);
    p.list->AddRectFilled(at(hi_edge, pl.min_y), at(pl.max_x, pl.max_y), strip);
    paint_text_upright(p, "rumble: CLEANUP", FontId{8.0f}, strip_text, at((pl.min_x + lo_edge) * 0.5f, mid_y));
    paint_text_upright(p, "air: left alone", FontId{8.0f}, strip_text, at((hi_edge + pl.max_x) * 0.5f, mid_y));

    // The cut now and the deepest of the last moments.
    const auto n = static_cast<std::size_t>(std::max(std::floor(W), 2.0f));
    // The column count is at least 2, the same minimum smooth_cut_curve applies, so the curve has
    // exactly n entries and the division by n - 1 in col_x can't be by zero.
    std::vector<float> curve;
    vis::smooth_cut_curve(bands.hz, bands.cut, vis::smooth_q(mode), n, curve);
    // A reference into the page state, so the held cuts live on from one frame to the next.
    // hold_deepest also brings the vector to the curve's size, and therefore has to run before
    // held is indexed up to n. It fades by a step per call, so the speed of the fade follows the
    // frame rate.
    std::vector<float>& held = page_state<ViewPageState>(st).dynamics.sm_hold;
    vis::hold_deepest(held, curve);
    const auto col_x = [&](std::size_t i) { return pl.min_x + W * static_cast<float>(i) / static_cast<float>(n - 1); };
    std::vector<PlotPoint> pts(n);
    // The remembered line is drawn first and thin, so the current curve lies over it. The same
    // points are then refilled for that curve.
    for (std::size_t i = 0; i < n; ++i) pts[i] = {col_x(i), y_of(held[i])};
    draw_polyline(p, pts, with_alpha(slot_colour(Slot::highlight), 170), 1.0f);
    const ImU32 fill = toolkit_colour(Slot::accent2, 60);
    for (std::size_t i = 0; i < n; ++i) {
      pts[i] = {col_x(i), y_of(curve[i])};
      // Fills from the top edge down to the curve, one line per column, leaving out columns that
      // hardly cut.
      if (curve[i] > 0.05f) p.list->AddLine(at(pts[i].x, pl.min_y), at(pts[i].x, pts[i].y), fill, 1.0f);
    }
    draw_polyline(p, pts, slot_colour(Slot::accent2), 2.0f);
    if (on(st, "sm_lis"))
      paint_text_str(p, kCentreCentre, "LISTENING: you hear only what SMOOTH takes out", FontId{10.0f},
                     slot_colour(Slot::highlight), at((pl.min_x + pl.max_x) * 0.5f, pl.max_y - 10.0f));
  }

  // Same corner as the list of the other tabs, so the rows stay put when the tab changes.
  const float x = r.max_x - 180.0f, y = r.min_y + 28.0f;
  draw_value_row(p, 0, "Mode", mode == 1 ? "CUT" : "SMOOTH", slot_colour(Slot::accent1), x, y);
  draw_value_row(p, 1, "Amount", fmt::format("{:.0f}%", value(st, "sm_amt")), slot_colour(Slot::accent1), x, y);
  draw_value_row(p, 2, "Deepest cut now", vis::deepest_cut_text(sum), slot_colour(Slot::accent2), x, y);
  draw_value_row(p, 3, "At", vis::deepest_at_text(sum), slot_colour(Slot::accent2), x, y);
  draw_value_row(p, 4, "Regions working", vis::working_text(sum), slot_colour(Slot::accent3), x, y);
  draw_value_row(p, 5, "Added latency", "none", slot_colour(Slot::text_dim), x, y);
}

}  // namespace

void dynamics_views(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  // The tab comes from the Dynamics page's own state, so the strip follows the page and keeps no
  // selection itself.
  const DynTab tab = vis::dyn_tab(page_state<DynamicsPageState>(st).compressor_tab);
  const Colour text = slot_colour(Slot::text);
  const Colour hi = slot_colour(Slot::highlight);
  switch (tab) {
    case DynTab::compressors: {
      const std::array<LegendEntry, 4> legend{{{"BEFORE", with_alpha(text, 120)},
                                               {"AFTER", slot_colour(Slot::accent2)},
                                               {"COMPRESSION", kRed},
                                               {"DE-ESS", kCyan}}};
      view_panel(p, r, "DYNAMICS", legend);
      break;
    }
    case DynTab::multiband: {
      const std::array<LegendEntry, 3> legend{{{"LOW", kBlue}, {"MID", kGreen}, {"HIGH", kAmber}}};
      view_panel(p, r, "MULTIBAND", legend);
      break;
    }
    case DynTab::rider: {
      const std::array<LegendEntry, 3> legend{
          {{"VOCAL", slot_colour(Slot::accent2)}, {"BEAT", with_alpha(text, 110)}, {"RIDER", hi}}};
      view_panel(p, r, "VOCAL RIDER", legend);
      break;
    }
    case DynTab::smooth: {
      const std::array<LegendEntry, 2> legend{
          {{"CUTTING NOW", slot_colour(Slot::accent2)}, {"RECENT DEEPEST", with_alpha(hi, 170)}}};
      view_panel(p, r, "SMOOTH", legend);
      // SMOOTH has its own switch and returns from this case either way, so the Dynamics switch
      // below has no say over it.
      if (!on(st, "sm_on")) {
        draw_section_off_note(p, r, "SMOOTH");
        return;
      }
      smooth_view(p, st, r);
      return;
    }
  }
  // The rider is exempt from the Dynamics switch: its tab is drawn in full, side list included,
  // even while d_on is off.
  if (tab != DynTab::rider && !on(st, "d_on")) {
    draw_section_off_note(p, r, "Dynamics");
    return;
  }
  // One history view feeds both the dot and the side list; the graphs fetch their own column
  // series.
  const analysis::HistoryView h = shown_history(st);
  // The square takes the strip's height less 20 above and 8 below: a strip 160 high gives a side
  // of 132. In a very low strip this goes negative, so the box is skipped and the graph's left
  // edge counts it as 0.
  const float side = r.height() - 28.0f;
  if (side > 0.0f) transfer_box(p, st, r, h, side);
  const StoredRect g{r.min_x + 10.0f + std::max(side, 0.0f) + 10.0f, r.min_y + 20.0f, r.max_x - 190.0f, r.max_y - 8.0f};
  if (g.width() > 0.0f && g.height() > 0.0f) {
    // One column per whole point of width: 400.7 gives 400.
    const auto n = static_cast<std::size_t>(std::max(std::floor(g.width()), 1.0f));
    draw_db_grid(p, g, vis::kTransferFloorDb);
    // SMOOTH has returned by now, so the last branch can only be the rider.
    if (tab == DynTab::compressors)
      compressors_graph(p, st, g, n);
    else if (tab == DynTab::multiband)
      multiband_graph(p, st, g, n);
    else
      rider_graph(p, st, g, n);
  }
  dynamics_side_list(p, st, r, h);
}

}  // namespace kavo::editor
