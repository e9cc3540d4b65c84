// Cost per sample of CLEANUP, EQ, DYNAMICS, TONE and FX, each driven alone the
// way the chain walk drives it (prepare once per 512-sample block, then tick),
// with the settings the plug-in's parameters give by default and with every
// section switched off.  Two seconds of the generated sung take.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/sections/cleanup/cleanup.h"
#include "kavo/sections/dynamics/dynamics_section.h"
#include "kavo/sections/eq/eq_section.h"
#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"
#include "tests/kavo/engine/chain_setups.h"
#include "tools/clap-host/vocal.h"

namespace {

using namespace kavo;
using kavo::engine::testing::Setup;

constexpr float kRate = 48000.0f;
constexpr std::size_t kBlock = 512;

const std::vector<float>& take() {
  static const std::vector<float> v = clihost::generate_vocal(2.0, static_cast<std::uint32_t>(kRate));
  return v;
}

template <class S>
void run(benchmark::State& state) {
  const settings::Settings s = engine::testing::setup_settings(state.range(0) == 0 ? Setup::standard : Setup::all_off);
  auto sec = sections::make_section<S>(kRate, 0);
  std::array<float, dsp::hist::kCount> frame{};
  sections::SectionMeters meters;
  sections::SectionTaps taps;
  taps.frame = frame.data();
  taps.meters = &meters;
  const sections::TickContext ctx;
  const std::vector<float>& in = take();
  float acc = 0.0f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (i % kBlock == 0) {
        sec->prepare(S::slice(s));
        sec->write_meters(taps);
      }
      sections::ChainSample x;
      x.l = x.r = in[i];
      const dsp::StereoPair dry = sec->tick(x, ctx, taps);
      acc += x.l + dry.r;
    }
  }
  benchmark::DoNotOptimize(acc);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

// range(0): 0 the plug-in's defaults, 1 every section off.
BENCHMARK(run<sections::cleanup::Cleanup>)->Name("cleanup")->Arg(0)->Arg(1)->ArgName("off");
BENCHMARK(run<sections::eq::EqSection>)->Name("eq")->Arg(0)->Arg(1)->ArgName("off");
BENCHMARK(run<sections::dynamics::DynState>)->Name("dynamics")->Arg(0)->Arg(1)->ArgName("off");
BENCHMARK(run<sections::ToneSection>)->Name("tone")->Arg(0)->Arg(1)->ArgName("off");
BENCHMARK(run<sections::FxSection>)->Name("fx")->Arg(0)->Arg(1)->ArgName("off");

}  // namespace
