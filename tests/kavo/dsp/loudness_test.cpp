/*
 * Feeds the loudness meter silence, sines and blocks of varying length, and compares its
 * momentary, short-term and integrated readings with known values. Samples go in by Tone::run or
 * by direct tick and block calls, and the results are read from the meter's public fields. A meter
 * carries its history from call to call, so segments run one after another on the same meter count
 * as one programme. The integrated value rests at -70 until something passes the gate, which the
 * silence, gate and reset tests rely on.
 */
#include "kavo/dsp/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

// EXPECT_TRUE records a failure without ending the test, so a refused rate falls back to a default
// meter here instead of reading an empty optional.
LoudnessMeter meter(float fs = kFs) {
  auto m = new_loudness_meter(fs);
  EXPECT_TRUE(m.has_value());
  return m.value_or(LoudnessMeter{});
}

// A stereo 997 Hz sine at the given level, phase continuous across segments.
struct Tone {
  double phase = 0.0;
  // dbfs is the peak of the sine, so -20 gives an amplitude of 0.1. Fed to both channels, a 997 Hz
  // tone reads about the same number in LUFS, which lets the tests compare levels directly.
  void run(LoudnessMeter& m, float dbfs, double seconds, int channels = 2) {
    const float a = std::pow(10.0f, dbfs / 20.0f);
    const auto n = std::size_t(seconds * double(kFs));
    const double step = 2.0 * M_PI * 997.0 / double(kFs);
    for (std::size_t i = 0; i < n; ++i) {
      const float x = a * float(std::sin(phase));
      phase += step;
      loudness_tick(m, x, channels == 2 ? x : 0.0f);
    }
  }
};

// The block form must read exactly as sample-by-sample ticks, whatever
// lengths it is handed: across sub-block ends, several at once, and none.
TEST(LoudnessMeter, BlockMatchesTicks) {
  LoudnessMeter a = meter(), b = meter();
  std::vector<float> l(30000), r(30000);
  for (std::size_t i = 0; i < l.size(); ++i) {
    l[i] = 0.5f * float(std::sin(0.031 * double(i))) * (i > 15000 ? 0.01f : 1.0f);
    r[i] = 0.3f * float(std::sin(0.0071 * double(i)));
  }
  std::size_t at = 0;
  // The lengths add up to 30000 and a sub-block is 4800 samples. The 3 runs from 4799 to 4802
  // across one end, and the 9700 runs on to 14502 across two, at 9600 and 14400.
  for (const std::size_t len : {0u, 1u, 4798u, 3u, 9700u, 15498u}) {
    loudness_block(b, l.data() + at, r.data() + at, len);
    for (std::size_t i = at; i < at + len; ++i) loudness_tick(a, l[i], r[i]);
    at += len;
    EXPECT_EQ(a.sub_sum, b.sub_sum) << at;
    EXPECT_EQ(a.sub_count, b.sub_count) << at;
    EXPECT_EQ(a.momentary, b.momentary) << at;
    EXPECT_EQ(a.short_term, b.short_term) << at;
    EXPECT_EQ(a.integrated, b.integrated) << at;
  }
  ASSERT_EQ(at, l.size());
  EXPECT_GT(a.integrated, -40.0f);  // the signal did register
}

TEST(LoudnessMeter, SubBlockLength) {
  EXPECT_EQ(meter(48000.0f).sub_len, 4800u);
  EXPECT_EQ(meter(44100.0f).sub_len, 4410u);
  EXPECT_EQ(meter(22.3f).sub_len, 2u);
  EXPECT_FALSE(new_loudness_meter(20.0f).has_value());
  EXPECT_FALSE(new_loudness_meter(NAN).has_value());
}

TEST(LoudnessMeter, KWeightingAt48kMatchesTheRecommendation) {
  const auto k = k_weighting(48000.0f);
  EXPECT_NEAR(k[0].b0, 1.53512485958697f, 1e-5f);
  EXPECT_NEAR(k[0].b1, -2.69169618940638f, 1e-5f);
  EXPECT_NEAR(k[0].b2, 1.19839281085285f, 1e-5f);
  EXPECT_NEAR(k[0].a1, -1.69065929318241f, 1e-5f);
  EXPECT_NEAR(k[0].a2, 0.73248077421585f, 1e-5f);
  // The numerator 1 - 2 + 1 sums to zero, so this stage blocks a constant offset completely.
  EXPECT_EQ(k[1].b0, 1.0f);
  EXPECT_EQ(k[1].b1, -2.0f);
  EXPECT_EQ(k[1].b2, 1.0f);
  EXPECT_NEAR(k[1].a1, -1.99004745483398f, 1e-5f);
  EXPECT_NEAR(k[1].a2, 0.99007225036621f, 1e-5f);
}

