/*
 * Draws the room view and the rows laid over it with Dear ImGui, and turns the pointer's work on
 * the dots into a RoomAction. room_view writes no parameter itself: it draws the plan, places the
 * dots, reads the pointer for each and returns what happened for the caller to apply. The rows and
 * the 3D switch do write their parameters, after recording an undo step. The code runs afresh each
 * frame inside a current ImGui window; a press or drag lasts between frames only through ImGui's
 * active item and the window's storage.
 */
#include "kavo/editor/pages/space/room_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/dsp/timing.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/sections/space/room.h"

namespace kavo::editor {

namespace {

ImVec2 vec(ViewPoint p) { return ImVec2(p.x, p.y); }
ImVec2 vec(float x, float y) { return ImVec2(x, y); }

constexpr Anchor kCentreBottom{Align::centre, Align::end};

// ---- the plan ----

void draw_plan(ImDrawList& dl, const RoomGeometry& g, std::size_t shape, const StoredRect& r,
               std::string_view centre_label) {
  const Painter painter = window_painter();
  const StoredRect f = g.field();
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::screens), 10.0f);
  dl.AddRectFilled(vec(f.min_x, f.min_y), vec(f.max_x, f.max_y), toolkit_colour(Slot::panels, 70));
  // The lines stand at the positions -1, -0.5, 0, 0.5 and 1, so they use the scale, not the
  // field's half-size; the outermost ones fall a little inside the field's edge.
  for (const float k : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
    const ImU32 line = toolkit_colour(Slot::edges, k == 0.0f ? 140 : 55);
    const float x = g.c.x + k * g.scale.x;
    const float y = g.c.y + k * g.scale.y;
    dl.AddLine(vec(x, f.min_y), vec(x, f.max_y), line, 1.0f);
    dl.AddLine(vec(f.min_x, y), vec(f.max_x, y), line, 1.0f);
  }
  dl.AddRect(vec(f.min_x, f.min_y), vec(f.max_x, f.max_y), toolkit_colour(Slot::edges, 120), 4.0f, 0, 1.0f);

  const auto outline = sections::space::room_outline(static_cast<std::uint32_t>(shape));
  // Fewer than three points make no outline, so such a shape gets no walls drawn.
  if (outline.size() > 2) {
    std::vector<ImVec2> pts;
    pts.reserve(outline.size());
    for (const auto& p : outline) pts.push_back(vec(g.at(p.x, p.y)));
    // AddConvexPolyFilled handles convex shapes only, and the star has inward corners, so it gets
    // its outline without a fill.
    if (shape != kRoomStar) {
      dl.AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), toolkit_colour(Slot::accent1, 14));
    }
    dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), toolkit_colour(Slot::accent1, 200), ImDrawFlags_Closed,
                   2.0f);
  } else if (shape == kRoomOpenSpace) {
    paint_text_str(painter, kRightTop, "OPEN SPACE: no walls", FontId{9.0f}, slot_colour(Slot::text_dim),
                   vec(f.max_x - 6.0f, f.min_y + 10.0f - 4.5f));
  }

  const FontId small{9.5f};
  const Colour dim = slot_colour(Slot::text_dim);
  if (g.room) {
    paint_text_str(painter, kCentreTop, "FRONT", small, dim, vec(g.c.x, f.min_y + 2.0f));
  } else {
    paint_text_str(painter, kCentreBottom, "FRONT", small, dim, vec(g.c.x, f.min_y - 2.0f));
  }
  paint_text_str(painter, kCentreTop, "BEHIND", small, dim, vec(g.c.x, f.max_y + 1.0f));
  paint_text_str(painter, kRightCentre, "L", small, dim, vec(f.min_x - 6.0f, g.c.y));
  paint_text_str(painter, kLeftCentre, "R", small, dim, vec(f.max_x + 6.0f, g.c.y));

  // The listener, facing the front.
  const ImVec2 c = vec(g.c);
  dl.AddCircleFilled(c, 15.0f, toolkit_colour(Slot::knob), 24);
  dl.AddCircle(c, 15.0f, toolkit_colour(Slot::text), 24, 2.0f);
  // Front is up in the view, so the nose is a triangle standing on the top of the circle and
  // pointing up.
  dl.AddTriangleFilled(vec(c.x - 4.0f, c.y - 15.0f), vec(c.x + 4.0f, c.y - 15.0f), vec(c.x, c.y - 21.0f),
                       toolkit_colour(Slot::text));
  paint_text_str(painter, kCentreCentre, centre_label, small, slot_colour(Slot::text), c);
}

