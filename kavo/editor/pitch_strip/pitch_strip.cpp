/*
 * Draws the pitch strip anew each frame: the read-out, cents meter, confidence bar and trail graph
 * on the left, the assistant column on the right, and three buttons with floating menus.
 * Audio-side values are copied into a Shared snapshot, and menu clicks go back out as parameter
 * writes through write_plain. The three menus share one slot, st.open_picker, so opening one shuts
 * another. Their buttons keep one order: draw and read the button, toggle the slot, run the menu,
 * then test for a press outside. What must outlive a frame, such as tap times, chat scroll, graph
 * view and scratch lists, sits in PitchStripState.
 */
#include "kavo/editor/pitch_strip/pitch_strip.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "kavo/core/instance_registry.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/pitch_strip/pitch_strip_state.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_context.h"
#include "ui/fonts.h"

namespace kavo::editor {

namespace {

void fill(ImDrawList& dl, const StoredRect& r, ImU32 col, float radius) {
  dl.AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col, radius);
}
// A line of `width` drawn inside the rectangle.
void outline(ImDrawList& dl, const StoredRect& r, ImU32 col, float radius, float width = 1.0f) {
  // A stroke is centred on its path, so the path moves in by half the line width. With a width of
  // 1.5 each edge moves in 0.75; without that, half the line would spill over the rectangle.
  const float h = 0.5f * width;
  dl.AddRect(v2(r.min_x + h, r.min_y + h), v2(r.max_x - h, r.max_y - h), col, radius, 0, width);
}
ImVec2 centre(const StoredRect& r) { return v2(0.5f * (r.min_x + r.max_x), 0.5f * (r.min_y + r.max_y)); }

// Scales alpha along with the colour, so the result is both darker and more transparent. Adding
// 0.5 before the truncating cast rounds to the nearest value: 101 gives 70.7 + 0.5 = 71.2, stored
// as 71.
Colour faded_by_07(Colour c) {
  const auto ch = [](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * 0.7f + 0.5f, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

ImFont* font_of(Family family, float size) {
  return ctui::font_for(family == Family::monospace ? ctui::FontFamily::mono : ctui::FontFamily::sans, size);
}

// A parameter that cannot be found reads as the fallback instead of failing. With the default of 0
// a missing switch therefore reads as off in on().
double plain_of(const EditorState& st, ParamRef id, double fallback = 0.0) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : fallback;
}
bool on(const EditorState& st, ParamRef id) { return plain_of(st, id) >= 0.5; }

// Callers pass plain units such as BPM or a role index; the conversion to the normalized range
// happens here. An id that finds no parameter writes nothing, and the caller is not told.
void write_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id))
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

// A registry set in the strip's state wins over the core one. The clock below is chosen the same
// way but separately, so replacing one leaves the other at the core's. The result is a reference;
// the registry must outlive the frame's use of it.
const core::InstanceRegistry& registry_of(const EditorState& st) {
  return page_state<PitchStripState>(st).registry != nullptr ? *page_state<PitchStripState>(st).registry
                                                             : core::instance_registry();
}
std::uint64_t now_ms_of(const EditorState& st) {
  return page_state<PitchStripState>(st).now_ms != nullptr ? page_state<PitchStripState>(st).now_ms()
                                                           : core::registry_now_ms();
}

// One frame's plain copy of the published values, so that a widget's caption, help line and menu
// all work from the same numbers. The defaults are what the strip shows when the editor has no
// shared block: unvoiced, 120 BPM host tempo and no instance numbers.
struct Shared {
  bool voiced = false;
  float input = 0.0f, tuned = 0.0f, confidence = 0.0f;
  float host_tempo = 120.0f, step_back = 0.0f;
  std::int64_t own_number = 0, lead_number = 0;
  bool auto_throw = false;
};
// The loads are relaxed: a single value is never torn, but two fields may come from different
// audio blocks, so nothing here may rely on them matching exactly. The strip and its tempo and bus
// buttons take their own snapshots, which can differ slightly within a frame.
Shared read_shared(const EditorState& st) {
  Shared s;
  if (!st.shared) return s;
  constexpr auto relaxed = std::memory_order_relaxed;
  const core::Published& pub = st.shared->published;
  s.voiced = pub.voiced.load(relaxed) != 0;
  s.input = pub.input_pitch.load(relaxed);
  s.tuned = pub.tuned_pitch.load(relaxed);
  s.confidence = pub.pitch_confidence.load(relaxed);
  s.host_tempo = st.shared->host_tempo.load(relaxed);
  // An infinite or NaN host tempo becomes 0 before it reaches a caption or the halve and double
  // buttons. At 0 it also stays under the "above 1" condition for copying the host tempo into
  // "tmpbpm". The pitches and confidence stay raw because their read-out functions deal with
  // non-finite input.
  if (!std::isfinite(s.host_tempo)) s.host_tempo = 0.0f;
  s.step_back = pub.step_back_db.load(relaxed);
  s.own_number = pub.instance_number.load(relaxed);
  s.lead_number = pub.lead_number.load(relaxed);
  s.auto_throw = pub.auto_throw_active.load(relaxed) != 0;
  return s;
}

// ---- the floating menus ----------------------------------------------------------------------

// The press of any pointer button this frame, if there was one.
PickerInput pointer_press() {
  PickerInput in;
  const ImGuiIO& io = ImGui::GetIO();
  // MouseClicked is set only in the frame a button goes down, so holding a button counts as one
  // press. If two go down in the same frame, the lower index supplies the position. With no press
  // the result keeps its default coordinates.
  for (int b = 0; b < 3; ++b) {
    if (io.MouseClicked[b]) {
      in.press_x = io.MouseClickedPos[b].x;
      in.press_y = io.MouseClickedPos[b].y;
      break;
    }
  }
  return in;
}

// Runs `body` in a floating area above the page at `m`; the area's own click-sense region is
// submitted after the body so the rows inside keep the pointer.
template <class Body>
void floating_menu(ImGuiID popup, const StoredRect& m, Body&& body) {
  ImGui::SetNextWindowPos(v2(m.min_x, m.min_y), ImGuiCond_Always);
  // The extra 6 units of height leave room for the panel's shadow, which is drawn 5 units lower
  // than the panel. A window of exactly the menu's height would clip it.
  ImGui::SetNextWindowSize(v2(m.width(), m.height() + 6.0f), ImGuiCond_Always);
  // Four style values are pushed here and PopStyleVar(4) takes them off at the end; change both
  // together. Zero padding and border make the window's content area coincide with the menu
  // rectangle, which the rows use for their absolute positions.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, v2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, v2(1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, v2(4, 4));
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  // The popup id in hex gives each menu a window of its own. format_to_n returns the position
  // after the last character stored, and the limit of one less than the buffer keeps the
  // terminator inside it even when the text is cut.
  char name[40];
  *fmt::format_to_n(name, sizeof(name) - 1, "##menu{:08x}", popup).out = '\0';
  if (ImGui::Begin(name, nullptr, flags)) {
    // Repeated each frame, because a click on the page can raise the page's window over the menu.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    body(*ImGui::GetWindowDrawList());
    button_behaviour(ImGui::GetID("menu_area"), m);
  }
  // End has to follow Begin even when Begin returns false, so it stands outside the condition.
  ImGui::End();
  ImGui::PopStyleVar(4);
}

