/*
 * Drives the dynamics section one sample at a time and checks its audio, its meters and its state.
 * The first tests send whole signals through run, which opens a meter block, ticks each pair and
 * collects the output; state stays in the caller's DynState, so a scenario that must start clean
 * builds a new one. The later tests compare two ways to the same result: rested against ticked,
 * prepared once per block against settings read per sample, and stretches against single ticks.
 * The last two allow no rounding difference, so even a reordered float operation can fail them.
 */
#include "kavo/sections/dynamics/dynamics_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "dyn_fixture.h"
#include "tests/kavo/sections/rest_vs_ticks.h"

namespace kavo::sections::dynamics {
namespace {

using settings::Settings;
using testing::dyn_defaults;
using testing::kFs;

// Output of one pass. meters is the state of the block open at the end, while the max_ fields are
// gathered over the full pass from what each tick returned.
struct Pass {
  std::vector<float> l, r;
  DynBlockMeters meters{};
  float max_in = 0.0f, max_comp1 = 0.0f, max_deess = 0.0f;
};

Pass run(DynState& d, const Settings& s, const std::vector<float>& l, const std::vector<float>& r, bool stereo,
         std::size_t block = 0) {
  // With block 0 the pass is one meter block, so meters cover all of it; otherwise a new block
  // opens every block samples and meters describe the last one. d is not reset, and r must be at
  // least as long as l.
  Pass out;
  dynamics_begin_block(d);
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (block != 0 && i % block == 0) dynamics_begin_block(d);
    const DynOut o = dynamics_tick(d, s.dynamics, l[i], r[i], stereo);
    out.l.push_back(o.l);
    out.r.push_back(o.r);
    out.max_in = std::max(out.max_in, o.in_abs);
    out.max_comp1 = std::max(out.max_comp1, o.comp1_gr);
    out.max_deess = std::max(out.max_deess, o.deess_gr);
  }
  out.meters = d.block;
  return out;
}

Pass run_mono(DynState& d, const Settings& s, const std::vector<float>& x) { return run(d, s, x, x, false); }

TEST(DynamicsSection, SwitchedOffPassesThePairBitForBit) {
  DynState d = new_dyn_state(kFs);
  const auto l = ct_test::lcg_noise(2000, 0.8f, 3), r = ct_test::lcg_noise(2000, 0.8f, 4);
  struct Case {
    const char* name;
    void (*set)(Settings&);
  };
  const Case cases[] = {
      {"all off", [](Settings&) {}},
      // The multiband belongs to the compressor block: with dyn_on off it does not run.
      {"multiband without dyn_on", [](Settings& s) { s.dynamics.mb_on = true; }},
      {"second compressor without dyn_on", [](Settings& s) { s.dynamics.comp2_on = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s = dyn_defaults();
    c.set(s);
    const Pass o = run(d, s, l, r, true);
    EXPECT_EQ(o.l, l);
    EXPECT_EQ(o.r, r);
    EXPECT_GT(o.max_in, 0.0f) << "the input meter still reads";
  }
  Settings mb = dyn_defaults();
  mb.dynamics.mb_on = true;
  EXPECT_TRUE(dynamics_is_on(mb.dynamics)) << "still counts as on for the section pan and width";
  EXPECT_FALSE(dynamics_is_on(dyn_defaults().dynamics));
}

TEST(DynamicsSection, CompressorsReduceALoudVoice) {
  const auto x = testing::vowel(24000, 0.8f);
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = true;
  DynState d = new_dyn_state(kFs);
  const Pass one = run_mono(d, s, x);
  EXPECT_LT(testing::rms(one.l, 4800), 0.8f * testing::rms(x, 4800));
  EXPECT_GT(one.meters.comp1_gr, 3.0f);
  EXPECT_EQ(one.meters.comp2_gr, 0.0f);
  EXPECT_EQ(one.l, one.r);

  s.dynamics.comp2_on = true;
  DynState d2 = new_dyn_state(kFs);
  const Pass two = run_mono(d2, s, x);
  EXPECT_GT(two.meters.comp2_gr, 0.5f);
  EXPECT_LT(testing::rms(two.l, 4800), testing::rms(one.l, 4800));
}

TEST(DynamicsSection, CompressorMixZeroStillMeters) {
  const auto x = testing::vowel(9600, 0.8f);
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = true;
  s.dynamics.comp_mix = 0.0f;
  DynState d = new_dyn_state(kFs);
  const Pass o = run_mono(d, s, x);
  // At mix 0 the output must be the input itself, without a rounding error from blending, though
  // the detector keeps running for the meter.
  EXPECT_EQ(o.l, x);
  EXPECT_GT(o.meters.comp1_gr, 3.0f);
}

TEST(DynamicsSection, MultibandRunsInTheCompressorBlock) {
  const auto x = testing::vowel(24000, 0.8f);
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = true;
  s.dynamics.comp_thresh = 0.0f;  // compressor idle
  s.dynamics.comp_ratio = 1.0f;
  s.dynamics.mb_on = true;
  DynState d = new_dyn_state(kFs);
  const Pass o = run_mono(d, s, x);
  EXPECT_GT(o.meters.mb_gr[0] + o.meters.mb_gr[1], 1.0f);

  s.dynamics.mb_compare = true;  // compare bypasses the multiband
  DynState d2 = new_dyn_state(kFs);
  const Pass cmp = run_mono(d2, s, x);
  EXPECT_EQ(cmp.meters.mb_gr, (std::array<float, 3>{}));

  s.dynamics.mb_compare = false;
  s.dynamics.mb_solo = 3;  // high band alone
  DynState d3 = new_dyn_state(kFs);
  const Pass solo = run_mono(d3, s, x);
  // The vowel has its formant humps near 700 and 1200 Hz, below the 4000 Hz crossover, so the high
  // band alone holds little of its level.
  EXPECT_LT(testing::rms(solo.l), 0.3f * testing::rms(x));

  s.dynamics.mb_solo = 0;
  DynState d4 = new_dyn_state(kFs);
  const auto all = run_mono(d4, s, x).l;
  s.dynamics.mb_solo = 200;  // an unknown solo byte hears every band
  DynState d5 = new_dyn_state(kFs);
  EXPECT_EQ(run_mono(d5, s, x).l, all);
}

TEST(DynamicsSection, SplitBandThresholdsAndCeiling) {
  const DynState fresh = new_dyn_state(kFs);
  const SplitDeesser& ds = fresh.split;
  struct Case {
    float amount;
    float level;
    float expect_reduction;  // after settling; negative = just above zero
  };
  // A loud 9 kHz tone above a 6.5 kHz band: |x - lb| is nearly the tone.
  const Case cases[] = {
      {0.0005f, 1.0f, 0.0f},  // bypassed
      {1.0f, 1.0f, 18.0f},    // threshold -42 dB: far over, capped at 18 dB
      {0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SplitBand b = fresh.split.bands[0];
    const auto x = ct_test::sine(9000.0f, c.level, 4800, testing::kFs);
    float last_in = 0.0f, last_out = 0.0f;
    for (float v : x) {
      last_in = v;
      // The threshold falls from -12 dB by 30 dB over the amount range. At amount 1 it is -42 dB;
      // a cut of 0.75 dB per dB reaches the 18 dB cap at 24 dB over, and the tone is well beyond
      // that.
      last_out = split_band_tick(b, ds, v, 6500.0f, c.amount, -12.0f - 30.0f * c.amount);
    }
    EXPECT_NEAR(b.reduction, c.expect_reduction, 1e-4f) << c.amount;
    if (c.expect_reduction == 0.0f) { EXPECT_EQ(last_out, last_in); }
  }
}

// The cut follows 0.75 dB per dB over the threshold right up to both of its
// edges: a hair under the threshold nothing, a hair over a little, a hair
// under 24 dB over just under the 18 dB ceiling.
TEST(DynamicsSection, SplitBandCutIsContinuousAtItsEdges) {
  const DynState fresh = new_dyn_state(kFs);
  const SplitDeesser& ds = fresh.split;
  const auto x = ct_test::sine(9000.0f, 0.5f, 4800, testing::kFs);
  // Runs a copy of the fresh band over the tone for 0.1 s, long enough for both envelope and cut
  // to settle, and hands back its state.
  const auto settle = [&](float threshold_db) {
    SplitBand b = fresh.split.bands[0];
    for (float v : x) split_band_tick(b, ds, v, 6500.0f, 0.5f, threshold_db);
    return b;
  };
  // The envelope does not depend on the threshold: find where it ends.
  const double level = 20.0 * std::log10(static_cast<double>(settle(0.0f).env));
  // Lowering the threshold below the settled envelope by one of these values puts the band exactly
  // that far over it. 6 dB over gives 4.5 dB of cut, 0.02 gives 0.015 and 23.98 gives 17.985, so
  // the 2e-3 tolerance still tells the values beside an edge from the edge itself.
  const double overs[] = {-0.02, 0.02, 6.0, 23.98, 24.02, 40.0};
  for (const double over : overs) {
    const SplitBand b = settle(static_cast<float>(level - over));
    EXPECT_NEAR(b.reduction, std::clamp(0.75 * over, 0.0, 18.0), 2e-3) << over;
  }
}

TEST(DynamicsSection, SplitBandCutsSibilanceNotTheVoice) {
  Settings s = dyn_defaults();
  s.dynamics.ds_on = true;
  s.dynamics.deess = 0.6f;
  s.dynamics.deess2 = 0.0f;
  const std::size_t n = 24000;
  const auto voice = testing::vowel(n, 0.3f);
  auto hiss = ct_test::lcg_noise(n, 0.3f, 9);
  // High-pass the hiss a little so it sounds like an "s".
  float prev = 0.0f;
  // The difference of neighbouring samples has no gain at 0 Hz and full gain at 24 kHz. cur keeps
  // the unfiltered sample, because h is overwritten before the next step needs it.
  for (float& h : hiss) {
    const float cur = h;
    h = 0.5f * (h - prev);
    prev = cur;
  }
  DynState d = new_dyn_state(kFs);
  const Pass hiss_out = run_mono(d, s, hiss);
  EXPECT_GT(hiss_out.meters.deess_gr, 3.0f);
  EXPECT_LT(testing::rms(hiss_out.l, 4800), 0.8f * testing::rms(hiss, 4800));

  DynState d2 = new_dyn_state(kFs);
  const Pass voice_out = run_mono(d2, s, voice);
  EXPECT_NEAR(testing::rms(voice_out.l, 4800), testing::rms(voice, 4800), 0.03f * testing::rms(voice, 4800));
}

TEST(DynamicsSection, ListenToTheDeesserOnALowToneIsNearlySilent) {
  for (bool smart : {false, true}) {
    SCOPED_TRACE(smart);
    Settings s = dyn_defaults();
    s.dynamics.ds_on = true;
    s.dynamics.ds_smart = smart;
    // Listen outputs what the de-esser removes. A 200 Hz tone lies far below both bands, so less
    // than 1 percent of it, -40 dB, may come through.
    s.dynamics.ds_listen = true;
    s.dynamics.deess = 0.5f;
    s.dynamics.deess2 = 0.5f;
    const auto x = ct_test::sine(200.0f, 0.5f, 24000, testing::kFs);
    DynState d = new_dyn_state(kFs);
    const Pass o = run_mono(d, s, x);
    EXPECT_LT(testing::rms(o.l, 4800), 0.01f * testing::rms(x, 4800));
  }
}

TEST(DynamicsSection, SmartDeesserCutsItsBandsAndPublishesHeldCuts) {
  Settings s = dyn_defaults();
  s.dynamics.ds_on = true;
  s.dynamics.ds_smart = true;
  s.dynamics.deess = 0.8f;
  s.dynamics.ds_freq = 5000.0f;
  const std::size_t n = 24000;
  auto x = testing::vowel(n, 0.1f);
  const auto ess = ct_test::sine(9000.0f, 0.4f, n, testing::kFs);
  for (std::size_t i = 0; i < n; ++i) x[i] += ess[i];
  DynState d = new_dyn_state(kFs);
  const Pass o = run_mono(d, s, x);
  EXPECT_EQ(d.bank.base_hz, 5000.0f);
  EXPECT_GT(o.meters.deess_gr, 3.0f);
  EXPECT_LE(o.meters.deess_gr, 3.0f + 15.0f * 0.8f + 1e-4f);
  EXPECT_LT(testing::rms(o.l, 4800), testing::rms(x, 4800));

  // Taking the published values copies the held peaks out first and then decays them by 0.92, so
  // the copy in p is larger than what the bank keeps.
  const DynPublished p = dynamics_take_published(d);
  EXPECT_EQ(p.deesser_hz, d.bank.band_hz);
  EXPECT_EQ(p.smooth_hz, d.smooth.centre);
  float held = 0.0f;
  for (std::size_t i = 0; i < dsp::kDeesserBands; ++i) {
    held = std::max(held, p.deesser_cut[i]);
    EXPECT_NEAR(d.bank.cut_peak[i], 0.92f * p.deesser_cut[i], 1e-6f) << "held cuts decay after publication";
  }
  EXPECT_NEAR(held, o.meters.deess_gr, 0.5f);
}

// The smart de-esser written out literally, one logarithm per band and sample.
float reference_smart(dsp::DeesserBank& b, float x, float a) {
  // O is the offset against the body level, K the slope and C the cap. With a = 0.5 they are -12
  // dB, 0.7 and 10.5 dB, so a band 6 dB below the body gets (-6 + 12) * 0.7 = 4.2 dB of cut.
  const float O = -4.0f - 16.0f * a, K = 0.5f + 0.4f * a, C = 3.0f + 15.0f * a;
  b.lp += (x - b.lp) * b.lp_coeff;
  const float alp = std::fabs(b.lp);
  // Envelopes and cuts share one form, target + (state - target) * coefficient: a coefficient near
  // 1 moves slowly, and the choice between the two depends on whether the target lies above the
  // state.
  b.body_env = alp + (b.body_env - alp) * (alp > b.body_env ? b.det_attack : b.det_release);
  const float body = 20.0f * std::log10(std::max(b.body_env, 1e-7f));
  ++b.counter;
  float z = x;
  for (std::size_t i = 0; i < dsp::kDeesserBands; ++i) {
    // The detectors hear the unprocessed x, so a cut in one band does not lower what the next
    // detector measures.
    const float d = std::fabs(dsp::biquad_tick(b.detectors[i], x));
    b.env[i] = d + (b.env[i] - d) * (d > b.env[i] ? b.det_attack : b.det_release);
    float t = 0.0f;
    if (a > 0.001f && b.env[i] > 1e-5f)
      t = std::clamp((20.0f * std::log10(std::max(b.env[i], 1e-7f)) - body - O) * K, 0.0f, C);
    b.cut[i] = t + (b.cut[i] - t) * (t > b.cut[i] ? b.cut_attack : b.cut_release);
    // A filter is redesigned on multiples of 16 samples, and then only if its cut has moved by
    // more than 0.05 dB. The section has to keep the same rhythm, or its output drifts from this
    // reference between redesigns.
    if (b.counter % 16 == 0 && std::fabs(b.cut[i] - b.designed_cut[i]) > 0.05f) {
      b.designed_cut[i] = b.cut[i];
      dsp::design_deesser_cut(b, i, b.cut[i]);
    }
    // The cut filters run in series, each fed by the one before, and tick even with no cut so
    // their state follows the signal.
    z = dsp::biquad_tick(b.cuts[i], z);
  }
  return z;
}

TEST(DynamicsSection, SmartDeesserMatchesItsLiteralFormula) {
  for (float amount : {0.1f, 0.5f, 1.0f}) {
    SCOPED_TRACE(amount);
    Settings s = dyn_defaults();
    s.dynamics.ds_on = s.dynamics.ds_smart = true;
    s.dynamics.deess = amount;
    s.dynamics.ds_freq = 4000.0f;
    const std::size_t n = 24000;
    auto x = testing::vowel(n, 0.2f);
    const auto hiss = ct_test::lcg_noise(n, 0.2f, 77);
    for (std::size_t i = 0; i < n; ++i) x[i] += (i / 4000) % 2 == 1 ? hiss[i] : 0.0f;
    DynState d = new_dyn_state(kFs);
    // The reference bank is not retuned, so the comparison relies on 4000 Hz, the ds_freq set
    // above, being the tuning of a new bank.
    dsp::DeesserBank ref = dsp::new_deesser_bank(kFs);
    float worst = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
      const float got = dynamics_tick(d, s.dynamics, x[i], x[i], false).l;
      worst = std::max(worst, std::fabs(got - reference_smart(ref, x[i], amount)));
    }
    EXPECT_LT(worst, 1e-4f);
    EXPECT_GT(*std::max_element(d.bank.cut_peak.begin(), d.bank.cut_peak.end()), 0.5f) << "the hiss was cut";
  }
}

TEST(DynamicsSection, SmoothListenWithAmountZeroIsSilent) {
  Settings s = dyn_defaults();
  s.dynamics.sm_on = true;
  s.dynamics.sm_listen = true;
  s.dynamics.sm.amount = 0.0f;
  const auto x = testing::vowel(9600, 0.5f);
  DynState d = new_dyn_state(kFs);
  const Pass o = run_mono(d, s, x);
  EXPECT_LT(testing::rms(o.l), 1e-4f);
}

TEST(DynamicsSection, ANonFiniteSmoothResultPassesTheSampleUnchanged) {
  Settings s = dyn_defaults();
  s.dynamics.sm_on = true;
  DynState d = new_dyn_state(kFs);
  run_mono(d, s, testing::vowel(4800, 0.5f));
  // Planting infinity in a filter's state makes the next result non-finite from a finite input.
  // The section has to fall back to the input sample and restart SMOOTH, or the bad state would
  // stay in the filter.
  d.smooth.filters[7].s1 = std::numeric_limits<float>::infinity();
  const DynOut o = dynamics_tick(d, s.dynamics, 0.125f, 0.125f, false);
  EXPECT_EQ(o.l, 0.125f);
  EXPECT_EQ(d.smooth.ring_pos, 0u) << "SMOOTH started over";
  // In listen mode the fallback is 0 instead of the input, because listening plays the removed
  // part.
  s.dynamics.sm_listen = true;
  d.smooth.filters[7].s1 = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(dynamics_tick(d, s.dynamics, 0.125f, 0.125f, false).l, 0.0f) << "nothing removed";
}

TEST(DynamicsSection, StereoKeepsTheSideAndProcessesTheMid) {
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = true;
  s.dynamics.ds_on = true;
  const auto l = testing::vowel(9600, 0.7f);
  auto r = l;
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = 0.5f * l[i] + 0.05f * std::sin(0.05f * float(i));
  DynState d = new_dyn_state(kFs);
  const Pass o = run(d, s, l, r, true);
  // Only the mid is changed, so l - r must survive. For 0.6 and 0.2 the mid is 0.4 and the side
  // 0.2; a mid cut to 0.3 gives 0.5 and 0.1, still 0.4 apart.
  for (std::size_t i = 0; i < l.size(); ++i) ASSERT_NEAR(o.l[i] - o.r[i], l[i] - r[i], 1e-5f) << i;
  EXPECT_GT(o.meters.comp1_gr, 1.0f);
}

TEST(DynamicsSection, NonFiniteInputGivesFiniteOutputAndRecovers) {
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on = true;
  // 3e38 is finite, but squaring it or adding two of them overflows, so a plain test for finite
  // input does not catch it.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 3e38f};
  for (bool smart : {false, true}) {
    s.dynamics.ds_smart = smart;
    DynState d = new_dyn_state(kFs);
    const auto x = testing::vowel(6000, 0.5f);
    for (std::size_t i = 0; i < x.size(); ++i) {
      // A bad value enters at samples 7, 507, 1007 and so on, twelve times in 6000 samples, so
      // each of the four occurs three times.
      const float in = i % 500 == 7 ? bad[(i / 500) % 4] : x[i];
      for (bool stereo : {false, true}) {
        // One state is ticked first in mono and then in stereo for the same index. In stereo the
        // right side stays good, which checks that one bad side does not spoil the pair.
        const DynOut o = dynamics_tick(d, s.dynamics, in, stereo ? x[i] : in, stereo);
        ASSERT_TRUE(std::isfinite(o.l) && std::isfinite(o.r)) << i;
      }
    }
    const Pass after = run_mono(d, s, testing::vowel(4800, 0.5f));
    EXPECT_GT(testing::rms(after.l, 2400), 0.01f) << "the section still passes the voice";
  }
  Settings off = dyn_defaults();
  DynState d = new_dyn_state(kFs);
  // With the section off, a non-finite side becomes 0 while the good side passes through as it
  // was.
  const DynOut o = dynamics_tick(d, off.dynamics, std::numeric_limits<float>::quiet_NaN(), 0.5f, true);
  EXPECT_EQ(o.l, 0.0f);
  EXPECT_EQ(o.r, 0.5f);
}

TEST(DynamicsSection, ResultDoesNotDependOnBlockSize) {
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on =
      s.dynamics.ds_smart = true;
  const auto x = testing::vowel(12000, 0.6f);
  std::vector<std::vector<float>> outs;
  for (std::size_t block : {1u, 64u, 1000u, 2048u}) {
    DynState d = new_dyn_state(kFs);
    // Opening a block may clear meters but must not touch the audio path, so blocks of 1 and of
    // 2048 samples give identical output.
    outs.push_back(run(d, s, x, x, false, block).l);
  }
  for (std::size_t k = 1; k < outs.size(); ++k) EXPECT_EQ(outs[k], outs[0]);
}

TEST(DynamicsSection, BlockMetersStartOverEachBlock) {
  Settings s = dyn_defaults();
  s.dynamics.dyn_on = s.dynamics.ds_on = true;
  DynState d = new_dyn_state(kFs);
  run_mono(d, s, testing::vowel(9600, 0.8f));
  EXPECT_GT(d.block.comp1_gr, 0.0f);
  dynamics_begin_block(d);
  EXPECT_EQ(d.block.comp1_gr, 0.0f);
  EXPECT_EQ(d.block.deess_gr, 0.0f);
  EXPECT_EQ(d.block.in_peak, 0.0f);

  // The reset state is the built one.
  dynamics_reset(d);
  const DynState fresh = new_dyn_state(kFs);
  const auto x = testing::vowel(4800, 0.8f);
  DynState f2 = new_dyn_state(kFs);
  EXPECT_EQ(run_mono(d, s, x).l, run_mono(f2, s, x).l);
  EXPECT_EQ(fresh.split.bands[0].last_hz, 0.0f);
}

// Switched off, the section may rest: the compressors, smooth and de-esser
// must come back as the off ticks left them, and the input level must still
// reach its history channel and the block peak.
TEST(DynamicsSection, RestingStandsForOffTicks) {
  struct Case {
    const char* name;
    void (*on)(settings::DynamicsSettings&);
  };
  const Case cases[] = {
      {"compressors, multiband and split de-esser",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = d.comp2_on = d.mb_on = d.ds_on = true;
         d.deess2 = 0.4f;
       }},
      {"smooth and smart de-esser", [](settings::DynamicsSettings& d) { d.sm_on = d.ds_on = d.ds_smart = true; }},
  };
  const std::vector<sections::testing::RestBlock> blocks = {
      {700, true, false}, {512, false, false}, {33, false, true}, {1, false, false},
      {512, false, true}, {900, true, false},  {300, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings on = dyn_defaults();
    c.on(on.dynamics);
    const Settings off = dyn_defaults();
    // Both states start equal and take the same blocks; the helper holds the rested one against
    // the one that ticked through.
    DynState ticked = new_dyn_state(kFs), rested = new_dyn_state(kFs);
    sections::testing::expect_rest_matches_ticks<DynState>(
        ticked, rested, [&](DynState& d, bool is_on) { d.prepare(DynState::slice(is_on ? on : off)); }, blocks, 0.6f);
  }
}

// The chain's tick takes what the plan fixes (the first compressor's
// character and times, the de-esser bands' tuning) once per block; it must
// still give what the literal per-sample procedure gives, sample for sample,
// across a reset (after which the bands tune as from fresh, even to a
// frequency within a hertz of the old one) and a sample far beyond full
// scale.
TEST(DynamicsSection, ChainTickMatchesThePerSampleProcedure) {
  struct Case {
    const char* name;
    void (*set)(settings::DynamicsSettings&);
  };
  const Case cases[] = {
      {"compressor and split de-esser",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = d.ds_on = true;
         d.deess2 = 0.5f;
       }},
      {"everything but the smart de-esser",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = d.comp2_on = d.mb_on = d.sm_on = d.ds_on = true;
         d.comp2_kind = dsp::kCompOpto;
       }},
      {"compressor and smart de-esser", [](settings::DynamicsSettings& d) { d.dyn_on = d.ds_on = d.ds_smart = true; }},
  };
  const auto l = ct_test::lcg_noise(3000, 0.9f, 11), r = ct_test::lcg_noise(3000, 0.9f, 12);
  for (const Case& c : cases) {
    for (unsigned kind = 0; kind < dsp::kCompKindCount; ++kind) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << dsp::comp_kind_name(kind));
      Settings a = dyn_defaults();
      c.set(a.dynamics);
      a.dynamics.comp_kind = kind;
      a.dynamics.sc_hpf = 80.0f;
      Settings b = a;  // after the reset: the bands move by less than a hertz
      b.dynamics.ds_freq += 0.5f;
      b.dynamics.ds_freq2 -= 0.5f;
      b.dynamics.comp_attack = 1.0f;

      DynState chain = new_dyn_state(kFs), literal = new_dyn_state(kFs);
      SectionMeters meters{};
      std::array<float, dsp::hist::kCount> frame{};
      SectionTaps taps;
      taps.frame = frame.data();
      taps.meters = &meters;
      const TickContext ctx;
      const std::size_t reset_at = 1200, blow_at = 2100, block = 256;
      for (std::size_t i = 0; i < l.size(); ++i) {
        if (i == reset_at) {
          chain.reset();
          dynamics_reset(literal);
        }
        const Settings& s = i < reset_at ? a : b;
        // The literal side sees the new settings at sample 1200 itself, which is not a multiple of
        // 256. Without the extra prepare the chain would keep the old ones until 1280 and the
        // outputs would part.
        if (i % block == 0 || i == reset_at) chain.prepare(DynState::slice(s));
        const float xl = i == blow_at ? 3e38f : l[i], xr = i == blow_at ? 3e38f : r[i];
        ChainSample x;
        x.l = xl;
        x.r = xr;
        x.stereo = true;
        chain.tick(x, ctx, taps);
        const DynOut o = dynamics_tick(literal, s.dynamics, xl, xr, true);
        ASSERT_EQ(x.l, o.l) << "sample " << i;
        ASSERT_EQ(x.r, o.r) << "sample " << i;
        ASSERT_EQ(chain.comp1.gr_db, literal.comp1.gr_db) << "sample " << i;
      }
    }
  }
}

}  // namespace
}  // namespace kavo::sections::dynamics

