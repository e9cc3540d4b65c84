// KAVO ASSIST on the real parameter set (2,179 parameters): an ExplainTerm request, which
// scores every control's name and looks up its help (goal under 5 ms); a value request with its
// undo step; and the frame's listen duty while a listen waits for singing, which runs on every
// frame; and a whole headless editor frame on the KAVO ASSIST page with a full chat of 120
// entries (goal under 2 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

// The shared instance with the editor state opened on it.
struct Instance : kavo_bench::Instance {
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

// A user folder of the benchmark's own, so the editor frame reads and writes nothing of the user's.
struct EmptyHome {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kavo-assist-bench-" + std::to_string(::getpid()));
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

void BM_AssistPageFrame(benchmark::State& state) {
  EmptyHome home;
  Instance inst;
  for (int i = 0; i < 60; ++i) {
    inst.st->assistant_chat.push_back({ke::kFromUser, "why is it muddy?"});
    inst.st->assistant_chat.push_back(
        {ke::kFromAssistant,
         "Mud lives around 200-500 Hz. A long reply that wraps over a few lines of the chat, "
         "so the page lays out real paragraphs on every frame."});
  }
  inst.st->assist_open = true;
  ctui::Headless ed(ke::editor_callbacks(inst.st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_AssistPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
