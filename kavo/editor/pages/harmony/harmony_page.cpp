/*
 * Draws the harmony page and turns its clicks, drags and scrolls into parameter writes, one
 * immediate-mode pass per frame. harmony_placement_page cuts the page area into the voice panel,
 * mode strip, voice buttons, chord row and placement area, and hands each piece its rectangle.
 * Values are read back from EditorState while drawing and changes go out through the setter, so
 * the order of calls decides which widgets see a change in the same frame. The selected voice and
 * the armed STORE live in HarmonyPageState, while the open state of the two popup lists lives in
 * flags of the knob memory. The mirror follow runs last, after the page's widgets have had their
 * chance to write.
 */
#include "kavo/editor/pages/harmony/harmony_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/harmony/harmony_state.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/pages/space/room_view.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_memory.h"

namespace kavo::editor {

namespace {

ImU32 col(Colour c, std::uint8_t alpha = 255) { return imgui_colour(c, alpha); }
ImU32 col(Slot s, std::uint8_t alpha = 255) { return toolkit_colour(s, alpha); }

// A button of the page at a rectangle, taking its layout room so the window's bounds follow.
ButtonResponse page_button(const StoredRect& r, std::string_view caption, bool lit, Colour colour) {
  return rect_button(r, caption, lit, colour);
}

// Whether the user is working the editor this frame: only then does MIRROR move a partner.
bool user_acting(const EditorState& st) {
  const ImGuiIO& io = ImGui::GetIO();
  // The wheel is tested apart from the buttons because scrolling a dot changes a value with no
  // button down. A parameter that moves while none of these inputs is present counts as not
  // acting.
  const bool pressed = io.MouseDown[0] || io.MouseDown[1] || io.MouseDown[2];
  return pressed || io.MouseWheel != 0.0f || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         st.value_entry.has_value();
}

// Half-open test: the left and top edges belong to the rectangle, the right and bottom ones do
// not, so a point on an edge shared by two rectangles falls in one of them.
bool contains(const StoredRect& r, ImVec2 p) {
  return p.x >= r.min_x && p.x < r.max_x && p.y >= r.min_y && p.y < r.max_y;
}

// ImGui reports a double click for the whole frame, not per widget, so the hover test is what ties
// it to this button.
bool double_clicked(const ButtonResponse& r) { return r.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left); }

// A 0.72 rotary knob with no tempo switch; nothing for a parameter the set lacks.
void voice_knob(const PageCall& c, ElementRef base, std::size_t voice, std::string_view label, Colour colour) {
  // A missing parameter returns before the SameLine below, so it leaves no gap and the next knob
  // takes its place.
  ctclap::Param* p = harmony_voice_param(c.st, base, voice);
  if (p == nullptr) return;
  // The label is a string_view and need not end in a zero byte, so the id is hashed from a begin
  // and end pointer.
  ImGui::PushID(label.data(), label.data() + label.size());
  sync_knob(c.setter, c.st, *p, label, 0.72f, colour);
  ImGui::PopID();
  // Leaves the cursor on the same line for the next knob. The caller has to close the row with
  // NewLine.
  ImGui::SameLine();
}

void backing_knob(const PageCall& c, ParamRef id, std::string_view label, Slot colour) {
  // Takes a full parameter id rather than a base and a voice; otherwise it keeps the contract of
  // voice_knob, including the row left open for the caller to end.
  ctclap::Param* p = param_by_id(c.st, id);
  if (p == nullptr) return;
  sync_knob(c.setter, c.st, *p, label, 0.72f, slot_colour(colour));
  ImGui::SameLine();
}

// ---- the HEIGHT side view ----

void height_view(const PageCall& c, float right, float v, float bottom,
                 const std::array<HarmonyDot, kHarmonyVoiceCount>& dots, std::size_t selected) {
  // Works in two passes over the dots: the first finds which one is on top under the pointer, the
  // second handles input and draws. A height change is only noted during the second pass and
  // written after it.
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter p = window_painter();
  const StoredRect box{right - 150.0f, v + 48.0f, right - 4.0f, bottom - 4.0f};
  // The box is a constant 146 wide and bottom - v - 52 tall, so an area 52 or less tall draws
  // nothing. Written as a negated comparison, the test also turns away NaN sizes.
  if (!(box.width() > 0.0f && box.height() > 0.0f)) return;
  dl.AddRectFilled(to_vec(box.min_x, box.min_y), to_vec(box.max_x, box.max_y), col(Slot::screens), 10.0f);
  paint_text_str(p, kCentreCentre, "HEIGHT  (side view)", FontId{10.0f}, slot_colour(Slot::accent1),
                 to_vec((box.min_x + box.max_x) * 0.5f, box.min_y + 12.0f));
  const StoredRect plot = height_plot_rect(right, v, bottom);
  if (!(plot.width() > 0.0f && plot.height() > 0.0f)) return;
  const float w = plot.width(), h = plot.height();
  const float cx = (plot.min_x + plot.max_x) * 0.5f, cy = (plot.min_y + plot.max_y) * 0.5f;
  dl.AddRect(to_vec(plot.min_x, plot.min_y), to_vec(plot.max_x, plot.max_y), col(Slot::edges, 120), 4.0f, 0, 1.0f);
  // Five lines each way at quarter steps from the centre. With a plot 100 tall the offsets are
  // -50, -25, 0, 25 and 50, so the outer lines fall on the frame and the brighter middle one marks
  // height zero's row at cy.
  for (const int k : {-2, -1, 0, 1, 2}) {
    const ImU32 line = col(Slot::edges, k == 0 ? 140 : 55);
    const float y = cy + static_cast<float>(k) * h / 4.0f, x = cx + static_cast<float>(k) * w / 4.0f;
    dl.AddLine(to_vec(plot.min_x, y), to_vec(plot.max_x, y), line, 1.0f);
    dl.AddLine(to_vec(x, plot.min_y), to_vec(x, plot.max_y), line, 1.0f);
  }
  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(p, kRightCentre, "UP", FontId{8.5f}, dim, to_vec(plot.min_x - 4.0f, plot.min_y + 6.0f));
  paint_text_str(p, kRightCentre, "DN", FontId{8.5f}, dim, to_vec(plot.min_x - 4.0f, plot.max_y - 6.0f));
  paint_text_str(p, kLeftCentre, "FRONT", FontId{8.5f}, dim, to_vec(plot.min_x + 2.0f, plot.max_y + 10.0f));
  paint_text_str(p, kRightCentre, "BEHIND", FontId{8.5f}, dim, to_vec(plot.max_x - 2.0f, plot.max_y + 10.0f));
  // Painted before the dots, so a dot near the centre stays visible over this mark.
  dl.AddCircleFilled(to_vec(cx, cy), 7.0f, col(Slot::panels), 16);
  dl.AddCircle(to_vec(cx, cy), 7.0f, col(Slot::text), 16, 1.5f);

  // Drawing order: the unselected voices by index, then the selected one on top. With seven voices
  // and voice 2 selected it is 0, 1, 3, 4, 5, 6, 2.
  std::array<std::size_t, kHarmonyVoiceCount> order{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kHarmonyVoiceCount; ++i)
    if (i != selected) order[n++] = i;
  // Relies on selected being below kHarmonyVoiceCount. The loop then skips exactly one voice and n
  // stops at the last element; with a larger index nothing is skipped and n is one past the end.
  order[n] = selected;

  // The last dot changed in drawing order wins: its voice, and its new height unless reset.
  struct Change {
    std::size_t voice = 0;
    bool reset = false;
    // Read only when reset is false; a reset is passed on as an empty optional instead.
    float height = 0.0f;
  };
  bool changed = false;
  Change change;
  // The pointer target is the drawn circle's bounding square plus 3 pixels on each side. A level
  // of 0.5 gives a radius of 7.5 and a square 21 wide; the clamp holds the radius between 5 and
  // 10. The radius formula is repeated in the drawing loop and has to stay equal to this one.
  const auto hit_of = [&](const HarmonyDot& d) {
    const float r = 5.0f + 5.0f * std::clamp(d.level, 0.0f, 1.0f);
    const auto [px, py] = height_dot_centre(plot, d.y, d.z);
    return StoredRect{px - r - 3.0f, py - r - 3.0f, px + r + 3.0f, py + r + 3.0f};
  };
  // Of dots lying over each other the one drawn last, on top, takes the pointer.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  std::optional<std::size_t> top;
  for (const std::size_t i : order)
    if (contains(hit_of(dots[i]), mouse)) top = i;

  ImGui::PushID("harm-height");
  for (const std::size_t i : order) {
    const HarmonyDot& d = dots[i];
    const float r = 5.0f + 5.0f * std::clamp(d.level, 0.0f, 1.0f);
    const auto [px, py] = height_dot_centre(plot, d.y, d.z);
    const StoredRect hit = hit_of(d);
    // The id is built from the voice index, not the place in the drawing order, so a dot keeps its
    // id, and a running drag, when the selection reorders the list.
    ImGui::PushID(static_cast<int>(i));
    const ImGuiID id = ImGui::GetID("dot");
    ImGui::PopID();
    // A dot lying under another gets an empty response, so one press cannot grab two. The active
    // dot is exempt: while it is being dragged across a dot drawn above it, it must keep receiving
    // the pointer.
    const bool covered = top && *top != i && ImGui::GetActiveID() != id;
    const ButtonResponse resp = covered ? ButtonResponse{} : button_behaviour(id, hit);
    // Tested before the drag because the button is still down on the second press; a small
    // movement would otherwise turn the reset into a drag.
    if (double_clicked(resp)) {
      changed = true;
      change = {i, true, 0.0f};
    } else if (resp.held && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 1.0f) &&
               ImGui::IsMousePosValid(&ImGui::GetIO().MousePos)) {
      // The new height comes from where the pointer is, not from how far it has moved. ImGui marks
      // an absent mouse with a far-off position, which is why the position is checked before it is
      // turned into a height.
      changed = true;
      change = {i, false, height_from_pointer(plot, ImGui::GetIO().MousePos.y)};
    }
    if (resp.hovered || resp.held) c.st.help_line = height_dot_help(d.label, d.z);
    const ImU32 k = d.on ? col(d.colour) : col(Slot::text_dim, 90);
    const ImU32 k90 = d.on ? col(d.colour, 90) : col(Slot::text_dim, 90);
    // The stem runs from the centre line to the dot, so the height can be read as a distance up or
    // down.
    dl.AddLine(to_vec(px, cy), to_vec(px, py), k90, 1.0f);
    dl.AddCircleFilled(to_vec(px, py), r, d.on ? col(d.colour) : col(Slot::panels), 20);
    if (i == selected) {
      dl.AddCircle(to_vec(px, py), r, col(Slot::text), 20, 2.0f);
    } else {
      dl.AddCircle(to_vec(px, py), r, k, 20, 1.0f);
    }
  }
  ImGui::PopID();
  // At most one voice is written per frame. The dots above were drawn from the values held before
  // the write, so another frame is requested to show the new height.
  if (changed) {
    c.frame.repaint_now();
    write_harmony_height(c.setter, c.st, change.voice,
                         change.reset ? std::nullopt : std::optional<float>(change.height));
  }
}

