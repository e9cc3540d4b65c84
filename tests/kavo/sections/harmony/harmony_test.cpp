/*
 * Checks the harmony section from its parts up to the whole stage: the bus colour (tone, distance,
 * glue), the voice delays, panning and room, the path latency sum and the lead gain. A stage tick
 * takes the voice samples and positions, places and levels the voices, publishes them as pairs and
 * returns the coloured stereo mix. Expected values come from formulas or from a second instance
 * run in step. Bus, stage and stereo width keep state from tick to tick, so comparisons need equal
 * histories or a reset of both stage and width.
 */
#include "kavo/sections/harmony/harmony.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/signals.h"

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

constexpr float kFs = 48000.0f;

using ct_test::db;

// ---- bus tone, distance and glue ----------------------------------------

TEST(HarmonyBus, NeutralSettingsPassThrough) {
  HarmonyBus b = new_harmony_bus(kFs);
  // Plants an old meter reading, so the last line shows that a tick with glue practically off sets
  // it back to 0.
  b.reduction_db = -3.0f;
  // Tone 0.005 and glue 0.009 are small enough to count as off, and the samples must come through
  // bit for bit.
  const StereoPair p = harmony_bus_tick(b, 0.3f, -0.2f, 0.005f, 0.0f, 0.009f);
  EXPECT_EQ(p.l, 0.3f);
  EXPECT_EQ(p.r, -0.2f);
  EXPECT_EQ(b.reduction_db, 0.0f);
}

struct ToneCase {
  float tone, distance;
  double shelf_hz_probe;  // far into the shelf
  double shelf_db;
  double dip_db;  // at 3 kHz
};

class BusDesign : public ::testing::TestWithParam<ToneCase> {};

TEST_P(BusDesign, FiltersMatchTheControls) {
  const ToneCase c = GetParam();
  HarmonyBus b = new_harmony_bus(kFs);
  // One silent tick is enough to design the filters from the controls; the coefficients are then
  // read directly.
  harmony_bus_tick(b, 0.0f, 0.0f, c.tone, c.distance, 0.0f);
  EXPECT_NEAR(db(dsp::biquad_magnitude(b.shelf_l, kFs, c.shelf_hz_probe)), c.shelf_db, 0.35);
  EXPECT_NEAR(db(dsp::biquad_magnitude(b.shelf_r, kFs, c.shelf_hz_probe)), c.shelf_db, 0.35);
  EXPECT_NEAR(db(dsp::biquad_magnitude(b.dip_l, kFs, 3000.0)), c.dip_db, 0.01);
  EXPECT_NEAR(db(dsp::biquad_magnitude(b.dip_r, kFs, 3000.0)), c.dip_db, 0.01);
}

// The shelf gains 6 dB per unit of positive tone and 9 dB per unit of negative tone, and distance
// takes up to 3 dB off it and 4.5 dB off at 3 kHz. Tone 1 with distance 0.5 gives 6 - 1.5 = 4.5 dB
// on the shelf and -2.25 dB in the dip.
INSTANTIATE_TEST_SUITE_P(Table, BusDesign,
                         ::testing::Values(ToneCase{0.5f, 0.0f, 22000.0, 3.0, 0.0},
                                           ToneCase{-0.5f, 0.0f, 22000.0, -4.5, 0.0},
                                           ToneCase{0.0f, 1.0f, 22000.0, -3.0, -4.5},
                                           ToneCase{1.0f, 0.5f, 22000.0, 4.5, -2.25}));

