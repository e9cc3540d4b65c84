// The fields the space sections share, four samples at a time in lanes.
#pragma once

#include <bit>
#include <cstring>

#include "kavo/dsp/lanes.h"
#include "kavo/sections/chain_section.h"
#include "kavo/sections/space/doubler.h"

namespace kavo::sections::space {

// Whether an earlier space section followed the duck of each of four
// samples in a row: a lane mask, set where space_duck_unfollowed is false.
[[gnu::always_inline]] inline dsp::lanes::F4 space_ducks_seen4(const ChainSample* xs) noexcept {
  using dsp::lanes::F4;
  const F4 d = {xs[0].space.duck, xs[1].space.duck, xs[2].space.duck, xs[3].space.duck};
  return std::bit_cast<F4>((d >= dsp::lanes::splat4(0.0f)) | (d == dsp::lanes::splat4(kDuckPending)));
}

// Two neighbouring floats of two samples (l and r, acc_l and acc_r) in one
// register, {a[0], a[1], b[0], b[1]}, and back.
[[gnu::always_inline]] inline dsp::lanes::F4 load_pairs(const float* a, const float* b) noexcept {
  double da = 0.0, db = 0.0;
  std::memcpy(&da, a, sizeof da);
  std::memcpy(&db, b, sizeof db);
  return std::bit_cast<dsp::lanes::F4>(dsp::lanes::D2{da, db});
}
[[gnu::always_inline]] inline void store_pairs(float* a, float* b, dsp::lanes::F4 v) noexcept {
  const dsp::lanes::D2 d = std::bit_cast<dsp::lanes::D2>(v);
  const double da = d[0], db = d[1];
  std::memcpy(a, &da, sizeof da);
  std::memcpy(b, &db, sizeof db);
}

}  // namespace kavo::sections::space
