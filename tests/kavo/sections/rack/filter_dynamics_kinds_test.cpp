// The filter, resonator, vocoder, distortion, dynamics and stereo kinds at
// the points their knobs promise something exact: the filter's three pure
// responses, feedback that is off, the harmonic comb that stays still, the
// vocoder's carrier note and noisy bands, the bitcrusher's levels, the gentle
// compressor, and the kinds that pass the sound untouched when centred.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "fixture.h"
#include "kavo/dsp/filters.h"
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

dsp::StereoPair step(RackSlot& slot, const SlotSettings& s, float l, float r, float sidechain = 0.0f) {
  return rack_slot_process(slot, s, l, r, 120.0f, 0.0, sidechain);
}

// Gain in dB of a sine through a fresh slot, measured after it settled.
double sine_gain_db(const SlotSettings& s, double hz) {
  RackSlot slot = slot_of(s.kind);
  const auto in = ct_test::sine(hz, 0.25f, 48000, kFs);
  const SlotRun out = run(slot, s, in);
  return 20.0 * std::log10(ct_test::rms(out.l, 24000) / ct_test::rms(in, 24000));
}

// Cutoff 632 Hz (a = 0.5), no resonance peak (b = 0: damping 2), no LFO or
// envelope.  A pure low-pass falls 12 dB an octave far above the cutoff and
// a pure high-pass far below it; any band-pass mixed in would flatten that
// to 6 dB.  The pure band-pass falls 6 dB an octave on both sides and peaks
// at 1 / damping.
TEST(RackFilterKinds, FilterMorphIsPureAtItsThreePoints) {
  constexpr double fc = 632.4555;
  struct Case {
    float c;
    double low_slope, high_slope;  // dB from fc/8 to fc/4, and from 4 fc to 8 fc
    double pass_hz;                // where it passes at its peak level
    double pass_db;
  };
  for (const Case& k : {Case{0.0f, 0.0, -12.0, fc / 8.0, 0.0}, Case{0.5f, 6.0, -6.0, fc, -6.02},
                        Case{1.0f, 12.0, 0.0, 8.0 * fc, 0.0}}) {
    SlotSettings s = centred(kKindFilter);
    s.b = 0.0f;
    s.c = k.c;
    const double low = sine_gain_db(s, fc / 4.0) - sine_gain_db(s, fc / 8.0);
    const double high = sine_gain_db(s, 8.0 * fc) - sine_gain_db(s, 4.0 * fc);
    EXPECT_NEAR(low, k.low_slope, 1.0) << "c " << k.c;
    EXPECT_NEAR(high, k.high_slope, 1.0) << "c " << k.c;
    EXPECT_NEAR(sine_gain_db(s, k.pass_hz), k.pass_db, 0.3) << "c " << k.c;
  }
}

TEST(RackFilterKinds, CombFilterFeedbackAndStereoFromItsKnobs) {
  constexpr std::size_t kDelay = 960;  // a = 0: 50 Hz
  std::vector<float> impulse(4 * kDelay, 0.0f);
  impulse[0] = 1.0f;
  // b = 0.5: one echo and nothing after it.
  {
    SlotSettings s = centred(kKindCombFilter);
    s.a = 0.0f;
    RackSlot slot = slot_of(kKindCombFilter);
    const SlotRun out = run(slot, s, impulse);
    double echo = 0.0;
    for (std::size_t i = 0; i < out.l.size(); ++i) {
      if (i + 2 < kDelay || i > kDelay + 4) {
        ASSERT_EQ(out.l[i], 0.0f) << i;
      } else {
        echo += out.l[i];
      }
    }
    EXPECT_NEAR(echo, 1.0, 1e-5);
    // d = 0.5 tunes both channels alike.
    EXPECT_EQ(out.l, out.r);
  }
  // Feedback and detuning move the sound, for contrast.
  SlotSettings s = centred(kKindCombFilter);
  s.a = 0.0f;
  s.b = 1.0f;
  s.d = 1.0f;
  RackSlot slot = slot_of(kKindCombFilter);
  const SlotRun out = run(slot, s, impulse);
  double later = 0.0;
  for (std::size_t i = kDelay + 5; i < out.l.size(); ++i) later += std::fabs(out.l[i]);
  EXPECT_GT(later, 0.5);
  EXPECT_NE(out.l, out.r);
}

