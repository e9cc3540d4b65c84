#pragma once
// Every vector operation the audio code uses, in one place: lanes of four
// and eight floats (GCC vector types, so + - * / work lane by lane), the
// few operations the compiler cannot be trusted to spell the same way each
// time (min/max with their NaN rule, masks, shuffles), and the array helpers
// several stages share.  No fused multiply-add anywhere: every lane does the
// arithmetic a scalar loop would, to the bit, so a vector path and its
// scalar tail agree.
//
// Wider paths are functions marked KAVO_WIDE (AVX2) or KAVO_WIDEST
// (AVX-512F), chosen by width(), which asks the processor once when the
// library loads.  Eight- and sixteen-lane helpers may be called only from
// such functions.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include <immintrin.h>

#define KAVO_WIDE __attribute__((target("avx2")))
#define KAVO_WIDEST __attribute__((target("avx512f")))
// For helpers and lambdas taken into such functions.
#define KAVO_WIDE_STEP __attribute__((target("avx2"), always_inline))
#define KAVO_WIDE_INLINE KAVO_WIDE_STEP inline
#define KAVO_WIDEST_INLINE __attribute__((target("avx512f"), always_inline)) inline

namespace kavo::dsp::lanes {

// may_alias as the processor headers' own types, so a lane type can look at
// any float array.
typedef float F4 __attribute__((vector_size(16), __may_alias__));
typedef std::int32_t I4 __attribute__((vector_size(16), __may_alias__));
typedef double D2 __attribute__((vector_size(16), __may_alias__));
typedef float F8 __attribute__((vector_size(32), __may_alias__));
typedef double D4 __attribute__((vector_size(32), __may_alias__));
typedef float F16 __attribute__((vector_size(64), __may_alias__));
typedef std::int32_t I16 __attribute__((vector_size(64), __may_alias__));

// The widest path this processor runs.
enum class Width : std::uint8_t { plain, wide, widest };
Width width() noexcept;
inline bool wide() noexcept { return width() >= Width::wide; }
inline bool widest() noexcept { return width() == Width::widest; }

// ---- four lanes ----

[[gnu::always_inline]] inline F4 load4(const float* p) noexcept {
  F4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
[[gnu::always_inline]] inline void store4(float* p, F4 v) noexcept { std::memcpy(p, &v, sizeof v); }
[[gnu::always_inline]] inline F4 splat4(float x) noexcept { return F4{x, x, x, x}; }

// a < b ? a : b (and the other way for max): b when either is a NaN.
[[gnu::always_inline]] inline F4 min4(F4 a, F4 b) noexcept { return _mm_min_ps(a, b); }
[[gnu::always_inline]] inline F4 max4(F4 a, F4 b) noexcept { return _mm_max_ps(a, b); }
[[gnu::always_inline]] inline F4 abs4(F4 v) noexcept {
  return _mm_and_ps(v, _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)));
}

