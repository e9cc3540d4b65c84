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

// copy_normal into an `out` that already holds silence: when every sample of `in` is a zero
// of either sign (what copy_normal would write is there already), `out` is left alone and
// the answer is false. Reading a silent buffer costs far less than cleaning it.
bool copy_normal_unless_silent(const float* in, float* out, std::uint32_t frames) noexcept;

}  // namespace ctclap
