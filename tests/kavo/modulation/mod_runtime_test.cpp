/*
 * Drives the modulation runtime with synthetic audio, MIDI, tempo and song position, and compares
 * source values and internal state with worked-out numbers. Rig owns one runtime with its config,
 * inputs and buffers: a test sets config and used flags, picks a level, calls run or run_for, then
 * reads rt. The runtime keeps phases, levels and the random state between calls, so the order of
 * runs within a test matters. The last tests call lfo_shape_value and lfo_value directly, without
 * a runtime.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::modulation {
namespace {

constexpr float kSr = 48000.0f;
constexpr std::size_t kChunk = 64;
constexpr double kChunkBeatsAt120 = 2.0 * kChunk / kSr;

float db_to_amp(float db) { return std::pow(10.0f, db / 20.0f); }

// One instance's sources, driven chunk by chunk with a constant level on the voice input.
struct Rig {
  ModRuntime rt;
  ModConfig cfg = [] {
    ModConfig c = default_mod_config();
    fill_mod_config(c);
    return c;
  }();
  // Starts with nothing in use; an LFO, a sequencer or the envelope stands still until a test sets
  // its flag.
  std::array<bool, kModSourceCount> used{};
  ModInputs in;
  std::vector<float> voice = std::vector<float>(kChunk, 0.0f);
  std::vector<float> side = std::vector<float>(kChunk, 0.0f);

  Rig() { rt.sample_rate = kSr; }

  void level(float amp) { std::fill(voice.begin(), voice.end(), amp); }
  void sidechain(float amp) {
    std::fill(side.begin(), side.end(), amp);
    in.side_l = side;
    in.side_r = side;
  }
  // Both main channels view the first n samples of voice, so n must not exceed kChunk; n = 0
  // passes no time. The song position moves on after the update, so the update sees the position
  // at the chunk's start.
  void run(std::size_t n = kChunk) {
    in.main_l = std::span<const float>(voice).first(n);
    in.main_r = in.main_l;
    update_mod_sources(rt, cfg, in, n, used);
    if (in.playing) in.pos_beats += std::clamp(in.tempo, 20.0, 400.0) / 60.0 * static_cast<double>(n) / kSr;
  }
  // The chunk count is cut to a whole number: 0.01 s at 64 samples is 7.5 chunks and runs 7. Tests
  // pass n = 1 where the exact time matters. n is a divisor here and must not be 0.
  void run_for(double seconds, std::size_t n = kChunk) {
    const auto chunks = static_cast<std::size_t>(seconds * kSr / static_cast<double>(n));
    for (std::size_t i = 0; i < chunks; ++i) run(n);
  }
  float value(std::uint8_t s) const { return rt.values[s]; }
};

TEST(ModRuntime, StartsWithItsInitialValues) {
  const ModRuntime rt;
  EXPECT_EQ(rt.sample_rate, 48000.0f);
  EXPECT_EQ(rt.rand_state, 0x12345678u);
  EXPECT_EQ(rt.midi.pitch_bend, 0.5f);
  EXPECT_TRUE(rt.onset_armed);
  EXPECT_FALSE(rt.onset_ramping);
  EXPECT_EQ(rt.env_level, 0.0f);
  for (float v : rt.values) EXPECT_EQ(v, 0.0f);
  for (double p : rt.lfo_phase) EXPECT_EQ(p, 0.0);
}

TEST(VoiceFollowers, RunOnlyWhenARouteListens) {
  struct Case {
    const char* what;
    std::uint8_t used_source;  // 255: none
    bool retrig_lfo1;
    bool moves;
  };
  // Restarting needs the voice onset, so an LFO counts as a listener when it has retrig set and is
  // itself in use. Pitch, source 5, leaves the three observed states alone.
  const Case cases[] = {
      {"nothing used", 255, false, false},
      {"an LFO without restart", 0, false, false},
      {"a restarting LFO nobody uses", 1, true, false},
      {"a restarting LFO in use", 0, true, true},
      {"envelope", 4, false, true},
      {"onset", 6, false, true},
      {"beat", 7, false, true},
      {"pitch", 5, false, false},
  };
  for (const Case& c : cases) {
    Rig r;
    r.cfg.lfo[0].retrig = c.retrig_lfo1;
    if (c.used_source != 255) r.used[c.used_source] = true;
    // The states start small but not at zero, so even a plain decay in a case that should stand
    // still would show as a change.
    r.rt.env_level = 0.01f;
    r.rt.onset_fast = 0.01f;
    r.rt.onset_value = 0.4f;
    r.level(0.8f);
    for (int i = 0; i < 20; ++i) r.run();
    const bool unchanged = r.rt.env_level == 0.01f && r.rt.onset_fast == 0.01f && r.rt.onset_value == 0.4f;
    EXPECT_EQ(unchanged, !c.moves) << c.what;
  }
}

TEST(VoiceFollowers, EnvelopeBetweenFloorAndCeiling) {
  Rig r;
  r.used[4] = true;
  r.level(db_to_amp(-3.0f));
  r.run_for(0.2);
  EXPECT_EQ(r.value(4), 1.0f);  // above the ceiling of -9 dB
  r.level(db_to_amp(-27.0f));
  r.run_for(1.0);
  EXPECT_NEAR(r.value(4), 0.5f, 0.01f);  // halfway from -45 to -9 dB
  // Silence: the level falls with the 150 ms release, one time constant to 1/e.
  const float before = r.rt.env_level;
  r.level(0.0f);
  // Single samples cover the full 0.15 s; in whole chunks it would be 112.5, and the half would be
  // lost.
  r.run_for(0.15, 1);
  EXPECT_NEAR(r.rt.env_level / before, std::exp(-1.0f), 0.01f);
  r.run_for(1.0);
  // 1.15 s of release is over seven time constants, more than 60 dB down from -27 dB. That is far
  // under the -45 dB floor, so the value is exactly 0, not merely small.
  EXPECT_EQ(r.value(4), 0.0f);
}

TEST(BeatFollower, FollowsTheSidechainAndFadesWithoutOne) {
  Rig r;
  r.used[7] = true;
  r.level(0.5f);  // the voice does not reach it
  r.run_for(0.2);
  EXPECT_EQ(r.value(7), 0.0f);
  r.sidechain(db_to_amp(-24.0f));
  r.run_for(0.5);
  EXPECT_NEAR(r.value(7), 0.5f, 0.01f);  // halfway from -40 to -8 dB
  // Without a sidechain the level falls with the release (120 ms) on every
  // chunk, whether or not the per-sample followers run.
  r.in.side_l.reset();
  r.in.side_r.reset();
  r.used[7] = false;
  const float before = r.rt.beat_level;
  r.run_for(0.12);
  EXPECT_NEAR(r.rt.beat_level / before, std::exp(-1.0f), 0.01f);
}

TEST(VoiceFollowers, NaNAndInfiniteSamplesDoNotPoisonTheLevels) {
  Rig r;
  r.used[4] = true;
  r.used[6] = true;
  r.level(0.5f);
  // The other 62 samples of the chunk stay at 0.5, about -6 dB and above the -9 dB ceiling, so the
  // envelope must still end near 1. A follower that dropped the whole chunk would fail that last
  // check.
  r.voice[3] = std::numeric_limits<float>::quiet_NaN();
  r.voice[5] = std::numeric_limits<float>::infinity();
  // The song is not playing, so run does not add this NaN to pos_beats; it reaches the update
  // through in.tempo.
  r.in.tempo = std::numeric_limits<double>::quiet_NaN();
  r.in.macros[0] = std::numeric_limits<float>::quiet_NaN();
  r.in.arp_note = -std::numeric_limits<float>::infinity();
  r.sidechain(std::numeric_limits<float>::quiet_NaN());
  r.used[7] = true;
  r.used[0] = true;
  r.used[20] = true;
  for (int i = 0; i < 10; ++i) r.run();
  EXPECT_TRUE(std::isfinite(r.rt.env_level));
  for (float v : r.rt.values) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(r.value(4), 0.9f);
}

// One sample per call, so the pulse is seen sample by sample.
TEST(Onset, RisesInTheRiseTimeAndFadesInTheFadeTime) {
  Rig r;
  r.used[6] = true;
  // Silence first, so that the pulse rests at 0 and the first value above 0 marks the crossing.
  r.run_for(0.1, 1);
  ASSERT_EQ(r.value(6), 0.0f);
  r.level(0.5f);
  int first = -1, full = -1;
  // The search ends after 2000 samples, about 42 ms. If no pulse comes, first and full keep -1 and
  // the asserts stop the test.
  for (int i = 0; i < 2000 && full < 0; ++i) {
    r.run(1);
    if (first < 0 && r.value(6) > 0.0f) {
      first = i;
      EXPECT_GT(20.0f * std::log10(r.rt.onset_fast), -34.0f);
    }
    // The crossing sample already reads 1/144, so the top comes 143 samples after it, not 144.
    if (r.value(6) == 1.0f) full = i;
  }
  ASSERT_GE(first, 0);
  ASSERT_GE(full, 0);
  // 3 ms at 48 kHz: 144 steps of 1/144 from the crossing sample on.
  EXPECT_NEAR(full - first, 143, 1);
  // From its peak of 1 the pulse falls to 1/100 in 0.26 s: the fade time is the time to drop 40
  // dB, not a time constant.
  r.run_for(0.26, 1);
  EXPECT_NEAR(r.value(6), 0.01f, 0.001f);
}

TEST(Onset, NoSecondWordUntilTheLevelDropsEightDbBelowTheThreshold) {
  Rig r;
  r.used[6] = true;
  r.level(0.5f);
  r.run_for(0.01);
  EXPECT_FALSE(r.rt.onset_armed);
  r.run_for(0.5);
  const float faded = r.value(6);
  ASSERT_LT(faded, 0.5f);
  // Between -42 and -34 dB the detector stays disarmed; a loud burst fades on.
  r.level(db_to_amp(-38.0f));
  r.run_for(0.5);
  EXPECT_FALSE(r.rt.onset_armed);
  r.level(0.5f);
  // 20 ms is longer than the 3 ms rise, so a new pulse would have passed its top and still stand
  // far above faded; the value check catches that.
  r.run_for(0.02);
  EXPECT_FALSE(r.rt.onset_ramping);
  EXPECT_LT(r.value(6), faded);
  // Below -42 dB it re-arms, and the next burst starts a word from where the pulse is.
  r.level(db_to_amp(-46.0f));
  float before_db = 0.0f;
  // Going one sample at a time and keeping the level from before the step pins the re-arm to the
  // sample that crosses -42 dB, which is -34 - 8. The loop gives up after one second.
  for (int i = 0; i < 48000 && !r.rt.onset_armed; ++i) {
    before_db = 20.0f * std::log10(r.rt.onset_fast);
    r.run(1);
  }
  ASSERT_TRUE(r.rt.onset_armed);
  EXPECT_GE(before_db, -42.0f);
  EXPECT_LT(20.0f * std::log10(r.rt.onset_fast), -42.0f);
  r.run_for(0.1);
  const float low = r.value(6);
  r.level(0.5f);
  // One chunk has 64 samples, fewer than the 144 of a full rise, so the pulse is caught on its way
  // up and must already exceed low.
  r.run(kChunk);
  EXPECT_FALSE(r.rt.onset_armed);
  EXPECT_GT(r.value(6), low);
}

TEST(Lfo, RestartsOnAWordAtItsPhaseOffset) {
  Rig r;
  LfoDef& def = r.cfg.lfo[0];
  // Shape 2 is a rising saw, 2 * t - 1, so a phase error shows directly in the value.
  def.shape = 2;
  def.sync = false;
  def.hz = 1.0f;
  def.phase = 0.25f;
  def.retrig = true;
  r.used[0] = true;
  r.run_for(0.3);
  const float running = r.value(0);
  r.level(0.5f);
  r.run();  // the word starts in this chunk
  EXPECT_NE(running, r.value(0));
  // Whichever sample of the chunk starts the word, the chunk ends on the value of the restart
  // point; the samples after the crossing add nothing.
  EXPECT_EQ(r.value(0), lfo_value(def, 0.25));
  // Equal phases mean that no part of a cycle has passed since the restart. The next chunk adds 64
  // / 48000 = 0.00133 cycles at 1 Hz.
  EXPECT_EQ(r.rt.lfo_retrig_phase[0], r.rt.lfo_phase[0]);
  r.run();  // and runs on from there
  EXPECT_NEAR(r.value(0), lfo_value(def, 0.25 + kChunk / kSr), 1e-6f);
}

TEST(Lfo, SyncedToTheSongWhilePlayingFreeOtherwise) {
  Rig r;
  r.cfg.lfo[5].shape = 2;
  r.cfg.lfo[5].div = 7;  // "1/4": one cycle a beat
  const std::uint8_t s = lfo_source(5);
  r.used[s] = true;
  r.in.tempo = 120.0;
  r.run_for(0.37);  // some history that must not matter
  r.in.playing = true;
  r.in.pos_beats = 10.25;
  r.run();
  // A synced LFO takes the song position at the end of the chunk, and its phase keeps the whole
  // cycles: 10.25 + 0.002667 = 10.252667.
  const double expected = 10.25 + kChunkBeatsAt120;
  EXPECT_NEAR(r.rt.lfo_phase[5], expected, 1e-12);
  EXPECT_EQ(r.value(s), lfo_value(r.cfg.lfo[5], expected));
  // Stopped: it counts on from its own phase at the tempo.
  r.in.playing = false;
  // While stopped the song position is ignored, so moving it to 0 must not pull the phase back.
  r.in.pos_beats = 0.0;
  r.run();
  EXPECT_NEAR(r.rt.lfo_phase[5], expected + kChunkBeatsAt120, 1e-12);
}

TEST(Lfo, FreeRateIsLimitedAndUnusedLfosStandStill) {
  Rig r;
  for (std::size_t k : {0u, 1u, 2u}) {
    r.cfg.lfo[k].sync = false;
    r.used[lfo_source(k)] = true;
  }
  // 40 and 100 Hz must end on the same phase, which puts the limit at 40 Hz: 750 chunks of 64
  // samples are one second, hence 40 cycles.
  r.cfg.lfo[0].hz = 40.0f;
  r.cfg.lfo[1].hz = 100.0f;
  r.cfg.lfo[2].hz = std::numeric_limits<float>::quiet_NaN();
  // Slot 3 stays unused, so this hand-set phase must survive the whole second.
  r.rt.lfo_phase[3] = 0.7;
  r.run_for(1.0);
  EXPECT_EQ(r.rt.lfo_phase[0], r.rt.lfo_phase[1]);
  EXPECT_NEAR(r.rt.lfo_phase[0], 40.0, 0.01);
  EXPECT_EQ(r.rt.lfo_phase[2], 0.0);  // a NaN rate resets its phase
  EXPECT_EQ(r.rt.lfo_phase[3], 0.7);
  EXPECT_EQ(r.value(lfo_source(3)), 0.0f);
}

TEST(Lfo, MissingSetupEntryPlaysTheFallback) {
  Rig r;
  r.cfg.lfo.resize(2);
  r.used[lfo_source(9)] = true;
  r.in.playing = true;
  // Three beats are three full cycles of the fallback, which leaves just the one chunk to see:
  // sin(2 * pi * 0.002667) is about 0.0168.
  r.in.pos_beats = 3.0;
  r.run();
  // A "1/4" sine.
  EXPECT_NEAR(r.value(lfo_source(9)), std::sin(2.0 * std::numbers::pi * kChunkBeatsAt120), 1e-5);
}

TEST(RandomSource, FirstStepFromTheFixedSeed) {
  Rig a, b;
  // Source 8 runs without a flag in used. 0.027 s gives 20 chunks or 1280 samples, past the first
  // step at 1200 and short of the second at 2400, so one number is drawn.
  for (Rig* r : {&a, &b}) {
    r->cfg.rand_sync = false;
    r->cfg.rand_hz = 40.0f;
    r->run_for(1.0 / 40.0 + 0.002);
  }
  EXPECT_EQ(a.rt.rand_state, 0x87985AA5u);  // 0x12345678 once through xorshift32 (13, 17, 5)
  // The state is spread over -1..1: 0x87985AA5 / 2^32 = 0.5296685, and 2 * 0.5296685 - 1 =
  // 0.059337.
  EXPECT_NEAR(a.value(8), 0.0593369775f, 1e-7f);
  for (int i = 0; i < 50; ++i) {
    a.run();
    b.run();
    ASSERT_EQ(a.value(8), b.value(8));
  }
}

TEST(RandomSource, HoldsOrGlidesAcrossEachStep) {
  for (float smooth : {0.0f, 1.0f}) {
    Rig r;
    r.cfg.rand_smooth = smooth;
    r.in.playing = true;
    r.in.tempo = 120.0;
    r.cfg.rand_div = 10;  // "1/8": 0.25 s, 187.5 chunks
    int steps = 0;
    float last = r.value(8);
    double last_phase = r.rt.rand_phase;
    for (int i = 0; i < 1000; ++i) {
      r.run();
      const bool new_step = std::floor(r.rt.rand_phase) != std::floor(last_phase);
      if (new_step) {
        ++steps;
        EXPECT_EQ(r.rt.rand_prev, last);  // the step starts from the output as it was
        // At most one of the step's 187.5 chunks has passed, so t is no more than about 0.0053 and
        // the glide has barely left its start.
        if (smooth == 1.0f) { EXPECT_NEAR(r.value(8), last, 0.01f); }
      } else if (smooth == 0.0f) {
        EXPECT_EQ(r.value(8), last);
      } else if (steps > 0) {
        // The glide follows a smoothstep of the fraction t: t = 0.25 gives 0.0625 * 2.5 = 0.15625
        // of the way, t = 0.5 gives half.
        const float t = static_cast<float>(r.rt.rand_phase - std::floor(r.rt.rand_phase));
        EXPECT_NEAR(r.value(8), r.rt.rand_prev + (r.rt.rand_target - r.rt.rand_prev) * t * t * (3.0f - 2.0f * t),
                    1e-6f);
      }
      last = r.value(8);
      last_phase = r.rt.rand_phase;
    }
    // 1000 chunks last 1.333 s, or 5.33 steps of 0.25 s, so five step borders are crossed.
    EXPECT_EQ(steps, 5) << smooth;
  }
}

TEST(RandomSource, ASongPositionJumpStartsANewStep) {
  Rig r;
  r.in.playing = true;
  r.in.pos_beats = 0.1;
  r.run();
  // Read after the first chunk, so a draw made there does not count. Going from 0.1 to 0.2 beats
  // stays within one step; 7.3 lands in another and must draw.
  const std::uint32_t state = r.rt.rand_state;
  r.in.pos_beats = 0.2;
  r.run();
  EXPECT_EQ(r.rt.rand_state, state);
  r.in.pos_beats = 7.3;
  r.run();
  EXPECT_NE(r.rt.rand_state, state);
}

// Exact positions come from chunks of 0 samples while playing: u = song position / step beats.
struct SeqCase {
  const char* what;
  std::uint8_t steps;
  std::vector<float> vals;
  float glide;
  double pos_steps;
  float expected;
};

TEST(StepSequencer, StepsGlideAndWrap) {
  const std::vector<float> ramp = {0.1f, 0.2f, 0.3f, 0.4f};
  // Position 33.5 wraps at 32 to step 1 and reads 0.6. If 40 steps were kept, step 33 would have
  // no value and read 0.
  const std::vector<float> long_row = [] {
    std::vector<float> v(32, 0.0f);
    v[1] = 0.6f;
    v[31] = 0.9f;
    return v;
  }();
  // A glide of 0.5 spends the first half of a step sliding from the previous value: at 2.25 it is
  // halfway from 0.2 to 0.3, so 0.25. Position -0.5 falls in step 3, and 4097.5 - 4 * 1024 = 1.5
  // falls in step 1.
  const SeqCase cases[] = {
      {"steps 0 acts as one", 0, {0.7f, 1, 1, 1}, 0, 2.5, 0.7f},
      {"steps 40 acts as 32", 40, long_row, 0, 33.5, 0.6f},
      {"hard step", 4, ramp, 0, 2.5, 0.3f},
      {"glide: start of the step", 4, ramp, 0.5f, 2.0, 0.2f},
      {"glide: middle of the slide", 4, ramp, 0.5f, 2.25, 0.25f},
      {"glide: after the slide", 4, ramp, 0.5f, 2.75, 0.3f},
      {"position 0 slides from step N - 1", 4, ramp, 0.5f, 0.0, 0.4f},
      {"missing values read 0", 4, {0.5f, 0.5f}, 0, 3.5, 0.0f},
      {"values are limited to 0..1", 2, {1.5f, -1}, 0, 0.5, 1.0f},
      {"negative positions wrap", 4, ramp, 0, -0.5, 0.4f},
      {"positions wrap at steps x 1024", 4, ramp, 0, 4096.0 + 1.5, 0.2f},
  };
  for (const SeqCase& c : cases) {
    Rig r;
    SeqDef& def = r.cfg.seq[3];
    def.steps = c.steps;
    def.vals = c.vals;
    def.glide = c.glide;
    def.div = 13;  // "1/16": a quarter beat per step
    r.used[seq_source(3)] = true;
    r.in.playing = true;
    r.in.pos_beats = c.pos_steps * 0.25;
    r.run(0);
    EXPECT_NEAR(r.value(seq_source(3)), c.expected, 1e-6f) << c.what;
    // The stored phase is the wrapped one, also for negative positions and for step counts outside
    // 1..32.
    EXPECT_GE(r.rt.seq_phase[3], 0.0) << c.what;
    EXPECT_LT(r.rt.seq_phase[3], std::clamp<double>(c.steps, 1, 32) * 1024.0) << c.what;
  }
}

TEST(StepSequencer, CountsOnAtTheTempoWhenStoppedAndStandsStillWhenUnused) {
  Rig r;
  r.used[seq_source(0)] = true;
  r.rt.seq_phase[1] = 3.5;
  r.in.tempo = 120.0;
  r.run();
  EXPECT_NEAR(r.rt.seq_phase[0], kChunkBeatsAt120 / 0.25, 1e-12);  // "1/16" steps
  EXPECT_EQ(r.rt.seq_phase[1], 3.5);
  EXPECT_EQ(r.value(seq_source(1)), 0.0f);
  r.cfg.seq.resize(0);  // a setup without sequencers: sixteen empty steps
  r.run();
  EXPECT_EQ(r.value(seq_source(0)), 0.0f);
}

TEST(Controllers, FollowTheirNumbersWithFallbacks) {
  Rig r;
  // Controller i holds i / 127, so an output tells which controller number was read.
  for (std::size_t i = 0; i < 128; ++i) r.rt.midi.cc[i] = static_cast<float>(i) / 127.0f;
  r.cfg.ccs = {1, 2, 3};
  r.cfg.cc = 200;
  r.run();
  EXPECT_EQ(r.value(19), 1.0f);  // a number past 127 reads 127
  // The three configured numbers come first; slots without one fall back to 71 + j, so j = 3 reads
  // 74. With an empty list the first of them reads 71.
  const int expected[] = {1, 2, 3, 74, 75, 76, 77};
  for (std::size_t j = 0; j < 7; ++j)
    EXPECT_EQ(r.value(cc_source(j + 2)), static_cast<float>(expected[j]) / 127.0f) << "MIDI CC " << j + 2;
  r.cfg.ccs = {};
  r.run();
  EXPECT_EQ(r.value(cc_source(2)), 71.0f / 127.0f);
}

TEST(ChunkCopies, MacrosMorphMidiAndArp) {
  Rig r;
  // Macro 8, the first morph value and the arp note lie outside 0..1 on purpose and must come back
  // as 1, 0 and 1.
  r.in.macros = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1.5f};
  r.in.morph = {-0.5f, 0.25f};
  r.in.arp_gate = 0.8f;
  r.in.arp_note = 2.0f;
  r.rt.midi.velocity = 0.9f;
  r.rt.midi.mod_wheel = 0.3f;
  r.rt.midi.aftertouch = 0.2f;
  struct Bend {
    float in, out;
  };
  // The bend input 0..1 becomes -1..1 by 2 * x - 1: 0.75 gives 0.5, and the centre 0.5 gives 0.
  for (const Bend b : {Bend{0.5f, 0.0f}, Bend{0.0f, -1.0f}, Bend{1.0f, 1.0f}, Bend{0.75f, 0.5f}}) {
    r.rt.midi.pitch_bend = b.in;
    r.run();
    EXPECT_EQ(r.value(18), b.out) << b.in;
  }
  for (std::size_t m = 1; m <= 7; ++m) EXPECT_EQ(r.value(macro_source(m)), r.in.macros[m - 1]);
  EXPECT_EQ(r.value(macro_source(8)), 1.0f);
  EXPECT_EQ(r.value(13), 0.0f);
  EXPECT_EQ(r.value(14), 0.25f);
  EXPECT_EQ(r.value(15), 0.9f);
  EXPECT_EQ(r.value(16), 0.3f);
  EXPECT_EQ(r.value(17), 0.2f);
  EXPECT_EQ(r.value(22), 0.8f);
  EXPECT_EQ(r.value(23), 1.0f);
}

TEST(PitchFollower, SettlesHoldsAndNeverDividesByZero) {
  Rig r;
  r.in.pitch_valid = true;
  r.in.pitch = 60.0f;
  r.run_for(1.0);
  EXPECT_NEAR(r.value(5), 0.5f, 1e-4f);
  r.in.pitch = 72.0f;
  // One chunk of smoothing covers just part of the way to 72. Once the pitch turns invalid, the
  // value holds there instead of returning to 0 or finishing the move.
  r.run();
  const float moving = r.value(5);
  EXPECT_GT(moving, 0.5f);
  EXPECT_LT(moving, 0.6f);
  r.in.pitch_valid = false;
  r.run_for(0.5);
  EXPECT_EQ(r.value(5), moving);
  r.in.pitch_valid = true;
  r.in.pitch = 0.5f;  // no pitch found
  r.run();
  EXPECT_EQ(r.value(5), moving);
  // Equal limits would make the divisor hi - lo zero; the expected 0.5 is what 60.5 - 60 gives
  // over a width of 1.
  r.cfg.pitch_lo = r.cfg.pitch_hi = 60.0f;
  r.cfg.pitch_smooth = 0.0f;  // jumps at once
  r.in.pitch = 60.5f;
  r.run();
  EXPECT_EQ(r.value(5), 0.5f);
}

TEST(SwitchedOff, ReadZeroWhateverTheirInputs) {
  Rig r;
  // The duplicate 9 and the 200 past the source table must do no harm, and macro 2 shows that a
  // neighbour stays on.
  r.cfg.off = {9, 16, 9, 200, 0};
  r.in.macros.fill(1.0f);
  r.rt.midi.mod_wheel = 1.0f;
  r.used[0] = true;
  // A sine peaks at a quarter cycle, while at phase 0 it would read 0 even if it were not switched
  // off.
  r.cfg.lfo[0].phase = 0.25f;
  r.run();
  EXPECT_EQ(r.value(macro_source(1)), 0.0f);
  EXPECT_EQ(r.value(16), 0.0f);
  EXPECT_EQ(r.value(0), 0.0f);
  EXPECT_EQ(r.value(macro_source(2)), 1.0f);
}

TEST(LfoShapes, WaveValues) {
  struct Case {
    std::uint8_t shape;
    double phase;
    float value;
  };
  const float third = 1.0f / 3.0f;
  // Phases wrap to their fraction, so -0.25 reads like 0.75. Shape number 200 gives the same four
  // levels as 6 and 7. A phase of 1e300 has no fraction left, so the saw reads -1.
  const Case cases[] = {
      {0, 0.25, 1.0f},      {0, 0.75, -1.0f},  {0, 3.0, 0.0f},       {1, 0.0, -1.0f},    {1, 0.5, 1.0f},
      {1, 0.25, 0.0f},      {2, 0.75, 0.5f},   {2, -0.25, 0.5f},     {3, 0.75, -0.5f},   {4, 0.5, -1.0f},
      {4, 0.4999999, 1.0f}, {4, 0.0, 1.0f},    {5, 0.2, 1.0f},       {5, 0.25, -1.0f},   {6, 0.1, -1.0f},
      {6, 0.3, -third},     {6, 0.6, third},   {6, 0.9, 1.0f},       {7, 0.1, -1.0f},    {7, 0.3, -third},
      {7, 0.6, third},      {7, 0.9, 1.0f},    {200, 0.1, -1.0f},    {200, 0.3, -third}, {200, 0.6, third},
      {200, 0.9, 1.0f},     {8, 0.0, -1.0f},   {8, 0.9999999, 1.0f}, {9, 0.0, 1.0f},     {9, 0.9999999, -1.0f},
      {10, 0.5, 1.0f},      {10, 0.0, -1.0f},  {11, 0.3, 1.0f},      {11, 0.8, 0.1f},    {11, 0.6, -1.0f},
      {12, 0.5, 1.0f},      {12, 0.25, 0.0f},  {12, 0.0, -1.0f},     {15, 0.1, -1.0f},   {15, 0.5, 0.0f},
      {15, 0.9, 1.0f},      {2, 1e300, -1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lfo_shape_value(c.shape, c.phase), c.value, 2e-5f) << int(c.shape) << " at " << c.phase;
}

TEST(LfoShapes, RandomWavesRepeatForThePhaseAndChangePerCycle) {
  // Shape 14 holds one value per quarter cycle: 0.1 and 0.2 share a quarter, 0.3 is in the next,
  // and 1.1 is the same quarter of another cycle.
  EXPECT_EQ(lfo_shape_value(14, 0.1), lfo_shape_value(14, 0.2));
  EXPECT_NE(lfo_shape_value(14, 0.1), lfo_shape_value(14, 1.1));
  EXPECT_NE(lfo_shape_value(14, 0.1), lfo_shape_value(14, 0.3));
  EXPECT_EQ(lfo_shape_value(14, std::numeric_limits<double>::quiet_NaN()), lfo_shape_value(14, 0.0));
  // Smooth random passes through the sample-and-hold points of its half cycles.
  EXPECT_EQ(lfo_shape_value(13, 0.0), lfo_shape_value(14, 0.0));
  // Shape 13 has two points a cycle and shape 14 four, so point 1 sits at phase 0.5 in one and
  // 0.25 in the other.
  EXPECT_NEAR(lfo_shape_value(13, 0.5), lfo_shape_value(14, 0.25), 1e-6f);
  EXPECT_NEAR(lfo_shape_value(13, 0.4999999), lfo_shape_value(13, 0.5), 1e-5f);
  int distinct = 0;
  float prev = 2.0f;
  for (int m = -500; m < 500; ++m) {
    const float v = lfo_shape_value(14, m / 4.0);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 1.0f);
    distinct += v != prev;
    prev = v;
  }
  EXPECT_GT(distinct, 990);
  // 9.3e18 lies past the largest signed 64-bit integer, about 9.22e18, where a plain cast of the
  // phase would be undefined.
  for (double p : {1e30, -1e30, 9.3e18}) EXPECT_TRUE(std::isfinite(lfo_shape_value(13, p))) << p;
}

TEST(LfoValue, OwnPoints) {
  LfoDef def;
  def.shape = 7;
  // Shape 7 without points is a straight rise from -1 to 1; t = 2.25 wraps to 0.25 and gives -0.5.
  for (double t : {0.0, 0.3, 0.9, 2.25}) EXPECT_NEAR(lfo_value(def, t), 2.0 * (t - std::floor(t)) - 1.0, 1e-6);
  def.points = {{0.4f, 0.8f, 0}};
  for (double t : {0.0, 0.3, 0.9}) EXPECT_NEAR(lfo_value(def, t), 0.6f, 1e-6f);
  def.points = {{0.25f, 0.0f, 0}, {0.75f, 1.0f, 0}};
  // Outside its points the wave holds the nearest end. 1.5 wraps to 0.5, halfway between the
  // points, where y = 0.5 maps to 0.
  EXPECT_NEAR(lfo_value(def, 0.1), -1.0f, 1e-6f);
  EXPECT_NEAR(lfo_value(def, 1.5), 0.0f, 1e-6f);
  EXPECT_NEAR(lfo_value(def, 0.9), 1.0f, 1e-6f);
  def.shape = 2;  // the points are only read by shape 7
  EXPECT_NEAR(lfo_value(def, 0.75), 0.5f, 1e-6f);
  // The default slot wave is one sine cycle drawn with points.
  const LfoDef slot = default_lfo_for_slot(0);
  LfoDef own = slot;
  own.shape = 7;
  EXPECT_NEAR(lfo_value(own, 0.25), 1.0f, 1e-6f);
  EXPECT_NEAR(lfo_value(own, 0.75), -1.0f, 1e-6f);
}

}  // namespace
}  // namespace kavo::modulation