void menu_panel(ImDrawList& dl, const StoredRect& m, Colour edge) {
  // Paint order is stacking order: the shadow goes down first, then the panel over it, then the
  // edge on top.
  fill(dl, {m.min_x, m.min_y + 5.0f, m.max_x, m.max_y + 5.0f}, IM_COL32(0, 0, 0, 150), 10.0f);
  fill(dl, m, toolkit_colour(Slot::panels), 10.0f);
  outline(dl, m, imgui_colour(edge), 10.0f, 1.5f);
}

// A pill button of the strip's top row: filled with hover while hovered or open.
ButtonResponse pill(ImGuiID id, const StoredRect& r, std::string_view caption, float size, Colour colour, bool open) {
  // Only draws and reports; the caller toggles its menu from the returned click. `open` keeps the
  // pill lit after the pointer has moved off it into the menu. The caption shrinks to the width
  // less 4, so a longer tempo or role text stays inside the outline.
  const ButtonResponse b = register_help(r, "Menu", button_behaviour(id, r));
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  fill(dl, r, b.hovered || open ? toolkit_colour(Slot::hover) : imgui_colour(colour, 22), 8.0f);
  outline(dl, r, imgui_colour(colour, 160), 8.0f);
  paint_text_shrunk_str(window_painter(), kCentreCentre, caption, FontId{size}, colour, centre(r), r.width() - 4.0f);
  return b;
}

// Toggles the popup memory on the button's click; closes it after a press outside both.
void close_on_outside(EditorState& st, ImGuiID id, const StoredRect& menu, const StoredRect& button,
                      bool button_clicked, bool close_request) {
  // Must run after the menu's body, since a close request comes out of that body. The button's own
  // click is passed along so picker_closes can tell it from a press elsewhere. The slot is cleared
  // only while it still holds this menu's id; otherwise a different picker opened from inside the
  // menu in the same frame would be shut at once.
  PickerInput in = pointer_press();
  in.picked = close_request;
  in.box_clicked = button_clicked;
  if (picker_closes(in, menu, button) && st.open_picker == id) st.open_picker = 0;
}

// The slot holds a single id, so switching one menu on replaces whichever was open, and 0 means
// none.
void toggle(EditorState& st, ImGuiID id) { st.open_picker = st.open_picker == id ? 0 : id; }

// The painter draws at a fixed position and leaves the layout cursor alone, so a Dummy of the
// text's width is what lets SameLine place the next item after it. The item is 24 high and the
// text is centred at 12, half of that.
void caption_item(std::string_view text, float size, Slot colour) {
  const FontId font{size};
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = text_width(text, font);
  paint_text_str(window_painter(), kLeftCentre, text, font, slot_colour(colour), v2(at.x, at.y + 12.0f));
  ImGui::Dummy(v2(w, 24.0f));
}

// ---- TEMPO -----------------------------------------------------------------------------------

void tap_tempo_row(ctclap::ParamSetter& setter, EditorState& st, float shown) {
  // Reserves a box in the row and returns its screen rectangle for a button that is drawn by
  // coordinates. The Dummy advances the layout and SameLine keeps the following item in the same
  // row, 4 units on.
  const auto take = [](float w, float h) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(v2(w, h));
    ImGui::SameLine(0.0f, 4.0f);
    return StoredRect{at.x, at.y, at.x + w, at.y + h};
  };
  if (ctclap::Param* bpm = param_by_id(st, "tmpbpm")) {
    knob(setter, st, *bpm, slot_colour(Slot::highlight), 84.0f);
    ImGui::SameLine(0.0f, 4.0f);
  }
  // The tempo is written before the switch, so OWN never starts on the old value. The clamp
  // matters for the halve and double buttons: halving 70 asks for 35, which is under kTempoMin.
  const auto set_own_tempo = [&](float value) {
    write_plain(setter, st, "tmpbpm", clamp_tempo(value));
    write_plain(setter, st, "tmpown", 1.0);
  };
  const ButtonResponse tap = rect_button(take(44.0f, 26.0f), "TAP", false, slot_colour(Slot::highlight));
  if (tap.hovered) st.help_line = "Tap in time (3+ taps) to set the plugin tempo; switches TEMPO to OWN.";
  if (tap.clicked) {
    // The tap times are kept in the strip's state because they span many frames. ImGui::GetTime
    // counts seconds, the unit of kTapWindow. The first two taps yield no tempo, so nothing is
    // written and TEMPO stays on its current source until the third.
    if (const auto bpm = tempo_tap(page_state<PitchStripState>(st).tempo_taps, ImGui::GetTime())) set_own_tempo(*bpm);
  }
  // The pattern is parsed at run time, so a wrong placeholder would surface as an exception while
  // hovering and not at compile time. Keep exactly one {} for the single word passed in.
  constexpr std::string_view kHalfDouble = "{} the plugin tempo (half-time / double-time feel); switches TEMPO to OWN.";
  const ButtonResponse half = rect_button(take(36.0f, 26.0f), "\u00bd\u00d7", false, slot_colour(Slot::highlight));
  if (half.hovered) st.help_line = fmt::format(fmt::runtime(kHalfDouble), "Halve");
  // Starts from the tempo shown, not from "tmpbpm". While following a DAW at 150, one click stores
  // 75 and switches to OWN, whatever own tempo was stored before.
  if (half.clicked) set_own_tempo(shown * 0.5f);
  const ButtonResponse twice = rect_button(take(36.0f, 26.0f), "2\u00d7", false, slot_colour(Slot::highlight));
  if (twice.hovered) st.help_line = fmt::format(fmt::runtime(kHalfDouble), "Double");
  if (twice.clicked) set_own_tempo(shown * 2.0f);
  // The last take() left a SameLine pending; this ends the row so that later items do not join it.
  ImGui::NewLine();
}

void tempo_menu(ctclap::ParamSetter& setter, EditorState& st, ImDrawList& dl, const StoredRect& m, Colour colour,
                float host, bool own, float own_bpm) {
  menu_panel(dl, m, colour);
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "TEMPO", FontId{11.0f}, slot_colour(Slot::accent1), v2(m.min_x + 12, m.min_y + 14));
  // A stack buffer avoids building a string each frame. An extreme host tempo could print more
  // digits than fit; the text is then cut at 31 characters.
  char daw[32];
  *fmt::format_to_n(daw, sizeof(daw) - 1, "DAW ({:.1f})", host).out = '\0';
  const ButtonResponse d =
      rect_button({m.min_x + 8, m.min_y + 26, m.min_x + 132, m.min_y + 50}, daw, !own, slot_colour(Slot::accent1));
  if (d.hovered) st.help_line = "Follow your DAW's tempo (and its tempo changes): the default.";
  if (d.clicked) write_plain(setter, st, "tmpown", 0.0);
  const ButtonResponse o =
      rect_button({m.min_x + 148, m.min_y + 26, m.min_x + 272, m.min_y + 50}, "OWN", own, slot_colour(Slot::highlight));
  if (o.hovered) st.help_line = "Use CT KAVO's own tempo for every synced effect (set it below).";
  if (o.clicked) {
    // The tempo goes in ahead of the switch so that a first change to OWN keeps what is heard: at
    // a host tempo of 93.5 an untouched 120 becomes 93.5. If the user has already set 87, no value
    // comes back and OWN returns to 87.
    if (const auto first = own_switch_tempo(own, own_bpm, host)) write_plain(setter, st, "tmpbpm", *first);
    write_plain(setter, st, "tmpown", 1.0);
  }
  ImGui::SetCursorScreenPos(v2(m.min_x + 8, m.min_y + 58));
  // The group fixes the left edge at the cursor position just set, so the row's items line up with
  // the menu and not with the window's margin.
  ImGui::BeginGroup();
  tap_tempo_row(setter, st, shown_tempo(own, own_bpm, host));
  ImGui::EndGroup();
  const Colour dim = slot_colour(Slot::text_dim);
  // The notes keep to the menu's width at every text size.
  const float note_width = m.width() - 24.0f;
  paint_text_shrunk_str(p, kLeftCentre, "Pitch Edit and Word FX always follow your DAW's song.", FontId{9.5f}, dim,
                        v2(m.min_x + 12, m.min_y + 104), note_width);
  paint_text_shrunk_str(p, kLeftCentre, "Saved with your project, kept when you change presets.", FontId{9.5f}, dim,
                        v2(m.min_x + 12, m.min_y + 118), note_width);
}

