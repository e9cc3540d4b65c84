/*
 * Counts heap allocations while a delay with its features turned up runs 20000 samples, swapping
 * between two settings every 700 samples, and then resets; the count has to stay zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections::delay {
namespace {

TEST(DelayAlloc, PerSamplePathNeverAllocates) {
  settings::Settings a = testing::echo_only();
  a.delay.taps_mix = 1.0f;
  for (std::size_t k = 0; k < 6; ++k) a.delay.taps[k] = {true, 1.0f + static_cast<float>(k), 0.5f, 0.2f, 4000.0f};
  a.delay.delay_fb = 0.7f;
  a.delay.echo_pitch = 7.0f;
  a.delay.echo_drive = 0.5f;
  a.delay.sweep_depth = 0.5f;
  a.delay.sweep_rate = 2.0f;
  a.delay.pingpong = true;
  a.delay.dly_duck = 0.5f;
  a.space.duck_off = false;
  settings::Settings b = a;
  b.delay.delay_tone = 1500.0f;
  b.delay.throw_mode = true;
  for (auto& t : b.delay.taps) t.high_cut = 9000.0f;
  testing::Chain c;
  // Opened after the chain is built, so the count covers the ticks, the changes between a and b,
  // and the reset.
  ct_test::AllocationWindow w;
  for (int i = 0; i < 20000; ++i) c.tick(std::sin(0.02f * static_cast<float>(i)), (i / 700) % 2 ? b : a);
  c.d.reset();
  EXPECT_EQ(w.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::delay
