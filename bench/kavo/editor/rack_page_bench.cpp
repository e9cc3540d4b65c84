// One headless frame of the RACK page on the real parameter set (goal: under 2 ms a frame,
// toolkit overhead included): three filled cards, then the same with the effect browser open
// and the pointer on a preset cell, so its hover text is built every frame.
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
#include "kavo/editor/pages/rack/rack_page_state.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/pages/rack/rack_page.h"
#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;
namespace kr = kavo::editor::rack;

using kavo_bench::Instance;

void rack_frames(benchmark::State& state, bool browser) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  const std::uint64_t kinds[] = {1, 23, 31};
  for (std::size_t n = 1; n <= 3; ++n) {
    const ke::rack::RackEffectPreset& p = kr::rack_stored_presets(kinds[n - 1])[0];
    kr::apply_rack_preset(inst.setter, *st, n, kinds[n - 1], p);
  }
  ke::page_state<ke::RackPage>(*st).browser_open = browser;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    kr::rack_page(ke::PageCall{frame, inst.setter, *st, {10, 610, 1230, 950}});
  });
  ed.move(browser ? 530 : 150, browser ? 177 : 690);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

void BM_RackPageThreeCards(benchmark::State& state) { rack_frames(state, false); }
void BM_RackPageWithBrowser(benchmark::State& state) { rack_frames(state, true); }
BENCHMARK(BM_RackPageThreeCards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RackPageWithBrowser)->Unit(benchmark::kMicrosecond);

}  // namespace
