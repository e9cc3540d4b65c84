// One headless frame of the strip under the DOUBLER, DELAY and REVERB pages with everything
// they can draw switched on, over a full history (goal: under 1 ms a frame; the reverb's
// 201-point curves are kept while their knobs stay put).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <utility>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/visualiser/view_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_SpaceViews(benchmark::State& state) {
  Instance inst;
  auto& an = *inst.shared->analysis;
  // Levels and ducking that move, so every column of the level and ducking lines draws.
  for (std::size_t i = 0; i < an.history.size(); ++i)
    an.history[i].store(0.3f + 0.25f * std::sin(0.01f * static_cast<float>(i / kavo::analysis::kHistoryChannels)));
  an.frames_written.store(5000);
  const std::pair<const char*, double> values[] = {
      {"dbl", 60},    {"von_3", 1},   {"von_4", 1},    {"vdep_3", 40}, {"dly", 50},  {"dlyfb", 70},
      {"pp", 1},      {"tapmix", 50}, {"dlyduck", 50}, {"pon_1", 1},   {"pon_2", 1}, {"pon_3", 1},
      {"pon_4", 1},   {"pon_5", 1},   {"pon_6", 1},    {"rb_on", 1},   {"rc_on", 1}, {"shim", 20},
      {"revrev", 30}, {"rev", 40},    {"echoms", 0},   {"dlydiv", 0}};
  for (const auto& [id, v] : values)
    if (auto* p = inst.params->find(id)) p->set_plain(v);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = static_cast<ke::SectionKind>(state.range(0));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::view_page(ke::PageCall{frame, inst.setter, *st, {158, 700, 1018, 916}});
  });
  ed.frames(5);
  for (auto _ : state) ed.frames(1);
}
// 8 DOUBLER, 9 DELAY, 10 REVERB.
BENCHMARK(BM_SpaceViews)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
