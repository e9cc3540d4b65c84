// One headless frame of the knob pages on the real parameter set, toolkit overhead included:
// TUNE with its key column listening to a beat in the sidechain (goal: under 1.5 ms a frame),
// and the CLEANUP page with its full activity trail.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/tune/key_state.h"
#include "kavo/editor/pages/cleanup/cleanup_page.h"
#include "kavo/editor/pages/tune/tune_page.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void run_page(benchmark::State& state, void (*page)(const ke::PageCall&),
              const std::function<void(ke::EditorState&)>& prepare) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  prepare(*st);
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    page(ke::PageCall{frame, inst.setter, *st, {158, 132, 1018, 776}});
  });
  ed.move(400, 600);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

void BM_TunePageListening(benchmark::State& state) {
  run_page(state, &ke::tune_page, [](ke::EditorState& st) {
    auto& sa = *st.shared->analysis;
    sa.sidechain_present.store(1);
    sa.sample_rate.store(48000.0f);
    for (std::size_t i = 0; i < kavo::analysis::kSidechainRingSize; ++i)
      sa.sidechain_ring[i].store(
          static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 * static_cast<double>(i) / 48000.0)));
    // Listening for far longer than the run lasts: every frame gathers and ranks.
    ke::page_state<ke::TunePageState>(st).key_detect.listen_until = 1e9;
  });
}
BENCHMARK(BM_TunePageListening)->Unit(benchmark::kMicrosecond);

void BM_CleanupPage(benchmark::State& state) {
  run_page(state, &ke::cleanup_activity_view, [](ke::EditorState& st) {
    for (int i = 0; i < 240; ++i)
      st.cleanup_trail.push({-40.0f + static_cast<float>(i % 30), 0.5f, static_cast<float>(i % 12) - 6.0f});
  });
}
BENCHMARK(BM_CleanupPage)->Unit(benchmark::kMicrosecond);

}  // namespace
