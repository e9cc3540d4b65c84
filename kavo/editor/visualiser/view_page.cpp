// The strip under the open section: it asks the engine to capture that section, then draws the
// section's view from what the engine published.
#include "kavo/editor/visualiser/view_page.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_page.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/plots/plot_math.h"
#include "kavo/editor/visualiser/dynamics_view.h"
#include "kavo/editor/visualiser/tone_view.h"
#include "kavo/editor/visualiser/restore_view.h"
#include "kavo/editor/visualiser/stereo_view.h"
#include "kavo/editor/visualiser/delay_view.h"
#include "kavo/editor/visualiser/doubles_view.h"
#include "kavo/editor/visualiser/reverb_view.h"
#include "kavo/editor/visualiser/view_rules.h"
#include "kavo/editor/visualiser/view_state.h"
#include "kavo/settings/settings.h"

namespace kavo::editor {
namespace {

namespace hist = dsp::hist;

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// Returns the parameter's plain value, or the fallback when the id is not found. The switch test
// below relies on the fallback of 0, so a missing switch reads as off.
double plain(const EditorState& st, ParamRef id, double fallback = 0.0) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : fallback;
}
bool on(const EditorState& st, ParamRef id) { return plain(st, id) > 0.5; }

Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) { return Colour{r, g, b, a}; }
// Region indices above 4 take the colour of the last region, which keeps the table access in
// range.
Colour region_rgb(std::size_t r, std::uint8_t a = 255) {
  const auto& c = eq::kRegions[std::min<std::size_t>(r, 4)].rgb;
  return Colour{c[0], c[1], c[2], a};
}

ViewPageState& view_state(EditorState& st) { return page_state<ViewPageState>(st); }

// Gives a borrowed pointer, or null when either the shared block or its analysis is missing. The
// callers here test it and draw their frame without live data when it is null.
analysis::SharedAnalysis* shared_analysis(const EditorState& st) {
  return st.shared && st.shared->analysis ? st.shared->analysis.get() : nullptr;
}

}  // namespace

// ---- shared pieces ----

void view_choice_buttons(EditorState& st, float top, float right) {
  // The order is the stored value: 0 both, 1 before, 2 after. The drawing code tests for `view !=
  // 2` and `view != 1`, so reordering the labels would swap the traces.
  static constexpr std::array<std::string_view, 3> kLabels{"BOTH", "BEFORE", "AFTER"};
  ViewPageState& vs = view_state(st);
  const Painter p = window_painter();
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // Buttons are 50 wide on a pitch of 54. Starting 168 from the right edge, the third one ends
    // 10 short of it.
    const float x = right - 168.0f + 54.0f * static_cast<float>(i);
    const StoredRect b{x, top + 2.0f, x + 50.0f, top + 17.0f};
    // The three buttons share the id "b"; the pushed index keeps them apart, and both pushes need
    // their pops before the next turn of the loop.
    ImGui::PushID("vview");
    ImGui::PushID(static_cast<int>(i));
    const ButtonResponse r = register_help(b, kLabels[i], button_behaviour(ImGui::GetID("b"), b));
    ImGui::PopID();
    ImGui::PopID();
    // Read before the click is applied, so the highlight moves to a clicked button on the next
    // frame.
    const bool chosen = vs.before_after_view == static_cast<int>(i);
    p.list->AddRectFilled(at(b.min_x, b.min_y), at(b.max_x, b.max_y),
                          chosen ? toolkit_colour(Slot::accent1, 70) : toolkit_colour(Slot::edges, 40), 4.0f);
    paint_text_str(p, kCentreCentre, kLabels[i], FontId{8.5f}, slot_colour(chosen ? Slot::text : Slot::text_dim),
                   at((b.min_x + b.max_x) * 0.5f, (b.min_y + b.max_y) * 0.5f));
    if (r.hovered) st.help_line = "Show the vocal before this section, after it, or both";
    if (r.clicked) vs.before_after_view = static_cast<int>(i);
  }
}

