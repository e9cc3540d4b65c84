#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/sections/arp/chop_word.h"

namespace kavo::sections::arp {
namespace {

constexpr float kFs = 48000.0f;

// A sung vowel-like burst: a 220 Hz tone with a few harmonics.
float vowel(int n) {
  const float t = float(n) / kFs;
  const float w = 2.0f * std::numbers::pi_v<float> * 220.0f * t;
  return 0.4f * std::sin(w) + 0.15f * std::sin(2.0f * w) + 0.08f * std::sin(3.0f * w);
}

void sing(ChopWord& c, float seconds, float note, bool voiced = true) {
  for (int n = 0; n < int(seconds * kFs); ++n) c.capture(vowel(n), voiced, note);
}
void rest(ChopWord& c, float seconds) {
  for (int n = 0; n < int(seconds * kFs); ++n) c.capture(0.0f, false, 0.0f);
}

int sounding(ChopWord& c, int k, bool hold, int max = 200000) {
  int count = 0;
  for (int n = 0; n < max; ++n)
    if (c.replay(k, true, hold) != 0.0f) ++count;
  return count;
}

TEST(ArpChopWord, SilentBeforeAnyWord) {
  auto c = ChopWord::create(kFs);
  c.retrigger(0, 60.0f);
  EXPECT_EQ(sounding(c, 0, true, 1000), 0);
  EXPECT_EQ(c.captured(), 0u);
}

TEST(ArpChopWord, CatchesAWordWithItsPitch) {
  auto c = ChopWord::create(kFs);
  sing(c, 0.3f, 57.0f);
  EXPECT_EQ(c.captured(), 0u);  // still in the word
  rest(c, 0.2f);
  // The word: 10 ms before the onset to 60 ms into the silence after it.
  EXPECT_GT(c.captured(), std::size_t(0.37f * kFs));
  EXPECT_LT(c.captured(), std::size_t(0.5f * kFs));
  EXPECT_TRUE(c.pitch_known());
  EXPECT_FLOAT_EQ(c.pitch(), 57.0f);

  // The next word replaces it; fewer than 21 voiced samples leave its pitch unknown.
  sing(c, 0.2f, 64.0f, false);
  rest(c, 0.2f);
  EXPECT_LT(c.captured(), std::size_t(0.37f * kFs));
  EXPECT_FALSE(c.pitch_known());
}

TEST(ArpChopWord, ReplaysAtTheStepsPitch) {
  const struct {
    float note;
    bool voiced;
    float ratio;
  } cases[] = {
      {57.0f, true, 1.0f},  {69.0f, true, 2.0f}, {45.0f, true, 0.5f}, {100.0f, true, 4.0f},  // at most two octaves
      {69.0f, false, 2.0f},  // pitch unknown: 57 stands in
  };
  for (const auto& cs : cases) {
    auto c = ChopWord::create(kFs);
    sing(c, 0.4f, 57.0f, cs.voiced);
    rest(c, 0.2f);
    ASSERT_GT(c.captured(), 0u);
    EXPECT_EQ(c.pitch_known(), cs.voiced);
    c.retrigger(1, cs.note);
    // The sung part of the word (its silent ends replay as silence).
    const double want = 0.4 * kFs / cs.ratio;
    EXPECT_NEAR(sounding(c, 1, false), want, want * 0.05 + 2) << cs.note;
    // Another voice that was not retriggered stays quiet.
    EXPECT_EQ(sounding(c, 2, false, 1000), 0);
  }
}

TEST(ArpChopWord, HoldKeepsTheWordAfterTheVoiceStops) {
  auto c = ChopWord::create(kFs);
  sing(c, 0.4f, 57.0f);
  rest(c, 0.7f);  // more than half a second of silence
  c.retrigger(0, 57.0f);
  EXPECT_EQ(sounding(c, 0, false, 1000), 0);
  EXPECT_GT(sounding(c, 0, true), 0);
  // Inactive voices never sound.
  c.retrigger(0, 57.0f);
  EXPECT_EQ(c.replay(0, false, true), 0.0f);
}

TEST(ArpChopWord, ReplayIsFadedAndFiniteForBadInput) {
  auto c = ChopWord::create(kFs);
  const float inf = std::numeric_limits<float>::infinity();
  for (int n = 0; n < 20000; ++n)
    c.capture(n % 5 == 0 ? std::nanf("") : (n % 5 == 1 ? inf : vowel(n)), true, n % 3 ? std::nanf("") : 60.0f);
  rest(c, 0.2f);
  ASSERT_GT(c.captured(), 0u);
  c.retrigger(0, std::nanf(""));
  float first = 1.0f, peak = 0.0f;
  for (int n = 0; n < 100000; ++n) {
    const float y = c.replay(0, true, true);
    ASSERT_TRUE(std::isfinite(y));
    if (n == 0) first = y;
    peak = std::max(peak, std::fabs(y));
  }
  EXPECT_EQ(first, 0.0f);  // the fade-in starts from nothing
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 1e6f);
}

}  // namespace
}  // namespace kavo::sections::arp
