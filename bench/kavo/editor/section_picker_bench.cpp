// The section preset picker on the real parameter set (goals: the RACK picker list and the
// popup's categories built in under 1 ms; the popup with an open grid of 1,120 cells under
// 3 ms a headless frame). The RACK-sized library is made here, 34 groups of 1,120 presets in
// all, so the figures hold whatever the shipped tables hold today; the real RACK list is
// measured beside it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/section_presets/picker_draw.h"
#include "kavo/editor/section_presets/picker_rules.h"
#include "kavo/editor/section_presets/popup_rules.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;
namespace sp = kavo::section_presets;

using kavo_bench::Instance;

// 34 groups, 1,120 presets, each with a dozen values, a few names repeated across groups.
std::vector<sp::SectionPresetGroup> rack_sized_library() {
  std::vector<sp::SectionPresetGroup> groups;
  std::size_t made = 0;
  for (std::size_t g = 0; g < 34; ++g) {
    const std::size_t count = g < 32 ? 33 : (1120 - 32 * 33) / 2;
    sp::SectionPresetGroup group{
        fmt::format("{} CHAINS", g % 30 == 0 ? std::string("GENRES") : fmt::format("STYLE {}", g)), {}};
    for (std::size_t i = 0; i < count; ++i, ++made) {
      sp::SectionPresetDef p{fmt::format("Chain {} {}", (made * 7919) % 1500, i % 4 == 0 ? "Wide" : "Tight"), {}};
      for (int k = 1; k <= 6; ++k) p.values.emplace_back(fmt::format("rka_{}", k), 0.5f);
      for (int k = 1; k <= 6; ++k) p.values.emplace_back(fmt::format("rkk_{}", k), static_cast<float>(k));
      group.presets.push_back(std::move(p));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

void BM_RackPickerListAndCategories(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  const auto lib = rack_sized_library();
  std::vector<const sp::SectionPresetGroup*> groups;
  for (const auto& g : lib) groups.push_back(&g);
  for (auto _ : state) {
    // The shipped RACK list as the picker builds it, and the RACK-sized categories.
    auto list = ke::picker_list(*st, "RACK");
    auto cats = ke::section_categories(groups);
    benchmark::DoNotOptimize(list.data());
    benchmark::DoNotOptimize(cats.data());
  }
}
BENCHMARK(BM_RackPickerListAndCategories)->Unit(benchmark::kMicrosecond);

void BM_PopupWithRackGrid(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  const auto lib = rack_sized_library();
  std::vector<const sp::SectionPresetGroup*> groups;
  for (const auto& g : lib) groups.push_back(&g);
  const std::optional<std::string> current = std::string("Chain 7 Wide");
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame&) {
    // The categories and the grid are rebuilt every frame, as the picker does.
    const auto cats = ke::section_categories(groups);
    const auto users = ke::section_user_presets(*st, "RACK");
    benchmark::DoNotOptimize(ke::section_preset_popup(*st, {"RACK", cats, users, 1120, current}));
  });
  // The pointer rests on a cell, so its hover text is built every frame.
  ed.move(530, 157);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PopupWithRackGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
