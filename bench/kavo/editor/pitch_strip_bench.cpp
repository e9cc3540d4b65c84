// One headless frame of the pitch strip with a full 300-sample trail of a sung line with
// vibrato and a 200-line chat (goal: under 1.5 ms a frame, toolkit overhead included).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pitch_strip/pitch_strip.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

void BM_PitchStrip(benchmark::State& state) {
  kavo_bench::Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  for (int i = 0; i < 200; ++i) {
    st->assistant_chat.push_back(
        {static_cast<std::uint8_t>(i % 4 == 0 ? 1 : 0),
         "Line " + std::to_string(i) + ": a little more air and a touch less low end, and the reverb a bit shorter."});
  }
  kavo::core::Published& pub = inst.shared->published;
  pub.voiced.store(1);
  pub.pitch_confidence.store(0.8f);
  int frame_no = 0;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 680}, [&](ctui::Frame& frame) {
    // A sung line with vibrato, so both traces are drawn whole.
    const float t = static_cast<float>(frame_no++) * 0.016f;
    const float sung = 62.0f + 0.4f * std::sin(2.0f * 3.14159f * 5.5f * t) + 2.0f * std::sin(0.7f * t);
    pub.input_pitch.store(sung);
    pub.tuned_pitch.store(std::round(sung));
    ke::pitch_strip(ke::PageCall{frame, inst.setter, *st, {144, 86, 1032, 242}});
  });
  ed.move(700, 400);
  ed.frames(310);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PitchStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
