#include "clap/sample_clean.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using L = std::numeric_limits<float>;

struct Case {
  float in;
  float finite_only;  // what zero_non_finite leaves
  float normal_only;  // what copy_normal writes
};

// Every kind of sample, each at every position of a four-sample group and in the tail after
// the last whole group.
TEST(SampleClean, EachKindOfSampleAtEveryPosition) {
  const Case cases[] = {
      {0.25f, 0.25f, 0.25f},
      {-1.5f, -1.5f, -1.5f},
      {L::max(), L::max(), L::max()},
      {-L::min(), -L::min(), -L::min()},
      {0.0f, 0.0f, 0.0f},
      {-0.0f, -0.0f, 0.0f},
      {L::denorm_min(), L::denorm_min(), 0.0f},
      {-L::min() / 2, -L::min() / 2, 0.0f},
      {L::infinity(), 0.0f, 0.0f},
      {-L::infinity(), 0.0f, 0.0f},
      {L::quiet_NaN(), 0.0f, 0.0f},
      {-L::quiet_NaN(), 0.0f, 0.0f},
  };
  auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
  for (std::uint32_t len : {1u, 3u, 4u, 7u, 9u}) {
    for (std::uint32_t at = 0; at < len; ++at) {
      for (const Case& c : cases) {
        std::vector<float> buf(len, 0.5f), copy(len, 9.0f);
        buf[at] = c.in;
        ctclap::copy_normal(buf.data(), copy.data(), len);
        ctclap::zero_non_finite(buf.data(), len);
        for (std::uint32_t i = 0; i < len; ++i) {
          EXPECT_EQ(bits(buf[i]), bits(i == at ? c.finite_only : 0.5f)) << c.in << " len " << len << " at " << at;
          EXPECT_EQ(bits(copy[i]), bits(i == at ? c.normal_only : 0.5f)) << c.in << " len " << len << " at " << at;
        }
      }
    }
  }
}

// Into silence: a buffer of zeros of either sign leaves the target as it was; anything else
// in any place (a tail sample too, or a NaN) is copied as copy_normal copies it.
TEST(SampleClean, CopyIntoSilenceSkipsOnlySilentBuffers) {
  auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
  const float odd_ones[] = {0.25f, -L::min(), L::denorm_min(), L::infinity(), L::quiet_NaN()};
  for (std::uint32_t len : {1u, 15u, 16u, 17u, 40u, 56u}) {
    for (std::uint32_t at = 0; at < len; ++at) {
      std::vector<float> zeros(len, 0.0f);
      zeros[at] = -0.0f;
      std::vector<float> out(len, 9.0f);
      EXPECT_FALSE(ctclap::copy_normal_unless_silent(zeros.data(), out.data(), len)) << "len " << len;
      for (float x : out) EXPECT_EQ(x, 9.0f) << "len " << len << " at " << at;
      for (float odd : odd_ones) {
        std::vector<float> in(len, -0.0f), want(len, 9.0f), got(len, 9.0f);
        in[at] = odd;
        ctclap::copy_normal(in.data(), want.data(), len);
        EXPECT_TRUE(ctclap::copy_normal_unless_silent(in.data(), got.data(), len)) << odd << " len " << len;
        for (std::uint32_t i = 0; i < len; ++i)
          EXPECT_EQ(bits(got[i]), bits(want[i])) << odd << " len " << len << " at " << at;
      }
    }
  }
}

}  // namespace