// The placement area's room: the plan with the seven voices, and the 3D, ROOM and MOTION rows
// laid over it.
void room_area(const PageCall& c, const StoredRect& room, float x0, float v, float right,
               const std::array<HarmonyDot, kHarmonyVoiceCount>& dots, std::size_t selected) {
  EditorState& st = c.st;
  std::array<PlacementDot, kHarmonyVoiceCount> placed{};
  for (std::size_t i = 0; i < kHarmonyVoiceCount; ++i) {
    const HarmonyDot& d = dots[i];
    // Filled by position, with x and level ahead of the colour and y and z after it. Several
    // neighbours are plain numbers, so a swapped pair would still compile and misplace the dots.
    placed[i] = PlacementDot{d.label, d.x, d.level, d.colour, d.y, d.z, d.on};
  }
  const ctclap::Param* shape = param_by_id(st, "hroom");
  const double shape_value = shape != nullptr && std::isfinite(shape->plain()) ? shape->plain() : 0.0;
  // A missing or non-finite value has already become 0. Rounding turns 1.6 into 2, and the lower
  // bound is applied before the cast because a negative number would wrap to a huge index.
  const auto room_shape = static_cast<std::size_t>(std::max(std::lround(shape_value), 0L));
  const std::string lead = harmony_lead_label(harmony_lead_note(st));
  if (const auto action = room_view(room, "harm", placed, selected, lead, room_shape)) {
    // The action carries a signed voice number; it is forced into 0 to kHarmonyVoiceCount - 1
    // before it becomes an index for the lookups below.
    const auto voice = static_cast<std::size_t>(std::clamp(action->voice, 0, static_cast<int>(kHarmonyVoiceCount) - 1));
    // Working on a dot also selects its voice. The caller's selected index was read earlier, so
    // the highlight and the voice panel follow on the next frame.
    page_state<HarmonyPageState>(st).selected_harmony_voice = static_cast<std::uint8_t>(voice);
    // Also filled by position: on, pan, level, then hback, hfb and hz. An entry is null when the
    // parameter set lacks that parameter, and it is handed over like that.
    const RoomVoice target{harmony_voice_param(st, "hon", voice),  harmony_voice_param(st, "hpan", voice),
                           harmony_voice_param(st, "hlev", voice), harmony_voice_param(st, "hback", voice),
                           harmony_voice_param(st, "hfb", voice),  harmony_voice_param(st, "hz", voice)};
    apply_room_action(c.setter, st, *action, target);
  }
  // This switch and the rows after it are drawn after the room so that they lie on top of it. They
  // begin at v + 22, just below the MIRROR button, which ends at v + 19.
  if (ctclap::Param* three_d = param_by_id(st, "harm3d")) {
    room_3d_switch(c.setter, st, *three_d, {x0 + 8.0f, v + 22.0f, x0 + 82.0f, v + 42.0f});
  }
  // A dynamic_cast of a null pointer gives null, so the check below covers both a missing
  // parameter and one that is not an IntParam.
  auto* room_param = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "hroom"));
  if (ctclap::Param* size = param_by_id(st, "hrsize"); room_param != nullptr && size != nullptr) {
    room_row(c.setter, st, *room_param, *size, {x0 + 88.0f, v + 22.0f, x0 + 284.0f, v + 42.0f});
  }
  auto* motion = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "hmotion"));
  auto* rate = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "hmrate"));
  if (motion != nullptr && rate != nullptr) {
    // Makes the row end 8 pixels short of the right edge: an area 700 wide gives 402, from 290 to
    // 692. Below 448 the minimum of 150 takes over.
    const float w = std::max(right - x0 - 298.0f, 150.0f);
    // Unlike the other two, the size parameter is not required; it is passed on even when it is
    // null.
    motion_row(c.setter, st, *motion, *rate, param_by_id(st, "hmsize"),
               {x0 + 290.0f, v + 22.0f, x0 + 290.0f + w, v + 42.0f});
  }
}

}  // namespace

