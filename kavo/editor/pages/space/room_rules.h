// The geometry of the room view and the texts and widths of the rows laid over it: where the
// field, the listener and each voice's dot sit in the view's rectangle, where a dragged dot
// goes, and the names the ROOM and MOTION pickers show. Shared by the DOUBLER and HARMONY
// pages. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// One voice as a page hands it to the room view. Positions are -1..1: x across (right
// positive), y front (positive) / behind, z height; `level` 0..1 sets the dot's size.
struct PlacementDot {
  std::string_view label;
  float x = 0.0f;
  float level = 0.0f;
  Colour colour{};
  float y = 0.0f;
  float z = 0.0f;
  bool on = false;
};

// Room shapes as the room parameter holds them.
inline constexpr std::size_t kRoomShapeCount = 7;
inline constexpr std::size_t kRoomOff = 0;
inline constexpr std::size_t kRoomOpenSpace = 1;
inline constexpr std::size_t kRoomStar = 6;
// Off and Open Space have no walls; every other shape keeps its voices inside its outline.
inline bool room_has_walls(std::size_t shape) { return shape > kRoomOpenSpace && shape < kRoomShapeCount; }

struct ViewPoint {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const ViewPoint&) const = default;
};

// The plan inside the view's rectangle: centre c, half-size of the field, and the scale that
// takes a -1..1 position to points. With a room the field is square.
struct RoomGeometry {
  ViewPoint c;
  ViewPoint half;
  ViewPoint scale;
  bool room = false;

  StoredRect field() const { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }
  // A position (y up) as a point of the view (y down).
  ViewPoint at(float x, float y) const { return {c.x + x * scale.x, c.y - y * scale.y}; }
};
RoomGeometry room_geometry(const StoredRect& view, std::size_t shape);

// Where dot `d` is drawn: its floor point `base` (kept inside the walls or the field), the dot
// itself lifted by its height when there is a room, its radius, and whether the height is
// shown with a floor spot. Values that are not numbers read as 0.
struct DotPlace {
  ViewPoint base;
  ViewPoint dot;
  float radius = 9.0f;
  bool floor_spot = false;
};
DotPlace dot_place(const RoomGeometry& g, std::size_t shape, const PlacementDot& d);

// The position a drag gives a dot that was at `from` (x, y, z) with the pointer at `pointer`:
// Shift in a room changes only the height by the pointer's vertical movement `dy`; otherwise
// the pointer's point becomes the position (the lift taken off), kept inside the walls.
struct RoomPosition {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
RoomPosition dragged_position(const RoomGeometry& g, std::size_t shape, RoomPosition from, ViewPoint pointer,
                              bool shift, float dy);

// ---- the rows over the view ----

// The names of a list upper-cased, as the pickers show them.
std::vector<std::string> upper_case_names(std::span<const std::string_view> names);
// The three lists, upper-cased: room shapes, motion paths, motion rates.
std::vector<std::string> room_shape_names();
std::vector<std::string> motion_path_names();
std::vector<std::string> motion_rate_names();

// The widths of the MOTION row's pickers in a row `row_width` wide; `size_knob` when the row
// carries a motion-size knob.
float motion_picker_width(float row_width, bool size_knob);
float motion_rate_width(float row_width, float picker_width, bool size_knob);

std::string room_3d_help(bool on);
inline constexpr std::string_view kRoomHelp =
    "ROOM: put the voices in a real room. Pick its shape (circle, square, rectangle, triangle, star) or OPEN SPACE "
    "(no walls). Where a voice stands sets its direction, how far it is (farther = quieter, duller) and the "
    "reflections off each wall, floor and ceiling. Shift+drag a dot = height. OFF = the plain X / Y field.";
inline constexpr std::string_view kMotionHelp =
    "MOTION: the voices move around you in time with the song. ORBIT / ORBIT BACK = round you at their distance "
    "\u00b7 SWEEP = left-right \u00b7 FRONT-BACK \u00b7 RISE & FALL = up and down (turn 3D on to see the height "
    "view) \u00b7 FIGURE 8 \u00b7 SPIRAL = round and in-out \u00b7 DRIFT = slow wandering. Each voice starts at its "
    "own place on the path. STILL = no movement.";
inline constexpr std::string_view kMotionSpeedHelp =
    "MOTION SPEED: one trip round the path takes this long (synced to the song's tempo).";

}  // namespace kavo::editor