// Masks: every bit of a lane set where the test holds.  A NaN fails every
// test but `unordered`.
[[gnu::always_inline]] inline F4 finite4(F4 v) noexcept {
  return _mm_cmple_ps(abs4(v), splat4(std::numeric_limits<float>::max()));
}
// A normal number: neither a zero, a subnormal, an infinity nor a NaN.  The
// same with denormals read as zero, as a subnormal fails either way.
[[gnu::always_inline]] inline F4 normal4(F4 v) noexcept {
  const F4 a = abs4(v);
  return _mm_and_ps(_mm_cmple_ps(splat4(std::numeric_limits<float>::min()), a),
                    _mm_cmple_ps(a, splat4(std::numeric_limits<float>::max())));
}
[[gnu::always_inline]] inline F4 greater4(F4 a, F4 b) noexcept { return _mm_cmpgt_ps(a, b); }
// |v| > u in some lane; a NaN is not over.
[[gnu::always_inline]] inline F4 over4(F4 v, F4 u) noexcept { return greater4(abs4(v), u); }
[[gnu::always_inline]] inline F4 either4(F4 a, F4 b) noexcept { return _mm_or_ps(a, b); }
[[gnu::always_inline]] inline bool any4(F4 mask) noexcept { return _mm_movemask_ps(mask) != 0; }
[[gnu::always_inline]] inline bool all4(F4 mask) noexcept { return _mm_movemask_ps(mask) == 0xF; }
// v where the mask is set, else 0.
[[gnu::always_inline]] inline F4 keep4(F4 mask, F4 v) noexcept { return _mm_and_ps(mask, v); }
[[gnu::always_inline]] inline F4 select4(F4 mask, F4 yes, F4 no) noexcept {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// The finite clamp: v held to [lo, hi], anything not a finite number 0.
[[gnu::always_inline]] inline F4 finite_clamp4(F4 v, F4 lo, F4 hi) noexcept {
  return keep4(finite4(v), min4(max4(v, lo), hi));
}

// Shuffles.
// {a0, b0, a1, b1} and {a2, b2, a3, b3}.
[[gnu::always_inline]] inline F4 interleave_lo4(F4 a, F4 b) noexcept { return _mm_unpacklo_ps(a, b); }
[[gnu::always_inline]] inline F4 interleave_hi4(F4 a, F4 b) noexcept { return _mm_unpackhi_ps(a, b); }
// The even and the odd lanes of the run a, b.
[[gnu::always_inline]] inline F4 evens4(F4 a, F4 b) noexcept { return _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); }
[[gnu::always_inline]] inline F4 odds4(F4 a, F4 b) noexcept { return _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)); }
// {v2, v3, v2, v3}.
[[gnu::always_inline]] inline F4 high_half4(F4 v) noexcept { return _mm_movehl_ps(v, v); }
// {a0, a1, b0, b1}.
[[gnu::always_inline]] inline F4 low_halves4(F4 a, F4 b) noexcept { return _mm_movelh_ps(a, b); }
// Rows become columns.
[[gnu::always_inline]] inline void transpose4(F4& a, F4& b, F4& c, F4& d) noexcept {
  const F4 t0 = _mm_unpacklo_ps(a, b), t1 = _mm_unpacklo_ps(c, d);
  const F4 t2 = _mm_unpackhi_ps(a, b), t3 = _mm_unpackhi_ps(c, d);
  a = _mm_movelh_ps(t0, t1);
  b = _mm_movehl_ps(t1, t0);
  c = _mm_movelh_ps(t2, t3);
  d = _mm_movehl_ps(t3, t2);
}

// Horizontal sum (v0 + v1) + (v2 + v3).
[[gnu::always_inline]] inline float sum4(F4 v) noexcept { return (v[0] + v[1]) + (v[2] + v[3]); }
// Horizontal sum of eight lanes held as two halves, pairwise:
// ((l0 + h0) + (l1 + h1)) + ((l2 + h2) + (l3 + h3)).
[[gnu::always_inline]] inline float sum4x2(F4 l, F4 h) noexcept {
  return ((l[0] + h[0]) + (l[1] + h[1])) + ((l[2] + h[2]) + (l[3] + h[3]));
}

// ---- two doubles ----

// The two low lanes of v, widened.
[[gnu::always_inline]] inline D2 widen2(F4 v) noexcept { return _mm_cvtps_pd(v); }
// Where v - v is 0, that is, v is a finite number.
[[gnu::always_inline]] inline D2 finite2(D2 v) noexcept { return _mm_cmpeq_pd(v - v, D2{}); }
[[gnu::always_inline]] inline D2 keep2(D2 mask, D2 v) noexcept { return _mm_and_pd(mask, v); }
[[gnu::always_inline]] inline D2 select2(D2 mask, D2 yes, D2 no) noexcept {
  return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
}

// ---- eight and sixteen lanes (inside KAVO_WIDE / KAVO_WIDEST functions only) ----

