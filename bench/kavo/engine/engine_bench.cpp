// Real-time factor of the whole engine with its sections working: seconds of
// audio processed per second of CPU, at 48 kHz, for small and large host
// blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/engine/engine.h"

namespace {

using namespace kavo::engine;

// Every section the engine runs, working on the signal.
Settings working_settings(bool linear_eq) {
  Settings s{};
  s.mix = 1.0f;
  s.order = kavo::dsp::kStandardChainOrder;
  s.sec_width.fill(1.0f);
  s.lim_on = true;
  s.lim_release = 100.0f;
  s.cleanup.clean_on = true;
  s.cleanup.hpf = 80.0f;
  s.cleanup.dehum = 50.0f;
  s.cleanup.gate_db = -60.0f;
  s.cleanup.breath = 0.5f;
  s.cleanup.leveler = 0.5f;
  s.cleanup.lev_target = -18.0f;
  s.cleanup.clean_mix = 1.0f;
  s.eq.eq_on = true;
  s.eq.eq_mix = 1.0f;
  s.eq.eq_linear = linear_eq;
  s.eq.bands[2] = {true, 0, 3000.0f, 4.0f, 1.0f, true, -30.0f, -6.0f};
  s.eq.bands[5] = {true, 0, 300.0f, -3.0f, 0.7f, false, 0.0f, 0.0f};
  s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on = true;
  s.dynamics.comp_thresh = -24.0f;
  s.dynamics.comp_ratio = 4.0f;
  s.dynamics.comp_attack = 5.0f;
  s.dynamics.comp_release = 80.0f;
  s.dynamics.comp_mix = 1.0f;
  s.dynamics.deess = 0.5f;
  s.dynamics.ds_freq = 6000.0f;
  s.dynamics.ds_mix = 1.0f;
  s.dynamics.sm.amount = 0.5f;
  s.dynamics.sm.regions = {1.0f, 1.0f, 1.0f};
  s.dynamics.sm.xlo = 300.0f;
  s.dynamics.sm.xhi = 3000.0f;
  s.tune.enabled = true;
  s.tune.amount = 1.0f;
  s.tune.speed = 20.0f;
  s.tune.mask.fill(1);
  s.tune_mix = 1.0f;
  s.tone.tone_on = s.fx.fx_on = true;
  s.tone.drive = 0.4f;
  s.tone.exciter = 0.3f;
  s.fx.chorus_mix = 0.3f;
  s.fx.chorus_depth = 0.5f;
  s.fx.chorus_rate = 0.8f;
  s.tone.tone_mix = s.fx.fx_mix = 0.5f;
  s.eq.match_on = true;
  s.eq.match_amt = 0.5f;
  s.eq.match_g[3] = 3.0f;
  s.imager.img_on = true;
  s.imager.img_mix = 1.0f;
  s.imager.low_width = 1.0f;
  s.imager.mid_width = 1.6f;
  s.imager.high_width = 2.0f;
  s.imager.low_x = 200.0f;
  s.imager.high_x = 4000.0f;
  s.imager.spread = 0.2f;
  s.space.space_on = s.doubler.dbl_on = s.reverb.rev_on = true;
  s.doubler.amount = 0.5f;
  s.doubler.dbl_sec = 1.0f;
  s.doubler.dbl_lc = 120.0f;
  s.doubler.dbl_hc = 12000.0f;
  s.doubler.dbl_voices[0] = {true, -6.0f, -0.6f, 18.0f, 8.0f, 0.3f, 0.4f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
  s.doubler.dbl_voices[1] = {true, -6.0f, 0.6f, 26.0f, -8.0f, 0.3f, 0.5f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
  s.reverb.rev_mix = 0.3f;
  s.reverb.rev_sec = 1.0f;
  s.reverb.rev_size = 0.6f;
  s.reverb.rev_damp = 0.4f;
  s.reverb.rev_pre = 20.0f;
  s.reverb.rev_width = 1.0f;
  s.reverb.rev_lc = 200.0f;
  s.reverb.rev_hc = 9000.0f;
  s.sec_pan[kavo::dsp::kSecTone] = 0.3f;
  s.sec_width[kavo::dsp::kSecFx] = 1.5f;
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

// What listening costs: the voice analyzer fed from the main input (tap 1)
// against tap 0, with the shared record present and nothing else monitored.
void engine_analysis_tap(benchmark::State& state) {
  auto built = new_engine(kModeStudio, 0, 48000.0f);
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

}  // namespace

BENCHMARK_MAIN();
