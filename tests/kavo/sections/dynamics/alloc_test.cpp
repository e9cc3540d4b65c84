// The section runs on the audio thread: after construction it must not touch
// the heap, whatever its switches do.
#include <gtest/gtest.h>

#include "kavo/sections/dynamics/dynamics_section.h"
#include "tests/support/alloc_counter.h"

#include "dyn_fixture.h"

namespace kavo::sections::dynamics {
namespace {

TEST(DynamicsAllocation, TicksAllocateNothing) {
  // Building the state, variants, signal and helpers may allocate, so it all happens before the
  // counting window opens.
  DynState d = new_dyn_state(testing::kFs);
  std::vector<settings::Settings> variants(4, testing::dyn_defaults());
  for (auto& s : variants)
    s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on = true;
  variants[1].dynamics.ds_smart = true;
  variants[1].dynamics.sm.mode = 1;
  variants[2].dynamics.sm_listen = variants[2].dynamics.ds_listen = true;
  variants[2].dynamics.ds_freq = 9000.0f;
  variants[3].dynamics.mb_solo = 2;
  variants[3].dynamics.comp_kind = 9;
  const auto x = testing::vowel(8192, 0.7f);
  dsp::StereoWidth w = dsp::new_stereo_width(testing::kFs);
  dsp::VoicePlacement p = dsp::new_voice_placement(testing::kFs);

  ct_test::AllocationWindow window;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i % 512 == 0) dynamics_begin_block(d);
    // Each variant runs for 2048 samples, so the 8192 samples visit all four, and the switches
    // flip between ticks without a reset.
    const auto& s = variants[(i / 2048) % variants.size()];
    // The last argument alternates between mono and stereo on successive samples, to catch work
    // done on a change of mode.
    const DynOut o = dynamics_tick(d, s.dynamics, x[i], 0.9f * x[i], (i & 1) != 0);
    dsp::stereo_width_tick(w, o.l, o.r, 1.7f, 0.1f);
    dsp::voice_placement_tick(p, (i / 1000) % 2 == 0, x[i], float(i % 300) / 150.0f - 1.0f, 0.8f, 0.3f);
  }
  // Publishing and resetting stay inside the window, as they must be free of allocation too.
  dynamics_take_published(d);
  dynamics_reset(d);
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::dynamics
