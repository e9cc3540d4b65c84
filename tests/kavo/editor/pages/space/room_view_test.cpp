// The room view and the rows over it: geometry and drags without a window, then the view and
// the rows drawn headless on the DOUBLER's parameters.
#include "kavo/editor/pages/space/room_view.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/pages/space/room_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// 400 by 300 points. The margins leave an inner area of 344 by 212, from which the centre and
// scales checked below follow.
constexpr StoredRect kView{20, 20, 420, 320};

// ---- geometry ----

TEST(RoomGeometry, DotsStayInsideTheRoomAndRiseWithHeight) {
  struct Case {
    const char* name;
    std::size_t shape;
    // In the initialisers the first number is x, while y and z come after the colour: {"1", 0.2f,
    // 0.5f, {}, 0.3f, 0.8f, true} stands at x 0.2, y 0.3 and height 0.8.
    PlacementDot dot;
    float want_x;  // room units, where the floor point is drawn
    float want_y;
    float want_lift;  // in units of the vertical scale
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The lift is 0.3 times the height once that is limited to 1: height 0.5 gives 0.15, and 3.0
  // counts as 1 and gives 0.3. Shapes with walls stop at 0.97, the plain field and open space at
  // 1, and only the plain field ignores the height.
  const Case cases[] = {
      {"circle: on the rim", 2, {"1", 1.3f, 0.5f, {}, 0.0f, 0.0f, true}, 0.97f, 0.0f, 0.0f},  // a hair inside
      {"off: the field's edge", 0, {"1", 1.3f, 0.5f, {}, 0.0f, 0.0f, true}, 1.0f, 0.0f, 0.0f},
      {"off: height not shown", 0, {"1", 0.2f, 0.5f, {}, 0.3f, 0.8f, true}, 0.2f, 0.3f, 0.0f},
      {"open space: lifted", 1, {"1", 0.2f, 0.5f, {}, 0.3f, 0.5f, true}, 0.2f, 0.3f, 0.15f},
      {"open space: height clamped", 1, {"1", 0.0f, 0.5f, {}, -2.0f, 3.0f, true}, 0.0f, -1.0f, 0.3f},
      {"square: corner kept", 3, {"1", -1.5f, 0.5f, {}, 1.5f, 0.0f, true}, -0.97f, 0.97f, 0.0f},
      {"not a number reads as the centre", 2, {"1", nan, 0.0f, {}, nan, nan, true}, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const RoomGeometry g = room_geometry(kView, c.shape);
    const DotPlace at = dot_place(g, c.shape, c.dot);
    const ViewPoint want = g.at(c.want_x, c.want_y);
    EXPECT_NEAR(at.base.x, want.x, 0.02f) << c.name;
    EXPECT_NEAR(at.base.y, want.y, 0.02f) << c.name;
    // Screen y grows downwards, so a raised dot has the smaller y. In a room one unit is 91.16
    // points here, which makes a lift of 0.15 about 13.7 points.
    EXPECT_NEAR(at.base.y - at.dot.y, c.want_lift * g.scale.y, 0.02f) << c.name;
    // The spot on the floor belongs to a lifted dot only. Without a lift it would lie exactly
    // under the dot.
    EXPECT_EQ(at.floor_spot, c.want_lift != 0.0f) << c.name;
  }
}

TEST(RoomGeometry, FieldIsSquareWithARoomAndNeverBelow32) {
  const RoomGeometry off = room_geometry(kView, 0);
  const RoomGeometry room = room_geometry(kView, 2);
  EXPECT_NE(off.half.x, off.half.y);  // the plain field takes the view's shape
  EXPECT_EQ(room.half.x, room.half.y);
  EXPECT_EQ(room.c, off.c);
  // The inner area: (48, 78) to (392, 290).
  EXPECT_EQ(off.c, (ViewPoint{220.0f, 184.0f}));
  // A room takes the smaller of the two halves, 106 rather than 172, for both directions, so a
  // circle stays round. One unit is then 0.86 * 106 = 91.16 points, against 0.9 * 172 = 154.8
  // across in the plain field.
  EXPECT_FLOAT_EQ(room.half.y, 106.0f);
  EXPECT_FLOAT_EQ(room.scale.x, 0.86f * 106.0f);
  EXPECT_FLOAT_EQ(off.scale.x, 0.9f * 172.0f);

  for (const std::size_t shape : {std::size_t{0}, std::size_t{2}}) {
    // This view is 10 by 20, less than the margins alone, which take 56 across and 88 down in
    // kView. Without a lower limit the field would get a negative size, and pointer positions
    // divided by it would make no sense.
    const StoredRect narrow = room_geometry({100, 100, 110, 120}, shape).field();
    EXPECT_GE(narrow.width(), 32.0f) << shape;
    EXPECT_GE(narrow.height(), 32.0f) << shape;
  }
}

TEST(RoomGeometry, DragsFollowThePointerOrTheHeight) {
  struct Case {
    const char* name;
    std::size_t shape;
    float px, py;  // room units of the pointer (not lifted)
    bool shift;
    float dy;
    RoomPosition want;
  };
  // Every case starts from {0.1, 0.2, 0.4}. In the third one dy is -13.7 points, half of the 27.3
  // points that a full unit of height takes, so the height goes from 0.4 to 0.9 while x and y
  // ignore the pointer. In the plain field Shift has no effect, as no height is shown there.
  const Case cases[] = {
      {"off: plain drag", 0, 0.5f, -0.25f, false, 0.0f, {0.5f, -0.25f, 0.4f}},
      {"off: shift moves the dot too", 0, 0.5f, -0.25f, true, -20.0f, {0.5f, -0.25f, 0.4f}},
      {"open space: shift changes only the height",
       1,
       0.9f,
       0.9f,
       true,
       -0.3f * 0.86f * 106.0f * 0.5f,
       {0.1f, 0.2f, 0.9f}},
      {"open space: height clamped", 1, 0.0f, 0.0f, true, 1000.0f, {0.1f, 0.2f, -1.0f}},
      {"circle: past the wall", 2, 3.0f, 0.0f, false, 0.0f, {0.97f, 0.0f, 0.4f}},
      {"square: past the corner", 3, 3.0f, 3.0f, false, 0.0f, {0.97f, 0.97f, 0.4f}},
  };
  for (const Case& c : cases) {
    const RoomGeometry g = room_geometry(kView, c.shape);
    ViewPoint q = g.at(c.px, c.py);
    // The dot at height 0.4 is drawn 0.3 * 0.4 = 0.12 units above its floor point. The drag has to
    // take this lift off again, or y would jump by 0.12 as soon as a raised dot is picked up.
    if (g.room) q.y += -0.3f * 0.4f * g.scale.y;  // the pointer holds the lifted dot
    const RoomPosition got = dragged_position(g, c.shape, {0.1f, 0.2f, 0.4f}, q, c.shift, c.dy);
    EXPECT_NEAR(got.x, c.want.x, 0.01f) << c.name;
    EXPECT_NEAR(got.y, c.want.y, 0.01f) << c.name;
    EXPECT_NEAR(got.z, c.want.z, 0.01f) << c.name;
  }
}

TEST(RoomRows, PickersShowUpperCasedNamesAndShareTheRow) {
  // The order matters as much as the words: a name's index is the value its parameter holds, for
  // example 2 for CIRCLE, so moving an entry would change what stored settings mean.
  EXPECT_EQ(room_shape_names(),
            (std::vector<std::string>{"OFF", "OPEN SPACE", "CIRCLE", "SQUARE", "RECTANGLE", "TRIANGLE", "STAR"}));
  EXPECT_EQ(motion_path_names()[5], "RISE & FALL");
  EXPECT_EQ(motion_path_names().size(), 9u);
  EXPECT_EQ(motion_rate_names(),
            (std::vector<std::string>{"1/2 BAR", "1 BAR", "2 BARS", "4 BARS", "8 BARS", "16 BARS", "1/4"}));
  struct Case {
    float row;
    bool size_knob;
    float picker;
    float rate;
  };
  // In a row of 200 without the size knob, the picker's 132 and the rate's 64 leave 4 for the gap.
  // In a row of 100 both are at their smallest, 96 and 64, and these minimums win over the row's
  // width.
  const Case cases[] = {
      {400.0f, false, 150.0f, 100.0f}, {200.0f, false, 132.0f, 64.0f}, {200.0f, true, 96.0f, 64.0f},
      {100.0f, false, 96.0f, 64.0f},   {300.0f, true, 150.0f, 96.0f},
  };
  for (const Case& c : cases) {
    const float picker = motion_picker_width(c.row, c.size_knob);
    EXPECT_EQ(picker, c.picker) << c.row;
    EXPECT_EQ(motion_rate_width(c.row, picker, c.size_knob), c.rate) << c.row;
  }
}

// ---- drawn ----

class RoomViewDrawn : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }

  ctui::Headless canvas(std::function<void()> body) {
    return kavo_test::page_canvas(
        st, [this, body](ctui::Frame&) { body(); },
        kavo_test::PageCanvas{.window = ImVec2(800, 600), .size = {800, 600}, .count_frames = true});
  }

  // Runs the view every frame and keeps the actions it reported; a drag moves its dot, as a
  // page's writes would.
  ctui::Headless view(std::size_t shape) {
    // The shape is captured by value because this body runs on later frames, when view() has
    // already returned. The dots and actions live in the fixture and are reached through this.
    return canvas([this, shape] {
      const auto a = room_view(kView, "test", dots, 0, "DRY", shape);
      // A frame in which nothing happens reports no action, so the list holds only real events and
      // tests can count them.
      if (!a) return;
      actions.push_back(*a);
      if (a->drag_started || a->dragged || a->drag_stopped) {
        PlacementDot& d = dots[static_cast<std::size_t>(a->voice)];
        d.x = a->x;
        d.y = a->y;
        d.z = a->z;
      }
    });
  }

  // Reads the dots as they are now, so it follows a dot that an earlier drag has moved. The test
  // aims with the same placement rule that the view draws with.
  ImVec2 dot_at(std::size_t i, std::size_t shape) const {
    const DotPlace p = dot_place(room_geometry(kView, shape), shape, dots[i]);
    return ImVec2(p.dot.x, p.dot.y);
  }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
  // The order in this list decides who wins where dots overlap. The second and third share one
  // spot, and the fourth stands apart so that it can be dragged without touching the others.
  std::vector<PlacementDot> dots{
      {"1", -0.5f, 0.5f, {200, 80, 80, 255}, 0.5f, 0.0f, true},
      {"2", 0.5f, 0.5f, {80, 200, 80, 255}, 0.5f, 0.0f, false},
      {"3", 0.5f, 0.5f, {80, 80, 200, 255}, 0.5f, 0.0f, true},  // on top of 2
      {"4", 0.0f, 0.2f, {200, 200, 80, 255}, -0.6f, 0.0f, true},
  };
  std::vector<RoomAction> actions;
};

