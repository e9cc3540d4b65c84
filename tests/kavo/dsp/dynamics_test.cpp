/*
 * Exercises the compressor, the three-band compressor, the distortion shapes and the saturation
 * curves by running samples through them and comparing with hand-worked values. The compressor
 * tests mostly settle on a steady level and read the gain change from the state, with expected_gr
 * as an independent model of the static curve. Compressor, multiband and distortion calls carry
 * state between samples, so tests use a fresh state where history would matter; saturation_curve
 * takes no state. Noise and NaN runs check that output stays finite.
 */
#include "kavo/dsp/dynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

// Amplitude decibels, hence the division by 20: 0 dB is 1.0 and -20 dB is 0.1.
float from_db(float db) { return std::pow(10.0f, db / 20.0f); }

// Feeds a steady level (DC) long enough for every detector to settle.
CompressorState settle(unsigned kind, const CompParams& p, float level_db_in, float* out = nullptr) {
  // The loop covers two seconds at 48 kHz. The final 0 passed to each tick leaves the sidechain
  // high-pass out; with it on, a constant level would be filtered away from the detector.
  CompressorState s = new_compressor(kFs);
  const float x = from_db(level_db_in);
  float y = 0.0f;
  for (int i = 0; i < 96000; ++i) y = compressor_tick(s, p, kind, x, 0.0f);
  if (out) *out = y;
  return s;
}

// The static curve as the character table defines it: knee scale, slope
// change, detector offset.  Feedback's detector hears its own output, so its
// steady state is the fixed point of level = input - reduction(level).
float expected_gr(unsigned kind, const CompParams& p, float in_db) {
  // Indexed by the kind code, so the entries must stay in the order of the codes and kind must be
  // below 10.
  const float knee_scale[] = {1, 1.0f / 3, 2, 2, 3, 2.0f / 3, 1.0f / 12, 4.0f / 3, 5.0f / 3, 1};
  // The 0.01 floor keeps the knee formula from dividing by zero when the knee is 0.
  const float W = std::clamp(p.knee * knee_scale[kind], 0.01f, 36.0f);
  // Zero below the knee, a straight line above it and a parabola between, which meet at both
  // edges. At over = W/2 the parabola gives g * W * W / (2 * W) = g * W / 2, the same as the line.
  auto reduction = [&](float env) {
    float g = 1.0f - 1.0f / std::max(p.ratio, 1.0f);
    const float over = env - p.threshold;
    // The detector sees the reduced level, so its slope must be steeper to reach the same ratio.
    // Ratio 4 gives 0.75 / 0.25 = 3: an input 8 dB over settles at 2 dB over with 6 dB of
    // reduction.
    if (kind == kCompFeedback) g = std::min(g / std::max(1.0f - g, 0.05f), 20.0f);
    // The slope grows with level, from 35% of its full value at the threshold to 100% at 12 dB
    // over.
    if (kind == kCompVariMu) g *= 0.35f + 0.65f * std::clamp(over / 12.0f, 0.0f, 1.0f);
    if (over <= -W / 2) return 0.0f;
    if (over >= W / 2) return g * over;
    return g * (over + W / 2) * (over + W / 2) / (2 * W);
  };
  // This kind lifts what lies below the threshold, so a positive result here is a boost. It is
  // capped at 12 dB and faded to nothing between -50 and -60 dB.
  if (kind == kCompUpward) {
    const float g = 1.0f - 1.0f / std::max(p.ratio, 1.0f);
    return std::min(std::max(p.threshold - in_db, 0.0f) * g, 12.0f) * std::clamp((in_db + 60.0f) / 10.0f, 0.0f, 1.0f);
  }
  if (kind == kCompClean) return reduction(in_db + 3.0f);  // RMS of DC plus the 3 dB sine offset
  // The reduction never falls as the level rises, so the equation has one solution and halving the
  // interval finds it. Sixty halvings of a 60 dB span go past float precision.
  if (kind == kCompFeedback) {
    float lo = in_db - 60.0f, hi = in_db;  // detector level e solves e = in - r(e)
    for (int i = 0; i < 60; ++i) {
      const float mid = 0.5f * (lo + hi);
      (mid < in_db - reduction(mid) ? lo : hi) = mid;
    }
    return reduction(0.5f * (lo + hi));
  }
  return reduction(in_db);
}

