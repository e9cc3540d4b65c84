// Cost of building the modulation preset library, which the editor's modulation
// pages pay on their thread the first time they need it (with the catalogue's
// names passed in, as the catalogue does), of the whole sorted catalogue, of
// loading a factory preset's modulation setup (which builds the catalogue again),
// and of the point sets the graph editor asks for. Items are presets built,
// setups looked up, or point sets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/modulation/mod_library.h"

namespace {

using namespace kavo::modulation;

const std::vector<std::string> kCatalogueNames = {"INIT",
                                                  "Breathing Reverb",
                                                  "Word Throw Echo",
                                                  "Beat-Pumped Space",
                                                  "Trance Gate 1/16",
                                                  "Rising Build (4 Bars)",
                                                  "Bright High Notes",
                                                  "Grit When Loud",
                                                  "Lo-Fi Wobble",
                                                  "Wide on the Hook",
                                                  "Mod Wheel Space",
                                                  "Drifting Chorus",
                                                  "Stutter Ends"};

void BM_BuildModPresetLibrary(benchmark::State& state) {
  std::size_t presets = 0;
  for (auto _ : state) {
    auto lib = build_mod_preset_library(kCatalogueNames);
    presets += lib.size();
    benchmark::DoNotOptimize(lib.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(presets));
}
BENCHMARK(BM_BuildModPresetLibrary)->Unit(benchmark::kMillisecond);

void BM_ModCatalogue(benchmark::State& state) {
  std::size_t presets = 0;
  for (auto _ : state) {
    auto list = mod_catalogue();
    presets += list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(presets));
}
BENCHMARK(BM_ModCatalogue)->Unit(benchmark::kMillisecond);

// A factory preset built on a catalogue entry: the slow path of loading one.
void BM_CataloguePresetConfig(benchmark::State& state) {
  for (auto _ : state) {
    auto cfg = catalogue_preset_config("Tape Wobble Dream");
    benchmark::DoNotOptimize(cfg);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CataloguePresetConfig)->Unit(benchmark::kMillisecond);

void BM_PointPresets(benchmark::State& state) {
  std::size_t sets = 0;
  for (auto _ : state) {
    auto waves = lfo_shape_presets();
    auto curves = curve_presets();
    sets += waves.size() + curves.size();
    benchmark::DoNotOptimize(waves.data());
    benchmark::DoNotOptimize(curves.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(sets));
}
BENCHMARK(BM_PointPresets)->Unit(benchmark::kMicrosecond);

}  // namespace