KAVO_WIDE_INLINE F8 load8(const float* p) noexcept {
  F8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
KAVO_WIDE_INLINE void store8(float* p, F8 v) noexcept { std::memcpy(p, &v, sizeof v); }
KAVO_WIDE_INLINE F8 join8(F4 lo, F4 hi) noexcept { return _mm256_set_m128(hi, lo); }
// Lanes 0..3 plus lanes 4..7 of p, beside the same of q.
KAVO_WIDE_INLINE F8 fold_halves8(F8 p, F8 q) noexcept {
  return _mm256_add_ps(_mm256_permute2f128_ps(p, q, 0x20), _mm256_permute2f128_ps(p, q, 0x31));
}
// Sums of neighbouring lanes of a then b, within each half:
// {a0+a1, a2+a3, b0+b1, b2+b3, a4+a5, a6+a7, b4+b5, b6+b7}.
KAVO_WIDE_INLINE F8 pair_sums8(F8 a, F8 b) noexcept { return _mm256_hadd_ps(a, b); }
// Pairwise sum ((l0 + l4) + (l1 + l5)) + ((l2 + l6) + (l3 + l7)).
KAVO_WIDE_INLINE float sum8(F8 v) noexcept { return ((v[0] + v[4]) + (v[1] + v[5])) + ((v[2] + v[6]) + (v[3] + v[7])); }

KAVO_WIDEST_INLINE F16 load16(const float* p) noexcept {
  F16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
// Eight floats from p in both halves.  The masked form with every lane set:
// the plain one trips GCC 12's uninitialised-value warning inside its own
// header.
KAVO_WIDEST_INLINE F16 both_halves16(const float* p) noexcept {
  return _mm512_castpd_ps(_mm512_maskz_broadcast_f64x4(0xFF, _mm256_loadu_pd(reinterpret_cast<const double*>(p))));
}
// Lane k of the result is v[pick[k]].
KAVO_WIDEST_INLINE F16 permute16(F16 v, I16 pick) noexcept {
  return _mm512_maskz_permutexvar_ps(0xFFFF, reinterpret_cast<__m512i>(pick), v);
}
// The windows {s, .., s + 7} and {s + 1, .., s + 8} side by side, for
// permute16.
KAVO_WIDEST_INLINE I16 windows16(std::int32_t s) noexcept {
  return I16{0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8} + s;
}

// ---- the processor's number modes ----

// While one lives, subnormal results flush to zero and subnormal inputs read
// as zero (filter tails decaying into subnormals cost far more than the
// filtering); the modes before it come back when it goes.
class FlushDenormals {
 public:
  FlushDenormals() noexcept : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kFlushBits); }
  ~FlushDenormals() { _mm_setcsr(saved_); }
  FlushDenormals(const FlushDenormals&) = delete;
  FlushDenormals& operator=(const FlushDenormals&) = delete;

 private:
  static constexpr unsigned kFlushBits = 0x8040u;  // flush-to-zero | denormals-are-zero
  unsigned saved_;
};

// ---- arrays ----

// Both phases of each sample, even first, in one run of 2n; and back.
void interleave(const float* even, const float* odd, float* both, std::size_t n) noexcept;
void deinterleave(const float* both, float* even, float* odd, std::size_t n) noexcept;

// Whether every sample is a finite number.
bool all_finite(const float* x, std::size_t n) noexcept;

// out := x where x is finite, else 0.
void copy_finite(const float* in, float* out, std::size_t n) noexcept;
// The same, returning the larger of `peak` and the largest magnitude written.
float copy_finite_peak(const float* in, float* out, std::size_t n, float peak) noexcept;
// x := the finite clamp of x to [-limit, limit].
void finite_clamp(float* x, std::size_t n, float limit) noexcept;
// x := x held to [-limit, limit]; a NaN stays, as std::clamp keeps it.
void clamp(float* x, std::size_t n, float limit) noexcept;

// The peak of a block: the larger of `peak` and the largest |x| that is a
// number (a NaN never raises it).
float block_peak(const float* x, std::size_t n, float peak) noexcept;
// std::min(low, x) over the block (a NaN never wins).
float lowest(const float* x, std::size_t n, float low) noexcept;

}  // namespace kavo::dsp::lanes