// The harmonic comb's share is what the slot gives beyond the same slot with
// f centred: one arrival of 0.3 times |f'| (the read's weights sum to one)
// after fs / fh samples, fh being half or one and a half times the note.
TEST(RackFilterKinds, ResonatorHarmonicComb) {
  std::vector<float> impulse(2000, 0.0f);
  impulse[0] = 1.0f;
  SlotSettings plain = centred(kKindResonator);  // note 60, 261.63 Hz
  RackSlot base_slot = slot_of(kKindResonator);
  const SlotRun base = run(base_slot, plain, impulse);

  for (float f : {0.495f, 0.505f}) {
    SlotSettings s = plain;
    s.f = f;
    RackSlot slot = slot_of(kKindResonator);
    const SlotRun out = run(slot, s, impulse);
    EXPECT_EQ(out.l, base.l) << f;
    EXPECT_EQ(slot.aux->st.harm_state[0], 0.0f) << f;
    EXPECT_EQ(dsp::delay_read(slot.aux->harm_l, 0), 0.0f) << f;
  }

  struct Case {
    float f;
    double fh;  // Hz
    double level;
  };
  const double note = 261.6255653;
  for (const Case& c : {Case{0.0f, note / 2.0, 0.3}, Case{1.0f, note * 1.5, 0.3}, Case{0.25f, note / 2.0, 0.15}}) {
    SlotSettings s = plain;
    s.f = c.f;
    RackSlot slot = slot_of(kKindResonator);
    const SlotRun out = run(slot, s, impulse);
    const double delay = kFs / c.fh + 1.0;  // read before the push: one sample later
    const auto first = static_cast<std::size_t>(delay) - 2, last = static_cast<std::size_t>(delay) + 3;
    double arrival = 0.0;
    for (std::size_t i = 0; i <= last; ++i) {
      const float diff = out.l[i] - base.l[i];
      if (i < first) {
        ASSERT_EQ(diff, 0.0f) << c.f << " sample " << i;
      } else {
        arrival += diff;
      }
    }
    EXPECT_NEAR(arrival, c.level, 1e-4) << c.f;
  }
}

TEST(RackVocoder, FollowsTheVoiceAndHoldsItsLastNote) {
  SlotSettings s = centred(kKindVocoder);
  s.a = 0.0f;  // "Follows voice"
  s.b = 0.0f;  // one saw
  RackSlot slot = slot_of(kKindVocoder);
  const auto in = noise(3000);
  const auto expect_note = [&](float pitch, float note, const char* what) {
    for (std::size_t i = 0; i < in.size(); ++i) {
      slot.st.pitch_in = pitch;
      const float before = slot.aux->st.saw_phase[0];
      (void)step(slot, s, in[i], in[i]);
      ASSERT_EQ(slot.aux->st.carrier_note, note) << what;
      // The saw's phase step is the carrier note's frequency over the rate.
      float d = slot.aux->st.saw_phase[0] - before;
      if (d < 0.0f) d += 1.0f;
      ASSERT_NEAR(d, 440.0f * std::exp2((note - 69.0f) / 12.0f) / kFs, 1e-6f) << what << " sample " << i;
    }
  };
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  expect_note(kNone, 48.0f, "before any pitch");
  expect_note(60.3f, 60.0f, "sung");
  expect_note(kNone, 60.0f, "unvoiced");
  expect_note(54.5f, 55.0f, "sung again");
}

// The noise goes only into the carrier of the top floor(3 nb / 16) bands:
// with no sibilance those bands' carrier filters see the plain carrier.
TEST(RackVocoder, NoiseFeedsOnlyTheTopBands) {
  for (const auto& [d, bands, bright] :
       {std::tuple{0.0f, 8u, 1u}, std::tuple{1.0f, 32u, 6u}, std::tuple{0.5f, 16u, 3u}}) {
    SlotSettings clean = centred(kKindVocoder), sibilant = clean;
    clean.d = sibilant.d = d;
    clean.f = 0.0f;
    sibilant.f = 1.0f;
    RackSlot a = slot_of(kKindVocoder), b = slot_of(kKindVocoder);
    const auto in = noise(2000);
    (void)run(a, clean, in);
    (void)run(b, sibilant, in);
    for (std::size_t i = 0; i < 32; ++i) {
      const bool differs = a.aux->st.vocoder[32 + i].s1 != b.aux->st.vocoder[32 + i].s1;
      EXPECT_EQ(differs, i < bands && i >= bands - bright) << "bands " << bands << " band " << i;
    }
  }
}

TEST(RackDistortionKinds, BitcrushLevelsAndHold) {
  struct Case {
    float a, b;
    float levels;
    int hold;  // samples each held value lasts
  };
  const auto in = noise(800, 0.9f);
  for (const Case& c : {Case{0.0f, 0.0f, 65536.0f, 1}, Case{1.0f, 0.0f, 4.0f, 1}, Case{0.5f, 0.0f, 512.0f, 1},
                        Case{0.0f, 1.0f, 65536.0f, 40}}) {
    SlotSettings s = centred(kKindBitcrush);
    s.a = c.a;
    s.b = c.b;
    RackSlot slot = slot_of(kKindBitcrush);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const float before = slot.st.held[0];
      (void)step(slot, s, in[i], in[i]);
      const bool renews = (i + 1) % static_cast<std::size_t>(c.hold) == 0;
      const float want = renews ? std::round(in[i] * c.levels) / c.levels : before;
      ASSERT_EQ(slot.st.held[0], want) << "a " << c.a << " b " << c.b << " sample " << i;
    }
  }
}

