/*
 * Draws the knobs and the DRY / WET fader and turns pointer input into parameter edits. A control
 * takes its rectangle, asks knob_interact what the pointer did, applies drags, clicks and wheel,
 * and only then paints, so a frame shows the values it has just set. Parameters with a sync index
 * have a second mode in which the knob picks a note value instead of milliseconds. Running drag
 * positions, the pointer capture and the wheel live in st.knob_memory, and the single open text
 * field in st.value_entry. A drag is one edit gesture: a history step, setter.begin, values,
 * setter.end.
 */
#include "kavo/editor/knobs.h"

#include <fmt/format.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <variant>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/undo_history.h"
#include "ui/fonts.h"

namespace kavo::editor {
namespace {

// The hooks every control shares read a knob's press as a button's.
ButtonResponse as_button(const KnobResponse& k) {
  // The fields are filled by position, so their order here has to match ButtonResponse. Drag and
  // double-click information is not carried over.
  return {k.id, k.rect, k.hovered, k.held, k.clicked, k.secondary_clicked};
}

constexpr float kPi = 3.14159265f;
constexpr std::string_view kCompactUsage =
    "drag up/down \u00b7 shift = fine \u00b7 double-click = type a value \u00b7 mouse wheel = adjust \u00b7 "
    "right-click = menu (reset)";
// The tails start with their own separator because knob_hover_texts appends them directly to the
// value when there is no help text.
constexpr std::string_view kCompactTail =
    " \u00b7 drag up/down \u00b7 shift = fine \u00b7 double-click = type a value \u00b7 right-click = menu (reset)";
constexpr std::string_view kRotaryUsage =
    "drag to adjust \u00b7 shift = fine \u00b7 double-click knob = reset \u00b7 double-click number = type a value "
    "\u00b7 right-click = menu";
constexpr std::string_view kRotaryTail =
    "   \u00b7   drag to adjust \u00b7 shift = fine \u00b7 double-click knob = reset \u00b7 double-click number = type "
    "\u00b7 right-click = menu";
constexpr std::string_view kFaderUsage = "drag \u00b7 double-click = 100% \u00b7 double-click the number = type";

ImVec2 a_of(const StoredRect& r) { return ImVec2(r.min_x, r.min_y); }
ImVec2 b_of(const StoredRect& r) { return ImVec2(r.max_x, r.max_y); }
// Negative amounts shrink the rectangle; the callers use both directions.
StoredRect grown(const StoredRect& r, float dx, float dy) {
  return {r.min_x - dx, r.min_y - dy, r.max_x + dx, r.max_y + dy};
}
bool contains(const StoredRect& r, float x, float y) {
  // The right and bottom edges are outside, so a point on the border of two touching rectangles
  // belongs to one of them only.
  return x >= r.min_x && x < r.max_x && y >= r.min_y && y < r.max_y;
}

// The hint of the status line, rewritten in place.
template <class... Args>
void set_hint(EditorState& st, fmt::format_string<Args...> f, Args&&... args) {
  // Clearing and appending keeps the string's storage, so a hint rewritten each frame need not
  // allocate each time.
  st.help_line.clear();
  fmt::format_to(std::back_inserter(st.help_line), f, std::forward<Args>(args)...);
}

void set_card(EditorState& st, std::string_view title, std::string_view badge, std::string_view body,
              std::string_view footer) {
  // The card is created once and its strings are then reassigned, which lets them reuse their
  // storage.
  if (!st.help_card) st.help_card.emplace();
  st.help_card->title.assign(title);
  st.help_card->badge.assign(badge);
  st.help_card->body.assign(body);
  st.help_card->footer.assign(footer);
}

// A rectangle taken from the layout at its cursor.
StoredRect allocate(float width, float height) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  // The position has to be read before ItemSize, which moves the cursor on. This only reserves
  // room in the layout; the hit test is made separately by knob_interact.
  const ImVec2 pos = w->DC.CursorPos;
  ImGui::ItemSize(ImVec2(width, height));
  return {pos.x, pos.y, pos.x + width, pos.y + height};
}

void arc(ImDrawList& dl, ImVec2 c, float radius, float a0_deg, float a1_deg, ImU32 col, float thickness) {
  // n pieces need n + 1 points, hence the inclusive loop. Angles may pass 360, as the track's end
  // at 405 does. The path is stroked open, so its two ends are not joined.
  const int n = arc_segments(a0_deg, a1_deg, radius);
  dl.PathClear();
  for (int i = 0; i <= n; ++i) {
    const float a = (a0_deg + (a1_deg - a0_deg) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
    dl.PathLineTo(ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a)));
  }
  dl.PathStroke(col, 0, thickness);
}

ImVec2 on_circle(ImVec2 c, float radius, float deg) {
  const float a = deg * kPi / 180.0f;
  return ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
}

// The id comes from the parameter's address and the current ID stack. The same parameter drawn
// twice under one stack would get one id and share its drag memory and text field.
ImGuiID param_id(const ctclap::Param& p) { return ImGui::GetID(static_cast<const void*>(&p)); }