// Shared by the rack and FX views. The choice it reads sits in the page state, which the EQ view
// also uses, so picking BEFORE in one section carries over to the others.
void waveform_before_after(EditorState& st, const StoredRect& r, std::string_view title) {
  const Painter p = window_painter();
  const std::array<LegendEntry, 2> legend{
      {{"BEFORE", with_alpha(slot_colour(Slot::text), 120)}, {"AFTER", slot_colour(Slot::accent2)}}};
  // Below 450 points of width the legend is left out, while the choice buttons keep their place at
  // the top right.
  view_panel(p, r, title, r.width() >= 450.0f ? std::span<const LegendEntry>(legend) : std::span<const LegendEntry>());
  view_choice_buttons(st, r.min_y, r.max_x);
  const StoredRect g{r.min_x + 10.0f, r.min_y + 20.0f, r.max_x - 10.0f, r.max_y - 8.0f};
  // The panel and buttons are already drawn here, so a strip too small for a graph still lets the
  // user change the choice. The negated test also stops on NaN sizes.
  if (!(g.width() > 0.0f && g.height() > 0.0f)) return;
  const float mid = (g.min_y + g.max_y) * 0.5f;
  p.list->AddLine(at(g.min_x, mid), at(g.max_x, mid), toolkit_colour(Slot::edges, 50), 1.0f);
  const analysis::SharedAnalysis* a = shared_analysis(st);
  if (a == nullptr) return;
  const vis::Ring before(a->tap_in_ring), after(a->tap_out_ring);
  // One window, worked out from both rings and a single position, cuts both traces, so a moment
  // before the section lines up with the same moment after it.
  const vis::WaveWindow w = vis::wave_window(before, after, a->tap_ring_pos.load(std::memory_order_relaxed));
  const int view = view_state(st).before_after_view;
  // The trace from before goes down first and thinner, so the one from after stays readable on top
  // where they cross.
  if (view != 2) draw_polyline(p, vis::waveform_points(before, w, g), with_alpha(slot_colour(Slot::text), 110), 1.2f);
  if (view != 1) draw_polyline(p, vis::waveform_points(after, w, g), slot_colour(Slot::accent2), 1.8f);
}

// Draws five rows in the order of eq::kRegions, so the caller's values have to be in that order
// too. The tone strip uses it with its own averages. Rows are 16 high on a pitch of 19, which
// takes 92 points from y to the bottom of the last row.
void region_change_list(const Painter& p, std::span<const float, 5> changes, float x, float y) {
  for (std::size_t i = 0; i < 5; ++i) {
    const float top = y + 19.0f * static_cast<float>(i), mid = top + 8.0f;
    p.list->AddRectFilled(at(x, top), at(x + 150.0f, top + 16.0f), imgui_colour(region_rgb(i, 30)), 4.0f);
    p.list->AddRectFilled(at(x, top), at(x + 4.0f, top + 16.0f), imgui_colour(region_rgb(i)), 2.0f);
    paint_text_str(p, kLeftCentre, eq::kRegions[i].name, FontId{9.0f}, slot_colour(Slot::text), at(x + 9.0f, mid));
    // The wording and the tone come from the same call, so the colour agrees with the text: green
    // for a gain, red for a cut and dim for anything else.
    const vis::ChangeText t = vis::region_change_text(changes[i]);
    const Colour col = t.tone == vis::ChangeTone::gain  ? rgb(110, 230, 140)
                       : t.tone == vis::ChangeTone::cut ? rgb(255, 110, 110)
                                                        : slot_colour(Slot::text_dim);
    paint_text_str(p, kRightCentre, t.text, FontId{9.5f, Family::monospace}, col, at(x + 144.0f, mid));
  }
}

// ---- RACK ACTIVITY ----

