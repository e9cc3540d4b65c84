/*
 * Checks ToneSection from outside: prepare takes the settings at a block start, tick takes a
 * sample pair together with the same settings, and the output is compared with the delayed input
 * or with a value worked out from the shaping curve. The mid runs through saturation, exciter and
 * filters while the side is only delayed, so the tests depend on delay() to line them up. An
 * oversampled path starts when it is needed, warms up unheard, fades in, and is held for a while
 * after its last use. That state lasts until reset, so comparisons use new sections or reset
 * first.
 */
#include "kavo/sections/tonefx/tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/dsp/dynamics.h"
#include "rig.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections {
namespace {

using namespace rig;
using settings::Settings;

// Tone on, fully wet, nothing shaped and every filter flat.
Settings flat_tone() {
  Settings s{};
  s.tone.tone_on = true;
  s.tone.tone_mix = 1.0f;
  // Kind 5 shapes nothing, and it is set in both slots so that the blend has nothing to bring in
  // either.
  s.tone.sat_kind = 5;
  s.tone.sat_kind2 = 5;
  s.tone.sat_blend = 0.0f;
  s.tone.drive = 0.0f;
  s.tone.exciter = 0.0f;
  s.tone.exc_freq = 4000.0f;
  s.tone.os_tone = 2;
  return s;
}

struct Trace {
  std::vector<float> l, r, dry_l, dry_r;
};

// Runs a mono or stereo signal through, calling prepare at each block start.
Trace run(ToneSection& t, const Settings& s, const std::vector<float>& l, const std::vector<float>* r = nullptr,
          std::size_t block = 64) {
  Trace o;
  // The index starts at 0, so each call begins with a prepare, and later blocks repeat it with the
  // same settings. The section itself carries over from one call to the next.
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i % block == 0) t.prepare(s.tone, s.oversample);
    // The tone section's tick reads settings as well, so it must get the ones prepare was given.
    const SectionOut y = t.tick(l[i], r ? (*r)[i] : l[i], r != nullptr, s.tone);
    o.l.push_back(y.l);
    o.r.push_back(y.r);
    o.dry_l.push_back(y.dry_l);
    o.dry_r.push_back(y.dry_r);
  }
  return o;
}

TEST(ToneSection, NothingShapedIsAPureDelayOfTheModesLatency) {
  struct Case {
    unsigned mode;
    std::uint8_t os_tone;
    bool oversample;
    bool on;
    std::size_t delay;
  };
  // The delay depends on mode and os_tone, not on whether the section is on. Modes 3 and 4 have
  // none, even in the row that asks for 4x and sets the oversample flag.
  const Case cases[] = {
      {0, 2, false, true, 16}, {0, 0, false, true, 16},  {0, 0, true, true, 16}, {1, 1, false, false, 16},
      {0, 3, false, true, 24}, {2, 3, false, false, 24}, {3, 3, true, true, 0},  {4, 2, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " os_tone " << int(c.os_tone) << " on " << c.on);
    ToneSection t = ToneSection::create(kFs, c.mode);
    Settings s = flat_tone();
    s.tone.tone_on = c.on;
    s.tone.os_tone = c.os_tone;
    s.oversample = c.oversample;
    const auto x = vowel(2000);
    const Trace o = run(t, s, x);
    EXPECT_EQ(t.delay(), c.delay);
    EXPECT_LT(max_diff_lagged(o.l, x, c.delay, 0), 1e-5f);
    // The dry output is held to a tighter limit than the wet one, since it has nothing but the
    // delay to go through.
    EXPECT_LT(max_diff_lagged(o.dry_l, x, c.delay, 0), 1e-7f);
    EXPECT_EQ(o.l, o.r);
  }
}

TEST(ToneSection, StereoSideIsDelayedWithTheMid) {
  for (unsigned mode : {0u, 3u}) {
    for (bool on : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << " on " << on);
      ToneSection t = ToneSection::create(kFs, mode);
      const auto l = vowel(1500);
      // The right channel is unrelated to the left, so both mid and side carry signal. If one were
      // delayed more than the other, neither channel would come back as it went in.
      const auto r = ct_test::lcg_noise(1500, 0.2f, kNoiseSeed);
      Settings s = flat_tone();
      s.tone.tone_on = on;
      const Trace o = run(t, s, l, &r);
      const std::size_t d = t.delay();
      EXPECT_LT(max_diff_lagged(o.l, l, d, 0), 1e-5f);
      EXPECT_LT(max_diff_lagged(o.r, r, d, 0), 1e-5f);
      EXPECT_LT(max_diff_lagged(o.dry_l, l, d, 0), 1e-6f);
      EXPECT_LT(max_diff_lagged(o.dry_r, r, d, 0), 1e-6f);
    }
  }
}

