// The PRESETS page: a whole headless editor frame on the HQ grid; the genre-tag cache rebuilt
// over the shipped 690 factory presets and 200 user presets; and a MORE LIKE ranking over
// those 890 candidates. Goals: under 2 ms a frame, under 20 ms a rebuild, under 5 ms a ranking.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

std::shared_ptr<ke::EditorState> with_user_presets(Instance& inst) {
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  for (int i = 0; i < 200; ++i)
    st->user_presets.push_back(
        {fmt::format("User {:03}", i), {{"speed", static_cast<float>(i % 100)}, {"rev", 30.0f}}, 25, std::nullopt});
  return st;
}

void BM_PresetsPageHqFrame(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->presets_open = true;
  ctui::Headless ed(ke::editor_callbacks(st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PresetsPageHqFrame)->Unit(benchmark::kMicrosecond);

void BM_GenreTagRebuild(benchmark::State& state) {
  Instance inst;
  auto st = with_user_presets(inst);
  for (auto _ : state) {
    kavo::editor::page_state<kavo::editor::PresetsPageState>(*st).tag_cache.factory_count.reset();
    benchmark::DoNotOptimize(ke::refresh_genre_tags(*st));
  }
}
BENCHMARK(BM_GenreTagRebuild)->Unit(benchmark::kMillisecond);

void BM_RankSimilarPresets(benchmark::State& state) {
  Instance inst;
  auto st = with_user_presets(inst);
  for (auto _ : state) benchmark::DoNotOptimize(ke::rank_similar_presets(*st, "HQ Rap Lead"));
}
BENCHMARK(BM_RankSimilarPresets)->Unit(benchmark::kMillisecond);

}  // namespace
