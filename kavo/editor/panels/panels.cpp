/*
 * Draws the INPUT and OUTPUT panels, their meters, the two listening buttons and the settings
 * body, and turns clicks into parameter edits. Everything is rebuilt each frame inside the current
 * ImGui window: a function reads the published levels, asks the panel rules for looks and texts,
 * paints, then acts on the button responses. Peak holds and listening windows last between frames
 * in `PanelsState`, and the smoothed balance in ImGui's own storage. Hover texts all go to
 * `st.help_line`, where the last write of a frame wins, so the order of the hover checks matters.
 */
#include "kavo/editor/panels/panels.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/macros/macros_page.h"
#include "kavo/editor/mixer/mixer_page.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/panels/output_auto.h"
#include "kavo/editor/panels/output_auto_rules.h"
#include "kavo/editor/panels/panel_state.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/value_entry.h"
#include "kavo/library/user_settings.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kDarkRed{160, 20, 30, 255};
constexpr Colour kWhite{255, 255, 255, 255};

// The list belongs to the window being built, so it is fetched anew and must not be kept for
// another window.
ImDrawList& draw_list() { return *ImGui::GetWindowDrawList(); }

void fill(const StoredRect& r, ImU32 colour, float radius) {
  draw_list().AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), colour, radius);
}

// For areas without a button of their own. The `false` turns off clipping to the current clip
// rectangle, and the flag keeps the hover alive while an item, such as a knob being dragged, is
// active.
bool hovering(const StoredRect& r) {
  return ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), false) &&
         ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// A parameter that does not exist reads as off, so callers can draw the switch without a check of
// their own.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

// A missing parameter or a value that is not finite gives 0; `lround` has no defined result for
// the latter.
std::int32_t int_value(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  const double v = p != nullptr ? p->plain() : 0.0;
  return std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : 0;
}

// Takes the value in the parameter's own unit, such as dB or a mode number. `set_param_normalized`
// expects the normalized value, so plain values must come through here.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, double plain) {
  set_param_normalized(st, setter, p, static_cast<float>(plain_to_normalized(p, plain)));
}

// A knob in a child area: the layout cursor at the area's corner, the identity under `key`.
void knob_at(const StoredRect& area, std::string_view key, auto&& draw) {
  // Pushed as a begin and end pointer because a `string_view` need not end in a zero byte.
  ImGui::PushID(key.data(), key.data() + key.size());
  ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
  // Without spacing, consecutive items drawn in `draw` sit flush, whatever the surrounding style
  // says. The style and the identity must both be popped after `draw`, or they would leak into the
  // rest of the window.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  draw();
  ImGui::PopStyleVar();
  ImGui::PopID();
}

// Outcomes are appended to the chat, where they remain, while `help_line` is replaced by the next
// hover text.
void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

Colour segment_colour(SegmentLook look) {
  switch (look) {
    case SegmentLook::accent1:
      return slot_colour(Slot::accent1);
    case SegmentLook::highlight:
      return slot_colour(Slot::highlight);
    case SegmentLook::accent2:
      return slot_colour(Slot::accent2);
    case SegmentLook::off:
      break;
  }
  // Reached by `off` and by any value outside the enum.
  return slot_colour(Slot::meter_off);
}

}  // namespace

// ---- peak meter ----

void segment_bar(const StoredRect& r, float level) {
  ImDrawList& dl = draw_list();
  fill(r, toolkit_colour(Slot::screens), 3.0f);
  const float f = meter_fraction(level);
  // The height of one segment with its gap. A bar 240 high gives 10 per segment, of which 8 are
  // painted, with 1 left free above and below. Segment 0 sits at the bottom, matching the index
  // `segment_look` expects.
  const float s = r.height() / static_cast<float>(kMeterSegments);
  for (int i = 0; i < kMeterSegments; ++i) {
    const float bottom = r.max_y - static_cast<float>(i) * s - 1.0f;
    dl.AddRectFilled(vec(r.min_x + 2.0f, bottom - (s - 2.0f)), vec(r.max_x - 2.0f, bottom),
                     imgui_colour(segment_colour(segment_look(i, f))), 1.0f);
  }
}

