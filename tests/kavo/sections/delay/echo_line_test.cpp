/*
 * Checks the stereo echo line sample by sample, building a fresh line for each scenario and
 * feeding it mono input through mod_delay_process. The output of a call is read before its input
 * is stored, so a delay of D samples puts the repeats at D + 1, 2(D + 1) and so on, which is where
 * the expected indices come from. Some tests also read or preset the line's fields, since its
 * state carries over from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/sections/delay/echo_line.h"

namespace kavo::sections::delay {
namespace {

constexpr float kFs = 48000.0f;

struct EchoRun {
  std::vector<float> l, r;
};

// An impulse at sample 0 through the line, n samples.
EchoRun impulse(EchoLine& line, std::size_t n, bool pingpong, float delay, float fb, float drive = 0.0f) {
  EchoRun out;
  for (std::size_t i = 0; i < n; ++i) {
    const EchoOut o = mod_delay_process(line, pingpong, i == 0 ? 1.0f : 0.0f, delay, fb, drive, 0.0f, 0.0f);
    out.l.push_back(o.l);
    out.r.push_back(o.r);
  }
  return out;
}

// Returns the first index of the largest magnitude in [from, to), because a tie does not replace
// the earlier one. from must be a valid index, and an empty range gives back from.
std::size_t argmax_abs(const std::vector<float>& v, std::size_t from, std::size_t to) {
  std::size_t best = from;
  for (std::size_t i = from; i < to; ++i)
    if (std::fabs(v[i]) > std::fabs(v[best])) best = i;
  return best;
}

TEST(EchoLine, BuildsRingsForMoreThanFourSeconds) {
  const EchoLine line = new_echo_line(kFs);
  EXPECT_EQ(line.ring_l.size(), 262144u);
  EXPECT_EQ(line.ring_r.size(), 262144u);
  EXPECT_EQ(line.shift_l.ring.size(), static_cast<std::size_t>(2 * 0.045f * kFs) + 8);
  EXPECT_FLOAT_EQ(line.tone, 5000.0f);
  EXPECT_EQ(line.tone_c_l, 0.0f);
  EXPECT_NEAR(line.lc_c_l, std::exp(-2.0 * 3.14159265358979 * 250.0 / kFs), 1e-6);
}

TEST(EchoLine, FirstCallTakesTheDelayWithoutGlideAndLaterChangesGlide) {
  EchoLine line = new_echo_line(kFs);
  const EchoRun r = impulse(line, 12010, false, 0.25f, 0.0f);
  EXPECT_FLOAT_EQ(line.current, 12000.0f);
  // Read before push: the impulse comes out after the delay plus one sample.
  EXPECT_NEAR(r.l[12001], 1.0f, 1e-5f);
  EXPECT_NEAR(r.r[12001], 1.0f, 1e-5f);
  EXPECT_EQ(r.l[12000], 0.0f);
  mod_delay_process(line, false, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f);
  // One call moves the delay by 0.0005 of the remaining distance: from 12000 towards 24000 that is
  // 6 samples, giving 12006.
  EXPECT_NEAR(line.current, 12000.0f + 12000.0f * 0.0005f, 1e-2f);
}

TEST(EchoLine, DelayIsClampedToTwoSamplesAndFourSeconds) {
  struct Case {
    float seconds;
    float samples;
  };
  for (const Case c : {Case{0.0f, 2.0f}, Case{-1.0f, 2.0f}, Case{10.0f, 4.0f * kFs},
                       Case{std::numeric_limits<float>::quiet_NaN(), 2.0f}}) {
    // A new line takes its first delay at once, so a single call is enough to show the clamped
    // value. NaN has to end at the lower limit.
    EchoLine line = new_echo_line(kFs);
    mod_delay_process(line, false, 0.0f, c.seconds, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(line.current, c.samples) << c.seconds;
  }
}

TEST(EchoLine, DriveKeepsALevelOfOneTenthAndSaturatesLoudRepeats) {
  struct Case {
    float drive, in, out;
  };
  // At full drive the expected curve is tanh(21x) * g, with g chosen so that x = 0.1 maps to
  // itself. An input of 1.0 then comes out near 0.103.
  const float g = 0.1f / std::tanh(2.1f);
  for (const Case c : {Case{0.0f, 0.5f, 0.5f}, Case{1.0f, 0.1f, 0.1f}, Case{1.0f, 1.0f, std::tanh(21.0f) * g}}) {
    EchoLine line = new_echo_line(kFs);
    EchoRun r;
    for (int i = 0; i < 200; ++i) {
      const EchoOut o = mod_delay_process(line, false, i == 0 ? c.in : 0.0f, 100.0f / kFs, 0.0f, c.drive, 0.0f, 0.0f);
      r.l.push_back(o.l);
    }
    EXPECT_NEAR(r.l[101], c.out, 1e-4f) << c.drive << " " << c.in;
  }
}

TEST(EchoLine, PingPongEntersLeftAndAlternates) {
  {
    EchoLine line = new_echo_line(kFs);
    const EchoRun r = impulse(line, 2000, true, 300.0f / kFs, 0.0f);
    EXPECT_NEAR(r.l[301], 1.0f, 1e-5f);
    for (float v : r.r) EXPECT_EQ(v, 0.0f);
    EXPECT_NEAR(std::fabs(r.l[argmax_abs(r.l, 400, 2000)]), 0.0f, 1e-6f);
  }
  EchoLine line = new_echo_line(kFs);
  const EchoRun r = impulse(line, 1300, true, 300.0f / kFs, 0.9f);
  // The first repeat is on the left, the second on the right, the third left.
  EXPECT_EQ(argmax_abs(r.l, 0, 1300), 301u);
  EXPECT_EQ(argmax_abs(r.r, 0, 1300), 602u);
  EXPECT_EQ(argmax_abs(r.l, 400, 1300), 903u);
  EXPECT_GT(std::fabs(r.r[602]), 0.5f);
}

TEST(EchoLine, FullFeedbackStillDiesAtBothEndsOfTheSpectrum) {
  EchoLine line = new_echo_line(kFs);
  dsp::one_pole_coeff(line.tone_c_l, kFs, 5000.0f);
  line.tone_c_r = line.tone_c_l;
  std::uint32_t st = 1;
  double early = 0.0, late = 0.0;
  // Six seconds hold about 120 trips round the 0.05 s delay, so a small loss per trip adds up to
  // the 30 dB of energy drop asked for below.
  const std::size_t n = static_cast<std::size_t>(6.0f * kFs);
  for (std::size_t i = 0; i < n; ++i) {
    st = st * 1664525u + 1013904223u;
    const float x = i < 4800 ? static_cast<float>(st >> 8) / 8388608.0f - 1.0f : 0.0f;
    const EchoOut o = mod_delay_process(line, false, x, 0.05f, 1.0f, 0.0f, 0.0f, 0.0f);
    if (i >= 4800 && i < 9600) early += o.l * o.l;
    if (i >= n - 4800) late += o.l * o.l;
  }
  EXPECT_LT(late, early * 1e-3);
}

TEST(EchoLine, PitchedRepeatsClimbAndTinyPitchLeavesThemUntouched) {
  // A 500 Hz tone burst; count zero crossings of the second repeat.
  const auto crossings = [](float pitch) {
    EchoLine line = new_echo_line(kFs);
    line.pitch = pitch;
    // The delay of 0.2 s is twice the length of the 0.1 s burst, so the repeats do not overlap,
    // and the counting window sits inside the second one, clear of its edges.
    const std::size_t D = 9600;
    std::vector<float> out;
    for (std::size_t i = 0; i < 3 * D; ++i) {
      const float x = i < 4800 ? std::sin(2.0f * 3.14159265f * 500.0f * static_cast<float>(i) / kFs) : 0.0f;
      out.push_back(mod_delay_process(line, false, x, static_cast<float>(D) / kFs, 0.9f, 0.0f, 0.0f, 0.0f).l);
    }
    int n = 0;
    for (std::size_t i = 2 * D + 2400; i < 2 * D + 4000; ++i) n += (out[i - 1] < 0.0f) != (out[i] < 0.0f);
    return n;
  };
  const int plain = crossings(0.0f);
  EXPECT_EQ(crossings(0.04f), plain);
  // Twelve semitones double the frequency once by the second repeat, so about 33 crossings become
  // 66, with a tolerance of 33 / 5 = 6.
  EXPECT_NEAR(crossings(12.0f), 2 * plain, plain / 5);
  EXPECT_NEAR(plain, 2 * 500 * 1600 / 48000, 2);
}

TEST(EchoLine, SweepReplacesTheCoefficientsOnlyAboveItsThreshold) {
  EchoLine line = new_echo_line(kFs);
  line.tone_c_l = line.tone_c_r = 0.3f;
  for (int i = 0; i < 100; ++i) mod_delay_process(line, false, 0.0f, 0.1f, 0.0f, 0.0f, 0.001f, 3.0f);
  EXPECT_EQ(line.tone_c_l, 0.3f);
  EXPECT_EQ(line.counter, 0u);
  EXPECT_EQ(line.lfo_phase, 0.0f);
  // The 100 calls below the threshold left the counter at 0, so the coefficients change on exactly
  // the 32nd sweeping call, after 31 that keep them.
  for (int i = 0; i < 31; ++i) mod_delay_process(line, false, 0.0f, 0.1f, 0.0f, 0.0f, 0.5f, 3.0f);
  EXPECT_EQ(line.tone_c_l, 0.3f);
  mod_delay_process(line, false, 0.0f, 0.1f, 0.0f, 0.0f, 0.5f, 3.0f);
  EXPECT_NE(line.tone_c_l, 0.3f);
  EXPECT_EQ(line.tone_c_l, line.tone_c_r);
  EXPECT_EQ(line.counter, 32u);
}

TEST(EchoLine, NonFiniteInputKeepsTheOutputFinite) {
  EchoLine line = new_echo_line(kFs);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3000; ++i) {
    // With a 480-sample delay, 3000 samples give the bad values time for about six trips round the
    // feedback loop, while mode and drive change under them.
    const float x = i % 3 == 0 ? nan : (i % 3 == 1 ? inf : -inf);
    const EchoOut o = mod_delay_process(line, i % 2 == 0, x, 0.01f, 0.9f, i % 4 == 0 ? nan : 0.5f, 0.5f, 2.0f);
    ASSERT_TRUE(std::isfinite(o.l) && std::isfinite(o.r)) << i;
  }
}

}  // namespace
}  // namespace kavo::sections::delay
