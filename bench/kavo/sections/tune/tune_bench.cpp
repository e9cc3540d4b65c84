// Cost of the TUNE stage per sample at 48 kHz on a sung-like tone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/sections/tune/tune_stage.h"

namespace {

using kavo::sections::tune::TuneStage;

std::vector<float> sung(std::size_t n) {
  std::vector<float> v(n);
  double ph = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double hz =
        196.0 * std::exp2(0.3 * std::sin(2.0 * 3.14159265 * 5.0 * static_cast<double>(i) / 48000.0) / 12.0);
    ph += hz / 48000.0;
    double x = 0.0;
    for (int h = 1; h <= 8; ++h) x += std::sin(2.0 * 3.14159265 * h * ph) / h;
    v[i] = static_cast<float>(0.2 * x);
  }
  return v;
}

// Arguments: engine quality mode, number of harmony voices on.
void BM_TuneStage(benchmark::State& state) {
  const auto mode = static_cast<unsigned>(state.range(0));
  const auto voices = static_cast<std::size_t>(state.range(1));
  TuneStage st = TuneStage::create(48000.0f, mode);
  kavo::settings::Settings s;
  s.tune.enabled = true;
  s.tune.harm_enabled = voices > 0;
  s.tune.mask = kavo::dsp::scale_mask(0, kavo::dsp::kScaleMajor);
  s.tune.speed = 80.0f;
  s.tune.amount = 1.0f;
  for (std::size_t k = 0; k < voices; ++k) s.tune.harm[k] = {true, static_cast<int>(2 * k + 2), 0.0f, 0.3f, true};
  s.tune_mix = 1.0f;
  const std::vector<float> in = sung(48000);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto o = st.process({in[i], in[i], false}, s);
    benchmark::DoNotOptimize(o.l);
    i = (i + 1) % in.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TuneStage)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({0, 3})->Args({0, 7});

// Building a Studio tracker at 48 kHz and letting it go: what loading the
// plug-in pays for each of its trackers before any sound.
void BM_TrackerBuild(benchmark::State& state) {
  for (auto _ : state) {
    kavo::sections::tune::PitchTracker t = kavo::sections::tune::new_pitch_tracker(0, 48000.0f);
    benchmark::DoNotOptimize(t.history.data());
  }
}
BENCHMARK(BM_TrackerBuild);

// The detector's difference function over a Studio frame at 48 kHz (480
// samples against lags 1..344), by each path the processor offers: 0 the
// baseline four-lane path, 1 AVX, 2 AVX-512.
void BM_LagSums(benchmark::State& state) {
  namespace tune = kavo::sections::tune;
  const auto path = state.range(0);
  if ((path == 1 && !tune::detail::wide_lag_sums()) || (path == 2 && !tune::detail::widest_lag_sums())) {
    state.SkipWithError("not on this processor");
    return;
  }
  const std::vector<float> frame = sung(480 + 343 + 6);
  constexpr std::size_t kWindow = 480, kLags = 344;
  float sink = 0.0f;
  for (auto _ : state) {
    for (std::size_t tau = 1; tau + 7 <= kLags; tau += 8) {
      float sums[8];
      if (path == 2) {
        tune::detail::squared_differences8_widest(frame.data(), frame.data() + tau, kWindow, sums);
      } else {
        for (std::size_t h = 0; h < 8; h += 4) {
          float four[4];
          if (path == 1)
            tune::detail::squared_differences4_wide(frame.data(), frame.data() + tau + h, kWindow, four);
          else
            tune::detail::squared_differences4_narrow(frame.data(), frame.data() + tau + h, kWindow, four);
          std::copy(four, four + 4, sums + h);
        }
      }
      sink += sums[0];
    }
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LagSums)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