// The scale takes the left 28 px of `r` and the two bars share the rest. The readout box lies
// outside `r`, from 22 to 5 px above its top, so callers must leave that strip free.
void peak_meter(EditorState& st, const StoredRect& r, std::size_t index, float left, float right) {
  // The index picks one of the two stored holds, 0 for INPUT and 1 for OUTPUT.
  if (index > 1) return;
  ImDrawList& dl = draw_list();
  const Painter painter = window_painter();
  const double now = ImGui::GetTime();
  const float h = r.height();
  // Fraction 0 is the bottom edge and 1 the top. Marks, bars and hold lines all use the same dB
  // scale, so a mark lines up with the level it names.
  const auto y_of = [&](float f) { return r.max_y - f * h; };
  const float xl = r.min_x + 28.0f;
  const float xm = (xl + r.max_x) * 0.5f;
  const ImU32 dim = toolkit_colour(Slot::text_dim);
  for (const float v : kMeterMarks) {
    const float y = y_of(db_fraction(v));
    dl.AddLine(vec(r.min_x + 22.0f, y), vec(r.min_x + 26.0f, y), dim, 1.0f);
    std::array<char, 8> buf{};
    const auto n = fmt::format_to_n(buf.data(), buf.size(), "{}", static_cast<int>(v)).size;
    paint_text_str(painter, kRightCentre, std::string_view(buf.data(), std::min(n, buf.size())), FontId{8.5f},
                   slot_colour(Slot::text_dim), vec(r.min_x + 20.0f, y));
  }
  // A reference into the editor state, so the updates below last into the next frame.
  PeakHold& hold = page_state<PanelsState>(st).peak_holds[index];
  const std::array<float, 2> levels{finite_or_zero(left), finite_or_zero(right)};
  const std::array<StoredRect, 2> bars{StoredRect{xl, r.min_y, xm - 2.0f, r.max_y},
                                       StoredRect{xm + 2.0f, r.min_y, r.max_x, r.max_y}};
  const std::array<std::array<float, 2>, 2> lines{{{xl + 1.0f, xm - 3.0f}, {xm + 3.0f, r.max_x - 1.0f}}};
  for (std::size_t ch = 0; ch < 2; ++ch) {
    segment_bar(bars[ch], levels[ch]);
    // Updated before the line and the readout are drawn, so a new peak shows in the frame it
    // arrives. Called on every frame, as this is also what lets an old hold expire.
    update_peak_hold(hold, ch, levels[ch], now);
    if (has_hold_line(hold.held[ch])) {
      const float y = y_of(meter_fraction(hold.held[ch]));
      const ImU32 col = hold_line_red(hold.held[ch]) ? imgui_colour(kRed) : toolkit_colour(Slot::text);
      dl.AddLine(vec(lines[ch][0], y), vec(lines[ch][1], y), col, 2.0f);
    }
  }
  // One readout for both channels, taken from the louder hold, whereas each hold line gets its
  // colour from its own channel.
  const float p = readout_db(hold);
  const bool clipping = readout_clipping(p);
  const StoredRect box{r.min_x + 24.0f, r.min_y - 22.0f, r.max_x + 4.0f, r.min_y - 5.0f};
  fill(box, clipping ? imgui_colour(kDarkRed) : toolkit_colour(Slot::screens), 4.0f);
  std::array<char, 16> buf{};
  paint_text_str(painter, kCentreCentre, readout_text(p, buf), FontId{10.0f},
                 clipping ? kWhite : slot_colour(Slot::text),
                 vec((box.min_x + box.max_x) * 0.5f, (box.min_y + box.max_y) * 0.5f));
  // The index goes into the identity so that the two meters' readouts do not share one. The pops
  // can follow at once because the finished id is already in `id`.
  ImGui::PushID("pk");
  ImGui::PushID(static_cast<int>(index));
  const ImGuiID id = ImGui::GetID("readout");
  ImGui::PopID();
  ImGui::PopID();
  const ButtonResponse resp = register_help(box, "Peak reset", button_behaviour(id, box));
  // The readout is already painted by now, so the cleared value shows from the next frame. While
  // sound plays, the hold fills again from the level of that frame.
  if (resp.clicked) reset_peak_hold(hold, now);
  if (resp.hovered) st.help_line = "Peak level in dBFS (red = clipping) \u00b7 click to reset";
}

// ---- AUTO GAIN and LEARN NOISE ----