// The false turns key repeat off, so holding the key down counts once.
bool key_pressed(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

// A parameter's hover texts: the hint and, with a help text, the card. `name` is what the knob
// shows; the help is the parameter's own, found by its display name, since short labels ("Gain")
// name several parameters.
void knob_hover_texts(EditorState& st, const ctclap::Param& p, std::string_view name, std::string_view value,
                      std::string_view usage, std::string_view tail) {
  // With a help text the usage goes to the card's footer; without one the hint line is the only
  // place for it, so it is added there and the card is left alone.
  if (const auto help = hover_help_text(st, p.name())) {
    set_hint(st, "{} ({}): {}", name, value, *help);
    set_card(st, name, value, *help, usage);
  } else {
    set_hint(st, "{}: {}{}", name, value, tail);
  }
}

// --- the compact box -----------------------------------------------------------------------

KnobResponse compact_knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour accent, float width) {
  // Handles one frame of the compact box. A synced parameter is offered to note_box first: true
  // means the note mode has dealt with the frame, false means the box goes on as an ordinary
  // millisecond knob. The value v is read again after each edit, so the bar and the text below
  // match what the parameter now holds.
  const StoredRect r = allocate(width, 24.0f);
  const ImGuiID id = param_id(p);
  const KnobResponse resp = knob_interact(st, id, r);
  if (const auto k = ms_sync_index(st, &p)) {
    if (note_box(st, p, accent, r, resp, *k)) return resp;
  }
  frame_entries(st).midi_learn_hook(st, p, as_button(resp), r);
  KnobMemory& mem = st.knob_memory;
  float v = current_normalized(p);
  // The history step is recorded before the first change. The first frame of a drag reports both
  // drag_started and dragged, so begin has to come ahead of the set_normalized below.
  if (resp.drag_started) {
    record_history_step(st);
    setter.begin(p);
    mem.values.set_value(id, v);
  }
  if (resp.dragged) {
    // The drag continues from the position kept in mem.values, not from the value read back from
    // the parameter. Small movements therefore add up even if the parameter rounds what it is
    // given.
    const float nv =
        drag_value(mem.values.value(id).value_or(v), resp.dx, resp.dy, resp.fine ? kFineDragStep : kCompactDragStep);
    mem.values.set_value(id, nv);
    setter.set_normalized(p, nv);
    v = current_normalized(p);
  }
  // Closes the gesture opened at drag_started. knob_interact reports the release in a frame of its
  // own, without movement, so no value follows the end.
  if (resp.drag_stopped) setter.end(p);
  if (resp.clicked && resp.double_clicked) begin_value_entry(st, id, p);
  const bool lit = resp.hovered || resp.held;
  if (resp.hovered) {
    // wheel_value gives none inside the dead zone, so a resting wheel edits nothing. The hover
    // texts come after it in order to show the new value.
    if (const auto nv = wheel_value(v, resp.scroll)) {
      set_param_normalized(st, setter, p, *nv);
      v = current_normalized(p);
    }
    knob_hover_texts(st, p, p.name(), p.text(true), kCompactUsage, kCompactTail);
  }

  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  dl.AddRectFilled(a_of(r), b_of(r), toolkit_colour(lit ? Slot::hover : Slot::screens), 5.0f);
  // The value bar lies between margins of 3 points: a box 100 wide at v = 0.5 gets a bar of 47
  // points.
  dl.AddRectFilled(ImVec2(r.min_x + 3.0f, r.max_y - 4.0f),
                   ImVec2(r.min_x + 3.0f + (r.width() - 6.0f) * v, r.max_y - 2.0f),
                   imgui_colour(with_alpha(accent, 160)), 1.0f);
  dl.AddRect(ImVec2(r.min_x + 0.5f, r.min_y + 0.5f), ImVec2(r.max_x - 0.5f, r.max_y - 0.5f),
             lit ? imgui_colour(accent) : toolkit_colour(Slot::edges), 5.0f, 0, 1.0f);
  // Runs after the hover texts, so an open field's own hint replaces them. While the field is open
  // it takes the place of the value text.
  if (value_entry_for_param(setter, st, p, id, grown(r, -3.0f, -3.0f), FontId{11.5f, Family::monospace})) return resp;
  paint_text(painter, kCentreCentre, p.text(false), FontId{11.5f, Family::monospace}, slot_colour(Slot::text),
             ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f - 1.0f));
  return resp;
}

