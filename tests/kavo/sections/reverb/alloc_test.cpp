// The section runs on the audio thread: its per-sample step must not touch
// the heap, whatever the settings do (type changes, layers, freeze, reset).
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "fixture.h"
#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections::reverb {
namespace {

using namespace testing;

// Runs the reverb for three rounds of 20000 samples, flipping between a plain and a heavily loaded
// setting, and expects no heap allocation in that time.
TEST(ReverbAllocation, ProcessingAllocatesNothing) {
  settings::Settings a = reverb_on(), b = reverb_on();
  b.reverb.rev_kind = 6;
  b.reverb.shimmer = 0.8f;
  b.reverb.rev_reverse = 0.5f;
  b.reverb.freeze = b.reverb.freeze_beat = true;
  b.reverb.rev_lc = 200.0f;
  b.reverb.rev_layers[0] =
      settings::RevLayer{true, 13, 0.7f, 0.5f, 10.0f, 0.5f, 1.5f, 100.0f, 9000.0f, 0.5f, 0.5f, 0.5f};
  b.reverb.rev_layers[1] =
      settings::RevLayer{true, 8, 0.7f, 0.5f, 10.0f, 0.5f, 1.0f, 100.0f, 9000.0f, 0.5f, 0.4f, 0.4f};
  Reverb rev(kFs);
  space::SpaceDuck duck;
  dsp::StereoWidth width = dsp::new_stereo_width(kFs);
  Noise n;
  // Opened only once the reverb and width state are built, so that their own allocations stay out
  // of the count.
  ct_test::AllocationWindow window;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < 20000; ++i) {
      // Samples 700 to 1399 use b, the next 700 use a, and so on; each swap changes the type and
      // switches layers and freeze mid-tail.
      const settings::Settings& s = (i / 700) % 2 ? b : a;
      const float v = 0.3f * n.next();
      space::SpaceSample sv;
      sv.delay_wet = 0.1f;
      // The level drops back to zero every other 2000 samples because a held beat does not trigger
      // the beat freeze again.
      sv.sc_level = (i / 2000) % 2 ? 0.5f : 0.0f;
      sv.has_sidechain = true;
      (void)rev.tick(v, v, sv, duck, width, 1.2f, 0.1f, s.reverb, s.space);
    }
    // Still inside the window, so resetting must not allocate either.
    rev.reset();
  }
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::reverb