// The input sits exactly on the threshold, so over = 0 and the parabola gives 0.75 * 3 * 3 / (2 *
// 6) = 0.5625 dB.
TEST(Compressor, VcaInsideTheKnee) {
  const CompParams p{.threshold = -20, .ratio = 4, .attack = 1, .release = 50, .knee = 6};
  EXPECT_NEAR(settle(kCompVca, p, -20.0f).gr_db, 0.5625f, 1e-3f);
}

// For a knee scale of 1 the levels fall below, inside, on the upper edge of and above the 6 dB
// knee. At -45 dB the upward kind also meets its cap: 25 * 0.75 = 18.75 becomes 12.
TEST(Compressor, StaticCurveOfEveryKind) {
  const CompParams p{.threshold = -20, .ratio = 4, .attack = 1, .release = 50, .knee = 6};
  for (unsigned kind = 0; kind < kCompKindCount; ++kind)
    for (float level : {-45.0f, -22.0f, -20.0f, -17.0f, -6.0f}) {
      const float gr = settle(kind, p, level).gr_db;
      EXPECT_NEAR(gr, expected_gr(kind, p, level), 0.02f) << comp_kind_name(kind) << " at " << level;
    }
  // Codes past the table are VCA.
  EXPECT_EQ(settle(17, p, -10.0f).gr_db, settle(kCompVca, p, -10.0f).gr_db);
}

// A ratio below 1 is read as 1, which makes the slope 0. The gain change must then be exactly
// zero, and -10 dB plus 6 dB of makeup leaves -4 dB.
TEST(Compressor, RatioOneOnlyAppliesMakeup) {
  const CompParams p{.threshold = -40, .ratio = 0.5f, .attack = 1, .release = 50, .makeup = 6, .knee = 0};
  for (unsigned kind : {kCompVca, kCompOpto, kCompClean, kCompPeak, kCompFeedback, kCompUpward}) {
    float y = 0.0f;
    const auto s = settle(kind, p, -10.0f, &y);
    EXPECT_EQ(s.gr_db, 0.0f) << comp_kind_name(kind);
    EXPECT_NEAR(y, from_db(-4.0f), 1e-4f) << comp_kind_name(kind);
  }
}

// The full reduction has to arrive on the first sample: 0 dB is 20 dB over, and 20 * 0.75 = 15.
TEST(Compressor, ZeroAttackIsInstant) {
  const CompParams p{.threshold = -20, .ratio = 4, .attack = 0, .release = 100, .knee = 0};
  CompressorState s = new_compressor(kFs);
  const float y = compressor_tick(s, p, kCompVca, 1.0f, 0.0f);
  EXPECT_NEAR(s.gr_db, 15.0f, 1e-4f);
  EXPECT_NEAR(y, from_db(-15.0f), 1e-5f);
}

// At -70 dB the fade is 0. At -30 dB it is 1, so 10 dB below the threshold at slope 0.5 gives 5
// dB.
TEST(Compressor, UpwardBoostFadesInAboveMinus60) {
  const CompParams p{.threshold = -20, .ratio = 2, .attack = 5, .release = 40, .knee = 6};
  EXPECT_EQ(settle(kCompUpward, p, -70.0f).gr_db, 0.0f);
  EXPECT_NEAR(settle(kCompUpward, p, -55.0f).gr_db, 6.0f, 1e-3f);  // half of min(35*0.5, 12)
  EXPECT_NEAR(settle(kCompUpward, p, -30.0f).gr_db, 5.0f, 1e-3f);
}

