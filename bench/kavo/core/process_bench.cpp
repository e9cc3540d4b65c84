// Cost of the plug-in core's block step (notes and controllers, settings snapshot, engine)
// and of one controller message through the MIDI live table.
#include "kavo/core/plugin_core.h"

#include "tests/clap/test_host.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void add_cc(cttest::EventList& l, int number, int value) {
  clap_event_midi_t m{};
  m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
  m.data[0] = 0xB0;
  m.data[1] = static_cast<std::uint8_t>(number);
  m.data[2] = static_cast<std::uint8_t>(value);
  l.push(&m.header);
}

// One block of `range(0)` samples at 48 kHz with the default chain; a few controllers each block.
void BM_CoreBlock(benchmark::State& state) {
  const auto n = static_cast<std::uint32_t>(state.range(0));
  kavo::VocalFields fields;
  kavo::core::PluginCore core(kavo::params::build_params(), fields);
  core.activate(48000.0, n, false, 2);
  std::vector<float> l(n), r(n);
  float* ch[2] = {l.data(), r.data()};
  ctclap::AudioBus bus{ch, 2};
  cttest::EventList events;
  add_cc(events, 21, 40);
  add_cc(events, 74, 90);
  clap_process_t proc{};
  proc.frames_count = n;
  proc.in_events = &events.in;
  ctclap::ProcessBlock block;
  block.frames = n;
  block.inputs = {&bus, 1};
  block.outputs = {&bus, 1};
  block.host_process = &proc;
  block.event_end = static_cast<std::uint32_t>(events.slots.size());
  double phase = 0.0;
  for (auto _ : state) {
    for (std::uint32_t i = 0; i < n; ++i) {
      l[i] = r[i] = static_cast<float>(0.3 * std::sin(phase));
      phase += 0.05;
    }
    auto status = core.process(block, nullptr, nullptr);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(l.data());
  }
  // Real-time factor: audio seconds processed per second of work.
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(n) / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CoreBlock)->Arg(64)->Arg(512);

void BM_ControllerMessage(benchmark::State& state) {
  auto table = std::make_unique<kavo::core::MidiLiveTable>();
  kavo::core::PickupTable pickups{};
  std::array<float, 128> cc{};
  float wheel = 0.0f;
  ctclap::FloatParam p{"x", 0.5f, ctclap::FloatRange::linear(0.0f, 1.0f)};
  kavo::core::ParamIndex index{{"x", &p}};
  kavo::core::QuickPositions quick{};
  quick.fill(-1);
  table->target[20].store(0);
  table->takeover.store(2);
  kavo::core::ControllerContext ctx{*table, index, pickups, cc, &wheel, quick, true, {}};
  int v = 0;
  for (auto _ : state) {
    kavo::core::midi_controller_event(ctx, 20, static_cast<float>(v) / 127.0f);
    v = (v + 7) % 128;
  }
}
BENCHMARK(BM_ControllerMessage);

}  // namespace
