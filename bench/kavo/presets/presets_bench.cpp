// Cost of the factory preset lookup (a linear scan, run when a preset is applied or a
// state names one), of building the sorted index, of the lower-casing every name
// comparison of the list orders pays, and of completing presets: one key, and the applied
// values of every preset, which the presets browser's genre-tag cache is rebuilt from.
#include "kavo/presets/applied_values.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/list_order.h"
#include "kavo/presets/preset_values.h"
#include "kavo/text/caseless.h"

#include <algorithm>
#include <cstddef>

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

// Keys that reach each source: own, derived, translated, finishing list, none.
void BM_FactoryPresetValue(benchmark::State& state, std::string_view name, std::string_view key) {
  const presets::FactoryPreset& preset = *presets::find_factory_preset(name);
  for (auto _ : state) {
    std::string_view k = key;
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(presets::factory_preset_value(preset, k));
  }
}
BENCHMARK_CAPTURE(BM_FactoryPresetValue, own_dlydiv, "Dark", "dlydiv");
BENCHMARK_CAPTURE(BM_FactoryPresetValue, derived_vfb, "Dark", "vfb_3");
BENCHMARK_CAPTURE(BM_FactoryPresetValue, translated_f4, "Dark", "f_4");
BENCHMARK_CAPTURE(BM_FactoryPresetValue, finishing_list, "Dark", "sm_hi");
BENCHMARK_CAPTURE(BM_FactoryPresetValue, style_group, "Country Golden Glow", "hpf");
BENCHMARK_CAPTURE(BM_FactoryPresetValue, none, "Pro Vocal Chain", "arptone");

void run_applied_pass(benchmark::State& state, std::span<const presets::FactoryPreset> table) {
  presets::preset_params();  // built once per process, not per pass
  std::size_t values = 0;
  for (auto _ : state) {
    for (const presets::FactoryPreset& p : table) {
      const auto applied = presets::applied_factory_values(p);
      values += applied.size();
      benchmark::DoNotOptimize(applied.data());
    }
  }
  state.counters["presets"] = static_cast<double>(table.size());
  state.counters["values/s"] = benchmark::Counter(static_cast<double>(values), benchmark::Counter::kIsRate);
}

// One full pass over the shipped table.
void BM_AppliedValuesAllPresets(benchmark::State& state) { run_applied_pass(state, presets::factory_presets()); }
BENCHMARK(BM_AppliedValuesAllPresets)->Unit(benchmark::kMillisecond);

// The same pass over 690 rows of 155 pairs each (the longest rows the table allows), in the
// shipped rows' categories and names: what a pass costs once every row carries its settings.
void BM_AppliedValuesFullRows(benchmark::State& state) {
  const auto params = presets::preset_params();
  std::vector<presets::PresetValue> values;
  for (std::size_t i = 0; i < 155; ++i) {
    // Spread over the whole parameter list, the way real rows touch every section.
    const auto& p = params[i * params.size() / 155];
    values.push_back({p.id, p.desc.def});
  }
  std::vector<presets::FactoryPreset> rows(presets::factory_presets().begin(), presets::factory_presets().end());
  for (auto& r : rows) r.values = values;
  run_applied_pass(state, rows);
}
BENCHMARK(BM_AppliedValuesFullRows)->Unit(benchmark::kMillisecond);

}  // namespace
