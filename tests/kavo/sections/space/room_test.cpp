/*
 * Checks the room model against geometry worked out by hand: outlines, inside tests and clamping,
 * wall and floor reflections, default voice positions and the depth taken from pan. Positions are
 * fractions of half the room size, with the listener at the origin and positive y in front. The
 * last test joins the parts: room_update turns a position into a model and its delay taps, and
 * room_voice_tick then plays a voice through them, so the update has to come first.
 */
#include "kavo/sections/space/room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "fixture.h"

namespace kavo::sections::space {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

TEST(RoomGeometry, OutlinesAndNames) {
  struct Case {
    std::uint32_t type;
    const char* name;
    std::size_t points;
  };
  const Case cases[] = {{kRoomOff, "Off", 0},
                        {kRoomOpenSpace, "Open Space", 0},
                        {kRoomCircle, "Circle", 32},
                        {kRoomSquare, "Square", 4},
                        {kRoomRectangle, "Rectangle", 4},
                        {kRoomTriangle, "Triangle", 3},
                        {kRoomStar, "Star", 10},
                        {7, "", 0}};
  for (const Case& c : cases) {
    EXPECT_STREQ(room_type_name(c.type), c.name);
    // Off, Open Space and the unknown type 7 have no walls and give an empty outline, so the loop
    // over the points is skipped for them.
    const auto o = room_outline(c.type);
    ASSERT_EQ(o.size(), c.points) << c.name;
    for (const RoomPoint& p : o) {
      EXPECT_LE(std::fabs(p.x), 1.0f + 1e-6f);
      EXPECT_LE(std::fabs(p.y), 1.0f + 1e-6f);
    }
  }
  const auto circle = room_outline(kRoomCircle);
  EXPECT_FLOAT_EQ(circle[0].y, 1.0f);
  EXPECT_GT(circle[1].x, 0.0f);  // clockwise, x increasing first
}

TEST(RoomGeometry, PointInRoomAndClamp) {
  EXPECT_TRUE(point_in_room(kRoomSquare, 0.5f, -0.5f));
  EXPECT_FALSE(point_in_room(kRoomRectangle, 0.0f, 0.8f));
  EXPECT_TRUE(point_in_room(kRoomOpenSpace, 5.0f, 5.0f));
  EXPECT_FALSE(point_in_room(kRoomStar, 0.7f, 0.7f));

  const RoomPoint in = clamp_to_room(kRoomTriangle, 0.0f, 0.0f);
  // A point already inside comes back unchanged, without the 0.97 pull that a clamped point gets.
  EXPECT_EQ(in.x, 0.0f);
  EXPECT_EQ(in.y, 0.0f);
  // (0.9, 0.9) is nearest to the right edge (0, 1)-(0.98, -0.72).
  const float dx = 0.98f, dy = -1.72f;
  // Projects the point onto the edge: t = 1.054 / 3.919 = 0.269, which gives (0.264, 0.537) on the
  // wall. Scaling by 0.97 moves it towards the centre to about (0.256, 0.521), so it tests as
  // inside and not as on the boundary.
  const float t = (0.9f * dx + (0.9f - 1.0f) * dy) / (dx * dx + dy * dy);
  const RoomPoint c = clamp_to_room(kRoomTriangle, 0.9f, 0.9f);
  EXPECT_NEAR(c.x, t * dx * 0.97f, 1e-5f);
  EXPECT_NEAR(c.y, (1.0f + t * dy) * 0.97f, 1e-5f);
  EXPECT_TRUE(point_in_room(kRoomTriangle, c.x, c.y));
  // Open Space only clamps to the unit square.
  const RoomPoint o = clamp_to_room(kRoomOpenSpace, 3.0f, -2.0f);
  EXPECT_EQ(o.x, 1.0f);
  EXPECT_EQ(o.y, -1.0f);
}

TEST(RoomReflections, SquareFrontWallExample) {
  // A 10 m room has its front wall 5 m away, and y = 0.5 puts the voice at 2.5 m. Mirrored in that
  // wall it sits at 10 - 2.5 = 7.5 m, so the echo travels 5 m further than the direct sound.
  const RoomModel m = room_reflections(kRoomSquare, 10.0f, 0.0f, 0.5f, 0.0f);
  EXPECT_NEAR(m.distance, 2.5f, 1e-5f);
  EXPECT_NEAR(m.direct_gain, 0.5f, 1e-6f);
  EXPECT_NEAR(m.front, 1.0f, 1e-6f);
  EXPECT_NEAR(m.lateral, 0.0f, 1e-6f);
  // Stops the test before the m.count - 2 index below could wrap round on a short list.
  ASSERT_GE(m.count, 3u);
  // The first edge is the front wall.
  EXPECT_NEAR(m.reflections[0].delay, 5.0f / 343.0f, 1e-6f);
  EXPECT_NEAR(m.reflections[0].gain, 2.5f / 7.5f * 0.55f * 0.5f, 1e-6f);
  EXPECT_NEAR(m.reflections[0].pan, 0.0f, 1e-6f);
  // Floor and ceiling close the list.
  const Reflection floor = m.reflections[m.count - 2];
  // The floor path is the hypotenuse of 3.2 m down and 2.5 m across, about 4.06 m. The echo is
  // thus some 4.6 ms late, with a gain of about 0.154.
  const float lf = std::sqrt(3.2f * 3.2f + 2.5f * 2.5f);
  EXPECT_NEAR(floor.delay, (lf - 2.5f) / 343.0f, 1e-6f);
  EXPECT_NEAR(floor.gain, 2.5f / lf * 0.5f * 0.5f, 1e-6f);
  for (std::size_t i = 0; i < m.count; ++i) {
    EXPECT_GE(m.reflections[i].delay, 0.0f);
    EXPECT_LE(m.reflections[i].gain, 0.55f * m.direct_gain);
  }
}

TEST(RoomReflections, EdgeCases) {
  // At the listener's own position the distance is held at 0.3 m and the gain at 1, so nothing
  // divides by zero.
  const RoomModel at_head = room_reflections(kRoomSquare, 10.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(at_head.distance, 0.3f, 1e-6f);
  EXPECT_EQ(at_head.direct_gain, 1.0f);
  // Without walls there is no floor or ceiling echo either: the list is empty.
  EXPECT_EQ(room_reflections(kRoomOpenSpace, 10.0f, 0.3f, 0.3f, 0.5f).count, 0u);
  EXPECT_EQ(room_reflections(kRoomOff, 10.0f, 0.3f, 0.3f, 0.5f).count, 0u);
  // Near the centre nearly every one of the 32 walls reflects: walls fill the list.
  const RoomModel circle = room_reflections(kRoomCircle, 20.0f, 0.0f, 0.05f, 0.0f);
  ASSERT_EQ(circle.count, kMaxReflections);
  // The voice is 0.5 m away, so a floor echo would lag by only about 2.7 m, while the walls, 10 m
  // off, lag by far more than 15 m.
  EXPECT_GT(circle.reflections[kMaxReflections - 1].delay * 343.0f, 15.0f);  // a wall, not the floor
  // Sizes clamp to 2..60 m; a voice behind reads front -1.
  const RoomModel big = room_reflections(kRoomSquare, 500.0f, 0.0f, -0.5f, 0.0f);
  // 500 m clamps to 60 m, so half the room is 30 m and y = -0.5 is 15 m. The air cutoff below is
  // then 20000 / 1.6 = 12500 Hz.
  EXPECT_NEAR(big.distance, 15.0f, 1e-4f);
  EXPECT_NEAR(big.front, -1.0f, 1e-5f);
  EXPECT_NEAR(big.air_cutoff, 20000.0f / (15.0f / 25.0f + 1.0f), 0.1f);
  const RoomModel up = room_reflections(kRoomSquare, 10.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(up.elevation, 1.0f, 1e-3f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RoomModel bad = room_reflections(kRoomSquare, nan, nan, nan, nan);
  EXPECT_TRUE(std::isfinite(bad.distance) && std::isfinite(bad.direct_gain));
}

TEST(RoomPlacement, DefaultPositions) {
  const RoomPos sq = place_voice_in_room(kRoomSquare, 9, 10, 0, 0.0f);
  EXPECT_NEAR(sq.x, 0.4125f, 1e-6f);
  EXPECT_NEAR(sq.y, 0.4125f, 1e-6f);
  EXPECT_EQ(sq.z, 0.0f);
  const RoomPos ci = place_voice_in_room(kRoomCircle, 0, 4, 1, 0.7f);
  // The voice sits on a circle of radius 0.72, 18 degrees clockwise from the front, which is why x
  // takes the sine and y the cosine.
  EXPECT_NEAR(ci.x, 0.72f * std::sin(18.0f * kDeg), 1e-5f);
  EXPECT_NEAR(ci.y, 0.72f * std::cos(18.0f * kDeg), 1e-5f);
  EXPECT_EQ(ci.z, 0.3f);
  const RoomPos re = place_voice_in_room(kRoomRectangle, 0, 1, -1, 2.0f);
  // A pan of 2 is out of range and must stop at 0.9, short of the side wall.
  EXPECT_EQ(re.x, 0.9f);
  EXPECT_EQ(re.y, 0.38f);
  EXPECT_EQ(re.z, -0.2f);
  const RoomPos st = place_voice_in_room(kRoomStar, 1, 5, 0, 0.0f);
  // 0.9511 is the sine of 72 degrees, the second of five star tips, drawn in to 0.8 of its reach.
  EXPECT_NEAR(st.x, 0.9511f * 0.8f, 1e-5f);
  const RoomPos op = place_voice_in_room(kRoomOpenSpace, 0, 1, 0, -0.5f);
  EXPECT_EQ(op.x, -0.5f);
  EXPECT_NEAR(op.y, 0.55f, 1e-6f);
}

TEST(RoomPlacement, DepthFromPan) {
  EXPECT_NEAR(depth_from_pan(0.0f, 0.0f), 0.15f, 1e-6f);
  // The delay counts as distance at 0.343 m per millisecond: (30 * 0.343 + 1.5) / 10 = 1.18, held
  // at 1. Pan scales this by a quarter cosine, so full pan gives 0 whatever the delay.
  EXPECT_NEAR(depth_from_pan(0.0f, 30.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(depth_from_pan(1.0f, 50.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(depth_from_pan(0.5f, 15.0f),
              std::cos(0.25f * std::numbers::pi_v<float>) * (15.0f * 0.343f + 1.5f) / 10.0f, 1e-5f);
}

TEST(RoomVoiceTest, UpdateBuildsTapsAndTickPlacesTheVoice) {
  RoomVoice rv = new_room_voice(test::kFs);
  auto place = dsp::new_voice_placement(test::kFs);
  room_update(rv, kRoomSquare, 10.0f, 0.0f, 0.5f, 0.0f);
  ASSERT_EQ(rv.tap_count, rv.model.count);
  // Taps hold their delay in samples: 5 / 343 s at 48 kHz is about 699.7.
  EXPECT_NEAR(rv.taps[0].delay, 5.0f / 343.0f * test::kFs, 1e-2f);
  // The energy is the sum of the squared gains of the direct sound and every tap.
  float e = rv.model.direct_gain * rv.model.direct_gain;
  for (std::size_t i = 0; i < rv.tap_count; ++i) e += rv.taps[i].gain * rv.taps[i].gain;
  EXPECT_NEAR(rv.energy, e, 1e-6f);

  // An impulse: the direct sound comes at once, the front wall's echo about
  // 700 samples later on both sides equally.
  const auto wall = static_cast<std::size_t>(std::lround(rv.taps[0].delay));
  float direct = 0.0f, echo_l = 0.0f, echo_r = 0.0f;
  for (std::size_t n = 0; n < 2000; ++n) {
    const RoomOut o = room_voice_tick(rv, place, false, n == 0 ? 1.0f : 0.0f);
    if (n < 4) direct += std::fabs(o.direct.l) + std::fabs(o.direct.r);
    // Adding 3 to n avoids an unsigned wall - 3. With wall at 700 the window runs from 697 to 706,
    // wide enough for an echo spread over several samples.
    if (n + 3 >= wall && n <= wall + 6) {
      echo_l += std::fabs(o.reflected.l);
      echo_r += std::fabs(o.reflected.r);
    }
    ASSERT_TRUE(std::isfinite(o.direct.l) && std::isfinite(o.reflected.r));
  }
  EXPECT_GT(direct, 0.2f);
  EXPECT_GT(echo_l, 0.01f);
  // The front wall is straight ahead, so its echo has pan 0 and must reach both sides alike.
  EXPECT_NEAR(echo_l, echo_r, 1e-3f);
}

}  // namespace
}  // namespace kavo::sections::space
