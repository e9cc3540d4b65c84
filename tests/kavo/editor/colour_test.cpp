/*
 * Checks the colour arithmetic in both directions: a value is converted one way and compared with
 * a fixed result, or sent back and compared with where it began. Hex text, HSV and the transfer
 * curve come first; the palette tests then rebuild single slots of derive_simple_palette from
 * hsv_of, rgb_of and mix. The random look is pinned by its seed, and the wheel and brightness bar
 * by screen points. The tests share the read-only kNeon colours, which some copy and alter in one
 * entry.
 */
#include "kavo/editor/colour.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kavo::editor {
namespace {

TEST(ColourHex, FormatAndParse) {
  EXPECT_EQ(hex_text({10, 8, 30}), "#0A081E");
  EXPECT_EQ(hex_text({255, 255, 0}), "#FFFF00");
  const Rgb orange{255, 128, 0};
  for (const char* text : {"#ff8000", "##FF8000", " FF8000 ", "\t#Ff8000\n"})
    EXPECT_EQ(parse_hex(text), orange) << text;
  // After its mark, "#-F8000" has the right six characters, so a length check alone would let it
  // through, and a number parser that takes a sign would too.
  for (const char* text : {"#FF800", "#GG8000", "#FF80000", "", "#", "FF 8000", "#-F8000"})
    EXPECT_FALSE(parse_hex(text)) << text;
}

TEST(ColourHsv, RoundTripsAndKnownPoints) {
  struct Case {
    Rgb rgb;
    Hsv hsv;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{255, 255, 255}, {0, 0, 1}},    {{255, 0, 0}, {0, 1, 1}},
      {{0, 255, 0}, {1.0f / 3, 1, 1}}, {{0, 0, 255}, {2.0f / 3, 1, 1}}, {{255, 0, 255}, {5.0f / 6, 1, 1}},
  };
  // rgb_of gets the expected HSV rather than the computed one, so an error in hsv_of cannot cancel
  // out a matching error in rgb_of. Hue is a fraction of a full turn, so green lies at 1/3.
  for (const auto& c : cases) {
    const Hsv h = hsv_of(c.rgb);
    EXPECT_NEAR(h.h, c.hsv.h, 1e-6f);
    EXPECT_NEAR(h.s, c.hsv.s, 1e-6f);
    EXPECT_NEAR(h.v, c.hsv.v, 1e-5f);
    EXPECT_EQ(rgb_of(c.hsv), c.rgb);
  }
  // Every grey and a spread of colours come back from their HSV form unchanged.
  for (int g = 0; g < 256; ++g) {
    const Rgb grey{static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g)};
    EXPECT_EQ(rgb_of(hsv_of(grey)), grey) << g;
  }
  for (const Rgb c : {Rgb{10, 8, 30}, Rgb{45, 226, 230}, Rgb{255, 60, 172}, Rgb{123, 92, 255}})
    EXPECT_EQ(rgb_of(hsv_of(c)), c) << hex_text(c);
  // Hue wraps, saturation clamps.
  EXPECT_EQ(rgb_of({1.25f, 1, 1}), rgb_of({0.25f, 1, 1}));
  // A negative hue has to wrap by floor, not by truncation: -0.75 minus its floor of -1 gives
  // 0.25.
  EXPECT_EQ(rgb_of({-0.75f, 1, 1}), rgb_of({0.25f, 1, 1}));
  EXPECT_EQ(rgb_of({0.5f, 3, 1}), rgb_of({0.5f, 1, 1}));
}

TEST(ColourTransfer, ByteCurveEndsAndBreaks) {
  EXPECT_EQ(byte_of_linear(0.0f), 0);
  EXPECT_EQ(byte_of_linear(-1.0f), 0);
  // NaN fails every ordered comparison, so it slips past a plain range clamp, and converting it to
  // an integer is undefined in C++.
  EXPECT_EQ(byte_of_linear(NAN), 0);
  EXPECT_EQ(byte_of_linear(2.0f), 255);
  EXPECT_EQ(byte_of_linear(1.0f), 255);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(byte_of_linear(linear_of_byte(static_cast<std::uint8_t>(c))), c);
  EXPECT_NEAR(gamma_of_linear(-0.5f), -gamma_of_linear(0.5f), 1e-7f);
  EXPECT_NEAR(linear_of_gamma(gamma_of_linear(0.2f)), 0.2f, 1e-6f);
}

