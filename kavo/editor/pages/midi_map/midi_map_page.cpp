/*
 * Draws the MIDI mapping mode over the page, with its banner and list of links, and also the popup
 * for linking a button's action and the TRACKING button. While the page draws, note_box_learn
 * collects control rectangles in control_menu.map_targets; midi_map_overlay then lays a clickable
 * outline over each and empties the list, so it has to run after the controls. The overlay reads
 * links from one snapshot of the shared live table, while clicks and edits go to the live state.
 * The browser only reports changes through BrowserContext, and the overlay acts on them once the
 * browser's window has ended.
 */
#include "kavo/editor/pages/midi_map/midi_map_page.h"

#include <fmt/core.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/midi_actions.h"
#include "kavo/editor/pages/midi_map/midi_map_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

// Green marks a linked control and a connected controller; blue marks a control without a link,
// and the browser's frame and switches.
constexpr Colour kGreen{64, 224, 120, 255};
constexpr Colour kBlue{80, 150, 255, 255};
constexpr Colour kTrackingRed{230, 70, 80, 255};

// The areas paint their own panels, hence no background, and they don't take the focus when they
// appear, so a field that is being typed in keeps the keyboard.
constexpr ImGuiWindowFlags kFloating = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                                       ImGuiWindowFlags_NoFocusOnAppearing;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }
ImVec2 lo(const StoredRect& r) { return ImVec2(r.min_x, r.min_y); }
ImVec2 hi(const StoredRect& r) { return ImVec2(r.max_x, r.max_y); }

bool contains(const StoredRect& r, ImVec2 p) {
  return p.x >= r.min_x && p.x <= r.max_x && p.y >= r.min_y && p.y <= r.max_y;
}

