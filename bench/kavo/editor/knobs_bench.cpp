// One headless frame drawing 60 rotary and 60 compact knobs of the real parameter set, a few
// of the time knobs synced to note values (goal: under 2 ms a frame, toolkit overhead
// included). The pointer rests on one knob, so its hover texts are built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_SixtyRotaryAndSixtyCompactKnobs(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  std::vector<ctclap::Param*> knobs;
  // The grids below index this list by position: 0 to 119 must be the float parameters, so that
  // the four time knobs added next land at 120 to 123.
  for (const auto& [id, p] : st->param_list) {
    if (p->kind() == ctclap::ParamKind::Float) knobs.push_back(p);
    if (knobs.size() == 120) break;
  }
  for (const char* id : {"atk", "rel", "hdel_1", "vdel_1"}) knobs.push_back(inst.params->find(id));
  for (std::size_t k : {11u, 12u}) ke::set_sync_mode(*st, k, 14);

  // The callback holds references to the locals above, so they must be declared before the window
  // and outlive it.
  ctui::Headless ed(
      [&](ctui::Frame&) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1240, 954));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        // This callback stands in for the editor's own frame, so it has to advance the counter
        // itself.
        ++st->frame_counter;
        st->help_line.clear();
        ke::begin_fit_frame(st->text_fit, 1.0f);
        {
          const ke::WidgetScope scope(&st->text_fit, &st->help_registry);
          const ke::Colour accent = ke::slot_colour(ke::Slot::accent1);
          // Fifteen columns by four rows: i = 17 falls in column 2, row 1, at (174, 120).
          for (std::size_t i = 0; i < 60; ++i) {
            ImGui::SetCursorScreenPos(
                ImVec2(10.0f + static_cast<float>(i % 15) * 82.0f, 10.0f + static_cast<float>(i / 15) * 110.0f));
            // The first two cells show "atk" and "rel" (120 and 121) in place of entries 0 and 1.
            ke::sync_knob(inst.setter, *st, *knobs[i < 2 ? 120 + i : i], "LABEL", 1.0f, accent);
          }
          for (std::size_t i = 0; i < 60; ++i) {
            ImGui::SetCursorScreenPos(
                ImVec2(10.0f + static_cast<float>(i % 10) * 120.0f, 470.0f + static_cast<float>(i / 10) * 30.0f));
            // Cells 0 and 1 take "hdel_1" and "vdel_1" (122 and 123); the rest show entries 62 to
            // 119.
            ke::knob(inst.setter, *st, *knobs[i < 2 ? 122 + i : 60 + i], accent, 110.0f);
          }
        }
        ImGui::End();
      },
      ctui::EditorSize{1240, 954});
  // x = 300 lies in column 3 of the top rotary row, whose cell starts at (256, 10).
  ed.move(300, 60);
  // Untimed frames first, so one-off setup and the pointer's arrival stay out of the measurement.
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_SixtyRotaryAndSixtyCompactKnobs)->Unit(benchmark::kMicrosecond);

}  // namespace
