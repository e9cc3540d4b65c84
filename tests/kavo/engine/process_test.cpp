#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "engine_fixture.h"
#include "kavo/analysis/shared_analysis.h"

namespace kavo::engine {
namespace {

using testing::Stereo;

Stereo noise(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> d(-0.5f, 0.5f);
  Stereo x{std::vector<float>(n), std::vector<float>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    x.l[i] = d(rng);
    x.r[i] = d(rng);
  }
  return x;
}

std::size_t loudest(const std::vector<float>& v) {
  return static_cast<std::size_t>(
      std::max_element(v.begin(), v.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }) - v.begin());
}

// The output impulse must land exactly where the reported latency says, for
// every combination of the delaying sections, and a dry/wet blend anywhere
// must not smear it.
TEST(EngineProcess, ImpulseLandsAtTheReportedLatency) {
  struct Case {
    const char* name;
    EngineMode mode;
    float fs;
    std::function<void(Settings&)> set;
  };
  const std::vector<Case> cases = {
      {"all off, Studio", EngineMode::studio, 48000.0f, [](Settings&) {}},
      {"all off, Live 44.1k", EngineMode::live, 44100.0f, [](Settings&) {}},
      {"all off, Ultra-Low 96k", EngineMode::ultra_low, 96000.0f, [](Settings&) {}},
      {"tracking", EngineMode::tracking, 48000.0f, [](Settings&) {}},
      {"tracking without tune", EngineMode::tracking_no_tune, 48000.0f, [](Settings&) {}},
      {"TONE and FX on at 50 %", EngineMode::studio, 48000.0f,
       [](Settings& s) {
         s.tone.tone_on = s.fx.fx_on = true;
         s.tone.tone_mix = s.fx.fx_mix = 0.5f;
       }},
      {"TONE and FX at 4x, half mix", EngineMode::studio, 48000.0f,
       [](Settings& s) {
         s.tone.tone_on = s.fx.fx_on = true;
         s.tone.tone_mix = s.fx.fx_mix = 0.5f;
         s.tone.os_tone = s.fx.os_fx = 3;
         s.mix = 0.5f;
       }},
      {"linear-phase EQ", EngineMode::studio, 48000.0f, [](Settings& s) { s.eq.eq_linear = true; }},
      {"restore, fast", EngineMode::live, 48000.0f,
       [](Settings& s) {
         s.restore.room = true;
         s.restore.fast = true;
       }},
      {"arpeggiator", EngineMode::studio, 48000.0f, [](Settings& s) { s.arp.on = true; }},
      {"harmony on its own tracker", EngineMode::studio, 48000.0f,
       [](Settings& s) { s.order = {0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10}; }},
      {"limiter and true peak", EngineMode::studio, 48000.0f,
       [](Settings& s) {
         s.lim_on = true;
         s.true_peak = true;
       }},
      {"mix 30 %", EngineMode::ultra_low, 48000.0f, [](Settings& s) { s.mix = 0.3f; }},
      {"EQ on, flat bands", EngineMode::studio, 48000.0f,
       [](Settings& s) {
         s.eq.eq_on = true;
         s.eq.eq_mix = 1.0f;
       }},
      {"linear-phase EQ on with TONE and FX at 50 %, 44.1k", EngineMode::live, 44100.0f,
       [](Settings& s) {
         s.eq.eq_on = s.eq.eq_linear = true;
         s.eq.eq_mix = 1.0f;
         s.tone.tone_on = s.fx.fx_on = true;
         s.tone.tone_mix = s.fx.fx_mix = 0.5f;
         s.fx.os_fx = 3;
       }},
      {"dynamics on, idle at this level", EngineMode::ultra_low, 96000.0f,
       [](Settings& s) {
         s.dynamics.dyn_on = true;
         s.dynamics.comp_thresh = 0.0f;
         s.dynamics.comp_ratio = 1.0f;
         s.dynamics.comp_mix = 1.0f;
       }},
  };
  for (const Case& c : cases) {
    DspEngine e = testing::make_engine(c.mode, c.fs);
    Settings s = testing::quiet_settings();
    c.set(s);
    const std::size_t n = 12000;
    Stereo out = testing::run(e, testing::impulse(n, 0, 0.5f), s, 512);
    const std::size_t d = engine_latency(e);
    ASSERT_LT(d, n) << c.name;
    EXPECT_EQ(loudest(out.l), d) << c.name;
    EXPECT_EQ(loudest(out.r), d) << c.name;
    // The oversampled output path band-limits the click a little.
    EXPECT_GT(out.l[d], 0.4f) << c.name;
    EXPECT_LT(out.l[d], 0.51f) << c.name;
    // Nothing of the impulse elsewhere: a dry read off by one would show here.
    for (std::size_t i = 0; i < n; ++i)
      if (i + 40 < d || i > d + 40) { ASSERT_LT(std::fabs(out.l[i]), 1e-6f) << c.name << " at " << i; }
  }
}

TEST(EngineProcess, StereoInputBecomesTheMonoVoice) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  const Settings s = testing::quiet_settings();
  const Stereo in = noise(6000, 7);
  const Stereo out = testing::run(e, in, s, 256);
  const std::size_t d = engine_latency(e);
  for (std::size_t i = 0; i + d < in.l.size(); ++i) {
    const float mono = (in.l[i] + in.r[i]) * 0.5f;
    ASSERT_NEAR(out.l[i + d], mono, 1e-6f) << i;
    ASSERT_NEAR(out.r[i + d], mono, 1e-6f) << i;
  }
}

