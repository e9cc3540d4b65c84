// Keeping what leaves for the host clean: whole buffers, every block, so the tests run on the
// bits and four samples at a time.
#pragma once

#include <cstdint>

namespace ctclap {

// Infinities and NaN become 0; every other sample stays as it is.
void zero_non_finite(float* samples, std::uint32_t frames) noexcept;

// out = in with every sample that is not a normal number (zeros of either sign, subnormals,
// infinities, NaN) as a plain 0. `in` and `out` may be the same buffer.
void copy_normal(const float* in, float* out, std::uint32_t frames) noexcept;

}  // namespace ctclap