// With Amount at 0 the threshold is -8 dB at ratio 2 and nothing is made up:
// a quiet voice passes untouched, a loud one loses a few dB, whatever the style.
TEST(RackDynamicsKinds, CompressorAtAmountZeroIsGentle) {
  for (float style : {0.0f, 0.34f, 0.67f, 1.0f}) {
    SlotSettings s = centred(kKindCompressor);
    s.a = 0.0f;
    s.c = style;
    RackSlot quiet_slot = slot_of(kKindCompressor);
    const auto quiet = ct_test::sine(300.0, 0.01f, 24000, kFs);
    EXPECT_EQ(run(quiet_slot, s, quiet).l, quiet) << style;

    RackSlot loud_slot = slot_of(kKindCompressor);
    const auto loud = ct_test::sine(300.0, 1.0f, 48000, kFs);
    const SlotRun out = run(loud_slot, s, loud);
    const double change = 20.0 * std::log10(ct_test::rms(out.l, 24000) / ct_test::rms(loud, 24000));
    EXPECT_LT(change, -0.5) << style;
    EXPECT_GT(change, -4.5) << style;
    EXPECT_EQ(out.l, out.r);
  }
}

TEST(RackDynamicsKinds, SidechainBeatDucksOnlyWithASidechain) {
  const auto in = noise(24000);
  for (const auto& [sc, want_db] : {std::pair{0.0f, 0.0}, std::pair{0.5f, -18.0}}) {
    SlotSettings s = centred(kKindSidechain);  // Amount 0.5: 18 dB at most
    s.c = 0.0f;                                // "Beat (SC)"
    RackSlot slot = slot_of(kKindSidechain);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const dsp::StereoPair y = step(slot, s, in[i], -in[i], sc);
      if (sc == 0.0f) {
        ASSERT_EQ(y.l, in[i]) << i;
        ASSERT_EQ(y.r, -in[i]) << i;
      }
    }
    EXPECT_NEAR(20.0 * std::log10(slot.st.sc_gain), want_db, 0.01) << sc;
  }
}

TEST(RackStereoKinds, StereoCentredIsAPassThrough) {
  SlotSettings s = centred(kKindStereo);
  s.c = 0.0f;
  RackSlot slot = slot_of(kKindStereo);
  const auto in = noise(4000);
  for (std::size_t i = 0; i < in.size(); ++i) {
    // A mono voice comes out bit for bit; a stereo one to the rounding of mid and side.
    const dsp::StereoPair mono = step(slot, s, in[i], in[i]);
    ASSERT_EQ(mono.l, in[i]);
    ASSERT_EQ(mono.r, in[i]);
    const float other = in[(i * 7) % in.size()];
    const dsp::StereoPair wide = step(slot, s, in[i], other);
    ASSERT_NEAR(wide.l, in[i], 1e-7f);
    ASSERT_NEAR(wide.r, other, 1e-7f);
  }
}

TEST(RackStereoKinds, GainSourcesFromKnobF) {
  struct Case {
    float f;
    float l, r;  // what (0.3, -0.1) becomes
  };
  for (const Case& c : {Case{0.33f, 0.3f, -0.1f}, Case{0.5f, 0.3f, -0.1f}, Case{0.67f, 0.3f, -0.1f},
                        Case{0.32f, 0.1f, 0.1f}, Case{0.68f, -0.1f, 0.3f}}) {
    SlotSettings s = centred(kKindGain);
    s.f = c.f;
    RackSlot slot = slot_of(kKindGain);
    const dsp::StereoPair y = step(slot, s, 0.3f, -0.1f);
    EXPECT_FLOAT_EQ(y.l, c.l) << c.f;
    EXPECT_FLOAT_EQ(y.r, c.r) << c.f;
  }
  // Gain 1 is +24 dB; Polarity above the centre inverts; Pan hard left
  // silences the right and gives the left its equal-power 3 dB.
  SlotSettings s = centred(kKindGain);
  s.a = 1.0f;
  s.c = 0.51f;
  s.b = 0.0f;
  RackSlot slot = slot_of(kKindGain);
  const dsp::StereoPair y = step(slot, s, 0.01f, 0.01f);
  EXPECT_NEAR(y.l, -0.01f * std::pow(10.0f, 24.0f / 20.0f) * std::sqrt(2.0f), 1e-6f);
  EXPECT_NEAR(y.r, 0.0f, 1e-8f);
}

}  // namespace
}  // namespace kavo::sections::rack
