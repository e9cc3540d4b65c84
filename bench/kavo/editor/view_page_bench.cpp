// One headless frame of the strip under a section page for each view it draws, over a full
// history and filled capture rings (goal: under 1 ms a frame, the EQ view's two 2048-point
// transforms and the toolkit's overhead included).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/visualiser/view_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_ViewPage(benchmark::State& state) {
  Instance inst;
  auto& an = *inst.shared->analysis;
  // Pitches around A3 with some movement on every channel, so every line of HARMONY NOTES draws.
  for (std::size_t i = 0; i < an.history.size(); ++i)
    an.history[i].store(57.0f + 3.0f * std::sin(0.01f * static_cast<float>(i / kavo::analysis::kHistoryChannels)));
  an.frames_written.store(5000);
  for (std::size_t i = 0; i < an.tap_in_ring.size(); ++i) {
    an.tap_in_ring[i].store(0.5f * std::sin(0.13f * static_cast<float>(i)));
    an.tap_out_ring[i].store(0.4f * std::sin(0.13f * static_cast<float>(i) + 0.3f));
  }
  an.tap_ring_pos.store(12345);
  an.sample_rate.store(48000.0f);
  for (const char* id : {"h_on", "hon_1", "hon_2", "hon_3", "f_on", "rk_on", "rko_1"})
    if (auto* p = inst.params->find(id)) p->set_plain(1.0);
  if (auto* p = inst.params->find("cho")) p->set_plain(50.0);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = static_cast<ke::SectionKind>(state.range(0));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::view_page(ke::PageCall{frame, inst.setter, *st, {158, 700, 1018, 900}});
  });
  ed.frames(5);
  for (auto _ : state) ed.frames(1);
}
// 1 EQ, 3 TUNE, 4 HARMONY, 6 FX, 7 RACK.
BENCHMARK(BM_ViewPage)->Arg(1)->Arg(3)->Arg(4)->Arg(6)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