// ---- the voice panel ----

void harmony_voice_header_row(const PageCall& c, std::size_t voice, Colour colour) {
  EditorState& st = c.st;
  if (ctclap::Param* on = harmony_voice_param(st, "hon", voice)) {
    section_power_button(c.setter, st, *on);
    ImGui::SameLine();
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const StoredRect title = paint_text_fmt(window_painter(), kLeftCentre, FontId{15.0f}, colour,
                                          to_vec(at.x, at.y + 13.0f), "VOICE {}", voice + 1);
  // Painted text takes no room in ImGui's layout. The dummy claims its measured width, so the lock
  // button lands to the right of the title whatever the voice number's width.
  ImGui::Dummy(ImVec2(std::max(title.width(), 1.0f), 26.0f));
  ImGui::SameLine(0.0f, 6.0f);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const StoredRect lock{pos.x, pos.y + 2.0f, pos.x + 80.0f, pos.y + 24.0f};
  ImGui::Dummy(ImVec2(80.0f, 26.0f));
  // Read before the click is handled, so the caption, colour and padlock agree with each other
  // within a frame and change together on the next one.
  const bool locked = harmony_voice_locked(st, voice);
  const Colour hi = slot_colour(Slot::highlight);
  // The two spaces that open the locked caption leave room for the padlock drawn at the button's
  // left end.
  const ButtonResponse r = page_button(lock, locked ? "  LOCKED" : "LOCK", locked, hi);
  if (locked)
    padlock_icon(*ImGui::GetWindowDrawList(), to_vec(lock.min_x + 10.0f, (lock.min_y + lock.max_y) * 0.5f), hi);
  if (r.clicked) toggle_harmony_lock(c.setter, st, voice);
  if (r.hovered) {
    st.help_line =
        "Lock this voice in place: MIRROR L/R, chord shapes, backing styles, presets, templates and RANDOMIZE leave "
        "it alone, and it does not move its partner. You can still change it yourself. Unlock to let them change it "
        "again.";
  }
}

void harmony_voice_knobs_a(const PageCall& c, std::size_t voice, Colour colour) {
  // With zero spacing the knobs stand edge to edge, and the group makes the row a single item for
  // the layout that follows.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::BeginGroup();
  voice_knob(c, "hlev", voice, "Level", colour);
  voice_knob(c, "hpan", voice, "Pan", colour);
  voice_knob(c, "hfor", voice, "Formant", slot_colour(Slot::accent3));
  // Closes the line that the last voice_knob left open with SameLine.
  ImGui::NewLine();
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

void harmony_voice_knobs_b(const PageCall& c, std::size_t voice, Colour colour) {
  // A second row with the same rules as harmony_voice_knobs_a: no spacing, one group, and a
  // NewLine to end it.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::BeginGroup();
  voice_knob(c, "hdel", voice, "Delay", slot_colour(Slot::accent1));
  voice_knob(c, "hfb", voice, "Front/Back", colour);
  voice_knob(c, "hz", voice, "Height", slot_colour(Slot::accent2));
  ImGui::NewLine();
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

void harmony_voice_panel(const PageCall& c, const StoredRect& r, std::size_t voice,
                         const std::array<Colour, kHarmonyVoiceCount>& colours) {
  EditorState& st = c.st;
  // Guards the colour lookup below and the parameter lookups of the rows: an index past the end
  // shows the last voice.
  voice = std::min(voice, kHarmonyVoiceCount - 1);
  const Colour colour = colours[voice];
  ImGui::PushID("harm-voice");
  // Intersected with the clip already in force, so a panel too short for its content cuts it off
  // instead of painting over its surroundings.
  ImGui::PushClipRect(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), true);
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 4.0f));
  ImGui::BeginGroup();
  harmony_voice_header_row(c, voice, colour);
  if (auto* hint = dynamic_cast<ctclap::IntParam*>(harmony_voice_param(st, "hint", voice))) {
    const EditorState& cst = st;
    // The text function captures the voice because a value's wording depends on the voice as well
    // as on the number itself.
    selector(c.setter, st, *hint, harmony_interval_caption(st, voice), 104.0f,
             [&cst, voice](std::int32_t v) { return harmony_interval_text(cst, voice, v); });
  }
  if (auto* mode = dynamic_cast<ctclap::IntParam*>(harmony_voice_param(st, "hsm", voice))) {
    selector(c.setter, st, *mode, "This voice", 104.0f);
  }
  harmony_voice_knobs_a(c, voice, colour);
  harmony_voice_knobs_b(c, voice, colour);
  vertical_gap(8.0f);
  // Drawn inside this panel's id scope, from which the picker derives the key of its open flag.
  // Its popup is an ImGui window of its own, so the panel's clip does not cut it.
  backing_style_picker(c);
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  ImGui::PopClipRect();
  ImGui::PopID();
}

