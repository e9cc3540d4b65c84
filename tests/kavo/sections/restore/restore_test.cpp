#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "fixture.h"

namespace kavo::sections::restore {
namespace {

using namespace testing;

TEST(RestoreSizes, FrameFollowsSampleRateAndFastHalvesIt) {
  struct Case {
    float fs;
    std::size_t full;
  };
  for (const Case c : {Case{44100.0f, 1024}, Case{48000.0f, 1024}, Case{50000.0f, 1024}, Case{50001.0f, 2048},
                       Case{96000.0f, 2048}, Case{100000.0f, 2048}, Case{100001.0f, 4096}, Case{192000.0f, 4096}}) {
    SCOPED_TRACE(c.fs);
    EXPECT_EQ(Restore::frame_for(c.fs), c.full);
    Restore r(c.fs);
    EXPECT_EQ(r.max_size(), c.full);
    EXPECT_EQ(r.latency(), c.full - 1);
    r.reset(true);
    EXPECT_EQ(r.size(), c.full / 2);
    EXPECT_EQ(r.hop(), c.full / 8);
    EXPECT_EQ(r.latency(), c.full / 2 - 1);
  }
  Restore r(48000.0f);
  EXPECT_EQ(r.size_for(false) - 1, 1023u);  // "BEST 21 ms"
  EXPECT_EQ(r.size_for(true) - 1, 511u);    // "FAST 11 ms"
}

TEST(RestoreSizes, RoomLagIsAboutFortyMilliseconds) {
  struct Case {
    std::size_t hop;
    float fs;
    std::size_t lag;
  };
  for (const Case c : {Case{256, 48000.0f, 8}, Case{128, 48000.0f, 15}, Case{256, 44100.0f, 7}, Case{128, 44100.0f, 14},
                       Case{1u << 20, 48000.0f, 1}, Case{1, 48000.0f, 31}, Case{512, 96000.0f, 8}}) {
    SCOPED_TRACE(c.hop);
    EXPECT_EQ(Restore::room_lag(c.hop, c.fs), c.lag);
  }
}

// With both removers off every bin gain stays 1, so the frame machinery alone
// must give back the input delayed by exactly the reported latency.
TEST(RestoreTransparency, RemoversOffIsAPureDelay) {
  struct Case {
    float fs;
    bool fast;
  };
  for (const Case c : {Case{kFs, false}, Case{kFs, true}, Case{44100.0f, false}, Case{96000.0f, false},
                       Case{96000.0f, true}, Case{192000.0f, true}}) {
    SCOPED_TRACE(::testing::Message() << c.fs << (c.fast ? " fast" : ""));
    const bool fast = c.fast;
    Restore r(c.fs);
    r.reset(fast);
    settings::RestoreSettings s = removers(false, false);
    s.fast = fast;
    const std::vector<float> in = vowel(0.5f, 14000, c.fs);
    const std::vector<float> out = run(r, in, s);
    const std::size_t lat = r.latency();
    for (std::size_t i = 0; i < r.hop() - 1; ++i) EXPECT_EQ(out[i], 0.0f) << i;
    // Past the first full frame the overlap-add is complete.
    float worst = 0.0f;
    for (std::size_t i = 2 * r.size(); i < in.size(); ++i) worst = std::max(worst, std::fabs(out[i] - in[i - lat]));
    EXPECT_LT(worst, 1e-4f);
  }
}

TEST(RestoreTransparency, ImpulseComesOutAfterTheLatency) {
  Restore r(kFs);
  const settings::RestoreSettings s = removers(false, false);
  std::vector<float> in(4096, 0.0f);
  in[2000] = 1.0f;
  const std::vector<float> out = run(r, in, s);
  const auto peak =
      std::max_element(out.begin(), out.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
  EXPECT_EQ(static_cast<std::size_t>(peak - out.begin()), 2000u + r.latency());
  EXPECT_NEAR(*peak, 1.0f, 1e-4f);
}

TEST(RestoreListen, GivesWhatWasRemovedAndSilenceForSilence) {
  Restore r(kFs);
  settings::RestoreSettings s = removers(true, true);
  s.listen = true;
  const std::vector<float> quiet(8192, 0.0f);
  for (float y : run(r, quiet, s)) ASSERT_EQ(y, 0.0f);

  // Nothing removed: the dry delay and the repaired signal cancel.
  Restore a(kFs);
  settings::RestoreSettings off = removers(false, false);
  off.listen = true;
  const std::vector<float> in = vowel(0.4f, 8192);
  const std::vector<float> out = run(a, in, off);
  EXPECT_LT(rms(out, 3000, out.size()), 1e-4f);

  // Something removed: repaired plus removed equals the delayed input.
  Restore b(kFs), c(kFs);
  settings::RestoreSettings on = removers(true, false);
  const std::vector<float> noisy = noise(0.05f, 16384);
  const std::vector<float> kept = run(b, noisy, on);
  on.listen = true;
  const std::vector<float> removed = run(c, noisy, on);
  const std::size_t lat = b.latency();
  float worst = 0.0f;
  for (std::size_t i = lat; i < noisy.size(); ++i)
    worst = std::max(worst, std::fabs(kept[i] + removed[i] - noisy[i - lat]));
  EXPECT_LT(worst, 1e-5f);
  EXPECT_GT(rms(removed, 8000, removed.size()), 0.01f);
}

TEST(RestoreNoise, GainNeverFallsBelowTheAmountsFloor) {
  struct Case {
    float amt;
    float floor;
  };
  for (const Case c : {Case{1.0f, 0.0316f}, Case{0.0f, 0.631f}, Case{2.0f, 0.0316f}, Case{-1.0f, 0.631f}}) {
    SCOPED_TRACE(c.amt);
    Restore r(kFs);
    const settings::RestoreSettings s = removers(true, false, c.amt);
    std::vector<float> in = noise(0.02f, 24000);
    float lowest = 1.0f;
    for (std::size_t i = 0; i < in.size(); ++i) {
      (void)r.tick(in[i], s);
      if (i % 256 == 0) lowest = std::min(lowest, *std::min_element(r.noise_gain(), r.noise_gain() + r.size() / 2 + 1));
    }
    EXPECT_GE(lowest, c.floor * 0.999f);
    EXPECT_LT(lowest, c.floor * 1.5f);  // steady noise does reach the floor
  }
}

// Steady hiss loses most of its level; a loud vowel over the same hiss keeps
// its level.
TEST(RestoreNoise, RemovesSteadyHissAndKeepsTheVoice) {
  const std::size_t len = 96000;
  const std::vector<float> hiss = noise(0.01f, len);
  Restore r(kFs);
  const settings::RestoreSettings s = removers(true, false, 1.0f);
  const std::vector<float> out = run(r, hiss, s);
  const float in_db = 20.0f * std::log10(rms(hiss, 48000, len));
  const float out_db = 20.0f * std::log10(rms(out, 48000, len));
  EXPECT_LT(out_db, in_db - 15.0f);

  // The hiss alone first, so the floor is known, then the vowel over it.
  std::vector<float> sung = noise(0.01f, 2 * len);
  const std::vector<float> v = vowel(0.3f, len);
  for (std::size_t i = 0; i < len; ++i) sung[len + i] += v[i];
  Restore q(kFs);
  const std::vector<float> out2 = run(q, sung, s);
  const float voice_in = rms(sung, len + 24000 - q.latency(), 2 * len - q.latency());
  const float voice_out = rms(out2, len + 24000, 2 * len);
  EXPECT_NEAR(20.0f * std::log10(voice_out / voice_in), 0.0f, 1.0f);
}

// Switching the noise remover off while the room remover keeps the section
// running must not throw away the noise floor it had learned.
TEST(RestoreNoise, EstimateSurvivesTheRemoverBeingOffForAWhile) {
  const std::vector<float> hiss = noise(0.01f, 48000);
  const settings::RestoreSettings both = removers(true, true), room_only = removers(false, true);
  Restore r(kFs);
  (void)run(r, hiss, both);
  (void)run(r, std::vector<float>(hiss.begin(), hiss.begin() + 4800), room_only);
  Restore fresh(kFs);
  std::vector<float> again(hiss.begin(), hiss.begin() + 4800);
  const std::vector<float> resumed = run(r, again, both), restarted = run(fresh, again, both);
  // The learned floor cuts at once; a fresh state is still learning and
  // still outputting its first frame's silence.
  EXPECT_LT(rms(resumed, 1200, 4800), 0.5f * rms(again, 1200, 4800));
  EXPECT_NE(resumed, restarted);
}

TEST(RestoreRoom, NoRemovalUntilTheHistoryHasFilled) {
  Restore r(kFs);
  const settings::RestoreSettings s = removers(false, true);
  const std::vector<float> in = noise(0.2f, 256 * 8);
  const std::size_t lag = Restore::room_lag(r.hop(), kFs);
  for (std::size_t i = 0; i < in.size(); ++i) {
    (void)r.tick(in[i], s);
    if (r.frame_count() >= 1 && r.frame_count() <= lag && (i + 1) % r.hop() == 0) {
      for (std::size_t k = 0; k <= r.size() / 2; ++k) ASSERT_EQ(r.room_gain()[k], 1.0f) << k;
    }
  }
}

// A burst followed by its exponential reverberant tail: the tail comes out
// quieter than it went in, the burst itself much less touched.
TEST(RestoreRoom, ShortensADecayingTail) {
  const std::size_t burst = 24000, tail = 48000;
  std::vector<float> in = noise(0.3f, burst + tail);
  const float per_sample = std::exp(-6.907755f / (0.8f * kFs));  // 60 dB in 0.8 s
  float g = 1.0f;
  for (std::size_t i = burst; i < in.size(); ++i) in[i] *= (g *= per_sample);
  Restore r(kFs);
  settings::RestoreSettings s = removers(false, true, 1.0f);
  s.room_size = 0.8f;
  const std::vector<float> out = run(r, in, s);
  const std::size_t lat = r.latency();
  auto db = [](float a, float b) { return 20.0f * std::log10(a / b); };
  const float tail_change = db(rms(out, burst + lat + 2400, burst + lat + 24000), rms(in, burst + 2400, burst + 24000));
  const float burst_change = db(rms(out, lat + 4800, burst), rms(in, 4800, burst - lat));
  EXPECT_LT(tail_change, -3.0f);
  EXPECT_GT(burst_change, tail_change + 2.0f);
}

TEST(RestoreRoom, RoomSizeIsClampedToItsRange) {
  struct Case {
    float given, acts_as;
  };
  const std::vector<float> in = vowel(0.3f, 12000);
  for (const Case c : {Case{0.0f, 0.1f}, Case{-2.0f, 0.1f}, Case{5.0f, 3.0f}, Case{std::nanf(""), 0.1f}}) {
    SCOPED_TRACE(c.given);
    Restore a(kFs), b(kFs);
    settings::RestoreSettings sa = removers(true, true, 0.7f), sb = sa;
    sa.room_size = c.given;
    sb.room_size = c.acts_as;
    EXPECT_EQ(run(a, in, sa), run(b, in, sb));
  }
}

TEST(RestoreLifecycle, ResetRestartsFromSilence) {
  Restore r(kFs);
  const settings::RestoreSettings s = removers(true, true);
  const std::vector<float> in = vowel(0.3f, 6000);
  (void)run(r, in, s);
  for (const bool fast : {true, false}) {
    r.reset(fast);
    for (std::size_t i = 0; i + 1 < r.hop(); ++i) ASSERT_EQ(r.tick(in[i], s), 0.0f);
    EXPECT_EQ(r.frame_count(), 0u);
  }
  // A reset state sounds the same as a new one.
  Restore fresh(kFs);
  r.reset(false);
  EXPECT_EQ(run(r, in, s), run(fresh, in, s));
}

TEST(RestoreRobustness, NonFiniteInputAndSettingsGiveFiniteOutput) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Restore r(kFs);
  settings::RestoreSettings s = removers(true, true);
  s.noise_amt = nan;
  s.room_amt = inf;
  s.room_size = -inf;
  std::vector<float> in = vowel(0.3f, 20000);
  for (std::size_t i = 100; i < in.size(); i += 997) in[i] = (i % 2) ? nan : inf;
  in[5000] = -inf;
  in[6000] = 3e38f;
  for (const bool listen : {false, true}) {
    s.listen = listen;
    for (float y : run(r, in, s)) ASSERT_TRUE(std::isfinite(y));
  }
  // It recovers: clean input afterwards gives finite, non-silent output (a
  // poisoned estimator would hold it at zero).
  const std::vector<float> clean = vowel(0.3f, 20000);
  s.listen = false;
  const std::vector<float> out = run(r, clean, s);
  for (float y : out) ASSERT_TRUE(std::isfinite(y));
  EXPECT_GT(rms(out, 10000, 20000), 0.01f);
}

}  // namespace
}  // namespace kavo::sections::restore
