#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "fixture.h"
#include "tests/kavo/sections/rest_vs_ticks.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections::cleanup {
namespace {

using namespace testing;

// Steady-state gain in dB of the section for a sine.
float sine_gain_db(const settings::CleanupSettings& s, double freq, float amp = 0.25f, float fs = kFs) {
  Cleanup c(fs);
  const std::size_t n = static_cast<std::size_t>(fs);
  const std::vector<float> in = ct_test::sine(freq, amp, n, fs);
  const std::vector<float> out = run_mono(c, in, s);
  return db(rms(out, n / 2, n) / rms(in, n / 2, n));
}

// ---- low cut ---------------------------------------------------------------

struct LowCutCase {
  float hpf;
  double freq;
  float want_db;
  float tol_db;
};

TEST(CleanupLowCut, FourthOrderButterworthResponse) {
  // |H|^2 = 1 / (1 + (fc/f)^8) of a fourth-order Butterworth high-pass.
  const auto butter = [](double fc, double f) {
    return static_cast<float>(-10.0 * std::log10(1.0 + std::pow(fc / f, 8.0)));
  };
  const LowCutCase cases[] = {
      {100.0f, 100.0, butter(100.0, 100.0), 0.2f},
      {100.0f, 50.0, butter(100.0, 50.0), 0.5f},
      {100.0f, 200.0, butter(100.0, 200.0), 0.1f},
      {100.0f, 1000.0, 0.0f, 0.05f},
      {300.0f, 150.0, butter(300.0, 150.0), 0.5f},
      // hpf 0 still runs a 10 Hz low cut.
      {0.0f, 10.0, butter(10.0, 10.0), 0.3f},
      {0.0f, 5.0, butter(10.0, 5.0), 1.0f},
      {0.0f, 100.0, 0.0f, 0.05f},
      // A negative corner (even the -1 that might pass for "not designed").
      {-1.0f, 5.0, butter(10.0, 5.0), 1.0f},
  };
  for (const LowCutCase& k : cases) {
    settings::CleanupSettings s = plain();
    s.hpf = k.hpf;
    EXPECT_NEAR(sine_gain_db(s, k.freq), k.want_db, k.tol_db) << "hpf " << k.hpf << " at " << k.freq << " Hz";
  }
}

TEST(CleanupLowCut, SameCornerAtEveryRate) {
  settings::CleanupSettings s = plain();
  s.hpf = 120.0f;
  settings::CleanupSettings hum = s;
  hum.dehum = 60.0f;
  for (float fs : {44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
    EXPECT_NEAR(sine_gain_db(s, 120.0, 0.25f, fs), -3.01f, 0.2f) << fs;
    EXPECT_NEAR(sine_gain_db(s, 1000.0, 0.25f, fs), 0.0f, 0.1f) << fs;
    EXPECT_LT(sine_gain_db(hum, 240.0, 0.25f, fs), -30.0f) << fs;  // fourth hum notch
  }
}

TEST(CleanupLowCut, LimitedBelowNyquist) {
  // An absurd corner is held at 0.45 fs: the filter stays stable and finite.
  settings::CleanupSettings s = plain();
  s.hpf = 1.0e6f;
  Cleanup c(kFs);
  const std::vector<float> out = run_mono(c, ct_test::sine(15000.0, 0.5f, 4800, kFs), s);
  for (float v : out) ASSERT_TRUE(std::isfinite(v));
  EXPECT_LT(rms(out, 2400, 4800), 0.5f * 0.7071f);
}

// ---- hum notches -----------------------------------------------------------

TEST(CleanupHum, NotchesAtTheFundamentalAndThreeHarmonics) {
  settings::CleanupSettings s = plain();
  s.dehum = 50.0f;
  struct Case {
    double freq;
    bool notched;
  };
  const Case cases[] = {{50.0, true},  {100.0, true},  {150.0, true},  {200.0, true},
                        {75.0, false}, {250.0, false}, {1000.0, false}};
  for (const Case& k : cases) {
    const float g = sine_gain_db(s, k.freq);
    if (k.notched)
      EXPECT_LT(g, -30.0f) << k.freq;
    else
      EXPECT_GT(g, -1.5f) << k.freq;
  }
  s.dehum = 60.0f;
  EXPECT_LT(sine_gain_db(s, 180.0), -30.0f);
  EXPECT_GT(sine_gain_db(s, 50.0), -1.5f);
  s.dehum = 0.0f;
  EXPECT_GT(sine_gain_db(s, 50.0), -0.1f);
}

TEST(CleanupHum, QTwelveWidth) {
  // A Q 12 notch at 100 Hz is about 8.3 Hz wide at -3 dB.
  settings::CleanupSettings s = plain();
  s.dehum = 100.0f;
  const float near = sine_gain_db(s, 100.0 + 4.2);
  EXPECT_NEAR(near, -3.0f, 1.0f);
  EXPECT_GT(sine_gain_db(s, 125.0), -1.0f);
}

// ---- plosive control -------------------------------------------------------

TEST(CleanupPlosive, PressesOnlyLoudLowBursts) {
  struct Case {
    float plosive;
    double freq;
    float amp;
    float min_db, max_db;
  };
  const Case cases[] = {
      {0.0f, 60.0, 0.7f, -0.2f, 0.2f},    // off
      {1.0f, 60.0, 0.7f, -40.0f, -8.0f},  // a loud 60 Hz thump is pressed
      {1.0f, 60.0, 0.01f, -0.6f, 0.2f},   // under the -38 dB threshold it passes
      {1.0f, 3000.0, 0.7f, -0.5f, 0.2f},  // high band untouched
      {0.3f, 60.0, 0.7f, -20.0f, -3.0f},
  };
  for (const Case& k : cases) {
    settings::CleanupSettings s = plain();
    s.plosive = k.plosive;
    const float g = sine_gain_db(s, k.freq, k.amp);
    EXPECT_GT(g, k.min_db) << k.plosive << " " << k.freq << " " << k.amp;
    EXPECT_LT(g, k.max_db) << k.plosive << " " << k.freq << " " << k.amp;
  }
}

// ---- de-click --------------------------------------------------------------

TEST(CleanupDeclick, RemovesAClickLeavesTheVoice) {
  const std::size_t n = 24000, at = 12000;
  std::vector<float> in = vowel(0.3f, n);
  for (std::size_t i = 0; i < 4; ++i) in[at + i] += (i % 2 ? -0.6f : 0.6f);

  settings::CleanupSettings s = plain();
  Cleanup off(kFs);
  const std::vector<float> ref = run_mono(off, in, s);

  s.declick = 1.0f;
  Cleanup on(kFs);
  std::vector<float> out(n);
  float largest = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    if (i % 64 == 0) {
      largest = std::max(largest, on.block().click_max);
      on.begin_block();
    }
    out[i] = on.process(in[i], in[i], false, s).l;
  }
  largest = std::max(largest, on.block().click_max);

  // Error energy against the clean voice around the click.
  double err_ref = 0.0, err_out = 0.0;
  const std::vector<float> clean = vowel(0.3f, n);
  for (std::size_t i = at; i < at + 48; ++i) {
    err_ref += (ref[i] - clean[i]) * (ref[i] - clean[i]);
    err_out += (out[i] - clean[i]) * (out[i] - clean[i]);
  }
  EXPECT_LT(err_out, 0.5 * err_ref);
  EXPECT_TRUE(on.click_seen());
  EXPECT_GT(largest, 0.2f);
  // Away from the click the voice is left as it was.
  EXPECT_NEAR(rms(out, 2000, 11000), rms(ref, 2000, 11000), 0.01f * rms(ref, 2000, 11000));
}

TEST(CleanupDeclick, SteadyToneNeverCountsAsClick) {
  // At a moderate amount a held vowel is left alone.  (At full amount the
  // crest of its upper harmonics alone may already pass for clicks.)
  settings::CleanupSettings s = plain();
  s.declick = 0.5f;
  Cleanup c(kFs);
  const std::vector<float> v = vowel(0.5f, 48000);
  // The hard onset of the test tone may count; the held vowel must not.
  run_mono(c, std::vector<float>(v.begin(), v.begin() + 4800), s);
  c.clear_click_seen();
  run_mono(c, std::vector<float>(v.begin() + 4800, v.end()), s);
  EXPECT_FALSE(c.click_seen());
  EXPECT_NEAR(sine_gain_db(s, 5000.0, 0.5f), 0.0f, 0.3f);
}

// ---- gate ------------------------------------------------------------------

struct GateRun {
  Cleanup c{kFs};
  settings::CleanupSettings s = plain();
  std::size_t t = 0;
  // Runs a 1 kHz tone of the given peak level; returns the gate gain after.
  float tone(float level_db, double seconds) {
    const float amp = std::pow(10.0f, level_db / 20.0f);
    const std::size_t n = static_cast<std::size_t>(seconds * kFs);
    for (std::size_t i = 0; i < n; ++i, ++t)
      c.process(amp * static_cast<float>(std::sin(2.0 * kPi * 1000.0 * static_cast<double>(t) / kFs)), 0.0f, false, s);
    return c.gate_gain();
  }
};

TEST(CleanupGate, HysteresisAndHold) {
  GateRun g;
  g.s.gate_db = -30.0f;
  g.s.gate_range = 40.0f;
  g.s.gate_release = 0.0f;
  EXPECT_EQ(g.tone(-60.0f, 0.2), 0.01f) << "starts closed";
  EXPECT_NEAR(g.tone(-20.0f, 0.2), 1.0f, 1e-4f);
  // Under the threshold but within 4 dB: no change, however long.
  EXPECT_NEAR(g.tone(-32.0f, 1.0), 1.0f, 1e-4f);
  // Below the hysteresis: still open during the 50 ms hold...
  EXPECT_NEAR(g.tone(-50.0f, 0.04), 1.0f, 1e-4f);
  // ...then closed at once with a release of 0.
  EXPECT_FLOAT_EQ(g.tone(-50.0f, 0.2), 0.01f);
  // Between the two thresholds a closed gate stays closed.
  EXPECT_FLOAT_EQ(g.tone(-32.0f, 0.5), 0.01f);
}

TEST(CleanupGate, ReleaseZeroClosesWithinOneSample) {
  GateRun g;
  g.s.gate_db = -30.0f;
  g.s.gate_range = 30.0f;
  g.s.gate_release = 0.0f;
  g.tone(-10.0f, 0.1);
  float prev = 1.0f;
  bool closed = false;
  for (std::size_t i = 0; i < 48000 && !closed; ++i) {
    g.c.process(0.0f, 0.0f, false, g.s);
    const float now = g.c.gate_gain();
    if (now < 0.5f) {
      EXPECT_GT(prev, 0.999f);
      EXPECT_FLOAT_EQ(now, std::pow(10.0f, -30.0f / 20.0f));
      closed = true;
    }
    prev = now;
  }
  EXPECT_TRUE(closed);
}

TEST(CleanupGate, ReleaseTimeShapesTheClose) {
  GateRun g;
  g.s.gate_db = -30.0f;
  g.s.gate_range = 60.0f;
  g.s.gate_release = 100.0f;
  g.tone(-10.0f, 0.1);
  // Silence: the detector falls for ~70 ms, the hold takes 50 ms, then the
  // gain falls with a 100 ms time constant.
  const float after_150ms = g.tone(-200.0f, 0.15);
  EXPECT_GT(after_150ms, 0.2f);
  const float after_1s = g.tone(-200.0f, 0.85);
  EXPECT_LT(after_1s, 0.01f);
}

TEST(CleanupGate, RangeZeroAndOffNeverAttenuate) {
  struct Case {
    float gate_db, range;
  };
  for (const Case k : {Case{-30.0f, 0.0f}, Case{-79.9f, 40.0f}, Case{-100.0f, 40.0f}}) {
    GateRun g;
    g.s.gate_db = k.gate_db;
    g.s.gate_range = k.range;
    g.tone(-10.0f, 0.1);
    EXPECT_EQ(g.tone(-90.0f, 0.5), 1.0f) << k.gate_db << " " << k.range;
    EXPECT_EQ(g.c.block().gate_gain_min, 1.0f);
  }
}

TEST(CleanupGate, DetectorLevelMeteredEvenWhenOff) {
  GateRun g;
  g.s.gate_db = -80.0f;
  g.c.begin_block();
  EXPECT_NEAR(g.c.block().gate_level_max_db, -120.0f, 1e-3f);
  g.tone(-12.0f, 0.1);
  EXPECT_NEAR(g.c.block().gate_level_max_db, -12.0f, 0.5f);
  EXPECT_GT(g.c.voice_rms(), 0.15f);
}

// ---- breath reduction ------------------------------------------------------

// Half a second of loud vowel, then a passage 20 dB under it: hissy noise or
// a low hum.  Returns the breath meter at the end.
float breath_after(float breath, bool hissy, float* out_gain_db = nullptr) {
  settings::CleanupSettings s = plain();
  s.breath = breath;
  Cleanup c(kFs);
  run_mono(c, vowel(0.5f, 24000), s);
  const float loud = rms(vowel(0.5f, 24000), 0, 24000);
  std::vector<float> quiet(19200);
  if (hissy) {
    Noise nz;
    float prev = 0.0f;
    for (float& v : quiet) {
      const float w = nz.next();
      v = w - prev;  // first difference: energy mostly high
      prev = w;
    }
  } else {
    quiet = ct_test::sine(150.0, 1.0f, quiet.size(), kFs);
  }
  const float scale = 0.1f * loud / rms(quiet, 0, quiet.size());
  for (float& v : quiet) v *= scale;
  const std::vector<float> out = run_mono(c, quiet, s);
  if (out_gain_db) *out_gain_db = db(rms(out, 14400, 19200) / rms(quiet, 14400, 19200));
  return c.taps().breath_db;
}

TEST(CleanupBreath, HissUnderThePeakIsReduced) {
  struct Case {
    float breath;
    bool hissy;
    float want_db;
  };
  const Case cases[] = {{1.0f, true, 24.0f}, {0.5f, true, 12.0f}, {1.0f, false, 0.0f}, {0.0f, true, 0.0f}};
  for (const Case& k : cases) {
    float gain_db = 0.0f;
    EXPECT_NEAR(breath_after(k.breath, k.hissy, &gain_db), k.want_db, 0.5f) << k.breath << " " << k.hissy;
    EXPECT_NEAR(gain_db, -k.want_db, 1.0f) << k.breath << " " << k.hissy;
  }
}

TEST(CleanupBreath, LoudPassageIsNotABreath) {
  settings::CleanupSettings s = plain();
  s.breath = 1.0f;
  Cleanup c(kFs);
  Noise nz;
  std::vector<float> in(48000);
  for (float& v : in) v = 0.3f * nz.next();
  run_mono(c, in, s);
  EXPECT_LT(c.block().breath_max_db, 0.5f);
}

// ---- leveler ---------------------------------------------------------------

TEST(CleanupLeveler, MovesTowardsTargetAtMostTwelveDb) {
  struct Case {
    float level_db, target_db, amount, want_db;
  };
  const Case cases[] = {
      {-40.0f, -20.0f, 1.0f, 12.0f},  // would need +20, held at +12
      {-3.0f, -20.0f, 1.0f, -12.0f},  // would need -17, held at -12
      {-26.0f, -20.0f, 1.0f, 6.0f},   // the whole distance, measured before the gain
      {-26.0f, -20.0f, 0.5f, 3.0f},   // half of it
      {-26.0f, -20.0f, 0.0f, 0.0f},   // off
  };
  for (const Case& k : cases) {
    settings::CleanupSettings s = plain();
    s.leveler = k.amount;
    s.lev_target = k.target_db;
    Cleanup c(kFs);
    // Sine peak 10^(dB/20)*sqrt2 so the power level is level_db.
    const float amp = std::pow(10.0f, k.level_db / 20.0f) * std::sqrt(2.0f);
    const std::vector<float> in = ct_test::sine(440.0, amp, 48000 * 4, kFs);
    float most = 0.0f;
    for (float v : in) {
      c.process(v, v, false, s);
      most = std::max(most, std::fabs(c.leveler_db()));
    }
    EXPECT_NEAR(c.leveler_db(), k.want_db, 0.6f) << k.level_db << " " << k.target_db;
    EXPECT_LE(most, 12.0f);
  }
}

TEST(CleanupLeveler, DriftsBackSlowlyInSilence) {
  settings::CleanupSettings s = plain();
  s.leveler = 1.0f;
  s.lev_target = -10.0f;
  Cleanup c(kFs);
  run_mono(c, ct_test::sine(440.0, 0.01f, 48000 * 3, kFs), s);
  const float raised = c.leveler_db();
  ASSERT_GT(raised, 11.0f);
  run_mono(c, std::vector<float>(48000 * 2, 0.0f), s);
  const float later = c.leveler_db();
  EXPECT_GT(later, 0.0f);
  EXPECT_LT(later, raised);
  EXPECT_GT(later, 0.5f * raised);  // slow, not a jump
}

// ---- mix, switch, stereo ---------------------------------------------------

TEST(CleanupSection, OffPassesExactlyAndKeepsStageState) {
  settings::CleanupSettings s = plain();
  s.gate_db = -30.0f;
  s.gate_range = 40.0f;
  s.gate_release = 0.0f;
  GateRun g;
  g.s = s;
  g.tone(-60.0f, 0.2);
  const float closed = g.c.gate_gain();
  ASSERT_LT(closed, 1.0f);
  g.s.clean_on = false;
  const CleanupPair p = g.c.process(0.25f, -0.125f, true, g.s);
  EXPECT_EQ(p.l, 0.25f);
  EXPECT_EQ(p.r, -0.125f);
  g.tone(-10.0f, 0.5);
  EXPECT_EQ(g.c.gate_gain(), closed) << "a switched-off section leaves its gate alone";
}

TEST(CleanupSection, MixBlendsDryAndWet) {
  settings::CleanupSettings s = plain();
  s.hpf = 1000.0f;
  const std::vector<float> in = ct_test::sine(100.0, 0.5f, 24000, kFs);
  for (float mix : {0.0f, 0.5f, 1.0f}) {
    s.clean_mix = mix;
    Cleanup c(kFs);
    Cleanup wet_only(kFs);
    settings::CleanupSettings w = s;
    w.clean_mix = 1.0f;
    for (float v : in) {
      const float out = c.process(v, v, false, s).l;
      const float wet = wet_only.process(v, v, false, w).l;
      ASSERT_NEAR(out, v + (wet - v) * mix, 1e-6f);
    }
  }
}

TEST(CleanupSection, StereoKeepsTheSide) {
  settings::CleanupSettings s = plain();
  s.hpf = 200.0f;
  s.leveler = 1.0f;
  s.lev_target = -10.0f;
  Cleanup c(kFs);
  const std::vector<float> l = ct_test::sine(100.0, 0.3f, 9600, kFs), r = ct_test::sine(1000.0, 0.2f, 9600, kFs);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const CleanupPair p = c.process(l[i], r[i], true, s);
    ASSERT_NEAR(p.l - p.r, l[i] - r[i], 1e-6f);
  }
  // Mono: the right input is not read.
  const CleanupPair m = c.process(0.1f, std::numeric_limits<float>::quiet_NaN(), false, s);
  EXPECT_EQ(m.l, m.r);
  EXPECT_TRUE(std::isfinite(m.l));
}

