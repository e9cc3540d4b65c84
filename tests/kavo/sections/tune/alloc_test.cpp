/*
 * Runs the tune stage in modes 0 to 4 with correction, octave, harmony, vibrato and voice filters
 * turned up, and checks that processing and reset leave the allocation count at zero. The stage
 * and its settings are built before the counting window opens, so that work may allocate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/dsp/scales.h"
#include "kavo/sections/tune/tune_stage.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections::tune {
namespace {

TEST(TuneStageAlloc, ProcessingNeverAllocates) {
  for (unsigned mode = 0; mode <= 4; ++mode) {
    TuneStage st = TuneStage::create(48000.0f, mode);
    settings::Settings s;
    s.tune.enabled = true;
    s.tune.harm_enabled = true;
    s.tune.mask = dsp::scale_mask(2, dsp::kScaleMajor);
    s.tune.speed = 80.0f;
    s.tune.amount = 1.0f;
    s.tune.oct_down = 0.5f;
    s.tune.oct_up = 0.5f;
    s.tune.vib_depth = 30.0f;
    s.tune.vib_rate = 5.0f;
    s.tune.midi_tune = true;
    s.tune.harm_midi = true;
    s.tune.held.set(60);
    s.tune.held.set(64);
    for (auto& h : s.tune.harm) h = {true, 3, 2.0f, 0.3f, true};
    s.tune_mix = 1.0f;
    s.throat = 0.3f;
    s.nasal = -0.2f;
    s.harm_sec = 1.0f;
    s.harm_lead = 0.5f;
    ct_test::AllocationWindow w;
    for (std::size_t n = 0; n < 20000; ++n) {
      const float x = static_cast<float>(0.3 * std::sin(2.0 * 3.14159265 * 180.0 * static_cast<double>(n) / 48000.0));
      // The edit offset is NaN, meaning no edit, up to sample 10000 and one semitone afterwards.
      st.process({x, 0.9f * x, true, n > 10000 ? 1.0f : NAN, -3.0f, false}, s);
    }
    st.reset();
    EXPECT_EQ(w.count(), 0u) << "mode " << mode;
  }
}

}  // namespace
}  // namespace kavo::sections::tune