void auto_input_gain_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  const double now = ImGui::GetTime();
  // Taken before the step below, so a click changes the label and the highlight one frame later.
  const bool listening = page_state<PanelsState>(st).listen.auto_gain_end > now;
  const ButtonResponse b = themed_button(rect_button_id(r), r, auto_gain_label(page_state<PanelsState>(st).listen, now),
                                         listening, slot_colour(Slot::highlight));
  if (b.hovered) st.help_line = kAutoGainHelp;
  // Copied before the switch, so `finished` works with the peak collected since the window
  // started.
  const PanelLevels levels = read_panel_levels(st.shared.get());
  // Must run on every frame, clicked or not, because the end of the window is only noticed by a
  // call.
  switch (auto_gain_step(page_state<PanelsState>(st).listen, b.clicked, now)) {
    case ListenStep::cancelled:
      say(st, std::string(kAutoGainCancelled));
      break;
    case ListenStep::finished: {
      ListenResult res = auto_gain_result(levels.peak_hold);
      ctclap::Param* in = param_by_id(st, "in");
      // If there was no signal or the parameter is missing, Input stays as it is, but the line is
      // still said.
      if (res.value && in != nullptr) {
        // The history step is recorded while Input still holds its old value, so it has to stay
        // ahead of the edit.
        frame_entries(st).record_history_step(st);
        set_plain(setter, st, *in, *res.value);
      }
      say(st, std::move(res.line));
      break;
    }
    case ListenStep::started:
      // The audio side only raises this peak, so without the reset a loud moment from before the
      // click would decide the gain.
      if (st.shared) st.shared->published.display.held_peak.store(0.0f, std::memory_order_relaxed);
      break;
    default:
      break;
  }
}

void learn_noise_button(ctclap::ParamSetter& setter, EditorState& st) {
  const double now = ImGui::GetTime();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const StoredRect r{at.x, at.y, at.x + 124.0f, at.y + 26.0f};
  // This button sits at the layout cursor instead of in a fixed rectangle. The dummy item claims
  // its 124 x 26 px so that the next item is laid out after it.
  ImGui::Dummy(ImVec2(124.0f, 26.0f));
  const bool listening = page_state<PanelsState>(st).listen.learn_noise_end > now;
  const ButtonResponse b =
      themed_button(rect_button_id(r), r, learn_noise_label(page_state<PanelsState>(st).listen, now), listening,
                    slot_colour(Slot::accent1));
  if (b.hovered) st.help_line = kLearnNoiseHelp;
  const PanelLevels levels = read_panel_levels(st.shared.get());
  // Also needed on every frame: each call while listening adds one level sample to the sum.
  switch (learn_noise_step(page_state<PanelsState>(st).listen, b.clicked, now, levels.level)) {
    case ListenStep::cancelled:
      say(st, std::string(kLearnNoiseCancelled));
      break;
    case ListenStep::finished: {
      // The step ends the window but leaves the sum and count in place, so they can still be read
      // here.
      ListenResult res = learn_noise_result(page_state<PanelsState>(st).listen.learn_noise_sum,
                                            page_state<PanelsState>(st).listen.learn_noise_count);
      ctclap::Param* gate = param_by_id(st, "gate");
      if (res.value && gate != nullptr) {
        frame_entries(st).record_history_step(st);
        set_plain(setter, st, *gate, *res.value);
        // A threshold has no use while the gate is off, so it is switched on too. A gate that is
        // already on is not written again, and the switch gets no history step of its own.
        if (ctclap::Param* on = param_by_id(st, "c_on"); on != nullptr && !(on->plain() >= 0.5)) {
          set_param_normalized(st, setter, *on, 1.0f);
        }
      }
      say(st, std::move(res.line));
      break;
    }
    // `started` needs no work here, unlike in AUTO GAIN, because the step itself clears the sum
    // and count.
    default:
      break;
  }
}

// ---- loudness ----

void lufs_meter(EditorState& st, const StoredRect& r, const PanelLevels& levels) {
  const Painter p = window_painter();
  fill(r, toolkit_colour(Slot::screens), 6.0f);
  paint_text_str(p, kLeftCentre, "LUFS", FontId{9.0f}, slot_colour(Slot::text_dim),
                 vec(r.min_x + 6.0f, r.min_y + 9.0f));
  // The first 36 px hold the caption and the rest splits into three columns. A width of 216 gives
  // columns of 60, centred 66, 126 and 186 px from the left edge.
  const float c = (r.width() - 36.0f) / 3.0f;
  static constexpr std::array<std::string_view, 3> kLabels{"M", "S", "INT"};
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = r.min_x + 36.0f + c * static_cast<float>(i) + c * 0.5f;
    paint_text_str(p, kCentreCentre, kLabels[i], FontId{8.5f}, slot_colour(Slot::text_dim), vec(x, r.min_y + 9.0f));
    // Shrunk to the column less 4 px, so a long reading cannot run into its neighbour.
    paint_text_shrunk(p, kCentreCentre, lufs_text(levels.lufs[i]), FontId{11.5f, Family::monospace},
                      slot_colour(i == 2 ? Slot::accent2 : Slot::text), vec(x, r.max_y - 10.0f), c - 4.0f);
  }
  const ButtonResponse b = register_help(r, "LUFS", button_behaviour(ImGui::GetID("lufs"), r));
  // The whole meter is the click area. The request goes to the shared analysis, and without one
  // the click does nothing.
  if (b.clicked && st.shared && st.shared->analysis) analysis::request_loudness_reset(*st.shared->analysis);
  if (b.hovered) st.help_line = kLufsHelp;
}

