#include "kavo/dsp/limiter.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;
constexpr std::size_t kLook = 72;  // 1.5 ms at 48 kHz

// Two limiters that took the same pairs, one pair at a time and in a block form, hold the same state.
void expect_same_state(const LimiterState& a, const LimiterState& b) {
  EXPECT_EQ(a.target, b.target);
  EXPECT_EQ(a.box_sum, b.box_sum);
  EXPECT_EQ(a.box_pos, b.box_pos);
  EXPECT_EQ(a.delay_pos, b.delay_pos);
  EXPECT_EQ(a.counter, b.counter);
  EXPECT_EQ(a.q_len, b.q_len);
  EXPECT_EQ(a.box, b.box);
}

TEST(Clipper, UnityAndHardCeiling) {
  const auto c = make_clipper(0.0f, 0.0f, 0.0f);
  for (float x : {-1.0f, -0.3f, 0.0f, 0.999f, 1.0f}) EXPECT_EQ(clip_sample(c, x), x);
  for (float x : {1.0001f, 1.5f, 40.0f}) {
    EXPECT_LE(clip_sample(c, x), 1.0f);
    EXPECT_GE(clip_sample(c, -x), -1.0f);
  }
}

TEST(Clipper, SoftKneeAndPush) {
  const auto soft = make_clipper(0.0f, -6.0f, 1.0f);
  const float C = std::pow(10.0f, -6.0f / 20.0f);
  EXPECT_FLOAT_EQ(soft.knee, 0.5f * C);
  EXPECT_LT(clip_sample(soft, 0.6f * C), 0.6f * C);  // already bent
  EXPECT_EQ(clip_sample(soft, 0.4f * C), 0.4f * C);
  for (float x = 0.0f; x < 10.0f; x += 0.01f) ASSERT_LE(clip_sample(soft, x), C);

  const auto pushed = make_clipper(6.0f, 0.0f, 0.5f);
  EXPECT_NEAR(clip_sample(pushed, 0.1f), 0.1995f, 1e-4f);

  float ratio = 1.0f;
  const auto y = clip_pair(make_clipper(0, 0, 0), {2.0f, 0.5f}, ratio);
  EXPECT_EQ(y.l, 1.0f);
  EXPECT_EQ(y.r, 0.5f);
  EXPECT_FLOAT_EQ(ratio, 0.5f);
  EXPECT_TRUE(std::isnan(clip_sample(soft, NAN)));
}

TEST(SafetyCurve, NeverPastTheCeiling) {
  const float C = 0.891f, u = 0.985f * C;
  for (float y = 0.0f; y < 20.0f; y += 0.003f) {
    ASSERT_LE(safety_curve(y, u, C), C);
    ASSERT_GE(safety_curve(-y, u, C), -C);
  }
  EXPECT_EQ(safety_curve(0.5f, u, C), 0.5f);
  EXPECT_TRUE(std::isnan(safety_curve(NAN, u, C)));
}

struct LimiterRun {
  std::vector<StereoPair> out;
  float max_gr = 0.0f;
};

LimiterRun run_limiter(LimiterState& s, const std::vector<float>& in, float drive, float ceiling, float release) {
  LimiterRun r;
  for (float x : in) {
    r.out.push_back(limiter_process(s, {x, -x}, drive, ceiling, release));
    r.max_gr = std::max(r.max_gr, s.gr_db);
  }
  return r;
}

TEST(Limiter, FullScaleSineAndBurstStayUnderTheCeiling) {
  const float C = std::pow(10.0f, -1.0f / 20.0f);
  for (std::size_t look : {kLook, std::size_t(0)}) {
    LimiterState s;
    new_limiter(s, look, kFs);
    auto in = ct_test::sine_f32(997.0f, 1.0f, 24000, kFs);
    const auto burst = ct_test::sine_f32(3001.0f, 4.0f, 4800, kFs, 24000);  // +12 dB
    in.insert(in.end(), burst.begin(), burst.end());
    const auto tail = ct_test::sine_f32(997.0f, 1.0f, 24000, kFs, 28800);
    in.insert(in.end(), tail.begin(), tail.end());
    const LimiterRun r = run_limiter(s, in, 0.0f, -1.0f, 50.0f);
    float peak = 0.0f;
    for (const auto& p : r.out) peak = std::max({peak, std::fabs(p.l), std::fabs(p.r)});
    EXPECT_LE(peak, C) << look;
    EXPECT_NEAR(s.gr_db, -20.0f * std::log10(0.985f * C), 0.1f) << look;  // about 1.13 dB on the sine
    EXPECT_GT(r.max_gr, 12.0f) << look;
  }
}

