/*
 * Feeds the stereo imager known signals one sample at a time and checks the pair it returns
 * against gains, delays and sums worked out by hand. Most tests start from the neutral settings
 * and change a few fields, so a failure points at those fields. The imager carries state from
 * sample to sample, so tests that loop over cases build a new one for each case, and the gain
 * measurements discard the first half of their run. The last two tests hand the section to shared
 * rigs, which run two copies over the same input and compare them.
 */
#include "kavo/sections/space/imager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "fixture.h"
#include "rest_rig.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections::space {
namespace {

using test::kFs;
using test::neutral_imager;

TEST(Imager, NeutralSettingsPassThePairAndSetStereo) {
  Imager img = Imager::create(kFs);
  const auto s = neutral_imager();
  for (std::size_t n = 0; n < 4000; ++n) {
    // The two sides carry unrelated tones, so a swap or a leak between them shows; equal inputs
    // would hide both.
    const float l = test::vowel(n), r = ct_test::sine_at_f32(997.0f, 0.5f, n, kFs);
    const SpacePair o = img.tick(l, r, s.imager);
    ASSERT_NEAR(o.l, l, 1e-5f) << n;
    ASSERT_NEAR(o.r, r, 1e-5f) << n;
    ASSERT_TRUE(o.stereo);
  }
}

TEST(Imager, OffOrCompareLeavesPairAndStateAlone) {
  for (const bool compare : {false, true}) {
    Imager img = Imager::create(kFs);
    auto s = neutral_imager();
    // Each pass has one reason to bypass: first img_on is false with no compare, then img_on is
    // true and only img_compare holds the imager back.
    s.imager.img_on = compare;
    s.imager.img_compare = compare;
    // Zero low width, full spread and a 20 ms delay would each alter the pair if they ran, which
    // gives the exact comparisons below their force.
    s.imager.low_width = 0.0f;
    s.imager.spread = 1.0f;
    s.imager.haas = 20.0f;
    for (std::size_t n = 0; n < 500; ++n) {
      const SpacePair o = img.tick(0.3f, -0.2f, s.imager);
      ASSERT_EQ(o.l, 0.3f);
      ASSERT_EQ(o.r, -0.2f);
      ASSERT_FALSE(o.stereo);
    }
  }
}

TEST(Imager, SpreadMakesMonoStereoButFoldsBackToTheInput) {
  Imager img = Imager::create(kFs);
  auto s = neutral_imager();
  s.imager.spread = 1.0f;
  double side_energy = 0.0;
  for (std::size_t n = 0; n < 9600; ++n) {
    const float x = test::vowel(n);
    const SpacePair o = img.tick(x, x, s.imager);
    // Spread may only add equal and opposite parts: l = x + d and r = x - d average back to x, so
    // a mono fold-down loses nothing.
    ASSERT_NEAR((o.l + o.r) * 0.5f, x, 1e-5f);
    side_energy += double(o.l - o.r) * (o.l - o.r);
  }
  // The input has no side at all, so whatever is summed here was made by the spread. Over 9600
  // samples the limit asks for a mean square difference of only about 0.0001.
  EXPECT_GT(side_energy, 1.0);
}

// Side gain per band, measured on a pure side signal at steady state.
double side_gain(const settings::Settings& s, float hz) {
  Imager img = Imager::create(kFs);
  double in = 0.0, out = 0.0;
  for (std::size_t n = 0; n < 24000; ++n) {
    const float x = ct_test::sine_at_f32(hz, 0.5f, n, kFs);
    const SpacePair o = img.tick(x, -x, s.imager);
    // The first 12000 samples (0.25 s) let the filters settle. The other 12000 hold five whole
    // periods even at 20 Hz, the lowest tone used, so the sums are not skewed by a partial cycle.
    if (n >= 12000) {
      in += double(x) * x;
      // The side is (l - r) / 2, hence the 0.25 after squaring. An input of x and -x has side x,
      // so an untouched signal gives a gain of 1.
      out += 0.25 * double(o.l - o.r) * (o.l - o.r);
    }
  }
  return std::sqrt(out / in);
}

TEST(Imager, BandWidthsScaleTheirPartOfTheSide) {
  struct Case {
    float low, mid, high, hz, lo_gain, hi_gain;
  };
  // The bounds allow for gentle slopes. With the splits at 200 Hz and 4 kHz, a one-pole filter
  // still leaves about 0.10 of a 20 Hz tone outside the lows and about 0.22 of an 18 kHz tone
  // below the highs.
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, 20.0f, 0.0f, 0.15f},    // low width 0: lows mono (one-pole split)
      {0.0f, 1.0f, 1.0f, 2000.0f, 0.85f, 1.1f},  // mids untouched
      {1.0f, 1.0f, 0.0f, 18000.0f, 0.0f, 0.3f},  // highs mono (one-pole split)
      {1.0f, 2.0f, 1.0f, 1500.0f, 1.6f, 2.2f},   // mids doubled
  };
  for (const Case& c : cases) {
    auto s = neutral_imager();
    s.imager.low_width = c.low;
    s.imager.mid_width = c.mid;
    s.imager.high_width = c.high;
    const double g = side_gain(s, c.hz);
    EXPECT_GE(g, c.lo_gain) << c.hz;
    EXPECT_LE(g, c.hi_gain) << c.hz;
  }
}