// The compact box in note mode. Returns true when it has handled the frame and false when
// compact_knob should draw the millisecond box. A right click changes between the modes; a drag
// moves through the note values.
bool compact_note_box(EditorState& st, ctclap::Param& p, Colour accent, const StoredRect& r, const KnobResponse& resp,
                      std::size_t knob_index) {
  if (st.midi_map_mode) frame_entries(st).note_box_learn(st, p, r);
  const std::int32_t slot = sync_slot(st, knob_index);
  if (resp.secondary_clicked) {
    if (slot < 0) {
      // Returning true ends compact_knob for this frame; the note box is drawn from the next call
      // on, when the slot is read again.
      enter_sync(st, knob_index, p);
      return true;
    }
    record_history_step(st);
    // A slot of -1 means milliseconds. Returning false lets compact_knob draw that mode in this
    // same frame.
    set_sync_mode(st, knob_index, -1);
    return false;
  }
  const auto note = slot_note_value(slot);
  // No note value for the slot means the parameter is in millisecond mode.
  if (!note) return false;
  std::int32_t m = *note;
  KnobMemory& mem = st.knob_memory;
  if (resp.drag_started) {
    record_history_step(st);
    set_acc_value(mem, resp.id, static_cast<float>(m));
  }
  if (resp.dragged) {
    // The dial position is kept as a fraction between frames and only the shown note is rounded.
    // From note 8, three points up give 8.18, still 8; nine points give 8.54, which is 9. Rounding
    // the kept position instead would lose slow drags.
    const float pos = note_drag_position(acc_value(mem, resp.id).value_or(static_cast<float>(m)), resp.dx, resp.dy);
    set_acc_value(mem, resp.id, pos);
    m = nearest_note(pos);
  }
  // Written only when the note differs, so idle frames and movements within one note leave the
  // sync mode alone.
  if (m != slot) set_sync_mode(st, knob_index, m);

  const double tempo = editor_tempo(st);
  // Uses m rather than slot, so the name, the colour and the hint already follow this frame's
  // drag.
  const float t = division_time_ms(m, tempo);
  const bool lit = resp.hovered || resp.held;
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  dl.AddRectFilled(a_of(r), b_of(r), toolkit_colour(lit ? Slot::hover : Slot::screens), 5.0f);
  dl.AddRect(ImVec2(r.min_x + 0.5f, r.min_y + 0.5f), ImVec2(r.max_x - 0.5f, r.max_y - 0.5f), imgui_colour(accent), 5.0f,
             0, 1.0f);
  paint_text_str(painter, kCentreCentre, note_value_name(m), FontId{11.5f, Family::monospace},
                 above_knob_range(knob_index, t) ? slot_colour(Slot::highlight) : accent,
                 ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f - 1.0f));
  if (resp.hovered) {
    set_hint(st, "{}: {} = {:.0f} ms at {:.0f} BPM \u00b7 drag to change \u00b7 right-click for ms", p.name(),
             note_value_name(m), shown_sync_ms(knob_index, t), tempo);
  }
  return true;
}

// --- the rotary knob ----------------------------------------------------------------------

struct RotaryPlace {
  // The knob's layout moved to its place on screen. number is the band around the value text: a
  // double click that was pressed there types a value, elsewhere on the knob it resets.
  RotaryLayout l;
  StoredRect r;
  ImVec2 centre;
  StoredRect number;
};

// At scale 1 a knob at the origin has its centre at (41, 36) and its number band from y = 85 to
// 103, which is 94 with 9 on either side.
RotaryPlace rotary_place(const StoredRect& r, const RotaryLayout& l) {
  const float cx = (r.min_x + r.max_x) * 0.5f;
  return {l, r, ImVec2(cx, r.min_y + l.centre_y),
          StoredRect{r.min_x, r.min_y + l.value_y - l.number_half_height, r.max_x,
                     r.min_y + l.value_y + l.number_half_height}};
}

void draw_body(ImDrawList& dl, const RotaryPlace& k, bool lit, ImU32 outline) {
  const float rad = k.l.body_radius;
  // Painted from back to front: a shadow 3 points lower, the body, a centre disc raised by 2
  // points, then the outline.
  dl.AddCircleFilled(ImVec2(k.centre.x, k.centre.y + 3.0f), rad, IM_COL32(0, 0, 0, 120), 48);
  dl.AddCircleFilled(k.centre, rad, toolkit_colour(lit ? Slot::hover_bright : Slot::knob), 48);
  dl.AddCircleFilled(ImVec2(k.centre.x, k.centre.y - 2.0f), 21.0f * k.l.s, toolkit_colour(Slot::knob_center), 48);
  dl.AddCircle(k.centre, rad, outline, 48, 1.0f);
}

void draw_pointer(ImDrawList& dl, const RotaryPlace& k, float pos, std::optional<Colour> dot) {
  // The pointer runs from radius 7 to radius 22, both scaled, on the same angle as the end of the
  // value arc. The dot at its tip is drawn only when a colour is given.
  const float deg = knob_angle_deg(pos);
  const ImVec2 outer = on_circle(k.centre, 22.0f * k.l.s, deg);
  dl.AddLine(on_circle(k.centre, 7.0f * k.l.s, deg), outer, toolkit_colour(Slot::text), 3.0f * k.l.s);
  if (dot) dl.AddCircleFilled(outer, 2.0f, imgui_colour(*dot), 12);
}

// The MS / SYNC switch; true when it was clicked.
bool sync_switch(EditorState& st, const RotaryPlace& k, ImGuiID id, bool note_mode, std::string_view name,
                 Colour accent) {
  const float s2 = k.l.s_label;
  // Sits on the knob's top right corner and sticks out by about 2 points. It uses s_label, so it
  // stops shrinking below scale 0.85.
  const StoredRect sr{k.r.max_x - 24.0f * s2, k.r.min_y - 2.0f, k.r.max_x + 2.0f * s2, k.r.min_y + 11.0f};
  // Derived from the knob's id but different from it, so that pressing the switch does not make
  // the knob active.
  const ImGuiID sid = derive_id(id, "msync");
  const ButtonResponse b = register_help(sr, "Sync switch", button_behaviour(sid, sr));
  const Painter painter = window_painter();
  painter.list->AddRectFilled(a_of(sr), b_of(sr),
                              note_mode ? imgui_colour(accent, 150) : toolkit_colour(Slot::edges, 70), 6.0f);
  paint_text_str(painter, kCentreCentre, note_mode ? "SYNC" : "MS", FontId{7.5f},
                 note_mode ? Colour{0, 0, 0, 255} : slot_colour(Slot::text_dim),
                 ImVec2((sr.min_x + sr.max_x) * 0.5f, (sr.min_y + sr.max_y) * 0.5f));
  if (b.hovered) {
    set_hint(st,
             "{}: click to switch between milliseconds and note values (1/16, 1/8D, 1/4T\u2026) that follow the song "
             "tempo",
             name);
  }
  return b.clicked;
}

