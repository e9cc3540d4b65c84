/*
 * Tests the biquad designs, EQ bands, one-pole coefficient, cut-filter curves and delay ring.
 * Filter shapes are checked twice: the computed magnitude against a known level at the corner,
 * then a sine run through biquad_tick against that computed magnitude. Design calls write
 * coefficients into a Biquad whose running state is separate, and this lets other tests compare
 * designs by coefficients alone. The cut-filter plot is compared with the cascade of sections
 * built from butterworth_qs. The rest pins down clamps, edge cases and ring wrap-around.
 */
#include "kavo/dsp/filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

double to_db(double g) { return 20.0 * std::log10(g); }

// Runs a sine through the filter and measures its steady-state gain by
// correlating one second (a whole number of periods at integer Hz).
double measured_db(Biquad f, double freq) {
  // The filter is taken by value, so measuring starts from the caller's state but never changes
  // it. Half a second is run and discarded first to let the start-up transient die away.
  const int settle = 24000, len = 48000;
  double sc = 0.0, cc = 0.0;
  for (int n = 0; n < settle + len; ++n) {
    const double ph = 2.0 * M_PI * freq * double(n) / double(kFs);
    const float y = biquad_tick(f, float(std::sin(ph)));
    if (n >= settle) {
      sc += double(y) * std::sin(ph);
      cc += double(y) * std::cos(ph);
    }
  }
  // Correlating with sine and cosine catches the output at any phase. Over whole periods a sine of
  // amplitude A yields A * len / 2, hence the factor 2 / len.
  return to_db(2.0 * std::hypot(sc, cc) / double(len));
}

struct ShapeCase {
  const char* what;
  std::function<void(Biquad&)> design;
  double f0;
  double db_at_f0;  // the shape's defining level at its corner or centre
};

class MeasuredResponse : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeasuredResponse, MatchesDesign) {
  const auto& c = GetParam();
  Biquad f;
  c.design(f);
  // This pins the formula to the design's known level; the loop below then ties the running filter
  // to the formula.
  EXPECT_NEAR(to_db(biquad_magnitude(f, kFs, c.f0)), c.db_at_f0, 0.01) << c.what;
  for (double ratio : {0.1, 0.5, 1.0, 2.0, 8.0}) {
    const double fr = std::round(c.f0 * ratio);
    // Points close to or past half the sample rate are skipped: 5000 * 8 = 40000 is, 2500 * 8 =
    // 20000 is measured.
    if (fr >= 0.49 * kFs) continue;
    EXPECT_NEAR(measured_db(f, fr), to_db(biquad_magnitude(f, kFs, fr)), 0.05) << c.what << " at " << fr;
  }
}

// At the corner a low-pass or high-pass has a gain equal to its Q, so 0.7071 reads -3.01 dB and 2
// reads +6.02 dB. A shelf is halfway there in decibels, and a bell has its full gain at the
// centre.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeasuredResponse,
    ::testing::Values(
        ShapeCase{"low-pass", [](Biquad& f) { biquad_lowpass(f, kFs, 1000.0f, 0.7071f); }, 1000, -3.0103},
        ShapeCase{"high-pass", [](Biquad& f) { biquad_highpass(f, kFs, 200.0f, 2.0f); }, 200, 6.0206},
        ShapeCase{"band-pass", [](Biquad& f) { biquad_bandpass(f, kFs, 3000.0f, 1.5f); }, 3000, 0.0},
        ShapeCase{"low shelf", [](Biquad& f) { biquad_low_shelf(f, kFs, 300.0f, 6.0f); }, 300, 3.0},
        ShapeCase{"high shelf", [](Biquad& f) { biquad_high_shelf(f, kFs, 5000.0f, -9.0f); }, 5000, -4.5},
        ShapeCase{"EQ bell",
                  [](Biquad& f) { set_eq_band(f, Band{.kind = kBandBell, .freq = 2500, .gain = 7.5f, .q = 4}, kFs); },
                  2500, 7.5},
        ShapeCase{
            "EQ low shelf, steep",
            [](Biquad& f) { set_eq_band(f, Band{.kind = kBandLowShelf, .freq = 150, .gain = -6, .q = 1.2f}, kFs); },
            150, -3.0},
        ShapeCase{
            "EQ high shelf, gentle",
            [](Biquad& f) { set_eq_band(f, Band{.kind = kBandHighShelf, .freq = 8000, .gain = 4, .q = 0.3f}, kFs); },
            8000, 2.0},
        ShapeCase{"EQ low cut",
                  [](Biquad& f) { set_eq_band(f, Band{.kind = kBandLowCut, .freq = 80, .q = 0.7071f}, kFs); }, 80,
                  -3.0103},
        ShapeCase{"EQ high cut",
                  [](Biquad& f) { set_eq_band(f, Band{.kind = kBandHighCut, .freq = 12000, .q = 1.0f}, kFs); }, 12000,
                  0.0}));

