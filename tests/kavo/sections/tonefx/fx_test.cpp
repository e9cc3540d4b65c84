/*
 * Drives FxSection the way an audio callback would: prepare takes the settings at a block start,
 * tick takes one sample pair, and the result is compared with a reference. At rest that reference
 * is the input moved by delay(), which is 16 or 24 samples in modes 0 to 2 and none in modes 3 and
 * 4. Tests that look at a single effect use mode 3, where input and output share an index. The
 * section keeps its state between calls, so a test that needs a fresh start creates a new section
 * or calls reset.
 */
#include "kavo/sections/tonefx/fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "rig.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections {
namespace {

using namespace rig;
using settings::Settings;

// FX on, fully wet, every effect at rest.
Settings quiet_fx() {
  Settings s{};
  s.fx.fx_on = true;
  s.fx.fx_mix = 1.0f;
  s.fx.dist_type = dsp::kDistOff;
  s.fx.dist_type2 = dsp::kDistOff;
  s.fx.dist_tone = 8000.0f;
  s.fx.os_fx = 2;
  return s;
}

// Each tick adds one entry to every vector, so entry i belongs to input sample i and the section's
// latency shows up as a plain index lag.
struct Trace {
  std::vector<float> l, r, dry_l, dry_r;
  std::vector<bool> stereo;
};

// Without r the left signal feeds both inputs and the stereo flag is false. The index restarts at
// 0 on each call, so the first sample is preceded by a prepare with the new settings, while f
// keeps its state from earlier calls.
Trace run(FxSection& f, const Settings& s, const std::vector<float>& l, const std::vector<float>* r = nullptr,
          std::size_t block = 64) {
  Trace o;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i % block == 0) f.prepare(s.fx, s.oversample);
    const SectionOut y = f.tick(l[i], r ? (*r)[i] : l[i], r != nullptr);
    o.l.push_back(y.l);
    o.r.push_back(y.r);
    o.dry_l.push_back(y.dry_l);
    o.dry_r.push_back(y.dry_r);
    o.stereo.push_back(y.stereo);
  }
  return o;
}

TEST(FxSection, OffTypesAndNoMixesAreAPureDelay) {
  struct Case {
    unsigned mode;
    std::uint8_t os_fx;
    bool on;
    std::size_t delay;
  };
  // Switching the section off keeps its delay, so toggling it cannot shift the signal in time.
  // Modes 3 and 4 have no delay even when os_fx asks for 4x, as the row {3, 3, true, 0} shows.
  const Case cases[] = {{0, 2, true, 16}, {1, 1, true, 16}, {2, 0, false, 16},
                        {0, 3, true, 24}, {3, 3, true, 0},  {4, 2, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " os_fx " << int(c.os_fx) << " on " << c.on);
    FxSection f = FxSection::create(kFs, c.mode);
    Settings s = quiet_fx();
    s.fx.fx_on = c.on;
    s.fx.os_fx = c.os_fx;
    const auto l = vowel(1500);
    const auto r = ct_test::lcg_noise(1500, 0.2f, kNoiseSeed);
    const Trace o = run(f, s, l, &r);
    EXPECT_EQ(f.delay(), c.delay);
    // The comparison starts at the lag itself, so the samples put out before the first input
    // arrives are not looked at.
    EXPECT_LT(max_diff_lagged(o.l, l, c.delay, 0), 1e-6f);
    EXPECT_LT(max_diff_lagged(o.r, r, c.delay, 0), 1e-6f);
    // This is exact equality: at rest the wet output has to be the very same floats as the dry
    // one, not just close to them.
    EXPECT_EQ(o.l, o.dry_l);
    EXPECT_TRUE(o.stereo.back());
  }
}

TEST(FxSection, MonoInputTurnsStereoOnlyWhenOn) {
  for (bool on : {false, true}) {
    FxSection f = FxSection::create(kFs, 0);
    Settings s = quiet_fx();
    s.fx.fx_on = on;
    // The chorus is up in both passes, so the flag must follow fx_on and not the chorus setting
    // alone.
    s.fx.chorus_mix = 0.5f;
    const Trace o = run(f, s, vowel(400));
    EXPECT_EQ(o.stereo.back(), on);
    if (!on) { EXPECT_EQ(o.l, o.r); }
  }
}

