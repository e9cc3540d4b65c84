// Opening CT KAVO's editor (the state from the instance and an empty user folder: goal under
// 5 ms) and one headless frame of the themed background (goal under 0.5 ms).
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
#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

// An empty user folder for the whole run, so the machine's settings neither help nor hurt.
struct EmptyHome {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kavo-bench-" + std::to_string(::getpid()));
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

Instance& instance() {
  static Instance inst;
  return inst;
}

void BM_NewEditorState(benchmark::State& state) {
  Instance& inst = instance();
  for (auto _ : state) {
    auto cb = ke::editor_callbacks(ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared)),
                                   inst.setter);
    benchmark::DoNotOptimize(cb.state.get());
  }
}
BENCHMARK(BM_NewEditorState)->Unit(benchmark::kMillisecond);

void BM_FirstFrameHeadless(benchmark::State& state) {
  Instance& inst = instance();
  ctui::Headless ed(ke::editor_callbacks(ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared)),
                                         inst.setter));
  ed.frames(1);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_FirstFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
