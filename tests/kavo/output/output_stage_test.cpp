#include "kavo/output/output_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "kavo/settings/settings.h"
#include "rig.h"

namespace kavo::output {
namespace {

using testing::peak;
using testing::Rig;
using testing::Signal;

constexpr float kFs = 48000.0f;

OutputParams limiter_params(float ceiling_db) {
  OutputParams p;
  p.lim_on = true;
  p.ceiling = ceiling_db;
  p.lim_release = 80.0f;
  return p;
}

// A full-scale sine with a +12 dB burst in its middle.
Signal sine_with_burst() {
  Signal s = testing::sine(std::size_t(kFs), kFs, 1000.0f, 1.0f);
  for (std::size_t i = 24000; i < 28800; ++i) {
    s.l[i] *= 4.0f;
    s.r[i] *= 4.0f;
  }
  return s;
}

TEST(OutputLimiter, CeilingHoldsOnEveryPath) {
  struct Row {
    const char* name;
    OutputConfig config;
    bool clip_on, true_peak;
    float limiter_gr;  // dB on the steady sine
  };
  const float ceiling = std::pow(10.0f, -1.0f / 20.0f);
  const float alone = -20.0f * std::log10(0.985f * ceiling);  // about 1.13 dB
  const float after_clipper = -20.0f * std::log10(0.985f);    // the clipper already holds C
  const Row rows[] = {
      {"studio plain with alignment", testing::studio(), false, false, alone},
      {"studio oversampled (true peak)", testing::studio(), false, true, alone},
      {"studio oversampled (clipper)", testing::studio(), true, false, after_clipper},
      {"tracking plain", testing::tracking(), false, false, alone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig(row.config);
    OutputParams p = limiter_params(-1.0f);
    p.clip_on = row.clip_on;
    p.true_peak = row.true_peak;
    // The sine alone first: the meter reads the reduction of its peak.
    const Signal steady = testing::sine(std::size_t(kFs / 2), kFs, 1000.0f, 1.0f);
    const Signal out0 = rig.run(steady, p, 480);
    EXPECT_LE(peak(out0.l), 0.891f);
    EXPECT_NEAR(rig.stage.meters().limiter_gr, row.limiter_gr, 0.05f);
    const Signal out = rig.run(sine_with_burst(), p, 480);
    EXPECT_LE(peak(out.l), 0.891f);
    EXPECT_LE(peak(out.r), 0.891f);
    EXPECT_GT(peak(out.l), 0.85f);
  }
}

// Where the largest output magnitude of an impulse lands.
std::size_t impulse_delay(Rig& rig, const OutputParams& p) {
  Signal in(400);
  in.l[10] = in.r[10] = 0.25f;
  const Signal out = rig.run(in, p, 64);
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (std::fabs(out.l[i]) > std::fabs(out.l[at])) at = i;
  return at - 10;
}

TEST(OutputLatency, SameWhateverPathAndLimiterSwitch) {
  struct Row {
    bool oversampling, lim_on, clip_on, true_peak;
  };
  const Row rows[] = {
      {true, true, false, false},   {true, false, false, false}, {true, true, true, false},
      {true, false, true, false},   {true, false, false, true},  {false, true, false, false},
      {false, false, false, false}, {false, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "os " << row.oversampling << " lim " << row.lim_on << " clip " << row.clip_on
                                      << " tp " << row.true_peak);
    const OutputConfig c = row.oversampling ? testing::studio() : testing::tracking();
    Rig rig(c);
    OutputParams p;
    p.lim_on = row.lim_on;
    p.clip_on = row.clip_on;
    p.true_peak = row.true_peak;
    EXPECT_EQ(impulse_delay(rig, p), output_latency(c));
  }
  EXPECT_EQ(output_latency(testing::studio()), 72u + 16u);
  EXPECT_EQ(output_latency(testing::tracking()), 0u);
}

TEST(OutputMonitor, ModesActOnTheFinalPair) {
  struct Row {
    unsigned mode;
    float l, r;
  };
  const Row rows[] = {{0, 0.5f, 0.1f}, {1, 0.3f, 0.3f}, {2, 0.5f, 0.0f}, {3, 0.0f, 0.1f},
                      {4, 0.3f, 0.3f}, {5, 0.2f, 0.2f}, {9, 0.5f, 0.1f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    Rig rig(testing::tracking());
    Signal in(256);
    std::fill(in.l.begin(), in.l.end(), 0.5f);
    std::fill(in.r.begin(), in.r.end(), 0.1f);
    OutputParams p;
    p.out_mode = row.mode;
    p = sanitized(p);
    const Signal out = rig.run(in, p, 64);
    EXPECT_NEAR(out.l.back(), row.l, 1e-6f);
    EXPECT_NEAR(out.r.back(), row.r, 1e-6f);
  }
}

TEST(OutputRider, WordsAtFullSpeedWithoutSidechain) {
  Rig rig(testing::tracking());
  OutputParams p;
  p.rider = {dsp::kRiderWords, 0.0f, 18.0f, 1.0f, 0.0f};
  // Voice at 0.1 peak: its mean square is 0.005, -23 dB.
  const float level = 10.0f * std::log10(0.005f);
  const Signal voice = testing::sine(std::size_t(kFs), kFs, 1000.0f, 0.1f);
  rig.run(voice, p, 256);
  EXPECT_NEAR(rig.stage.meters().rider_db, -6.0f - level, 0.1f);

  // A new target: the gain covers 1 - 1/e of the step in 5 ms.
  const float before = rig.stage.meters().rider_db;
  p.rider.target_db = -3.0f;
  const Signal more = testing::sine(240, kFs, 1000.0f, 0.1f);
  rig.run(more, p, 240);
  const float moved = before - rig.stage.meters().rider_db;
  EXPECT_NEAR(moved, 3.0f * (1.0f - std::exp(-1.0f)), 0.1f);
}

TEST(OutputRider, RangeBoundsTheMove) {
  Rig rig(testing::tracking());
  OutputParams p;
  p.rider = {dsp::kRiderAuto, 0.0f, 3.0f, 1.0f, 0.0f};
  const Signal voice = testing::sine(std::size_t(kFs), kFs, 1000.0f, 0.02f);
  const Signal out = rig.run(voice, p, 128);
  EXPECT_NEAR(rig.stage.meters().rider_db, 3.0f, 0.01f);
  EXPECT_LE(peak(out.l), 0.02f * std::pow(10.0f, 3.0f / 20.0f) * 1.001f);
}

// Hosts often connect the sidechain with nothing routed to it: that silence must leave the
// rider and the pocket exactly as an unconnected port does, not ride the voice down.
TEST(OutputRider, SilentSidechainCountsAsAbsent) {
  OutputParams p;
  p.rider = {dsp::kRiderAuto, 0.0f, 12.0f, 0.5f, 0.0f};
  p.pocket_on = true;
  p.pocket = {1.0f, 9.0f};
  const std::size_t n = 2 * std::size_t(kFs);
  const Signal voice = testing::sine(n, kFs, 1000.0f, 0.1f);
  Rig unconnected(testing::tracking());
  const Signal ref = unconnected.run(voice, p, 256);
  const float ref_db = unconnected.stage.meters().rider_db;
  EXPECT_NEAR(ref_db, 12.0f, 0.5f);  // the voice alone asks for +17 dB, held to the range

  struct Case {
    const char* what;
    float level;  // peak of the sidechain noise
  };
  for (const Case c : {Case{"digital silence", 0.0f}, Case{"noise at -100 dBFS", 1e-5f}}) {
    SCOPED_TRACE(c.what);
    Rig rig(testing::tracking());
    const Signal side = testing::noise(n, c.level, 7);
    const Signal out = rig.run(voice, p, 256, Signal{}, side);
    EXPECT_EQ(out.l, ref.l);
    EXPECT_EQ(out.r, ref.r);
    EXPECT_EQ(rig.stage.meters().rider_db, ref_db);
  }
}

TEST(OutputRider, SidechainThatFallsSilentIsAbsentAfterOneSecond) {
  OutputParams p;
  p.rider = {dsp::kRiderWords, 0.0f, 18.0f, 1.0f, 0.0f};
  const Signal voice = testing::sine(std::size_t(kFs) / 2, kFs, 1000.0f, 0.1f);
  const float absent_db = -6.0f - 10.0f * std::log10(0.005f);

  // A beat at -40 dBFS rides the voice well below what it gets alone.
  Rig rig(testing::tracking());
  rig.run(voice, p, 256, Signal{}, testing::noise(voice.size(), 0.01f, 5));
  EXPECT_LT(rig.stage.meters().rider_db, absent_db - 10.0f);

  // Then the beat stops: for most of a second it still counts (its level decays away),
  // after a whole second the rider aims where it does without a sidechain.
  const Signal silence(voice.size());
  rig.run(voice, p, 256, Signal{}, silence);
  EXPECT_LT(rig.stage.meters().rider_db, absent_db - 10.0f);
  rig.run(voice, p, 256, Signal{}, silence);
  rig.run(voice, p, 256, Signal{}, silence);
  EXPECT_NEAR(rig.stage.meters().rider_db, absent_db, 0.1f);

  // One sample above -90 dBFS makes it present again at once.
  Signal blip(voice.size());
  blip.l[0] = 1e-4f;
  rig.run(voice, p, 256, Signal{}, blip);
  EXPECT_LT(rig.stage.meters().rider_db, absent_db - 10.0f);
}

// While neither the pocket nor the rider listens, the stage only counts how long the
// sidechain has been quiet, a chunk at a time.  A rider switched on afterwards must find
// the count where the sample-by-sample count leaves it (a pocket with nothing to lift
// keeps the stage on that path and changes no sample).
TEST(OutputRider, QuietCountKeptWhileNothingListens) {
  const std::size_t n = std::size_t(kFs) / 2;
  struct Case {
    const char* what;
    std::size_t at;  // where the sidechain is last heard; n: never
    float l, r;
  };
  const Case cases[] = {
      {"never heard", n, 0.0f, 0.0f},
      {"heard at the very end", n - 1, 0.01f, 0.01f},
      {"heard mid-chunk", n - 1003, 0.01f, 0.0f},
      {"heard on the right only, just over -90 dBFS", n - 4097, 0.0f, -3.2e-5f},
      {"opposite phase", n - 130, 0.01f, -0.01f},
      {"heard well over a second before the end", 0, 0.5f, 0.5f},
  };
  const Signal voice = testing::sine(n, kFs, 1000.0f, 0.1f);
  const Signal silence(n);
  for (const Case& c : cases) {
    for (const std::size_t block : {37u, 256u}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", blocks of " << block);
      Signal side = testing::noise(n, 1e-5f, 3);  // under -90 dBFS throughout
      side.l[n / 3] = std::numeric_limits<float>::quiet_NaN();
      // Heard on the sample before as well: the count runs from the later one.
      for (std::size_t at : {c.at - 1, c.at}) {
        if (c.at >= n || at >= n) continue;
        side.l[at] = c.l;
        side.r[at] = c.r;
      }
      OutputParams deaf, listening;
      listening.pocket_on = true;
      Rig a(testing::tracking()), b(testing::tracking());
      a.run(voice, deaf, block, Signal{}, side);
      b.run(voice, listening, block, Signal{}, side);
      // Quiet from here on: the sidechain turns absent one second after it was last heard.
      deaf.rider = listening.rider = {dsp::kRiderWords, 0.0f, 18.0f, 1.0f, 0.0f};
      for (int k = 0; k < 3; ++k) {
        const Signal out_a = a.run(voice, deaf, block, Signal{}, silence);
        const Signal out_b = b.run(voice, listening, block, Signal{}, silence);
        ASSERT_EQ(0, std::memcmp(out_a.l.data(), out_b.l.data(), n * sizeof(float))) << k;
        ASSERT_EQ(0, std::memcmp(out_a.r.data(), out_b.r.data(), n * sizeof(float))) << k;
      }
    }
  }
}

// Everything with a state or a block-rate update switched on.
OutputParams busy_params() {
  OutputParams p;
  p.output_db = 2.0f;
  p.mix = 0.8f;
  p.out_pan = 0.3f;
  p.clip_on = true;
  p.clip_push = 3.0f;
  p.clip_soft = 0.5f;
  p.ceiling = -0.5f;
  p.lim_on = true;
  p.lim_drive = 2.0f;
  p.lim_release = 60.0f;
  p.lmatch = true;
  p.cmp_ref = 0.01f;
  p.auto_loud = -16.0f;
  p.auto_center = true;
  p.bus_duck_db = 6.0f;
  p.bus_lead = 0.05f;
  p.bus_carve = 0.7f;
  p.bus_lead_pres = 0.1f;
  p.pocket_on = true;
  p.pocket = {1.0f, 6.0f};
  p.rider = {dsp::kRiderPhrase, 1.0f, 6.0f, 0.7f, 0.0f};
  return p;
}

TEST(OutputStageBlocks, SoundDoesNotDependOnBlockSize) {
  const std::size_t n = std::size_t(1.5f * kFs);
  Signal chain = testing::noise(n, 0.3f, 7);
  for (std::size_t i = 0; i < n; ++i) chain.l[i] *= 1.6f;  // a lopsided voice for the balance
  const Signal dry = testing::noise(n, 0.2f, 11);
  const Signal side = testing::noise(n, 0.5f, 13);
  const OutputParams p = busy_params();
  const std::size_t latency = output_latency(testing::studio());

  Rig ref_rig(testing::studio());
  const Signal ref = ref_rig.run(chain, p, 64, dry, side, latency);
  for (std::size_t block : {1u, 37u, 480u, 2048u}) {
    SCOPED_TRACE(block);
    Rig rig(testing::studio());
    const Signal out = rig.run(chain, p, block, dry, side, latency);
    EXPECT_EQ(0, std::memcmp(out.l.data(), ref.l.data(), n * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(out.r.data(), ref.r.data(), n * sizeof(float)));
    EXPECT_EQ(rig.stage.auto_loud_db(), ref_rig.stage.auto_loud_db());
    EXPECT_EQ(rig.stage.bus_carve_db(), ref_rig.stage.bus_carve_db());
  }
  // The tools were really at work.
  EXPECT_LT(ref_rig.stage.bus_carve_db(), -0.05f);
  EXPECT_GT(ref_rig.stage.balance().correction_db, 0.5f);
  EXPECT_NE(ref_rig.stage.auto_loud_db(), 0.0f);
}

// A block of one sample runs every pass of the stage on its one-at-a-time
// tail; longer blocks take the runs of four and eight.  Both must leave the
// same sound and the same followers: the safety curve on a hot limiter, the
// powers loudness matching follows at full wet (heard once the mix moves),
// the compare's power followed while it has no reference (heard once it gets
// one, and kept clear of a NaN a hook lets in), the channel balance's sums
// of squares after the gain, and the bus envelopes (read in the meters of a
// last, common block).
TEST(OutputStageBlocks, RunsOfSamplesMatchOneAtATime) {
  struct Case {
    const char* name;
    bool oversampled;
    float ceiling_db, drive_db;
    bool damaged;
  };
  // A few NaN on the left, after the stage has taken its input clean.
  struct Damage : OutputHooks {
    std::size_t at = 0;
    dsp::StereoPair perform(std::size_t, dsp::StereoPair x, float) noexcept override {
      const std::size_t i = at++;
      if (i >= 1500 && i < 1503) x.l = std::numeric_limits<float>::quiet_NaN();
      return x;
    }
  };
  struct Left {
    OutputMeters meters;
    dsp::BalanceState balance;
  };
  const std::size_t n = 3000, tail = 64;
  Signal chain = testing::noise(n + tail, 0.6f, 5);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Swells and drops, so the envelopes both rise and fall.
    const float swell = 0.3f + 1.2f * std::fabs(std::sin(0.004f * float(i)));
    chain.l[i] *= swell;
    chain.r[i] *= 0.7f * swell;
  }
  const Signal dry = testing::noise(n + tail, 0.2f, 9);
  auto first = [&](const Signal& s) {
    Signal part(n);
    std::copy_n(s.l.begin(), n, part.l.begin());
    std::copy_n(s.r.begin(), n, part.r.begin());
    return part;
  };
  auto last = [&](const Signal& s) {
    Signal part(tail);
    std::copy_n(s.l.begin() + n, tail, part.l.begin());
    std::copy_n(s.r.begin() + n, tail, part.r.begin());
    return part;
  };
  for (const Case c :
       {Case{"oversampled, hot", true, -6.0f, 4.0f, false}, Case{"oversampled, quiet", true, 0.0f, -12.0f, false},
        Case{"plain, hot", false, -3.0f, 6.0f, false}, Case{"plain, damaged", false, -3.0f, 6.0f, true}}) {
    SCOPED_TRACE(c.name);
    OutputParams p = limiter_params(c.ceiling_db);
    p.lim_drive = c.drive_db;
    p.true_peak = c.oversampled;
    p.lmatch = true;
    p.bus_duck_db = 6.0f;
    p.bus_lead = 0.05f;
    OutputParams after = p;
    after.mix = 0.5f;
    after.cmp_ref = 0.02f;
    auto run = [&](std::size_t block, Signal& out) {
      Rig rig(testing::studio());
      Damage damage;
      const Signal head = rig.run(first(chain), p, block, first(dry), Signal{}, 32, c.damaged ? &damage : nullptr);
      const Signal end = rig.run(last(chain), after, tail, last(dry), Signal{}, 32);
      out = head;
      out.l.insert(out.l.end(), end.l.begin(), end.l.end());
      out.r.insert(out.r.end(), end.r.begin(), end.r.end());
      return Left{rig.stage.meters(), rig.stage.balance()};
    };
    Signal ref;
    const Left ref_left = run(1, ref);
    const OutputMeters& ref_m = ref_left.meters;
    for (const std::size_t block : {3u, 8u, 13u, 256u, 1000u}) {
      SCOPED_TRACE(block);
      Signal out;
      const Left left = run(block, out);
      const OutputMeters& m = left.meters;
      EXPECT_EQ(0, std::memcmp(out.l.data(), ref.l.data(), ref.size() * sizeof(float)));
      EXPECT_EQ(0, std::memcmp(out.r.data(), ref.r.data(), ref.size() * sizeof(float)));
      EXPECT_EQ(m.compare_power, ref_m.compare_power);
      EXPECT_EQ(m.compare_gain, ref_m.compare_gain);
      EXPECT_EQ(m.bus_level, ref_m.bus_level);
      EXPECT_EQ(m.bus_presence, ref_m.bus_presence);
      EXPECT_EQ(m.limiter_gr, ref_m.limiter_gr);
      EXPECT_EQ(left.balance.sum_l, ref_left.balance.sum_l);
      EXPECT_EQ(left.balance.sum_r, ref_left.balance.sum_r);
      EXPECT_EQ(left.balance.power_l, ref_left.balance.power_l);
      EXPECT_EQ(left.balance.power_r, ref_left.balance.power_r);
    }
    // The limiter was at work where it was meant to be.
    if (c.drive_db > 0.0f)
      EXPECT_GT(ref_m.limiter_gr, 0.5f);
    else
      EXPECT_EQ(ref_m.limiter_gr, 0.0f);
  }
}

TEST(OutputStageBlocks, DamagedSamplesNeitherEscapeNorStick) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float b : bad) {
    SCOPED_TRACE(b);
    Rig rig(testing::studio());
    Signal chain = testing::sine(9600, kFs, 440.0f, 0.3f);
    Signal dry = chain;
    Signal side = testing::noise(9600, 0.3f, 3);
    for (std::size_t i = 100; i < 140; ++i) chain.l[i] = chain.r[i] = dry.l[i] = side.r[i] = b;
    OutputParams p = busy_params();
    const Signal out = rig.run(chain, p, 128, dry, side, output_latency(testing::studio()));
    for (std::size_t i = 0; i < out.size(); ++i) {
      ASSERT_TRUE(std::isfinite(out.l[i]) && std::isfinite(out.r[i])) << i;
    }
    EXPECT_GT(peak(out.l, 4800), 0.01f);  // the filters were not poisoned
    EXPECT_TRUE(std::isfinite(rig.stage.meters().out_peak_l));
  }
}

TEST(OutputStageBlocks, DryLinesUpWithTheProcessedPair) {
  // With the engine's latency as the dry delay, a half mix of a signal with
  // itself (the chain only delaying) is the signal, delayed.
  const OutputConfig c = testing::studio();
  Rig rig(c);
  const std::size_t d = output_latency(c);
  const Signal x = testing::sine(4800, kFs, 300.0f, 0.25f);
  OutputParams p;
  p.mix = 0.5f;
  const Signal out = rig.run(x, p, 100, x, Signal{}, d);
  for (std::size_t i = 2000; i < 4800; ++i) ASSERT_NEAR(out.l[i], x.l[i - d], 1e-4f) << i;
}

TEST(OutputStageBlocks, ASwitchOfPathReplaysNothingOld) {
  Rig rig(testing::studio());
  OutputParams clip;
  clip.clip_on = true;  // the oversampled path
  OutputParams plain;
  const Signal loud = testing::sine(4800, kFs, 1000.0f, 0.9f);
  const Signal quiet(4800);
  rig.run(loud, clip, 256);
  rig.run(loud, plain, 256);
  rig.run(quiet, plain, 256);
  // Back on the oversampled path with silence coming in: silence comes out.
  EXPECT_LT(peak(rig.run(quiet, clip, 256).l), 1e-6f);
  rig.run(loud, clip, 256);
  rig.run(quiet, clip, 256);
  EXPECT_LT(peak(rig.run(quiet, plain, 256).l), 1e-6f);
}

TEST(OutputStageBlocks, BypassWithLoudnessMatchKeepsTheLevel) {
  // The chain doubles the voice; bypassed with the match on, the dry voice
  // comes out at the processed level.
  Rig rig(testing::tracking());
  const Signal dry = testing::sine(std::size_t(3 * kFs), kFs, 200.0f, 0.1f);
  Signal wet = dry;
  for (std::size_t i = 0; i < wet.size(); ++i) wet.l[i] = wet.r[i] = 2.0f * dry.l[i];
  OutputParams p;
  p.lmatch = true;
  rig.run(wet, p, 512, dry);
  p.bypass = true;
  const Signal out = rig.run(wet, p, 512, dry);
  for (std::size_t i = std::size_t(kFs); i < out.size(); ++i) ASSERT_NEAR(out.l[i], 2.0f * dry.l[i], 2e-3f) << i;
  p.lmatch = false;
  const Signal plain = rig.run(wet, p, 512, dry);
  EXPECT_NEAR(peak(plain.l, std::size_t(kFs)), 0.1f, 1e-3f);
}

TEST(OutputStageBlocks, CompareHoldsTheReferenceLoudness) {
  Rig rig(testing::tracking());
  OutputParams p;
  p.cmp_ref = 0.01f;  // a sine of 0.1414 peak
  const Signal in = testing::sine(std::size_t(4 * kFs), kFs, 500.0f, 0.5f);
  const Signal out = rig.run(in, p, 256);
  const OutputMeters& m = rig.stage.meters();
  EXPECT_NEAR(m.compare_gain, std::sqrt(0.01f / 0.125f), 0.01f);
  EXPECT_NEAR(m.out_peak_l, 0.5f, 1e-3f);  // the meter reads before the compare
  EXPECT_NEAR(peak(out.l, out.size() - 4800), 0.5f * m.compare_gain, 1e-3f);
  p.cmp_ref = 0.0f;
  rig.run(in, p, 256);
  EXPECT_NEAR(rig.stage.meters().compare_gain, 1.0f, 1e-4f);
}

TEST(OutputStageBlocks, HooksRunAtTheirPlace) {
  struct Swap : OutputHooks {
    dsp::StereoPair shape(std::size_t, dsp::StereoPair x) noexcept override { return {x.r, x.l}; }
    dsp::StereoPair perform(std::size_t, dsp::StereoPair x, float sc) noexcept override { return {x.l + sc, x.r}; }
  } hooks;
  Rig rig(testing::tracking());
  Signal in(64), side(64);
  std::fill(in.l.begin(), in.l.end(), 0.5f);
  std::fill(side.l.begin(), side.l.end(), 0.2f);  // sidechain mono 0.1
  const Signal out = rig.run(in, OutputParams{}, 64, Signal{}, side, 0, &hooks);
  EXPECT_NEAR(out.l.back(), 0.1f, 1e-6f);
  EXPECT_NEAR(out.r.back(), 0.5f, 1e-6f);
}

TEST(OutputStageBlocks, MonitoredRunWritesHistoryAndRings) {
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  shared->tap_slot.store(9);
  analysis::HistoryWriter history = analysis::new_history_writer(kFs);
  analysis::RingCursors cursors = analysis::load_ring_cursors(*shared);
  Rig rig(testing::studio());
  const Signal loud = testing::sine(std::size_t(kFs / 10), kFs, 1000.0f, 1.0f);
  rig.run(loud, limiter_params(-1.0f), 256, Signal{}, Signal{}, 0, nullptr,
          OutputAnalysis{shared.get(), &history, &cursors, nullptr});
  const std::uint64_t frames = shared->frames_written.load();
  EXPECT_EQ(frames, loud.size() / history.period);
  const std::size_t last = (frames - 1) % 1024;
  EXPECT_GT(shared->history[54 * last + analysis::hist::kLimiterReduction].load(), 1.0f);
  EXPECT_NEAR(shared->history[54 * last + analysis::hist::kOutputPeak].load(), 0.88f, 0.02f);
  EXPECT_EQ(shared->history[54 * last + analysis::hist::kRiderGain].load(), 0.0f);
  EXPECT_NE(cursors.out, 0u);
  EXPECT_NE(cursors.tap, 0u);
}

// While the editor watches, the stage runs sample by sample; otherwise as
// passes over chunks with the block's decisions taken once.  Both must give
// the same sound, meters and loudness, whatever is switched on: a mix on its
// way, loudness matching, bypass, a monitoring mode, the limiter off with a
// gain that reaches the +-4 clamp, and everything at once.
TEST(OutputStageBlocks, WatchedAndUnwatchedSoundTheSame) {
  OutputParams mixed = limiter_params(-1.0f);
  mixed.mix = 0.6f;
  OutputParams matched = limiter_params(-3.0f);
  matched.lmatch = true;
  matched.mix = 0.7f;
  matched.true_peak = true;
  OutputParams bypassed = matched;
  bypassed.bypass = true;
  OutputParams side;
  side.out_mode = 5;
  side.output_db = 14.0f;
  side.cmp_ref = 0.02f;
  const OutputParams cases[] = {OutputParams{}, limiter_params(-1.0f), mixed, matched, bypassed, side, busy_params()};
  const Signal chain = sine_with_burst();
  const Signal dry = testing::noise(chain.size(), 0.2f, 5);
  const std::size_t latency = output_latency(testing::studio());
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    SCOPED_TRACE(c);
    auto shared = analysis::new_shared_analysis();
    shared->monitor.store(1);
    analysis::HistoryWriter history = analysis::new_history_writer(kFs);
    analysis::RingCursors cursors = analysis::load_ring_cursors(*shared);
    Rig watched(testing::studio()), unwatched(testing::studio());
    const Signal a = watched.run(chain, cases[c], 300, dry, Signal{}, latency, nullptr,
                                 OutputAnalysis{shared.get(), &history, &cursors, nullptr});
    const Signal b = unwatched.run(chain, cases[c], 300, dry, Signal{}, latency);
    ASSERT_EQ(0, std::memcmp(a.l.data(), b.l.data(), a.size() * sizeof(float)));
    ASSERT_EQ(0, std::memcmp(a.r.data(), b.r.data(), a.size() * sizeof(float)));
    const OutputMeters& ma = watched.stage.meters();
    const OutputMeters& mb = unwatched.stage.meters();
    for (const auto field :
         {&OutputMeters::out_peak_l, &OutputMeters::out_peak_r, &OutputMeters::final_peak, &OutputMeters::limiter_gr,
          &OutputMeters::clip_gr, &OutputMeters::compare_power, &OutputMeters::compare_gain, &OutputMeters::bus_level,
          &OutputMeters::bus_presence, &OutputMeters::bus_action_db})
      EXPECT_EQ(ma.*field, mb.*field);
    EXPECT_EQ(watched.stage.loudness().short_term, unwatched.stage.loudness().short_term);
    EXPECT_EQ(watched.stage.loudness().integrated, unwatched.stage.loudness().integrated);
  }
}

