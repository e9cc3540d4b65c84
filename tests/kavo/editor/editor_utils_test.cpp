/*
 * Tests helper computations of the editor: a caseless name order, an in-place Fourier transform,
 * the list of EQ bands read from a parameter set, and the mapping from a frequency to a horizontal
 * position. Each test feeds one helper with inputs whose answer can be worked out by hand, and no
 * state is shared between tests. The transform overwrites the caller's arrays, so they are filled
 * again before a second call.
 */
#include "kavo/editor/editor_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <limits>
#include <string_view>
#include <vector>

#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

TEST(CaselessOrder, LowerCasedThenRaw) {
  EXPECT_EQ(caseless_order("abc", "ABD"), std::strong_ordering::less);
  // Both lower-case to "abc", so the raw bytes decide: 'A' is 0x41 and 'a' is 0x61. The tie-break
  // keeps names that differ only in case distinct.
  EXPECT_EQ(caseless_order("Abc", "abc"), std::strong_ordering::less);
  std::vector<std::string_view> names = {"beta", "Alpha", "alpha"};
  std::ranges::stable_sort(names, [](auto a, auto b) { return caseless_order(a, b) < 0; });
  EXPECT_EQ(names, (std::vector<std::string_view>{"Alpha", "alpha", "beta"}));
  // Unicode lower-casing decides before the raw bytes do: a final capital sigma becomes the
  // final form, and a dotted capital I keeps its dot as a combining mark.
  EXPECT_EQ(caseless_order("οδοΣ", "ΟΔΟσ"), std::strong_ordering::less);
  // The lower-cased form is "i" followed by a combining dot whose first UTF-8 byte is 0xCC, which
  // sorts after 'z' at 0x7A.
  EXPECT_EQ(caseless_order("İ", "iz"), std::strong_ordering::greater);
}

TEST(FftInPlace, ImpulseAndConstant) {
  std::array<float, 8> re{1, 0, 0, 0, 0, 0, 0, 0};
  std::array<float, 8> im{};
  fft_in_place(re, im);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_FLOAT_EQ(re[k], 1.0f) << k;
    EXPECT_FLOAT_EQ(im[k], 0.0f) << k;
  }
  re.fill(1.0f);
  im.fill(0.0f);
  fft_in_place(re, im);
  // The forward transform is not scaled by the length, so eight ones add up to 8 in bin 0.
  EXPECT_FLOAT_EQ(re[0], 8.0f);
  for (std::size_t k = 1; k < 8; ++k) {
    EXPECT_NEAR(re[k], 0.0f, 1e-6f) << k;
    EXPECT_NEAR(im[k], 0.0f, 1e-6f) << k;
  }
}

TEST(FftInPlace, SineLandsInItsBin) {
  constexpr std::size_t n = 64;
  std::vector<float> re(n), im(n);
  for (std::size_t i = 0; i < n; ++i) re[i] = std::cos(6.2831855f * 5.0f * static_cast<float>(i) / n);
  fft_in_place(re, im);
  // A real cosine with five cycles splits evenly between bin 5 and its mirror 64 - 5 = 59, each
  // with 64 / 2 = 32.
  EXPECT_NEAR(re[5], n / 2.0f, 1e-3f);
  EXPECT_NEAR(re[n - 5], n / 2.0f, 1e-3f);
  EXPECT_NEAR(std::hypot(re[6], im[6]), 0.0f, 1e-3f);
}

TEST(FftInPlace, LengthsItCannotTakeChangeNothing) {
  for (std::size_t n : {0u, 1u, 3u, 6u, 12u}) {
    SCOPED_TRACE(n);
    // Guard cells past the length catch a write beyond it.
    std::vector<float> re(n + 4), im(n + 4);
    // Distinct values in every cell make a mere reordering visible too.
    for (std::size_t i = 0; i < re.size(); ++i) {
      re[i] = static_cast<float>(i + 1);
      im[i] = -static_cast<float>(i);
    }
    const std::vector<float> re0 = re, im0 = im;
    fft_in_place(std::span(re).first(n), std::span(im).first(n));
    EXPECT_EQ(re, re0);
    EXPECT_EQ(im, im0);
  }
  // An imaginary array shorter than the real one is refused too.
  std::vector<float> re(8, 1.0f), im(4, 0.0f);
  fft_in_place(re, im);
  EXPECT_EQ(re, std::vector<float>(8, 1.0f));
}

