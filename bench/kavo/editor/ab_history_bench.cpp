// What a blend drag and the HISTORY page cost on the real parameter set (2,179 parameters):
// one drag-mode blend of two full A / B slots, which snapshots the live sound, stores it,
// blends and sets every parameter (goal under 2 ms), and one headless frame of the HISTORY
// page with 50 stored steps, every label rebuilt (goal under 3 ms).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/ab/ab_compare.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/ab/ab_state.h"
#include "kavo/editor/history/history_page.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void drain(Instance& inst) {
  ctclap::QueuedParamEvent e;
  while (inst.queue.pop(e)) {}
}

void BM_BlendDragOfTwoFullSlots(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->frame_counter = 1;
  ke::ab_switch(*st, inst.setter, ke::kCellB);
  // B differs from A in every float parameter, so the blend really moves them.
  for (const auto& [id, p] : st->param_list)
    if (p != nullptr && p->kind() == ctclap::ParamKind::Float) p->set_normalized(1.0 - p->normalized());
  ++st->frame_counter;
  ke::ab_switch(*st, inst.setter, ke::kCellA);
  drain(inst);
  float dx = 1.0f;
  for (auto _ : state) {
    ke::ab_drag_blend(*st, inst.setter, ke::kCellAB, dx, 38.5f);
    if (ke::page_state<ke::AbStripState>(*st).ab_cell_share[0] >= 1.0f ||
        ke::page_state<ke::AbStripState>(*st).ab_cell_share[0] <= 0.5f)
      dx = -dx;
    state.PauseTiming();
    drain(inst);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BlendDragOfTwoFullSlots)->Unit(benchmark::kMicrosecond);

void BM_HistoryPageWithFiftySteps(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  std::size_t k = 0;
  for (const auto& [id, p] : st->param_list) {
    if (st->history.snapshots.size() >= ke::kHistoryCap) break;
    if (p == nullptr || p->kind() != ctclap::ParamKind::Float || id == "scene") continue;
    ++st->frame_counter;
    ke::record_history_step(*st);
    if (k++ % 2 == 0) ke::name_history_step_str(*st, "Moved a knob");
    p->set_normalized(p->normalized() > 0.5 ? 0.1 : 0.9);
  }
  drain(inst);
  st->history_open = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::history_page(ke::PageCall{frame, inst.setter, *st, {14, 86, 1226, 920}});
  });
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
  if (st->history.snapshots.size() != ke::kHistoryCap) state.SkipWithError("history not full");
}
BENCHMARK(BM_HistoryPageWithFiftySteps)->Unit(benchmark::kMicrosecond);

}  // namespace