TEST(EngineProcess, LongBlocksMatchTheirPieces) {
  Settings s = testing::quiet_settings();
  s.input_db = 3.0f;  // a ramp crossing the piece boundaries
  s.tone.tone_on = true;
  s.tone.tone_mix = 0.5f;
  const Stereo in = noise(5000, 11);
  const double tempo = 97.0;

  DspEngine whole = testing::make_engine(EngineMode::studio);
  Stereo a = in;
  engine_process(whole, a.l.data(), a.r.data(), 5000, std::nullopt, tempo, 3.0, s, true, nullptr);

  DspEngine pieces = testing::make_engine(EngineMode::studio);
  Stereo b = in;
  std::size_t off = 0;
  for (std::size_t len : {2048u, 2048u, 904u}) {
    const double beat = 3.0 + static_cast<double>(off) * tempo / 60.0 / 48000.0;
    engine_process(pieces, b.l.data() + off, b.r.data() + off, len, std::nullopt, tempo, beat, s, true, nullptr);
    off += len;
  }
  EXPECT_EQ(a.l, b.l);
  EXPECT_EQ(a.r, b.r);
  EXPECT_EQ(whole.block_counter, 3u);

  // And the sound does not depend on the host's block size at all.
  DspEngine small = testing::make_engine(EngineMode::studio);
  const Stereo c = testing::run(small, in, s, 64, tempo, true);
  for (std::size_t i = 0; i < in.l.size(); ++i) ASSERT_NEAR(a.l[i], c.l[i], 1e-6f) << i;
}

TEST(EngineProcess, InvalidOrdersRunAsTheStandardOrder) {
  const Stereo in = noise(4000, 3);
  Settings standard = testing::quiet_settings();
  standard.eq.eq_linear = true;
  standard.tone.tone_on = true;
  DspEngine ref = testing::make_engine(EngineMode::studio);
  const Stereo want = testing::run(ref, in, standard, 512);
  for (const dsp::ChainOrder bad : {dsp::ChainOrder{0, 0, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10},
                                    dsp::ChainOrder{0, 1, 2, 3, 11, 4, 13, 5, 6, 7, 8, 9, 10},
                                    dsp::ChainOrder{0, 1, 2, 3, 12, 4, 99, 5, 6, 7, 8, 9, 10}}) {
    Settings s = standard;
    s.order = bad;
    DspEngine e = testing::make_engine(EngineMode::studio);
    EXPECT_EQ(testing::run(e, in, s, 512).l, want.l);
    EXPECT_EQ(engine_latency(e), engine_latency(ref));
  }
}

TEST(EngineProcess, SleepsAfterHalfASecondOfSilenceAndWakesOnSignal) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  const std::size_t block = 480;
  std::vector<float> l(block), r(block);
  auto block_of = [&](float v) {
    std::fill(l.begin(), l.end(), v);
    std::fill(r.begin(), r.end(), v);
    engine_process(e, l.data(), r.data(), block, std::nullopt, 120.0, 0.0, s, false, nullptr);
  };
  block_of(0.3f);
  int blocks = 0;
  while (!e.asleep && blocks < 200) {
    block_of(0.0f);
    ++blocks;
  }
  ASSERT_TRUE(e.asleep);
  // Sound keeps coming out for the latency, then 0.5 s of silence must pass.
  const double silent = static_cast<double>(blocks) * block / 48000.0;
  EXPECT_GT(silent, 0.5);
  EXPECT_LT(silent, 0.5 + (1792.0 + 2.0 * block) / 48000.0);

  // Asleep: exact zeros, whatever tiny noise comes in.
  const std::uint64_t processed = e.block_counter;
  for (int k = 0; k < 15; ++k) {
    block_of(9e-6f);
    for (float x : l) ASSERT_EQ(x, 0.0f);
  }
  EXPECT_EQ(e.block_counter, processed);
  block_of(0.0f);  // the 16th block is processed, and stays asleep
  EXPECT_EQ(e.block_counter, processed + 1);
  EXPECT_TRUE(e.asleep);

  std::fill(l.begin(), l.end(), 0.0f);
  std::fill(r.begin(), r.end(), 0.0f);
  l[100] = 1e-5f;
  engine_process(e, l.data(), r.data(), block, std::nullopt, 120.0, 0.0, s, false, nullptr);
  EXPECT_FALSE(e.asleep);
  EXPECT_EQ(e.block_counter, processed + 2);
}

TEST(EngineProcess, SpaceSectionsKeepTheEngineAwakeLonger) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.space.space_on = true;
  std::vector<float> l(4800, 0.0f), r(4800, 0.0f);
  for (int k = 0; k < 60; ++k)  // 6 s
    engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  EXPECT_FALSE(e.asleep);
  for (int k = 0; k < 6; ++k)
    engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  EXPECT_TRUE(e.asleep);
}

