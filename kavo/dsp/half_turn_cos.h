#pragma once
// cos(y) for |y| up to a little over pi/2, from its series to y^14 (the first
// term left out is below 1e-10 there), in single precision: within a few
// units in the last place of libm's cosf, at the cost of seven multiply-adds
// and no call, so window weights (Hann, sine-squared crossfades) in
// per-sample loops can use it.  Works on float and on GCC vectors of float.

namespace kavo::dsp {

// In place, so that code built for wider vectors than the default can use it:
// a vector of eight passed or returned by value would cross the default ABI.
template <class T>
[[gnu::always_inline]] inline void half_turn_cos_in_place(T& y) noexcept {
  const T y2 = y * y;
  T c = y2 * (-1.0f / 87178291200.0f) + 1.0f / 479001600.0f;
  c = c * y2 - 1.0f / 3628800.0f;
  c = c * y2 + 1.0f / 40320.0f;
  c = c * y2 - 1.0f / 720.0f;
  c = c * y2 + 1.0f / 24.0f;
  c = c * y2 - 0.5f;
  y = c * y2 + 1.0f;
}

template <class T>
inline T half_turn_cos(T y) noexcept {
  half_turn_cos_in_place(y);
  return y;
}

}  // namespace kavo::dsp
