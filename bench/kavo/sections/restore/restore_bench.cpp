// Cost per sample of the restore section at 48 kHz (frames amortised: one
// forward and one inverse transform every hop).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/sections/restore/restore.h"

namespace {

using kavo::sections::restore::Restore;

// Plays a two-tone signal through one Restore and times it per sample, with the four cases
// choosing noise, room or both, and the fast mode. The same flag goes to reset and to the
// settings, so the state starts in the mode that tick is then asked for.
void run(benchmark::State& state, bool noise, bool room, bool fast) {
  std::vector<float> in(4096);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = 0.3f * (std::sin(0.0288f * static_cast<float>(i)) + 0.16f * std::sin(0.41f * static_cast<float>(i)));
  kavo::settings::RestoreSettings s{};
  s.noise = noise;
  s.noise_amt = 0.6f;
  s.room = room;
  s.room_amt = 0.5f;
  s.room_size = 1.0f;
  s.fast = fast;
  Restore r(48000.0f);
  r.reset(fast);
  // One untimed pass of 4096 samples moves the state on from its reset, so start-up is not
  // measured.
  for (float x : in) (void)r.tick(x, s);
  for (auto _ : state) {
    // Summing the outputs makes every tick's result count towards the value kept below.
    float acc = 0.0f;
    for (float x : in) acc += r.tick(x, s);
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(in.size()));
}

void BM_RestoreBoth(benchmark::State& state) { run(state, true, true, false); }
void BM_RestoreBothFast(benchmark::State& state) { run(state, true, true, true); }
void BM_RestoreNoiseOnly(benchmark::State& state) { run(state, true, false, false); }
void BM_RestoreRoomOnly(benchmark::State& state) { run(state, false, true, false); }

BENCHMARK(BM_RestoreBoth);
BENCHMARK(BM_RestoreBothFast);
BENCHMARK(BM_RestoreNoiseOnly);
BENCHMARK(BM_RestoreRoomOnly);

}  // namespace
