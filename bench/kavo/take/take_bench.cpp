// Speed of the offline take render: seconds of song rendered per second of
// CPU, for the tuner-only render of a take captured at the input and for the
// engine render (the edits alone after a section, and the full chain).
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "kavo/take/take_render.h"

namespace {

using namespace kavo;

constexpr float kFs = 48000.0f;
constexpr std::uint64_t kTakeFrom = 48000;
constexpr std::size_t kTakeLength = 4 * 48000;

struct Fixture {
  std::shared_ptr<analysis::SharedAnalysis> s = analysis::new_shared_analysis();
  std::vector<float> shift = std::vector<float>(analysis::kTakeFrames, std::numeric_limits<float>::quiet_NaN());
  std::vector<float> level = std::vector<float>(analysis::kTakeFrames, std::numeric_limits<float>::quiet_NaN());
  std::vector<std::uint16_t> fx = std::vector<std::uint16_t>(analysis::kTakeFrames, 0);
  std::vector<float> sung = std::vector<float>(analysis::kTakeFrames, 0.0f);
  settings::Settings live{};

  explicit Fixture(std::uint8_t capture_point) {
    for (std::size_t i = 0; i < kTakeLength; ++i) {
      const float x = 0.3f * std::sin(2.0f * std::numbers::pi_v<float> * 220.0f * static_cast<float>(i) / kFs);
      analysis::take_store_frame(*s, kTakeFrom + i, x, x);
    }
    s->take_rate.store(kFs);
    s->take_tempo.store(120.0f);
    s->capture_point.store(capture_point);
    // Every other beat of the take a semitone up.
    for (std::size_t f = 16; f < 16 + 128; ++f)
      if ((f / 16) % 2 == 0) shift[f] = 1.0f;
    live.mix = 1.0f;
    live.order = dsp::kStandardChainOrder;
    live.sec_width.fill(1.0f);
    live.lim_on = true;
    live.lim_release = 100.0f;
  }
};

void render(benchmark::State& state, unsigned choice, std::uint8_t capture_point) {
  Fixture f(capture_point);
  const take::TakeEdits edits{f.shift, f.level, f.fx, f.sung};
  double rendered = 0.0;
  for (auto _ : state) {
    analysis::TakeRenderProgress progress;
    auto r = take::render_take(*f.s, edits, {}, choice, 0, f.live, engine::EngineMode::studio, progress);
    benchmark::DoNotOptimize(r);
    // The take starts a second into the song, so the render runs from position 0.
    if (r) rendered += static_cast<double>(r->samples.size() / 2) / kFs;
  }
  state.counters["realtime_x"] = benchmark::Counter(rendered, benchmark::Counter::kIsRate);
}

void BM_RenderVocalOnlyTuner(benchmark::State& state) { render(state, take::kRenderVocalOnly, 255); }
void BM_RenderVocalOnlyEngine(benchmark::State& state) { render(state, take::kRenderVocalOnly, dsp::kSecEq); }
void BM_RenderFullChain(benchmark::State& state) { render(state, take::kRenderFullChain, 255); }

BENCHMARK(BM_RenderVocalOnlyTuner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderVocalOnlyEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFullChain)->Unit(benchmark::kMillisecond);

}  // namespace