TEST(CleanupSection, NonFiniteInputGivesFiniteOutputAndRecovers) {
  settings::CleanupSettings s = plain();
  s.dehum = 50.0f;
  s.plosive = 1.0f;
  s.declick = 1.0f;
  s.gate_db = -40.0f;
  s.gate_range = 20.0f;
  s.breath = 1.0f;
  s.leveler = 1.0f;
  s.lev_target = -18.0f;
  Cleanup c(kFs);
  const std::vector<float> v = vowel(0.3f, 9600);
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 3.0e38f, -3.0e38f};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const float x = (i % 997 == 5) ? bad[(i / 997) % 5] : v[i];
    const CleanupPair p = c.process(x, -x, true, s);
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r)) << i;
  }
  const std::vector<float> out = run_mono(c, vowel(0.3f, 9600), s);
  for (float o : out) ASSERT_TRUE(std::isfinite(o));
  EXPECT_GT(rms(out, 4800, 9600), 0.01f);
  const CleanupBlockMeters m = c.block();
  EXPECT_TRUE(std::isfinite(m.gate_level_max_db) && std::isfinite(m.breath_max_db));
  EXPECT_TRUE(std::isfinite(c.voice_rms()) && std::isfinite(c.leveler_db()));
}

TEST(CleanupSection, NonFiniteSettingsAreSafe) {
  settings::CleanupSettings s = plain();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  s.hpf = s.dehum = s.plosive = s.declick = s.gate_db = s.gate_range = s.gate_release = nan;
  s.breath = s.leveler = s.lev_target = s.clean_mix = nan;
  Cleanup c(kFs);
  for (float o : run_mono(c, vowel(0.3f, 4800), s)) ASSERT_TRUE(std::isfinite(o));
}