// ---- the mode strip ----

void harmony_mode_strip(const PageCall& c, const StoredRect& r) {
  EditorState& st = c.st;
  ImGui::PushID("harm-mode");
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 4.0f));
  ImGui::BeginGroup();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const StoredRect mode{at.x, at.y, at.x + 112.0f, at.y + 28.0f};
  ImGui::Dummy(ImVec2(112.0f, 28.0f));
  ctclap::Param* hmode = param_by_id(st, "hmode");
  // A set without hmode reads as SEMITONES, and a click then does nothing.
  const bool in_scale = hmode != nullptr && hmode->plain() >= 0.5;
  const ButtonResponse b = page_button(mode, in_scale ? "IN SCALE" : "SEMITONES", in_scale, slot_colour(Slot::accent1));
  if (b.clicked && hmode != nullptr) {
    // The history step is recorded while the old mode is still in place; keep it ahead of the
    // write.
    record_history_step(st);
    set_param_normalized(st, c.setter, *hmode, in_scale ? 0.0f : 1.0f);
  }
  if (b.hovered) {
    st.help_line =
        "In Scale: intervals follow your key/scale (a 3rd is major or minor automatically). Semitones: fixed pitch "
        "steps.";
  }
  ImGui::SameLine(0.0f, 6.0f + 8.0f);
  // One label and knob of the strip. The id names the parameter and the size goes straight to
  // knob().
  struct Pair {
    std::string_view label;
    ParamRef id;
    float size;
    Slot colour;
  };
  constexpr std::array<Pair, 4> kPairs{{{"LEVEL", "hmix", 56.0f, Slot::accent2},
                                        {"LEAD", "hlead", 52.0f, Slot::accent1},
                                        {"HUMANIZE", "hhum", 56.0f, Slot::accent2},
                                        {"GENDER", "hgender", 56.0f, Slot::accent2}}};
  for (const Pair& pair : kPairs) {
    const ImVec2 l = ImGui::GetCursorScreenPos();
    const StoredRect text = paint_text_str(window_painter(), kLeftCentre, pair.label, FontId{10.5f},
                                           slot_colour(Slot::text_dim), to_vec(l.x, l.y + 14.0f));
    // Reserves the painted label's room in a row 28 tall, whose middle is the label's line at 14.
    // The label stays even when its parameter is missing and no knob follows.
    ImGui::Dummy(ImVec2(std::max(text.width(), 1.0f), 28.0f));
    ImGui::SameLine(0.0f, 4.0f);
    if (ctclap::Param* p = param_by_id(st, pair.id)) {
      const ImVec2 k = ImGui::GetCursorScreenPos();
      ImGui::SetCursorScreenPos(ImVec2(k.x, k.y + 2.0f));
      knob(c.setter, st, *p, slot_colour(pair.colour), pair.size);
    }
    ImGui::SameLine(0.0f, 6.0f);
  }
  const ImVec2 k = ImGui::GetCursorScreenPos();
  // Takes what is left of the strip less 2 pixels, within 36 to 96: 60 pixels left give 58, and
  // 200 give 96.
  const float w = std::clamp(r.max_x - k.x - 2.0f, 36.0f, 96.0f);
  const StoredRect key{k.x, k.y + 2.0f, k.x + w, k.y + 26.0f};
  ImGui::Dummy(ImVec2(w, 28.0f));
  const Colour a2 = slot_colour(Slot::accent2);
  // Scales the accent to six tenths, 200 becoming 120. The product is computed as int, so a
  // channel of 255 does not overflow its byte before the division.
  const Colour dark{static_cast<std::uint8_t>(a2.r * 6 / 10), static_cast<std::uint8_t>(a2.g * 6 / 10),
                    static_cast<std::uint8_t>(a2.b * 6 / 10), 255};
  ImGui::GetWindowDrawList()->AddRectFilled(to_vec(key.min_x, key.min_y), to_vec(key.max_x, key.max_y), col(dark),
                                            6.0f);
  paint_text_shrunk(window_painter(), kCentreCentre, harmony_key_text(st), FontId{11.0f}, a2,
                    to_vec((key.min_x + key.max_x) * 0.5f, (key.min_y + key.max_y) * 0.5f), w - 8.0f);
  if (pointer_in(key)) st.help_line = harmony_key_help(st);
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  ImGui::PopID();
}