// One frame of the rotary knob in note mode. Drag, wheel, double click and typed text all change
// the local m, which starts as the stored note; it is written back once, after all of them. Typing
// a time leaves note mode instead, and then the dial is not painted in this frame.
void rotary_note_mode(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const RotaryPlace& k,
                      const KnobResponse& resp, std::size_t knob_index, std::int32_t slot, std::string_view label,
                      std::string_view name, Colour accent) {
  const float s = k.l.s;
  KnobMemory& mem = st.knob_memory;
  std::int32_t m = slot_note_value(slot).value_or(0);
  if (resp.drag_started) {
    record_history_step(st);
    set_acc_value(mem, resp.id, static_cast<float>(m));
  }
  if (resp.dragged) {
    const float pos = note_drag_position(acc_value(mem, resp.id).value_or(static_cast<float>(m)), resp.dx, resp.dy);
    set_acc_value(mem, resp.id, pos);
    m = nearest_note(pos);
  }
  if (resp.hovered && std::fabs(resp.scroll) > kWheelDeadZone) {
    // Wheel movements add up until they make whole steps: at 0.03 per point, 20 points give 0.6
    // and no step, 40 points give 1.2 and one. The sum and the steps taken are both handed to
    // set_sacc_value.
    const NoteWheel w = note_wheel(sacc_value(mem, resp.id), resp.scroll);
    set_sacc_value(mem, resp.id, w.accumulated, static_cast<float>(w.steps));
    m = std::clamp(m + w.steps, 0, kLastNoteValue);
  }
  // The note field has its own id, apart from the one the millisecond field uses, so text typed in
  // one mode is not taken up by the other.
  const ImGuiID type_id = derive_id(resp.id, "synctype");
  if (resp.clicked && resp.double_clicked) {
    // Decided by where the press happened, not by where the pointer is at release. If the press
    // position is not known, the double click resets.
    if (resp.press_known && contains(k.number, resp.press_x, resp.press_y)) {
      st.value_entry = ValueEntry{std::string(note_value_name(m)), type_id, false};
    } else {
      // The reset value, which the hint below describes as 1/16.
      m = 8;
    }
  }
  const FontId value_font{std::max(10.5f * s, 8.5f), Family::monospace};
  // Called each frame, after the double click above, so a field requested there opens in the same
  // frame. For a knob without an open entry it returns at once.
  const PopupResult typed = value_entry_popup(st, type_id, k.number, value_font);
  bool left = false;
  if (typed.outcome == PopupOutcome::committed) {
    const SyncTextEntry e = sync_text_entry(typed.text);
    if (const auto* n = std::get_if<TypedNoteValue>(&e)) {
      m = n->m;
    } else if (const auto* t = std::get_if<TypedTime>(&e)) {
      // A typed time changes the parameter and ends note mode, so the history step comes first.
      // Text that is neither a note nor a time changes nothing.
      record_history_step(st);
      set_sync_milliseconds(st, setter, knob_index, p, t->ms);
      left = true;
    }
  }
  // The test of left matters: writing m after a typed time would put the knob back into note mode
  // if the drag or wheel had also changed it.
  if (!left && m != slot) set_sync_mode(st, knob_index, m);

  if (!left) {
    const double tempo = editor_tempo(st);
    const float t = division_time_ms(m, tempo);
    const bool above = above_knob_range(knob_index, t);
    // Outside the knob's range the value text is highlighted and shows the note name without
    // milliseconds.
    const bool outside = above || below_knob_range(knob_index, t);
    const float shown = shown_sync_ms(knob_index, t);
    const bool lit = resp.hovered || resp.held;
    const float pos = static_cast<float>(m) / 20.0f;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // The margin keeps the ticks visible: at scale 1 they reach 39 points above a centre that lies
    // 36 below the top edge, so they stand 3 points out.
    const StoredRect clip = grown(k.r, 4.0f, 4.0f);
    dl.PushClipRect(a_of(clip), b_of(clip), true);
    arc(dl, k.centre, k.l.track_radius, 135.0f, 405.0f, toolkit_colour(Slot::meter_track), 4.0f * s);
    const ImU32 tick = toolkit_colour(Slot::text_dim, 120);
    // Twenty-one ticks, one for each dial position 0 to 20, are 13.5 degrees apart. The topmost is
    // number 10, at 270 degrees.
    for (int i = 0; i <= 20; ++i) {
      const float deg = 135.0f + 270.0f * static_cast<float>(i) / 20.0f;
      dl.AddLine(on_circle(k.centre, 37.0f * s, deg), on_circle(k.centre, 39.0f * s, deg), tick, 1.0f);
    }
    if (pos > 0.002f) arc(dl, k.centre, k.l.track_radius, 135.0f, knob_angle_deg(pos), imgui_colour(accent), 4.0f * s);
    draw_body(dl, k, lit, imgui_colour(accent));
    draw_pointer(dl, k, pos, std::nullopt);
    const Painter painter{&dl, true};
    if (s >= 0.9f) {
      paint_text_str(painter, kCentreCentre, note_value_name(m), FontId{std::max(11.0f * s, 8.5f), Family::monospace},
                     accent, k.centre);
    }
    paint_text_shrunk_fmt(painter, kCentreCentre, FontId{std::max(11.0f * s, 9.0f)}, slot_colour(Slot::text_dim),
                          ImVec2(k.centre.x, k.r.min_y + k.l.label_y), k.r.width(), "{}", label);
    // While the field is open it covers this place, so the value text is left out.
    if (typed.outcome != PopupOutcome::open) {
      const Colour colour = outside ? slot_colour(Slot::highlight) : lit ? accent : slot_colour(Slot::text);
      const ImVec2 at(k.centre.x, k.r.min_y + k.l.value_y);
      if (s >= 0.9f && !outside) {
        paint_text_shrunk_fmt(painter, kCentreCentre, value_font, colour, at, k.r.width(), "{} \u00b7 {:.0f} ms",
                              note_value_name(m), shown);
      } else {
        paint_text_shrunk_str(painter, kCentreCentre, note_value_name(m), value_font, colour, at, k.r.width());
      }
    }
    dl.PopClipRect();
    if (resp.hovered) {
      fmt::memory_buffer range;
      if (above)
        fmt::format_to(std::back_inserter(range), " (this knob tops out at {:.0f} ms)", knob_max_ms(knob_index));
      set_hint(st,
               "{}: {} = {:.0f} ms at {:.0f} BPM{} \u00b7 drag to change note value \u00b7 double-click knob = 1/16 "
               "\u00b7 double-click number = type (1/8D, 1/4T or ms) \u00b7 click SYNC for ms",
               name, note_value_name(m), shown, tempo, std::string_view(range.data(), range.size()));
    }
  }
  // Outside the block above, so it also runs in the frame in which a typed time ends note mode.
  frame_entries(st).mod_dial(st, p, k.r, resp.hovered, k.centre.x, k.centre.y, k.l.body_radius, s);
}