TEST(CleanupSection, ChunkingDoesNotChangeTheSound) {
  // Settings change every 64 samples, as the core builds them; the meters'
  // block boundaries must not move the signal.
  settings::CleanupSettings a = plain(), b = plain();
  a.hpf = 80.0f;
  a.dehum = 50.0f;
  a.gate_db = -35.0f;
  a.gate_range = 12.0f;
  a.gate_release = 80.0f;
  a.breath = 0.6f;
  a.leveler = 0.7f;
  a.lev_target = -18.0f;
  b = a;
  b.hpf = 120.0f;
  b.dehum = 60.0f;
  b.plosive = 0.8f;
  b.declick = 0.5f;
  b.clean_mix = 0.7f;
  std::vector<float> in = vowel(0.4f, 24000);
  Noise nz;
  for (std::size_t i = 12000; i < in.size(); ++i) in[i] = 0.01f * nz.next();

  std::vector<std::vector<float>> outs;
  for (std::size_t block : {std::size_t{1}, std::size_t{64}, std::size_t{333}, std::size_t{2048}}) {
    Cleanup c(kFs);
    std::vector<float> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (i % block == 0) c.begin_block();
      out[i] = c.process(in[i], in[i], false, (i / 64) % 2 ? b : a).l;
    }
    outs.push_back(out);
  }
  for (std::size_t k = 1; k < outs.size(); ++k) EXPECT_EQ(outs[k], outs[0]);
}