TEST(FxSection, MixZeroGivesTheDryMidPlusSide) {
  FxSection f = FxSection::create(kFs, 0);
  // Each effect is turned up while the mix is 0, so any leak from the wet path into the output
  // would show. The two channels differ, which means both mid and side must come back intact.
  Settings s = quiet_fx();
  s.fx.dist_type = dsp::kDistFuzz;
  s.fx.dist_mix = 1.0f;
  s.fx.dist_drive = 1.0f;
  s.fx.lofi = 0.7f;
  s.fx.chorus_mix = s.fx.ens_mix = s.fx.phaser_mix = 1.0f;
  s.fx.chorus_rate = s.fx.ens_rate = s.fx.phaser_rate = 1.0f;
  s.fx.fx_mix = 0.0f;
  const auto l = vowel(3000);
  const auto r = ct_test::lcg_noise(3000, 0.1f, kNoiseSeed);
  const Trace o = run(f, s, l, &r);
  EXPECT_LT(max_diff_lagged(o.l, l, 16, 0), 1e-6f);
  EXPECT_LT(max_diff_lagged(o.r, r, 16, 0), 1e-6f);
}

// The oversampled distortion must line up with the dry path it fades
// against: at low level it is linear, so it matches the base-rate section's
// result moved by exactly the section's delay.
TEST(FxSection, DistortionPathIsAlignedWithTheDryPath) {
  struct Case {
    std::uint8_t os_fx;
    std::size_t delay;
  };
  for (const Case c : {Case{1, 16}, Case{2, 16}, Case{3, 24}}) {
    SCOPED_TRACE(int(c.os_fx));
    Settings s = quiet_fx();
    s.fx.os_fx = c.os_fx;
    s.fx.dist_type = dsp::kDistHardClip;
    s.fx.dist_mix = 0.6f;
    s.fx.dist_drive = 0.2f;
    s.fx.fx_mix = 0.5f;
    const auto x = ct_test::sine_f32(1500.0f, 0.005f, 8000, kFs);
    // Mode 3 runs the same settings at the base rate without delay, so it serves as the reference
    // for the oversampled section.
    FxSection base = FxSection::create(kFs, 3), os = FxSection::create(kFs, 0);
    const Trace want = run(base, s, x);
    const Trace got = run(os, s, x);
    EXPECT_EQ(os.delay(), c.delay);
    const float amp = 0.005f;
    // The rates' filters differ a little; a sample off differs far more.
    const float at = max_diff_lagged(got.l, want.l, c.delay, 6000);
    EXPECT_LT(at, 0.08f * amp);
    // At 1500 Hz a period is 32 samples, so a shift by one sample changes the sine by up to 2 *
    // sin(pi / 32), about 0.2 of its amplitude. The match is held to 0.08, and both neighbouring
    // lags must be at least twice as bad as the right one.
    EXPECT_LT(2.0f * at, max_diff_lagged(got.l, want.l, c.delay + 1, 6000));
    EXPECT_LT(2.0f * at, max_diff_lagged(got.l, want.l, c.delay - 1, 6000));
  }
}

TEST(FxSection, DistortionFadesInAfterWarmUpAndOutAfterHold) {
  FxSection f = FxSection::create(kFs, 0);
  Settings s = quiet_fx();
  const auto x = vowel(12000);
  std::size_t i = 0;
  // These 500 samples run at rest, so the delay line holds real signal when the distortion comes
  // on.
  for (; i < 500; ++i) {
    if (i % 64 == 0) f.prepare(s.fx, s.oversample);
    f.tick(x[i], x[i], false);
  }
  s.fx.dist_type = dsp::kDistTube;
  s.fx.dist_mix = 1.0f;
  s.fx.dist_drive = 0.8f;
  f.prepare(s.fx, s.oversample);
  std::vector<float> fades;
  for (std::size_t k = 0; k < 200; ++k, ++i) {
    const SectionOut o = f.tick(x[i], x[i], false);
    fades.push_back(f.path_fade());
    // For the first 37 ticks the distortion path fills without being heard, and the output is
    // still the input from 16 samples ago.
    if (k < 37) { EXPECT_NEAR(o.l, x[i - 16], 1e-6f) << k; }
  }
  EXPECT_EQ(fades[36], 0.0f);
  EXPECT_GT(fades[37], 0.0f);
  // The fade takes 128 ticks: the first step is at tick 37 and full level comes at tick 37 + 127 =
  // 164.
  EXPECT_EQ(fades[37 + 127], 1.0f);
  s.fx.dist_mix = 0.0f;
  f.prepare(s.fx, s.oversample);
  std::size_t held = 0;
  // The cap ends the loop if the path does not stop. A passing run makes 8320 ticks from i = 700
  // and stays inside x; the modulo covers a longer one.
  while (f.path_active() && held < 20000) {
    f.tick(x[i % x.size()], 0.0f, false);
    ++i;
    ++held;
  }
  // The path goes on at full level for 8192 ticks after the mix drops to 0, then fades out over
  // 128, which makes 8320.
  EXPECT_EQ(held, 8192u + 128u);
}

