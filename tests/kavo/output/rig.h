/*
 * Builds stereo test signals, feeds them slice by slice through one OutputStage and measures the
 * absolute peak. The stage lives as long as its Rig, so a second run goes on from the state the
 * first one left. The output buffer doubles as the dry input, which the stage gets through the
 * same pointers it writes to.
 */
#pragma once
// Drives an output stage over whole signals in blocks of a chosen size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "kavo/output/output_stage.h"
#include "tests/support/signals.h"

namespace kavo::output::testing {

struct Signal {
  std::vector<float> l, r;
  explicit Signal(std::size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
  // Only the left length is read, so both channels must stay equally long.
  std::size_t size() const { return l.size(); }
};

inline Signal sine(std::size_t n, float fs, float freq, float amp) {
  Signal s(n);
  s.l = ct_test::sine(freq, amp, n, fs);
  s.r = s.l;
  return s;
}

// Deterministic white noise in [-amp, amp], different per channel.
inline Signal noise(std::size_t n, float amp, std::uint32_t seed) {
  Signal s(n);
  // Xorshift would stay at zero for ever, so the low bit is forced on; seeds 2 and 3 therefore
  // give the same noise.
  std::uint32_t x = seed | 1u;
  auto next = [&x, amp] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return amp * (static_cast<float>(x) / 2147483648.0f - 1.0f);
  };
  for (std::size_t i = 0; i < n; ++i) {
    s.l[i] = next();
    s.r[i] = next();
  }
  return s;
}

struct Rig {
  OutputStage stage;
  explicit Rig(const OutputConfig& c) : stage(make(c)) {}

  static OutputStage make(const OutputConfig& c) {
    auto st = OutputStage::create(c);
    EXPECT_TRUE(st.has_value());
    return std::move(*st);
  }

  // Runs `chain` through the stage; `dry` is the raw input (silence when
  // empty), `side` the sidechain (absent when empty).  Returns the output.
  Signal run(const Signal& chain, const OutputParams& p, std::size_t block, const Signal& dry = Signal{},
             const Signal& side = Signal{}, std::size_t dry_delay = 0, OutputHooks* hooks = nullptr,
             const OutputAnalysis& an = {}) {
    Signal out(chain.size());
    // A dry signal of another length is ignored and the buffer stays silent.
    if (dry.size() == chain.size()) out = dry;
    // The block must be at least 1; 1000 samples in blocks of 300 run as 300, 300, 300 and 100.
    for (std::size_t at = 0; at < chain.size(); at += block) {
      OutputBlock io;
      io.n = std::min(block, chain.size() - at);
      io.chain_left = chain.l.data() + at;
      io.chain_right = chain.r.data() + at;
      io.left = out.l.data() + at;
      io.right = out.r.data() + at;
      if (side.size() == chain.size()) {
        io.side_left = side.l.data() + at;
        io.side_right = side.r.data() + at;
      }
      io.dry_delay = dry_delay;
      stage.process(io, p, hooks, an);
    }
    return out;
  }
};

inline OutputConfig studio(float fs = 48000.0f) { return OutputConfig{fs, true, output_lookahead(0, fs), 4096}; }
inline OutputConfig tracking(float fs = 48000.0f) { return OutputConfig{fs, false, output_lookahead(3, fs), 4096}; }

inline float peak(const std::vector<float>& v, std::size_t from = 0) {
  float m = 0.0f;
  // A start at or past the end gives 0.
  for (std::size_t i = from; i < v.size(); ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

}  // namespace kavo::output::testing
