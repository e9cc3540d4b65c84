// Point graphs (a route's curve, an LFO's own wave) and what is built on them: a
// route's curve applied to its source value, the range a route can move its
// parameter, and the short amount label. All pure; only the label allocates.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "kavo/modulation/mod_config.h"

namespace kavo::modulation {

// The graph at x for a non-empty list, in single precision. The list is read as
// given (not sorted or checked); a NaN x gives the last point's y.
float point_graph_value(std::span<const GPoint> points, float x);

// x unchanged for an empty list.
float graph_value(std::span<const GPoint> points, float x);

// Bipolar sources are mapped onto 0..1 for the curve and back onto -1..1.
// Called on the audio thread for every route and chunk: allocates nothing.
float apply_route_curve(const ModRoute& route, float v);

// (lowest, highest) of depth x curve over the route's source range.
std::pair<float, float> route_range(const ModRoute& route);

// "Env +25%", "LFO 1 ±50%", "? +10%".
std::string mod_amount_text(std::uint8_t src, float depth);

// Source numbers past the table count as unipolar.
bool source_is_bipolar(std::uint8_t src);

}  // namespace kavo::modulation
