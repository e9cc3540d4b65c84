#include <benchmark/benchmark.h>

#include <cmath>

#include "kavo/sections/harmony/harmony.h"
#include "kavo/sections/harmony/harmony_position.h"

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

// Cost per sample at 48 kHz with all seven voices on; arg 0: plain pan,
// 1: 3D placement, 2: room.  Tone, distance and glue are on.
void BM_HarmonyStage(benchmark::State& state) {
  HarmonyStage st = HarmonyStage::create(48000.0f);
  dsp::StereoWidth width = dsp::new_stereo_width(48000.0f);
  settings::Settings s{};
  s.harm_mix = s.harm_sec = 1.0f;
  for (auto& v : s.tune.harm) v.on = true;
  s.harm_delay_ms.fill(12.0f);
  s.harm_tone = 0.3f;
  s.harm_dist = 0.5f;
  s.harm_glue = 0.5f;
  s.harm_3d = state.range(0) >= 1;
  s.harm_room = state.range(0) == 2 ? 3 : 0;
  s.harm_room_m = 6.0f;
  std::array<float, kVoices> outs{};
  std::array<dsp::VoicePos, kVoices> pos{};
  for (std::size_t k = 0; k < kVoices; ++k) pos[k] = {-0.9f + 0.3f * k, 0.2f, 0.0f};
  st.set_path_latency(256);
  int n = 0;
  for (auto _ : state) {
    outs.fill(0.3f * std::sin(0.05f * static_cast<float>(n++ & 1023)));
    const StereoPair p = st.tick(HarmonyInput{outs, pos, 1.0f, true, 1.0f, 0.0f}, s, width);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_HarmonyStage)->Arg(0)->Arg(1)->Arg(2);

// The HARMONY position with its own tracker, a stereo voice and an active
// pitch edit (Studio look-ahead).
void BM_HarmonyPosition(benchmark::State& state) {
  HarmonyPosition hp = HarmonyPosition::create(0, 48000.0f);
  const HarmonyEdit ed{true, 2.0f, 57.0f, -2.0f};
  int n = 0;
  for (auto _ : state) {
    const float x = 0.3f * std::sin(0.0288f * static_cast<float>(n++ % 10000));
    const auto p = hp.tick(x, 0.8f * x, true, true, ed);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_HarmonyPosition);

}  // namespace