void rack_activity_view(const PageCall& c) {
  // The left 62 % shows six slots with their meters, and the rest shows the waveform around the
  // rack. Meter levels are kept in the page state between frames.
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const float W = r.width();
  view_panel(p, {r.min_x, r.min_y, r.min_x + 0.62f * W, r.max_y}, "RACK ACTIVITY \u00b7 how hard each slot is working",
             {});
  ViewPageState& vs = view_state(st);
  std::array<float, vis::kRackBars> activity{};
  // Slots the analysis does not cover, or all of them when there is none, stay at 0, and the
  // meters are updated from that.
  activity.fill(0.0f);
  if (const analysis::SharedAnalysis* a = shared_analysis(st))
    for (std::size_t s = 0; s < activity.size() && s < a->rack_activity.size(); ++s)
      activity[s] = a->rack_activity[s].load(std::memory_order_relaxed);
  // Runs before the slots' switches are looked at, so the meter of a switched-off slot keeps
  // following its input although its fill is not drawn.
  vis::fall_rack_meters(vs.rack_meters, activity);

  // Entry s of both id lists and of the colours belongs to slot s + 1, so the three lists have to
  // keep the same order.
  static constexpr std::array<ParamRef, 6> kKinds{"rkk_1", "rkk_2", "rkk_3", "rkk_4", "rkk_5", "rkk_6"};
  static constexpr std::array<ParamRef, 6> kSwitches{"rko_1", "rko_2", "rko_3", "rko_4", "rko_5", "rko_6"};
  const std::array<Colour, 6> colours{slot_colour(Slot::accent1), slot_colour(Slot::accent2),
                                      slot_colour(Slot::accent3), slot_colour(Slot::highlight),
                                      rgb(150, 90, 255),          rgb(255, 100, 170)};
  const bool rack_on = on(st, "rk_on");
  // A strip 1000 wide gives (620 - 20) / 6 = 100 per slot, of which the box takes 94 and the gap
  // 6.
  const float pitch = (0.62f * W - 20.0f) / 6.0f;
  // The box is 30 shorter than the strip but the fill may use 20 less than that. A full meter
  // therefore stops at 42 below the top edge, clear of the slot number at 31.
  const float top = r.min_y + 22.0f, bottom = r.max_y - 8.0f, usable = r.height() - 50.0f;
  for (std::size_t s = 0; s < 6; ++s) {
    const float x0 = r.min_x + 10.0f + static_cast<float>(s) * pitch, x1 = x0 + pitch - 6.0f;
    const double kind_plain = plain(st, kKinds[s]);
    // Negative and NaN values fail the comparison and become 0, the empty slot, so the cast to
    // unsigned gets no negative number. A value of 0.4 rounds to 0 as well.
    const auto kind = kind_plain > 0.0 ? static_cast<std::uint64_t>(std::lround(kind_plain)) : 0u;
    // A slot counts as working when the rack is on, its own switch is on and it holds something.
    // Otherwise its name stays visible but dimmed.
    const bool active = rack_on && on(st, kSwitches[s]) && kind != 0;
    p.list->AddRectFilled(at(x0, top), at(x1, bottom), toolkit_colour(Slot::edges, 30), 6.0f);
    if (active) {
      const float f = vis::rack_fill(vs.rack_meters[s]);
      if (f > 0.0f)
        p.list->AddRectFilled(at(x0, bottom - f * usable), at(x1, bottom),
                              imgui_colour(with_alpha(colours[s], vis::rack_fill_alpha(f))), 6.0f);
    }
    const float cx = (x0 + x1) * 0.5f;
    paint_text_fmt(p, kCentreCentre, FontId{9.0f}, slot_colour(Slot::text_dim), at(cx, r.min_y + 31.0f), "{}", s + 1);
    paint_text_str(p, kCentreCentre, kind == 0 ? std::string_view("empty") : rack::rack_kind_name(kind), FontId{9.0f},
                   slot_colour(active ? Slot::text : Slot::text_dim), at(cx, (top + bottom) * 0.5f));
  }
  waveform_before_after(st, {r.min_x + 0.62f * W + 8.0f, r.min_y, r.max_x, r.max_y}, "RACK IN/OUT");
}

// ---- WHAT'S MOVING ----