void draw_dot(ImDrawList& dl, const DotPlace& at, const PlacementDot& d, bool selected) {
  const Colour k = d.on ? d.colour : slot_colour(Slot::text_dim);
  const ImVec2 p = vec(at.dot);
  // The floor spot and its stem are drawn before the dot so that the dot covers them. The spot is
  // a flattened ellipse, 0.9 by 0.35 of the radius, at the floor point; the stem joins it to the
  // lifted dot.
  if (at.floor_spot) {
    constexpr int kSteps = 20;
    std::array<ImVec2, kSteps> spot{};
    for (int j = 0; j < kSteps; ++j) {
      const float t = 2.0f * IM_PI * static_cast<float>(j) / kSteps;
      spot[static_cast<std::size_t>(j)] =
          vec(at.base.x + 0.9f * at.radius * std::cos(t), at.base.y + 0.35f * at.radius * std::sin(t));
    }
    dl.AddConvexPolyFilled(spot.data(), kSteps, IM_COL32(255, 255, 255, 120));
    dl.AddLine(vec(at.base), p, imgui_colour(d.colour, 140), 1.0f);
  }
  // The halo is wider than the dot and goes beneath it, leaving a 5 point ring visible.
  if (selected) dl.AddCircleFilled(p, at.radius + 5.0f, imgui_colour(k, 50), 24);
  dl.AddCircleFilled(p, at.radius, d.on ? imgui_colour(k) : toolkit_colour(Slot::panels), 24);
  if (selected) {
    dl.AddCircle(p, at.radius, toolkit_colour(Slot::text), 24, 2.5f);
  } else {
    dl.AddCircle(p, at.radius, imgui_colour(k), 24, 1.0f);
  }
  paint_text_str(window_painter(), kCentreCentre, d.label, FontId{9.0f},
                 slot_colour(d.on ? Slot::screens : Slot::text_dim), p);
}

// The pointer on one dot's hit square this frame. The press, drag and double press are kept in
// the window's storage under the dot's identity, so a drag outlives the pointer leaving it.
struct DotPointer {
  bool hovered = false;
  // True only in the frame the drag begins; `dragged` is true in that frame too.
  bool drag_started = false;
  // True in each frame the button is held once the drag has begun, and false in the frame it is
  // released.
  bool dragged = false;
  bool drag_stopped = false;
  // Reported on release, and only when the press never became a drag and the pointer is still on
  // the hit square.
  bool clicked = false;
  // Comes together with `clicked`, on the release of the second press.
  bool double_clicked = false;
  bool secondary = false;
};

// Works as a small state machine: a press makes the dot ImGui's active item, passing the drag
// threshold sets the stored drag flag, and the release reports either a drag's end or a click
// before giving the active item up. `hovered` is decided by the caller, so of several overlapping
// dots only one can take the press.
DotPointer dot_pointer(ImGuiID id, const StoredRect& hit, bool hovered) {
  ImGuiContext& g = *GImGui;
  const ImGuiIO& io = g.IO;
  ImGuiStorage* memory = ImGui::GetStateStorage();
  const ImGuiID dragging = ImHashStr("drag", 0, id);
  const ImGuiID double_press = ImHashStr("dbl", 0, id);
  DotPointer out;
  out.hovered = hovered;
  const ImRect bb(hit.min_x, hit.min_y, hit.max_x, hit.max_y);
  // A clipped item gets no press or drag handling in this frame; only `hovered` is reported.
  if (!ImGui::ItemAdd(bb, id)) return out;
  // The press is taken only while no other item is active, so a control already being held does
  // not lose the pointer to a dot.
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left) && g.ActiveId == 0) {
    ImGui::SetActiveID(id, g.CurrentWindow);
    ImGui::FocusWindow(g.CurrentWindow);
    memory->SetBool(dragging, false);
    // ImGui reports the double click only in the frame of the press, while the click is reported
    // on release, so the answer has to be stored until then.
    memory->SetBool(double_press, io.MouseDoubleClicked[0]);
  }
  if (g.ActiveId == id) {
    if (io.MouseDown[0]) {
      // A held press that has not passed ImGui's drag threshold reports nothing, so a slight
      // movement during a click does not move the voice.
      if (!memory->GetBool(dragging) && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        memory->SetBool(dragging, true);
        out.drag_started = true;
      }
      out.dragged = memory->GetBool(dragging);
    } else {
      // The end of a drag is reported wherever the pointer is, since the dot may have stopped at a
      // wall while the pointer went on.
      if (memory->GetBool(dragging)) {
        out.drag_stopped = true;
      } else if (bb.Contains(io.MousePos)) {
        out.clicked = true;
        out.double_clicked = memory->GetBool(double_press);
      }
      memory->SetBool(dragging, false);
      // Until the active item is cleared, the test for a new press above would refuse the other
      // dots.
      ImGui::ClearActiveID();
    }
  }
  out.secondary = hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  return out;
}

