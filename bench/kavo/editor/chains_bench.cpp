// One headless frame of the chain-order bar with its CHAIN PRESETS menu open on the real
// parameter set: the 28 built-in chains built anew and "chain_presets.json" read with 40 own
// chains, both as the menu does every frame while open (goal under 2 ms).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/chains/chain_widgets.h"
#include "kavo/editor/chains/chains_state.h"
#include "kavo/editor/editor_state.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

void BM_ChainPresetsMenuFrame(benchmark::State& state) {
  kavo_bench::Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  // Own chains as a busy user keeps them: each a PRO chain's copies and settings.
  std::vector<ke::ChainPreset> own;
  const auto pro = ke::pro_chain_list();
  for (int i = 0; i < 40; ++i) {
    ke::ChainPreset p = pro[static_cast<std::size_t>(i) % pro.size()];
    p.name = "Chain " + std::to_string(i);
    own.push_back(std::move(p));
  }
  if (!ke::save_chain_presets(own)) state.SkipWithError("no chains file");
  ke::page_state<ke::ChainsState>(*st).menu_open = true;
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ke::chain_order_bar(ke::PageCall{frame, inst.setter, *st, {900, 286, 960, 310}});
  });
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
  if (!ke::page_state<ke::ChainsState>(*st).menu_open) state.SkipWithError("the menu closed");
}
BENCHMARK(BM_ChainPresetsMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