// ---- THROW -----------------------------------------------------------------------------------

void throw_level_row(ctclap::ParamSetter& setter, EditorState& st) {
  if (ctclap::Param* lv = param_by_id(st, "athrowlv")) {
    knob(setter, st, *lv, slot_colour(Slot::accent2), 80.0f);
    ImGui::SameLine(0.0f, 6.0f);
  }
  caption_item("how loud the throws are", 10.0f, Slot::text_dim);
}

// True when the menu asks to close.
bool throw_menu(ctclap::ParamSetter& setter, EditorState& st, ImDrawList& dl, const StoredRect& m, std::int32_t athrow,
                bool thrmode) {
  fill(dl, {m.min_x, m.min_y + 5.0f, m.max_x, m.max_y + 5.0f}, IM_COL32(0, 0, 0, 150), 10.0f);
  fill(dl, m, toolkit_colour(Slot::panels), 10.0f);
  outline(dl, m, toolkit_colour(Slot::accent2), 10.0f, 1.5f);
  bool close = false;
  // Rows are 24 apart and 21 high. The fifth starts at 8 + 96 = 104 and ends at 125, which leaves
  // room for the heading centred at 137. A sixth row would run into it, so the positions below and
  // kThrowMenuHeight would have to move as well.
  for (std::size_t k = 0; k < kThrowModeRows.size(); ++k) {
    const ThrowModeRow& row = kThrowModeRows[k];
    const float y = m.min_y + 8.0f + 24.0f * static_cast<float>(k);
    const ButtonResponse b = rect_button({m.min_x + 8, y, m.min_x + 242, y + 21}, row.label,
                                         throw_row_lit(row, athrow, thrmode), slot_colour(Slot::accent2));
    if (b.hovered) st.help_line = row.help;
    if (b.clicked) {
      // A mode is the pair "thrmode" and "athrow", so the history step is recorded before either
      // is written. Recorded between the two, it would hold half of the old mode and half of the
      // new.
      record_history_step(st);
      write_plain(setter, st, "thrmode", row.thrmode ? 1.0 : 0.0);
      write_plain(setter, st, "athrow", row.athrow);
      // Choosing a row without an automatic throw finishes the job, so the menu closes. The other
      // rows leave it open, because the phrase length and level below still apply to them.
      if (row.athrow == 0) close = true;
    }
  }
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "AUTO THROW ON", FontId{10.5f}, slot_colour(Slot::accent1),
                 v2(m.min_x + 12, m.min_y + 137));
  // The stored value is a floating-point number, while the rows hold integers. Rounding lets
  // 1.9999 still light the row for 2, where truncation would light the row for 1.
  const auto every = static_cast<std::int32_t>(std::lround(plain_of(st, "athrowev")));
  // One top for each entry of kThrowPhraseRows, read with the same index; a further row needs a
  // further entry here. The last row ends at 198 + 21 = 219, above the LEVEL heading at 231.
  constexpr float kPhraseTops[] = {150.0f, 174.0f, 198.0f};
  for (std::size_t k = 0; k < kThrowPhraseRows.size(); ++k) {
    const ThrowPhraseRow& row = kThrowPhraseRows[k];
    const float y = m.min_y + kPhraseTops[k];
    const ButtonResponse b =
        rect_button({m.min_x + 8, y, m.min_x + 242, y + 21}, row.label, every == row.every, slot_colour(Slot::accent1));
    if (b.hovered) st.help_line = fmt::format("Throw the last word of {}.", row.phrase);
    if (b.clicked) write_plain(setter, st, "athrowev", row.every);
  }
  paint_text_str(p, kLeftCentre, "LEVEL", FontId{10.5f}, slot_colour(Slot::accent1), v2(m.min_x + 12, m.min_y + 231));
  ImGui::SetCursorScreenPos(v2(m.min_x + 8, m.min_y + 244));
  ImGui::BeginGroup();
  throw_level_row(setter, st);
  ImGui::EndGroup();
  return close;
}

// ---- VOCAL BUS -------------------------------------------------------------------------------

Colour role_colour(int role) {
  // A role other than 1 or 2 takes the dim colour, so OFF and unexpected values look alike.
  return slot_colour(role == 1 ? Slot::accent2 : role == 2 ? Slot::accent3 : Slot::text_dim);
}

void vocal_bus_duck_row(ctclap::ParamSetter& setter, EditorState& st) {
  caption_item("DUCK", 9.5f, Slot::text_dim);
  ImGui::SameLine(0.0f, 6.0f);
  // The SameLine after the knob belongs to the knob. If the parameter is missing, the SameLine
  // before it is still pending and CARVE moves up into the free place instead of dropping to a new
  // line.
  if (ctclap::Param* p = param_by_id(st, "busduck")) {
    knob(setter, st, *p, slot_colour(Slot::accent3), 70.0f);
    ImGui::SameLine(0.0f, 6.0f);
  }
  caption_item("CARVE", 9.5f, Slot::text_dim);
  ImGui::SameLine(0.0f, 6.0f);
  if (ctclap::Param* p = param_by_id(st, "buscarve")) knob(setter, st, *p, slot_colour(Slot::accent3), 70.0f);
}

void vocal_bus_follow_row(ctclap::ParamSetter& setter, EditorState& st) {
  caption_item("FOLLOW LEAD'S SOUND", 9.5f, Slot::text_dim);
  ImGui::SameLine(0.0f, 6.0f);
  if (ctclap::Param* p = param_by_id(st, "busfollow")) knob(setter, st, *p, slot_colour(Slot::accent3), 80.0f);
}