// The 40 Hz tone peaks near -6 dB, about 14 dB over, so slope 7/8 asks for roughly 12 dB. With the
// high-pass at 2000 Hz the detector hardly hears it.
TEST(Compressor, SidechainHighPassIgnoresLows) {
  const CompParams p{.threshold = -20, .ratio = 8, .attack = 1, .release = 50, .knee = 0};
  auto max_gr = [&](float hpf) {
    CompressorState s = new_compressor(kFs);
    float gr = 0.0f;
    for (int i = 0; i < 48000; ++i) {
      compressor_tick(s, p, kCompVca, 0.5f * std::sin(6.2831853f * 40.0f * float(i) / kFs), hpf);
      gr = std::max(gr, s.gr_db);
    }
    return gr;
  };
  EXPECT_GT(max_gr(0.0f), 10.0f);
  EXPECT_LT(max_gr(2000.0f), 1.0f);
}

TEST(Compressor, ColourKindsStayFiniteAndBounded) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-4.0f, 4.0f);
  const CompParams p{.threshold = -30, .ratio = 10, .attack = 0.1f, .release = 20, .makeup = 12, .knee = 12};
  for (unsigned kind = 0; kind < kCompKindCount; ++kind) {
    CompressorState s = new_compressor(kFs);
    for (int i = 0; i < 4800; ++i) ASSERT_TRUE(std::isfinite(compressor_tick(s, p, kind, u(rng), 300.0f)));
    // The state from the normal run is kept on purpose: a NaN setting that leaked into a detector
    // or filter would spoil the samples after it.
    const CompParams bad{.threshold = NAN, .ratio = NAN, .attack = NAN, .release = NAN, .makeup = NAN, .knee = NAN};
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(compressor_tick(s, bad, kind, u(rng), NAN)));
  }
}

// Ratio 1 gives the bands no gain change, which leaves just the crossover split and the sum under
// test.
std::array<MbBand, 3> flat_bands() { return {MbBand{0, 1, 0}, MbBand{0, 1, 0}, MbBand{0, 1, 0}}; }

// Noise must come back within 1e-6 of the same sample, so the split and sum may add neither delay
// nor phase shift.
TEST(Multiband, BandsSumBackToInput) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  MultibandState m = new_multiband(kFs);
  for (int i = 0; i < 4800; ++i) {
    const float x = u(rng);
    ASSERT_NEAR(multiband_tick(m, flat_bands(), x, 200.0f, 3000.0f, 5, 80, 0.5f, 0.0f), x, 1e-6f);
  }
}

TEST(Multiband, SoloedBandsPartitionTheSignal) {
  std::array<MultibandState, 3> solo{new_multiband(kFs), new_multiband(kFs), new_multiband(kFs)};
  // Solo counts from 1, so band k is heard alone with k + 1. Each solo needs its own state because
  // all three run over the same input side by side.
  for (unsigned k = 0; k < 3; ++k) solo[k].solo = k + 1;
  double low_energy = 0.0, mid_energy = 0.0;
  for (int i = 0; i < 48000; ++i) {
    const float x = 0.5f * std::sin(6.2831853f * 30.0f * float(i) / kFs);
    float sum = 0.0f;
    for (unsigned k = 0; k < 3; ++k) {
      const float y = multiband_tick(solo[k], flat_bands(), x, 400.0f, 4000.0f, 5, 80, 0.0f, 1.0f);
      sum += y;
      // The first half second is skipped so the start-up of the crossover filters does not count
      // as band energy.
      if (i > 24000 && k == 0) low_energy += double(y) * y;
      if (i > 24000 && k == 1) mid_energy += double(y) * y;
    }
    ASSERT_NEAR(sum, x, 1e-5f);
  }
  EXPECT_GT(low_energy, 20.0 * mid_energy);  // a 30 Hz tone lives in the low band
}