const SimpleColours kNeon = {Rgb{0x0A, 0x08, 0x1E}, Rgb{0xE9, 0xE6, 0xFF}, Rgb{0x2D, 0xE2, 0xE6},
                             Rgb{0xFF, 0x3C, 0xAC}, Rgb{0x7B, 0x5C, 0xFF}, Rgb{0xFF, 0xB3, 0x47}};

TEST(SimplePalette, DarkBackground) {
  const auto p = derive_simple_palette(kNeon);
  const auto [bg, text, a1, a2, a3, hi] = kNeon;
  EXPECT_EQ(p[1], bg);
  EXPECT_EQ(p[13], a1);
  EXPECT_EQ(p[14], a2);
  EXPECT_EQ(p[15], a3);
  EXPECT_EQ(p[16], hi);
  EXPECT_EQ(p[17], text);
  // 45 % of the way from Text to the background, halves away from zero.
  EXPECT_EQ(p[18], (Rgb{0x85, 0x82, 0x9A}));
  // For red this is 233 + 0.45 * (10 - 233) = 132.65, which rounds to 133, or 0x85.
  EXPECT_EQ(p[18], mix(text, bg, 0.45f));
  const Hsv b = hsv_of(bg);
  // The factors expected below hold only for a background on the dark side; here the value is 30 /
  // 255, about 0.12.
  ASSERT_FALSE(takes_light_factors(b.v));
  EXPECT_EQ(p[4], rgb_of({b.h, 0.93f * b.s, 1.7f * b.v}));
  EXPECT_EQ(p[10], rgb_of({b.h, b.s, 0.3f * b.v}));
  EXPECT_EQ(p[6], mix(p[4], a1, 0.22f));
  EXPECT_EQ(p[9], mix(rgb_of({b.h, 0.84f * b.s, 2.6f * b.v}), a1, 0.15f));
}

TEST(SimplePalette, LightBackgroundAndTheBoundary) {
  SimpleColours light = kNeon;
  light[0] = {255, 255, 255};
  const auto p = derive_simple_palette(light);
  // 0.3 of 255 is 76.5, midway between two bytes, so the last digits of the float handed to rgb_of
  // can decide the grey.
  EXPECT_EQ(p[4], rgb_of({0, 0, 0.29999995f}));
  EXPECT_EQ(p[11], rgb_of({0, 0, 0.70000005f}));
  EXPECT_EQ(p[0], rgb_of({0, 0, 1}));  // 1.45 clamps to 1
  EXPECT_FALSE(takes_light_factors(0.6f));
  // The limit itself still counts as dark; the very next float above 0.6 is the first to take the
  // light factors.
  EXPECT_TRUE(takes_light_factors(std::nextafter(0.6f, 1.0f)));
}

TEST(SimplePalette, GreyBackgroundGivesGreysButMixedSlotsTakeTheirShare) {
  SimpleColours grey = kNeon;
  grey[0] = {0x30, 0x30, 0x30};
  const auto p = derive_simple_palette(grey);
  for (const auto& row : kShadeTable) {
    if (row.slot == kEdgeBase) continue;
    const Rgb c = p[static_cast<std::size_t>(row.slot)];
    EXPECT_TRUE(c[0] == c[1] && c[1] == c[2]) << row.slot << " " << hex_text(c);
  }
  // Slots 6 and 9 blend in the first accent and slot 18 blends in the text colour, so they keep a
  // tint even over a grey background.
  for (std::size_t slot : {6u, 9u, 18u}) {
    const Rgb c = p[slot];
    EXPECT_FALSE(c[0] == c[1] && c[1] == c[2]) << slot << " " << hex_text(c);
  }
}

