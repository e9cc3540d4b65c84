// Cost per sample of the DELAY section at 48 kHz: a plain echo, the echo
// with sweep, drive and pitched repeats, and all six taps with the echo.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/sections/delay/delay.h"
#include "kavo/dsp/stereo_filters.h"

namespace {

namespace dl = kavo::sections::delay;
namespace sp = kavo::sections::space;
constexpr float kFs = 48000.0f;

// The base of all three benchmarks: the sweep, drive, pitch and tap fields keep what Settings{}
// gives them until a benchmark raises them.
kavo::settings::Settings plain_echo() {
  kavo::settings::Settings s{};
  s.space.space_on = s.delay.dly_on = true;
  s.delay.dly_sec = 1.0f;
  s.delay.delay_mix = 0.4f;
  s.delay.delay_div = 11;
  s.delay.delay_fb = 0.5f;
  s.delay.delay_tone = 5000.0f;
  s.delay.dly_duck = 0.3f;
  return s;
}

void run(benchmark::State& state, const kavo::settings::Settings& s) {
  std::vector<float> in(2048);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = 0.3f * (std::sin(0.0288f * static_cast<float>(i)) + 0.16f * std::sin(0.41f * static_cast<float>(i)));
  // Built once, outside the timed loop, like the duck and width states, so each pass carries on
  // from the last. A pass is 2048 / 48000 s = 42.7 ms of sound, so an echo longer than that comes
  // back only in a later pass.
  dl::Delay d = dl::Delay::create(kFs);
  sp::SpaceDuck duck;
  kavo::dsp::StereoWidth width = kavo::dsp::new_stereo_width(kFs);
  for (auto _ : state) {
    float acc = 0.0f;
    for (float x : in) {
      sp::SpaceSample sv;
      acc += d.tick(x, x, sv, duck, width, 1.0f, 0.0f, 120.0, s.delay, s.space).l;
    }
    // The sum depends on every tick's left output, so the compiler can't drop the work.
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

void BM_DelayEcho(benchmark::State& state) { run(state, plain_echo()); }
void BM_DelayEchoSweepDrivePitch(benchmark::State& state) {
  kavo::settings::Settings s = plain_echo();
  s.delay.sweep_depth = 0.5f;
  s.delay.sweep_rate = 0.7f;
  s.delay.echo_drive = 0.4f;
  s.delay.echo_pitch = 12.0f;
  s.delay.pingpong = true;
  run(state, s);
}
void BM_DelaySixTapsAndEcho(benchmark::State& state) {
  kavo::settings::Settings s = plain_echo();
  s.delay.taps_mix = 0.5f;
  s.delay.tap_mod_rate = 0.3f;
  s.delay.tap_mod_depth = 0.4f;
  // Over k = 0 to 5 the second value runs from 1.0 to 8.5 and the fourth from -1.0 to 1.0, so no
  // two taps are set alike.
  for (std::size_t k = 0; k < 6; ++k)
    s.delay.taps[k] = {true, 1.0f + 1.5f * static_cast<float>(k), 0.5f, -1.0f + 0.4f * static_cast<float>(k), 6000.0f};
  run(state, s);
}

BENCHMARK(BM_DelayEcho);
BENCHMARK(BM_DelayEchoSweepDrivePitch);
BENCHMARK(BM_DelaySixTapsAndEcho);

}  // namespace