TEST(Limiter, QuietSignalIsOnlyDelayed) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  const auto in = ct_test::sine_f32(440.0f, 0.3f, 2000, kFs);
  const LimiterRun r = run_limiter(s, in, 0.0f, 0.0f, 100.0f);
  for (std::size_t i = 0; i < kLook; ++i) EXPECT_EQ(r.out[i].l, 0.0f);
  for (std::size_t i = kLook; i < in.size(); ++i) ASSERT_EQ(r.out[i].l, in[i - kLook]) << i;
  EXPECT_EQ(s.gr_db, 0.0f);
}

TEST(Limiter, LookAheadCatchesAStepBeforeItArrives) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  std::vector<float> in(400, 0.1f);
  std::fill(in.begin() + 200, in.end(), 1.0f);
  const LimiterRun r = run_limiter(s, in, 0.0f, -6.0f, 100.0f);
  const float C = std::pow(10.0f, -6.0f / 20.0f);
  // The gain has ramped fully down by the time the step leaves the delay.
  EXPECT_NEAR(r.out[200 + kLook + 1].l, 0.985f * C, 0.01f);
  EXPECT_LT(r.out[200 + kLook - 1].l, 0.1f);  // and the quiet part before it was already being lowered
}

TEST(Limiter, DriveRaisesTheLevelUntilTheCeiling) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  const LimiterRun r = run_limiter(s, ct_test::sine_f32(500.0f, 0.1f, 9600, kFs), 12.0f, 0.0f, 50.0f);
  float peak = 0.0f;
  for (std::size_t i = 4800; i < r.out.size(); ++i) peak = std::max(peak, std::fabs(r.out[i].l));
  EXPECT_NEAR(peak, 0.1f * std::pow(10.0f, 12.0f / 20.0f), 0.01f);
  EXPECT_EQ(s.gr_db, 0.0f);
}

TEST(Limiter, ReleasesAfterTheBurst) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  run_limiter(s, ct_test::sine_f32(200.0f, 4.0f, 4800, kFs), 0.0f, 0.0f, 30.0f);
  EXPECT_GT(s.gr_db, 10.0f);
  run_limiter(s, ct_test::sine_f32(200.0f, 0.1f, 48000, kFs), 0.0f, 0.0f, 30.0f);
  EXPECT_EQ(s.gr_db, 0.0f);
}

TEST(Limiter, PassThroughKeepsTheLatencyAndResets) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  run_limiter(s, ct_test::sine_f32(200.0f, 4.0f, 4800, kFs), 0.0f, 0.0f, 30.0f);
  std::vector<StereoPair> out;
  for (int i = 0; i < 300; ++i) out.push_back(limiter_passthrough(s, {float(i), 0.0f}));
  EXPECT_EQ(s.gr_db, 0.0f);
  for (std::size_t i = kLook; i < out.size(); ++i) ASSERT_EQ(out[i].l, float(i - kLook));
  // Switched on again, a quiet signal passes at unity right away.
  const LimiterRun r = run_limiter(s, std::vector<float>(200, 0.2f), 0.0f, 0.0f, 30.0f);
  EXPECT_EQ(r.out.back().l, 0.2f);
}

TEST(Limiter, NonFiniteInputDoesNotStick) {
  LimiterState s;
  new_limiter(s, kLook, kFs);
  limiter_process(s, {NAN, INFINITY}, NAN, NAN, NAN);
  const LimiterRun r = run_limiter(s, ct_test::sine_f32(300.0f, 0.5f, 2000, kFs), 0.0f, 0.0f, 50.0f);
  EXPECT_TRUE(std::isfinite(r.out.back().l));
  EXPECT_LE(std::fabs(r.out.back().l), 1.0f);
}