TEST(EngineProcess, EffectsClockRunsWhileAsleep) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.fx_tempo = 128.0;
  std::vector<float> l(4800, 0.0f), r(4800, 0.0f);
  while (!e.asleep) engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  const double fx = e.fx_beat, motion = e.motion_beat;
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  EXPECT_DOUBLE_EQ(e.fx_beat - fx, 4800.0 * 128.0 / 60.0 / 48000.0);
  EXPECT_EQ(e.motion_beat, motion);
}

TEST(EngineProcess, InputGainRampsOverTwentyMilliseconds) {
  DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);  // no latency to account for
  Settings s = testing::quiet_settings();
  s.input_db = 6.0f;
  Stereo x{std::vector<float>(960, 1.0f), std::vector<float>(960, 1.0f)};
  x = testing::run(e, x, s, 960);
  const float target = std::pow(10.0f, 6.0f / 20.0f);
  const float reached = (x.l[959] - 1.0f) / (target - 1.0f);
  EXPECT_NEAR(reached, 1.0f - std::exp(-1.0f), 0.01f);

  DspEngine unity = testing::make_engine(EngineMode::tracking_no_tune);
  Stereo y{std::vector<float>(64, 0.25f), std::vector<float>(64, 0.25f)};
  y = testing::run(unity, y, testing::quiet_settings(), 64);
  for (float v : y.l) EXPECT_EQ(v, 0.25f);
}

TEST(EngineProcess, BrokenInputNeverLeavesAsBrokenOutput) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.lim_on = true;
  Stereo x = noise(3000, 5);
  x.l[10] = std::numeric_limits<float>::quiet_NaN();
  x.r[20] = std::numeric_limits<float>::infinity();
  x.l[30] = 1e30f;
  const Stereo out = testing::run(e, x, s, 3000);
  for (std::size_t i = 0; i < out.l.size(); ++i) {
    ASSERT_TRUE(std::isfinite(out.l[i]) && std::isfinite(out.r[i])) << i;
    ASSERT_LE(std::fabs(out.l[i]), 1.0f) << i;
  }
  EXPECT_TRUE(std::isfinite(e.meters.in_peak_l));
  EXPECT_TRUE(std::isfinite(e.meters.in_peak_r));
  EXPECT_LE(e.meters.in_raw_peak, 1e30f);
  EXPECT_TRUE(std::isfinite(e.meters.lufs_short));

  // Missing buffers are not touched; a half-given sidechain counts as none.
  std::vector<float> one(64, 0.5f);
  engine_process(e, one.data(), nullptr, one.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  EXPECT_EQ(one[0], 0.5f);
  engine_process(e, one.data(), one.data() + 0, 0, Sidechain{one.data(), nullptr}, 120.0, 0.0, s, false, nullptr);
  std::vector<float> r2(64, 0.5f);
  engine_process(e, one.data(), r2.data(), one.size(), Sidechain{nullptr, one.data()}, 120.0, 0.0, s, false, nullptr);
  for (float v : one) EXPECT_TRUE(std::isfinite(v));
}

TEST(EngineProcess, MeterRecordFollowsTheBlock) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.input_db = 0.0f;
  Stereo x{std::vector<float>(4800, 0.8f), std::vector<float>(4800, -0.4f)};
  testing::run(e, x, s, 4800);
  EXPECT_FLOAT_EQ(e.meters.in_peak_l, 0.8f);
  EXPECT_FLOAT_EQ(e.meters.in_peak_r, 0.4f);
  EXPECT_FLOAT_EQ(e.meters.in_raw_peak, 0.8f);
  EXPECT_EQ(e.meters.correlation, 1.0f);
  EXPECT_GT(e.meters.cpu_meters[0], 0.0f);

  // Silence after full scale: the input peak falls by e every 0.25 s.
  Stereo quiet{std::vector<float>(12000, 0.0f), std::vector<float>(12000, 0.0f)};
  testing::run(e, quiet, s, 12000);
  EXPECT_NEAR(e.meters.in_peak_l, 0.8f * std::exp(-1.0f), 1e-5f);
  EXPECT_EQ(e.meters.in_raw_peak, 0.0f);
}

TEST(EngineProcess, CpuProbeUpdatesStageMetersEveryEighthBlock) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.cpu_probe = true;
  Stereo x = noise(256, 1);
  for (int k = 0; k < 7; ++k) {
    Stereo y = x;
    engine_process(e, y.l.data(), y.r.data(), 256, std::nullopt, 120.0, 0.0, s, false, nullptr);
  }
  for (std::size_t j = 1; j < kCpuMeters; ++j) EXPECT_EQ(e.cpu_meters[j], 0.0f);
  Stereo y = x;
  engine_process(e, y.l.data(), y.r.data(), 256, std::nullopt, 120.0, 0.0, s, false, nullptr);
  float stages = 0.0f;
  for (std::size_t j = 1; j <= kStageSlots; ++j) stages += e.cpu_meters[j];
  EXPECT_GT(stages, 0.0f);
}

