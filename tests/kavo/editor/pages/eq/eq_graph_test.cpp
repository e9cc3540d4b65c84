// The EQ page's graph rules on synthetic spectra and band lists: the mappings, the spectrum's
// smoothing, the summed curve and its region labels, the resonance finder and the layout.
#include "kavo/editor/pages/eq/eq_graph.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace kavo::editor::eq {
namespace {

// Checks the graph's rules as plain functions on numbers built inside each test, without a window
// or a parameter set. Tests about positions first turn an area and a sample rate into a Geometry,
// then read frequencies, gains and rectangles through it. Tests about spectra use 1024 decibel
// values, where bin b stands for b * rate / 2048, so bins lie 23.4375 Hz apart at 48 kHz. No state
// passes from one test to another, so their order does not matter. From this area the graph keeps
// 900 by 460 points: 300 are left at the right and 40 below.
constexpr StoredRect kArea{20, 60, 1220, 560};  // G = (20, 60)-(920, 520)
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(EqGraph, MappingsSpanTheGraph) {
  const Geometry geo = page_geometry(kArea, 48000.0f);
  EXPECT_FLOAT_EQ(geo.g.max_x, 920.0f);
  EXPECT_FLOAT_EQ(geo.g.max_y, 520.0f);
  EXPECT_NEAR(geo.freq_at(geo.g.min_x), 20.0f, 1e-3f);
  EXPECT_NEAR(geo.freq_at(geo.g.max_x), 20000.0f, 0.05f);
  // The frequency axis is logarithmic, so halfway across is the geometric mean of the ends:
  // sqrt(20 * 20000) = 632.46 Hz, not 10010 Hz.
  EXPECT_NEAR(geo.freq_at((geo.g.min_x + geo.g.max_x) / 2), 632.5f, 0.1f);
  EXPECT_NEAR(geo.freq_at(geo.g.min_x - 100), 20.0f, 1e-3f);  // held to the graph
  EXPECT_NEAR(geo.x_of(632.456f), 470.0f, 0.01f);
  // 18 dB takes 45 % of the height, here 207 of 460 points, which leaves a margin above and below
  // the gain range.
  EXPECT_NEAR(geo.mid - geo.y_of(18.0f), 0.45f * geo.h, 1e-3f);
  EXPECT_NEAR(geo.db_at(geo.y_of(-7.5f)), -7.5f, 1e-4f);
  // Drags beyond the graph stop at its limits.
  EXPECT_FLOAT_EQ(drag_gain(geo, geo.g.min_y - 500), 18.0f);
  EXPECT_FLOAT_EQ(drag_gain(geo, geo.g.max_y + 500), -18.0f);
  EXPECT_NEAR(drag_freq(geo, geo.g.max_x + 500), 20000.0f, 0.05f);
}

TEST(EqGraph, RateBelowOrNotANumberReadsAsEightKilohertz) {
  // Infinity is in the list because a plain "at least 8000" test would let it through, and a
  // comparison with not-a-number is false whichever way it is written.
  for (const float sr : {0.0f, kNaN, -44100.0f, 8000.0f, std::numeric_limits<float>::infinity()})
    EXPECT_EQ(page_rate(sr), 8000.0f) << sr;
  EXPECT_EQ(page_rate(44100.0f), 44100.0f);
}

TEST(EqGraph, RingIsReadOldestFirstAndNotANumberAsSilence) {
  std::array<std::atomic<float>, 4096> ring{};
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i].store(static_cast<float>(i));
  ring[100].store(kNaN);
  std::vector<float> out(2048);
  // The position is the next slot to be written. The 2048 samples before 100 start at 100 - 2048 =
  // -1948, which wraps to slot 2148.
  read_ring(ring, 100, out);  // the newest sample is 99
  EXPECT_EQ(out.front(), 4096.0f - 1948.0f);
  EXPECT_EQ(out.back(), 99.0f);
  // This window starts at slot 100, so the stored not-a-number comes out first and its neighbour
  // shows that nothing else was altered.
  read_ring(ring, 2148, out);
  EXPECT_EQ(out.front(), 0.0f);  // sample 100, not a number
  EXPECT_EQ(out[1], 101.0f);
}

