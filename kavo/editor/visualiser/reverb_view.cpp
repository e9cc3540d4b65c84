/*
 * Draws the REVERB TAILS strip: computed decay curves on the left, the recorded wet level and
 * ducking in the middle, value rows on the right. Each frame the parameters are gathered into one
 * TailInputs, which feeds the legend, the curves and the rows, so the three agree. The curves are
 * kept in the page state and computed again only when those inputs differ, while the middle plot
 * is read from the history each frame.
 */
#include "kavo/editor/visualiser/reverb_view.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/delay_rules.h"
#include "kavo/editor/visualiser/reverb_rules.h"
#include "kavo/editor/visualiser/view_params.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;

constexpr std::array<std::string_view, vis::kReverbLayers> kLetters{"A", "B", "C"};

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// Turns percent into 0..1 and milliseconds into seconds, so a pre-delay of 40 becomes 0.04. Layer
// A is always present, at level 1.
vis::TailInputs read_inputs(const EditorState& st) {
  vis::TailInputs in;
  in.freeze = vis::param_on(st, "freeze");
  in.reverse = vis::param_value(st, "revrev") / 100.0f;
  in.layers[0] = {0, vis::reverb_kind(vis::param_value(st, "revk")), vis::param_value(st, "rsize") / 100.0f,
                  vis::param_value(st, "rpre") / 1000.0f, 1.0f};
  in.count = 1;
  // Active layers are packed without gaps: with B off and C on, C sits at index 1. Names and
  // colours therefore have to go by letter, not by index.
  if (vis::param_on(st, "rb_on"))
    in.layers[in.count++] = {1, vis::reverb_kind(vis::param_value(st, "rbk")), vis::param_value(st, "rbs") / 100.0f,
                             vis::param_value(st, "rbp") / 1000.0f, vis::param_value(st, "rbl") / 100.0f};
  if (vis::param_on(st, "rc_on"))
    in.layers[in.count++] = {2, vis::reverb_kind(vis::param_value(st, "rck")), vis::param_value(st, "rcs") / 100.0f,
                             vis::param_value(st, "rcp") / 1000.0f, vis::param_value(st, "rcl") / 100.0f};
  return in;
}

// The curves only change with the knobs: they are kept and computed again when one moves.
const vis::TailCurves& tail_curves(ReverbViewState& rs, const vis::TailInputs& in) {
  // The valid flag covers the first call, when the stored inputs may equal the new ones although
  // no curve has been computed yet.
  if (!rs.valid || !(rs.inputs == in)) {
    rs.inputs = in;
    vis::compute_tail_curves(in, rs.curves);
    rs.valid = true;
    ++rs.computed;
  }
  return rs.curves;
}

}  // namespace

