#include "veld/dsp/triple_buffer.h"

#include <gtest/gtest.h>

#include <thread>

namespace veld {
namespace {

TEST(TripleBuffer, ReaderGetsOnlyTheNewestValue) {
  TripleBuffer<int> b;
  EXPECT_FALSE(b.take());
  b.write_slot() = 1;
  b.publish();
  b.write_slot() = 2;
  b.publish();
  ASSERT_TRUE(b.take());
  EXPECT_EQ(b.read_slot(), 2);
  EXPECT_FALSE(b.take());  // nothing new: the old value stays readable
  EXPECT_EQ(b.read_slot(), 2);
  b.write_slot() = 3;
  b.publish();
  ASSERT_TRUE(b.take());
  EXPECT_EQ(b.read_slot(), 3);
}

// A writer and a reader on two threads: every value read is whole and the
// sequence never goes backwards.
TEST(TripleBuffer, ValuesCrossThreadsWholeAndInOrder) {
  struct Pair {
    int a = 0, b = 0;
  };
  TripleBuffer<Pair> buffer;
  constexpr int kCount = 200000;
  std::thread writer([&] {
    for (int i = 1; i <= kCount; ++i) {
      buffer.write_slot() = Pair{i, -i};
      buffer.publish();
    }
  });
  int last = 0;
  while (last < kCount) {
    if (!buffer.take()) continue;
    const Pair p = buffer.read_slot();
    ASSERT_EQ(p.b, -p.a);
    ASSERT_GT(p.a, last);
    last = p.a;
  }
  writer.join();
}

}  // namespace
}  // namespace veld