TEST(EqGraph, SpectrumRisesFastFallsSlowAndHealsFromNotANumber) {
  std::vector<float> samples(2048);
  for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = 0.5f * std::sin(0.3f * static_cast<float>(k));
  std::vector<float> level(1024, kNaN);
  smooth_spectrum(level, samples);  // a not-a-number entry takes the level at once
  // A sine of 0.3 rad per sample falls at 0.3 * 2048 / (2 * pi) = 97.8, nearest to bin 98.
  const std::size_t bin = 98;       // 0.3 rad per sample
  ASSERT_GT(level[bin], -20.0f);
  std::vector<float> rise(1024, -120.0f), fall(1024, 0.0f);
  smooth_spectrum(rise, samples);
  smooth_spectrum(fall, samples);
  // A rising bin covers 60 % of the distance to the new level in one call, a falling one 12 %.
  // Starting the fall at 0 dB makes the expected value simply 0.12 times the level.
  EXPECT_NEAR(rise[bin], -120.0f + 0.6f * (level[bin] + 120.0f), 1e-3f);
  EXPECT_NEAR(fall[bin], 0.12f * level[bin], 1e-3f);
  // A not-a-number sample is silence; the spectrum stays finite.
  samples[7] = kNaN;
  smooth_spectrum(rise, samples);
  for (const float v : rise) ASSERT_TRUE(std::isfinite(v));
}

TEST(EqGraph, SpectrumPeakTakesTheLoudestBinAndFloorsAnEmptyRange) {
  std::vector<float> s(1024, -80.0f);
  s[42] = -20.0f;
  const float bw = 48000.0f / 2048.0f;
  // The limits are given as whole multiples of the bin width, so the range holds bins 40 to 45 and
  // the peak at 42. The next range starts one bin above the peak and must miss it.
  EXPECT_EQ(spectrum_peak(s, 40 * bw, 45 * bw, 48000.0f), -20.0f);
  EXPECT_EQ(spectrum_peak(s, 43 * bw, 45 * bw, 48000.0f), -80.0f);
  EXPECT_EQ(spectrum_peak(s, 0.0f, 0.0f, 48000.0f), -80.0f);  // bin 1, never the DC bin
  // Not-a-number compares false with everything, so a spectrum made of it must end at the floor
  // instead of passing the value on.
  EXPECT_EQ(spectrum_peak(std::vector<float>(1024, kNaN), 100, 200, 48000.0f), kFloorDb);
  EXPECT_EQ(spectrum_peak({}, 100, 200, 48000.0f), kFloorDb);
}

dsp::Band bell(float hz, float gain, float q, bool on = true) {
  dsp::Band b;
  b.on = on;
  b.kind = dsp::kBandBell;
  b.freq = hz;
  b.gain = gain;
  b.q = q;
  return b;
}

TEST(EqGraph, CurveSumsTheBandsThatAreOn) {
  const Geometry geo = page_geometry(kArea, 48000.0f);
  std::vector<CurvePoint> curve;
  // The bands carry 12 dB but are off, so a flat curve proves that the switch is honoured and not
  // just that the gains are zero.
  std::vector<dsp::Band> bands(12, bell(1000, 12, 1, false));
  response_curve(geo, bands, curve);
  // One point every 3 points of width, with both ends included: 900 / 3 + 1 = 301.
  ASSERT_EQ(curve.size(), 301u);  // 900 / 3 steps
  for (const auto& p : curve) ASSERT_EQ(p.db, 0.0f);
  for (const auto& r : region_averages(curve)) EXPECT_TRUE(region_label(r).empty());

  bands[6] = bell(1000, 6, 1);
  EXPECT_NEAR(BandResponse(bands[6], geo.sr).db_at(1000, geo.sr), 6.0f, 0.05f);
  response_curve(geo, bands, curve);
  const auto avg = region_averages(curve);
  const std::string mids = region_label(avg[2]);
  EXPECT_EQ(mids.front(), '+');
  EXPECT_TRUE(mids.ends_with(" dB")) << mids;

  // +25 dB draws at +19.8.
  bands[6] = bell(1000, 25, 1);
  response_curve(geo, bands, curve);
  float top = -100;
  for (const auto& p : curve) top = std::max(top, p.db);
  // The drawn curve is held at 19.8 dB, a tenth above the 18 dB drag limit, so a steep sum cannot
  // leave the graph.
  EXPECT_FLOAT_EQ(top, 19.8f);
}

