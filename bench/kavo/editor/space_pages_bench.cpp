// One headless frame of the DELAY and of the REVERB page on the real parameter set (goal:
// under 2 ms a frame each, toolkit overhead included). The pointer rests on a tap handle or on
// the BEAT switch, so their hover texts are built every frame.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/space/space_pages.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void run_page(benchmark::State& state, ke::SectionKind kind, float x, float y) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->section = kind;
  ctui::Headless ed(
      [&](ctui::Frame& frame) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1240, 680));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        st->help_line.clear();
        ke::begin_fit_frame(st->text_fit, 1.0f);
        {
          const ke::WidgetScope scope(&st->text_fit, &st->help_registry);
          const ke::PageCall call{frame, inst.setter, *st, {20, 20, 1220, 620}};
          if (kind == ke::SectionKind::reverb) {
            ke::more_reverbs_panel(call);
          } else {
            ke::delay_taps_page(call);
          }
        }
        ImGui::End();
      },
      ctui::EditorSize{1240, 680});
  ed.move(x, y);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}

void BM_DelayPage(benchmark::State& state) { run_page(state, ke::SectionKind::delay, 160, 184); }
BENCHMARK(BM_DelayPage)->Unit(benchmark::kMicrosecond);

void BM_ReverbPage(benchmark::State& state) { run_page(state, ke::SectionKind::reverb, 600, 200); }
BENCHMARK(BM_ReverbPage)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
