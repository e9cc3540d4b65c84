#pragma once
// A value worked out from settings that seldom change (a libm call or a
// few), kept with the bits of the settings it came from, so per-sample code
// pays for it only when a setting moves.  A NaN setting is kept like any
// other value, so the result is always the one `make` gives for those bits.
//
//   dsp::SettingsMemo<1, float> tone;
//   const float k = tone.get({hz}, [&] { return 1.0f - std::exp(-kTwoPi * hz / fs); });

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kavo::dsp {

template <std::size_t N, class V>
struct SettingsMemo {
  std::array<std::uint32_t, N> key{};
  bool valid = false;
  V value{};

  template <class Make>
  const V& get(const std::array<float, N>& from, Make&& make) noexcept {
    std::array<std::uint32_t, N> k;
    for (std::size_t i = 0; i < N; ++i) k[i] = std::bit_cast<std::uint32_t>(from[i]);
    if (!valid || k != key) {
      key = k;
      valid = true;
      value = make();
    }
    return value;
  }
};

}  // namespace kavo::dsp