void vocal_bus_menu(ctclap::ParamSetter& setter, EditorState& st, ImDrawList& dl, const StoredRect& m, int role,
                    const Shared& sh) {
  // The role and the snapshot were taken before the menu opened its window, and the caller sized
  // the menu from that same role. A click on a role button therefore changes the layout in the
  // next frame, so box and contents agree within this one.
  menu_panel(dl, m, role_colour(role));
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "VOCAL BUS", FontId{11.0f}, slot_colour(Slot::accent1),
                 v2(m.min_x + 12, m.min_y + 14));
  paint_text(p, kRightCentre, bus_corner_text(sh.own_number), FontId{9.5f}, slot_colour(Slot::text_dim),
             v2(m.max_x - 12, m.min_y + 14));

  struct RoleButton {
    std::string_view label;
    Slot colour;
    std::string_view help;
  };
  static constexpr RoleButton kRoles[] = {
      {"OFF", Slot::text_dim, "OFF: this CT KAVO works on its own."},
      {"LEAD", Slot::accent2,
       "LEAD: the main vocal. It shares its key, scale and tempo, and how it's singing, with the other CT KAVO "
       "instances."},
      {"BACKING", Slot::accent3,
       "BACKING: a background vocal, double or ad-lib track. It can follow the lead's key and tempo and steps back "
       "while the lead sings."},
  };
  // Three buttons, two gaps of 8 and a left margin of 8 fill the menu: w is 268 / 3, about 89.3,
  // and 8 + 268 + 16 = 292 leaves 8 on the right of the 300.
  constexpr float w = (kBusMenuWidth - 32.0f) / 3.0f;
  for (int k = 0; k < 3; ++k) {
    const float x = m.min_x + 8.0f + static_cast<float>(k) * (w + 8.0f);
    const ButtonResponse b =
        rect_button({x, m.min_y + 26, x + w, m.min_y + 50}, kRoles[k].label, role == k, slot_colour(kRoles[k].colour));
    if (b.hovered) st.help_line = kRoles[k].help;
    // The loop index is itself the value written to "busrole", so the order of kRoles must stay
    // OFF, LEAD, BACKING to agree with bus_role.
    if (b.clicked) write_plain(setter, st, "busrole", k);
  }

  // Where the linked list starts. OFF and LEAD have nothing between the role buttons and the list;
  // BACKING draws its own controls there and moves this down to 220. bus_menu_height has to allow
  // for the same difference.
  float list_y = m.min_y + 62.0f;
  if (role == 2) {
    if (sh.lead_number > 0) {
      paint_text(p, kLeftCentre, fmt::format("following LEAD #{}", sh.lead_number), FontId{10.0f},
                 slot_colour(Slot::accent3), v2(m.min_x + 12, m.min_y + 62));
    } else {
      paint_text_str(p, kLeftCentre, "no LEAD playing: set your lead's CT KAVO to LEAD", FontId{10.0f},
                     slot_colour(Slot::highlight), v2(m.min_x + 12, m.min_y + 62));
    }
    ImGui::SetCursorScreenPos(v2(m.min_x + 8, m.min_y + 76));
    ImGui::BeginGroup();
    vocal_bus_duck_row(setter, st);
    ImGui::EndGroup();

    struct Toggle {
      std::string_view label;
      ParamRef id;
      std::string_view help_name;
      float x;
    };
    const Toggle toggles[] = {{"FOLLOW KEY", "buskey", "Bus Follow Lead Key", 8.0f},
                              {"FOLLOW TEMPO", "bustempo", "Bus Follow Lead Tempo", 154.0f}};
    for (const Toggle& t : toggles) {
      // Read once, so the button's look and the value it writes come from the same reading: a lit
      // toggle writes 0, an unlit one writes 1.
      const bool lit = on(st, t.id);
      const ButtonResponse b = rect_button({m.min_x + t.x, m.min_y + 110, m.min_x + t.x + 138, m.min_y + 134}, t.label,
                                           lit, slot_colour(Slot::accent2));
      if (b.hovered) st.help_line = help_text(t.help_name).value_or("");
      if (b.clicked) write_plain(setter, st, t.id, lit ? 0.0 : 1.0);
    }

    const StoredRect follow_area{m.min_x + 8, m.min_y + 144, m.min_x + 292, m.min_y + 172};
    ImGui::SetCursorScreenPos(v2(follow_area.min_x, follow_area.min_y));
    ImGui::BeginGroup();
    vocal_bus_follow_row(setter, st);
    ImGui::EndGroup();
    // Tests the whole row by rectangle, so the caption gives help as well as the knob. It comes
    // after the row is drawn, so this text replaces one set by the knob in the same frame.
    if (ImGui::IsMouseHoveringRect(v2(follow_area.min_x, follow_area.min_y), v2(follow_area.max_x, follow_area.max_y)))
      st.help_line = help_text("Bus Follow Lead Sound").value_or("");

    const StoredRect track{m.min_x + 12, m.min_y + 178, m.min_x + 288, m.min_y + 186};
    fill(dl, track, toolkit_colour(Slot::meter_track), 3.0f);
    // 276 is the track's width, 288 − 12, so a share of 0.5 fills 138 units. The test below skips
    // an empty bar, and a NaN fails it too.
    const float bar = 276.0f * step_back_fill(sh.step_back);
    if (bar > 0.0f)
      fill(dl, {track.min_x, track.min_y, track.min_x + bar, track.max_y}, toolkit_colour(Slot::accent3), 3.0f);
    paint_text(p, kLeftCentre, step_back_text(sh.step_back), FontId{9.5f, Family::monospace}, slot_colour(Slot::text),
               v2(m.min_x + 12, m.min_y + 196));
    list_y = m.min_y + 220.0f;
  }

  // The heading counts all live slots while the dots stop at kLinkedShown: with eleven instances
  // it reads 11 and eight dots follow.
  const LinkedInstances linked = linked_instances(registry_of(st), now_ms_of(st));
  paint_text(p, kLeftCentre, fmt::format("LINKED NOW ({})", linked.count), FontId{9.5f}, slot_colour(Slot::accent1),
             v2(m.min_x + 12, list_y));
  float x = m.min_x + 12.0f;
  const float line = list_y + 14.0f;
  for (std::size_t i = 0; i < linked.shown_count; ++i) {
    const LinkedInstance& e = linked.shown[i];
    // The role comes from another instance's slot and is not limited to 0..2. Capping it here
    // gives a higher value the BACKING colour; the name lookup receives the value as it was read.
    const int r = std::min<int>(e.role, 2);
    const Colour c = role_colour(r);
    dl.AddCircleFilled(v2(x + 3.0f, line), 3.0f, linked_silent(e.level) ? imgui_colour(c, 50) : imgui_colour(c));
    // An own number of 0 means this instance has none, so without the first test a slot numbered 0
    // would be marked as this one.
    const bool own = sh.own_number > 0 && e.number == sh.own_number;
    const StoredRect t = paint_text(p, kLeftCentre, fmt::format("#{} {}", e.number, bus_role_name(e.role)),
                                    FontId{9.0f}, own ? slot_colour(Slot::text) : c, v2(x + 9.0f, line));
    // Entries are laid end to end from the width actually painted, so a two-digit number or a
    // longer role name pushes the next dot along. The line does not wrap.
    x = t.max_x + 10.0f;
  }
  paint_text_str(p, kLeftCentre, "Kept with your project, never changed by presets.", FontId{9.0f},
                 slot_colour(Slot::text_dim), v2(m.min_x + 12, m.max_y - 12));
}

// ---- the assistant column --------------------------------------------------------------------

void send_request(ctclap::ParamSetter& setter, EditorState& st, std::string text) {
  handle_assistant_request(st, setter, text);
}

