// The per-sample step runs on the audio thread: it and the reset the engine
// makes per block must not touch the heap, whatever the settings do.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "fixture.h"

namespace kavo::sections::restore {
namespace {

TEST(RestoreAllocation, TickAndResetAllocateNothing) {
  using namespace testing;
  const std::vector<float> in = vowel(0.3f, 8192);
  Restore r(kFs);
  settings::RestoreSettings s = removers(true, true);
  ct_test::AllocationWindow window;
  for (int round = 0; round < 4; ++round) {
    s.fast = round % 2 == 1;
    s.listen = round == 2;
    r.reset(s.fast);
    for (float x : in) (void)r.tick(x, s);
  }
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::restore