TEST_F(RoomViewDrawn, ShowsThePlanAndReportsTheLaterOfOverlappingDots) {
  auto ed = view(0);
  ed.frames(2);
  for (const char* text : {"FRONT", "BEHIND", "L", "R", "DRY", "1", "2", "3", "4"}) EXPECT_TRUE(ed.shows(text)) << text;
  EXPECT_FALSE(ed.shows("OPEN SPACE"));
  EXPECT_TRUE(actions.empty());  // nothing happened, nothing reported

  const ImVec2 shared = dot_at(2, 0);
  ed.click(shared.x, shared.y);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].voice, 2);
  EXPECT_TRUE(actions[0].clicked);
  EXPECT_FALSE(actions[0].drag_started);

  actions.clear();
  // Button 1 is the right mouse button in Dear ImGui. It has to arrive as a toggle alone, without
  // also counting as a click.
  ed.click(dot_at(3, 0).x, dot_at(3, 0).y, 1);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_TRUE(actions[0].toggle);
  EXPECT_FALSE(actions[0].clicked);

  actions.clear();
  ed.wheel(dot_at(0, 0).x, dot_at(0, 0).y, -2.0f);
  ASSERT_EQ(actions.size(), 1u);
  // The wheel was turned by -2, yet the action says -1: only the direction is reported, so one
  // fast turn within a frame is still a single step.
  EXPECT_EQ(actions[0].wheel, -1.0f);
  EXPECT_EQ(actions[0].x, -0.5f);  // the wheel moves nothing
}

