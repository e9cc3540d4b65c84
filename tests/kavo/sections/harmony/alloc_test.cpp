/*
 * Counts heap allocations while the harmony stage and the harmony position tracker run, since both
 * must work without allocating once they are built. The objects are created before the counting
 * window opens, and tick and reset happen inside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/sections/harmony/harmony.h"
#include "kavo/sections/harmony/harmony_position.h"
#include "tests/support/alloc_counter.h"

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

TEST(HarmonyAlloc, TickAndResetDoNotAllocate) {
  HarmonyStage st = HarmonyStage::create(48000.0f);
  dsp::StereoWidth width = dsp::new_stereo_width(48000.0f);
  settings::Settings s{};
  s.harm_mix = s.harm_sec = 1.0f;
  std::array<float, kVoices> outs{};
  std::array<dsp::VoicePos, kVoices> pos{};
  for (auto& v : s.tune.harm) v.on = true;
  s.harm_delay_ms.fill(12.0f);
  s.harm_tone = 0.3f;
  s.harm_dist = 0.5f;
  s.harm_glue = 0.5f;
  ct_test::AllocationWindow w;
  // The first pass runs without a room or 3D, the second with both, so the switch between the two
  // paths also falls inside the window.
  for (unsigned room : {0u, 3u}) {
    s.harm_room = room;
    s.harm_room_m = 5.0f;
    s.harm_3d = room != 0;
    st.set_path_latency(200);
    for (int n = 0; n < 4800; ++n) {
      outs.fill(std::sin(0.02f * n));
      pos[n % 7].x = std::sin(0.001f * n);
      st.tick(HarmonyInput{outs, pos, 1.0f, true, 1.0f, 0.0f}, s, width);
    }
    st.reset();
  }
  EXPECT_EQ(w.count(), 0u);
}

TEST(HarmonyAlloc, PositionTickAndResetDoNotAllocate) {
  HarmonyPosition hp = HarmonyPosition::create(0, 48000.0f);
  ct_test::AllocationWindow w;
  for (int n = 0; n < 9600; ++n) {
    const float x = 0.4f * std::sin(0.03f * n);
    // The edit is off for the first 4800 samples and on afterwards, with its second value jumping
    // between 2 and 0 every 1500 samples.
    const HarmonyEdit ed{n > 4800, n % 3000 < 1500 ? 2.0f : 0.0f, 57.0f, -3.0f};
    hp.tick(x, 0.5f * x, n % 2 == 0, true, ed);
  }
  hp.reset();
  EXPECT_EQ(w.count(), 0u);
}

}  // namespace