// In net_db a positive number is reduction and a negative one is lift. The three states differ in
// input or in the last argument, the depth, and are read after the final sample.
TEST(Multiband, CompressesALoudBandAndLiftsAQuietOne) {
  std::array<MbBand, 3> bands{MbBand{-30, 4, 0}, MbBand{-20, 2, 0}, MbBand{-20, 2, 0}};
  MultibandState loud = new_multiband(kFs), quiet = new_multiband(kFs), half = new_multiband(kFs);
  for (int i = 0; i < 48000; ++i) {
    const float lo = 0.5f * std::sin(6.2831853f * 30.0f * float(i) / kFs);
    const float mid = 0.01f * std::sin(6.2831853f * 1000.0f * float(i) / kFs);
    multiband_tick(loud, bands, lo, 250.0f, 5000.0f, 5, 80, 1.0f, 1.0f);
    multiband_tick(quiet, bands, mid, 250.0f, 5000.0f, 5, 80, 1.0f, 1.0f);
    multiband_tick(half, bands, mid, 250.0f, 5000.0f, 5, 80, 1.0f, 0.5f);
  }
  EXPECT_GT(loud.net_db[0], 10.0f);  // downward on the loud low band
  // At full depth a band far over its threshold gets no lift, so the net change equals the
  // compressor's reduction exactly.
  EXPECT_EQ(loud.net_db[0], loud.bands[0].gr_db);
  // Upward on the quiet mid band: at most 12 dB, a little less in the envelope's dips.
  EXPECT_LT(quiet.net_db[1], -9.0f);
  EXPECT_GE(quiet.net_db[1], -12.0f);
  EXPECT_NEAR(half.net_db[1], 0.5f * quiet.net_db[1], 1e-4f);  // depth scales the change
}

// Exact equality is intended: Off returns the input even when fully wet, and a wet amount of 0
// returns it whatever the two kinds are.
TEST(Distortion, OffAndDryCases) {
  FxVoicingFilters t = new_fx_voicing_filters(kFs);
  EXPECT_EQ(distortion_tick(t, kDistOff, 20, 0.3f, 0.5f, 0.5f, 6000, 1.0f).out, 0.3f);
  EXPECT_EQ(distortion_tick(t, kDistTube, kDistFuzz, 0.3f, 0.5f, 0.5f, 6000, 0.0f).out, 0.3f);
}

// Drive 0 rounds to steps of 1/4096 and scales by 1.5. So 0.00009 is 0.37 of a step and becomes 0,
// while 2.0 is clamped to 1 and gives 1.5. One state serves all inputs, which shows that no value
// is held over.
TEST(Distortion, CrushAtDriveZeroQuantisesEverySample) {
  FxVoicingFilters t = new_fx_voicing_filters(kFs);
  const float in[] = {0.1234567f, -0.5f, 0.00009f, 2.0f, -0.3333f};
  for (float u : in) {
    const float h = std::clamp(u, -1.0f, 1.0f);
    EXPECT_FLOAT_EQ(distortion_shape(t, kDistCrush, u, 0.0f), 1.5f * std::round(h * 4096.0f) / 4096.0f) << u;
  }
  // Drive 1 holds each value for 11 samples.
  FxVoicingFilters t2 = new_fx_voicing_filters(kFs);
  std::vector<float> out;
  for (int i = 0; i < 22; ++i) out.push_back(distortion_shape(t2, kDistCrush, float(i) / 22.0f, 1.0f));
  EXPECT_EQ(out[0], 0.0f);  // counter has not reached 11 yet
  EXPECT_EQ(out[9], 0.0f);
  EXPECT_NE(out[10], 0.0f);
  // The eleventh call takes a new value, which then covers indexes 10 to 20.
  EXPECT_EQ(out[10], out[20]);
}

