// Cost per sample of each space section as the engine's chain walk drives
// it (prepare once per 512-sample block, then the per-sample chain step) on
// the generated sung take, with the plug-in's default settings, with the
// section's wet switched up, and with every section off.  The doubler, delay
// and reverb share one space sample per input sample, as in the chain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "kavo/sections/delay/delay.h"
#include "kavo/sections/reverb/reverb.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/space/imager.h"
#include "tests/kavo/engine/chain_setups.h"
#include "tools/clap-host/vocal.h"

namespace {

namespace sec = kavo::sections;
using kavo::engine::testing::Setup;
using kavo::engine::testing::setup_settings;
using kavo::settings::Settings;

constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 512;

const std::vector<float>& take() {
  static const std::vector<float> v = clihost::generate_vocal(4.0, 48000);
  return v;
}

enum Which : std::int64_t { kDefault = 0, kWet = 1, kAllOff = 2 };

Settings settings_for(std::int64_t which) {
  Settings s = setup_settings(which == kAllOff ? Setup::all_off : Setup::standard);
  if (which == kWet) {
    s.doubler.amount = 0.6f;
    s.delay.delay_mix = 0.3f;
    s.delay.taps_mix = 0.3f;
    for (auto& t : s.delay.taps) t.level = 0.5f;
    s.reverb.rev_duck = 0.3f;
    s.delay.dly_duck = 0.3f;
    s.imager.high_width = 1.6f;
  }
  return s;
}

// Runs the take through the section, block by block, as the chain does.
template <class Section>
void run(benchmark::State& state, Section& sec_under_test) {
  const Settings s = settings_for(state.range(0));
  std::array<kavo::settings::DblVoice, 4> voices{};
  sec::space::move_doubler_voices(s.doubler, 0.0, voices);
  kavo::dsp::StereoWidth width = kavo::dsp::new_stereo_width(kFs);
  kavo::dsp::SpaceDuck duck;
  sec::TickContext ctx;
  ctx.width_state = &width;
  ctx.duck = &duck;
  ctx.voices = &voices;
  ctx.fx_tempo = 120.0;
  std::array<float, kavo::dsp::hist::kCount> frame{};
  sec::SectionMeters meters;
  sec::SectionTaps taps;
  taps.frame = frame.data();
  taps.meters = &meters;
  const std::vector<float>& in = take();
  const auto slice = Section::slice(s);
  for (auto _ : state) {
    float acc = 0.0f;
    for (std::size_t off = 0; off < in.size(); off += kBlock) {
      sec_under_test.prepare(slice);
      const std::size_t end = std::min(in.size(), off + kBlock);
      for (std::size_t i = off; i < end; ++i) {
        sec::ChainSample x;
        x.l = x.r = in[i];
        x.at = static_cast<std::uint32_t>(i - off);
        sec_under_test.tick(x, ctx, taps);
        acc += x.l + x.r;
      }
      sec_under_test.write_meters(taps);
    }
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

void BM_ChainDoubler(benchmark::State& state) {
  auto d = sec::space::Doubler::create(kFs);
  run(state, d);
}
void BM_ChainDelay(benchmark::State& state) {
  auto d = sec::delay::Delay::create(kFs);
  run(state, d);
}
void BM_ChainReverb(benchmark::State& state) {
  auto r = sec::reverb::Reverb::create(kFs, 0);
  run(state, r);
}
void BM_ChainImager(benchmark::State& state) {
  auto m = sec::space::Imager::create(kFs);
  run(state, m);
}

BENCHMARK(BM_ChainDoubler)->ArgName("setup")->Arg(kDefault)->Arg(kWet)->Arg(kAllOff);
BENCHMARK(BM_ChainDelay)->ArgName("setup")->Arg(kDefault)->Arg(kWet)->Arg(kAllOff);
BENCHMARK(BM_ChainReverb)->ArgName("setup")->Arg(kDefault)->Arg(kWet)->Arg(kAllOff);
BENCHMARK(BM_ChainImager)->ArgName("setup")->Arg(kDefault)->Arg(kWet)->Arg(kAllOff);

}  // namespace
