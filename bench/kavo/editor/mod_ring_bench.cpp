// One headless frame of 60 rotary knobs of the real parameter set, each moved by three
// modulation routes, so every knob draws its ring, live dot and depth handle (goal: under 2 ms
// a frame, toolkit overhead included). The pointer rests on one handle, so its hover texts and
// label are built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <vector>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "kavo/modulation/mod_json.h"
#include "records/record.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_SixtyKnobsWithThreeRoutesEach(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  std::vector<ctclap::Param*> knobs;
  auto cfg = *ct::records::read_json<kavo::modulation::ModConfig>(st->field("mod-cfg")->read());
  for (const auto& [id, p] : st->param_list) {
    if (p->kind() != ctclap::ParamKind::Float) continue;
    knobs.push_back(p);
    for (std::uint8_t src : {0, 4, 24}) {
      kavo::modulation::ModRoute r;
      r.target = id;
      r.src = src;
      r.depth = src == 4 ? 0.3f : -0.2f;
      cfg.routes.push_back(r);
    }
    if (knobs.size() == 60) break;
  }
  // The stored setup holds the knobs' routes whatever the editor's own cap on new ones.
  st->field("mod-cfg")->write(ct::records::to_compact(cfg));

  ctui::Headless ed(
      [&](ctui::Frame&) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1240, 954));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        ++st->frame_counter;
        st->help_line.clear();
        ke::begin_fit_frame(st->text_fit, 1.0f);
        {
          const ke::WidgetScope scope(&st->text_fit, &st->help_registry);
          const ke::Colour accent = ke::slot_colour(ke::Slot::accent1);
          for (std::size_t i = 0; i < 60; ++i) {
            ImGui::SetCursorScreenPos(
                ImVec2(10.0f + static_cast<float>(i % 15) * 82.0f, 10.0f + static_cast<float>(i / 15) * 110.0f));
            ke::sync_knob(inst.setter, *st, *knobs[i], "LABEL", 1.0f, accent);
          }
        }
        ImGui::End();
      },
      ctui::EditorSize{1240, 954});
  // Over the first knob's depth handle.
  ed.move(10.0f + 82.0f - 8.5f, 10.0f + 8.5f);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_SixtyKnobsWithThreeRoutesEach)->Unit(benchmark::kMicrosecond);

}  // namespace
