// One headless frame of a page with 40 selectors and an open 31-choice picker ("Backing Style"),
// on the real parameter set. Goal: under 2 ms a frame, toolkit overhead included.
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
#include "kavo/editor/editor_state.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

// Draws one page of up to 40 selectors per headless frame and keeps the picker of the first one
// open, so the timed loop pays for the grid and the choice list together. The parameter list is
// gathered once, before any frame runs; the callback then only lays the selectors out.
void BM_FortySelectorsAndAnOpenPicker(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  auto* open = static_cast<ctclap::IntParam*>(inst.params->find("hbstyle"));
  // The first 39 other choice parameters of up to 32 values.
  std::vector<ctclap::IntParam*> choices{open};
  for (const auto& [id, p] : st->param_list) {
    if (choices.size() == 40) break;
    // `open` already sits at index 0, so it is passed over here to avoid drawing it twice; the
    // kind test is what makes the cast below valid.
    if (p == nullptr || p == open || p->kind() != ctclap::ParamKind::Int) continue;
    auto* i = static_cast<ctclap::IntParam*>(p);
    // The span is one less than the number of values: a range of 0 to 31 gives 31 and is kept, 0
    // to 32 is dropped.
    if (i->max() - i->min() < 32) choices.push_back(i);
  }
  ctui::Headless ed(
      [&](ctui::Frame&) {
        ++st->frame_counter;
        st->help_line.clear();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1240, 954));
        ImGui::Begin(
            "page", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
        ke::begin_fit_frame(st->text_fit, 1.0f);
        {
          const ke::WidgetScope scope(&st->text_fit, &st->help_registry);
          // An ImGui ID depends on the current window and ID stack, so this one is computed inside
          // the page window with the parameter's address pushed. Setting it every frame keeps the
          // picker open.
          ImGui::PushID(open);
          st->open_picker = ImGui::GetID("picker");
          ImGui::PopID();
          for (std::size_t k = 0; k < choices.size(); ++k) {
            // Five columns, 240 apart, with rows 100 apart: k = 7 is column 2, row 1, at (500,
            // 120).
            ImGui::SetCursorScreenPos(
                ImVec2(20.0f + static_cast<float>(k % 5) * 240.0f, 20.0f + static_cast<float>(k / 5) * 100.0f));
            ke::selector(inst.setter, *st, *choices[k], "STYLE", 130.0f);
          }
        }
        ImGui::End();
      },
      {1240, 954});
  ed.frames(3);
  // If the ID set above stops matching the selector's own, the picker stays shut; the run then
  // reports an error and the loop below does no iterations.
  if (!ed.shows("Backing Style")) state.SkipWithError("the picker is not open");
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_FortySelectorsAndAnOpenPicker)->Unit(benchmark::kMicrosecond);

}  // namespace