namespace kavo::sections::dynamics {
namespace {

// The chain's stretch entry stands for the ticks of its samples: the same
// pair out, history frame, block meters and states, for plans it takes
// through its passes (every character but Feedback, without the second
// compressor, the multiband, SMOOTH or the smart de-esser) and plans it does
// not; for stretches shorter and longer than a pass, across a reset, and with
// samples that are not finite or so far beyond full scale that the states
// start over.  Its plain and wide builds must agree as well.
TEST(DynamicsSection, StretchMatchesItsTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::DynamicsSettings&);
  };
  const Case cases[] = {
      {"compressor and de-esser", [](settings::DynamicsSettings& d) { d.dyn_on = d.ds_on = true; }},
      {"compressor without sidechain filter or makeup",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = true;
         d.sc_hpf = 0.0f;
         d.comp_makeup = 0.0f;
       }},
      {"de-esser alone, both bands, listening",
       [](settings::DynamicsSettings& d) {
         d.ds_on = d.ds_listen = true;
         d.deess2 = 0.5f;
       }},
      {"mixes, first band bypassed",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = d.ds_on = true;
         d.comp_mix = 0.6f;
         d.ds_mix = 0.7f;
         d.deess = 0.0005f;
         d.deess2 = 0.8f;
         d.ds_freq2 = 3000.0f;
       }},
      {"second compressor",
       [](settings::DynamicsSettings& d) {
         d.dyn_on = d.comp2_on = d.ds_on = true;
         d.comp2_kind = dsp::kCompClean;
       }},
      {"multiband, smooth and smart de-esser",
       [](settings::DynamicsSettings& d) { d.dyn_on = d.mb_on = d.sm_on = d.ds_on = d.ds_smart = true; }},
  };
  constexpr std::size_t kLen = 8000, kBlock = 700;
  std::vector<float> l = ct_test::lcg_noise(kLen, 0.9f, 21), r = ct_test::lcg_noise(kLen, 0.9f, 22);
  for (std::size_t i = 0; i < kLen; ++i) {
    // Loud, then quiet for long enough that the de-esser's cut lets go and
    // the compressor's reduction has gone.
    const float level = i < 3000 ? 1.0f : 0.003f;
    l[i] *= level;
    r[i] *= level;
  }
  // The mode flips every 250 samples, stereo first. Sample 900 falls in a mono run (900 / 250 = 3)
  // and 1100 in a stereo one (1100 / 250 = 4), so the bad values meet both modes.
  const auto stereo = [](std::size_t i) { return (i / 250) % 2 == 0; };
  l[900] = std::numeric_limits<float>::quiet_NaN();
  r[1100] = std::numeric_limits<float>::infinity();
  // Quiet and mono, so the makeup takes them past the largest float: a run
  // across the ends of stretches, the 128th sample of a 200-sample stretch
  // and one more.
  std::vector<std::size_t> blown = {7264, 7800};
  for (std::size_t at = 6760; at <= 6850; ++at) blown.push_back(at);
  for (std::size_t at : blown) {
    // Guards the choice of indices: if the mode pattern changed, the samples might no longer be
    // mono and the test would silently cover something else. 3e38 is under the largest float,
    // about 3.4e38, so a gain above 1.14 is enough to overflow.
    ASSERT_FALSE(stereo(at));
    l[at] = at % 2 == 0 ? 3e38f : -3e38f;
    r[at] = 0.0f;
  }
  // Within a block the stretches start at 0, 1, 8, 72, 137, 337, 340 and so on. Sample 7264 is
  // offset 264 of its block, the 128th of the stretch that starts at 137. Changing these lengths
  // moves the blown samples away from the edges they aim at.
  const std::size_t stretches[] = {1, 7, 64, 65, 200, 3, 130};
  // Where the wide build is not available this is false, and the third copy runs the plain one
  // again, so the comparison still holds.
  const bool wide = dynamics_wide_available();

  for (const Case& c : cases) {
    for (unsigned kind = 0; kind < dsp::kCompKindCount; ++kind) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << dsp::comp_kind_name(kind));
      Settings a = dyn_defaults();
      // Set before the case's own changes, so a case can turn makeup or the sidechain filter off
      // again.
      a.dynamics.comp_makeup = 3.0f;
      a.dynamics.sc_hpf = 80.0f;
      c.set(a.dynamics);
      a.dynamics.comp_kind = kind;
      Settings b = a;  // the next blocks move the times, the threshold and a band
      b.dynamics.comp_attack = 1.0f;
      b.dynamics.comp_release = 60.0f;
      b.dynamics.comp_thresh -= 6.0f;
      b.dynamics.ds_freq += 0.5f;

      // taps is made from the sink, and members are initialised in the order they are declared, so
      // sink has to stand before it.
      struct Copy {
        DynState d = new_dyn_state(kFs);
        sections::testing::RestSink sink;
        SectionTaps taps = sink.taps();
      };
      Copy ticked, plain, wider;
      for (std::size_t start = 0, block = 0; start < kLen; start += kBlock, ++block) {
        const std::size_t n = std::min(kBlock, kLen - start);
        // Blocks 1, 4, 7 and 10 use b. Block 4 is also the one that starts with a reset, so
        // changed settings meet a cleared state there.
        const Settings& s = block % 3 == 1 ? b : a;
        for (Copy* copy : {&ticked, &plain, &wider}) {
          if (block == 4) copy->d.reset();
          copy->d.prepare(DynState::slice(s));
          copy->sink.frame.fill(0.0f);
        }
        std::vector<ChainSample> xs(n);
        for (std::size_t k = 0; k < n; ++k) {
          xs[k].l = l[start + k];
          xs[k].r = r[start + k];
          xs[k].stereo = stereo(start + k);
        }
        std::vector<ChainSample> ys = xs, zs = xs;
        for (ChainSample& x : xs) ticked.d.tick(x, TickContext{}, ticked.taps);
        // The increment adds the length just run and then moves to the next one. len is cut at the
        // block's end, so the stretch starting at 607 in a 700-sample block has 93 samples instead
        // of 200.
        for (std::size_t k = 0, s_i = 0; k < n; k += stretches[s_i++ % std::size(stretches)]) {
          const std::size_t len = std::min(stretches[s_i % std::size(stretches)], n - k);
          dynamics_tick_run(plain.d, ys.data() + k, len, plain.taps, false);
          dynamics_tick_run(wider.d, zs.data() + k, len, wider.taps, wide);
        }
        for (Copy* copy : {&ticked, &plain, &wider}) copy->d.write_meters(copy->taps);
        for (std::size_t k = 0; k < n; ++k) {
          // Bits are compared instead of values, because 0.0 and -0.0 compare equal as floats and
          // a NaN differs even from itself.
          ASSERT_EQ(std::bit_cast<std::uint32_t>(xs[k].l), std::bit_cast<std::uint32_t>(ys[k].l)) << start + k;
          ASSERT_EQ(std::bit_cast<std::uint32_t>(xs[k].r), std::bit_cast<std::uint32_t>(ys[k].r)) << start + k;
          ASSERT_EQ(std::bit_cast<std::uint32_t>(xs[k].l), std::bit_cast<std::uint32_t>(zs[k].l)) << start + k;
          ASSERT_EQ(std::bit_cast<std::uint32_t>(xs[k].r), std::bit_cast<std::uint32_t>(zs[k].r)) << start + k;
        }
        for (const Copy* copy : {&plain, &wider}) {
          ASSERT_EQ(std::memcmp(ticked.sink.frame.data(), copy->sink.frame.data(), sizeof ticked.sink.frame), 0)
              << "history frame, block " << block;
          ASSERT_EQ(std::memcmp(&ticked.sink.meters, &copy->sink.meters, sizeof(SectionMeters)), 0)
              << "meters, block " << block;
          ASSERT_EQ(std::memcmp(&ticked.d.block, &copy->d.block, sizeof(DynBlockMeters)), 0) << "block " << block;
          // The states of the first compressor and the split de-esser are compared byte for byte;
          // a difference in the other stages has to show up through the audio, meters or history
          // frame.
          ASSERT_EQ(std::memcmp(&ticked.d.comp1, &copy->d.comp1, sizeof(dsp::CompressorState)), 0)
              << "first compressor, block " << block;
          ASSERT_EQ(std::memcmp(&ticked.d.split, &copy->d.split, sizeof(SplitDeesser)), 0)
              << "de-esser, block " << block;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavo::sections::dynamics
