// One headless frame of the DYNAMICS page per tab on the real parameter set, with the SMART
// de-esser's view and live meters (goal: under 1.5 ms a frame, toolkit overhead included).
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
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/pages/dynamics/dynamics_page.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_DynamicsPage(benchmark::State& state) {
  Instance inst;
  inst.params->find("dssmart")->set_plain(1.0);
  auto& an = *inst.shared->analysis;
  for (std::size_t i = 0; i < an.smooth_cut.size(); ++i) {
    an.smooth_hz[i] = 100.0f * static_cast<float>(i + 1);
    an.smooth_cut[i] = static_cast<float>(i % 5);
  }
  for (std::size_t i = 0; i < an.deesser_cut.size(); ++i) {
    an.deesser_hz[i] = 5000.0f + 1000.0f * static_cast<float>(i);
    an.deesser_cut[i] = static_cast<float>(i % 3);
  }
  auto& d = inst.shared->published.display;
  d.comp1_gr = 4.0f;
  d.comp2_gr = 2.0f;
  d.rider_db = -1.5f;
  d.mb_band_gr[0] = 3.0f;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = ke::SectionKind::dynamics;
  ke::page_state<ke::DynamicsPageState>(*st).compressor_tab = static_cast<std::uint8_t>(state.range(0));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ++st->frame_counter;
    ke::compressors_page(ke::PageCall{frame, inst.setter, *st, {150, 300, 1030, 900}});
  });
  // The pointer rests on the view of the tab, so its hover line is built every frame.
  ed.move(600, 560);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
// 0 COMPRESSORS, 1 MULTIBAND, 2 VOCAL RIDER, 3 SMOOTH.
BENCHMARK(BM_DynamicsPage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
