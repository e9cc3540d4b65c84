// One headless frame of the CLEANUP strip (RESTORE panel and four seconds of cleanup events over
// a full history) and of the IMAGER strip (scope of 1024 pairs, mono check, width bars). Goal:
// under 1 ms a frame each.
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

void BM_RestoreStereoView(benchmark::State& state) {
  Instance inst;
  auto& an = *inst.shared->analysis;
  // Levels, a gate that opens and closes, breaths and clicks all through the ring.
  for (std::size_t f = 0; f < kavo::analysis::kHistoryFrames; ++f) {
    const std::size_t s = f * kavo::analysis::kHistoryChannels;
    const float t = static_cast<float>(f);
    an.history[s + 1].store(0.3f + 0.2f * std::sin(0.05f * t));
    an.history[s + 2].store(0.2f + 0.1f * std::sin(0.05f * t));
    an.history[s + 3].store(f % 200 < 40 ? 0.1f : 1.0f);
    an.history[s + 4].store(f % 150 < 10 ? 6.0f : 0.0f);
    an.history[s + 5].store(f % 97 == 0 ? 0.2f : 0.0f);
    an.history[s + 33].store(-1.5f);
  }
  an.frames_written.store(5000);
  for (std::size_t i = 0; i < kavo::analysis::kOutRingSize; ++i) {
    an.out_ring_left[i].store(0.5f * std::sin(0.13f * static_cast<float>(i)));
    an.out_ring_right[i].store(0.4f * std::sin(0.13f * static_cast<float>(i) + 0.6f));
  }
  an.restore_gain.store(0.7f);
  if (auto* p = inst.params->find("rnoise")) p->set_plain(1.0);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = static_cast<ke::SectionKind>(state.range(0));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::view_page(ke::PageCall{frame, inst.setter, *st, {158, 640, 1018, 900}});
  });
  ed.frames(5);
  for (auto _ : state) ed.frames(1);
}
// 0 CLEANUP, 11 IMAGER.
BENCHMARK(BM_RestoreStereoView)->Arg(0)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