void whats_moving_view(const PageCall& c) {
  // The left part shows the waveform around the effects, the right part one row per effect. The
  // split lies 60 points right of the middle.
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const float M = (r.min_x + r.max_x) * 0.5f + 60.0f;
  waveform_before_after(st, {r.min_x, r.min_y, M, r.max_y}, "FX WAVEFORM");
  const StoredRect panel{M + 8.0f, r.min_y, r.max_x, r.max_y};
  view_panel(p, panel, "WHAT'S MOVING", {});
  const float X = panel.min_x;
  // The waveform is already drawn at this point, so switching the effects off replaces the rows
  // and leaves the traces.
  if (!on(st, "f_on")) {
    paint_text_str(p, kCentreCentre, "FX is off", FontId{11.0f}, slot_colour(Slot::text_dim),
                   at((panel.min_x + panel.max_x) * 0.5f, (panel.min_y + panel.max_y) * 0.5f));
    return;
  }
  const float tempo = st.shared ? st.shared->host_tempo.load(std::memory_order_relaxed) : 0.0f;
  // Picks the speed of a row: with sync on it comes from the host's tempo and the chosen division,
  // otherwise straight from the free rate knob. Without a shared block the tempo passed on is 0.
  const auto rate = [&](ParamRef free, ParamRef sync, ParamRef div) {
    return on(st, sync) ? vis::synced_rate(tempo, static_cast<int>(std::lround(plain(st, div))))
                        : static_cast<float>(plain(st, free));
  };
  struct Row {
    std::string_view name;
    float amount, rate, depth;
    Colour colour;
  };
  // A rate of 0 marks Distortion and Lo-Fi as effects with nothing that swings, which selects the
  // level bar below. Phaser has a fixed depth of 0.8 where Chorus and Ensemble read theirs from a
  // knob.
  const std::array<Row, 5> rows{{
      {"Distortion", static_cast<float>(plain(st, "dist")) / 100.0f, 0.0f, 0.0f, slot_colour(Slot::highlight)},
      {"Lo-Fi", static_cast<float>(plain(st, "lofi")) / 100.0f, 0.0f, 0.0f, slot_colour(Slot::accent3)},
      {"Chorus", static_cast<float>(plain(st, "cho")) / 100.0f, rate("chorate", "chosync", "chodiv"),
       static_cast<float>(plain(st, "chodep")) / 100.0f, slot_colour(Slot::accent1)},
      {"Ensemble", static_cast<float>(plain(st, "ens")) / 100.0f, rate("ensrate", "enssync", "ensdiv"),
       static_cast<float>(plain(st, "ensdep")) / 100.0f, slot_colour(Slot::accent2)},
      {"Phaser", static_cast<float>(plain(st, "pha")) / 100.0f, rate("pharate", "phasync", "phadiv"), 0.8f,
       rgb(255, 100, 170)},
  }};
  // Five rows share what is left under the title: a strip 124 high gives 20 points each.
  const float q = (r.height() - 24.0f) / 5.0f;
  const float wl = X + 76.0f, wr = r.max_x - 52.0f;
  // Seconds on the toolkit's clock drive the waves, so they keep moving whether or not audio is
  // running and are not locked to the sound's phase.
  const auto t = static_cast<float>(ImGui::GetTime());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const float top = r.min_y + 22.0f + static_cast<float>(i) * q, mid = top + q * 0.5f;
    const bool moving = vis::row_moving(row.amount);
    const Colour col = moving ? row.colour : with_alpha(slot_colour(Slot::text_dim), 90);
    paint_text_str(p, kLeftCentre, row.name, FontId{9.5f}, col, at(X + 10.0f, mid));
    // The wave or bar needs room between the name and the value; in a panel too narrow for it,
    // those two texts remain.
    if (moving && wr > wl) {
      // A positive rate draws a travelling wave, anything else a bar as long as the amount: 0.25
      // fills a quarter. Chorus, Ensemble and Phaser get the bar too when their rate comes out at
      // 0.
      if (row.rate > 0.0f) {
        draw_polyline(p, vis::moving_wave_points({wl, top + 2.0f, wr, top + q - 2.0f}, row.depth, row.rate, t), col,
                      1.5f);
      } else {
        p.list->AddRectFilled(at(wl, mid - 3.0f), at(wl + std::clamp(row.amount, 0.0f, 1.0f) * (wr - wl), mid + 3.0f),
                              imgui_colour(col), 3.0f);
      }
    }
    paint_text_str(p, kRightCentre, vis::moving_value_text(row.amount), FontId{9.0f, Family::monospace}, col,
                   at(r.max_x - 8.0f, mid));
  }
}

// ---- BEFORE / AFTER EQ ----

