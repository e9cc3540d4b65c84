// One headless frame of the main view's chain strip and section panel with four section
// copies and a placeholder page, on the real parameter set (goal: under 2 ms a frame). The
// pointer rests on a tab, so its hover line is built every frame. Also the strip alone with
// ADD A SECTION open, and with a copy tab's menu open (its options, rename row and swatches).
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MainViewWithFourCopies(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  using Copies = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;
  st->edit_field<Copies>("section-copies", [](Copies& c) { c = {{0, 0}, {1, 0}, {5, 0}, {6, 0}}; });
  st->section = ke::SectionKind::eq;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::chain_strip(ke::PageCall{frame, inst.setter, *st, {176, 194, 1064, 230}});
    ke::section_panel(ke::PageCall{frame, inst.setter, *st, {176, 240, 1064, 940}});
  });
  ed.move(300, 212);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_MainViewWithFourCopies)->Unit(benchmark::kMicrosecond);

// Arg 0: "+" clicked; arg 1: the last copy tab right-clicked.
void BM_StripWithAMenuOpen(benchmark::State& state) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  using Copies = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;
  st->edit_field<Copies>("section-copies", [](Copies& c) { c = {{0, 0}, {1, 0}, {5, 0}, {6, 0}}; });
  const ke::StoredRect strip{20, 194, 1580, 230};
  ctui::Headless ed = kavo_bench::page_window(*st, {1600, 800}, [&](ctui::Frame& frame) {
    ke::chain_strip(ke::PageCall{frame, inst.setter, *st, strip});
  });
  const std::size_t n = ke::section_display_order(*st).size() + 4;
  const ke::StripGeometry g = ke::strip_geometry(strip.min_x, strip.max_x, n);
  const float y = (strip.min_y + strip.max_y) * 0.5f;
  ed.frames(1);
  if (state.range(0) == 0) {
    ed.click(g.area_min_x + static_cast<float>(n) * g.pitch + 15.0f, y);
  } else {
    ed.click(g.area_min_x + static_cast<float>(n - 1) * g.pitch + g.tab_width * 0.5f, y, 1);
  }
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_StripWithAMenuOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
