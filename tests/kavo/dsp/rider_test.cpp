/*
 * Checks two tools that adjust a voice against a beat: the pocket, which lifts the bands of the
 * voice that the beat masks, and the rider, which steers the overall level of the voice. Both are
 * stepped one sample at a time with the voice pair, a mono sidechain sample and a flag saying
 * whether that sidechain counts. Their state holds the smoothed measurements and gains, so the
 * tests feed steady tones until these settle and then read the fields directly. Later tests change
 * the mode or the level on a running state to see what carries over.
 */
#include "kavo/dsp/rider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

float tone(float amp, float freq, std::size_t i) { return amp * std::sin(6.2831853f * freq * float(i) / kFs); }

TEST(Pocket, NoSidechainNoLift) {
  PocketState p = new_pocket(kFs);
  const PocketParams s{.amount = 1.0f, .max_db = 9.0f};
  for (std::size_t i = 0; i < 48000; ++i) {
    const float v = tone(0.3f, 800.0f, i);
    // The sidechain sample is loud, but the flag is false, so it must have no influence: the
    // output equals the voice exactly and the masking stays at its floor.
    const auto y = pocket_step(p, s, {v, v}, tone(0.9f, 800.0f, i), false);
    ASSERT_EQ(y.l, v);
  }
  for (float m : p.masking_db) EXPECT_EQ(m, -60.0f);
  for (float l : p.lift_db) EXPECT_EQ(l, 0.0f);
}

TEST(Pocket, LiftsWhereTheBeatMasks) {
  // The beat is 10 dB above the voice in the 800 Hz band: masking 16 dB, lift 8 dB.
  for (auto [max_db, want] : {std::pair{9.0f, 8.0f}, {5.0f, 5.0f}}) {
    PocketState p = new_pocket(kFs);
    const PocketParams s{.amount = 1.0f, .max_db = max_db};
    for (std::size_t i = 0; i < 96000; ++i) {
      // A factor of 10 to the 0.5, about 3.16 in amplitude, puts the beat 10 dB above the voice.
      const float v = tone(0.05f, 800.0f, i);
      pocket_step(p, s, {v, v}, tone(0.05f * std::pow(10.0f, 0.5f), 800.0f, i), true);
    }
    EXPECT_NEAR(p.masking_db[2], 16.0f, 0.5f);
    // The lift settles at half the masking, 16 / 2 = 8, unless max_db is lower, as with 5 in the
    // second case.
    EXPECT_NEAR(p.lift_db[2], want, 0.3f) << max_db;
    // The band filter is designed from its own stored value, which has to have caught up with the
    // lift by now.
    EXPECT_NEAR(p.designed_db[2], p.lift_db[2], 0.05f);
  }
}

TEST(Pocket, LiftRaisesTheBand) {
  PocketState p = new_pocket(kFs);
  const PocketParams s{.amount = 1.0f, .max_db = 6.0f};
  double in_e = 0.0, out_e = 0.0;
  for (std::size_t i = 0; i < 96000; ++i) {
    const float v = tone(0.02f, 1600.0f, i);
    const auto y = pocket_step(p, s, {v, v}, tone(0.5f, 1600.0f, i), true);
    // The first 1.5 s are left out so that the energies describe the settled lift.
    if (i > 72000) {
      in_e += double(v) * v;
      out_e += double(y.l) * y.l;
    }
  }
  // Its own band lifts 6 dB; the neighbours see the same ratio and add their skirts.
  const double gain = 10.0 * std::log10(out_e / in_e);
  EXPECT_GT(gain, 5.5);
  EXPECT_LT(gain, 12.0);
}

// Runs a rider on a tone and records the published gain after each step. The state survives
// between calls to run, while the tone starts again from sample 0.
struct RiderRun {
  RiderState r = new_rider(kFs);
  std::vector<float> gains;
  void run(const RiderParams& s, float amp, std::size_t n, float sc_amp = 0.0f, bool sc = false) {
    for (std::size_t i = 0; i < n; ++i) {
      const float v = tone(amp, 440.0f, i);
      rider_step(r, s, {v, v}, tone(sc_amp, 100.0f, i), sc);
      gains.push_back(r.published_db);
    }
  }
};

TEST(Rider, AimsAtMinusSixPlusTargetWithoutSidechain) {
  // A 0.1 sine has a mean square of -26 dB: the rider wants +20 dB + target, within the range.
  struct {
    unsigned mode;
    float target, range, want;
  } cases[] = {
      {kRiderAuto, 0.0f, 18.0f, 17.0f},  // -6 - (-23): power of m, not of one channel
      {kRiderWords, -3.0f, 18.0f, 14.0f},
      {kRiderAuto, 0.0f, 3.0f, 3.0f},  // the range caps the move
      {kRiderWords, -30.0f, 6.0f, -6.0f},
  };
  for (const auto& c : cases) {
    RiderRun run;
    run.run({.mode = c.mode, .target_db = c.target, .range_db = c.range, .speed = 0.5f}, 0.1f, 96000);
    // The words case aims at -6 - 3 = -9 dB, 14 above the voice's -23. The last case would need
    // -13 dB and is held at -6, so the range limits cuts as well as boosts.
    EXPECT_NEAR(run.r.gain_db, c.want, 0.3f) << rider_mode_name(c.mode) << " " << c.target;
    // The range must hold at each step on the way, not only once the gain has settled.
    for (float g : run.gains) ASSERT_LE(std::fabs(g), c.range + 1e-4f);
  }
}

