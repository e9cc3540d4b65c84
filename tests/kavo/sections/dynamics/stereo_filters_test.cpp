/*
 * Checks three stereo and sibilance primitives: a bank of detector and cut filters, a
 * mono-to-stereo voice placer, and a mid/side width control with delay-based widening. Each is a
 * plain state struct made by a new_ function for one sample rate and then passed to free functions
 * that change it in place. Filter designs are read back through biquad_magnitude, while the
 * running paths are fed impulses, noise, voice and extreme values. For the width control, ticking
 * sample by sample is the reference: its run function must match the ticks bit for bit, in its
 * output and in the state it leaves behind.
 */
#include "kavo/dsp/stereo_filters.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "dyn_fixture.h"

namespace kavo::sections::dynamics {
namespace {

using testing::kFs;
using namespace kavo::dsp;  // the filters moved down into the DSP primitives

using ct_test::db;

// ---- de-esser band bank -----------------------------------------------------------------------

struct BandCase {
  float fs;
  float base;
  float first_hz;
  float top_hz;
};

// The base is clamped to 2000..10000 Hz. The top is the larger of 14 kHz and 1.5 times the base,
// limited to 0.42 of the sample rate: 32000 x 0.42 = 13440. From 4000 to 14000 Hz the seven steps
// each multiply by 3.5^(1/7), about 1.196.
TEST(DeesserBank, BandsRunFromTheClampedBaseToTheTopInEqualRatios) {
  const BandCase cases[] = {
      {48000.0f, 4000.0f, 4000.0f, 14000.0f},    // the construction default
      {48000.0f, 1500.0f, 2000.0f, 14000.0f},    // base clamped up
      {48000.0f, 10000.0f, 10000.0f, 15000.0f},  // 1.5 x base beats 14 kHz
      {48000.0f, 30000.0f, 10000.0f, 15000.0f},  // base clamped down
      {32000.0f, 4000.0f, 4000.0f, 13440.0f},    // 0.42 fs below 14 kHz
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.base);
    DeesserBank b = new_deesser_bank(c.fs);
    tune_deesser_bands(b, c.base);
    EXPECT_NEAR(b.band_hz[0], c.first_hz, 0.01f * c.first_hz / 100.0f);
    EXPECT_NEAR(b.band_hz[7], c.top_hz, c.top_hz * 1e-4f);
    const float ratio = b.band_hz[1] / b.band_hz[0];
    for (std::size_t i = 1; i < kDeesserBands; ++i) EXPECT_NEAR(b.band_hz[i] / b.band_hz[i - 1], ratio, 1e-4f);
  }
}

TEST(DeesserBank, MovesUnderOneHertzChangeNothing) {
  DeesserBank b = new_deesser_bank(kFs);
  // 1500 is stored as its clamped value, 2000, so the next request of 2000.5 is only half a hertz
  // away and must leave base, bands and coefficients alone.
  tune_deesser_bands(b, 1500.0f);
  b.detectors[3].s1 = 0.25f;  // a running filter
  const DeesserBank before = b;
  tune_deesser_bands(b, 2000.5f);
  EXPECT_EQ(b.base_hz, 2000.0f);
  EXPECT_EQ(b.band_hz, before.band_hz);
  EXPECT_EQ(b.detectors[3].b0, before.detectors[3].b0);
  // A real move redesigns the coefficients but must leave the delay memory in place; clearing it
  // in a running filter would cause a jump in the signal.
  tune_deesser_bands(b, 2500.0f);
  EXPECT_EQ(b.band_hz[0], 2500.0f);
  EXPECT_EQ(b.detectors[3].s1, 0.25f) << "re-placing keeps the filter states";
}

TEST(DeesserBank, DetectorsPeakAtZeroDbAndCutsDipByTheirDepth) {
  DeesserBank b = new_deesser_bank(kFs);
  for (std::size_t i = 0; i < kDeesserBands; ++i) {
    EXPECT_NEAR(dsp::biquad_magnitude(b.detectors[i], kFs, b.band_hz[i]), 1.0, 1e-3);
    EXPECT_NEAR(dsp::biquad_magnitude(b.cuts[i], kFs, b.band_hz[i]), 1.0, 1e-5) << "cut filters start flat";
    // Designing one cut must reach its full depth at its own band while leaving 300 Hz, far below
    // the lowest allowed base, within 0.05 dB of flat.
    design_deesser_cut(b, i, 6.0f);
    EXPECT_NEAR(db(dsp::biquad_magnitude(b.cuts[i], kFs, b.band_hz[i])), -6.0, 0.01);
    EXPECT_NEAR(db(dsp::biquad_magnitude(b.cuts[i], kFs, 300.0)), 0.0, 0.05);
  }
  // These coefficients are per sample: 0.8 ms is 38.4 samples at 48 kHz, giving exp(-1 / 38.4),
  // about 0.974.
  EXPECT_NEAR(b.det_attack, std::exp(-1.0f / (0.0008f * kFs)), 1e-7f);
  EXPECT_NEAR(b.cut_release, std::exp(-1.0f / (0.05f * kFs)), 1e-7f);
}

// ---- voice placement --------------------------------------------------------------------------

std::vector<StereoPair> impulse_through(VoicePlacement& p, bool is3d, float pan, float depth, float character,
                                        std::size_t n = 8) {
  std::vector<StereoPair> out;
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(voice_placement_tick(p, is3d, i == 0 ? 1.0f : 0.0f, pan, depth, character));
  return out;
}

TEST(VoicePlacement, ThreeDCentreIsBothEarsAtHalfPowerOneSampleLate) {
  VoicePlacement p = new_voice_placement(kFs);
  const auto out = impulse_through(p, true, 0.0f, 0.5f, 0.0f);
  EXPECT_EQ(out[0].l, 0.0f);
  EXPECT_EQ(out[0].r, 0.0f);
  // The centre pan gives both ears cos(pi/4) = 0.7071, which is half the power each, and the whole
  // response lands on sample 1.
  EXPECT_NEAR(out[1].l, 0.70710677f, 1e-6f);
  EXPECT_NEAR(out[1].r, 0.70710677f, 1e-6f);
  for (std::size_t i = 2; i < out.size(); ++i) EXPECT_NEAR(out[i].l, 0.0f, 1e-6f);
  EXPECT_EQ(p.itd, 0.0f);
}

TEST(VoicePlacement, ThreeDHardSidesSilenceTheFarEar) {
  struct Case {
    float pan;
    bool right_is_near;
  };
  for (const Case c : {Case{1.0f, true}, Case{-1.0f, false}}) {
    VoicePlacement p = new_voice_placement(kFs);
    // 64 ticks outlast the interaural delay of 0.00063 x 48000 = 30.2 samples, so a far ear that
    // was merely delayed and not silenced would still be caught.
    const auto out = impulse_through(p, true, c.pan, 0.5f, 0.0f, 64);
    double far_energy = 0.0;
    for (const StereoPair& s : out) far_energy += double(c.right_is_near ? s.l : s.r) * (c.right_is_near ? s.l : s.r);
    EXPECT_LT(far_energy, 1e-10);
    EXPECT_NEAR(c.right_is_near ? out[1].r : out[1].l, 1.0f, 1e-5f);
    EXPECT_NEAR(p.itd, 0.00063f * kFs, 1e-3f);
  }
}

TEST(VoicePlacement, TwoDDepthOnlyCountsBeyondTheMiddle) {
  // Depth 0.3 lies below the middle, so the distance filters stay off and the impulse comes out at
  // sample 0, unlike in 3D mode.
  VoicePlacement near = new_voice_placement(kFs);
  const auto a = impulse_through(near, false, 0.0f, 0.3f, 0.0f, 2);
  EXPECT_FALSE(near.cascade_on);
  EXPECT_NEAR(a[0].l, std::cos(3.14159265f / 4.0f), 1e-6f) << "only an equal-power pan, no delay";
  EXPECT_NEAR(a[0].r, std::sin(3.14159265f / 4.0f), 1e-6f);

  VoicePlacement far = new_voice_placement(kFs);
  // Full depth lifts 1.1 kHz by 2 dB and drops the top by 4 dB. With pan and character at 0, those
  // changes come from depth alone.
  voice_placement_tick(far, false, 0.0f, 0.0f, 1.0f, 0.0f);
  EXPECT_TRUE(far.cascade_on);
  EXPECT_NEAR(db(dsp::biquad_magnitude(far.body, kFs, 1100.0)), 2.0, 0.01);
  EXPECT_NEAR(db(dsp::biquad_magnitude(far.dull, kFs, 20000.0)), -4.0, 0.2);
  EXPECT_EQ(far.presence.b0, 1.0f);
}

TEST(VoicePlacement, ReconfiguresOnlyBeyondItsThresholds) {
  VoicePlacement p = new_voice_placement(kFs);
  // The arguments after the mode flag are sample, pan, depth and character, so 0.1 is the input
  // and 0.2 the pan.
  voice_placement_tick(p, false, 0.1f, 0.2f, 0.9f, 0.0f);
  const float body_b0 = p.body.b0;
  // Pan and depth both move by 0.0015, which is too little to redesign. last_pan stays at 0.2, so
  // later calls are measured against the configured value and slow drift can still add up to a
  // change.
  voice_placement_tick(p, false, 0.1f, 0.2015f, 0.9015f, 0.0f);
  EXPECT_EQ(p.last_pan, 0.2f);
  EXPECT_EQ(p.body.b0, body_b0);
  // Depth goes from 0.9 to 0.95 with the pan unchanged, so the new body coefficient can only come
  // from the depth.
  voice_placement_tick(p, false, 0.1f, 0.2f, 0.95f, 0.0f);
  EXPECT_NE(p.body.b0, body_b0);
}

TEST(VoicePlacement, CharacterShelf) {
  VoicePlacement tiny = new_voice_placement(kFs);
  // A character of 0.004 counts as none: last_character keeps its initial 0. An active shelf would
  // leave a tail after the impulse, so the second sample has to be zero.
  const auto a = impulse_through(tiny, false, 0.0f, 0.0f, 0.004f, 2);
  EXPECT_EQ(tiny.last_character, 0.0f);
  EXPECT_NEAR(a[1].l, 0.0f, 1e-7f) << "shelf skipped";

  VoicePlacement dark = new_voice_placement(kFs);
  // The range is lopsided: -1 darkens the top by 7 dB, but +1 brightens it by only 5 dB.
  voice_placement_tick(dark, false, 0.0f, 0.0f, 0.0f, -1.0f);
  EXPECT_NEAR(db(dsp::biquad_magnitude(dark.character, kFs, 20000.0)), -7.0, 0.3);
  VoicePlacement bright = new_voice_placement(kFs);
  voice_placement_tick(bright, false, 0.0f, 0.0f, 0.0f, 3.0f);  // clamped to 1
  EXPECT_NEAR(db(dsp::biquad_magnitude(bright.character, kFs, 20000.0)), 5.0, 0.3);
}

TEST(VoicePlacement, NonFiniteArgumentsStayFinite) {
  const float bad = std::numeric_limits<float>::quiet_NaN();
  VoicePlacement p = new_voice_placement(kFs);
  for (int i = 0; i < 16; ++i) {
    // The controls are NaN on every tick, the sample only on the fourth, and the mode alternates,
    // so both paths have to replace bad controls and recover from a bad sample.
    const StereoPair s = voice_placement_tick(p, i % 2 == 0, i == 3 ? bad : 0.5f, bad, bad, bad);
    EXPECT_TRUE(std::isfinite(s.l) && std::isfinite(s.r));
  }
  // Returning to ordinary arguments shows that no NaN stayed behind in the filters, the delay or
  // the remembered settings.
  const StereoPair s = voice_placement_tick(p, true, 0.5f, 0.0f, 0.5f, 0.0f);
  EXPECT_TRUE(std::isfinite(s.l) && std::isfinite(s.r));
}

// ---- stereo width -----------------------------------------------------------------------------

TEST(StereoWidth, SizesFollowTheRate) {
  // At 48 kHz the delays are about 2.9, 4.3 and 6.7 ms. Each ring checked here is a power of two
  // longer than its delay: 256 for 139 and 512 for 321.
  const StereoWidth w = new_stereo_width(kFs);
  EXPECT_EQ(w.d1, 139u);
  EXPECT_EQ(w.d2, 206u);
  EXPECT_EQ(w.d3, 321u);
  EXPECT_EQ(w.ring1.size(), 256u);
  EXPECT_EQ(w.ring3.size(), 512u);
}

struct WidthCase {
  const char* name;
  float width, balance;
};

TEST(StereoWidth, NeutralNarrowAndBalance) {
  const auto l = ct_test::lcg_noise(4000, 0.5f, 1), r = ct_test::lcg_noise(4000, 0.5f, 2);
  const WidthCase cases[] = {{"unity", 1.0f, 0.0f},
                             {"mono", 0.0f, 0.0f},
                             {"right only", 1.0f, 1.0f},
                             {"left only", 1.0f, -1.0f},
                             {"half", 0.5f, 0.0f}};
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    StereoWidth w = new_stereo_width(kFs);
    for (std::size_t i = 0; i < l.size(); ++i) {
      const StereoPair o = stereo_width_tick(w, l[i], r[i], c.width, c.balance);
      // Reference model for widths up to 1: only the side is scaled. With l = 0.4, r = 0.2 and
      // width 0.5, mid is 0.3 and side 0.05, giving 0.35 and 0.25.
      const float mid = (l[i] + r[i]) * 0.5f, side = (l[i] - r[i]) * 0.5f * std::min(c.width, 1.0f);
      // Balance turns one channel down and never boosts the other: at +1 the left gain is 0 and
      // the right gain is min(2, 1) = 1.
      const float el = (mid + side) * std::min(1.0f - c.balance, 1.0f);
      const float er = (mid - side) * std::min(1.0f + c.balance, 1.0f);
      ASSERT_NEAR(o.l, el, 1e-6f) << i;
      ASSERT_NEAR(o.r, er, 1e-6f) << i;
    }
  }
}

