// KAVO ASSIST on the real parameter set (2,179 parameters): an ExplainTerm request, which
// scores every control's name and looks up its help (goal under 5 ms); a value request with its
// undo step; and the frame's listen duty while a listen waits for singing, which runs on every
// frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/editor_state.h"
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

  void drain() {
    ctclap::QueuedParamEvent e;
    while (queue.pop(e)) {}
  }
};

void BM_ExplainTerm(benchmark::State& state) {
  Instance inst;
  for (auto _ : state) {
    ke::handle_assistant_request(*inst.st, inst.setter, "what does upward do");
    benchmark::DoNotOptimize(inst.st->assistant_chat.back().text.data());
  }
}
BENCHMARK(BM_ExplainTerm)->Unit(benchmark::kMillisecond);

void BM_ValueRequest(benchmark::State& state) {
  Instance inst;
  bool up = false;
  for (auto _ : state) {
    // A new frame each run: the undo history takes one step per frame.
    ++inst.st->frame_counter;
    ke::handle_assistant_request(*inst.st, inst.setter, (up = !up) ? "reverb to 25%" : "reverb to 10%");
    state.PauseTiming();
    inst.drain();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ValueRequest)->Unit(benchmark::kMillisecond);

void BM_ListenDutyWaiting(benchmark::State& state) {
  Instance inst;
  ke::start_listening(*inst.st);
  // Publications have come in, but the singing is still short of eight seconds.
  inst.shared->analysis->analysis_count.fetch_add(2);
  for (auto _ : state) {
    ke::coach_listen_step(*inst.st);
    benchmark::DoNotOptimize(inst.st->coach_listening);
  }
}
BENCHMARK(BM_ListenDutyWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
