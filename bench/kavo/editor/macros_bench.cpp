// One headless frame of the MACROS page and of the INPUT panel's macro strip on the real
// parameter set (goal: under 2 ms a frame, toolkit overhead included). The page reads the
// stored list, pads it and compares its working copy every frame; the strip's first knob moves
// a step each frame so its arcs and text change.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/macros/macros_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MacrosPage(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->macros_open = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::macros_panel(ke::PageCall{frame, inst.setter, *st, {144, 86, 1032, 920}});
  });
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_MacrosPage)->Unit(benchmark::kMicrosecond);

void BM_MacroStrip(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::macro_strip(ke::PageCall{frame, inst.setter, *st, {22, 276, 124, 534}});
  });
  ed.frames(3);
  ctclap::Param* mac1 = st->params->find("mac1");
  for (auto _ : state) {
    if (mac1 != nullptr) mac1->set_normalized(static_cast<double>(state.iterations() % 100) / 100.0);
    ed.frames(1);
  }
}
BENCHMARK(BM_MacroStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
