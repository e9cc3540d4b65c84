// One headless frame of the MATCH page per tab on the real parameter set: LISTEN & SET with a
// heard voice and its preview, REFERENCE MATCH with a stored reference, a vocal and the band
// view, BEAT POCKET with live meters (goal: under 2 ms a frame, toolkit overhead included).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/match/match_page.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

void BM_MatchPage(benchmark::State& state) {
  Instance inst;
  auto& an = *inst.shared->analysis;
  an.sidechain_present = 1;
  for (std::size_t i = 0; i < an.pocket_lift.size(); ++i) {
    an.pocket_lift[i] = static_cast<float>(i);
    an.pocket_masking[i] = 3.0f * static_cast<float>(i);
  }
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->match_open = true;
  kavo::analysis::Profile voice{};
  voice.active_s = 12.0f;
  voice.pitch_hz = 180.0f;
  voice.sung = 0.7f;
  for (std::size_t k = 0; k < voice.bands.size(); ++k) voice.bands[k] = static_cast<float>(k % 7) - 3.0f;
  auto& m = ke::match::page(*st);
  m.tab = static_cast<int>(state.range(0));
  m.heard_voice = voice;
  m.your_vocal = voice;
  m.last_matched_ref = "Reference";
  ke::match::store_reference(*st, {"Reference", voice});
  ctui::Headless ed = kavo_bench::page_window(*st, {1240, 954}, [&](ctui::Frame& frame) {
    ++st->frame_counter;
    ke::match_page(ke::PageCall{frame, inst.setter, *st, {144, 86, 1032, 918}});
  });
  ed.move(600, 560);
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
}
// 0 LISTEN & SET, 1 REFERENCE MATCH, 2 BEAT POCKET.
BENCHMARK(BM_MatchPage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
