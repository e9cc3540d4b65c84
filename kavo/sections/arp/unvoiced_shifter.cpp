/*
 * Shifts pitch by reading a ring buffer at a moving delay. Each tick stores the input first, then
 * moves the phase and crossfades two interpolated taps half a window apart. Instances must come
 * from create, since tick needs a filled buffer and a non-zero window.
 */
#include "kavo/sections/arp/unvoiced_shifter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/dsp/half_turn_cos.h"

namespace kavo::sections::arp {

float shifter_ratio(float note, bool sung, float last_sung) noexcept {
  const float ref = sung && std::isfinite(last_sung) ? last_sung : 57.0f;
  // Note 69 against 57 gives 2; note 81 gives 4, held at 2.
  const float r = std::exp2((note - ref) / 12.0f);
  return std::isnan(r) ? 1.0f : std::clamp(r, 0.5f, 2.0f);
}

UnvoicedShifter UnvoicedShifter::create(float fs) {
  UnvoicedShifter s;
  s.buf_.assign(std::size_t(2.0f * 0.03f * fs) + 8, 0.0f);
  s.window_ = 0.03f * fs;
  return s;
}

void UnvoicedShifter::reset() noexcept {
  std::fill(buf_.begin(), buf_.end(), 0.0f);
  write_ = 0;
  phase_ = 0.0f;
}

float UnvoicedShifter::tap(float delay) const noexcept {
  const std::size_t n = buf_.size();
  const float d = std::clamp(delay, 1.0f, float(n - 2));
  const auto i = std::size_t(d);
  const float frac = d - float(i);
  // 1 <= i <= n - 2, so both positions lie below 2n: one wrap at most.
  const auto wrap = [n](std::size_t k) noexcept { return k >= n ? k - n : k; };
  const float a = buf_[wrap(write_ + n - i)];
  const float b = buf_[wrap(write_ + n - i - 1)];
  return a + (b - a) * frac;
}

float UnvoicedShifter::tick(float d, float ratio) noexcept {
  const std::size_t n = buf_.size();
  write_ = write_ + 1 == n ? 0 : write_ + 1;
  buf_[write_] = std::isfinite(d) ? d : 0.0f;
  const float rho = std::isnan(ratio) ? 1.0f : std::clamp(ratio, 0.5f, 2.0f);
  // The delay changes by 1 - rho samples per tick, so the taps read at rho times normal speed; at
  // ratio 1 it stands still.
  phase_ += (1.0f - rho) / window_;
  phase_ -= std::floor(phase_);
  if (!(phase_ >= 0.0f && phase_ < 1.0f)) phase_ = 0.0f;  // floor rounding at the edge
  float other = phase_ + 0.5f;
  other -= std::floor(other);
  // sin(pi q) = cos(pi (q - 1/2)), with q - 1/2 within a quarter turn.
  const float wa = dsp::half_turn_cos(std::numbers::pi_v<float> * (phase_ - 0.5f));
  const float wb = dsp::half_turn_cos(std::numbers::pi_v<float> * (other - 0.5f));
  // The squared gains add up to one, and each tap fades to nothing where its phase wraps, hiding
  // the jump in delay.
  return tap(window_ * phase_ + 1.0f) * wa * wa + tap(window_ * other + 1.0f) * wb * wb;
}

}  // namespace kavo::sections::arp
