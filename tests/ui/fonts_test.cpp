/*
 * Checks the baked font faces in two ways. The first three tests open a Session, make its context
 * current through a ContextScope and inspect the faces that font_for returns for a family and
 * size. The last two paint through draw_text inside a Headless editor, run one frame and compare
 * the texts read back from it with what was drawn. The symbol table feeds both the glyph lookup
 * and the painting test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <imgui_internal.h>

#include "ui/fonts.h"
#include "ui/headless.h"

namespace {

// Every non-ASCII character the product's texts use.
const char* const kSymbols[] = {"·", "…", "—", "◀", "▶", "★", "☆", "♯", "♭", "±", "→", "×",
                                "½", "Ø", "ü", "é", "°", "•", "›", "↔", "■", "●", "−", "µ"};

// Returns the first code point of s. The null end pointer makes ImGui read up to the string's
// terminator, and anything after the first character is ignored.
unsigned decode(const std::string& s) {
  unsigned c = 0;
  ImTextCharFromUtf8(&c, s.c_str(), nullptr);
  return c;
}

TEST(Fonts, EveryFamilyAndSizeHasEverySymbol) {
  ctui::Session session;
  ctui::ContextScope scope(session.context());
  for (const ctui::FontFamily family : {ctui::FontFamily::sans, ctui::FontFamily::mono}) {
    for (const float size : ctui::baked_font_sizes()) {
      ImFont* font = ctui::font_for(family, size);
      ASSERT_NE(font, nullptr);
      EXPECT_NEAR(font->FontSize * font->Scale, size, 1e-3) << "the baked size is used as is";
      for (const char* sym : kSymbols) {
        const auto cp = static_cast<ImWchar>(decode(sym));
        // The lookup without fallback returns null for a missing glyph. The ordinary lookup would
        // return the replacement glyph, and the gap would go unnoticed.
        EXPECT_NE(font->FindGlyphNoFallback(cp), nullptr)
            << sym << " missing in " << (family == ctui::FontFamily::sans ? "sans" : "mono") << " at " << size;
      }
    }
  }
}

// A glyph quad under a pixel tall or wide covers no pixel centre at most offsets and is not drawn
// at all: a minus drawn at 9 points from the 10-point face vanished that way.
TEST(Fonts, EveryGlyphStaysOverAPixelAtEverySizeTextIsDrawnAt) {
  ctui::Session session;
  ctui::ContextScope scope(session.context());
  for (const ctui::FontFamily family : {ctui::FontFamily::sans, ctui::FontFamily::mono}) {
    // Quarter steps are exact in binary floating point, so the loop does not drift and reaches
    // 30.0 itself.
    for (float size = 6.0f; size <= 30.0f; size += 0.25f) {
      const ImFont* font = ctui::font_for(family, size);
      ASSERT_NE(font, nullptr);
      // Glyph quads are stored in the units of the face. A quad 1.2 units high in a 10-point face
      // drawn at 8 points has scale 0.8 and comes out 0.96 high, which fails.
      const float scale = size / font->FontSize;
      for (const ImFontGlyph& g : font->Glyphs) {
        // Blank glyphs such as the space paint no quad, so their extent does not matter.
        if (!g.Visible) continue;
        EXPECT_GE((g.Y1 - g.Y0) * scale, 1.0f) << "U+" << std::hex << g.Codepoint << std::dec << " at " << size;
        EXPECT_GE((g.X1 - g.X0) * scale, 1.0f) << "U+" << std::hex << g.Codepoint << std::dec << " at " << size;
      }
    }
  }
}

TEST(Fonts, SizesBetweenBakedOnesUseTheNextLargerFace) {
  ctui::Session session;
  ctui::ContextScope scope(session.context());
  ImFont* f105 = ctui::font_for(ctui::FontFamily::sans, 10.5f);
  ImFont* f115 = ctui::font_for(ctui::FontFamily::sans, 11.5f);
  EXPECT_EQ(f105, f115);
  // Past the largest baked size there is no larger face to take, so the last entry of the size
  // list is expected, at its own size and not at 400.
  ImFont* huge = ctui::font_for(ctui::FontFamily::mono, 400.0f);
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->FontSize * huge->Scale, ctui::baked_font_sizes().back());
  EXPECT_NE(ctui::font_for(ctui::FontFamily::sans, 13.0f), ctui::font_for(ctui::FontFamily::mono, 13.0f));
  // ImGui takes the first font of the atlas as its default unless told otherwise, so the order in
  // which faces are added matters.
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0]->FontSize, ctui::kDefaultFontSize);
}

TEST(Fonts, EachSymbolIsPaintedAndReadBack) {
  std::vector<std::string> line;
  for (const char* s : kSymbols) line.emplace_back(s);
  ctui::Headless ed([&](ctui::Frame&) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    float y = 10.0f;
    for (const std::string& s : line) {
      ctui::draw_text(*dl, ctui::FontFamily::sans, 12.5f, ImVec2(10, y), IM_COL32_WHITE, s);
      ctui::draw_text(*dl, ctui::FontFamily::mono, 10.0f, ImVec2(100, y), IM_COL32_WHITE, s);
      y += 20.0f;
    }
  });
  ed.frames(1);
  const std::vector<ctui::PaintedText> runs = ed.painted();
  // Each symbol is drawn twice, sans first, so the runs alternate: symbol i is run 2i in sans and
  // run 2i + 1 in mono.
  ASSERT_EQ(runs.size(), 2 * line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_EQ(runs[2 * i].text, line[i]);
    EXPECT_NEAR(runs[2 * i].size, 12.5f, 1e-3);
    EXPECT_EQ(runs[2 * i + 1].text, line[i]);
  }
}

TEST(Fonts, PaintedTextKeepsWordsAndLines) {
  ctui::Headless ed([](ctui::Frame&) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    ctui::draw_text(*dl, ctui::FontFamily::sans, 24.0f, ImVec2(72, 12), IM_COL32_WHITE, "CT VELD");
    ctui::draw_text(*dl, ctui::FontFamily::sans, 10.0f, ImVec2(72, 40), IM_COL32_WHITE,
                    "CORVANE TIDE · HEADPHONE CORRECTION");
    ctui::draw_text(*dl, ctui::FontFamily::mono, 11.0f, ImVec2(72, 60), IM_COL32_WHITE, "-3.4 dB  1.5 x");
  });
  ed.frames(1);
  // The two spaces drawn after "dB" come back as one, and texts on different lines are joined with
  // a newline.
  EXPECT_EQ(ed.painted_joined(), "CT VELD\nCORVANE TIDE · HEADPHONE CORRECTION\n-3.4 dB 1.5 x");
  const auto title = ed.find("CT VELD");
  ASSERT_TRUE(title.has_value());
  EXPECT_NEAR(title->size, 24.0f, 1e-3);
  // The run's left edge may lie a little right of the pen at 72, because a letter has some blank
  // space before its first stroke.
  EXPECT_GE(title->min.x, 72.0f);
  EXPECT_LT(title->min.x, 76.0f);
}

}  // namespace