TEST(CleanupSection, SilenceAfterTheVoiceSettlesWithoutTinyFloats) {
  // Decaying states must be cut off instead of lingering as subnormal floats
  // (slow to compute with on the audio thread).  A float notch this close to
  // DC may keep a harmless ripple far under -200 dB.
  settings::CleanupSettings s = plain();
  s.hpf = 80.0f;
  s.dehum = 50.0f;
  s.plosive = s.declick = s.breath = s.leveler = 0.5f;
  s.gate_db = -50.0f;
  s.gate_range = 20.0f;
  s.gate_release = 100.0f;
  s.lev_target = -18.0f;
  for (float hum : {0.0f, 50.0f}) {
    s.dehum = hum;
    Cleanup c(kFs);
    run_mono(c, vowel(0.4f, 48000), s);
    const std::vector<float> out = run_mono(c, std::vector<float>(48000 * 5, 0.0f), s);
    for (std::size_t i = 48000 * 4; i < out.size(); ++i) {
      ASSERT_NE(std::fpclassify(out[i]), FP_SUBNORMAL) << i;
      ASSERT_LT(std::fabs(out[i]), 1e-10f) << i;
      if (hum == 0.0f) { ASSERT_EQ(out[i], 0.0f) << i; }
    }
    EXPECT_NE(std::fpclassify(c.voice_rms()), FP_SUBNORMAL);
  }
}

