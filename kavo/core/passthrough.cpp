/*
 * Carries the main input to the main output channel by channel and clears the other outputs. Null
 * channel pointers are left to copy_clean, which skips a missing destination and writes silence
 * for a missing source.
 */
#include "kavo/core/passthrough.h"

#include "clap/sample_clean.h"

#include <cstdint>
#include <cstring>

namespace kavo {

void copy_clean(const float* in, float* out, std::uint32_t frames) {
  if (out == nullptr) return;
  if (in == nullptr) {
    std::memset(out, 0, sizeof(float) * frames);
    return;
  }
  ctclap::copy_normal(in, out, frames);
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
      // Channels beyond the input's count repeat its first: a stereo input into four channels
      // gives 0, 1, 0, 0.
      copy_clean(src, dst, n);
    }
  }
}

}  // namespace kavo
