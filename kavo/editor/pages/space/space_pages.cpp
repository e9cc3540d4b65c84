/*
 * Lays out and runs the delay page and the reverb page in Dear ImGui's immediate mode: a frame
 * draws the controls, reads the mouse on them and writes the resulting edits at once. The two page
 * functions at the end place the layout cursor inside the rectangle of their PageCall and compose
 * small helpers from left to right, joined by SameLine. Parameters are found by string id and may
 * be absent, so lookups are checked before use. What is not a parameter (the snap grid, the tap
 * times, the shown reverb layer, the throw button's last held state) lives in SpacePagesState and
 * carries over from frame to frame. The ducking source buttons are shared by both pages and choose
 * their amount from the current section.
 */
#include "kavo/editor/pages/space/space_pages.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/space/space_pages_state.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/pitch_strip/pitch_strip.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/params/labels.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

ImDrawList& draw_list() { return *ImGui::GetWindowDrawList(); }

// An absent parameter reads as off, so callers can ask without a lookup of their own. A present
// one counts as on from 0.5 upwards.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

// Takes the value in the parameter's own units and converts it to the normalized form the edit
// helper expects. It adds no history step itself: handlers that want one call record_history_step
// before it, while the old value is still in place.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, double plain) {
  set_param_normalized(st, setter, p, static_cast<float>(plain_to_normalized(p, plain)));
}

// A rectangle taken from the layout at its cursor.
StoredRect take(float width, float height) {
  // The cursor has to be read before Dummy, which moves it on. Dummy reserves the space as a
  // layout item, so a later SameLine continues from it, while the caller paints and hit-tests with
  // the returned screen coordinates. With the cursor at (100, 50), a 64 by 28 request returns
  // 100..164 by 50..78.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(vec(width, height));
  return {at.x, at.y, at.x + width, at.y + height};
}

// Ends with SameLine so the next item stays on the row. The current item spacing is added to the
// width given here, so the visible distance is larger than the argument.
void gap(float width) {
  ImGui::Dummy(vec(width, 0.0f));
  ImGui::SameLine();
}

// A text as a layout item.
void label(std::string_view text, float size, Slot colour) {
  // The text is painted straight into the window's draw list, which the layout doesn't notice; the
  // Dummy afterwards claims its measured width and a height two pixels above the font size.
  const FontId font{size};
  const ImVec2 at = ImGui::GetCursorScreenPos();
  paint_text_str(window_painter(), kLeftTop, text, font, slot_colour(colour), at);
  ImGui::Dummy(vec(text_width(text, font), size + 2.0f));
}

// Enlarges a rectangle on all four sides, used to make a handle easier to hit than its painted
// size suggests.
StoredRect grown(const StoredRect& r, float by) { return {r.min_x - by, r.min_y - by, r.max_x + by, r.max_y + by}; }

// The MIDI learn hook takes a button response, so the fields a knob shares with a button are
// copied over; the drag and double-click flags are left behind.
ButtonResponse as_button(const KnobResponse& k) {
  return {k.id, k.rect, k.hovered, k.held, k.clicked, k.secondary_clicked};
}

// Without the parameter no item is submitted, and a SameLine that follows in the caller then
// continues from whatever item came before.
void rotary(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view caption, float s, Slot colour) {
  if (ctclap::Param* p = param_by_id(st, id)) sync_knob(setter, st, *p, caption, s, slot_colour(colour));
}

// Same as rotary, but for a colour that is already resolved, as the reverb layers carry one in
// place of a theme slot.
void rotary_in(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view caption, float s,
               Colour colour) {
  if (ctclap::Param* p = param_by_id(st, id)) sync_knob(setter, st, *p, caption, s, colour);
}

void compact(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, Colour colour, float width) {
  if (ctclap::Param* p = param_by_id(st, id)) knob(setter, st, *p, colour, width);
}

// The cast covers two cases at once: a null lookup stays null, and a parameter that is not an
// IntParam becomes null, so in both no selector is drawn.
void choice(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view caption, float width) {
  if (auto* p = dynamic_cast<ctclap::IntParam*>(param_by_id(st, id))) selector(setter, st, *p, caption, width);
}

// ---- DELAY ----

