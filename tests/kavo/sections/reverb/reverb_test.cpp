// The REVERB section: gating by its switches, the three reverbs' gains and
// widths, the delay feed, freeze by voice and by beat, and the meters.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "fixture.h"
#include "tests/kavo/sections/space/rest_rig.h"
#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections::reverb {
namespace {

using namespace testing;

struct Feed {
  float v = 0.0f, duck = 0.0f, sc = 0.0f, delay = 0.0f;
};

template <typename In>
Stereo run(Reverb& rev, const settings::Settings& s, std::size_t n, In in) {
  Stereo out{std::vector<float>(n), std::vector<float>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    const Feed f = in(i);
    const dsp::StereoPair y = rev.process(f.v, f.duck, f.sc, f.delay, s.reverb);
    out.l[i] = y.l;
    out.r[i] = y.r;
  }
  return out;
}

Feed noise_feed(Noise& n, float amp = 0.3f) { return Feed{amp * n.next()}; }

TEST(ReverbSection, SwitchesAndLevelsThatSilenceIt) {
  struct Case {
    const char* what;
    void (*edit)(settings::Settings&);
  };
  const Case cases[] = {
      {"rev_on off", [](settings::Settings& s) { s.reverb.rev_on = false; }},
      {"rev_mix 0.0005", [](settings::Settings& s) { s.reverb.rev_mix = 0.0005f; }},
      {"rev_mix 0.0005 frozen",
       [](settings::Settings& s) {
         s.reverb.rev_mix = 0.0005f;
         s.reverb.freeze = true;
       }},
      {"rev_sec 1e-5", [](settings::Settings& s) { s.reverb.rev_sec = 1e-5f; }},
      {"rev_mix NaN", [](settings::Settings& s) { s.reverb.rev_mix = std::nanf(""); }},
  };
  for (const Case& c : cases) {
    settings::Settings s = reverb_on();
    c.edit(s);
    Reverb rev(kFs);
    Noise n;
    const Stereo y = run(rev, s, 9600, [&](std::size_t) { return noise_feed(n); });
    EXPECT_EQ(rms(y.l, 0, 9600) + rms(y.r, 0, 9600), 0.0) << c.what;
    EXPECT_EQ(rev.taps().wet_peak, 0.0f) << c.what;
  }
}

TEST(ReverbSection, DelayEchoesFeedThirtyPercent) {
  const settings::Settings s = reverb_on();
  Reverb a(kFs), b(kFs);
  Noise n1, n2;
  const Stereo ya = run(a, s, 4800, [&](std::size_t) { return Feed{n1.next() * 0.3f}; });
  const Stereo yb = run(b, s, 4800, [&](std::size_t) { return Feed{0.0f, 0.0f, 0.0f, n2.next()}; });
  for (std::size_t i = 0; i < ya.l.size(); ++i) ASSERT_NEAR(ya.l[i], yb.l[i], 1e-5f) << i;
}

TEST(ReverbSection, LayerAtFullLevelMatchesTheMainReverbAndWidthZeroIsMono) {
  settings::Settings s = reverb_on();
  s.reverb.rev_kind = 3;
  s.reverb.rev_width = 0.0f;
  settings::RevLayer layer{};
  layer.on = true;
  layer.kind = 3;
  layer.level = 1.0f;
  layer.size = s.reverb.rev_size;
  layer.damp = s.reverb.rev_damp;
  layer.width = 0.0f;
  layer.lc = s.reverb.rev_lc;
  layer.hc = s.reverb.rev_hc;
  settings::Settings both = s;
  both.reverb.rev_layers[0] = layer;
  both.reverb.rev_layers[1] = layer;
  Reverb one(kFs), three(kFs);
  Noise n1, n2;
  const Stereo y1 = run(one, s, 9600, [&](std::size_t) { return noise_feed(n1); });
  const Stereo y3 = run(three, both, 9600, [&](std::size_t) { return noise_feed(n2); });
  for (std::size_t i = 0; i < y1.l.size(); ++i) {
    ASSERT_NEAR(y3.l[i], 3.0f * y1.l[i], 1e-4f) << i;
    ASSERT_EQ(y3.l[i], y3.r[i]) << "width 0 makes every reverb mono";
  }
}

TEST(ReverbSection, LayerOffKeepsItsNetworkUntouched) {
  settings::Settings s = reverb_on();
  s.reverb.rev_layers[0].on = true;
  s.reverb.rev_layers[0].level = 0.5f;
  s.reverb.rev_layers[0].kind = 1;
  s.reverb.rev_layers[0].width = 1.0f;
  s.reverb.rev_layers[0].hc = 20000.0f;
  Reverb rev(kFs);
  Noise n;
  run(rev, s, 4800, [&](std::size_t) { return noise_feed(n); });
  const float state = rev.net(1).in_state;
  s.reverb.rev_layers[0].level = 0.001f;  // at the limit: off
  run(rev, s, 4800, [&](std::size_t) { return noise_feed(n); });
  EXPECT_EQ(rev.net(1).in_state, state);
  EXPECT_EQ(rev.net(1).kind, 1u);
}

TEST(ReverbSection, DuckingLowersTheWetByUpTo24Db) {
  settings::Settings s = reverb_on();
  s.reverb.rev_duck = 1.0f;
  Reverb flat(kFs), ducked(kFs);
  Noise n1, n2;
  const Stereo y0 = run(flat, reverb_on(), 9600, [&](std::size_t) { return noise_feed(n1); });
  const Stereo y1 = run(ducked, s, 9600, [&](std::size_t) {
    Feed f = noise_feed(n2);
    f.duck = 1.0f;
    return f;
  });
  EXPECT_NEAR(20.0 * std::log10(rms(y1.l, 2400, 9600) / rms(y0.l, 2400, 9600)), -24.0, 0.05);
  EXPECT_FLOAT_EQ(ducked.taps().duck_db, 24.0f);
  EXPECT_EQ(flat.taps().duck_db, 0.0f);
  EXPECT_FLOAT_EQ(ducked.taps().wet_peak, std::max(std::fabs(y1.l.back()), std::fabs(y1.r.back())));
}

TEST(ReverbSection, FrozenTailIsNotDuckedBelowTheFloor) {
  settings::Settings s = reverb_on();
  s.reverb.rev_sec = 0.5f;  // floor 0.2, main gain 0.5
  s.reverb.rev_damp = 0.0f;
  settings::Settings d = s;
  d.reverb.rev_duck = 1.0f;
  Reverb open(kFs), ducked(kFs);
  Noise n1, n2;
  run(open, s, 9600, [&](std::size_t) { return noise_feed(n1); });
  run(ducked, d, 9600, [&](std::size_t) { return noise_feed(n2); });
  s.reverb.freeze = d.reverb.freeze = true;  // no voice follow: frozen at once
  const auto silence = [](std::size_t) { return Feed{0.0f, 1.0f}; };
  const Stereo a = run(open, s, 48000, silence);
  const Stereo b = run(ducked, d, 48000, silence);
  EXPECT_TRUE(ducked.frozen());
  EXPECT_GT(ducked.freeze_fade(), 0.99f);
  // 0.5 at full duck is 0.5 x 10^(-24/20) = 0.032, raised to the floor 0.2.
  EXPECT_NEAR(rms(b.l, 38400, 48000) / rms(a.l, 38400, 48000), 0.2 / 0.5, 0.01);
}

TEST(ReverbSection, FreezeFollowsTheVoice) {
  settings::Settings s = reverb_on();
  s.reverb.freeze = true;
  s.reverb.freeze_vocal = true;
  Reverb rev(kFs);
  Noise n;
  run(rev, s, 9600, [&](std::size_t i) { return Feed{vowel_at(i, 0.3f)}; });
  EXPECT_FALSE(rev.frozen()) << "while the singer sings the reverb runs normally";
  EXPECT_FALSE(rev.net(0).capture);
  // The singer stops: the envelope falls below 0.006, then 150 ms of capture.
  std::size_t stop = 0;
  bool was_frozen = false;
  for (std::size_t i = 0; i < 96000 && !was_frozen; ++i) {
    rev.process(0.0f, 0.0f, 0.0f, 0.0f, s.reverb);
    was_frozen = rev.frozen();
    stop = i;
  }
  ASSERT_TRUE(was_frozen);
  EXPECT_TRUE(rev.net(0).capture);
  const auto hold = static_cast<std::size_t>(0.15 * kFs);
  run(rev, s, hold - 2, [](std::size_t) { return Feed{}; });
  EXPECT_TRUE(rev.net(0).capture);
  EXPECT_TRUE(rev.net(2).capture) << "all three networks share the capture flag";
  run(rev, s, 2, [](std::size_t) { return Feed{}; });
  EXPECT_FALSE(rev.net(0).capture) << "held after 150 ms";
  EXPECT_TRUE(rev.frozen());
  (void)stop;
}

TEST(ReverbSection, FreezeOnTheBeatCapturesSeventyMilliseconds) {
  settings::Settings s = reverb_on();
  s.reverb.freeze = true;
  s.reverb.freeze_beat = true;
  Reverb rev(kFs);
  auto step = [&](float sc) { rev.process(0.0f, 0.0f, sc, 0.0f, s.reverb); };
  // Freezing begins with 150 ms of capture, then the tail is held.
  step(0.0f);
  EXPECT_TRUE(rev.frozen());
  EXPECT_TRUE(rev.net(0).capture);
  for (int k = 0; k < 9600; ++k) step(0.0f);
  ASSERT_FALSE(rev.net(0).capture);
  step(0.5f);  // the envelope jumps above 0.12 at once (attack 0.3)
  EXPECT_TRUE(rev.frozen());
  EXPECT_TRUE(rev.net(0).capture);
  const auto hold = static_cast<std::size_t>(0.07 * kFs);
  std::size_t captured = 1;
  while (captured < 10 * hold) {
    step(0.5f);  // the beat stays loud: no re-arm
    if (!rev.net(0).capture) break;
    ++captured;
  }
  EXPECT_EQ(captured, hold) << "70 ms of new material, the beat's own sample included";
  // A held beat never captures again; it must fall below 0.05 first.
  for (int k = 0; k < 4800; ++k) {
    step(0.5f);
    ASSERT_FALSE(rev.net(0).capture);
  }
  for (int k = 0; k < 4800; ++k) step(0.0f);
  step(0.5f);
  EXPECT_TRUE(rev.net(0).capture) << "re-armed after the envelope fell below 0.05";
}

TEST(ReverbSection, BeatFreezeWhileSingingLastsOneSample) {
  // While the voice sings the reverb runs normally; a beat only catches the
  // sample it arrives on.
  settings::Settings s = reverb_on();
  s.reverb.freeze = s.reverb.freeze_vocal = s.reverb.freeze_beat = true;
  Reverb rev(kFs);
  std::size_t i = 0;
  auto step = [&](float sc) { rev.process(vowel_at(i++, 0.3f), 0.0f, sc, 0.0f, s.reverb); };
  for (int k = 0; k < 4800; ++k) step(0.0f);
  ASSERT_FALSE(rev.frozen());
  step(0.5f);
  EXPECT_TRUE(rev.frozen());
  step(0.5f);
  EXPECT_FALSE(rev.frozen());
  EXPECT_FALSE(rev.net(0).capture);
}

TEST(ReverbSection, OutputFiltersShapeTheTail) {
  settings::Settings dark = reverb_on();
  dark.reverb.rev_hc = 500.0f;
  settings::Settings thin = reverb_on();
  thin.reverb.rev_lc = 6000.0f;
  Reverb a(kFs), b(kFs), c(kFs);
  Noise n1, n2, n3;
  const Stereo open = run(a, reverb_on(), 9600, [&](std::size_t) { return noise_feed(n1); });
  const Stereo yd = run(b, dark, 9600, [&](std::size_t) { return noise_feed(n2); });
  const Stereo yt = run(c, thin, 9600, [&](std::size_t) { return noise_feed(n3); });
  EXPECT_LT(rms(yd.l, 4800, 9600), 0.7 * rms(open.l, 4800, 9600));
  EXPECT_LT(rms(yt.l, 4800, 9600), 0.7 * rms(open.l, 4800, 9600));
}

TEST(ReverbSection, NonFiniteFeedsAndSettingsStayFinite) {
  settings::Settings s = reverb_on();
  s.reverb.shimmer = 0.5f;
  s.reverb.rev_reverse = 0.3f;
  s.reverb.rev_layers[0] =
      settings::RevLayer{true, 6, 0.7f, 0.5f, 10.0f, 0.5f, 1.5f, 100.0f, 9000.0f, 0.5f, 0.0f, 0.0f};
  s.reverb.rev_layers[1] =
      settings::RevLayer{true, 8, 0.7f, 0.5f, 10.0f, 0.5f, 1.0f, 100.0f, 9000.0f, 0.5f, 0.4f, 0.4f};
  settings::Settings bad = s;
  bad.reverb.rev_lc = bad.reverb.rev_hc = bad.reverb.rev_width = bad.reverb.rev_duck = bad.reverb.rev_size =
      std::nanf("");
  bad.reverb.rev_layers[0].width = INFINITY;
  bad.reverb.rev_layers[1].duck = std::nanf("");
  bad.reverb.rev_pre = INFINITY;
  Reverb rev(kFs);
  Noise n;
  for (std::size_t i = 0; i < 30000; ++i) {
    const bool broken = i % 101 == 0;
    const float x = broken ? std::nanf("") : 0.3f * n.next();
    const dsp::StereoPair y = rev.process(x, broken ? INFINITY : 0.5f, broken ? std::nanf("") : 0.0f,
                                          broken ? -INFINITY : 0.0f, ((i / 500) % 2 ? bad : s).reverb);
    ASSERT_TRUE(std::isfinite(y.l) && std::isfinite(y.r)) << i;
  }
}

TEST(ReverbSection, DamagedSampleRateFallsBackTo48k) {
  for (float fs : {0.0f, -44100.0f, std::nanf(""), INFINITY}) {
    Reverb rev(fs);
    EXPECT_EQ(rev.net(0).fs, kFs);
    settings::Settings s = reverb_on();
    s.reverb.rev_kind = kKindBloom;
    Noise n;
    const Stereo y = run(rev, s, 4800, [&](std::size_t) { return noise_feed(n); });
    EXPECT_TRUE(std::isfinite(rms(y.l, 0, 4800)));
  }
}

TEST(ReverbSection, ResetReturnsToTheFreshState) {
  settings::Settings s = reverb_on();
  s.reverb.rev_kind = 10;
  s.reverb.freeze = true;
  Reverb used(kFs), fresh(kFs);
  Noise n1;
  run(used, s, 20000, [&](std::size_t) { return noise_feed(n1); });
  used.reset();
  Noise a, b;
  const Stereo y1 = run(used, s, 9600, [&](std::size_t) { return noise_feed(a); });
  const Stereo y2 = run(fresh, s, 9600, [&](std::size_t) { return noise_feed(b); });
  EXPECT_EQ(y1.l, y2.l);
  EXPECT_EQ(y1.r, y2.r);
}

TEST(ReverbSectionTick, CommonStartAndEnd) {
  settings::Settings s = reverb_on();
  dsp::StereoWidth width = dsp::new_stereo_width(kFs);
  space::SpaceDuck duck;
  Reverb rev(kFs), bare(kFs);

  // space_on off: the pair passes unchanged and nothing runs.
  settings::Settings off = s;
  off.space.space_on = false;
  space::SpaceSample sv;
  const space::SpacePair p0 = rev.tick(0.3f, -0.2f, sv, duck, width, 1.0f, 0.0f, off.reverb, off.space);
  EXPECT_EQ(p0.l, 0.3f);
  EXPECT_EQ(p0.r, -0.2f);
  EXPECT_FALSE(p0.stereo);
  EXPECT_EQ(sv.duck, -1.0f);

  // On: the dry voice excludes the earlier space wet, the delay's wet feeds
  // 30 %, the wet is added to the pair and to the accumulated space wet.
  Noise n;
  bool stereo = false;
  for (int i = 0; i < 4800; ++i) {
    const float v = 0.3f * n.next();
    space::SpaceSample in;
    in.acc_l = in.acc_r = 0.1f;  // an earlier space section's wet
    in.delay_wet = 0.2f;
    in.duck = 0.0f;  // computed by an earlier space section
    const space::SpacePair o = rev.tick(v + 0.1f, v + 0.1f, in, duck, width, 1.0f, 0.0f, s.reverb, s.space);
    const dsp::StereoPair w = bare.process(v, 0.0f, 0.0f, 0.2f, s.reverb);
    ASSERT_NEAR(o.l - (v + 0.1f), w.l, 1e-5f) << i;
    ASSERT_NEAR(o.r - (v + 0.1f), w.r, 1e-5f) << i;
    ASSERT_NEAR(in.acc_l - 0.1f, w.l, 1e-5f) << i;
    stereo = stereo || o.stereo;
  }
  EXPECT_TRUE(stereo);
  EXPECT_EQ(duck.env, 0.0f) << "the duck level of the sample was already known";

  // The first space section of a sample computes the duck level.
  space::SpaceSample first;
  rev.tick(0.5f, 0.5f, first, duck, width, 1.0f, 0.0f, s.reverb, s.space);
  EXPECT_GE(first.duck, 0.0f);
  EXPECT_GT(duck.env, 0.0f);
}

// Driven by the chain a block at a time, the section decides once per block
// what its samples have in common; it must sound exactly as the step that
// decides it every sample, whichever way the block goes: the usual block,
// a toned kind, early reflections, ducking, a layer, the first blocks after
// a freeze whose fade has settled, a widened, panned section, and samples
// that are not numbers; a sample at a time and in stretches of several lengths.
TEST(ReverbSectionTick, BlockDecisionsMatchTheFullStep) {
  struct Case {
    const char* name;
    void (*set)(settings::Settings&, std::size_t block);
    std::size_t blocks;
    float width = 1.0f, pan = 0.0f;  // the section's width stage
    bool damaged = false;            // a pair or a delay wet that is not finite, now and then
  };
  const Case cases[] = {
      {"usual", [](settings::Settings&, std::size_t) {}, 120},
      {"dark plate", [](settings::Settings& s, std::size_t) { s.reverb.rev_kind = 15; }, 60},
      {"room", [](settings::Settings& s, std::size_t) { s.reverb.rev_kind = 2; }, 30},
      {"ducked", [](settings::Settings& s, std::size_t) { s.reverb.rev_duck = 0.5f; }, 30},
      {"layer", [](settings::Settings& s, std::size_t b) { s.reverb.rev_layers[0].on = b % 20 < 10; }, 60},
      {"freeze let go", [](settings::Settings& s, std::size_t b) { s.reverb.freeze = b < 10; }, 520},
      {"widened and panned", [](settings::Settings&, std::size_t) {}, 30, 1.7f, -0.3f},
      {"narrowed", [](settings::Settings&, std::size_t) {}, 30, 0.4f},
      {"damaged samples", [](settings::Settings&, std::size_t) {}, 30, 1.0f, 0.0f, true},
  };
  const std::vector<std::size_t> one_by_one(512, 1), stretches = {1, 63, 64, 65, 319};
  for (const Case& c : cases)
    for (const std::vector<std::size_t>* runs : {&one_by_one, &stretches}) {
      SCOPED_TRACE(::testing::Message() << c.name << (runs == &stretches ? " in stretches" : ""));
      settings::Settings s = reverb_on();
      s.reverb.rev_mix = 0.12f;
      s.reverb.rev_lc = 200.0f;
      s.reverb.rev_hc = 12000.0f;
      s.reverb.rev_pre = 20.0f;
      s.reverb.rev_layers[0] = {false, 4, 0.6f, 0.6f, 20.0f, 0.5f, 1.0f, 200.0f, 12000.0f, 0.3f, 0.0f, 0.0f};
      Reverb chain(kFs), step(kFs);
      dsp::StereoWidth w_chain = dsp::new_stereo_width(kFs), w_step = dsp::new_stereo_width(kFs);
      space::SpaceDuck d_chain, d_step;
      std::vector<float> frame(dsp::hist::kCount, 0.0f);
      Noise n;
      for (std::size_t b = 0; b < c.blocks; ++b) {
        c.set(s, b);
        const Reverb::Slice slice = Reverb::slice(s);
        chain.prepare(slice);
        std::vector<ChainSample> xs(512);
        std::vector<float> vs(512);
        for (std::size_t j = 0; j < xs.size(); ++j) {
          vs[j] = (b / 40) % 2 == 0 ? 0.3f * n.next() : 0.0f;
          xs[j].l = xs[j].r = vs[j];
          xs[j].space.delay_wet = 0.1f * vs[j];
          if (!c.damaged) continue;
          if (j % 101 == 7) xs[j].l = std::numeric_limits<float>::quiet_NaN();
          if (j % 101 == 40) xs[j].r = -std::numeric_limits<float>::infinity();
          if (j % 101 == 77) xs[j].space.delay_wet = std::numeric_limits<float>::infinity();
        }
        const std::vector<ChainSample> fed = xs;
        std::size_t i = 0;
        for (const std::size_t len : *runs) {
          TickContext ctx;
          ctx.duck = &d_chain;
          ctx.width_state = &w_chain;
          ctx.width = c.width;
          ctx.pan = c.pan;
          SectionTaps taps;
          taps.frame = frame.data();
          chain.run(xs.data() + i, len, ctx, taps);
          for (const std::size_t end = i + len; i < end; ++i) {
            const ChainSample& x = xs[i];
            space::SpaceSample sv;
            sv.delay_wet = fed[i].space.delay_wet;
            const space::SpacePair o =
                step.tick(fed[i].l, fed[i].r, sv, d_step, w_step, c.width, c.pan, s.reverb, s.space);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(x.l), std::bit_cast<std::uint32_t>(o.l)) << b << " " << i;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(x.r), std::bit_cast<std::uint32_t>(o.r)) << b << " " << i;
            ASSERT_EQ(x.stereo, o.stereo);
            ASSERT_EQ(x.space.acc_l, sv.acc_l);
          }
          ASSERT_EQ(d_chain.env, d_step.env);
          ASSERT_EQ(chain.taps().wet_peak, step.taps().wet_peak);
          ASSERT_EQ(chain.taps().duck_db, step.taps().duck_db);
          ASSERT_EQ(chain.frozen(), step.frozen());
          ASSERT_EQ(chain.freeze_fade(), step.freeze_fade());
        }
      }
    }
}

