// Real-time factor of the whole engine: seconds of audio processed per second
// of CPU, at 48 kHz, for small and large host blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/engine/engine.h"

namespace {

using namespace kavo::engine;

void engine_rtf(benchmark::State& state) {
  const float fs = 48000.0f;
  const auto block = static_cast<std::size_t>(state.range(0));
  const auto mode = static_cast<EngineMode>(state.range(1));
  auto built = new_engine(mode, 0, fs);
  if (!built) {
    state.SkipWithError(built.error().c_str());
    return;
  }
  DspEngine e = std::move(*built);
  Settings s{};
  s.mix = 1.0f;
  s.order = kavo::dsp::kStandardChainOrder;
  s.sec_width.fill(1.0f);
  s.lim_on = true;
  s.lim_release = 100.0f;
  s.tone_on = s.fx_on = true;
  s.tone_mix = s.fx_mix = 0.5f;
  std::vector<float> l(block), r(block);
  std::size_t t = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < block; ++i, ++t) l[i] = r[i] = 0.3f * std::sin(0.0577f * static_cast<float>(t % 1000));
    engine_process(e, l.data(), r.data(), block, std::nullopt, 120.0, 0.0, s, true, nullptr);
    benchmark::DoNotOptimize(l.data());
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * static_cast<double>(block) / fs;
  state.counters["rtf"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block));
}

BENCHMARK(engine_rtf)->ArgNames({"block", "mode"})->Args({64, 0})->Args({512, 0})->Args({64, 3})->Args({512, 3});

}  // namespace

BENCHMARK_MAIN();
