/*
 * Drives the modulation sources and route curves through 2000 chunks of 64 samples and counts heap
 * allocations meanwhile. The containers are built and sized before the counting starts, so
 * whatever is counted comes from the loop.
 */
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/route_curves.h"
#include "tests/support/alloc_counter.h"

namespace kavo::modulation {
namespace {

// Every source in use, restarting LFOs, a sidechain, own-point waves and curved
// routes: the whole per-chunk path of the audio thread.
TEST(ModSourcesAlloc, ChunkUpdateAndRouteCurvesNeverAllocate) {
  ModConfig cfg = default_mod_config();
  fill_mod_config(cfg);
  for (std::size_t k = 0; k < kLfoSlots; ++k) {
    cfg.lfo[k].shape = static_cast<std::uint8_t>(k);
    cfg.lfo[k].sync = k % 2 == 0;
    cfg.lfo[k].retrig = k % 3 == 0;
  }
  cfg.seq[1].glide = 0.5f;
  cfg.rand_smooth = 0.5f;
  cfg.off = {3, 9};
  std::vector<ModRoute> routes;
  for (std::uint8_t s = 0; s < kModSourceCount; ++s)
    routes.push_back({"eqg_1", s, 0.5f, {{0, 0, 0.5f}, {0.5f, 1, -0.3f}, {1, 0.2f, 0}}});
  std::array<bool, kModSourceCount> used{};
  used.fill(true);
  std::vector<float> voice(64), side(64);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    // The voice is a square wave with a period of 16 samples; the sidechain has single pulses at
    // samples 0 and 32.
    voice[i] = i % 16 < 8 ? 0.5f : -0.5f;
    side[i] = i % 32 == 0 ? 0.9f : 0.0f;
  }
  ModRuntime rt;
  ModInputs in;
  in.main_l = voice;
  in.main_r = voice;
  in.side_l = side;
  in.side_r = side;
  in.pitch_valid = true;
  in.pitch = 62.0f;
  float sink = 0.0f;
  ct_test::AllocationWindow w;
  for (int chunk = 0; chunk < 2000; ++chunk) {
    // The first half runs stopped and the second playing, so the switch between them is covered
    // too.
    in.playing = chunk >= 1000;
    in.pos_beats = chunk * 0.0267;
    update_mod_sources(rt, cfg, in, 64, used);
    // Summing uses each result, and one value that is not finite would show in the final check.
    for (const ModRoute& r : routes) sink += r.depth * apply_route_curve(r, rt.values[r.src]);
  }
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(std::isfinite(sink));
}

}  // namespace
}  // namespace kavo::modulation
