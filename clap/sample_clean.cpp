#include "clap/sample_clean.h"

#include <bit>

#include "kavo/dsp/lanes.h"

namespace ctclap {

namespace {

namespace lanes = kavo::dsp::lanes;

constexpr std::uint32_t kExponent = 0x7f800000u;

inline std::uint32_t exponent_of(float x) noexcept { return std::bit_cast<std::uint32_t>(x) & kExponent; }

}  // namespace

void zero_non_finite(float* samples, std::uint32_t frames) noexcept {
  std::uint32_t i = 0;
  for (; i + 4 <= frames; i += 4) {
    const lanes::F4 x = lanes::load4(samples + i);
    const lanes::F4 finite = lanes::finite4(x);
    // Most blocks are clean: only a block with a bad sample is written.
    if (!lanes::all4(finite)) lanes::store4(samples + i, lanes::keep4(finite, x));
  }
  for (; i < frames; ++i)
    if (exponent_of(samples[i]) == kExponent) samples[i] = 0.0f;
}

void copy_normal(const float* in, float* out, std::uint32_t frames) noexcept {
  std::uint32_t i = 0;
  for (; i + 4 <= frames; i += 4) {
    const lanes::F4 x = lanes::load4(in + i);
    lanes::store4(out + i, lanes::keep4(lanes::normal4(x), x));
  }
  for (; i < frames; ++i) {
    const float x = in[i];
    const std::uint32_t e = exponent_of(x);
    out[i] = e != 0 && e != kExponent ? x : 0.0f;
  }
}

bool copy_normal_unless_silent(const float* in, float* out, std::uint32_t frames) noexcept {
  // Thirty-two samples a step: the bits of zeros of either sign or together into a zero of
  // either sign, which alone compares equal to 0 (a NaN compares unequal).
  const lanes::F4 zero = lanes::splat4(0.0f);
  const auto either16 = [in](std::uint32_t at) {
    return lanes::either4(lanes::either4(lanes::load4(in + at), lanes::load4(in + at + 4)),
                          lanes::either4(lanes::load4(in + at + 8), lanes::load4(in + at + 12)));
  };
  std::uint32_t i = 0;
  bool silent = true;
  for (; silent && i + 32 <= frames; i += 32)
    silent = !lanes::any4(_mm_cmpneq_ps(lanes::either4(either16(i), either16(i + 16)), zero));
  for (; silent && i + 16 <= frames; i += 16) silent = !lanes::any4(_mm_cmpneq_ps(either16(i), zero));
  for (; silent && i < frames; ++i) silent = in[i] == 0.0f;
  if (silent) return false;
  copy_normal(in, out, frames);
  return true;
}

}  // namespace ctclap
