/*
 * Builds the outlines of the virtual room shapes, places voices in them and turns a voice position
 * into a direct sound plus delayed reflections. The geometry functions keep no state and rebuild
 * the outline on each call. room_update runs room_reflections when an input has changed and turns
 * the result into filter coefficients and taps held in the RoomVoice; room_voice_tick then plays
 * them sample by sample. new_room_voice comes first, since the ring length and the coefficients
 * depend on its sample rate, and room_update has to precede the tick that should hear a change.
 */
#include "kavo/sections/space/room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/sections/space/safe_values.h"

namespace kavo::sections::space {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The circle's 32 points fill this exactly. The add in outline_of does not check bounds, so a
// shape with more points needs a larger value.
constexpr std::size_t kMaxOutline = 32;

struct Outline {
  std::array<RoomPoint, kMaxOutline> p{};
  std::size_t n = 0;
};

// Tips sit at even indices and inner corners at odd ones; place_voice_in_room steps by two to pick
// the tips, so keep the alternation.
constexpr std::array<RoomPoint, 10> kStar{{{0.0f, 1.0f},
                                           {0.2704f, 0.3721f},
                                           {0.9511f, 0.309f},
                                           {0.4375f, -0.1421f},
                                           {0.5878f, -0.809f},
                                           {0.0f, -0.46f},
                                           {-0.5878f, -0.809f},
                                           {-0.4375f, -0.1421f},
                                           {-0.9511f, 0.309f},
                                           {-0.2704f, 0.3721f}}};

// Corners run clockwise and callers join the last to the first. Off, Open Space and unknown types
// give an empty outline, which inside treats as unbounded.
Outline outline_of(std::uint32_t type) noexcept {
  Outline o;
  auto add = [&o](float x, float y) { o.p[o.n++] = {x, y}; };
  switch (type) {
    case kRoomCircle:
      for (int k = 0; k < 32; ++k) {
        const double a = k * 2.0 * std::numbers::pi / 32.0;
        add(static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a)));
      }
      break;
    case kRoomSquare:
      add(-1, 1), add(1, 1), add(1, -1), add(-1, -1);
      break;
    case kRoomRectangle:
      add(-1, 0.62f), add(1, 0.62f), add(1, -0.62f), add(-1, -0.62f);
      break;
    case kRoomTriangle:
      add(0, 1), add(0.98f, -0.72f), add(-0.98f, -0.72f);
      break;
    case kRoomStar:
      for (const RoomPoint& q : kStar) add(q.x, q.y);
      break;
    default:
      break;
  }
  return o;
}

