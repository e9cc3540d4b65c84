// Cost of the framework's process path around a product that only copies audio: buffer
// binding, cutting the block at parameter events, the finite-output guard and the
// output-event queue.
#include "clap/factory.h"
#include "clap/plugin_base.h"

#include "tests/clap/test_host.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Times one CLAP process call per iteration on a plug-in whose own work is a single multiply per
// sample. The factory finds the plug-in by its id through kPlugins, and BM_Process takes it
// through the CLAP life cycle with only the loop in the middle timed. The same buffers and input
// events serve every iteration.
class CopyPlugin : public ctclap::PluginBase {
 public:
  explicit CopyPlugin(const clap_host_t* h) : PluginBase(h) {}
  ctclap::FloatParam gain{"Gain", 1.0f, ctclap::FloatRange::linear(0, 2)};
  std::vector<ctclap::AudioPortConfig> audio_port_configs() const override { return {ctclap::AudioPortConfig{}}; }
  ctclap::ParamMap param_map() override { return {{"gain", &gain, ""}}; }
  clap_process_status process(const ctclap::ProcessBlock& b) override {
    // Read once per call, so an event inside the block takes effect at its own time only if the
    // caller cuts the block there and calls again.
    const float g = gain.value();
    for (std::uint32_t c = 0; c < b.outputs[0].channel_count; ++c) {
      const float* s = b.inputs[0].channel(c);
      float* d = b.outputs[0].channel(c);
      for (std::uint32_t i = 0; i < b.frames; ++i) d[i] = s[i] * g;
    }
    return CLAP_PROCESS_CONTINUE;
  }
};

ctclap::Descriptor descriptor() {
  ctclap::Descriptor d;
  d.id = "bench.copy";
  d.name = "Copy";
  return d;
}

const ctclap::PluginInfo kPlugins[] = {{&descriptor, [](const clap_host_t* h) -> std::unique_ptr<ctclap::PluginBase> {
                                          return std::make_unique<CopyPlugin>(h);
                                        }}};

// Arguments: block size, parameter events per block.
void BM_Process(benchmark::State& state) {
  const auto frames = static_cast<uint32_t>(state.range(0));
  const auto events = static_cast<uint32_t>(state.range(1));
  cttest::TestHost host;
  ctclap::register_plugins(kPlugins);
  const clap_plugin_t* p = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), "bench.copy");
  // CLAP requires this order; frames is also the largest block the plug-in is told to expect.
  p->init(p);
  p->activate(p, 48000, 1, frames);
  p->start_processing(p);
  cttest::Buffers b({2}, {2}, frames);
  for (auto& ch : b.in[0])
    for (std::size_t i = 0; i < ch.size(); ++i) ch[i] = static_cast<float>(i % 100) * 0.01f;
  cttest::EventList ev, out;
  // Spreads the events evenly over the block: 512 frames and 8 events give times 0, 64, 128 and so
  // on up to 448.
  for (uint32_t e = 0; e < events; ++e)
    ev.add_param(e * frames / std::max(events, 1u), ctclap::param_clap_id("gain"), 0.5);
  for (auto _ : state) {
    cttest::run_process(p, b, 0, frames, &ev, &out);
    benchmark::DoNotOptimize(b.out[0][0][0]);
  }
  state.SetItemsProcessed(state.iterations() * frames);
  p->stop_processing(p);
  p->deactivate(p);
  p->destroy(p);
}

// Both cases with events have 64 frames per event (512 / 8 and 4096 / 64), the size of the
// smallest block.
BENCHMARK(BM_Process)->Args({64, 0})->Args({512, 0})->Args({512, 8})->Args({4096, 0})->Args({4096, 64});

}  // namespace
