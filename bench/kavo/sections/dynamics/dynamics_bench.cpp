// Cost per sample of the dynamics section at 48 kHz, whole and by part, and
// of the shared placement and width filters.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/sections/dynamics/dynamics_section.h"

namespace {

using namespace kavo::sections::dynamics;
using kavo::settings::Settings;

constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 2048;

std::vector<float> voice() {
  std::vector<float> v(kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) {
    const float t = float(i) / kFs;
    v[i] = 0.3f * std::sin(6.2831853f * 220.0f * t) + 0.1f * std::sin(6.2831853f * 1320.0f * t) +
           0.05f * std::sin(6.2831853f * 7000.0f * t);
  }
  return v;
}

Settings base() {
  Settings s{};
  s.dynamics.comp_thresh = s.dynamics.comp2_thresh = -18.0f;
  s.dynamics.comp_ratio = s.dynamics.comp2_ratio = 3.0f;
  s.dynamics.comp_attack = s.dynamics.comp2_attack = 5.0f;
  s.dynamics.comp_release = s.dynamics.comp2_release = 120.0f;
  s.dynamics.comp_knee = s.dynamics.comp2_knee = 6.0f;
  s.dynamics.comp_mix = s.dynamics.ds_mix = 1.0f;
  s.dynamics.deess = 0.4f;
  s.dynamics.deess2 = 0.2f;
  s.dynamics.ds_freq = 6500.0f;
  s.dynamics.ds_freq2 = 4000.0f;
  for (auto& b : s.dynamics.mb) b = {-24.0f, 3.0f, 0.0f};
  s.dynamics.mb_xlo = 250.0f;
  s.dynamics.mb_xhi = 4000.0f;
  s.dynamics.mb_attack = 8.0f;
  s.dynamics.mb_release = 120.0f;
  s.dynamics.mb_depth = 1.0f;
  s.dynamics.sm.amount = 0.5f;
  s.dynamics.sm.regions = {1.0f, 1.0f, 1.0f};
  s.dynamics.sm.xlo = 300.0f;
  s.dynamics.sm.xhi = 3000.0f;
  return s;
}

void run(benchmark::State& state, const Settings& s) {
  DynState d = new_dyn_state(kFs);
  const auto x = voice();
  for (auto _ : state) {
    dynamics_begin_block(d);
    for (float v : x) {
      const DynOut o = dynamics_tick(d, s.dynamics, v, v, false);
      benchmark::DoNotOptimize(o);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlock));
}

void BM_DynamicsAllOn(benchmark::State& state) {
  Settings s = base();
  s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on = true;
  s.dynamics.ds_smart = state.range(0) != 0;
  run(state, s);
}
BENCHMARK(BM_DynamicsAllOn)->Arg(0)->Arg(1)->ArgName("smart");

void BM_DynamicsCompressorOnly(benchmark::State& state) {
  Settings s = base();
  s.dynamics.dyn_on = true;
  run(state, s);
}
BENCHMARK(BM_DynamicsCompressorOnly);

void BM_DynamicsSmoothOnly(benchmark::State& state) {
  Settings s = base();
  s.dynamics.sm_on = true;
  s.dynamics.sm.mode = static_cast<kavo::settings::Index>(state.range(0));
  run(state, s);
}
BENCHMARK(BM_DynamicsSmoothOnly)->Arg(0)->Arg(1)->ArgName("mode");

void BM_DynamicsOff(benchmark::State& state) { run(state, base()); }
BENCHMARK(BM_DynamicsOff);

void BM_StereoWidth(benchmark::State& state) {
  kavo::dsp::StereoWidth w = kavo::dsp::new_stereo_width(kFs);
  const auto x = voice();
  for (auto _ : state)
    for (float v : x) benchmark::DoNotOptimize(kavo::dsp::stereo_width_tick(w, v, 0.5f * v, 1.6f, 0.1f));
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlock));
}
BENCHMARK(BM_StereoWidth);

void BM_VoicePlacement(benchmark::State& state) {
  kavo::dsp::VoicePlacement p = kavo::dsp::new_voice_placement(kFs);
  const bool is3d = state.range(0) != 0;
  const auto x = voice();
  for (auto _ : state)
    for (float v : x) benchmark::DoNotOptimize(kavo::dsp::voice_placement_tick(p, is3d, v, 0.4f, 0.7f, 0.3f));
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlock));
}
BENCHMARK(BM_VoicePlacement)->Arg(0)->Arg(1)->ArgName("3d");

}  // namespace

BENCHMARK_MAIN();