// Pink-ish noise (an economy three-pole filter over white noise).
Signal pink(std::size_t n, float amp) {
  Signal w = testing::noise(n, 1.0f, 17);
  float b0 = 0, b1 = 0, b2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = w.l[i];
    b0 = 0.99765f * b0 + x * 0.0990460f;
    b1 = 0.96300f * b1 + x * 0.2965164f;
    b2 = 0.57000f * b2 + x * 1.0526913f;
    w.l[i] = w.r[i] = amp * 0.05f * (b0 + b1 + b2 + x * 0.1848f);
  }
  return w;
}

TEST(OutputBlockRate, AutoLoudnessReachesItsTarget) {
  for (float amp : {1.0f, 4.0f, 0.05f}) {  // below, above, and far below (more than 12 dB off)
    SCOPED_TRACE(amp);
    Rig rig(testing::tracking());
    OutputParams p;
    p.auto_loud = -14.0f;
    const Signal in = pink(std::size_t(40 * kFs), amp);
    float extreme = 0.0f;
    const std::size_t step = std::size_t(kFs);
    for (std::size_t at = 0; at < in.size(); at += step) {
      Signal part(step);
      std::copy_n(in.l.begin() + at, step, part.l.begin());
      std::copy_n(in.r.begin() + at, step, part.r.begin());
      rig.run(part, p, 512);
      extreme = std::max(extreme, std::fabs(rig.stage.auto_loud_db()));
    }
    EXPECT_LE(extreme, 12.0f);
    if (std::fabs(rig.stage.auto_loud_db()) < 11.9f) {
      EXPECT_NEAR(rig.stage.loudness().short_term, -14.0f, 0.5f);
    } else {
      EXPECT_EQ(amp, 0.05f);  // only the far-off level may rest at the limit
    }
  }
  // Switched off: back to 0 dB at the next update.
  Rig rig(testing::tracking());
  OutputParams p;
  p.auto_loud = -6.0f;
  rig.run(pink(std::size_t(4 * kFs), 1.0f), p, 512);
  EXPECT_GT(rig.stage.auto_loud_db(), 1.0f);
  p.auto_loud.reset();
  rig.run(pink(rig.stage.update_period(), 1.0f), p, 512);
  EXPECT_EQ(rig.stage.auto_loud_db(), 0.0f);
}