TEST(CleanupSection, ResetStartsOver) {
  settings::CleanupSettings s = plain();
  s.leveler = 1.0f;
  s.lev_target = 0.0f;
  s.gate_db = -30.0f;
  s.gate_range = 20.0f;
  const std::vector<float> in = vowel(0.05f, 24000);
  Cleanup fresh(kFs);
  const std::vector<float> want = run_mono(fresh, in, s);
  Cleanup used(kFs);
  run_mono(used, ct_test::sine(300.0, 0.9f, 24000, kFs), s);
  used.reset();
  EXPECT_EQ(run_mono(used, in, s), want);
}

// Switched off, the section may rest: every stage must come back as the off
// ticks left it, and the levels, the slow mean square and the leveler's
// history state must still follow the signal.
// The chain's tick takes shorter ways than process when stages are off: for
// each mix of stages it must give the same pair, taps, block meters and
// history frame, through a loud low burst (the plosive press), a non-finite
// sample (taken as silence) and mono and stereo stretches.
TEST(Cleanup, TickGivesWhatProcessGives) {
  struct Case {
    const char* name;
    settings::CleanupSettings s;
  };
  settings::CleanupSettings cut = plain();
  cut.hpf = 90.0f;
  cut.plosive = 0.8f;
  cut.clean_mix = 0.7f;
  settings::CleanupSettings cut_plain = plain();
  settings::CleanupSettings all = cut;
  all.dehum = 60.0f;
  all.declick = 0.6f;
  all.gate_db = -35.0f;
  all.gate_range = 18.0f;
  all.breath = 0.7f;
  all.leveler = 0.5f;
  const Case cases[] = {{"low cut and plosive", cut}, {"low cut only", cut_plain}, {"every stage", all}};
  std::vector<float> in = vowel(0.3f, 4000);
  for (std::size_t i = 1200; i < 1700; ++i) in[i] += 0.9f * static_cast<float>(std::sin(2.0 * kPi * 60.0 * i / kFs));
  in[2500] = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cleanup ref(kFs), chain(kFs);
    std::vector<float> frame(dsp::hist::kCount, 0.0f), want(dsp::hist::kCount, 0.0f);
    frame[dsp::hist::kGateGain] = want[dsp::hist::kGateGain] = 1.0f;
    SectionTaps sink;
    sink.frame = frame.data();
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (i % 64 == 0) {
        ref.begin_block();
        chain.prepare(c.s);
      }
      const bool stereo = (i / 700) % 2 == 0;
      const float l = in[i], r = std::isfinite(l) ? 0.5f * l : l;
      const CleanupPair p = ref.process(l, r, stereo, c.s);
      const CleanupTaps& t = ref.taps();
      want[dsp::hist::kCleanupIn] = std::max(want[dsp::hist::kCleanupIn], t.in_abs);
      want[dsp::hist::kCleanupOut] = std::max(want[dsp::hist::kCleanupOut], t.out_abs);
      want[dsp::hist::kGateGain] = std::min(want[dsp::hist::kGateGain], t.gate_gain);
      want[dsp::hist::kBreathCut] = std::max(want[dsp::hist::kBreathCut], t.breath_db);
      want[dsp::hist::kClickRemoved] = std::max(want[dsp::hist::kClickRemoved], t.click);
      want[dsp::hist::kLevelerGain] = t.leveler_db;
      ChainSample x;
      x.l = l;
      x.r = r;
      x.stereo = stereo;
      chain.tick(x, TickContext{}, sink);
      ASSERT_EQ(x.l, p.l) << i;
      ASSERT_EQ(x.r, p.r) << i;
      const CleanupTaps& u = chain.taps();
      ASSERT_TRUE(u.in_abs == t.in_abs && u.out_abs == t.out_abs && u.click == t.click && u.gate_gain == t.gate_gain &&
                  u.breath_db == t.breath_db && u.leveler_db == t.leveler_db)
          << i;
      ASSERT_EQ(frame, want) << i;
      if (i % 64 == 63) {
        const CleanupBlockMeters a = ref.block(), b = chain.block();
        ASSERT_TRUE(a.in_peak == b.in_peak && a.out_peak == b.out_peak && a.click_max == b.click_max &&
                    a.gate_gain_min == b.gate_gain_min && a.gate_level_max_db == b.gate_level_max_db &&
                    a.breath_max_db == b.breath_max_db)
            << i;
        ASSERT_EQ(ref.voice_rms(), chain.voice_rms());
        ASSERT_EQ(ref.gate_gain(), chain.gate_gain());
      }
    }
  }
}

