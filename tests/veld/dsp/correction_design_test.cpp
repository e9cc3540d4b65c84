/*
 * Checks the design of the filter cascade that corrects a headphone's response. A design is first
 * reset for a sample rate and then built from a row index, an amount and a tilt; the tests compare
 * its response with the row's target and its preamp with their own scan. Designing again on the
 * same object shows what is kept, such as filter state and refined gains, and what is recomputed.
 */
#include "veld/dsp/correction_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "veld/dsp/headphone_table.h"

namespace veld {
namespace {

// Each of these rows must exist, because the tests that loop over them dereference headphone_row
// without a check.
constexpr std::int64_t kTellingRows[] = {1, 10, 96, 506, 540};

// The reset has to come first: it sets the sample rate and clears the cached design.
CorrectionDesign designed(std::int64_t index, float amount = 1.0f, float tilt = 0.0f, float rate = 48000.0f) {
  CorrectionDesign d;
  reset_correction_design(d, rate);
  design_correction(d, index, amount, tilt);
  return d;
}

// Scans 121 points, twelve to the octave, from 20 Hz to 20 * 2^10 = 20480 Hz. The peak starts at
// 0, so a cascade that only cuts gives no preamp gain. The tests compare the result exactly, so a
// change to this grid breaks them.
float preamp_scan_peak(const CorrectionDesign& d) {
  float peak = 0.0f;
  for (int j = 0; j <= 120; ++j) peak = std::max(peak, cascade_response_db(d, 20.0f * std::exp2(j / 12.0f)));
  return peak;
}

// With equal numerator and denominator the section's transfer function is 1, even when a1 and a2
// are not zero.
bool is_pass_through(const Section& s) { return s.b0 == 1.0f && s.b1 == s.a1 && s.b2 == s.a2; }

TEST(CorrectionDesign, BandCountFollowsTheSampleRate) {
  const std::pair<float, int> cases[] = {{96000.0f, 60}, {48000.0f, 60}, {44100.0f, 59},
                                         {32000.0f, 56}, {22050.0f, 53}, {40.0f, 0}};
  // At 40 Hz half the sample rate is 20 Hz, below even the lowest centre of 22.45 Hz, so no band
  // is left.
  for (const auto& [rate, bands] : cases) {
    EXPECT_EQ(band_count_for_rate(rate), bands) << rate;
    const CorrectionDesign d = designed(506, 1.0f, 0.0f, rate);
    EXPECT_EQ(d.band_count, bands) << rate;
    if (bands == 0) { EXPECT_EQ(d.preamp, 0.0f); }
  }
  // The 20480 Hz band is left unbuilt at 44.1 kHz.
  const CorrectionDesign d = designed(506, 1.0f, 0.0f, 44100.0f);
  EXPECT_EQ(d.bank0[59].b0, 0.0f);
  EXPECT_NE(d.bank0[58].b0, 0.0f);
}

TEST(CorrectionDesign, QualityIsFiveBelowSixKilohertzThenThree) {
  for (int k = 1; k <= kMaxBands; ++k) {
    EXPECT_EQ(band_quality(k), band_centre(k) < 6000.0f ? 5.0f : 3.0f) << k;
    // Six bands to the octave, counted down from 20480 Hz, put band 49 near 5747 Hz and band 50
    // near 6451 Hz, on either side of the 6 kHz switch.
    EXPECT_EQ(band_quality(k), k <= 49 ? 5.0f : 3.0f) << k;
  }
  EXPECT_NEAR(band_centre(1), 22.45f, 0.01f);
  EXPECT_EQ(band_centre(60), 20480.0f);
}

TEST(CorrectionDesign, TiltPivotsAtOneKilohertz) {
  for (std::int64_t index : kTellingRows) {
    const HeadphoneModel& row = *headphone_row(index);
    const float top = correction_target_db(row, 60, 1.5f) - correction_target_db(row, 60, 0.0f);
    const float bottom = correction_target_db(row, 1, 1.5f) - correction_target_db(row, 1, 0.0f);
    // The tilt is in dB per octave: 20480 Hz lies 4.36 octaves above 1 kHz, and 1.5 * 4.36 gives
    // 6.53 dB. Band 1 lies 5.48 octaves below it, which gives -8.22 dB.
    EXPECT_NEAR(top, 6.53f, 0.01f);
    EXPECT_NEAR(bottom, -8.22f, 0.01f);
    // The curve is stored in tenths of a dB.
    EXPECT_EQ(correction_target_db(row, 30, 0.0f), static_cast<float>(row.curve[30]) / 10.0f);
  }
}

// Single-precision coefficients of the lowest bands carry rounding noise of a
// tenth of a dB or so per section, which the refinement cannot settle below
// about 50 Hz at 48 kHz; everywhere else the cascade meets the target closely.
TEST(CorrectionDesign, TellingRowsMeetTheirTargetsWithHeadroom) {
  for (float rate : {48000.0f, 44100.0f}) {
    for (std::int64_t index : kTellingRows) {
      const CorrectionDesign d = designed(index, 1.0f, 0.0f, rate);
      const HeadphoneModel& row = *headphone_row(index);
      for (int i = 0; i < d.band_count; ++i) {
        const float want = correction_target_db(row, i + 1, 0.0f);
        const float got = cascade_response_db(d, band_centre(i + 1));
        const float tolerance = band_centre(i + 1) < 50.0f ? 0.75f : 0.5f;
        EXPECT_NEAR(got, want, tolerance) << "row " << index << " band " << i + 1 << " @" << rate;
      }
      EXPECT_LE(d.preamp, 0.0f);
      EXPECT_EQ(d.preamp, -preamp_scan_peak(d)) << index;
    }
  }
}

TEST(CorrectionDesign, BandGainsStayInsideTheirLimits) {
  for (std::int64_t index : kTellingRows) {
    for (float tilt : {-1.5f, 0.0f, 1.5f}) {
      const CorrectionDesign d = designed(index, 1.0f, tilt);
      for (float g : d.band_gains) {
        EXPECT_GE(g, -20.0f);
        EXPECT_LE(g, 15.0f);
      }
      EXPECT_LE(d.preamp, 0.0f);
    }
  }
}

TEST(CorrectionDesign, AmountZeroIsAnExactPassThrough) {
  const CorrectionDesign d = designed(506, 0.0f);
  ASSERT_EQ(d.band_count, 60);
  for (int i = 0; i < d.band_count; ++i) {
    EXPECT_TRUE(is_pass_through(d.bank0[static_cast<std::size_t>(i)])) << i;
    EXPECT_TRUE(is_pass_through(d.bank1[static_cast<std::size_t>(i)])) << i;
  }
  for (float f : {20.0f, 1000.0f, 20000.0f}) EXPECT_NEAR(cascade_response_db(d, f), 0.0f, 1e-5f);
  EXPECT_EQ(d.preamp, 0.0f);
}

TEST(CorrectionDesign, FlatRowDesignsPassThroughSections) {
  const CorrectionDesign d = designed(2);  // a row without a measured curve
  ASSERT_EQ(d.band_count, 60);
  for (int i = 0; i < d.band_count; ++i) {
    EXPECT_EQ(d.band_gains[static_cast<std::size_t>(i)], 0.0f);
    EXPECT_TRUE(is_pass_through(d.bank0[static_cast<std::size_t>(i)])) << i;
  }
  EXPECT_EQ(d.preamp, 0.0f);
}

TEST(CorrectionDesign, IndicesWithoutARowDesignNothing) {
  for (std::int64_t index : {0LL, 646LL, 4095LL}) {
    // Starts from a finished design, so the checks show that a missing row clears old gains and
    // preamp.
    CorrectionDesign d = designed(506);
    design_correction(d, index, 1.0f, 0.5f);
    EXPECT_EQ(d.band_count, 0) << index;
    EXPECT_EQ(d.preamp, 0.0f) << index;
    for (float g : d.band_gains) EXPECT_EQ(g, 0.0f);
    const float r = cascade_response_db(d, 1000.0f);
    EXPECT_EQ(r, 0.0f);
    // The empty cascade returns negative zero, which compares equal to 0.0f; only the sign bit
    // tells them apart.
    EXPECT_TRUE(std::signbit(r));
  }
}

TEST(CorrectionDesign, AmountAloneReusesTheRefinedGains) {
  CorrectionDesign d = designed(540, 1.0f, 0.3f);
  const auto gains = d.band_gains;
  const float full_preamp = d.preamp;
  d.bank0[0].z1 = 0.25f;  // running filter state survives a redesign
  design_correction(d, 540, 0.5f, 0.3f);
  EXPECT_EQ(d.band_gains, gains);
  EXPECT_EQ(d.bank0[0].z1, 0.25f);
  EXPECT_LT(d.preamp, 0.0f);
  // Half the amount needs less headroom, so the preamp lies strictly between the full one and 0.
  EXPECT_GT(d.preamp, full_preamp);
  EXPECT_EQ(d.preamp, -preamp_scan_peak(d));
  // Same coefficients as designing at half amount from scratch.
  const CorrectionDesign fresh = designed(540, 0.5f, 0.3f);
  for (int i = 0; i < d.band_count; ++i)
    EXPECT_EQ(d.bank0[static_cast<std::size_t>(i)].b0, fresh.bank0[static_cast<std::size_t>(i)].b0);

  design_correction(d, 540, 0.5f, 0.4f);  // one tilt step refines again
  EXPECT_NE(d.band_gains, gains);
  EXPECT_EQ(d.bank0[0].z1, 0.25f);
}

TEST(CorrectionDesign, UnchangedSettingsCostNothing) {
  CorrectionDesign d = designed(96, 0.8f, -0.2f);
  d.preamp = 123.0f;  // a recomputation would overwrite this
  design_correction(d, 96, 0.8f, -0.2f);
  EXPECT_EQ(d.preamp, 123.0f);
  // A new row index alone is enough to make the cached design stale.
  design_correction(d, 97, 0.8f, -0.2f);
  EXPECT_NE(d.preamp, 123.0f);
}

TEST(CorrectionDesign, ResetForgetsTheDesign) {
  CorrectionDesign d = designed(506);
  reset_correction_design(d, 44100.0f);
  EXPECT_EQ(d.cached_index, -1);
  EXPECT_EQ(d.band_count, 0);
  EXPECT_EQ(d.preamp, 0.0f);
  EXPECT_EQ(d.sample_rate, 44100.0f);
  EXPECT_EQ(d.bank0[0].b0, 0.0f);
  // The same index must be designed anew after a reset, now with the 59 bands that fit 44.1 kHz.
  design_correction(d, 506, 1.0f, 0.0f);
  EXPECT_EQ(d.band_count, 59);
}

TEST(CorrectionDesign, HostGarbageFallsBackToSafeValues) {
  const CorrectionDesign d = designed(506, std::nanf(""), std::numeric_limits<float>::infinity());
  EXPECT_EQ(d.band_count, 60);
  EXPECT_TRUE(std::isfinite(d.preamp));
  // The infinite tilt is replaced by 0 before it is cached.
  EXPECT_EQ(d.cached_tilt, 0.0f);
  EXPECT_EQ(designed(-3).band_count, 0);
}

}  // namespace
}  // namespace veld