void tap_grid_choice(EditorState& st) {
  // The group turns the caption and the button below it into one layout item, so the caller's
  // SameLine continues to the right of both.
  ImGui::BeginGroup();
  label("GRID", 10.0f, Slot::text_dim);
  const StoredRect box = take(96.0f, 24.0f);
  // This id doubles as the token in st.open_picker. As that field holds a single id, opening this
  // menu replaces any other picker recorded there, and 0 means none is open.
  const ImGuiID popup = ImGui::GetID("tapgrid");
  const bool open = st.open_picker == popup;
  const ButtonResponse b = dropdown_button(box, tap_grid(page_state<SpacePagesState>(st).tap_grid).name, open);
  ImGui::EndGroup();
  if (b.hovered) st.help_line = "Tap grid: where dragged taps snap to (1/16 down to 1/64 triplets, or FREE)";
  if (b.clicked) st.open_picker = open ? 0 : popup;
  if (st.open_picker != popup) return;

  // The menu floats over the page, anchored under the button.
  const StoredRect panel{box.min_x, box.max_y + 4.0f, box.min_x + 110.0f, box.max_y + 4.0f + 176.0f};
  // Position and size are forced in each frame the menu is open, so it follows the button when the
  // page moves.
  ImGui::SetNextWindowPos(vec(panel.min_x, panel.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(vec(panel.width(), panel.height()), ImGuiCond_Always);
  // Padding, border and minimum size are cut down so that the window covers just the panel
  // rectangle, which the code below paints and hit-tests in screen coordinates. The three pushes
  // are matched by the PopStyleVar(3) after End.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, vec(1, 1));
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  bool picked = false;
  // The part after ## is hidden from display but still identifies the window; building it from the
  // popup id gives the menu a window of its own.
  const std::string name = fmt::format("##tapgrid{:08x}a", popup);
  if (ImGui::Begin(name.c_str(), nullptr, flags)) {
    // Repeated while the menu is open, since a click on the page can raise the page's window above
    // it.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImDrawList& dl = draw_list();
    dl.AddRectFilled(vec(panel.min_x, panel.min_y), vec(panel.max_x, panel.max_y), toolkit_colour(Slot::panels), 8.0f);
    dl.AddRect(vec(panel.min_x, panel.min_y), vec(panel.max_x, panel.max_y), toolkit_colour(Slot::accent1), 8.0f, 0,
               1.5f);
    for (std::size_t i = 0; i < kTapGridCount; ++i) {
      // Rows are 24 pixels apart and 21 high after a 4 pixel margin. In a panel 176 high the
      // seventh row spans 148 to 169 and still fits; an eighth would end at 193, so a longer grid
      // table needs a taller panel.
      const float y = panel.min_y + 4.0f + 24.0f * static_cast<float>(i);
      const StoredRect r{panel.min_x + 6.0f, y, panel.min_x + 104.0f, y + 21.0f};
      if (rect_button(r, kTapGrids[i].name, i == page_state<SpacePagesState>(st).tap_grid, slot_colour(Slot::accent1))
              .clicked) {
        page_state<SpacePagesState>(st).tap_grid = static_cast<std::uint8_t>(i);
        picked = true;
      }
    }
  }
  // Dear ImGui requires End after Begin even when Begin returned false, hence its place outside
  // the if.
  ImGui::End();
  ImGui::PopStyleVar(3);

  PickerInput in;
  const ImGuiIO& io = ImGui::GetIO();
  // Looks at the first three mouse buttons and takes the press position of the first one that went
  // down in this frame; with no press, the fields of `in` keep their defaults.
  for (int b2 = 0; b2 < 3; ++b2) {
    if (io.MouseClicked[b2]) {
      in.press_x = io.MouseClickedPos[b2].x;
      in.press_y = io.MouseClickedPos[b2].y;
      break;
    }
  }
  in.picked = picked;
  in.box_clicked = b.clicked;
  in.escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
  // The id is compared again before clearing, so a picker that other code has opened in the
  // meantime is not closed by this menu.
  if (picker_closes(in, panel, box) && st.open_picker == popup) st.open_picker = 0;
}

void delay_knob_band(ctclap::ParamSetter& setter, EditorState& st) {
  rotary(setter, st, "tapmix", "Taps", 0.72f, Slot::accent1);
  ImGui::SameLine();
  rotary(setter, st, "tapmr", "Mod Rate", 0.72f, Slot::accent3);
  ImGui::SameLine();
  rotary(setter, st, "tapmd", "Mod Depth", 0.72f, Slot::accent3);
  ImGui::SameLine();
  // With the page's item spacing of 2, the distance to the next block is 2 + 8 + 2 = 12 pixels.
  gap(8.0f);
  tap_grid_choice(st);
  ImGui::SameLine();
  gap(8.0f);
  // The divider separates the controls of the multi-tap part from those of the echo.
  const StoredRect bar = take(2.0f, 70.0f);
  draw_list().AddRectFilled(vec(bar.min_x, bar.min_y), vec(bar.max_x, bar.max_y), toolkit_colour(Slot::edges));
  ImGui::SameLine();
  gap(8.0f);
  rotary(setter, st, "dly", "Echo", 0.72f, Slot::accent2);
  ImGui::SameLine();
  // Item spacing is zero vertically on this page, so the Dummy's height alone decides how far the
  // selector sits below the top of the knobs. The PING-PONG group further on uses the same device
  // with 14 pixels.
  ImGui::BeginGroup();
  ImGui::Dummy(vec(0.0f, 2.0f));
  choice(setter, st, "dlydiv", "Echo Time", 54.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  rotary(setter, st, "dlyfb", "Feedback", 0.72f, Slot::accent2);
  ImGui::SameLine();
  rotary(setter, st, "dlytone", "Tone", 0.72f, Slot::accent2);
  ImGui::SameLine();
  ImGui::BeginGroup();
  ImGui::Dummy(vec(0.0f, 14.0f));
  if (ctclap::Param* pp = param_by_id(st, "pp")) section_power_button(setter, st, *pp);
  label("PING-PONG", 9.0f, Slot::text_dim);
  ImGui::EndGroup();
  ImGui::SameLine();
  rotary(setter, st, "dlyduck", "Ducking", 0.72f, Slot::accent2);
}

void throw_button(ctclap::ParamSetter& setter, EditorState& st) {
  // The space is taken before the lookup, so the rest of the row keeps its place even when the
  // throw parameter is absent.
  const StoredRect r = take(84.0f, 28.0f);
  ctclap::Param* thr = param_by_id(st, "throw");
  if (thr == nullptr) return;
  const ButtonResponse b = button_behaviour(ImGui::GetID("throwbtn"), r);
  frame_entries(st).midi_learn_hook(st, *thr, b, r);

  // The button is momentary: the rule compares last frame's held state with the current one and
  // also gets the throw mode switch. The stored state must be updated after this call, or press
  // and release could no longer be told from a steady hold.
  const ThrowWrites w =
      throw_button_writes(page_state<SpacePagesState>(st).throw_button_held, b.held, switch_on(st, "thrmode"));
  page_state<SpacePagesState>(st).throw_button_held = b.held;
  // The optional has three outcomes: empty writes nothing, true writes 1 and false writes 0.
  // Testing only its value would lose the write that ends a throw.
  if (w.throw_on) set_plain(setter, st, *thr, *w.throw_on ? 1.0 : 0.0);
  if (w.hold_mode_on) {
    if (ctclap::Param* mode = param_by_id(st, "thrmode")) set_plain(setter, st, *mode, 1.0);
  }

  // The lit look follows the parameter and not the mouse, so the button also lights when something
  // else, such as automation, turns the throw on.
  const bool on = thr->plain() >= 0.5;
  const ImU32 fill = on ? toolkit_colour(Slot::accent2) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
  ImDrawList& dl = draw_list();
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 6.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent2), 6.0f, 0, 1.0f);
  paint_text_str(window_painter(), kCentreCentre, "THROW", FontId{12.0f}, slot_colour(on ? Slot::screens : Slot::text),
                 vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
  if (b.hovered) {
    st.help_line = "Hold to throw the vocal into the delays (automate the Throw parameter in your DAW for exact words)";
  }
}

void delay_throw_row(ctclap::ParamSetter& setter, EditorState& st) {
  throw_menu_button(setter, st, take(104.0f, 28.0f));
  ImGui::SameLine();
  throw_button(setter, st);
  ImGui::SameLine();
  gap(10.0f);

  // Read once before the button, so the click writes the opposite of the state that was drawn.
  const bool ms = switch_on(st, "echoms");
  const StoredRect echo = take(64.0f, 28.0f);
  if (rect_button(echo, ms ? "ECHO ms" : "ECHO SYNC", ms, slot_colour(Slot::accent1)).clicked) {
    if (ctclap::Param* p = param_by_id(st, "echoms")) {
      record_history_step(st);
      set_plain(setter, st, *p, ms ? 0.0 : 1.0);
    }
  }
  ImGui::SameLine();
  compact(setter, st, "echot", slot_colour(Slot::accent1), 70.0f);
  ImGui::SameLine();

  const StoredRect tap = take(54.0f, 28.0f);
  const ButtonResponse t = rect_button(tap, "TAP", false, slot_colour(Slot::highlight));
  if (t.hovered) st.help_line = "Tap tempo: click in time (3+ taps) to set the echo time in ms";
  if (t.clicked) {
    // The click times are kept in the page state between frames. The result is empty until the
    // clicks give a tempo, so the first ones leave the parameters alone.
    if (const auto echo_ms = tap_tempo_click(page_state<SpacePagesState>(st).tap_times, ImGui::GetTime())) {
      if (ctclap::Param* p = param_by_id(st, "echot")) set_plain(setter, st, *p, *echo_ms);
      // The tapped time is in milliseconds, so the echo is switched to that mode as well; if it is
      // there already, the write is skipped.
      if (ctclap::Param* p = param_by_id(st, "echoms"); p != nullptr && p->plain() < 0.5)
        set_plain(setter, st, *p, 1.0);
    }
  }
  ImGui::SameLine();
  gap(6.0f);

  // Pushes the small caption 7 pixels down towards the middle of the row and ends with SameLine,
  // so the knob drawn after the call lands right beside its caption.
  const auto group_label = [](std::string_view text) {
    ImGui::BeginGroup();
    ImGui::Dummy(vec(0.0f, 7.0f));
    label(text, 10.0f, Slot::text_dim);
    ImGui::EndGroup();
    ImGui::SameLine();
  };
  group_label("DRIVE");
  compact(setter, st, "echodrv", slot_colour(Slot::accent2), 46.0f);
  ImGui::SameLine();
  group_label("SWEEP");
  compact(setter, st, "sweepd", slot_colour(Slot::accent3), 48.0f);
  ImGui::SameLine();
  compact(setter, st, "sweepr", slot_colour(Slot::accent3), 52.0f);
  ImGui::SameLine();
  group_label("PITCH");
  compact(setter, st, "echoptc", slot_colour(Slot::accent1), 46.0f);
  ImGui::SameLine();
  gap(4.0f);
  sidechain_hint(setter, st, 0.0f);
}

// Draws and runs one tap's lane inside grid `g`. `k` counts from 1, as the parameter ids do, while
// the colour table and the widget ids use k - 1. Both the on switch and the time must exist,
// otherwise the lane stays empty.
void tap_lane(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& g, int k) {
  ctclap::Param* on_p = param_by_id(st, ParamRef::element("pon", k));
  ctclap::Param* time_p = param_by_id(st, ParamRef::element("ptime", k));
  if (on_p == nullptr || time_p == nullptr) return;
  ImDrawList& dl = draw_list();
  const Painter painter = window_painter();
  const Colour colour = kTapColours[static_cast<std::size_t>(k - 1)];
  // With a grid 300 high a lane is 50: tap 3 covers 100 to 150 below the grid's top and is centred
  // at 125. The knob columns beside the grid rely on the same division by six.
  const float h = g.height() / 6.0f;
  const float top = g.min_y + static_cast<float>(k - 1) * h;
  const float bottom = top + h;
  const float c = top + h * 0.5f;
  const bool on = on_p->plain() >= 0.5;
  const double raw = time_p->plain();
  // A non-finite time is drawn as 0, which keeps NaN or infinity out of the coordinates below.
  const float value = std::isfinite(raw) ? static_cast<float>(raw) : 0.0f;
  // The grid's width stands for 32 sixteenths, so a time of 8 in a grid 640 wide puts the handle
  // 160 pixels from the left edge. The drag code below uses the inverse of this mapping.
  const float x = g.min_x + value / 32.0f * g.width();

  // The on circle sits left of the grid.
  const ImVec2 centre(g.min_x - 20.0f, c);
  dl.AddCircleFilled(centre, 11.0f, on ? imgui_colour(colour) : toolkit_colour(Slot::panels_raised));
  dl.AddCircle(centre, 11.0f, imgui_colour(colour), 0, 1.0f);
  paint_text(painter, kCentreCentre, fmt::format("{}", k), FontId{10.5f}, slot_colour(on ? Slot::screens : Slot::text),
             centre);
  const StoredRect on_hit{centre.x - 12.0f, centre.y - 12.0f, centre.x + 12.0f, centre.y + 12.0f};
  const ButtonResponse ob = register_help(
      on_hit, fmt::format("Tap {}", k), button_behaviour(ImGui::GetID(fmt::format("tapon{}", k - 1).c_str()), on_hit));
  if (ob.clicked) {
    record_history_step(st);
    set_plain(setter, st, *on_p, on ? 0.0 : 1.0);
  }

  dl.AddRectFilled(vec(g.min_x + 2.0f, top + 5.0f), vec(x, bottom - 5.0f),
                   on ? imgui_colour(colour, 70) : toolkit_colour(Slot::text_dim, 30), 6.0f);
  const StoredRect handle{x - 7.0f, top + 3.0f, x + 7.0f, bottom - 3.0f};
  dl.AddRectFilled(vec(handle.min_x, handle.min_y), vec(handle.max_x, handle.max_y),
                   on ? imgui_colour(colour) : toolkit_colour(Slot::text_dim), 4.0f);
  paint_text(painter, kLeftCentre, params::division_name(value), FontId{10.0f, Family::monospace},
             slot_colour(Slot::text), vec(g.min_x + 10.0f, c));

  // The grab area reaches 4 pixels beyond the painted handle, making it 22 wide against 14. The
  // handle was painted from the value read at the top, so a drag handled here shows in the next
  // frame.
  const KnobResponse r = knob_interact(st, ImGui::GetID(fmt::format("taph{}", k - 1).c_str()), grown(handle, 4.0f));
  frame_entries(st).midi_learn_hook(st, *time_p, as_button(r), grown(handle, 2.0f));
  // One history step is recorded per drag, before the first change, and begin opens the gesture
  // that end closes on release. The writes in between must stay inside that pair.
  if (r.drag_started) {
    record_history_step(st);
    setter.begin(*time_p);
  }
  if (r.dragged) {
    // The time comes from the pointer's absolute position, not its movement: in a grid starting at
    // 100 and 640 wide, a pointer at 420 gives 0.5. Outside the grid the fraction falls below 0 or
    // above 1 and is passed on to the snapping rule as it is.
    const float v =
        snapped_tap_time((ImGui::GetIO().MousePos.x - g.min_x) / g.width(), page_state<SpacePagesState>(st).tap_grid);
    // Goes to the setter directly, since the gesture is already open from the start of the drag.
    setter.set_normalized(*time_p, plain_to_normalized(*time_p, v));
  }
  if (r.drag_stopped) setter.end(*time_p);
  // A double-click puts the time back to the preset's value, as an edit with its own history step.
  if (r.clicked && r.double_clicked) {
    record_history_step(st);
    set_plain(setter, st, *time_p, preset_value(st, *time_p));
  }
  if (r.hovered) st.help_line = tap_handle_help(k, value);
}

void tap_grid_view(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& g) {
  // The page subtracts fixed margins from its rectangle, so a small page can give a zero or
  // negative size. Leaving here also protects the division by the width in tap_lane.
  if (g.width() <= 1.0f || g.height() <= 1.0f) return;
  ImDrawList& dl = draw_list();
  const Painter painter = window_painter();
  dl.AddRectFilled(vec(g.min_x, g.min_y), vec(g.max_x, g.max_y), toolkit_colour(Slot::screens), 8.0f);
  for (int i = 0; i <= 32; ++i) {
    const float x = g.min_x + static_cast<float>(i) / 32.0f * g.width();
    const std::uint8_t alpha = i % 16 == 0 ? 200 : (i % 4 == 0 ? 110 : 45);
    dl.AddLine(vec(x, g.min_y), vec(x, g.max_y), toolkit_colour(Slot::edges, alpha), 1.0f);
    // Zero gets no number because the unit caption below is written at that corner.
    if (i > 0 && i % 4 == 0) {
      paint_text(painter, kCentreCentre, fmt::format("{}", i), FontId{8.5f}, slot_colour(Slot::text_dim),
                 vec(x, g.max_y + 9.0f));
    }
  }
  paint_text_str(painter, kLeftCentre, "16ths", FontId{8.5f}, slot_colour(Slot::text_dim),
                 vec(g.min_x, g.max_y + 9.0f));
  // Lanes come after the grid lines because later draw calls paint over earlier ones.
  for (int k = 1; k <= kTapCount; ++k) tap_lane(setter, st, g, k);
}

void tap_column_knobs(ctclap::ParamSetter& setter, EditorState& st, float lane_height) {
  // Vertical spacing must be zero here: the distance between rows is made up of the knob height
  // and the Dummy alone, and any extra would let the knobs drift away from their lanes.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(6.0f, 0.0f));
  const Painter painter = window_painter();
  for (const std::string_view head : {std::string_view("LEVEL"), std::string_view("PAN"), std::string_view("TONE")}) {
    const StoredRect cell = take(90.0f, 14.0f);
    paint_text_str(painter, kCentreCentre, head, FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec((cell.min_x + cell.max_x) * 0.5f, (cell.min_y + cell.max_y) * 0.5f));
    ImGui::SameLine();
  }
  // The header loop ends with SameLine, so the line has to be closed before the rows start.
  ImGui::NewLine();
  // Rounds to the nearest 1/32 of a pixel: 37.3 becomes 1194 / 32 = 37.3125.
  const auto to_32nd = [](float v) { return std::round(v * 32.0f) / 32.0f; };
  // Centres the first row on the first lane, taking a knob as 24 high. The columns start 110 below
  // the page top and the header adds 14, which is 2 short of the grid's top at 126, hence the
  // extra 2. For a lane of 50 this gives 13 + 2 = 15: the knob starts at 139 and its middle, 151,
  // is the lane's middle.
  ImGui::Dummy(vec(0.0f, std::max(0.0f, to_32nd((lane_height - 24.0f) * 0.5f + 2.0f))));
  for (int k = 1; k <= kTapCount; ++k) {
    const Colour colour = kTapColours[static_cast<std::size_t>(k - 1)];
    compact(setter, st, ParamRef::element("plev", k), colour, 90.0f);
    ImGui::SameLine();
    compact(setter, st, ParamRef::element("ppan", k), colour, 90.0f);
    ImGui::SameLine();
    compact(setter, st, ParamRef::element("pcut", k), colour, 90.0f);
    // Fills the row up to the lane height: 24 + 26 for a lane of 50. Lanes lower than 24 clamp to
    // no filler, and the rows then run further apart than the lanes.
    ImGui::Dummy(vec(0.0f, std::max(0.0f, to_32nd(lane_height - 24.0f))));
  }
  ImGui::PopStyleVar();
}

// ---- DUCK ----

void ducking_source_row(ctclap::ParamSetter& setter, EditorState& st, float leading, DuckSources on,
                        ctclap::Param& amount, bool alive) {
  gap(std::round(leading * 32.0f) / 32.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(3.0f, 0.0f));
  ImGui::BeginGroup();
  ImGui::BeginGroup();
  ImGui::Dummy(vec(0.0f, 5.0f));
  label("DUCK", 10.0f, Slot::text_dim);
  ImGui::EndGroup();
  ImGui::SameLine();
  const bool reverb = st.section == SectionKind::reverb;
  // Only the help texts use this number; a non-finite amount is shown to them as 0.
  const double amount_value = std::isfinite(amount.plain()) ? amount.plain() : 0.0;

  const StoredRect vr = take(52.0f, 24.0f);
  // The section goes into the id stack, so the buttons of the delay and reverb pages get different
  // widget ids although they share their names.
  ImGui::PushID(reverb ? 1 : 0);
  const ButtonResponse vb =
      themed_button(ImGui::GetID("duck_src_vocal"), vr, "VOCAL", on.vocal, slot_colour(Slot::accent2));
  ImGui::SameLine();
  const StoredRect br = take(46.0f, 24.0f);
  const ButtonResponse bb =
      themed_button(ImGui::GetID("duck_src_beat"), br, "BEAT", on.beat, slot_colour(Slot::accent3));
  ImGui::PopID();
  ImGui::EndGroup();
  ImGui::PopStyleVar();

  if (vb.hovered) st.help_line = vocal_duck_help(on.vocal, amount_value);
  if (bb.hovered) st.help_line = beat_duck_help(on.beat, amount_value, alive);
  // The write takes both sources together, so a click passes its own flag inverted and the other
  // unchanged. With VOCAL on and BEAT off, clicking BEAT asks for both.
  if (vb.clicked) set_ducking_sources(setter, st, amount, !on.vocal, on.beat);
  if (bb.clicked) set_ducking_sources(setter, st, amount, on.vocal, !on.beat);
}

// ---- REVERB ----

void freeze_block(ctclap::ParamSetter& setter, EditorState& st) {
  ImGui::BeginGroup();
  ImGui::Dummy(vec(0.0f, 20.0f));
  const FrameEntries& e = frame_entries(st);
  // Attaches MIDI learn to a freeze button if its parameter exists; the button itself is drawn
  // either way.
  const auto learn = [&](ParamRef id, const ButtonResponse& b, const StoredRect& r) {
    if (ctclap::Param* p = param_by_id(st, id)) e.midi_learn_hook(st, *p, b, r);
  };
  const bool frozen = switch_on(st, "freeze");
  const StoredRect fr = take(112.0f, 40.0f);
  const ButtonResponse fb = rect_button(fr, frozen ? "FROZEN" : "FREEZE", frozen, slot_colour(Slot::accent1));
  learn("freeze", fb, fr);
  if (fb.hovered) {
    st.help_line =
        "Freeze: grabs what you are singing and holds it as an endless pad under the beat. Map it to MIDI, automate "
        "it, or let it follow your VOCAL / the BEAT.";
  }
  ImGui::Dummy(vec(0.0f, 4.0f));
  // Two halves of 54 and a gap of 4 add up to the 112 of the button above.
  const float half = (112.0f - 4.0f) / 2.0f;
  // One item is reserved for both buttons and split by hand, so the caller's item spacing can't
  // change the gap between them.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(vec(112.0f, 22.0f));
  const StoredRect vr{at.x, at.y, at.x + half, at.y + 22.0f};
  const StoredRect br{at.x + half + 4.0f, at.y, at.x + 112.0f, at.y + 22.0f};
  const ButtonResponse vb = rect_button(vr, "VOCAL", switch_on(st, "frzvoc"), slot_colour(Slot::accent2));
  learn("frzvoc", vb, vr);
  const ButtonResponse bb = rect_button(br, "BEAT", switch_on(st, "frzbt"), slot_colour(Slot::accent3));
  learn("frzbt", bb, br);
  ImGui::EndGroup();
  if (vb.hovered) {
    st.help_line = "FREEZE follows your VOCAL: it holds in the gaps and takes in each new phrase (needs FREEZE on)";
  }
  if (bb.hovered) {
    st.help_line =
        "FREEZE follows the BEAT (sidechain): a fresh grab of sound on every hit, held in between (needs FREEZE on)";
  }
  // Clicks are acted on after all three buttons are drawn, so within a frame they show the same,
  // unchanged switch states.
  if (fb.clicked) press_freeze_switch(setter, st, "freeze");
  if (vb.clicked) press_freeze_switch(setter, st, "frzvoc");
  if (bb.clicked) press_freeze_switch(setter, st, "frzbt");
}

// Draws a layer's power button and its title tab. The two are independent: the power button edits
// the layer's parameter, while the tab only changes which layer's controls are shown, so a layer
// can be viewed while off.
void layer_tab(ctclap::ParamSetter& setter, EditorState& st, std::size_t index) {
  const ReverbLayer& layer = reverb_layer(index);
  ImGui::BeginGroup();
  if (ctclap::Param* on = param_by_id(st, layer.on)) section_power_button(setter, st, *on);
  ImGui::SameLine();
  const StoredRect r = take(78.0f, 24.0f);
  const ButtonResponse b =
      rect_button(r, layer.title, page_state<SpacePagesState>(st).reverb_layer_shown == index, layer.colour);
  ImGui::EndGroup();
  if (b.clicked) page_state<SpacePagesState>(st).reverb_layer_shown = static_cast<std::uint8_t>(index);
  if (b.hovered) {
    st.help_line =
        fmt::format("{}: show this reverb layer's controls (the power button turns it on / off)", layer.title);
  }
}

}  // namespace

// Reduces the three ducking switches to the pair of sources the buttons show. The amount they
// belong to is the reverb's in the reverb section and the delay's in any other; if it is absent,
// nothing is drawn.
void sidechain_hint(ctclap::ParamSetter& setter, EditorState& st, float leading) {
  const DuckSources on = ducking_sources(switch_on(st, "duckoff"), switch_on(st, "ducksc"), switch_on(st, "duckboth"));
  const bool alive = sidechain_alive(st, ImGui::GetTime());
  ctclap::Param* amount =
      param_by_id(st, st.section == SectionKind::reverb ? ParamRef("revduck") : ParamRef("dlyduck"));
  if (amount == nullptr) return;
  ducking_source_row(setter, st, leading, on, *amount, alive);
}

void delay_taps_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Scopes the widget ids of this page; the matching PopID is at its end.
  ImGui::PushID("delay_page");

  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(2.0f, 0.0f));
  ImGui::BeginGroup();
  delay_knob_band(c.setter, st);
  ImGui::EndGroup();
  ImGui::PopStyleVar();

  // The rows are placed at fixed offsets from the page top instead of flowing, so a change in the
  // height of the knob band does not move them.
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y + 80.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(4.0f, 0.0f));
  ImGui::BeginGroup();
  delay_throw_row(c.setter, st);
  ImGui::EndGroup();
  ImGui::PopStyleVar();

  // The margins make room for what is drawn outside the grid: the on circles reach 31 pixels to
  // its left, the numbers are centred 9 below it, and the knob columns need 3 * 90 + 2 * 6 = 282
  // on the right.
  const StoredRect g{r.min_x + 36.0f, r.min_y + 126.0f, r.max_x - 330.0f, r.max_y - 20.0f};
  tap_grid_view(c.setter, st, g);

  ImGui::SetCursorScreenPos(vec(r.max_x - 318.0f, r.min_y + 110.0f));
  ImGui::BeginGroup();
  // Must be the same lane height as in tap_lane, or the knobs no longer line up with their taps. A
  // negative grid height is passed as 0.
  tap_column_knobs(c.setter, st, std::max(0.0f, g.height()) / 6.0f);
  ImGui::EndGroup();
  ImGui::PopID();
}

