// The colour model behind the CUSTOM COLORS page: sRGB transfer functions, the wheel's HSV
// form (value gamma-encoded, hue and saturation taken in linear light), the nineteen slots
// derived from the six SIMPLE colours, the RANDOM look, the wheel and brightness-bar
// mappings and the hex text form. All arithmetic is single precision; nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/editor/custom_theme.h"

namespace kavo::editor {

// ---- sRGB transfer (IEC 61966-2-1) ------------------------------------------------

float linear_of_byte(std::uint8_t c);
float linear_of_gamma(float g);
float gamma_of_linear(float x);  // negative x mirrored
// Truncated and clamped to 0..255 after adding one half.
std::uint8_t byte_of_linear(float x);

// ---- HSV ----------------------------------------------------------------------------

struct Hsv {
  float h = 0.0f;  // 0..1, wraps around
  float s = 0.0f;  // 0..1
  float v = 0.0f;  // 0..1, gamma-encoded
  bool operator==(const Hsv&) const = default;
};

Hsv hsv_of(Rgb c);
Rgb rgb_of(Hsv c);

// ---- SIMPLE mode ----------------------------------------------------------------------

// Background, Text, Accent 1, Accent 2, Accent 3, Highlight.
using SimpleColours = std::array<Rgb, 6>;

// The saturation and value factors of one derived shade.
struct ShadeFactors {
  float ks = 1.0f;
  float kv = 1.0f;
};
struct ShadeRow {
  int slot;  // palette slot, or -1 for the edge base the "Edges / lines" slot is mixed from
  ShadeFactors light;
  ShadeFactors dark;
};
inline constexpr int kEdgeBase = -1;
// Light factors 0.29999995 and 0.70000005 are the stored single-precision values, one and two
// steps off 0.3 and 0.7; the looks users saved were made with them.
inline constexpr std::array<ShadeRow, 11> kShadeTable = {{
    {0, {1.0f, 1.45f}, {1.0f, 0.55f}},
    {2, {1.0f, 1.22f}, {1.0f, 0.78f}},
    {3, {1.0f, 0.9f}, {0.99f, 1.1f}},
    {4, {1.0f, 0.29999995f}, {0.93f, 1.7f}},
    {5, {1.0f, 0.2f}, {0.905f, 1.95f}},
    {7, {1.0f, 0.65f}, {0.965f, 1.35f}},
    {8, {1.0f, 1.1f}, {1.0f, 0.9f}},
    {10, {1.0f, 1.7f}, {1.0f, 0.3f}},
    {11, {1.0f, 0.70000005f}, {0.97f, 1.3f}},
    {12, {1.0f, 1.15f}, {1.0f, 0.85f}},
    {kEdgeBase, {1.0f, 0.2f}, {0.84f, 2.6f}},
}};

// A background brighter than this takes the light factors.
bool takes_light_factors(float background_value);

// The nineteen palette slots of a SIMPLE look.
std::array<Rgb, 19> derive_simple_palette(const SimpleColours& simple);

// a + (b - a) * t per channel, halves rounded away from zero.
Rgb mix(Rgb a, Rgb b, float t);

// The RANDOM look from a seed (the page seeds it with the clock in nanoseconds).
SimpleColours random_look(std::uint64_t seed);
// The seed from a clock reading: nanoseconds since 1970, 1 for a reading before that.
std::uint64_t random_seed(std::int64_t seconds, std::int64_t nanoseconds);

// ---- colour wheel and brightness bar ---------------------------------------------------

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// Hue grows counter-clockwise from the right; saturation is the distance from the centre
// over the radius. A pick keeps the value, except that a nearly black colour is lifted to
// 0.8 so that the picked hue shows.
Hsv wheel_pick(Hsv current, Point centre, float radius, Point pointer);
Point wheel_marker(Hsv c, Point centre, float radius);
// The bar spans `height` upwards from `bottom`; its top is value 1.
float bar_pick(float bottom, float height, float pointer_y);
float bar_marker_y(float bottom, float height, float value);

// ---- hex text -------------------------------------------------------------------------

// "#RRGGBB", upper case.
std::string hex_text(Rgb c);
// White space around and any number of leading '#' are dropped; the rest must be exactly
// six hex digits of either case. Anything else gives nothing.
std::optional<Rgb> parse_hex(std::string_view text);

}  // namespace kavo::editor