TEST(EqGraph, RegionLabelsNeedAThirdOfADecibel) {
  EXPECT_EQ(region_label({0.29, 1}), "");
  EXPECT_EQ(region_label({-0.29, 1}), "");
  // The pair is a sum and a count, and the label shows their quotient: 0.9 / 3 = 0.3. A default
  // pair has no points and must give an empty label, not a division by zero.
  EXPECT_EQ(region_label({0.9, 3}), "+0.3 dB");
  EXPECT_EQ(region_label({-4.6, 2}), "-2.3 dB");
  EXPECT_EQ(region_label({}), "");
  // Frequencies outside the graph's 20 Hz to 20 kHz fall into the first or last region, so the
  // index stays valid for the five regions.
  EXPECT_EQ(region_of(10.0f), 0u);
  EXPECT_EQ(region_of(400.0f), 2u);
  EXPECT_EQ(region_of(25000.0f), 4u);
}

// A flat spectrum at -40 dB with a peak `excess` over its local mean at bin k, the mean kept
// exact by a dip of the same size ten bins up.
std::vector<float> peaked(std::size_t k, float excess, float base = -40.0f) {
  std::vector<float> s(1024, base);
  s[k] = base + excess;
  // The dip is written without a bounds check, so k has to stay below 1014.
  s[k + 10] = base - excess;
  return s;
}

TEST(EqGraph, ResonancesNeedMoreThanSevenDecibelsAboveTheirSurroundings) {
  // The range is half open: bin 340 is searched and bin 341 is not. At 48 kHz this runs from 6 *
  // 23.4375 = 140.6 Hz to just under 8 kHz.
  EXPECT_EQ(resonance_bins(48000.0f), (std::pair<std::size_t, std::size_t>{6, 341}));
  // The threshold is strict, so exactly 7 dB does not count while 7.1 dB does.
  EXPECT_TRUE(find_resonances(peaked(100, 7.0f), 48000.0f).empty());
  const auto found = find_resonances(peaked(100, 7.1f), 48000.0f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].hz, 100 * 48000.0f / 2048.0f, 1e-3f);
  EXPECT_NEAR(found[0].prominence, 7.1f, 1e-3f);
  EXPECT_TRUE(find_resonances(peaked(100, 10.0f, -85.0f), 48000.0f).empty());  // the peak sits at -75
  // Outside the searched bins.
  EXPECT_TRUE(find_resonances(peaked(5, 20.0f), 48000.0f).empty());
  EXPECT_TRUE(find_resonances(peaked(341, 20.0f), 48000.0f).empty());
  EXPECT_EQ(find_resonances(peaked(340, 20.0f), 48000.0f).size(), 1u);
  // A ridge two bins wide counts once, at its first bin.
  auto ridge = peaked(200, 20.0f);
  // Equal neighbours are the hard case: a test for "not lower than either side" would report both
  // bins, a test for "higher than both" neither.
  ridge[201] = ridge[200];
  EXPECT_EQ(find_resonances(ridge, 48000.0f).size(), 1u);
}

