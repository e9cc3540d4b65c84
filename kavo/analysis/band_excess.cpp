#include "kavo/analysis/band_excess.h"

#include <cmath>
#include <limits>

#include "kavo/analysis/curves.h"

namespace kavo::analysis {

float max_excess_over_target(std::int32_t first, std::int32_t last, std::int32_t step, const Profile& profile,
                             std::optional<std::string_view> genre, float start) noexcept {
  float m = start;
  // 64-bit steps: the walk ends where the next frequency would leave 32 bits.
  for (std::int64_t f = first; f <= last;) {
    const float hz = static_cast<float>(f);
    const float d = profile_level_at(profile, hz) - genre_target_at(genre, hz);
    if (!std::isnan(d) && (std::isnan(m) || d > m)) m = d;
    if (step < 1) break;  // a step that never advances would never end
    f += step;
    if (f > std::numeric_limits<std::int32_t>::max()) break;
  }
  return m;
}

}  // namespace kavo::analysis