TEST_F(RoomViewDrawn, DragsMoveTheDotAndShiftLiftsItInARoom) {
  const RoomGeometry off = room_geometry(kView, 0);
  auto ed = view(0);
  ed.frames(2);
  const ViewPoint to = off.at(0.25f, -0.5f);
  ed.drag(dot_at(3, 0), ImVec2(to.x, to.y));
  ASSERT_FALSE(actions.empty());
  EXPECT_TRUE(actions.front().drag_started);
  EXPECT_TRUE(actions.back().drag_stopped);
  EXPECT_EQ(actions.back().voice, 3);
  EXPECT_NEAR(actions.back().x, 0.25f, 0.01f);
  EXPECT_NEAR(actions.back().y, -0.5f, 0.01f);

  // Open Space says it has no walls; Shift+drag upwards raises the dot instead of moving it.
  actions.clear();
  // A second canvas over the same dots. The fourth dot is still where the first drag left it, near
  // (0.25, -0.5), and dot_at finds it there.
  auto open = view(1);
  open.frames(2);
  EXPECT_TRUE(open.shows("OPEN SPACE: no walls"));
  open.hold({.shift = true});
  const ImVec2 from = dot_at(3, 1);
  const PlacementDot before = dots[3];
  // 30 points are worth 30 / (0.3 * 91.16), about 1.1 units of height, so z has to rise clearly
  // from 0. The bound of 0.3 stays loose on purpose of the pointer's path, while x and y are
  // compared exactly because Shift may not touch them.
  open.drag(from, ImVec2(from.x, from.y - 30.0f));
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.back().x, before.x);
  EXPECT_EQ(actions.back().y, before.y);
  EXPECT_GT(actions.back().z, 0.3f);
}

