// The sections run on the audio thread: preparing a block and stepping a
// sample must not touch the heap.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections {
namespace {

// The same signal runs through tone and then FX, block by block, with a prepare of both sections
// every 64 samples.
TEST(ToneFxAllocation, BlocksAndSamplesAllocateNothing) {
  ToneSection tone = ToneSection::create(48000.0f, 0);
  FxSection fx = FxSection::create(48000.0f, 0);
  settings::Settings s{};
  s.tone.tone_on = true;
  s.tone.drive = 0.8f;
  s.tone.sat_kind = 2;
  s.tone.sat_kind2 = 7;
  s.tone.sat_blend = 0.5f;
  s.tone.exciter = 0.6f;
  s.tone.tilt = 4.0f;
  s.tone.tone_mix = 1.0f;
  s.fx.fx_on = true;
  s.fx.dist_type = 3;
  s.fx.dist_mix = 0.8f;
  s.fx.dist_drive = 0.6f;
  s.fx.dist_tone = 5000.0f;
  s.fx.lofi = 0.4f;
  s.fx.chorus_mix = s.fx.ens_mix = s.fx.phaser_mix = 0.5f;
  s.fx.chorus_rate = s.fx.ens_rate = s.fx.phaser_rate = 1.0f;
  s.fx.fx_mix = 1.0f;
  // The window opens after both sections and the settings exist, so what create allocates is not
  // counted.
  ct_test::AllocationWindow w;
  float acc = 0.0f;
  // Each pass changes the oversampling choice and the low shelf gain, so prepare has to take new
  // settings inside the window too.
  for (std::uint8_t os = 0; os < 4; ++os) {
    s.tone.os_tone = os;
    s.fx.os_fx = os;
    s.tone.low_db = float(os);
    for (int i = 0; i < 4096; ++i) {
      if (i % 64 == 0) {
        tone.prepare(s.tone, s.oversample);
        fx.prepare(s.fx, s.oversample);
      }
      const float x = 0.5f * std::sin(0.01f * float(i));
      // The stereo flag flips on each sample, which puts the change between mono and stereo input
      // under the count as well.
      const SectionOut t = tone.tick(x, -x, i % 2 == 0, s.tone);
      acc += fx.tick(t.l, t.r, t.stereo).r;
    }
  }
  tone.reset();
  fx.reset();
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(std::isfinite(acc));
}

}  // namespace
}  // namespace kavo::sections