TEST(OutputBlockRate, AutoCenterEvensALopsidedVoice) {
  Rig rig(testing::tracking());
  OutputParams p;
  p.auto_center = true;
  Signal in = testing::noise(std::size_t(3 * kFs), 0.1f, 23);
  for (std::size_t i = 0; i < in.size(); ++i) in.l[i] = 2.0f * in.r[i];  // left 6 dB louder
  const Signal first = rig.run(Signal(in), p, 333);
  EXPECT_NEAR(rig.stage.balance().correction_db, 3.0f, 0.01f);
  // The two channels now leave at the same level.
  const Signal out = rig.run(in, p, 333);
  double el = 0, er = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    el += double(out.l[i]) * out.l[i];
    er += double(out.r[i]) * out.r[i];
  }
  EXPECT_NEAR(10.0 * std::log10(el / er), 0.0, 0.05);
  (void)first;
}

TEST(OutputBlockRate, BusDuckingAndCarvingFollowTheLead) {
  struct Row {
    float lead;
    float min_action_db, max_action_db;
  };
  // -45 dBFS or less: nothing; -25 dBFS or more: the full 6 dB duck plus
  // half of the 6 dB carve.
  const Row rows[] = {{0.0056f, 0.0f, 0.0f}, {0.001f, 0.0f, 0.0f}, {0.02f, 2.0f, 8.0f}, {0.2f, 8.9f, 9.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lead);
    Rig rig(testing::tracking());
    OutputParams p;
    p.bus_duck_db = 6.0f;
    p.bus_lead = row.lead;
    p.bus_carve = 1.0f;
    p.bus_lead_pres = row.lead / 2.0f;  // the presence counts twice
    const Signal in = testing::sine(std::size_t(2 * kFs), kFs, 2800.0f, 0.3f);
    const Signal out = rig.run(in, p, 512);
    EXPECT_GE(rig.stage.meters().bus_action_db, row.min_action_db);
    EXPECT_LE(rig.stage.meters().bus_action_db, row.max_action_db);
    EXPECT_GT(rig.stage.meters().bus_level, 0.02f);
    EXPECT_GT(rig.stage.meters().bus_presence, 0.01f);
    if (row.max_action_db == 0.0f) { EXPECT_NEAR(peak(out.l, out.size() / 2), 0.3f, 1e-4f); }
  }
}

