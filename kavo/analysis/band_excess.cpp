/*
 * Joins the generic walk to the two curves by subtracting the genre's target from the voice's
 * smoothed level at each visited frequency.
 */
#include "kavo/analysis/band_excess.h"

#include "kavo/analysis/curves.h"

namespace kavo::analysis {

float max_excess_over_target(std::int32_t first, std::int32_t last, std::int32_t step, const Profile& profile,
                             std::optional<std::string_view> genre, float start) noexcept {
  return max_excess_walk(
      first, last, step, [&](float hz) { return profile_level_at(profile, hz) - genre_target_at(genre, hz); }, start);
}

}  // namespace kavo::analysis