// One frame of the rotary knob on the parameter's own value. It works like compact_knob, but a
// double click types only on the number and resets elsewhere. A caller may supply value_text to be
// shown in place of the parameter's own text.
void rotary_ms_mode(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const RotaryPlace& k,
                    const KnobResponse& resp, std::string_view label, std::string_view name, Colour accent,
                    std::optional<std::string_view> value_text) {
  const float s = k.l.s;
  KnobMemory& mem = st.knob_memory;
  float v = current_normalized(p);
  if (resp.drag_started) {
    record_history_step(st);
    setter.begin(p);
    mem.values.set_value(resp.id, v);
  }
  if (resp.dragged) {
    const float nv = drag_value(mem.values.value(resp.id).value_or(v), resp.dx, resp.dy,
                                resp.fine ? kFineDragStep : kRotaryDragStep);
    mem.values.set_value(resp.id, nv);
    setter.set_normalized(p, nv);
    v = current_normalized(p);
  }
  if (resp.drag_stopped) setter.end(p);
  if (resp.clicked && resp.double_clicked) {
    if (resp.press_known && contains(k.number, resp.press_x, resp.press_y)) {
      begin_value_entry(st, resp.id, p);
    } else {
      record_history_step(st);
      // No drag gesture is open on a click, so this goes through set_param_normalized and not the
      // setter's begin and end.
      set_param_normalized(st, setter, p, static_cast<float>(default_normalized(p)));
      v = current_normalized(p);
    }
  }
  // own_text holds the characters that shown_value points at, so it has to live until the last
  // text is painted.
  const std::string own_text = value_text ? std::string() : p.text(true);
  const std::string_view shown_value = value_text ? *value_text : std::string_view(own_text);
  if (resp.hovered) {
    if (const auto nv = wheel_value(v, resp.scroll)) {
      set_param_normalized(st, setter, p, *nv);
      v = current_normalized(p);
    }
    knob_hover_texts(st, p, name, shown_value, kRotaryUsage, kRotaryTail);
  }
  const bool lit = resp.hovered || resp.held;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const StoredRect clip = grown(k.r, 4.0f, 4.0f);
  dl.PushClipRect(a_of(clip), b_of(clip), true);
  arc(dl, k.centre, k.l.track_radius, 135.0f, 405.0f, toolkit_colour(Slot::meter_track), 4.0f * s);
  const ArcSpan span = value_arc_span(v, default_normalized(p));
  // Leaves the arc out when the value is practically at its start, which for a default in the
  // middle is 0.5. Such a knob at 0.3 gets an arc from 0.3 to 0.5.
  if (span.to - span.from > 0.002f) {
    // A wide, faint arc under the sharp one makes the glow, so it has to be drawn first.
    arc(dl, k.centre, k.l.track_radius, knob_angle_deg(span.from), knob_angle_deg(span.to), imgui_colour(accent, 45),
        8.0f * s);
    arc(dl, k.centre, k.l.track_radius, knob_angle_deg(span.from), knob_angle_deg(span.to), imgui_colour(accent),
        4.0f * s);
  }
  draw_body(dl, k, lit, toolkit_colour(Slot::edges));
  draw_pointer(dl, k, v, accent);
  dl.PopClipRect();
  frame_entries(st).mod_dial(st, p, k.r, resp.hovered, k.centre.x, k.centre.y, k.l.body_radius, s);

  const float f = small_text_factor(s, st.font_scale);
  const Painter painter = window_painter();
  if (!label.empty()) {
    paint_text_shrunk_str(painter, kCentreCentre, label, FontId{std::max(11.0f * s, 9.0f) * f},
                          slot_colour(Slot::text_dim), ImVec2(k.centre.x, k.r.min_y + k.l.label_y),
                          k.r.width() + 10.0f);
  }
  const FontId value_font{std::max(12.0f * s, 9.5f) * f, Family::monospace};
  // Comes after the label, which therefore stays visible while the field replaces the number.
  if (value_entry_for_param(setter, st, p, resp.id, k.number, value_font)) return;
  paint_text_shrunk_str(painter, kCentreCentre, shown_value, value_font, lit ? accent : slot_colour(Slot::text),
                        ImVec2(k.centre.x, k.r.min_y + k.l.value_y), k.r.width() + 10.0f);
}