// `send` is only ever raised here, never cleared, so the caller can join Enter with the SEND
// button.
void assist_prompt_field(EditorState& st, const StoredRect& prompt, bool& send) {
  ImGui::SetCursorScreenPos(v2(prompt.min_x, prompt.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(8.0f, 7.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, toolkit_colour(Slot::text_dim));
  // The font follows the window's text scale: 13 at a scale of 1.5 becomes 19.5. The floor of 0.1
  // keeps a zero or negative scale from asking for a font of no size. A null font skips both the
  // push and the pop, which must stay paired.
  ImFont* mono =
      font_of(Family::monospace,
              13.0f * (widget_context().fit != nullptr ? std::max(widget_context().fit->text_scale, 0.1f) : 1.0f));
  if (mono != nullptr) ImGui::PushFont(mono);
  ImGui::SetNextItemWidth(prompt.width());
  std::string& typed = page_state<PitchStripState>(st).prompt;
  // With EnterReturnsTrue the call reports only Enter, not ordinary edits. The text is still
  // edited in place as the user types, so SEND finds it up to date.
  if (ImGui::InputTextWithHint("##assist_prompt", "", &typed, ImGuiInputTextFlags_EnterReturnsTrue)) {
    send = true;
    // Enter ends the edit; the field takes the focus back for the next request.
    ImGui::SetKeyboardFocusHere(-1);
  }
  if (mono != nullptr) ImGui::PopFont();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  if (typed.empty()) field_hint(prompt, kPromptHint, FontId{13.0f, Family::monospace}, 8.0f);
}

void chat_log(EditorState& st, ImDrawList& dl, float a, const StoredRect& inner, float cy) {
  const StoredRect log{a, cy + 16.0f, inner.max_x - 14.0f, inner.max_y - 70.0f};
  // Written as a negated test so that a NaN size also leaves. Past this point the wrap width is
  // above 0 and the view has some height, which the scroll arithmetic below relies on.
  if (!(log.width() > 10.0f && log.height() > 0.0f)) return;
  const float wrap = log.width() - 10.0f;
  PitchStripState& strip = page_state<PitchStripState>(st);
  std::vector<float>& tops = strip.chat_tops;
  std::vector<float>& heights = strip.chat_heights;
  tops.clear();
  heights.clear();
  // Runs down the chat and ends as the full content height, with a gap of 5 between lines. Heights
  // of 20 and 35 give tops 0 and 25 and a total of 60. `tops` and `heights` gain one entry per
  // chat line, so the drawing loop can share its index.
  float y = 0.0f;
  for (const ChatLine& line : st.assistant_chat) {
    if (!tops.empty()) y += 5.0f;
    tops.push_back(y);
    heights.push_back(chat_line_layout(line, wrap, false).height);
    y += heights.back();
  }
  const float view = log.height();
  const float largest = std::max(y - view, 0.0f);

  // A change is recognised by the number of lines. Only then does the view jump to the line chosen
  // by chat_scroll_after_change; in other frames the user's own scroll position stands.
  if (st.assistant_chat.size() != strip.chat_seen) {
    strip.chat_seen = st.assistant_chat.size();
    std::vector<std::uint8_t>& kinds = strip.chat_kinds;
    kinds.clear();
    for (const ChatLine& line : st.assistant_chat) kinds.push_back(line.kind);
    strip.chat_scroll = chat_scroll_after_change(tops, kinds, largest);
  }
  if (ImGui::IsMouseHoveringRect(v2(log.min_x, log.min_y), v2(log.max_x, log.max_y)))
    strip.chat_scroll -= ImGui::GetIO().MouseWheel * 40.0f;
  // `largest` above 0 means the content is taller than the view, so y cannot be 0 in the division
  // below. With a view of 100 and content of 400 the thumb is 100 × 100 / 400 = 25; the floor of
  // 12 keeps it large enough to grab in a long chat.
  if (largest > 0.0f) {
    const float thumb = std::max(view * view / y, 12.0f);
    const ButtonResponse bar =
        button_behaviour(ImGui::GetID("kavo_bar"), {inner.max_x - 22.0f, log.min_y, inner.max_x - 11.0f, log.max_y});
    // Turns thumb travel into content travel. With a view of 100, a thumb of 25 and 300 to scroll,
    // a pixel of drag moves the chat by 300 / 75 = 4. The lower bound of 1 covers a view no taller
    // than the thumb, where the divisor would be zero or negative.
    if (bar.held) strip.chat_scroll += ImGui::GetIO().MouseDelta.y * largest / std::max(view - thumb, 1.0f);
    // The scroll has not been limited yet at this point, so the thumb's share is limited
    // separately. std::clamp would let a NaN through, hence the test for a finite value first.
    const float s = std::isfinite(strip.chat_scroll) ? std::clamp(strip.chat_scroll / largest, 0.0f, 1.0f) : 0;
    fill(dl, {inner.max_x - 19.0f, log.min_y, inner.max_x - 14.0f, log.max_y}, toolkit_colour(Slot::meter_track, 120),
         2.0f);
    const float top = log.min_y + (view - thumb) * s;
    fill(dl, {inner.max_x - 19.0f, top, inner.max_x - 14.0f, top + thumb},
         bar.hovered || bar.held ? toolkit_colour(Slot::accent1) : toolkit_colour(Slot::accent1, 150), 2.0f);
  }
  // Comes after the jump, wheel and drag so that one clamp covers them all, and before the lines
  // are placed. It also runs when no bar is shown, which brings the scroll back to 0 once the chat
  // fits.
  strip.chat_scroll = clamp_chat_scroll(strip.chat_scroll, largest);

  const ImVec4 clip(log.min_x, log.min_y, log.max_x, log.max_y);
  for (std::size_t i = 0; i < st.assistant_chat.size(); ++i) {
    const float top = log.min_y + tops[i] - strip.chat_scroll;
    // Lines wholly above or below the view are skipped before their text is laid out a second
    // time. A line that is partly visible is drawn and cut by the clip rectangle.
    if (top > log.max_y || top + heights[i] < log.min_y) continue;
    const ChatLineLayout l = chat_line_layout(st.assistant_chat[i], wrap, false);
    ImFont* f = font_of(l.family, l.size);
    if (f == nullptr) continue;
    dl.AddText(f, l.size, v2(a + 2.0f, top), toolkit_colour(l.colour), l.text.data(), l.text.data() + l.text.size(),
               wrap, &clip);
  }
}

void hover_card(const HoverCard& card, ImDrawList& dl, float a, const StoredRect& inner, float cy, float right) {
  // The card reaches down to 12 above the inner edge, so it covers the prompt and chip rows as
  // well as the chat's area.
  const StoredRect q{a, cy + 16.0f, right, inner.max_y - 12.0f};
  if (!(q.width() > 20.0f && q.height() > 0.0f)) return;
  fill(dl, q, toolkit_colour(Slot::screens), 6.0f);
  outline(dl, q, toolkit_colour(Slot::accent1, 120), 6.0f);
  const Painter p = window_painter();
  const StoredRect title =
      paint_text_str(p, kLeftTop, card.title, FontId{13.0f}, slot_colour(Slot::accent1), v2(a + 10.0f, cy + 24.0f));
  paint_text_str(p, kLeftTop, card.badge, FontId{13.0f, Family::monospace}, slot_colour(Slot::accent2),
                 v2(a + title.width() + 18.0f, cy + 24.0f));
  const float wrap = q.width() - 20.0f;
  const auto height_at = [&](float size) {
    ImFont* f = font_of(Family::proportional, size);
    // With no font the height reads as 0, which ends the size search at its first step instead of
    // measuring with nothing.
    if (f == nullptr) return 0.0f;
    return f->CalcTextSizeA(size, FLT_MAX, wrap, card.body.data(), card.body.data() + card.body.size()).y;
  };
  // The body starts 30 below the card's top, and 22 more are kept for the footer, which makes the
  // 52. The limit never drops under 20, so a very low card still gets a positive one.
  const float size = card_body_size(height_at, std::max(q.height() - 52.0f, 20.0f));
  if (ImFont* f = font_of(Family::proportional, size)) {
    // Clipped glyph by glyph, so nothing of a body that still does not fit leaves the card.
    const ImVec4 clip(q.min_x + 1.0f, q.min_y + 1.0f, q.max_x - 1.0f, q.max_y - 1.0f);
    dl.AddText(f, size, v2(a + 10.0f, cy + 46.0f), toolkit_colour(Slot::text), card.body.data(),
               card.body.data() + card.body.size(), wrap, &clip);
  }
  // The hint line keeps inside the card's border at every text size.
  paint_text_shrunk_str(p, kLeftCentre, card.footer, FontId{10.5f}, slot_colour(Slot::text_dim),
                        v2(a + 10.0f, q.max_y - 10.0f), q.width() - 20.0f);
}

void assistant_column(const PageCall& c, const StoredRect& inner, float cx, float cy) {
  EditorState& st = c.st;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter p = window_painter();
  // Starts 16 units past the dividing line that pitch_strip draws at 316.
  const float a = cx + 332.0f;

  const StoredRect open{a - 2.0f, cy - 3.0f, a + 116.0f, cy + 14.0f};
  const ButtonResponse b = register_help(open, "KAVO ASSIST", button_behaviour(ImGui::GetID("open_assist"), open));
  fill(dl, open, toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised), 8.0f);
  outline(dl, open, toolkit_colour(Slot::accent1, 160), 8.0f);
  paint_text_shrunk_str(p, kLeftCentre, "KAVO ASSIST  \u00b7 OPEN", FontId{10.0f}, slot_colour(Slot::accent1),
                        v2(a + 6.0f, centre(open).y), open.width() - 12.0f);
  if (b.hovered) st.help_line = kOpenAssistHelp;
  if (b.clicked) {
    // The other pages and MIDI map mode are shut only when toggle_page returns true; a click for
    // which it returns false leaves them as they are.
    if (toggle_page(st, Page::assist)) {
      close_pages(st, kAssistClosesOnOpen);
      st.midi_map_mode = false;
    }
  }

  const float t = static_cast<float>(ImGui::GetTime());
  const ImVec2 dot = v2(inner.max_x - 28.0f, cy + 8.0f);
  // The halo's radius swings between 6 and 8 once in about 2.1 seconds (2π / 3). It is painted
  // before the solid dot of 4.5, so the dot stays steady on top.
  dl.AddCircleFilled(dot, 7.0f + std::sin(3.0f * t), toolkit_colour(Slot::accent1, 50));
  dl.AddCircleFilled(dot, 4.5f, toolkit_colour(Slot::accent1));

  // While a card is up the chat is neither drawn nor measured. Lines that arrive meanwhile are
  // noticed when it returns, since chat_seen still holds the old count, and the scroll jumps then.
  if (!st.hover_card) chat_log(st, dl, a, inner, cy);

  const float rx = inner.max_x - 14.0f, ry = inner.max_y - 10.0f;
  bool send = false;
  const StoredRect prompt{a, ry - 56.0f, rx - 72.0f, ry - 26.0f};
  if (prompt.width() > 16.0f) assist_prompt_field(st, prompt, send);
  if (rect_button({rx - 64.0f, ry - 56.0f, rx, ry - 26.0f}, "SEND", false, slot_colour(Slot::accent1)).clicked)
    send = true;
  // Enter and SEND only raise the flag, so both in one frame still send once. The prompt is moved
  // out and emptied before the request runs; clear() is needed because a moved-from string has no
  // guaranteed content.
  if (send) {
    std::string text = std::move(page_state<PitchStripState>(st).prompt);
    page_state<PitchStripState>(st).prompt.clear();
    send_request(c.setter, st, std::move(text));
  }

  float x = a;
  const Colour chip_edge = faded_by_07(slot_colour(Slot::accent3));
  for (const std::string_view chip : kStripChips) {
    const float w = chip_width(chip);
    // The first chip that would pass the right edge ends the row, and shorter ones after it are
    // not tried. The order of kStripChips is therefore the order in which they survive a narrow
    // window.
    if (x + w > rx) break;
    const StoredRect r{x, ry - 18.0f, x + w, ry};
    // The id comes from the chip's text within its own scope, so it stays the same from frame to
    // frame and does not collide with another widget of the same label.
    ImGui::PushID("chip");
    const ImGuiID id = ImGui::GetID(chip.data(), chip.data() + chip.size());
    ImGui::PopID();
    const ButtonResponse cb = register_help(r, chip, button_behaviour(id, r));
    fill(dl, r, toolkit_colour(cb.hovered ? Slot::hover : Slot::panels), 10.0f);
    outline(dl, r, imgui_colour(chip_edge), 10.0f);
    paint_text_str(p, kCentreCentre, chip, FontId{11.0f}, slot_colour(Slot::text), centre(r));
    if (cb.clicked) send_request(c.setter, st, std::string(chip));
    x += w + 6.0f;
  }

  // Comes last so that the card is painted over the prompt and the chips.
  if (st.hover_card) hover_card(*st.hover_card, dl, a, inner, cy, rx);
}

}  // namespace

