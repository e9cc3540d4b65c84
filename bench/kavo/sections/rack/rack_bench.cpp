// Cost of the effects rack at 48 kHz per block of 512 samples (10.7 ms of
// sound, so a block's time against that is the rack's share of a core): six
// slots of the heaviest kinds in series (Granular, Pitch Shifter, Rotary
// Speaker, Freq Shifter), each of those kinds alone in one slot, the OTT
// Multiband alone, and the Vocoder alone at its most bands (32: 96 biquads a
// sample).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/sections/rack/rack.h"

namespace {

namespace rk = kavo::sections::rack;
constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 512;

rk::SlotSettings slot(rk::RackKind kind) {
  rk::SlotSettings s{};
  s.kind = kind;
  s.on = true;
  s.mix = 1.0f;
  s.a = 0.6f;
  s.b = 0.7f;  // spray, feedback, depth: the busy settings
  s.c = 0.4f;
  s.d = 0.8f;  // dense grains; a longer shifter window
  s.e = 0.3f;
  s.f = 0.7f;
  return s;
}

void run(benchmark::State& state, const std::array<rk::SlotSettings, rk::kRackSlotCount>& s) {
  std::vector<float> in(kBlock);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = 0.3f * (std::sin(0.0288f * static_cast<float>(i)) + 0.16f * std::sin(0.41f * static_cast<float>(i)));
  rk::RackState rack = rk::new_rack_state(kFs);
  rk::rebuild_rack_slots(rack, s, 120.0, true, 0.0);
  for (auto _ : state) {
    rk::rebuild_rack_slots(rack, s, 120.0, false, 0.0);
    float acc = 0.0f;
    for (float x : in) acc += rk::rack_step(rack, s, true, 1.0f, {x, x}, 0.0f, 60.0f).l;
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

void BM_RackSixHeavySlots(benchmark::State& state) {
  run(state, {slot(rk::kKindGranular), slot(rk::kKindPitchShifter), slot(rk::kKindRotarySpeaker),
              slot(rk::kKindFreqShifter), slot(rk::kKindGranular), slot(rk::kKindPitchShifter)});
}

void BM_RackOneSlot(benchmark::State& state) {
  std::array<rk::SlotSettings, rk::kRackSlotCount> s{};
  s[0] = slot(static_cast<rk::RackKind>(state.range(0)));
  state.SetLabel(std::string(rk::rack_kind_row(s[0].kind).name));
  run(state, s);
}

void BM_RackVocoder32Bands(benchmark::State& state) {
  std::array<rk::SlotSettings, rk::kRackSlotCount> s{};
  s[0] = slot(rk::kKindVocoder);
  s[0].d = 1.0f;  // 32 bands
  s[0].b = 1.0f;  // "Sus Pad": four saws
  run(state, s);
}

BENCHMARK(BM_RackSixHeavySlots);
BENCHMARK(BM_RackVocoder32Bands);
BENCHMARK(BM_RackOneSlot)
    ->Arg(static_cast<int>(rk::kKindGranular))
    ->Arg(static_cast<int>(rk::kKindPitchShifter))
    ->Arg(static_cast<int>(rk::kKindRotarySpeaker))
    ->Arg(static_cast<int>(rk::kKindFreqShifter))
    ->Arg(static_cast<int>(rk::kKindOttMultiband));

}  // namespace
