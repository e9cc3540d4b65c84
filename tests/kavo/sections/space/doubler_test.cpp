#include "kavo/sections/space/doubler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "fixture.h"
#include "off_walk_rig.h"
#include "rest_rig.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"
#include "kavo/dsp/timing.h"

namespace kavo::sections::space {
namespace {

using test::kFs;

settings::Settings one_voice() {
  settings::Settings s{};
  s.space.space_on = true;
  s.doubler.dbl_on = true;
  s.doubler.amount = 1.0f;
  s.doubler.dbl_sec = 1.0f;
  s.doubler.dbl_lc = 10.0f;
  s.doubler.dbl_hc = 22000.0f;
  s.doubler.dbl_lc_slope = s.doubler.dbl_hc_slope = 1;
  s.doubler.dbl_voices[0].on = true;
  return s;
}

struct Rig {
  Doubler d = Doubler::create(kFs);
  dsp::StereoWidth width = dsp::new_stereo_width(kFs);
  SpaceDuck duck;
  SpaceSample sv;

  // One sample as the engine runs it; returns the wet (output minus input).
  SpacePair step(float l, float r, const settings::Settings& s) {
    sv = SpaceSample{};
    const SpacePair o = d.tick(l, r, sv, duck, width, 1.0f, 0.0f, s.doubler.dbl_voices, s.doubler, s.space);
    // A non-finite input is taken as silence; so is it here.
    return {o.l - (std::isfinite(l) ? l : 0.0f), o.r - (std::isfinite(r) ? r : 0.0f), o.stereo};
  }
};

std::vector<float> wet_mono(const settings::Settings& s, std::size_t n, float (*src)(std::size_t)) {
  Rig rig;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float x = src(i);
    const SpacePair w = rig.step(x, x, s);
    out[i] = (w.l + w.r) * 0.5f;
  }
  return out;
}

// Power of y's second half summed over lo..hi Hz on a 2 Hz grid (Goertzel).
double band_power(const std::vector<float>& y, float lo, float hi) {
  double sum = 0.0;
  for (float hz = lo; hz <= hi; hz += 2.0f) {
    const double w = 2.0 * std::numbers::pi * hz / kFs, c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = y.size() / 2; i < y.size(); ++i) {
      const double s0 = y[i] + c * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    sum += s1 * s1 + s2 * s2 - c * s1 * s2;
  }
  return sum;
}

TEST(Doubler, OffPassesTheVoiceUnchanged) {
  for (int variant = 0; variant < 3; ++variant) {
    auto s = one_voice();
    if (variant == 0) s.space.space_on = false;
    if (variant == 1) s.doubler.dbl_on = false;
    if (variant == 2) s.doubler.dbl_sec = 0.0f;
    Rig rig;
    for (std::size_t n = 0; n < 3000; ++n) {
      const float x = test::vowel(n);
      const SpacePair w = rig.step(x, 0.5f * x, s);
      ASSERT_EQ(w.l, 0.0f);
      ASSERT_EQ(w.r, 0.0f);
      ASSERT_FALSE(w.stereo);
    }
  }
}

TEST(Doubler, OctavesShiftThePitch) {
  // The two-head shifter splices every W / |1 - ratio| samples, which
  // spreads the shifted tone over a few splice-rate sidebands; the band
  // around the target must hold most of the power.
  struct Case {
    int octave;
    float cents;
    float hz;
  };
  for (const Case c : {Case{0, 0.0f, 220.0f}, Case{1, 0.0f, 440.0f}, Case{2, 0.0f, 880.0f}, Case{-1, 0.0f, 110.0f},
                       Case{-2, 0.0f, 55.0f}, Case{0, 200.0f, 220.0f * 1.122462f}}) {
    auto s = one_voice();
    s.doubler.dbl_voices[0].octave = c.octave;
    s.doubler.dbl_voices[0].detune_cents = c.cents;
    const auto y = wet_mono(s, 48000, [](std::size_t n) { return ct_test::sine_at_f32(220.0f, 0.5f, n, kFs); });
    const double target = band_power(y, c.hz * 0.7f, c.hz * 1.3f);
    const double all = band_power(y, 30.0f, 2000.0f);
    EXPECT_GT(target, 0.6 * all) << c.octave << " " << c.cents;
  }
}

TEST(Doubler, DelayNeverBelowTwoSamplesPlusHalfWindow) {
  // Voice 1 starts its shifter at phase 0: at ratio 1 the one head sits at
  // D + W/2.
  for (const auto& [ms, expect] : {std::pair{0.0f, 2 + 960}, std::pair{10.0f, 480 + 960}}) {
    auto s = one_voice();
    s.doubler.dbl_voices[0].delay_ms = ms;
    const auto y = wet_mono(s, 3000, [](std::size_t n) { return n == 5 ? 1.0f : 0.0f; });
    std::size_t at = 0;
    for (std::size_t i = 0; i < y.size(); ++i)
      if (std::fabs(y[i]) > std::fabs(y[at])) at = i;
    EXPECT_EQ(int(at) - 5, expect) << ms;
  }
}

TEST(Doubler, PanLawAndLevels) {
  auto s = one_voice();
  s.doubler.dbl_voices[0].pan = 1.0f;
  s.doubler.dbl_voices[0].gain_db = -6.0f;
  s.doubler.amount = 0.5f;
  Rig rig;
  float max_l = 0.0f, max_r = 0.0f;
  for (std::size_t n = 0; n < 9600; ++n) {
    const float x = ct_test::sine_at_f32(1000.0f, 0.5f, n, kFs);
    const SpacePair w = rig.step(x, x, s);
    if (n < 4800) continue;
    max_l = std::max(max_l, std::fabs(w.l));
    max_r = std::max(max_r, std::fabs(w.r));
    ASSERT_NEAR(rig.d.peak(), std::fabs(w.r), 1e-6f);
  }
  EXPECT_LT(max_l, 1e-6f);
  EXPECT_NEAR(max_r, 0.5f * std::pow(10.0f, -6.0f / 20.0f) * 0.5f, 2e-3f);
}

TEST(Doubler, CutSlopes) {
  // A 60 Hz tone through a 300 Hz low cut: the one-pole (code 0) leaves more
  // than the four-biquad cascade (code 3).
  auto level = [](std::uint64_t code) {
    auto s = one_voice();
    s.doubler.dbl_lc = 300.0f;
    s.doubler.dbl_lc_slope = code;
    const auto y = wet_mono(s, 24000, [](std::size_t n) { return ct_test::sine_at_f32(60.0f, 0.5f, n, kFs); });
    double e = 0.0;
    for (std::size_t i = 12000; i < y.size(); ++i) e += double(y[i]) * y[i];
    return std::sqrt(e / 12000.0) / (0.5 / std::sqrt(2.0));
  };
  const double one_pole = level(0), steep = level(3);
  EXPECT_LT(one_pole, 0.4);
  EXPECT_GT(one_pole, 0.1);
  EXPECT_LT(steep, 0.001);
}

TEST(Doubler, LooseDoublesChangeTimingOnlyWithRandom) {
  // Two phrases with 0.75 s of silence between (the phrase envelope needs
  // about 200 ms to fall, then 150 ms more count as a pause): with dbl_rand
  // 0 the second phrase repeats the first; with dbl_rand its timing moves.
  auto phrase = [](std::size_t n) {
    const std::size_t k = n % 60000;
    return k < 24000 ? test::vowel(k) : 0.0f;
  };
  for (const float rand_ms : {0.0f, 25.0f}) {
    auto s = one_voice();
    s.doubler.dbl_rand = rand_ms;
    s.doubler.dbl_voices[0].delay_ms = 30.0f;  // room for an earlier offset too
    const auto y = wet_mono(s, 2 * 60000, phrase);
    double diff = 0.0, level = 0.0;
    for (std::size_t i = 20000; i < 24000; ++i) {
      diff += std::fabs(y[i] - y[i + 60000]);
      level += std::fabs(y[i]);
    }
    if (rand_ms == 0.0f) {
      EXPECT_LT(diff, 1e-3 * level) << rand_ms;
    } else {
      EXPECT_GT(diff, 0.02 * level) << rand_ms;
    }
  }
}

TEST(Doubler, DuckLevelAndAccumulation) {
  auto s = one_voice();
  Rig rig;
  for (std::size_t n = 0; n < 4800; ++n) rig.step(0.5f, 0.5f, s);
  EXPECT_EQ(rig.sv.duck, 1.0f);
  const SpacePair w = rig.step(0.5f, 0.5f, s);
  EXPECT_NEAR(rig.sv.acc_l, w.l, 1e-6f);
  EXPECT_NEAR(rig.sv.acc_r, w.r, 1e-6f);
  s.space.duck_off = true;
  for (std::size_t n = 0; n < 48000; ++n) rig.step(0.5f, 0.5f, s);
  EXPECT_EQ(rig.sv.duck, 0.0f);
  // From the sidechain only, no sidechain connected: nothing.
  s.space.duck_off = false;
  s.space.duck_from_sc = true;
  SpaceDuck d;
  SpaceSample sv;
  EXPECT_EQ(space_duck_level(d, sv, 0.9f, s.space), 0.0f);
  sv = SpaceSample{};
  sv.has_sidechain = true;
  sv.sc_level = 1.0f;
  EXPECT_GT(space_duck_level(d, sv, 0.0f, s.space), 0.0f);
  // A later space section reuses the value.
  EXPECT_EQ(space_duck_level(d, sv, 0.0f, s.space), sv.duck);
}

TEST(Doubler, RoomAndThreeDPlacementStayFinite) {
  auto s = one_voice();
  for (std::size_t k = 0; k < 4; ++k) {
    auto& v = s.doubler.dbl_voices[k];
    v.on = true;
    v.pan = -0.8f + 0.5f * float(k);
    v.front = 0.5f - 0.3f * float(k);
    v.z = 0.2f;
    v.octave = int(k) - 2;
    v.depth = 0.5f;
    v.rate = 3.0f;
    v.character = 4.0f - 3.0f * float(k);
    v.behind = k == 3 ? 0.9f : 0.0f;
  }
  s.doubler.dbl_rand = 20.0f;
  s.doubler.dbl_lc = 120.0f;
  s.doubler.dbl_hc = 9000.0f;
  s.doubler.dbl_lc_slope = 2;
  s.doubler.dbl_hc_slope = 3;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const std::uint64_t room : {0ull, 2ull, 3ull, 6ull}) {
    s.doubler.dbl_room = room;
    s.doubler.dbl_room_m = 12.0f;
    s.doubler.dbl_3d = room == 3;
    Rig rig;
    double e = 0.0;
    for (std::size_t n = 0; n < 12000; ++n) {
      const float x = n % 1001 == 0 ? nan : test::vowel(n);
      if (n == 6000) s.doubler.dbl_voices[1].pan = nan;
      const SpacePair w = rig.step(x, x, s);
      ASSERT_TRUE(std::isfinite(w.l) && std::isfinite(w.r)) << room << " " << n;
      e += double(w.l) * w.l;
    }
    EXPECT_GT(e, 1.0) << room;
    s.doubler.dbl_voices[1].pan = -0.3f;
  }
}

