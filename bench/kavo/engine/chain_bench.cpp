// Real-time factor of the plug-in's own chain on the generated sung take: 60 s
// at 48 kHz through the engine with the settings the parameters give, in the
// default state, with every section off, and with the voice sections and a
// full rack singing. A fourth run reads the engine's own per-stage CPU figures
// and reports each stage's share of real time.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/core/snapshot.h"
#include "kavo/engine/engine.h"
#include "kavo/params/vocal_params.h"
#include "tools/clap-host/vocal.h"

namespace {

using namespace kavo::engine;
namespace settings = kavo::settings;

constexpr float kRate = 48000.0f;
constexpr double kSeconds = 60.0;

const std::vector<float>& take() {
  static const std::vector<float> v = clihost::generate_vocal(kSeconds, static_cast<std::uint32_t>(kRate));
  return v;
}

enum Setup : std::int64_t { kDefault = 0, kAllOff = 1, kFull = 2 };

Settings setup_settings(Setup which) {
  kavo::params::VocalParams p{false, std::nullopt};
  if (which == kAllOff)
    for (std::string_view id :
         {"c_on", "eq_on", "d_on", "ds_on", "t_on", "e_on", "f_on", "dbl_on", "dly_on", "rev_on", "i_on"})
      if (ctclap::Param* q = p.find(id)) q->set_plain(0.0);
  settings::SettingsFields fields;
  settings::SettingsShared shared;
  Settings s = settings::fill_settings(p, &fields, shared, settings::kAllFree, 120.0);
  if (which == kFull) {
    s.tune.harm_enabled = true;
    for (std::size_t k = 0; k < 7; ++k) {
      s.tune.harm[k] = {true, static_cast<std::int32_t>(k) - 3, 0.0f, 0.5f, false};
      s.harm_delay_ms[k] = 3.0f * static_cast<float>(k);
      s.harm_pan[k] = -0.9f + 0.3f * static_cast<float>(k);
    }
    s.harm_mix = s.harm_sec = 1.0f;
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
    s.rack_on = true;
    s.rack_mix = 0.8f;
    // Chorus, Pitch Shifter, Tremolo, Granular, and two more kinds further down the list.
    constexpr std::array<std::uint64_t, 6> kinds = {27, 14, 22, 31, 5, 9};
    for (std::size_t k = 0; k < kinds.size(); ++k)
      s.rack[k] = settings::SlotSettings{kinds[k], true, 0.7f, 0.5f, 0.5f, 0.3f, 0.6f, 0.5f, 0.5f, 0.0f};
  }
  return s;
}

// Renders the take once per iteration; `probe` turns on the engine's per-stage clock.
void render(benchmark::State& state, DspEngine& e, const Settings& s, std::size_t block,
            std::array<double, kStageSlots>* stage_sum) {
  const std::vector<float>& in = take();
  std::vector<float> l(block), r(block);
  std::size_t blocks = 0;
  for (auto _ : state) {
    double beat = 0.0;
    for (std::size_t off = 0; off < in.size(); off += block) {
      const std::size_t n = std::min(block, in.size() - off);
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(off), n, l.begin());
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(off), n, r.begin());
      engine_process(e, l.data(), r.data(), n, std::nullopt, 120.0, beat, s, true, nullptr);
      beat += static_cast<double>(n) * 2.0 / kRate;
      benchmark::DoNotOptimize(l.data());
      if (stage_sum != nullptr) {
        for (std::size_t k = 0; k < kStageSlots; ++k) (*stage_sum)[k] += e.meters.cpu_meters[1 + k];
        ++blocks;
      }
    }
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * static_cast<double>(in.size()) / kRate;
  state.counters["rtf"] = benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate);
  if (stage_sum != nullptr && blocks > 0)
    for (double& v : *stage_sum) v /= static_cast<double>(blocks);
}

DspEngine engine_or_skip(benchmark::State& state, bool& ok) {
  auto built = new_engine(kModeStudio, 0, kRate);
  ok = built.has_value();
  if (!ok) {
    state.SkipWithError(built.error().c_str());
    return {};
  }
  return std::move(*built);
}

// setup: 0 the default chain, 1 every section off, 2 the default chain with seven
// harmony voices, the arpeggiator and six rack slots.
void chain_rtf(benchmark::State& state) {
  bool ok = false;
  DspEngine e = engine_or_skip(state, ok);
  if (!ok) return;
  e.stems_wanted = true;
  render(state, e, setup_settings(static_cast<Setup>(state.range(0))), static_cast<std::size_t>(state.range(1)),
         nullptr);
}
BENCHMARK(chain_rtf)
    ->ArgNames({"setup", "block"})
    ->Args({kDefault, 512})
    ->Args({kAllOff, 512})
    ->Args({kFull, 512})
    ->Args({kDefault, 64})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The engine's own per-stage CPU figures (percent of real time, averaged over the
// take) of each setup, one counter per stage.
void chain_stages(benchmark::State& state) {
  bool ok = false;
  DspEngine e = engine_or_skip(state, ok);
  if (!ok) return;
  Settings s = setup_settings(static_cast<Setup>(state.range(0)));
  s.cpu_probe = true;
  std::array<double, kStageSlots> sum{};
  render(state, e, s, 512, &sum);
  static constexpr std::array<const char*, kStageSlots> names = {"clean%", "eq%",    "dyn%",    "tune%", "tone%", "fx%",
                                                                 "rack%",  "space%", "imager%", "out%",  "arp%"};
  for (std::size_t k = 0; k < kStageSlots; ++k)
    if (k != kChainOutSlot) state.counters[names[k]] = sum[k];
}
BENCHMARK(chain_stages)
    ->ArgNames({"setup"})
    ->Arg(kDefault)
    ->Arg(kAllOff)
    ->Arg(kFull)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
