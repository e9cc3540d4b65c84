// Cost per sample of the dynamics section at 48 kHz, whole and by part, and
// of the shared placement and width filters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kavo/sections/dynamics/dynamics_section.h"
#include "tests/kavo/sections/dynamics/dyn_fixture.h"

namespace {

using namespace kavo::sections::dynamics;
using kavo::settings::Settings;

using kavo::sections::dynamics::testing::kFs;
constexpr std::size_t kBlock = 2048;

// Three partials whose amplitudes add up to 0.45, so the peak stays below full scale. 220 Hz fits
// about 9.4 cycles into 2048 samples at 48 kHz, so a looped block has a small jump at its seam.
std::vector<float> voice() {
  std::vector<float> v(kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) {
    const float t = float(i) / kFs;
    v[i] = 0.3f * std::sin(6.2831853f * 220.0f * t) + 0.1f * std::sin(6.2831853f * 1320.0f * t) +
           0.05f * std::sin(6.2831853f * 7000.0f * t);
  }
  return v;
}

// The tests' defaults with both de-essers biting a little harder.
Settings base() {
  // BM_DynamicsOff runs these settings unchanged and the others add their switches on top, so a
  // switch turned on here would add its cost to all of them.
  Settings s = kavo::sections::dynamics::testing::dyn_defaults();
  s.dynamics.deess = 0.4f;
  s.dynamics.deess2 = 0.2f;
  return s;
}

void run(benchmark::State& state, const Settings& s) {
  // Kept across iterations, so the detectors and gains go on from the previous block instead of
  // starting cold each time.
  DynState d = new_dyn_state(kFs);
  const auto x = voice();
  for (auto _ : state) {
    // As the engine runs it: the settings planned once per block.
    dynamics_begin_block(d);
    // Planning sits inside the timed loop, so its cost is included, spread over the 2048 samples
    // of the block.
    const DynPlan plan = plan_dynamics(s.dynamics);
    for (float v : x) {
      const DynOut o = dynamics_run(d, plan, v, v, false);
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

// The default chain's plan (compressor and split de-esser) as the chain runs
// it: sample by sample, or in stretches of a history frame (192 samples).
void BM_DynamicsChain(benchmark::State& state) {
  Settings s = base();
  s.dynamics.dyn_on = s.dynamics.ds_on = true;
  // Takes back the 0.2 that base() sets, leaving deess as the only de-esser amount above zero.
  s.dynamics.deess2 = 0.0f;
  const bool stretches = state.range(0) != 0;
  DynState d = new_dyn_state(kFs);
  const auto x = voice();
  std::vector<kavo::sections::ChainSample> xs(kBlock);
  std::array<float, kavo::dsp::hist::kCount> frame{};
  kavo::sections::SectionMeters meters{};
  kavo::sections::SectionTaps taps;
  // taps holds plain pointers, so frame and meters must outlive each tick and run call that uses
  // it.
  taps.frame = frame.data();
  taps.meters = &meters;
  const kavo::sections::TickContext ctx;
  for (auto _ : state) {
    d.prepare(DynState::slice(s));
    // The section works on the samples in place, so without this refill the next iteration would
    // process its own output. Both variants pay for the copy, which keeps them comparable.
    for (std::size_t i = 0; i < kBlock; ++i) xs[i] = {.l = x[i], .r = x[i]};
    if (stretches) {
      // 192 does not divide 2048: ten full stretches cover 1920 samples and the min cuts the
      // eleventh to the remaining 128, so the run stays inside xs.
      for (std::size_t i = 0; i < kBlock; i += 192)
        d.run(xs.data() + i, std::min<std::size_t>(192, kBlock - i), ctx, taps);
    } else {
      for (auto& v : xs) d.tick(v, ctx, taps);
    }
    benchmark::DoNotOptimize(xs.data());
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlock));
}
BENCHMARK(BM_DynamicsChain)->Arg(0)->Arg(1)->ArgName("stretches");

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
  // Read once before the loop, so both variants time the same call with the same arguments apart
  // from this flag.
  const bool is3d = state.range(0) != 0;
  const auto x = voice();
  for (auto _ : state)
    for (float v : x) benchmark::DoNotOptimize(kavo::dsp::voice_placement_tick(p, is3d, v, 0.4f, 0.7f, 0.3f));
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlock));
}
BENCHMARK(BM_VoicePlacement)->Arg(0)->Arg(1)->ArgName("3d");

}  // namespace