// Exact comparison suits designs that should have been clamped to the same inputs. The state s1
// and s2 is left out.
bool same_coeffs(const Biquad& a, const Biquad& b) {
  return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.a1 == b.a1 && a.a2 == b.a2;
}

// The design frequency is held between 10 Hz and 0.45 of the sample rate, which is 21600 Hz here.
TEST(BiquadDesign, FrequencyIsClamped) {
  Biquad hi, at_limit, lo, at_floor;
  biquad_lowpass(hi, kFs, 30000.0f, 0.7f);
  biquad_lowpass(at_limit, kFs, 0.45f * kFs, 0.7f);
  biquad_highpass(lo, kFs, 2.0f, 0.7f);
  biquad_highpass(at_floor, kFs, 10.0f, 0.7f);
  EXPECT_TRUE(same_coeffs(hi, at_limit));
  EXPECT_TRUE(same_coeffs(lo, at_floor));
}

// Settings may change while audio runs, so a new design must leave the state as it is; clearing it
// would put a jump in the output.
TEST(BiquadDesign, RedesignKeepsState) {
  Biquad f;
  biquad_lowpass(f, kFs, 500.0f, 0.7f);
  for (int i = 0; i < 10; ++i) biquad_tick(f, 1.0f);
  const float s1 = f.s1, s2 = f.s2;
  biquad_highpass(f, kFs, 900.0f, 1.0f);
  EXPECT_EQ(f.s1, s1);
  EXPECT_EQ(f.s2, s2);
}

// Feedback terms are subtracted, so a1 = -0.5 adds half of the previous output. An impulse gives
// 0.5, then 0.25 + 0.25 = 0.5, then 0.125 + 0.25 - 0.125 = 0.25.
TEST(BiquadDesign, TickIsTransposedDirectFormTwo) {
  Biquad f{.b0 = 0.5f, .b1 = 0.25f, .b2 = 0.125f, .a1 = -0.5f, .a2 = 0.25f};
  const float y0 = biquad_tick(f, 1.0f);
  const float y1 = biquad_tick(f, 0.0f);
  const float y2 = biquad_tick(f, 0.0f);
  EXPECT_FLOAT_EQ(y0, 0.5f);
  EXPECT_FLOAT_EQ(y1, 0.25f + 0.5f * y0);
  EXPECT_FLOAT_EQ(y2, 0.125f + 0.5f * y1 - 0.25f * y0);
}

TEST(BiquadDesign, DamagedInputsGiveFiniteFilters) {
  const float bad[] = {NAN, INFINITY, -INFINITY, 0.0f, -5.0f};
  for (float v : bad) {
    Biquad f;
    biquad_lowpass(f, kFs, v, 0.0f);
    biquad_bandpass(f, kFs, 1000.0f, v);
    biquad_low_shelf(f, kFs, v, v);
    set_eq_band(f, Band{.kind = 0, .freq = v, .gain = v, .q = v}, kFs);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(biquad_tick(f, 1.0f))) << v;
  }
}

// Q has a floor of 0.1, so a Q of 0 cannot lead to a division by zero. A bell with 0 dB gain gets
// matching numerator and denominator, which cancel to a gain of 1. Codes 5 and 7 design the same
// notch.
TEST(EqBand, EdgeRules) {
  Biquad q0, q01;
  set_eq_band(q0, Band{.kind = kBandBell, .freq = 1000, .gain = 6, .q = 0.0f}, kFs);
  set_eq_band(q01, Band{.kind = kBandBell, .freq = 1000, .gain = 6, .q = 0.1f}, kFs);
  EXPECT_TRUE(same_coeffs(q0, q01));

  Biquad flat;
  set_eq_band(flat, Band{.kind = kBandBell, .freq = 1234, .gain = 0, .q = 3}, kFs);
  EXPECT_EQ(flat.b0, 1.0f);
  EXPECT_EQ(flat.b1, flat.a1);
  EXPECT_EQ(flat.b2, flat.a2);

  Biquad n5, n7;
  set_eq_band(n5, Band{.kind = 5, .freq = 3000, .q = 2}, kFs);
  set_eq_band(n7, Band{.kind = 7, .freq = 3000, .q = 2}, kFs);
  EXPECT_TRUE(same_coeffs(n5, n7));
  EXPECT_LT(to_db(biquad_magnitude(n7, kFs, 3000)), -60.0);
  EXPECT_EQ(std::string(band_kind_label(7)), "Notch");
  EXPECT_EQ(std::string(band_kind_label(3)), "Low Cut");
}