TEST(Imager, HaasDelaysTheRightChannel) {
  struct Case {
    float ms;
    std::size_t expect;  // samples; 0 = no delay
  };
  // At 48 kHz a millisecond is 48 samples, so 20 ms gives 960 and 5 ms gives 240. 0.04 ms would be
  // 1.92 samples but must give no delay: settings that small count as off.
  for (const Case c : {Case{0.04f, 0}, Case{20.0f, 960}, Case{5.0f, 240}}) {
    Imager img = Imager::create(kFs);
    auto s = neutral_imager();
    s.imager.haas = c.ms;
    // A value no run of 2000 samples can produce, so an impulse that never arrives fails the check
    // instead of passing as a delay of 0.
    std::size_t peak_at = 99999;
    for (std::size_t n = 0; n < 2000; ++n) {
      const float x = n == 10 ? 1.0f : 0.0f;
      const SpacePair o = img.tick(x, x, s.imager);
      if (n == 10) { EXPECT_NEAR(o.l, 1.0f, 1e-6f); }
      // The tight tolerance needs the whole impulse on one sample; one smeared over two neighbours
      // would not count. The impulse enters at sample 10, so 10 is taken off.
      if (std::fabs(o.r - 1.0f) < 1e-4f) peak_at = n - 10;
    }
    EXPECT_EQ(peak_at, c.expect) << c.ms;
  }
}

TEST(Imager, SoloTwoKeepsOnlyTheMidBand) {
  auto s = neutral_imager();
  s.imager.img_solo = 2;
  // 50 Hz and 16 kHz each lie a factor of four outside the band's 200 Hz and 4 kHz edges, where a
  // one-pole slope still passes about 0.24; hence the limit of 0.3.
  for (const auto& [hz, lo, hi] :
       {std::tuple{50.0f, 0.0, 0.3}, std::tuple{1500.0f, 0.85, 1.05}, std::tuple{16000.0f, 0.0, 0.3}}) {
    Imager img = Imager::create(kFs);
    double in = 0.0, out = 0.0;
    for (std::size_t n = 0; n < 24000; ++n) {
      const float x = ct_test::sine_at_f32(hz, 0.5f, n, kFs);
      const SpacePair o = img.tick(x, x, s.imager);
      if (n >= 12000) {
        in += double(x) * x;
        out += double(o.l) * o.l;
      }
    }
    const double g = std::sqrt(out / in);
    EXPECT_GE(g, lo) << hz;
    EXPECT_LE(g, hi) << hz;
  }
}

