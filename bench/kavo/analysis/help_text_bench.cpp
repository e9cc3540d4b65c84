// The hover help is looked up for the hovered control every frame.
#include <benchmark/benchmark.h>

#include <string_view>

#include "kavo/analysis/help/help_text.h"

namespace {

// Times one lookup per iteration: the name benchmarks each pass a fixed string to run, so they
// differ only in the name searched for.
void run(benchmark::State& state, std::string_view name) {
  for (auto _ : state) benchmark::DoNotOptimize(kavo::analysis::help_text(name));
}

void BM_HelpTextKey(benchmark::State& state) { run(state, "[3] EQ 7 Gain"); }
void BM_HelpTextLongKey(benchmark::State& state) { run(state, "Doubler High Cut Resonance"); }
void BM_HelpTextRule(benchmark::State& state) { run(state, "Harmony Voice 4 Front/Back"); }
void BM_HelpTextPad(benchmark::State& state) { run(state, "Pad 4 Tape Stop"); }
void BM_HelpTextNone(benchmark::State& state) { run(state, "Band 2 Gain"); }
void BM_RackKnobHelp(benchmark::State& state) {
  unsigned k = 0;
  for (auto _ : state) {
    // The first argument runs through 1 to 32 and the second through 0 to 5 in step, so the pairs
    // repeat after 96 calls, the least common multiple of 32 and 6.
    benchmark::DoNotOptimize(kavo::analysis::rack_knob_help(1 + k % 32, k % 6));
    ++k;
  }
}

BENCHMARK(BM_HelpTextKey);
BENCHMARK(BM_HelpTextLongKey);
BENCHMARK(BM_HelpTextRule);
BENCHMARK(BM_HelpTextPad);
BENCHMARK(BM_HelpTextNone);
BENCHMARK(BM_RackKnobHelp);

}  // namespace