// The saturated path and the dry path it blends with must line up to the
// sample, or a partial mix combs.
TEST(ToneSection, SaturatedPathIsAlignedWithTheDryPath) {
  struct Case {
    std::uint8_t os_tone;
    bool oversample;
    std::size_t delay;
  };
  for (const Case c : {Case{1, false, 16}, Case{2, false, 16}, Case{0, true, 16}, Case{3, false, 24}}) {
    SCOPED_TRACE(int(c.os_tone));
    ToneSection t = ToneSection::create(kFs, 0);
    Settings s = flat_tone();
    s.tone.os_tone = c.os_tone;
    s.oversample = c.oversample;
    // The clipper is linear for this 0.01 sine, so the expected output is the input times one
    // constant and any misalignment stands out.
    s.tone.sat_kind = dsp::kSatHardClip;  // linear at low level: out = k * in
    s.tone.drive = 0.5f;
    s.tone.tone_mix = 0.5f;
    const auto x = ct_test::sine_f32(3000.0f, 0.01f, 6000, kFs);
    const Trace o = run(t, s, x);
    EXPECT_EQ(t.delay(), c.delay);
    // The curve's gain is measured at a small input and mixed half and half with the dry signal. A
    // curve gain of 3, for example, would give k = 1 + 0.5 * 2 = 2.
    const float k = 1.0f + 0.5f * (dsp::saturation_curve(dsp::kSatHardClip, 0.001f, 0.5f) / 0.001f - 1.0f);
    std::vector<float> want(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) want[i] = k * x[i];
    EXPECT_LT(max_diff_lagged(o.l, want, c.delay, 3000), 2e-4f);
    // A period of the 3000 Hz sine is 16 samples, so one sample of shift changes it by up to 2 *
    // sin(pi / 16), about 0.39 of its amplitude. For k = 1 that is about 0.0039, well over this
    // limit and far above the 0.0002 allowed at the right lag.
    EXPECT_GT(max_diff_lagged(o.l, want, c.delay + 1, 3000), 2e-3f);
    EXPECT_GT(max_diff_lagged(o.l, want, c.delay - 1, 3000), 2e-3f);
  }
}

TEST(ToneSection, BlendRules) {
  using dsp::saturation_curve;
  const float x = 0.3f, d = 0.7f;
  struct Case {
    std::uint64_t a, b;
    float blend;
    float want;
  };
  // Cut to 32 bits this would be 2. The row that uses it expects the input back unchanged, so the
  // full number has to be compared.
  const std::uint64_t far = (std::uint64_t{1} << 32) + 2;  // must not wrap into kind 2
  // Kind 5 and unknown kinds count as off: with one kind left it is used at full strength and the
  // blend is ignored, and with none left the input passes. With two real kinds, a blend close to 0
  // or 1 snaps to one of them. A plain mix would fail there: at 0.0005, curves 0.1 apart would
  // already be 0.00005 off, against a tolerance of 0.000001.
  const Case cases[] = {
      {5, 5, 0.5f, x},
      {3, 5, 0.5f, saturation_curve(3, x, d)},
      {5, 2, 0.5f, saturation_curve(2, x, d)},
      {5, 12, 0.5f, x},
      {5, far, 0.5f, x},
      {1, 12, 0.5f, saturation_curve(1, x, d)},
      {4, 4, 0.5f, saturation_curve(4, x, d)},
      {0, 9, 0.0005f, saturation_curve(0, x, d)},
      {0, 9, 0.9995f, saturation_curve(9, x, d)},
      {0, 9, -3.0f, saturation_curve(0, x, d)},
      {0, 9, 0.25f, 0.75f * saturation_curve(0, x, d) + 0.25f * saturation_curve(9, x, d)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tone_saturation_blend(c.a, c.b, c.blend, d, x), c.want, 1e-6f) << c.a << " " << c.b << " " << c.blend;
  }
}

