// Cost per sample of the cleanup section at 48 kHz.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/sections/cleanup/cleanup.h"

namespace {

using kavo::sections::cleanup::Cleanup;

kavo::settings::CleanupSettings all_stages() {
  kavo::settings::CleanupSettings s{};
  s.clean_on = true;
  s.hpf = 90.0f;
  s.dehum = 50.0f;
  s.plosive = 0.5f;
  s.declick = 0.5f;
  s.gate_db = -45.0f;
  s.gate_range = 20.0f;
  s.gate_release = 80.0f;
  s.breath = 0.5f;
  s.leveler = 0.6f;
  s.lev_target = -18.0f;
  s.clean_mix = 1.0f;
  return s;
}

void run(benchmark::State& state, const kavo::settings::CleanupSettings& s, float level = 0.3f) {
  std::vector<float> in(2048);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = level * (std::sin(0.0288f * static_cast<float>(i)) + 0.16f * std::sin(0.41f * static_cast<float>(i)));
  Cleanup c(48000.0f);
  // A sung phrase first, so a silent run measures the decaying states.
  for (int k = 0; k < 24; ++k)
    for (std::size_t i = 0; i < in.size(); ++i)
      c.process(0.3f * std::sin(0.0288f * static_cast<float>(i)), 0.0f, false, s);
  for (auto _ : state) {
    // As the engine runs it: the settings planned once per block.
    c.begin_block();
    const kavo::sections::cleanup::CleanupPlan plan = kavo::sections::cleanup::plan_cleanup(s);
    float acc = 0.0f;
    for (float x : in) acc += c.process(x, x, false, plan).l;
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

void BM_CleanupAllStages(benchmark::State& state) { run(state, all_stages()); }
void BM_CleanupLowCutOnly(benchmark::State& state) {
  kavo::settings::CleanupSettings s{};
  s.clean_on = true;
  s.gate_db = -80.0f;
  s.clean_mix = 1.0f;
  run(state, s);
}
// Long silence after the voice: the filter and follower states decay towards
// the smallest floats, where a slow path would show.
void BM_CleanupAfterVoiceSilence(benchmark::State& state) { run(state, all_stages(), 0.0f); }
void BM_CleanupOff(benchmark::State& state) { run(state, kavo::settings::CleanupSettings{}); }

}  // namespace

BENCHMARK(BM_CleanupAllStages);
BENCHMARK(BM_CleanupLowCutOnly);
BENCHMARK(BM_CleanupAfterVoiceSilence);
BENCHMARK(BM_CleanupOff);
