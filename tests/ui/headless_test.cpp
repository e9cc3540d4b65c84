/*
 * Drives ImGui pages through ctui::Headless, with simulated mouse, wheel and keyboard input and no
 * window code in the tests. A test hands over callbacks or a bare update function, sends input at
 * fixed coordinates, then checks the page's own counters and the texts the frame painted. TinyPage
 * is the shared page, and its fixed layout is what the coordinates in the tests refer to. Other
 * tests cover separate contexts, a page that throws, the stored size and very large draw lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/headless.h"

namespace {

// A tiny page: a counter button, a drag box like the products' value boxes (300 points of
// movement sweep the range), a text field and a wheel-driven value.
struct TinyPage {
  int clicks = 0;
  float value = 0.0f;
  float wheel_value = 0.0f;
  char text[64] = "";
  // Counts calls of build, to show that it runs once however many frames follow.
  int builds = 0;

  void build(ctui::Frame&) { ++builds; }
  // Items sit at fixed places so that tests can aim at them: the button covers 20..120 by 20..50,
  // the drag box 20..220 by 80..108, and the text field starts at 20,130. Moving one means
  // changing the coordinates in the tests.
  void update(ctui::Frame& f) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(f.width(), f.height()));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    if (ImGui::Button("COUNT", ImVec2(100, 30))) ++clicks;
    ImGui::SetCursorPos(ImVec2(20, 80));
    ImGui::InvisibleButton("drag", ImVec2(200, 28));
    if (ImGui::IsItemActive()) {
      const ImVec2 d = ImGui::GetIO().MouseDelta;
      // Right and up both raise the value, as y grows downwards. The clamp applies in each frame,
      // so movement past an end is lost and not stored up for the way back.
      value = std::clamp(value + (d.x - d.y) / 300.0f, 0.0f, 1.0f);
    }
    // The wheel needs only hover, not a press, and adds up without limits.
    if (ImGui::IsItemHovered() && ImGui::GetIO().MouseWheel != 0.0f) { wheel_value += ImGui::GetIO().MouseWheel; }
    ImGui::SetCursorPos(ImVec2(20, 130));
    ImGui::SetNextItemWidth(200);
    ImGui::InputText("##name", text, sizeof(text));
    ImGui::SetCursorPos(ImVec2(20, 180));
    ImGui::Text("clicks %d value %.2f", clicks, static_cast<double>(value));
    ImGui::End();
    f.repaint_after(100);
  }

  // The callbacks capture this, so the page must outlive the editor. The tests declare the page
  // first, which makes it be destroyed last.
  ctui::EditorCallbacks callbacks() {
    ctui::EditorCallbacks cb;
    cb.build = [this](ctui::Frame& f) { build(f); };
    cb.update = [this](ctui::Frame& f) { update(f); };
    cb.default_size = {400, 300};
    return cb;
  }
};

TEST(Headless, ClickingTheButtonCountsOncePerClick) {
  TinyPage page;
  ctui::Headless ed(page.callbacks());
  ed.frames(2);
  EXPECT_EQ(page.builds, 1);
  ed.click(70, 35);
  ed.click(70, 35);
  ed.click(300, 250);  // outside
  EXPECT_EQ(page.clicks, 2);
  EXPECT_TRUE(ed.shows("clicks 2 value 0.00"));
  EXPECT_TRUE(ed.shows("COUNT"));
  EXPECT_EQ(page.builds, 1) << "build runs once";
  EXPECT_EQ(ed.last_request().kind, ctui::RepaintRequest::Kind::after);
  EXPECT_EQ(ed.last_request().after_ms, 100u);
}

TEST(Headless, DraggingMovesTheValueByTheDistance) {
  struct Case {
    ImVec2 from, to;
    float expected;
  };
  const Case cases[] = {
      {{30, 90}, {180, 90}, 0.5f},   // 150 points right
      {{30, 90}, {30, 60}, 0.1f},    // 30 points up
      {{30, 90}, {0, 200}, 0.0f},    // down and left clamps at 0
      {{130, 90}, {130, 90}, 0.0f},  // no movement
  };
  for (const Case& c : cases) {
    TinyPage page;
    ctui::Headless ed(page.callbacks());
    ed.frames(1);
    // The box stays active while the button is held, even when the pointer leaves it. In the third
    // case the sum is (-30 - 110) / 300, about -0.47, which the clamp holds at 0.
    ed.drag(c.from, c.to, 10);
    EXPECT_NEAR(page.value, c.expected, 1e-4) << c.to.x << "," << c.to.y;
  }
  TinyPage page;
  ctui::Headless ed(page.callbacks());
  ed.drag({300, 250}, {390, 250});  // starts outside the box: nothing moves
  EXPECT_EQ(page.value, 0.0f);
}

TEST(Headless, DoubleClickAndHeldModifiersReachThePage) {
  int doubles = 0;
  float moved = 0.0f;
  ctui::Headless ed([&](ctui::Frame&) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(400, 300));
    ImGui::Begin("p", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    ImGui::InvisibleButton("box", ImVec2(200, 28));
    if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(0)) ++doubles;
    if (ImGui::IsItemActive()) {
      // Fine adjustment with Shift, as the products' value boxes do.
      moved += ImGui::GetIO().MouseDelta.x * (ImGui::GetIO().KeyShift ? 0.2f : 1.0f);
    }
    ImGui::End();
  });
  ed.frames(1);
  ed.double_click(50, 30);
  EXPECT_EQ(doubles, 1);
  ed.click(50, 30);
  EXPECT_EQ(doubles, 1) << "a single click is not a double click";
  ed.hold({.shift = true});
  // Shift scales the movement by 0.2, so 100 points give 20. The earlier clicks are in the same
  // sum and must have added nothing.
  ed.drag({30, 30}, {130, 30});
  ed.hold({});
  EXPECT_NEAR(moved, 20.0f, 1e-3);
}

TEST(Headless, TypingAndKeysReachTheFocusedField) {
  TinyPage page;
  ctui::Headless ed(page.callbacks());
  ed.click(60, 140);
  ed.type("Hé ★");
  ed.frames(1);
  EXPECT_STREQ(page.text, "Hé ★");
  // The star takes three bytes in UTF-8, and one backspace must remove all of them.
  ed.key(ctui::Key::backspace);
  EXPECT_STREQ(page.text, "Hé ");
  // Ctrl+A, Ctrl+C copies into the editor's clipboard.
  ed.key(ctui::Key::a, {.ctrl = true});
  ed.key(ctui::Key::c, {.ctrl = true});
  EXPECT_EQ(ed.session().clipboard(), "Hé ");
}

TEST(Headless, WheelOverTheBox) {
  TinyPage page;
  ctui::Headless ed(page.callbacks());
  ed.wheel(60, 90, 2.0f);
  ed.wheel(60, 90, -0.5f);
  // This point is outside the drag box, so its 5.0 is ignored and 2.0 - 0.5 = 1.5 remains.
  ed.wheel(300, 250, 5.0f);
  EXPECT_FLOAT_EQ(page.wheel_value, 1.5f);
}

// The clicks on one editor are interleaved with a frame of the other, so input or state leaking
// between contexts would show in the counts. The inner block destroys both editors before the last
// check, which covers their destructors too.
TEST(Headless, TwoEditorsKeepSeparateContextsAndRestoreTheCallersContext) {
  ImGuiContext* outer = ImGui::CreateContext();
  ImGui::SetCurrentContext(outer);
  {
    TinyPage a, b;
    ctui::Headless ea(a.callbacks());
    ctui::Headless eb(b.callbacks());
    EXPECT_NE(ea.context(), eb.context());
    ea.click(70, 35);
    eb.frames(1);
    ea.click(70, 35);
    EXPECT_EQ(a.clicks, 2);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_TRUE(eb.shows("clicks 0"));
    EXPECT_EQ(ImGui::GetCurrentContext(), outer);
  }
  EXPECT_EQ(ImGui::GetCurrentContext(), outer);
  ImGui::DestroyContext(outer);
}

TEST(Headless, AThrowingPageLosesOnlyThatFrame) {
  int n = 0;
  ctui::Headless ed([&](ctui::Frame&) {
    ImGui::Begin("w");
    ImGui::Text("frame %d", n);
    // The second frame throws after Begin and before End, leaving a window open on ImGui's stack.
    // The third frame has to recover from that and paint "frame 2".
    if (n++ == 1) throw std::runtime_error("page fault");
    ImGui::End();
  });
  ed.frames(3);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(ed.shows("frame 2"));
}

TEST(Headless, SizeComesFromThePersistedField) {
  ctui::EditorSize stored{1240, 954};
  ctui::EditorCallbacks cb;
  float seen_w = 0;
  cb.update = [&](ctui::Frame& f) { seen_w = f.width(); };
  cb.read_size = [&] { return stored; };
  // Leaves room for the stored 1240 by 954, so the width reaches the page unclamped.
  cb.max_size = {2000, 2000};
  ctui::Headless ed(cb);
  ed.frames(1);
  EXPECT_EQ(seen_w, 1240.0f);
}

}  // namespace

namespace {

// Each plain filled rectangle adds four vertices, so 20000 of them make 80000, more than a 16-bit
// index can address. They form a grid of 200 columns by 100 rows, 4 points apart.
TEST(Headless, PagesBeyondSixteenBitIndicesStillDraw) {
  ctui::Headless ed([](ctui::Frame&) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    for (int i = 0; i < 20000; ++i) {
      const float x = static_cast<float>(i % 200) * 4.0f;
      const float y = static_cast<float>(i / 200) * 4.0f;
      dl->AddRectFilled(ImVec2(x, y), ImVec2(x + 3, y + 3), IM_COL32(255, 0, 0, 255));
    }
  });
  ed.frames(2);
  ImDrawData* data = ed.session().draw_data();
  ASSERT_NE(data, nullptr);
  EXPECT_GT(data->TotalVtxCount, 65536);
}

}  // namespace