// ---- backing singers ----

std::optional<std::size_t> backing_style_list(const StoredRect& r, std::size_t current, std::string& help_line) {
  // Returns an index into backing_styles(), the same numbering as current, and not the position in
  // the list. The two differ because backing_style_order() decides what is shown where.
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  // The shadow reaches 5 pixels below the rectangle, so the window holding the list has to be
  // taller than the list itself.
  dl.AddRectFilled(to_vec(r.min_x, r.min_y + 5.0f), to_vec(r.max_x, r.max_y + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
  dl.AddRectFilled(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), col(Slot::panels), 10.0f);
  dl.AddRect(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), col(Slot::accent1), 10.0f, 0, 1.5f);
  const auto order = backing_style_order();
  const Colour a1 = slot_colour(Slot::accent1);
  std::optional<std::size_t> picked;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Fills columns of eleven from top to bottom. Entry 13 goes to column 1, row 2: 188 pixels
    // right of the list's edge and 56 below its top.
    const float x = r.min_x + 8.0f + static_cast<float>(k / 11) * (176.0f + 4.0f);
    const float y = r.min_y + 8.0f + static_cast<float>(k % 11) * 24.0f;
    const BackingStyle& s = backing_styles()[order[k]];
    const ButtonResponse b = page_button({x, y, x + 176.0f, y + 21.0f}, s.name, order[k] == current, a1);
    if (b.hovered) help_line = std::string(s.description);
    if (b.clicked) picked = order[k];
  }
  return picked;
}