TEST(StereoWidth, WideningAddsSideFromAMonoSource) {
  StereoWidth w = new_stereo_width(kFs);
  const auto m = testing::vowel(9600);
  double side = 0.0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const StereoPair o = stereo_width_tick(w, m[i], m[i], 2.0f, 0.0f);
    // Equal inputs have no side of their own, so any difference between the outputs has to be made
    // from the mid. The first 100 ms are left out of the sum.
    if (i > 4800) side += double(o.l - o.r) * (o.l - o.r);
  }
  EXPECT_GT(side, 1.0) << "a mono voice gets decorrelated side content";
}

// A widened voice that stopped long ago rests: its silence stays exact zeros, and the
// next voice comes out as from a width that never heard the first.
TEST(StereoWidth, AfterLongSilenceAnswersAsAFreshOne) {
  StereoWidth used = new_stereo_width(kFs), fresh = new_stereo_width(kFs);
  const auto m = testing::vowel(4800);
  for (float x : m) stereo_width_tick(used, x, 0.5f * x, 2.5f, 0.2f);
  // Five seconds of zeros let the filter tails die away. After that the output must be exactly
  // zero, not merely small.
  for (std::size_t i = 0; i < 5 * static_cast<std::size_t>(kFs); ++i) stereo_width_tick(used, 0.0f, 0.0f, 2.5f, 0.2f);
  for (int i = 0; i < 100; ++i) {
    const StereoPair o = stereo_width_tick(used, 0.0f, 0.0f, 2.5f, 0.2f);
    ASSERT_EQ(o.l, 0.0f);
    ASSERT_EQ(o.r, 0.0f);
  }
  for (float x : m) {
    // The second voice is pure side (x, -x), while the first had both mid and side, so leftovers
    // of the first would stand out.
    const StereoPair a = stereo_width_tick(used, x, -x, 2.5f, 0.2f), b = stereo_width_tick(fresh, x, -x, 2.5f, 0.2f);
    ASSERT_NEAR(a.l, b.l, 1e-7f);
    ASSERT_NEAR(a.r, b.r, 1e-7f);
  }
}