TEST(EngineProcess, CopyPositionsCutTheChainWithoutChangingTheSound) {
  const Stereo in = noise(3000, 9);
  Settings s = testing::quiet_settings();
  s.tone.tone_on = true;
  DspEngine plain = testing::make_engine(EngineMode::studio);
  const Stereo want = testing::run(plain, in, s, 1000);

  DspEngine cut = testing::make_engine(EngineMode::studio);
  for (std::size_t j = 0; j < 4; ++j) cut.copy_settings[j] = testing::quiet_settings();
  cut.copy_places[0] = {kPlaceChainStart, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone};
  cut.copy_places[1] = {dsp::kSecTone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceChainEnd};
  cut.copy_places[2] = {dsp::kSecTune, 0x7F, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone};
  EXPECT_EQ(testing::run(cut, in, s, 1000).l, want.l);

  // A copy engine works on the stereo signal it is given, with no delay of
  // its own and no output stage.
  DspEngine& copy = *cut.copies[1];
  Settings cs = testing::quiet_settings();
  cs.eq.eq_on = cs.tone.tone_on = cs.fx.fx_on = cs.delay.dly_on = true;
  cs.tone.tone_mix = cs.fx.fx_mix = 0.0f;  // fully dry: what comes out must be the input, undelayed
  cs.mix = 0.0f;                           // would mute the dry side if an output stage ran
  Stereo y = in;
  engine_process(copy, y.l.data(), y.r.data(), 1000, std::nullopt, 120.0, 0.0, cs, false, nullptr);
  // The sections split the pair into mid and side and join it again, which
  // may round the last bit.
  for (std::size_t i = 0; i < 1000; ++i) {
    ASSERT_NEAR(y.l[i], in.l[i], 1e-6f) << i;
    ASSERT_NEAR(y.r[i], in.r[i], 1e-6f) << i;
  }
}

}  // namespace
}  // namespace kavo::engine

namespace kavo::engine {
namespace {

TEST(EngineShared, MonitoredRecordGetsRingsHistoryTransportAndTheTap) {
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  shared->tap_slot.store(kChainOutSlot);
  DspEngine e = testing::make_engine(EngineMode::studio);
  const Settings s = testing::quiet_settings();
  std::vector<float> l(4800, 0.25f), r(4800, 0.25f), sl(4800, 0.5f), sr(4800, 0.5f);
  engine_process(e, l.data(), r.data(), l.size(), Sidechain{sl.data(), sr.data()}, 120.0, 8.0, s, true, shared.get());
  EXPECT_EQ(shared->sample_rate.load(), 48000.0f);
  EXPECT_EQ(shared->sidechain_present.load(), 1);
  EXPECT_EQ(shared->playing.load(), 1);
  // 0.1 s played from beat 8 at 120 BPM, heard a tracker look-ahead later.
  EXPECT_NEAR(shared->playhead.load(), 8.0 + 0.2 - 1672.0 / 24000.0, 1e-4);
  EXPECT_EQ(shared->frames_written.load(), 4800u / 192u);
  EXPECT_EQ(shared->out_ring_pos.load(), 4800u % analysis::kOutRingSize);
  EXPECT_GT(shared->sidechain_ring_pos.load(), 0u);
  EXPECT_GT(shared->tap_ring_pos.load(), 0u);

  // Without the monitor flag the rings stand still.
  shared->monitor.store(0);
  const auto out_pos = shared->out_ring_pos.load();
  const auto frames = shared->frames_written.load();
  engine_process(e, l.data(), r.data(), 480, std::nullopt, 120.0, 8.2, s, false, shared.get());
  EXPECT_EQ(shared->out_ring_pos.load(), out_pos);
  EXPECT_EQ(shared->frames_written.load(), frames);
  EXPECT_EQ(shared->sidechain_present.load(), 0);
}

// The pads stay out of a block unless something can sound in it; a word effect
// written on the take's frames is such a thing, and plays under those frames only.
TEST(EngineShared, WordEffectsOfTheTakePlayUnderTheirFrames) {
  const auto render = [](bool edits, bool words) {
    auto shared = analysis::new_shared_analysis();
    if (words)
      for (std::size_t f = 16; f < 32; ++f) shared->take_word_fx[f].store(std::uint16_t{1} << 8);  // OCT UP
    DspEngine e = testing::make_engine(EngineMode::studio);
    Settings s = testing::quiet_settings();
    s.pitch_edit_on = edits;
    std::vector<float> l(96000), r;
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = 0.3f * std::sin(0.06f * static_cast<float>(i));
    r = l;
    double beat = 0.0;
    for (std::size_t off = 0; off < l.size(); off += 512) {
      const std::size_t n = std::min<std::size_t>(512, l.size() - off);
      engine_process(e, l.data() + off, r.data() + off, n, std::nullopt, 120.0, beat, s, true, shared.get());
      beat += static_cast<double>(n) * 2.0 / 48000.0;
    }
    return l;
  };
  const std::vector<float> plain = render(true, false), off = render(false, true), sung = render(true, true);
  EXPECT_EQ(off, plain) << "with pitch edits off the words do nothing";
  // Frames 16 to 31 are beats 1 to 2: samples 24000 to 48000 at 120 BPM, heard a latency later.
  double before = 0.0, under = 0.0;
  for (std::size_t i = 0; i < 20000; ++i) before = std::max(before, double(std::fabs(sung[i] - plain[i])));
  for (std::size_t i = 30000; i < 46000; ++i) under = std::max(under, double(std::fabs(sung[i] - plain[i])));
  EXPECT_EQ(before, 0.0);
  EXPECT_GT(under, 0.05);
}

TEST(EngineShared, PocketLiftsAndMaskingArePublishedWhileItIsOn) {
  auto shared = analysis::new_shared_analysis();
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.pocket_on = true;
  s.pocket_amt = 1.0f;
  s.pocket_max = 9.0f;
  // A voice 14 dB under the beat in every band: every band is masked.
  const std::size_t n = 24000;
  Stereo voice = noise(n, 3);
  for (auto* ch : {&voice.l, &voice.r})
    for (float& x : *ch) x *= 0.2f;
  const Stereo beat = noise(n, 4);
  for (std::size_t at = 0; at < n; at += 512) {
    const std::size_t len = std::min<std::size_t>(512, n - at);
    engine_process(e, voice.l.data() + at, voice.r.data() + at, len, Sidechain{beat.l.data() + at, beat.r.data() + at},
                   120.0, 0.0, s, false, shared.get());
  }
  const dsp::PocketState& pocket = e.output->pocket();
  for (std::size_t k = 0; k < dsp::kPocketBands; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(shared->pocket_lift[k].load(), 1.0f);
    EXPECT_EQ(shared->pocket_lift[k].load(), pocket.lift_db[k]);
    EXPECT_GT(shared->pocket_masking[k].load(), 0.0f);
    EXPECT_EQ(shared->pocket_masking[k].load(), pocket.masking_db[k]);
  }

  // Switched off: nothing lifted, nothing masked, whatever the pocket still holds.
  s.pocket_on = false;
  engine_process(e, voice.l.data(), voice.r.data(), 512, Sidechain{beat.l.data(), beat.r.data()}, 120.0, 0.0, s, false,
                 shared.get());
  for (std::size_t k = 0; k < dsp::kPocketBands; ++k) {
    EXPECT_EQ(shared->pocket_lift[k].load(), 0.0f);
    EXPECT_EQ(shared->pocket_masking[k].load(), -60.0f);
  }
}

}  // namespace
}  // namespace kavo::engine