TEST(EqBandList, BandsOfTheRange) {
  auto p = params::build_params();
  p->find("f_3")->set_plain(250.0);
  p->find("g_4")->set_plain(-3.0);
  p->find("on_4")->set_plain(1.0);
  p->find("t_4")->set_plain(2.0);
  p->find("q_3")->set_plain(2.0);
  std::array<float, 12> offsets{};
  offsets[3] = 1.5f;
  // The range is zero-based and excludes its end while the ids count from one, so 2 to 4 covers
  // "_3" and "_4". Offsets use the zero-based index: offsets[3] goes to band 4, giving -3 + 1.5 =
  // -1.5.
  const auto bands = eq_band_list(*p, 2, 4, offsets);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_FLOAT_EQ(bands[0].freq, 250.0f);
  EXPECT_FLOAT_EQ(bands[0].q, 2.0f);
  EXPECT_FLOAT_EQ(bands[1].gain, -1.5f);
  EXPECT_TRUE(bands[1].on);
  EXPECT_EQ(bands[1].kind, 2u);
  for (const dsp::Band& b : bands) {
    EXPECT_EQ(b.dyn_thr, -30.0f);
    EXPECT_EQ(b.dyn_range, -6.0f);
    EXPECT_FALSE(b.dyn_on);
  }
  EXPECT_EQ(eq_band_list(*p, 10, 40).size(), 2u);  // bounded by the 12 bands
  EXPECT_TRUE(eq_band_list(*p, 5, 5).empty());
  EXPECT_TRUE(eq_band_list(*p, 6, 2).empty());
}

TEST(FreqToX, LogarithmicAxis) {
  const float left = 100.0f, right = 700.0f, lo = kEqPlotLowHz, hi = kEqPlotHighHz;
  const FreqAxis freq_to_x(left, right, lo, hi);
  const auto fraction = [&](float hz) { return (freq_to_x(hz) - left) / (right - left); };
  // The fraction is log(f / 20) / log(20000 / 20). For 200 Hz that is 1 / 3, and 10 Hz gives
  // -0.10034, as the axis does not clamp values outside its ends.
  EXPECT_NEAR(fraction(100.0f), 0.23299f, 1e-5f);
  EXPECT_NEAR(fraction(1000.0f), 0.56632f, 1e-5f);
  EXPECT_NEAR(fraction(8000.0f), 0.86735f, 1e-5f);
  EXPECT_NEAR(fraction(10.0f), -0.10034f, 1e-5f);
  EXPECT_NEAR(fraction(40000.0f), 1.10034f, 1e-5f);
  EXPECT_NEAR(fraction(200.0f), 1.0f / 3.0f, 1e-5f);
  EXPECT_EQ(freq_to_x(20.0f), left);
  EXPECT_NEAR(freq_to_x(20000.0f), right, 1e-4f);
  EXPECT_EQ(freq_to_x(0.0f), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(freq_to_x(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(freq_to_x(-5.0f)));
  EXPECT_EQ(freq_to_x(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());

  const float edge = 40.0f;
  // An axis of no width maps frequencies inside and outside its range to the same edge.
  const FreqAxis flat(edge, edge, lo, hi);
  EXPECT_EQ(flat(1000.0f), edge);
  EXPECT_EQ(flat(5.0f), edge);

  const ct_test::AllocationWindow window;
  float sum = 0.0f;
  for (int i = 1; i < 100; ++i) sum += freq_to_x(static_cast<float>(i) * 100.0f);
  EXPECT_EQ(window.count(), 0u);
  EXPECT_GT(sum, 0.0f);
}

}  // namespace
}  // namespace kavo::editor