void backing_style_picker(const PageCall& c) {
  EditorState& st = c.st;
  const std::size_t current = current_backing_style(st);
  small_label("BACKING SINGERS", Slot::accent1);
  // Takes back the spacing ImGui adds after an item, so the gap is 2 pixels whatever the style
  // says. The same sum before the knobs below makes that gap 4.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 2.0f - ImGui::GetStyle().ItemSpacing.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the whole row; the arrows and the chooser are then placed inside it at 0 to 22, 25 to
  // 175 and 178 to 200.
  ImGui::Dummy(ImVec2(200.0f, 26.0f));
  const Colour a1 = slot_colour(Slot::accent1);
  const ButtonResponse prev = page_button({at.x, at.y, at.x + 22.0f, at.y + 26.0f}, "\u25C0", false, a1);
  const ButtonResponse next = page_button({at.x + 178.0f, at.y, at.x + 200.0f, at.y + 26.0f}, "\u25B6", false, a1);
  const StoredRect chooser{at.x + 25.0f, at.y, at.x + 175.0f, at.y + 26.0f};
  // Hashed with the current id stack, so the flag is tied to the scope this is called from; under
  // another scope the list would have a separate open state.
  const ImGuiID open_key = ImGui::GetID("backing-open");
  WidgetMemory& memory = st.knob_memory.values;
  const bool open = memory.flag(open_key);
  const ButtonResponse box = dropdown_button(chooser, backing_chooser_text(current), open);
  if (prev.hovered || next.hovered) {
    st.help_line = "Previous / next backing style (applies it right away; locked voices are kept)";
  }
  if (box.hovered) st.help_line = backing_chooser_help(current);
  if (prev.clicked) apply_backing_style(c.setter, st, stepped_backing_style(current, -1));
  if (next.clicked) apply_backing_style(c.setter, st, stepped_backing_style(current, 1));
  if (box.clicked) {
    if (open) {
      memory.clear_flag(open_key);
    } else {
      memory.set_flag(open_key);
    }
  }

  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 4.0f - ImGui::GetStyle().ItemSpacing.y);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::BeginGroup();
  backing_knob(c, "hbtone", "Tone", Slot::accent3);
  backing_knob(c, "hbdist", "Distance", Slot::accent2);
  backing_knob(c, "hbglue", "Glue", Slot::accent1);
  ImGui::NewLine();
  ImGui::EndGroup();
  ImGui::PopStyleVar();

  // Reads the flag again instead of using open, so a click on the chooser shows or hides the list
  // in the same frame.
  if (!memory.flag(open_key)) return;
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const auto [px, py] = backing_popup_origin(chooser, screen.x, screen.y);
  const StoredRect popup{px, py, px + kBackingPopupW, py + kBackingPopupH};
  ImGui::SetNextWindowPos(to_vec(popup.min_x, popup.min_y), ImGuiCond_Always);
  // Six pixels beyond the list leave room for its shadow. The rectangle used for the outside-press
  // test below does not include them.
  ImGui::SetNextWindowSize(to_vec(popup.width(), popup.height() + 6.0f), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  std::optional<std::size_t> picked;
  if (ImGui::Begin("##harm-backing-styles", nullptr, flags)) picked = backing_style_list(popup, current, st.help_line);
  // ImGui needs End after Begin even when Begin returns false, so it stands outside the condition.
  // The PopStyleVar below matches the two pushes above.
  ImGui::End();
  ImGui::PopStyleVar(2);
  if (picked) {
    // The style is applied here, after the popup's window and style variables are closed, rather
    // than from inside the list.
    memory.clear_flag(open_key);
    apply_backing_style(c.setter, st, *picked);
  } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !contains(popup, ImGui::GetIO().MousePos) &&
             !box.clicked) {
    // A left press outside the list closes it without applying a style. A frame with a chooser
    // click is left out, since the toggle above has already dealt with it.
    memory.clear_flag(open_key);
  }
}

// ---- MIDI CHORD, chord shapes, voicings and snapshots ----

void voicing_list(const StoredRect& r, const std::vector<VoicingEntry>& entries, std::optional<std::size_t>& chosen,
                  bool& close) {
  // Reports through its two outputs and applies nothing itself: a row sets both chosen and close,
  // while Escape sets close alone, which dismisses the list with the voices untouched.
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), col(Slot::panels), 8.0f);
  dl.AddRect(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), col(Slot::accent2), 8.0f, 0, 1.0f);
  const Colour a2 = slot_colour(Slot::accent2);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // Rows repeat every 24 pixels and are 22 tall: entry 3 starts 77 below the list's top.
    const float y = r.min_y + 5.0f + 24.0f * static_cast<float>(k);
    if (page_button({r.min_x + 5.0f, y, r.min_x + 215.0f, y + 22.0f}, entries[k].name, false, a2).clicked) {
      chosen = k;
      close = true;
    }
  }
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) close = true;
}