TEST(Imager, AutoPanMovesTheMidAndMetersFollow) {
  Imager img = Imager::create(kFs);
  auto s = neutral_imager();
  s.imager.autopan_depth = 1.0f;
  s.imager.autopan_rate = 2.0f;
  float max_l = 0.0f, max_r = 0.0f;
  for (std::size_t n = 0; n < 24000; ++n) {
    const SpacePair o = img.tick(0.5f, 0.5f, s.imager);
    max_l = std::max(max_l, o.l);
    max_r = std::max(max_r, o.r);
    // The equal-power law keeps l² + r² = 2·m²
    ASSERT_NEAR(o.l * o.l + o.r * o.r, 0.5f, 1e-4f);
  }
  // With the pan fully to one side the other channel is 0, so l² alone is 0.5 and l peaks at
  // 0.707. Both maxima must be reached, so the run has to cover both ends of the sweep.
  EXPECT_NEAR(max_l, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(max_r, std::sqrt(0.5f), 1e-3f);
  // These limits only require a number within the range of a correlation, with 0.01 to spare; a
  // NaN would fail both.
  EXPECT_GT(img.correlation(), -1.01f);
  EXPECT_LT(img.correlation(), 1.01f);
}

TEST(Imager, MetersReadMonoAndWide) {
  Imager img = Imager::create(kFs);
  auto s = neutral_imager();
  for (std::size_t n = 0; n < 24000; ++n)
    img.tick(ct_test::sine_at_f32(1000.0f, 0.5f, n, kFs), ct_test::sine_at_f32(1000.0f, 0.5f, n, kFs), s.imager);
  EXPECT_NEAR(img.correlation(), 1.0f, 1e-3f);
  EXPECT_NEAR(img.width_meter(1), 0.0f, 1e-3f);
  // The same imager runs on with the right side inverted, so the meters must also let go of the
  // mono reading within 0.5 s.
  for (std::size_t n = 0; n < 24000; ++n)
    img.tick(ct_test::sine_at_f32(1000.0f, 0.5f, n, kFs), -ct_test::sine_at_f32(1000.0f, 0.5f, n, kFs), s.imager);
  EXPECT_LT(img.correlation(), -0.99f);
  EXPECT_GT(img.width_meter(1), 0.99f);
}

TEST(Imager, MixBlendsWithTheInput) {
  Imager img = Imager::create(kFs);
  auto s = neutral_imager();
  s.imager.low_width = s.imager.mid_width = s.imager.high_width = 0.0f;
  s.imager.img_mix = 0.5f;
  for (std::size_t n = 0; n < 2000; ++n) {
    // The input is pure side, and zero widths remove the side, so the processed pair is silent.
    // Half of that plus half of the input gives 0.2 and -0.2.
    const SpacePair o = img.tick(0.4f, -0.4f, s.imager);
    if (n > 1000) {
      EXPECT_NEAR(o.l, 0.2f, 1e-3f);
      EXPECT_NEAR(o.r, -0.2f, 1e-3f);
    }
  }
}

TEST(Imager, NonFiniteInputAndSettingsStayFinite) {
  Imager img = Imager::create(kFs);
  auto s = neutral_imager();
  s.imager.spread = 1.0f;
  s.imager.mid_width = 2.5f;
  s.imager.haas = 12.0f;
  s.imager.autopan_depth = 0.5f;
  s.imager.autopan_rate = 1.0f;
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (std::size_t n = 0; n < 3000; ++n) {
    // Every seventh sample is bad and the kinds take turns: NaN at 0, infinity at 7, minus
    // infinity at 14. The good samples between them show whether a bad one lingers in the state.
    const float x = n % 7 == 0 ? bad[n % 3] : test::vowel(n);
    // The settings turn to NaN halfway, when filters and delay already hold signal, and stay so to
    // the end.
    if (n == 1500) s.imager.low_x = s.imager.haas = s.imager.autopan_rate = s.imager.img_mix = bad[0];
    const SpacePair o = img.tick(x, -x, s.imager);
    ASSERT_TRUE(std::isfinite(o.l) && std::isfinite(o.r)) << n;
    const SpacePair m = img.ms_tone_tick(x, bad[n % 3], s.imager);
    ASSERT_TRUE(std::isfinite(m.l) && std::isfinite(m.r)) << n;
  }
}

TEST(Imager, DefaultBuiltPassesInsteadOfCrashing) {
  // Built without create, so it was never given a sample rate. Spread and high width ask for
  // processing, yet the pair must come back exactly.
  Imager img;
  auto s = neutral_imager();
  s.imager.spread = 1.0f;
  s.imager.high_width = 2.0f;
  const SpacePair o = img.tick(0.25f, -0.5f, s.imager);
  EXPECT_EQ(o.l, 0.25f);
  EXPECT_EQ(o.r, -0.5f);
}

TEST(Imager, ResetReturnsToTheFreshState) {
  Imager a = Imager::create(kFs), b = Imager::create(kFs);
  auto s = neutral_imager();
  s.imager.spread = 0.7f;
  s.imager.haas = 8.0f;
  s.imager.high_width = 2.0f;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-0.5f, 0.5f);
  // 5000 samples of noise are far more than the 384 samples of an 8 ms delay, so the delay and the
  // filters hold plenty for reset to clear. The fixed seed keeps a failure repeatable.
  for (int n = 0; n < 5000; ++n) a.tick(u(rng), u(rng), s.imager);
  a.reset();
  for (std::size_t n = 0; n < 3000; ++n) {
    const float x = test::vowel(n);
    // A right side at half the left gives a mid of 0.75x and a side of 0.25x, so leftovers in
    // either path would break the exact match.
    const SpacePair oa = a.tick(x, 0.5f * x, s.imager), ob = b.tick(x, 0.5f * x, s.imager);
    ASSERT_EQ(oa.l, ob.l);
    ASSERT_EQ(oa.r, ob.r);
  }
}