namespace kavo::engine {
namespace {

TEST(EngineVoices, MotionMovesHarmonyAndDoublerVoicesOncePerBlock) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.harm_pan = {-0.5f, 0.5f, 0.0f, 0.2f, -0.2f, 0.7f, -0.7f};
  s.tune.harm[0].on = s.tune.harm[1].on = true;
  std::vector<float> l(256, 0.0f), r(256, 0.0f);

  // Still: every voice at rest, the doubler copied as given.
  s.doubler.dbl_voices[2].on = true;
  s.doubler.dbl_voices[2].pan = 0.3f;
  s.doubler.dbl_voices[2].behind = 0.9f;
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 1.3, s, true, nullptr);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(e.motion_positions[k].x, s.harm_pan[k]);
  EXPECT_EQ(e.voice_copy[2].pan, 0.3f);
  EXPECT_EQ(e.voice_copy[2].behind, 0.9f);

  // Moving: the positions follow the motion law at the block's beat, and a
  // moved doubler voice sits behind as far as it went back.
  s.harm_motion = dsp::kMotionOrbit;
  s.harm_motion_size = 1.0f;
  s.doubler.dbl_motion = dsp::kMotionOrbit;
  s.doubler.dbl_motion_size = 1.0f;
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 1.3, s, true, nullptr);
  const dsp::VoicePos want = dsp::voice_motion_position(dsp::kMotionOrbit, 0, 1, 2, 1.3, 1.0f, {0.5f, 0.0f, 0.0f});
  EXPECT_EQ(e.motion_positions[1].x, want.x);
  EXPECT_EQ(e.motion_positions[1].y, want.y);
  const dsp::VoicePos dbl = dsp::voice_motion_position(dsp::kMotionOrbit, 0, 0, 1, 1.3, 1.0f, {0.3f, 0.0f, 0.0f});
  EXPECT_EQ(e.voice_copy[2].pan, dbl.x);
  EXPECT_FLOAT_EQ(e.voice_copy[2].behind, std::clamp(0.5f - 0.5f * dbl.y, 0.0f, 1.0f));
}

TEST(EngineVoices, SongPositionOfTheVoiceSectionsLagsByTheirLatency) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  const Settings s = testing::quiet_settings();
  std::vector<float> l(64, 0.1f), r(64, 0.1f);
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 4.0, s, true, nullptr);
  // Sample 0 at beat 4 is heard by the tracker 1672 samples (1672/24000 beat) later.
  EXPECT_EQ(e.chain_out->frame[0], static_cast<std::int32_t>(std::trunc(16.0 * (4.0 - 1672.0 / 24000.0))));
  EXPECT_DOUBLE_EQ(e.chain_out->host_beat[10], 4.0 + 10.0 / 24000.0);

  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.01, s, true, nullptr);
  EXPECT_EQ(e.chain_out->frame[0], -1);  // before the song's start
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 4.0, s, false, nullptr);
  EXPECT_EQ(e.chain_out->frame[0], -1);  // stopped
}