// The filters' state must move the same whatever width the ticks ask for: a
// width that switches between narrow, unity and wide stretches of odd lengths
// gives, on every wide sample, exactly what a width held wide all along gives,
// through silences, a mono stretch, a value near the float's end and a NaN.
TEST(StereoWidth, StateMovesAlikeAtEveryWidth) {
  const auto noise_l = ct_test::lcg_noise(20000, 0.5f, 3), noise_r = ct_test::lcg_noise(20000, 0.5f, 4);
  // Input depends only on the absolute index, so both instances hear the same signal while the
  // stretches of the plan slide across it.
  const auto sample = [&](std::size_t i) -> std::pair<float, float> {
    if (i >= 3000 && i < 3500) return {0.0f, 0.0f};              // silence shorter than the rest count
    if (i >= 6000 && i < 7000) return {noise_l[i], noise_l[i]};  // mono: no side
    if (i == 8001) return {3.4e38f, 0.0f};
    if (i == 8002) return {1e35f, -1e35f};
    if (i == 8500) return {std::numeric_limits<float>::quiet_NaN(), 0.1f};
    // Near the float's end with the sign flipping: the allpasses overflow a
    // while after, on ordinary samples, and must clear their state there.
    if (i >= 9000 && i < 9400) return {((i - 8756) / 252) % 2 == 1 ? 3.4e38f : -3.4e38f, 0.0f};
    if (i >= 12000 && i < 13500) return {0.0f, 0.0f};  // long enough to rest
    return {noise_l[i], noise_r[i]};
  };
  struct Stretch {
    std::size_t length;
    float width, balance;
  };
  // One pass covers 3603 samples, 340 of them wide, so 20000 samples hold five full passes and at
  // least 1700 wide comparisons. The odd lengths make width changes fall at different positions
  // within a batch.
  const Stretch plan[] = {{37, 1.0f, 0.0f},   {5, 3.0f, 0.3f},   {101, 0.5f, -0.2f}, {1, 3.0f, 0.3f},
                          {16, 1.0f, 0.0f},   {250, 3.0f, 0.3f}, {999, 1.0f, 0.0f},  {3, 3.0f, 0.3f},
                          {1777, 0.0f, 0.0f}, {64, 3.0f, 0.3f},  {333, 1.0f, 0.5f},  {17, 3.0f, 0.3f}};
  StereoWidth moving = new_stereo_width(kFs), wide = new_stereo_width(kFs);
  std::size_t i = 0, wide_samples = 0;
  while (i < noise_l.size()) {
    for (const Stretch& st : plan) {
      for (std::size_t k = 0; k < st.length && i < noise_l.size(); ++k, ++i) {
        const auto [l, r] = sample(i);
        const StereoPair a = stereo_width_tick(moving, l, r, st.width, st.balance);
        const StereoPair b = stereo_width_tick(wide, l, r, 3.0f, 0.3f);
        // The rest state is compared on every sample, even when the widths differ, because coming
        // to rest may depend only on the input.
        ASSERT_EQ(stereo_width_at_rest(moving), stereo_width_at_rest(wide)) << i;
        // Outputs differ by design at other widths, so only the wide samples are compared. They
        // expose the shared filter state, which the narrower widths must have kept up to date
        // without using it for output.
        if (st.width != 3.0f) continue;
        ++wide_samples;
        ASSERT_EQ(a.l, b.l) << i;
        ASSERT_EQ(a.r, b.r) << i;
      }
    }
  }
  EXPECT_GT(wide_samples, 1000u);
}

