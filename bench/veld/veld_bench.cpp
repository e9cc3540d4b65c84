// Cost of CT VELD's filter design and of its audio processing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "veld/dsp/correction_design.h"
#include "veld/dsp/correction_processor.h"

namespace {

// Headphones or Tilt changed: refinement, coefficients and preamp scan.
void BM_FullDesign(benchmark::State& state) {
  veld::CorrectionDesign design;
  veld::reset_correction_design(design, 48000.0f);
  const auto index = static_cast<std::int64_t>(state.range(0));
  float tilt = 0.0f;
  for (auto _ : state) {
    tilt = tilt == 0.0f ? 0.1f : 0.0f;  // a tilt step always forces a full design
    veld::design_correction(design, index, 1.0f, tilt);
    benchmark::DoNotOptimize(design.preamp);
  }
}
BENCHMARK(BM_FullDesign)->Arg(506)->Arg(10)->Arg(2)->Unit(benchmark::kMicrosecond);

// Amount changed alone: coefficients and preamp scan, no refinement.
void BM_AmountOnlyDesign(benchmark::State& state) {
  veld::CorrectionDesign design;
  veld::reset_correction_design(design, 48000.0f);
  veld::design_correction(design, 506, 1.0f, 0.0f);
  float amount = 1.0f;
  for (auto _ : state) {
    amount = amount == 1.0f ? 0.99f : 1.0f;
    veld::design_correction(design, 506, amount, 0.0f);
    benchmark::DoNotOptimize(design.preamp);
  }
}
BENCHMARK(BM_AmountOnlyDesign)->Unit(benchmark::kMicrosecond);

struct StereoBlock {
  explicit StereoBlock(std::size_t frames) : left(frames), right(frames) {
    std::uint32_t x = 1;
    for (std::size_t i = 0; i < frames; ++i) {
      x = x * 1664525u + 1013904223u;
      left[i] = static_cast<float>(x >> 8) / static_cast<float>(1u << 24) - 0.5f;
      right[i] = -left[i];
    }
  }
  float* ptrs[2] = {nullptr, nullptr};
  float* const* channels() {
    ptrs[0] = left.data();
    ptrs[1] = right.data();
    return ptrs;
  }
  std::vector<float> left, right;
};

// One 512-sample stereo block through all 60 sections with steady settings.
void BM_ProcessStereoBlock(benchmark::State& state) {
  veld::CorrectionProcessor p;
  p.set_design_thread(veld::DesignThread::audio);
  veld::CorrectionSettings settings;
  settings.headphones = state.range(0);
  p.prepare(48000.0, &settings);
  StereoBlock block(512);
  for (auto _ : state) {
    p.process(block.channels(), 2, 512, settings, true);
    benchmark::DoNotOptimize(block.left.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_ProcessStereoBlock)->Arg(506)->Arg(0)->Unit(benchmark::kMicrosecond);

// Tilt automated every block: the audio thread only posts the new settings
// and swaps in what the worker has finished; it never designs itself.
void BM_ProcessWhileTiltMoves(benchmark::State& state) {
  veld::CorrectionProcessor p;
  veld::CorrectionSettings settings;
  settings.headphones = 506;
  p.prepare(48000.0, &settings);
  StereoBlock block(64);
  int step = 0;
  for (auto _ : state) {
    settings.tilt = static_cast<float>(step++ % 31 - 15) / 10.0f;
    p.process(block.channels(), 2, 64, settings, true);
    benchmark::DoNotOptimize(block.left.data());
  }
}
BENCHMARK(BM_ProcessWhileTiltMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
