// Text painters and the shared buttons, drawn in headless frames and read back from the draw
// data.
#include "kavo/editor/text_paint.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/widget_context.h"
#include "ui/fonts.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

const Colour kWhite{255, 255, 255, 255};

// Runs a painter in one headless frame and reads the result back, as text runs or as raw vertices
// picked by colour. A reading describes the latest draw, so a test that measures in a draw of its
// own has to paint again before it checks sizes.
class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    current_theme_index = 0;
    clear_tour_anchors();
  }
  void TearDown() override { clear_tour_anchors(); }

  // One frame running `body` inside a window over the whole canvas, with the fit state and
  // registry bound as the editor frame binds them.
  void draw(std::function<void()> body) {
    // The body stays stored after the call, so locals it captures by reference must still be alive
    // if more frames run without a new draw.
    body_ = std::move(body);
    ed_.frames(1);
  }
  std::vector<ctui::PaintedText> runs(std::string_view text) const {
    std::vector<ctui::PaintedText> out;
    for (const auto& r : ed_.painted())
      if (r.text == text) out.push_back(r);
    return out;
  }
  // Gives -1 when the text was not painted, so a missing run fails a size check instead of passing
  // for a small one.
  float painted_size(std::string_view text) const {
    const auto r = runs(text);
    return r.empty() ? -1.0f : r.front().size;
  }
  // Measures unwrapped text with the toolkit's own font, independent of the painters under test.
  // The tests call it inside a draw body, while a frame is running.
  static float width_at(std::string_view text, float size) {
    return ctui::font_for(ctui::FontFamily::sans, size)
        ->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
        .x;
  }
  // Matches the full colour including alpha, so the transparent outer vertices of an anti-aliased
  // edge are left out.
  std::vector<ImDrawVert> vertices_of(ImU32 col) const {
    std::vector<ImDrawVert> out;
    const ImDrawData* d = const_cast<ctui::Headless&>(ed_).session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer)
        if (v.col == col) out.push_back(v);
    return out;
  }

  float text_scale = 1.0f;
  FitState fit;
  HelpRegistry help;

  std::function<void()> body_;
  // Declared last because its callback uses the members above: they are built before it and
  // destroyed after it.
  ctui::Headless ed_{
      [this](ctui::Frame&) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(800, 600));
        ImGui::Begin("canvas", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
        // Starts the fit frame before the body, so text_scale has to be set before draw. The scope
        // then binds the fit state and the registry just for the body.
        begin_fit_frame(fit, text_scale);
        {
          const WidgetScope scope(&fit, &help);
          if (body_) body_();
        }
        ImGui::End();
      },
      {800, 600}};
};

TEST_F(Canvas, ShrunkTextFitsItsWidthDownTo6Point5) {
  const std::string caption = "HARMONY VOICES";
  float w = 0.0f;
  draw([&] { w = width_at(caption, 20.0f); });
  struct Case {
    float max_width;
    float size;
  };
  // Width grows with size, so half the width at 20 points gives 10. A width of 5 would need a tiny
  // font and stops at 6.5. From 4 down the limit is ignored and the text keeps its 20 points.
  for (const Case& c : {Case{1000.0f, 20.0f}, Case{w / 2.0f, 10.0f}, Case{5.0f, 6.5f}, Case{4.0f, 20.0f},
                        Case{0.0f, 20.0f}, Case{-3.0f, 20.0f}}) {
    StoredRect r;
    draw([&] {
      r = paint_text_shrunk_str(window_painter(), kCentreCentre, caption, FontId{20.0f}, kWhite, ImVec2(400, 300),
                                c.max_width);
    });
    EXPECT_NEAR(painted_size(caption), c.size, 0.01f) << c.max_width;
    // Centred on the position at the size it was painted.
    EXPECT_NEAR((r.min_x + r.max_x) * 0.5f, 400.0f, 1e-3f);
    EXPECT_NEAR((r.min_y + r.max_y) * 0.5f, 300.0f, 1e-3f);
    EXPECT_NEAR(r.height(), c.size, 0.01f);
  }
  draw(
      [&] { paint_text_shrunk(window_painter(), kLeftTop, std::string(), FontId{20.0f}, kWhite, ImVec2(10, 10), 50); });
  EXPECT_TRUE(ed_.painted().empty());
}

