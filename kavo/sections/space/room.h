// Room placement: a small virtual room around the listener for the
// doubler's and the harmony's voices.
//
// Coordinates: the listener's head at the origin facing +y, x to the right,
// z up; positions are room units (-1..1) and become metres times half the
// room size.  Shapes are `RoomType` values 0 "Off" .. 6 "Star".
//
// Geometry (pure, any thread): room_outline, point_in_room, clamp_to_room,
// room_reflections, place_voice_in_room, depth_from_pan.
//
// Audio thread: one RoomVoice per voice, built with the engine by
// new_room_voice(fs) (allocates its ring).  Per sample the section calls
//   room_update(rv, type, size_m, x, y, z);             // cheap when unchanged
//   RoomOut o = room_voice_tick(rv, placement, is3d, y); // direct + reflections
// and adds rv.energy into its level compensation.  Neither allocates: the
// model keeps its at most twelve reflections inline.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections::space {

enum RoomType : std::uint32_t {
  kRoomOff = 0,
  kRoomOpenSpace = 1,
  kRoomCircle = 2,
  kRoomSquare = 3,
  kRoomRectangle = 4,
  kRoomTriangle = 5,
  kRoomStar = 6,
};

// Value text of a room type ("Off" .. "Star"); "" above 6.
const char* room_type_name(std::uint32_t type) noexcept;

struct RoomPoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct RoomPos {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline constexpr std::size_t kMaxReflections = 12;

struct Reflection {
  float delay = 0.0f;  // seconds after the direct sound
  float gain = 0.0f;
  float pan = 0.0f;  // -1 left .. 1 right
};

struct RoomModel {
  std::array<Reflection, kMaxReflections> reflections{};
  std::size_t count = 0;  // walls first, then floor, then ceiling
  float lateral = 0.0f;
  float front = 1.0f;
  float elevation = 0.0f;
  float direct_gain = 1.0f;
  float air_cutoff = 20000.0f;
  float distance = 0.3f;
};

std::vector<RoomPoint> room_outline(std::uint32_t type);
bool point_in_room(std::uint32_t type, float x, float y) noexcept;
RoomPoint clamp_to_room(std::uint32_t type, float x, float y) noexcept;
RoomModel room_reflections(std::uint32_t type, float size_m, float x, float y, float z) noexcept;
RoomPos place_voice_in_room(std::uint32_t type, int b, int c, int h, float p) noexcept;
float depth_from_pan(float p, float delay_ms) noexcept;

struct RoomTap {
  float delay = 1.0f;  // samples
  float gain = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
};

struct RoomVoice {
  dsp::DelayRing ring;
  float air_state = 0.0f;
  float air_coeff = 1.0f;
  dsp::Biquad elevation{};
  RoomModel model{};
  std::uint32_t cached_type = 0xFFFFFFFFu;
  float cached_size = 0.0f, cached_x = 0.0f, cached_y = 0.0f, cached_z = 0.0f;
  std::array<RoomTap, kMaxReflections> taps{};
  std::size_t tap_count = 0;
  float energy = 1.0f;
  float sample_rate = 48000.0f;
  float smooth = 1.0f;  // coefficient of the two reflection sums
  float refl_l = 0.0f, refl_r = 0.0f;
};

RoomVoice new_room_voice(float fs);
// Filter states, ring and smoothed sums to zero; the model is kept.
void reset_room_voice(RoomVoice& rv) noexcept;
void room_update(RoomVoice& rv, std::uint32_t type, float size_m, float x, float y, float z) noexcept;

struct RoomOut {
  dsp::StereoPair direct;
  dsp::StereoPair reflected;
};
// Pushes y into the ring; the direct sound goes through air, elevation shelf
// and direct gain, then the placement filter (pan = lateral, behind from the
// front value); the taps make the smoothed reflection pair.
RoomOut room_voice_tick(RoomVoice& rv, dsp::VoicePlacement& place, bool is3d, float y) noexcept;

}  // namespace kavo::sections::space
