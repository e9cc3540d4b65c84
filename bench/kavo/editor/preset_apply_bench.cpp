// Applying a whole factory preset on the real parameter set (2,179 parameters): its values,
// modulation, the four rebuilt scenes and the current scene applied after the base; goal
// under 5 ms. The host's event queue is drained between runs, as a host does every block.
#include <benchmark/benchmark.h>

#include <memory>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/factory.h"

namespace {

namespace ke = kavo::editor;

struct Instance {
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  kavo::VocalFields fields;
  std::shared_ptr<kavo::core::CoreShared> shared = kavo::core::new_core_shared();
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};
  std::shared_ptr<ke::EditorState> st = ke::open_editor_state(ke::editor_links(params, fields, shared));

  void drain() {
    ctclap::QueuedParamEvent e;
    while (queue.pop(e)) {}
  }
};

void BM_ApplyFactoryPreset(benchmark::State& state) {
  Instance inst;
  inst.params->find("scene")->set_plain(2.0);
  const auto index = kavo::presets::factory_preset_index();
  std::size_t i = 0;
  for (auto _ : state) {
    // A new frame each run: the undo history takes one step per frame.
    ++inst.st->frame_counter;
    ke::apply_factory_preset(*inst.st, inst.setter, *index[i++ % index.size()]);
    state.PauseTiming();
    inst.drain();
    inst.st->notices.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ApplyFactoryPreset)->Unit(benchmark::kMillisecond);

}  // namespace