// ---- public ----------------------------------------------------------------------------------

ChatLineLayout chat_line_layout(const ChatLine& line, float wrap, bool on_page) {
  // Both the measuring and the drawing of a chat line go through this layout, so the height
  // belongs to exactly the text, font and size that get painted, including the mark put before a
  // user's line. Calling it with another wrap width than the one drawn with would make lines
  // overlap or drift apart.
  ChatLineLayout l;
  const bool user = line.kind == kFromUser;
  l.family = user ? Family::monospace : Family::proportional;
  l.size = user ? (on_page ? 13.5f : 12.0f) : (on_page ? 14.0f : 12.5f);
  l.colour = user ? Slot::accent2 : Slot::text;
  l.text = user ? fmt::format("\u203a {}", line.text) : line.text;
  if (ImFont* f = font_of(l.family, l.size)) {
    // ImGui takes a wrap width of 0 as "do not wrap", so the width is held at 1 or more.
    l.height = f->CalcTextSizeA(l.size, FLT_MAX, std::max(wrap, 1.0f), l.text.data(), l.text.data() + l.text.size()).y;
  } else {
    // Without a font the nominal size stands in for the height, so the lines after this one still
    // move down.
    l.height = l.size;
  }
  return l;
}

void draw_pitch_trace(ImDrawList& list, const TraceView& view, std::span<const float> values, float width,
                      Colour colour, TraceRuns& scratch) {
  // A zero, negative or NaN width, or a fully transparent colour, returns before the runs are
  // worked out, so `scratch` is then left untouched.
  if (!(width > 0.0f) || colour.a == 0) return;
  pitch_trace_runs(view, values, scratch);
  std::size_t start = 0;
  // The cast below treats TracePoint as ImVec2. This checks the size only; the fields must also
  // stay two floats in the order x, y.
  static_assert(sizeof(TracePoint) == sizeof(ImVec2));
  // Run ends are positions in the shared point list, so each run starts where the last one ended:
  // ends of 4 and 9 draw points 0 to 3 and 4 to 8. Drawn separately, the runs leave the unvoiced
  // gaps open.
  for (const std::size_t end : scratch.run_ends) {
    list.AddPolyline(reinterpret_cast<const ImVec2*>(scratch.points.data() + start), static_cast<int>(end - start),
                     imgui_colour(colour), 0, width);
    start = end;
  }
}

