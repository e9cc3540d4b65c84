/*
 * These helpers walk float arrays four lanes at a time and finish the last n % 4 samples in a
 * scalar tail that applies the same rule, NaN handling included, so a sample's result does not
 * depend on which loop takes it. Loads and stores go through memcpy, so the arrays need no
 * alignment. The processor's answer is kept in a constant that width() returns; the array helpers
 * do not consult it, as they use four lanes on every machine.
 */
#include "kavo/dsp/lanes.h"

#include <algorithm>
#include <cmath>

namespace kavo::dsp::lanes {
namespace {

// Asked once, while the library loads: never on the audio thread, and never
// behind a guard there.
Width ask_processor() noexcept {
  // Fills the feature data the checks below read; during static initialisation it may not be
  // filled yet.
  __builtin_cpu_init();
  // Widest first: a processor with AVX-512F also reports AVX2, so the other order would never
  // reach widest.
  if (__builtin_cpu_supports("avx512f") != 0) return Width::widest;
  if (__builtin_cpu_supports("avx2") != 0) return Width::wide;
  return Width::plain;
}

// Until this initialiser has run the value is zero, which is Width::plain, so an earlier caller
// gets the narrow path.
const Width kWidth = ask_processor();

// NaN compares false, so it never raises a peak.
inline void raise(float& peak, float v) noexcept {
  const float a = std::fabs(v);
  if (a > peak) peak = a;
}

}  // namespace

Width width() noexcept { return kWidth; }

void interleave(const float* even, const float* odd, float* both, std::size_t n) noexcept {
  std::size_t j = 0;
  // Written as j + 4 <= n because n - 4 would wrap for n below 4.
  for (; j + 4 <= n; j += 4) {
    const F4 e = load4(even + j), o = load4(odd + j);
    // At j = 4 this fills both[8..11] and the next line both[12..15]; both must not overlap the
    // inputs, or samples still to be read would be overwritten.
    store4(both + 2 * j, interleave_lo4(e, o));
    store4(both + 2 * j + 4, interleave_hi4(e, o));
  }
  for (; j < n; ++j) {
    both[2 * j] = even[j];
    both[2 * j + 1] = odd[j];
  }
}

void deinterleave(const float* both, float* even, float* odd, std::size_t n) noexcept {
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const F4 a = load4(both + 2 * j), b = load4(both + 2 * j + 4);
    store4(even + j, evens4(a, b));
    store4(odd + j, odds4(a, b));
  }
  for (; j < n; ++j) {
    even[j] = both[2 * j];
    odd[j] = both[2 * j + 1];
  }
}

bool all_finite(const float* x, std::size_t n) noexcept {
  // All bits set, so an empty run counts as finite.
  F4 ok = _mm_castsi128_ps(_mm_set1_epi32(-1));
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) ok = _mm_and_ps(ok, finite4(load4(x + j)));
  bool all = _mm_movemask_ps(ok) == 0xF;
  for (; j < n; ++j) all = all && std::isfinite(x[j]);
  return all;
}

void copy_finite(const float* in, float* out, std::size_t n) noexcept {
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const F4 v = load4(in + j);
    store4(out + j, keep4(finite4(v), v));
  }
  for (; j < n; ++j) out[j] = std::isfinite(in[j]) ? in[j] : 0.0f;
}

float copy_finite_peak(const float* in, float* out, std::size_t n, float peak) noexcept {
  F4 m = splat4(peak);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const F4 v = load4(in + j);
    const F4 finite = finite4(v);
    store4(out + j, keep4(finite, v));
    // A non-finite sample counts as 0 here, whereas block_peak lets an infinity win.
    m = max4(keep4(finite, abs4(v)), m);
  }
  for (std::size_t q = 0; q < 4; ++q) raise(peak, m[q]);
  for (; j < n; ++j) {
    out[j] = std::isfinite(in[j]) ? in[j] : 0.0f;
    raise(peak, out[j]);
  }
  return peak;
}

void finite_clamp(float* x, std::size_t n, float limit) noexcept {
  const F4 hi = splat4(limit), lo = splat4(-limit);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) store4(x + j, finite_clamp4(load4(x + j), lo, hi));
  // An infinity becomes 0, not the limit.
  for (; j < n; ++j) x[j] = std::isfinite(x[j]) ? std::clamp(x[j], -limit, limit) : 0.0f;
}

void clamp(float* x, std::size_t n, float limit) noexcept {
  // max(lo, v) then min(hi, .) keep a NaN as std::clamp does.
  const F4 hi = splat4(limit), lo = splat4(-limit);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) store4(x + j, min4(hi, max4(lo, load4(x + j))));
  for (; j < n; ++j) x[j] = std::clamp(x[j], -limit, limit);
}

float block_peak(const float* x, std::size_t n, float peak) noexcept {
  F4 m = splat4(peak);
  std::size_t j = 0;
  // max(a, m) gives m when a is NaN, as raise() keeps the peak.
  for (; j + 4 <= n; j += 4) m = max4(abs4(load4(x + j)), m);
  for (std::size_t q = 0; q < 4; ++q) raise(peak, m[q]);
  for (; j < n; ++j) raise(peak, x[j]);
  return peak;
}

float lowest(const float* x, std::size_t n, float low) noexcept {
  F4 m = splat4(low);
  std::size_t j = 0;
  // The running minimum goes second because min4 returns its second operand on a NaN.
  for (; j + 4 <= n; j += 4) m = min4(load4(x + j), m);
  for (std::size_t q = 0; q < 4; ++q) low = std::min(low, m[q]);
  for (; j < n; ++j) low = std::min(low, x[j]);
  return low;
}

}  // namespace kavo::dsp::lanes
