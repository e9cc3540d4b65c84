// One headless frame of the DOUBLER, the DELAY and the REVERB page on the real parameter set
// (goal: under 2 ms a frame each, toolkit overhead included). The pointer rests on a double's
// dot, a tap handle or the BEAT switch, so their hover texts are built every frame; the
// DOUBLER's analysis ring holds a tone, so its spectrum is transformed and drawn every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/space/doubler_page.h"
#include "kavo/editor/pages/space/space_pages.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void run_page(benchmark::State& state, ke::SectionKind kind, float x, float y) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = kind;
  if (auto& a = inst.shared->analysis) {
    for (std::size_t k = 0; k < a->eq_ring.size(); ++k)
      a->eq_ring[k] = 0.3f * std::sin(0.0571f * static_cast<float>(k));
    a->sample_rate = 48000.0f;
  }
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 680}, [&](ctui::Frame& frame) {
    const ke::PageCall call{frame, inst.setter, *st, {20, 20, 1220, 620}};
    if (kind == ke::SectionKind::doubler) {
      ke::doubler_page(call);
    } else if (kind == ke::SectionKind::reverb) {
      ke::more_reverbs_panel(call);
    } else {
      ke::delay_taps_page(call);
    }
  });
  ed.move(x, y);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

// (488, 124): double 1's dot in the DETUNE · DELAY field at its default 12 ms and -8 cents.
void BM_DoublerPage(benchmark::State& state) { run_page(state, ke::SectionKind::doubler, 488, 124); }
BENCHMARK(BM_DoublerPage)->Unit(benchmark::kMicrosecond);

void BM_DelayPage(benchmark::State& state) { run_page(state, ke::SectionKind::delay, 160, 184); }
BENCHMARK(BM_DelayPage)->Unit(benchmark::kMicrosecond);

void BM_ReverbPage(benchmark::State& state) { run_page(state, ke::SectionKind::reverb, 600, 200); }
BENCHMARK(BM_ReverbPage)->Unit(benchmark::kMicrosecond);

}  // namespace
