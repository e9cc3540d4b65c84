// The sections run on the audio thread: preparing a block and stepping a
// sample must not touch the heap.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/sections/tonefx/tone.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections {
namespace {

TEST(ToneFxAllocation, BlocksAndSamplesAllocateNothing) {
  ToneSection tone = ToneSection::create(48000.0f, 0);
  settings::Settings s{};
  s.tone_on = true;
  s.drive = 0.8f;
  s.sat_kind = 2;
  s.sat_kind2 = 7;
  s.sat_blend = 0.5f;
  s.exciter = 0.6f;
  s.tilt = 4.0f;
  s.tone_mix = 1.0f;
  ct_test::AllocationWindow w;
  float acc = 0.0f;
  for (std::uint8_t os = 0; os < 4; ++os) {
    s.os_tone = os;
    s.low_db = float(os);
    for (int i = 0; i < 4096; ++i) {
      if (i % 64 == 0) tone.prepare(s);
      const float x = 0.5f * std::sin(0.01f * float(i));
      acc += tone.tick(x, -x, i % 2 == 0, s).l;
    }
  }
  tone.reset();
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(std::isfinite(acc));
}

}  // namespace
}  // namespace kavo::sections