TEST(Doubler, VoiceMotionMovesTheCopyOnly) {
  auto s = one_voice();
  s.doubler.dbl_voices[0].pan = 0.2f;
  s.doubler.dbl_voices[0].front = 0.5f;
  s.doubler.dbl_voices[1].behind = 1.0f;
  s.doubler.dbl_voices[1].front = -1.0f;
  std::array<settings::DblVoice, 4> moved{};
  move_doubler_voices(s.doubler, 3.25, moved);  // no motion: a plain copy
  EXPECT_EQ(moved[0].pan, 0.2f);
  EXPECT_EQ(moved[0].behind, 0.0f);
  s.doubler.dbl_motion = 1;
  s.doubler.dbl_motion_size = 1.0f;
  bool moved_somewhere = false;
  for (double beat = 0.0; beat < 8.0; beat += 0.37) {
    move_doubler_voices(s.doubler, beat, moved);
    const dsp::VoicePos p = dsp::voice_motion_position(1, 0, 0, 1, beat, 1.0f, {0.2f, 0.5f, 0.0f});
    ASSERT_EQ(moved[0].pan, p.x);
    ASSERT_EQ(moved[0].front, p.y);
    ASSERT_EQ(moved[0].behind, std::clamp(0.5f - 0.5f * p.y, 0.0f, 1.0f));
    moved_somewhere |= moved[0].pan != 0.2f;
  }
  EXPECT_TRUE(moved_somewhere);
  EXPECT_EQ(s.doubler.dbl_voices[0].pan, 0.2f);
}

