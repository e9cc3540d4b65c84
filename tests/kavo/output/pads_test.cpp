// The perform pads: held flags from pads and word effects, the one instance
// per built-in effect, the tails and returns that outlive a release, the two
// octaves on one dry pair, the custom pads on rack kinds, and the knob texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kavo/dsp/timing.h"
#include "kavo/output/pads.h"
#include "kavo/sections/rack/value_text.h"

namespace kavo::output {
namespace {

constexpr float kFs = 48000.0f;

struct Rig {
  PadBank bank = new_pad_bank(kFs);
  std::unique_ptr<settings::Settings> s = std::make_unique<settings::Settings>();
  double beat = 0.0;

  Rig() { s->pad_fx.fill({0, 0.5f, 0.5f, 0.5f, 1.0f}); }
  void pad(std::size_t k, settings::Index effect, float a, float b, float c, float mix = 1.0f) {
    s->pad_fx[k] = {effect, a, b, c, mix};
  }
  dsp::StereoPair step(float l, float r, std::uint16_t word = 0) {
    const dsp::StereoPair y = pad_step(bank, {l, r}, *s, 120.0f, beat, word);
    beat += 120.0 / 60.0 / kFs;
    return y;
  }
};

float tone(std::size_t i) { return 0.3f * std::sin(0.05f * static_cast<float>(i)); }

TEST(PerformPads, StutterHoldFollowsThePadAtOnce) {
  Rig rig;
  rig.pad(0, kPadStutter, 0.4f, 0.1f, 0.0f);
  for (std::size_t i = 0; i < 2000; ++i) (void)rig.step(tone(i), tone(i));
  rig.s->pads[0] = true;
  (void)rig.step(0.1f, 0.1f);
  EXPECT_TRUE(rig.bank.slots[0].st.stutter_hold);
  for (std::size_t i = 0; i < 500; ++i) (void)rig.step(tone(i), tone(i));
  rig.s->pads[0] = false;
  (void)rig.step(0.1f, 0.1f);
  EXPECT_FALSE(rig.bank.slots[0].st.stutter_hold);
}

TEST(PerformPads, TwoPadsOneEffectPlayTheHigherSlotsKnobs) {
  Rig both, one;
  both.pad(1, kPadFilter, 0.3f, 0.2f, 0.1f);
  both.pad(5, kPadFilter, 0.8f, 0.9f, 0.7f, 0.6f);
  one.pad(5, kPadFilter, 0.8f, 0.9f, 0.7f, 0.6f);
  both.s->pads[1] = both.s->pads[5] = true;
  one.s->pads[5] = true;
  for (std::size_t i = 0; i < 20000; ++i) {
    const dsp::StereoPair a = both.step(tone(i), -tone(i));
    const dsp::StereoPair b = one.step(tone(i), -tone(i));
    ASSERT_EQ(a.l, b.l) << i;
    ASSERT_EQ(a.r, b.r) << i;
  }
  EXPECT_EQ(both.bank.params[kPadFilter].a, 0.8f);
}

// The echo line's write position moves once for each sample it runs.
TEST(PerformPads, ThrowTapRingsForEightSecondsAfterTheGateCloses) {
  Rig rig;
  rig.pad(2, kPadThrow, 0.7222222f, 0.6f, 0.8f);  // "1/4": 0.5 s at 120 BPM
  rig.s->pads[2] = true;
  (void)rig.step(0.5f, 0.5f);
  rig.s->pads[2] = false;
  std::size_t runs_after_close = 0, closed_at = 0;
  float late = 0.0f;
  for (std::size_t i = 1; i < static_cast<std::size_t>(9.0f * kFs); ++i) {
    const std::size_t before = rig.bank.throw_echo.ring_l.write_pos();
    const dsp::StereoPair y = rig.step(0.0f, 0.0f);
    if (i > 40000 && i < 60000) late = std::max(late, std::fabs(y.l) + std::fabs(y.r));
    if (rig.bank.gates[kPadThrow] <= 1e-4f) {
      if (closed_at == 0) closed_at = i;
      runs_after_close += rig.bank.throw_echo.ring_l.write_pos() != before;
    }
  }
  EXPECT_GT(late, 1e-4f);  // a repeat a period or two later
  EXPECT_GT(closed_at, 0u);
  EXPECT_EQ(runs_after_close, static_cast<std::size_t>(8.0f * kFs));
}

TEST(PerformPads, TapeStopRunsOnUntilItIsBack) {
  Rig rig;
  rig.pad(0, kPadTapeStop, 0.22f, 0.08f, 0.0f);
  rig.s->pads[0] = true;
  std::size_t i = 0;
  for (; i < 4800; ++i) (void)rig.step(tone(i), tone(i));
  rig.s->pads[0] = false;
  std::size_t stopped_at = 0;
  for (; i < 96000; ++i) {
    const float x = tone(i);
    const dsp::StereoPair y = rig.step(x, x);
    if (rig.bank.tape_running) {
      ASSERT_EQ(stopped_at, 0u) << "running again at " << i;
    } else if (stopped_at == 0) {
      stopped_at = i;
      EXPECT_NEAR(y.l, x, 1e-6f);
    }
    if (stopped_at != 0 && i > stopped_at) { ASSERT_EQ(y.l, x) << i; }
  }
  ASSERT_NE(stopped_at, 0u);
  // Slowed by 0.1 s / 0.738 s, it takes 0.206 s times that to come back up,
  // then 10 ms out and 10 ms in: 2300 samples.
  EXPECT_NEAR(static_cast<double>(stopped_at - 4800), 2300.0, 30.0);
  const std::uint64_t counter = rig.bank.slots[1].st.counter;
  (void)rig.step(0.2f, 0.2f);
  EXPECT_EQ(rig.bank.slots[1].st.counter, counter);
}

TEST(PerformPads, FilterSweepsBackAtThreeOverFs) {
  Rig rig;
  rig.pad(0, kPadFilter, 1.0f, 1.0f, 0.5f);  // depth clamps to 0.95: target 0.05
  rig.s->pads[0] = true;
  for (std::size_t i = 0; i < 48000; ++i) (void)rig.step(tone(i), tone(i));
  EXPECT_FLOAT_EQ(rig.bank.sweep, 0.05f);
  rig.s->pads[0] = false;
  float last = rig.bank.sweep;
  for (std::size_t i = 0; i < 1000; ++i) {
    (void)rig.step(tone(i), tone(i));
    ASSERT_NEAR(rig.bank.sweep - last, 3.0f / kFs, 1e-6f) << i;
    last = rig.bank.sweep;
  }
}

// Each octave on its own, and both: both add their two differences to the
// same dry pair.
TEST(PerformPads, OctavesHeldTogetherShareTheDryPair) {
  Rig down, up, both;
  for (Rig* r : {&down, &up, &both}) {
    r->pad(0, kPadOctDown, 1.0f, 0.0f, 0.0f);
    r->pad(1, kPadOctUp, 1.0f, 0.0f, 0.0f);
  }
  down.s->pads[0] = true;
  up.s->pads[1] = true;
  both.s->pads[0] = both.s->pads[1] = true;
  for (std::size_t i = 0; i < 20000; ++i) {
    const float x = tone(i);
    const dsp::StereoPair d = down.step(x, x), u = up.step(x, x), b = both.step(x, x);
    ASSERT_NEAR(b.l, x + (d.l - x) + (u.l - x), 1e-6f) << i;
  }
}

// Let go, the octave fades with the 6 ms gate: 30 dB down after 20 ms, and
// the input itself once the gate has closed.
TEST(PerformPads, OctDownReleasedReturnsToTheInput) {
  Rig rig;
  rig.pad(6, kPadOctDown, 1.0f, 0.0f, 0.0f);
  rig.s->pads[6] = true;
  std::size_t i = 0;
  for (; i < 24000; ++i) (void)rig.step(tone(i), tone(i));
  rig.s->pads[6] = false;
  const std::size_t released = i;
  for (; i < released + 4800; ++i) {
    const float x = tone(i);
    const dsp::StereoPair y = rig.step(x, x);
    if (i >= released + 960) { ASSERT_LT(std::fabs(y.l - x), 0.3f * 0.035f) << i - released; }
    if (i >= released + 2880) { ASSERT_EQ(y.l, x) << i - released; }
  }
}

TEST(PerformPads, CustomPadsOnRackKinds) {
  Rig rig;
  rig.pad(3, 9, 0.5f, 0.8f, 0.9f);   // a Flanger
  rig.pad(4, 41, 0.5f, 0.5f, 0.5f);  // past the kinds: plays nothing
  rig.s->pads[3] = true;
  for (std::size_t i = 0; i < 4000; ++i) (void)rig.step(tone(i), tone(i));
  EXPECT_EQ(rig.bank.custom[3].kind, sections::rack::kKindFlanger);

  Rig empty;
  empty.pad(4, 41, 0.5f, 0.5f, 0.5f);
  empty.s->pads[4] = true;
  for (std::size_t i = 0; i < 4000; ++i) {
    const dsp::StereoPair y = empty.step(tone(i), -tone(i));
    ASSERT_EQ(y.l, tone(i));
    ASSERT_EQ(y.r, -tone(i));
  }
  EXPECT_EQ(empty.bank.custom_gates[4], 0.0f);  // not even run
}

TEST(PerformPads, WordEffectsPlayWithPitchEditsOn) {
  for (bool edits : {false, true}) {
    Rig rig;
    rig.s->pitch_edit_on = edits;
    for (std::size_t i = 0; i < 4800; ++i) (void)rig.step(tone(i), tone(i), 1u << 8);
    EXPECT_EQ(rig.bank.gates[kPadOctUp] > 0.9f, edits);
    EXPECT_EQ(rig.bank.gates[kPadOctDown], 0.0f);
  }
}

// The engine passes a block by the bank only when the bank says it is at rest;
// such a block must leave the bank as the same samples of pad_step would.
TEST(PerformPads, AtRestOnlyWhenNothingCanSound) {
  // Two banks driven alike: a custom pad and a THROW played and released,
  // then run until the throw's tail has ended.
  const auto drive = [](Rig& rig, bool check) {
    rig.pad(2, kPadThrow, 0.5f, 0.5f, 0.5f);
    rig.pad(3, 9, 0.5f, 0.8f, 0.9f);  // a Flanger on a custom pad
    if (check) {
      EXPECT_TRUE(pads_at_rest(rig.bank, *rig.s, false));
      EXPECT_FALSE(pads_at_rest(rig.bank, *rig.s, true)) << "a word effect may start";
    }
    rig.s->pads[3] = true;
    if (check) { EXPECT_FALSE(pads_at_rest(rig.bank, *rig.s, false)) << "a pad is down"; }
    for (std::size_t i = 0; i < 2000; ++i) (void)rig.step(tone(i), tone(i));
    rig.s->pads[3] = false;
    rig.s->pads[2] = true;
    for (std::size_t i = 0; i < 2000; ++i) (void)rig.step(tone(i), tone(i));
    rig.s->pads[2] = false;
    std::size_t i = 0;
    for (; i < 4000; ++i) (void)rig.step(tone(i), tone(i));
    if (check) { EXPECT_FALSE(pads_at_rest(rig.bank, *rig.s, false)) << "the throw still rings"; }
    for (; !pads_at_rest(rig.bank, *rig.s, false) && i < 20 * 48000; ++i) (void)rig.step(tone(i), tone(i));
  };
  Rig rested, stepped;
  drive(rested, true);
  drive(stepped, false);
  ASSERT_TRUE(pads_at_rest(rested.bank, *rested.s, false));
  EXPECT_GT(rested.bank.custom_gates[3], 0.0f) << "the released pad's gate is still falling";

  pads_rest_block(rested.bank, *rested.s, 512);
  for (std::size_t k = 0; k < 512; ++k) {
    const dsp::StereoPair y = stepped.step(tone(k), -tone(k));
    ASSERT_EQ(y.l, tone(k));
    ASSERT_EQ(y.r, -tone(k));
  }
  for (std::size_t k = 0; k < rested.bank.custom_gates.size(); ++k)
    EXPECT_EQ(rested.bank.custom_gates[k], stepped.bank.custom_gates[k]) << k;
}

TEST(PerformPads, KnobLabels) {
  EXPECT_EQ(pad_division_label(kPadThrow, 0, 0.7222222f), "1/4");
  EXPECT_EQ(pad_division_label(kPadStutter, 0, dsp::division_from_name("1/16")), "1/16");
  EXPECT_EQ(pad_division_label(kPadThrow, 1, 0.25f), "25%");
  EXPECT_EQ(pad_division_label(kPadFilter, 0, 2.0f), "100%");
  EXPECT_EQ(pad_division_label(kPadThrow, 1, 0.6f), "60%");
  EXPECT_EQ(pad_division_label(kPadStutter, 1, 0.15f), "15%");
  EXPECT_EQ(pad_division_label(45, 0, 0.25f), pad_division_label(40, 0, 0.25f));
  for (std::uint64_t code : {9u, 17u, 38u})
    EXPECT_EQ(pad_division_label(code, 0, 0.25f), sections::rack::rack_value_text(code - 8, 0, 0.25f)) << code;
}

}  // namespace
}  // namespace kavo::output
