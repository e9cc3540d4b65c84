// The SETTINGS popup with its fourteen theme cards, and the CUSTOM COLORS page with its
// 19 x 72-cell wheel mesh and a few saved looks, each as a whole headless editor frame.
// Goal: under 2 ms a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/custom_colors_state.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_SettingsPopupFrame(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->settings_open = true;
  ctui::Headless ed(ke::editor_callbacks(st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_SettingsPopupFrame)->Unit(benchmark::kMicrosecond);

void BM_CustomColorsPageFrame(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->custom_colors_open = true;
  ke::CustomColorsState& s = ke::custom_colors_state(*st);
  for (int i = 0; i < 6; ++i) s.library.push_back({"Look " + std::to_string(i), {}});
  ke::switch_to_advanced(s);
  ctui::Headless ed(ke::editor_callbacks(st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_CustomColorsPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
