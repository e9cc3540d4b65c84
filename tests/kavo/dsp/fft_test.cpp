/*
 * Checks the FFT tables and the in-place transform that uses them. fft_plan either returns a plan
 * or an error text, so a caller has to test the result before using it; fft_run then overwrites
 * separate real and imaginary arrays of the plan's size. Known signals fix the scaling and the
 * sign of the kernel, and a round trip shows that forward and inverse undo each other up to a
 * factor of n.
 */
#include "kavo/dsp/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kavo::dsp {
namespace {

// Two address bits are reversed, so 1 and 2 swap while 0 and 3 stay. The tables hold n/2 entries,
// one for each angle 2 pi k / n in the first half turn.
TEST(FftPlan, SizeFourTables) {
  const auto p = fft_plan(4);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->n, 4u);
  EXPECT_EQ(p->bit_rev, (std::vector<std::uint32_t>{0, 2, 1, 3}));
  ASSERT_EQ(p->cos_table.size(), 2u);
  ASSERT_EQ(p->sin_table.size(), 2u);
  EXPECT_EQ(p->cos_table[0], 1.0f);
  // Compared with the same float expression and not with 0, because the rounded quarter turn has a
  // cosine that is tiny but not zero.
  EXPECT_EQ(p->cos_table[1], std::cos(6.2831855f / 4.0f));
  EXPECT_EQ(p->sin_table[0], 0.0f);
  EXPECT_FLOAT_EQ(p->sin_table[1], 1.0f);
}

TEST(FftPlan, BitReversalOfEight) {
  const auto p = fft_plan(8);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->bit_rev, (std::vector<std::uint32_t>{0, 4, 2, 6, 1, 5, 3, 7}));
}

TEST(FftPlan, KeptPlansMatchFreshOnesOnEitherSideOfTheKeptSizes) {
  // Asked again, a size gives an equal copy; above the kept sizes a plan is made each time.
  for (std::uint64_t n : {8ull, 4096ull, 65536ull, 131072ull}) {
    const auto first = fft_plan(n).value();
    auto again = fft_plan(n).value();
    EXPECT_EQ(first.bit_rev, again.bit_rev) << n;
    EXPECT_EQ(first.cos_table, again.cos_table) << n;
    EXPECT_EQ(first.sin_table, again.sin_table) << n;
    // Reversing index 1 moves its single set bit to the top, which is n / 2 for any power of two.
    EXPECT_EQ(again.bit_rev[1], n / 2) << n;
    EXPECT_EQ(again.cos_table[n / 4], std::cos(static_cast<float>(n / 4) * 6.2831855f / static_cast<float>(n))) << n;
    // A caller's copy is its own: changing it leaves the next caller's plan alone.
    again.bit_rev[1] = 0;
    EXPECT_EQ(fft_plan(n).value().bit_rev[1], n / 2) << n;
  }
}

// A size must be a power of two and at least 4, so 1 and 2 are refused as well. The error has to
// name the refused size.
TEST(FftPlan, RefusesBadSizesWithoutStopping) {
  for (std::uint64_t n : {0ull, 1ull, 2ull, 3ull, 6ull, 12ull, 1000ull}) {
    const auto p = fft_plan(n);
    ASSERT_FALSE(p.has_value()) << n;
    EXPECT_NE(p.error().find(std::to_string(n)), std::string::npos) << p.error();
  }
}

// An impulse spreads evenly, giving 1 in each bin, and a constant 1 collects into bin 0 as n. Both
// show that the forward transform does no scaling.
TEST(FftRun, ImpulseAndConstant) {
  const std::size_t n = 16;
  const auto p = fft_plan(n).value();
  std::vector<float> re(n, 0.0f), im(n, 0.0f);
  re[0] = 1.0f;
  fft_run(p, re.data(), im.data(), false);
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_NEAR(re[k], 1.0f, 1e-6f) << k;
    EXPECT_NEAR(im[k], 0.0f, 1e-6f) << k;
  }
  std::fill(re.begin(), re.end(), 1.0f);
  std::fill(im.begin(), im.end(), 0.0f);
  fft_run(p, re.data(), im.data(), false);
  EXPECT_NEAR(re[0], float(n), 1e-5f);
  for (std::size_t k = 1; k < n; ++k) {
    EXPECT_NEAR(re[k], 0.0f, 1e-5f) << k;
    EXPECT_NEAR(im[k], 0.0f, 1e-5f) << k;
  }
}

TEST(FftRun, RoundTripIsUnscaled) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (std::size_t n : {4u, 64u, 4096u}) {
    const auto p = fft_plan(n).value();
    std::vector<float> re(n), im(n);
    for (auto& v : re) v = u(rng);
    for (auto& v : im) v = u(rng);
    // The transform works in place, so the input is copied first. Neither direction scales, and
    // the caller has to divide by n after a round trip.
    const auto re0 = re, im0 = im;
    fft_run(p, re.data(), im.data(), false);
    fft_run(p, re.data(), im.data(), true);
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_NEAR(re[i] / float(n), re0[i], 1e-5f) << "n " << n << " i " << i;
      ASSERT_NEAR(im[i] / float(n), im0[i], 1e-5f) << "n " << n << " i " << i;
    }
  }
}

TEST(FftRun, SineLandsInItsBinWithForwardSign) {
  const std::size_t n = 256, bin = 19;
  const auto p = fft_plan(n).value();
  std::vector<float> re(n), im(n, 0.0f);
  for (std::size_t j = 0; j < n; ++j) re[j] = float(std::cos(2.0 * M_PI * double(bin * j) / double(n)));
  // A complex exponential e^(+i w j) has all its energy at +bin under the e^(-i) forward kernel.
  std::vector<float> cre(n), cim(n);
  for (std::size_t j = 0; j < n; ++j) {
    cre[j] = float(std::cos(2.0 * M_PI * double(bin * j) / double(n)));
    cim[j] = float(std::sin(2.0 * M_PI * double(bin * j) / double(n)));
  }
  fft_run(p, re.data(), im.data(), false);
  fft_run(p, cre.data(), cim.data(), false);
  for (std::size_t k = 0; k < n; ++k) {
    const float mag = std::hypot(re[k], im[k]);
    // The cosine makes 19 whole turns in 256 samples, so nothing leaks into other bins. Being
    // real, it splits into two halves of 128, at bins 19 and 237.
    const float want = (k == bin || k == n - bin) ? float(n) / 2.0f : 0.0f;
    EXPECT_NEAR(mag, want, 1e-3f) << k;
    EXPECT_NEAR(std::hypot(cre[k], cim[k]), k == bin ? float(n) : 0.0f, 1e-3f) << k;
  }
}

// A default plan has no tables to index, so the run must return before it touches the arrays.
TEST(FftRun, EmptyPlanLeavesDataAlone) {
  FftPlan empty;
  float re[4] = {1, 2, 3, 4}, im[4] = {};
  fft_run(empty, re, im, false);
  EXPECT_EQ(re[1], 2.0f);
}

}  // namespace
}  // namespace kavo::dsp
