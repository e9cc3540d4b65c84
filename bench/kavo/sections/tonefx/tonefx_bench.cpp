// Cost per sample of the tone and FX sections at 48 kHz: idle (a delay line
// plus filters), saturated at 1x/2x/4x, and FX with every effect on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"

namespace {

using kavo::sections::FxSection;
using kavo::sections::SectionOut;
using kavo::sections::ToneSection;
using kavo::settings::Settings;

// Runs the tone and FX sections the way a block-based host would: prepare once per 64-sample
// block, then one tick per sample. One timed iteration is one block, so the cost of prepare is
// spread over 64 samples. The benchmark argument picks how much processing is switched on.
constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 64;

std::vector<float> voice() {
  // Sixteen blocks, or 1024 samples, so successive iterations see different parts of the signal
  // before it repeats.
  std::vector<float> v(kBlock * 16);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const float t = static_cast<float>(i) / kFs;
    v[i] = 0.3f * std::sin(6.2831853f * 220.0f * t) + 0.1f * std::sin(6.2831853f * 1320.0f * t);
  }
  return v;
}

// range(0): 0 idle, 1 base rate, 2 two times, 3 four times.
void BM_Tone(benchmark::State& state) {
  const auto os = static_cast<std::uint8_t>(state.range(0));
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s{};
  s.tone.tone_on = true;
  s.tone.tone_mix = 1.0f;
  s.tone.low_db = 2.0f;
  s.tone.presence_db = 1.5f;
  s.tone.air_db = 3.0f;
  s.tone.tilt = 2.0f;
  s.tone.exc_freq = 5000.0f;
  s.tone.sat_kind = 5;
  s.tone.sat_kind2 = 5;
  // Idle takes the same oversampling setting as the 2x case, so those two differ in the drive,
  // saturation and exciter values set below.
  s.tone.os_tone = os == 0 ? 2 : os;
  if (os != 0) {
    s.tone.drive = 0.6f;
    s.tone.sat_kind = 2;
    s.tone.sat_kind2 = 1;
    s.tone.sat_blend = 0.4f;
    s.tone.exciter = 0.4f;
  }
  const auto x = voice();
  std::size_t pos = 0;
  float acc = 0.0f;
  for (auto _ : state) {
    t.prepare(s.tone, s.oversample);
    for (std::size_t i = 0; i < kBlock; ++i, ++pos) {
      // The position runs on across iterations and wraps at 1024, so block 16 starts again at
      // sample 0.
      const float v = x[pos % x.size()];
      acc += t.tick(v, v, false, s.tone).l;
    }
  }
  // The sum spans all iterations, so keeping it once here is enough to keep every tick's output in
  // use.
  benchmark::DoNotOptimize(acc);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_Tone)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// range(0): 0 idle, 1 distortion 2x only, 2 everything at 2x, 3 everything at 4x.
void BM_Fx(benchmark::State& state) {
  const auto v = state.range(0);
  FxSection f = FxSection::create(kFs, 0);
  Settings s{};
  s.fx.fx_on = true;
  s.fx.fx_mix = 1.0f;
  s.fx.dist_type = 11;
  s.fx.dist_type2 = 11;
  s.fx.dist_tone = 6000.0f;
  s.fx.os_fx = v == 3 ? 3 : 2;
  // The cases build up: 1 sets the distortion, while 2 and 3 pass both tests and add the effects
  // below. Cases 2 and 3 differ just in os_fx.
  if (v >= 1) {
    s.fx.dist_type = 0;
    s.fx.dist_type2 = 9;
    s.fx.dist_blend = 0.5f;
    s.fx.dist_mix = 0.7f;
    s.fx.dist_drive = 0.5f;
  }
  if (v >= 2) {
    s.fx.lofi = 0.3f;
    s.fx.chorus_mix = s.fx.ens_mix = s.fx.phaser_mix = 0.5f;
    s.fx.chorus_rate = 1.1f;
    s.fx.ens_rate = 0.6f;
    s.fx.phaser_rate = 0.3f;
    s.fx.chorus_depth = s.fx.ens_depth = 0.6f;
  }
  const auto x = voice();
  std::size_t pos = 0;
  float acc = 0.0f;
  for (auto _ : state) {
    f.prepare(s.fx, s.oversample);
    for (std::size_t i = 0; i < kBlock; ++i, ++pos) {
      const float a = x[pos % x.size()];
      const SectionOut o = f.tick(a, a, false);
      // Both channels go into the sum, so neither side's work can be dropped.
      acc += o.l + o.r;
    }
  }
  benchmark::DoNotOptimize(acc);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_Fx)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