TEST(EngineVoices, LinearEqLatencyCountsOnlyAheadOfTheSection) {
  const dsp::ChainOrder eq_late = {0, 2, 3, 12, 4, 13, 5, 1, 6, 7, 8, 9, 10};
  EXPECT_EQ(lineq_latency_before(true, eq_late, dsp::kSecTune), 0u);
  EXPECT_EQ(lineq_latency_before(true, eq_late, dsp::kSecRack), kLineqLatency);
  EXPECT_EQ(lineq_latency_before(true, eq_late, dsp::kSecEq), 0u);
  // A broken order is read as the standard one.
  const dsp::ChainOrder broken = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(lineq_latency_before(true, broken, dsp::kSecTune), kLineqLatency);
}

TEST(EngineVoices, IntegratedLoudnessRestartsOnRequest) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  Stereo x = testing::Stereo{std::vector<float>(48000, 0.3f), std::vector<float>(48000, 0.3f)};
  for (std::size_t i = 0; i < x.l.size(); ++i) x.l[i] = x.r[i] = 0.3f * std::sin(0.06f * static_cast<float>(i));
  testing::run(e, x, testing::quiet_settings(), 1024);
  ASSERT_GT(e.meters.lufs_integrated, -40.0f);
  engine_reset_integrated_loudness(e);
  EXPECT_LT(e.output->loudness().integrated, -60.0f);
}

}  // namespace
}  // namespace kavo::engine

