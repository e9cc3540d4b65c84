#pragma once
// The per-sample heart of the reverb network, inline so that the network's
// steps take it in: the pre-delay read and the comb and allpass tails.  Only
// the network and its tests include this.

#include <cmath>
#include <cstddef>

#include "kavo/dsp/lanes.h"
#include "kavo/sections/reverb/reverb_net.h"

namespace kavo::sections::reverb {

// Writes the common step back into each line's position, wrapping the lines
// that reached their end, and finds how far all lines can step again.
[[gnu::noinline]] void wrap_lines(ReverbNet& net) noexcept;

// DelayRing::read_cubic's interpolation between y0 and y1 at t, from its
// four taps; on four lanes (V a lane type) each lane does the same arithmetic.
template <typename V>
[[gnu::always_inline]] inline V cubic_of(V ym1, V y0, V y1, V y2, float t) noexcept {
  const V c0 = y0;
  const V c1 = (y1 - ym1) * 0.5f;
  const V c2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
  const V c3 = 1.5f * (y0 - y1) + 0.5f * (y2 - ym1);
  return ((c3 * t + c2) * t + c1) * t + c0;
}

// DelayRing::read_cubic at an age already split, the same arithmetic.
[[gnu::always_inline]] inline float cubic_at(const dsp::DelayRing& ring, std::size_t i, float t) noexcept {
  return cubic_of(ring.read(i - 1), ring.read(i), ring.read(i + 1), ring.read(i + 2), t);
}

// The left and right tails of one sample.  The sixteen combs run as four
// lanes (see TailLanes); each channel's comb sum is still taken in
// comb order, so the result is the same as one comb after the other.
[[gnu::always_inline]] inline dsp::StereoPair tail_pair(ReverbNet& net, float in_l, float in_r, float g, float f,
                                                        float f_rest) noexcept {
  TailLanes& z = net.tail;
  float* const s = net.lines.data() + z.t;
  const std::size_t* at = z.at.data();
  using dsp::lanes::F4;
  const F4 vf = dsp::lanes::splat4(f);
  const F4 vh = dsp::lanes::splat4(f_rest);
  const F4 vg = dsp::lanes::splat4(g);
  const F4 vin = {in_l, in_r, in_l, in_r};
  F4 o[4];  // NOLINT(modernize-avoid-c-arrays): std::array drops the vector attribute
#pragma GCC unroll 4
  for (std::size_t q = 0; q < 4; ++q) {
    const std::size_t* a = at + 4 * q;
    const F4 v = {s[a[0]], s[a[1]], s[a[2]], s[a[3]]};
    const F4 d = dsp::lanes::load4(z.damp.data() + 4 * q) * vf + vh * v;
    dsp::lanes::store4(z.damp.data() + 4 * q, d);
    const F4 w = d * vg + vin;
    s[a[0]] = w[0];
    s[a[1]] = w[1];
    s[a[2]] = w[2];
    s[a[3]] = w[3];
    o[q] = v;
  }
  // Lanes 0 and 1: combs 0..3 of each channel in order, then 4..7 one by one.
  F4 sum = ((o[0] + o[1]) + o[2]) + o[3];
#pragma GCC unroll 4
  for (std::size_t q = 0; q < 4; ++q) sum += dsp::lanes::high_half4(o[q]);
  float a = sum[0];
  float b = sum[1];
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) {
    float& pl = s[at[allpass_lane(0, i)]];
    float& pr = s[at[allpass_lane(1, i)]];
    const float dl = pl, dr = pr;
    pl = 0.5f * dl + a;
    pr = 0.5f * dr + b;
    a = dl - a;
    b = dr - b;
  }
  if (++z.t == z.run) wrap_lines(net);
  return {a, b};
}

}  // namespace kavo::sections::reverb
