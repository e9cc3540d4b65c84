// Cost of the factory preset lookup (a linear scan, run when a preset is applied or a
// state names one), of building the sorted index, and of the lower-casing every name
// comparison of the list orders pays.
#include "kavo/presets/factory.h"
#include "kavo/presets/list_order.h"
#include "kavo/text/caseless.h"

#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace kavo;

void BM_FindFactoryPreset(benchmark::State& state, std::string_view name) {
  for (auto _ : state) {
    std::string_view n = name;
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(presets::find_factory_preset(n));
  }
}
BENCHMARK_CAPTURE(BM_FindFactoryPreset, first_row, "aussie hard rock scream");
BENCHMARK_CAPTURE(BM_FindFactoryPreset, last_row, "DRIFTING CHORUS PAD");
BENCHMARK_CAPTURE(BM_FindFactoryPreset, missing, "No Factory Preset Is Called This");

void BM_BuildFactoryIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(presets::build_factory_preset_index(presets::factory_presets()));
}
BENCHMARK(BM_BuildFactoryIndex);

void BM_LowerCaseName(benchmark::State& state) {
  const std::string name = "Épique Trailer Narrator (Arena) ΣΑΣ";
  for (auto _ : state) benchmark::DoNotOptimize(text::lower_case(name));
}
BENCHMARK(BM_LowerCaseName);

// A list the size of the largest the editor sorts by name (a few hundred entries).
void BM_SortNameOrder(benchmark::State& state) {
  std::vector<std::string_view> names;
  for (const auto& p : presets::factory_presets()) names.push_back(p.name);
  for (auto _ : state) {
    std::vector<std::string_view> copy = names;
    presets::sort_name_order(std::span(copy), [](std::string_view s) { return s; });
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortNameOrder);

}  // namespace

BENCHMARK_MAIN();
