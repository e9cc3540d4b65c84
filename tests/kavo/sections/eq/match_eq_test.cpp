/*
 * Checks the match EQ, a row of peaking filters whose gains come from the settings. update
 * compares the wanted gains with those in use, redesigns the bands that moved and returns how many
 * it redesigned; tick then runs a stereo sample through the filters. The tests read the designed
 * filters directly for level, and compare instances sample by sample for state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "eq_fixture.h"

namespace kavo::sections::eq {
namespace {

using namespace testing;

settings::Settings match_settings(float amt) {
  settings::Settings s{};
  s.eq.match_on = true;
  s.eq.match_amt = amt;
  return s;
}

TEST(MatchEq, BandsPeakAtTheirCentreByGainTimesAmount) {
  struct Case {
    std::size_t band;
    float gain, amt;
  };
  // The gain in effect is the band gain times the amount, in dB: band 5 gets -4 * 0.5 = -2 dB and
  // band 8 gets 9 * 0.75 = 6.75 dB.
  const Case cases[] = {{0, 6.0f, 1.0f}, {5, -4.0f, 0.5f}, {8, 9.0f, 0.75f}, {11, -12.0f, 1.0f}};
  for (const Case& c : cases) {
    settings::Settings s = match_settings(c.amt);
    s.eq.match_g[c.band] = c.gain;
    MatchEq m(kFs);
    EXPECT_EQ(m.update(s.eq), 1u);
    const float want = c.gain * c.amt;
    EXPECT_FLOAT_EQ(m.gains()[c.band], want);
    const double at_centre = dsp::biquad_magnitude(m.left_filter(c.band), kFs, MatchEq::kCentres[c.band]);
    EXPECT_NEAR(20.0 * std::log10(at_centre), want, 0.01) << c.band;
    // Q 1.6: an octave away the boost has mostly gone.
    const double octave = dsp::biquad_magnitude(m.left_filter(c.band), kFs, 2.0 * MatchEq::kCentres[c.band]);
    EXPECT_LT(std::fabs(20.0 * std::log10(octave)), 0.5 * std::fabs(want)) << c.band;
  }
}

TEST(MatchEq, SmallMovesAreIgnoredAndOffIsTransparent) {
  settings::Settings s = match_settings(1.0f);
  s.eq.match_g[3] = 3.0f;
  MatchEq m(kFs);
  EXPECT_EQ(m.update(s.eq), 1u);
  const dsp::Biquad before = m.left_filter(3);
  // A move of 0.004 dB stays below the redesign step and keeps the old coefficients, while 0.01 dB
  // from the designed gain is enough.
  s.eq.match_g[3] = 3.004f;
  EXPECT_EQ(m.update(s.eq), 0u);
  EXPECT_EQ(m.left_filter(3).b0, before.b0);
  s.eq.match_g[3] = 3.01f;
  EXPECT_EQ(m.update(s.eq), 1u);
  // A gain that is not a number counts as no change, so the last usable design stays in place.
  s.eq.match_g[3] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(m.update(s.eq), 0u);

  s.eq.match_on = false;
  m.update(s.eq);
  const std::vector<float> l = vowel(2000), r = ct_test::lcg_noise(2000, 0.3f);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const StereoPair y = m.tick({l[i], r[i]});
    ASSERT_EQ(y.l, l[i]);
    ASSERT_EQ(y.r, r[i]);
  }
}

TEST(MatchEq, ABandTakenUpAgainStartsFromSilence) {
  settings::Settings s = match_settings(1.0f);
  s.eq.match_g[6] = 5.0f;
  MatchEq m(kFs);
  const std::vector<float> x = vowel(2000);
  m.update(s.eq);
  for (float v : x) m.tick({v, v});
  // At 0 dB the band drops out while sound goes on. When it returns, memory from its first use
  // would make a difference against the fresh instance.
  s.eq.match_g[6] = 0.0f;
  m.update(s.eq);
  for (float v : x) m.tick({v, v});
  s.eq.match_g[6] = 5.0f;
  m.update(s.eq);
  MatchEq fresh(kFs);
  fresh.update(s.eq);
  for (float v : x) {
    const StereoPair a = m.tick({v, v}), b = fresh.tick({v, v});
    ASSERT_EQ(a.l, b.l);
    ASSERT_EQ(a.r, b.r);
  }
}

TEST(MatchEq, ChannelsRunTheSameFilterSeparately) {
  settings::Settings s = match_settings(1.0f);
  s.eq.match_g = {2, -3, 1, 0, 4, -2, 3, 1, -1, 2, 5, -4};
  MatchEq m(kFs), mono(kFs);
  m.update(s.eq);
  mono.update(s.eq);
  const std::vector<float> l = vowel(3000), r = ct_test::lcg_noise(3000, 0.3f);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const StereoPair y = m.tick({l[i], r[i]});
    // The second instance hears the left signal on both sides. Equal left outputs show that the
    // noise on the right does not leak across.
    ASSERT_EQ(y.l, mono.tick({l[i], l[i]}).l);
    ASSERT_TRUE(std::isfinite(y.r));
  }
}

TEST(MatchEq, NonFiniteInputGivesFiniteOutput) {
  settings::Settings s = match_settings(1.0f);
  s.eq.match_g.fill(6.0f);
  MatchEq m(kFs);
  m.update(s.eq);
  // 3e38 is finite but close to the float maximum of about 3.4e38, so a 6 dB boost alone would
  // overflow it.
  const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f};
  for (int i = 0; i < 300; ++i) {
    const StereoPair y = m.tick({specials[i % 3], 0.5f});
    ASSERT_TRUE(std::isfinite(y.l) && std::isfinite(y.r)) << i;
  }
}

}  // namespace
}  // namespace kavo::sections::eq
