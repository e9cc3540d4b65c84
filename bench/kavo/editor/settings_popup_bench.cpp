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

namespace {

namespace ke = kavo::editor;

struct EmptyHome {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kavo-settings-bench-" + std::to_string(::getpid()));
  EmptyHome() {
    std::filesystem::create_directories(dir);
    ::setenv("HOME", dir.c_str(), 1);
    ::unsetenv("APPDATA");
  }
  ~EmptyHome() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

struct Instance {
  EmptyHome home;
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  kavo::VocalFields fields;
  std::shared_ptr<kavo::core::CoreShared> shared = kavo::core::new_core_shared();
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};
};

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
BENCHMARK_MAIN();
