// One whole CT KAVO editor frame, headless: background, top bar (emblem, preset box, buttons),
// the INPUT and OUTPUT panels, the main view's stubs and the status line. Goal: under 2 ms a
// frame. The second case scrolls a long preset name and grows every text by the largest text
// size, the costliest the bar gets.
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
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

// `tour`: none, or the FULL step whose card has the most to draw (chapter row, anchors searched
// inside the top bar); the tour's cost is the difference to the plain frame.
void run_frames(benchmark::State& state, bool busy, bool tour = false) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->first_frame_done = true;
  if (tour) {
    st->tour_position = 3;
    st->tour_substate = 1;
  }
  if (busy) {
    st->font_scale = 1.2f;
    st->field("preset-name")->write("\"A Preset Name Far Too Long For The Box Above*\"");
  }
  ctui::Headless ed(ke::editor_callbacks(st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

void BM_WholeFrame(benchmark::State& state) { run_frames(state, false); }
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeFrameMarqueeAtTextScale12(benchmark::State& state) { run_frames(state, true); }
BENCHMARK(BM_WholeFrameMarqueeAtTextScale12)->Unit(benchmark::kMicrosecond);

// Goal: under 0.3 ms above BM_WholeFrame.
void BM_WholeFrameWithTourStep(benchmark::State& state) { run_frames(state, false, true); }
BENCHMARK(BM_WholeFrameWithTourStep)->Unit(benchmark::kMicrosecond);

}  // namespace
