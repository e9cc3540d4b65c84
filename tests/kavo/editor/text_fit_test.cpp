#include "kavo/editor/text_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace kavo::editor {
namespace {

// Every character half the size wide; as tall as the size. Notes the sizes asked for.
class FakeMeasure final : public TextMeasure {
 public:
  TextSize measure(std::string_view text, FontId font) const override {
    sizes.push_back(font.size);
    return {static_cast<float>(text.size()) * 0.5f * font.size, font.size};
  }
  mutable std::vector<float> sizes;
};

constexpr std::string_view kTen = "AAAAAAAAAA";  // 60 points wide at 12 points

PainterLayer layer(bool background = true) { return {7, background, StoredRect{-1000.0f, -1000.0f, 1000.0f, 1000.0f}}; }

class TextFit : public ::testing::Test {
 protected:
  void frame(float scale) { begin_fit_frame(fs, scale); }
  float factor(FontId got, float asked = 12.0f) const { return got.size / asked; }
  FitState fs;
  FakeMeasure m;
};

TEST_F(TextFit, ScaleOneChangesNothingAndMeasuresNothing) {
  for (const float scale : {1.0f, 1.001f, 0.9f}) {
    frame(scale);
    EXPECT_EQ(fit_to_width(fs, m, layer(), kTen, FontId{12.0f, Family::monospace}, 0, 0, kLeftTop),
              (FontId{12.0f, Family::monospace}));
  }
  EXPECT_TRUE(m.sizes.empty());
  EXPECT_TRUE(fs.claims.empty());
}

TEST_F(TextFit, FactorsTriedDependOnTheScale) {
  struct Case {
    float scale;
    std::vector<float> factors;
  };
  for (const Case& c : {Case{1.1f, {1.0f / 1.1f, 1.0f, 0.95f}}, Case{1.2f, {1.0f / 1.2f, 1.0f, 0.95f, 0.90f, 0.86f}}}) {
    m.sizes.clear();
    frame(c.scale);
    fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop);
    ASSERT_EQ(m.sizes.size(), c.factors.size()) << c.scale;
    for (std::size_t i = 0; i < c.factors.size(); ++i) EXPECT_FLOAT_EQ(m.sizes[i], 12.0f * c.factors[i]);
  }
}

TEST_F(TextFit, BadOrHiddenTextsKeepTheirFontAndClaimNothing) {
  frame(1.2f);
  PainterLayer clipped = layer();
  clipped.clip = StoredRect{200, 200, 300, 300};
  EXPECT_EQ(fit_to_width(fs, m, clipped, kTen, FontId{12.0f}, 0, 0, kLeftTop), FontId{12.0f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, nan, 0, kLeftTop), FontId{12.0f});
  EXPECT_EQ(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, inf, kLeftTop), FontId{12.0f});
  EXPECT_EQ(fit_to_width(fs, m, layer(), "", FontId{12.0f}, 0, 0, kLeftTop), FontId{12.0f});
  EXPECT_TRUE(fs.claims.empty());
  EXPECT_TRUE(fs.fitted.empty());
  // A position far off the plane still gives a sane claim key.
  fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop);
  PainterLayer wide = layer();
  wide.clip = StoredRect{-3e38f, -3e38f, 3e38f, 3e38f};
  fit_to_width(fs, m, wide, kTen, FontId{12.0f}, 1e30f, 0, kLeftTop);
  EXPECT_EQ(fs.claims.back().key_x, std::numeric_limits<std::int32_t>::max());
}

TEST_F(TextFit, NeighboursShrinkToTheFirstFactorThatSeparatesThem) {
  // At 12 points a text is 60 wide. A runs right from 0; B runs left from 115: they overlap at
  // factors 1.0 and 0.95 and clear A's full-size text at 0.90.
  for (int f = 0; f < 2; ++f) {
    frame(1.2f);
    EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop)), 1.0f);
    EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 115, 0, kRightTop)), 0.90f) << f;
  }
  // On another layer they do not meet.
  frame(1.2f);
  PainterLayer other = layer();
  other.id = 8;
  fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop);
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, other, kTen, FontId{12.0f}, 115, 0, kRightTop)), 1.0f);
}

TEST_F(TextFit, TextsThatOverlapEvenAtTheSmallestSizeKeepFullSize) {
  for (int f = 0; f < 2; ++f) {
    frame(1.2f);
    EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop)), 1.0f);
    EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 90, 0, kRightTop)), 1.0f);
  }
}

TEST_F(TextFit, ThePreviousFrameClaimsRoomForTextsDrawnLater) {
  // B is drawn after A in a frame, but last frame's claim of B keeps A from growing into it.
  frame(1.2f);
  fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 100, 0, kRightTop);
  frame(1.2f);
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop)), 1.0f / 1.2f);
  // A text's own claim from the frame before is no neighbour of it.
  frame(1.2f);
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop)), 1.0f);
}

TEST_F(TextFit, OnlyBackgroundTextsStayInsideTheirPanel) {
  // Region 0..100; a 60-wide text from 50 reaches out at every factor but the smallest.
  frame(1.2f);
  set_fit_region(fs, StoredRect{0, 0, 100, 100});
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(true), kTen, FontId{12.0f}, 50, 0, kLeftTop)), 1.0f / 1.2f);
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(false), kTen, FontId{12.0f}, 50, 10, kLeftTop)), 1.0f);
  // A text already out at its smallest size is not pushed further down.
  EXPECT_FLOAT_EQ(factor(fit_to_width(fs, m, layer(true), kTen, FontId{12.0f}, 90, 20, kLeftTop)), 1.0f);
}

TEST_F(TextFit, HitRectangleIsPlacedByTheAnchorAndNarrowed) {
  const FittedText t = measure_fitted_text(m, kTen, FontId{12.0f}, 100, 50, kCentreCentre, 0.5f);
  EXPECT_FLOAT_EQ(t.font.size, 6.0f);
  // 30 wide, 6 tall.
  EXPECT_EQ(t.hit, (StoredRect{85.5f, 47.0f + 1.2f, 114.5f, 53.0f - 1.2f}));
  const FittedText r = measure_fitted_text(m, kTen, FontId{12.0f}, 100, 50, Anchor{Align::end, Align::end}, 1.0f);
  EXPECT_FLOAT_EQ(r.hit.max_x, 99.5f);
  EXPECT_FLOAT_EQ(r.hit.min_y, 38.0f + 2.4f);
}

TEST_F(TextFit, FrameStartMovesClaimsAndKeepsStorage) {
  frame(1.2f);
  set_fit_region(fs, StoredRect{0, 0, 10, 10});
  fit_to_width(fs, m, layer(), kTen, FontId{12.0f}, 0, 0, kLeftTop);
  frame(1.1f);
  EXPECT_EQ(fs.previous_claims.size(), 1u);
  EXPECT_TRUE(fs.claims.empty());
  EXPECT_TRUE(fs.fitted.empty());
  EXPECT_EQ(fs.text_scale, 1.1f);
  EXPECT_LT(fs.region.min_x, -1e30f);
}

}  // namespace
}  // namespace kavo::editor