void eq_before_after_view(const PageCall& c) {
  // Compares the spectrum before and after the EQ. Fresh levels are blended into the stored ones,
  // and the bars, both lines and the list of changes are then drawn from those stored levels.
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const std::array<LegendEntry, 2> legend{
      {{"BEFORE", with_alpha(slot_colour(Slot::text), 120)}, {"AFTER", slot_colour(Slot::accent2)}}};
  view_panel(p, r, "BEFORE / AFTER EQ", legend);
  view_choice_buttons(st, r.min_y, r.max_x);
  ViewPageState& vs = view_state(st);
  // Comes first because the levels are indexed below even when no analysis is available. The first
  // kEqBands entries are from before the EQ, the next kEqBands from after it.
  vis::ensure_eq_levels(vs.eq_levels);
  const StoredRect g{r.min_x + 10.0f, r.min_y + 20.0f, r.max_x - 176.0f, r.max_y - 14.0f};
  if (const analysis::SharedAnalysis* a = shared_analysis(st)) {
    const float rate = vis::eq_view_rate(a->sample_rate.load(std::memory_order_relaxed));
    // Read once and used for both rings, so the two spectra cover the same stretch of sound and
    // their difference is due to the section rather than to time.
    const std::uint64_t pos = a->tap_ring_pos.load(std::memory_order_relaxed);
    const auto& edges = vis::eq_band_edges();
    const auto before = band_levels_db(a->tap_in_ring, pos, vis::kEqFft, edges, rate);
    const auto after = band_levels_db(a->tap_out_ring, pos, vis::kEqFft, edges, rate);
    vis::smooth_eq_levels(vs.eq_levels, before, after);
  }
  const float W = g.width(), H = g.height();
  if (W > 0.0f && H > 0.0f) {
    // The graph runs from -100 dB at the bottom to -10 dB at the top: -55 dB sits in the middle,
    // and levels outside are held at the edges.
    const auto y_of = [&](float v) { return g.max_y - std::clamp((v + 100.0f) / 90.0f, 0.0f, 1.0f) * H; };
    draw_eq_band_tag(
        p, g, [&](float hz) { return vis::log_freq_x(hz, g.min_x, g.max_x); }, true);
    std::vector<PlotPoint> bl, al;
    bl.reserve(vis::kEqBands);
    al.reserve(vis::kEqBands);
    const int view = vs.before_after_view;
    // Half a bar's width, with a little added so neighbours overlap: W = 480 gives (5 + 0.5) / 2 =
    // 2.75.
    const float half = (W / 96.0f + 0.5f) * 0.5f;
    for (std::size_t k = 0; k < vis::kEqBands; ++k) {
      const float b = vs.eq_levels[k], a = vs.eq_levels[vis::kEqBands + k];
      const float x = vis::log_freq_x(vis::eq_band_centre(k), g.min_x, g.max_x);
      const std::size_t reg = vis::region_of_hz(vis::eq_band_centre(k));
      // The bar spans the distance between the two levels, so its height is the change itself. Min
      // and max put its top first for cuts and boosts alike, and an alpha of 0 skips the band.
      if (const std::uint8_t alpha = vis::eq_bar_alpha(b, a, view); alpha > 0)
        p.list->AddRectFilled(at(x - half, std::min(y_of(a), y_of(b))), at(x + half, std::max(y_of(a), y_of(b))),
                              imgui_colour(region_rgb(reg, alpha)));
      // Points are gathered while the bars are drawn, and the lines follow after the loop, so no
      // bar covers a line.
      bl.push_back({x, y_of(b)});
      al.push_back({x, y_of(a)});
    }
    if (view != 2) draw_polyline(p, bl, with_alpha(slot_colour(Slot::text), 110), 1.2f);
    if (view != 1)
      for (std::size_t k = 0; k + 1 < al.size(); ++k) {
        // Turns the left end's place across the graph back into Hz on a 20 Hz to 20 kHz scale to
        // pick the segment's colour: halfway across gives about 632 Hz.
        const float f = 20.0f * std::pow(1000.0f, (al[k].x - g.min_x) / W);
        p.list->AddLine(at(al[k].x, al[k].y), at(al[k + 1].x, al[k + 1].y),
                        imgui_colour(region_rgb(vis::region_of_hz(f))), 2.0f);
      }
  }
  paint_text_str(p, kLeftCentre, "WHAT CHANGED", FontId{9.0f}, slot_colour(Slot::text_dim),
                 at(r.max_x - 166.0f, r.min_y + 22.0f));
  // Stands outside the size test, so the list is drawn even when the strip leaves no width for the
  // graph.
  const auto changes = vis::eq_region_changes(vs.eq_levels);
  region_change_list(p, changes, r.max_x - 166.0f, r.min_y + 32.0f);
}

