// One headless frame of the MIC MODELER window on the real parameter set while the user types
// in both searches (goal: under 2 ms a frame, toolkit overhead included). The text changes
// every frame, so both lists search the catalogue anew, and the morph moves a step each frame,
// so the curve is recomputed too.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <array>
#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/mic/mic_modeler_page.h"
#include "kavo/editor/pages/mic/mic_modeler_state.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MicModelerTyping(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->mic_modeler_open = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::mic_modeler_window(ke::PageCall{frame, inst.setter, *st, {14, 86, 132, 920}});
  });
  ed.frames(3);
  constexpr std::array<const char*, 4> kTyped{"a", "at", "at2", "at20"};
  ke::MicModelerState& ms = ke::page_state<ke::MicModelerState>(*st);
  ctclap::Param* morph = st->params->find("micamt");
  for (auto _ : state) {
    const auto i = static_cast<std::size_t>(state.iterations());
    ms.from_search = kTyped[i % kTyped.size()];
    ms.to_search = kTyped[(i + 2) % kTyped.size()];
    if (morph != nullptr) morph->set_plain(static_cast<double>(i % 100));
    ed.frames(1);
  }
}
BENCHMARK(BM_MicModelerTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
