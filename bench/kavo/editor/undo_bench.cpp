// The undo history's cost on the real parameter set (2,179 parameters and the 13 chain codes,
// with the modulation setup filled to its full size): recording a step when nothing changed
// (every control pays it before its first change; goal under 100 us) and an UNDO that sets
// every parameter through the setter (goal under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/undo_history.h"
#include "kavo/params/vocal_params.h"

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

  Instance() {
    // A setup as the modulation page leaves it: every LFO and sequencer, a few routes.
    st->edit_field<kavo::modulation::ModConfig>("mod-cfg", [](kavo::modulation::ModConfig& m) {
      kavo::modulation::fill_mod_config(m);
      for (const char* id : {"g_3", "dly", "hpf", "rev"}) m.routes.push_back({id, 2, 0.5f, {}});
    });
  }
  void drain() {
    ctclap::QueuedParamEvent e;
    while (queue.pop(e)) {}
  }
};

void BM_RecordWithNothingChanged(benchmark::State& state) {
  Instance inst;
  inst.st->frame_counter = 1;
  ke::record_history_step(*inst.st);
  for (auto _ : state) {
    ++inst.st->frame_counter;
    ke::record_history_step(*inst.st);
  }
  if (inst.st->history.snapshots.size() != 1) state.SkipWithError("a step was added");
}
BENCHMARK(BM_RecordWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_UndoOfEveryParameter(benchmark::State& state) {
  Instance inst;
  ctclap::Param& g = *inst.params->find("g_3");
  for (auto _ : state) {
    state.PauseTiming();
    inst.st->history = {};
    inst.st->frame_counter = 1;
    ke::record_history_step(*inst.st);
    g.set_normalized(g.normalized() > 0.5 ? 0.25 : 0.75);
    inst.drain();
    state.ResumeTiming();
    // UNDO from the present: records it, then sets every parameter back.
    ke::undo_redo(*inst.st, inst.setter, 0);
  }
}
BENCHMARK(BM_UndoOfEveryParameter)->Unit(benchmark::kMicrosecond);

}  // namespace