// ---- HARMONY NOTES ----

void draw_pitch_line(const Painter& p, const StoredRect& graph, float low, float high, std::span<const float> values,
                     Colour colour, float width) {
  draw_polyline(p, vis::pitch_line_points(values, graph, low, high), colour, width);
}

void harmony_notes_view(const PageCall& c, bool harmony) {
  // Reads the pitch histories, fits the visible note range to them, then draws the scale grid, the
  // lines and the list of voices. The range and its scratch buffer stay in the page state, so the
  // view can move smoothly from frame to frame.
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  static constexpr std::array<Colour, vis::kHarmonyVoices> kVoice{
      Colour{255, 120, 200, 255}, Colour{120, 220, 255, 255}, Colour{255, 200, 80, 255}, Colour{170, 140, 255, 255},
      Colour{120, 255, 170, 255}, Colour{255, 150, 110, 255}, Colour{230, 230, 240, 255}};
  std::array<LegendEntry, 8> legend{};
  legend[0] = {"LEAD", slot_colour(Slot::accent2)};
  static constexpr std::array<std::string_view, 7> kVoiceNames{"V1", "V2", "V3", "V4", "V5", "V6", "V7"};
  // Voice v uses the same colour in the legend, for its line and in the list, so the index must
  // mean the same voice in each.
  for (std::size_t v = 0; v < 7; ++v) legend[v + 1] = {kVoiceNames[v], kVoice[v]};
  view_panel(p, r, "HARMONY NOTES", legend);

  const StoredRect g{r.min_x + 34.0f, r.min_y + 20.0f, r.max_x - 190.0f, r.max_y - 8.0f};
  // One history column per point of width. The lower limit of 1 keeps the buffers from being empty
  // or the cast from going negative in a narrow strip.
  const auto n = static_cast<std::size_t>(std::max(1.0f, std::floor(g.width())));
  const analysis::HistoryView h = shown_history(st);
  std::vector<float> raw(n);
  analysis::history_columns(h, hist::kLeadNote, n, static_cast<int>(analysis::ColumnReduction::newest), 0, raw);
  const auto sung = clean_pitch_track(raw);
  // The buffer is filled a second time here, after the sung track has been cleaned from it. What
  // is called the lead is the tuned note, not the sung one.
  analysis::history_columns(h, hist::kTunedNote, n, static_cast<int>(analysis::ColumnReduction::newest), 0, raw);
  const auto lead = clean_pitch_track(raw);
  const auto voices = vis::harmony_voice_series(h, n);

  ViewPageState& vs = view_state(st);
  std::vector<float> all;
  // Room for nine series: the sung note, the tuned note and seven voices. The sung note helps to
  // set the range although no line is drawn for it.
  all.reserve(n * 9);
  all.insert(all.end(), sung.begin(), sung.end());
  all.insert(all.end(), lead.begin(), lead.end());
  for (const auto& v : voices) all.insert(all.end(), v.begin(), v.end());
  // A long pause between frames counts as 0.1 s at most, which limits how far the range is told to
  // move at once.
  const float dt = std::clamp(ImGui::GetIO().DeltaTime, 0.0f, 0.1f);
  const PitchViewRange range = pitch_view_range(vs.harmony_range, all, dt, 6.0f, 18.0f, 2.0f, vs.range_scratch);
  const float low = range.centre - range.half_span, high = range.centre + range.half_span;

  // The test on the range protects the divisions by high - low that follow.
  if (g.width() > 0.0f && g.height() > 0.0f && high > low) {
    const float pp = g.height() / (high - low);
    const auto mask = st.params ? settings::scale_notes(*st.params) : settings::NoteMask{};
    // The row shading fades with the zoom, where pp is the height of one semitone: none at 3
    // points or less, 7 at 4.5 and the full 14 from 6 upwards.
    const auto shade = static_cast<int>(std::clamp((pp - 3.0f) / 3.0f, 0.0f, 1.0f) * 14.0f);
    // Finds the smallest step that leaves at least 9 points between labels. With 4 points per
    // semitone, 2 gives 8 and fails, 3 gives 12 and is taken; if none fits, one label per octave
    // remains.
    int k = 12;
    for (const int step : {1, 2, 3, 4, 6})
      if (static_cast<float>(step) * pp >= 9.0f) {
        k = step;
        break;
      }
    static constexpr std::array<std::string_view, 12> kNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                             "F#", "G",  "G#", "A",  "A#", "B"};
    for (int m = static_cast<int>(std::ceil(low)); m <= static_cast<int>(std::floor(high)); ++m) {
      const float y = g.max_y - (static_cast<float>(m) - low) / (high - low) * g.height();
      // The remainder is negative for notes below 0, so 12 is added and the remainder taken again:
      // -1 becomes 11, which is B.
      const auto pc = static_cast<std::size_t>(((m % 12) + 12) % 12);
      const bool in_scale = mask[pc] != 0;
      // Rows outside the scale are the ones tinted, and the tint is cut at the graph's edges
      // because the first and last rows can reach past them.
      if (!in_scale && shade > 0)
        p.list->AddRectFilled(at(g.min_x, std::max(y - pp * 0.5f, g.min_y)),
                              at(g.max_x, std::min(y + pp * 0.5f, g.max_y)),
                              toolkit_colour(Slot::accent1, static_cast<std::uint8_t>(shade)));
      p.list->AddLine(at(g.min_x, y), at(g.max_x, y), toolkit_colour(Slot::edges, in_scale ? 20 : 50), 1.0f);
      // Labels fall on multiples of the step, counted from note 0, so they stay on the same notes
      // as the range scrolls. Note 60 reads C4, as 60 / 12 - 1 = 4.
      if (m % k == 0)
        paint_text_fmt(p, kLeftCentre, FontId{8.0f, Family::monospace},
                       slot_colour(in_scale ? Slot::text_dim : Slot::text), at(r.min_x + 8.0f, y), "{}{}", kNames[pc],
                       m / 12 - 1);
    }
    draw_pitch_line(p, g, low, high, lead, slot_colour(Slot::accent2), 2.0f);
    for (std::size_t v = 0; v < voices.size(); ++v) draw_pitch_line(p, g, low, high, voices[v], kVoice[v], 1.8f);
  }

  // The voice list.
  static constexpr std::array<ParamRef, 7> kVoiceOn{"hon_1", "hon_2", "hon_3", "hon_4", "hon_5", "hon_6", "hon_7"};
  std::array<std::size_t, 7> on_voices{};
  std::size_t count = 0;
  // Packs the indices of the voices that are on to the front of the array. With the harmony
  // switched off the count stays 0 and the list says so.
  if (on(st, "h_on"))
    for (std::size_t v = 0; v < 7; ++v)
      if (on(st, kVoiceOn[v])) on_voices[count++] = v;
  const float lx = r.max_x - 180.0f, ly = r.min_y + 22.0f;
  // The number of rows that fit, at least 1: a strip 128 high gives 102 / 17 = 6.
  const auto rows = static_cast<std::size_t>(std::max(1.0f, std::floor((r.height() - 26.0f) / 17.0f)));
  if (count == 0) {
    draw_value_row(p, 0, "Voices", "all off", slot_colour(Slot::text_dim), lx, ly);
  } else {
    // When the voices do not fit, the last row is kept for the rest: seven voices in six rows list
    // five, then "+2 more".
    const std::size_t listed = count <= rows ? count : rows - 1;
    for (std::size_t i = 0; i < listed; ++i) {
      const std::size_t v = on_voices[i];
      // A voice without a finite note is passed on as 0, so the text function does not have to
      // deal with NaN here.
      const float now = analysis::history_view_value(h, vis::harmony_channel(v), 0);
      draw_value_row(p, static_cast<int>(i), fmt::format("Voice {}", v + 1),
                     vis::note_name_text(std::isfinite(now) ? now : 0.0f), kVoice[v], lx, ly);
    }
    if (count > rows)
      draw_value_row(p, static_cast<int>(listed), fmt::format("+{} more", count - listed), "see lines",
                     slot_colour(Slot::text_dim), lx, ly);
  }
  // TUNE and HARMONY show the same lines and list; the flag only says which page asked.
  (void)harmony;
}

