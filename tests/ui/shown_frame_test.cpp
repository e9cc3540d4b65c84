#include <gtest/gtest.h>

#include "ui/headless.h"
#include "ui/shown_frame.h"

namespace {

// A page whose picture changes only with the pointer (the button's hover colour), a counter
// and the window's size.
struct Page {
  int clicks = 0;
  void update(ctui::Frame& f) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(f.width(), f.height()));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    if (ImGui::Button("COUNT", ImVec2(100, 30))) ++clicks;
    ImGui::Text("clicks %d", clicks);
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

}  // namespace