TEST(LoudnessMeter, Silence) {
  auto m = meter();
  EXPECT_EQ(m.integrated, -70.0f);
  // 4800 ticks fill exactly one sub-block at 48 kHz. The reading then is the -0.691 offset of the
  // loudness formula plus 10 log10(1e-12), which is -120.691.
  for (int i = 0; i < 4800; ++i) loudness_tick(m, 0.0f, 0.0f);
  EXPECT_NEAR(m.momentary, -120.691f, 1e-3f);
  EXPECT_NEAR(m.short_term, -120.691f, 1e-3f);
  EXPECT_EQ(m.integrated, -70.0f);
}

// EBU Tech 3341 minimum-requirement cases that a stereo meter can run.
struct EbuCase {
  const char* what;
  std::vector<std::pair<float, double>> segments;  // dBFS, seconds
  float momentary, short_term, integrated;         // NaN: not checked
};

class Tech3341 : public ::testing::TestWithParam<EbuCase> {};

TEST_P(Tech3341, WithinATenthOfALu) {
  const auto& c = GetParam();
  auto m = meter();
  Tone t;
  for (const auto& [db, sec] : c.segments) t.run(m, db, sec);
  std::printf("%s: M %.3f S %.3f I %.3f LUFS\n", c.what, m.momentary, m.short_term, m.integrated);
  if (!std::isnan(c.momentary)) { EXPECT_NEAR(m.momentary, c.momentary, 0.1f) << c.what; }
  if (!std::isnan(c.short_term)) { EXPECT_NEAR(m.short_term, c.short_term, 0.1f) << c.what; }
  EXPECT_NEAR(m.integrated, c.integrated, 0.1f) << c.what;
}

// In case 3 the ungated mean is about -25.1, which puts the relative gate at -35.1 and drops the
// -36 parts. In case 5 everything passes, and 40 s at -26 with 20.1 s at -20 average to -23.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tech3341,
    ::testing::Values(
        EbuCase{"case 1: -23 dBFS", {{-23.0f, 20.0}}, -23.0f, -23.0f, -23.0f},
        EbuCase{"case 2: -33 dBFS", {{-33.0f, 20.0}}, -33.0f, -33.0f, -33.0f},
        EbuCase{"case 3: -36/-23/-36", {{-36.0f, 20.0}, {-23.0f, 60.0}, {-36.0f, 20.0}}, NAN, NAN, -23.0f},
        EbuCase{"case 4: -72/-36/-23/-36/-72",
                {{-72.0f, 10.0}, {-36.0f, 10.0}, {-23.0f, 60.0}, {-36.0f, 10.0}, {-72.0f, 10.0}},
                NAN,
                NAN,
                -23.0f},
        EbuCase{"case 5: -26/-20/-26", {{-26.0f, 20.0}, {-20.0f, 20.1}, {-26.0f, 20.0}}, NAN, NAN, -23.0f}));

TEST(LoudnessMeter, BothChannelsReadThreeDbMore) {
  auto one = meter(), two = meter();
  Tone a, b;
  a.run(one, -10.0f, 20.0, 1);
  b.run(two, -10.0f, 20.0, 2);
  EXPECT_NEAR(two.momentary - one.momentary, 3.01f, 0.02f);
  EXPECT_NEAR(two.integrated, two.momentary, 0.05f);
}

TEST(LoudnessMeter, AbsoluteGateAndTopBin) {
  auto quiet = meter(), audible = meter(), loud = meter();
  Tone a, b, c;
  a.run(quiet, -70.2f, 1.0);
  b.run(audible, -69.8f, 1.0);
  c.run(loud, 9.0f, 20.0);  // +9 LUFS: past the top of the histogram
  EXPECT_EQ(quiet.gated_count, 0u);
  EXPECT_EQ(quiet.integrated, -70.0f);
  EXPECT_GT(audible.gated_count, 0u);
  EXPECT_GT(loud.hist_count[kLoudnessBins - 1], 0u);
  // These blocks all lie beyond the last bin's range, yet the reading must follow their real
  // energy and not stop at the edge of the scale.
  EXPECT_NEAR(loud.integrated, 9.0f, 0.1f);
}

TEST(LoudnessMeter, IntegratedReset) {
  auto m = meter();
  Tone t;
  t.run(m, -20.0f, 2.0);
  t.run(m, -100.0f, 1.0);
  EXPECT_NEAR(m.integrated, -20.3f, 0.4f);  // the 400 ms blocks fading in and out count too
  const float momentary = m.momentary;
  loudness_reset_integrated(m);
  EXPECT_EQ(m.integrated, -70.0f);
  EXPECT_EQ(m.momentary, momentary);
  EXPECT_EQ(m.gated_count, 0u);
  t.run(m, -100.0f, 1.0);  // nothing passes the gate: stays at the floor
  EXPECT_EQ(m.integrated, -70.0f);
  // Had the 2 s at -20 survived the reset, they would pull the average up to about -27.4 and miss
  // the tolerance.
  t.run(m, -30.0f, 20.0);
  EXPECT_NEAR(m.integrated, -30.0f, 0.1f);
}

}  // namespace
}  // namespace kavo::dsp
