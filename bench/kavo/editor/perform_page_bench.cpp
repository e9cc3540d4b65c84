// One headless frame of the PERFORM page on the real parameter set (goal: under 2 ms a frame,
// toolkit overhead included): the pads with the kit browser over a board no kit holds, so every
// kit is compared and the user's pad sets are read; then the pad editor open on a rack pad.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <vector>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/perform/perform_page.h"
#include "kavo/editor/pages/perform/perform_rules.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;
namespace kp = kavo::editor::perform;

using kavo_bench::Instance;

void perform_frames(benchmark::State& state, bool editor) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->perform_open = true;
  kp::choose_pad_effect(*st, 6, 22);
  kp::set_pad_knob(*st, 0, 3, 0.5f);
  auto& page = ke::page_state<ke::PerformPageState>(*st);
  page.pad_editor_open = editor;
  page.pad_edit_index = 6;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::perform_page(ke::PageCall{frame, inst.setter, *st, {144, 128, 1032, 920}});
  });
  ed.move(710, 272);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

void BM_PerformPageKits(benchmark::State& state) { perform_frames(state, false); }
void BM_PerformPagePadEditor(benchmark::State& state) { perform_frames(state, true); }
BENCHMARK(BM_PerformPageKits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerformPagePadEditor)->Unit(benchmark::kMicrosecond);

}  // namespace