TEST(HarmonyBus, DistanceKeepsDirectAt065AndAddsLateReflections) {
  HarmonyBus b = new_harmony_bus(kFs);
  std::vector<float> l, r;
  for (int n = 0; n < 2000; ++n) {
    const StereoPair p = harmony_bus_tick(b, n == 0 ? 1.0f : 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    l.push_back(p.l);
    r.push_back(p.r);
  }
  // A biquad at rest answers an impulse with b0 first, so two in series give the product of their
  // b0 values.
  const float h0 = b.shelf_l.b0 * b.dip_l.b0;  // first sample of the filtered impulse
  EXPECT_NEAR(l[0], 0.65f * h0, 1e-6f);
  // The right channel's first reflection is the left one at 13.1 ms, the left's at 7.1 ms.
  float early_r = 0.0f, late_r = 0.0f, early_l = 0.0f;
  // At 48 kHz, 7.1 ms is about sample 341 and 13.1 ms about sample 629. The windows end before
  // those points or span them: 200 to 330 must be quiet on the left and 330 to 400 must not, and
  // the right stays at exactly 0 up to 600, as its input is silent.
  for (int n = 200; n < 330; ++n) early_l += std::fabs(l[n]);
  for (int n = 0; n < 600; ++n) early_r += std::fabs(r[n]);
  for (int n = 600; n < 700; ++n) late_r += std::fabs(r[n]);
  EXPECT_EQ(early_r, 0.0f);
  EXPECT_GT(late_r, 0.05f);
  EXPECT_LT(early_l, 1e-3f);  // between the direct sound's tail and 7.1 ms: quiet
  float refl_l = 0.0f;
  for (int n = 330; n < 400; ++n) refl_l += std::fabs(l[n]);
  EXPECT_GT(refl_l, 0.05f);
}

struct GlueCase {
  float amplitude;
  double expect_gain;  // output amplitude over input amplitude once settled
  double tol;
};

class Glue : public ::testing::TestWithParam<GlueCase> {};

TEST_P(Glue, SteadyStateLevel) {
  const GlueCase c = GetParam();
  HarmonyBus b = new_harmony_bus(kFs);
  float peak = 0.0f;
  const int n_total = 48000;
  for (int n = 0; n < n_total; ++n) {
    const float x = c.amplitude * std::sin(dsp::kTwoPi * 1000.0f * n / kFs);
    const StereoPair p = harmony_bus_tick(b, x, x, 0.0f, 0.0f, 1.0f);
    // The peak is taken over the last 10 ms of one second, about ten cycles of the 1 kHz tone,
    // when the envelope has long settled.
    if (n > n_total - 480) peak = std::max(peak, std::fabs(p.l));
  }
  // For the 0.8 case the expected gain is about 1.6 * 0.08 * 1.668 / 0.8 = 0.267, an output peak
  // near 0.21.
  EXPECT_NEAR(peak / c.amplitude, c.expect_gain, c.tol);
}

// Glue 1: threshold 0.08, ratio 4.5, make-up 1.6.  Quiet signals get the full
// make-up; a 0.8 peak is about 10 over the threshold: 0.08 * 10^(1/4.5)
// over 0.8, times 1.6 (the envelope rides a little below the peak).
INSTANTIATE_TEST_SUITE_P(Table, Glue,
                         ::testing::Values(GlueCase{0.01f, 1.6, 0.01},
                                           GlueCase{0.8f, 1.6 * 0.08 * std::pow(10.0, 1.0 / 4.5) / 0.8, 0.06}));

TEST(HarmonyBus, GlueReportsReduction) {
  HarmonyBus b = new_harmony_bus(kFs);
  for (int n = 0; n < 24000; ++n) harmony_bus_tick(b, 0.9f, 0.9f, 0.0f, 0.0f, 1.0f);
  // A steady 0.9 lies about 21 dB over the 0.08 threshold. Ratio 4.5 takes away 1 - 1/4.5 of that,
  // roughly 16 dB before make-up, so -10 leaves a wide margin.
  EXPECT_LT(b.reduction_db, -10.0f);
  harmony_bus_tick(b, 0.9f, 0.9f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(b.reduction_db, 0.0f);
}

// A silent bus whose tails have died out passes ticks by without touching
// its state; it must sound exactly like a bus that works every tick, also
// when its controls move during the silence and when sound returns.
TEST(HarmonyBus, RestingSilenceSoundsLikeWorkedSilence) {
  struct Phase {
    float tone, distance, glue;
    bool sound;
    std::size_t n;
  };
  // The silent stretches of 60000 and 40000 samples let the tails die out. The short ones that
  // follow move the controls during the rest, glue being switched off and on again among them,
  // before sound returns.
  const Phase phases[] = {
      {0.5f, 0.7f, 0.8f, true, 3000},   {0.5f, 0.7f, 0.8f, false, 60000}, {0.5f, 0.7f, 0.8f, true, 500},
      {0.5f, 0.7f, 0.8f, false, 40000}, {0.2f, 0.3f, 0.0f, false, 3000},  {0.0f, 0.0f, 0.0f, false, 100},
      {0.0f, 0.0f, 0.9f, false, 100},   {0.2f, 0.9f, 0.9f, true, 2000},   {0.0f, 0.9f, 0.0f, false, 5000}};
  HarmonyBus worked = new_harmony_bus(kFs), resting = new_harmony_bus(kFs);
  std::uint32_t seed = 7;
  std::size_t at = 0;
  for (const Phase& ph : phases) {
    for (std::size_t i = 0; i < ph.n; ++i, ++at) {
      seed = seed * 1664525u + 1013904223u;
      // The shift keeps 24 random bits, which a float holds exactly, so the noise lies from -0.5
      // up to just below 0.5.
      const float x = ph.sound ? static_cast<float>(seed >> 8) / 16777216.0f - 0.5f : 0.0f;
      // Clearing the flag before each tick keeps this bus from taking the shortcut, which makes it
      // the reference.
      worked.resting = false;  // every tick worked in full
      const StereoPair a = harmony_bus_tick(worked, x, -0.5f * x, ph.tone, ph.distance, ph.glue);
      const StereoPair b = harmony_bus_tick(resting, x, -0.5f * x, ph.tone, ph.distance, ph.glue);
      ASSERT_EQ(a.l, b.l) << "sample " << at;
      ASSERT_EQ(a.r, b.r) << "sample " << at;
      ASSERT_EQ(worked.reduction_db, resting.reduction_db) << "sample " << at;
    }
  }
  // Shows that the shortcut was really reached; without it the comparisons above could pass with
  // both buses working in full.
  EXPECT_TRUE(resting.resting);
}

TEST(HarmonyBus, NonFiniteInputStaysFinite) {
  HarmonyBus b = new_harmony_bus(kFs);
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float x : bad) {
    for (int n = 0; n < 100; ++n) {
      // The same bus is used throughout, so a bad value that lodged in a filter or in the envelope
      // would still show in later ticks.
      const StereoPair p = harmony_bus_tick(b, x, n % 2 ? x : 0.1f, 0.5f, 0.7f, 0.8f);
      ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
    }
    // Here the controls are the bad values while the sound is normal, so the filter design and the
    // glue settings have to cope with them too.
    const StereoPair p = harmony_bus_tick(b, 0.1f, 0.1f, x, x, x);
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
  }
}

// ---- the harmony stage ---------------------------------------------------

struct StageFixture : ::testing::Test {
  HarmonyStage st = HarmonyStage::create(kFs);
  dsp::StereoWidth width = dsp::new_stereo_width(kFs);
  settings::Settings s{};
  std::array<float, kVoices> outs{};
  std::array<dsp::VoicePos, kVoices> pos{};

  void SetUp() override {
    s.harm_mix = 1.0f;
    s.harm_sec = 1.0f;
    // 0.5 still selects plain panning; a slightly larger value switches to the placement filter,
    // as a later test shows.
    s.harm_behind.fill(0.5f);
  }
  StereoPair tick(bool active = true, float gain = 1.0f) {
    return st.tick(HarmonyInput{outs, pos, gain, active, 1.0f, 0.0f}, s, width);
  }
  // First sample index whose magnitude exceeds eps on either channel, -1 if none.
  int onset(int n, float x0, std::size_t voice, float eps = 1e-4f) {
    // The click goes in at index 0, so the index returned is the delay in samples. The loop runs
    // all n ticks even after the onset is found.
    int first = -1;
    for (int i = 0; i < n; ++i) {
      outs[voice] = i == 0 ? x0 : 0.0f;
      const StereoPair p = tick();
      if (first < 0 && (std::fabs(p.l) > eps || std::fabs(p.r) > eps)) first = i;
    }
    return first;
  }
};

struct PanCase {
  float pan;
  double left_share;  // left energy over total
};
class StagePan : public StageFixture, public ::testing::WithParamInterface<PanCase> {};

TEST_P(StagePan, RestPositionIsEqualPower) {
  const PanCase c = GetParam();
  s.tune.harm[2].on = true;
  s.harm_pan[2] = c.pan;
  double el = 0.0, er = 0.0;
  for (int n = 0; n < 9600; ++n) {
    outs[2] = 0.3f * std::sin(dsp::kTwoPi * 1000.0f * n / kFs);
    const StereoPair p = tick();
    // The first half is left out of the energy sums, so start-up does not colour the ratio.
    if (n > 4800) {
      el += double(p.l) * p.l;
      er += double(p.r) * p.r;
    }
  }
  EXPECT_NEAR(el / (el + er), c.left_share, 0.01);
  EXPECT_GT(el + er, 0.0);
}

// Equal power puts cos^2((pan + 1) * pi / 4) of the energy on the left: pan 0.5 is an angle of
// 67.5 degrees, which gives 0.1464. A pan of -5 is held at -1.
INSTANTIATE_TEST_SUITE_P(Table, StagePan,
                         ::testing::Values(PanCase{-1.0f, 1.0}, PanCase{0.0f, 0.5}, PanCase{1.0f, 0.0},
                                           PanCase{-5.0f, 1.0}, PanCase{0.5f, 0.1464}));

TEST_F(StageFixture, SilentWhenInactiveOffOrMuted) {
  s.tune.harm[0].on = true;
  // The voices carry signal throughout, so the silence has to come from the switch under test:
  // first the stage, then the voice, then the section level.
  outs.fill(0.5f);
  for (int n = 0; n < 100; ++n) {
    const StereoPair p = tick(false);
    EXPECT_EQ(p.l, 0.0f);
    EXPECT_EQ(p.r, 0.0f);
  }
  s.tune.harm[0].on = false;
  s.harm_sec = 1.0f;
  for (int n = 0; n < 100; ++n) EXPECT_EQ(tick().l, 0.0f);
  s.tune.harm[0].on = true;
  s.harm_sec = 0.0f;
  for (int n = 0; n < 100; ++n) {
    const StereoPair p = tick();
    EXPECT_EQ(p.l, 0.0f);
    // With the section level at 0 the published pair must be silent as well, not just the mix.
    EXPECT_EQ(st.voice_pairs()[0].l, 0.0f);
  }
}

TEST_F(StageFixture, VoiceDelayAndPathLatencyAddUp) {
  s.tune.harm[4].on = true;
  s.harm_delay_ms[4] = 10.0f;
  st.set_path_latency(100);
  // 10 ms is 480 samples at 48 kHz, and the path latency of 100 samples comes on top.
  EXPECT_EQ(onset(1200, 1.0f, 4), 480 + 100);
}

// A voice's delay line keeps time through silence longer than the line
// itself and through short gaps: at the longest delay it allows, each click
// comes out exactly that delay late, and nothing else comes out.
TEST_F(StageFixture, LongestVoiceDelayKeepsTimeAcrossSilence) {
  s.tune.harm[4].on = true;
  s.harm_pan[4] = 1.0f;
  s.harm_delay_ms[4] = 5000.0f;  // beyond the line: the longest delay it holds
  // The second click follows a silence longer than the line, the third comes 100 samples later
  // while the second is still inside it.
  const std::size_t clicks[] = {0, 80000, 80100};
  std::vector<float> right;
  for (std::size_t n = 0; n < 130000; ++n) {
    outs[4] = std::find(std::begin(clicks), std::end(clicks), n) != std::end(clicks) ? 1.0f : 0.0f;
    right.push_back(tick().r);
  }
  // Clicks stand out as jumps from one sample to the next.
  std::vector<std::size_t> jumps;
  // Counting rises alone gives one entry per click, since the fall after it is a negative step.
  // The voice is panned hard right, so a click arrives there near full height.
  for (std::size_t n = 1; n < right.size(); ++n)
    if (right[n] - right[n - 1] > 0.5f) jumps.push_back(n);
  ASSERT_EQ(jumps.size(), 3u);
  // The first click went in at sample 0, so its position is the delay itself and serves as the
  // measure for the other two.
  const std::size_t delay = jumps[0];
  // The line must hold at least 0.35 s, about 16800 samples, with 4 samples of slack for the end
  // of the line.
  EXPECT_GE(delay, static_cast<std::size_t>(0.35f * kFs) - 4);
  EXPECT_EQ(jumps[1], clicks[1] + delay);
  EXPECT_EQ(jumps[2], clicks[2] + delay);
}

TEST_F(StageFixture, PathLatencyAlone) {
  s.tune.harm[1].on = true;
  // Covers no delay, the shortest delay and a long one of 3202 samples. The reset empties the
  // lines, so a click from the round before cannot be taken for the onset.
  for (std::size_t lat : {std::size_t{0}, std::size_t{1}, std::size_t{3072 + 130}}) {
    st.reset();
    st.set_path_latency(lat);
    EXPECT_EQ(onset(4000, 1.0f, 1), static_cast<int>(lat));
  }
  // A request beyond the line's size is cut to the longest latency it can hold.
  st.set_path_latency(1u << 30);
  EXPECT_EQ(st.path_latency(), st.max_path_latency());
}

TEST_F(StageFixture, PublishedPairsFollowLevelAndEditGain) {
  s.tune.harm[0].on = true;
  s.tune.harm[6].on = true;
  s.harm_pan[0] = -1.0f;
  s.harm_mix = 0.5f;
  s.harm_sec = 0.8f;
  outs[0] = 1.0f;
  outs[6] = 1.0f;
  tick(true, 0.5f);
  // Mix 0.5, section level 0.8 and edit gain 0.5 multiply to 0.2. Voice 0 is hard left and keeps
  // all of it there; voice 6 sits in the centre and gets 0.2 * cos(45 degrees), about 0.141.
  EXPECT_NEAR(st.voice_pairs()[0].l, 0.2f, 1e-6f);
  EXPECT_NEAR(st.voice_pairs()[0].r, 0.0f, 1e-6f);
  EXPECT_NEAR(st.voice_pairs()[6].l, 0.2f * std::cos(0.7853982f), 1e-6f);
  EXPECT_EQ(st.voice_pairs()[3].l, 0.0f);
}

TEST_F(StageFixture, BehindAboveThresholdUsesPlacementFilter) {
  s.tune.harm[0].on = true;
  auto run = [&](float behind) {
    // Both runs start from a cleared stage with the same tone, so a difference in energy can come
    // from the behind value alone.
    st.reset();
    s.harm_behind[0] = behind;
    double e = 0.0;
    for (int n = 0; n < 9600; ++n) {
      outs[0] = 0.3f * std::sin(dsp::kTwoPi * 9000.0f * n / kFs);
      const StereoPair p = tick();
      if (n > 4800) e += double(p.l) * p.l + double(p.r) * p.r;
    }
    return e;
  };
  const double plain = run(0.5f);
  const double placed = run(0.502f);
  EXPECT_GT(plain, 0.0);
  EXPECT_NE(plain, placed);
}

TEST_F(StageFixture, RoomWithAllVoicesIsFiniteAndAudible) {
  s.harm_room = 2;
  s.harm_room_m = 6.0f;
  for (std::size_t k = 0; k < kVoices; ++k) {
    s.tune.harm[k].on = true;
    pos[k] = {-0.8f + 0.25f * k, 0.3f, 0.0f};
  }
  double e = 0.0;
  for (int n = 0; n < 9600; ++n) {
    outs.fill(0.2f * std::sin(dsp::kTwoPi * 440.0f * n / kFs));
    const StereoPair p = tick();
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
    e += double(p.l) * p.l + double(p.r) * p.r;
  }
  EXPECT_GT(e, 1.0);
}

TEST_F(StageFixture, NonFiniteVoicesGiveFiniteOutput) {
  for (std::size_t k = 0; k < kVoices; ++k) s.tune.harm[k].on = true;
  s.harm_delay_ms[3] = 20.0f;
  s.harm_3d = true;
  s.harm_dist = 0.6f;
  s.harm_glue = 0.7f;
  for (int n = 0; n < 2000; ++n) {
    // No voice ever gets a usable sample here, and the gain is not a number on every fifth tick,
    // so both the voice inputs and the level are covered.
    outs.fill(n % 3 == 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity());
    const StereoPair p = tick(true, n % 5 ? 1.0f : std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(std::isfinite(p.l) && std::isfinite(p.r));
  }
}

TEST_F(StageFixture, ResetReproducesTheSameOutput) {
  s.tune.harm[0].on = true;
  s.tune.harm[5].on = true;
  s.harm_3d = true;
  s.harm_delay_ms[5] = 7.5f;
  s.harm_tone = 0.4f;
  s.harm_dist = 0.5f;
  s.harm_glue = 0.5f;
  auto run = [&] {
    std::vector<float> v;
    for (int n = 0; n < 3000; ++n) {
      outs[0] = std::sin(0.01f * n);
      outs[5] = 0.5f * std::sin(0.031f * n);
      const StereoPair p = tick();
      v.push_back(p.l);
      v.push_back(p.r);
    }
    return v;
  };
  const std::vector<float> a = run();
  st.reset();
  // The width filter is owned by the caller and lies outside the reach of the stage's reset.
  // Without a new one its old state would make the second run differ.
  width = dsp::new_stereo_width(kFs);
  const std::vector<float> b = run();
  EXPECT_EQ(a, b);
}

}  // namespace

namespace {

using namespace kavo;
using kavo::sections::harmony::harmony_path_latency;
using kavo::sections::harmony::PathLatencyFacts;

struct LatencyCase {
  const char* name;
  dsp::ChainOrder order;
  PathLatencyFacts facts;
  std::size_t expect;
};

// A stage told that every voice is off (and one switched off altogether)
// passes silent stretches by once its lines hold nothing; it must sound
// exactly like a stage that worked through them, whatever stretch comes next.
// The bus colour's tails (reflections, glue) must have died out first.
struct BusColour {
  float tone, distance, glue;
};
class HarmonyStageIdle : public ::testing::TestWithParam<BusColour> {};

TEST_P(HarmonyStageIdle, SkippedSilenceSoundsLikeWorkedSilence) {
  struct Phase {
    bool active, voice_on;
    std::size_t n;
  };
  // The width filter's low-passes take seconds to fade below the rest level.
  const Phase phases[] = {{true, true, 3000},     {true, false, 5000},  {true, true, 2000},    {true, false, 20000},
                          {true, true, 2000},     {false, false, 3000}, {false, false, 30000}, {true, true, 2000},
                          {false, true, 100},     {true, true, 2000},   {true, false, 200000}, {true, true, 2000},
                          {false, false, 200000}, {true, false, 2000},  {true, true, 2000}};
  HarmonyStage worked = HarmonyStage::create(kFs), skipped = HarmonyStage::create(kFs);
  dsp::StereoWidth worked_width = dsp::new_stereo_width(kFs), skipped_width = dsp::new_stereo_width(kFs);
  // With 300 samples of path latency and 20 ms (960 samples) of voice delay, sound is still on its
  // way well after the voice goes silent. Reporting idle too early would cut that tail off.
  for (HarmonyStage* st : {&worked, &skipped}) st->set_path_latency(300);
  settings::Settings s{};
  s.harm_mix = 1.0f;
  s.harm_sec = 1.0f;
  s.harm_behind.fill(0.5f);
  s.harm_delay_ms[2] = 20.0f;
  s.harm_tone = GetParam().tone;
  s.harm_dist = GetParam().distance;
  s.harm_glue = GetParam().glue;
  const std::array<dsp::VoicePos, kVoices> pos{};
  std::uint32_t seed = 1;
  std::size_t at = 0;
  std::size_t idle_ticks = 0;
  for (const Phase& ph : phases) {
    s.tune.harm[2].on = ph.voice_on;
    for (std::size_t i = 0; i < ph.n; ++i, ++at) {
      seed = seed * 1664525u + 1013904223u;
      std::array<float, kVoices> outs{};
      // The tracker's outputs: silent for a voice that is off.
      if (ph.voice_on) outs[2] = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
      // The last argument stays true for the reference, so it is never told that the voices are
      // off and works through the silence.
      const StereoPair a = worked.tick(HarmonyInput{outs, pos, 1.0f, ph.active, 1.3f, 0.2f, true}, s, worked_width);
      // The question depends on the state: an active stage may pass a tick by when no voice is on,
      // an inactive one when its tails are gone. It is asked before the tick, and on a yes the
      // stage is not called at all and silence stands in for its output.
      const bool idle = ph.active ? !ph.voice_on && skipped.voiceless_tick_is_idle(s, skipped_width)
                                  : skipped.off_tick_is_idle(skipped_width);
      idle_ticks += idle ? 1 : 0;
      const StereoPair b =
          idle ? StereoPair{}
               : skipped.tick(HarmonyInput{outs, pos, 1.0f, ph.active, 1.3f, 0.2f, ph.voice_on}, s, skipped_width);
      ASSERT_EQ(a.l, b.l) << "sample " << at;
      ASSERT_EQ(a.r, b.r) << "sample " << at;
      ASSERT_EQ(worked.voice_pairs()[2].l, skipped.voice_pairs()[2].l) << "sample " << at;
      ASSERT_EQ(worked.bus().reduction_db, skipped.bus().reduction_db) << "sample " << at;
    }
  }
  // The long silent stretches do come to rest.
  EXPECT_GT(idle_ticks, 100000u);
}

INSTANTIATE_TEST_SUITE_P(Table, HarmonyStageIdle,
                         ::testing::Values(BusColour{0.0f, 0.0f, 0.0f}, BusColour{0.5f, 0.7f, 0.8f},
                                           BusColour{-0.4f, 0.0f, 1.0f}));

TEST(HarmonyPathLatency, SumsSectionsUpToTheJoinPoint) {
  using namespace kavo::dsp;
  // The two sets differ in their switches, not in their latencies. With all of them on, harmony's
  // own tracker adds 1500 samples, and TONE and FX cost 28 each instead of 20.
  PathLatencyFacts all{true, 20, true, true, 300, true, 1500};
  PathLatencyFacts plain{true, 20, false, false, 300, false, 1500};
  // Sections after TUNE count until DOUBLER or IMAGER joins the paths. The plain standard order
  // gives 20 + 300 + 20 = 340. With EQ after TUNE its 3072 samples count, but DOUBLER now comes
  // before ARP, so the 300 drop out. A join right after TUNE, or no section after it, gives 0.
  const LatencyCase cases[] = {
      // standard: HARMONY (no own tracker), TONE 20, ARP 300, FX 20, RACK, then DOUBLER joins
      {"standard", kStandardChainOrder, plain, 20 + 300 + 20},
      {"standard 4x", kStandardChainOrder, all, 1500 + 28 + 300 + 28},
      {"eq after tune",
       {kSecCleanup, kSecDynamics, kSecTune, kSecEq, kSecHarmony, kSecTone, kSecDoubler, kSecArp, kSecFx, kSecRack,
        kSecDelay, kSecReverb, kSecImager},
       plain,
       3072 + 20},
      {"imager right after tune",
       {kSecCleanup, kSecEq, kSecDynamics, kSecTune, kSecImager, kSecHarmony, kSecTone, kSecArp, kSecFx, kSecRack,
        kSecDoubler, kSecDelay, kSecReverb},
       all,
       0},
      {"tune last",
       {kSecCleanup, kSecEq, kSecDynamics, kSecHarmony, kSecTone, kSecArp, kSecFx, kSecRack, kSecDoubler, kSecDelay,
        kSecReverb, kSecImager, kSecTune},
       all,
       0},
  };
  for (const LatencyCase& c : cases) EXPECT_EQ(harmony_path_latency(c.order, c.facts), c.expect) << c.name;
}

}  // namespace

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

// The published voice pairs of a room carry the level compensation
// clamp(sqrt(count / sum of energies), 0.5, 6); replay the same room voices
// outside the stage and compare.
TEST(HarmonyRoom, PublishedPairsCarryTheRoomCompensation) {
  constexpr float fs = 48000.0f;
  HarmonyStage st = HarmonyStage::create(fs);
  dsp::StereoWidth width = dsp::new_stereo_width(fs);
  settings::Settings s{};
  s.harm_mix = 0.7f;
  s.harm_sec = 0.9f;
  s.harm_room = 4;
  s.harm_room_m = 9.0f;
  std::array<float, kVoices> outs{};
  std::array<dsp::VoicePos, kVoices> pos{};
  std::array<sections::space::RoomVoice, kVoices> rv;
  std::array<dsp::VoicePlacement, kVoices> pl;
  for (std::size_t k = 0; k < kVoices; ++k) {
    s.tune.harm[k].on = true;
    pos[k] = {-0.9f + 0.3f * static_cast<float>(k), 0.6f - 0.2f * static_cast<float>(k), 0.1f};
    // Separate room voices and placements get the same inputs in the same order as those in the
    // stage, so their delay lines and filters stay in step with it.
    rv[k] = sections::space::new_room_voice(fs);
    pl[k] = dsp::new_voice_placement(fs);
  }
  for (int n = 0; n < 2000; ++n) {
    for (std::size_t k = 0; k < kVoices; ++k) outs[k] = 0.3f * std::sin(0.01f * static_cast<float>(n * (k + 1)));
    st.tick(HarmonyInput{outs, pos, 1.0f, true, 1.0f, 0.0f}, s, width);
    std::array<dsp::StereoPair, kVoices> want{};
    float energy = 0.0f;
    for (std::size_t k = 0; k < kVoices; ++k) {
      // The update has to come before the tick: it sets the geometry for this sample and the
      // energy that is summed below.
      sections::space::room_update(rv[k], 4, 9.0f, pos[k].x, pos[k].y, pos[k].z);
      const auto o = sections::space::room_voice_tick(rv[k], pl[k], false, outs[k]);
      want[k] = {o.direct.l + o.reflected.l, o.direct.r + o.reflected.r};
      energy += rv[k].energy;
    }
    // One gain serves all voices, so the energies are summed before any pair is compared. An
    // energy sum of 7 gives a compensation of 1 and a total of 0.7 * 0.9 = 0.63; sums above 28
    // rest on the lower limit of 0.5.
    const float g = std::clamp(std::sqrt(7.0f / energy), 0.5f, 6.0f) * 0.7f * 0.9f;
    for (std::size_t k = 0; k < kVoices; ++k) {
      ASSERT_NEAR(st.voice_pairs()[k].l, want[k].l * g, 1e-5f) << n << " " << k;
      ASSERT_NEAR(st.voice_pairs()[k].r, want[k].r * g, 1e-5f) << n << " " << k;
    }
  }
}

}  // namespace

