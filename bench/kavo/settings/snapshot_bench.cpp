// Cost of the per-chunk settings snapshot: the main chain alone, and with two section
// copies (each copy is one more full parameter read). Items are chunks.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "kavo/params/vocal_params.h"
#include "kavo/settings/settings_text.h"
#include "kavo/core/snapshot.h"

namespace {

using namespace kavo::settings;

struct Setup {
  kavo::params::VocalParams params{false, std::nullopt};
  kavo::params::VocalParams copy_a{true, std::nullopt};
  kavo::params::VocalParams copy_b{true, std::nullopt};
  SettingsFields fields;
  SettingsShared shared;
  BlockInputs in;
  CopyInputs ci;
  std::unique_ptr<Settings> main = std::make_unique<Settings>();
  std::unique_ptr<CopySettings> copies = std::make_unique<CopySettings>();

  Setup() {
    fields.section_opts.write({{1, {}}, {4, {}}});
    fields.pad_cfg.write(std::vector<kavo::presets::PadConfig>(8));
    fields.arp_grid.write(std::vector<ArpStep>(32));
    SyncMap m = kAllFree;
    m[0] = 14;
    m[11] = 2;
    for (std::size_t c = 0; c < 5; ++c) shared.set_sync_map(c, m);
    ci.held[0][0] = true;
    ci.held[1][5] = true;
    ci.sets[0] = &copy_a;
    ci.sets[1] = &copy_b;
    ci.shared = &shared;
  }
};

void BM_MainChainSnapshot(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    block_settings(s.in, s.params, &s.fields, s.shared, *s.main);
    benchmark::DoNotOptimize(s.main->mix);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainChainSnapshot);

void BM_MainChainWithTwoCopies(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    block_settings(s.in, s.params, &s.fields, s.shared, *s.main);
    copy_block_settings(s.ci, *s.main, *s.copies);
    benchmark::DoNotOptimize((*s.copies)[1]->mix);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainChainWithTwoCopies);

// Not on the audio thread: the take page hashes this text once per render.
void BM_SettingsText(benchmark::State& state) {
  Setup s;
  block_settings(s.in, s.params, &s.fields, s.shared, *s.main);
  for (auto _ : state) benchmark::DoNotOptimize(debug_settings(*s.main));
}
BENCHMARK(BM_SettingsText);

}  // namespace