TEST(EqGraph, AtMostFourResonancesLargestFirst) {
  std::vector<float> s(1024, -40.0f);
  const std::array<std::pair<std::size_t, float>, 6> peaks{
      {{20, 9.0f}, {60, 14.0f}, {110, 11.0f}, {170, 20.0f}, {240, 10.0f}, {320, 16.0f}}};
  // There are no balancing dips here, so the prominences need not equal the listed heights. That
  // is why the checks below look at order and not at exact values.
  for (const auto& [k, d] : peaks) s[k] = -40.0f + d;
  const auto found = find_resonances(s, 48000.0f);
  ASSERT_EQ(found.size(), 4u);
  // By height the order is 20, 16, 14 and 11 dB. The 10 dB peak at bin 240 and the 9 dB peak at
  // bin 20 are left out.
  const std::array<std::size_t, 4> order{170, 320, 60, 110};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(found[i].bin, order[i]);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_GE(found[i - 1].prominence, found[i].prominence);
}

TEST(EqGraph, TameTakesTheFirstFreeBandOrTheSelectedOne) {
  std::array<float, 12> gains{};
  std::array<bool, 12> dyn{};
  gains[0] = 3.0f;  // band 1 is never a target
  EXPECT_EQ(tame_target(gains, dyn, 7), 1u);
  gains[1] = 0.06f;
  dyn[2] = true;
  // A gain counts as zero up to 0.05 dB either way. Index 1 is in use at 0.06 dB and index 2 is
  // dynamic, so index 3 is the first free one.
  gains[3] = -0.05f;
  EXPECT_EQ(tame_target(gains, dyn, 7), 3u);
  for (std::size_t i = 1; i <= 10; ++i) gains[i] = 1.0f;
  gains[11] = 0.0f;  // band 12 is never a target either
  EXPECT_EQ(tame_target(gains, dyn, 7), 7u);
  EXPECT_FLOAT_EQ(tame_range_db(10.0f), -6.0f);
  // The range is not proportional to the prominence: 10 dB gives -6, but 20 dB gives -9 rather
  // than -12, and 1 dB still gives -3.
  EXPECT_FLOAT_EQ(tame_range_db(20.0f), -9.0f);
  EXPECT_FLOAT_EQ(tame_range_db(1.0f), -3.0f);
  // The message takes the band number counted from one, while tame_target returns an index counted
  // from zero.
  EXPECT_EQ(tame_message(3150.0f, 2), "Tamed the 3150 Hz resonance with dynamic band 2.");
  EXPECT_EQ(resonance_hover({3150.4f, 12.4f, 0}),
            "Resonance at 3150 Hz (+12 dB above its surroundings) \u00b7 click to tame it with a dynamic band");
}

TEST(EqGraph, TextsAndButtons) {
  EXPECT_EQ(freq_label(50), "50");
  EXPECT_EQ(freq_label(500), "500");
  EXPECT_EQ(freq_label(1000), "1k");
  EXPECT_EQ(freq_label(10000), "10k");
  EXPECT_EQ(level_label(-12), "-12");
  EXPECT_EQ(level_label(0), "+0");
  EXPECT_EQ(level_label(6), "+6");
  EXPECT_EQ(node_hover(3, 2, "1.2k Hz"),
            "Band 3 \u00b7 High Shelf 1.2k Hz \u00b7 drag = freq/gain \u00b7 scroll = Q \u00b7 double-click = on/off");
  EXPECT_EQ(edited_name("Pop"), "Pop*");
  // Marking a name that is already marked changes nothing, so repeated edits do not pile up
  // asterisks.
  EXPECT_EQ(edited_name("Pop*"), "Pop*");
  // W = 560: buttons 43 wide, one every 47 points.
  const Geometry geo = page_geometry({100, 0, 960, 400}, 48000.0f);
  ASSERT_FLOAT_EQ(geo.w, 560.0f);
  for (std::size_t i = 0; i < 12; ++i) {
    const StoredRect r = band_button_rect(geo, i);
    // Twelve buttons with 4 points between them fill the width: (560 + 4) / 12 = 47 per step, 43
    // per button, and 11 * 47 + 43 = 560.
    EXPECT_FLOAT_EQ(r.min_x, 100.0f + 47.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(r.width(), 43.0f);
    EXPECT_FLOAT_EQ(r.min_y, 368.0f);
    EXPECT_FLOAT_EQ(r.height(), 26.0f);
  }
}

}  // namespace
}  // namespace kavo::editor::eq