TEST_F(Canvas, CutTextShrinksFirstThenEndsWithAnEllipsis) {
  const std::string caption = "HARMONY VOICES";
  float floor_width = 0.0f;
  draw([&] { floor_width = width_at(caption, kShrinkFloor); });
  struct Case {
    float max_width;
    const char* shown;  // null: the caption cut, ending in "…"
    float size;
  };
  // At 60 % of the width the caption needs at 6.5 points, shrinking is not enough and the end is
  // cut. At 5 points just the ellipsis remains, and at 4 the limit is ignored as for shrunk text.
  for (const Case& c : {Case{1000.0f, "HARMONY VOICES", 20.0f}, Case{floor_width * 0.6f, nullptr, 6.5f},
                        Case{5.0f, "\u2026", 6.5f}, Case{4.0f, "HARMONY VOICES", 20.0f}}) {
    draw([&] {
      paint_text_cut(window_painter(), kCentreCentre, caption, FontId{20.0f}, kWhite, ImVec2(400, 300), c.max_width);
    });
    const auto all = ed_.painted();
    ASSERT_EQ(all.size(), 1u) << c.max_width;
    const ctui::PaintedText& r = all.front();
    if (c.shown != nullptr) {
      EXPECT_EQ(r.text, c.shown) << c.max_width;
    } else {
      EXPECT_TRUE(r.text.starts_with("HARM") && r.text.ends_with("\u2026")) << r.text;
    }
    EXPECT_NEAR(r.size, c.size, 0.01f) << c.max_width;
    // The case of 4 is left out because its full-size text is far wider than the limit.
    if (c.max_width > 4.0f) { EXPECT_LE(r.max.x - r.min.x, c.max_width + 0.5f) << c.max_width; }
  }
}

TEST_F(Canvas, ChipLabelGlowsAndShrinksLikeCaptions) {
  const std::string chip = "Granular";
  for (const auto& [max_width, size] : std::vector<std::pair<float, float>>{{5.0f, 6.5f}, {4.0f, 14.0f}}) {
    draw(
        [&] { chip_label(window_painter(), kCentreCentre, chip, FontId{14.0f}, kWhite, ImVec2(200, 100), max_width); });
    const auto r = runs(chip);
    // The runs are found by the full caption, so even at a width of 5 the label is shrunk and
    // never cut. The halo copies must shrink with the text or the glow would stand apart from it.
    ASSERT_EQ(r.size(), 5u) << "four halo copies and the text";
    for (const auto& run : r) EXPECT_NEAR(run.size, size, 0.01f);
  }
  EXPECT_EQ(vertices_of(IM_COL32(255, 255, 255, 40)).empty(), false);
}

TEST_F(Canvas, TextScaleGrowsDesignSizes) {
  text_scale = 1.2f;
  draw([&] { paint_text_str(window_painter(), kLeftTop, "OUTPUT", FontId{10.0f}, kWhite, ImVec2(20, 20)); });
  // 10 x 1.2 = 12: with no neighbour to avoid, the text takes the whole scale.
  EXPECT_NEAR(painted_size("OUTPUT"), 12.0f, 0.01f);
}

TEST_F(Canvas, SmallLabelIsAnElevenPointToolkitLabel) {
  draw([&] {
    small_label("VOICE 2");
    ImGui::TextUnformatted("after");
  });
  EXPECT_NEAR(painted_size("VOICE 2"), 11.0f, 0.01f);
  EXPECT_NEAR(painted_size("after"), ctui::kDefaultFontSize, 0.01f) << "the window's text size is restored";
  const Colour accent = slot_colour(Slot::accent1);
  EXPECT_FALSE(vertices_of(IM_COL32(accent.r, accent.g, accent.b, 255)).empty());
}

