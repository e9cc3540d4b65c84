// The imager, the doubler and the room state run on the audio thread: no
// sample may touch the heap, not even when a room voice moves or a cut is
// redesigned.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/space/imager.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections::space {
namespace {

// Runs 48000 samples through the doubler, then the imager and its mid/side tone stage, with every
// doubler voice on and settings that change as it goes, and expects a heap count of zero and
// finite output.
TEST(SpaceAllocation, SamplesAllocateNothing) {
  Imager img = Imager::create(test::kFs);
  Doubler dbl = Doubler::create(test::kFs);
  auto width = dsp::new_stereo_width(test::kFs);
  SpaceDuck duck;
  settings::Settings s = test::neutral_imager();
  s.imager.spread = 0.6f;
  s.imager.mid_width = 1.8f;
  s.imager.haas = 9.0f;
  s.imager.autopan_depth = 0.4f;
  s.imager.autopan_rate = 1.0f;
  s.imager.ms_side_lc = 120.0f;
  s.imager.ms_side_air = 3.0f;
  s.imager.ms_mid_pres = -2.0f;
  s.space.space_on = s.doubler.dbl_on = true;
  s.doubler.amount = s.doubler.dbl_sec = 1.0f;
  s.doubler.dbl_rand = 15.0f;
  s.doubler.dbl_room_m = 9.0f;
  for (std::size_t k = 0; k < 4; ++k) {
    s.doubler.dbl_voices[k].on = true;
    s.doubler.dbl_voices[k].octave = int(k) - 2;
    s.doubler.dbl_voices[k].character = 3.0f;
    s.doubler.dbl_voices[k].depth = 0.3f;
    s.doubler.dbl_voices[k].rate = 2.0f;
  }
  s.doubler.dbl_motion = 2;
  s.doubler.dbl_motion_size = 0.5f;
  std::array<settings::DblVoice, 4> moved{};
  // Opened after the processors and settings are built, so their set-up allocations are not
  // counted.
  ct_test::AllocationWindow w;
  float acc = 0.0f;
  for (std::size_t n = 0; n < 48000; ++n) {
    // Twelve steps, the first before any tick: rooms run 0 to 6 and start again, and the low cut
    // moves each time, so step 4 has slope 0 again but at 120, not 80.
    if (n % 4000 == 0) {
      const auto step = n / 4000;
      s.doubler.dbl_room = step % 7;
      s.doubler.dbl_3d = step % 2 == 1;
      s.doubler.dbl_lc_slope = step % 4;
      s.doubler.dbl_hc_slope = (step + 1) % 4;
      s.doubler.dbl_lc = 80.0f + 10.0f * float(step);
      s.imager.low_x = 150.0f + float(step);
      s.imager.ms_mid_pres = float(step) - 5.0f;
    }
    // Also runs at sample 0, so moved is filled before the first tick reads it.
    if (n % 64 == 0) move_doubler_voices(s.doubler, double(n) / 24000.0, moved);  // moving room voices
    const float x = (n / 9000) % 2 == 0 ? test::vowel(n) : 0.0f;
    // Fresh for each sample, because a duck level already set in it would be reused; the lasting
    // envelope is in duck.
    SpaceSample sv;
    const SpacePair d = dbl.tick(x, x, sv, duck, width, 1.2f, 0.1f, moved, s.doubler, s.space);
    const SpacePair i = img.tick(d.l, d.r, s.imager);
    const SpacePair o = img.ms_tone_tick(i.l, i.r, s.imager);
    // One NaN or infinity stays in the sum, so a single check at the end covers each sample.
    acc += o.l + o.r;
  }
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(std::isfinite(acc));
}

}  // namespace
}  // namespace kavo::sections::space
