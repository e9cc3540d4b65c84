// One headless frame of the KAVO ARP page on the real parameter set with all 32 steps shown,
// the arp running and its notes and levels moving (goal: under 2 ms a frame, toolkit overhead
// included). The pointer rests on a LEVEL cell, so its hover text is built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/arp/arp_page.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_ArpPage(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = ke::SectionKind::kavo_arp;
  for (const auto& [id, v] : {std::pair{"arp_on", 1.0}, {"arpfree", 1.0}, {"arpsn", 32.0}, {"arpeng", 1.0}}) {
    if (ctclap::Param* p = st->params->find(id)) p->set_plain(v);
  }
  ctui::Headless ed = kavo_bench::page_window(*st, {1280, 700}, [&](ctui::Frame& frame) {
    ke::arp_notes_page(ke::PageCall{frame, inst.setter, *st, {20, 20, 1240, 660}});
  });
  ed.move(400, 320);
  ed.frames(3);
  auto& pub = st->shared->published;
  for (auto _ : state) {
    // The engine steps and sings between frames.
    const auto i = state.iterations();
    pub.arp_step.store(static_cast<std::int64_t>(i));
    pub.arp_sounding.store(3);
    for (std::size_t k = 0; k < 3; ++k) pub.arp_notes[k].store(60.0f + static_cast<float>((i + 4 * k) % 12));
    pub.arp_input_peak.store(0.05f + 0.01f * static_cast<float>(i % 10));
    pub.arp_voiced.store(0.8f);
    pub.arp_gate.store(static_cast<float>(i % 4) / 4.0f);
    ed.frames(1);
  }
}
BENCHMARK(BM_ArpPage)->Unit(benchmark::kMicrosecond);

}  // namespace