namespace kavo::engine {
namespace {

// A voice-like test signal: a 220 Hz tone with its overtones and a hiss.
Stereo voice(std::size_t n, float fs) {
  Stereo x = noise(n, 3);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / fs;
    float v = 0.0f;
    for (int k = 1; k <= 6; ++k) v += 0.5f / static_cast<float>(k) * std::sin(6.2831853f * 220.0f * k * t);
    x.l[i] = x.r[i] = v + 0.05f * x.l[i];
  }
  return x;
}

TEST(EngineSections, WorkingSectionsFeedMetersActivityAndTheSharedRecord) {
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  DspEngine e = testing::make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  testing::all_sections_working(s);
  const std::size_t n = 24000;
  Stereo x = voice(n, 48000.0f);
  for (std::size_t off = 0; off < n; off += 480)
    engine_process(e, x.l.data() + off, x.r.data() + off, 480, std::nullopt, 120.0, 0.0, s, true, shared.get());
  for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(std::isfinite(x.l[i]) && std::isfinite(x.r[i])) << i;

  const EngineMeters& m = e.meters;
  EXPECT_GT(m.comp1_gr, 0.0f);
  EXPECT_NE(m.eq_dyn_db[2], 0.0f);  // the dynamic band moves on this level
  EXPECT_EQ(m.eq_dyn_db[5], 0.0f);  // the static one does not
  EXPECT_GT(m.gate_level_max, 100.0f);
  EXPECT_GT(m.voice_rms, 0.0f);
  EXPECT_GT(m.gate_gain, 0.9f);  // open on a voice
  EXPECT_GT(m.tune_confidence, 0.0f);
  EXPECT_GT(m.img_width[2], 0.0f);  // the chorus and the imager make a side
  EXPECT_LT(m.correlation, 1.0f);
  EXPECT_GT(shared->eq_ring_pos.load(), 0u);
  for (std::uint8_t c : {dsp::kSecEq, dsp::kSecDynamics, dsp::kSecTone, dsp::kSecFx, dsp::kSecRack, dsp::kSecDoubler,
                         dsp::kSecReverb, dsp::kSecImager})
    EXPECT_GT(shared->section_activity[c].load(), 0.0f) << int{c};
  for (std::size_t k : {0, 1, 2, 4}) EXPECT_GT(shared->rack_activity[k].load(), 0.0f) << "rack slot " << k + 1;
  EXPECT_EQ(shared->rack_activity[3].load(), 0.0f);
  float classes = 0.0f;
  for (const auto& b : shared->pitch_classes) classes += b.load();
  EXPECT_GT(classes, 0.0f);

  // The sections' history channels, largest over the frames written.
  const std::size_t frames = std::min<std::size_t>(shared->frames_written.load(), analysis::kHistoryFrames);
  ASSERT_GT(frames, 0u);
  namespace hist = analysis::hist;
  for (std::size_t ch :
       {hist::kCleanupIn, hist::kCleanupOut, hist::kDynamicsIn, hist::kComp1Reduction, hist::kDeesserOut,
        hist::kLeadNote, hist::kToneIn, hist::kToneOut, hist::kFxOut, hist::kDoublerWet, hist::kReverbWet}) {
    float top = 0.0f;
    for (std::size_t f = 0; f < frames; ++f)
      top = std::max(top, shared->history[f * analysis::kHistoryChannels + ch].load());
    EXPECT_GT(top, 0.0f) << "history channel " << ch;
  }

  // Switched off again, the reduction meters fall back to rest.
  const Settings off = testing::quiet_settings();
  Stereo y = voice(4800, 48000.0f);
  engine_process(e, y.l.data(), y.r.data(), 4800, std::nullopt, 120.0, 0.0, off, true, shared.get());
  EXPECT_EQ(e.meters.comp1_gr, 0.0f);
  EXPECT_EQ(e.meters.deess_gr, 0.0f);
  EXPECT_EQ(shared->rack_activity[0].load(), 0.0f);  // the peaks are per block
}

// The space sections' shared layers and every section's state carry across a
// copy position exactly.
TEST(EngineSections, CopyPositionsKeepTheWorkingChainsSound) {
  Settings s = testing::quiet_settings();
  testing::all_sections_working(s);
  const Stereo in = voice(6000, 48000.0f);
  DspEngine plain = testing::make_engine(EngineMode::live);
  const Stereo want = testing::run(plain, in, s, 1000);

  DspEngine cut = testing::make_engine(EngineMode::live);
  for (std::size_t j = 0; j < 4; ++j) cut.copy_settings[j] = testing::quiet_settings();
  cut.copy_places[0] = {dsp::kSecDoubler, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone};
  cut.copy_places[1] = {dsp::kSecEq, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone, dsp::kSecTone};
  const Stereo got = testing::run(cut, in, s, 1000);
  EXPECT_EQ(got.l, want.l);
  EXPECT_EQ(got.r, want.r);
}

// A block walks section by section over stretches of samples (of one sample
// in a block of one); while the editor watches it walks sample by sample. A space section that only follows
// the duck ahead of one that ducks, every section at work, resting runs and a
// section between two space sections must sound and report the same either way.
TEST(EngineSections, StretchWalkSoundsAsTheSampleWalk) {
  Settings working = testing::quiet_settings();
  testing::all_sections_working(working);
  working.doubler.amount = 0.0f;  // the doubler only follows the duck
  working.reverb.rev_duck = 0.8f;
  working.sec_pan.fill(0.0f);  // ramps on the move keep the walk sample by sample
  working.sec_width.fill(1.0f);
  // Sections at rest between working ones: the walk reuses peaks and skips
  // clearing the space layers across them.
  Settings gappy = working;
  gappy.eq.eq_on = false;
  gappy.tone.tone_on = false;
  gappy.delay.dly_on = false;
  gappy.imager.img_on = false;
  // TONE between DELAY and REVERB: the reverb must not hear the delay's echoes.
  Settings echoing = working;
  echoing.delay.dly_on = true;
  echoing.delay.dly_sec = 1.0f;
  echoing.delay.delay_mix = 0.5f;
  echoing.delay.delay_fb = 0.3f;
  echoing.delay.echo_ms_mode = true;
  echoing.delay.echo_ms = 20.0f;
  echoing.order = {dsp::kSecCleanup, dsp::kSecEq,     dsp::kSecDynamics, dsp::kSecTune,    dsp::kSecHarmony,
                   dsp::kSecArp,     dsp::kSecFx,     dsp::kSecRack,     dsp::kSecDoubler, dsp::kSecDelay,
                   dsp::kSecTone,    dsp::kSecReverb, dsp::kSecImager};
  // An input gain that ramps through most of the take and settles mid-block.
  Settings gained = working;
  gained.input_db = -6.0f;
  const struct {
    const char* name;
    const Settings* s;
    bool broken = false;       // input samples that are not numbers, or too loud for the input meters
    bool sidechained = false;  // a sidechain, while the host plays
  } cases[] = {{"every section working", &working},
               {"sections at rest between", &gappy},
               {"a section between two space sections", &echoing},
               {"input gain ramping, then settled", &gained},
               {"broken input samples", &working, true},
               {"a sidechain while the host plays", &working, false, true}};
  const Stereo clean = voice(12000, 48000.0f);
  const Stereo side = noise(12000, 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stereo in = clean;
    if (c.broken) {
      in.l[700] = std::numeric_limits<float>::quiet_NaN();
      in.r[1500] = -std::numeric_limits<float>::infinity();
      in.l[2100] = std::numeric_limits<float>::max();
      in.r[5003] = std::numeric_limits<float>::quiet_NaN();
    }
    // The take frame each sample played at comes back with the output.
    const auto walk = [&](DspEngine& e, const Settings& settings, std::size_t block, analysis::SharedAnalysis* shared,
                          std::vector<std::int32_t>* frames = nullptr) {
      Stereo x = in;
      double beat = 0.0;
      for (std::size_t off = 0; off < x.l.size(); off += block) {
        const std::size_t len = std::min(block, x.l.size() - off);
        std::optional<Sidechain> sc;
        if (c.sidechained) sc = Sidechain{side.l.data() + off, side.r.data() + off};
        engine_process(e, x.l.data() + off, x.r.data() + off, len, sc, 120.0, beat, settings, c.sidechained, shared);
        if (frames != nullptr)
          frames->insert(frames->end(), e.chain_out->frame.begin(), e.chain_out->frame.begin() + len);
        beat += static_cast<double>(len) * 2.0 / 48000.0;
      }
      return x;
    };
    DspEngine by_stretch = testing::make_engine(EngineMode::live);
    std::vector<std::int32_t> stretch_frames, sample_frames;
    const Stereo want = walk(by_stretch, *c.s, 512, nullptr, &stretch_frames);
    // While the editor watches, every section is walked sample by sample.
    DspEngine by_sample = testing::make_engine(EngineMode::live);
    const std::shared_ptr<analysis::SharedAnalysis> watched = analysis::new_shared_analysis();
    watched->monitor.store(1);
    const Stereo got = walk(by_sample, *c.s, 512, watched.get());
    for (std::size_t i = 0; i < in.l.size(); ++i) {
      ASSERT_EQ(got.l[i], want.l[i]) << i;
      ASSERT_EQ(got.r[i], want.r[i]) << i;
    }
    // A section's own options keep the whole walk sample by sample, so each
    // sample's take frame is worked out on its own.
    Settings optioned = *c.s;
    optioned.stage_opts[dsp::kSecTone].trim_db = -1.0f;
    DspEngine with_options = testing::make_engine(EngineMode::live);
    walk(with_options, optioned, 512, nullptr, &sample_frames);
    EXPECT_EQ(stretch_frames, sample_frames);
    EXPECT_EQ(by_stretch.history->built, by_sample.history->built);
    EXPECT_EQ(by_stretch.history->scratch, by_sample.history->scratch);
    EXPECT_EQ(by_stretch.meters.in_peak_l, by_sample.meters.in_peak_l);
    EXPECT_EQ(by_stretch.meters.in_peak_r, by_sample.meters.in_peak_r);
    // Stretches of one sample each.
    DspEngine by_one = testing::make_engine(EngineMode::live);
    const Stereo one = walk(by_one, *c.s, 1, nullptr);
    for (std::size_t i = 0; i < in.l.size(); ++i) {
      ASSERT_NEAR(one.l[i], want.l[i], 1e-6f) << i;
      ASSERT_NEAR(one.r[i], want.r[i], 1e-6f) << i;
    }
    EXPECT_EQ(by_stretch.history->built, by_one.history->built);
    EXPECT_EQ(by_stretch.history->scratch, by_one.history->scratch);
  }
}

TEST(EngineSections, SectionPanPlacesOnlyTheSectionsContribution) {
  Settings s = testing::quiet_settings();
  s.eq.eq_on = true;
  s.eq.eq_mix = 1.0f;
  s.eq.bands[4] = {true, 0, 1000.0f, 12.0f, 1.0f, false, 0.0f, 0.0f};
  s.sec_pan[dsp::kSecEq] = 1.0f;
  const Stereo in = noise(24000, 5);
  DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo out = testing::run(e, in, s, 500);
  float diff = 0.0f;
  for (std::size_t i = 12000; i < in.l.size(); ++i) {
    // Panned hard right, the left keeps the section's input: the mono voice.
    ASSERT_NEAR(out.l[i], (in.l[i] + in.r[i]) * 0.5f, 1e-5f) << i;
    diff = std::max(diff, std::fabs(out.r[i] - out.l[i]));
  }
  EXPECT_GT(diff, 0.05f);

  // Switched off, the section is not placed at all.
  s.eq.eq_on = false;
  DspEngine f = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo dry = testing::run(f, in, s, 500);
  for (std::size_t i = 12000; i < in.l.size(); ++i) ASSERT_NEAR(dry.l[i], dry.r[i], 1e-6f) << i;
}

TEST(EngineSections, MatchEqShapesTheOutputOnly) {
  const auto rms_of = [](const Settings& s) {
    DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);
    Stereo x{std::vector<float>(9600), std::vector<float>(9600)};
    for (std::size_t i = 0; i < x.l.size(); ++i)
      x.l[i] = x.r[i] = 0.25f * std::sin(6.2831853f * 1000.0f * static_cast<float>(i) / 48000.0f);
    x = testing::run(e, x, s, 256);
    double sum = 0.0;
    for (std::size_t i = 4800; i < x.l.size(); ++i) sum += static_cast<double>(x.l[i]) * x.l[i];
    return std::sqrt(sum / 4800.0);
  };
  Settings s = testing::quiet_settings();
  const double flat = rms_of(s);
  s.eq.match_g[5] = 6.0f;  // the 1 kHz band
  s.eq.match_amt = 1.0f;
  EXPECT_NEAR(rms_of(s), flat, 1e-6) << "switched off";
  s.eq.match_on = true;
  EXPECT_NEAR(20.0 * std::log10(rms_of(s) / flat), 6.0, 0.3);
}