TEST(FxSection, LofiAtFullHoldsEveryFourSamplesOn128Levels) {
  FxSection f = FxSection::create(kFs, 3);
  Settings s = quiet_fx();
  s.fx.lofi = 1.0f;
  const auto x = vowel(4000);
  std::set<long> levels;
  std::size_t changes = 0, last_change = 0;
  float prev = 0.0f;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i % 64 == 0) f.prepare(s.fx, s.oversample);
    const SectionOut o = f.tick(x[i], x[i], false);
    const float h = f.held();
    // The output is the held value times 1.6, so with the level bound checked below it stays
    // within 1.6 * 77 / 128, about 0.963.
    ASSERT_NEAR(o.l, 1.6f * h, 1e-6f) << i;  // only the held value is heard
    const float n = h * 128.0f;
    // Multiplying by 128 is exact in floating point, so a held value on the grid gives a whole
    // number with no tolerance needed.
    ASSERT_EQ(n, std::round(n)) << i;
    levels.insert(std::lround(n));
    if (h != prev) {
      // A change may come after several holds, because two holds in a row can land on the same
      // level: a gap of 8 is one repeated hold. The first change has no earlier one to measure
      // from.
      if (changes > 0) { EXPECT_EQ((i - last_change) % 4, 0u) << i; }
      last_change = i;
      ++changes;
    }
    prev = h;
  }
  EXPECT_GT(changes, 100u);
  // The set is sorted, so its last and first entries are the highest and lowest level. The product
  // 76.8 rounds to 77.
  EXPECT_LE(*levels.rbegin(), 77);  // 0.6 * 128
  EXPECT_GE(*levels.begin(), -77);
}

TEST(FxSection, ChorusWithoutDepthIsTwoStaticTapsAtNineMs) {
  FxSection f = FxSection::create(kFs, 3);
  Settings s = quiet_fx();
  s.fx.chorus_mix = 1.0f;
  s.fx.chorus_depth = 0.0f;
  // The rate is not 0, so it is the zero depth that has to keep the taps still.
  s.fx.chorus_rate = 3.0f;
  const Trace o = run(f, s, impulse(1000, 10));
  for (const auto* ch : {&o.l, &o.r}) {
    EXPECT_NEAR((*ch)[10], 0.5f, 1e-6f);
    // Nine milliseconds at 48 kHz are 0.009 * 48000 = 432 samples, so the impulse at 10 returns at
    // 442.
    EXPECT_NEAR((*ch)[10 + 432], 1.0f, 1e-5f);
    float rest = 0.0f;
    for (std::size_t i = 0; i < ch->size(); ++i)
      if (i != 10 && i != 442) rest = std::max(rest, std::fabs((*ch)[i]));
    EXPECT_LT(rest, 1e-4f);  // 0.009 * fs lands a hair off the whole sample
  }
}

TEST(FxSection, ChorusAndEnsembleWidenTheVoice) {
  struct Case {
    float chorus, ens;
  };
  for (const Case c : {Case{0.8f, 0.0f}, Case{0.0f, 0.8f}, Case{0.5f, 0.5f}}) {
    FxSection f = FxSection::create(kFs, 0);
    Settings s = quiet_fx();
    s.fx.chorus_mix = c.chorus;
    s.fx.chorus_depth = 0.7f;
    s.fx.chorus_rate = 0.8f;
    s.fx.ens_mix = c.ens;
    s.fx.ens_depth = 0.8f;
    s.fx.ens_rate = 0.5f;
    const Trace o = run(f, s, vowel(24000));
    std::vector<float> side(o.l.size());
    // Both channels get the same input, so a difference between them can come only from the
    // effects. It must exceed 2 percent of the left level.
    for (std::size_t i = 0; i < side.size(); ++i) side[i] = o.l[i] - o.r[i];
    EXPECT_GT(rms(side, 4800), 0.02 * rms(o.l, 4800)) << c.chorus << " " << c.ens;
  }
}