// A reverb that rests through an off stretch comes back exactly as one that
// ticked through it (A's type, freeze, duck), and it rests only where a tick
// would change nothing: never while on, not while its width tail still
// rings, not while another space section adds a wet.
TEST(ReverbSection, RestingMatchesTicking) {
  const space::test::OffCase cases[] = {
      {"space off", [](settings::Settings& s) { s.space.space_on = false; }, true, true},
      {"reverb off", [](settings::Settings& s) { s.reverb.rev_on = false; }, true, false},
      {"no mix", [](settings::Settings& s) { s.reverb.rev_mix = 0.0f; }, true, false},
      {"delay adds a wet",
       [](settings::Settings& s) {
         s.reverb.rev_on = false;
         s.delay.dly_on = true;
         s.delay.dly_sec = 1.0f;
       },
       false, false},
  };
  settings::Settings on = reverb_on();
  on.space.space_on = true;
  on.space.duck_off = false;
  on.reverb.rev_duck = 0.6f;
  on.reverb.freeze = true;
  on.reverb.freeze_vocal = true;
  on.reverb.rev_layers[0].on = true;
  on.reverb.rev_layers[0].level = 0.5f;
  on.reverb.rev_layers[0].kind = 3;
  on.reverb.rev_layers[0].size = 0.4f;
  for (const space::test::OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings off = on;
    c.off(off);
    // Once the width tail has died A passes through another type and back,
    // which clears its held lines even while off.
    settings::Settings retyped = off;
    retyped.reverb.rev_kind = 5;
    const space::test::RestComparison r = space::test::compare_rest<Reverb>(
        [] { return Reverb::create(kFs, 0); }, {{on, 30000}, {off, 120000}, {retyped, 20000}, {on, 60000}});
    space::test::expect_rests_as_ticks(r, c);
  }
}

}  // namespace
}  // namespace kavo::sections::reverb
