// Cost of the voice analyzer on the audio thread: feeding it a second of
// 48 kHz stereo, and building the profile it publishes four times a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/analysis/voice_analyzer.h"

namespace kavo::analysis {
namespace {

constexpr std::size_t kSecond = 48000;

// A voice-like signal with pauses, so that every frame path is taken.
std::vector<float> phrase(std::size_t n, float side) {
  std::vector<float> x(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / 48000.0f;
    const float gate = (i % 24000) < 18000 ? 1.0f : 0.01f;
    x[i] = gate * (0.3f * std::sin(6.2831855f * 220.0f * t) + 0.1f * std::sin(6.2831855f * 660.0f * t) +
                   side * std::sin(6.2831855f * 5100.0f * t));
  }
  return x;
}

void BM_AnalyzerPushOneSecond(benchmark::State& state) {
  const std::vector<float> l = phrase(kSecond, 0.02f), r = phrase(kSecond, -0.02f);
  VoiceAnalyzer a = new_voice_analyzer(48000.0f);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kSecond; ++i) analyzer_push(a, l[i], r[i]);
    benchmark::DoNotOptimize(a.total_energy);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSecond));
}
BENCHMARK(BM_AnalyzerPushOneSecond)->Unit(benchmark::kMillisecond);

void BM_AnalyzerProfile(benchmark::State& state) {
  const std::vector<float> l = phrase(kSecond, 0.02f), r = phrase(kSecond, -0.02f);
  VoiceAnalyzer a = new_voice_analyzer(48000.0f);
  for (std::size_t i = 0; i < kSecond; ++i) {
    analyzer_push(a, l[i], r[i]);
    if (i % 192 == 0) analyzer_note_pitch(a, true, 57.0f + static_cast<float>(i % 1000) * 0.001f);
  }
  for (auto _ : state) {
    Profile p = analyzer_profile(a);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_AnalyzerProfile)->Unit(benchmark::kMicrosecond);

void BM_AnalyzerNotePitch(benchmark::State& state) {
  VoiceAnalyzer a = new_voice_analyzer(48000.0f);
  float note = 40.0f;
  for (auto _ : state) {
    analyzer_note_pitch(a, true, note);
    note = note > 90.0f ? 40.0f : note + 0.37f;
  }
  benchmark::DoNotOptimize(a.cents_sum);
}
BENCHMARK(BM_AnalyzerNotePitch);

}  // namespace
}  // namespace kavo::analysis