// A Q of 0.707 must act as slope 1, the slope of the plain shelf functions. Cut and boost are both
// tried, since the shelf formulas depend on the sign of the gain.
TEST(EqBand, ShelfSlopeFromQ) {
  for (float gain : {-8.0f, 5.0f}) {
    Biquad band_lo, band_hi, plain_lo, plain_hi;
    set_eq_band(band_lo, Band{.kind = kBandLowShelf, .freq = 200, .gain = gain, .q = 0.707f}, kFs);
    set_eq_band(band_hi, Band{.kind = kBandHighShelf, .freq = 6000, .gain = gain, .q = 0.707f}, kFs);
    biquad_low_shelf(plain_lo, kFs, 200, gain);
    biquad_high_shelf(plain_hi, kFs, 6000, gain);
    for (double fr : {50.0, 200.0, 1000.0, 6000.0, 15000.0}) {
      EXPECT_NEAR(biquad_magnitude(band_lo, kFs, fr), biquad_magnitude(plain_lo, kFs, fr), 1e-5);
      EXPECT_NEAR(biquad_magnitude(band_hi, kFs, fr), biquad_magnitude(plain_hi, kFs, fr), 1e-5);
    }
  }
  // Slope clamps: Q 0.1 and 0.2 both read as slope 0.3; Q 1.414 and 2 both as slope 2.
  auto shelf = [](float q) {
    Biquad f;
    set_eq_band(f, Band{.kind = kBandLowShelf, .freq = 400, .gain = 9, .q = q}, kFs);
    return f;
  };
  EXPECT_TRUE(same_coeffs(shelf(0.1f), shelf(0.2f)));
  EXPECT_TRUE(same_coeffs(shelf(1.42f), shelf(2.0f)));
  // Values between the two clamps must still differ, or the equalities above would also hold for a
  // design that ignores Q.
  EXPECT_FALSE(same_coeffs(shelf(0.5f), shelf(1.0f)));
}

// The coefficient is both stored through the reference and returned. The frequency is held between
// 1 Hz and 0.49 of the sample rate; 1000 Hz gives exp(-0.1309), about 0.877.
TEST(OnePole, ClampedCoefficient) {
  float dest = -1.0f;
  const float c = one_pole_coeff(dest, kFs, 0.0f);
  EXPECT_EQ(c, dest);
  EXPECT_FLOAT_EQ(c, std::exp(-6.2831855f / kFs));
  EXPECT_FLOAT_EQ(one_pole_coeff(dest, kFs, 1e6f), std::exp(-6.2831855f * 0.49f));
  EXPECT_FLOAT_EQ(one_pole_coeff(dest, kFs, 1000.0f), std::exp(-6.2831855f * 1000.0f / kFs));
}

// Codes 1, 2 and 3 give one, two and four second-order sections; other codes give none. Resonance
// is clamped to 0..1 and multiplies just the last Q by 1 + 4 * reso, so 0.5 turns 1.3066 into
// three times that.
TEST(ButterworthQs, Tables) {
  struct {
    unsigned code;
    float reso;
    std::vector<float> want;
  } cases[] = {
      {3, 1.0f, {0.5098f, 0.6013f, 0.9f, 12.8145f}},
      {3, 0.0f, {0.5098f, 0.6013f, 0.9f, 2.5629f}},
      {2, 0.5f, {0.5412f, 1.3066f * 3.0f}},
      {1, -1.0f, {0.7071f}},
      {1, 7.0f, {0.7071f * 5.0f}},
      {0, 1.0f, {}},
      {4, 1.0f, {}},
  };
  for (const auto& c : cases) {
    const auto got = butterworth_qs(c.code, c.reso);
    ASSERT_EQ(got.size(), c.want.size()) << c.code;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-4f) << c.code << " " << i;
  }
}

