/*
 * Checks the linear-phase EQ by comparing its output, sample by sample, with a delayed copy of the
 * input, with the magnitude of a biquad, or with a second instance. Bands go in through set_bands,
 * samples through tick, and a band change takes effect by a crossfade that starts on a block
 * boundary. Most tests therefore place their events by kLinearHop and read the result
 * kLinearLatency samples later. Exact comparisons are used where two paths must do the same
 * arithmetic, and small tolerances where a convolution is compared with a formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "eq_fixture.h"
#include "kavo/sections/eq/linear_eq.h"

namespace kavo::sections::eq {
namespace {

using testing::kFs;

// Streams x through the section from whatever state it is in, without a reset, so two calls in a
// row act as one longer signal. The dry output of tick is stored when a vector is passed and
// dropped otherwise.
std::vector<float> run(LinearEq& lin, const std::vector<float>& x, std::vector<float>* dry = nullptr) {
  std::vector<float> y(x.size());
  if (dry) dry->resize(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    float d = 0.0f;
    y[i] = lin.tick(x[i], d);
    if (dry) (*dry)[i] = d;
  }
  return y;
}

dsp::Band bell(float freq, float gain, float q) { return dsp::Band{true, dsp::kBandBell, freq, gain, q, false, 0, 0}; }

TEST(LinearEq, AllBandsOffIsTheInputDelayedBy3072) {
  LinearEq lin(kFs);
  const std::vector<float> x = ct_test::lcg_noise(4 * kLinearHop + 500, 0.5f);
  std::vector<float> dry;
  const std::vector<float> y = run(lin, x, &dry);
  // The flat kernel's centre tap carries a Hann window value taken half a step past the window's
  // middle, so it is just under 1: 0.5 + 0.5 * cos(pi * 0.5 / 1024) is about 0.9999994. The wet
  // signal is scaled by it.
  const float centre = 0.5f - 0.5f * std::cos(2.0f * 3.14159265f * 1024.5f / 2048.0f);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const float want = i >= kLinearLatency ? x[i - kLinearLatency] : 0.0f;
    // The dry path must be a pure delay, so it is compared exactly, including the zeros before the
    // latency has passed. The wet path goes through the convolution and gets a rounding tolerance.
    ASSERT_EQ(dry[i], want) << i;
    ASSERT_NEAR(y[i], want * centre, 2e-5f) << i;
  }
}

TEST(LinearEq, BellMatchesTheBiquadMagnitudeWithZeroPhase) {
  LinearEq lin(kFs);
  BandSet set = default_linear_bands();
  set[3] = bell(1000.0f, 6.0f, 1.0f);
  lin.set_bands(set);
  // Two blocks of silence: the new kernel is designed and faded in.
  std::vector<float> x(6 * kLinearHop, 0.0f);
  const std::size_t i0 = 2 * kLinearHop + 100;
  x[i0] = 1.0f;
  const std::vector<float> y = run(lin, x);
  const std::size_t c = i0 + kLinearLatency;  // the centre tap
  // Mirror symmetry around the centre tap is what gives zero phase once the latency is taken out.
  // The tap at c - 1024 has no partner, so k stops at 1023.
  for (std::size_t k = 1; k < 1024; ++k) ASSERT_NEAR(y[c + k], y[c - k], 1e-5f) << k;

  dsp::Biquad ref;
  dsp::set_eq_band(ref, set[3], kFs);
  // Bins of the 4096-point design grid.
  for (std::size_t bin : {2u, 9u, 43u, 85u, 128u, 256u, 683u, 1500u}) {
    const double f = static_cast<double>(bin) * kFs / 4096.0;
    std::complex<double> acc{};
    // A direct Fourier sum over the 2048 taps. Time is counted from the centre tap, which removes
    // the latency, so the phase itself should come out as 0.
    for (int k = -1024; k < 1024; ++k) {
      const double ph = -2.0 * 3.14159265358979 * f * k / kFs;
      acc += static_cast<double>(y[c - 1024 + static_cast<std::size_t>(k + 1024)]) * std::polar(1.0, ph);
    }
    const double want_db = 20.0 * std::log10(dsp::biquad_magnitude(ref, kFs, f));
    EXPECT_NEAR(20.0 * std::log10(std::abs(acc)), want_db, 0.05) << f;
    EXPECT_NEAR(std::arg(acc), 0.0, 0.01) << f;
  }
}

TEST(LinearEq, SummedLevelIsClampedAndDcComesFromOneHertz) {
  LinearEq lin(kFs);
  BandSet boost = default_linear_bands();
  // Levels of the bands add up in dB: three bells of 18 dB ask for 54 dB, and the design stops at
  // 30 dB.
  for (std::size_t k = 0; k < 3; ++k) boost[k] = bell(1000.0f, 18.0f, 1.0f);
  EXPECT_FLOAT_EQ(lin.design_level_db(boost, 85), 30.0f);  // 54 dB asked for

  BandSet cut = default_linear_bands();
  for (auto& b : cut) b = dsp::Band{true, dsp::kBandLowCut, 2000.0f, 0.0f, 0.707f, false, 0, 0};
  // Low cuts at 2000 Hz on all bands push the lowest bins far below the floor, so the level rests
  // on the lower clamp.
  EXPECT_FLOAT_EQ(lin.design_level_db(cut, 1), -90.0f);

  BandSet one = default_linear_bands();
  one[0] = dsp::Band{true, dsp::kBandLowCut, 20.0f, 0.0f, 0.707f, false, 0, 0};
  dsp::Biquad ref;
  dsp::set_eq_band(ref, one[0], kFs);
  const double at_1hz = 20.0 * std::log10(dsp::biquad_magnitude(ref, kFs, 1.0));
  // Makes sure the 1 Hz level lies above the -90 dB floor. Otherwise the next line could match
  // through the clamp instead of through the 1 Hz rule that stands in for a low cut's zero gain at
  // DC.
  EXPECT_GT(at_1hz, -90.0);
  EXPECT_NEAR(lin.design_level_db(one, 0), at_1hz, 0.01);
}

TEST(LinearEq, ChangeMidBlockCrossfadesOverTheNextBlock) {
  BandSet old_set = default_linear_bands();
  old_set[0] = bell(500.0f, -6.0f, 1.0f);
  BandSet new_set = default_linear_bands();
  new_set[5] = bell(3000.0f, 9.0f, 2.0f);
  BandSet between = default_linear_bands();
  between[2] = bell(200.0f, 12.0f, 1.0f);

  const std::vector<float> x = testing::vowel(8 * kLinearHop);
  // Two instances hold the old and the new bands throughout and serve as references. The third
  // switches once inside block 3, and the fourth switches twice within that same block.
  LinearEq a(kFs), b(kFs), c(kFs), twice(kFs);
  a.set_bands(old_set);
  b.set_bands(new_set);
  c.set_bands(old_set);
  twice.set_bands(old_set);
  const std::size_t change = 3 * kLinearHop + 700;  // inside block 3
  std::vector<float> ya(x.size()), yb(x.size()), yc(x.size()), yt(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i == change) {
      c.set_bands(new_set);
      twice.set_bands(between);
    }
    // The second change arrives before the block ends, so the bands set in between must never be
    // heard: the fade has to go straight from the old set to the new one.
    if (i == change + 500) twice.set_bands(new_set);
    float d = 0.0f;
    ya[i] = a.tick(x[i], d);
    yb[i] = b.tick(x[i], d);
    yc[i] = c.tick(x[i], d);
    yt[i] = twice.tick(x[i], d);
  }
  const std::size_t fade = 4 * kLinearHop;
  // The first two blocks are left out because the references themselves are still fading in from
  // the flat kernel there.
  for (std::size_t i = 2 * kLinearHop; i < x.size(); ++i) {
    float want = ya[i];
    if (i >= fade + kLinearHop) {
      want = yb[i];
    } else if (i >= fade) {
      // The half-sample offset centres the ramp on the block: it runs from 0.5 / kLinearHop to 1 -
      // 0.5 / kLinearHop and never reaches 0 or 1 inside the fade.
      const float t = (static_cast<float>(i - fade) + 0.5f) / static_cast<float>(kLinearHop);
      want = ya[i] + t * (yb[i] - ya[i]);
    }
    ASSERT_NEAR(yc[i], want, 2e-5f) << i;
    ASSERT_NEAR(yt[i], yc[i], 1e-6f) << i;
  }
  EXPECT_TRUE(same_bands(c.designed_bands(), new_set));
}

TEST(LinearEq, ClearBuffersStartsFromSilenceAndKeepsTheKernel) {
  LinearEq lin(kFs);
  BandSet set = default_linear_bands();
  set[0] = bell(2000.0f, 6.0f, 1.0f);
  lin.set_bands(set);
  run(lin, ct_test::lcg_noise(5000, 0.5f));
  lin.clear_buffers();
  EXPECT_EQ(lin.block_position(), 0u);
  // Runs past the full latency, so noise left in the input history or in a pending output block
  // would have time to come out.
  const std::vector<float> y = run(lin, std::vector<float>(kLinearLatency + 10, 0.0f));
  for (float v : y) ASSERT_EQ(v, 0.0f);
  EXPECT_TRUE(same_bands(lin.designed_bands(), set));
}

TEST(LinearEq, ResetGoesBackToTheFlatKernel) {
  LinearEq lin(kFs);
  BandSet set = default_linear_bands();
  set[0] = bell(2000.0f, 6.0f, 1.0f);
  lin.set_bands(set);
  run(lin, ct_test::lcg_noise(5000, 0.5f));
  lin.reset();
  LinearEq fresh(kFs);
  const std::vector<float> x = ct_test::lcg_noise(3 * kLinearHop + 50, 0.3f, 7);
  // Compared bit for bit with a new instance, so neither old samples nor the old bell may leave a
  // trace.
  EXPECT_EQ(run(lin, x), run(fresh, x));
}

// The flat kernel is designed when the section first runs, not when it is built: the output
// must be bit for bit what a kernel designed up front gives, whether the bands stay, change
// before the first block (faded in from the flat kernel) or change after a reset.
TEST(LinearEq, FlatKernelDesignedOnFirstUseMatchesOneDesignedUpFront) {
  struct Case {
    const char* name;
    bool change_bands;
    bool reset_first;
  };
  const Case cases[] = {
      {"flat", false, false}, {"change before first block", true, false}, {"change after reset", true, true}};
  BandSet set = default_linear_bands();
  set[2] = bell(700.0f, -4.0f, 2.0f);
  const std::vector<float> x = ct_test::lcg_noise(4 * kLinearHop + 30, 0.4f, 11);
  for (const Case& c : cases) {
    LinearEq lazy(kFs), eager(kFs);
    if (c.reset_first) {
      // Both instances get the same history before the reset, so the one difference left between
      // them is when the flat kernel is designed.
      for (LinearEq* l : {&lazy, &eager}) {
        l->set_bands(set);
        run(*l, ct_test::lcg_noise(kLinearHop + 10, 0.2f, 3));
        l->reset();
      }
    }
    // Designs the flat kernel now for one instance; the other has to do it by itself when its
    // first sample arrives.
    eager.design(default_linear_bands(), false);
    if (c.change_bands) {
      lazy.set_bands(set);
      eager.set_bands(set);
    }
    EXPECT_EQ(run(lazy, x), run(eager, x)) << c.name;
  }
}

}  // namespace
}  // namespace kavo::sections::eq