// Sets up the rotary knob, runs the steps common to both modes and hands the rest to one of them.
// The slot is read once at the start and decides the mode for the whole frame, even if the switch
// is clicked in between.
void rotary_knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, std::string_view label, float s,
                 Colour accent, std::optional<std::string_view> value_text) {
  const RotaryLayout l = rotary_layout(s);
  const StoredRect r = allocate(l.width, l.height);
  const RotaryPlace k = rotary_place(r, l);
  if (!label.empty() && r.width() > 0.0f && r.height() > 0.0f) tour_anchor(label, r);
  const std::string_view name = label.empty() ? std::string_view(p.name()) : label;
  const ImGuiID id = param_id(p);
  // The switch comes first: where it lies over the knob, it takes the pointer.
  const auto knob_index = ms_sync_index(st, &p);
  std::int32_t slot = -1;
  bool switched = false;
  if (knob_index) {
    // A slot of 0 or more is a note value, a negative one means milliseconds. A parameter without
    // a sync index gets no switch and keeps -1.
    slot = sync_slot(st, *knob_index);
    switched = sync_switch(st, k, id, slot >= 0, name, accent);
  }
  const KnobResponse resp = knob_interact(st, id, r);
  const FrameEntries& e = frame_entries(st);
  // The hooks run before the modes part, so MIDI learn and macro links work the same in both.
  e.midi_learn_hook(st, p, as_button(resp), r);
  if (resp.drag_started || resp.clicked) e.macro_link_hook(st, p);
  // The click takes effect now, but the old slot still chooses the drawing below. After leave_sync
  // the note mode starts with m equal to that slot, so without other input it writes nothing back.
  if (switched) {
    if (slot >= 0) {
      leave_sync(st, setter, *knob_index, p);
    } else {
      enter_sync(st, *knob_index, p);
    }
  }
  if (knob_index && slot >= 0) {
    rotary_note_mode(setter, st, p, k, resp, *knob_index, slot, label, name, accent);
    return;
  }
  rotary_ms_mode(setter, st, p, k, resp, label, name, accent, value_text);
}

}  // namespace

// Turns the toolkit's mouse state into one KnobResponse for the frame. A press makes the knob the
// active item and fills mem.capture; from then on it is either a click or a drag, decided once the
// pointer passes the toolkit's drag threshold. Release reports clicked or drag_stopped, not both,
// and empties the capture.
KnobResponse knob_interact(EditorState& st, ImGuiID id, const StoredRect& r) {
  ImGuiContext& g = *GImGui;
  ImGuiIO& io = g.IO;
  KnobMemory& mem = st.knob_memory;
  KnobResponse out;
  out.id = id;
  out.rect = r;
  out.fine = io.KeyShift;
  // The knobs share one wheel state, so the frame number goes with the movement. The call stands
  // before the early return, so clipped knobs make it too.
  const float scroll = mem.wheel.advance(ImGui::GetFrameCount(), io.MouseWheel);
  const ImRect bb(r.min_x, r.min_y, r.max_x, r.max_y);
  // False for an item clipped out of view: the response then has its id, rectangle and shift state
  // but no input.
  if (!ImGui::ItemAdd(bb, id)) return out;
  const bool hovered = ImGui::ItemHoverable(bb, id);
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
    ImGui::SetActiveID(id, g.CurrentWindow);
    ImGui::FocusWindow(g.CurrentWindow);
    // The double press is stored because the toolkit reports it only in the frame of the press,
    // while the click it belongs to is reported at release.
    mem.capture = PointerCapture{id, false, io.MouseDoubleClicked[0], io.MousePos.x, io.MousePos.y};
  }
  if (g.ActiveId == id) {
    // The knob is active without a press seen here, so a fresh capture is made and the present
    // pointer position stands in for the press.
    if (mem.capture.id != id) mem.capture = PointerCapture{id, false, false, io.MousePos.x, io.MousePos.y};
    out.press_known = true;
    out.press_x = mem.capture.press_x;
    out.press_y = mem.capture.press_y;
    if (io.MouseDown[0]) {
      out.held = true;
      if (!mem.capture.dragging && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        mem.capture.dragging = true;
        out.drag_started = true;
      }
      if (mem.capture.dragging) {
        out.dragged = true;
        // Movement of this frame only. What the pointer covered before it passed the drag
        // threshold is not added, so the value does not jump when the drag begins.
        out.dx = io.MouseDelta.x;
        out.dy = io.MouseDelta.y;
      }
    } else {
      if (mem.capture.dragging) {
        out.drag_stopped = true;
      } else if (bb.Contains(io.MousePos)) {
        out.clicked = true;
        out.double_clicked = mem.capture.double_press;
      }
      ImGui::ClearActiveID();
      mem.capture = PointerCapture{};
    }
  }
  // The second part keeps a held knob hovered while the pointer is over it, whatever ItemHoverable
  // said.
  out.hovered = hovered || (g.ActiveId == id && bb.Contains(io.MousePos));
  out.secondary_clicked = hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  out.scroll = out.hovered ? scroll : 0.0f;
  return out;
}