TEST(OutputParamsAdapter, SettingsAreReadAndMadeSafe) {
  auto s = std::make_unique<settings::Settings>();
  s->output_db = 3.0f;
  s->mix = std::numeric_limits<float>::quiet_NaN();
  s->out_pan = 4.0f;
  s->out_mode = 99;
  s->ceiling = -1.0f;
  s->lim_on = true;
  s->lim_release = std::numeric_limits<float>::infinity();
  s->auto_loud = std::numeric_limits<float>::quiet_NaN();
  s->rider_mode = 4;
  s->rider_range = 0.0f;
  s->rider_speed = 1.0f;
  s->pocket_on = true;
  s->pocket_amt = 0.5f;
  s->pocket_max = 20.0f;
  const OutputParams p = output_params(*s);
  EXPECT_EQ(p.output_db, 3.0f);
  EXPECT_EQ(p.mix, 1.0f);
  EXPECT_EQ(p.out_pan, 1.0f);
  EXPECT_EQ(p.out_mode, 0u);
  EXPECT_EQ(p.ceiling, -1.0f);
  EXPECT_TRUE(p.lim_on);
  EXPECT_EQ(p.lim_release, 100.0f);
  EXPECT_FALSE(p.auto_loud.has_value());
  EXPECT_EQ(p.rider.mode, unsigned(dsp::kRiderWords));
  EXPECT_EQ(p.rider.range_db, 1.0f);
  EXPECT_EQ(p.rider.speed, 1.0f);
  EXPECT_TRUE(p.pocket_on);
  EXPECT_EQ(p.pocket.amount, 0.5f);
  EXPECT_EQ(p.pocket.max_db, 9.0f);

  s->rider_mode = 77;
  s->auto_loud = -14.0f;
  const OutputParams q = output_params(*s);
  EXPECT_EQ(q.rider.mode, unsigned(dsp::kRiderOff));
  EXPECT_EQ(q.auto_loud, -14.0f);
}

TEST(OutputStageCreate, RefusesUnusableRates) {
  for (float fs : {0.0f, -48000.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(OutputStage::create(OutputConfig{fs, true, 1, 0}).has_value());
  }
  EXPECT_EQ(output_lookahead(0, 48000.0f), 72u);
  EXPECT_EQ(output_lookahead(2, 8000.0f), 12u);
  EXPECT_EQ(output_lookahead(3, 48000.0f), 0u);
}

}  // namespace
}  // namespace kavo::output
