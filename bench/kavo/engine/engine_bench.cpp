// Real-time factor of the whole engine with its sections working: seconds of
// audio processed per second of CPU, at 48 kHz, for small and large host
// blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/engine/engine.h"
#include "tests/kavo/engine/engine_fixture.h"

namespace {

using namespace kavo::engine;

// The tests' busy chain (every section working, the rack with four kinds, one harmony voice)
// behind the limiter, with the EQ in either phase mode.
Settings working_settings(bool linear_eq) {
  Settings s = testing::quiet_settings();
  testing::all_sections_working(s);
  s.lim_on = true;
  s.eq.eq_linear = linear_eq;
  return s;
}

// Runs blocks of a looping tone through the engine; reports the real-time factor.
void run_blocks(benchmark::State& state, DspEngine& e, const Settings& s, std::size_t block,
                kavo::analysis::SharedAnalysis* shared) {
  const float fs = e.sample_rate;
  std::vector<float> l(block), r(block);
  std::size_t t = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < block; ++i, ++t) l[i] = r[i] = 0.3f * std::sin(0.0577f * static_cast<float>(t % 1000));
    engine_process(e, l.data(), r.data(), block, std::nullopt, 120.0, 0.0, s, true, shared);
    benchmark::DoNotOptimize(l.data());
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * static_cast<double>(block) / fs;
  state.counters["rtf"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block));
}

void engine_rtf(benchmark::State& state) {
  const float fs = 48000.0f;
  const auto block = static_cast<std::size_t>(state.range(0));
  const auto mode = static_cast<EngineMode>(state.range(1));
  auto built = new_engine(mode, 0, fs);
  if (!built) {
    state.SkipWithError(built.error().c_str());
    return;
  }
  DspEngine e = std::move(*built);
  run_blocks(state, e, working_settings(state.range(2) != 0), block, nullptr);
}

// mode: the engine's quality mode; lin: the EQ in linear phase.
BENCHMARK(engine_rtf)
    ->ArgNames({"block", "mode", "lin"})
    ->Args({64, 0, 0})
    ->Args({512, 0, 0})
    ->Args({64, 0, 1})
    ->Args({512, 0, 1})
    ->Args({64, 3, 0})
    ->Args({512, 3, 0});

// The chain above with the voice sections singing: all seven harmony voices (placed,
// delayed, through the bus) and/or the arpeggiator with four voices, the host playing.
void engine_voices_rtf(benchmark::State& state) {
  const float fs = 48000.0f;
  const auto block = static_cast<std::size_t>(state.range(0));
  auto built = new_engine(EngineMode::studio, 0, fs);
  if (!built) {
    state.SkipWithError(built.error().c_str());
    return;
  }
  DspEngine e = std::move(*built);
  e.stems_wanted = true;
  Settings s = working_settings(false);
  if (state.range(1) != 0) {
    s.tune.harm_enabled = true;
    for (std::size_t k = 0; k < 7; ++k) {
      s.tune.harm[k] = {true, static_cast<std::int32_t>(k) - 3, 0.0f, 0.5f, false};
      s.harm_delay_ms[k] = 3.0f * static_cast<float>(k);
      s.harm_pan[k] = -0.9f + 0.3f * static_cast<float>(k);
    }
    s.harm_mix = s.harm_sec = 1.0f;
    s.harm_tone = 0.3f;
    s.harm_glue = 0.4f;
  }
  if (state.range(2) != 0) {
    s.arp.on = true;
    s.arp.voices = 4;
    s.arp.source = 1;
    s.arp.chord = 4;
    s.arp.octave = 3;
    s.arp.rate = 13;
    s.arp.gate = 0.6f;
    s.arp.mix = 0.75f;
    s.arp.n_steps = 16;
    s.arp.tone_hz = 18000.0f;
    s.arp.atk_ms = 2.0f;
    s.arp.dec_ms = 200.0f;
    s.arp.sus = 1.0f;
    s.arp.rel_ms = 12.0f;
    for (auto& st : s.arp.steps) st = {true, 0.8f, 0, 0, false, false};
  }
  std::vector<float> l(block), r(block);
  std::size_t t = 0;
  double beat = 0.0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < block; ++i, ++t) l[i] = r[i] = 0.3f * std::sin(0.0288f * static_cast<float>(t % 2000));
    engine_process(e, l.data(), r.data(), block, std::nullopt, 120.0, beat, s, true, nullptr);
    beat += static_cast<double>(block) * 2.0 / fs;
    benchmark::DoNotOptimize(l.data());
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * static_cast<double>(block) / fs;
  state.counters["rtf"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block));
}
// harm: seven harmony voices; arp: the arpeggiator with four voices.
BENCHMARK(engine_voices_rtf)
    ->ArgNames({"block", "harm", "arp"})
    ->Args({512, 0, 0})
    ->Args({512, 1, 0})
    ->Args({512, 0, 1})
    ->Args({512, 1, 1});

// What listening costs: the voice analyzer fed from the main input (tap 1)
// against tap 0, with the shared record present and nothing else monitored.
void engine_analysis_tap(benchmark::State& state) {
  auto built = new_engine(EngineMode::studio, 0, 48000.0f);
  if (!built) {
    state.SkipWithError(built.error().c_str());
    return;
  }
  DspEngine e = std::move(*built);
  auto shared = kavo::analysis::new_shared_analysis();
  shared->monitor.store(0);
  kavo::analysis::set_analysis_tap(*shared, static_cast<kavo::analysis::AnalysisTap>(state.range(1)));
  run_blocks(state, e, working_settings(false), static_cast<std::size_t>(state.range(0)), shared.get());
}
BENCHMARK(engine_analysis_tap)->ArgNames({"block", "tap"})->Args({512, 0})->Args({512, 1});

// What section copies cost: none, or two working copies (an EQ after DYNAMICS
// and a DYNAMICS at the chain's end, both mixed back in parallel with level
// matching) and the same options on the main EQ.
void engine_copies(benchmark::State& state) {
  auto built = new_engine(EngineMode::studio, 0, 48000.0f);
  if (!built) {
    state.SkipWithError(built.error().c_str());
    return;
  }
  DspEngine e = std::move(*built);
  Settings s = working_settings(false);
  if (state.range(1) != 0) {
    CopyOpt mixed;
    mixed.parallel = true;
    mixed.auto_match = true;
    mixed.level = 0.5f;
    for (std::size_t j = 0; j < 2; ++j) {
      e.copy_settings[j] = s;
      e.copy_places[j].fill(kPlaceNone);
      e.copy_options[j].fill(mixed);
    }
    e.copy_places[0][0] = kavo::dsp::kSecDynamics;  // EQ
    e.copy_places[1][1] = kPlaceChainEnd;           // DYNAMICS
    s.stage_opts[kavo::dsp::kSecEq] = mixed;
  }
  run_blocks(state, e, s, static_cast<std::size_t>(state.range(0)), nullptr);
}
BENCHMARK(engine_copies)->ArgNames({"block", "copies"})->Args({64, 0})->Args({64, 2})->Args({512, 0})->Args({512, 2});

}  // namespace