TEST(Doubler, ResetReturnsToTheFreshState) {
  auto s = one_voice();
  s.doubler.dbl_voices[0].octave = 2;
  s.doubler.dbl_voices[0].character = 3.0f;
  s.doubler.dbl_room = 3;
  s.doubler.dbl_room_m = 8.0f;
  Rig a, b;
  for (std::size_t n = 0; n < 5000; ++n) a.step(test::vowel(n), 0.0f, s);
  a.d.reset();
  a.duck = {};
  for (std::size_t n = 0; n < 5000; ++n) {
    const SpacePair x = a.step(test::vowel(n), 0.0f, s), y = b.step(test::vowel(n), 0.0f, s);
    ASSERT_EQ(x.l, y.l) << n;
  }
}

// A doubler that rests through an off stretch (and moves the duck over it)
// comes back exactly as one that ticked through it, and it rests only where
// a tick would change nothing: never while on, not while its width tail
// still rings, not while another space section adds a wet, not while the
// duck listens to a sidechain it would not be given.
TEST(Doubler, RestingMatchesTicking) {
  const test::OffCase cases[] = {
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }, true, true},
      {"doubler off", [](settings::Settings& s) { s.doubler.dbl_on = false; }, true, false},
      {"no level", [](settings::Settings& s) { s.doubler.amount = 0.0f; }, true, false},
      {"no send", [](settings::Settings& s) { s.doubler.dbl_sec = 0.0f; }, true, false},
      {"duck off",
       [](settings::Settings& s) {
         s.doubler.dbl_on = false;
         s.space.duck_off = true;
       },
       true, false},
      {"duck from the sidechain (not given to rest)",
       [](settings::Settings& s) {
         s.doubler.dbl_on = false;
         s.space.duck_from_sc = true;
       },
       false, false},
      {"duck off, sidechain set",
       [](settings::Settings& s) {
         s.doubler.dbl_on = false;
         s.space.duck_from_sc = s.space.duck_off = true;
       },
       true, false},
      {"reverb adds a wet",
       [](settings::Settings& s) {
         s.doubler.dbl_on = false;
         s.reverb.rev_on = true;
         s.reverb.rev_mix = s.reverb.rev_sec = 0.5f;
       },
       false, false},
  };
  settings::Settings on = one_voice();
  on.doubler.dbl_voices[0].depth = 0.5f;
  on.doubler.dbl_voices[0].rate = 3.0f;
  on.doubler.dbl_rand = 20.0f;
  for (const test::OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings off = on;
    c.off(off);
    const test::RestComparison r =
        test::compare_rest<Doubler>([] { return Doubler::create(kFs); }, {{on, 30000}, {off, 150000}, {on, 30000}});
    test::expect_rests_as_ticks(r, c);
  }
}