TEST(Cleanup, RestingStandsForOffTicks) {
  settings::CleanupSettings on = plain();
  on.hpf = 90.0f;
  on.dehum = 50.0f;
  on.plosive = 0.5f;
  on.declick = 0.5f;
  on.gate_db = -30.0f;
  on.gate_range = 20.0f;
  on.gate_release = 80.0f;
  on.breath = 0.5f;
  on.leveler = 0.6f;
  on.lev_target = -14.0f;
  on.clean_mix = 0.9f;
  settings::CleanupSettings off = on;
  off.clean_on = false;
  const std::vector<sections::testing::RestBlock> blocks = {
      {900, true, false}, {512, false, false}, {45, false, true},  {1, false, false},
      {512, false, true}, {700, true, true},   {500, true, false},
  };
  for (float amp : {0.4f, 0.002f}) {
    SCOPED_TRACE(amp);
    Cleanup ticked(kFs), rested(kFs);
    sections::testing::expect_rest_matches_ticks<Cleanup>(
        ticked, rested, [&](Cleanup& c, bool is_on) { c.prepare(is_on ? on : off); }, blocks, amp);
    EXPECT_EQ(ticked.voice_rms(), rested.voice_rms());
  }
}

// A stretch run through the section must leave what its ticks leave, for
// the shorter tick's blocks and for the others.
TEST(Cleanup, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::CleanupSettings&);
  };
  const Case cases[] = {
      {"low cut only", [](settings::CleanupSettings&) {}},
      {"low cut and plosive, half mix",
       [](settings::CleanupSettings& c) {
         c.hpf = 120.0f;
         c.plosive = 0.9f;
         c.clean_mix = 0.5f;
       }},
      {"every stage",
       [](settings::CleanupSettings& c) {
         c.dehum = 50.0f;
         c.plosive = 0.5f;
         c.declick = 0.7f;
         c.gate_db = -30.0f;
         c.gate_range = 20.0f;
         c.gate_release = 80.0f;
         c.breath = 0.6f;
         c.leveler = 0.5f;
         c.lev_target = -18.0f;
       }},
      {"off", [](settings::CleanupSettings& c) { c.clean_on = false; }},
  };
  for (const Case& c : cases) {
    settings::Settings s{};
    s.cleanup = plain();
    c.set(s.cleanup);
    EXPECT_EQ(stretch_test::stretch_vs_ticks<Cleanup>([] { return Cleanup(kFs); }, s), "") << c.name;
  }
}