// A run at one width and balance must leave and give exactly what its ticks
// would, whatever it starts from and however it ends: within a batch, across
// batch ends, from a part-filled batch, at rest, and through the samples that
// must tick on their own (silence, mono, a side rounding to a negative zero,
// values near the float's end and non-finite ones).  The state is compared
// by what wide ticks give after the run, which reads all of it.
TEST(StereoWidth, RunMatchesItsTicks) {
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  enum class Start { fresh, part_batch, at_rest };
  enum class Feed { noise, mono, silence_then_noise, odd_samples, near_the_end };
  struct RunCase {
    const char* name;
    std::size_t n;
    float width, balance;
    Start start;
    Feed feed;
    // Cases use the standard rate unless they name another. The 300 Hz case shrinks a 2.9 ms delay
    // to under one sample, so a batch could no longer run without reading its own output.
    float fs = kFs;
  };
  const RunCase cases[] = {
      {"one sample", 1, 1.0f, 0.0f, Start::fresh, Feed::noise},
      {"three", 3, 1.0f, 0.0f, Start::fresh, Feed::noise},
      {"one batch", 16, 1.0f, 0.0f, Start::fresh, Feed::noise},
      {"past a batch", 17, 1.0f, 0.0f, Start::fresh, Feed::noise},
      {"long", 333, 1.0f, 0.0f, Start::fresh, Feed::noise},
      {"from a part batch", 64, 1.0f, 0.0f, Start::part_batch, Feed::noise},
      {"mono", 64, 1.0f, 0.0f, Start::part_batch, Feed::mono},
      {"at rest, silence then sound", 400, 1.0f, 0.0f, Start::at_rest, Feed::silence_then_noise},
      {"silence, then sound from a part batch", 64, 1.0f, 0.0f, Start::part_batch, Feed::silence_then_noise},
      {"odd samples", 64, 1.0f, 0.0f, Start::part_batch, Feed::odd_samples},
      {"near the float's end", 1500, 1.0f, 0.0f, Start::fresh, Feed::near_the_end},
      {"wide", 64, 2.5f, 0.2f, Start::part_batch, Feed::noise},
      {"narrow", 64, 0.5f, 0.0f, Start::part_batch, Feed::noise},
      {"negative zero balance", 64, 1.0f, -0.0f, Start::part_batch, Feed::noise},
      {"non-finite width", 64, std::numeric_limits<float>::quiet_NaN(), 0.0f, Start::part_batch, Feed::noise},
      {"delays too short to batch", 64, 1.0f, 0.0f, Start::fresh, Feed::noise, 300.0f},
  };
  const auto noise_l = ct_test::lcg_noise(2000, 0.5f, 5), noise_r = ct_test::lcg_noise(2000, 0.5f, 6);
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> l(c.n), r(c.n);
    for (std::size_t i = 0; i < c.n; ++i) {
      l[i] = noise_l[i];
      r[i] = noise_r[i];
      if (c.feed == Feed::mono) r[i] = l[i];
      // Silence alternates between 0 and -0, so code that recognises silence has to accept both
      // signs.
      if (c.feed == Feed::silence_then_noise && i < c.n / 2) l[i] = r[i] = i % 2 == 0 ? 0.0f : -0.0f;
      if (c.feed == Feed::near_the_end && i < 400) {
        // Sign flipping near the float's end: the filters overflow a while
        // after, on ordinary samples that wait in a batch.
        l[i] = (i / 150) % 2 == 1 ? 3.4e38f : -3.4e38f;
        r[i] = 0.0f;
      }
    }
    if (c.feed == Feed::odd_samples) {
      l[5] = std::numeric_limits<float>::quiet_NaN();
      l[9] = std::numeric_limits<float>::infinity();
      r[20] = 1e30f;
      l[21] = 9.9e29f;
      r[33] = -std::numeric_limits<float>::infinity();
      // With t the smallest subnormal, l = t and r = 2t give a side of -t/2, which rounds to -0,
      // while the mid of 1.5t rounds to 2t. In the next pair the mid of t/2 rounds to 0 as well.
      l[40] = kTiny;  // the side rounds to -0 while the mid sounds
      r[40] = 2.0f * kTiny;
      l[41] = 0.0f;  // and to -0 with both silent
      r[41] = kTiny;
    }

    StereoWidth ticked = new_stereo_width(c.fs);
    if (c.start == Start::part_batch)
      for (std::size_t i = 0; i < 5; ++i) stereo_width_tick(ticked, noise_r[i], noise_l[i], 1.0f, 0.0f);
    if (c.start == Start::at_rest) {
      for (std::size_t i = 0; i < 50; ++i) stereo_width_tick(ticked, noise_r[i], noise_l[i], 2.0f, 0.0f);
      // The ticks before this used width 2, so the filters hold real sound and have to decay to
      // rest, rather than being at rest from the start.
      for (std::size_t i = 0; i < 48000; ++i) stereo_width_tick(ticked, 0.0f, 0.0f, 1.0f, 0.0f);
      ASSERT_TRUE(stereo_width_at_rest(ticked));
    }
    // Copied after the warm-up and before either side sees the test input, so both start from the
    // same state and any difference comes from the run itself.
    StereoWidth run = ticked;

    std::vector<float> out_l(c.n), out_r(c.n);
    stereo_width_run(run, l.data(), r.data(), out_l.data(), out_r.data(), c.n, c.width, c.balance);
    for (std::size_t i = 0; i < c.n; ++i) {
      const StereoPair o = stereo_width_tick(ticked, l[i], r[i], c.width, c.balance);
      // Bits are compared because == would accept 0 for -0 and would reject two identical NaNs.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(out_l[i]), std::bit_cast<std::uint32_t>(o.l)) << i;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(out_r[i]), std::bit_cast<std::uint32_t>(o.r)) << i;
    }
    ASSERT_EQ(stereo_width_at_rest(run), stereo_width_at_rest(ticked));
    // 700 wide ticks are more than twice the longest delay of 321 samples, so whatever the run
    // left in the rings is read back and compared.
    for (std::size_t i = 0; i < 700; ++i) {
      const StereoPair a = stereo_width_tick(run, noise_l[i], noise_r[i], 3.0f, 0.0f);
      const StereoPair b = stereo_width_tick(ticked, noise_l[i], noise_r[i], 3.0f, 0.0f);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(a.l), std::bit_cast<std::uint32_t>(b.l)) << "after, " << i;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(a.r), std::bit_cast<std::uint32_t>(b.r)) << "after, " << i;
    }
  }
}

