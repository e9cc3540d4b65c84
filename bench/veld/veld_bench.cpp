// Cost of CT VELD's filter design and of its audio processing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "veld/dsp/correction_design.h"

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

}  // namespace

BENCHMARK_MAIN();