TEST(ToneSection, BlendEndsSoundLikeOneKind) {
  struct Case {
    float blend;
    std::uint64_t alone;
  };
  for (const Case c : {Case{0.0005f, 0}, Case{0.9995f, 9}}) {
    ToneSection a = ToneSection::create(kFs, 0), b = ToneSection::create(kFs, 0);
    Settings mixed = flat_tone();
    mixed.tone.drive = 0.6f;
    mixed.tone.sat_kind = 0;
    mixed.tone.sat_kind2 = 9;
    mixed.tone.sat_blend = c.blend;
    Settings single = mixed;
    single.tone.sat_kind = c.alone;
    // With the second slot off the blend no longer matters, so this section runs one kind alone.
    // The blended one must give the same floats, path warm-up included.
    single.tone.sat_kind2 = 5;
    const auto x = vowel(3000);
    EXPECT_EQ(run(a, mixed, x).l, run(b, single, x).l) << c.blend;
  }
}

TEST(ToneSection, TrackingModesHaveNoDelayAndShapeAtOnce) {
  ToneSection t = ToneSection::create(kFs, 3);
  Settings s = flat_tone();
  // This asks for 4x, yet mode 3 has to ignore it: no delay and no oversampled path, even at full
  // drive.
  s.tone.os_tone = 3;
  s.tone.drive = 1.0f;
  s.tone.sat_kind = dsp::kSatHardClip;
  t.prepare(s.tone, s.oversample);
  EXPECT_EQ(t.delay(), 0u);
  const SectionOut o = t.tick(0.9f, 0.9f, false, s.tone);
  // The DC blocker lets the first sample's shaping through all but a sliver.
  const float sat = dsp::saturation_curve(dsp::kSatHardClip, 0.9f, 1.0f);
  const float c = std::exp(-6.2831853f * 10.0f / kFs);
  // The blocker acts on what the shaping adds, sat - 0.9, and not on the input. With a 10 Hz
  // corner at 48 kHz, 1 - c is about 0.0013, so about 0.13 percent of that difference is missing
  // from the first sample.
  EXPECT_NEAR(o.l, sat - (1.0f - c) * (sat - 0.9f), 1e-5f);
  EXPECT_FALSE(t.path_active());
}

TEST(ToneSection, DriveUpWarmsUpThenFadesIn) {
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s = flat_tone();
  const auto x = vowel(12000);
  std::size_t i = 0;
  // The section idles long enough for its delay line to hold real signal before the drive goes up.
  for (; i < 1000; ++i) {
    if (i % 64 == 0) t.prepare(s.tone, s.oversample);
    t.tick(x[i], x[i], false, s.tone);
  }
  EXPECT_FALSE(t.path_active());
  s.tone.drive = 0.8f;
  s.tone.sat_kind = dsp::kSatTube;
  // The new drive takes effect at this prepare, so the tick counts below start from here.
  t.prepare(s.tone, s.oversample);
  std::vector<float> fades;
  for (std::size_t k = 0; k < 200; ++k, ++i) {
    const SectionOut o = t.tick(x[i], x[i], false, s.tone);
    fades.push_back(t.path_fade());
    if (k < 37) {
      EXPECT_NEAR(o.l, x[i - 16], 1e-5f) << k;  // the warm-up is silent
    }
  }
  EXPECT_EQ(fades[36], 0.0f);
  // The first audible tick is already one step into the fade. With steps of 1/128 the fade is
  // still short of 1 at tick 163 and gets there at tick 164.
  EXPECT_NEAR(fades[37], 1.0f / 128.0f, 1e-7f);
  EXPECT_LT(fades[37 + 126], 1.0f);
  EXPECT_EQ(fades[37 + 127], 1.0f);

  // Drive back to 0: the path holds for 8192 samples, then fades out in 128.
  s.tone.drive = 0.0f;
  t.prepare(s.tone, s.oversample);
  std::size_t held = 0;
  // The limit keeps a path that does not stop from hanging the test. No further prepare is needed:
  // the ticks alone count down the hold and the fade.
  while (t.path_active() && held < 20000) {
    t.tick(x[i % x.size()], 0.0f, false, s.tone);
    ++i;
    ++held;
  }
  EXPECT_EQ(held, 8192u + 128u);
}

