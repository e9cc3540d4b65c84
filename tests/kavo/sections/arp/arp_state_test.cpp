#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kavo/sections/arp/arp_state.h"
#include "kavo/sections/arp/note_pool.h"

namespace kavo::sections::arp {
namespace {

constexpr float kFs = 48000.0f;

float vowel(int n) {
  const float w = 2.0f * std::numbers::pi_v<float> * 196.0f * float(n) / kFs;
  return 0.3f * std::sin(w) + 0.12f * std::sin(2.0f * w) + 0.06f * std::sin(3.0f * w);
}

settings::Settings base_settings() {
  settings::Settings s;
  auto& a = s.arp;
  a.on = true;
  a.source = kSourceMidi;
  a.rate = 13;
  a.gate = 0.8f;
  a.range = 1;
  a.voices = 1;
  a.mix = 1.0f;
  a.n_steps = 16;
  a.atk_ms = 5.0f;
  a.dec_ms = 100.0f;
  a.sus = 0.8f;
  a.rel_ms = 50.0f;
  a.tone_hz = 20000.0f;
  a.mask = dsp::scale_mask(0, dsp::kScaleMajor);
  return s;
}

TEST(ArpState, ConstructionByQualityMode) {
  for (unsigned mode : {0u, 2u, 3u, 4u}) {
    const auto st = new_arp_state(mode, kFs);
    EXPECT_EQ(st.compensate, mode < 3) << mode;
    EXPECT_GT(st.lookahead, 0u);
    EXPECT_GE(st.ring_mask + 1, st.lookahead + 16);
    EXPECT_EQ(st.active, 0);
  }
}

TEST(ArpState, WithoutNotesTheDryVoicePassesDelayedByTheLookahead) {
  auto st = new_arp_state(0, kFs);
  const auto s = base_settings();  // no held notes: empty pool
  const int la = int(st.lookahead);
  std::vector<float> in, out;
  for (int n = 0; n < 24000; ++n) {
    in.push_back(vowel(n));
    out.push_back(arp_process(st, s, true, in.back(), in.back(), n / kFs * 2.0, 120.0).first);
  }
  for (int n = 12000; n < 24000; ++n) ASSERT_NEAR(out[std::size_t(n)], in[std::size_t(n - la)], 1e-4f) << n;

  auto plain = new_arp_state(3, kFs);  // not compensating: no delay
  for (int n = 0; n < 4800; ++n)
    ASSERT_NEAR(arp_process(plain, s, true, in[std::size_t(n)], in[std::size_t(n)], n / kFs * 2.0, 120.0).first,
                in[std::size_t(n)], 1e-4f);
}

TEST(ArpState, HeldChordPlaysStepsOfVoice) {
  auto st = new_arp_state(0, kFs);
  auto s = base_settings();
  for (unsigned n : {55u, 59u, 62u}) s.arp.held.set(n);
  s.arp.voices = 2;
  s.arp.spread = 1.0f;
  double diff = 0.0;
  int steps_seen = 0;
  std::optional<std::int64_t> last;
  for (int n = 0; n < 96000; ++n) {
    const float x = vowel(n);
    const auto [l, r] = arp_process(st, s, true, x, x, n / kFs * 2.0, 120.0);
    ASSERT_TRUE(std::isfinite(l) && std::isfinite(r));
    if (n > 48000) diff += std::fabs(l - r);
    if (st.last_step != last) {
      ++steps_seen;
      last = st.last_step;
    }
  }
  // Sixteenths at 120 BPM over two seconds.
  EXPECT_NEAR(steps_seen, 16, 1);
  EXPECT_EQ(st.active, 2);
  EXPECT_GT(diff, 1.0);  // the spread voices differ left and right
}

// Runs the section from `from` to `to` beats at 120 BPM (0.25-beat steps at rate 13).
void run_beats(ArpState& st, const settings::Settings& s, double from, double to) {
  const int n = int((to - from) / 2.0 * kFs);
  for (int i = 0; i < n; ++i) {
    const float x = vowel(i);
    arp_process(st, s, true, x, x, from + i / kFs * 2.0, 120.0);
  }
}

TEST(ArpState, HostJumpsRestartThePattern) {
  auto st = new_arp_state(0, kFs);
  auto s = base_settings();
  for (unsigned n : {55u, 59u, 62u}) s.arp.held.set(n);
  run_beats(st, s, 0.0, 0.1);
  EXPECT_EQ(st.target[0], 55.0f);
  run_beats(st, s, 0.25, 0.35);  // on by one step: the pattern goes on
  EXPECT_EQ(st.target[0], 59.0f);
  run_beats(st, s, 0.5, 0.6);
  EXPECT_EQ(st.target[0], 62.0f);
  run_beats(st, s, 2.0, 2.1);  // the loop jumps: from the lowest note again
  EXPECT_EQ(st.target[0], 55.0f);
  EXPECT_EQ(st.counter, 1u);
}

TEST(ArpState, TiedStepsHoldTheirNotes) {
  auto st = new_arp_state(3, kFs);  // no look-ahead: envelopes follow the clock directly
  auto s = base_settings();
  for (unsigned n : {55u, 59u, 62u}) s.arp.held.set(n);
  s.arp.steps[2].tie = true;
  run_beats(st, s, 0.0, 0.74);  // steps 0..2
  EXPECT_EQ(st.target[0], 62.0f);
  EXPECT_GT(st.env[0].level, 0.3f);  // the tied step's gate stays open to its end
  run_beats(st, s, 0.74, 0.76);      // into step 3: same notes, envelope attacks again
  EXPECT_EQ(st.target[0], 62.0f);
  EXPECT_TRUE(st.env[0].attacking);
  run_beats(st, s, 0.76, 1.1);  // step 4 takes the next note
  EXPECT_EQ(st.target[0], 55.0f);
}

// Largest deviation of the output from the delayed dry voice over a beat range,
// after half a second for the smoothed gains to settle.
float dry_deviation(ArpState& st, const settings::Settings& s, double from, double to) {
  const int la = int(st.compensate ? st.lookahead : 0);
  const int n = int((to - from) / 2.0 * kFs);
  const int start = int(from / 2.0 * kFs);
  float worst = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float x = vowel(start + i);
    const float y = arp_process(st, s, true, x, x, from + i / kFs * 2.0, 120.0).first;
    if (i > 24000) worst = std::max(worst, std::fabs(y - vowel(start + i - la)));
  }
  return worst;
}

TEST(ArpState, MixAndBarPatterns) {
  auto s = base_settings();
  for (unsigned n : {55u, 59u, 62u}) s.arp.held.set(n);
  {
    auto st = new_arp_state(0, kFs);
    s.arp.mix = 0.0f;  // only the dry voice
    EXPECT_LT(dry_deviation(st, s, 0.0, 4.0), 1e-4f);
  }
  {
    auto st = new_arp_state(0, kFs);
    s.arp.mix = 1.0f;
    s.arp.bars = 2;  // "Last bar of 4"
    EXPECT_LT(dry_deviation(st, s, 0.0, 12.0), 1e-3f);
    EXPECT_GT(dry_deviation(st, s, 12.0, 16.0), 0.05f);
  }
}

TEST(ArpState, BadInputStaysFinite) {
  for (std::uint8_t engine : {0, 1}) {
    auto st = new_arp_state(1, kFs);
    auto s = base_settings();
    s.arp.engine = engine;
    s.arp.held.set(60);
    s.arp.auto_chord = true;
    s.arp.tone_hz = 800.0f;
    s.arp.sib_pass = 1.0f;
    for (int n = 0; n < 20000; ++n) {
      const float x = n % 97 == 0 ? std::nanf("") : (n % 101 == 0 ? INFINITY : vowel(n));
      const auto [l, r] =
          arp_process(st, s, n % 5000 < 4000, x, -x, n % 300 == 0 ? NAN : n / kFs * 2.0, n % 700 == 0 ? NAN : 120.0);
      ASSERT_TRUE(std::isfinite(l) && std::isfinite(r)) << n;
    }
  }
}

}  // namespace
}  // namespace kavo::sections::arp