TEST(EngineSections, SectionDelaysMatchTheLatencyFacts) {
  for (EngineMode mode : {EngineMode::studio, EngineMode::live, EngineMode::ultra_low, EngineMode::tracking,
                          EngineMode::tracking_no_tune}) {
    for (float fs : {44100.0f, 48000.0f, 96000.0f}) {
      DspEngine e = testing::make_engine(mode, fs);
      ASSERT_TRUE(e.tune);
      EXPECT_EQ(e.tune->latency(), e.no_tune_tracking ? 0u : e.tune_lookahead) << mode << " " << fs;
      for (unsigned os : {0u, 3u}) {
        Settings s = testing::quiet_settings();
        s.tone.os_tone = s.fx.os_fx = os;
        e.tone->prepare(sections::ToneSection::slice(s));
        e.fx->prepare(sections::FxSection::slice(s));
        const std::size_t want = e.os_latency_unit + (e.os_latency_unit != 0 && os == 3 ? 8 : 0);
        EXPECT_EQ(e.tone->delay(), want) << mode << " " << fs;
        EXPECT_EQ(e.fx->delay(), want) << mode << " " << fs;
      }
      for (const auto& c : e.copies) EXPECT_FALSE(c->tune);
    }
  }
}

}  // namespace
}  // namespace kavo::engine
