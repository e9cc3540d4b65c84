#include <cmath>

#include <gtest/gtest.h>

#include "kavo/sections/mic/correction.h"
#include "tests/support/alloc_counter.h"

namespace km = kavo::sections::mic;

namespace {

// The design runs inside the audio thread's sample loop on every change of pick.
TEST(MicCorrectionAlloc, DesignAndTickAllocateNothing) {
  km::MicCorrection st(48000.0f);
  float x = 0.3f;
  std::size_t n = 0;
  {
    ct_test::AllocationWindow w;
    x = km::mic_correction_tick(st, {2, 0, 0}, {0, 2, 1}, 0.8f, 7.0f, x);
    x = km::mic_correction_tick(st, {0, 1, 0}, {0, 939, 0}, 0.8f, 9.0f, x);
    x = km::mic_correction_tick(st, {0, 14, 0}, {5, 0, 0}, 1.0f, 3.0f, x);
    n = w.count();
  }
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(std::isfinite(x));
}

}  // namespace
