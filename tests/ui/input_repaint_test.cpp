/*
 * Tests the parts that decide when a frame is drawn and what input it sees. RepaintSchedule takes
 * the time and wish of the last frame and answers whether another is due and how long to wait.
 * InputQueue collects events and releases them to ImGui's IO state one frame's worth per apply
 * call. The last test covers the size limits of an editor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/editor.h"
#include "ui/input.h"
#include "ui/repaint.h"
#include "ui/session.h"

namespace {

using ctui::RepaintRequest;
using ctui::RepaintSchedule;

TEST(RepaintSchedule, HonoursEachKindOfRequest) {
  struct Case {
    RepaintRequest req;
    double ask_at;
    bool due;
  };
  const Case cases[] = {
      {RepaintRequest::now(), 10.0, true},
      {RepaintRequest::after(100), 10.05, false},
      {RepaintRequest::after(100), 10.1, true},
      {RepaintRequest::after(16), 10.0145, true},  // a timer tick just before the wanted time
      {RepaintRequest::after(16), 10.010, false},
      {RepaintRequest::after(250), 10.3, true},
      {RepaintRequest::on_input(), 1000.0, false},
      // A clock that went backwards a long way, or broke, never stalls the editor.
      {RepaintRequest::after(100), -100.0, true},
      {RepaintRequest::after(100), std::numeric_limits<double>::quiet_NaN(), true},
  };
  for (const Case& c : cases) {
    RepaintSchedule s;
    EXPECT_TRUE(s.due(0.0)) << "the first frame is always wanted";
    // Each case ends a frame at 10.0. A request after 16 ms is wanted at 10.016: asking at 10.0145
    // is 1.5 ms early and still counts as due, while 10.010 is 6 ms early and does not.
    s.frame_done(10.0, c.req);
    EXPECT_EQ(s.due(c.ask_at), c.due) << "kind " << static_cast<int>(c.req.kind) << " at " << c.ask_at;
  }
}

TEST(RepaintSchedule, InputMakesAFrameDueAtOnce) {
  RepaintSchedule s;
  s.frame_done(1.0, RepaintRequest::on_input());
  EXPECT_FALSE(s.due(5.0));
  // Waits are in seconds. When only input can bring a frame, the wait is a very large number.
  EXPECT_GT(s.wait(5.0), 1e6);
  s.invalidate();
  EXPECT_TRUE(s.due(5.0));
  EXPECT_EQ(s.wait(5.0), 0.0);
  s.frame_done(5.0, RepaintRequest::after(250));
  // The finished frame has cleared the invalidation, so the wait counts from its request: 5.0 +
  // 0.25 - 5.1 = 0.15.
  EXPECT_NEAR(s.wait(5.1), 0.15, 1e-9);
}

class InputQueueTest : public ::testing::Test {
 protected:
  ctui::Session session;
  // ImGui::GetIO reads the current context, so the session's context is made current at each use.
  ImGuiIO& io() {
    ImGui::SetCurrentContext(session.context());
    return ImGui::GetIO();
  }
  // Runs before the session member is destroyed, so the global pointer is not left on a context
  // that is going away.
  void TearDown() override { ImGui::SetCurrentContext(nullptr); }
};

// The first apply takes the move and the press, the second the release, the third the last move.
// If press and release shared a frame, ImGui would never see the button down. apply returns false
// once nothing is queued.
TEST_F(InputQueueTest, PressAndReleaseBetweenFramesLandInSeparateFrames) {
  ctui::InputQueue q;
  q.move(10, 20);
  q.button(0, true);
  q.button(0, false);
  q.move(30, 40);
  ASSERT_TRUE(q.apply(io()));
  EXPECT_TRUE(io().MouseDown[0]);
  EXPECT_EQ(io().MousePos.x, 10.0f);
  ASSERT_TRUE(q.apply(io()));
  EXPECT_FALSE(io().MouseDown[0]);
  // The move after the release waits for the release's frame to be seen first.
  EXPECT_EQ(io().MousePos.x, 10.0f);
  ASSERT_TRUE(q.apply(io()));
  EXPECT_EQ(io().MousePos.x, 30.0f);
  EXPECT_FALSE(q.apply(io()));
}

TEST_F(InputQueueTest, KeysTextModsAndFocusLoss) {
  ctui::InputQueue q;
  q.mods({.ctrl = true});
  q.key(ctui::Key::c, true);
  q.key(ctui::Key::c, false);
  q.apply(io());
  EXPECT_TRUE(io().KeyCtrl);
  EXPECT_TRUE(io().KeysDown[io().KeyMap[ImGuiKey_C]]);
  q.apply(io());
  EXPECT_FALSE(io().KeysDown[io().KeyMap[ImGuiKey_C]]);

  q.key(ctui::Key::enter, true);
  // The key press and the focus loss are taken by the same apply, and the key must not stay down.
  // Ctrl, held since the start of the test, is released as well.
  q.focus(false);
  q.apply(io());
  EXPECT_FALSE(io().KeysDown[io().KeyMap[ImGuiKey_Enter]]) << "focus loss releases held keys";
  EXPECT_FALSE(io().KeyCtrl);
}

TEST_F(InputQueueTest, Utf8TextDecodingAndBadInput) {
  ctui::InputQueue q;
  q.text_utf8("a\xC3\xA9\xE2\x98\x85\xFF\xE2\x98");  // a é ★, a stray byte, a cut sequence
  q.move(std::numeric_limits<float>::quiet_NaN(), 1.0f);
  q.wheel(std::numeric_limits<float>::infinity(), 1.0f);
  q.button(7, true);  // no such button: ignored
  q.apply(io());
  const ImVector<ImWchar>& chars = io().InputQueueCharacters;
  // Three valid characters, one replacement for the stray byte and one for each of the two bytes
  // of the cut sequence make six.
  ASSERT_EQ(chars.Size, 6);
  EXPECT_EQ(chars[0], 'a');
  EXPECT_EQ(chars[1], 0x00E9);
  EXPECT_EQ(chars[2], 0x2605);
  EXPECT_EQ(chars[3], 0xFFFD);
  EXPECT_EQ(chars[4], 0xFFFD);
  EXPECT_EQ(chars[5], 0xFFFD);
  EXPECT_FALSE(std::isnan(io().MousePos.x));
  // Only the infinite horizontal part of the wheel event is dropped; the finite vertical part
  // still counts. The move with a NaN coordinate must not reach the mouse position.
  EXPECT_EQ(io().MouseWheelH, 0.0f);
  EXPECT_EQ(io().MouseWheel, 1.0f);
}

TEST(EditorSize, ClampsToLimitsAndFallsBackToDefault) {
  ctui::EditorCallbacks cb;
  cb.default_size = {760, 520};
  cb.min_size = {400, 300};
  cb.max_size = {2000, 1500};
  struct Case {
    ctui::EditorSize in, out;
  };
  // A zero side replaces the whole size with the default, so 0x600 becomes 760x520 and not
  // 760x600. Sizes with two positive sides are clamped to the limits instead.
  const Case cases[] = {
      {{800, 600}, {800, 600}},       {{0, 600}, {760, 520}},     {{10, 10}, {400, 300}},
      {{99999, 99999}, {2000, 1500}}, {{1240, 954}, {1240, 954}},
  };
  for (const Case& c : cases) { EXPECT_EQ(ctui::clamp_size(cb, c.in), c.out) << c.in.width << "x" << c.in.height; }
}

}  // namespace