TEST(FxSection, AnEffectSwitchedOnAgainStartsFromSilence) {
  FxSection f = FxSection::create(kFs, 3);
  Settings on = quiet_fx();
  on.fx.chorus_mix = on.fx.ens_mix = on.fx.phaser_mix = 1.0f;
  on.fx.chorus_rate = on.fx.ens_rate = on.fx.phaser_rate = 1.0f;
  on.fx.fx_mix = 1.0f;
  run(f, on, ct_test::lcg_noise(4000, 0.5f, kNoiseSeed));
  // The noise run leaves the effects' memories full. Ten blocks with the effects off follow, and
  // then silence must give exact zeros, so an old tail may not return when they are switched on
  // again.
  run(f, quiet_fx(), std::vector<float>(640, 0.0f));
  for (float v : run(f, on, std::vector<float>(2000, 0.0f)).l) ASSERT_EQ(v, 0.0f);
}

TEST(FxSection, PhaserSweepStaysBetween250And2000Hz) {
  float lo = 1e9f, hi = 0.0f;
  // Both ends of the phase range are included, and the sweep has to reach its two limits, not just
  // stay inside them.
  for (int k = 0; k <= 1000; ++k) {
    const float f = phaser_hz(static_cast<float>(k) / 1000.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_NEAR(lo, 250.0f, 0.1f);
  EXPECT_NEAR(hi, 2000.0f, 0.5f);
  // Any rate, even a broken one, keeps the output finite and bounded.
  for (float rate : {0.0f, 0.1f, 7.0f, 1e6f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    FxSection f = FxSection::create(kFs, 0);
    Settings s = quiet_fx();
    s.fx.phaser_mix = 1.0f;
    s.fx.phaser_rate = rate;
    for (float v : run(f, s, ct_test::lcg_noise(4000, 0.5f, kNoiseSeed)).l)
      ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 10.0f) << rate;
  }
}

TEST(FxSection, OutputStaysFiniteForBrokenInput) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 3e38f, -1e30f};
  for (unsigned mode : {0u, 3u}) {
    for (std::uint8_t os : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
      FxSection f = FxSection::create(kFs, mode);
      Settings s = quiet_fx();
      s.fx.os_fx = os;
      s.fx.dist_type = dsp::kDistWavefold;
      s.fx.dist_type2 = dsp::kDistAmpCab;
      s.fx.dist_blend = 0.4f;
      s.fx.dist_mix = 1.0f;
      s.fx.dist_drive = 1.0f;
      s.fx.lofi = 0.5f;
      s.fx.chorus_mix = s.fx.ens_mix = s.fx.phaser_mix = 0.7f;
      s.fx.chorus_rate = s.fx.ens_rate = s.fx.phaser_rate = 2.0f;
      auto x = vowel(3000);
      // The bad values sit at samples 100, 107, 114, 121 and 128, so there is normal input between
      // them and a long stretch after them.
      for (std::size_t i = 0; i < 5; ++i) x[100 + 7 * i] = bad[i];
      const Trace o = run(f, s, x, &x);
      for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_TRUE(std::isfinite(o.l[i]) && std::isfinite(o.r[i])) << i;
        ASSERT_TRUE(std::isfinite(o.dry_l[i]) && std::isfinite(o.dry_r[i])) << i;
      }
      // The last sample comes 2871 samples after the last bad one, so it shows that no huge value
      // has stayed in a filter or delay line.
      EXPECT_LT(std::fabs(o.l.back()), 100.0f);
    }
  }
  FxSection f = FxSection::create(kFs, 0);
  Settings s = quiet_fx();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Cut to 32 bits this value would be 2, so the section has to compare the full 64-bit number.
  s.fx.dist_type = (std::uint64_t{1} << 33) + 2;  // no wrap into a real type
  s.fx.dist_mix = s.fx.dist_drive = s.fx.dist_tone = s.fx.lofi = s.fx.chorus_mix = s.fx.fx_mix = nan;
  s.fx.chorus_depth = s.fx.ens_depth = 5.0f;
  s.fx.ens_mix = 1.0f;
  s.fx.ens_rate = nan;
  for (float v : run(f, s, vowel(800)).l) ASSERT_TRUE(std::isfinite(v));
  // A type that does not exist, with a mix and drive that are not numbers, must not start the
  // distortion path.
  EXPECT_FALSE(f.path_active());
}

