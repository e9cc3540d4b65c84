// Buffers that start silent without being written: they must read zero even
// where the heap last held other samples, small or large.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::dsp {
namespace {

TEST(ZeroedBuffer, FreshBuffersReadZeroOverUsedMemory) {
  for (std::size_t n : {std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
    {
      std::vector<float> dirty(n, 3.5f);
      ZeroedVector<float> dirty_too(n);
      std::fill(dirty_too.begin(), dirty_too.end(), -2.0f);
    }
    const ZeroedVector<float> v(n);
    ASSERT_EQ(v.size(), n);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; })) << n;
    ZeroedVector<float> w;
    w.assign(n, 1.0f);  // a value given is a value kept
    EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](float x) { return x == 1.0f; })) << n;
  }
}

TEST(ZeroedBuffer, DelayRingCopiesKeepTheirSamples) {
  DelayRing a(100);
  for (int i = 0; i < 50; ++i) a.push(static_cast<float>(i));
  const DelayRing b = a;
  for (std::size_t age = 0; age < 60; ++age) EXPECT_EQ(b.read(age), a.read(age)) << age;
  EXPECT_EQ(DelayRing(1000).read(500), 0.0f);
}

}  // namespace
}  // namespace kavo::dsp