TEST(ClipAndLimit, ClipsThenLimitsOrOnlyDelays) {
  LimiterState s;
  new_limiter(s, 4, kFs);
  ClipAndLimit stage{.clipper = make_clipper(0, 0, 0), .clip_on = true, .lim_on = false, .limiter = &s};
  std::vector<StereoPair> out;
  for (int i = 0; i < 8; ++i) out.push_back(stage({i == 0 ? 3.0f : 0.5f, 0.25f}));
  EXPECT_EQ(out[4].l, 1.0f);  // clipped, then delayed by the look-ahead
  EXPECT_EQ(out[5].l, 0.5f);
  EXPECT_FLOAT_EQ(stage.clip_ratio, 1.0f / 3.0f);

  stage.lim_on = true;
  stage.ceiling_db = -6.0f;
  float peak = 0.0f;
  for (int i = 0; i < 400; ++i) peak = std::max(peak, std::fabs(stage({0.9f, 0.9f}).l));
  EXPECT_LE(peak, std::pow(10.0f, -6.0f / 20.0f));
  EXPECT_GT(s.gr_db, 0.0f);

  ClipAndLimit bare{.clip_on = false, .limiter = nullptr};
  EXPECT_EQ(bare({2.0f, -3.0f}).r, -3.0f);
}

// The block form keeps the limiter's state in locals for a run: every pair,
// gain, clipper ratio and the state it leaves must be what pair-by-pair calls
// give, with and without look-ahead, with the clipper, across a change of
// settings between runs and with a non-finite sample in the way.
TEST(ClipAndLimit, RunMatchesPairByPairCalls) {
  struct Case {
    std::size_t lookahead;
    bool clip_on, lim_on;
  };
  for (const Case c : {Case{kLook, true, true}, Case{kLook, false, true}, Case{0, true, true}, Case{kLook, true, false},
                       Case{1, false, true}}) {
    LimiterState a, b;
    new_limiter(a, c.lookahead, kFs);
    new_limiter(b, c.lookahead, kFs);
    const ClipAndLimit proto{.clipper = make_clipper(2.0f, -1.0f, 0.5f),
                             .clip_on = c.clip_on,
                             .lim_on = c.lim_on,
                             .drive_db = 3.0f,
                             .ceiling_db = -1.0f,
                             .release_ms = 40.0f};
    ClipAndLimit one = proto, block = proto;
    one.limiter = &a;
    block.limiter = &b;
    std::vector<float> l(700), r(700), gains(700);
    std::size_t at = 0;
    for (const std::size_t len : {1u, 250u, 3u, 446u}) {
      if (at > 300) block.release_ms = one.release_ms = 200.0f;
      for (std::size_t k = at; k < at + len; ++k) {
        l[k] = 1.5f * std::sin(0.05f * float(k)) * (k > 200 ? 0.2f : 1.0f);
        r[k] = k == 260 ? std::numeric_limits<float>::quiet_NaN() : -0.7f * std::sin(0.031f * float(k));
      }
      block.run(l.data() + at, r.data() + at, len, gains.data() + at);
      for (std::size_t k = at; k < at + len; ++k) {
        const float xl = 1.5f * std::sin(0.05f * float(k)) * (k > 200 ? 0.2f : 1.0f);
        const float xr = k == 260 ? std::numeric_limits<float>::quiet_NaN() : -0.7f * std::sin(0.031f * float(k));
        const StereoPair y = one({xl, xr});
        ASSERT_EQ(std::memcmp(&y.l, &l[k], sizeof(float)), 0) << k;
        ASSERT_EQ(std::memcmp(&y.r, &r[k], sizeof(float)), 0) << k;
        ASSERT_EQ(gains[k], c.lim_on ? a.gain : 1.0f) << k;
      }
      at += len;
    }
    EXPECT_EQ(one.clip_ratio, block.clip_ratio);
    EXPECT_EQ(a.gr_db, b.gr_db);
    EXPECT_EQ(a.target, b.target);
    EXPECT_EQ(a.box_sum, b.box_sum);
    EXPECT_EQ(a.counter, b.counter);
  }
}