// In place, as the sections call it.
TEST(StereoWidth, RunInPlace) {
  const auto l = ct_test::lcg_noise(100, 0.5f, 7), r = ct_test::lcg_noise(100, 0.5f, 8);
  StereoWidth ticked = new_stereo_width(kFs), run = new_stereo_width(kFs);
  // l and r stay untouched as the reference input, because the run overwrites the buffers it reads
  // from.
  std::vector<float> io_l = l, io_r = r;
  // 100 samples make six batches of 16 and a remainder of 4. The run may not read an input again
  // after writing the output at that position.
  stereo_width_run(run, io_l.data(), io_r.data(), io_l.data(), io_r.data(), l.size(), 1.0f, 0.0f);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const StereoPair o = stereo_width_tick(ticked, l[i], r[i], 1.0f, 0.0f);
    ASSERT_EQ(io_l[i], o.l) << i;
    ASSERT_EQ(io_r[i], o.r) << i;
  }
}

TEST(StereoWidth, NonFiniteInputDoesNotStick) {
  StereoWidth w = new_stereo_width(kFs);
  stereo_width_tick(w, std::numeric_limits<float>::infinity(), 0.0f, 2.0f, 0.0f);
  stereo_width_tick(w, std::numeric_limits<float>::quiet_NaN(), 0.0f, 2.0f, 0.0f);
  // 2000 ticks go well past the 512-sample ring, so a non-finite value kept in a delay would have
  // come round again by then.
  for (int i = 0; i < 2000; ++i) {
    const StereoPair o = stereo_width_tick(w, 0.1f, -0.1f, 2.0f, 0.0f);
    ASSERT_TRUE(std::isfinite(o.l) && std::isfinite(o.r));
  }
}

}  // namespace
}  // namespace kavo::sections::dynamics
