/*
 * Checks the tools at the end of the signal chain: monitor modes, automatic loudness gain, dry/wet
 * mixing with level matching, level-matched comparison, and ducking and carving under a lead. The
 * tools with memory take their state from the caller, so the tests run them long enough to settle
 * and then change one condition to see what is kept or dropped. The automatic gain test closes a
 * loop, where the meter hears the signal after the gain it is steering. The stateless rules are
 * checked as single calls with hand-worked results.
 */
#include "kavo/dsp/output_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "kavo/dsp/loudness.h"

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

TEST(MonitorMode, Table) {
  const StereoPair x{0.8f, 0.2f};
  struct {
    unsigned mode;
    // Modes 1 and 4 give the mean, (0.8 + 0.2) / 2 = 0.5, and mode 5 half the difference, 0.3, on
    // both sides. Mode numbers beyond the table, such as 99, leave the pair as it is.
    float l, r;
  } cases[] = {{0, 0.8f, 0.2f}, {1, 0.5f, 0.5f}, {2, 0.8f, 0.0f}, {3, 0.0f, 0.2f},
               {4, 0.5f, 0.5f}, {5, 0.3f, 0.3f}, {6, 0.8f, 0.2f}, {99, 0.8f, 0.2f}};
  for (const auto& c : cases) {
    const auto y = monitor_mode(x, c.mode);
    EXPECT_FLOAT_EQ(y.l, c.l) << c.mode;
    EXPECT_FLOAT_EQ(y.r, c.r) << c.mode;
  }
}

// Pink-ish noise (Paul Kellet's economy filter over white noise).
struct Pink {
  // The fixed seed gives both levels the same noise, so the two runs differ only in scale.
  std::mt19937 rng{11};
  std::uniform_real_distribution<float> u{-1.0f, 1.0f};
  float b0 = 0, b1 = 0, b2 = 0;
  float next() {
    const float w = u(rng);
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    return 0.05f * (b0 + b1 + b2 + w * 0.1848f);
  }
};

TEST(AutoLoudness, ConvergesOnPinkNoise) {
  for (float level : {1.0f, 4.0f}) {  // about 4 dB below the target, 7 dB above
    LoudnessMeter m = new_loudness_meter(kFs).value();
    Pink pink;
    float db = 0.0f, now = 1.0f, extreme = 0.0f;
    const float a = ramp_coeff(kFs, 0.02f);
    const std::size_t block = 512;
    for (int b = 0; b < 60 * 48000 / 512; ++b) {
      const float want = db == 0.0f ? 1.0f : std::pow(10.0f, db / 20.0f);
      for (std::size_t i = 0; i < block; ++i) {
        // The gain in dB changes once per block, and this one-pole ramp spreads each change over
        // the samples.
        now += (want - now) * a;
        const float x = level * pink.next() * now;
        loudness_tick(m, x, x);
      }
      // The meter has already heard the gain, so its distance from the target is what remains to
      // be corrected, and the update has to build on the previous db rather than replace it.
      db = auto_loudness_update(db, -14.0f, m.short_term, block, kFs);
      // The largest move is tracked over the whole minute, so an overshoot past 12 dB would show
      // even if the gain came back later.
      extreme = std::max(extreme, std::fabs(db));
    }
    std::printf("pink noise at %.1f: short-term %.2f LUFS with %.2f dB of automatic gain\n", level, m.short_term, db);
    EXPECT_NEAR(m.short_term, -14.0f, 0.5f) << level;
    EXPECT_LE(extreme, 12.0f);
  }
}

TEST(AutoLoudness, Rules) {
  EXPECT_EQ(auto_loudness_update(5.0f, std::nullopt, -20.0f, 512, kFs), 0.0f);
  EXPECT_EQ(auto_loudness_update(5.0f, -14.0f, -45.0f, 512, kFs), 5.0f);  // too quiet to judge
  // -40 is still loud enough to act on, unlike -45 above. The error of 40 dB would carry 11.9 well
  // past the limit, so the result stops at 12.
  EXPECT_EQ(auto_loudness_update(11.9f, 0.0f, -40.0f, 48000, kFs), 12.0f);
  // 4800 samples are 0.1 s, and in that time the gain moves 0.6 dB of the 10 dB it is short.
  EXPECT_NEAR(auto_loudness_update(0.0f, -14.0f, -24.0f, 4800, kFs), 0.6f, 1e-6f);
}

TEST(DryWet, BypassWithLoudnessMatchUsesTheLastRatio) {
  DryMatch m;
  for (int i = 0; i < 200000; ++i) dry_wet_step(m, {0.1f, 0.1f}, {0.4f, 0.4f}, 1.0f, false, true);
  EXPECT_NEAR(m.ratio, 4.0f, 0.01f);
  const float ratio = m.ratio;
  // Bypass returns the dry pair scaled by the learned ratio, so the silent wet side and the mix of
  // 0 have no effect on the result.
  const auto y = dry_wet_step(m, {0.2f, -0.1f}, {0.0f, 0.0f}, 0.0f, true, true);
  EXPECT_FLOAT_EQ(y.l, 0.2f * ratio);
  EXPECT_FLOAT_EQ(y.r, -0.1f * ratio);
  EXPECT_EQ(m.ratio, ratio);  // no learning while bypassed
  // With matching off the ratio of 4 must stay out of the mix: 0.5 * 0.2 + 0.5 * 0.6 = 0.4.
  const auto plain = dry_wet_step(m, {0.2f, 0.2f}, {0.6f, 0.6f}, 0.5f, false, false);
  EXPECT_FLOAT_EQ(plain.l, 0.4f);
}

