/*
 * Checks the two parts that shape a voice: an envelope that attacks, decays to a sustain level and
 * releases, and a detector that says how much unvoiced high band to let through. Both advance one
 * sample per tick and keep their level between ticks. The envelope test is therefore one long
 * story whose stages must stay in order, while the detector tests start from a new or reset
 * detector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/sections/arp/voice_shaping.h"

namespace kavo::sections::arp {
namespace {

constexpr float kFs = 48000.0f;

TEST(ArpEnvelope, CoefficientsFloorAtHalfAMillisecond) {
  // A 0.1 ms attack and a NaN release both fall to the 0.5 ms floor. The decay of 10 ms is 480
  // samples, giving the one-pole step 1 - exp(-1/480).
  const auto c = envelope_coeffs(0.1f, 10.0f, std::nanf(""), kFs);
  const auto floor = envelope_coeffs(0.5f, 0.5f, 0.5f, kFs);
  EXPECT_FLOAT_EQ(c.attack, floor.attack);
  EXPECT_FLOAT_EQ(c.release, floor.release);
  EXPECT_NEAR(c.decay, 1.0f - std::exp(-1.0f / 480.0f), 1e-7f);
}

TEST(ArpEnvelope, AttackDecayAndRelease) {
  const auto c = envelope_coeffs(5.0f, 50.0f, 100.0f, kFs);
  VoiceEnvelope e;
  int n = 0;
  // The cap of one second ends the loop if the attack never finishes, and the check after it then
  // fails.
  while (e.attacking && n < 48000) {
    e.tick(0.8f, 0.5f, c);
    ++n;
  }
  // Reaches the goal exactly, within a few time constants of 5 ms.
  EXPECT_FALSE(e.attacking);
  EXPECT_FLOAT_EQ(e.level, 0.8f);
  // 5 ms is 240 samples, so the attack must take between one and five time constants.
  EXPECT_GT(n, 240);
  EXPECT_LT(n, 240 * 5);
  for (int i = 0; i < 48000; ++i) e.tick(0.8f, 0.5f, c);
  // One second is 20 decay constants, so the level has settled at goal times sustain, 0.8 * 0.5 =
  // 0.4.
  EXPECT_NEAR(e.level, 0.4f, 1e-4f);
  // The sustain clamps to 0..1.
  for (int i = 0; i < 48000; ++i) e.tick(0.8f, 3.0f, c);
  EXPECT_NEAR(e.level, 0.8f, 1e-4f);
  // A closed gate releases, whatever the stage.
  for (int i = 0; i < 4800; ++i) e.tick(0.0f, 0.5f, c);
  // 4800 samples are exactly one 100 ms release constant, so about 0.294 is left of 0.8.
  EXPECT_NEAR(e.level, 0.8f * std::exp(-1.0f), 0.01f);
  for (int i = 0; i < 96000; ++i) e.tick(0.0f, 0.5f, c);
  EXPECT_LT(e.level, 1e-6f);
  // A retrigger attacks again from where the level is.
  e.retrigger();
  e.tick(1.0f, 1.0f, c);
  // One sample is far too short for a 5 ms attack, so the stage must still be running.
  EXPECT_TRUE(e.attacking);
  EXPECT_GT(e.level, 0.0f);
}

// Returns the last amount after a steady sine, 0.2 s by default. fs only shapes the sine and must
// match the rate the detector was created with.
float settle(SibilanceDetector& s, float freq, float amp, float pass, float voicing, int samples = 9600,
             float fs = kFs) {
  float a = 0.0f;
  for (int i = 0; i < samples; ++i)
    a = s.tick(amp * std::sin(2.0f * std::numbers::pi_v<float> * freq * float(i) / fs), pass, voicing);
  return a;
}

// For a loud hiss the amount settles near pass * (1 - voicing), with both first held to 0..1:
// voicing 0.5 gives 0.5, and pass 7 with voicing -3 counts as 1 and 0. The lower bounds leave room
// for the detector still closing in.
TEST(ArpSibilance, PassesOnlyUnvoicedHighBand) {
  const struct {
    float freq, amp, pass, voicing;
    float lo, hi;
  } cases[] = {
      {8000.0f, 0.3f, 1.0f, 0.0f, 0.95f, 1.0f},                                             // a hiss: all of it
      {8000.0f, 0.3f, 0.5f, 0.0f, 0.45f, 0.5f},  {8000.0f, 0.3f, 1.0f, 1.0f, 0.0f, 1e-6f},  // voiced: none
      {8000.0f, 0.3f, 1.0f, 0.5f, 0.45f, 0.5f},  {8000.0f, 0.3f, 0.0f, 0.0f, 0.0f, 1e-6f},
      {200.0f, 0.3f, 1.0f, 0.0f, 0.0f, 1e-3f},    // low vowel energy: none
      {8000.0f, 1e-5f, 1.0f, 0.0f, 0.0f, 1e-3f},  // below the floor: none
      {8000.0f, 0.3f, 7.0f, -3.0f, 0.95f, 1.0f},  // settings clamp
  };
  for (const auto& c : cases) {
    auto s = SibilanceDetector::create(kFs);
    const float a = settle(s, c.freq, c.amp, c.pass, c.voicing);
    EXPECT_GE(a, c.lo) << c.freq << " " << c.pass << " " << c.voicing;
    EXPECT_LE(a, c.hi) << c.freq << " " << c.pass << " " << c.voicing;
  }
}

TEST(ArpSibilance, BadInputStaysFiniteAndRecovers) {
  for (float fs : {22050.0f, 44100.0f, 96000.0f, 192000.0f}) {
    auto s = SibilanceDetector::create(fs);
    // The state carries over from one bad value to the next; reset comes only after all four.
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -1e30f, 1e30f})
      for (int i = 0; i < 100; ++i) EXPECT_TRUE(std::isfinite(s.tick(bad, 1.0f, 0.0f))) << fs;
    s.reset();
    EXPECT_EQ(s.amount(), 0.0f);
    // A tone at 0.3 fs stays under half the rate and in the high band at each rate, and 0.2 * fs
    // samples keep the settling time equal.
    const float a = settle(s, 0.3f * fs, 0.3f, 1.0f, 0.0f, int(0.2f * fs), fs);
    EXPECT_GT(a, 0.9f) << fs;
  }
}

}  // namespace
}  // namespace kavo::sections::arp
