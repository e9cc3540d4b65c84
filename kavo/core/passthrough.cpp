#include "kavo/core/passthrough.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kavo {

void copy_clean(const float* in, float* out, std::uint32_t frames) {
  if (out == nullptr) return;
  if (in == nullptr) {
    std::memset(out, 0, sizeof(float) * frames);
    return;
  }
  // A normal number has an exponent field neither all zeros (zero, denormals) nor
  // all ones (infinities, NaN); tested on the bits so the loop vectorises.
  for (std::uint32_t i = 0; i < frames; ++i) {
    const float x = in[i];
    const std::uint32_t exponent = std::bit_cast<std::uint32_t>(x) & 0x7f800000u;
    out[i] = exponent != 0 && exponent != 0x7f800000u ? x : 0.0f;
  }
}

void pass_main_through(const ctclap::ProcessBlock& block) {
  const std::uint32_t n = block.frames;
  const ctclap::AudioBus in = block.inputs.empty() ? ctclap::AudioBus{} : block.inputs[0];
  for (std::size_t o = 0; o < block.outputs.size(); ++o) {
    const auto& out = block.outputs[o];
    for (std::uint32_t c = 0; c < out.channel_count; ++c) {
      float* dst = out.channel(c);
      if (o != 0) {
        if (dst != nullptr) std::memset(dst, 0, sizeof(float) * n);
        continue;
      }
      // Mono (or a host that connected one channel) feeds every output channel.
      const float* src = in.channel_count == 0 ? nullptr : in.channel(c < in.channel_count ? c : 0);
      copy_clean(src, dst, n);
    }
  }
}

}  // namespace kavo
