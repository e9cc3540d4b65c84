// One headless frame of the MIXER page with the SPECTRUM view over a full history and a
// filled scope ring (goal: under 2 ms a frame, toolkit overhead included; a new spectrum is
// made at most every 16 ms of the editor's clock, which here runs at 60 frames a second).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/mixer/mixer_page.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MixerPage(benchmark::State& state) {
  Instance inst;
  auto& an = *inst.shared->analysis;
  for (std::size_t i = 0; i < an.history.size(); ++i) an.history[i].store(0.25f + 0.001f * static_cast<float>(i % 97));
  an.frames_written.store(5000);
  for (std::size_t i = 0; i < an.tap_out_ring.size(); ++i)
    an.tap_out_ring[i].store(0.5f * std::sin(0.13f * static_cast<float>(i)));
  an.tap_ring_pos.store(12345);
  an.sample_rate.store(48000.0f);
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->mixer_open = true;
  st->out_view = static_cast<std::uint64_t>(state.range(0));
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ++st->frame_counter;
    ke::mixer_page(ke::PageCall{frame, inst.setter, *st, {144, 86, 1032, 920}});
  });
  ed.move(400, 300);
  ed.frames(240);  // four seconds of spectra
  for (auto _ : state) ed.frames(1);
}
// 1 BANDS, 4 SPECTRUM.
BENCHMARK(BM_MixerPage)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