void tempo_menu_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  const bool own = on(st, "tmpown");
  const Shared sh = read_shared(st);
  const auto own_bpm = static_cast<float>(plain_of(st, "tmpbpm", 120.0));
  const float shown = shown_tempo(own, own_bpm, sh.host_tempo);
  const ImGuiID id = ImGui::GetID("tempo_menu");
  const bool open = st.open_picker == id;
  const Colour colour = slot_colour(own ? Slot::highlight : Slot::accent1);
  char caption[48];
  *fmt::format_to_n(caption, sizeof(caption) - 1, "{:.1f} BPM \u00b7 {}", shown, own ? "OWN" : "DAW").out = '\0';
  const ButtonResponse b = pill(id, r, caption, 10.0f, colour, open);
  if (b.hovered) st.help_line = tempo_help(own, own_bpm, sh.host_tempo);
  if (b.clicked) toggle(st, id);
  // Tested after the toggle, so the menu appears in the frame of the click that opens it and is
  // gone in the frame of the click that closes it. `open`, read before, still gives the pill its
  // look from the start of the frame.
  if (st.open_picker != id) return;
  const StoredRect m{r.min_x, r.max_y + 4.0f, r.min_x + 272.0f, r.max_y + 4.0f + 132.0f};
  floating_menu(id, m, [&](ImDrawList& dl) { tempo_menu(setter, st, dl, m, colour, sh.host_tempo, own, own_bpm); });
  close_on_outside(st, id, m, r, b.clicked, false);
}

void throw_menu_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  const auto athrow = static_cast<std::int32_t>(std::lround(plain_of(st, "athrow")));
  const bool thrmode = on(st, "thrmode");
  const ImGuiID id = ImGui::GetID("throw_menu");
  const bool open = st.open_picker == id;
  const ButtonResponse b = dropdown_button(r, throw_caption(athrow, thrmode), open);
  // The small lamp is present only while an automatic mode is chosen, and brightens while the
  // audio side reports a throw in progress.
  if (athrow >= 1) {
    const bool active = st.shared && st.shared->published.auto_throw_active.load(std::memory_order_relaxed) != 0;
    ImGui::GetWindowDrawList()->AddCircleFilled(v2(r.max_x - 6.0f, r.min_y + 6.0f), 2.5f,
                                                toolkit_colour(active ? Slot::accent2 : Slot::text_dim));
  }
  if (b.hovered) {
    const ctclap::Param* every = param_by_id(st, "athrowev");
    st.help_line = throw_help(athrow, thrmode, every != nullptr ? every->text(false) : std::string(),
                              static_cast<float>(plain_of(st, "athrowlv")));
  }
  if (b.clicked) toggle(st, id);
  if (st.open_picker != id) return;
  const float top = throw_menu_top(r.min_y, r.max_y, ImGui::GetIO().DisplaySize.y);
  const StoredRect m{r.min_x, top, r.min_x + kThrowMenuWidth, top + kThrowMenuHeight};
  // The menu's answer comes back through this captured flag because floating_menu returns nothing.
  // It stays false if the body does not run.
  bool close = false;
  floating_menu(id, m, [&](ImDrawList& dl) { close = throw_menu(setter, st, dl, m, athrow, thrmode); });
  close_on_outside(st, id, m, r, b.clicked, close);
}

void vocal_bus_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  const int role = bus_role(plain_of(st, "busrole"));
  const Shared sh = read_shared(st);
  const ImGuiID id = ImGui::GetID("vocal_bus");
  const bool open = st.open_picker == id;
  const Colour colour = role_colour(role);
  const ButtonResponse b = pill(id, r, bus_caption(role, sh.lead_number), 9.5f, colour, open);
  if (b.hovered) st.help_line = bus_help(role, sh.own_number, sh.lead_number);
  if (b.clicked) toggle(st, id);
  if (st.open_picker != id) return;
  // The menu starts 60 to the left of its button and is 300 wide, so it reaches 240 past the
  // button's left edge. Its height comes from the role read above, before a click inside can
  // change it.
  const StoredRect m{r.min_x - 60.0f, r.max_y + 4.0f, r.min_x - 60.0f + kBusMenuWidth,
                     r.max_y + 4.0f + bus_menu_height(role)};
  floating_menu(id, m, [&](ImDrawList& dl) { vocal_bus_menu(setter, st, dl, m, role, sh); });
  close_on_outside(st, id, m, r, b.clicked, false);
}