// Counts the edges crossed by a ray running from the point towards +x; an odd count means inside.
bool inside(const Outline& o, float x, float y) noexcept {
  if (o.n < 3) return true;
  bool in = false;
  for (std::size_t i = 0, j = o.n - 1; i < o.n; j = i++) {
    const RoomPoint a = o.p[i], b = o.p[j];
    // The first test holds only when the edge's ends lie on different sides of y, so the divisor
    // b.y - a.y is not zero.
    if ((y < a.y) != (y < b.y) && x < (y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

inline float cross(float ax, float ay, float bx, float by) noexcept { return ax * by - ay * bx; }

}  // namespace

const char* room_type_name(std::uint32_t type) noexcept {
  static constexpr const char* kNames[] = {"Off", "Open Space", "Circle", "Square", "Rectangle", "Triangle", "Star"};
  return type < 7 ? kNames[type] : "";
}

std::vector<RoomPoint> room_outline(std::uint32_t type) {
  const Outline o = outline_of(type);
  return {o.p.begin(), o.p.begin() + static_cast<std::ptrdiff_t>(o.n)};
}

bool point_in_room(std::uint32_t type, float x, float y) noexcept { return inside(outline_of(type), x, y); }

// A point inside is returned as it is. One outside moves to the nearest point of the outline and
// is then scaled by 0.97 towards the centre, off the wall: in the rectangle (0, 1) lands on (0,
// 0.62) and becomes (0, 0.6014).
RoomPoint clamp_to_room(std::uint32_t type, float x, float y) noexcept {
  x = clampf(x, -1.0f, 1.0f, 0.0f);
  y = clampf(y, -1.0f, 1.0f, 0.0f);
  const Outline o = outline_of(type);
  if (inside(o, x, y)) return {x, y};
  RoomPoint best{x, y};
  float best_d = INFINITY;
  for (std::size_t i = 0; i < o.n; ++i) {
    const RoomPoint a = o.p[i], b = o.p[(i + 1) % o.n];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // Holding t to 0..1 keeps the candidate on the edge itself and not on its extension past a
    // corner.
    const float t = len2 > 0.0f ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    const RoomPoint c{a.x + t * dx, a.y + t * dy};
    const float d = (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  return {best.x * 0.97f, best.y * 0.97f};
}

// Mirrors the voice in each wall, the floor and the ceiling, and treats each mirror image as a
// delayed, quieter source. Off and Open Space get no reflections, but their direct sound still
// follows distance and direction.
RoomModel room_reflections(std::uint32_t type, float size_m, float x, float y, float z) noexcept {
  RoomModel m;
  const float size = clampf(size_m, 2.0f, 60.0f, 10.0f);
  const float half = size / 2.0f;
  // Ceiling height above the listener's head: a 10 m room gives 3.4 - 1.6 = 1.8 m.
  const float hc = std::clamp(size * 0.34f, 2.4f, 20.0f) - 1.6f;
  const RoomPoint c = clamp_to_room(type, x, y);
  z = clampf(z, -1.0f, 1.0f, 0.0f);
  const float X = c.x * half, Y = c.y * half;
  const float Z = z >= 0.0f ? z * hc : z * 1.6f * 0.95f;
  const float r = std::sqrt(X * X + Y * Y);
  const float azimuth = std::atan2(X, Y);
  const float elevation = std::atan2(Z, std::max(r, 0.001f));
  // The floor of 0.3 m keeps the divisions by D finite when the voice sits on the listener's head.
  const float D = std::max(std::sqrt(Z * Z + r * r), 0.3f);
  const float g = std::min(std::max(0.25f * half, 0.5f) / D, 1.0f);

  auto add = [&m](float delay, float gain, float pan) {
    // Reflections past the twelfth are dropped, so the order of the add calls decides which ones
    // stay.
    if (m.count < kMaxReflections) m.reflections[m.count++] = {delay, gain, pan};
  };
  if (type != kRoomOff && type != kRoomOpenSpace) {
    const Outline o = outline_of(type);
    for (std::size_t i = 0; i < o.n; ++i) {
      const float ax = o.p[i].x * half, ay = o.p[i].y * half;
      const float bx = o.p[(i + 1) % o.n].x * half, by = o.p[(i + 1) % o.n].y * half;
      const float ex = bx - ax, ey = by - ay;
      const float len2 = ex * ex + ey * ey;
      if (len2 < 1e-6f) continue;
      // t is left unclamped here because the mirror needs the foot of the perpendicular on the
      // whole wall line.
      const float t = ((X - ax) * ex + (Y - ay) * ey) / len2;
      const float ix = 2.0f * (ax + t * ex) - X, iy = 2.0f * (ay + t * ey) - Y;
      const float cr = cross(ix, iy, ex, ey);
      if (std::fabs(cr) < 1e-6f) continue;
      // s is where the line from listener to image meets the wall, u how far along the wall that
      // is. Outside 0..1 for either, the bounce misses this wall segment.
      const float s = cross(ax, ay, ex, ey) / cr;
      const float u = ((s * ix - ax) * ex + (s * iy - ay) * ey) / len2;
      if (s < 0.0f || s > 1.0f || u < 0.0f || u > 1.0f) continue;
      const float L = std::sqrt(ix * ix + iy * iy + Z * Z);
      // In a 10 m square with the voice at (0, 0.5, 0), D is 2.5 m and the front wall's image is
      // 7.5 m away, so the delay is 5 / 343, about 14.6 ms.
      add(std::max(L - D, 0.0f) / 343.0f, D / L * 0.55f * g, std::sin(std::atan2(ix, iy)));
    }
    // Mirror image in the plane 1.6 m below the head, since 2 * -1.6 = -3.2.
    const float zf = -3.2f - Z;
    const float lf = std::max(std::sqrt(zf * zf + r * r), D);
    add((lf - D) / 343.0f, D / lf * 0.5f * g, 0.8f * std::sin(azimuth));
    const float zc = 2.0f * hc - Z;
    const float lc = std::max(std::sqrt(zc * zc + r * r), D);
    add((lc - D) / 343.0f, D / lc * 0.4f * g, 0.8f * std::sin(azimuth));
  }
  m.lateral = std::cos(elevation) * std::sin(azimuth);
  m.front = std::cos(azimuth);
  m.elevation = std::clamp(elevation / (kPi / 2.0f), -1.0f, 1.0f);
  m.direct_gain = g;
  m.air_cutoff = std::clamp(20000.0f / (D / 25.0f + 1.0f), 4000.0f, 20000.0f);
  m.distance = D;
  return m;
}

// Chooses a start position from the voice index b, the count c, the sign of h and the pan p; which
// of them matter depends on the shape. The final clamp keeps the result inside the outline.
RoomPos place_voice_in_room(std::uint32_t type, int b, int c, int h, float p) noexcept {
  p = finite_or(p, 0.0f);
  b = std::max(b, 0);
  float x = 0.0f, y = 0.0f;
  switch (type) {
    case kRoomCircle: {
      const double a = (b + 0.5) / std::max(c, 1) * 2.0 * std::numbers::pi - 0.47123894;
      x = static_cast<float>(0.72 * std::sin(a));
      y = static_cast<float>(0.72 * std::cos(a));
      break;
    }
    case kRoomRectangle:
      x = std::clamp(p, -0.9f, 0.9f);
      y = 0.38f;
      break;
    case kRoomSquare:
    case kRoomTriangle:
    case kRoomStar: {
      const Outline o = outline_of(type);
      std::array<RoomPoint, 2 * kMaxOutline> spots{};
      std::size_t n = 0;
      if (type == kRoomStar) {
        for (std::size_t i = 0; i < o.n; i += 2) spots[n++] = o.p[i];
      } else {
        for (std::size_t i = 0; i < o.n; ++i) spots[n++] = o.p[i];
        for (std::size_t i = 0; i < o.n; ++i) {
          const RoomPoint a = o.p[i], q = o.p[(i + 1) % o.n];
          spots[n++] = {(a.x + q.x) / 2.0f, (a.y + q.y) / 2.0f};
        }
      }
      // Voices beyond the number of spots start over on a smaller copy of the shape. In the
      // square, with 8 spots, b = 9 takes corner 1 at tier 1, scaled by 0.55 * 0.75 = 0.4125.
      const auto k = static_cast<std::size_t>(b) % n;
      const auto tier = static_cast<float>(static_cast<std::size_t>(b) / n);
      const float scale = std::max(1.0f - 0.45f * tier, 0.2f) * (type == kRoomStar ? 0.8f : 0.75f);
      x = spots[k].x * scale;
      y = spots[k].y * scale;
      break;
    }
    default:
      x = std::clamp(p, -1.0f, 1.0f);
      // Centred voices stand furthest ahead: y is 0.75 at x = 0 and 0.35 at either side.
      y = 0.35f + 0.4f * (1.0f - std::fabs(x));
      break;
  }
  const float z = h > 0 ? 0.3f : (h < 0 ? -0.2f : 0.0f);
  const RoomPoint q = clamp_to_room(type, x, y);
  return {q.x, q.y, z};
}

// Depth is largest in the centre and falls to about 0 at full pan. A 10 ms delay at centre gives
// (3.43 + 1.5) / 10 = 0.493.
float depth_from_pan(float p, float delay_ms) noexcept {
  const float d = std::max(finite_or(delay_ms, 0.0f), 0.0f);
  const float scale = std::clamp((d * 0.343f + 1.5f) / 10.0f, 0.15f, 1.0f);
  return std::clamp(std::cos(clampf(p, -1.0f, 1.0f, 0.0f) * kPi / 2.0f) * scale, -1.0f, 1.0f);
}

RoomVoice new_room_voice(float fs) {
  RoomVoice rv;
  rv.sample_rate = fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f;
  rv.ring = dsp::DelayRing(static_cast<std::size_t>(0.4f * rv.sample_rate) + 8);
  rv.smooth = 1.0f - std::exp(-2.0f * kPi * 6000.0f / rv.sample_rate);
  return rv;
}

// The cache key stays too, so an unchanged room_update still returns early with valid taps.
void reset_room_voice(RoomVoice& rv) noexcept {
  rv.ring.clear();
  rv.air_state = 0.0f;
  rv.elevation.s1 = rv.elevation.s2 = 0.0f;
  rv.refl_l = rv.refl_r = 0.0f;
}

void room_update(RoomVoice& rv, std::uint32_t type, float size_m, float x, float y, float z) noexcept {
  // Non-finite positions are taken as the centre before the cache compare,
  // so a host sending NaN does not recompute the room every sample.
  size_m = finite_or(size_m, 10.0f);
  x = finite_or(x, 0.0f);
  y = finite_or(y, 0.0f);
  z = finite_or(z, 0.0f);
  if (type == rv.cached_type && size_m == rv.cached_size && x == rv.cached_x && y == rv.cached_y && z == rv.cached_z)
    return;
  rv.cached_type = type;
  rv.cached_size = size_m;
  rv.cached_x = x;
  rv.cached_y = y;
  rv.cached_z = z;
  rv.model = room_reflections(type, size_m, x, y, z);
  const float fs = rv.sample_rate;
  rv.air_coeff = 1.0f - std::exp(-2.0f * kPi * rv.model.air_cutoff / fs);
  dsp::biquad_high_shelf(rv.elevation, fs, 7000.0f, 4.0f * rv.model.elevation);
  rv.tap_count = std::min(rv.model.count, kMaxReflections);
  float energy = rv.model.direct_gain * rv.model.direct_gain;
  // Stopping short of the ring's end leaves space for the neighbouring samples of the cubic read.
  const float max_delay = static_cast<float>(rv.ring.size() - 4);
  for (std::size_t i = 0; i < rv.tap_count; ++i) {
    const Reflection& f = rv.model.reflections[i];
    const float p = std::clamp(f.pan, -1.0f, 1.0f);
    // The squares of the two pan gains add up to 1, so a tap's power is simply its gain squared,
    // as summed into energy.
    rv.taps[i] = {std::clamp(f.delay * fs, 1.0f, max_delay), f.gain, std::cos((p + 1.0f) * kPi / 4.0f),
                  std::sin((p + 1.0f) * kPi / 4.0f)};
    energy += f.gain * f.gain;
  }
  rv.energy = energy;
}

RoomOut room_voice_tick(RoomVoice& rv, dsp::VoicePlacement& place, bool is3d, float y) noexcept {
  y = finite_or(y, 0.0f);
  // Pushed even without taps, so the ring already holds recent sound when a room is switched on.
  rv.ring.push(y);
  rv.air_state += (y - rv.air_state) * rv.air_coeff;
  const float d = dsp::biquad_tick(rv.elevation, rv.air_state) * rv.model.direct_gain;
  const float behind = std::clamp(0.5f - 0.5f * rv.model.front, 0.0f, 1.0f);
  RoomOut out;
  out.direct = dsp::voice_placement_tick(place, is3d, d, rv.model.lateral, behind, 0.0f);
  float sl = 0.0f, sr = 0.0f;
  for (std::size_t i = 0; i < rv.tap_count; ++i) {
    const RoomTap& t = rv.taps[i];
    const float v = dsp::delay_read_cubic(rv.ring, t.delay) * t.gain;
    sl += v * t.left;
    sr += v * t.right;
  }
  // Smoothing the sums rounds off the jump when room_update moves the taps between two samples.
  rv.refl_l += (sl - rv.refl_l) * rv.smooth;
  rv.refl_r += (sr - rv.refl_r) * rv.smooth;
  out.reflected = {rv.refl_l, rv.refl_r};
  return out;
}

}  // namespace kavo::sections::space