// The shorter tick's stretches run stage by stage over passes of samples.
// Through a phrase, a loud low burst and the long silence after it (where
// the low cut's states sink under the cut and become zero) they must give
// the ticks' bits, history frames, block meters and states.
TEST(Cleanup, StretchPassesMatchTheTicksIntoSilence) {
  struct Case {
    const char* name;
    float hpf, plosive, mix;
    bool stereo;
  };
  const Case cases[] = {
      {"low cut, mono", 90.0f, 0.0f, 1.0f, false},
      {"low cut and plosive, stereo", 140.0f, 0.9f, 1.0f, true},
      {"low cut and plosive, part mix", 40.0f, 0.5f, 0.6f, false},
  };
  std::vector<float> in = vowel(0.4f, 12000);
  for (std::size_t i = 3000; i < 4000; ++i) in[i] += 0.9f * static_cast<float>(std::sin(2.0 * kPi * 50.0 * i / kFs));
  in.resize(in.size() + 3 * 48000, 0.0f);
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::CleanupSettings s = plain();
    s.hpf = c.hpf;
    s.plosive = c.plosive;
    s.clean_mix = c.mix;
    Cleanup ticked(kFs), stretched(kFs);
    std::vector<float> frame_t(dsp::hist::kCount, 0.0f), frame_s(dsp::hist::kCount, 0.0f);
    SectionTaps sink_t, sink_s;
    sink_t.frame = frame_t.data();
    sink_s.frame = frame_s.data();
    // Stretches of 500: whole passes and a shorter last one.
    constexpr std::size_t kStretch = 500;
    std::vector<ChainSample> xt, xs;
    for (std::size_t from = 0; from < in.size(); from += kStretch) {
      const std::size_t n = std::min(kStretch, in.size() - from);
      ticked.prepare(s);
      stretched.prepare(s);
      xt.assign(n, ChainSample{});
      for (std::size_t i = 0; i < n; ++i) {
        xt[i].l = in[from + i];
        xt[i].r = c.stereo ? 0.5f * in[from + i] : in[from + i];
        xt[i].stereo = c.stereo;
      }
      xs = xt;
      for (ChainSample& x : xt) ticked.tick(x, TickContext{}, sink_t);
      stretched.run(xs.data(), n, TickContext{}, sink_s);
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_TRUE(bits(xt[i].l) == bits(xs[i].l) && bits(xt[i].r) == bits(xs[i].r)) << from + i;
      ASSERT_EQ(frame_t, frame_s) << from;
      const CleanupBlockMeters a = ticked.block(), b = stretched.block();
      ASSERT_TRUE(a.in_peak == b.in_peak && a.out_peak == b.out_peak && a.gate_level_max_db == b.gate_level_max_db)
          << from;
      const CleanupTaps& ta = ticked.taps();
      const CleanupTaps& tb = stretched.taps();
      ASSERT_TRUE(ta.in_abs == tb.in_abs && ta.out_abs == tb.out_abs) << from;
      ASSERT_EQ(bits(ticked.voice_rms()), bits(stretched.voice_rms())) << from;
    }
    // The silence came down to exact zeros, so the cut to zero ran.
    EXPECT_EQ(bits(xs.back().l), 0u);
  }
}