namespace {

using namespace kavo;
using namespace kavo::sections::harmony;

struct LeadCase {
  const char* name;
  bool active;
  bool voice_on;
  float sec;
  float lead;
  float expect;
};

// The lead gain glides towards harm_lead, held between 0 and 1, while harmony sounds, and back to
// 1 when the stage is off, no voice is on or the section level is 0.
TEST(HarmonyLead, LevelFollowsItsGoal) {
  const LeadCase cases[] = {
      {"sounding", true, true, 1.0f, 0.4f, 0.4f},     {"clamped low", true, true, 1.0f, -2.0f, 0.0f},
      {"clamped high", true, true, 1.0f, 3.0f, 1.0f}, {"section level 0 releases", true, true, 0.0f, 0.4f, 1.0f},
      {"no voice on", true, false, 1.0f, 0.4f, 1.0f}, {"harmony off", false, true, 1.0f, 0.4f, 1.0f},
  };
  for (const LeadCase& c : cases) {
    HarmonyStage st = HarmonyStage::create(48000.0f);
    settings::Settings s{};
    s.tune.harm[3].on = c.voice_on;
    s.harm_sec = c.sec;
    s.harm_lead = c.lead;
    float g = 0.0f;
    const float first = st.lead_gain_tick(s, c.active);
    // The gain starts at 1 and covers 0.002 of the remaining distance per tick, so with a goal of
    // 0.4 the first value is 1 - 0.002 * 0.6 = 0.9988.
    EXPECT_NEAR(first, 1.0f + 0.002f * (c.expect - 1.0f), 1e-6f) << c.name;
    // After 10000 more ticks the distance left is 0.998^10001 of the start, around 2e-9, far
    // inside the tolerance.
    for (int n = 0; n < 10000; ++n) g = st.lead_gain_tick(s, c.active);
    EXPECT_NEAR(g, c.expect, 1e-4f) << c.name;
  }
}

}  // namespace