void more_reverbs_panel(const PageCall& c) {
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  ImGui::PushID("reverb_page");
  ImGui::SetCursorScreenPos(vec(c.rect.min_x, c.rect.min_y));
  ImGui::BeginGroup();

  // Row 1: the main reverb.
  ImGui::BeginGroup();
  // Lowers the selector against the taller knobs beside it; the group keeps that shift from
  // affecting the rest of the row.
  ImGui::Dummy(vec(0.0f, 18.0f));
  choice(setter, st, "revk", "Type", 80.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  rotary(setter, st, "rev", "Amount", 1.0f, Slot::accent3);
  ImGui::SameLine();
  rotary(setter, st, "rsize", "Size", 1.0f, Slot::accent3);
  ImGui::SameLine();
  rotary(setter, st, "rdamp", "Damping", 1.0f, Slot::accent3);
  ImGui::SameLine();
  rotary(setter, st, "rpre", "Pre-Delay", 1.0f, Slot::accent3);
  ImGui::SameLine();
  // No SameLine follows, which is what starts the second row.
  rotary(setter, st, "revwid", "Width", 1.0f, Slot::accent1);

  // Row 2: tone, ducking with its sources, the tail effects and FREEZE.
  rotary(setter, st, "revlc", "Low Cut", 1.0f, Slot::accent1);
  ImGui::SameLine();
  rotary(setter, st, "revhc", "High Cut", 1.0f, Slot::accent1);
  ImGui::SameLine();
  rotary(setter, st, "revduck", "Ducking", 1.0f, Slot::accent2);
  ImGui::SameLine();
  ImGui::BeginGroup();
  ImGui::Dummy(vec(0.0f, 40.0f));
  sidechain_hint(setter, st, 12.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  gap(12.0f);
  rotary(setter, st, "shim", "Shimmer", 1.0f, Slot::accent2);
  ImGui::SameLine();
  rotary(setter, st, "revrev", "Reverse", 1.0f, Slot::accent2);
  ImGui::SameLine();
  freeze_block(setter, st);

  small_label(
      "MORE REVERBS \u00b7 blend up to 3 reverbs at once (A = the main reverb above); B and C have every control A "
      "has");

  // Row 3: the tabs of layers B and C and the shown layer's controls.
  ImGui::BeginGroup();
  layer_tab(setter, st, 0);
  ImGui::Dummy(vec(0.0f, 2.0f));
  layer_tab(setter, st, 1);
  ImGui::Dummy(vec(0.0f, 2.0f));
  // Read after both tabs have run, so a click on a tab already changes the controls below in the
  // same frame.
  const ReverbLayer& shown = reverb_layer(page_state<SpacePagesState>(st).reverb_layer_shown);
  if (auto* type = dynamic_cast<ctclap::IntParam*>(param_by_id(st, shown.type))) {
    // The layer's type id is pushed so the selectors of B and C get separate widget ids. Passing
    // begin and end hashes just those characters, without relying on a terminator.
    ImGui::PushID(shown.type.id().data(), shown.type.id().data() + shown.type.id().size());
    selector(setter, st, *type, "", 108.0f);
    ImGui::PopID();
  }
  ImGui::EndGroup();
  ImGui::SameLine();
  gap(2.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(0.0f, 0.0f));
  for (std::size_t i = 0; i < shown.knobs.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    // Knob ids and captions are matched by index alone, so the caption table must keep the order
    // of the layer's knobs and have at least as many entries.
    rotary_in(setter, st, shown.knobs[i], kReverbLayerLabels[i], 0.72f, shown.colour);
  }
  ImGui::PopStyleVar();

  ImGui::EndGroup();
  ImGui::PopID();
}

}  // namespace kavo::editor
