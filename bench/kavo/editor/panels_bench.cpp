// One headless frame of the panels around every page: INPUT, OUTPUT and the scene bar on the
// real parameter set (goal: under 1 ms a frame together, toolkit overhead included). The
// pointer rests on the output balance meter, so its hover text is built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/panels/panels.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_PanelsAndSceneBar(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    const auto call = [&](const ke::StoredRect& r) { return ke::PageCall{frame, inst.setter, *st, r}; };
    ke::input_panel(call({14, 86, 132, 920}));
    ke::output_panel(call({1044, 86, 1226, 920}));
    ke::scenes_page(call({150, 250, 1000, 278}));
  });
  ed.move(1135, 405);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PanelsAndSceneBar)->Unit(benchmark::kMicrosecond);

}  // namespace
