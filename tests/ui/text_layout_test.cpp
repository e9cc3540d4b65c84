#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless.h"
#include "ui/text_layout.h"

namespace {

// Two captions drawn edge to edge (the plain dump reads them as one), the second fitted to a
// box, and a third under a narrow clip rectangle.
void draw_captions() {
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  ImFont* font = ImGui::GetFont();
  const float size = 16.0f;
  const float w = font->CalcTextSizeA(size, 1e9f, 0.0f, "LEFT").x;
  auto add = [&](ImVec2 at, const char* text, bool boxed) {
    const int begin = dl->VtxBuffer.Size;
    dl->AddText(font, size, at, IM_COL32_WHITE, text);
    const ImVec2 s = font->CalcTextSizeA(size, 1e9f, 0.0f, text);
    ctui::note_text(dl, begin, {at, ImVec2(at.x + s.x, at.y + s.y), boxed, at, ImVec2(at.x + 40.0f, at.y + s.y)});
  };
  add(ImVec2(20, 20), "LEFT", false);
  add(ImVec2(20 + w, 20), "RIGHT", true);
  dl->PushClipRect(ImVec2(0, 60), ImVec2(40, 90));
  add(ImVec2(10, 64), "CLIPPED", false);
  dl->PopClipRect();
}

std::vector<ctui::LaidText> laid(bool capture) {
  ctui::set_layout_capture(capture);
  ctui::Headless ed([](ctui::Frame&) {
    ctui::clear_text_notes();
    draw_captions();
  });
  ed.frames(2);
  ImGuiContext* caller = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(ed.context());
  std::vector<ctui::LaidText> out = ctui::laid_text(ed.session().draw_data(), *ImGui::GetIO().Fonts);
  ImGui::SetCurrentContext(caller);
  ctui::set_layout_capture(false);
  return out;
}

TEST(TextLayout, NotedTextsStayApartWithTheirBoxesAndClips) {
  const std::vector<ctui::LaidText> runs = laid(true);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "LEFT");
  EXPECT_FALSE(runs[0].boxed);
  EXPECT_EQ(runs[1].text, "RIGHT");
  ASSERT_TRUE(runs[1].boxed);
  EXPECT_LE(runs[0].max.x, runs[1].min.x + 1.0f);
  // The toolkit leaves out the glyphs past the clip rectangle; the laid-out rectangle still
  // shows that the text runs past it, which is what the layout check reports.
  EXPECT_TRUE(runs[2].text.starts_with("CL")) << runs[2].text;
  EXPECT_TRUE(runs[2].noted);
  EXPECT_EQ(runs[2].clip.z, 40.0f);
  EXPECT_EQ(runs[2].clip.y, 60.0f);
  EXPECT_GT(runs[2].want_max.x, 40.0f);
}

TEST(TextLayout, WithoutCaptureTheRunsReadAsBefore) {
  const std::vector<ctui::LaidText> runs = laid(false);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "LEFTRIGHT");
  EXPECT_FALSE(runs[0].boxed);
}

}  // namespace
