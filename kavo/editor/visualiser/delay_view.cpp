/*
 * Draws the delay strip in one pass per frame, reading parameters, host tempo and level history
 * from the editor state and changing none of them. Panel and legend come first, and a switched-off
 * section stops there with a note. Otherwise the echo time sets the window, and one time-to-x
 * mapping places beats, echoes and taps. The level and ducking curves lie over the same area but
 * run over history columns, not over that time axis. The text rows at the right reuse the echo
 * time and list, so they agree with the drawing.
 */
#include "kavo/editor/visualiser/delay_view.h"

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
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/visualiser/delay_rules.h"
#include "kavo/editor/visualiser/view_params.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;

struct TapIds {
  ParamRef on, time, level, pan;
};
// The order must match `kTapNames` and the tap colours: one index picks a tap's parameters, legend
// name and colour.
constexpr std::array<TapIds, vis::kDelayTaps> kTaps{{
    {"pon_1", "ptime_1", "plev_1", "ppan_1"},
    {"pon_2", "ptime_2", "plev_2", "ppan_2"},
    {"pon_3", "ptime_3", "plev_3", "ppan_3"},
    {"pon_4", "ptime_4", "plev_4", "ppan_4"},
    {"pon_5", "ptime_5", "plev_5", "ppan_5"},
    {"pon_6", "ptime_6", "plev_6", "ppan_6"},
}};
constexpr std::array<std::string_view, vis::kDelayTaps> kTapNames{"TAP 1", "TAP 2", "TAP 3", "TAP 4", "TAP 5", "TAP 6"};

ImVec2 at(float x, float y) { return ImVec2(x, y); }

std::string division_label(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "dlydiv");
  // Without the parameter the row falls back to "1/4" instead of reading through a null pointer.
  return p != nullptr ? p->plain_text(p->plain()) : std::string("1/4");
}

}  // namespace

