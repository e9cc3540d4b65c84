// One headless frame of the MODULATION panel on each of its tabs (goal: under 2 ms a frame,
// toolkit overhead included), with a setup of 24 routes and, on PRESETS, a user list of 20
// presets and a few favourites on disk, read every frame as the tab does.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/mod_panel/mod_panel.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/widget_context.h"
#include "kavo/modulation/mod_json.h"
#include "records/record.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_ModulationPanelTab(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  auto cfg = *ct::records::read_json<kavo::modulation::ModConfig>(st->field("mod-cfg")->read());
  for (const auto& [id, p] : st->param_list) {
    if (p->kind() != ctclap::ParamKind::Float) continue;
    kavo::modulation::ModRoute r;
    r.target = id;
    r.src = static_cast<std::uint8_t>(cfg.routes.size() % 9);
    r.depth = 0.3f;
    if (cfg.routes.size() % 3 == 0) r.curve = {{0.0f, 0.0f, 0.4f}, {1.0f, 1.0f, 0.0f}};
    cfg.routes.push_back(r);
    if (cfg.routes.size() == 24) break;
  }
  st->field("mod-cfg")->write(ct::records::to_compact(cfg));
  std::vector<kavo::modulation::ModPreset> user;
  for (int i = 0; i < 20; ++i) ke::put_user_preset(user, "Preset " + std::to_string(i), cfg);
  (void)ke::write_mod_presets(ke::mod_presets_path(), user);
  (void)ke::write_mod_favorites(ke::mod_favorites_path(), {"INIT", "Preset 3"});

  ke::open_page(*st, ke::Page::modulation);
  st->control_menu.mod_tab = static_cast<std::uint8_t>(state.range(0));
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
          ke::modulation_panel(ke::PageCall{f, inst.setter, *st, {144.0f, 86.0f, 1032.0f, 920.0f}});
        }
        ImGui::End();
      },
      ctui::EditorSize{1240, 954});
  ed.move(400.0f, 400.0f);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
// 0 SOURCES, 1 ROUTINGS, 2 PRESETS, 3 GRAPH EDITOR.
BENCHMARK(BM_ModulationPanelTab)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
