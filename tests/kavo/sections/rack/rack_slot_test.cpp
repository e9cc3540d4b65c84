// The slot frame: the slot mix, the output stage's roles, the tempo clamp,
// resets on a kind change and after a sample that is not a number, and
// shifters renewed in place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "fixture.h"
#include "kavo/dsp/oversampling.h"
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

TEST(RackSlot, NewSlotIsEmptyWithItsBuffers) {
  const RackSlot s = new_rack_slot(kFs);
  EXPECT_EQ(s.kind, kKindEmpty);
  EXPECT_EQ(s.line_l.size(), 131072u);  // 2.6 s rounded up to a power of two
  EXPECT_EQ(s.rev_l.buf.size(), 240004u);
  EXPECT_EQ(s.rev_l.seg_len, 120000u);
  ASSERT_TRUE(s.aux);
  EXPECT_EQ(s.aux->grain_l.size(), 144000u);
  EXPECT_EQ(s.aux->harm_l.size(), 4096u);
  EXPECT_FLOAT_EQ(s.shift_l.window, 0.045f * kFs);
  EXPECT_FLOAT_EQ(s.shift_r.window, 0.052f * kFs);
  EXPECT_EQ(s.aux->st.random, kRandomSeed);
  EXPECT_FLOAT_EQ(s.aux->st.horn_rate, 0.8f);
  EXPECT_EQ(s.st.gate, 1.0f);
  EXPECT_EQ(s.st.last_knob, -1.0f);
  EXPECT_TRUE(std::isnan(s.st.pitch_in));
  EXPECT_EQ(s.st.hilbert[1].b[3].c, 0.99059916f);

  const auto aux = new_slot_aux(kFs);
  EXPECT_TRUE(aux->grain_l.empty());
  EXPECT_EQ(aux->harm_l.size(), 16u);
}

TEST(RackSlot, MixZeroReturnsTheInputWhileTheStateAdvances) {
  const auto in = noise(4000);
  SlotSettings dry = centred(kKindFlanger), wet = dry;
  dry.mix = 0.0f;
  wet.c = 1.0f;
  dry.c = 1.0f;
  RackSlot a = slot_of(kKindFlanger), b = slot_of(kKindFlanger);
  const SlotRun ra = run(a, dry, in);
  const SlotRun rb = run(b, wet, in);
  EXPECT_EQ(ra.l, in);
  EXPECT_EQ(ra.r, in);
  EXPECT_NE(rb.l, in);
  EXPECT_EQ(a.st.phase, b.st.phase);
  EXPECT_EQ(a.st.counter, 4000u);
  EXPECT_EQ(a.line_l.read(0), b.line_l.read(0));
}

// Tremolo at depth 0 passes the input exactly, so its Tone knob f shows the
// output stage alone.
struct ToneCase {
  float f;
  bool low_pass;
  double corner;
};

double one_pole_db(double corner, bool low_pass, double hz) {
  const double p = std::exp(-2.0 * std::numbers::pi * corner / kFs);
  const double w = 2.0 * std::numbers::pi * hz / kFs;
  const double den = 1.0 - 2.0 * p * std::cos(w) + p * p;
  const double mag2 = low_pass ? (1.0 - p) * (1.0 - p) / den : p * p * (2.0 - 2.0 * std::cos(w)) / den;
  return 10.0 * std::log10(mag2);
}

TEST(RackSlot, OutputStageTone) {
  SlotSettings s = centred(kKindTremolo);
  s.b = 0.0f;
  const auto in = noise(3000);
  for (float f : {0.5f, 0.496f, 0.5049f}) {
    s.f = f;
    RackSlot slot = slot_of(kKindTremolo);
    const SlotRun out = run(slot, s, in);
    EXPECT_EQ(out.l, in) << f;
  }
  for (const ToneCase& c : {ToneCase{0.0f, true, 1200.0}, ToneCase{1.0f, false, 900.0}}) {
    s.f = c.f;
    for (double hz : {60.0, 300.0, 900.0, 1200.0, 4000.0, 12000.0}) {
      RackSlot slot = slot_of(kKindTremolo);
      const auto sine = ct_test::sine(hz, 0.5f, 24000, kFs);
      const SlotRun out = run(slot, s, sine);
      const double db = 20.0 * std::log10(ct_test::rms(out.l, 12000) / ct_test::rms(sine, 12000));
      EXPECT_NEAR(db, one_pole_db(c.corner, c.low_pass, hz), 0.05) << c.f << " at " << hz << " Hz";
    }
  }
}

// Vinyl & Tape Age's knob e is the output stage's Width.
TEST(RackSlot, OutputStageWidth) {
  SlotSettings v = centred(kKindVinylTapeAge);
  v.a = v.b = v.c = v.f = 0.0f;
  const auto in = noise(2000);
  SlotSettings mono = v, wide = v;
  mono.e = 0.0f;
  wide.e = 1.0f;
  RackSlot a = slot_of(kKindVinylTapeAge), b = slot_of(kKindVinylTapeAge), c = slot_of(kKindVinylTapeAge);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const float l = in[i], r = 0.5f * in[(i + 300) % in.size()];
    const dsp::StereoPair m = rack_slot_process(a, mono, l, r, 120.0f, 0.0, 0.0f);
    const dsp::StereoPair n = rack_slot_process(b, v, l, r, 120.0f, 0.0, 0.0f);
    const dsp::StereoPair w = rack_slot_process(c, wide, l, r, 120.0f, 0.0, 0.0f);
    ASSERT_NEAR(m.l, m.r, 1e-6f) << i;  // the slot mix rounds each side against its own input
    ASSERT_NEAR(w.l - w.r, 2.0f * (n.l - n.r), 1e-6f) << i;
    ASSERT_NEAR(w.l + w.r, n.l + n.r, 1e-6f) << i;
  }
}

