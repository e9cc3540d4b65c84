// Cost of the per-sample and per-block primitives every section leans on.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "kavo/dsp/fft.h"
#include "kavo/dsp/filters.h"

namespace {

using namespace kavo::dsp;

std::vector<float> noise(std::size_t n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (auto& x : v) x = u(rng);
    return v;
}

void BM_BiquadTick(benchmark::State& state) {
    const auto in = noise(2048);
    Biquad f;
    set_eq_band(f, Band{.kind = kBandBell, .freq = 2500, .gain = 4, .q = 1.2f}, 48000.0f);
    for (auto _ : state) {
        float acc = 0.0f;
        for (float x : in) acc += biquad_tick(f, x);
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
}
BENCHMARK(BM_BiquadTick);

void BM_EqBandDesign(benchmark::State& state) {
    Biquad f;
    float freq = 100.0f;
    for (auto _ : state) {
        set_eq_band(f, Band{.kind = kBandHighShelf, .freq = freq, .gain = 3, .q = 0.9f}, 48000.0f);
        freq = freq > 15000.0f ? 100.0f : freq * 1.01f;
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_EqBandDesign);

void BM_DelayCubic(benchmark::State& state) {
    const auto in = noise(2048);
    DelayRing ring(48000);
    float d = 100.0f;
    for (auto _ : state) {
        float acc = 0.0f;
        for (float x : in) {
            delay_push(ring, x);
            acc += delay_read_cubic(ring, d);
            d = d > 40000.0f ? 100.0f : d + 0.37f;
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
}
BENCHMARK(BM_DelayCubic);

void BM_Fft(benchmark::State& state) {
    const auto n = std::size_t(state.range(0));
    const auto plan = fft_plan(n).value();
    auto re = noise(n), im = noise(n);
    for (auto _ : state) {
        fft_run(plan, re.data(), im.data(), false);
        fft_run(plan, re.data(), im.data(), true);
        for (std::size_t i = 0; i < n; ++i) {
            re[i] *= 1.0f / float(n);
            im[i] *= 1.0f / float(n);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
}
BENCHMARK(BM_Fft)->Arg(512)->Arg(2048)->Arg(4096)->Arg(8192);

}  // namespace

BENCHMARK_MAIN();