// The passes take mono samples four at a time and skip the filters'
// arithmetic in silence through settled filters: they must still give the
// ticks' bits for samples out of range or not numbers, where the followers
// are still falling, where everything is at zero, where specks under the cut
// leave the dry path moving, and where a phrase starts again from rest.
TEST(Cleanup, PassShortcutsMatchTheTicks) {
  struct Signal {
    const char* name;
    std::vector<float> in;
  };
  const auto join = [](std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const std::vector<float>& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const auto zeros = [](std::size_t n) { return std::vector<float>(n, 0.0f); };
  std::vector<float> specks = zeros(48000);
  for (std::size_t i = 0; i < specks.size(); i += 7) specks[i] = (i % 2 != 0 ? -1.0f : 1.0f) * 3e-16f;
  specks[100] = -0.0f;
  std::vector<float> wild = vowel(0.3f, 3000);
  const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(),
                       3.0e4f,
                       -2.0e5f,
                       -0.0f,
                       1.0e4f,
                       -1.0e-20f};
  for (std::size_t i = 0; i < std::size(odd); ++i) wild[700 + 97 * i] = odd[i];
  const Signal signals[] = {
      {"phrase, a silence that settles, phrase again",
       join({vowel(0.4f, 12000), zeros(4 * 48000 + 37), vowel(0.3f, 6000), zeros(48000)})},
      {"specks under the cut after a phrase", join({vowel(0.4f, 6000), zeros(3 * 48000), specks, vowel(0.2f, 3000)})},
      {"silence from the start", join({zeros(10000), vowel(0.5f, 5000), zeros(2000)})},
      {"samples out of range or not numbers", join({wild, zeros(2000)})},
  };
  // Stereo on every sample, on none, or on every fifth (groups of four that
  // mix mono and stereo samples).
  struct Setup {
    float hpf, plosive, mix;
    std::size_t stereo_every;
  };
  const Setup setups[] = {
      {90.0f, 0.0f, 1.0f, 0}, {140.0f, 0.9f, 0.6f, 0}, {60.0f, 0.5f, 1.0f, 1}, {100.0f, 0.7f, 0.8f, 5}};
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (const Signal& sig : signals) {
    for (const Setup& c : setups) {
      SCOPED_TRACE(::testing::Message() << sig.name << ", hpf " << c.hpf << ", plosive " << c.plosive);
      settings::CleanupSettings s = plain();
      s.hpf = c.hpf;
      s.plosive = c.plosive;
      s.clean_mix = c.mix;
      Cleanup ticked(kFs), stretched(kFs);
      std::vector<float> frame_t(dsp::hist::kCount, 0.0f), frame_s(dsp::hist::kCount, 0.0f);
      SectionTaps sink_t, sink_s;
      sink_t.frame = frame_t.data();
      sink_s.frame = frame_s.data();
      constexpr std::size_t kStretch = 333;
      std::vector<ChainSample> xt, xs;
      for (std::size_t from = 0; from < sig.in.size(); from += kStretch) {
        const std::size_t n = std::min(kStretch, sig.in.size() - from);
        ticked.prepare(s);
        stretched.prepare(s);
        xt.assign(n, ChainSample{});
        for (std::size_t i = 0; i < n; ++i) {
          const bool stereo = c.stereo_every != 0 && (from + i) % c.stereo_every == 0;
          xt[i].l = sig.in[from + i];
          xt[i].r = stereo ? -0.5f * sig.in[from + i] : sig.in[from + i];
          xt[i].stereo = stereo;
        }
        xs = xt;
        for (ChainSample& x : xt) ticked.tick(x, TickContext{}, sink_t);
        stretched.run(xs.data(), n, TickContext{}, sink_s);
        for (std::size_t i = 0; i < n; ++i)
          ASSERT_TRUE(bits(xt[i].l) == bits(xs[i].l) && bits(xt[i].r) == bits(xs[i].r)) << from + i;
        ASSERT_EQ(frame_t, frame_s) << from;
        const CleanupBlockMeters a = ticked.block(), b = stretched.block();
        ASSERT_TRUE(bits(a.in_peak) == bits(b.in_peak) && bits(a.out_peak) == bits(b.out_peak) &&
                    bits(a.gate_level_max_db) == bits(b.gate_level_max_db))
            << from;
        ASSERT_EQ(bits(ticked.voice_rms()), bits(stretched.voice_rms())) << from;
      }
    }
  }
}
}  // namespace
}  // namespace kavo::sections::cleanup
