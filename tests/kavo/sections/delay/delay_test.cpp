/*
 * Drives the delay section sample by sample through a small chain and compares the wet with
 * worked-out arrival times, levels and glides. The later tests run two copies of the section side
 * by side, one by plain ticks and one by a shortcut (resting, the chain's tick, stretches, the off
 * walk), and mostly demand exact equality, because a shortcut may not change the sound or the
 * state left behind. The duck and the stereo width live outside the section and are passed into
 * its tick, so tests that compare or reset state have to handle them as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "fixture.h"
#include "tests/kavo/sections/space/off_walk_rig.h"
#include "tests/kavo/sections/space/rest_rig.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections::delay {
namespace {

using testing::Chain;
using testing::echo_only;
using testing::kFs;
using testing::taps_only;

// One entry per sample: l and r are each side's output with the voice subtracted, sum is the
// section's own delay_wet field, which should equal l plus r.
struct Wet {
  std::vector<float> l, r, sum;
};

// The wet part (output minus the voice) of an impulse at sample 0.
Wet impulse(Chain& c, const settings::Settings& s, std::size_t n, double bpm = 120.0) {
  // Warming comes before the impulse, so index 0 of the result is the impulse itself and an index
  // can be read directly as a delay in samples.
  Wet w;
  c.warm(s, bpm);
  for (std::size_t i = 0; i < n; ++i) {
    const float x = i == 0 ? 1.0f : 0.0f;
    const space::SpacePair o = c.tick(x, s, bpm);
    w.l.push_back(o.l - x);
    w.r.push_back(o.r - x);
    w.sum.push_back(c.last.delay_wet);
  }
  return w;
}

// The strict comparison keeps the earliest of equal peaks. An empty vector gives 0, so callers
// need at least one sample before they index with the result.
std::size_t argmax_abs(const std::vector<float>& v) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (std::fabs(v[i]) > std::fabs(v[best])) best = i;
  return best;
}

TEST(DelayEchoTime, DivisionsAndMilliseconds) {
  struct Case {
    const char* name;
    std::uint64_t div;
    bool ms_mode;
    float ms;
    float bpm;
    float seconds;
  };
  // Index 0 is a fixed 95 ms at either tempo. The others follow the beat: a bar at 120 BPM is 4 x
  // 0.5 = 2 s, while at 30 BPM it would be 8 s and is held to 4 s. A dotted quarter at 100 BPM is
  // 0.6 x 1.5 = 0.9 s. Indices above 19 act as 19, and milliseconds stay within 1 to 4000.
  const Case cases[] = {
      {"slap at 120", 0, false, 0.0f, 120.0f, 0.095f},   {"slap at 30", 0, false, 0.0f, 30.0f, 0.095f},
      {"1 bar at 120", 19, false, 0.0f, 120.0f, 2.0f},   {"1 bar at 30 limited", 19, false, 0.0f, 30.0f, 4.0f},
      {"index above 19", 40, false, 0.0f, 120.0f, 2.0f}, {"1/8T at 120", 10, false, 0.0f, 120.0f, 1.0f / 6.0f},
      {"1/4D at 100", 15, false, 0.0f, 100.0f, 0.9f},    {"ms 0 uses 1 ms", 14, true, 0.0f, 120.0f, 0.001f},
      {"ms 350", 14, true, 350.0f, 120.0f, 0.35f},       {"ms 9000 limited", 14, true, 9000.0f, 120.0f, 4.0f},
  };
  for (const Case& c : cases) {
    settings::Settings s = echo_only();
    s.delay.delay_div = c.div;
    s.delay.echo_ms_mode = c.ms_mode;
    s.delay.echo_ms = c.ms;
    EXPECT_NEAR(echo_time_seconds(s.delay, c.bpm), c.seconds, 1e-6f) << c.name;
  }
}

TEST(DelaySection, EchoArrivesAtTheDivisionAtTheEffectsTempo) {
  struct Case {
    double bpm;
    std::uint64_t div;
    std::size_t at;  // samples: delay plus one
  };
  // Division 8 is a sixteenth, 0.125 s or 6000 samples at 120 BPM. The last two cases show the
  // tempo limits: 10 BPM gives 24000 samples, which is 30 BPM, and 1000 BPM gives 2400, which is
  // 300 BPM. The slap is 0.095 x 48000 = 4560 samples.
  for (const Case c : {Case{120.0, 8, 6001}, Case{120.0, 0, 4561}, Case{10.0, 8, 24001}, Case{1000.0, 8, 2401}}) {
    settings::Settings s = echo_only();
    s.delay.delay_div = c.div;
    Chain ch;
    const Wet w = impulse(ch, s, c.at + 100, c.bpm);
    EXPECT_EQ(argmax_abs(w.l), c.at) << c.bpm << " " << c.div;
    // The echo tone at its top corner (0.49 fs) still takes a little.
    EXPECT_NEAR(w.l[c.at], 1.0f - ch.d.echo().tone_c_l, 1e-4f);
    EXPECT_FLOAT_EQ(w.sum[c.at], w.l[c.at] + w.r[c.at]);
    // The peak belongs to the last tick alone. The run ends 99 samples after the echo, so a peak
    // held from the echo would be far too large here.
    EXPECT_FLOAT_EQ(ch.d.peak(), std::max(std::fabs(w.l.back()), std::fabs(w.r.back())));
  }
}

// Feedback is capped below one so that the repeats die away. Both runs should end up with the same
// factor, hence the exact comparison rather than a tolerance.
TEST(DelaySection, FeedbackOfOneIsUsedAsNinetyFivePercent) {
  settings::Settings s = echo_only();
  s.delay.delay_div = 8;  // 6000 samples at 120 BPM
  s.delay.delay_fb = 1.0f;
  // Above half the sample rate, so the tone sits at its top corner and takes little from each
  // repeat. The 30000 samples leave room for several repeats, where a different feedback would
  // show more with each pass.
  s.delay.delay_tone = 30000.0f;
  Chain a;
  const Wet w = impulse(a, s, 30000);
  settings::Settings s95 = s;
  s95.delay.delay_fb = 0.95f;
  Chain b;
  const Wet w95 = impulse(b, s95, 30000);
  for (std::size_t i = 0; i < w.l.size(); ++i) ASSERT_EQ(w.l[i], w95.l[i]) << i;
}

TEST(DelaySection, TapsArriveAtTheirTimesWithLevelAndPan) {
  settings::Settings s = taps_only();
  s.delay.taps[0] = {true, 0.25f, 0.5f, -1.0f, 30000.0f};  // 1500 samples at 120 BPM, hard left
  s.delay.taps[3] = {true, 0.5f, 0.8f, 1.0f, 30000.0f};    // 3000 samples, hard right
  s.delay.taps[4] = {false, 3.0f, 1.0f, 0.0f, 30000.0f};   // off
  s.delay.taps[5] = {true, 4.0f, 1e-4f, 0.0f, 30000.0f};   // below the level floor
  Chain c;
  const Wet w = impulse(c, s, 7000);
  // The tap ring is pushed before it is read: a tap of D samples sounds at D.
  EXPECT_NEAR(w.l[1500], 0.5f * (1.0f - c.d.tap(0).coeff), 1e-3f);
  // Hard left must leave nothing on the right, and the tap at 3000 checks the mirror image.
  EXPECT_NEAR(w.r[1500], 0.0f, 1e-6f);
  EXPECT_NEAR(w.r[3000], 0.8f * (1.0f - c.d.tap(3).coeff), 1e-3f);
  EXPECT_NEAR(w.l[3000], 0.0f, 1e-6f);
  // Taps do not feed back, so after both have sounded once the wet stays silent.
  for (std::size_t i = 4000; i < 7000; ++i) ASSERT_NEAR(w.l[i] + w.r[i], 0.0f, 1e-3f) << i;
  // If active, these two would sound at 18000 and 24000 samples, beyond the end of the run. Their
  // delay is checked instead: it stays 0 for a tap that is off or too quiet to be used.
  EXPECT_EQ(c.d.tap(4).delay, 0.0f);
  EXPECT_EQ(c.d.tap(5).delay, 0.0f);
}

// A tap's first time is taken at once, since there is no earlier one to glide from. Later changes
// cover 0.0007 of the remaining distance per sample.
TEST(DelaySection, TapTimesAreLimitedAndGlideAfterTheFirstValue) {
  settings::Settings s = taps_only();
  s.delay.taps[0] = {true, 64.0f, 1.0f, 0.0f, 30000.0f};  // 32 s at 30 BPM
  s.delay.taps[1] = {true, 0.0f, 1.0f, 0.0f, 30000.0f};
  Chain c;
  c.tick(0.0f, s, 30.0);
  // The longest tap is 8.4 s, or 403200 samples, and the shortest is 4 samples, even when the
  // setting asks for 0.
  EXPECT_FLOAT_EQ(c.d.tap(0).delay, 8.4f * kFs);
  EXPECT_FLOAT_EQ(c.d.tap(1).delay, 4.0f);
  s.delay.taps[1].sixteenths = 1.0f;  // 24000 samples at 30 BPM
  c.tick(0.0f, s, 30.0);
  // One step of the glide: 4 + 23996 x 0.0007 is about 20.8 samples, still far from the 24000
  // asked for.
  EXPECT_NEAR(c.d.tap(1).delay, 4.0f + (24000.0f - 4.0f) * 0.0007f, 1e-3f);
}

TEST(DelaySection, ThrowModeFadesTheInputWhileTheLineRingsOn) {
  settings::Settings s = echo_only();
  s.delay.delay_div = 8;
  s.delay.delay_fb = 0.8f;
  s.delay.throw_mode = true;
  s.delay.throw_ = true;
  Chain c;
  // The gain closes 0.003 of the gap per sample, so after 4000 samples only about 0.000006 is
  // missing from full.
  for (int i = 0; i < 4000; ++i) c.tick(0.0f, s);
  const float g = c.d.throw_gain();
  EXPECT_GT(g, 0.99f);
  s.delay.throw_ = false;
  c.tick(0.0f, s);
  EXPECT_NEAR(c.d.throw_gain(), g - g * 0.003f, 1e-6f);
  // A loud voice after the throw ended barely enters; echoes already in the
  // line keep ringing.
  settings::Settings on = s;
  // The second chain gets its throw opened with silence first, so the 100 loud samples that follow
  // enter the line at nearly full gain.
  on.delay.throw_ = true;
  Chain d;
  for (int i = 0; i < 4000; ++i) d.tick(0.0f, on);
  for (int i = 0; i < 100; ++i) d.tick(0.5f, on);  // thrown in
  double tail = 0.0;
  // During this pause the gain falls to about 0.997^3000, or 0.00012. The 0.5 voice that follows
  // therefore adds very little, and a tail above 10 can only come from what was thrown in before.
  for (int i = 0; i < 3000; ++i) d.tick(0.0f, s);
  for (int i = 0; i < 20000; ++i) {
    const space::SpacePair o = d.tick(i < 2000 ? 0.5f : 0.0f, s);
    tail += std::fabs(d.last.delay_wet);
    (void)o;
  }
  EXPECT_GT(tail, 10.0);
  EXPECT_LT(d.d.throw_gain(), 1e-6f);
}

// The gain starts at 0 and glides towards 1 even with the delay off, so switching the delay on
// later does not restart the fade. Ten steps give 1 - 0.997^10, about 0.03.
TEST(DelaySection, ThrowGainMovesWhileTheSectionIsOff) {
  settings::Settings s = echo_only();
  s.delay.dly_on = false;
  Chain c;
  for (int i = 0; i < 10; ++i) c.tick(0.0f, s);
  EXPECT_NEAR(c.d.throw_gain(), 1.0f - std::pow(0.997f, 10.0f), 1e-5f);
  // With the whole space group off the gain stands still: an eleventh step would give about
  // 0.0325, well outside the tolerance.
  s.space.space_on = false;
  c.tick(0.0f, s);
  EXPECT_NEAR(c.d.throw_gain(), 1.0f - std::pow(0.997f, 10.0f), 1e-5f);
}

TEST(DelaySection, DuckingLowersTheWetBy24DbAtFullVoice) {
  settings::Settings s = echo_only();
  s.space.duck_off = false;
  s.delay.dly_duck = 1.0f;
  s.delay.delay_div = 8;
  Chain c;
  // The duck level as an earlier space section of the sample computed it.
  c.warm(s);
  space::SpaceSample sv{};
  // The echo of the impulse arrives at index 6001, so the loop ends on exactly that tick and both
  // checks below read its values.
  for (int i = 0; i < 6002; ++i) {
    // The section adds its wet to these sums, so they are cleared for each sample, and the duck
    // level is set again as if measured at full voice.
    sv.acc_l = sv.acc_r = 0.0f;
    sv.duck = 1.0f;
    c.d.tick(i == 0 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f, sv, c.duck, c.width, 1.0f, 0.0f, 120.0, s.delay, s.space);
  }
  EXPECT_NEAR(c.d.duck_meter(), 24.0f, 1e-5f);
  // Both sides carry the same echo, hence the factor 2. A cut of 24 dB is a factor of about 0.063,
  // so the sum comes to roughly 0.126.
  EXPECT_NEAR(sv.delay_wet, 2.0f * (1.0f - c.d.echo().tone_c_l) * std::pow(10.0f, -24.0f / 20.0f), 1e-4f);
}

TEST(DelaySection, OffOrSilentLevelsAddNothing) {
  struct Case {
    const char* name;
    void (*edit)(settings::Settings&);
  };
  // Each edit silences the wet in its own way. The two small levels, 1e-4 and 0.001, are not zero
  // but must still count as silent.
  const Case cases[] = {
      {"dly_on off", [](settings::Settings& s) { s.delay.dly_on = false; }},
      {"dly_sec 1e-4", [](settings::Settings& s) { s.delay.dly_sec = 1e-4f; }},
      {"mixes at 0.001",
       [](settings::Settings& s) {
         s.delay.delay_mix = 0.001f;
         s.delay.taps_mix = 0.001f;
       }},
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }},
  };
  for (const Case& k : cases) {
    settings::Settings s = echo_only();
    // Taps are switched on beside the echo, so an edit has to silence both paths to pass.
    s.delay.taps_mix = 1.0f;
    s.delay.taps[0] = {true, 1.0f, 1.0f, 0.0f, 30000.0f};
    k.edit(s);
    Chain c;
    for (int i = 0; i < 8000; ++i) {
      const float x = std::sin(0.05f * static_cast<float>(i));
      const space::SpacePair o = c.tick(x, s);
      // Exact equality: a silent section has to hand the voice through untouched and leave it
      // marked mono, not just add something tiny.
      ASSERT_EQ(o.l, x) << k.name;
      ASSERT_EQ(o.r, x) << k.name;
      ASSERT_FALSE(o.stereo) << k.name;
      ASSERT_EQ(c.last.delay_wet, 0.0f) << k.name;
    }
  }
}

TEST(DelaySection, ResetSoundsLikeAFreshSection) {
  settings::Settings a = echo_only();
  a.delay.taps_mix = 0.7f;
  a.delay.taps[2] = {true, 3.0f, 0.6f, 0.3f, 3000.0f};
  a.delay.tap_mod_rate = 0.5f;
  a.delay.tap_mod_depth = 0.5f;
  a.delay.delay_fb = 0.6f;
  a.delay.sweep_depth = 0.4f;
  a.delay.sweep_rate = 1.0f;
  a.delay.echo_pitch = 5.0f;
  a.delay.echo_drive = 0.3f;
  a.delay.pingpong = true;
  a.delay.delay_tone = 2000.0f;
  // The used chain runs with another tone, division and throw mode, and at 90 BPM, so a filter,
  // glide or line that survived the reset would start from clearly different values.
  settings::Settings other = a;
  other.delay.delay_tone = 7000.0f;
  other.delay.delay_div = 11;
  other.delay.throw_mode = true;
  // The voice stops after 6000 samples, so most of the comparison is tail, where leftover state
  // would be heard. Left and right are interleaved to compare both in one go.
  auto run = [&](Chain& c) {
    std::vector<float> out;
    for (std::size_t i = 0; i < 30000; ++i) {
      const float x = i < 6000 ? std::sin(0.03f * static_cast<float>(i)) : 0.0f;
      const space::SpacePair o = c.tick(x, a);
      out.push_back(o.l);
      out.push_back(o.r);
    }
    return out;
  };
  Chain fresh, used;
  for (int i = 0; i < 9000; ++i) used.tick(std::cos(0.07f * static_cast<float>(i)), other, 90.0);
  used.d.reset();
  // The reset covers only the section's own state. The duck and the width belong to the chain and
  // must be renewed by hand, or the runs would differ for reasons outside the delay.
  used.duck = {};
  used.width = dsp::new_stereo_width(kFs);
  ASSERT_EQ(run(fresh), run(used));
}

TEST(DelaySection, ResetSilencesTheTails) {
  settings::Settings s = echo_only();
  s.delay.delay_fb = 0.9f;
  s.delay.taps_mix = 1.0f;
  s.delay.taps[0] = {true, 1.0f, 1.0f, 0.0f, 30000.0f};
  Chain c;
  for (int i = 0; i < 5000; ++i) c.tick(std::sin(0.1f * static_cast<float>(i)), s);
  // The line and the tap still hold 5000 samples of sine here. Silence afterwards has to be exact,
  // so a faded remainder would fail too.
  c.d.reset();
  for (int i = 0; i < 20000; ++i) {
    c.tick(0.0f, s);
    ASSERT_EQ(c.last.delay_wet, 0.0f) << i;
  }
}

TEST(DelaySection, NonFiniteInputAndSettingsKeepTheOutputFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  settings::Settings s = echo_only();
  s.delay.taps_mix = 1.0f;
  s.delay.taps[0] = {true, nan, 1.0f, nan, nan};
  s.delay.taps[1] = {true, 2.0f, 1.0f, 0.0f, inf};
  s.delay.delay_fb = nan;
  s.delay.delay_tone = nan;
  s.delay.echo_pitch = inf;
  s.delay.sweep_depth = 0.5f;
  s.delay.sweep_rate = nan;
  s.delay.tap_mod_rate = inf;
  s.delay.dly_duck = nan;
  s.delay.echo_ms = nan;
  Chain c;
  for (int i = 0; i < 20000; ++i) {
    // Of every five samples one is not a number, one is infinite and three are ordinary, so bad
    // values keep arriving between good ones that should still be processed. The tempo is bad on
    // every second tick.
    const float x = i % 5 == 0 ? nan : (i % 5 == 1 ? inf : 0.3f);
    const space::SpacePair o = c.tick(x, s, i % 2 ? std::numeric_limits<double>::quiet_NaN() : 120.0);
    // The output also carries the dry voice, which is itself not finite on some samples, so the
    // wet sums are checked instead.
    const float wet_l = c.last.acc_l, wet_r = c.last.acc_r;
    ASSERT_TRUE(std::isfinite(wet_l) && std::isfinite(wet_r) && std::isfinite(c.last.delay_wet)) << i;
    (void)o;
  }
}

// A delay that rests through an off stretch comes back exactly as one that
// ticked through it (throw gain, duck), and it rests only where a tick would
// change nothing: never while on, not while its width tail still rings, not
// while another space section adds a wet.
TEST(DelaySection, RestingMatchesTicking) {
  const space::test::OffCase cases[] = {
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }, true, true},
      {"delay off", [](settings::Settings& s) { s.delay.dly_on = false; }, true, false},
      {"no send", [](settings::Settings& s) { s.delay.dly_sec = 0.0f; }, true, false},
      {"doubler adds a wet",
       [](settings::Settings& s) {
         s.delay.dly_on = false;
         s.doubler.dbl_on = true;
         s.doubler.amount = s.doubler.dbl_sec = 1.0f;
       },
       false, false},
  };
  settings::Settings on = echo_only();
  // Ducking and a held throw give the section state that keeps moving while it is off. Without
  // them a rest that forgot to advance that state could still pass.
  on.space.duck_off = false;
  on.delay.dly_duck = 0.7f;
  on.delay.delay_fb = 0.5f;
  on.delay.delay_div = 11;
  on.delay.throw_mode = true;
  on.delay.throw_ = true;
  on.delay.taps_mix = 0.5f;
  on.delay.taps[0].on = true;
  on.delay.taps[0].level = 1.0f;
  on.delay.taps[0].sixteenths = 3.0f;
  on.delay.taps[0].high_cut = 6000.0f;
  on.delay.taps[0].pan = -0.5f;
  for (const space::test::OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings off = on;
    c.off(off);
    // Once the tail has died the throw closes, so its gain glides while resting.
    settings::Settings closed = off;
    closed.delay.throw_ = false;
    // The off stretch of 120000 samples, 2.5 s, gives the tail time to die so that resting can
    // begin. The final stretch switches the delay on again, where state that drifted during the
    // rest becomes audible.
    const space::test::RestComparison r = space::test::compare_rest<Delay>(
        [] { return Delay::create(kFs); }, {{on, 30000}, {off, 120000}, {closed, 20000}, {on, 60000}});
    space::test::expect_rests_as_ticks(r, c);
  }
}

// The space sections rest only together: while the delay's width tail still
// rings, a quiet doubler on the same duck keeps ticking too.
TEST(DelaySection, SpaceSectionsRestOnlyTogether) {
  settings::Settings on = echo_only();
  on.space.duck_off = false;
  on.delay.delay_div = 1;  // echoes within the first blocks
  settings::Settings off = on;
  off.delay.dly_on = false;
  space::test::RestRig<Delay> delay(Delay::create(kFs));
  space::test::RestRig<space::Doubler> doubler(space::Doubler::create(kFs));
  delay.may_rest = doubler.may_rest = true;
  // Sharing the duck ties the two sections together: if one rested while the other ticked, the
  // follower's state would depend on which of them ran.
  doubler.duck = delay.duck;
  std::size_t at = 0;
  for (int b = 0; b < 20; ++b, at += 512) {
    doubler.block(on, at, 512);
    delay.block(on, at, 512);
  }
  EXPECT_EQ(doubler.rested + delay.rested, 0u);
  bool both = false;
  // 300 blocks of 512 samples are 3.2 s, long enough for the width tail to fade and the rest to
  // begin.
  for (int b = 0; b < 300; ++b, at += 512) {
    const std::size_t d0 = doubler.rested, y0 = delay.rested;
    doubler.block(off, at, 512);
    delay.block(off, at, 512);
    // Compares the samples rested in this block alone, so a block where only one section rests
    // fails at once and cannot be evened out later.
    ASSERT_EQ(doubler.rested - d0, delay.rested - y0) << b;
    // The width tail is still ringing in the first block after switching off, so nothing may rest
    // yet.
    if (b == 0) { EXPECT_EQ(doubler.rested, d0); }
    both = both || doubler.rested > d0;
  }
  // Two sections that never rested would satisfy the comparison above, so at least one shared rest
  // is required.
  EXPECT_TRUE(both);
}

}  // namespace
}  // namespace kavo::sections::delay

namespace kavo::sections::delay {
namespace {

// The chain's tick may take a short path for a block whose wet is mixed out;
// it must leave the sound, the shared space values, the meters and what is
// heard after switching back exactly as the full tick does.
TEST(DelaySection, ChainTickMatchesTheFullTick) {
  struct Case {
    const char* name;
    void (*set)(settings::Settings&);
  };
  const Case cases[] = {
      {"both mixes out", [](settings::Settings& s) { s.delay.delay_mix = s.delay.taps_mix = 0.0f; }},
      {"echo only", [](settings::Settings& s) { s.delay.taps_mix = 0.0f; }},
      {"taps only", [](settings::Settings& s) { s.delay.delay_mix = 0.0f; }},
      {"mixed out, ducking metered",
       [](settings::Settings& s) {
         s.delay.delay_mix = s.delay.taps_mix = 0.0f;
         s.delay.dly_duck = 0.8f;
       }},
      {"mixed out, mixes not numbers",
       [](settings::Settings& s) { s.delay.delay_mix = s.delay.taps_mix = std::numeric_limits<float>::quiet_NaN(); }},
  };
  settings::Settings on = echo_only();
  on.space.duck_off = false;
  on.delay.delay_fb = 0.6f;
  on.delay.delay_div = 8;
  on.delay.taps_mix = 0.7f;
  on.delay.taps[1].on = true;
  on.delay.taps[1].level = 0.8f;
  on.delay.taps[1].sixteenths = 5.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings mid = on;
    c.set(mid);
    // The first chain runs the full tick with every argument passed by hand, the second the
    // chain's tick, which takes the same values from the context and the prepared slice.
    Chain full, chain;
    std::array<float, dsp::hist::kCount> frame{};
    SectionMeters meters{};
    SectionTaps taps;
    taps.frame = frame.data();
    taps.meters = &meters;
    TickContext ctx;
    ctx.width = 1.4f;  // widened, so the width tail is heard
    ctx.width_state = &chain.width;
    ctx.duck = &chain.duck;
    ctx.fx_tempo = 120.0;
    std::size_t at = 0;
    // On with a ringing line, then the middle setting, then on again.
    for (const settings::Settings* s : {&on, &mid, &on}) {
      // Slice and prepare run once per setting, before its first tick, because the chain's tick is
      // not given the settings themselves.
      const Delay::Slice slice = Delay::slice(*s);
      chain.d.prepare(slice);
      for (std::size_t i = 0; i < 30000; ++i, ++at) {
        // The voice sounds for 4000 samples and pauses for 4000, so the duck both rises and falls.
        // The count runs on across the settings, so the switches fall in the middle of this
        // pattern.
        const float x = (at / 4000) % 2 == 0 ? 0.4f * std::sin(0.03f * static_cast<float>(at)) : 0.0f;
        space::SpacePair want;
        {
          full.last = space::SpaceSample{};
          want = full.d.tick(x, x, full.last, full.duck, full.width, 1.4f, 0.0f, 120.0, s->delay, s->space);
        }
        ChainSample v;
        v.l = v.r = x;
        chain.d.tick(v, ctx, taps);
        ASSERT_EQ(v.l, want.l) << at;
        ASSERT_EQ(v.r, want.r) << at;
        ASSERT_EQ(v.stereo, want.stereo) << at;
        ASSERT_EQ(v.space.delay_wet, full.last.delay_wet) << at;
        ASSERT_EQ(v.space.acc_l, full.last.acc_l) << at;
        // Compares the duck level a later space section would get instead of the raw field. Both
        // chains make the call on every sample, so their states stay comparable.
        ASSERT_EQ(space::space_duck_level(chain.duck, v.space, 0.0f, s->space),
                  space::space_duck_level(full.duck, full.last, 0.0f, s->space))
            << at;
        ASSERT_EQ(chain.d.duck_meter(), full.d.duck_meter()) << at;
        ASSERT_EQ(chain.d.peak(), full.d.peak()) << at;
      }
    }
  }
}

// A stretch run through the section must leave what its ticks leave: with the
// wet off the duck, the throw glide, the shared fields and the width tail
// (ringing at first, at rest after the pauses), and all of it with echoes.
TEST(DelaySection, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::Settings&);
  };
  const Case cases[] = {
      {"wet mixed out", [](settings::Settings&) {}},
      {"wet mixed out, throw held back",
       [](settings::Settings& s) {
         s.delay.throw_mode = true;
         s.delay.throw_ = false;
       }},
      {"wet mixed out, ducked from the sidechain or both",
       [](settings::Settings& s) {
         s.space.duck_from_sc = true;
         s.space.duck_both = true;
       }},
      {"wet mixed out, duck off", [](settings::Settings& s) { s.space.duck_off = true; }},
      {"delay off", [](settings::Settings& s) { s.delay.dly_on = false; }},
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }},
      {"echoes sounding", [](settings::Settings& s) { s.delay.delay_mix = 0.8f; }},
  };
  for (const Case& c : cases) {
    settings::Settings s = echo_only();
    s.space.duck_off = false;
    s.delay.delay_mix = 0.0f;
    s.delay.delay_fb = 0.5f;
    // Applied after the shared settings so that a case can override them, as the last one does by
    // raising delay_mix again.
    c.set(s);
    const auto make = [] { return Delay::create(kFs); };
    // Two separate sections, each with its own state, get the same input; the flag given to block
    // chooses ticks or a stretch.
    stretch_test::StretchCopy<Delay> ticked{make()}, stretched{make()};
    std::size_t from = 0;
    for (std::size_t b = 0; b < 8; ++b) {
      // The product is reduced before the addition, so the lengths run 300, 511, 722, 421 and so
      // on, between 300 and 753. Odd lengths leave a remainder for code that works in groups of
      // samples.
      const std::size_t n = 300 + 211 * b % 512;
      ticked.block(s, from, n, false);
      stretched.block(s, from, n, true);
      from += n;
      ASSERT_EQ(stretch_test::stretch_parting(ticked, stretched), "") << c.name << ", block " << b;
      // The throw gain is compared on its own after each block, since with the wet mixed out a
      // wrong glide would not be heard.
      ASSERT_EQ(ticked.sec.throw_gain(), stretched.sec.throw_gain()) << c.name << ", block " << b;
    }
  }
}

// The off walk over fours of samples whose ducks an earlier section followed
// or measured, and over runs that mix them with samples it follows itself,
// with the throw glide moving and at rest.
TEST(DelaySection, OffWalkKeepsTheTicksOverFollowedDucks) {
  struct Case {
    const char* name;
    void (*shape)(ChainSample&, std::size_t);
  };
  // In the third case six followed samples alternate with five unfollowed ones. Runs of that
  // length do not line up with fours: samples 0 to 3 are all followed, while 4 to 7 are half and
  // half.
  const Case cases[] = {
      {"every duck followed before", [](ChainSample& x, std::size_t) { x.space.duck = space::kDuckPending; }},
      {"every duck measured before", [](ChainSample& x, std::size_t) { x.space.duck = 0.3f; }},
      {"followed and unfollowed in runs",
       [](ChainSample& x, std::size_t i) { x.space.duck = i % 11 < 6 ? space::kDuckPending : -1.0f; }},
      {"a duck that is not a number",
       [](ChainSample& x, std::size_t i) {
         // A step of nine moves the bad value through each place in a group of four: samples 0, 9,
         // 18 and 27 fall on places 0, 1, 2 and 3.
         x.space.duck = i % 9 == 0 ? std::numeric_limits<float>::quiet_NaN() : space::kDuckPending;
       }},
  };
  for (const bool held : {false, true}) {
    for (const Case& c : cases) {
      settings::Settings s = echo_only();
      s.space.duck_off = false;
      s.delay.delay_mix = 0.0f;
      // With the mode on and the throw released, a fresh section's gain starts at 0 and stays
      // there. With the mode off it glides towards 1, so the two passes cover the resting and the
      // moving gain.
      s.delay.throw_mode = held;
      s.delay.throw_ = false;
      EXPECT_EQ(space::test::off_walk_parting<Delay>([] { return Delay::create(kFs); }, s, c.shape), "")
          << c.name << (held ? ", throw held back" : "");
    }
  }
}
}  // namespace
}  // namespace kavo::sections::delay