// Key repeat is off, so holding Delete removes one link and not a whole run of them.
bool key_pressed(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

// A floating area over `r` above the page. Without `inputs` the pointer passes through it to
// the page.
bool begin_area(const char* name, const StoredRect& r, bool inputs) {
  ImGui::SetNextWindowPos(lo(r), ImGuiCond_Always);
  // ImGui reads a size of 0 as fit to contents, so an empty rectangle is widened to 1 point.
  ImGui::SetNextWindowSize(vec(std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  // ImGui's usual minimum window size would blow up a small area, so it is lowered to 1 point.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, vec(1, 1));
  // The caller must call ImGui::End whatever this returns, as ImGui asks for every Begin.
  const bool shown = ImGui::Begin(name, nullptr, kFloating | (inputs ? 0 : ImGuiWindowFlags_NoInputs));
  // Popped straight after Begin, so that the contents and any child windows get the normal style
  // back.
  ImGui::PopStyleVar(3);
  // Done on every frame, so an area begun later lies on top: the browser, begun after the
  // outlines, covers them.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  return shown;
}

// Builds a widget id from a text and two numbers inside the current window, so it has to be called
// between Begin and End. The MIN and MAX cells of slot 3 get ("mbval", 3, 0) and ("mbval", 3, 1)
// and so stay apart.
ImGuiID salted(const char* salt, int a, int b = -1) {
  ImGui::PushID(salt);
  ImGui::PushID(a);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(b);
  ImGui::PopID();
  ImGui::PopID();
  return id;
}

// Scales the colour and keeps the alpha. `f` must lie between 0 and 1, since a larger one could
// push a channel past what 8 bits hold.
Colour dimmed(Colour c, float f) {
  const auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Converts a stored 0 to 1 position into the parameter's own units. The casts rely on kind()
// naming the real type.
double plain_of(const ctclap::Param& p, float v) {
  switch (p.kind()) {
    case ctclap::ParamKind::Float:
      return static_cast<const ctclap::FloatParam&>(p).range().unnormalize(v);
    case ctclap::ParamKind::Int: {
      const auto& i = static_cast<const ctclap::IntParam&>(p);
      // Rounds to a whole step: for a range of 1 to 5, 0.5 gives 1 + round(0.5 * 4) = 3. The
      // maximum is made a double before the subtraction, so a very wide range can't overflow an
      // int.
      return i.min() + std::round(static_cast<double>(v) * (static_cast<double>(i.max()) - i.min()));
    }
    case ctclap::ParamKind::Bool:
      return v >= 0.5f ? 1.0 : 0.0;
  }
  return 0.0;
}

// ---- the browser ------------------------------------------------------------------------------

struct BrowserContext {
  EditorState& st;
  const LinkSnapshot& snap;
  std::size_t links = 0;
  // Set by drags, typed values, swapped ranges and encoder kind clicks. However many happen in a
  // frame, the overlay calls note_options_edit at most once.
  bool edited = false;
  // Only the slot is noted here; the link is removed after the browser has been drawn, so the rows
  // are never changed under the loop that draws them.
  std::optional<std::size_t> remove;
};

// Handles one MIN (`which` 0) or MAX (`which` 1) cell: background and bar first, then the typed
// entry, and only if no entry is open the value text, the drag and the double-click. Values are
// stored as 0 to 1 positions and turned into the parameter's units for display alone.
void value_cell(BrowserContext& b, std::size_t slot, int which, const ctclap::Param& p, const StoredRect& cell,
                std::string_view row_name) {
  EditorState& st = b.st;
  core::MidiLiveTable& t = st.shared->midi;
  // The table is shared, so its cells are atomics. Relaxed order will do, as each value is read
  // and written by itself.
  std::atomic<float>& stored = which == 0 ? t.min[slot] : t.max[slot];
  float v = stored.load(std::memory_order_relaxed);
  const ImGuiID id = salted("mbval", static_cast<int>(slot), which);
  const ButtonResponse r = button_behaviour(id, cell);
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  dl.AddRectFilled(lo(cell), hi(cell), toolkit_colour(r.hovered || r.held ? Slot::hover : Slot::screens), 4.0f);
  // The cell is 70 points wide as laid out by midi_map_rows, and the bar leaves 2 points on either
  // side: 0.5 gives 33 points. Changing the cell width there means changing it here too.
  const float bar = (70.0f - 4.0f) * std::clamp(v, 0.0f, 1.0f);
  dl.AddRectFilled(vec(cell.min_x + 2.0f, cell.max_y - 3.0f), vec(cell.min_x + 2.0f + bar, cell.max_y - 1.0f),
                   imgui_colour(kBlue), 1.0f);

  const PopupResult typed = value_entry_popup(
      st, id, {cell.min_x + 1.0f, cell.min_y + 1.0f, cell.min_x + 69.0f, cell.max_y - 1.0f}, FontId{10.0f});
  if (typed.outcome == PopupOutcome::committed) {
    // Text that can't be read as a value for this parameter leaves the stored one alone, and no
    // edit is reported.
    if (const auto n = parse_typed_value(p, typed.text)) {
      stored.store(std::clamp(*n, 0.0f, 1.0f), std::memory_order_relaxed);
      b.edited = true;
    }
    return;
  }
  // While the entry field is open, the label isn't painted over it and dragging inside it doesn't
  // move the value.
  if (typed.outcome == PopupOutcome::open) return;
  paint_text_shrunk(painter, kCentreCentre, p.plain_text(plain_of(p, v), true), FontId{10.0f}, slot_colour(Slot::text),
                    vec((cell.min_x + cell.max_x) * 0.5f, (cell.min_y + cell.max_y) * 0.5f), 66.0f);
  if (r.held) {
    const ImVec2 d = ImGui::GetIO().MouseDelta;
    // Holding the button without moving writes nothing, so a plain click isn't counted as an edit.
    // `v` was loaded in this same call, which lets each frame's movement build on the last.
    if (d.x != 0.0f || d.y != 0.0f) {
      stored.store(dragged_cell_value(v, d.x, d.y), std::memory_order_relaxed);
      b.edited = true;
    }
  }
  if (r.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
    std::string text = p.plain_text(plain_of(p, v), false);
    // The entry carries this cell's id, the same one given to value_entry_popup above. That call
    // has already run, so the field can appear on the next frame at the earliest.
    st.value_entry = ValueEntry{std::move(text), id, false};
  }
  if (r.hovered) {
    st.help_line = fmt::format(
        "{} of {}: the value at the controller's {} end \u00b7 drag to change \u00b7 double-click = type a value "
        "\u00b7 right-click the row = turn the range around",
        which == 0 ? "MIN" : "MAX", row_name, which == 0 ? "bottom" : "top");
  }
}

// Places the rows by hand from the cursor position, 22 points apart. ImGui doesn't learn their
// height from this; the caller reserves it afterwards.
void midi_map_rows(BrowserContext& b) {
  EditorState& st = b.st;
  core::MidiLiveTable& t = st.shared->midi;
  MidiMapState& rec = page_state<MidiMapState>(st);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float w = ImGui::GetContentRegionAvail().x;
  const float x0 = origin.x;
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  std::size_t k = 0;
  for (std::size_t slot = 0; slot < core::kMidiSlots; ++slot) {
    const std::int32_t target = b.snap.target[slot];
    if (target < 0) continue;
    // `k` counts the rows drawn while `slot` names the link. With slots 0 and 3 in use, slot 3 is
    // the second row, 22 points down. Ids, selection and removal must go by `slot`.
    const float y0 = origin.y + 22.0f * static_cast<float>(k++);
    const StoredRect row{x0, y0, x0 + w - 12.0f, y0 + 20.0f};
    const float mid = y0 + 10.0f;
    // Testing the window as well keeps a row quiet while another window, such as an open popup,
    // lies over it.
    const bool hovered = ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(lo(row), hi(row));
    const bool selected = rec.selected_link == slot;
    if (selected || hovered) dl.AddRectFilled(lo(row), hi(row), imgui_colour(kBlue, selected ? 70 : 25), 4.0f);
    if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) rec.selected_link = static_cast<std::uint8_t>(slot);

    paint_text_str(painter, kLeftCentre, slot_label(slot), FontId{10.5f, Family::monospace}, kGreen,
                   vec(x0 + 6.0f, mid));
    const std::string name = target_name(st, target);
    paint_text_shrunk_str(painter, kLeftCentre, name, FontId{11.0f}, slot_colour(Slot::text), vec(x0 + 88.0f, mid),
                          200.0f);

    // Targets from kActionBase up are button actions, which have no range and no encoder kind, so
    // their rows show just the control, the name and the remove button. The size and null tests
    // protect the lookup in param_list.
    if (target < core::kActionBase && static_cast<std::size_t>(target) < st.param_list.size() &&
        st.param_list[static_cast<std::size_t>(target)].second != nullptr) {
      const ctclap::Param& p = *st.param_list[static_cast<std::size_t>(target)].second;
      if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
        // Swaps the two ends, so 0.2 to 0.8 becomes 0.8 to 0.2 and the controller works the other
        // way round. MIN may therefore be larger than MAX, and code that uses the pair must not
        // assume an order.
        const float mn = t.min[slot].load(std::memory_order_relaxed);
        t.min[slot].store(t.max[slot].load(std::memory_order_relaxed), std::memory_order_relaxed);
        t.max[slot].store(mn, std::memory_order_relaxed);
        b.edited = true;
      }
      for (int which = 0; which < 2; ++which) {
        const float x = x0 + (which == 0 ? 296.0f : 372.0f);
        value_cell(b, slot, which, p, {x, y0 + 1.0f, x + 70.0f, y0 + 19.0f}, name);
      }
      const std::uint8_t kind = t.kind[slot].load(std::memory_order_relaxed);
      const StoredRect kr{x0 + 448.0f, y0 + 1.0f, x0 + 518.0f, y0 + 19.0f};
      const ButtonResponse kb =
          themed_button(salted("mbkind", static_cast<int>(slot)), kr, kind_label(kind), kind != 0, kBlue);
      if (kb.clicked) {
        // Steps through 0, 1, 2, 3 and back to 0. A stored kind above 3 is treated as 3, so the
        // next click brings it back to 0.
        t.kind[slot].store(static_cast<std::uint8_t>((std::min<std::uint8_t>(kind, 3) + 1) % 4),
                           std::memory_order_relaxed);
        b.edited = true;
      }
      if (kb.hovered) {
        st.help_line = fmt::format(
            "Encoder kind: {} \u00b7 click to change. ABS = a normal knob or fader (0-127). REL = an endless encoder "
            "that sends steps (Twos Complement, Signed Bit or Bin Offset; check your controller's manual).",
            kind_long_name(kind));
      }
    }
    const StoredRect xr{x0 + w - 32.0f, y0 + 1.0f, x0 + w - 14.0f, y0 + 19.0f};
    const ButtonResponse xb =
        themed_button(salted("mbdel", static_cast<int>(slot)), xr, "x", false, slot_colour(Slot::highlight));
    if (xb.hovered) st.help_line = fmt::format("Remove the link {} > {}", slot_label(slot), name);
    if (xb.clicked) b.remove = slot;
  }
}

// The header with its toggle and takeover button is drawn in either state; `open` adds the column
// titles and the rows. `r` must have been sized for the same `open` value.
void mapping_browser(BrowserContext& b, const StoredRect& r, bool open) {
  EditorState& st = b.st;
  if (!begin_area("##ctkavo_map_browser", r, true)) {
    ImGui::End();
    return;
  }
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  const float L = r.min_x, T = r.min_y, R = r.max_x;
  dl.AddRectFilled(vec(L - 2.0f, T - 2.0f), vec(R + 2.0f, r.max_y + 2.0f), IM_COL32(0, 0, 0, 140), 10.0f);
  dl.AddRectFilled(lo(r), hi(r), toolkit_colour(Slot::panels), 9.0f);
  dl.AddRect(lo(r), hi(r), imgui_colour(kBlue), 9.0f, 0, 1.5f);

  if (themed_button(ImGui::GetID("ctkavo_mapbrowser_toggle"), {L + 8.0f, T + 5.0f, L + 30.0f, T + 25.0f},
                    open ? "v" : ">", true, kBlue)
          .clicked)
    page_state<MidiMapState>(st).browser_closed = open;
  paint_text(painter, kLeftCentre, fmt::format("MAPPING BROWSER ({})", b.links), FontId{12.0f}, slot_colour(Slot::text),
             vec(L + 38.0f, T + 15.0f));

  const std::uint8_t mode = b.snap.takeover;
  const ButtonResponse tk =
      themed_button(ImGui::GetID("ctkavo_mapbrowser_takeover"), {R - 196.0f, T + 5.0f, R - 8.0f, T + 25.0f},
                    takeover_label(mode), mode != 0, kBlue);
  if (tk.hovered) {
    st.help_line =
        "TAKEOVER (absolute knobs): NONE = the control jumps to the knob \u00b7 PICK-UP = nothing happens until the "
        "knob reaches the control's value, then it follows \u00b7 VALUE SCALING = the control glides towards the "
        "knob as you turn it, then follows 1:1. Click to change.";
  }
  // The label above came from the snapshot, so the new mode appears on the next frame.
  if (tk.clicked) step_takeover(st);

  if (open) {
    const Colour dim = slot_colour(Slot::text_dim);
    const FontId head{9.5f};
    paint_text_str(painter, kLeftCentre, "CONTROL", head, dim, vec(L + 10.0f, T + 36.0f));
    paint_text_str(painter, kLeftCentre, "PARAMETER", head, dim, vec(L + 92.0f, T + 36.0f));
    paint_text_str(painter, kLeftCentre, "MIN", head, dim, vec(L + 300.0f, T + 36.0f));
    paint_text_str(painter, kLeftCentre, "MAX", head, dim, vec(L + 376.0f, T + 36.0f));
    paint_text_str(painter, kLeftCentre, "KIND", head, dim, vec(L + 452.0f, T + 36.0f));
    if (b.links > 0) {
      ImGui::SetCursorScreenPos(vec(L + 4.0f, T + 44.0f));
      if (ImGui::BeginChild("ctkavo_mapbrowser_rows", vec(R - 4.0f - (L + 4.0f), r.max_y - 4.0f - (T + 44.0f)), false,
                            ImGuiWindowFlags_NoBackground)) {
        midi_map_rows(b);
        // Reserves the full height of the hand-placed rows so that the child window can scroll: 10
        // links need 220 points. The 22 must match the row step in midi_map_rows.
        ImGui::Dummy(vec(1.0f, static_cast<float>(b.links) * 22.0f));
      }
      // Called whatever BeginChild returned, as ImGui requires for child windows.
      ImGui::EndChild();
    } else {
      paint_text_str(painter, kLeftCentre,
                     "No links yet: click a blue control, then move something on your controller.", FontId{11.0f}, dim,
                     vec(L + 10.0f, T + 54.0f));
    }
  }
  ImGui::End();
}

// Once a controller has been heard, the banner shrinks to one line with the last event and the
// number of links. Until then it gives three lines of set-up help. It is 600 points wide, centred,
// and starts 84 points below the top.
void draw_banner(const Painter& painter, const StoredRect& screen, bool connected, const LinkSnapshot& snap,
                 std::size_t links) {
  ImDrawList& dl = *painter.list;
  const float cx = (screen.min_x + screen.max_x) * 0.5f;
  const StoredRect b{cx - 300.0f, screen.min_y + 84.0f, cx + 300.0f, screen.min_y + 84.0f + banner_height(connected)};
  dl.AddRectFilled(lo(b), hi(b), toolkit_colour(Slot::panels, 240), 8.0f);
  dl.AddRect(lo(b), hi(b), connected ? imgui_colour(kGreen) : toolkit_colour(Slot::highlight), 8.0f, 0, 1.5f);
  if (connected) {
    const float mid = (b.min_y + b.max_y) * 0.5f;
    dl.AddCircleFilled(vec(b.min_x + 14.0f, mid), 5.0f, imgui_colour(kGreen));
    paint_text(painter, kLeftCentre, connected_text(snap.last_event, links), FontId{11.5f}, slot_colour(Slot::text),
               vec(b.min_x + 26.0f, mid));
    return;
  }
  paint_text_str(painter, kLeftCentre, "LISTENING FOR YOUR CONTROLLER: move any knob or press any pad...",
                 FontId{11.5f}, slot_colour(Slot::highlight), vec(b.min_x + 12.0f, b.min_y + 14.0f));
  paint_text_str(painter, kLeftCentre,
                 "Nothing yet? Make sure your DAW sends your controller's MIDI to CT KAVO's track (FL Studio: Options "
                 "> MIDI settings, give it a Port).",
                 FontId{10.5f}, slot_colour(Slot::text), vec(b.min_x + 12.0f, b.min_y + 32.0f));
  paint_text_str(painter, kLeftCentre,
                 "Then CT KAVO's plugin settings (the cog at the top of its window): set MIDI Input port to the same "
                 "number.",
                 FontId{10.5f}, slot_colour(Slot::text), vec(b.min_x + 12.0f, b.min_y + 46.0f));
}

}  // namespace

void sync_midi_map_page(const PageCall& c) { sync_midi_map(c.st); }

void midi_map_overlay(const PageCall& c) {
  EditorState& st = c.st;
  if (!st.midi_map_mode || !st.shared) return;
  if (key_pressed(ImGuiKey_Escape)) {
    st.midi_map_mode = false;
    // -1 means that no control is waiting for a controller, so leaving the mode also cancels a
    // learn that was under way.
    set_learn_target(st, -1);
    return;
  }
  core::MidiLiveTable& table = st.shared->midi;
  MidiMapState& rec = page_state<MidiMapState>(st);
  auto& targets = st.control_menu.map_targets;
  // std::unique drops only neighbours, which covers a control noted twice in a row at the same
  // place; two outlines there would double the tint and compete for the click. The same parameter
  // shown at another place keeps its own outline.
  targets.erase(std::unique(targets.begin(), targets.end(),
                            [](const MapTarget& a, const MapTarget& b) {
                              return a.target == b.target && a.rect.min_x == b.rect.min_x &&
                                     a.rect.min_y == b.rect.min_y && a.rect.max_x == b.rect.max_x &&
                                     a.rect.max_y == b.rect.max_y;
                            }),
                targets.end());
  LinkSnapshot snap;
  // Copied once per frame, so that the outlines, the banner and the browser agree even if the live
  // table changes while they are being drawn.
  take_snapshot(table, snap);
  const std::size_t links = link_count(snap);
  // The first frame without a stored count takes the present one as its baseline, so older events
  // don't count as a connection. With a baseline of 12, the banner turns to connected when the
  // counter reaches 13.
  if (!st.midi_map_seen_events) st.midi_map_seen_events = snap.last_event_counter;
  const bool connected = snap.last_event_counter != *st.midi_map_seen_events;
  const float s = static_cast<float>(std::sin(6.0 * ImGui::GetTime()));

  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // The area takes input only while the pointer is over an outlined control; anywhere else clicks
  // and scrolling go through to the page below.
  const bool over_entry =
      ImGui::IsMousePosValid(&mouse) &&
      std::any_of(targets.begin(), targets.end(), [&](const MapTarget& t) { return contains(t.rect, mouse); });
  bool hover_set = false;
  if (begin_area("##ctkavo_midi_map", c.rect, over_entry)) {
    const Painter painter = window_painter();
    ImDrawList& dl = *painter.list;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const MapTarget& e = targets[i];
      const std::int64_t x = e.target;
      const auto slot = linked_slot(snap, x);
      // Tests for a target of 0 or more first, since -1 stands for none.
      const bool armed = snap.learn_target >= 0 && snap.learn_target == x;
      const Colour base = slot ? kGreen : kBlue;
      // The id comes from the position in the list and not from the target, so one parameter shown
      // in two places still gets two separate buttons.
      const ButtonResponse r = button_behaviour(salted("ctkavo_mm", static_cast<int>(i)), e.rect);
      if (armed) {
        // The sine runs from -1 to 1, which makes the alpha swing between 40 and 120, a little
        // under once a second.
        const float a = std::clamp((s * 0.5f + 0.5f) * 80.0f + 40.0f, 0.0f, 255.0f);
        dl.AddRectFilled(lo(e.rect), hi(e.rect), toolkit_colour(Slot::highlight, static_cast<std::uint8_t>(a)), 5.0f);
      } else {
        dl.AddRectFilled(lo(e.rect), hi(e.rect), imgui_colour(base, r.hovered ? 70 : 28), 5.0f);
      }
      const float width = r.hovered || armed ? 2.0f : 1.2f;
      // The stroke is centred on its path, so moving it in by half its width keeps the whole
      // border inside the control's rectangle.
      const float in = width * 0.5f;
      dl.AddRect(vec(e.rect.min_x + in, e.rect.min_y + in), vec(e.rect.max_x - in, e.rect.max_y - in),
                 imgui_colour(base), 5.0f, 0, width);
      // The name is looked up only when a hover text or an unlink is going to use it, rather than
      // for every control on every frame.
      const std::string name = r.hovered || (r.secondary_clicked && slot) ? target_name(st, x) : std::string();
      if (slot) {
        const std::string tag = short_slot_label(*slot);
        const FontId font{9.0f, Family::monospace};
        const TextSize measured = toolkit_measure().measure(tag, font);
        const StoredRect pill{e.rect.min_x + 1.0f, e.rect.min_y + 1.0f, e.rect.min_x + 1.0f + measured.width + 6.0f,
                              e.rect.min_y + 1.0f + measured.height + 2.0f};
        dl.AddRectFilled(lo(pill), hi(pill), imgui_colour(kGreen), 3.0f);
        paint_text_str(painter, kLeftTop, tag, font, Colour{0, 0, 0, 255}, vec(pill.min_x + 3.0f, pill.min_y + 1.0f));
        if (r.hovered) {
          hover_set = true;
          st.help_line = armed ? fmt::format(
                                     "{}: now move a knob or fader, or press a pad / key / button on your MIDI "
                                     "controller \u00b7 click again to cancel",
                                     name)
                               : fmt::format(
                                     "{}: linked to {} (green) \u00b7 click to link something else \u00b7 right-click "
                                     "to unlink",
                                     name, slot_label(*slot));
        }
      } else {
        if (armed)
          paint_text_str(painter, kCentreCentre, "MOVE IT", FontId{9.5f}, slot_colour(Slot::text),
                         vec((e.rect.min_x + e.rect.max_x) * 0.5f, (e.rect.min_y + e.rect.max_y) * 0.5f));
        if (r.hovered) {
          hover_set = true;
          st.help_line = armed ? fmt::format(
                                     "{}: now move a knob or fader, or press a pad / key / button on your MIDI "
                                     "controller \u00b7 click again to cancel",
                                     name)
                               : fmt::format(
                                     "{}: click it, then move a knob or fader, or press a pad / key / button on your "
                                     "controller",
                                     name);
        }
      }
      if (r.clicked) {
        set_learn_target(st, armed ? -1 : static_cast<std::int32_t>(x));
        // The snapshot is changed along with the live table, so controls later in this loop no
        // longer see the previous target as armed.
        snap.learn_target = armed ? -1 : static_cast<std::int32_t>(x);
        if (slot) {
          // Selects the link in the browser too, so that Delete then acts on the control just
          // clicked. A control without a link clears the selection instead, so Delete can't remove
          // some other control's link.
          rec.selected_link = static_cast<std::uint8_t>(*slot);
        } else {
          rec.selected_link.reset();
        }
      }
      if (r.secondary_clicked && slot) {
        unlink_slot(st, *slot, name);
        // Marks the slot free in the snapshot as well, which keeps the browser below from still
        // listing the link in this frame.
        snap.target[*slot] = -1;
      }
    }
    draw_banner(painter, c.rect, connected, snap, links);
  }
  ImGui::End();
  // Emptied for the next frame's controls, and not before the loop is done, because `e` refers
  // into this list.
  targets.clear();

  // The default tells what the mode does unless something (an outlined control, a button of
  // the top bar) already explains itself.
  if (!hover_set && st.help_line.empty()) st.help_line = map_mode_hover(links);

  const bool open = !rec.browser_closed;
  const float cx = (c.rect.min_x + c.rect.max_x) * 0.5f;
  const float bottom = c.rect.max_y - 34.0f;
  // The panel hangs from its bottom edge, 34 points above the screen's, so it grows upwards as
  // links are added.
  const StoredRect panel{cx - 280.0f, bottom - browser_height(links, open), cx + 280.0f, bottom};
  BrowserContext b{st, snap, links, false, std::nullopt};
  mapping_browser(b, panel, open);

  std::optional<std::size_t> removal = b.remove;
  // The keys count only if no remove button was clicked and no text is being entered; otherwise
  // Backspace in a value field would delete the selected link.
  if (!removal && rec.selected_link && !st.value_entry && !ImGui::GetIO().WantTextInput &&
      (key_pressed(ImGuiKey_Delete) || key_pressed(ImGuiKey_Backspace)))
    removal = *rec.selected_link;
  if (removal) {
    remove_link(st, *removal);
  } else if (b.edited) {
    note_options_edit(st);
  }
  // Pushed a thirtieth of a second ahead on each frame of the mode, which the pulse of an armed
  // control needs. The max keeps a later time that is already set.
  st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 1.0 / 30.0);
}