TEST_F(RoomViewDrawn, RowsWriteTheirParametersWithOneUndoStep) {
  // A cast to a reference throws std::bad_cast if the parameter is of another type, so the test
  // fails here and not later inside a picker.
  auto& room = dynamic_cast<ctclap::IntParam&>(inst.param("droom"));
  auto& motion = dynamic_cast<ctclap::IntParam&>(inst.param("dmotion"));
  auto& rate = dynamic_cast<ctclap::IntParam&>(inst.param("dmrate"));
  constexpr StoredRect k3d{20, 20, 78, 40};
  constexpr StoredRect kRoom{82, 20, 500, 40};
  constexpr StoredRect kMotion{20, 60, 400, 78};
  auto ed = canvas([&] {
    room_3d_switch(inst.setter, *st, inst.param("dbl3d"), k3d);
    room_row(inst.setter, *st, room, inst.param("drsize"), kRoom);
    motion_row(inst.setter, *st, motion, rate, nullptr, kMotion);
  });
  // Both start at 0 so that the size knob and the speed picker are hidden at first and their later
  // appearance can be checked.
  room.set_plain(0.0);
  motion.set_plain(0.0);
  ed.frames(2);
  EXPECT_TRUE(ed.shows("3D: OFF"));
  const auto off = ed.find("OFF");
  ASSERT_TRUE(off);
  EXPECT_FALSE(ed.shows("10.0"));  // no room, no size knob
  EXPECT_TRUE(ed.shows("STILL"));
  EXPECT_FALSE(ed.shows("2 BARS"));  // still voices need no speed

  ed.click(40, 30);
  ed.frames(1);
  EXPECT_EQ(inst.param("dbl3d").plain(), 1.0);
  EXPECT_TRUE(ed.shows("3D: ON"));
  // One click counts as one undo step. The count goes on to 2 with the picked room, so a picker
  // that recorded opening and choosing separately would be caught below.
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  ed.move(40, 30);
  EXPECT_TRUE(st->help_line.starts_with("3D headphones ON: "));

  // The ROOM picker's caption (between its arrows) opens its list; CIRCLE is written and the
  // size knob appears beside it.
  ed.move(140, 30);
  EXPECT_EQ(st->help_line, kRoomHelp);
  ed.click(140, 30);
  ed.frames(1);
  const auto circle = ed.find("CIRCLE");
  ASSERT_TRUE(circle);
  // The list's row paints as one run ending in CIRCLE.
  ed.click(circle->max.x - 12.0f, (circle->min.y + circle->max.y) * 0.5f);
  ed.frames(1);
  EXPECT_EQ(room.value(), 2);
  EXPECT_EQ(st->history.snapshots.size(), 2u);
  EXPECT_TRUE(ed.shows("10.0"));

  motion.set_plain(1.0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("ORBIT"));
  EXPECT_TRUE(ed.shows("2 BARS"));
  // The row is 380 wide and its path picker takes 150, so that picker ends at x 170. At 200 the
  // pointer is past it, on the speed picker.
  ed.move(200, 69);
  EXPECT_EQ(st->help_line, kMotionSpeedHelp);
}

}  // namespace
}  // namespace kavo::editor