TEST(FxSection, BlockSizeDoesNotChangeTheSound) {
  Settings s = quiet_fx();
  s.fx.dist_type = dsp::kDistTape;
  s.fx.dist_type2 = dsp::kDistCrush;
  s.fx.dist_blend = 0.3f;
  s.fx.dist_mix = 0.7f;
  s.fx.dist_drive = 0.5f;
  s.fx.lofi = 0.3f;
  s.fx.chorus_mix = 0.4f;
  s.fx.chorus_rate = 1.3f;
  s.fx.chorus_depth = 0.5f;
  s.fx.ens_mix = 0.3f;
  s.fx.ens_rate = 0.7f;
  s.fx.ens_depth = 0.6f;
  s.fx.phaser_mix = 0.5f;
  s.fx.phaser_rate = 0.4f;
  s.fx.fx_mix = 0.8f;
  for (std::uint8_t os : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
    s.fx.os_fx = os;
    const auto l = vowel(3000);
    const auto r = ct_test::lcg_noise(3000, 0.1f, kNoiseSeed);
    FxSection a = FxSection::create(kFs, 0);
    // The reference calls prepare once for all 3000 samples. The other runs repeat it up to once
    // per sample, and the results must match bit for bit, so a prepare with unchanged settings may
    // not disturb fades, sweeps or filters.
    const Trace ref = run(a, s, l, &r, 3000);
    for (std::size_t block : {1u, 7u, 64u, 480u}) {
      FxSection b = FxSection::create(kFs, 0);
      const Trace o = run(b, s, l, &r, block);
      EXPECT_EQ(o.l, ref.l) << block;
      EXPECT_EQ(o.r, ref.r) << block;
    }
    // After reset the used section has to repeat the first run exactly, including the warm-up and
    // fade-in of the distortion path.
    a.reset();
    EXPECT_EQ(run(a, s, l, &r).l, ref.l);
  }
}

TEST(FxSection, OutputPeakTakesTheLouderChannel) {
  FxSection f = FxSection::create(kFs, 3);
  Settings s = quiet_fx();
  const std::vector<float> l(100, 0.2f), r(100, -0.5f);
  run(f, s, l, &r);
  // The right channel is the louder one and negative, so the level must be taken from the
  // magnitude and from both channels.
  EXPECT_NEAR(f.last_out, 0.5f, 1e-6f);
  EXPECT_NEAR(f.take_peak(), 0.5f, 1e-6f);
  // Reading the peak clears it, so a second read with no tick in between gives 0.
  EXPECT_EQ(f.take_peak(), 0.0f);
}

// A stretch run through the section must leave what its ticks leave, at
// rest and shaping, with and without latency: the samples, the frame's peak,
// the latest level and the block's peak.
TEST(FxSection, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    unsigned mode;
    // The lambdas capture nothing, which is what lets them convert to this plain function pointer.
    void (*set)(settings::FxSettings&);
  };
  const Case cases[] = {
      {"off", 0, [](settings::FxSettings& f) { f.fx_on = false; }},
      {"on and idle", 0, [](settings::FxSettings&) {}},
      {"on and idle, 4x", 0, [](settings::FxSettings& f) { f.os_fx = 3; }},
      {"distorted", 0,
       [](settings::FxSettings& f) {
         f.dist_type = 0;
         f.dist_mix = 0.6f;
         f.dist_drive = 0.5f;
       }},
      {"chorus", 0,
       [](settings::FxSettings& f) {
         f.chorus_mix = 0.4f;
         f.chorus_depth = 0.5f;
         f.chorus_rate = 1.5f;
       }},
      {"off, tracking mode", 3, [](settings::FxSettings& f) { f.fx_on = false; }},
      {"on, tracking mode", 3, [](settings::FxSettings&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s = quiet_fx();
    c.set(s.fx);
    // Each copy owns its section, so the two runs share no state and can be compared after each
    // block.
    stretch_test::StretchCopy<FxSection> ticked{FxSection::create(48000.0f, c.mode)};
    stretch_test::StretchCopy<FxSection> stretched{FxSection::create(48000.0f, c.mode)};
    std::size_t from = 0;
    for (std::size_t b = 0; b < 6; ++b) {
      // The product is taken before the remainder, so the lengths are 300, 511, 722, 421, 632 and
      // 331. They vary so that stretches begin and end at different points of the section's inner
      // cycles.
      const std::size_t n = 300 + 211 * b % 512;
      ticked.block(s, from, n, false);
      stretched.block(s, from, n, true);
      from += n;
      ASSERT_EQ(stretch_test::stretch_parting(ticked, stretched), "") << "block " << b;
      EXPECT_EQ(ticked.sec.last_out, stretched.sec.last_out) << "block " << b;
      // Taking the peak clears it in both copies, so each block is judged on its own peak.
      EXPECT_EQ(ticked.sec.take_peak(), stretched.sec.take_peak()) << "block " << b;
    }
    // Both copies now tick, so a difference the stretches left in hidden state would come out here
    // even if their outputs agreed.
    ticked.block(s, from, 512, false);
    stretched.block(s, from, 512, false);
    EXPECT_EQ(stretch_test::stretch_parting(ticked, stretched), "") << "after";
  }
}

}  // namespace
}  // namespace kavo::sections