void midi_chord_panel(const PageCall& c, const StoredRect& r) {
  EditorState& st = c.st;
  ImGui::PushID("harm-chord");
  float x = r.min_x;
  const float y = r.min_y;
  // Hands out the row's rectangles from left to right and moves x on as a side effect, so the
  // order of calls is the order on screen. From x = 100 a width of 84 covers 100 to 184 and leaves
  // x at 188; the extra 4 added between groups makes it 192.
  const auto next = [&](float w) {
    const StoredRect b{x, y, x + w, y + 26.0f};
    x += w + 4.0f;
    return b;
  };
  const Colour a1 = slot_colour(Slot::accent1), a2 = slot_colour(Slot::accent2);
  const Colour a3 = slot_colour(Slot::accent3), hi = slot_colour(Slot::highlight);

  ctclap::Param* midi = param_by_id(st, "hmidi");
  const bool midi_on = midi != nullptr && midi->plain() >= 0.5;
  const ButtonResponse m = page_button(next(84.0f), midi_on ? "MIDI CHORD" : "MIDI: OFF", midi_on, a2);
  if (m.clicked) toggle_midi_chord(c.setter, st);
  if (m.hovered)
    st.help_line = "MIDI Chord: play chords on a MIDI track routed to CT KAVO and the harmony voices sing those notes";
  x += 4.0f;

  // Every shape uses 48 pixels of the row, so a longer set of shapes leaves less width for the
  // snapshot slots measured further on.
  for (const ChordShape& shape : chord_shapes()) {
    const ButtonResponse b = page_button(next(44.0f), shape.name, false, a1);
    if (b.hovered) {
      st.help_line = fmt::format(
          "Chord shape {}: sets the harmony voices (in-scale intervals). Locked voices are left as they are.",
          shape.name);
    }
    if (b.clicked) apply_chord_shape(c.setter, st, shape);
  }
  x += 4.0f;

  WidgetMemory& memory = st.knob_memory.values;
  // A fixed seed and name give the same key whatever the id stack holds, unlike the backing list's
  // key.
  const std::uint32_t open_key = derive_id(0x4a11u, "harm-voicings-open");
  const bool open = memory.flag(open_key);
  const StoredRect vb = next(84.0f);
  // The caption's trailing spaces keep the text clear of the triangle drawn 8 pixels in from the
  // right edge.
  const ButtonResponse v = page_button(vb, "VOICINGS  ", open, a2);
  const float tx = vb.max_x - 8.0f, ty = (vb.min_y + vb.max_y) * 0.5f;
  ImGui::GetWindowDrawList()->AddTriangleFilled(to_vec(tx - 4.0f, ty - 2.0f), to_vec(tx + 4.0f, ty - 2.0f),
                                                to_vec(tx, ty + 3.0f), col(a2));
  if (v.hovered) {
    st.help_line =
        "VOICING LIBRARY: pro chord voicings for the harmony voices (close, drop 2, drop 3, spread, add9, sus, gospel, "
        "R&B 9th...). Locked voices stay as they are.";
  }
  if (v.clicked) {
    if (open) {
      memory.clear_flag(open_key);
    } else {
      memory.set_flag(open_key);
    }
  }
  x += 4.0f;

  // Has to come after the buttons to the left, because it divides what they leave. The width
  // passed in still includes the STORE button that follows the slots.
  const float slot_w = snapshot_slot_width(r.max_x - x);
  const bool armed = page_state<HarmonyPageState>(st).harmony_store_armed != 0;
  const auto slots = st.read_field<presets::SceneSlots>("harm-snaps");
  for (std::size_t n = 1; n <= kHarmonySnapshotSlots; ++n) {
    // Slots are numbered from 1 and stored from 0. A missing list, a list shorter than n and an
    // empty entry read alike as not filled: with three entries stored, slot 4 is empty.
    const bool filled = slots && n <= slots->size() && (*slots)[n - 1].has_value();
    std::array<char, 4> label{};
    // The size returned is the full length even if the text was cut, so the slot number must fit
    // the four characters. No terminator is needed, as the view carries the length.
    const auto len = fmt::format_to_n(label.data(), label.size(), "{}", n).size;
    const ButtonResponse b = page_button(next(slot_w), std::string_view(label.data(), len), filled, armed ? hi : a3);
    if (b.hovered) st.help_line = snapshot_slot_help(n, filled, armed);
    // The secondary click is tested first, so a frame reporting both clicks clears the slot and
    // neither saves nor recalls.
    if (b.secondary_clicked) {
      clear_hover_help();
      clear_harmony_snapshot(st, n);
    } else if (b.clicked) {
      // An empty slot saves with or without STORE. A filled one recalls, unless STORE is armed, in
      // which case it is overwritten.
      if (!filled || armed) {
        save_harmony_snapshot(st, n);
      } else {
        recall_harmony_snapshot(c.setter, st, n);
      }
    }
  }
  const ButtonResponse store = page_button(next(46.0f), "STORE", armed, hi);
  if (store.clicked) page_state<HarmonyPageState>(st).harmony_store_armed = armed ? 0 : 1;

  // Looked up again after the button, so the list appears in the frame of the click, and drawn
  // after the row it hangs from.
  if (memory.flag(open_key)) {
    const auto& entries = voicing_entries();
    const StoredRect list{vb.min_x, vb.max_y + 4.0f, vb.min_x + kVoicingListW,
                          vb.max_y + 4.0f + voicing_list_height(entries.size())};
    ImGui::SetNextWindowPos(to_vec(list.min_x, list.min_y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(to_vec(list.width(), list.height()), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
    std::optional<std::size_t> chosen;
    bool close = false;
    if (ImGui::Begin("##harm-voicings", nullptr, flags)) voicing_list(list, entries, chosen, close);
    ImGui::End();
    ImGui::PopStyleVar(2);
    // The list goes away on a pick, on Escape or on another click of VOICINGS; a press elsewhere
    // leaves it open, unlike the backing list.
    if (close) memory.clear_flag(open_key);
    if (chosen) apply_voicing(c.setter, st, entries[*chosen]);
  }
  ImGui::PopID();
}

// ---- the page ----

void harmony_placement_page(const PageCall& c) {
  const StoredRect& area = c.rect;
  // With no area, or a NaN size, the whole page is skipped for the frame, the mirror follow at the
  // end included.
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  EditorState& st = c.st;
  const float L = area.min_x, T = area.min_y, R = area.max_x, B = area.max_y;
  // The voice panel is 236 wide, followed by a gap of 12. Right of it the bands start at T, T +
  // 40, T + 74 and T + 108, with 6 pixels between one and the next.
  const float X0 = L + 248.0f;
  const auto colours = harmony_voice_colours(theme_palette());
  std::size_t selected = shown_harmony_voice(st);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter p = window_painter();

  dl.AddRectFilled(to_vec(L, T), to_vec(L + 236.0f, B), col(Slot::screens, 150), 10.0f);
  harmony_voice_panel(c, {L + 8.0f, T + 8.0f, L + 228.0f, B - 8.0f}, selected, colours);
  harmony_mode_strip(c, {X0, T, R - 6.0f, T + 34.0f});

  // The voice buttons.
  const float U = harmony_voice_button_width(X0, R);
  ImGui::PushID("harm-voices");
  for (std::size_t i = 0; i < kHarmonyVoiceCount; ++i) {
    const float x = X0 + static_cast<float>(i) * (U + 4.0f);
    const StoredRect b{x, T + 40.0f, x + U, T + 68.0f};
    const std::string label = harmony_voice_button_label(st, i);
    const ButtonResponse resp = page_button(b, label, i == selected, colours[i]);
    // Drawn after the button so the bar stays on top: the voice's colour shows even when the
    // button is not the lit one.
    dl.AddRectFilled(to_vec(b.min_x + 6.0f, b.max_y - 4.0f), to_vec(b.max_x - 6.0f, b.max_y - 2.0f), col(colours[i]),
                     1.0f);
    if (!harmony_voice_on(st, i)) {
      const float my = (b.min_y + b.max_y) * 0.5f;
      dl.AddLine(to_vec(b.min_x + 8.0f, my), to_vec(b.max_x - 8.0f, my), col(Slot::text_dim), 1.0f);
    }
    const bool locked = harmony_voice_locked(st, i);
    if (locked) padlock_icon(dl, to_vec(b.max_x - 7.0f, b.min_y + 8.0f), slot_colour(Slot::highlight));
    if (resp.clicked) page_state<HarmonyPageState>(st).selected_harmony_voice = static_cast<std::uint8_t>(i);
    // Comes on top of the selection, so double-clicking a voice can both select it and switch it.
    if (double_clicked(resp)) toggle_harmony_voice(c.setter, st, i);
    if (resp.hovered) st.help_line = harmony_voice_button_help(i, locked);
  }
  ImGui::PopID();
  // Read again because a button may just have changed it. The placement area then shows the new
  // voice at once, while the voice panel, already drawn, follows on the next frame.
  selected = shown_harmony_voice(st);

  midi_chord_panel(c, {X0, T + 74.0f, R - 6.0f, T + 102.0f});

  // The placement area.
  const float V = T + 108.0f;
  ctclap::Param* p3d = param_by_id(st, "harm3d");
  // Decided before the room is drawn. The 3D switch sits inside room_area, so clicking it changes
  // the layout from the next frame.
  const bool three_d = p3d != nullptr && p3d->plain() >= 0.5;
  // Built once for both views, so the plan and the side view place the voices from the same values
  // even if the room writes a parameter in between.
  const auto dots = harmony_dots(st, colours);
  StoredRect room{X0, V, R, B};
  if (three_d) {
    dl.AddRectFilled(to_vec(X0, V), to_vec(R, B), col(Slot::screens), 10.0f);
    // The side view's box starts 150 pixels from the right edge, which leaves a gap of 6 beside
    // the narrowed room.
    room.max_x = R - 156.0f;
  }
  // The rows get the full right edge R rather than the room's. They end at V + 42 and the side
  // view's box begins at V + 48, so they can run above it.
  room_area(c, room, X0, V, R, dots, selected);
  if (three_d) height_view(c, R, V, B, dots, selected);

  const bool mirror = harmony_mirror_on(st);
  const ButtonResponse mb =
      page_button({R - 98.0f, V + 1.0f, R - 8.0f, V + 19.0f}, "MIRROR L/R", mirror, slot_colour(Slot::accent3));
  if (mb.hovered) st.help_line = harmony_mirror_help(mirror);
  if (mb.clicked) flip_harmony_mirror(st);

  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(p, kLeftCentre, "drag: X = left / right \u00b7 Y = front / behind", FontId{9.5f}, dim,
                 to_vec(X0 + 10.0f, B - 12.0f));
  // Anchored to the room's edge instead of R, so the hint stays on the plan when the side view is
  // open; that narrower plan also gets the shorter text.
  paint_text_str(p, kRightCentre,
                 three_d ? "scroll = louder / quieter \u00b7 right-click = off \u00b7 double-click = preset spot"
                         : "scroll on a dot = louder / quieter \u00b7 click = on \u00b7 right-click = off \u00b7 "
                           "double-click = preset spots",
                 FontId{9.5f}, dim, to_vec(room.max_x - 10.0f, B - 12.0f));

  // While motion runs, each frame asks for the next, so the picture keeps moving without any
  // input.
  if (harmony_motion_running(st)) c.frame.repaint_now();
  // Kept last so that it sees what the widgets wrote this frame. The click that flips MIRROR is
  // itself user input and is masked out, so switching it does not count as an edit that moves a
  // partner.
  follow_harmony_mirror(c.setter, st, !mb.clicked && user_acting(st));
}

}  // namespace kavo::editor
