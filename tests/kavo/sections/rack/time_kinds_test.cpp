// The modulation, delay, time, pitch and texture kinds at the edges that
// matter: feedback amounts, section counts, the tape stop's return, the
// stutter's held repeats, the gate's steps, the reverser's shortest segment,
// a full grain pool and the shifters that run or stay still.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "fixture.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/timing.h"
#include "tests/support/signals.h"

namespace kavo::sections::rack {
namespace {

using namespace testing;

std::vector<float> noise(std::size_t n, float amp = 0.3f) {
  Noise src;
  std::vector<float> v(n);
  for (float& x : v) x = amp * src.next();
  return v;
}

dsp::StereoPair step(RackSlot& slot, const SlotSettings& s, float x, double beat = 0.0, float tempo = 120.0f) {
  return rack_slot_process(slot, s, x, x, tempo, beat, 0.0f);
}

// Any kind, any knob position, at low and high rates: the output stays a
// finite number of sane size, with no slot reset doing the work.
TEST(RackKinds, EveryKindStaysFiniteAtTheKnobsEnds) {
  std::mt19937 gen(99);
  std::uniform_real_distribution<float> knob(0.0f, 1.0f);
  const auto in = noise(6000, 0.9f);
  for (float fs : {22050.0f, 96000.0f}) {
    for (RackKind kind = 1; kind <= 32; ++kind) {
      for (int variant = 0; variant < 5; ++variant) {
        SlotSettings s = centred(kind);
        float* knobs[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f};
        for (float* k : knobs) *k = variant == 0 ? 0.0f : variant == 1 ? 1.0f : knob(gen);
        s.dly_ms = variant == 2 ? 300.0f : 0.0f;
        RackSlot slot = slot_of(kind, fs);
        for (std::size_t i = 0; i < in.size(); ++i) {
          const dsp::StereoPair y =
              rack_slot_process(slot, s, in[i], -in[i], 140.0f, 0.01 * static_cast<double>(i), 0.2f);
          ASSERT_TRUE(std::fabs(y.l) < 100.0f && std::fabs(y.r) < 100.0f)
              << kRackKinds[kind].name << " variant " << variant << " at " << fs << " sample " << i;
          ASSERT_NE(slot.st.counter, 0u) << kRackKinds[kind].name << " was reset at sample " << i;
        }
      }
    }
  }
}

// At 50 kHz with no depth and Manual at 0 the line is exactly 10 samples
// long: the impulse comes back after 11 samples, and again 11 later scaled by
// the feedback.
TEST(RackKinds, FlangerFeedbackFromKnobC) {
  constexpr float fs = 50000.0f;
  for (const auto& [c, fb] : {std::pair{0.5f, 0.0f}, std::pair{1.0f, 0.9f}, std::pair{0.0f, -0.9f}}) {
    SlotSettings s = centred(kKindFlanger);
    s.b = 0.0f;
    s.e = 0.0f;
    s.c = c;
    RackSlot slot = slot_of(kKindFlanger, fs);
    std::vector<float> in(40, 0.0f);
    in[0] = 1.0f;
    const SlotRun out = run(slot, s, in);
    EXPECT_FLOAT_EQ(out.l[0], 0.5f);
    EXPECT_NEAR(out.l[11], 0.5f, 1e-5f) << c;
    EXPECT_NEAR(out.l[22], 0.5f * fb, 1e-5f) << c;
    EXPECT_NEAR(out.l[33], 0.5f * fb * fb, 1e-5f) << c;
  }
}

TEST(RackKinds, PhaserStagesFromKnobD) {
  for (const auto& [d, sections] : {std::pair{1.0f, 12}, std::pair{0.6f, 6}, std::pair{0.0f, 2}, std::pair{0.25f, 4}}) {
    SlotSettings s = centred(kKindPhaser);
    s.d = d;
    RackSlot slot = slot_of(kKindPhaser);
    (void)run(slot, s, noise(2000));
    for (int c = 0; c < 2; ++c) {
      int used = 0;
      for (float z : slot.st.phaser[static_cast<std::size_t>(c)]) used += z != 0.0f;
      EXPECT_EQ(used, sections) << "d " << d;
    }
  }
}

// A positive Shift moves every partial up by the shown hertz, a negative one
// down; Spread turns the right side's shift from the same to the opposite
// way. The mirror image on the other side of the input stays far below.
TEST(RackKinds, FreqShifterMovesPartialsTheShownWay) {
  struct Case {
    float a, c;
    double left_hz, right_hz;
  };
  const Case cases[] = {
      {0.75f, 0.0f, 1150.0, 1150.0},  // "+150 Hz", the right side too
      {0.75f, 1.0f, 1150.0, 850.0},   // the right side shifted the other way
      {0.25f, 0.5f, 850.0, 1000.0},   // "-150 Hz", the right side not at all
      {1.0f, 0.0f, 1600.0, 1600.0},
  };
  const auto sine = ct_test::sine(1000.0, 0.5f, 8192, kFs);
  constexpr std::size_t kFrom = 4000, kLen = 4096;
  for (const Case& t : cases) {
    SlotSettings s = centred(kKindFreqShifter);
    s.a = t.a;
    s.b = 0.0f;  // no feedback: one pass through the shifter
    s.c = t.c;
    RackSlot slot = slot_of(kKindFreqShifter);
    const SlotRun out = run(slot, s, sine);
    for (const auto& [side, hz] : {std::pair{&out.l, t.left_hz}, std::pair{&out.r, t.right_hz}}) {
      const bool left = side == &out.l;
      EXPECT_NEAR(ct_test::peak_line_hz(*side, kFrom, kLen, kFs, hz - 200.0, hz + 200.0), hz, 1.0)
          << "a " << t.a << " c " << t.c << (left ? " left" : " right");
      if (hz == 1000.0) continue;
      const double image = 2000.0 - hz;
      EXPECT_GT(ct_test::line_db(*side, kFrom, kLen, hz, kFs) - ct_test::line_db(*side, kFrom, kLen, image, kFs), 30.0)
          << "a " << t.a << " c " << t.c << (left ? " left" : " right");
    }
  }
}

struct TapeMarks {
  std::size_t full_speed = 0, live = 0, faded_in = 0;
};

TEST(RackKinds, TapeStopStopsAndComesBack) {
  SlotSettings s = centred(kKindTapeStop);
  s.a = 0.0f;  // stop over 0.1 s
  s.b = 0.0f;  // back up over 0.05 s
  s.c = 1.0f;
  RackSlot slot = slot_of(kKindTapeStop);
  const auto sine = ct_test::sine(220.0, 0.5f, 72000, kFs);

  // Stopping: after 0.1 s nothing comes out.
  for (std::size_t i = 0; i < 14400; ++i) {
    const float y = step(slot, s, sine[i]).l;
    if (i >= 4810) { ASSERT_EQ(y, 0.0f) << i; }
  }
  EXPECT_EQ(slot.st.tape_speed, 0.0f);
  EXPECT_GT(slot.st.tape_lag, 0.0f);

  s.c = 0.0f;
  TapeMarks m;
  double returning = 0.0;
  for (std::size_t i = 14400; i < sine.size(); ++i) {
    const float y = step(slot, s, sine[i]).l;
    if (m.full_speed == 0) returning += std::fabs(y);
    if (m.full_speed == 0 && slot.st.tape_speed >= 1.0f) m.full_speed = i;
    if (m.full_speed != 0 && m.live == 0 && slot.st.tape_lag == 0.0f) m.live = i;
    if (m.live != 0 && m.faded_in == 0 && slot.st.tape_fade >= 1.0f) m.faded_in = i;
    if (m.faded_in != 0 && i > m.faded_in) { ASSERT_EQ(y, sine[i]) << i; }
  }
  EXPECT_GT(returning, 1.0);
  ASSERT_NE(m.faded_in, 0u);
  EXPECT_NEAR(static_cast<double>(m.live - m.full_speed), 480.0, 1.0);  // 10 ms fade-out, then the jump
  EXPECT_NEAR(static_cast<double>(m.faded_in - m.live), 480.0, 1.0);    // 10 ms fade-in
}

// A ramp in the lines makes every read show its delay: value = (last index -
// delay) * 1e-4, exactly, since cubic reading keeps straight lines.
TEST(RackKinds, StutterKeepsThe24thRepeatsPitch) {
  constexpr float fs = 8000.0f;
  constexpr float slice = 1000.0f;  // "1/16" at 120 BPM
  constexpr int kRamp = 5000;
  const auto held_read = [&](float decay, float pitch) {
    SlotSettings s = centred(kKindStutter);
    s.a = dsp::division_from_name("1/16");
    s.b = decay;
    s.d = pitch;
    s.c = 0.0f;
    RackSlot slot = slot_of(kKindStutter, fs);
    for (int i = 0; i < kRamp; ++i)
      EXPECT_EQ(step(slot, s, static_cast<float>(i) * 1e-4f).l, static_cast<float>(i) * 1e-4f);
    s.c = 1.0f;
    std::vector<float> out;
    // What comes in while held is not heard; silence keeps the slot mix from
    // rounding the tiny late repeats.
    for (int j = 1; j <= 31 * 1000; ++j) out.push_back(step(slot, s, 0.0f).l);
    return out;  // out[j - 1] is held sample j
  };
  const auto mid = [](int repeat) { return static_cast<std::size_t>(repeat * 1000 + 500 - 1); };

  const auto plain = held_read(0.0f, 0.51f);
  const auto rate = [&](int repeat) {
    const float delay = static_cast<float>(kRamp - 1) - plain[mid(repeat)] * 1e4f;
    return (slice - delay) / 500.0f;
  };
  const float d = 2.0f * 0.51f - 1.0f;
  EXPECT_NEAR(rate(1), std::exp2(3.0f * d / 12.0f), 2e-3f);
  EXPECT_NEAR(rate(23), std::exp2(23.0f * 3.0f * d / 12.0f), 2e-3f);
  EXPECT_NEAR(rate(24), std::exp2(24.0f * 3.0f * d / 12.0f), 2e-3f);
  EXPECT_GT(rate(24), rate(23) + 1e-3f);
  for (int n : {25, 27, 30}) EXPECT_NEAR(rate(n), rate(24), 1e-4f) << n;

  const auto decaying = held_read(0.5f, 0.51f);
  for (int n : {24, 26, 29}) EXPECT_NEAR(decaying[mid(n + 1)] / decaying[mid(n)], 0.7f, 1e-4f) << n;
}

TEST(RackKinds, TranceGateSteps) {
  const float beats = dsp::division_at(0.5f).beats;
  // Knob e centred: both sides get the same gain, whatever else moves.
  {
    SlotSettings s = centred(kKindTranceGate);
    s.e = 0.503f;
    s.f = 0.8f;
    s.b = 0.3f;
    s.d = 0.2f;
    RackSlot slot = slot_of(kKindTranceGate);
    const auto in = noise(24000);
    const SlotRun out = run(slot, s, in);
    EXPECT_EQ(out.l, out.r);
  }
  // 1.5 steps before the song starts: an even step (floor -2) at p = -0.5,
  // so the gate is open however short its Length.
  for (float b : {0.0f, 0.5f, 1.0f}) {
    SlotSettings s = centred(kKindTranceGate);
    s.a = 0.5f;
    s.b = b;
    s.c = 1.0f;
    s.d = 0.0f;
    RackSlot slot = slot_of(kKindTranceGate);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(step(slot, s, 0.4f, -1.5 * beats).l, 0.4f) << b;
    // And 1.5 steps after it (an odd step, half way) a short gate is shut.
    s.b = 0.0f;
    float y = 1.0f;
    for (int i = 0; i < 2000; ++i) y = step(slot, s, 0.4f, 1.5 * beats).l;
    EXPECT_LT(std::fabs(y), 1e-4f);
  }
}

TEST(RackKinds, ReverserPlaysAtLeast64Samples) {
  constexpr float fs = 1000.0f;
  SlotSettings s = centred(kKindReverser);
  s.a = 0.0f;  // "1/16": 50 samples at 300 BPM, 125 at 120 BPM
  for (const auto& [tempo, seg] : {std::pair{300.0f, 64u}, std::pair{120.0f, 125u}}) {
    RackSlot slot = slot_of(kKindReverser, fs);
    const auto in = noise(1000);
    std::size_t restarts = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      (void)step(slot, s, in[i], 0.0, tempo);
      EXPECT_EQ(slot.rev_l.seg_len, seg);
      restarts += slot.rev_l.q == 0;
    }
    EXPECT_EQ(restarts, in.size() / seg) << tempo;
  }
}

TEST(RackKinds, GranularWithEveryGrainBusyStartsNone) {
  SlotSettings s = centred(kKindGranular);
  s.d = 1.0f;
  s.b = 1.0f;
  RackSlot slot = slot_of(kKindGranular);
  (void)run(slot, s, noise(30000));
  AuxState& a = slot.aux->st;
  for (Grain& g : a.grains) g = Grain{100.0f, 0.0f, 1e6f, 1.0f, 0.0f};
  const std::uint32_t random = a.random;
  for (int i = 0; i < 5000; ++i) (void)step(slot, s, 0.1f);
  EXPECT_EQ(a.random, random);
  for (const Grain& g : a.grains) EXPECT_EQ(g.age, 5000.0f);

  // One grain ends; a spawn due on every sample takes it as soon as it is free.
  a.grains[7].length = 5001.0f;
  a.spawn_countdown = 0.0f;
  (void)step(slot, s, 0.1f);
  EXPECT_EQ(a.random, random);
  a.spawn_countdown = 0.0f;
  (void)step(slot, s, 0.1f);
  EXPECT_NE(a.random, random);
  EXPECT_LT(a.grains[7].age, 3.0f);
}

TEST(RackKinds, PitchShifterAtUnisonStillRuns) {
  SlotSettings s = centred(kKindPitchShifter);
  s.c = 0.0f;
  RackSlot slot = slot_of(kKindPitchShifter);
  const auto in = noise(4000);
  const SlotRun out = run(slot, s, in);
  EXPECT_NE(slot.shift_l.index, 0u);
  EXPECT_NE(slot.shift_r.index, 0u);
  EXPECT_NE(out.l, in);
}

TEST(RackKinds, VinylSpeedShifterOnlyOffCentre) {
  SlotSettings s = centred(kKindVinylTapeAge);
  s.a = s.b = s.c = s.f = 0.0f;
  for (float d : {0.5f, 0.504f, 0.496f}) {
    s.d = d;
    RackSlot slot = slot_of(kKindVinylTapeAge);
    (void)run(slot, s, noise(2000));
    EXPECT_EQ(slot.shift_l.index, 0u) << d;
    EXPECT_EQ(slot.shift_r.index, 0u) << d;
  }
  // Off centre the slot's own shifters take the whole output: what the
  // centred slot gives (to the slot mix's rounding), through a shifter of the
  // slot's window.
  const auto sine = ct_test::sine(440.0, 0.5f, 96000, kFs);
  s.d = 0.5f;
  RackSlot plain = slot_of(kKindVinylTapeAge);
  const SlotRun centre = run(plain, s, sine);
  for (const auto& [d, semis] : {std::pair{1.0f, 1.0f}, std::pair{0.0f, -1.0f}}) {
    s.d = d;
    RackSlot slot = slot_of(kKindVinylTapeAge);
    const SlotRun out = run(slot, s, sine);
    dsp::PitchShifter left = dsp::new_pitch_shifter(kFs, kShiftWindowLeftMs);
    dsp::PitchShifter right = dsp::new_pitch_shifter(kFs, kShiftWindowRightMs);
    const float ratio = std::exp2(semis / 12.0f);
    for (std::size_t i = 0; i < sine.size(); ++i) {
      ASSERT_NEAR(out.l[i], dsp::pitch_shift_tick(left, centre.l[i], ratio), 1e-6f) << i;
      ASSERT_NEAR(out.r[i], dsp::pitch_shift_tick(right, centre.r[i], ratio), 1e-6f) << i;
    }
    EXPECT_NEAR(frequency(out.l, 4800, kFs) / 440.0, std::exp2(semis / 12.0), 5e-3) << d;
  }
}

}  // namespace
}  // namespace kavo::sections::rack
