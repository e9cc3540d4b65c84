// Small helpers shared by the space units.
#pragma once

#include <algorithm>
#include <cmath>

namespace kavo::sections::space {

// A host or a damaged state may hand us NaN or infinity; such values become
// the given neutral value so no filter state is ever poisoned.
inline float finite_or(float x, float neutral) noexcept { return std::isfinite(x) ? x : neutral; }

inline float clampf(float x, float lo, float hi, float neutral) noexcept {
  return std::isfinite(x) ? std::clamp(x, lo, hi) : neutral;
}

}  // namespace kavo::sections::space
