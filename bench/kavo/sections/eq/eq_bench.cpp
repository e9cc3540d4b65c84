// Cost per sample of the EQ section at 48 kHz.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kavo/sections/eq/eq_section.h"

namespace {

using namespace kavo;
using sections::eq::EqSection;

// Times three things apart: the whole EQ section per sample, the match EQ per sample, and one
// linear-phase kernel design. For the section, each case picks a band count, a dynamic flag and a
// linear flag, bench_settings turns them into a snapshot, and run plays a fixed sine through it.
// Building the section and the sine stays outside the timed loop, and filter state carries over
// from one iteration to the next.
settings::Settings bench_settings(int bands, bool dynamic, bool linear) {
  settings::Settings s{};
  s.eq.eq_on = true;
  s.eq.eq_mix = 1.0f;
  s.eq.eq_linear = linear;
  for (int k = 0; k < 12; ++k) {
    auto& b = s.eq.bands[static_cast<std::size_t>(k)];
    // Bands past the count are filled in too but left off. Frequencies grow by 1.4 a band, from 80
    // at band 0 to about 220 at band 3 and 3240 at band 11.
    b = settings::Band{k < bands, dsp::kBandBell, 80.0f * std::pow(1.4f, static_cast<float>(k)), 3.0f, 1.0f, dynamic,
                       -40.0f,    -6.0f};
  }
  return s;
}

void run(benchmark::State& state, const settings::Settings& s) {
  auto eq = EqSection::create(48000.0f, 0);
  std::vector<float> x(2048);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      // Block work runs 2048 / 64 = 32 times an iteration, first at i = 0, so settings are
      // prepared before the first step.
      if (i % 64 == 0) {
        eq->switch_linear(s.eq);
        eq->prepare_block(s.eq);
      }
      benchmark::DoNotOptimize(eq->step(x[i], x[i], false, s.eq));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(x.size()));
}

void BM_EqTwelveStatic(benchmark::State& st) { run(st, bench_settings(12, false, false)); }
void BM_EqTwelveDynamic(benchmark::State& st) { run(st, bench_settings(12, true, false)); }
void BM_EqFourStatic(benchmark::State& st) { run(st, bench_settings(4, false, false)); }
void BM_EqLinearPhase(benchmark::State& st) { run(st, bench_settings(12, false, true)); }

void BM_MatchEq(benchmark::State& state) {
  sections::eq::MatchEq m(48000.0f);
  settings::Settings s{};
  s.eq.match_on = true;
  s.eq.match_amt = 1.0f;
  s.eq.match_g.fill(2.0f);
  m.update(s.eq);
  float x = 0.1f;
  for (auto _ : state) {
    for (int i = 0; i < 2048; ++i) {
      // The sign flips every sample, so the input alternates between -0.1 and 0.1 and never
      // settles at zero.
      x = -x;
      benchmark::DoNotOptimize(m.tick({x, x}));
    }
  }
  state.SetItemsProcessed(state.iterations() * 2048);
}

// A redesign of the linear-phase kernel (at most once per 2048 samples).
void BM_LinearRedesign(benchmark::State& state) {
  sections::eq::LinearEq lin(48000.0f);
  sections::eq::BandSet set = sections::eq::default_linear_bands();
  for (std::size_t k = 0; k < 12; ++k)
    set[k] = dsp::Band{true, dsp::kBandBell, 100.0f + 500.0f * k, 3.0f, 1.0f, false, 0, 0};
  for (auto _ : state) lin.design(set, true);
}

}  // namespace

BENCHMARK(BM_EqTwelveStatic);
BENCHMARK(BM_EqTwelveDynamic);
BENCHMARK(BM_EqFourStatic);
BENCHMARK(BM_EqLinearPhase);
BENCHMARK(BM_MatchEq);
BENCHMARK(BM_LinearRedesign);