void pitch_strip(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect s = c.rect;
  // Leaves before PushID, so the id stack stays balanced. A frame that returns here also adds
  // nothing to the pitch trail.
  if (!(s.width() > 40.0f && s.height() > 40.0f)) return;
  ImGui::PushID("pitch_strip");
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter p = window_painter();
  const StoredRect in{s.min_x + 10.0f, s.min_y + 10.0f, s.max_x - 10.0f, s.max_y - 10.0f};
  const float cx = in.min_x + 14.0f, cy = in.min_y + 10.0f;
  const auto at = [&](float x, float y) { return v2(cx + x, cy + y); };

  panel_frame(p, s, slot_colour(Slot::panels), 14);
  fill(dl, in, toolkit_colour(Slot::screens), 10.0f);
  const ImU32 scan = toolkit_colour(Slot::accent1, 6);
  for (float y = in.min_y + 2.0f; y < in.max_y; y += 3.0f)
    dl.AddLine(v2(in.min_x + 4.0f, y), v2(in.max_x - 4.0f, y), scan, 1.0f);

  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(p, kLeftTop, "PITCH", FontId{10.0f}, dim, at(0, 0));

  // The key line, with the lead's key while a BACKING instance follows it.
  const Shared sh = read_shared(st);
  const int role = bus_role(plain_of(st, "busrole"));
  const ctclap::Param* key = param_by_id(st, "key");
  const ctclap::Param* scale = param_by_id(st, "scale");
  if (key != nullptr && scale != nullptr) {
    core::PeerSummary lead;
    // The lead is looked up only for a BACKING instance that follows the key and has a lead.
    // Otherwise the default summary is passed and the key line works from this instance's own key
    // and scale.
    if (role == 2 && on(st, "buskey") && sh.lead_number > 0)
      lead = registry_of(st).peer_summary(false, 0, now_ms_of(st));
    paint_text_shrunk(p, kRightCentre, key_line_text(*key, *scale, role, on(st, "buskey"), sh.lead_number, lead),
                      FontId{11.0f, Family::monospace}, slot_colour(Slot::accent2), at(300, 6), 64.0f);
  }

  tempo_menu_button(c.setter, st, {cx + 44.0f, cy - 2.0f, cx + 162.0f, cy + 14.0f});
  vocal_bus_button(c.setter, st, {cx + 166.0f, cy - 2.0f, cx + 232.0f, cy + 14.0f});

  const PitchReadout r = pitch_readout(sh.voiced, sh.input, sh.tuned);
  paint_text_glow(p, kLeftCentre, r.note, FontId{40.0f, Family::monospace},
                  on(st, "t_on") ? slot_colour(Slot::accent2) : dim, at(6, 38));
  paint_text_shrunk(p, kLeftCentre, r.cents_line, FontId{12.0f, Family::monospace}, slot_colour(Slot::text), at(8, 68),
                    130.0f);

  // The meter runs from 140 to 290 for −50 to +50 cents: a tick each 15 units is 10 cents, and the
  // tall one at 215 is in tune. needle_x uses the same numbers, so +50 lands on 215 + 75 = 290.
  // Move the two together.
  fill(dl, {cx + 140.0f, cy + 18.0f, cx + 290.0f, cy + 36.0f}, toolkit_colour(Slot::meter_track), 4.0f);
  for (int k = 0; k <= 10; ++k) {
    const float x = cx + 140.0f + 15.0f * static_cast<float>(k);
    const float h = k == 5 ? 18.0f : (k == 0 || k == 10) ? 12.0f : 6.0f;
    dl.AddLine(v2(x, cy + 36.0f), v2(x, cy + 36.0f - h), toolkit_colour(k == 5 ? Slot::accent1 : Slot::edges), 1.0f);
  }
  if (r.needle) {
    const float x = needle_x(cx, r.cents);
    dl.AddLine(v2(x, cy + 15.0f), v2(x, cy + 39.0f), toolkit_colour(Slot::accent2), 3.0f);
  }
  paint_text_str(p, kLeftCentre, "-50", FontId{9.0f, Family::monospace}, dim, at(140, 45));
  paint_text_str(p, kRightCentre, "+50", FontId{9.0f, Family::monospace}, dim, at(290, 45));

  // Adds one sample per drawn frame, voiced or not, so the trail covers 300 frames and not a fixed
  // time: about 5 seconds at 60 frames a second. It comes before the graph so that the newest
  // frame is already in it.
  append_pitch_sample(st.pitch_trail, {sh.input, sh.tuned, static_cast<std::uint8_t>(sh.voiced ? 1 : 0)});

  paint_text_str(p, kRightCentre, "CONF", FontId{8.5f}, dim, at(168, 67));
  fill(dl, {cx + 172.0f, cy + 64.0f, cx + 290.0f, cy + 70.0f}, toolkit_colour(Slot::meter_track), 3.0f);
  const ConfidenceBar conf = confidence_bar(sh.confidence);
  if (conf.width > 0.0f) {
    const ImU32 col = conf.colour == ConfidenceColour::accent1     ? toolkit_colour(Slot::accent1)
                      : conf.colour == ConfidenceColour::highlight ? toolkit_colour(Slot::highlight)
                                                                   : IM_COL32(220, 70, 70, 255);
    fill(dl, {cx + 172.0f, cy + 64.0f, cx + 172.0f + conf.width, cy + 70.0f}, col, 3.0f);
  }

  const StoredRect g{cx, cy + 80.0f, cx + 300.0f, in.max_y - 10.0f};
  if (g.height() > 2.0f) {
    outline(dl, g, toolkit_colour(Slot::meter_track), 4.0f);
    // Lists 0 and 1 are the raw input and tuned tracks, 2 and 3 their cleaned versions, and 4 both
    // cleaned tracks joined for the view range. They live in the strip's state so their memory is
    // reused between frames.
    auto& lists = page_state<PitchStripState>(st).lists;
    const std::size_t n = st.pitch_trail.size();
    lists[0].resize(n);
    lists[1].resize(n);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t i = 0; i < n; ++i) {
      const PitchSample& ps = st.pitch_trail[i];
      // An unvoiced frame becomes NaN, which is not a usable pitch, so it leaves a gap instead of
      // pulling the line or the view toward a stale value. The entry itself stays, so time still
      // advances across the graph.
      lists[0][i] = ps.voiced != 0 ? ps.input : nan;
      lists[1][i] = ps.voiced != 0 ? ps.tuned : nan;
    }
    clean_pitch_track_into(lists[0], lists[2]);
    clean_pitch_track_into(lists[1], lists[3]);
    lists[4].assign(lists[2].begin(), lists[2].end());
    lists[4].insert(lists[4].end(), lists[3].begin(), lists[3].end());
    // With nothing usable in either track no trace is drawn and the view state is not advanced, so
    // the graph resumes from the range it last had.
    if (std::any_of(lists[4].begin(), lists[4].end(), usable_pitch)) {
      // Caps the step at 0.1 seconds, so a stalled or long-hidden window does not count the whole
      // pause as waiting time and make the view leap.
      const float dt = std::clamp(ImGui::GetIO().DeltaTime, 0.0f, 0.1f);
      // One range is fitted to both tracks so they share a scale. The pitches are in MIDI notes,
      // so the view shows between 3 and 14 semitones either side of its centre.
      const PitchViewRange view = pitch_view_range(page_state<PitchStripState>(st).view, lists[4], dt, 3.0f, 14.0f,
                                                   1.5f, page_state<PitchStripState>(st).sorted);
      const TraceView tv{g.min_x, g.min_y, g.width(), g.height(), n, view.centre, view.half_span};
      // The tuned line goes down first and thicker, then the thinner, faded input line over it, so
      // both can be seen where they coincide. One `runs` buffer serves both, because the first
      // trace is handed to the draw list before the second is built.
      draw_pitch_trace(dl, tv, lists[3], 2.0f, slot_colour(Slot::accent1), page_state<PitchStripState>(st).runs);
      draw_pitch_trace(dl, tv, lists[2], 1.2f, faded_by_07(slot_colour(Slot::accent2)),
                       page_state<PitchStripState>(st).runs);
    }
    dl.AddCircleFilled(v2(cx + 10.0f, g.max_y - 11.0f), 3.0f, toolkit_colour(Slot::accent2));
    paint_text_shrunk_str(p, {Align::start, Align::end}, "input", FontId{9.5f}, dim, v2(cx + 17.0f, g.max_y - 6.0f),
                          32.0f);
    dl.AddCircleFilled(v2(cx + 56.0f, g.max_y - 11.0f), 3.0f, toolkit_colour(Slot::accent1));
    paint_text_shrunk_str(p, {Align::start, Align::end}, "tuned", FontId{9.5f}, dim, v2(cx + 63.0f, g.max_y - 6.0f),
                          32.0f);
  }

  dl.AddLine(v2(cx + 316.0f, in.min_y + 12.0f), v2(cx + 316.0f, in.max_y - 12.0f), toolkit_colour(Slot::meter_track),
             1.0f);

  assistant_column(c, in, cx, cy);
  ImGui::PopID();
}

}  // namespace kavo::editor
