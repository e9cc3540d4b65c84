/*
 * Converts between byte RGB and an Hsv whose hue and saturation are worked out in linear light,
 * and builds the editor's colour sets on that. hsv_of and rgb_of are the two ends: the palette
 * shades the background between them, the random look picks its hues for rgb_of, and the wheel and
 * bar functions turn pointer positions into components and back. Only mix blends the bytes
 * directly. No state is kept, so equal input gives equal output.
 */
#include "kavo/editor/colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace kavo::editor {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Works for negative hues too, where fmod would keep the sign: 1.25 gives 0.25 and -0.25 gives
// 0.75.
float wrap01(float h) { return h - std::floor(h); }

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The sRGB decoding curve with 255 multiplied into its constants: 3294.6 is 12.92 * 255 and
// 269.025 is 1.055 * 255. The curve's limit of 0.04045 lies at 10.3, so bytes up to 10 take the
// straight part.
float linear_of_byte(std::uint8_t c) {
  const float f = c;
  return c <= 10 ? f / 3294.6f : std::pow((f + 14.025f) / 269.025f, 2.4f);
}

float linear_of_gamma(float g) { return g <= 0.04045f ? g / 12.92f : std::pow((g + 0.055f) / 1.055f, 2.4f); }

float gamma_of_linear(float x) {
  // Mirrors negative input, since pow of a negative base with this exponent would be NaN.
  if (x < 0.0f) return -gamma_of_linear(-x);
  return x <= 0.0031308f ? 12.92f * x : 1.055f * std::pow(x, 1.0f / 2.4f) - 0.055f;
}

