/*
 * Checks the pitch shifter for unvoiced sound, from the choice of ratio to the delay-line output.
 * shifter_ratio turns a target note and a reference into a speed factor, which tick applies sample
 * by sample. The shifter keeps past input between ticks, so the tests create one per run, or call
 * reset and then expect exact silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/sections/arp/unvoiced_shifter.h"

namespace kavo::sections::arp {
namespace {

constexpr float kFs = 48000.0f;

// The ratio is 2^((note - reference) / 12), held to 0.5..2. The reference is the last sung note,
// or 57 when nothing is sung or that note is NaN: 67 - 57 gives 10 semitones. A NaN target leaves
// the pitch alone.
TEST(ArpUnvoicedShifter, RatioAgainstTheReferenceNote) {
  const struct {
    float note;
    bool sung;
    float last, want;
  } cases[] = {
      {69.0f, false, 0.0f, 2.0f},  // 57 stands in for the unsung voice
      {57.0f, false, 0.0f, 1.0f},         {67.0f, true, 60.0f, std::exp2(7.0f / 12.0f)},
      {48.0f, true, 60.0f, 0.5f},         {30.0f, true, 60.0f, 0.5f},  // kept within an octave
      {100.0f, true, 60.0f, 2.0f},        {67.0f, true, std::nanf(""), std::exp2(10.0f / 12.0f)},
      {std::nanf(""), true, 60.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(shifter_ratio(c.note, c.sung, c.last), c.want, 1e-5f) << c.note;
}

TEST(ArpUnvoicedShifter, UnityRatioIsAPlainDelay) {
  auto s = UnvoicedShifter::create(kFs);
  // 2880 samples are 60 ms at 48 kHz, plus 8 extra.
  EXPECT_EQ(s.length(), std::size_t(2880 + 8));
  // At ratio 1 the impulse must come out once, half a window and one sample late. peak_at keeps
  // the last output above 0.5, so a later echo would fail too.
  const int expect_at = int(s.window() * 0.5f) + 1;
  int peak_at = -1;
  for (int n = 0; n < 2000; ++n) {
    const float y = s.tick(n == 0 ? 1.0f : 0.0f, 1.0f);
    if (std::fabs(y) > 0.5f) peak_at = n;
  }
  EXPECT_EQ(peak_at, expect_at);
}

// Estimates pitch by counting sign changes, two per cycle. The first 4800 samples are skipped
// while the delay fills, and the rest lasts one second, so half the count is in Hz.
double crossing_rate(UnvoicedShifter& s, float freq, float ratio) {
  int crossings = 0;
  float prev = 0.0f;
  const int warm = 4800, len = 48000;
  for (int n = 0; n < warm + len; ++n) {
    const float y = s.tick(0.5f * std::sin(2.0f * std::numbers::pi_v<float> * freq * float(n) / kFs), ratio);
    if (n > warm && (prev < 0.0f) != (y < 0.0f)) ++crossings;
    prev = y;
  }
  return crossings / 2.0;  // per second
}

TEST(ArpUnvoicedShifter, ShiftsPitchByTheRatio) {
  for (const auto& [ratio, want] : {std::pair{2.0f, 400.0}, std::pair{0.5f, 100.0}, std::pair{1.5f, 300.0}}) {
    auto s = UnvoicedShifter::create(kFs);
    EXPECT_NEAR(crossing_rate(s, 200.0f, ratio), want, want * 0.1) << ratio;
  }
}

TEST(ArpUnvoicedShifter, BadInputStaysFinite) {
  auto s = UnvoicedShifter::create(44100.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // The periods 3 and 7 share no factor, so each pairing of bad and good sample with bad and good
  // ratio comes up within 21 ticks.
  for (int n = 0; n < 5000; ++n) {
    const float x = n % 3 == 0 ? std::nanf("") : (n % 3 == 1 ? inf : 0.2f);
    const float r = n % 7 == 0 ? std::nanf("") : (n % 7 == 1 ? inf : 1.3f);
    EXPECT_TRUE(std::isfinite(s.tick(x, r))) << n;
  }
  s.reset();
  // Any input left in the delay line would show up here as a non-zero sample.
  for (int n = 0; n < 3000; ++n) EXPECT_EQ(s.tick(0.0f, 1.7f), 0.0f);
}

}  // namespace
}  // namespace kavo::sections::arp
