// Cost of loading a reference on its loader thread: decoding a minute of
// 48 kHz stereo, and decoding plus analysing it (the goal is well under a second).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "kavo/analysis/reference_wav.h"

namespace kavo::analysis {
namespace {

void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A minute of phrases with pauses, 16-bit stereo at 48 kHz.
std::string minute_of_voice() {
  constexpr std::uint32_t rate = 48000, frames = 60 * rate;
  std::string s = "RIFF";
  put32(s, 36 + frames * 4);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 2);
  put32(s, rate);
  put32(s, rate * 4);
  put16(s, 4);
  put16(s, 16);
  s += "data";
  put32(s, frames * 4);
  s.reserve(s.size() + frames * 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double gate = (i % 96000) < 72000 ? 1.0 : 0.005;
    const double x =
        gate * (0.3 * std::sin(6.283185307179586 * 220.0 * t) + 0.1 * std::sin(6.283185307179586 * 3300.0 * t));
    put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0))));
    put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(0.9 * x * 32767.0))));
  }
  return s;
}

void BM_ReadWavOneMinute(benchmark::State& state) {
  const std::string bytes = minute_of_voice();
  for (auto _ : state) {
    auto r = read_wav(bytes, kReferenceMaxSeconds);
    benchmark::DoNotOptimize(r->pairs.data());
  }
}
BENCHMARK(BM_ReadWavOneMinute)->Unit(benchmark::kMillisecond);

void BM_AnalyzeReferenceOneMinute(benchmark::State& state) {
  const std::string bytes = minute_of_voice();
  for (auto _ : state) {
    auto p = analyze_reference_wav(bytes);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_AnalyzeReferenceOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavo::analysis
