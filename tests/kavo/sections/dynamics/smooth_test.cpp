/*
 * Checks a multi-band dynamic cutter that measures a windowed spectrum but filters the signal in
 * the time domain, so it adds no latency. Whole-path tests push samples through smooth_tick; the
 * tests that need exact numbers write the analysis ring by hand and call the stages themselves.
 * There smooth_band_peaks turns the ring into target cuts and detected frequencies, and
 * smooth_band_gains then moves the running cuts and filter designs towards them, so peaks must run
 * before gains. Weights, splits and mode live in the same SmoothState and carry over from one call
 * to the next.
 */
#include "kavo/sections/dynamics/smooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dyn_fixture.h"

namespace kavo::sections::dynamics {
namespace {

using testing::kFs;

// Half amount, unity weights and the 300/3000 Hz splits that SplitsAreClamped also expects as the
// fallback. Fields not set here keep what value-initialisation gives them.
settings::SmoothSettings sm_defaults() {
  settings::SmoothSettings sm{};
  sm.amount = 0.5f;
  sm.regions = {1.0f, 1.0f, 1.0f};
  sm.xlo = 300.0f;
  sm.xhi = 3000.0f;
  return sm;
}

TEST(Smooth, SizesFollowTheRate) {
  struct Case {
    float fs;
    std::size_t n;
  };
  // 50 kHz still gets the 2048 frame and 88.2 kHz already gets 4096, which keeps the bin width
  // between about 21 and 24 Hz over these rates.
  for (const Case c : {Case{44100.0f, 2048}, Case{48000.0f, 2048}, Case{50000.0f, 2048}, Case{88200.0f, 4096},
                       Case{96000.0f, 4096}, Case{192000.0f, 8192}}) {
    const SmoothState s = new_smooth(c.fs);
    EXPECT_EQ(s.n, c.n) << c.fs;
    EXPECT_EQ(s.hop, c.n / 8);
    // The transform plan is half the frame length;
    // SpectrumEqualsTheFullSizeTransformOfTheWindowedFrame checks that the result still matches a
    // full-size transform.
    EXPECT_EQ(s.plan.n, c.n / 2);
    EXPECT_EQ(s.ring.size(), c.n);
  }
}

// The window and twiddles are shared per transform size: a state built after others of
// other sizes still holds its own size's Hann window and cos/sin of 2 pi k / n, bit for bit.
TEST(Smooth, WindowAndTwiddlesFollowTheSizeWhicheverWasBuiltFirst) {
  constexpr double kTau = 2.0 * 3.14159265358979323846;
  // Sizes come back after others were built in between (4096, 2048, 8192, 2048, 4096), so a shared
  // table that kept the wrong size would show on the return visits.
  for (const float fs : {96000.0f, 48000.0f, 192000.0f, 48000.0f, 96000.0f}) {
    const SmoothState s = new_smooth(fs);
    ASSERT_EQ(s.window.size(), s.n) << fs;
    ASSERT_EQ(s.tw_cos.size(), s.n / 2) << fs;
    ASSERT_EQ(s.tw_sin.size(), s.n / 2) << fs;
    for (std::size_t k = 0; k < s.n; k += 7) {
      // The angle stays in double and is rounded to float only at the end. The comparisons are
      // exact, so tables computed in float would fail here.
      const double a = kTau * double(k) / double(s.n);
      ASSERT_EQ(s.window[k], float(0.5 - 0.5 * std::cos(a))) << fs << " " << k;
      if (k < s.n / 2) {
        ASSERT_EQ(s.tw_cos[k], float(std::cos(a))) << fs << " " << k;
        ASSERT_EQ(s.tw_sin[k], float(std::sin(a))) << fs << " " << k;
      }
    }
  }
}

TEST(Smooth, BandsAt48k) {
  const SmoothState s = new_smooth(kFs);
  EXPECT_FLOAT_EQ(s.centre[0], 80.0f);
  EXPECT_NEAR(s.centre[19], 14000.0f, 0.5f);
  // A bin is 48000 / 2048 = 23.4 Hz wide, so bins 2 and 4 lie at 46.9 and 93.8 Hz, on either side
  // of the 80 Hz centre.
  EXPECT_EQ(s.bin_lo[0], 2u);
  EXPECT_EQ(s.bin_hi[0], 4u);
  for (std::size_t i = 0; i < kSmoothBands; ++i) {
    EXPECT_LT(s.bin_lo[i], s.bin_hi[i]);
    EXPECT_LE(s.bin_hi[i], s.n / 2);
    EXPECT_NEAR(dsp::biquad_magnitude(s.filters[i], kFs, s.centre[i]), 1.0, 1e-5) << "built flat";
  }
  // The coefficients cover a step of 16 samples, not one: attack is exp(-16 / 576), about 0.973,
  // for 12 ms, and release is exp(-16 / 5760), about 0.997, for 120 ms. Changing the update
  // interval without them would change both times.
  EXPECT_NEAR(s.attack, std::exp(-16.0f / (0.012f * kFs)), 1e-7f);
  EXPECT_NEAR(s.release, std::exp(-16.0f / (0.12f * kFs)), 1e-7f);
}

// Fills the analysis ring with a sine at band `band`'s centre and quieter
// sines at the centres of every other band.
void fill_ring(SmoothState& s, std::size_t band, float loud, float quiet) {
  for (std::size_t k = 0; k < s.n; ++k) {
    double v = 0.0;
    for (std::size_t i = 0; i < kSmoothBands; ++i)
      v += (i == band ? loud : quiet) * std::sin(2.0 * testing::kPi * s.centre[i] * double(k) / s.sample_rate);
    s.ring[k] = float(v);
  }
  // The frame is read from ring_pos onwards as oldest to newest, so zero makes index 0 the start
  // of the sines.
  s.ring_pos = 0;
}

TEST(Smooth, SpectrumEqualsTheFullSizeTransformOfTheWindowedFrame) {
  for (float fs : {48000.0f, 96000.0f}) {
    SmoothState s = new_smooth(fs);
    // The extra 333 samples go past one full ring, so the frame begins in mid-ring and the
    // unwrapping is tested too.
    const auto v = testing::vowel(s.n + 333, 0.4f, fs);
    const auto hiss = ct_test::lcg_noise(s.n + 333, 0.05f, 5);
    for (std::size_t i = 0; i < v.size(); ++i) smooth_tick(s, settings::SmoothSettings{}, v[i] + hiss[i]);
    // The sample count is no multiple of the hop (2381 against 256 at 48 kHz), so the spectrum is
    // recomputed here to match the ring as it stands now.
    smooth_band_peaks(s, 0.5f);

    const auto plan = dsp::fft_plan(s.n);
    ASSERT_TRUE(plan.has_value());
    std::vector<float> re(s.n), im(s.n, 0.0f);
    // Rebuilds the frame in time order before windowing. Applying the window in storage order
    // would put its taper in the wrong place.
    for (std::size_t k = 0; k < s.n; ++k) re[k] = s.ring[(s.ring_pos + k) % s.n] * s.window[k];
    dsp::fft_run(*plan, re.data(), im.data(), false);
    float peak = 0.0f;
    // The tolerance is relative to the strongest bin, since rounding error scales with the whole
    // frame and a near-empty bin could not meet a tolerance relative to itself.
    for (std::size_t k = 0; k < s.n / 2; ++k) peak = std::max(peak, std::hypot(re[k], im[k]));
    for (std::size_t k = 0; k < s.n / 2; ++k) {
      ASSERT_NEAR(s.spec_re[k], re[k], 1e-5f * peak) << k;
      ASSERT_NEAR(s.spec_im[k], im[k], 1e-5f * peak) << k;
    }
  }
}

TEST(Smooth, ASineTwentyDbAboveItsNeighboursGetsTheCappedCut) {
  SmoothState s = new_smooth(kFs);
  // 0.5 against 0.05 is a ratio of 10, or 20 dB. The excess over 6 dB, times 0.65, is 9.1 dB, so
  // it is the 7 dB cap that decides the result.
  fill_ring(s, 10, 0.5f, 0.05f);
  smooth_band_peaks(s, 0.5f);
  // min(1 x clamp((20 - 6) x 0.65, 0, 7), 24) = 7 dB
  EXPECT_NEAR(s.target_cut[10], 7.0f, 1e-4f);
  EXPECT_EQ(s.detected_hz[10], s.centre[10]) << "SMOOTH mode keeps the centres";
  EXPECT_LT(s.target_cut[3], 0.5f) << "level bands are left alone";

  // The weight multiplies after the 7 dB cap, hence 14 dB; the 24 dB ceiling comes last and still
  // bounds the result when the amount goes up to 1.
  smooth_set_range(s, {2.0f, 2.0f, 2.0f}, 300.0f, 3000.0f);
  smooth_band_peaks(s, 0.5f);
  EXPECT_NEAR(s.target_cut[10], 14.0f, 1e-3f) << "a weight of 200 % doubles the cut";
  smooth_band_peaks(s, 1.0f);
  EXPECT_LE(s.target_cut[10], 24.0f);

  smooth_band_peaks(s, 0.0f);
  for (float t : s.target_cut) EXPECT_EQ(t, 0.0f) << "amount 0 cuts nothing";
}

TEST(Smooth, CutModeCutsDeeperAndFindsTheFrequency) {
  SmoothState s = new_smooth(kFs);
  smooth_update_params(s, 1);
  EXPECT_EQ(s.q, 4.5f);
  // The tone sits 4 % above the centre, so a detector that merely returned the band centre would
  // fail.
  const float f = s.centre[12] * 1.04f;
  for (std::size_t k = 0; k < s.n; ++k)
    s.ring[k] =
        0.5f * float(std::sin(2.0 * testing::kPi * f * double(k) / kFs)) + 0.002f * float(std::sin(0.37 * double(k)));
  smooth_band_peaks(s, 1.0f);
  EXPECT_NEAR(s.target_cut[12], 16.0f, 1e-3f);  // C = 6 + 10
  // The tolerance is a quarter bin, 5.9 Hz. Picking the nearest bin could be off by half a bin,
  // 11.7 Hz, so the estimate has to resolve between bins.
  EXPECT_NEAR(s.detected_hz[12], f, 0.25f * kFs / float(s.n));

  // The filter slides 15 % of the way per update once the cut is under way.
  for (int k = 0; k < 200; ++k) smooth_band_gains(s);
  EXPECT_NEAR(s.design_hz[12], s.detected_hz[12], 0.01f * f);
  EXPECT_NEAR(s.cut[12], 16.0f, 0.1f);
  EXPECT_NEAR(s.held_cut[12], s.cut[12], 1e-3f);
  EXPECT_NEAR(s.largest_cut, s.cut[12], 1e-3f);

  // Back to SMOOTH: centres and Q 2, depth kept.
  const float depth = s.designed_cut[12];
  smooth_update_params(s, 0);
  EXPECT_EQ(s.design_hz[12], s.centre[12]);
  EXPECT_EQ(s.detected_hz[12], s.centre[12]);
  EXPECT_EQ(s.q, 2.0f);
  EXPECT_EQ(s.designed_cut[12], depth);
  EXPECT_NEAR(20.0 * std::log10(dsp::biquad_magnitude(s.filters[12], kFs, s.centre[12])), -depth, 0.01);
}

TEST(Smooth, RegionWeights) {
  struct Case {
    std::array<float, 3> regions;
    float low_weight, mid_weight, high_weight;
  };
  const Case cases[] = {
      {{1.0f, 1.0f, 1.0f}, 1.0f, 1.0f, 1.0f},
      {{0.0f, 1.0f, 1.0f}, 0.0f, 1.0f, 1.0f},
      {{2.0f, 1.0f, 0.5f}, 2.0f, 1.0f, 0.5f},
      {{5.0f, -1.0f, 1.0f}, 2.0f, 0.0f, 1.0f},  // clamped to 0..2
  };
  for (const Case& c : cases) {
    SmoothState s = new_smooth(kFs);
    smooth_set_range(s, c.regions, 300.0f, 3000.0f);
    EXPECT_NEAR(s.weight[0], c.low_weight, 1e-3f);    // 80 Hz
    EXPECT_NEAR(s.weight[7], c.mid_weight, 0.05f);    // about 1 kHz
    EXPECT_NEAR(s.weight[19], c.high_weight, 1e-3f);  // 14 kHz
  }
}

TEST(Smooth, SplitsAreClamped) {
  struct Case {
    float xlo, xhi, lo, hi;
  };
  // The low split is held to 40..8000 Hz first, then the high one to between 1.25 times the low
  // split and 16000 Hz: 300 gives at least 375, and 9000 becomes 8000 and so at least 10000.
  // Non-finite values take the defaults instead of a limit, so infinity gives 3000, not 16000.
  const Case cases[] = {
      {300.0f, 200.0f, 300.0f, 375.0f},
      {20.0f, 3000.0f, 40.0f, 3000.0f},
      {9000.0f, 1000.0f, 8000.0f, 10000.0f},
      {1000.0f, 30000.0f, 1000.0f, 16000.0f},
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 300.0f, 3000.0f}};
  for (const Case& c : cases) {
    SmoothState s = new_smooth(kFs);
    smooth_set_range(s, {1.0f, 1.0f, 1.0f}, c.xlo, c.xhi);
    EXPECT_EQ(s.cached_lo, c.lo);
    EXPECT_EQ(s.cached_hi, c.hi);
  }
}

TEST(Smooth, TamesARingingToneWithoutDelay) {
  SmoothState s = new_smooth(kFs);
  const auto sm = sm_defaults();
  // Voice plus a whistling resonance at band 11's centre.
  const std::size_t n = 48000;
  auto v = testing::vowel(n, 0.2f);
  const auto ring = ct_test::sine(s.centre[11], 0.2f, n, testing::kFs);
  for (std::size_t i = 0; i < n; ++i) v[i] += ring[i];
  std::vector<float> y(n);
  for (std::size_t i = 0; i < n; ++i) y[i] = smooth_tick(s, sm, v[i]);
  EXPECT_GT(s.held_cut[11], 3.0f);
  EXPECT_LT(testing::rms(y, n / 2), testing::rms(v, n / 2));
  EXPECT_GT(s.held_cut[11], s.held_cut[3]);

  // amount 0: the cuts glide back to 0 dB, then the path is flat and has no delay.
  auto off = sm;
  off.amount = 0.0f;
  // One second is more than eight release times of 120 ms, enough for a cut at the 24 dB ceiling
  // to fall to about 0.006 dB.
  for (std::size_t i = 0; i < n; ++i) smooth_tick(s, off, v[i]);
  EXPECT_LT(s.largest_cut, 0.06f);
  double err = 0.0;
  // Output and input are compared at the same index, so even one sample of delay would show up as
  // error.
  for (std::size_t i = 0; i < 4800; ++i) err = std::max(err, double(std::fabs(smooth_tick(s, off, v[i]) - v[i])));
  EXPECT_LT(err, 0.02);
}

TEST(Smooth, NonFiniteResultResetsAndPassesTheSample) {
  SmoothState s = new_smooth(kFs);
  const auto sm = sm_defaults();
  for (int i = 0; i < 5000; ++i) smooth_tick(s, sm, 0.3f * std::sin(0.3f * float(i)));
  // Poisons one filter's memory so that the output, not the input, turns non-finite. The held cut
  // is set to 5 to make the reset to 0 visible.
  s.filters[4].s1 = std::numeric_limits<float>::quiet_NaN();
  s.held_cut[4] = 5.0f;
  EXPECT_EQ(smooth_tick(s, sm, 0.25f), 0.25f);
  EXPECT_EQ(s.held_cut[4], 0.0f);
  EXPECT_EQ(s.ring_pos, 0u);
  EXPECT_TRUE(std::isfinite(smooth_tick(s, sm, 0.25f)));
  // An infinite sample passes unprocessed (the section keeps such samples out) and is not kept.
  EXPECT_TRUE(std::isinf(smooth_tick(s, sm, std::numeric_limits<float>::infinity())));
  // 3000 ticks outlast the 2048-sample ring, so an infinity stored in it would have reached an
  // analysis frame by then.
  for (int i = 0; i < 3000; ++i) ASSERT_TRUE(std::isfinite(smooth_tick(s, sm, 0.1f)));
}

}  // namespace
}  // namespace kavo::sections::dynamics