// ---- the pickers of the rows ----

// The compact picker over a choice parameter, registered for MIDI learn, the control menu and
// the badges; a pick writes the new choice with one undo step.
void value_picker(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, const StoredRect& box,
                  const std::vector<std::string>& names, std::size_t index, Colour colour) {
  const FrameEntries& entries = frame_entries(st);
  // The empty case is handled first because size() - 1 would wrap round to a huge index. Otherwise
  // an index past the end shows the last name.
  const std::string_view shown =
      names.empty() ? std::string_view() : std::string_view(names[std::min(index, names.size() - 1)]);
  // The parameter's address serves as the ID, so pickers for different parameters in one window do
  // not share ImGui state.
  ImGui::PushID(&p);
  const PickerResult r = editor::value_picker(box, shown, names, index, colour);
  ImGui::PopID();
  // The hooks run in each frame, before the return for an unchanged value, since MIDI learn and
  // the badges do not depend on a pick.
  entries.midi_learn_hook(st, p, r.field, box);
  entries.mod_badges(st, p, box);
  if (!r.changed) return;
  // The undo step has to come before the write, so that it can hold the choice from before the
  // pick.
  entries.record_history_step(st);
  set_param_normalized(st, setter, p, choice_normalized(static_cast<std::int32_t>(r.index), p.min(), p.max()));
}

bool pointer_over(const StoredRect& r) {
  // The flag keeps the test true while an item in the window is held, so the help line does not
  // vanish during a press.
  return ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y)) &&
         ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// A compact knob filling `r`'s width at its top-left, the layout's cursor left where it was.
void knob_at(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour colour, const StoredRect& r) {
  if (r.width() <= 1.0f) return;
  // The row is placed by rectangles while the knob is placed at ImGui's cursor, so the cursor is
  // moved there and put back; otherwise the widgets after the row would shift.
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::PushID(&p);
  knob(setter, st, p, colour, r.width());
  ImGui::PopID();
  ImGui::SetCursorScreenPos(cursor);
}

std::size_t choice_of(const ctclap::IntParam& p, std::size_t count) {
  return clamped_choice(static_cast<double>(p.value()), count);
}

}  // namespace

// Works in two passes. The first places the dots and finds the one under the pointer; the second
// draws them, reads the pointer and fills the action. The hit must be known before the second
// pass, or an earlier dot could take a press meant for a later one drawn over it.
std::optional<RoomAction> room_view(const StoredRect& r, std::string_view salt, std::span<const PlacementDot> dots,
                                    std::size_t selected, std::string_view centre_label, std::size_t shape) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const RoomGeometry g = room_geometry(r, shape);
  draw_plan(dl, g, shape, r, centre_label);

  // Places first, so the dot the pointer is over is the last one in order under it.
  constexpr std::size_t kMostDots = 16;
  std::array<DotPlace, kMostDots> places{};
  // Dots past the sixteenth are neither drawn nor given the pointer, which keeps `places` within
  // its bounds.
  const std::size_t n = std::min(dots.size(), kMostDots);
  std::optional<std::size_t> under;
  const bool window_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  for (std::size_t i = 0; i < n; ++i) {
    places[i] = dot_place(g, shape, dots[i]);
    const ViewPoint p = places[i].dot;
    // The hit square reaches 15 points each way whatever the dot's radius, so a quiet voice with a
    // radius of 9 is as easy to grab as a loud one. If dots 0 and 2 both lie under the pointer, 2
    // wins.
    if (window_hovered && std::fabs(mouse.x - p.x) <= 15.0f && std::fabs(mouse.y - p.y) <= 15.0f) under = i;
  }

  std::optional<RoomAction> out;
  const ImGuiIO& io = ImGui::GetIO();
  // The salt keeps the dot IDs of two views in one window apart. Both ends are passed because a
  // string_view need not end in a zero.
  ImGui::PushID(salt.data(), salt.data() + salt.size());
  for (std::size_t i = 0; i < n; ++i) {
    const PlacementDot& d = dots[i];
    const DotPlace& at = places[i];
    draw_dot(dl, at, d, i == selected);
    const StoredRect hit{at.dot.x - 15.0f, at.dot.y - 15.0f, at.dot.x + 15.0f, at.dot.y + 15.0f};
    // The dot's index is its identity, so a voice must keep its place in `dots` while it is
    // dragged.
    const DotPointer ptr = dot_pointer(ImGui::GetCurrentWindow()->GetID(static_cast<int>(i)), hit, under == i);
    if (ptr.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    RoomAction a;
    a.voice = static_cast<int>(i);
    RoomPosition pos{d.x, d.y, d.z};
    // Without a drag the action carries the position the dot was given. On release the vertical
    // movement is passed as 0, so letting go with Shift held in a room does not change the height
    // once more.
    if (ptr.drag_started || ptr.dragged || ptr.drag_stopped) {
      pos = dragged_position(g, shape, pos, {io.MousePos.x, io.MousePos.y}, io.KeyShift,
                             ptr.dragged ? io.MouseDelta.y : 0.0f);
    }
    a.x = pos.x;
    a.y = pos.y;
    a.z = pos.z;
    // The wheel counts as one step per frame in either direction, however far it turned; a value
    // that is not finite is ignored.
    if (ptr.hovered && io.MouseWheel != 0.0f && std::isfinite(io.MouseWheel))
      a.wheel = io.MouseWheel > 0.0f ? 1.0f : -1.0f;
    a.drag_started = ptr.drag_started;
    a.dragged = ptr.dragged;
    a.drag_stopped = ptr.drag_stopped;
    a.clicked = ptr.clicked;
    a.double_clicked = ptr.double_clicked;
    a.toggle = ptr.secondary;
    // Hovering alone is no action, so the result stays empty in frames where nothing was pressed,
    // dragged, released or scrolled.
    if (a.drag_started || a.dragged || a.drag_stopped || a.clicked || a.double_clicked || a.toggle || a.wheel != 0.0f)
      out = a;
  }
  ImGui::PopID();
  return out;
}

