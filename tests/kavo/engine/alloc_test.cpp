// The block processing runs on the audio thread: it must not touch the heap.
// This program replaces the global allocation functions and counts the calls
// made while a window is open.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "chain_setups.h"
#include "engine_fixture.h"

namespace kavo::engine {
namespace {

using Window = ct_test::AllocationWindow;

TEST(EngineAllocation, ProcessingAllocatesNothing) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  for (std::size_t j = 0; j < 4; ++j) e.copy_settings[j] = testing::quiet_settings();
  e.copy_places[1][0] = dsp::kSecEq;
  e.copy_places[2][3] = kPlaceChainEnd;
  // Copies that work and mix back under their options, and a section's own options.
  testing::all_sections_working(*e.copy_settings[1]);
  e.copy_places[1][2] = dsp::kSecEq;
  e.copy_options[1][0].parallel = true;
  e.copy_options[1][0].follow = 5;
  e.copy_options[1][2].auto_match = true;

  // Switches that change the delays and paths from block to block.
  std::vector<Settings> variants(6, testing::quiet_settings());
  variants[1].eq.eq_linear = true;
  variants[1].restore.noise = true;
  variants[2].arp.on = true;
  variants[2].tone.os_tone = 3;
  variants[2].order = {0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10};
  variants[3].lim_on = variants[3].clip_on = true;
  variants[3].cpu_probe = true;
  variants[3].auto_loud = -14.0f;
  variants[4].doubler.dbl_motion = 2;
  variants[4].harm_motion = 3;
  variants[4].fx_tempo = 90.0;
  variants[5].mix = 0.4f;
  variants[5].bypass = true;
  variants[5].stage_opts[dsp::kSecEq].parallel = true;
  variants[5].stage_opts[dsp::kSecEq].follow = 3;
  // All seven harmony voices placed and moving, the arpeggiator playing four voices, and
  // the stems collected for the host.
  Settings voices = testing::quiet_settings();
  voices.tune.enabled = voices.tune.harm_enabled = true;
  voices.tune.amount = 1.0f;
  voices.tune.speed = 50.0f;
  for (std::size_t k = 0; k < 7; ++k) {
    voices.tune.harm[k] = {true, static_cast<std::int32_t>(k) - 3, 0.5f, 0.7f, std::nullopt};
    voices.harm_delay_ms[k] = 5.0f * static_cast<float>(k);
  }
  voices.harm_mix = voices.harm_sec = 1.0f;
  voices.harm_3d = true;
  voices.harm_motion = 2;
  voices.harm_tone = 0.5f;
  voices.harm_dist = 0.5f;
  voices.harm_glue = 0.5f;
  voices.arp.on = true;
  voices.arp.voices = 4;
  voices.arp.mix = 0.6f;
  voices.arp.rate = 13;
  voices.arp.source = 1;
  voices.arp.octave = 3;
  voices.arp.gate = 0.5f;
  voices.arp.n_steps = 16;
  for (auto& st : voices.arp.steps) st = {true, 0.8f, 0, 0, false, false};
  variants.push_back(voices);
  voices.order = {0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10};  // HARMONY on its own tracker
  voices.arp.engine = 1;                                      // "Chop"
  variants.push_back(voices);
  e.stems_wanted = true;

  // Every wired section working at once.
  Settings busy = testing::quiet_settings();
  testing::all_sections_working(busy);
  variants.push_back(busy);
  busy.eq.eq_linear = true;
  busy.tone.os_tone = busy.fx.os_fx = 3;
  variants.push_back(busy);
  // The plug-in's default chain, every section off, and the default chain with the
  // voices and six rack slots.
  for (auto setup : {testing::Setup::standard, testing::Setup::all_off, testing::Setup::voices})
    variants.push_back(testing::setup_settings(setup));

  std::vector<float> l(5000), r(5000), sl(5000, 0.1f), sr(5000, 0.1f);
  for (std::size_t i = 0; i < l.size(); ++i) l[i] = r[i] = 0.3f * std::sin(0.01f * static_cast<float>(i));
  // The editor watches, taps a stage and asks for the voice analysis.
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  shared->tap_slot.store(4);
  analysis::set_analysis_tap(*shared, analysis::AnalysisTap::main_input);
  analysis::request_analysis(*shared);

  std::size_t total = 0;
  for (int round = 0; round < 3; ++round) {
    for (const Settings& s : variants) {
      for (std::size_t n : {std::size_t{5000}, std::size_t{64}, std::size_t{1}, std::size_t{0}}) {
        Window w;
        engine_process(e, l.data(), r.data(), n, Sidechain{sl.data(), sr.data()}, 120.0, 1.0, s, true,
                       round == 1 ? nullptr : shared.get());
        total += w.count();
        if (w.count() != 0) ADD_FAILURE() << "variant " << (&s - variants.data()) << " n " << n << " round " << round;
      }
    }
  }
  // And while asleep.
  for (int k = 0; k < 40; ++k) {
    std::fill(l.begin(), l.end(), 0.0f);
    std::fill(r.begin(), r.end(), 0.0f);
    Window w;
    engine_process(e, l.data(), r.data(), 2048, std::nullopt, 120.0, 0.0, variants[0], false, shared.get());
    total += w.count();
  }
  EXPECT_TRUE(e.asleep);
  EXPECT_GT(shared->analysis_count.load(), 0u);
  EXPECT_EQ(total, 0u);
}

}  // namespace
}  // namespace kavo::engine
