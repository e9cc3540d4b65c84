/*
 * Tests the 2x oversampler, the saturation and distortion stages built around it, and the two-head
 * pitch shifter. A sample enters through os_upsample2, which yields an even and an odd sample at
 * the doubled rate, and os_down2 turns that pair back into one output. Both calls keep filter
 * history in the same object, so they must run in strict sample order. Several tests depend on a
 * latency of 16 samples, which a saturation stage keeps even with oversampling off. Aliasing and
 * pitch are measured on spectra, after the start-up samples have been thrown away.
 */
#include "kavo/dsp/oversampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "kavo/dsp/fft.h"

namespace kavo::dsp {
namespace {

constexpr float kFs = 48000.0f;

TEST(OsTaps, Design) {
  const auto h = design_os_taps();
  EXPECT_NEAR(std::accumulate(h.begin(), h.end(), 0.0), 1.0, 1e-6);
  EXPECT_NEAR(h[16], 0.45003f, 2e-5f);
  EXPECT_EQ(*std::max_element(h.begin(), h.end()), h[16]);
  EXPECT_NEAR(h[0], 0.0f, 1e-7f);
  EXPECT_NEAR(h[32], 0.0f, 1e-7f);
  // Mirror symmetry makes the filter linear phase, with a delay of 16 samples at the doubled rate.
  // Passing it once up and once down costs 32 of those, which is 16 at the base rate.
  for (std::size_t k = 0; k < 33; ++k) EXPECT_FLOAT_EQ(h[k], h[32 - k]) << k;

  const auto o = new_oversampler2x();
  // Each half of the taps alone produces every second upsampled sample, so both halves need nearly
  // the same sum. A larger gap would turn a constant input into an alternating ripple at the
  // doubled rate.
  const double even = 2.0 * std::accumulate(o.even_taps.begin(), o.even_taps.end(), 0.0);
  const double odd = 2.0 * std::accumulate(o.odd_taps.begin(), o.odd_taps.end(), 0.0);
  EXPECT_NEAR(even, 1.000035, 5e-6);
  EXPECT_NEAR(odd, 0.999965, 5e-6);
  // 33 taps split into 17 even and 16 odd ones, so the last odd slot is padding and has to be
  // zero.
  EXPECT_EQ(o.odd_taps[16], 0.0f);
}

// A 2x stage with nothing inside: up, then down.
float round_trip(Oversampler2x& o, float x) {
  // The taps sum to 1 over both halves, so one half alone passes only about 0.5. Doubling the
  // input makes up for that.
  const auto [e, od] = os_upsample2(o, 2.0f * x);
  return os_down2(o, e, od);
}

TEST(Oversampler, ConstantSettlesAtOne) {
  auto o = new_oversampler2x();
  float y = 0.0f;
  for (int i = 0; i < 100; ++i) y = round_trip(o, 1.0f);
  EXPECT_NEAR(y, 1.0f, 1e-5f);
}

TEST(Oversampler, ImpulseCentredSixteenLater) {
  for (bool through_distortion_stage : {false, true}) {
    auto o = new_oversampler2x();
    // The voicing filters are designed for twice the sample rate because they belong inside the
    // oversampled part.
    auto t = new_fx_voicing_filters(2.0f * kFs);
    std::vector<float> out;
    for (int i = 0; i < 40; ++i) {
      const float x = i == 0 ? 1.0f : 0.0f;
      out.push_back(through_distortion_stage ? os_distortion_tick(o, false, t, kDistTube, kDistOff, 0, 0.5f, 8000, 1, x)
                                             : round_trip(o, x));
    }
    const auto peak = std::max_element(out.begin(), out.end()) - out.begin();
    // The plain round trip and the distortion stage must peak at the same sample, so one latency
    // figure serves both.
    EXPECT_EQ(peak, std::ptrdiff_t(kOsLatency2x));
    EXPECT_NEAR(out[15], out[17], 1e-6f);  // symmetric around a whole sample
  }
}

// The block forms must give what the per-sample calls give, to the bit, and
// leave the rings so that either form can carry on: lengths below, at and
// across the internal pass size, odd tails, and a non-finite sample that has
// to travel through both filters as it would one sample at a time.
TEST(Oversampler, BlockFormsMatchPerSampleCalls) {
  std::vector<float> in(2000);
  std::uint32_t seed = 12345;
  for (auto& v : in) {
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits of the seed map to the range from -2 up to, but not including, 2. The
    // unsigned wrap of the generator makes the sequence the same on every run.
    v = 2.0f * (float(seed >> 8) / 8388608.0f - 1.0f);
  }
  // Index 700 falls inside the 257-sample block, which covers 593 to 849, so the block code itself
  // has to carry the NaN and not just the single calls between blocks.
  in[700] = std::numeric_limits<float>::quiet_NaN();
  auto ref = new_oversampler2x();
  auto blk = new_oversampler2x();
  std::size_t at = 0;
  for (const std::size_t len : {1u, 3u, 4u, 17u, 33u, 255u, 256u, 257u, 600u, 5u}) {
    ASSERT_LE(at + len, in.size());
    // Between the blocks a few per-sample calls on the block-form state.
    for (int k = 0; k < 3; ++k, ++at) {
      const auto a = os_upsample2(ref, in[at]);
      const auto b = os_upsample2(blk, in[at]);
      // Scaling the two streams differently makes a swap of even and odd visible, which equal
      // treatment could hide.
      const float ya = os_down2(ref, 0.5f * a.even, -a.odd);
      const float yb = os_down2(blk, 0.5f * b.even, -b.odd);
      // Bytes are compared because NaN never equals itself, and because == would accept -0 in
      // place of +0.
      ASSERT_EQ(std::memcmp(&ya, &yb, sizeof ya), 0) << at;
    }
    std::vector<float> even(len), odd(len), out(len);
    // Here the whole run is upsampled before any of it goes down, while ref alternates between the
    // two for each sample. The results can agree only if the up and down histories do not affect
    // each other.
    os_upsample2_block(blk, in.data() + at, even.data(), odd.data(), len);
    for (auto& v : even) v *= 0.5f;
    for (auto& v : odd) v = -v;
    os_down2_block(blk, even.data(), odd.data(), out.data(), len);
    for (std::size_t j = 0; j < len; ++j) {
      const auto a = os_upsample2(ref, in[at + j]);
      const float e = 0.5f * a.even, o = -a.odd;
      ASSERT_EQ(std::memcmp(&e, &even[j], sizeof e), 0) << "even at " << at + j;
      ASSERT_EQ(std::memcmp(&o, &odd[j], sizeof o), 0) << "odd at " << at + j;
      const float y = os_down2(ref, e, o);
      ASSERT_EQ(std::memcmp(&y, &out[j], sizeof y), 0) << "down at " << at + j;
    }
    at += len;
  }
}

// Correlates with a sine and a cosine and takes the hypotenuse, so the unknown delay of the signal
// does not matter. The factor 2 / N turns the sums into a peak amplitude. This is accurate when
// the measured span holds whole cycles, as the callers' 48000 samples do for frequencies in whole
// hertz.
double sine_level(const std::vector<float>& y, double freq, std::size_t from) {
  double sc = 0.0, cc = 0.0;
  for (std::size_t n = from; n < y.size(); ++n) {
    const double ph = 2.0 * M_PI * freq * double(n) / double(kFs);
    sc += y[n] * std::sin(ph);
    cc += y[n] * std::cos(ph);
  }
  return 2.0 * std::hypot(sc, cc) / double(y.size() - from);
}

TEST(Oversampler, RoundTripKeepsLevel) {
  for (double f : {100.0, 1000.0, 5000.0, 10000.0}) {
    auto o = new_oversampler2x();
    std::vector<float> y;
    // The 64 extra samples let both filters fill up and are left out of the measurement.
    for (int n = 0; n < 48000 + 64; ++n) y.push_back(round_trip(o, float(std::sin(2.0 * M_PI * f * n / kFs))));
    const double db = 20.0 * std::log10(sine_level(y, f, 64));
    EXPECT_NEAR(db, 0.0, 0.05) << f;
  }
  // The 33-tap design starts to roll off in the top octave.
  auto o = new_oversampler2x();
  std::vector<float> y;
  for (int n = 0; n < 48000 + 64; ++n) y.push_back(round_trip(o, float(std::sin(2.0 * M_PI * 18000.0 * n / kFs))));
  const double db18 = 20.0 * std::log10(sine_level(y, 18000.0, 64));
  std::printf("2x round trip at 18 kHz: %.2f dB\n", db18);
  EXPECT_GT(db18, -3.0);
}

TEST(SaturationStage, PlainPathDelaysSixteen) {
  OsSaturationStage st;
  std::vector<float> in, out;
  for (int i = 0; i < 64; ++i) {
    // The ramp gives each sample its own value, so a delay that is off by one cannot pass.
    in.push_back(0.02f * float(i + 1));
    out.push_back(os_saturation_tick(st, false, true, 0.7f, kSatWarm, kSatOff, 0.0f, in.back()));
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(out[std::size_t(i)], 0.0f) << i;
  // Exact equality holds because nothing is filtered with oversampling off: the stage only applies
  // the curve and delays.
  for (std::size_t i = 16; i < out.size(); ++i) EXPECT_EQ(out[i], saturation_curve(kSatWarm, in[i - 16], 0.7f)) << i;
}

TEST(SaturationStage, KindSelection) {
  // Kinds 5, 12 and 13 count as none here, and the other kind then takes over in full whatever the
  // blend is. With no kind left the input passes unchanged. A blend within 0.0005 of either end
  // uses that end's curve alone.
  struct {
    unsigned a, b;
    float blend;
    int uses;  // -1 none, else the kind alone; 99 a real blend
  } cases[] = {
      {5, 2, 0.5f, 2},    {5, 5, 0.5f, -1}, {3, 5, 0.5f, 3},    {3, 12, 0.5f, 3},   {12, 4, 0.5f, 4},
      {12, 13, 0.5f, -1}, {3, 3, 0.5f, 3},  {3, 7, 0.0005f, 3}, {3, 7, 0.9995f, 7}, {3, 7, 0.5f, 99},
  };
  for (const auto& c : cases)
    for (float x : {-0.8f, 0.05f, 0.6f}) {
      const float got = saturate_blend(c.a, c.b, c.blend, 0.8f, x);
      float want;
      if (c.uses < 0)
        want = x;
      else if (c.uses == 99)
        want = 0.5f * saturation_curve(c.b, x, 0.8f) + 0.5f * saturation_curve(c.a, x, 0.8f);
      else
        want = saturation_curve(unsigned(c.uses), x, 0.8f);
      EXPECT_EQ(got, want) << c.a << "/" << c.b << " blend " << c.blend;
    }
}

// How far below the fundamental the strongest folded-back partial of a hard-
// driven 10 kHz sine lies.  The tone sits exactly on an FFT bin so no window
// is needed and every bin that is not a true harmonic is alias.
double alias_db(int factor) {
  // Bin 853 shares no factor with 4096, so folded harmonics land between the true ones. The third,
  // at 2559, folds to 4096 - 2559 = 1537, while the only real harmonics below 2048 are 853 and
  // 1706.
  const std::size_t n = 4096, bin = 853;  // 9996 Hz at 48 kHz
  const float drive = 1.0f;
  OsSaturationStage inner, plain;
  auto outer = new_oversampler2x();
  auto one = [&](float x) -> float {
    if (factor == 1) return os_saturation_tick(plain, false, true, drive, kSatHardClip, kSatOff, 0, x);
    if (factor == 2) return os_saturation_tick(plain, true, true, drive, kSatHardClip, kSatOff, 0, x);
    const auto [e, o] = os_upsample2(outer, 2.0f * x);
    // The inner stage has memory, so the even sample must go through it before the odd one. Two 2x
    // stages, one inside the other, make the 4x case.
    const float se = os_saturation_tick(inner, true, true, drive, kSatHardClip, kSatOff, 0, e);
    return os_down2(outer, se, os_saturation_tick(inner, true, true, drive, kSatHardClip, kSatOff, 0, o));
  };
  std::vector<float> re(n), im(n, 0.0f);
  const std::size_t skip = 512;
  // The sine repeats every n samples, so the n kept after the skip still hold exactly 853 cycles.
  for (std::size_t i = 0; i < skip + n; ++i) {
    const float x = 0.9f * float(std::sin(2.0 * M_PI * double(bin) * double(i) / double(n)));
    const float y = one(x);
    if (i >= skip) re[i - skip] = y;
  }
  const auto plan = fft_plan(n).value();
  fft_run(plan, re.data(), im.data(), false);
  auto mag = [&](std::size_t k) { return std::hypot(double(re[k]), double(im[k])); };
  double worst = 0.0;
  for (std::size_t k = 1; k < n / 2; ++k)
    if (k % bin != 0) worst = std::max(worst, mag(k));
  return 20.0 * std::log10(worst / mag(bin));
}

TEST(SaturationStage, OversamplingPushesAliasesDown) {
  const double off = alias_db(1), x2 = alias_db(2), x4 = alias_db(4);
  std::printf("strongest alias of a hard-clipped 10 kHz sine: off %.1f dB, 2x %.1f dB, 4x %.1f dB\n", off, x2, x4);
  ::testing::Test::RecordProperty("alias_off_db", std::to_string(off));
  ::testing::Test::RecordProperty("alias_2x_db", std::to_string(x2));
  ::testing::Test::RecordProperty("alias_4x_db", std::to_string(x4));
  EXPECT_LT(x2, off - 6.0);
  EXPECT_LT(x4, x2 - 6.0);
}

TEST(PitchShifter, RatioOneIsAFixedDelay) {
  auto p = new_pitch_shifter(kFs, 45.0f);
  EXPECT_FLOAT_EQ(p.window, 2160.0f);
  EXPECT_EQ(p.ring.size(), 2u * 2160u + 8u);
  std::vector<float> in, out;
  for (int i = 0; i < 4000; ++i) {
    // The slow ramp keeps the signal from repeating, so a delay wrong by a whole sine period would
    // not match.
    in.push_back(std::sin(0.01f * float(i)) + 0.001f * float(i));
    out.push_back(pitch_shift_tick(p, in.back(), 1.0f));
  }
  // At ratio 1 the heads stand still half a window behind the input, plus one sample: 1081 for a
  // window of 2160.
  const std::size_t delay = 2160 / 2 + 1;
  for (std::size_t i = delay; i < in.size(); i += 97) EXPECT_NEAR(out[i], in[i - delay], 1e-5f) << i;
  EXPECT_EQ(p.phase, 0.0f);
}

TEST(PitchShifter, PhaseWrapsOncePerWindowAtAnOctaveUp) {
  auto p = new_pitch_shifter(kFs, 45.0f);
  int wraps = 0;
  float last = p.phase;
  for (int i = 0; i < 21600; ++i) {
    pitch_shift_tick(p, 0.0f, 2.0f);
    // The phase falls when shifting up, so an increase marks a wrap. It moves |1 - 2| / 2160 per
    // sample, which makes 10 wraps in 21600 samples.
    if (p.phase > last) ++wraps;
    last = p.phase;
    ASSERT_GE(p.phase, 0.0f);
    ASSERT_LT(p.phase, 1.0f);
  }
  EXPECT_NEAR(wraps, 10, 1);
}

TEST(PitchShifter, ShiftsASineByTheRatio) {
  for (float ratio : {2.0f, 0.5f, 1.5f}) {
    auto p = new_pitch_shifter(kFs, 40.0f);
    const std::size_t n = 16384, bin = 300;  // 878.9 Hz
    std::vector<float> re(n), im(n, 0.0f);
    // The first 4096 samples are dropped, a little more than two windows of 1920.
    for (std::size_t i = 0; i < 4096 + n; ++i) {
      const float y = pitch_shift_tick(p, float(std::sin(2.0 * M_PI * double(bin) * double(i) / double(n))), ratio);
      // The shifted output need not repeat within the frame, so a Hann window keeps leakage from
      // blurring the peak.
      if (i >= 4096) re[i - 4096] = y * float(0.5 - 0.5 * std::cos(2.0 * M_PI * double(i - 4096) / double(n)));
    }
    fft_run(fft_plan(n).value(), re.data(), im.data(), false);
    std::size_t best = 1;
    for (std::size_t k = 1; k < n / 2; ++k)
      if (std::hypot(re[k], im[k]) > std::hypot(re[best], im[best])) best = k;
    // The crossfade between the two heads adds sidebands |1 - ratio|*fs/W
    // (25 Hz, 8.5 bins, at an octave) around the shifted tone.
    EXPECT_NEAR(double(best), double(bin) * ratio, 10.0) << ratio;
  }
}

TEST(PitchShifter, DamagedWindowAndRatio) {
  // A window of zero length must still leave a usable ring, and a NaN ratio must not reach the
  // output.
  auto p = new_pitch_shifter(kFs, 0.0f);
  EXPECT_GE(p.ring.size(), 8u);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(pitch_shift_tick(p, 1.0f, NAN)));
  auto q = new_pitch_shifter(kFs, NAN);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(pitch_shift_tick(q, 1.0f, 3.0f)));
}

}  // namespace
}  // namespace kavo::dsp
