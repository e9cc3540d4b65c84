/*
 * Converts between voice positions in -1..1 and points of the room view, in both directions, and
 * supplies the names and widths of the picker rows. room_geometry turns the view's rectangle into
 * a centre and scale; dot_place uses them to place a dot, and dragged_position runs the same
 * mapping backwards, so a change to the lift or the scaling in one must be matched in the other.
 * Nothing is kept between calls.
 */
#include "kavo/editor/pages/space/room_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kavo/dsp/timing.h"
#include "kavo/sections/space/room.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

namespace {

// std::clamp hands a NaN straight back, so values pass through here before they are clamped. An
// infinity also becomes 0, not the nearer limit.
float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The position kept inside the room: the walls' outline, else the field's -1..1 square.
ViewPoint kept_inside(std::size_t shape, float x, float y) {
  if (room_has_walls(shape)) {
    const auto p = sections::space::clamp_to_room(static_cast<std::uint32_t>(shape), x, y);
    return {p.x, p.y};
  }
  return {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
}

// How far up the view a dot at height z is drawn.
float lift(const RoomGeometry& g, float z) { return -0.3f * std::clamp(finite(z), -1.0f, 1.0f) * g.scale.y; }

}  // namespace

RoomGeometry room_geometry(const StoredRect& view, std::size_t shape) {
  const StoredRect inner{view.min_x + 28.0f, view.min_y + 58.0f, view.max_x - 28.0f, view.max_y - 30.0f};
  RoomGeometry g;
  g.c = {(inner.min_x + inner.max_x) * 0.5f, (inner.min_y + inner.max_y) * 0.5f};
  // A view too small for its margins still keeps a field of 32 x 32.
  const float hh = std::max(inner.height() * 0.5f, 16.0f);
  // hh is at least 16, so the upper limit is at least 28.8 and the clamp's bounds stay in order. A
  // 400 x 200 view leaves 344 x 112 inside the margins: hh is 56 and hw is cut from 172 to 100.8.
  // With a room both halves become 56.
  const float hw = std::clamp(inner.width() * 0.5f, 16.0f, 1.8f * hh);
  g.room = shape != kRoomOff;
  if (g.room) {
    const float s = std::min(hw, hh);
    g.half = {s, s};
    g.scale = {0.86f * s, 0.86f * s};
  } else {
    g.half = {hw, hh};
    g.scale = {0.9f * hw, 0.86f * hh};
  }
  return g;
}

DotPlace dot_place(const RoomGeometry& g, std::size_t shape, const PlacementDot& d) {
  DotPlace out;
  const ViewPoint pos = kept_inside(shape, finite(d.x), finite(d.y));
  out.base = g.at(pos.x, pos.y);
  out.dot = out.base;
  if (g.room) out.dot.y += lift(g, d.z);
  out.radius = 9.0f + 6.0f * std::clamp(finite(d.level), 0.0f, 1.0f);
  out.floor_spot = g.room && std::fabs(finite(d.z)) > 0.02f;
  return out;
}

RoomPosition dragged_position(const RoomGeometry& g, std::size_t shape, RoomPosition from, ViewPoint pointer,
                              bool shift, float dy) {
  RoomPosition out{finite(from.x), finite(from.y), std::clamp(finite(from.z), -1.0f, 1.0f)};
  if (g.room && shift) {
    // The inverse of lift, so the dot keeps pace with the pointer. dy grows downwards and is
    // therefore subtracted: with scale.y at 50, moving up 15 points raises z by 1.
    if (g.scale.y > 0.0f) out.z = std::clamp(out.z - finite(dy) / (0.3f * g.scale.y), -1.0f, 1.0f);
    return out;
  }
  const float h = g.room ? lift(g, out.z) : 0.0f;
  const float x = g.scale.x > 0.0f ? (pointer.x - g.c.x) / g.scale.x : 0.0f;
  // h is negative for a raised dot. Taking it off moves the pointer's point back down to the
  // floor, where y is measured; without this a raised dot would drift towards the front as it is
  // dragged.
  const float y = g.scale.y > 0.0f ? -((pointer.y - g.c.y) - h) / g.scale.y : 0.0f;
  const ViewPoint kept = kept_inside(shape, std::clamp(finite(x), -1.0f, 1.0f), std::clamp(finite(y), -1.0f, 1.0f));
  out.x = kept.x;
  out.y = kept.y;
  return out;
}

std::vector<std::string> upper_case_names(std::span<const std::string_view> names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string_view n : names) out.push_back(text::upper_case(n));
  return out;
}

std::vector<std::string> room_shape_names() {
  std::array<std::string_view, kRoomShapeCount> names{};
  for (std::size_t i = 0; i < names.size(); ++i)
    names[i] = sections::space::room_type_name(static_cast<std::uint32_t>(i));
  return upper_case_names(names);
}

std::vector<std::string> motion_path_names() { return upper_case_names(dsp::kVoiceMotionLabels); }
std::vector<std::string> motion_rate_names() { return upper_case_names(dsp::kMotionRateLabels); }

float motion_picker_width(float row_width, bool size_knob) {
  // Sets aside the 4 point gap, the rate picker's minimum of 64 and 50 for the knob. A row of 250
  // with a knob gives 132 here, which leaves motion_rate_width exactly 64.
  return std::clamp(row_width - 4.0f - 64.0f - (size_knob ? 50.0f : 0.0f), 96.0f, 150.0f);
}

float motion_rate_width(float row_width, float picker_width, bool size_knob) {
  return std::clamp(row_width - picker_width - 4.0f - (size_knob ? 50.0f : 0.0f), 64.0f, 100.0f);
}

std::string room_3d_help(bool on) {
  return fmt::format(
      "3D headphones {}: voices are placed all the way around your head. On headphones a voice in the lower half "
      "sounds behind you, and voices on the sides reach the far ear a moment later and duller, like a real room. "
      "Off = normal stereo panning (a voice behind you is only a bit darker). Best checked on headphones.",
      on ? "ON" : "OFF");
}

}  // namespace kavo::editor
