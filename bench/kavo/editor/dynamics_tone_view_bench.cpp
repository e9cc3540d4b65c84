// One headless frame of the DYNAMICS strip on each of its four tabs and of the TONE strip,
// over a full history and SMOOTH cutting in every region (goal: under 1 ms a frame). TONE's
// harmonics and curve are worked out once; the second TONE case moves a knob every frame to
// show what that work costs.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/visualiser/view_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void fill(Instance& inst) {
  auto& an = *inst.shared->analysis;
  for (std::size_t i = 0; i < an.history.size(); ++i) {
    const float t = 0.02f * static_cast<float>(i / kavo::analysis::kHistoryChannels);
    an.history[i].store(0.3f + 0.25f * std::sin(t) + 3.0f * (i % 7 == 0 ? 1.0f : 0.0f));
  }
  an.frames_written.store(5000);
  for (std::size_t r = 0; r < an.smooth_hz.size(); ++r) {
    an.smooth_hz[r].store(80.0f * std::pow(1.3f, static_cast<float>(r)));
    an.smooth_cut[r].store(0.5f + 0.3f * static_cast<float>(r % 5));
  }
  for (const char* id : {"d_on", "c2_on", "mb_on", "sm_on", "e_on"})
    if (auto* p = inst.params->find(id)) p->set_plain(1.0);
  if (auto* p = inst.params->find("rdmode")) p->set_plain(2.0);
  if (auto* p = inst.params->find("drive")) p->set_plain(60.0);
  if (auto* p = inst.params->find("tilt")) p->set_plain(6.0);
}

// 0..3: the DYNAMICS strip on COMPRESSORS, MULTIBAND, VOCAL RIDER and SMOOTH; 4 TONE; 5 TONE
// with the drive moving every frame.
void BM_DynamicsToneView(benchmark::State& state) {
  Instance inst;
  fill(inst);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  const auto which = state.range(0);
  st->section = which < 4 ? ke::SectionKind::dynamics : ke::SectionKind::tone;
  ke::page_state<ke::DynamicsPageState>(*st).compressor_tab = static_cast<std::uint8_t>(which < 4 ? which : 0);
  auto* drive = inst.params->find("drive");
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::view_page(ke::PageCall{frame, inst.setter, *st, {158, 700, 1018, 900}});
  });
  ed.frames(5);
  double d = 10.0;
  for (auto _ : state) {
    if (which == 5 && drive != nullptr) drive->set_plain(d = d > 90.0 ? 10.0 : d + 1.0);
    ed.frames(1);
  }
}
BENCHMARK(BM_DynamicsToneView)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
