// One headless frame of MIDI MAP mode over 512 outlined controls with 60 of them linked: the
// outlines, slot pills, banner and a MAPPING BROWSER that scrolls its 60 rows (goal: under
// 2 ms a frame, toolkit overhead included). The pointer rests on a linked control, so its
// hover text is built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/midi_map/midi_map_page.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MidiMapOverlayWith512ControlsAnd60Links(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->midi_map_mode = true;
  auto& table = inst.shared->midi;
  for (std::int32_t s = 0; s < 60; ++s) table.target[static_cast<std::size_t>(s)].store(s * 5);

  ctui::Headless ed(
      [&](ctui::Frame& f) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1240, 954));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        ++st->frame_counter;
        st->help_line.clear();
        ke::begin_fit_frame(st->text_fit, 1.0f);
        {
          const ke::WidgetScope scope(&st->text_fit, &st->help_registry);
          auto& targets = st->control_menu.map_targets;
          targets.clear();
          for (std::int64_t i = 0; i < 512; ++i) {
            const float x = 10.0f + static_cast<float>(i % 32) * 38.0f, y = 90.0f + static_cast<float>(i / 32) * 44.0f;
            targets.push_back({{x, y, x + 34.0f, y + 40.0f}, i});
          }
          const ke::PageCall call{f, inst.setter, *st, {0.0f, 0.0f, 1240.0f, 954.0f}};
          ke::sync_midi_map_page(call);
          ke::midi_map_overlay(call);
        }
        ImGui::End();
      },
      ctui::EditorSize{1240, 954});
  ed.move(27.0f, 110.0f);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_MidiMapOverlayWith512ControlsAnd60Links)->Unit(benchmark::kMicrosecond);

}  // namespace