// Draws the open text field if it belongs to this widget and reports whether it is open, committed
// or closed. The entry is taken out of st for the frame, and settle_value_entry decides what
// becomes of it.
PopupResult value_entry_popup(EditorState& st, ImGuiID widget, const StoredRect& r, FontId font) {
  PopupResult out;
  auto taken = take_value_entry(st, widget);
  if (!taken) return out;
  const StoredRect box = grown(r, 4.0f, 1.0f);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(a_of(box), b_of(box), toolkit_colour(Slot::screens), 4.0f);
  dl.AddRect(ImVec2(box.min_x - 0.75f, box.min_y - 0.75f), ImVec2(box.max_x + 0.75f, box.max_y + 0.75f),
             toolkit_colour(Slot::accent1), 4.0f, 0, 1.5f);

  std::array<char, 256> buf{};
  // The last byte stays zero as the terminator, so a text of 300 bytes is cut to 255.
  const std::size_t n = std::min(taken->text.size(), buf.size() - 1);
  std::memcpy(buf.data(), taken->text.data(), n);
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  // The field is laid over the knob and must not take part in the layout, so the cursor and the
  // content extent are saved here and put back after it.
  const ImVec2 cursor = w->DC.CursorPos;
  const ImVec2 cursor_max = w->DC.CursorMaxPos;
  ImFont* f =
      ctui::font_for(font.family == Family::monospace ? ctui::FontFamily::mono : ctui::FontFamily::sans, font.size);
  ImGui::PushFont(f);
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(4.0f, std::max(0.0f, (box.height() - ImGui::GetFontSize()) * 0.5f)));
  ImGui::SetCursorScreenPos(a_of(box));
  ImGui::SetNextItemWidth(box.width());
  // Asked again each frame until the field has had its focus.
  if (!taken->focus_given) ImGui::SetKeyboardFocusHere();
  // The visible label is the same for all these fields, so the widget's id keeps them apart.
  ImGui::PushID(static_cast<int>(widget));
  const bool enter = ImGui::InputText("##value", buf.data(), buf.size(),
                                      ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_EnterReturnsTrue);
  const bool active = ImGui::IsItemActive();
  ImGui::PopID();
  // The counts must match the two style variables and two colours pushed above.
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  ImGui::PopFont();
  w->DC.CursorPos = cursor;
  w->DC.CursorMaxPos = cursor_max;
  // Copied back before settling, so what has been typed so far is there again in the next frame.
  taken->text.assign(buf.data());

  st.help_line.assign(kValueEntryHint);
  out.outcome = settle_value_entry(st, widget, *taken, enter, key_pressed(ImGuiKey_Escape), active);
  if (out.outcome == PopupOutcome::committed) out.text = std::move(taken->text);
  // The toolkit hands the focus over a frame after it is asked for: until the field holds the
  // keys, it is still waiting for its focus, not losing it.
  if (out.outcome == PopupOutcome::open && !active) st.value_entry->focus_given = taken->focus_given;
  return out;
}

bool value_entry_for_param(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, ImGuiID widget,
                           const StoredRect& r, FontId font) {
  PopupResult res = value_entry_popup(st, widget, r, font);
  // True only while the field is open, which tells the caller to leave out its value text. After a
  // commit the typed value is applied and false is returned; a cancelled entry leaves the
  // parameter alone.
  if (res.outcome == PopupOutcome::open) return true;
  if (res.outcome == PopupOutcome::committed) apply_typed_value(st, setter, p, res.text);
  return false;
}

KnobResponse knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour accent, float width) {
  return compact_knob(setter, st, p, accent, width);
}
// Runs the same code as knob, so a change in compact_knob reaches both.
KnobResponse knob_int(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour accent, float width) {
  return compact_knob(setter, st, p, accent, width);
}

// compact_knob itself calls this for synced parameters, with the response it already has; the
// pointer must not be asked a second time in the frame.
bool note_box(EditorState& st, ctclap::Param& p, Colour accent, const StoredRect& r, const KnobResponse& resp,
              std::size_t knob_index) {
  return compact_note_box(st, p, accent, r, resp, knob_index);
}
bool note_box_int(EditorState& st, ctclap::Param& p, Colour accent, const StoredRect& r, const KnobResponse& resp,
                  std::size_t knob_index) {
  return compact_note_box(st, p, accent, r, resp, knob_index);
}

