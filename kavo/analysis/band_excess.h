// How far a voice rises above a genre's target at its worst point in a
// frequency range: listen-and-set asks it over the presence band.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "kavo/analysis/profile.h"

namespace kavo::analysis {

// Visits first, first + step, ... up to last (inclusive when the step lands
// on it) and returns the larger of `start` and the largest `diff(f)` (f in Hz).
// A NaN difference is passed over; a NaN `start` gives way to the first
// number. A step below 1 visits only `first`, and the walk ends where the next
// frequency would leave 32 bits.
template <class Diff>
float max_excess_walk(std::int32_t first, std::int32_t last, std::int32_t step, Diff&& diff, float start) noexcept {
  float m = start;
  for (std::int64_t f = first; f <= last;) {
    const float d = diff(static_cast<float>(f));
    if (!std::isnan(d) && (std::isnan(m) || d > m)) m = d;
    if (step < 1) break;  // a step that never advances would never end
    f += step;
    if (f > std::numeric_limits<std::int32_t>::max()) break;
  }
  return m;
}

// The walk over the profile's level minus the genre's target.
float max_excess_over_target(std::int32_t first, std::int32_t last, std::int32_t step, const Profile& profile,
                             std::optional<std::string_view> genre, float start) noexcept;

}  // namespace kavo::analysis
