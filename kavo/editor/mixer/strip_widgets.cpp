/*
 * Runs and draws three immediate-mode console controls: a vertical fader, a horizontal pan or
 * width drag and a segmented level meter. In one frame the two that take input build an id, read
 * the pointer, offer the response to MIDI learn, then go through the shared drag gesture,
 * double-click, wheel or hover text. They read the parameter again afterwards to draw, so the
 * picture follows the frame's own edits. The running value of a drag is kept in the editor state's
 * knob memory under the control's id, which also ties the value entry box to its control.
 */
#include "kavo/editor/mixer/strip_widgets.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/knob_logic.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/mixer/strip_rules.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {
namespace {

// The fields are filled by position, so their order here has to follow ButtonResponse.
ButtonResponse as_button(const KnobResponse& k) {
  return {k.id, k.rect, k.hovered, k.held, k.clicked, k.secondary_clicked};
}

// The kind is an id scope around the parameter's name, so a fader and a pan drag on one parameter
// keep separate drag memory. The view is pushed as a begin and end pair because it need not end in
// a null character.
ImGuiID control_id(std::string_view kind, const ctclap::Param& p) {
  ImGui::PushID(kind.data(), kind.data() + kind.size());
  const ImGuiID id = ImGui::GetID(p.name().c_str());
  ImGui::PopID();
  return id;
}

// The hover line and card of a control, rewritten in place so hovering allocates nothing once
// the strings have grown.
// One undo step and one host gesture per drag; the drag's value runs on from where it started,
// so a value the parameter rounds does not hold the handle back.
template <class Step>
void drag_gesture(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, ImGuiID id, const KnobResponse& resp,
                  Step step) {
  KnobMemory& mem = st.knob_memory;
  if (resp.drag_started) {
    // The undo step comes before the gesture opens and before the first change, so it belongs to
    // the state the drag started from.
    frame_entries(st).record_history_step(st);
    setter.begin(p);
    mem.values.set_value(id, current_normalized(p));
  }
  // The step works on the remembered value, not on the parameter. With a parameter that rounds to
  // tenths, moves of 0.02 from 0.50 run 0.52, 0.54, 0.56 and reach 0.6, where re-reading the
  // parameter would start from 0.50 each time. When the step gives none, memory and parameter both
  // stay as they are.
  if (resp.dragged) {
    if (const auto v = step(mem.values.value(id).value_or(current_normalized(p)))) {
      mem.values.set_value(id, *v);
      setter.set_normalized(p, *v);
    }
  }
  // Closes the gesture opened at the drag's start, even when no step changed the value.
  if (resp.drag_stopped) setter.end(p);
}

// Clearing and assigning keep the strings' capacity, and the card is created on the first hover
// and then reused.
void hover_texts(EditorState& st, std::string_view name, std::string_view value, std::string_view help,
                 std::string_view hint) {
  st.help_line.clear();
  fmt::format_to(std::back_inserter(st.help_line), "{} ({}): {}", name, value, help);
  if (!st.help_card) st.help_card.emplace();
  st.help_card->title.assign(name);
  st.help_card->badge.assign(value);
  st.help_card->body.assign(help);
  st.help_card->footer.assign(hint);
}

// Each colour channel times f; the alpha too when `alpha` is set.
Colour scaled(Colour c, float f, bool alpha) {
  auto s = [f](std::uint8_t v) {
    // The clamp comes before the cast because a float outside 0..255 has no defined conversion to
    // a byte. The cast cuts the fraction: 255 at 0.35 is 89.25 and becomes 89.
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {s(c.r), s(c.g), s(c.b), alpha ? s(c.a) : c.a};
}

}  // namespace

void dry_wet_fader(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r, Colour colour,
                   std::string_view hint) {
  const float w = r.width(), h = r.height();
  const float cx = (r.min_x + r.max_x) * 0.5f, cy = (r.min_y + r.max_y) * 0.5f;
  // Half the track, using the same 12 points less than the height as the drag. A fader 112 points
  // high gets 50 either side of its centre; one of 12 or less gets 0 instead of a negative length.
  const float t = std::max(h - 12.0f, 0.0f) * 0.5f;
  const ImGuiID id = control_id("vfader", p);
  const KnobResponse resp = knob_interact(st, id, r);
  frame_entries(st).midi_learn_hook(st, p, as_button(resp), r);
  drag_gesture(setter, st, p, id, resp,
               [&](float running) { return fader_drag_value(running, resp.dy, h, resp.fine); });
  if (resp.clicked && resp.double_clicked) begin_value_entry(st, id, p);
  if (resp.hovered) {
    if (const auto v = wheel_value(current_normalized(p), resp.scroll)) set_param_normalized(st, setter, p, *v);
    const std::string_view help = hover_help_text(st, p.name()).value_or(kDryWetHelp);
    hover_texts(st, p.name(), p.text(true), help, hint);
  }

  const bool lit = resp.hovered || resp.held;
  // Read after the drag and the wheel, so the handle is placed from the value they left.
  const float v = current_normalized(p);
  const float vy = fader_handle_y(v, cy, h);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(cx - 3.0f, cy - t), ImVec2(cx + 3.0f, cy + t), toolkit_colour(Slot::meter_track), 3.0f);
  dl.AddRectFilled(ImVec2(cx - 3.0f, vy), ImVec2(cx + 3.0f, cy + t), imgui_colour(colour, lit ? 230 : 170), 3.0f);
  const float s = std::min(w, 26.0f);
  const ImVec2 a(cx - s * 0.5f, vy - 5.5f), b(cx + s * 0.5f, vy + 5.5f);
  dl.AddRectFilled(ImVec2(a.x, a.y + 2.0f), ImVec2(b.x, b.y + 2.0f), IM_COL32(0, 0, 0, 120), 3.0f);
  dl.AddRectFilled(a, b, toolkit_colour(lit ? Slot::hover_bright : Slot::knob), 3.0f);
  dl.AddRect(a, b, imgui_colour(colour), 3.0f, 0, 1.0f);
  dl.AddLine(ImVec2(a.x + 4.0f, vy), ImVec2(b.x - 4.0f, vy), imgui_colour(colour), 1.5f);
  // The entry box follows the handle and is at least 44 points wide, so on a narrower fader it
  // reaches past both sides.
  const float bw = std::max(w, 44.0f);
  value_entry_for_param(setter, st, p, id, {cx - bw * 0.5f, vy - 8.0f, cx + bw * 0.5f, vy + 8.0f}, FontId{10.5f});
}

