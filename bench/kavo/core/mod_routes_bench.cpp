// Cost of a 512-sample block of the plug-in core with 64 modulation routes (run in eight
// chunks, each with its source update, offsets, settings and engine call) against the same
// block without routes (one engine call).
#include "kavo/core/mod_handoff.h"
#include "kavo/core/plugin_core.h"

#include "tests/clap/test_host.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

kavo::modulation::ModConfig routes_setup(std::size_t count) {
  // Targets across the chain, sources from every family (LFOs, followers, sequencers,
  // macros, MIDI), some through a curve.
  const char* ids[] = {"rev", "dly", "out", "rsize", "tilt", "air", "dbl", "wmid", "pres", "drive", "cho", "hmix"};
  kavo::modulation::ModConfig c = kavo::modulation::default_mod_config();
  kavo::modulation::fill_mod_config(c);
  for (std::size_t i = 0; i < count; ++i) {
    kavo::modulation::ModRoute r{ids[i % std::size(ids)], static_cast<std::uint8_t>((i * 7) % 53), 0.1f, {}};
    if (i % 4 == 0) r.curve = {{0.0f, 0.0f, 0.4f}, {0.5f, 0.8f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    c.routes.push_back(std::move(r));
  }
  return c;
}

void BM_CoreBlockWithRoutes(benchmark::State& state) {
  constexpr std::uint32_t n = 512;
  const auto routes = static_cast<std::size_t>(state.range(0));
  kavo::VocalFields fields;
  kavo::core::PluginCore core(kavo::params::build_params(), fields);
  core.activate(48000.0, n, false, 2);
  kavo::core::publish_config(fields.main(), core.shared()->mod_change_counter, routes_setup(routes));
  std::vector<float> l(n), r(n);
  float* ch[2] = {l.data(), r.data()};
  ctclap::AudioBus bus{ch, 2};
  cttest::EventList events;
  clap_process_t proc{};
  proc.frames_count = n;
  proc.in_events = &events.in;
  ctclap::ProcessBlock block;
  block.frames = n;
  block.inputs = {&bus, 1};
  block.outputs = {&bus, 1};
  block.host_process = &proc;
  double phase = 0.0;
  auto fill = [&] {
    for (std::uint32_t i = 0; i < n; ++i) {
      l[i] = r[i] = static_cast<float>(0.3 * std::sin(phase));
      phase += 0.05;
    }
  };
  fill();
  core.process(block, nullptr, nullptr);  // compiles the routes
  if (core.routes().routes.size() != routes) state.SkipWithError("the routes did not compile");
  for (auto _ : state) {
    fill();
    auto status = core.process(block, nullptr, nullptr);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(l.data());
  }
  state.counters["routes"] = static_cast<double>(core.routes().routes.size());
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(n) / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CoreBlockWithRoutes)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