// Long stretches under the threshold, where the gains have settled back to
// exactly 1, pass the block form by a shorter road: what comes out, the
// gains and the state it leaves must still match pair-by-pair calls, also
// when a burst, a NaN or a loud pair right at a block's edge breaks the rest.
TEST(ClipAndLimit, QuietStretchesMatchPairByPairCalls) {
  struct Case {
    std::size_t lookahead;
    bool clip_on;
    float drive_db;
  };
  const std::size_t total = 20000;
  auto signal = [](std::size_t k, bool right) {
    const bool burst = (k >= 100 && k < 400) || (k >= 12000 && k < 12010) || k == 15000;
    const float amp = burst ? 1.6f : 0.3f;
    if (right && k == 9000) return std::numeric_limits<float>::quiet_NaN();
    return right ? -amp * std::sin(0.021f * float(k)) : amp * std::sin(0.05f * float(k));
  };
  for (const Case c : {Case{kLook, false, 0.0f}, Case{kLook, true, 2.0f}, Case{0, false, 0.0f}, Case{0, true, 2.0f},
                       Case{1, false, -3.0f}}) {
    LimiterState a, b;
    new_limiter(a, c.lookahead, kFs);
    new_limiter(b, c.lookahead, kFs);
    const ClipAndLimit proto{.clipper = make_clipper(1.0f, -1.0f, 0.5f),
                             .clip_on = c.clip_on,
                             .lim_on = true,
                             .drive_db = c.drive_db,
                             .ceiling_db = -1.0f,
                             .release_ms = 5.0f};
    ClipAndLimit one = proto, block = proto;
    one.limiter = &a;
    block.limiter = &b;
    std::vector<float> l(total), r(total), gains(total);
    for (std::size_t k = 0; k < total; ++k) {
      l[k] = signal(k, false);
      r[k] = signal(k, true);
    }
    // Block edges on and around the loud pairs.
    for (std::size_t at = 0; at < total;) {
      std::size_t len = std::min<std::size_t>(997, total - at);
      for (const std::size_t edge : {12000u, 15000u, 15001u})
        if (at < edge && at + len > edge) len = edge - at;
      block.run(l.data() + at, r.data() + at, len, gains.data() + at);
      at += len;
    }
    for (std::size_t k = 0; k < total; ++k) {
      const StereoPair y = one({signal(k, false), signal(k, true)});
      ASSERT_EQ(std::memcmp(&y.l, &l[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(std::memcmp(&y.r, &r[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(gains[k], a.gain) << c.lookahead << " " << k;
    }
    EXPECT_EQ(one.clip_ratio, block.clip_ratio);
    expect_same_state(a, b);
    EXPECT_EQ(a.smoothed, b.smoothed);
    // The loud pair at 15000 must have pulled the gain down in both.
    EXPECT_LT(*std::min_element(gains.begin() + 15000, gains.begin() + 15000 + 2 * kLook), 1.0f);
  }
}

// Switched off, the limiter only delays, so its ring may hold pairs far over
// the ceiling when it is switched back on: in the block form too they leave
// through the safety curve, as pair-by-pair calls give them.
TEST(ClipAndLimit, SwitchedOnWithLoudPairsInTheRing) {
  LimiterState a, b;
  new_limiter(a, kLook, kFs);
  new_limiter(b, kLook, kFs);
  ClipAndLimit one{.lim_on = false, .ceiling_db = -1.0f, .limiter = &a};
  ClipAndLimit block{.lim_on = false, .ceiling_db = -1.0f, .limiter = &b};
  for (std::size_t k = 0; k < 2 * kLook; ++k) {
    const StereoPair loud{1.8f, -2.5f};
    one(loud);
    block(loud);
  }
  one.lim_on = block.lim_on = true;
  std::vector<float> l(4 * kLook, 0.1f), r(4 * kLook, -0.1f), gains(4 * kLook);
  block.run(l.data(), r.data(), l.size(), gains.data());
  const float ceiling = std::pow(10.0f, -1.0f / 20.0f);
  for (std::size_t k = 0; k < l.size(); ++k) {
    const StereoPair y = one({0.1f, -0.1f});
    ASSERT_EQ(y.l, l[k]) << k;
    ASSERT_EQ(y.r, r[k]) << k;
    ASSERT_LE(std::fabs(l[k]), ceiling) << k;
  }
}

// The oversampled path hands its two phases over apart (even and odd arrays
// per channel): the quiet start taken in that form, and run() on the rest
// interleaved, must give what pair-by-pair calls give on the phases in time
// order, for rings whose length is and is not a multiple of the four-sample
// stride, with drive, a NaN, and loud pairs in either phase, mid-stride and
// on a chunk's first sample; after a loud pair the target settles just below
// 1, and the stretches after it must take the short road as well.
TEST(ClipAndLimit, PhasesHeldApartMatchPairByPairCalls) {
  struct Case {
    std::size_t lookahead;  // at the doubled rate
    float drive_db;
    bool clip_on;
  };
  const std::size_t samples = 6000, chunk = 256;
  auto signal = [](std::size_t k, bool right) {  // k at the doubled rate
    const bool loud = (k >= 2 * 1000 + 1 && k < 2 * 1003) || k == 2 * 3072 || k == 2 * 4500 + 7;
    const float amp = loud ? 1.6f : 0.3f;
    if (right && k == 2 * 2222 + 1) return std::numeric_limits<float>::quiet_NaN();
    return right ? -amp * std::sin(0.011f * float(k)) : amp * std::sin(0.023f * float(k));
  };
  for (const Case c :
       {Case{2 * kLook, 0.0f, false}, Case{132, -3.0f, false}, Case{2, 2.0f, false}, Case{2 * kLook, 0.0f, true}}) {
    LimiterState a, b;
    new_limiter(a, c.lookahead, 2.0f * kFs);
    new_limiter(b, c.lookahead, 2.0f * kFs);
    const ClipAndLimit proto{.clipper = make_clipper(0.0f, -1.0f, 0.5f),
                             .clip_on = c.clip_on,
                             .lim_on = true,
                             .drive_db = c.drive_db,
                             .ceiling_db = -1.0f,
                             .release_ms = 1.0f,
                             .meter_each = false};
    ClipAndLimit one = proto, apart = proto;
    one.limiter = &a;
    apart.limiter = &b;
    std::vector<float> el(samples), ol(samples), er(samples), orr(samples), gains(samples);
    for (std::size_t k = 0; k < samples; ++k) {
      el[k] = signal(2 * k, false);
      ol[k] = signal(2 * k + 1, false);
      er[k] = signal(2 * k, true);
      orr[k] = signal(2 * k + 1, true);
    }
    std::vector<float> fl(2 * chunk), fr(2 * chunk), fg(2 * chunk);
    std::size_t quiet = 0;
    for (std::size_t at = 0; at < samples; at += chunk) {
      const std::size_t len = std::min(chunk, samples - at);
      const std::size_t q = apart.run_quiet_phases(el.data() + at, ol.data() + at, er.data() + at, orr.data() + at, len,
                                                   gains.data() + at);
      quiet += q;
      for (std::size_t j = q; j < len; ++j) {
        fl[2 * (j - q)] = el[at + j];
        fl[2 * (j - q) + 1] = ol[at + j];
        fr[2 * (j - q)] = er[at + j];
        fr[2 * (j - q) + 1] = orr[at + j];
      }
      apart.run(fl.data(), fr.data(), 2 * (len - q), fg.data());
      for (std::size_t j = q; j < len; ++j) {
        el[at + j] = fl[2 * (j - q)];
        ol[at + j] = fl[2 * (j - q) + 1];
        er[at + j] = fr[2 * (j - q)];
        orr[at + j] = fr[2 * (j - q) + 1];
        gains[at + j] = fg[2 * (j - q) + 1];
      }
    }
    for (std::size_t k = 0; k < samples; ++k) {
      const StereoPair e = one({signal(2 * k, false), signal(2 * k, true)});
      const StereoPair o = one({signal(2 * k + 1, false), signal(2 * k + 1, true)});
      ASSERT_EQ(std::memcmp(&e.l, &el[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(std::memcmp(&e.r, &er[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(std::memcmp(&o.l, &ol[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(std::memcmp(&o.r, &orr[k], sizeof(float)), 0) << c.lookahead << " " << k;
      ASSERT_EQ(gains[k], a.gain) << c.lookahead << " " << k;
    }
    // Without the clipper most of it went the quiet road; with it none.
    if (c.clip_on)
      EXPECT_EQ(quiet, 0u);
    else
      EXPECT_GT(quiet, samples / 3);
    expect_same_state(a, b);
    EXPECT_EQ(std::memcmp(a.delay.data(), b.delay.data(), a.delay.size() * sizeof(StereoPair)), 0);
  }
}

// Switched off, the limiter fills its ring with whatever passes; switched on
// again it is settled at once, and the phases held apart take the quiet road
// from the first sample: the loud pairs still in the ring must leave through
// the safety curve, the quiet ones after them as they came, as pair-by-pair
// calls give them, wherever in the ring the run starts.
TEST(ClipAndLimit, PhasesHeldApartEmptyALoudRing) {
  struct Case {
    std::size_t lookahead;  // at the doubled rate
    std::size_t loud;       // pairs pushed while off
    std::size_t len;        // samples per run
  };
  for (const Case c : {Case{2 * kLook, 2 * kLook, 256}, Case{2 * kLook, 2 * kLook + 6, 256}, Case{132, 140, 67},
                       Case{8, 10, 5}, Case{2, 2, 3}}) {
    SCOPED_TRACE(c.lookahead);
    LimiterState a, b;
    new_limiter(a, c.lookahead, 2.0f * kFs);
    new_limiter(b, c.lookahead, 2.0f * kFs);
    ClipAndLimit one{.lim_on = false, .ceiling_db = -1.0f, .meter_each = false, .limiter = &a};
    ClipAndLimit apart{.lim_on = false, .ceiling_db = -1.0f, .meter_each = false, .limiter = &b};
    for (std::size_t k = 0; k < c.loud; ++k) {
      const StereoPair loud{1.8f - 0.001f * float(k), -2.5f};
      one(loud);
      apart(loud);
    }
    one.lim_on = apart.lim_on = true;
    const std::size_t samples = 3 * c.lookahead + 40;
    auto quiet = [](std::size_t k, bool right) {  // k at the doubled rate
      return right ? -0.2f * std::sin(0.013f * float(k)) : 0.3f * std::sin(0.029f * float(k));
    };
    std::vector<float> el(samples), ol(samples), er(samples), orr(samples), gains(samples);
    for (std::size_t k = 0; k < samples; ++k) {
      el[k] = quiet(2 * k, false);
      ol[k] = quiet(2 * k + 1, false);
      er[k] = quiet(2 * k, true);
      orr[k] = quiet(2 * k + 1, true);
    }
    for (std::size_t at = 0; at < samples; at += c.len) {
      const std::size_t len = std::min(c.len, samples - at);
      ASSERT_EQ(apart.run_quiet_phases(el.data() + at, ol.data() + at, er.data() + at, orr.data() + at, len,
                                       gains.data() + at),
                len);
    }
    const float ceiling = std::pow(10.0f, -1.0f / 20.0f);
    for (std::size_t k = 0; k < samples; ++k) {
      const StereoPair e = one({quiet(2 * k, false), quiet(2 * k, true)});
      const StereoPair o = one({quiet(2 * k + 1, false), quiet(2 * k + 1, true)});
      ASSERT_EQ(std::memcmp(&e.l, &el[k], sizeof(float)), 0) << k;
      ASSERT_EQ(std::memcmp(&e.r, &er[k], sizeof(float)), 0) << k;
      ASSERT_EQ(std::memcmp(&o.l, &ol[k], sizeof(float)), 0) << k;
      ASSERT_EQ(std::memcmp(&o.r, &orr[k], sizeof(float)), 0) << k;
      ASSERT_LE(std::max({std::fabs(el[k]), std::fabs(er[k]), std::fabs(ol[k]), std::fabs(orr[k])}), ceiling) << k;
    }
    expect_same_state(a, b);
  }
}

TEST(Balance, AutoCenterSettlesAtThreeDb) {
  BalanceState b;
  const std::size_t n = 480;
  const float l = 2.0f, r = 1.0f;  // left 6 dB louder
  float at_1s = 0.0f;
  for (int block = 0; block < 300; ++block) {
    b.sum_l += double(l * l) * n * 0.1;
    b.sum_r += double(r * r) * n * 0.1;
    balance_follower(b, n, true, kFs);
    if (block == 99) at_1s = b.correction_db;
  }
  EXPECT_NEAR(at_1s, 2.0f, 0.05f);  // 2 dB per second
  EXPECT_NEAR(b.balance_db, 6.02f, 0.05f);
  EXPECT_NEAR(b.correction_db, 3.0f, 1e-4f);
  EXPECT_NEAR(20.0f * std::log10(b.gain_l), -3.0f, 1e-3f);
  EXPECT_NEAR(20.0f * std::log10(b.gain_r), 3.0f, 1e-3f);

  for (int block = 0; block < 300; ++block) balance_follower(b, n, false, kFs);
  EXPECT_NEAR(b.correction_db, 0.0f, 1e-4f);  // off: the correction walks back
}

}  // namespace
}  // namespace kavo::dsp