std::uint8_t byte_of_linear(float x) {
  float v = 0.0f;
  if (!(x > 0.0f)) {
    v = 0.0f;  // NaN lands here too
  } else if (x <= 0.0031308f) {
    v = 3294.6f * x + 0.5f;
  } else if (x <= 1.0f) {
    // The 0.5 makes the truncating cast round to nearest. At x = 1 the sum is 255.5, which the
    // clamp brings back to 255.
    v = 269.025f * std::pow(x, 1.0f / 2.4f) - 14.025f + 0.5f;
  } else {
    v = 255.0f;
  }
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

Hsv hsv_of(Rgb c) {
  const float r = linear_of_byte(c[0]), g = linear_of_byte(c[1]), b = linear_of_byte(c[2]);
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  float h = 0.0f;
  if (hi != lo) {
    // The factor 6 makes each difference a part of one sixth of the hue circle, counted from red
    // at 0, green at 1/3 or blue at 2/3.
    const float d = 6.0f * (hi - lo);
    if (hi == r) {
      h = (g - b) / d;
    } else if (hi == g) {
      h = (b - r) / d + 1.0f / 3.0f;
    } else {
      h = (r - g) / d + 2.0f / 3.0f;
    }
  }
  // Reds that lean to blue come out negative: (255, 0, 255) gives -1/6 and is wrapped to 5/6.
  h = (h + 1.0f) - std::floor(h + 1.0f);
  // Black has no ratio to take, so its saturation is set to 0 instead of dividing by zero. The
  // value is gamma encoded again, and rgb_of decodes it first.
  return {h, hi == 0.0f ? 0.0f : 1.0f - lo / hi, gamma_of_linear(hi)};
}

Rgb rgb_of(Hsv c) {
  const float v = linear_of_gamma(c.v);
  const float h = wrap01(c.h);
  const float s = clamp01(c.s);
  const float e = 6.0f * h;
  const float fl = std::floor(e);
  // A tiny negative hue can round up to exactly 1 in wrap01, which makes e equal 6; the remainder
  // brings that back to sector 0.
  const int i = static_cast<int>(fl) % 6;
  const float f = e - fl;
  // In each sector p is the low channel, q falls and t rises. Hue 1/12 at full saturation and
  // value gives t = 0.5, so the colour is (255, 188, 0) once encoded.
  const float p = (1.0f - s) * v, q = (1.0f - s * f) * v, t = (1.0f - (1.0f - f) * s) * v;
  float r = 0, g = 0, b = 0;
  switch (i) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return {byte_of_linear(r), byte_of_linear(g), byte_of_linear(b)};
}

bool takes_light_factors(float background_value) { return background_value > 0.6f; }

Rgb mix(Rgb a, Rgb b, float t) {
  Rgb out{};
  for (std::size_t k = 0; k < 3; ++k) {
    // Blends 100 and 200 at 0.22 to 122; a t outside 0 to 1 is caught by the clamp below.
    const float x = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * t;
    out[k] = static_cast<std::uint8_t>(std::clamp(std::round(x), 0.0f, 255.0f));
  }
  return out;
}

std::array<Rgb, 19> derive_simple_palette(const SimpleColours& simple) {
  const auto& [bg, text, a1, a2, a3, highlight] = simple;
  const Hsv base = hsv_of(bg);
  const bool light = takes_light_factors(base.v);
  std::array<Rgb, 19> slots{};
  Rgb edge{};
  for (const ShadeRow& row : kShadeTable) {
    const ShadeFactors f = light ? row.light : row.dark;
    const Rgb shade = rgb_of({base.h, clamp01(f.ks * base.s), clamp01(f.kv * base.v)});
    // The edge shade has no slot of its own and is only kept for the mix in slot 9. Other rows
    // index the array unchecked, so their slot must lie within 0 to 18.
    if (row.slot == kEdgeBase) {
      edge = shade;
    } else {
      slots[static_cast<std::size_t>(row.slot)] = shade;
    }
  }
  // These lines come after the loop because they replace what the table may have written and
  // because slot 6 needs the finished slot 4.
  slots[1] = bg;
  slots[6] = mix(slots[4], a1, 0.22f);
  slots[9] = mix(edge, a1, 0.15f);
  slots[13] = a1;
  slots[14] = a2;
  slots[15] = a3;
  slots[16] = highlight;
  slots[17] = text;
  slots[18] = mix(text, bg, 0.45f);
  return slots;
}

SimpleColours random_look(std::uint64_t seed) {
  std::uint64_t state = seed;
  const auto next = [&state] {  // SplitMix64
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  std::array<float, 7> u{};
  // Six draws in a fixed order, each from 0 to 0.9999. An added or moved draw would change the
  // look that a given seed yields.
  for (std::size_t k = 1; k <= 6; ++k) u[k] = static_cast<float>(next() % 10000) / 10000.0f;
  // The hues of the background, text and three accents are offsets from u[1], and rgb_of wraps
  // sums above 1. The background value stays between 0.13 and 0.21, so these looks take the dark
  // factors.
  return {
      rgb_of({u[1], std::min(0.55f + 0.3f * u[2], 1.0f), std::min(0.13f + 0.08f * u[3], 1.0f)}),
      rgb_of({u[1], 0.06f, 0.97f}),
      rgb_of({u[1] + 0.45f + 0.1f * u[4], 0.7f, 1.0f}),
      rgb_of({u[1] + 0.15f + 0.1f * u[5], 0.75f, 1.0f}),
      rgb_of({u[1] + 0.6f, 0.4f, 1.0f}),
      rgb_of({0.1f + 0.05f * u[6], 0.65f, 1.0f}),
  };
}

std::uint64_t random_seed(std::int64_t seconds, std::int64_t nanoseconds) {
  if (seconds < 0) return 1;
  return static_cast<std::uint64_t>(seconds) * 1000000000ull + static_cast<std::uint64_t>(nanoseconds);
}

Hsv wheel_pick(Hsv current, Point centre, float radius, Point pointer) {
  const float dx = pointer.x - centre.x, dy = pointer.y - centre.y;
  // Screen y grows downwards, so dy is negated to make hues run anticlockwise. With centre (100,
  // 100) and radius 50, the pointer at (100, 75) gives hue 0.25 and saturation 0.5.
  float angle = std::fmod(std::atan2(-dy, dx), kTwoPi);
  if (angle < 0.0f) angle += kTwoPi;
  Hsv out = current;
  out.h = angle / kTwoPi;
  if (out.h >= 1.0f) out.h = 0.0f;
  out.s = radius > 0.0f ? clamp01(std::hypot(dx, dy) / radius) : 0.0f;
  // On a nearly black colour a new hue would hardly show, so the value is raised to 0.8.
  if (out.v < 0.05f) out.v = 0.8f;
  return out;
}

// The inverse of wheel_pick: hue 0.25 and saturation 0.5 lead back to (100, 75) in the example
// there.
Point wheel_marker(Hsv c, Point centre, float radius) {
  const float a = kTwoPi * c.h;
  return {centre.x + radius * c.s * std::cos(a), centre.y - radius * c.s * std::sin(a)};
}

float bar_pick(float bottom, float height, float pointer_y) {
  // The bar counts upwards: with bottom 200 and height 100, a pointer at 150 gives 0.5. A bar
  // without height gives 0.
  return height > 0.0f ? clamp01((bottom - pointer_y) / height) : 0.0f;
}

float bar_marker_y(float bottom, float height, float value) { return bottom - value * height; }

std::string hex_text(Rgb c) { return fmt::format("#{:02X}{:02X}{:02X}", c[0], c[1], c[2]); }

std::optional<Rgb> parse_hex(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  while (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Spaces are trimmed before the "#" signs, so " #FF8800 " passes but "# FF8800" keeps a space
  // and fails, as do three-digit forms.
  if (text.size() != 6) return std::nullopt;
  Rgb out{};
  for (std::size_t k = 0; k < 3; ++k) {
    const int hi = hex_digit(text[2 * k]), lo = hex_digit(text[2 * k + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out[k] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return out;
}

}  // namespace kavo::editor
