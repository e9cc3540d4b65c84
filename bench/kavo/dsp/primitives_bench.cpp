// Cost of the per-sample and per-block primitives every section leans on.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/fft.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/dsp/loudness.h"
#include "kavo/dsp/oversampling.h"

namespace {

using namespace kavo::dsp;

// Times single DSP building blocks on seeded noise, or on changing settings where the design step
// itself is measured. The sample-wise benchmarks run 2048 samples per iteration, many of them
// through per_sample, and add up the outputs so that the work cannot be optimised away. Processor
// state is built before the timed loop and carries over from one iteration to the next, so the
// figures describe a running processor, not a fresh one.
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
  // Designed once outside the loop, so only the filter tick is timed; BM_EqBandDesign measures the
  // design.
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
    // Rises 1% per design and returns to 100 Hz after passing 15 kHz, about 500 designs per sweep,
    // so the input keeps changing.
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
      // The 0.37 step puts most reads between two samples, and the reset just past 40000 keeps the
      // delay well below the 48000 the ring is built with.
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
      // The forward and inverse pair together multiply the data by n. As each pass works on the
      // previous result, leaving out this scaling would overflow a float within about 15 passes at
      // n = 512.
      re[i] *= 1.0f / float(n);
      im[i] *= 1.0f / float(n);
    }
    benchmark::ClobberMemory();
  }
  // Items here are transforms, one forward and one inverse per iteration, not samples.
  state.SetItemsProcessed(std::int64_t(state.iterations()) * 2);
}
BENCHMARK(BM_Fft)->Arg(512)->Arg(2048)->Arg(4096)->Arg(8192);

// One block of 2048 samples per iteration; items are samples.
template <typename F>
void per_sample(benchmark::State& state, F&& f) {
  const auto in = noise(2048);
  for (auto _ : state) {
    float acc = 0.0f;
    // Summing uses every result while needing just one DoNotOptimize per block, which keeps that
    // overhead out of the per-sample cost.
    for (float x : in) acc += f(x);
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
}

void BM_Compressor(benchmark::State& state) {
  const auto kind = unsigned(state.range(0));
  CompressorState s = new_compressor(48000.0f);
  const CompParams p{.threshold = -18, .ratio = 4, .attack = 5, .release = 80, .makeup = 3, .knee = 6};
  per_sample(state, [&](float x) { return compressor_tick(s, p, kind, x, 100.0f); });
  state.SetLabel(comp_kind_name(kind));
}
// One run per compressor kind, 0 to 9, each labelled with its name.
BENCHMARK(BM_Compressor)->DenseRange(0, 9);

void BM_Multiband(benchmark::State& state) {
  MultibandState m = new_multiband(48000.0f);
  const std::array<MbBand, 3> b{MbBand{-20, 3, 0}, MbBand{-18, 2, 1}, MbBand{-24, 4, -1}};
  per_sample(state, [&](float x) { return multiband_tick(m, b, x, 200.0f, 3000.0f, 5, 80, 0.3f, 1.0f); });
}
BENCHMARK(BM_Multiband);

void BM_OsSaturation(benchmark::State& state) {
  const bool os = state.range(0) != 0;
  OsSaturationStage st;
  per_sample(state, [&](float x) { return os_saturation_tick(st, os, true, 0.6f, kSatTube, kSatTape, 0.4f, x); });
  state.SetLabel(os ? "2x" : "plain");
}
BENCHMARK(BM_OsSaturation)->Arg(0)->Arg(1);

void BM_OsSaturation4x(benchmark::State& state) {
  OsSaturationStage inner;
  Oversampler2x outer = new_oversampler2x();
  per_sample(state, [&](float x) {
    const auto [e, o] = os_upsample2(outer, 2.0f * x);
    // The even sample must pass the inner stage before the odd one, because both share its state;
    // a separate statement fixes that order, which C++ would not do for two calls in one argument
    // list. One input becomes two samples here and the inner stage doubles each again, giving 4x.
    const float se = os_saturation_tick(inner, true, true, 0.6f, kSatTube, kSatTape, 0.4f, e);
    return os_down2(outer, se, os_saturation_tick(inner, true, true, 0.6f, kSatTube, kSatTape, 0.4f, o));
  });
}
BENCHMARK(BM_OsSaturation4x);

void BM_OsDistortionAmpCab(benchmark::State& state) {
  Oversampler2x o = new_oversampler2x();
  // Built for 96 kHz, twice 48 kHz, to match the 2x oversampler used with them.
  FxVoicingFilters t = new_fx_voicing_filters(96000.0f);
  per_sample(state,
             [&](float x) { return os_distortion_tick(o, true, t, kDistAmpCab, kDistTube, 0.3f, 0.5f, 6000, 1, x); });
}
BENCHMARK(BM_OsDistortionAmpCab);

void BM_Limiter(benchmark::State& state) {
  LimiterState s;
  new_limiter(s, std::size_t(state.range(0)), 96000.0f);
  per_sample(state, [&](float x) {
    // Noise within 1.0 becomes peaks of up to 4.0, about 12 dB over full scale, so the limiter has
    // something to limit.
    const auto y = limiter_process(s, {4.0f * x, -4.0f * x}, 3.0f, -1.0f, 60.0f);
    return y.l + y.r;
  });
}
BENCHMARK(BM_Limiter)->Arg(0)->Arg(144);

void BM_LoudnessMeter(benchmark::State& state) {
  LoudnessMeter m = new_loudness_meter(48000.0f).value();
  per_sample(state, [&](float x) {
    loudness_tick(m, x, 0.5f * x);
    // Returning the reading makes the sum depend on the meter's state, since the tick's own result
    // is not used.
    return m.momentary;
  });
}
BENCHMARK(BM_LoudnessMeter);

void BM_PitchShift(benchmark::State& state) {
  PitchShifter p = new_pitch_shifter(48000.0f, 40.0f);
  // As a frequency ratio, 1.26 is about four semitones up (2^(4/12) = 1.2599).
  per_sample(state, [&](float x) { return pitch_shift_tick(p, x, 1.26f); });
}
BENCHMARK(BM_PitchShift);

}  // namespace
