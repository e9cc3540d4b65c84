// One headless frame of the HARMONY page on the real parameter set with 3D on and the voices
// moving (goal: under 2 ms a frame, toolkit overhead included). The pointer rests on a voice
// button, so its hover text is built every frame, and MIRROR is on so the pairs are compared.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/harmony/harmony_page.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_HarmonyPage(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = ke::SectionKind::harmony;
  for (const auto& [id, v] : {std::pair{"harm3d", 1.0}, {"hmotion", 1.0}, {"hroom", 2.0}}) {
    if (ctclap::Param* p = st->params->find(id)) p->set_plain(v);
  }
  st->edit_field<bool>("harm-mirror", [](bool& on) { on = true; });
  ctui::Headless ed = kavo_bench::page_window(*st, {1280, 700}, [&](ctui::Frame& frame) {
    ke::harmony_placement_page(ke::PageCall{frame, inst.setter, *st, {20, 20, 1240, 660}});
  });
  ed.move(330, 54);
  ed.frames(3);
  for (auto _ : state) {
    // The engine moves the voices between frames.
    for (std::size_t v = 0; v < 7; ++v) {
      st->shared->published.voice_positions[v][0].store(static_cast<float>(state.iterations() % 100) / 100.0f);
    }
    ed.frames(1);
  }
}
BENCHMARK(BM_HarmonyPage)->Unit(benchmark::kMicrosecond);

}  // namespace