TEST(RandomLook, SameSeedSameLookAndItsShape) {
  EXPECT_EQ(random_look(12345), random_look(12345));
  EXPECT_NE(random_look(12345), random_look(12346));
  // A negative time gives the seed 1. Otherwise the first argument counts in units of
  // 1,000,000,000 and the second is added, so (2, 5) gives 2000000005.
  EXPECT_EQ(random_seed(-5, 0), 1u);
  EXPECT_EQ(random_seed(2, 5), 2000000005u);
  for (std::uint64_t seed : {1ull, 42ull, 1765880000123456789ull}) {
    const auto look = random_look(seed);
    const Hsv bg = hsv_of(look[0]);
    EXPECT_LE(bg.v, 0.22f);  // a dark background
    EXPECT_GE(hsv_of(look[1]).v, 0.95f);
    EXPECT_GE(hsv_of(look[2]).v, 0.99f);
  }
  // SplitMix64 from seed 0 first gives 0xE220A8397B1DCDAF: u1 = 0.7535.
  const std::uint64_t first = 0xE220A8397B1DCDAFull;
  const float u1 = static_cast<float>(first % 10000) / 10000.0f;
  // The first draw becomes the hue of the second colour, while its saturation and value are fixed;
  // 0.97 also meets the 0.95 floor checked above.
  EXPECT_EQ(random_look(0)[1], rgb_of({u1, 0.06f, 0.97f}));
}

TEST(ColourWheel, PickAndMarker) {
  const Point c{100, 100};
  const float r = 50;
  // A pick on a black colour lifts the value so the hue shows.
  EXPECT_FLOAT_EQ(wheel_pick({0, 0, 0}, c, r, {150, 100}).v, 0.8f);
  EXPECT_FLOAT_EQ(wheel_pick({0, 0, 0.5f}, c, r, {150, 100}).v, 0.5f);
  EXPECT_FLOAT_EQ(wheel_pick({0.3f, 0.7f, 0.5f}, c, r, c).s, 0.0f);
  // The point lies 90 above the centre, 40 beyond the rim, so the saturation stops at 1 while the
  // direction still sets the hue.
  const Hsv outside = wheel_pick({0, 0, 0.5f}, c, r, {100, 10});
  EXPECT_FLOAT_EQ(outside.s, 1.0f);
  EXPECT_NEAR(outside.h, 0.25f, 1e-6f);  // straight up: a quarter turn counter-clockwise
  EXPECT_NEAR(wheel_pick({0, 0, 0.5f}, c, r, {100, 150}).h, 0.75f, 1e-6f);
  EXPECT_NEAR(wheel_pick({0, 0, 0.5f}, c, r, {75, 100}).s, 0.5f, 1e-6f);
  // The marker sits where a pick there would land.
  for (const Hsv h : {Hsv{0.1f, 0.5f, 1}, Hsv{0.6f, 0.9f, 1}, Hsv{0.95f, 0.2f, 1}}) {
    const Point m = wheel_marker(h, c, r);
    const Hsv back = wheel_pick(h, c, r, m);
    EXPECT_NEAR(back.h, h.h, 1e-5f);
    EXPECT_NEAR(back.s, h.s, 1e-5f);
  }
}

TEST(BrightnessBar, PickAndMarker) {
  // Value 0 lies at y 200 and value 1 at y 100, so y 150 gives (200 - 150) / 100 = 0.5 and points
  // past either end clamp.
  EXPECT_FLOAT_EQ(bar_pick(200, 100, 150), 0.5f);
  EXPECT_FLOAT_EQ(bar_pick(200, 100, 50), 1.0f);
  EXPECT_FLOAT_EQ(bar_pick(200, 100, 250), 0.0f);
  EXPECT_FLOAT_EQ(bar_marker_y(200, 100, 0.25f), 175.0f);
}

}  // namespace
}  // namespace kavo::editor