// ---- INPUT ----

void input_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Negated so that a size that is not a number is turned away along with an empty one. It returns
  // before `PushID`, which keeps the identity stack balanced.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float x0 = r.min_x, y0 = r.min_y, x1 = r.max_x, y1 = r.max_y;
  const float cx = (x0 + x1) * 0.5f;
  const Painter p = window_painter();
  ImGui::PushID("input_panel");
  panel_frame(p, r, slot_colour(Slot::panels), 12);
  paint_text_str(p, kCentreCentre, "INPUT", FontId{12.0f}, slot_colour(Slot::text), vec(cx, y0 + 16.0f));
  // A missing parameter leaves a gap; everything below has a fixed offset from the panel's top and
  // does not move up.
  if (ctclap::Param* in = param_by_id(st, "in")) {
    knob_at({cx - 41.0f, y0 + 28.0f, cx + 41.0f, y0 + 132.0f}, "gain",
            [&] { sync_knob(c.setter, st, *in, "Gain", 1.0f, slot_colour(Slot::accent1)); });
  }
  auto_input_gain_button(c.setter, st, {x0 + 10.0f, y0 + 134.0f, x1 - 10.0f, y0 + 158.0f});
  // Text and highlight are settled before the click is handled, so opening or closing the page
  // shows on the button one frame later.
  const MicButton mic = mic_button(switch_on(st, "micon"), st.mic_modeler_open, int_value(st, "micfrom"),
                                   int_value(st, "micfromdb"), int_value(st, "micto"), int_value(st, "mictodb"));
  const ButtonResponse mb = rect_button({x0 + 10.0f, y0 + 162.0f, x1 - 10.0f, y0 + 184.0f}, mic.text, mic.selected,
                                        slot_colour(Slot::accent3));
  if (mb.hovered) st.help_line = kMicHelp;
  if (mb.clicked) st.mic_modeler_open = !st.mic_modeler_open;
  // The strip ends at 448 and the meter starts at 470. The 22 px between them are what the meter's
  // readout box needs.
  macro_strip(PageCall{c.frame, c.setter, st, {x0 + 8.0f, y0 + 190.0f, x1 - 8.0f, y0 + 448.0f}});
  const PanelLevels levels = read_panel_levels(st.shared.get());
  peak_meter(st, {x0 + 10.0f, y0 + 470.0f, x1 - 14.0f, y1 - 26.0f}, 0, levels.input[0], levels.input[1]);
  const float yb = y1 - 26.0f;
  const float h = yb - (y0 + 470.0f);
  // The capture range on the meter's scale: 0.8 of the height is -12 dB and 0.9 is -6 dB. The
  // frame reaches 3 px past the bars on both sides. Its height comes from the meter's rectangle
  // above, so the two must be changed together.
  const StoredRect target{x0 + 35.0f, yb - 0.9f * h, x1 - 11.0f, yb - 0.8f * h};
  draw_list().AddRect(vec(target.min_x, target.min_y), vec(target.max_x, target.max_y), toolkit_colour(Slot::highlight),
                      3.0f, 0, 1.2f);
  if (button_behaviour(ImGui::GetID("capture_target"), target).hovered) st.help_line = kCaptureTargetHelp;
  // The same edges as the bars: the meter starts at `x0 + 10` and keeps 28 px for its scale. The
  // letters at a quarter and three quarters of this span therefore stand under the left and right
  // bar.
  const float xl = x0 + 38.0f, xr = x1 - 14.0f;
  paint_text_str(p, kCentreCentre, "L", FontId{10.0f}, slot_colour(Slot::text_dim),
                 vec(xl + 0.25f * (xr - xl), y1 - 14.0f));
  paint_text_str(p, kCentreCentre, "R", FontId{10.0f}, slot_colour(Slot::text_dim),
                 vec(xl + 0.75f * (xr - xl), y1 - 14.0f));
  ImGui::PopID();
}