TEST_F(Canvas, BadTextIsPaintedSafely) {
  // A lead byte at the end of the view, whose continuation lies past it in memory.
  const char bytes[] = "AB\xC3\xA9";
  draw([&] {
    paint_text_str(window_painter(), kLeftTop, std::string_view(bytes, 3), FontId{13.0f}, kWhite, ImVec2(20, 20));
    paint_text_str(window_painter(), kLeftTop, "X\xFFY", FontId{13.0f}, kWhite, ImVec2(20, 60));
    paint_text_fmt(window_painter(), kLeftTop, FontId{13.0f}, kWhite, ImVec2(20, 100), "{:.1f} dB", -3.04);
  });
  // EF BF BD is U+FFFD, the replacement character. Reading past the three-byte view would complete
  // the pair C3 A9 and paint an accented letter instead.
  EXPECT_EQ(runs("AB\xEF\xBF\xBD").size(), 1u);
  EXPECT_EQ(runs("X\xEF\xBF\xBDY").size(), 1u);
  EXPECT_EQ(runs("-3.0 dB").size(), 1u);
}

TEST_F(Canvas, ThemedButtonCaptionShrinksToTheWidthLessEight) {
  const std::string longer = "CUSTOM COLORS";
  draw([&] {
    rect_button({10, 10, 210, 40}, "UNDO", false, kWhite);
    rect_button({10, 50, 110, 80}, longer, false, kWhite);
  });
  EXPECT_NEAR(painted_size("UNDO"), 12.5f, 0.01f);
  float w = 0.0f;
  draw([&] { w = width_at(longer, 12.5f); });
  // The button is 100 wide, less 8 gives 92. These two checks make sure the caption really needs
  // shrinking and that the result lies above the 6.5 floor; otherwise the formula below would not
  // apply.
  ASSERT_GT(w, 92.0f);
  ASSERT_GT(12.5f * 92.0f / w, 6.5f);
  draw([&] { rect_button({10, 50, 110, 80}, longer, false, kWhite); });
  EXPECT_NEAR(painted_size(longer), 12.5f * 92.0f / w, 0.01f);
}

TEST_F(Canvas, ButtonsAreTourAnchorsOnlyWithACaptionAndAnArea) {
  help.collecting = true;
  draw([&] {
    // Cleared inside the body so that both lists describe one run of these three buttons.
    clear_tour_anchors();
    help.collected.clear();
    rect_button({10, 10, 60, 40}, "", false, kWhite);
    rect_button({100, 10, 100, 40}, "FLAT", false, kWhite);
    rect_button({200, 10, 260, 40}, "REDO", false, kWhite);
  });
  ASSERT_EQ(tour_anchors().size(), 1u);
  EXPECT_EQ(tour_anchors()[0].name, "REDO");
  // The button without a caption is still collected for help, though it is no tour anchor. "FLAT"
  // runs from x = 100 to 100, has no area, and appears in neither list.
  ASSERT_EQ(help.collected.size(), 2u);
  EXPECT_EQ(help.collected[0].label, "");
  EXPECT_EQ(help.collected[1].label, "REDO");
}

TEST_F(Canvas, RectButtonIdentityIgnoresWidthAndFractions) {
  ImGuiID a = 0, b = 0, c = 0, d = 0;
  draw([&] {
    // Left, top and height count as whole numbers. a and b are both 30.7 high, which gives 30,
    // although their bottoms and widths differ; c is 31 high and gets another identity. d starts
    // one point lower.
    a = rect_button_id({10.7f, 20.2f, 60, 50.9f});
    b = rect_button_id({10.2f, 20.9f, 200, 51.6f});
    c = rect_button_id({10, 20, 60, 51});
    d = rect_button_id({10, 21, 60, 51});
  });
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(c, d);
}

TEST_F(Canvas, AFiredCodePressesTheButtonWhereverThePointerIs) {
  ImGuiID id = 0;
  draw([&] { id = rect_button_id({10, 10, 60, 40}); });
  ed_.move(700, 500);
  int clicks = 0;
  // The code is built from the identity of the same rectangle, so it reaches the button drawn
  // next. The registry is emptied by hand before the second frame, which must add no click.
  help.fired = {action_code(0, id)};
  draw([&] { clicks += rect_button({10, 10, 60, 40}, "UNDO", false, kWhite).clicked ? 1 : 0; });
  help.fired.clear();
  draw([&] { clicks += rect_button({10, 10, 60, 40}, "UNDO", false, kWhite).clicked ? 1 : 0; });
  EXPECT_EQ(clicks, 1);
}

