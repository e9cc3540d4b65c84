// One headless frame of the QUICK view with its switch and the HOOK duty, the pointer over a
// move knob (goal: under 2 ms a frame, toolkit overhead included).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/quick/quick_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_QuickView(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->quick_view = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ++st->frame_counter;
    const auto call = [&](const ke::StoredRect& r) { return ke::PageCall{frame, inst.setter, *st, r}; };
    ke::view_mode_switch(call({148, 250, 202, 272}));
    ke::quick_view_page(call({144, 326, 1032, 920}));
    ke::hook_scene_duty(call({0, 0, 1240, 954}));
  });
  ed.move(240, 440);
  ed.frames(10);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_QuickView)->Unit(benchmark::kMicrosecond);

}  // namespace
