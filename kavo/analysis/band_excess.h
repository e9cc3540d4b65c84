// How far a voice rises above a genre's target at its worst point in a
// frequency range: listen-and-set asks it over the presence band.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kavo/analysis/profile.h"

namespace kavo::analysis {

// Visits first, first + step, ... up to last (inclusive when the step lands
// on it) and returns the larger of `start` and the largest profile level minus
// target level. A NaN difference is passed over; a NaN `start` gives way to
// the first number. A step below 1 visits only `first`.
float max_excess_over_target(std::int32_t first, std::int32_t last, std::int32_t step, const Profile& profile,
                             std::optional<std::string_view> genre, float start) noexcept;

}  // namespace kavo::analysis