// ---- OUTPUT ----

void output_panel(const PageCall& c) {
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  const StoredRect& r = c.rect;
  // Leaves before `PushID`, so an empty panel has nothing to pop.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float x0 = r.min_x, y0 = r.min_y, x1 = r.max_x, y1 = r.max_y;
  const float cx = (x0 + x1) * 0.5f;
  const float w = x1 - x0;
  const Painter p = window_painter();
  ImDrawList& dl = draw_list();
  ImGui::PushID("output_panel");
  panel_frame(p, r, slot_colour(Slot::panels), 12);
  paint_text_str(p, kCentreCentre, "OUTPUT", FontId{12.0f}, slot_colour(Slot::text), vec(cx, y0 + 16.0f));

  struct TopKnob {
    ParamRef id;
    std::string_view label;
    Slot colour;
  };
  static constexpr std::array<TopKnob, 3> kTop{
      {{"out", "Gain", Slot::accent2}, {"outpan", "Pan", Slot::accent1}, {"mix", "Mix", Slot::accent3}}};
  const float col = (w - 16.0f) / 3.0f;
  for (std::size_t i = 0; i < kTop.size(); ++i) {
    ctclap::Param* k = param_by_id(st, kTop[i].id);
    // A missing parameter leaves its column empty, and the other knobs keep their places.
    if (k == nullptr) continue;
    const float left = x0 + 8.0f + col * static_cast<float>(i);
    // Keyed by the parameter's id rather than its position, so a knob keeps its identity if the
    // table is reordered.
    knob_at({left, y0 + 26.0f, left + col, y0 + 106.0f}, kTop[i].id.id(),
            [&] { sync_knob(setter, st, *k, kTop[i].label, 0.72f, slot_colour(kTop[i].colour)); });
  }

  // One reading serves the meter, the GR bar and text, the balance, the loudness and the clipper,
  // so they agree within a frame.
  const PanelLevels levels = read_panel_levels(st.shared.get());
  peak_meter(st, {x0 + 22.0f, y0 + 132.0f, x1 - 40.0f, y0 + 300.0f}, 1, levels.output[0], levels.output[1]);
  fill({x1 - 30.0f, y0 + 132.0f, x1 - 20.0f, y0 + 300.0f}, toolkit_colour(Slot::screens), 3.0f);
  const float gr = levels.gain_reduction_db;
  if (gr_fill(gr) > 0.0f) {
    // Grows downward from the top. The 168 is the bar's height, 300 - 132, so 6 dB of reduction
    // fills 84 px.
    fill({x1 - 30.0f, y0 + 132.0f, x1 - 20.0f, y0 + 132.0f + gr_fill(gr) * 168.0f}, toolkit_colour(Slot::highlight),
         3.0f);
  }
  paint_text_str(p, kCentreCentre, "GR", FontId{8.5f}, slot_colour(Slot::text_dim), vec(x1 - 25.0f, y0 + 310.0f));

  // Balance, smoothed across frames in the toolkit's memory of this panel.
  ImGuiStorage* memory = ImGui::GetStateStorage();
  // Made inside the panel's identity scope, so the stored value belongs to this panel alone.
  const ImGuiID balance_id = ImGui::GetID("balance");
  // Starts from 0, the centre, when nothing is stored yet. It must run once per frame, since each
  // call moves the value a step toward the current balance.
  const float s = smooth_balance(memory->GetFloat(balance_id, 0.0f), balance_of(levels.output[0], levels.output[1]));
  memory->SetFloat(balance_id, s);
  fill({x0 + 30.0f, y0 + 317.0f, x1 - 30.0f, y0 + 321.0f}, toolkit_colour(Slot::meter_track), 2.0f);
  dl.AddLine(vec(cx, y0 + 315.0f), vec(cx, y0 + 323.0f), toolkit_colour(Slot::text_dim), 1.0f);
  // The track is `w - 60` wide, so -1 and 1 put the dot exactly on its ends.
  dl.AddCircleFilled(vec(cx + s * (w - 60.0f) * 0.5f, y0 + 319.0f), 3.5f, toolkit_colour(Slot::accent1));
  if (hovering({x0 + 26.0f, y0 + 313.0f, x1 - 26.0f, y0 + 325.0f})) st.help_line = balance_hover(s);

  lufs_meter(st, {x0 + 8.0f, y0 + 326.0f, x1 - 8.0f, y0 + 360.0f}, levels);

  auto_center_loud_buttons(setter, st, {x0 + 8.0f, y0 + 358.0f, x1 - 8.0f, y0 + 380.0f});

  // The badge of a running compare takes the MONITOR title's place.
  same_loudness_badge(st, {x0 + 8.0f, y0 + 389.0f, x1 - 8.0f, y0 + 407.0f});
  // Asked after the badge call, so if the compare ends during that call the title is back in the
  // same frame.
  if (!loudness_compare_running(st))
    paint_text_str(p, kCentreCentre, "MONITOR", FontId{12.0f}, slot_colour(Slot::text), vec(cx, y0 + 398.0f));
  ctclap::Param* omode = param_by_id(st, "omode");
  // Without the parameter this is 0, which lights STEREO, and the clicks below do nothing.
  const std::int32_t mode = int_value(st, "omode");
  // The outer columns are 34 px wide and the middle one takes what the panel width leaves. The
  // first three buttons form the upper row, the next three the lower.
  const std::array<std::array<float, 2>, 3> cols{
      {{x0 + 12.0f, x0 + 46.0f}, {x0 + 50.0f, x1 - 50.0f}, {x1 - 46.0f, x1 - 12.0f}}};
  for (std::size_t i = 0; i < kMonitorButtons.size(); ++i) {
    const MonitorMode& m = kMonitorButtons[i];
    const float top = y0 + (i < 3 ? 408.0f : 438.0f);
    const StoredRect br{cols[i % 3][0], top, cols[i % 3][1], top + 26.0f};
    // `mode` was read before the loop, so a clicked button lights on the next frame.
    const ButtonResponse b = rect_button(br, m.name, mode == m.value, slot_colour(Slot::accent1));
    if (b.hovered) st.help_line = monitor_hover(m);
    // Writes the table's value, not the button's position: the first button, L, stands for 2.
    if (b.clicked && omode != nullptr) set_plain(setter, st, *omode, m.value);
  }

  // The output stage.
  const float bx = x0 + 6.0f, by = y0 + 472.0f;
  fill({bx, by, x1 - 6.0f, y1 - 8.0f}, toolkit_colour(Slot::screens, 150), 8.0f);
  if (ctclap::Param* lon = param_by_id(st, "lon")) {
    knob_at({bx + 6.0f, by + 4.0f, bx + 36.0f, by + 34.0f}, "lon", [&] { section_power_button(setter, st, *lon); });
  }
  paint_text_str(p, kLeftCentre, "LIMITER", FontId{12.0f}, slot_colour(Slot::text), vec(bx + 40.0f, by + 17.0f));
  if (ctclap::Param* tp = param_by_id(st, "tp")) {
    const StoredRect tr{bx + 100.0f, by + 6.0f, bx + 130.0f, by + 28.0f};
    const bool on = tp->plain() >= 0.5;
    const ButtonResponse b = rect_button(tr, "TP", on, slot_colour(Slot::accent1));
    // The hook is handed the button's response and rectangle, and runs before a click changes the
    // value.
    frame_entries(st).midi_learn_hook(st, *tp, b, tr);
    if (b.clicked) set_param_normalized(st, setter, *tp, on ? 0.0f : 1.0f);
    if (b.hovered) st.help_line = kTruePeakHelp;
  }
  paint_text(p, kRightCentre, gr_readout(gr), FontId{10.5f, Family::monospace}, slot_colour(Slot::highlight),
             vec(x1 - 14.0f, by + 17.0f));

  struct StageKnob {
    ParamRef id;
    std::string_view label;
    Slot colour;
  };
  static constexpr std::array<StageKnob, 3> kStage{
      {{"ldrv", "Drive", Slot::accent2}, {"ceil", "Ceiling", Slot::accent1}, {"lrel", "Release", Slot::accent3}}};
  const StoredRect row{x0 + 8.0f, by + 34.0f, x1 - 6.0f, y1 - 8.0f};
  const float kw = row.width() / 3.0f;
  // Collects the real bottom of the stage knobs. The clipper row and the limiter meters hang from
  // it, so they move down with taller knobs. If no stage knob exists, they start right under the
  // row's top.
  float lowest = row.min_y;
  for (std::size_t i = 0; i < kStage.size(); ++i) {
    ctclap::Param* k = param_by_id(st, kStage[i].id);
    if (k == nullptr) continue;
    const float left = row.min_x + kw * static_cast<float>(i);
    knob_at({left, row.min_y, left + kw, row.max_y}, kStage[i].id.id(), [&] {
      sync_knob(setter, st, *k, kStage[i].label, 0.5f, slot_colour(kStage[i].colour));
      // ImGui reports only the most recent item, so this has to follow directly on the knob,
      // before anything else is drawn.
      lowest = std::max(lowest, ImGui::GetItemRectMax().y);
    });
  }
  const float yc = lowest + 4.0f;

  // The clipper row.
  fill({x0 + 10.0f, yc, x1 - 10.0f, yc + 26.0f}, toolkit_colour(Slot::edges, 30), 6.0f);
  const bool clip_on = switch_on(st, "clipon");
  if (ctclap::Param* on = param_by_id(st, "clipon")) {
    knob_at({x0 + 12.0f, yc + 1.0f, x0 + 36.0f, yc + 25.0f}, "clipon", [&] { section_power_button(setter, st, *on); });
  }
  const float clip = levels.clip_reduction_db;
  // The painted rectangle is kept because the width of the word decides where the two clipper
  // knobs start.
  const StoredRect label = paint_text_str(p, kLeftCentre, "CLIP", FontId{10.5f},
                                          slot_colour(clip_label_lit(clip_on, clip) ? Slot::highlight : Slot::text),
                                          vec(x0 + 38.0f, yc + 13.0f));
  bool clip_hovered = button_behaviour(ImGui::GetID("clip_label"),
                                       {label.min_x - 2.0f, label.min_y - 2.0f, label.max_x + 2.0f, label.max_y + 2.0f})
                          .hovered;
  const float xr = label.max_x;
  // Halves what is left beside the label after 12 px of gaps: 6 before PUSH, 2 between the knobs
  // and 4 after SOFT. With 92 px free, each knob area is 40 wide.
  const float kwid = ((x1 - 10.0f) - xr - 12.0f) * 0.5f;
  const StoredRect push{xr + 6.0f, yc + 2.0f, xr + 6.0f + kwid, yc + 24.0f};
  const StoredRect soft{xr + 8.0f + kwid, yc + 2.0f, xr + 8.0f + 2.0f * kwid, yc + 24.0f};
  if (ctclap::Param* k = param_by_id(st, "clipdrv")) {
    knob_at(push, "clipdrv", [&] { knob(setter, st, *k, slot_colour(Slot::highlight), kwid - 2.0f); });
  }
  // The label and the PUSH knob share one help text, while SOFT has its own below.
  clip_hovered = clip_hovered || hovering(push);
  if (ctclap::Param* k = param_by_id(st, "clipsoft")) {
    knob_at(soft, "clipsoft", [&] { knob(setter, st, *k, slot_colour(Slot::accent3), kwid - 2.0f); });
  }
  // Placed after the knobs, so these texts replace whatever was written to the help line earlier
  // in the frame.
  if (clip_hovered) st.help_line = clip_hover(clip_on, clip);
  if (hovering(soft)) st.help_line = kClipSoftHelp;
  limiter_meters(st, {x0 + 10.0f, yc + 30.0f, x1 - 10.0f, y1 - 12.0f});
  ImGui::PopID();
}

