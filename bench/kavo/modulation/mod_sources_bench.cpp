// Cost of bringing the 53 modulation sources up to date for one 64-sample chunk:
// with every source in use (the per-sample followers run, all LFOs and sequencers
// are computed), and with LFOs only (fixed work per chunk). Items are chunks.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/route_curves.h"

namespace {

using namespace kavo::modulation;

constexpr std::size_t kChunk = 64;

struct Setup {
  ModConfig cfg;
  ModRuntime rt;
  ModInputs in;
  std::array<bool, kModSourceCount> used{};
  std::vector<float> voice = std::vector<float>(kChunk);
  std::vector<float> side = std::vector<float>(kChunk);

  Setup() {
    cfg = default_mod_config();
    fill_mod_config(cfg);
    for (std::size_t k = 0; k < kLfoSlots; ++k) {
      cfg.lfo[k].shape = static_cast<std::uint8_t>(k);
      cfg.lfo[k].retrig = k % 4 == 0;
    }
    for (std::size_t i = 0; i < kChunk; ++i) {
      voice[i] = i % 16 < 8 ? 0.3f : -0.3f;
      side[i] = i % 32 == 0 ? 0.9f : 0.0f;
    }
    in.main_l = voice;
    in.main_r = voice;
    in.side_l = side;
    in.side_r = side;
    in.playing = true;
    in.pitch_valid = true;
    in.pitch = 62.0f;
  }
};

void BM_AllSourcesUsed(benchmark::State& state) {
  Setup s;
  s.used.fill(true);
  for (auto _ : state) {
    update_mod_sources(s.rt, s.cfg, s.in, kChunk, s.used);
    s.in.pos_beats += 0.0027;
    benchmark::DoNotOptimize(s.rt.values);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllSourcesUsed);

void BM_LfosOnly(benchmark::State& state) {
  Setup s;
  for (std::size_t k = 0; k < kLfoSlots; ++k) {
    s.cfg.lfo[k].retrig = false;
    s.used[lfo_source(k)] = true;
  }
  for (auto _ : state) {
    update_mod_sources(s.rt, s.cfg, s.in, kChunk, s.used);
    s.in.pos_beats += 0.0027;
    benchmark::DoNotOptimize(s.rt.values);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LfosOnly);

// The core's per-chunk sum: 64 routes with three-point bent curves.
void BM_SixtyFourCurvedRoutes(benchmark::State& state) {
  Setup s;
  s.used.fill(true);
  update_mod_sources(s.rt, s.cfg, s.in, kChunk, s.used);
  std::vector<ModRoute> routes;
  for (std::size_t i = 0; i < 64; ++i)
    routes.push_back({"eqg_1",
                      static_cast<std::uint8_t>(i % kModSourceCount),
                      0.5f,
                      {{0, 0, 0.5f}, {0.5f, 1, -0.3f}, {1, 0.2f, 0}}});
  for (auto _ : state) {
    float sum = 0.0f;
    for (const ModRoute& r : routes) sum += r.depth * apply_route_curve(r, s.rt.values[r.src]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SixtyFourCurvedRoutes);

}  // namespace