TEST_F(Canvas, SquareButtonIs26Square) {
  ButtonResponse r;
  // No rectangle is passed in; the response reports the one the button was given.
  draw([&] { r = square_button("\xE2\x96\xB6"); });  // ▶
  EXPECT_EQ(r.rect.width(), 26.0f);
  EXPECT_EQ(r.rect.height(), 26.0f);
  EXPECT_NEAR(painted_size("\xE2\x96\xB6"), 12.0f, 0.01f);
}

TEST_F(Canvas, PanelFrameShadowAndHighlight) {
  const StoredRect r{100, 100, 300, 200};
  draw([&] { panel_frame(window_painter(), r, Colour{20, 30, 40, 255}, 8); });
  const auto shadow = vertices_of(IM_COL32(0, 0, 0, 90));
  ASSERT_FALSE(shadow.empty());
  float top = FLT_MAX, bottom = -FLT_MAX;
  for (const ImDrawVert& v : shadow) {
    top = std::min(top, v.pos.y);
    bottom = std::max(bottom, v.pos.y);
  }
  // Anti-aliasing moves the solid vertices half a point inside.
  EXPECT_NEAR(top, 103.0f, 0.51f);
  EXPECT_NEAR(bottom, 203.0f, 0.51f);
  const auto light = vertices_of(IM_COL32(255, 255, 255, 18));
  ASSERT_FALSE(light.empty());
  for (const ImDrawVert& v : light) {
    EXPECT_NEAR(v.pos.y, 101.5f, 2.01f);  // a 1-point line with its anti-aliased fringe
    // The line is inset by the 8 passed to panel_frame: 108 to 292, with one point of fringe at
    // both ends.
    EXPECT_GE(v.pos.x, 107.0f);
    EXPECT_LE(v.pos.x, 293.0f);
  }
}

// An opaque panel hides most of its shadow: only the strip below it and the edge columns are
// painted (a software renderer pays for hidden pixels too). A see-through panel shows it all.
TEST_F(Canvas, PanelShadowIsPaintedOnlyWhereItCanShow) {
  const StoredRect r{100, 100, 300, 200};
  // The pixels the shadow's commands may paint: their triangles' bounds cut to their clip.
  const auto shadow_area = [&] {
    float area = 0.0f;
    const ImDrawData* d = ed_.session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l) {
      const ImDrawList* list = d->CmdLists[l];
      for (const ImDrawCmd& c : list->CmdBuffer) {
        // The bounds start inverted, so a command with no shadow vertices yields a negative width
        // and height and adds nothing.
        ImVec2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
        for (unsigned k = 0; k < c.ElemCount; ++k) {
          const ImDrawVert& v =
              list->VtxBuffer[static_cast<int>(c.VtxOffset + list->IdxBuffer[static_cast<int>(c.IdxOffset + k)])];
          if (v.col != IM_COL32(0, 0, 0, 90)) continue;
          lo = ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y));
          hi = ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y));
        }
        // ClipRect holds the left, top, right and bottom edges in x, y, z and w. Clipping is
        // applied here because the vertices alone would show the whole shadow even where the clip
        // hides it.
        const float w = std::min(hi.x, c.ClipRect.z) - std::max(lo.x, c.ClipRect.x);
        const float h = std::min(hi.y, c.ClipRect.w) - std::max(lo.y, c.ClipRect.y);
        if (w > 0.0f && h > 0.0f) area += w * h;
      }
    }
    return area;
  };
  draw([&] { panel_frame(window_painter(), r, Colour{20, 30, 40, 255}, 8); });
  // The panel covers 20000 square points: an opaque one may paint less than 5000 of shadow, yet
  // more than the 600 of the 3-point strip below it. At alpha 128 the shadow shows through, so at
  // least 19000 is expected.
  EXPECT_LT(shadow_area(), 0.25f * 200.0f * 100.0f);
  EXPECT_GT(shadow_area(), 200.0f * 3.0f);  // the strip below is there
  draw([&] { panel_frame(window_painter(), r, Colour{20, 30, 40, 128}, 8); });
  EXPECT_GT(shadow_area(), 0.95f * 200.0f * 100.0f);
}

}  // namespace
}  // namespace kavo::editor