// Putting the high cut at 1 MHz keeps it out of the low-cut readings. Code 0 has no sections but
// still reads 0.7071 at its corner, as a first-order cut does. Full resonance gives 0.7071 * 5 =
// 3.5355.
TEST(CutFilterMagnitude, AtTheCorner) {
  struct {
    CutFilterShape shape;
    float f;
    float want;
  } cases[] = {
      {{.lc_slope = 1, .hc_slope = 1, .lc_freq = 200, .hc_freq = 1e6f}, 200, 0.7071f},
      {{.lc_slope = 0, .hc_slope = 1, .lc_freq = 200, .hc_freq = 1e6f}, 200, 0.70710678f},
      {{.lc_slope = 1, .hc_slope = 1, .lc_freq = 200, .hc_freq = 1e6f, .lc_reso = 1}, 200, 3.5355f},
      {{.lc_slope = 4, .hc_slope = 0, .lc_freq = 200, .hc_freq = 5000}, 5000, 0.70710678f},  // code 4: no cut
      {{.lc_slope = 3, .hc_slope = 3, .lc_freq = 100, .hc_freq = 10000}, 1000, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(cut_filter_magnitude(c.shape, c.f), c.want, 2e-4f);
  // 48 dB per octave: an octave below the corner is about 48 dB down.
  const CutFilterShape steep{.lc_slope = 3, .hc_slope = 1, .lc_freq = 400, .hc_freq = 1e6f};
  EXPECT_NEAR(to_db(cut_filter_magnitude(steep, 200)), -48.0, 1.0);
}

TEST(CutFilterMagnitude, MatchesTheRunningCascadeAtLowFrequencies) {
  const CutFilterShape s{
      .lc_slope = 2, .hc_slope = 3, .lc_freq = 120, .hc_freq = 4000, .lc_reso = 0.3f, .hc_reso = 0.6f};
  std::vector<Biquad> chain;
  // Each new section is designed straight away through the reference from emplace_back, because
  // the next growth of the vector may move the elements.
  for (float q : butterworth_qs(s.lc_slope, s.lc_reso)) biquad_highpass(chain.emplace_back(), kFs, s.lc_freq, q);
  for (float q : butterworth_qs(s.hc_slope, s.hc_reso)) biquad_lowpass(chain.emplace_back(), kFs, s.hc_freq, q);
  for (double fr : {60.0, 120.0, 500.0, 2000.0, 4000.0}) {
    // The sections run in series, so their magnitudes multiply.
    double m = 1.0;
    for (const auto& b : chain) m *= biquad_magnitude(b, kFs, fr);
    // The plot is the analog prototype; below fs/10 it agrees with the digital sections.
    EXPECT_NEAR(to_db(cut_filter_magnitude(s, float(fr))), to_db(m), 0.35) << fr;
  }
}

// Sizes round up to a power of two, at least 16, so that size - 1 works as an index mask. Delay 0
// is the newest value: after 40 pushes into 32 slots, delay 31 reads 9, and delay 32 masks to 0
// and reads 40 again.
TEST(DelayRing, SizingAndWholeReads) {
  EXPECT_EQ(DelayRing::size_for(0), 16u);
  EXPECT_EQ(DelayRing::size_for(16), 16u);
  EXPECT_EQ(DelayRing::size_for(17), 32u);
  EXPECT_EQ(DelayRing::size_for(1000), 1024u);
  DelayRing r(20);
  EXPECT_EQ(r.size(), 32u);
  EXPECT_EQ(r.mask(), 31u);
  for (int i = 1; i <= 40; ++i) delay_push(r, float(i));
  EXPECT_EQ(delay_read(r, 0), 40.0f);
  EXPECT_EQ(delay_read(r, 1), 39.0f);
  EXPECT_EQ(delay_read(r, 31), 9.0f);
  EXPECT_EQ(delay_read(r, 32), 40.0f);  // wraps
}

// The delay is held between 1 and size - 4, here 12. The interpolation needs a newer neighbour and
// older ones around the point, so 0.3 reads as 1 and 100 as 12. NaN also ends at the lower limit,
// and a whole delay returns the stored sample exactly.
TEST(DelayRing, CubicReads) {
  DelayRing r(16);
  for (int i = 0; i < 16; ++i) delay_push(r, float(i * i % 7));
  EXPECT_EQ(delay_read_cubic(r, 3.0f), delay_read(r, 3));
  EXPECT_EQ(delay_read_cubic(r, 0.3f), delay_read(r, 1));
  EXPECT_EQ(delay_read_cubic(r, 100.0f), delay_read(r, 12));
  EXPECT_EQ(delay_read_cubic(r, NAN), delay_read(r, 1));

  // Catmull-Rom reproduces a straight line exactly.
  DelayRing ramp(64);
  for (int i = 0; i < 64; ++i) delay_push(ramp, float(i));
  for (float d : {1.25f, 7.5f, 20.9f}) EXPECT_NEAR(delay_read_cubic(ramp, d), 63.0f - d, 1e-4f) << d;
}

}  // namespace
}  // namespace kavo::dsp
