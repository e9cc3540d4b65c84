// Cost of building the CT KAVO parameter set (main set and its four copy sets), which
// every new instance pays on its construction thread, and of the host table the
// framework, initialisation and the editor ask for.
#include <benchmark/benchmark.h>

#include "kavo/params/vocal_params.h"

namespace {

void BM_NewParams(benchmark::State& state) {
  for (auto _ : state) {
    auto set = kavo::params::new_params(false);
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_NewParams)->Unit(benchmark::kMillisecond);

void BM_ParamMap(benchmark::State& state) {
  const auto set = kavo::params::new_params(false);
  for (auto _ : state) {
    auto map = set.param_map();
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_ParamMap)->Unit(benchmark::kMicrosecond);

}  // namespace