TEST(ToneSection, TiltAndShelvesReachTheirGains) {
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s = flat_tone();
  s.tone.tilt = 6.0f;
  s.tone.low_db = 4.0f;
  s.tone.presence_db = -5.0f;
  s.tone.air_db = 3.0f;
  t.prepare(s.tone, s.oversample);
  // Reads a filter's gain straight from its coefficients. The filters are checked right after
  // prepare without a single tick, so prepare has to set the final gains itself.
  auto db = [&](const dsp::Biquad& f, double hz) { return 20.0 * std::log10(dsp::biquad_magnitude(f, kFs, hz)); };
  const auto& tilt = t.tilt_filters();
  // The tilt is two filters in series, so their gains in dB add up. A tilt of 6 dB is split
  // evenly: 3 dB down at the bottom and 3 dB up at the top.
  EXPECT_NEAR(db(tilt[0], 20.0) + db(tilt[1], 20.0), -3.0, 0.15);
  EXPECT_NEAR(db(tilt[0], 20000.0) + db(tilt[1], 20000.0), 3.0, 0.15);
  EXPECT_NEAR(db(t.low_shelf(), 20.0), 4.0, 0.1);
  EXPECT_NEAR(db(t.presence(), 3800.0), -5.0, 0.01);
  EXPECT_NEAR(db(t.presence(), 100.0), 0.0, 0.05);
  // This point is just under the 24000 Hz Nyquist, where the air shelf is close to its full gain,
  // hence the wider tolerance.
  EXPECT_NEAR(db(t.air(), 23000.0), 3.0, 0.3);

  // A tilt under 0.01 dB is skipped: the output is the flat delay.
  s = flat_tone();
  s.tone.tilt = 0.005f;
  ToneSection u = ToneSection::create(kFs, 0);
  const auto x = ct_test::lcg_noise(800, 0.3f, kNoiseSeed);
  EXPECT_LT(max_diff_lagged(run(u, s, x).l, x, 16, 0), 1e-5f);
}

TEST(ToneSection, ExciterAddsToTheHighsOnly) {
  auto added = [](float hz) {
    ToneSection t = ToneSection::create(kFs, 0);
    Settings s = flat_tone();
    s.tone.exciter = 1.0f;
    s.tone.exc_freq = 4000.0f;
    const auto x = ct_test::sine_f32(hz, 0.3f, 8000, kFs);
    const Trace o = run(t, s, x);
    std::vector<float> d(x.size(), 0.0f);
    // The delayed input is subtracted, which leaves just what the exciter added. The first 16
    // entries stay 0 because no input has come through yet.
    for (std::size_t i = 16; i < x.size(); ++i) d[i] = o.l[i] - x[i - 16];
    return rms(d, 4000) / rms(x, 4000);
  };
  // Small signals see a boost of the band above the corner.
  const double low = added(100.0f), high = added(9000.0f);
  // Above the 4000 Hz corner the added part must be stronger than the input itself, and at least
  // ten times what is added at 100 Hz.
  EXPECT_GT(high, 1.0);
  EXPECT_GT(high, 10.0 * low);
}

TEST(ToneSection, MixZeroGivesTheDelayedDry) {
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s = flat_tone();
  // The shaping is turned up hard so that any of it leaking past a mix of 0 would be far over the
  // limit.
  s.tone.drive = 1.0f;
  s.tone.sat_kind = dsp::kSatFuzz;
  s.tone.exciter = 1.0f;
  s.tone.low_db = 6.0f;
  s.tone.tone_mix = 0.0f;
  const auto x = vowel(4000);
  EXPECT_LT(max_diff_lagged(run(t, s, x).l, x, 16, 0), 1e-6f);
}

TEST(ToneSection, OutputStaysFiniteForBrokenInput) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 3e38f, -1e30f};
  for (unsigned mode : {0u, 3u}) {
    for (std::uint8_t os : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
      ToneSection t = ToneSection::create(kFs, mode);
      Settings s = flat_tone();
      s.tone.os_tone = os;
      s.tone.drive = 1.0f;
      s.tone.sat_kind = 6;
      s.tone.sat_kind2 = 10;
      s.tone.sat_blend = 0.4f;
      s.tone.exciter = 1.0f;
      s.tone.low_db = 12.0f;
      s.tone.air_db = 12.0f;
      s.tone.tilt = 6.0f;
      auto x = vowel(3000);
      // The bad values land at samples 100 to 128, seven apart, and the rest of the signal stays
      // normal so that recovery can be seen.
      for (std::size_t i = 0; i < 5; ++i) x[100 + 7 * i] = bad[i];
      const Trace o = run(t, s, x, &x);
      for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_TRUE(std::isfinite(o.l[i]) && std::isfinite(o.r[i])) << i;
        ASSERT_TRUE(std::isfinite(o.dry_l[i]) && std::isfinite(o.dry_r[i])) << i;
      }
      // By the last sample the bad input is 2871 samples back, so a filter that kept a huge value
      // from it would be caught here.
      EXPECT_LT(std::fabs(o.l.back()), 100.0f);
    }
  }
  // Settings that are not numbers are read as neutral values.
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s = flat_tone();
  s.tone.drive = s.tone.exciter = s.tone.exc_freq = s.tone.tilt = s.tone.low_db = s.tone.tone_mix =
      std::numeric_limits<float>::quiet_NaN();
  for (float v : run(t, s, vowel(500)).l) ASSERT_TRUE(std::isfinite(v));
}