void delay_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const bool echoes = vis::param_value(st, "dly") > 0.5f, ping_pong = vis::param_on(st, "pp");
  const bool taps = vis::param_value(st, "tapmix") > 0.5f, ducking = vis::param_value(st, "dlyduck") > 0.5f;
  std::array<bool, vis::kDelayTaps> tap_on{};
  for (std::size_t n = 0; n < vis::kDelayTaps; ++n) tap_on[n] = vis::param_on(st, kTaps[n].on);

  // Eleven is the fullest case: voice, two echo sides, six taps, live level and ducking. A further
  // legend entry needs a larger array, since nothing checks the bound while filling.
  std::array<LegendEntry, 11> legend{};
  std::size_t entries = 0;
  legend[entries++] = {"YOUR VOICE", slot_colour(Slot::text)};
  if (echoes && ping_pong) {
    legend[entries++] = {"ECHO LEFT", slot_colour(Slot::accent1)};
    legend[entries++] = {"ECHO RIGHT", slot_colour(Slot::accent2)};
  } else if (echoes) {
    legend[entries++] = {"ECHO", slot_colour(Slot::accent2)};
  }
  if (taps)
    for (std::size_t n = 0; n < vis::kDelayTaps; ++n)
      if (tap_on[n]) legend[entries++] = {kTapNames[n], vis::kTapColours[n]};
  legend[entries++] = {"LIVE LEVEL", slot_colour(Slot::highlight)};
  if (ducking) legend[entries++] = {"DUCKING", vis::kDuckingColour};
  // Just the filled part of the array is passed on. This runs before the on/off test, so the panel
  // and its legend also show for a section that is off.
  view_panel(p, r, "DELAY", std::span<const LegendEntry>(legend.data(), entries));

  if (!vis::param_on(st, "dly_on")) {
    draw_section_off_note(p, r, "Delay");
    return;
  }

  // Relaxed order is enough because the tempo is a lone value that no other data read here depends
  // on. Without shared state, 0 stands for no host tempo.
  const float host = st.shared ? st.shared->host_tempo.load(std::memory_order_relaxed) : 0.0f;
  const bool ms_mode = vis::param_on(st, "echoms");
  // The division parameter is read as a float, so it is rounded; plain truncation could land one
  // index too low.
  const float E = vis::echo_seconds(ms_mode, vis::param_value(st, "echot"),
                                    static_cast<int>(std::lround(vis::param_value(st, "dlydiv", 14.0f))), host);
  const float Wt = vis::delay_window(E);
  // The 190 px on the right are kept for the text rows, which start 180 px from that edge and so
  // leave a gap of 10 px.
  const float PL = r.min_x + 10.0f, PT = r.min_y + 22.0f, PR = r.max_x - 190.0f, PB = r.max_y - 16.0f;
  const float W = PR - PL, H = PB - PT, mid = (PT + PB) * 0.5f;
  // Time 0 falls on the left edge and `Wt` on the right. In a window of 4 s, an echo at 0.5 s sits
  // an eighth of the way across. `delay_window` returns at least 1 s for a finite echo time, so
  // the division holds.
  const auto x_of = [&](float t) { return PL + t / Wt * W; };
  // With the echo level at 0 nothing repeats: no echo is drawn or counted.
  const bool audible = vis::param_value(st, "dly") / 100.0f > 0.005f;
  const vis::EchoList list =
      audible ? vis::echo_list(E, Wt, vis::param_value(st, "dlyfb") / 100.0f, ping_pong) : vis::EchoList{};

  // A strip too small for a plot skips all of this, which also keeps a negative width from being
  // converted to a column count. The rows below are still drawn.
  if (W > 0.0f && H > 0.0f) {
    const float beat = 60.0f / vis::delay_grid_bpm(host);
    // The tempo is held to 30..300, so a beat lasts 0.2 to 2 s. With a window of at most 6 s the
    // loop ends after about 31 lines.
    for (int k = 0;; ++k) {
      const float t = static_cast<float>(k) * beat;
      if (t > Wt) break;
      p.list->AddLine(at(x_of(t), PT), at(x_of(t), PB), toolkit_colour(Slot::edges, 40), 1.0f);
    }
    p.list->AddLine(at(PL, mid), at(PR, mid), toolkit_colour(Slot::edges, 60), 1.0f);
    p.list->AddRectFilled(at(PL, mid - 0.45f * H), at(PL + 4.0f, mid + 0.45f * H), toolkit_colour(Slot::text, 255),
                          2.0f);

    for (std::size_t i = 0; i < list.count; ++i) {
      const vis::Echo& e = list.echoes[i];
      const float h = e.level * H * 0.45f, x = x_of(e.time);
      // In ping-pong, left echoes grow upwards from the middle line and right ones downwards.
      // Without it both tests are false, and the bar spans both sides of the line.
      const bool second = ping_pong && !e.left;
      const float top = second ? mid : mid - h, bottom = ping_pong && e.left ? mid : mid + h;
      const Colour col = e.left ? slot_colour(Slot::accent1) : slot_colour(Slot::accent2);
      p.list->AddRectFilled(at(x - 2.0f, top), at(x + 2.0f, bottom),
                            imgui_colour(with_alpha(col, vis::echo_alpha(e.level))), 2.0f);
    }

    if (taps)
      for (std::size_t n = 0; n < vis::kDelayTaps; ++n) {
        if (!tap_on[n]) continue;
        const float x = x_of(vis::tap_seconds(vis::param_value(st, kTaps[n].time), host));
        const float centre = mid - vis::param_value(st, kTaps[n].pan) / 100.0f * H * 0.2f;
        const float half = vis::tap_half_share(vis::param_value(st, kTaps[n].level)) * H * 0.2f;
        p.list->AddRectFilled(at(x - 2.5f, centre - half), at(x + 2.5f, centre + half),
                              imgui_colour(vis::kTapColours[n]), 2.0f);
        paint_text_fmt(p, kCentreCentre, FontId{9.5f}, vis::kTapColours[n], at(x, centre - half - 7.0f), "{}", n + 1);
      }

    // One column per whole pixel of width; `pts` has the same count and serves both curves.
    const auto columns = static_cast<std::size_t>(W);
    // The largest value in each column is kept, so a short peak is not averaged away.
    const std::vector<float> live =
        history_column_series(st, hist::kDelayWet, analysis::ColumnReduction::largest, columns);
    std::vector<PlotPoint> pts(columns);
    for (std::size_t i = 0; i < columns; ++i) {
      // The scale runs from -60 dB at the bottom to 0 dB at the top: a level of 0.1 is -20 dB, a
      // share of 40 / 60, about 0.67. A column without a value is drawn on the floor, so the line
      // stays unbroken.
      const float v = live[i];
      const float share =
          std::isnan(v) ? 0.0f : std::clamp((20.0f * std::log10(std::max(v, 1e-6f)) + 60.0f) / 60.0f, 0.0f, 1.0f);
      // Share 0 lies 4 px above the bottom and share 1 ends 2 px below the top.
      pts[i] = {PL + static_cast<float>(i), (PB - 4.0f) - share * (PB - PT - 6.0f)};
    }
    draw_polyline(p, pts, slot_colour(Slot::highlight), 1.2f);
    if (ducking) {
      const std::vector<float> duck =
          history_column_series(st, hist::kReturnDucking, analysis::ColumnReduction::largest, columns);
      // This curve hangs from the top: 0 dB lies at `PT` + 2, 12 dB halfway down, and 24 dB or
      // more at `PB` - 4. A NaN stays NaN here instead of being shown as no ducking. Overwriting
      // `pts` is possible because the live curve has already been drawn.
      for (std::size_t i = 0; i < columns; ++i)
        pts[i] = {
            PL + static_cast<float>(i),
            std::isnan(duck[i]) ? duck[i] : (PT + 2.0f) + std::clamp(duck[i] / 24.0f, 0.0f, 1.0f) * (PB - PT - 6.0f)};
      draw_polyline(p, pts, vis::kDuckingColour, 1.2f);
    }
  }

  const float rx = r.max_x - 180.0f, ry = r.min_y + 28.0f;
  const Colour accent = slot_colour(Slot::accent2);
  draw_value_row(p, 0, "Echo every", vis::echo_every_text(ms_mode ? "ms" : division_label(st), E), accent, rx, ry);
  draw_value_row(p, 1, "Repeats you'll hear", fmt::format("{}", list.heard), accent, rx, ry);
  draw_value_row(p, 2, "Ping-pong", ping_pong ? "on" : "off", accent, rx, ry);
  draw_value_row(p, 3, "Ducking now",
                 vis::ducking_now_text(analysis::history_view_value(shown_history(st), hist::kReturnDucking, 0)),
                 vis::kDuckingColour, rx, ry);
  // Shows the tempo from `sync_tempo` directly, without the 30..300 hold that the beat grid and
  // taps get from `delay_grid_bpm`.
  draw_value_row(p, 4, "Tempo", fmt::format("{:.0f} BPM", sync_tempo(host)), slot_colour(Slot::text_dim), rx, ry);
}

}  // namespace kavo::editor