TEST(Rider, FollowsTheBeatWithASidechain) {
  RiderRun run;  // beat at 0.2 (mean square -17 dB), voice at 0.1 (-23 dB): +6 dB
  // With a sidechain the level of the beat replaces the fixed -6 dB as the aim: -17 - (-23) = 6.
  run.run({.mode = kRiderAuto, .target_db = 0.0f, .range_db = 18.0f, .speed = 0.5f}, 0.1f, 96000, 0.2f, true);
  EXPECT_NEAR(run.r.gain_db, 6.0f, 0.3f);
}

TEST(Rider, SmoothingTimes) {
  struct {
    unsigned mode;
    float speed, ms;
  } cases[] = {{kRiderWords, 1.0f, 5.0f},
               {kRiderAuto, 0.0f, 620.0f},
               {kRiderPhrase, 0.5f, 180.0f},
               {kRiderLoudness, 2.0f, 20.0f}};
  for (const auto& c : cases) {
    RiderRun run;
    run.run({.mode = c.mode, .speed = c.speed}, 0.1f, 100);
    EXPECT_FLOAT_EQ(run.r.smooth_ms, c.ms) << rider_mode_name(c.mode);
    // This is the usual one-pole coefficient for a time in samples: 5 ms are 240 samples, giving
    // exp(-1 / 240), about 0.9958.
    EXPECT_FLOAT_EQ(run.r.smooth_coeff, std::exp(-1.0f / (c.ms * kFs / 1000.0f)));
  }
}

TEST(Rider, HoldsInSilenceAndReadsBack) {
  RiderRun run;
  const RiderParams auto_mode{.mode = kRiderAuto, .range_db = 12.0f, .speed = 1.0f};
  run.run(auto_mode, 0.1f, 48000);
  const float held = run.r.gain_db;
  run.run(auto_mode, 0.0f, 48000);
  // Exact equality means that a second of silence does not move the gain at all, so the voice
  // returns at the level it left.
  EXPECT_EQ(run.r.gain_db, held);

  RiderState r = new_rider(kFs);
  // Read mode takes its gain straight from read_db, and the very first sample already has all of
  // the -6 dB.
  const auto y = rider_step(r, {.mode = kRiderRead, .read_db = -6.0f}, {1.0f, -0.5f}, 0.0f, false);
  EXPECT_NEAR(y.l, 0.501187f, 1e-5f);
  EXPECT_NEAR(y.r, -0.250594f, 1e-5f);
  EXPECT_EQ(r.published_db, -6.0f);

  // The same state has just applied -6 dB, yet switching off must pass the next sample unchanged,
  // with no fade.
  const auto off = rider_step(r, {.mode = kRiderOff}, {0.3f, 0.2f}, 0.0f, false);
  EXPECT_EQ(off.l, 0.3f);
}

TEST(Rider, PhraseStartsAfterAPause) {
  RiderState r = new_rider(kFs);
  const RiderParams s{.mode = kRiderPhrase, .range_db = 18.0f, .speed = 0.5f};
  std::size_t i = 0;
  // The sample index is shared by all calls, so the tone goes on in phase after a pause.
  auto sing = [&](float amp, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k, ++i) {
      const float v = tone(amp, 300.0f, i);
      rider_step(r, s, {v, v}, 0.0f, false);
    }
  };
  sing(0.1f, 24000);
  EXPECT_GT(r.phrase_count, 20000u);
  sing(0.0f, 4800);  // 100 ms: the same phrase goes on
  sing(0.1f, 480);
  EXPECT_GT(r.phrase_count, 24000u);
  sing(0.0f, 14400);  // 300 ms: a new phrase
  sing(0.1f, 480);
  // The 300 ms pause restarted the count, so it holds no more than the latest samples and not the
  // 24000 from before.
  EXPECT_LT(r.phrase_count, 1000u);
}

TEST(Rider, DamagedInputStaysFinite) {
  RiderState r = new_rider(kFs);
  const RiderParams s{.mode = kRiderLoudness, .target_db = NAN, .range_db = NAN, .speed = NAN};
  // One step with a NaN and an infinite input could stay in the smoothed levels for good. The
  // ordinary samples that follow, still with NaN settings, must end in finite values.
  rider_step(r, s, {NAN, INFINITY}, NAN, true);
  StereoPair y{};
  for (int i = 0; i < 1000; ++i) y = rider_step(r, s, {0.1f, 0.1f}, 0.1f, true);
  EXPECT_TRUE(std::isfinite(y.l) && std::isfinite(r.gain_db));
}

}  // namespace
}  // namespace kavo::dsp