// ---- knob rows ----

void knob_row(const std::function<void()>& row, bool tight) {
  // The same flag guards the push here and the pop at the end; the two have to stay matched or the
  // style stack goes out of balance.
  if (tight) ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(2.0f, 2.0f));
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  // The size is held at 1 or more because ImGui reads 0 as "use the space left" and a negative
  // size as a distance from the far edge.
  if (ImGui::BeginChild("knob_row", ImVec2(std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)), false,
                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
    row();
  }
  // ImGui wants EndChild after every BeginChild, even one that returned false, so it stays outside
  // the if.
  ImGui::EndChild();
  if (tight) ImGui::PopStyleVar();
}

void doubler_knob_row(ctclap::ParamSetter& setter, EditorState& st) {
  // Changes the horizontal spacing for this row and keeps the vertical spacing of the current
  // style.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, ImGui::GetStyle().ItemSpacing.y));
  const auto item = [&](std::string_view caption, ParamRef id, std::string_view help) {
    // Grouping makes caption and knob one item, so the hover test after EndGroup shows the help
    // for either of them.
    ImGui::BeginGroup();
    // Caption beside its knob: the row fits the strip's 24-point knob box in one line.
    ImGui::AlignTextToFramePadding();
    ImGui::PushStyleColor(ImGuiCol_Text, imgui_colour(slot_colour(Slot::accent2)));
    // Passes the end as well, since a string_view need not be closed by a null character.
    ImGui::TextUnformatted(caption.data(), caption.data() + caption.size());
    ImGui::PopStyleColor();
    ImGui::SameLine();
    // Without the parameter the caption stands alone and the row keeps its order.
    if (ctclap::Param* p = param_by_id(st, id)) knob(setter, st, *p, slot_colour(Slot::accent2), 74.0f);
    ImGui::EndGroup();
    if (ImGui::IsItemHovered()) st.help_line = std::string(help);
  };
  item("DOUBLES", "dbl",
       "DOUBLES: how loud the double voices are. This is the doubler's main control: at 0 you hear no doubles at all");
  ImGui::SameLine(0.0f, 10.0f);
  item("HUMANIZE", "dblrnd",
       "HUMANIZE: tiny random changes in each double's timing and pitch, so they sound like real takes, not copies");
  ImGui::PopStyleVar();
}

