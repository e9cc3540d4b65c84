/*
 * Runs single samples through one harmony position and checks what comes out, with and without a
 * note edit. The fourth argument of tick switches the position's own tracker in: without it the
 * samples pass at once, with it they arrive after the look-ahead. Tracker and gain state builds up
 * from tick to tick, so the tests run thousands of samples before they judge a settled value.
 */
#include "kavo/sections/harmony/harmony_position.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

constexpr float kFs = 48000.0f;

// The index is cast to size_t, so n must not be negative; the delay test reads sine(n - la) only
// once n is past la.
float sine(int n) { return ct_test::sine_at_f32(220.0f, 0.4f, static_cast<std::size_t>(n), kFs); }

// GoogleTest builds a new fixture for every test and parameter, so no gain or delay carries over.
struct PositionFixture : ::testing::Test {
  HarmonyPosition hp = HarmonyPosition::create(0, kFs);
};

// The edit is active and asks for -200 dB, so applying any of it would show. The comparison is
// exact, which also rules out a delay.
TEST_F(PositionFixture, PassesUnchangedWithoutItsOwnTracker) {
  HarmonyEdit ed{true, 2.0f, 60.0f, -200.0f};
  for (int n = 0; n < 500; ++n) {
    const dsp::StereoPair p = hp.tick(sine(n), -sine(n), true, false, ed);
    EXPECT_EQ(p.l, sine(n));
    EXPECT_EQ(p.r, -sine(n));
  }
}

struct LayoutCase {
  bool stereo;
  float right_scale;  // right = right_scale * left
};
class PositionDelay : public PositionFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Without edits the tracker hands back its input after its look-ahead; the
// side channel is delayed to match, so a stereo pair comes back intact.
TEST_P(PositionDelay, NoEditIsAPlainDelay) {
  const LayoutCase c = GetParam();
  const int la = static_cast<int>(hp.lookahead());
  ASSERT_GT(la, 0);
  const HarmonyEdit none{};
  const int total = la + 4000;
  double err = 0.0, ref = 0.0;
  for (int n = 0; n < total; ++n) {
    const float l = sine(n);
    const dsp::StereoPair p = hp.tick(l, c.right_scale * l, c.stereo, true, none);
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
    // Skips 2000 samples after the look-ahead while the tracker settles, then compares the last
    // 2000. The limit of 1e-4 on energy is an error of about 1% in amplitude.
    if (n >= la + 2000) {
      const float want_l = sine(n - la);
      // In mono the right input is ignored and both outputs carry the left signal.
      const float want_r = c.stereo ? c.right_scale * want_l : want_l;
      err += std::pow(p.l - want_l, 2) + std::pow(p.r - want_r, 2);
      ref += double(want_l) * want_l + double(want_r) * want_r;
    }
  }
  EXPECT_LT(err, 1e-4 * ref);
}

INSTANTIATE_TEST_SUITE_P(Table, PositionDelay,
                         ::testing::Values(LayoutCase{false, 0.0f}, LayoutCase{true, 0.0f}, LayoutCase{true, -0.5f},
                                           LayoutCase{true, 1.0f}));

struct GainCase {
  float gain_db;
  float expect;
};
class PositionGain : public PositionFixture, public ::testing::WithParamInterface<GainCase> {};

TEST_P(PositionGain, LevelEditSetsTheGoal) {
  const GainCase c = GetParam();
  const HarmonyEdit ed{true, std::numeric_limits<float>::quiet_NaN(), 0.0f, c.gain_db};
  for (int n = 0; n < 4800; ++n) hp.tick(0.0f, 0.0f, false, true, ed);
  // The tolerance is absolute up to a gain of 1 and relative above it: about 0.016 for 15.85.
  EXPECT_NEAR(hp.edit_gain(), c.expect, 1e-3f * std::max(1.0f, c.expect));
}

// -6 dB is 10^(-6/20) = 0.501. A request of 40 dB stops at +24 dB, which is 15.85, and a NaN level
// counts as unity.
INSTANTIATE_TEST_SUITE_P(Table, PositionGain,
                         ::testing::Values(GainCase{-100.0f, 0.0f}, GainCase{-6.0f, 0.501187f},
                                           GainCase{-80.0f, 0.001f}, GainCase{40.0f, 15.848932f},
                                           GainCase{std::numeric_limits<float>::quiet_NaN(), 1.0f}));

TEST_F(PositionFixture, InactiveEditReturnsGainToUnity) {
  const HarmonyEdit mute{true, std::numeric_limits<float>::quiet_NaN(), 0.0f, -120.0f};
  for (int n = 0; n < 4800; ++n) hp.tick(0.0f, 0.0f, false, true, mute);
  EXPECT_LT(hp.edit_gain(), 1e-3f);
  // The level stays at -120 dB while the edit is switched off, so the gain can only recover if the
  // flag overrides the level.
  const HarmonyEdit mute_off{false, 0.0f, 0.0f, -120.0f};
  for (int n = 0; n < 4800; ++n) hp.tick(0.0f, 0.0f, false, true, mute_off);
  EXPECT_NEAR(hp.edit_gain(), 1.0f, 1e-3f);
}

TEST_F(PositionFixture, NonFiniteInputStaysFinite) {
  const HarmonyEdit ed{true, 3.0f, 62.0f, 0.0f};
  for (int n = 0; n < 6000; ++n) {
    // NaN wins where both divisors match, as at 0 and 77. The stereo flag also flips on each
    // sample, so bad values reach both layouts.
    const float x = n % 7 == 0 ? std::numeric_limits<float>::quiet_NaN()
                               : (n % 11 == 0 ? std::numeric_limits<float>::infinity() : sine(n));
    const dsp::StereoPair p = hp.tick(x, -x, n % 2 == 0, true, ed);
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
  }
}

// Pins the settings of a tracker that serves edits alone: tuning is off, the harmony part is on,
// and each voice is off with no scale of its own.
TEST(HarmonyPositionSettings, EditOnlyTrackerIsFixed) {
  const settings::TuneSettings t = HarmonyPosition::edit_only_settings();
  EXPECT_FALSE(t.enabled);
  EXPECT_TRUE(t.harm_enabled);
  EXPECT_TRUE(t.harm_scale_mode);
  for (auto m : t.mask) EXPECT_EQ(m, dsp::kNoteSnap);
  EXPECT_EQ(t.speed, 80.0f);
  EXPECT_EQ(t.amount, 1.0f);
  EXPECT_EQ(t.vib_rate, 5.5f);
  EXPECT_EQ(t.vib_delay, 250.0f);
  for (const auto& v : t.harm) {
    EXPECT_FALSE(v.on);
    EXPECT_FALSE(v.scale.has_value());
    EXPECT_EQ(v.level, 0.0f);
  }
}

}  // namespace
