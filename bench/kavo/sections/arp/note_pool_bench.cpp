#include <benchmark/benchmark.h>

#include <cmath>

#include "kavo/dsp/scales.h"
#include "kavo/sections/arp/arp_state.h"
#include "kavo/sections/arp/note_pool.h"
#include "kavo/sections/arp/unvoiced_shifter.h"
#include "kavo/sections/arp/voice_shaping.h"

namespace {

using namespace kavo::sections::arp;

// The arpeggiator builds a pool and picks an index once per step, not per
// sample; these give the cost of one such step.
void BM_PoolVoiceChords(benchmark::State& state) {
  kavo::settings::ArpSettings a{};
  a.source = kSourceVoiceChords;
  a.map_style = 4;
  a.range = 4;
  a.mask = kavo::dsp::scale_mask(0, kavo::dsp::kScaleMajor);
  std::array<std::int32_t, kPoolMax> out{};
  float sung = 60.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(arp_note_pool(a, true, sung, out));
    sung = sung > 72.0f ? 60.0f : sung + 0.7f;
  }
}
BENCHMARK(BM_PoolVoiceChords);

void BM_PoolMidi16(benchmark::State& state) {
  kavo::settings::ArpSettings a{};
  a.range = 4;
  for (unsigned n = 40; n < 72; n += 2) a.held.set(n);
  std::array<std::int32_t, kPoolMax> out{};
  for (auto _ : state) benchmark::DoNotOptimize(arp_note_pool(a, false, 0.0f, out));
}
BENCHMARK(BM_PoolMidi16);

void BM_PatternShuffle(benchmark::State& state) {
  std::uint64_t a = 0;
  for (auto _ : state) benchmark::DoNotOptimize(pattern_index(kOrderShuffle, a++, 64, kPatternSeed));
}
BENCHMARK(BM_PatternShuffle);

// Per-sample pieces at 48 kHz: one voice's unvoiced shifter, envelope and the
// sibilance detector.
void BM_PerSampleVoicePieces(benchmark::State& state) {
  auto shifter = UnvoicedShifter::create(48000.0f);
  auto sib = SibilanceDetector::create(48000.0f);
  const auto coeffs = envelope_coeffs(5.0f, 50.0f, 100.0f, 48000.0f);
  VoiceEnvelope env;
  float x = 0.1f;
  for (auto _ : state) {
    x = -x * 0.999f + 0.0001f;
    const float g = env.tick(0.8f, 0.5f, coeffs);
    benchmark::DoNotOptimize(shifter.tick(x, 1.26f) * g + sib.tick(x, 0.5f, 0.3f));
  }
}
BENCHMARK(BM_PerSampleVoicePieces);

// The whole section per sample at 48 kHz: four voices of a held chord.
void BM_ArpProcess48k(benchmark::State& state) {
  auto st = new_arp_state(0, 48000.0f);
  kavo::settings::Settings s;
  s.arp.on = true;
  s.arp.voices = 4;
  s.arp.rate = 13;
  s.arp.gate = 0.8f;
  s.arp.mix = 0.6f;
  for (unsigned n : {55u, 59u, 62u, 65u}) s.arp.held.set(n);
  int n = 0;
  for (auto _ : state) {
    const float x = 0.3f * std::sin(0.026f * float(n % 48000));
    benchmark::DoNotOptimize(arp_process(st, s, true, x, x, n / 24000.0, 120.0));
    ++n;
  }
}
BENCHMARK(BM_ArpProcess48k);

}  // namespace
