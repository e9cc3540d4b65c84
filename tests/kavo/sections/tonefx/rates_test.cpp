// Both sections at the sample rates the engine accepts: the idle path is the
// same pure delay, and everything switched on stays finite.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"
#include "rig.h"

namespace kavo::sections {
namespace {

using namespace rig;
using settings::Settings;

// Shared by the rate test and the mid-only test. Some values are meant to be awkward: a dist_tone
// of 20000 Hz is above the 8000 Hz Nyquist of the 16 kHz rate.
Settings everything_on() {
  Settings s{};
  s.tone.tone_on = s.fx.fx_on = true;
  s.tone.tone_mix = s.fx.fx_mix = 1.0f;
  s.tone.drive = 0.8f;
  s.tone.sat_kind = 3;
  s.tone.sat_kind2 = 8;
  s.tone.sat_blend = 0.5f;
  s.tone.exciter = 0.7f;
  s.tone.exc_freq = 30000.0f;  // above some rates' Nyquist: clamped
  s.tone.low_db = 3.0f;
  s.tone.presence_db = 3.0f;
  s.tone.air_db = 6.0f;
  s.tone.tilt = -4.0f;
  s.fx.dist_type = 6;
  s.fx.dist_type2 = 9;
  s.fx.dist_blend = 0.5f;
  s.fx.dist_mix = 0.8f;
  s.fx.dist_drive = 0.7f;
  s.fx.dist_tone = 20000.0f;
  s.fx.lofi = 0.4f;
  s.fx.chorus_mix = s.fx.ens_mix = s.fx.phaser_mix = 0.6f;
  s.fx.chorus_depth = s.fx.ens_depth = 1.0f;
  s.fx.chorus_rate = s.fx.ens_rate = s.fx.phaser_rate = 5.0f;
  return s;
}

TEST(ToneFxRates, IdleDelayAndLoudSettingsAtEveryRate) {
  for (float fs : {16000.0f, 44100.0f, 96000.0f, 192000.0f, 384000.0f}) {
    for (std::uint8_t os : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
      SCOPED_TRACE(::testing::Message() << fs << " Hz, os " << int(os));
      // Each section has this latency, so the pair in series delays by 32 samples, or by 48 at the
      // highest oversampling choice. It is counted in samples and does not change with the rate.
      const std::size_t delay = os == 3 ? 24 : 16;
      ToneSection tone = ToneSection::create(fs, 1);
      FxSection fx = FxSection::create(fs, 1);
      Settings idle{};
      idle.tone.tone_on = idle.fx.fx_on = true;
      idle.tone.tone_mix = idle.fx.fx_mix = 1.0f;
      idle.tone.sat_kind = idle.tone.sat_kind2 = 5;
      // These kinds leave the signal unshaped, so both sections are on and fully wet yet should
      // act as plain delays.
      idle.fx.dist_type = idle.fx.dist_type2 = 11;
      idle.tone.os_tone = idle.fx.os_fx = os;
      tone.prepare(idle.tone, idle.oversample);
      fx.prepare(idle.fx, idle.oversample);
      const auto x = ct_test::lcg_noise(300, 0.5f, kNoiseSeed);
      for (std::size_t i = 0; i < x.size(); ++i) {
        const SectionOut a = tone.tick(x[i], x[i], false, idle.tone);
        // The tone section's stereo flag is handed on with its samples, so the FX section knows
        // what kind of signal it gets.
        const SectionOut b = fx.tick(a.l, a.r, a.stereo);
        // Samples before the combined delay have no matching input, and the unsigned index would
        // wrap below zero for them.
        if (i >= 2 * delay) { ASSERT_NEAR(b.l, x[i - 2 * delay], 1e-5f) << i; }
      }

      // The same two sections go on without a reset, so the change from idle to loud settings is
      // covered as well as the settings themselves.
      Settings s = everything_on();
      s.tone.os_tone = s.fx.os_fx = os;
      const auto v = vowel(4000, fs);
      float peak = 0.0f;
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (i % 64 == 0) {
          tone.prepare(s.tone, s.oversample);
          fx.prepare(s.fx, s.oversample);
        }
        const SectionOut a = tone.tick(v[i], v[i], false, s.tone);
        const SectionOut b = fx.tick(a.l, a.r, a.stereo);
        ASSERT_TRUE(std::isfinite(b.l) && std::isfinite(b.r)) << i;
        peak = std::max(peak, std::max(std::fabs(b.l), std::fabs(b.r)));
      }
      EXPECT_LT(peak, 20.0f);
      // The lower bound catches a section that stays finite only because it has gone silent.
      EXPECT_GT(peak, 0.01f);
    }
  }
}

// Only the mid is shaped: a pure side signal passes the tone section
// delayed and untouched, whatever the saturation.
TEST(ToneFxRates, ToneShapesTheMidOnly) {
  ToneSection t = ToneSection::create(kFs, 0);
  Settings s = everything_on();
  s.tone.os_tone = 2;
  const auto x = vowel(3000);
  std::vector<float> neg(x.size());
  // With r = -l the mid is (l + r) / 2 = 0 and the side carries the whole signal, so the shaping
  // has nothing to work on.
  for (std::size_t i = 0; i < x.size(); ++i) neg[i] = -x[i];
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i % 64 == 0) t.prepare(s.tone, s.oversample);
    const SectionOut o = t.tick(x[i], neg[i], true, s.tone);
    if (i >= 16) {
      ASSERT_NEAR(o.l, x[i - 16], 1e-6f) << i;
      ASSERT_NEAR(o.r, -x[i - 16], 1e-6f) << i;
    }
  }
}

}  // namespace
}  // namespace kavo::sections
