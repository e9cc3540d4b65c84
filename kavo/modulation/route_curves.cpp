#include "kavo/modulation/route_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

namespace {

// Both ends of a segment sit on the same x: the graph steps.
constexpr float kVerticalStep = 1e-6f;
// Bends closer to 0 than this draw a straight segment and skip the power function.
constexpr float kStraightBend = 0.001f;

float clamp_unit(float u) { return u > 0.0f ? (u < 1.0f ? u : 1.0f) : 0.0f; }

}  // namespace

bool source_is_bipolar(std::uint8_t src) { return src < kModSourceCount && mod_source_table[src].bipolar; }

float point_graph_value(std::span<const GPoint> points, float x) {
  const std::size_t n = points.size();
  if (n == 1 || x <= points[0].x) return points[0].y;
  std::size_t k = 1;
  // A position exactly on an inner point belongs to the segment that starts there;
  // only the closing x = 1 ends a segment from the left.
  while (k < n && !(x < points[k].x || (x == points[k].x && points[k].x >= 1.0f))) ++k;
  if (k == n) return points[n - 1].y;
  const GPoint& a = points[k - 1];
  const GPoint& b = points[k];
  const float width = b.x - a.x;
  if (width <= kVerticalStep) return b.y;
  float u = clamp_unit((x - a.x) / width);
  if (std::fabs(a.bend) >= kStraightBend) u = std::pow(u, std::exp2(3.0f * std::clamp(a.bend, -1.0f, 1.0f)));
  return a.y + (b.y - a.y) * u;
}

float graph_value(std::span<const GPoint> points, float x) { return points.empty() ? x : point_graph_value(points, x); }

float apply_route_curve(const ModRoute& route, float v) {
  if (route.curve.empty()) return v;
  if (source_is_bipolar(route.src)) return 2.0f * point_graph_value(route.curve, (v + 1.0f) * 0.5f) - 1.0f;
  return point_graph_value(route.curve, v);
}

std::pair<float, float> route_range(const ModRoute& route) {
  const bool bipolar = source_is_bipolar(route.src);
  if (route.curve.empty()) {
    if (bipolar) return {-std::fabs(route.depth), std::fabs(route.depth)};
    return {std::min(0.0f, route.depth), std::max(0.0f, route.depth)};
  }
  constexpr int kSamples = 64;
  float lo = std::numeric_limits<float>::max();
  float hi = -std::numeric_limits<float>::max();
  for (int i = 0; i <= kSamples; ++i) {
    float x = static_cast<float>(i) / kSamples;
    if (bipolar) x = x * 2.0f - 1.0f;
    const float c = apply_route_curve(route, x) * route.depth;
    if (std::isnan(c)) continue;
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  return {lo, hi};
}

std::string mod_amount_text(std::uint8_t src, float depth) {
  const float pct = std::round(depth * 100.0f);  // halves away from zero
  const std::string_view name = src < kModSourceCount ? mod_source_table[src].short_name : std::string_view("?");
  if (source_is_bipolar(src)) return fmt::format("{} {}{:.0f}%", name, pct >= 0.0f ? "±" : "-/+", std::fabs(pct));
  // The sign is always written, a negative zero included.
  return fmt::format("{} {}{:.0f}%", name, std::signbit(pct) ? "-" : "+", std::fabs(pct));
}

}  // namespace kavo::modulation