void restore_knob_row(ctclap::ParamSetter& setter, EditorState& st) {
  // Skips a knob whose parameter is not found. The SameLine calls between the knobs run
  // regardless.
  const auto one = [&](ParamRef id, std::string_view label, Slot colour) {
    if (ctclap::Param* p = param_by_id(st, id)) sync_knob(setter, st, *p, label, 0.8f, slot_colour(colour));
  };
  one("rnamt", "Noise Amt", Slot::accent1);
  ImGui::SameLine();
  one("rramt", "Room Amt", Slot::accent2);
  ImGui::SameLine();
  one("rrsize", "Room Size", Slot::accent2);
}

// ---- the page ----

void view_page(const PageCall& c) {
  // The capture request goes out before the section is looked at, so it is also made for a section
  // that draws nothing here.
  EditorState& st = c.st;
  vis::request_capture(st);
  // There is no default branch, so a compiler with switch warnings on can point out a newly added
  // section that has no view yet.
  switch (st.section) {
    case SectionKind::cleanup:
      restore_cleanup_view(c);
      break;
    case SectionKind::eq:
      eq_before_after_view(c);
      break;
    case SectionKind::dynamics:
      dynamics_views(c);
      break;
    case SectionKind::tune:
    case SectionKind::kavo_arp:
      harmony_notes_view(c, false);
      break;
    case SectionKind::harmony:
      harmony_notes_view(c, true);
      break;
    case SectionKind::tone:
      tone_view(c);
      break;
    case SectionKind::fx:
      whats_moving_view(c);
      break;
    case SectionKind::rack:
      rack_activity_view(c);
      break;
    case SectionKind::doubler:
      doubles_view(c);
      break;
    case SectionKind::delay:
      delay_view(c);
      break;
    case SectionKind::reverb:
      reverb_view(c);
      break;
    case SectionKind::imager:
      stereo_image_view(c);
      break;
    // Listed although it leaves the strip empty, which keeps the switch explicit about this
    // section.
    case SectionKind::pitch_edit:
      break;
  }
}

}  // namespace kavo::editor
