// The cost of one correction design (it runs inside the audio thread's sample loop when a
// pick or the distance changes) and of the per-sample cascade.
#include <benchmark/benchmark.h>

#include "kavo/sections/mic/correction.h"

namespace km = kavo::sections::mic;

namespace {

void BM_MicDesign(benchmark::State& state) {
  km::MicCorrection st(48000.0f);
  // Alternating distances force a full redesign every time.
  float dist = 5.0f;
  for (auto _ : state) {
    st.distance = dist;
    km::mic_correction_update(st, {3, 0, 0}, {9, 0, 0}, 1.0f);
    dist = dist == 5.0f ? 6.0f : 5.0f;
    benchmark::DoNotOptimize(st.gains_db);
  }
}
BENCHMARK(BM_MicDesign)->Unit(benchmark::kMicrosecond);

void BM_MicTickBlock(benchmark::State& state) {
  km::MicCorrection st(48000.0f);
  float x = 0.1f;
  for (auto _ : state) {
    for (int i = 0; i < 256; ++i) x = km::mic_correction_tick(st, {3, 0, 0}, {3, 0, 0}, 1.0f, 5.0f, x * -0.99f + 0.01f);
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_MicTickBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