TEST(ToneSection, BlockSizeDoesNotChangeTheSound) {
  Settings s = flat_tone();
  s.tone.drive = 0.7f;
  s.tone.sat_kind = 1;
  s.tone.sat_kind2 = 7;
  s.tone.sat_blend = 0.3f;
  s.tone.exciter = 0.5f;
  s.tone.tilt = -3.0f;
  s.tone.presence_db = 2.0f;
  s.tone.tone_mix = 0.8f;
  for (std::uint8_t os : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
    s.tone.os_tone = os;
    const auto l = vowel(3000);
    const auto r = ct_test::lcg_noise(3000, 0.1f, kNoiseSeed);
    ToneSection a = ToneSection::create(kFs, 0);
    // One prepare covers the whole reference run. Repeating it with the same settings, even before
    // each sample, must give identical floats, so it may not restart the path's warm-up or fade or
    // clear a filter.
    const Trace ref = run(a, s, l, &r, 3000);
    for (std::size_t block : {1u, 7u, 64u, 480u}) {
      ToneSection b = ToneSection::create(kFs, 0);
      const Trace o = run(b, s, l, &r, block);
      EXPECT_EQ(o.l, ref.l) << block;
      EXPECT_EQ(o.r, ref.r) << block;
    }
  }
}

TEST(ToneSection, ResetForgetsEverything) {
  Settings s = flat_tone();
  s.tone.drive = 0.9f;
  s.tone.sat_kind = 2;
  s.tone.exciter = 0.4f;
  const auto x = vowel(2000);
  ToneSection a = ToneSection::create(kFs, 0);
  const Trace first = run(a, s, x);
  // Loud noise leaves the filters full and the oversampled path running. Reset must bring the path
  // back to idle as well, since the first run began with a silent warm-up and the last one has to
  // match it exactly.
  run(a, s, ct_test::lcg_noise(3000, 0.5f, kNoiseSeed));
  a.reset();
  EXPECT_EQ(run(a, s, x).l, first.l);
}

TEST(ToneSection, MetersTakeInputAndOutputPeaks) {
  ToneSection t = ToneSection::create(kFs, 3);
  Settings s = flat_tone();
  s.tone.low_db = 6.0f;
  run(t, s, ct_test::sine_f32(50.0f, 0.5f, 4800, kFs));
  const TonePeaks p = t.take_peaks();
  EXPECT_NEAR(p.in, 0.5f, 1e-3f);
  // The input peak is taken before the low shelf and the output peak after it. At 50 Hz the 6 dB
  // boost is nearly complete, so 0.5 becomes about 0.5 * 1.995 = 0.998.
  EXPECT_NEAR(p.out, 0.5f * std::pow(10.0f, 6.0f / 20.0f), 0.05f);
  // Taking the peaks clears them, so the next read starts from 0.
  EXPECT_EQ(t.take_peaks().in, 0.0f);
}

// A stretch run through the section must leave what its ticks leave, at
// rest and shaping, in an oversampling mode and in one without latency.
TEST(ToneSection, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    unsigned mode;
    void (*set)(settings::ToneSettings&);
  };
  const Case cases[] = {
      {"off", 0, [](settings::ToneSettings& t) { t.tone_on = false; }},
      {"on and flat", 0, [](settings::ToneSettings&) {}},
      {"driven with a shelf", 0,
       [](settings::ToneSettings& t) {
         t.drive = 0.6f;
         t.sat_kind = 1;
         t.low_db = 3.0f;
       }},
      {"off, tracking mode", 3, [](settings::ToneSettings& t) { t.tone_on = false; }},
  };
  for (const Case& c : cases) {
    Settings s{};
    s.tone.tone_on = true;
    s.tone.tone_mix = 1.0f;
    s.tone.exc_freq = 3000.0f;
    c.set(s.tone);
    const unsigned mode = c.mode;
    // The helper gets a function that makes sections instead of a finished one, so every section
    // it asks for is new and in the same mode. An empty string means that no difference was found.
    EXPECT_EQ(stretch_test::stretch_vs_ticks<ToneSection>([mode] { return ToneSection::create(48000.0f, mode); }, s),
              "")
        << c.name;
  }
}
}  // namespace
}  // namespace kavo::sections