void pan_width_drag(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r, Colour colour,
                    std::uint32_t flags, std::uint8_t section) {
  const bool switchable = (flags & kPlacementSwitch) != 0;
  bool off = place_is_off(st, switchable, section);
  const float w = r.width();
  const float cx = (r.min_x + r.max_x) * 0.5f, cy = (r.min_y + r.max_y) * 0.5f;
  const ImGuiID id = control_id("hpan", p);
  const KnobResponse resp = knob_interact(st, id, r);
  frame_entries(st).midi_learn_hook(st, p, as_button(resp), r);
  drag_gesture(setter, st, p, id, resp, [&](float running) { return pan_drag_value(running, resp.dx, w, resp.fine); });
  if (resp.clicked && resp.double_clicked) {
    const ImGuiIO& io = ImGui::GetIO();
    // The modifier counts only for a switchable placement; without one, Alt or Ctrl + double-click
    // types a value like a plain double-click.
    if (switchable && (io.KeyAlt || io.KeyCtrl)) {
      flip_place_off(st, section);
    } else {
      begin_value_entry(st, id, p);
    }
    // Read again so this frame draws the new state; if the flip was refused, the old one stays.
    off = place_is_off(st, switchable, section);
  }
  const bool width = names_width(p.name());
  if (resp.hovered) {
    const std::string_view help = hover_help_text(st, p.name()).value_or(std::string_view{});
    hover_texts(st, p.name(), p.text(true), help, pan_width_hint(p.name(), switchable));
    // Replaces just the help line; the card filled above keeps the parameter's own text.
    if (off) {
      st.help_line.clear();
      fmt::format_to(std::back_inserter(st.help_line),
                     "{}: OFF = this section is not widened or panned (the section itself still works, your setting "
                     "is kept). Alt + double-click to use it again.",
                     p.name());
    }
  }

  const bool lit = resp.hovered || resp.held;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y),
                   toolkit_colour(lit ? Slot::hover : Slot::screens), 4.0f);
  const Colour c = off ? scaled(slot_colour(Slot::text_dim), 0.6f, false) : colour;
  const float v = current_normalized(p);
  // The bar runs between the centre and the value, inset 2 points at both ends. At 60 points wide,
  // 0.75 lands at 2 + 56 * 0.75 = 44, so it spans 30 to 44; the min and max below turn it round
  // for values left of the centre.
  const float px = r.min_x + 2.0f + (w - 4.0f) * v;
  dl.AddRectFilled(ImVec2(std::min(cx, px), r.max_y - 4.0f), ImVec2(std::max(cx, px), r.max_y - 2.0f), imgui_colour(c),
                   1.0f);
  // While the entry box is showing, the read-out is left out so the two do not overlap.
  if (value_entry_for_param(setter, st, p, id, {r.min_x + 1.0f, r.min_y + 1.0f, r.max_x - 1.0f, r.max_y - 1.0f},
                            FontId{9.5f}))
    return;
  // Within 0.003 of the middle the text is dim like a control at rest: 0.502 is dim, 0.51 takes
  // the colour.
  const Colour tc = off || std::fabs(v - 0.5f) <= 0.003f ? slot_colour(Slot::text_dim) : c;
  const std::string_view text = off ? (width ? "W OFF" : "P OFF") : std::string_view{};
  if (off) {
    paint_text_shrunk_str(window_painter(), kCentreCentre, text, FontId{9.5f}, tc, ImVec2(cx, cy - 1.0f), w - 2.0f);
  } else {
    paint_text_shrunk_str(window_painter(), kCentreCentre, p.text(true), FontId{9.5f}, tc, ImVec2(cx, cy - 1.0f),
                          w - 2.0f);
  }
}

float section_meter(EditorState& st, std::optional<std::size_t> channel, const StoredRect& r, bool on) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), toolkit_colour(Slot::screens), 3.0f);
  // A strip without a channel still gets its empty background.
  if (!channel) return -std::numeric_limits<float>::infinity();
  const float db = meter_level_db(shown_history(st), *channel);
  const float h = r.height();
  const int n = meter_lit_segments(db, h);
  const Colour hot{240, 80, 80, 255};
  const Colour warm = slot_colour(Slot::highlight), normal = slot_colour(Slot::accent1);
  for (int i = 0; i < n; ++i) {
    const MeterZone z = meter_segment_zone(i, h);
    Colour c = z == MeterZone::hot ? hot : z == MeterZone::warm ? warm : normal;
    if (!on) c = scaled(c, 0.35f, true);
    // Segments are 3 points high at a pitch of 4, counted from the bottom: segment 0 covers the
    // lowest 3 points, segment 1 starts 4 points up.
    const float y = r.max_y - 4.0f * static_cast<float>(i);
    dl.AddRectFilled(ImVec2(r.min_x + 1.0f, y - 3.0f), ImVec2(r.max_x - 1.0f, y), imgui_colour(c));
  }
  // The level is returned undimmed, whether or not the strip is on.
  return db;
}

}  // namespace kavo::editor
