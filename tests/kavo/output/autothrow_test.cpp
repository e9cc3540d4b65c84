// The auto-throw: which phrases it throws, which part of them, and where the
// echo's repeats land.  The detector hears steady levels (the envelopes only
// see magnitudes), the program a click where the timing is measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "kavo/output/autothrow.h"

namespace kavo::output {
namespace {

constexpr float kFs = 48000.0f;

std::size_t secs(double s) { return static_cast<std::size_t>(s * kFs); }

// A detector made of steady stretches.
struct Script {
  std::vector<float> det;
  Script& add(float level, double seconds) {
    det.insert(det.end(), secs(seconds), level);
    return *this;
  }
};

struct ThrowRun {
  std::vector<float> l, r;
  std::vector<std::size_t> queued_at;  // the samples at which a throw was queued
  std::vector<ThrowWindow> windows;    // the windows queued, in order
};

struct Knobs {
  std::uint8_t mode = kThrowEcho;
  std::uint32_t every = 1;
  float level = 1.0f, period = 0.5f, feedback = 0.5f, tone = 16000.0f;
};

// Runs the script; the program is silence but for clicks at `clicks`.
ThrowRun run(AutoThrow& t, const Script& s, const Knobs& k, const std::vector<std::size_t>& clicks = {},
             double tail_seconds = 0.0) {
  ThrowRun out;
  const std::size_t n = s.det.size() + secs(tail_seconds);
  for (std::size_t i = 0; i < n; ++i) {
    const float det = i < s.det.size() ? s.det[i] : 0.0f;
    float prog = 0.0f;
    for (std::size_t c : clicks) prog += c == i ? 1.0f : 0.0f;
    const std::uint32_t before = t.throw_count;
    const dsp::StereoPair y =
        autothrow_process(t, k.mode, k.every, det, prog, prog, k.level, k.period, k.feedback, k.tone);
    if (t.throw_count != before) {
      out.queued_at.push_back(i);
      out.windows.push_back(t.queue[t.queued - 1]);
    }
    out.l.push_back(y.l);
    out.r.push_back(y.r);
  }
  return out;
}

constexpr std::uint64_t kHold = 5280;     // 0.11 s
constexpr std::uint64_t kBefore = 16800;  // 0.35 s
constexpr std::uint64_t kAfter = 1920;    // 0.04 s

TEST(AutoThrow, PhrasesThatDoNotCount) {
  // 0.15 s of voice: too short.
  {
    AutoThrow t = new_auto_throw(kFs);
    const ThrowRun r = run(t, Script{}.add(0.0f, 0.2).add(0.5f, 0.15), Knobs{}, {}, 1.0);
    EXPECT_TRUE(r.queued_at.empty());
    EXPECT_EQ(t.phrase_counter, 0u);
  }
  // Two stretches of 0.25 s with a gap whose quiet part is shorter than the
  // hold: one phrase, thrown once at its real end.
  {
    AutoThrow t = new_auto_throw(kFs);
    Script s;
    s.add(0.0f, 0.2).add(0.5f, 0.25).add(0.0f, 0.15).add(0.5f, 0.25);
    const ThrowRun r = run(t, s, Knobs{}, {}, 1.0);
    ASSERT_EQ(r.queued_at.size(), 1u);
    EXPECT_GT(r.queued_at[0], s.det.size());
    EXPECT_EQ(t.phrase_counter, 1u);
  }
}

TEST(AutoThrow, EveryNthPhrase) {
  struct Case {
    std::uint32_t every;
    std::size_t throws;
  };
  for (const Case& c : {Case{1, 4}, Case{0, 4}, Case{2, 2}, Case{4, 1}}) {
    Script s;
    for (int i = 0; i < 4; ++i) s.add(0.0f, 0.5).add(0.5f, 0.5);
    AutoThrow t = new_auto_throw(kFs);
    Knobs k;
    k.every = c.every;
    const ThrowRun r = run(t, s, k, {}, 1.0);
    EXPECT_EQ(t.phrase_counter, 4u) << c.every;
    EXPECT_EQ(r.queued_at.size(), c.throws) << c.every;
    if (c.every == 2 && r.queued_at.size() == 2) {
      EXPECT_GT(r.queued_at[0], secs(2.0));  // the 2nd phrase's end
    }
  }
  // With the mode off the phrases count but nothing is queued.
  AutoThrow t = new_auto_throw(kFs);
  Knobs off;
  off.mode = 0;
  const ThrowRun r = run(t, Script{}.add(0.0f, 0.2).add(0.5f, 1.0), off, {}, 1.0);
  EXPECT_EQ(t.phrase_counter, 1u);
  EXPECT_TRUE(r.queued_at.empty());
}

// One sustained word: the window runs from 0.35 s before the phrase went
// quiet (E, the hold before the phrase end was seen), or from the phrase
// start when that is later, to 40 ms after E.
TEST(AutoThrow, SustainedWordWindow) {
  for (const double seconds : {1.0, 0.25}) {
    AutoThrow t = new_auto_throw(kFs);
    const std::size_t onset = secs(0.2);
    const ThrowRun r = run(t, Script{}.add(0.0f, 0.2).add(0.5f, seconds), Knobs{}, {}, 1.0);
    ASSERT_EQ(r.windows.size(), 1u) << seconds;
    const std::uint64_t e = r.queued_at[0] - kHold;
    EXPECT_EQ(r.windows[0].end, e + kAfter) << seconds;
    EXPECT_EQ(r.windows[0].start, seconds > 0.5 ? e - kBefore : onset) << seconds;
  }
}

// A last word 0.2 s long after a dip: the window starts at the dip's deepest
// point, the dip stretch's last sample.
TEST(AutoThrow, LastWordStartsAtTheDip) {
  Script s;
  s.add(0.0f, 0.2).add(0.5f, 0.8).add(0.05f, 0.05);
  const std::size_t deepest = s.det.size() - 1;
  s.add(0.5f, 0.2);
  AutoThrow t = new_auto_throw(kFs);
  const ThrowRun r = run(t, s, Knobs{}, {}, 1.0);
  ASSERT_EQ(r.windows.size(), 1u);
  EXPECT_EQ(r.windows[0].start, deepest);
}

// The click sits 0.1 s before the end of a one-second phrase, inside the
// throw.  Period 0.5 s: P = 24000, L = 22080, the first repeat read 1920
// samples back in the send, so it sounds exactly P after the click on the
// left; the echo line's repeats follow one period apart (plus its one
// sample), right first, then left.
TEST(AutoThrow, EchoRepeatsAlternateFromTheLeft) {
  AutoThrow t = new_auto_throw(kFs);
  EXPECT_EQ(t.lookback, 22080u);
  Script s;
  s.add(0.0f, 0.2).add(0.5f, 1.0);
  const std::size_t click = s.det.size() - secs(0.1);
  const ThrowRun r = run(t, s, Knobs{}, {click}, 2.5);
  const auto peak_at = [](const std::vector<float>& v, std::size_t from, std::size_t to) {
    std::size_t best = from;
    for (std::size_t i = from; i < to; ++i)
      if (std::fabs(v[i]) > std::fabs(v[best])) best = i;
    return best;
  };
  const std::size_t first = peak_at(r.l, click, click + 30000);
  EXPECT_EQ(first, click + 24000);
  EXPECT_GT(r.l[first], 0.9f);
  // Nothing on the right before the echo line's first repeat.
  for (std::size_t i = click; i < click + 47000; ++i) ASSERT_LT(std::fabs(r.r[i]), 1e-3f) << i;
  const std::size_t second = peak_at(r.r, click + 47000, click + 49000);
  EXPECT_NEAR(static_cast<double>(second), static_cast<double>(click + 48000), 2.0);
  const std::size_t third = peak_at(r.l, click + 71000, click + 73000);
  EXPECT_NEAR(static_cast<double>(third), static_cast<double>(click + 72000), 3.0);
  // Each repeat is smaller: the feedback of 0.5, and the echo line's tone
  // and low cut soften a click's peak further.
  EXPECT_GT(r.r[second] / r.l[first], 0.2f);
  EXPECT_LT(r.r[second] / r.l[first], 0.55f);
  EXPECT_GT(r.l[third] / r.r[second], 0.2f);
  EXPECT_LT(r.l[third] / r.r[second], 0.55f);
}

TEST(AutoThrow, PeriodLimitsAndLevel) {
  Script s;
  s.add(0.0f, 0.2).add(0.5f, 1.0);
  const std::size_t click = s.det.size() - secs(0.1);
  struct Case {
    float period;
    std::size_t first;  // samples after the click
  };
  // 0.1 s is taken as 0.2 s (9600 samples: three periods pass the look-back);
  // 6 s as 4 s.
  for (const Case& c : {Case{0.1f, 28800}, Case{6.0f, 192000}}) {
    AutoThrow t = new_auto_throw(kFs);
    Knobs k;
    k.period = c.period;
    k.feedback = 0.3f;
    const ThrowRun r = run(t, s, k, {click}, 4.5);
    std::size_t best = click;
    for (std::size_t i = click; i < click + c.first + 100; ++i)
      if (std::fabs(r.l[i]) > std::fabs(r.l[best])) best = i;
    EXPECT_EQ(best, click + c.first) << c.period;
  }
  // Level above 1 acts as 1; 0 is silent and still detects.
  Knobs one, two, zero;
  two.level = 2.0f;
  zero.level = 0.0f;
  AutoThrow a = new_auto_throw(kFs), b = new_auto_throw(kFs), z = new_auto_throw(kFs);
  const ThrowRun ra = run(a, s, one, {click}, 1.0);
  EXPECT_EQ(run(b, s, two, {click}, 1.0).l, ra.l);
  const ThrowRun rz = run(z, s, zero, {click}, 1.0);
  for (float v : rz.l) ASSERT_EQ(v, 0.0f);
  EXPECT_EQ(z.throw_count, 1u);
}

TEST(AutoThrow, WashOnBothSidesWithoutTheEcho) {
  Script s;
  s.add(0.0f, 0.2).add(0.5f, 1.0);
  const std::size_t click = s.det.size() - secs(0.1);
  AutoThrow t = new_auto_throw(kFs);
  Knobs k;
  k.mode = kThrowWash;
  const ThrowRun r = run(t, s, k, {click}, 1.5);
  double left = 0.0, right = 0.0;
  for (std::size_t i = click; i < r.l.size(); ++i) {
    left += std::fabs(r.l[i]);
    right += std::fabs(r.r[i]);
  }
  EXPECT_GT(left, 0.1);
  EXPECT_GT(right, 0.1);
  // No echo repeat stands out at one period.
  EXPECT_LT(std::fabs(r.l[click + 24000]), 0.5f);
}

}  // namespace
}  // namespace kavo::output
