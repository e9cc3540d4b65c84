// A section left out of the per-sample walk while it rests must leave the
// same traces as the ticks it stands for: here one copy ticks every sample,
// the other rests wherever it says it may, and both must agree on outputs,
// history frames, scope and meters, before and after the section comes back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "kavo/sections/chain_section.h"

namespace kavo::sections::testing {

struct RestBlock {
  std::size_t n = 0;
  bool on = false;
  bool stereo = false;
};

// Deterministic noise in -1..1.
struct RestNoise {
  std::uint32_t state = 0x9e3779b9u;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// What one copy reports into: a history frame, an EQ scope and the meters.
struct RestSink {
  std::array<float, dsp::hist::kCount> frame{};
  std::array<std::atomic<float>, 64> scope{};
  std::uint64_t scope_pos = 0;
  SectionMeters meters{};
  SectionTaps taps() {
    SectionTaps t;
    t.frame = frame.data();
    t.eq_scope = {scope.data(), &scope_pos, scope.size() - 1};
    t.meters = &meters;
    return t;
  }
};

// `prepare(section, on)` readies a copy for a block with the section on or
// off.  A block that is off must find the resting copy resting; the inputs of
// a resting block reach it in two runs, as the engine cuts them at a frame end.
template <class S>
void expect_rest_matches_ticks(S& ticked, S& rested, const std::function<void(S&, bool)>& prepare,
                               const std::vector<RestBlock>& blocks, float amp = 0.3f) {
  RestNoise src;
  RestSink a, b;
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const RestBlock& blk = blocks[k];
    SCOPED_TRACE(::testing::Message() << "block " << k << (blk.on ? " on" : " off"));
    prepare(ticked, blk.on);
    prepare(rested, blk.on);
    a.frame.fill(0.0f);
    b.frame.fill(0.0f);
    const bool rests = rested.resting();
    EXPECT_EQ(rests, !blk.on);
    SectionTaps ta = a.taps(), tb = b.taps();
    std::vector<float> in_l(blk.n), in_r(blk.n);
    std::vector<std::uint8_t> in_st(blk.n, blk.stereo ? 1 : 0);
    TickContext ctx;
    for (std::size_t i = 0; i < blk.n; ++i) {
      ChainSample x;
      x.l = amp * src.next();
      x.r = blk.stereo ? amp * src.next() : x.l;
      x.stereo = blk.stereo;
      x.at = static_cast<std::uint32_t>(i);
      in_l[i] = x.l;
      in_r[i] = x.r;
      ChainSample y = x;
      const dsp::StereoPair dry = ticked.tick(x, ctx, ta);
      if (rests) {
        // Resting means the ticks hand every sample back untouched.
        ASSERT_EQ(x.l, y.l) << i;
        ASSERT_EQ(x.r, y.r) << i;
        ASSERT_EQ(x.stereo, y.stereo) << i;
        ASSERT_EQ(dry.l, y.l) << i;
        ASSERT_EQ(dry.r, y.r) << i;
      } else {
        const dsp::StereoPair dry_b = rested.tick(y, ctx, tb);
        ASSERT_EQ(x.l, y.l) << i;
        ASSERT_EQ(x.r, y.r) << i;
        ASSERT_EQ(x.stereo, y.stereo) << i;
        ASSERT_EQ(dry.l, dry_b.l) << i;
        ASSERT_EQ(dry.r, dry_b.r) << i;
      }
    }
    if (rests) {
      const std::size_t cut = blk.n / 3;
      const RestInput first{in_l.data(), in_r.data(), in_st.data(), cut};
      const RestInput second{in_l.data() + cut, in_r.data() + cut, in_st.data() + cut, blk.n - cut};
      for (const RestInput& run : {first, second}) rest_section(rested, run, tb);
    }
    ticked.write_meters(ta);
    rested.write_meters(tb);
    for (std::size_t c = 0; c < a.frame.size(); ++c) EXPECT_EQ(a.frame[c], b.frame[c]) << "history channel " << c;
    EXPECT_EQ(a.scope_pos, b.scope_pos);
    for (std::size_t i = 0; i < a.scope.size(); ++i) EXPECT_EQ(a.scope[i].load(), b.scope[i].load()) << "scope " << i;
    EXPECT_EQ(std::memcmp(&a.meters, &b.meters, sizeof(SectionMeters)), 0) << "meters";
  }
}

}  // namespace kavo::sections::testing