TEST(ImagerMsTone, OffBelowThresholdsAndShapesWhenOn) {
  {
    Imager img = Imager::create(kFs);
    settings::Settings s{};
    // A side low cut of 20 Hz counts as off, so the pair must come back bit for bit and not be
    // marked stereo.
    s.imager.ms_side_lc = 20.0f;
    const SpacePair o = img.ms_tone_tick(0.3f, 0.1f, s.imager);
    EXPECT_EQ(o.l, 0.3f);
    EXPECT_EQ(o.r, 0.1f);
    EXPECT_FALSE(o.stereo);
  }
  {
    // Side low cut at 200 Hz: a 40 Hz side fades, the mid stays.
    Imager img = Imager::create(kFs);
    settings::Settings s{};
    s.imager.ms_side_lc = 200.0f;
    double side = 0.0, mid = 0.0, in = 0.0;
    for (std::size_t n = 0; n < 48000; ++n) {
      // Mid and side carry the same tone, so one input sum serves both ratios. It also makes the
      // left 2m and the right 0.
      const float m = ct_test::sine_at_f32(40.0f, 0.5f, n, kFs), sd = ct_test::sine_at_f32(40.0f, 0.5f, n, kFs);
      const SpacePair o = img.ms_tone_tick(m + sd, m - sd, s.imager);
      if (n > 24000) {
        side += 0.25 * double(o.l - o.r) * (o.l - o.r);
        mid += 0.25 * double(o.l + o.r) * (o.l + o.r);
        in += double(m) * m;
      }
    }
    EXPECT_LT(std::sqrt(side / in), 0.3);
    EXPECT_NEAR(std::sqrt(mid / in), 1.0, 1e-3);
  }
  {
    // Mid presence +6 dB at 3 kHz.
    Imager img = Imager::create(kFs);
    settings::Settings s{};
    s.imager.ms_mid_pres = 6.0f;
    double out = 0.0, in = 0.0;
    for (std::size_t n = 0; n < 48000; ++n) {
      const float m = ct_test::sine_at_f32(3000.0f, 0.5f, n, kFs);
      const SpacePair o = img.ms_tone_tick(m, m, s.imager);
      if (n > 24000) {
        out += double(o.l) * o.l;
        in += double(m) * m;
      }
    }
    // An equal pair has no side, so the left channel alone shows the mid gain; 6 dB is an
    // amplitude ratio of about 2.
    EXPECT_NEAR(20.0 * std::log10(std::sqrt(out / in)), 6.0, 0.1);
  }
}

// Off or compared, the imager rests from the first block, and one that rested
// comes back on exactly as one that ticked.
TEST(Imager, RestingMatchesTicking) {
  settings::Settings on = neutral_imager();
  // Spread, delay and uneven widths make any stale state audible once the imager comes back on in
  // the third stretch.
  on.imager.spread = 0.4f;
  on.imager.haas = 8.0f;
  on.imager.low_width = 0.5f;
  on.imager.high_width = 1.8f;
  for (const bool compare : {false, true}) {
    SCOPED_TRACE(compare ? "compared" : "off");
    settings::Settings off = on;
    if (compare)
      off.imager.img_compare = true;
    else
      off.imager.img_on = false;
    const test::RestComparison r =
        test::compare_rest<Imager>([] { return Imager::create(kFs); }, {{on, 20000}, {off, 20000}, {on, 20000}});
    EXPECT_EQ(r.first_difference, -1);
    EXPECT_EQ(r.rested[0], 0u);
    EXPECT_EQ(r.rested[2], 0u);
    // Stretch 1 is the off one. Its very first block must rest, so the imager has no tail to play
    // out.
    EXPECT_TRUE(r.first_block_rested[1]);
  }
}

// A stretch run through the section must leave what its ticks leave, in the
// plain blocks it runs on its own and in the others.
TEST(Imager, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::ImagerSettings&);
  };
  const Case cases[] = {
      {"neutral", [](settings::ImagerSettings&) {}},
      {"narrowed bands, part mix",
       [](settings::ImagerSettings& m) {
         m.low_width = 0.2f;
         m.mid_width = 0.8f;
         m.high_width = 0.5f;
         m.low_x = 300.0f;
         m.img_mix = 0.6f;
       }},
      {"widened with spread",
       [](settings::ImagerSettings& m) {
         m.high_width = 2.0f;
         m.spread = 0.5f;
       }},
      {"Haas and auto-pan",
       [](settings::ImagerSettings& m) {
         m.haas = 12.0f;
         m.autopan_depth = 0.5f;
         m.autopan_rate = 2.0f;
       }},
      {"solo", [](settings::ImagerSettings& m) { m.img_solo = 2; }},
      {"off", [](settings::ImagerSettings& m) { m.img_on = false; }},
  };
  for (const Case& c : cases) {
    settings::Settings s = neutral_imager();
    c.set(s.imager);
    // An empty string means the copies never part; otherwise the text names the block and what
    // differed first.
    EXPECT_EQ(stretch_test::stretch_vs_ticks<Imager>([] { return Imager::create(kFs); }, s), "") << c.name;
  }
}
}  // namespace
}  // namespace kavo::sections::space