void button_learn_popup(const PageCall& c) {
  EditorState& st = c.st;
  MidiMapState& rec = page_state<MidiMapState>(st);
  if (!rec.button_popup) return;
  // A copy, because the stored popup is reset further down and run_popup_row is handed the page's
  // whole state.
  const ButtonPopup popup = *rec.button_popup;
  LinkSnapshot snap;
  if (st.shared) take_snapshot(st.shared->midi, snap);
  // The range test comes before the cast: -1 as an unsigned number would be 4294967295 and could
  // be taken for a code.
  const bool armed =
      snap.learn_target >= core::kActionBase && static_cast<std::uint32_t>(snap.learn_target) == popup.code;
  // Without the shared state there is no slot, and the rows are those of an action that has no
  // link.
  const auto slot = st.shared ? linked_slot(snap, popup.code) : std::nullopt;
  const auto rows = button_popup_rows(armed, slot);
  const StoredRect r = button_popup_rect(popup.x, popup.y, c.rect);

  // The click is kept until the window has ended, so the row's action doesn't run between Begin
  // and End.
  std::optional<std::size_t> clicked;
  if (begin_area("##ctkavo_button_popup", r, true)) {
    const Painter painter = window_painter();
    ImDrawList& dl = *painter.list;
    dl.AddRectFilled(vec(r.min_x - 2.0f, r.min_y - 2.0f), vec(r.max_x + 2.0f, r.max_y + 2.0f), IM_COL32(0, 0, 0, 120),
                     10.0f);
    dl.AddRectFilled(lo(r), hi(r), toolkit_colour(Slot::panels), 9.0f);
    dl.AddRect(lo(r), hi(r), toolkit_colour(Slot::accent1, 180), 9.0f, 0, 1.2f);
    std::string title = popup.name;
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    paint_text_shrunk(painter, kLeftCentre, std::move(title), FontId{11.5f}, slot_colour(Slot::accent1),
                      vec(r.min_x + 12.0f, r.min_y + 15.0f), 216.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const float y = r.min_y + 32.0f + 24.0f * static_cast<float>(i);
      const StoredRect row{r.min_x + 4.0f, y, r.min_x + 232.0f, y + 24.0f};
      ButtonResponse b = button_behaviour(salted("actrow", static_cast<int>(i)), row);
      if (b.hovered) {
        // A disabled row still explains itself in the help line, but it gets no highlight and its
        // click is ignored.
        st.help_line = std::string(rows[i].help);
        if (rows[i].enabled) dl.AddRectFilled(lo(row), hi(row), toolkit_colour(Slot::accent1, 45), 5.0f);
      }
      paint_text_str(painter, kLeftCentre, rows[i].label, FontId{12.5f},
                     rows[i].enabled ? slot_colour(Slot::text) : dimmed(slot_colour(Slot::text_dim), 0.7f),
                     vec(r.min_x + 14.0f, y + 12.0f));
      if (b.clicked && rows[i].enabled) clicked = i;
    }
  }
  ImGui::End();

  if (clicked) {
    // Gets the same `armed` and `slot` that the rows were built from, so the action fits the label
    // the user clicked.
    run_popup_row(st, *clicked, popup.code, armed, slot);
    rec.button_popup.reset();
    return;
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const bool pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
                       ImGui::IsMouseClicked(ImGuiMouseButton_Middle);
  // The click that opened the popup still counts as pressed in that frame and may lie outside the
  // rectangle, so without the frame test the popup could close as soon as it opened.
  if (key_pressed(ImGuiKey_Escape) || (pressed && st.frame_counter != popup.opened_frame && !contains(r, mouse)))
    rec.button_popup.reset();
}

void tracking_button(const PageCall& c) {
  EditorState& st = c.st;
  ctclap::Param* track = param_by_id(st, "track", CopyRule::own_table);
  // If the parameter can't be found, nothing is drawn and no tour anchor is set.
  if (track == nullptr) return;
  const bool on = track->normalized() >= 0.5;
  const float latency = st.shared ? st.shared->published.latency_ms.load(std::memory_order_relaxed) : 0.0f;
  const float tracking = st.shared ? st.shared->published.tuner_latency_ms.load(std::memory_order_relaxed) : -1.0f;
  const ButtonResponse r =
      themed_button(rect_button_id(c.rect), c.rect, tracking_label(on, latency, tracking), on, kTrackingRed);
  // The label carries the delay while tracking; the tour finds the button by its name.
  tour_anchor("TRACKING", c.rect);
  if (r.hovered) st.help_line = tracking_hover(on, latency, tracking);
  if (r.clicked) {
    // The history step is recorded before the parameter changes, so that it holds the state from
    // before the click.
    frame_entries(st).record_history_step(st);
    // begin and end bracket the change as one complete gesture; each begin needs its end.
    c.setter.begin(*track);
    c.setter.set_normalized(*track, on ? 0.0 : 1.0);
    c.setter.end(*track);
  }
}

// Called for a control while its window is being drawn, because it reads that window's clip
// rectangle. A parameter that control_index doesn't know is left without an outline.
void note_box_learn(EditorState& st, ctclap::Param& p, const StoredRect& rect) {
  const auto index = control_index(st, &p);
  if (!index) return;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const ImVec2 cmin = dl.GetClipRectMin(), cmax = dl.GetClipRectMax();
  // Cuts the rectangle down to its visible part, so a control that is half scrolled away gets no
  // outline over its neighbours.
  const StoredRect clipped{std::max(rect.min_x, cmin.x), std::max(rect.min_y, cmin.y), std::min(rect.max_x, cmax.x),
                           std::min(rect.max_y, cmax.y)};
  auto& targets = st.control_menu.map_targets;
  // Slivers of 4 points or less are dropped: a control from 100 to 130 in a view that ends at 103
  // leaves 3 points and gets no outline. The size limit stops the list from growing without end.
  if (clipped.width() > 4.0f && clipped.height() > 4.0f && targets.size() < kMostMapControls)
    targets.push_back({clipped, static_cast<std::int64_t>(*index)});
}

void offer_button_learn(EditorState& st, const ButtonResponse& r, std::uint32_t action_code, std::string_view label) {
  if (r.secondary_clicked) {
    // The frame's rules decide after the page: a control's menu opened by the same click wins.
    st.help_registry.learn = LearnTarget{action_code, std::string(label)};
    return;
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  std::optional<PointerAt> at;
  // `at` stays empty when ImGui has no valid mouse position, for instance with the pointer outside
  // the window, so no meaningless coordinates are passed on.
  if (ImGui::IsMousePosValid(&mouse)) at = PointerAt{mouse.x, mouse.y};
  open_action_popup(st, action_code, label, at);
}

}  // namespace kavo::editor
