// The section runs on the audio thread: its per-sample step and block start
// must not touch the heap, whatever the settings do.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "fixture.h"

namespace kavo::sections::cleanup {
namespace {

TEST(CleanupAllocation, ProcessingAllocatesNothing) {
  using namespace testing;
  settings::CleanupSettings a = plain(), b = plain();
  b.hpf = 150.0f;
  b.dehum = 60.0f;
  b.plosive = b.declick = b.breath = b.leveler = 1.0f;
  b.gate_db = -40.0f;
  b.gate_range = 30.0f;
  b.gate_release = 50.0f;
  b.clean_mix = 0.5f;
  const std::vector<float> in = vowel(0.3f, 4096);
  Cleanup c(kFs);
  ct_test::AllocationWindow window;
  for (int round = 0; round < 4; ++round) {
    c.begin_block();
    for (std::size_t i = 0; i < in.size(); ++i) c.process(in[i], -in[i], round % 2 == 0, (i / 64) % 2 ? b : a);
    (void)c.block();
    c.reset();
  }
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::cleanup