TEST(Distortion, ShapeValues) {
  FxVoicingFilters t = new_fx_voicing_filters(kFs);
  // The large inputs pin down each shape's ceiling, and the rectifier turns a negative input into
  // a positive output. Bitcrush at full drive rounds 0.3 * 8 = 2.4 to 2, and 2/8 * 1.4 gives 0.35.
  struct {
    unsigned kind;
    float u, drive, want;
  } cases[] = {
      {kDistTube, 0.0f, 0.3f, 0.0f},
      {kDistTape, 1.0f, 0.0f, 0.6f},
      {kDistHardClip, 0.5f, 1.0f, 0.6f},
      {kDistHardClip, -0.01f, 0.0f, -0.01f},
      {kDistFuzz, -10.0f, 0.0f, -0.8f},
      {kDistOverdrive, 100.0f, 0.0f, 0.85f},
      {kDistWavefold, 0.0f, 1.0f, 0.0f},
      {kDistRectifier, -100.0f, 0.0f, 0.85f * 0.4f},
      {kDistBitcrush, 0.3f, 1.0f, 1.4f * 2.0f / 8.0f},  // steps of 1/8
      {33, 0.0f, 0.3f, 0.0f},                           // unlisted code shapes as Tube
  };
  for (const auto& c : cases)
    EXPECT_NEAR(distortion_shape(t, c.kind, c.u, c.drive), c.want, 1e-5f) << dist_kind_name(c.kind);
}

TEST(Distortion, EveryKindAndBlendStaysFinite) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> u(-3.0f, 3.0f);
  for (unsigned a = 0; a <= kDistOff; ++a) {
    FxVoicingFilters t = new_fx_voicing_filters(96000.0f);
    float peak = 0.0f;
    for (int i = 0; i < 2000; ++i) {
      // The frequency argument moves by 1 Hz per sample, so the filters are also tested while
      // their setting changes. Adding 3 modulo 12 pairs every kind with a different one.
      const auto r = distortion_tick(t, a, (a + 3) % 12, u(rng), 0.4f, 1.0f, 3000.0f + float(i), 1.0f);
      ASSERT_TRUE(std::isfinite(r.out) && std::isfinite(r.wet)) << a;
      peak = std::max(peak, std::fabs(r.out));
    }
    EXPECT_LT(peak, 10.0f) << dist_kind_name(a);
  }
}

// A saturation code outside the table passes the signal through, unlike an unlisted distortion
// code, which shapes as Tube. Drive 0 must be an exact identity for each kind.
TEST(Saturation, PassThroughCases) {
  for (float x : {-0.7f, 0.0f, 0.2f, 1.5f}) {
    EXPECT_EQ(saturation_curve(kSatOff, x, 0.8f), x);
    EXPECT_EQ(saturation_curve(12, x, 0.8f), x);
    for (unsigned k = 0; k < kSatKindCount; ++k) EXPECT_EQ(saturation_curve(k, x, 0.0f), x) << k;
  }
}

// The ceiling of 0.25 is checked for inputs up to 4 in size, so the curves must flatten out and
// not merely scale down. Hard clip has a tighter limit of its own, with 1e-6 left for rounding.
TEST(Saturation, CurvesAreBoundedAndNearUnityForSmallSignals) {
  for (unsigned k = 0; k < kSatKindCount; ++k) {
    if (k == kSatOff) continue;
    for (float x = -4.0f; x <= 4.0f; x += 0.01f) {
      const float y = saturation_curve(k, x, 1.0f);
      ASSERT_TRUE(std::isfinite(y)) << sat_kind_name(k);
      ASSERT_LE(std::fabs(y), 0.25f) << sat_kind_name(k) << " " << x;  // knee pulled in at full drive
    }
    // Light drive leaves small signals almost untouched.
    EXPECT_NEAR(saturation_curve(k, 0.001f, 0.01f), 0.001f, 0.0005f) << sat_kind_name(k);
  }
  for (float x = -3.0f; x <= 3.0f; x += 0.05f)
    EXPECT_LE(std::fabs(saturation_curve(kSatHardClip, x, 1.0f)), 0.072f + 1e-6f);
}

}  // namespace
}  // namespace kavo::dsp
