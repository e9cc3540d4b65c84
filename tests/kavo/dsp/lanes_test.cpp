// The shared vector helpers against the scalar rules they stand for, at every
// length around the four-lane step (the scalar tail and the lanes must agree)
// and with the values that tell the rules apart: NaN, infinities, signed
// zeros and values past the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "kavo/dsp/lanes.h"

namespace kavo::dsp::lanes {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();

// Odd values at every position, so each reaches both a lane and the tail.
std::vector<float> awkward(std::size_t n, std::size_t shift) {
  const float pool[] = {0.5f, -3.0f, kNan, 7.5f, -0.0f, kInf, -kInf, 1e30f, -6.0f, 2.0f, 0.0f};
  std::vector<float> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = pool[(i + shift) % std::size(pool)];
  return x;
}

bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

TEST(Lanes, ArrayHelpersFollowTheScalarRulesAtEveryLength) {
  for (std::size_t n = 0; n <= 11; ++n)
    for (std::size_t shift = 0; shift < 11; ++shift) {
      const std::vector<float> x = awkward(n, shift);
      float peak = 0.0f, low = 1.0f;
      bool finite = true;
      for (const float v : x) {
        if (std::fabs(v) > peak) peak = std::fabs(v);
        low = std::min(low, v);
        finite = finite && std::isfinite(v);
      }
      SCOPED_TRACE(testing::Message() << "n " << n << " shift " << shift);
      EXPECT_TRUE(same_bits(block_peak(x.data(), n, 0.0f), peak));
      EXPECT_EQ(lowest(x.data(), n, 1.0f), low);
      EXPECT_EQ(all_finite(x.data(), n), finite);

      std::vector<float> copied(n), clamped = x, held = x;
      const float written_peak = copy_finite_peak(x.data(), copied.data(), n, 0.25f);
      finite_clamp(clamped.data(), n, 4.0f);
      clamp(held.data(), n, 4.0f);
      float expected_peak = 0.25f;
      for (std::size_t i = 0; i < n; ++i) {
        const float kept = std::isfinite(x[i]) ? x[i] : 0.0f;
        EXPECT_TRUE(same_bits(copied[i], kept)) << i;
        expected_peak = std::max(expected_peak, std::fabs(kept));
        EXPECT_TRUE(same_bits(clamped[i], std::isfinite(x[i]) ? std::clamp(x[i], -4.0f, 4.0f) : 0.0f)) << i;
        if (std::isnan(x[i]))
          EXPECT_TRUE(std::isnan(held[i])) << i;
        else
          EXPECT_TRUE(same_bits(held[i], std::clamp(x[i], -4.0f, 4.0f))) << i;
      }
      EXPECT_EQ(written_peak, expected_peak);
    }
}

TEST(Lanes, InterleavingRoundTripsAtEveryLength) {
  for (std::size_t n = 0; n <= 9; ++n) {
    std::vector<float> even(n), odd(n), both(2 * n, -1.0f), even2(n), odd2(n);
    for (std::size_t i = 0; i < n; ++i) {
      even[i] = static_cast<float>(i);
      odd[i] = 100.0f + static_cast<float>(i);
    }
    interleave(even.data(), odd.data(), both.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(both[2 * i], even[i]) << n;
      EXPECT_EQ(both[2 * i + 1], odd[i]) << n;
    }
    deinterleave(both.data(), even2.data(), odd2.data(), n);
    EXPECT_EQ(even2, even);
    EXPECT_EQ(odd2, odd);
  }
}

TEST(Lanes, ShufflesAndSumsPlaceEachLane) {
  F4 a = {0, 1, 2, 3}, b = {4, 5, 6, 7}, c = {8, 9, 10, 11}, d = {12, 13, 14, 15};
  transpose4(a, b, c, d);
  const F4 rows[4] = {a, b, c, d};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rows[r][k], static_cast<float>(4 * k + r));
  const F4 p = {1, 2, 3, 4}, q = {5, 6, 7, 8};
  const F4 e = evens4(p, q), o = odds4(p, q);
  EXPECT_EQ(e[1], 3.0f);
  EXPECT_EQ(e[2], 5.0f);
  EXPECT_EQ(o[0], 2.0f);
  EXPECT_EQ(o[3], 8.0f);
  EXPECT_EQ(high_half4(p)[0], 3.0f);
  // The order of a sum shows where rounding differs: 1e8 + 1 - 1e8 is 0 in
  // single precision, (1e8 - 1e8) + (1 + 0) is 1.
  EXPECT_EQ(sum4(F4{1e8f, -1e8f, 1.0f, 0.0f}), 1.0f);
  EXPECT_EQ(sum4x2(F4{1e8f, 1.0f, 0, 0}, F4{-1e8f, 0.0f, 0, 0}), 1.0f);
  // min/max keep the second operand when the first is a NaN.
  EXPECT_EQ(max4(splat4(kNan), splat4(2.0f))[0], 2.0f);
  EXPECT_EQ(min4(splat4(kNan), splat4(2.0f))[0], 2.0f);
  EXPECT_FALSE(any4(finite4(F4{kNan, kInf, -kInf, kNan})));
  const F4 fc = finite_clamp4(F4{5.0f, kNan, -kInf, -0.0f}, splat4(-4.0f), splat4(4.0f));
  EXPECT_EQ(fc[0], 4.0f);
  EXPECT_EQ(fc[1], 0.0f);
  EXPECT_EQ(fc[2], 0.0f);
  EXPECT_TRUE(same_bits(fc[3], -0.0f));
}

// Each kind of number in every lane, beside lanes that hold ordinary values,
// so a mask cannot pass on a neighbour's bits.
TEST(Lanes, NormalAndAllMasksTellEachKindOfNumberApart) {
  using L = std::numeric_limits<float>;
  const struct {
    float x;
    bool normal, finite;
  } cases[] = {
      {0.5f, true, true},   {-3.0f, true, true},   {L::max(), true, true},         {-L::min(), true, true},
      {0.0f, false, true},  {-0.0f, false, true},  {L::denorm_min(), false, true}, {-L::min() / 2, false, true},
      {kInf, false, false}, {-kInf, false, false}, {kNan, false, false},           {-kNan, false, false},
  };
  for (const auto& c : cases)
    for (int lane = 0; lane < 4; ++lane) {
      F4 v = splat4(1.25f);
      v[lane] = c.x;
      SCOPED_TRACE(testing::Message() << c.x << " in lane " << lane);
      const F4 normal = normal4(v), finite = finite4(v);
      EXPECT_EQ(all4(normal), c.normal);
      EXPECT_EQ(all4(finite), c.finite);
      const F4 kept = keep4(normal, v);
      for (int k = 0; k < 4; ++k) EXPECT_TRUE(same_bits(kept[k], k == lane && !c.normal ? 0.0f : v[k])) << k;
    }
}

TEST(Lanes, FlushDenormalsHoldsOnlyWhileItLives) {
  volatile float smallest = std::numeric_limits<float>::min();
  {
    FlushDenormals flush;
    EXPECT_EQ(smallest * 0.5f, 0.0f);
  }
  EXPECT_GT(smallest * 0.5f, 0.0f);
}

}  // namespace
}  // namespace kavo::dsp::lanes