// The engine's block follower leaves the duck where per-sample following at
// the first space section leaves it, with a sidechain present.
TEST(Doubler, BlockDuckFollowerMatchesTheTicks) {
  struct Case {
    bool duck_off, from_sc, both, sidechain;
  };
  const Case cases[] = {{false, false, false, true}, {true, false, false, true}, {false, true, false, true},
                        {false, true, true, true},   {false, true, true, false}, {false, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duck_off << c.from_sc << c.both << c.sidechain);
    settings::SpaceSettings s{};
    s.space_on = true;
    s.duck_off = c.duck_off;
    s.duck_from_sc = c.from_sc;
    s.duck_both = c.both;
    constexpr std::size_t kN = 20000;
    std::vector<float> l(kN), r(kN), scl(kN), scr(kN);
    for (std::size_t i = 0; i < kN; ++i) {
      l[i] = test::phrase(i);
      r[i] = 0.5f * test::phrase(i + 7);
      scl[i] = i % 9000 < 3000 ? 0.8f : 0.0f;
      scr[i] = i == 100 ? std::numeric_limits<float>::quiet_NaN() : 0.2f * scl[i];
    }
    SpaceDuck ticked, blocked;
    ticked.env = blocked.env = 0.3f;
    for (std::size_t i = 0; i < kN; ++i) {
      SpaceSample sv;
      sv.has_sidechain = c.sidechain;
      if (c.sidechain)
        sv.sc_level = ((std::isfinite(scl[i]) ? scl[i] : 0.0f) + (std::isfinite(scr[i]) ? scr[i] : 0.0f)) * 0.5f;
      space_duck_follow(ticked, sv, space_dry_voice(l[i], r[i], sv), s);
    }
    space_duck_follow_block(blocked, s, RestInput{l.data(), r.data(), nullptr, kN}, c.sidechain ? scl.data() : nullptr,
                            c.sidechain ? scr.data() : nullptr);
    EXPECT_EQ(blocked.env, ticked.env);
  }
}