// ---- settings ----

namespace {

void settings_caption(const Painter& p, std::string_view text, float x, float y) {
  paint_text_str(p, kLeftCentre, text, FontId{11.0f}, slot_colour(Slot::accent1), vec(x, y));
}

void invert(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p) {
  // Goes to the opposite end instead of mirroring the value, so 0.3 counts as off and becomes 1.
  set_param_normalized(st, setter, p, p.plain() >= 0.5 ? 0.0f : 1.0f);
}

}  // namespace

// Paints no background of its own. All positions are offsets from the given corner, and the last
// text size button ends 838 px to the right and 114 px down, so the caller has to provide that
// much room.
void settings_popup(ctclap::ParamSetter& setter, EditorState& st, float x0, float y0) {
  const Painter p = window_painter();
  const auto at = [&](float a, float b, float c, float d) { return StoredRect{x0 + a, y0 + b, x0 + c, y0 + d}; };
  ImGui::PushID("settings_body");
  settings_caption(p, "TUNER LATENCY", x0, y0 + 8.0f);
  const std::int32_t mode = int_value(st, "latmode");
  for (std::size_t i = 0; i < 3; ++i) {
    const float left = 100.0f * static_cast<float>(i);
    // The position in the name table is also the parameter value, so both latency tables must keep
    // the order of the modes.
    const ButtonResponse b = rect_button(at(left, 20, left + 94, 48), kLatencyModeNames[i],
                                         mode == static_cast<std::int32_t>(i), slot_colour(Slot::accent2));
    if (b.hovered) st.help_line = latency_hover(i);
    if (b.clicked) {
      if (ctclap::Param* lm = param_by_id(st, "latmode")) set_plain(setter, st, *lm, static_cast<double>(i));
    }
  }
  settings_caption(p, "DISPLAY", x0 + 460.0f, y0 + 34.0f);
  const std::array<std::pair<std::string_view, bool>, 2> displays{{{"SMOOTH 60", false}, {"ECO 30", true}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const float left = 538.0f + 116.0f * static_cast<float>(i);
    // Both buttons compare against the same flag, so exactly one of them is lit.
    const ButtonResponse b = rect_button(at(left, 20, left + 110, 48), displays[i].first, st.eco == displays[i].second,
                                         slot_colour(Slot::accent1));
    if (b.hovered) st.help_line = displays[i].second ? kEcoHelp : kSmoothHelp;
    if (b.clicked) {
      st.eco = displays[i].second;
      // Kept in the user settings rather than in a parameter, so the choice is not part of the
      // sound's state.
      library::set_ui_setting("ui_eco", st.eco);
    }
  }
  const PanelLevels levels = read_panel_levels(st.shared.get());
  // Joins the description of the chosen mode with the latency published now.
  paint_text(p, kLeftCentre, latency_readout(mode, levels.latency_samples, levels.sample_rate), FontId{10.5f},
             slot_colour(Slot::text_dim), vec(x0, y0 + 62.0f));

  settings_caption(p, "QUALITY", x0, y0 + 100.0f);
  struct Switch {
    ParamRef id;
    std::string_view on_text, off_text;
    float left, right;
  };
  static constexpr std::array<Switch, 3> kSwitches{{{"os", "OVERSAMPLE 2x", "OVERSAMPLE OFF", 70, 200},
                                                    {"lmatch", "LEVEL MATCH", "MATCH OFF", 210, 340},
                                                    {"hqexp", "EXPORT: BEST", "EXPORT: AS IS", 350, 450}}};
  for (const Switch& s : kSwitches) {
    ctclap::Param* sp = param_by_id(st, s.id);
    // A switch without its parameter is drawn as off and ignores clicks.
    const bool on = sp != nullptr && sp->plain() >= 0.5;
    const ButtonResponse b =
        rect_button(at(s.left, 86, s.right, 114), on ? s.on_text : s.off_text, on, slot_colour(Slot::accent1));
    if (b.hovered) {
      if (s.id == "os") {
        st.help_line = kOversampleHelp;
      } else if (s.id == "lmatch") {
        st.help_line = kLevelMatchHelp;
      } else {
        // This text comes from a lookup that can come back empty; the help line is then cleared
        // instead of keeping an older text.
        st.help_line = std::string(help_text("Best Quality On Export").value_or(""));
      }
    }
    if (b.clicked && sp != nullptr) invert(setter, st, *sp);
  }
  settings_caption(p, "TEXT SIZE", x0 + 460.0f, y0 + 100.0f);
  for (std::size_t i = 0; i < kTextScales.size(); ++i) {
    const float left = 538.0f + 76.0f * static_cast<float>(i);
    const ButtonResponse b = rect_button(at(left, 86, left + 72, 114), kTextScaleNames[i],
                                         text_scale_lit(st.font_scale, kTextScales[i]), slot_colour(Slot::accent1));
    if (b.hovered) st.help_line = text_size_hover(kTextScales[i]);
    if (b.clicked) {
      // Widened to double, 1.1 in single precision is about 1.10000002; times 10 and rounded it is
      // 11, so 1.1 is stored.
      st.font_scale = kTextScales[i];
      // Stored as the decimal the button names, not its single-precision neighbour.
      library::set_ui_setting("font_scale", std::round(static_cast<double>(kTextScales[i]) * 10.0) / 10.0);
    }
  }
  ImGui::PopID();
}

// Only the corner of the rectangle is used; its width and height have no effect on the layout.
void settings_popup_body(const PageCall& c) { settings_popup(c.setter, c.st, c.rect.min_x, c.rect.min_y); }

}  // namespace kavo::editor
