/*
 * Checks the colour themes: the built-in table, the selection that picks a palette, custom
 * palettes laid over theme 0, and the fading of a colour. The selected index is process-wide state
 * that theme_palette() reads, so the tests set it first and then look at the palette that comes
 * back. Installing a custom palette also moves that index to custom_theme_marker. The fade tests
 * work on plain values and need no selection.
 */
#include "kavo/editor/theme.h"

#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

// Each cast keeps the low 8 bits, so 0x2DE2E6 gives 0x2D, 0xE2 and 0xE6.
constexpr Colour rgb(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
}

// The process-wide selection is shared; each test starts from theme 0.
class Themes : public ::testing::Test {
 protected:
  void SetUp() override { current_theme_index = 0; }
  void TearDown() override { current_theme_index = 0; }
};

TEST_F(Themes, BuiltInTable) {
  const auto& t = builtin_themes();
  ASSERT_EQ(t.size(), 13u);
  EXPECT_EQ(t[0].name, "Corvane Neon");
  EXPECT_EQ(t[0].slots[13], rgb(0x2DE2E6));
  EXPECT_EQ(t[0].slots[14], rgb(0xFF3CAC));
  EXPECT_EQ(t[0].slots[18], rgb(0x8D86B8));
  EXPECT_EQ(t[3].name, "Rose Gold & Pink");
  EXPECT_EQ(t[3].slots[9], rgb(0x966268));
  EXPECT_EQ(t[9].slots[10], rgb(0x04070F));
  EXPECT_EQ(t[12].name, "Carbon Pro");
  EXPECT_EQ(t[12].slots[0], rgb(0x0E0E10));
  EXPECT_EQ(t[12].slots[17], rgb(0xF0F0F5));
  for (const auto& theme : t)
    for (const auto& c : theme.slots) EXPECT_EQ(c.a, 255) << theme.name;
  EXPECT_EQ(kSlotLabels[0], "Background top");
  EXPECT_EQ(kSlotLabels[9], "Edges / lines");
  EXPECT_EQ(kSlotLabels[11], "Meter & knob track");
  EXPECT_EQ(kSlotLabels[18], "Text (dim)");
}

TEST_F(Themes, SelectionAndFallbacks) {
  // Indexes past the last entry, 12, give the last theme and not the first. One below the marker
  // is still an ordinary index.
  const struct {
    std::uint64_t index;
    std::string_view name;
  } cases[] = {{0, "Corvane Neon"}, {7, "Purple Haze"},  {12, "Carbon Pro"},
               {13, "Carbon Pro"},  {200, "Carbon Pro"}, {custom_theme_marker - 1, "Carbon Pro"}};
  for (const auto& c : cases) {
    current_theme_index = c.index;
    EXPECT_EQ(theme_palette().name, c.name) << c.index;
  }
}

TEST_F(Themes, CustomPalettes) {
  // The marker with no custom palette installed yet (this is the one test that installs one).
  current_theme_index = custom_theme_marker;
  EXPECT_EQ(theme_palette(), builtin_themes()[0]);

  const CustomTheme five{"Mine", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}}};
  // Five entries replace slots 0 to 4 and the rest come from theme 0. The palette is named
  // "Custom" whatever the stored name is.
  const Theme p = custom_palette(five);
  EXPECT_EQ(p.name, "Custom");
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(p.slots[i], (Colour{five.slots[i][0], five.slots[i][1], five.slots[i][2], 255}));
  for (std::size_t i = 5; i < kThemeSlots; ++i) EXPECT_EQ(p.slots[i], builtin_themes()[0].slots[i]) << i;

  CustomTheme many{"Many", {}};
  for (std::uint8_t i = 0; i < 25; ++i) many.slots.push_back({i, i, i});
  const Theme q = custom_palette(many);
  EXPECT_EQ(q.slots[18], (Colour{18, 18, 18, 255}));

  set_custom_palette(p);
  EXPECT_EQ(current_theme_index.load(), custom_theme_marker);
  EXPECT_EQ(theme_palette(), p);

  // A built-in index wins over a custom theme passed with it. The marker without one falls back to
  // theme 0, although a custom palette was installed above.
  apply_stored_theme(4, five);
  EXPECT_EQ(theme_palette().name, "Black & White");
  apply_stored_theme(custom_theme_marker, std::nullopt);
  EXPECT_EQ(theme_palette().name, "Corvane Neon");
  apply_stored_theme(custom_theme_marker, many);
  EXPECT_EQ(theme_palette(), q);
}

TEST_F(Themes, BuiltInLookupAllocatesNothing) {
  current_theme_index = 1;             // "Cobalt Baby Blue": a name longer than any short-string buffer
  (void)with_alpha(rgb(0x808080), 7);  // the table is built before counting
  ct_test::AllocationWindow window;
  // The copy lies inside the window too, so a theme that owned its long name as a string would be
  // counted here.
  Theme t = theme_palette();
  const Colour faded = with_alpha(t.slots[13], 128);
  EXPECT_EQ(window.count(), 0u);
  EXPECT_EQ(t.name, "Cobalt Baby Blue");
  EXPECT_EQ(faded.a, 128);
}

TEST(WithAlpha, PremultipliedInLinearLight) {
  const Colour white{255, 255, 255, 255};
  // The fade scales linear light: 128/255 = 0.502 encodes back to 0.737, which is 188. Scaling the
  // stored value would give 128.
  EXPECT_EQ(with_alpha(white, 128), (Colour{188, 188, 188, 128}));
  EXPECT_EQ(with_alpha(rgb(0x2DE2E6), 0), (Colour{0, 0, 0, 0}));
  EXPECT_EQ(with_alpha(rgb(0x2DE2E6), 255), rgb(0x2DE2E6));
  // Channels this dark lie on the straight part of the sRGB curve: 5 * 200/255 = 3.9 gives 4, and
  // 7.8 gives 8.
  EXPECT_EQ(with_alpha(Colour{0, 5, 10, 255}, 200), (Colour{0, 4, 8, 200}));
  // More alpha never darkens a channel, and no fade is brighter than the colour.
  Colour prev{0, 0, 0, 0};
  // The counter is an int because a std::uint8_t would wrap after 255 and the loop would not end.
  for (int a = 1; a <= 255; ++a) {
    const Colour c = with_alpha(rgb(0xFF8040), static_cast<std::uint8_t>(a));
    EXPECT_GE(c.r, prev.r);
    EXPECT_GE(c.g, prev.g);
    EXPECT_GE(c.b, prev.b);
    EXPECT_LE(c.g, 0x80);
    EXPECT_LE(c.b, 0x40);
    prev = c;
  }
}

}  // namespace
}  // namespace kavo::editor