// The stage's deferred form works the ratio out only when it is read; its
// output and, once settled, its ratio must be those of the plain step, while
// the mix, matching and bypass change under it and the dry side falls silent.
TEST(DryWet, DeferredRatioGivesTheSameSamples) {
  struct Phase {
    int samples;
    float mix;
    bool bypass, match;
    float dry_level;
  };
  const Phase phases[] = {
      {30000, 1.0f, false, true, 0.1f},  {500, 0.7f, false, true, 0.1f},    {3000, 1.0f, false, true, 0.0f},
      {200, 0.5f, false, true, 0.0f},    {2000, 0.0f, true, true, 0.2f},    {2000, 0.3f, false, false, 0.2f},
      {20000, 1.0f, false, true, 0.05f}, {100, 0.999f, false, true, 0.05f},
  };
  DryMatch plain, deferred;
  int t = 0;
  for (const Phase& ph : phases) {
    // t runs on across the phases, so the sines keep their phase and only the levels and settings
    // jump. Both states also live through all phases, and an early difference would carry forward.
    for (int i = 0; i < ph.samples; ++i, ++t) {
      const StereoPair dry{ph.dry_level * std::sin(0.01f * float(t)), ph.dry_level * std::cos(0.013f * float(t))};
      const StereoPair wet{0.4f * std::sin(0.02f * float(t)), 0.3f * std::sin(0.017f * float(t))};
      const StereoPair a = dry_wet_step(plain, dry, wet, ph.mix, ph.bypass, ph.match);
      const StereoPair b = dry_wet_step_deferred(deferred, dry, wet, ph.mix, ph.bypass, ph.match);
      ASSERT_EQ(a.l, b.l) << t;
      ASSERT_EQ(a.r, b.r) << t;
    }
    // The deferred state may still owe work on its ratio, so it has to be settled before the field
    // is read. The next phase then starts from a settled state.
    dry_match_settle(deferred);
    EXPECT_EQ(plain.ratio, deferred.ratio) << t;
  }
  EXPECT_GT(plain.ratio, 2.0f);  // the phases did move the ratio
}

TEST(Compare, ReturnsToUnityWhenOff) {
  CompareState c = new_compare(kFs);
  for (int i = 0; i < 96000; ++i) compare_step(c, {0.5f, 0.5f}, 0.1f, 4.0f);
  // The reference 0.1 is a power and the input's power is 0.5 * 0.5 = 0.25, so the gain is the
  // square root of their quotient, about 0.632.
  EXPECT_NEAR(c.gain, std::sqrt(0.1 / 0.25), 0.01);
  const double start = c.gain;
  // 12000 samples are 250 ms, one time constant: the distance from unity shrinks from -0.368 to
  // about -0.135.
  for (int i = 0; i < 12000; ++i) compare_step(c, {0.5f, 0.5f}, 0.0f, 4.0f);
  EXPECT_NEAR(c.gain - 1.0, (start - 1.0) * std::exp(-1.0), 0.01);  // 250 ms time constant
  for (int i = 0; i < 200000; ++i) compare_step(c, {0.5f, 0.5f}, 0.0f, 4.0f);
  const auto y = compare_step(c, {0.123f, -0.456f}, 0.0f, 4.0f);
  EXPECT_EQ(y.l, 0.123f);  // within 1e-4 of unity the gain is no longer applied
  EXPECT_EQ(y.r, -0.456f);
}

TEST(Bus, DuckAndCarveFollowTheLead) {
  const float full = std::pow(10.0f, -6.0f / 20.0f);
  // Ducking is absent at a lead level of -45 dBFS and complete at -25. A louder lead, up to full
  // scale, gets no deeper cut than the 6 dB asked for.
  EXPECT_EQ(bus_duck_target(6.0f, std::pow(10.0f, -45.0f / 20.0f)), 1.0f);
  EXPECT_EQ(bus_duck_target(6.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(bus_duck_target(6.0f, std::pow(10.0f, -25.0f / 20.0f)), full);
  EXPECT_FLOAT_EQ(bus_duck_target(6.0f, 1.0f), full);
  EXPECT_EQ(bus_duck_target(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(bus_carve_target(1.0f, std::pow(10.0f, -52.0f / 20.0f)), 0.0f);  // 2x presence below -45 dBFS
  EXPECT_FLOAT_EQ(bus_carve_target(0.5f, 1.0f), -3.0f);
  // A cut deepens by 60 percent of the way per move, 0 to -1.8, but recovers by only 15 percent,
  // -3 to -2.55, so it lets go more slowly than it takes hold.
  EXPECT_FLOAT_EQ(bus_carve_move(0.0f, -3.0f), -1.8f);
  EXPECT_FLOAT_EQ(bus_carve_move(-3.0f, 0.0f), -2.55f);

  Biquad f;
  design_bus_carve(f, kFs, -4.0f);
  EXPECT_NEAR(20.0 * std::log10(biquad_magnitude(f, kFs, 2800.0)), -4.0, 0.01);
  EXPECT_NEAR(20.0 * std::log10(biquad_magnitude(f, kFs, 100.0)), 0.0, 0.05);
}

}  // namespace
}  // namespace kavo::dsp
