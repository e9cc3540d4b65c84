// The TAKE strip's content hash of a VOCAL ONLY take that spans all 65,536 edit slots, with
// pitch, gain and word-effect edits throughout, as the strip computes it every frame (goal:
// under 1 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/kavo/editor/bench_instance.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/take/take_rules.h"

namespace {

namespace ke = kavo::editor;

void BM_TakeContentHashVocalOnly(benchmark::State& state) {
  kavo_bench::Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  auto& a = *st->shared->analysis;
  // At 48 kHz and 120 BPM a slot is 1500 samples: the take covers slots 0 to 65,535.
  a.take_rate.store(48000.0f);
  a.take_tempo.store(120.0f);
  a.take_start.store(0);
  a.take_end.store(std::uint64_t{65536} * 1500);
  for (std::uint32_t s = 0; s < 65536; ++s) {
    if (s % 3 == 0) a.take_pitch_offset[s].store(0.25f * std::sin(0.01f * static_cast<float>(s)));
    if (s % 5 == 0) a.take_level_edit[s].store(-3.0f);
    if (s % 64 == 0) a.take_word_fx[s].store(3);
  }
  for (auto _ : state) benchmark::DoNotOptimize(ke::take_content_hash(*st));
}
BENCHMARK(BM_TakeContentHashVocalOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
