// Real-time factor of the plug-in's own chain on the generated sung take: 60 s
// at 48 kHz through the engine with the settings the parameters give, in the
// default state, with every section off, and with the voice sections and a
// full rack singing. A fourth run reads the engine's own per-stage CPU figures
// and reports each stage's share of real time.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/engine/engine.h"
#include "tests/kavo/engine/chain_setups.h"
#include "tools/clap-host/vocal.h"

namespace {

using namespace kavo::engine;

constexpr float kRate = 48000.0f;
constexpr double kSeconds = 60.0;

const std::vector<float>& take() {
  static const std::vector<float> v = clihost::generate_vocal(kSeconds, static_cast<std::uint32_t>(kRate));
  return v;
}

using kavo::engine::testing::Setup;
using kavo::engine::testing::setup_settings;
constexpr std::int64_t kDefault = 0, kAllOff = 1, kFull = 2;

// Renders the take once per iteration; `probe` turns on the engine's per-stage clock.
void render(benchmark::State& state, DspEngine& e, const Settings& s, std::size_t block,
            std::array<double, kStageSlots>* stage_sum) {
  const std::vector<float>& in = take();
  std::vector<float> l(block), r(block);
  std::size_t blocks = 0;
  for (auto _ : state) {
    double beat = 0.0;
    for (std::size_t off = 0; off < in.size(); off += block) {
      const std::size_t n = std::min(block, in.size() - off);
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(off), n, l.begin());
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(off), n, r.begin());
      engine_process(e, l.data(), r.data(), n, std::nullopt, 120.0, beat, s, true, nullptr);
      beat += static_cast<double>(n) * 2.0 / kRate;
      benchmark::DoNotOptimize(l.data());
      if (stage_sum != nullptr) {
        for (std::size_t k = 0; k < kStageSlots; ++k) (*stage_sum)[k] += e.meters.cpu_meters[1 + k];
        ++blocks;
      }
    }
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * static_cast<double>(in.size()) / kRate;
  state.counters["rtf"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  if (stage_sum != nullptr && blocks > 0)
    for (double& v : *stage_sum) v /= static_cast<double>(blocks);
}

DspEngine engine_or_skip(benchmark::State& state, bool& ok) {
  auto built = new_engine(EngineMode::studio, 0, kRate);
  ok = built.has_value();
  if (!ok) {
    state.SkipWithError(built.error().c_str());
    return {};
  }
  return std::move(*built);
}

// setup: 0 the default chain, 1 every section off, 2 the default chain with seven
// harmony voices, the arpeggiator and six rack slots.
void chain_rtf(benchmark::State& state) {
  bool ok = false;
  DspEngine e = engine_or_skip(state, ok);
  if (!ok) return;
  e.stems_wanted = true;
  render(state, e, setup_settings(static_cast<Setup>(state.range(0))), static_cast<std::size_t>(state.range(1)),
         nullptr);
}
BENCHMARK(chain_rtf)
    ->ArgNames({"setup", "block"})
    ->Args({kDefault, 512})
    ->Args({kAllOff, 512})
    ->Args({kFull, 512})
    ->Args({kDefault, 64})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The engine's own per-stage CPU figures (percent of real time, averaged over the
// take) of each setup, one counter per stage.
void chain_stages(benchmark::State& state) {
  bool ok = false;
  DspEngine e = engine_or_skip(state, ok);
  if (!ok) return;
  Settings s = setup_settings(static_cast<Setup>(state.range(0)));
  s.cpu_probe = true;
  std::array<double, kStageSlots> sum{};
  render(state, e, s, 512, &sum);
  static constexpr std::array<const char*, kStageSlots> names = {"clean%", "eq%",    "dyn%",    "tune%", "tone%", "fx%",
                                                                 "rack%",  "space%", "imager%", "out%",  "arp%"};
  for (std::size_t k = 0; k < kStageSlots; ++k)
    if (k != kChainOutSlot) state.counters[names[k]] = sum[k];
}
BENCHMARK(chain_stages)
    ->ArgNames({"setup"})
    ->Arg(kDefault)
    ->Arg(kAllOff)
    ->Arg(kFull)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
