#include <gtest/gtest.h>

#include "ui/headless.h"
#include "ui/shown_frame.h"

namespace {

// A page whose picture changes only with the pointer (the button's hover colour), a counter
// and the window's size.
struct Page {
  int clicks = 0;
  float dot_x = 200.0f;
  void update(ctui::Frame& f) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(f.width(), f.height()));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    if (ImGui::Button("COUNT", ImVec2(100, 30))) ++clicks;
    ImGui::Text("clicks %d", clicks);
    ImGui::GetForegroundDrawList()->AddCircleFilled(ImVec2(dot_x, 150.0f), 5.0f, IM_COL32(255, 0, 0, 255), 12);
    ImGui::End();
  }
};

struct Fixture {
  Page page;
  ctui::Headless ed{[this](ctui::Frame& f) { page.update(f); }, {400, 300}};
  ctui::ShownFrame shown;
  bool next(int frames = 1) {
    ed.frames(frames);
    return shown.differs(ed.session().draw_data());
  }
};

TEST(ShownFrame, AnIdlePageIsDrawnOnceThenNotAgain) {
  Fixture f;
  EXPECT_TRUE(f.next(2));  // nothing is on screen yet
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.next()) << "frame " << i;
}

TEST(ShownFrame, EveryChangeOfThePictureIsDrawn) {
  Fixture f;
  f.next(2);
  f.ed.move(70, 35);  // hover colour
  EXPECT_TRUE(f.shown.differs(f.ed.session().draw_data()));
  EXPECT_FALSE(f.next());
  f.ed.click(70, 35);  // the counter's text
  f.shown.differs(f.ed.session().draw_data());
  f.ed.move(300, 250);
  EXPECT_TRUE(f.shown.differs(f.ed.session().draw_data()));
  f.ed.resize({500, 300});
  EXPECT_TRUE(f.next());
  EXPECT_FALSE(f.next());
  // A window whose pixels were lost is drawn again even with the same picture.
  f.shown.forget();
  EXPECT_TRUE(f.next());
}

TEST(ShownFrame, AShapeThatMovesRepaintsWhereItWasAndWhereItIs) {
  Fixture f;
  f.next(2);
  f.page.dot_x = 230.0f;
  const ctui::Repaint r = f.shown.compare((f.ed.frames(1), f.ed.session().draw_data()));
  ASSERT_TRUE(r.any);
  ASSERT_FALSE(r.whole);
  // Old dot 195..205, new 225..235, with a margin for anti-aliased edges; not the whole window.
  EXPECT_LE(r.rect.min_x, 194);
  EXPECT_GE(r.rect.max_x, 236);
  EXPECT_LE(r.rect.min_y, 144);
  EXPECT_GE(r.rect.max_y, 156);
  EXPECT_LT(r.rect.max_x - r.rect.min_x, 60);
  EXPECT_LT(r.rect.max_y - r.rect.min_y, 30);
}

TEST(ShownFrame, ClipRectanglesBecomeTheBackendsWholePixelsCutToTheRepaint) {
  ImDrawList list(nullptr);
  list.CmdBuffer.push_back(ImDrawCmd());
  ImDrawCmd& c = list.CmdBuffer.back();
  ImDrawData dd;
  ImDrawList* lists[] = {&list};
  dd.Valid = true;
  dd.CmdLists = lists;
  dd.CmdListsCount = 1;
  dd.DisplaySize = ImVec2(400, 300);
  dd.FramebufferScale = ImVec2(1, 1);
  struct Case {
    ImVec4 clip;
    const ctui::PixelRect* cut;
    ImVec4 want;
  };
  const ctui::PixelRect cut{150, 100, 200, 140};
  const Case cases[] = {
      // x from (int)x0 with width (int)(x1 - x0); rows from the bottom, (int)(300 - y1) up.
      {{10.6f, 20.2f, 100.3f, 80.9f}, nullptr, {10, 21, 99, 81}},
      {{0, 0, 400, 300}, &cut, {150, 100, 200, 140}},
      {{120.7f, 90.5f, 180.2f, 160.1f}, &cut, {150, 100, 179, 140}},
      {{10, 10, 50, 50}, &cut, {150, 100, 150, 100}},  // outside: empty, skipped by the backend
  };
  for (const Case& k : cases) {
    c.ClipRect = k.clip;
    ctui::clip_to_pixels(&dd, k.cut);
    EXPECT_EQ(c.ClipRect.x, k.want.x);
    EXPECT_EQ(c.ClipRect.y, k.want.y);
    EXPECT_EQ(c.ClipRect.z, k.want.z);
    EXPECT_EQ(c.ClipRect.w, k.want.w);
  }
}

}  // namespace
