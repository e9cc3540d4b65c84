// One headless frame of the PITCH EDIT page on the real parameter set with 64 visible beats of
// sung notes carrying edits, gains, cuts and word effects (goal: under 2 ms a frame, toolkit
// overhead included). The pointer rests over the roll, so its hover text is built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_page.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_PitchEditPage(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = ke::SectionKind::pitch_edit;
  ke::page_state<ke::PitchEditState>(*st).view_span = 64.0f;
  auto& a = *st->shared->analysis;
  // A note every half beat: 6 sung slots and 2 silent ones, with a slow vibrato.
  for (std::uint32_t s = 0; s < 64 * 16; ++s) {
    if (s % 8 >= 6) continue;
    const float pitch = 55.0f + static_cast<float>((s / 8) % 12) + 0.2f * std::sin(0.7f * static_cast<float>(s));
    a.take_pitch[s].store(pitch);
    if (s % 24 == 0) a.take_pitch_offset[s].store(1.0f);
    if (s % 40 == 0) a.take_level_edit[s].store(-3.0f);
    if (s % 64 == 0) a.take_word_fx[s].store(3);
    if (s % 48 == 3) a.take_breaks[s].store(1);
  }
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::pitch_edit_page(ke::PageCall{frame, inst.setter, *st, {158, 372, 1016, 908}});
  });
  ed.move(600, 700);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PitchEditPage)->Unit(benchmark::kMicrosecond);

}  // namespace