void reverb_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const vis::TailInputs in = read_inputs(st);
  const std::array<Colour, vis::kReverbLayers> colours{slot_colour(Slot::accent3), Colour{255, 150, 90, 255},
                                                       Colour{120, 230, 200, 255}};
  // Declared outside the loop so that the strings outlast it and are still there when view_panel
  // draws the legend.
  std::array<std::string, vis::kReverbLayers> names;
  std::array<LegendEntry, vis::kReverbLayers + 2> legend{};
  std::size_t entries = 0;
  for (std::size_t k = 0; k < in.count; ++k) {
    const vis::ReverbLayer& l = in.layers[k];
    names[k] = fmt::format("{} {}", kLetters[l.letter], vis::reverb_kind_name(l.kind));
    legend[entries++] = {names[k], colours[l.letter]};
  }
  legend[entries++] = {"LIVE", slot_colour(Slot::highlight)};
  legend[entries++] = {"DUCKING", vis::kDuckingColour};
  view_panel(p, r, "REVERB TAILS", std::span<const LegendEntry>(legend.data(), entries));

  // Reverb counts as off when its switch is off or its amount is 0.5 or less. The title and legend
  // are already drawn, and the curves are not touched.
  if (!vis::param_on(st, "rev_on") || !(vis::param_value(st, "rev") > 0.5f)) {
    draw_section_off_note(p, r, "Reverb");
    return;
  }

  const vis::TailCurves& cv = tail_curves(page_state<ViewPageState>(st).reverb, in);
  const float PL = r.min_x + 10.0f, PT = r.min_y + 22.0f, PR = (r.min_x + r.max_x) * 0.5f + 40.0f, PB = r.max_y - 10.0f;
  // The window is at least 1 s, so dividing by it below is sound.
  const float W = PR - PL, H = PB - PT, Wt = cv.window;
  if (W > 0.0f && H > 0.0f) {
    p.list->AddRectFilled(at(PL, PT), at(PR, PB), toolkit_colour(Slot::edges, 22), 6.0f);
    const float step = vis::reverb_grid_step(Wt);
    // Each time is the index times the step, so no rounding error adds up. A window of 2.4 s gets
    // lines at 0, 0.5, 1, 1.5 and 2 s.
    for (int k = 0;; ++k) {
      const float t = static_cast<float>(k) * step;
      if (t > Wt) break;
      const float x = PL + t / Wt * W;
      p.list->AddLine(at(x, PT), at(x, PB), toolkit_colour(Slot::edges, 40), 1.0f);
      paint_text_str(p, kLeftCentre, vis::reverb_grid_label(t), FontId{8.0f}, slot_colour(Slot::text_dim),
                     at(x + 2.0f, PB - 6.0f));
    }
    const auto x_of = [&](std::size_t i) {
      return PL + static_cast<float>(i) * W / static_cast<float>(vis::kTailPoints - 1);
    };
    // The factor 0.9 keeps the highest point of the sum a tenth of the height below the top.
    // Layers use the sum's scale too, so their heights can be compared with the fill.
    const auto y_of = [&](float e) { return PB - e / cv.scale * H * 0.9f; };
    const ImU32 fill = toolkit_colour(Slot::accent3, 22);
    // Each quad spans two neighbouring points, so 201 points make 200 quads and the last index has
    // no quad of its own.
    for (std::size_t i = 0; i + 1 < vis::kTailPoints; ++i) {
      const ImVec2 a = at(x_of(i), y_of(cv.sum[i])), b = at(x_of(i + 1), y_of(cv.sum[i + 1]));
      p.list->AddQuadFilled(a, b, at(b.x, PB), at(a.x, PB), fill);
    }
    std::array<PlotPoint, vis::kTailPoints> pts{};
    for (std::size_t k = 0; k < in.count; ++k) {
      for (std::size_t i = 0; i < vis::kTailPoints; ++i) pts[i] = {x_of(i), y_of(cv.layer[k][i])};
      draw_polyline(p, pts, colours[in.layers[k].letter], 2.0f);
    }
    const std::string shimmer = vis::shimmer_text(vis::param_value(st, "shim"));
    if (!shimmer.empty())
      paint_text_str(p, kCentreCentre, shimmer, FontId{9.0f}, Colour{255, 100, 170, 255},
                     at((PL + PR) * 0.5f, PT + 10.0f));

    const float X2 = PR + 10.0f, X2R = r.max_x - 190.0f;
    // A narrow strip leaves the live plot out and keeps the tails and rows. Its right edge ends 10
    // before the rows.
    if (X2R > X2) {
      p.list->AddRectFilled(at(X2, PT), at(X2R, PB), toolkit_colour(Slot::edges, 22), 6.0f);
      const auto columns = static_cast<std::size_t>(X2R - X2);
      const std::vector<float> live =
          history_column_series(st, hist::kReverbWet, analysis::ColumnReduction::largest, columns);
      const ImU32 bar = toolkit_colour(Slot::highlight, 90);
      for (std::size_t i = 0; i < columns; ++i) {
        const float v = live[i];
        if (std::isnan(v)) continue;
        // Maps -60..0 dB to the full height: a level of 0.1 is -20 dB and fills two thirds. The
        // floor of 1e-6 keeps the logarithm away from 0.
        const float h = std::clamp((20.0f * std::log10(std::max(v, 1e-6f)) + 60.0f) / 60.0f, 0.0f, 1.0f) * H;
        const float x = X2 + static_cast<float>(i) + 0.5f;
        p.list->AddLine(at(x, PB), at(x, PB - h), bar, 1.0f);
      }
      const std::vector<float> duck =
          history_column_series(st, hist::kReturnDucking, analysis::ColumnReduction::largest, columns);
      // Ducking is drawn downwards from the top, 24 dB being the full height, so 6 dB sits a
      // quarter of the way down. A column without a reading passes its NaN on to draw_polyline
      // instead of posing as 0 dB.
      std::vector<PlotPoint> line(columns);
      for (std::size_t i = 0; i < columns; ++i)
        line[i] = {X2 + static_cast<float>(i),
                   std::isnan(duck[i]) ? duck[i] : PT + std::clamp(duck[i] / 24.0f, 0.0f, 1.0f) * H};
      draw_polyline(p, line, vis::kDuckingColour, 1.4f);
    }
  }

  const float rx = r.max_x - 180.0f, ry = r.min_y + 28.0f;
  // Counts the rows as they are drawn, so the two ducking rows close up under the last active
  // layer: rows 1 and 2 with A alone, 3 and 4 with all three.
  int row = 0;
  for (std::size_t k = 0; k < in.count; ++k) {
    const vis::ReverbLayer& l = in.layers[k];
    // The time shown is the decay alone, without the pre-delay that the window allows for.
    draw_value_row(p, row++, fmt::format("Layer {} {}", kLetters[l.letter], vis::reverb_kind_name(l.kind)),
                   vis::layer_value_text(in.freeze, vis::reverb_decay(l)), colours[l.letter], rx, ry);
  }
  // Age 0 reads the newest history frame, so this row shows the present value while the plot shows
  // the past.
  draw_value_row(p, row++, "Ducking now",
                 vis::ducking_now_text(analysis::history_view_value(shown_history(st), hist::kReturnDucking, 0)),
                 vis::kDuckingColour, rx, ry);
  draw_value_row(
      p, row, "Duck source",
      vis::duck_source_text(vis::param_on(st, "duckoff"), vis::param_on(st, "ducksc"), vis::param_on(st, "duckboth")),
      slot_colour(Slot::text_dim), rx, ry);
}

}  // namespace kavo::editor
