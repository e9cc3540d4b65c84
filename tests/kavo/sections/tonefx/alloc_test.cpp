// The sections run on the audio thread: preparing a block and stepping a
// sample must not touch the heap.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections {
namespace {

TEST(ToneFxAllocation, BlocksAndSamplesAllocateNothing) {
  ToneSection tone = ToneSection::create(48000.0f, 0);
  FxSection fx = FxSection::create(48000.0f, 0);
  settings::Settings s{};
  s.tone_on = true;
  s.drive = 0.8f;
  s.sat_kind = 2;
  s.sat_kind2 = 7;
  s.sat_blend = 0.5f;
  s.exciter = 0.6f;
  s.tilt = 4.0f;
  s.tone_mix = 1.0f;
  s.fx_on = true;
  s.dist_type = 3;
  s.dist_mix = 0.8f;
  s.dist_drive = 0.6f;
  s.dist_tone = 5000.0f;
  s.lofi = 0.4f;
  s.chorus_mix = s.ens_mix = s.phaser_mix = 0.5f;
  s.chorus_rate = s.ens_rate = s.phaser_rate = 1.0f;
  s.fx_mix = 1.0f;
  ct_test::AllocationWindow w;
  float acc = 0.0f;
  for (std::uint8_t os = 0; os < 4; ++os) {
    s.os_tone = os;
    s.os_fx = os;
    s.low_db = float(os);
    for (int i = 0; i < 4096; ++i) {
      if (i % 64 == 0) {
        tone.prepare(s);
        fx.prepare(s);
      }
      const float x = 0.5f * std::sin(0.01f * float(i));
      const SectionOut t = tone.tick(x, -x, i % 2 == 0, s);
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