// A stretch run through the section must leave what its ticks leave: the
// duck, the shared accumulators and the width tail while the wet is off, and
// all of it with the doubles sounding.
TEST(Doubler, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::Settings&);
  };
  const Case cases[] = {
      {"wet off", [](settings::Settings&) {}},
      {"wet off, ducked from the sidechain or both",
       [](settings::Settings& s) {
         s.space.duck_from_sc = true;
         s.space.duck_both = true;
       }},
      {"wet off, duck off", [](settings::Settings& s) { s.space.duck_off = true; }},
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }},
      {"doubles sounding",
       [](settings::Settings& s) {
         s.doubler.dbl_on = true;
         s.doubler.amount = 0.7f;
         s.doubler.dbl_sec = 1.0f;
         s.doubler.dbl_voices[0] = {true, -3.0f, -0.6f, 18.0f, 9.0f, 0.3f, 3.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
       }},
  };
  for (const Case& c : cases) {
    settings::Settings s{};
    s.space.space_on = true;
    s.doubler.dbl_lc = 80.0f;
    s.doubler.dbl_hc = 12000.0f;
    c.set(s);
    EXPECT_EQ(stretch_test::stretch_vs_ticks<Doubler>([] { return Doubler::create(kFs); }, s), "") << c.name;
  }
}

// The off walk away from the table above: fours of samples whose ducks an
// earlier section followed, mixed runs, dry voices and accumulators past the
// float range, envelopes no tick leaves.  The walk must follow as the ticks.
TEST(Doubler, OffWalkFollowsTheDuckAsTheTicksDo) {
  struct Case {
    const char* name;
    void (*shape)(ChainSample&, std::size_t);
    std::optional<float> env;
    bool from_sc = false;
  };
  const Case cases[] = {
      {"every duck followed before", [](ChainSample& x, std::size_t) { x.space.duck = kDuckPending; }, {}},
      {"ducks measured before, in runs",
       [](ChainSample& x, std::size_t i) { x.space.duck = i % 11 < 6 ? 0.5f : -1.0f; },
       {}},
      {"no duck followed", [](ChainSample& x, std::size_t) { x.space.duck = -1.0f; }, {}},
      {"a duck that is not a number",
       [](ChainSample& x, std::size_t i) {
         x.space.duck = i % 7 == 0 ? std::numeric_limits<float>::quiet_NaN() : -1.0f;
       },
       {}},
      {"a dry voice past the float range",
       [](ChainSample& x, std::size_t i) {
         x.space.duck = -1.0f;
         if (i % 50 == 7) {
           x.l = 3.0e38f;
           x.space.acc_l = -3.0e38f;
         }
       },
       {}},
      {"accumulators that are not finite",
       [](ChainSample& x, std::size_t i) {
         x.space.duck = -1.0f;
         if (i % 40 == 3)
           x.space.acc_r =
               i % 80 == 3 ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
       },
       {}},
      {"an envelope below zero", [](ChainSample& x, std::size_t) { x.space.duck = -1.0f; }, -0.5f},
      {"an envelope that is not a number", [](ChainSample& x, std::size_t) { x.space.duck = -1.0f; },
       std::numeric_limits<float>::quiet_NaN()},
      {"an envelope at infinity", [](ChainSample& x, std::size_t) { x.space.duck = -1.0f; },
       std::numeric_limits<float>::infinity()},
      {"ducked from the sidechain", [](ChainSample& x, std::size_t) { x.space.duck = -1.0f; }, {}, true},
  };
  for (const Case& c : cases) {
    settings::Settings s{};
    s.space.space_on = true;
    s.space.duck_from_sc = c.from_sc;
    EXPECT_EQ(test::off_walk_parting<Doubler>([] { return Doubler::create(kFs); }, s, c.shape, c.env), "") << c.name;
  }
}
}  // namespace
}  // namespace kavo::sections::space
