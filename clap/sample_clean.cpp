#include "clap/sample_clean.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ctclap {

namespace {

constexpr std::uint32_t kExponent = 0x7f800000u;

inline std::uint32_t exponent_of(float x) noexcept { return std::bit_cast<std::uint32_t>(x) & kExponent; }

}  // namespace

void zero_non_finite(float* samples, std::uint32_t frames) noexcept {
  std::uint32_t i = 0;
#if defined(__SSE2__)
  const __m128i all_ones = _mm_set1_epi32(static_cast<int>(kExponent));
  for (; i + 4 <= frames; i += 4) {
    const __m128 x = _mm_loadu_ps(samples + i);
    const __m128i e = _mm_and_si128(_mm_castps_si128(x), all_ones);
    const __m128i bad = _mm_cmpeq_epi32(e, all_ones);
    // Most blocks are clean: only a block with a bad sample is written.
    if (_mm_movemask_epi8(bad) != 0) _mm_storeu_ps(samples + i, _mm_andnot_ps(_mm_castsi128_ps(bad), x));
  }
#endif
  for (; i < frames; ++i)
    if (exponent_of(samples[i]) == kExponent) samples[i] = 0.0f;
}

void copy_normal(const float* in, float* out, std::uint32_t frames) noexcept {
  std::uint32_t i = 0;
#if defined(__SSE2__)
  const __m128i all_ones = _mm_set1_epi32(static_cast<int>(kExponent));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= frames; i += 4) {
    const __m128 x = _mm_loadu_ps(in + i);
    const __m128i e = _mm_and_si128(_mm_castps_si128(x), all_ones);
    const __m128i bad = _mm_or_si128(_mm_cmpeq_epi32(e, zero), _mm_cmpeq_epi32(e, all_ones));
    _mm_storeu_ps(out + i, _mm_andnot_ps(_mm_castsi128_ps(bad), x));
  }
#endif
  for (; i < frames; ++i) {
    const float x = in[i];
    const std::uint32_t e = exponent_of(x);
    out[i] = e != 0 && e != kExponent ? x : 0.0f;
  }
}

}  // namespace ctclap
