// One headless frame of the EQ page on the real parameter set: the 2048-point FFT, the curve
// over about 187 points summing twelve bands, the resonance scan and the BAND panel (goal:
// under 1.5 ms a frame, toolkit overhead included).
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/pages/eq/eq_page.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

// A singing-like ring (two partials with a harsh peak), the resonance finder on, every band
// on so the curve sums twelve responses, the pointer resting on node 7.
void BM_EqPageFrame(benchmark::State& state) {
  Instance inst;
  inst.shared->analysis->sample_rate.store(48000.0f);
  auto& ring = inst.shared->analysis->eq_ring;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double t = static_cast<double>(i) / 48000.0;
    ring[i].store(
        static_cast<float>(0.3 * std::sin(2.0 * M_PI * 220.0 * t) + 0.05 * std::sin(2.0 * M_PI * 3150.0 * t)));
  }
  for (int n = 1; n <= 12; ++n) inst.params->find(fmt::format("on_{}", n))->set_plain(1.0);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  ke::page_state<ke::EqPageState>(*st).eq_show_resonances = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    // The section panel's page area in the full view: a graph about 560 points wide.
    ke::eq_node_editor(ke::PageCall{frame, inst.setter, *st, {150, 330, 1010, 900}});
  });
  ed.move(150 + 560 * std::log(50.0f) / std::log(1000.0f), 595);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_EqPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