void room_3d_switch(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& on, const StoredRect& r) {
  const bool is_on = on.plain() >= 0.5;
  const ButtonResponse b = rect_button(r, is_on ? "3D: ON" : "3D: OFF", is_on, slot_colour(Slot::accent1));
  frame_entries(st).midi_learn_hook(st, on, b, r);
  if (b.hovered) st.help_line = room_3d_help(is_on);
  if (!b.clicked) return;
  record_history_step(st);
  set_param_normalized(st, setter, on, is_on ? 0.0f : 1.0f);
}

void room_row(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& room, ctclap::Param& size,
              const StoredRect& r) {
  // The shape is read before the picker runs, so after a pick the picker's width and the size knob
  // follow in the next frame.
  const std::size_t shape = choice_of(room, kRoomShapeCount);
  const StoredRect box{r.min_x, r.min_y, r.min_x + room_picker_width(r.width(), shape), r.max_y};
  value_picker(setter, st, room, box, room_shape_names(), shape, slot_colour(Slot::accent1));
  if (pointer_over(box)) st.help_line = kRoomHelp;
  if (shape > 0) knob_at(setter, st, size, slot_colour(Slot::accent1), {box.max_x + 4.0f, r.min_y, r.max_x, r.max_y});
}

void motion_row(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& motion, ctclap::IntParam& rate,
                ctclap::Param* size, const StoredRect& r) {
  const std::size_t path = choice_of(motion, dsp::kVoiceMotionCount);
  const float w = motion_picker_width(r.width(), size != nullptr);
  const StoredRect box{r.min_x, r.min_y, r.min_x + w, r.max_y};
  value_picker(setter, st, motion, box, motion_path_names(), path, slot_colour(Slot::accent2));
  if (pointer_over(box)) st.help_line = kMotionHelp;
  // Path 0 has no movement, so neither the rate picker nor the size knob is shown for it.
  if (path == 0) return;
  const float rw = motion_rate_width(r.width(), w, size != nullptr);
  const StoredRect rate_box{box.max_x + 4.0f, r.min_y, box.max_x + 4.0f + rw, r.max_y};
  value_picker(setter, st, rate, rate_box, motion_rate_names(), choice_of(rate, dsp::kMotionRateCount),
               slot_colour(Slot::accent2));
  if (pointer_over(rate_box)) st.help_line = kMotionSpeedHelp;
  if (size != nullptr) {
    // The 4 point gap and 46 point knob fill the 50 that the width functions set aside. In a row
    // of 300 the picker takes 150 and the rate 96, so the knob ends exactly at 300.
    knob_at(setter, st, *size, slot_colour(Slot::accent2),
            {rate_box.max_x + 4.0f, r.min_y, rate_box.max_x + 50.0f, r.max_y});
  }
}

void padlock_icon(ImDrawList& dl, ImVec2 centre, Colour colour) {
  const ImU32 c = imgui_colour(colour);
  dl.AddCircle(vec(centre.x, centre.y - 1.5f), 2.3f, c, 12, 1.2f);
  // The body is drawn over the lower part of the ring, so only the upper arc shows as the shackle.
  dl.AddRectFilled(vec(centre.x - 3.5f, centre.y + 1.5f - 2.5f), vec(centre.x + 3.5f, centre.y + 1.5f + 2.5f), c, 1.0f);
}

}  // namespace kavo::editor