void sync_knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, std::string_view label, float s,
               Colour accent, std::optional<std::string_view> value_text) {
  rotary_knob(setter, st, p, label, s, accent, value_text);
}
// Runs the same code as sync_knob; the two differ only in name.
void sync_knob_alt(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, std::string_view label, float s,
                   Colour accent, std::optional<std::string_view> value_text) {
  rotary_knob(setter, st, p, label, s, accent, value_text);
}

// Draws a section's mix fader: a track that follows the pointer's position and a number beside it
// that can be typed over. Each has its own id and its own knob_interact call. For a rectangle from
// x = 0 to 300 the track runs from 72 to 226.
void section_dry_wet(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r) {
  const float ym = (r.min_y + r.max_y) * 0.5f;
  const StoredRect track{r.min_x + 72.0f, ym - 9.0f, r.max_x - 74.0f, ym + 9.0f};
  const StoredRect value_area{r.max_x - 40.0f, ym - 9.0f, r.max_x + 2.0f, ym + 9.0f};
  const Painter painter = window_painter();
  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(painter, kRightCentre, "DRY", FontId{10.0f}, dim, ImVec2(r.min_x + 64.0f, ym));

  // Both ids come from the parameter's name, so the two different prefixes are what keeps the
  // fader and its number apart.
  ImGui::PushID("hmix");
  const ImGuiID fader_id = ImGui::GetID(p.name().c_str());
  ImGui::PopID();
  ImGui::PushID("hmixn");
  const ImGuiID number_id = ImGui::GetID(p.name().c_str());
  ImGui::PopID();

  // The track's far right end is part of it: a click there is 100 %.
  const KnobResponse f = knob_interact(st, fader_id, {track.min_x, track.min_y, track.max_x + 1.0f, track.max_y});
  frame_entries(st).midi_learn_hook(st, p, as_button(f), grown(track, 3.0f, 3.0f));
  const float px = ImGui::GetIO().MousePos.x;
  if (f.drag_started) {
    record_history_step(st);
    setter.begin(p);
  }
  // The value comes from the absolute pointer position, so unlike the knobs no running drag value
  // has to be kept.
  if (f.dragged) setter.set_normalized(p, fader_position(px, track.min_x, track.max_x));
  if (f.clicked && std::isfinite(px)) set_param_normalized(st, setter, p, fader_position(px, track.min_x, track.max_x));
  if (f.drag_stopped) setter.end(p);
  // Must follow the line that handles the click: the second click of a double click first moves
  // the fader to the pointer, and the default then replaces that value.
  if (f.clicked && f.double_clicked) set_param_normalized(st, setter, p, static_cast<float>(default_normalized(p)));

  const KnobResponse number = knob_interact(st, number_id, value_area);
  // Stands before the field is drawn, so that it opens in the same frame.
  if (number.clicked && number.double_clicked) begin_value_entry(st, number_id, p);
  if (number.hovered) set_hint(st, "{}: double-click to type a value (d = 100%)", p.name());
  const bool typing = value_entry_for_param(setter, st, p, number_id, grown(value_area, -2.0f, -1.0f),
                                            FontId{12.0f, Family::monospace});

  // Read after all the edits above, so the handle, the bar and the number show this frame's
  // result.
  const float v = current_normalized(p);
  const float w = track.width();
  ImDrawList& dl = *painter.list;
  const Colour accent2 = slot_colour(Slot::accent2);
  dl.AddRectFilled(ImVec2(track.min_x, ym - 3.0f), ImVec2(track.max_x, ym + 3.0f), toolkit_colour(Slot::meter_track),
                   3.0f);
  dl.AddRectFilled(ImVec2(track.min_x, ym - 3.0f), ImVec2(track.min_x + v * w, ym + 3.0f), imgui_colour(accent2), 3.0f);
  dl.AddCircleFilled(ImVec2(track.min_x + v * w, ym), 8.0f, toolkit_colour(Slot::knob), 24);
  dl.AddCircle(ImVec2(track.min_x + v * w, ym), 8.0f, imgui_colour(accent2), 24, 2.0f);
  paint_text_str(painter, kLeftCentre, "WET", FontId{10.0f}, dim, ImVec2(r.max_x - 63.0f, ym));
  const double plain = p.plain();
  fmt::memory_buffer value;
  // A value that is not finite is shown as 0%.
  fmt::format_to(std::back_inserter(value), "{:.0f}%", std::isfinite(plain) ? plain : 0.0);
  const std::string_view value_text(value.data(), value.size());
  if (!typing) {
    paint_text_str(painter, kRightCentre, value_text, FontId{12.0f, Family::monospace}, accent2, ImVec2(r.max_x, ym));
  }
  if (f.hovered) {
    const std::string_view help = hover_help_text(st, p.name()).value_or(kDryWetHelp);
    set_hint(st, "{}: {}", p.name(), help);
    set_card(st, p.name(), value_text, help, kFaderUsage);
  }
}

float text_width(std::string_view text, FontId font) { return toolkit_measure().measure(text, font).width; }

}  // namespace kavo::editor