TEST(RackSlot, TempoIsClampedTo30To300) {
  SlotSettings s = centred(kKindDualDelay);
  s.a = s.b = 13.0f / 18.0f;  // "1/4"
  s.c = 0.6f;
  std::vector<float> in(60000, 0.0f);
  in[10] = 1.0f;
  for (const auto& [tempo, same_as] : {std::pair{400.0f, 300.0f}, std::pair{10.0f, 30.0f}}) {
    RackSlot a = slot_of(kKindDualDelay, 8000.0f), b = slot_of(kKindDualDelay, 8000.0f);
    const SlotRun ra = run(a, s, in, tempo);
    const SlotRun rb = run(b, s, in, same_as);
    EXPECT_EQ(ra.l, rb.l) << tempo;
    EXPECT_EQ(ra.r, rb.r) << tempo;
  }
}

TEST(RackSlot, KindChangeKeepsTheBuffers) {
  RackSlot s = slot_of(kKindFlanger);
  const float* grains = s.aux->grain_l.data();
  const SlotAux* aux = s.aux.get();
  (void)run(s, centred(kKindFlanger), noise(1000));
  reset_rack_slot(s, kKindGranular);
  EXPECT_EQ(s.kind, kKindGranular);
  EXPECT_EQ(s.line_l.size(), 131072u);
  EXPECT_EQ(s.aux.get(), aux);
  EXPECT_EQ(s.aux->grain_l.data(), grains);
  EXPECT_EQ(s.st.phase, 0.0f);
  EXPECT_EQ(s.st.counter, 0u);
  for (std::size_t i = 0; i < s.line_l.size(); ++i) ASSERT_EQ(s.line_l.read(i), 0.0f);
}

// One bad sample into a Flanger with full feedback would otherwise circle in
// its line for good.
TEST(RackSlot, ANonFiniteResultResetsTheSlot) {
  SlotSettings s = centred(kKindFlanger);
  s.c = 1.0f;
  const auto before = noise(3000), after = noise(3000, 0.2f);
  RackSlot slot = slot_of(kKindFlanger);
  (void)run(slot, s, before);
  const dsp::StereoPair bad =
      rack_slot_process(slot, s, std::numeric_limits<float>::quiet_NaN(), 0.25f, 120.0f, 0.0, 0.0f);
  EXPECT_TRUE(std::isnan(bad.l));  // the input, as it came
  EXPECT_EQ(bad.r, 0.25f);
  EXPECT_EQ(slot.kind, kKindFlanger);
  EXPECT_EQ(slot.st.phase, 0.0f);

  RackSlot fresh = slot_of(kKindFlanger);
  const SlotRun mended = run(slot, s, after);
  const SlotRun clean = run(fresh, s, after);
  EXPECT_EQ(mended.l, clean.l);
  for (float y : mended.l) ASSERT_TRUE(std::isfinite(y));

  // A run of infinite input is as bad, and leaves a fresh slot behind.
  for (int i = 0; i < 100; ++i) {
    const dsp::StereoPair y =
        rack_slot_process(slot, s, 0.1f, std::numeric_limits<float>::infinity(), 120.0f, 0.0, 0.0f);
    ASSERT_EQ(y.l, 0.1f);
  }
  EXPECT_EQ(slot.st.counter, 0u);
  RackSlot fresh_again = slot_of(kKindFlanger);
  EXPECT_EQ(run(slot, s, after).r, run(fresh_again, s, after).r);

  // A bad value that arises inside the slot (here planted in its line)
  // resets it when it comes out.
  slot.line_l.push(std::numeric_limits<float>::quiet_NaN());
  std::size_t bad_at = 0;
  for (std::size_t i = 0; i < 200 && bad_at == 0; ++i) {
    const dsp::StereoPair y = rack_slot_process(slot, s, after[i], after[i], 120.0f, 0.0, 0.0f);
    ASSERT_TRUE(std::isfinite(y.l)) << i;
    if (slot.st.counter == 0) {
      bad_at = i + 1;
      EXPECT_EQ(y.l, after[i]);  // that sample passes as it came
    }
  }
  EXPECT_NE(bad_at, 0u);
}

// A shifter renewed inside a longer ring sounds exactly like a fresh one.
TEST(RackSlot, ShifterRenewedInPlaceMatchesAFreshOne) {
  const auto in = noise(20000);
  for (float ms : {22.5f, 45.0f, 90.0f}) {
    dsp::PitchShifter fresh = dsp::new_pitch_shifter(kFs, ms);
    dsp::PitchShifter kept = dsp::new_pitch_shifter(kFs, 45.0f, 90.0f);
    for (float x : in) (void)dsp::pitch_shift_tick(kept, x, 1.3f);
    const float* ring = kept.ring.data();
    dsp::renew_pitch_shifter(kept, kFs, ms);
    EXPECT_EQ(kept.ring.data(), ring);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const float ratio = 0.5f + static_cast<float>(i % 7000) / 4000.0f;
      ASSERT_EQ(dsp::pitch_shift_tick(kept, in[i], ratio), dsp::pitch_shift_tick(fresh, in[i], ratio))
          << ms << " " << i;
    }
  }
  // A ring too short for the window is made anew.
  dsp::PitchShifter small = dsp::new_pitch_shifter(kFs, 10.0f);
  dsp::renew_pitch_shifter(small, kFs, 90.0f);
  EXPECT_EQ(small.ring.size(), dsp::new_pitch_shifter(kFs, 90.0f).ring.size());
}

}  // namespace
}  // namespace kavo::sections::rack
