/*
 * Checks the tune stage from outside: its delay, published notes, gains and filters through
 * process(), then its other ways of being driven against a plain sample-by-sample reference. The
 * early tests build a stage, change a few fields of shared base settings and feed computed tones.
 * The two long tests run several instances in step through phases of changing settings and demand
 * exactly equal samples and state, so the instances must get the same input, settings and edits at
 * the same sample. A stage carries state from sample to sample, so a clean start needs a new one
 * or a reset().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/engine/engine.h"
#include "kavo/engine/voice_sections.h"
#include "kavo/sections/tune/tune_stage.h"

namespace kavo::sections::tune {
namespace {

constexpr float kFs = 48000.0f;
constexpr double kPi = 3.141592653589793;

// Tests start from this C major correction at mix 1 and override only what they examine, so a
// change here moves the notes they expect.
settings::Settings base_settings() {
  settings::Settings s;
  s.tune.enabled = true;
  s.tune.mask = dsp::scale_mask(0, dsp::kScaleMajor);
  s.tune.speed = 100.0f;
  s.tune.amount = 1.0f;
  s.tune.vib_rate = 5.5f;
  s.tune.vib_delay = 250.0f;
  s.tune_mix = 1.0f;
  return s;
}

// Five harmonics at 1/h² level keep the size below 0.3 * 1.4636 = 0.44. The phase comes from n
// alone, so equal hz and n give the same sample in any test, while a change of hz makes the wave
// jump.
float tone(double hz, std::size_t n) {
  double v = 0.0;
  for (int h = 1; h <= 5; ++h) v += std::sin(2.0 * kPi * hz * h * static_cast<double>(n) / kFs) / (h * h);
  return static_cast<float>(0.3 * v);
}

TEST(TuneStage, LatencyEqualsTheEngineLookahead) {
  const unsigned modes[] = {0, 1, 2, 3, 4};
  for (float fs : {44100.0f, 48000.0f, 96000.0f}) {
    for (unsigned m : modes) {
      const TuneStage st = TuneStage::create(fs, m);
      // The look-ahead is asked for in modes 0 to 2 only. Mode 3 has a tracker yet adds no delay,
      // and mode 4 has neither.
      const std::size_t want = m < 3 ? engine::tracker_lookahead(m, fs) : 0;
      EXPECT_EQ(st.latency(), want) << fs << " mode " << m;
      EXPECT_EQ(st.has_tracker(), m != 4);
    }
  }
}

// Mix 0 (or TUNE off) passes both channels through delayed by exactly the
// latency, the side included.
TEST(TuneStage, DryStereoIsDelayedByTheLatency) {
  // The cases reach the dry path by three routes: mix 0, TUNE off whatever the mix, and mode 4,
  // which has no tracker to correct with even at mix 1.
  struct Case {
    unsigned mode;
    bool enabled;
    float mix;
  } cases[] = {{0, true, 0.0f}, {1, false, 1.0f}, {2, false, 0.5f}, {3, true, 0.0f}, {4, true, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TuneStage st = TuneStage::create(kFs, c.mode);
    settings::Settings s = base_settings();
    s.tune.enabled = c.enabled;
    s.tune_mix = c.mix;
    const std::size_t R = st.latency();
    std::vector<float> l(6000), r(6000);
    for (std::size_t n = 0; n < l.size(); ++n) {
      l[n] = tone(210.0, n);
      r[n] = 0.5f * tone(330.0, n);
      const TuneStageOut o = st.process({l[n], r[n], true}, s);
      // Before sample R nothing fed in has come out yet, so silence is expected. The test also
      // keeps the unsigned n - R from wrapping.
      const float wl = n >= R ? l[n - R] : 0.0f, wr = n >= R ? r[n - R] : 0.0f;
      ASSERT_NEAR(o.l, wl, 1e-6f) << n;
      ASSERT_NEAR(o.r, wr, 1e-6f) << n;
    }
  }
}

TEST(TuneStage, PublishesNotesAfterAnAnalysis) {
  TuneStage st = TuneStage::create(kFs, 0);
  settings::Settings s = base_settings();
  s.tune.harm_enabled = true;
  s.tune.harm[1] = {true, 4, 0.0f, 0.5f, false};
  TuneStageOut last;
  int analyses = 0;
  for (std::size_t n = 0; n < 12000; ++n) {
    const TuneStageOut o = st.process({tone(225.0, n), 0.0f, false}, s);
    if (o.analysed) {
      last = o;
      ++analyses;
    }
  }
  // Mode 0 analyses every 192 samples at 48 kHz, so 12000 samples hold 62 whole hops and 96
  // samples that complete none.
  EXPECT_EQ(analyses, 12000 / 192);
  // The tracker leaves its flag up until a caller clears it. The stage has to lower it after
  // passing it on, or one analysis would be counted at many samples.
  EXPECT_FALSE(st.tracker().analysed);
  EXPECT_TRUE(last.voiced_or_held);
  // 225 Hz is 69 + 12 * log2(225 / 440) = 57.39, and the nearest note of C major is 57.
  EXPECT_NEAR(last.lead_note, 57.39f, 0.05f);
  EXPECT_NEAR(last.tuned_note, 57.0f, 0.05f);
  // Voice 0 was not switched on and reports 0. Voice 1 counts semitones rather than scale steps,
  // as its last field is false, so it sits at 57 + 4 = 61, outside the scale.
  EXPECT_EQ(last.harmony_notes[0], 0.0f);
  EXPECT_NEAR(last.harmony_notes[1], 61.0f, 0.05f);
  EXPECT_TRUE(last.harmony_on);
  s.tune.enabled = false;
  // 400 more samples span two hop ends, so the last reading is taken with TUNE off.
  for (std::size_t n = 12000; n < 12400; ++n) {
    const TuneStageOut o = st.process({tone(225.0, n), 0.0f, false}, s);
    if (o.analysed) last = o;
  }
  EXPECT_NEAR(last.tuned_note, last.lead_note, 1e-6f);
}

TEST(TuneStage, EditLevelSetsTheGain) {
  // A level of -6 dB gives 10^(-6 / 20) = 0.50119, and the 24 dB limit gives 15.8489. NaN in
  // either the offset or the level leaves the gain at 1.
  struct Case {
    float edit, db, gain;
    bool harmony_owns;
  } cases[] = {
      {0.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f, false},
      {1.0f, -120.0f, 0.0f, false},
      {1.0f, -6.0f, 0.50119f, false},
      {1.0f, 40.0f, 15.8489f, false},  // clamped to +24 dB
      {1.0f, -120.0f, 1.0f, true},     // HARMONY owns the edit: no mute here
      {std::numeric_limits<float>::quiet_NaN(), -120.0f, 1.0f, false},
  };
  for (const auto& c : cases) {
    // Mode 4 has no tracker, so level edits are shown to work without one.
    TuneStage st = TuneStage::create(kFs, 4);
    const settings::Settings s = base_settings();
    TuneStageIn in{0.1f, 0.1f, false, c.edit, c.db, c.harmony_owns};
    for (int n = 0; n < 4800; ++n) st.process(in, s);
    // The tolerance grows with gains above 1: 0.001 at unity, about 0.016 at 15.85.
    EXPECT_NEAR(st.edit_gain(), c.gain, 1e-3f * std::max(1.0f, c.gain)) << c.db;
  }
}

TEST(TuneStage, EditOverridesTheCorrectionEvenWhenTuneIsOff) {
  TuneStage st = TuneStage::create(kFs, 0);
  settings::Settings s = base_settings();
  s.tune.enabled = false;
  TuneStageIn in;
  in.edit_offset = 2.0f;
  for (std::size_t n = 0; n < 9600; ++n) {
    in.l = tone(220.0, n);
    st.process(in, s);
  }
  // 220 Hz is note 57, so an offset of 2 must sound at 59. The fade brings in the shifted voice
  // while TUNE is off, and has to be nearly complete after these 200 ms.
  EXPECT_NEAR(st.tracker().override_correction, 2.0f, 1e-6f);
  EXPECT_NEAR(st.tracker().output_note, 59.0f, 0.06f);
  EXPECT_GT(st.tracker().override_fade, 0.99f);
}

TEST(TuneStage, LeadLevelFallsUnderTheHarmony) {
  TuneStage st = TuneStage::create(kFs, 0);
  settings::Settings s = base_settings();
  s.tune.harm[0] = {true, 2, 0.0f, 1.0f, std::nullopt};
  s.harm_sec = 1.0f;
  s.harm_lead = 0.25f;
  // The input is silent, so the lead level must follow the settings and not the sound. Each move
  // gets about 208 ms to arrive.
  for (int n = 0; n < 10000; ++n) st.process({}, s);
  EXPECT_NEAR(st.lead_gain(), 0.25f, 1e-3f);
  s.harm_sec = 0.0f;
  for (int n = 0; n < 10000; ++n) st.process({}, s);
  EXPECT_NEAR(st.lead_gain(), 1.0f, 1e-3f);
}

// Returns the steady gain in dB at one frequency, left channel only: the output's energy over that
// of the same sine delayed by the latency. Twice the amplitude gives 10 * log10(4) = 6.02.
double gain_at(double hz, const settings::Settings& s) {
  TuneStage st = TuneStage::create(kFs, 0);
  double in_e = 0.0, out_e = 0.0;
  const std::size_t R = st.latency();
  for (std::size_t n = 0; n < 24000; ++n) {
    const float x = static_cast<float>(0.3 * std::sin(2.0 * kPi * hz * static_cast<double>(n) / kFs));
    const TuneStageOut o = st.process({x, x, false}, s);
    // The first 250 ms are left out so that the filling delay line and the filters' start do not
    // count. This also keeps n - R from wrapping.
    if (n >= 12000) {
      out_e += static_cast<double>(o.l) * o.l;
      const double d = 0.3 * std::sin(2.0 * kPi * hz * static_cast<double>(n - R) / kFs);
      in_e += d * d;
    }
  }
  return 10.0 * std::log10(out_e / in_e);
}

TEST(TuneStage, ThroatAndNasalShapeTheVoice) {
  settings::Settings s = base_settings();
  // With TUNE off the voice keeps its pitch, so the measured gain comes from the filters.
  s.tune.enabled = false;
  s.throat = 1.0f;
  EXPECT_NEAR(gain_at(450.0, s), 6.0, 0.6);
  s.throat = 0.0f;
  s.nasal = 1.0f;
  EXPECT_NEAR(gain_at(1100.0, s), 8.0, 0.6);
  // An 8 dB boost scaled by 0.005 would still add 0.04 dB, outside the tolerance of 0.01, so an
  // amount this small has to count as none.
  s.nasal = 0.005f;
  EXPECT_NEAR(gain_at(1100.0, s), 0.0, 0.01);
}

TEST(TuneStage, NonFiniteInputGivesFiniteOutput) {
  for (unsigned mode : {0u, 3u, 4u}) {
    TuneStage st = TuneStage::create(kFs, mode);
    settings::Settings s = base_settings();
    s.throat = 0.5f;
    const float bad = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t n = 0; n < 3000; ++n) {
      // Good samples lie between the bad ones, so a NaN that stuck in a filter or delay line would
      // show in later output.
      const float x = n % 5 == 0 ? bad : tone(200.0, n);
      const TuneStageOut o = st.process({x, n % 3 == 0 ? std::numeric_limits<float>::infinity() : x, true}, s);
      ASSERT_TRUE(std::isfinite(o.l) && std::isfinite(o.r)) << mode << " " << n;
    }
  }
}

TEST(TuneStage, OddSampleRatesStayFinite) {
  for (float fs : {1.0f, 100.0f, 8000.0f, 22050.0f, 192000.0f, 384000.0f}) {
    for (unsigned mode : {0u, 2u, 3u}) {
      TuneStage st = TuneStage::create(fs, mode);
      settings::Settings s = base_settings();
      // At 1 and 100 Hz the regions these filters act on, around 450 and 1100 Hz, lie above half
      // the sample rate.
      s.throat = 1.0f;
      s.nasal = -1.0f;
      s.tune.oct_up = 1.0f;
      s.tune.shift = 2.0f;
      for (std::size_t n = 0; n < 4000; ++n) {
        // The step is 0.05 radians per sample whatever the rate, so all rates get the same input
        // values.
        const auto x = static_cast<float>(0.3 * std::sin(0.05 * static_cast<double>(n)));
        const TuneStageOut o = st.process({x, x, false}, s);
        ASSERT_TRUE(std::isfinite(o.l)) << fs << " mode " << mode << " n " << n;
      }
    }
  }
}

// The stage works sample by sample; cutting the same input into other block
// sizes with a reset between runs must give identical output.
TEST(TuneStage, ResetRestoresAFreshStage) {
  TuneStage a = TuneStage::create(kFs, 0);
  settings::Settings s = base_settings();
  s.throat = 0.4f;
  s.tune.shift = 3.0f;
  std::vector<float> first, second;
  for (std::size_t n = 0; n < 5000; ++n) first.push_back(a.process({tone(190.0, n), 0.0f, false}, s).l);
  // The tone starts again at n = 0 after this, so anything left over from the first run makes the
  // exact comparison fail.
  a.reset();
  for (std::size_t n = 0; n < 5000; ++n) second.push_back(a.process({tone(190.0, n), 0.0f, false}, s).l);
  EXPECT_EQ(first, second);
}

// The chain drives the stage per block and per sample as the engine does,
// taking the lead-alone tick wherever the context holds no edits; it must
// hear, report and leave for the harmony exactly what process() gives,
// through settings that come and go, edits, a stereo voice, the
// voice-character filters and a rest.
TEST(TuneStage, ChainTicksSoundLikeProcess) {
  struct Phase {
    const char* name;
    // Applied to fresh base settings in each phase, so only the stages' own state carries over
    // from the phase before.
    void (*set)(settings::Settings&);
    bool stereo, edits;
    std::size_t n;
  };
  const Phase phases[] = {
      {"lead", [](settings::Settings&) {}, false, false, 6000},
      {"stereo shifted", [](settings::Settings& s) { s.tune.shift = 3.0f; }, true, false, 3000},
      {"edits", [](settings::Settings&) {}, false, true, 4000},
      {"after the edits", [](settings::Settings&) {}, false, false, 3000},
      {"harmony",
       [](settings::Settings& s) {
         s.tune.harm[2] = {true, 4, 0.0f, 0.6f, std::nullopt};
       },
       false, false, 3000},
      {"off", [](settings::Settings& s) { s.tune.enabled = false; }, true, false, 3000},
      {"character", [](settings::Settings& s) { s.throat = 0.5f; }, false, false, 2000},
      {"lead again", [](settings::Settings&) {}, false, false, 4000},
  };
  constexpr std::size_t kBlock = 256, kFrames = 64;
  std::vector<std::atomic<float>> offsets(kFrames), levels(kFrames);
  for (std::size_t f = 0; f < kFrames; ++f) {
    // NaN marks a frame without an edit. Frames 1, 5, 9 and so on shift the pitch, and 1, 9, 17
    // and so on also lower the level, so pitch edits occur with and without a level edit.
    offsets[f] = f % 4 == 1 ? 1.5f : std::numeric_limits<float>::quiet_NaN();
    levels[f] = f % 8 == 1 ? -6.0f : std::numeric_limits<float>::quiet_NaN();
  }
  TuneStage ref = TuneStage::create(kFs, 0), chain = TuneStage::create(kFs, 0);
  std::array<float, dsp::hist::kCount> frame{};
  SectionMeters meters{};
  SectionTaps taps;
  taps.frame = frame.data();
  taps.meters = &meters;
  // Counts on across phases, so the tone and the frames continue while i starts again.
  std::size_t at = 0;
  for (const Phase& ph : phases) {
    SCOPED_TRACE(ph.name);
    settings::Settings s = base_settings();
    s.pitch_edit_on = true;
    ph.set(s);
    TickContext ctx;
    if (ph.edits) ctx.edits = {offsets.data(), levels.data(), nullptr, kFrames};
    for (std::size_t i = 0; i < ph.n; ++i, ++at) {
      // The chain gets settings once per block, and i = 0 begins a block in each phase, so both
      // stages change settings at the same sample.
      if (i % kBlock == 0) chain.prepare(TuneStage::slice(s));
      const float l = tone(200.0 + 30.0 * static_cast<double>(at / 5000), at);
      const float r = ph.stereo ? 0.5f * tone(310.0, at) : l;
      // A frame lasts 100 samples and the 64 frames repeat: sample 12900 gives 129 % 64 = 1.
      const auto f = static_cast<std::int32_t>(at / 100 % kFrames);
      TuneStageIn in{l, r, ph.stereo};
      // process() takes the edit by value, while the chain looks it up through frame_a and the
      // context. Both must name the same frame.
      if (ph.edits) {
        in.edit_offset = offsets[static_cast<std::size_t>(f)];
        in.edit_level_db = levels[static_cast<std::size_t>(f)];
      }
      const TuneStageOut want = ref.process(in, s);
      ChainSample x;
      x.l = l;
      x.r = r;
      x.stereo = ph.stereo;
      x.frame_a = f;
      taps.pitch = {};
      // The lead-alone tick gets no taps, so it has to refuse a sample on which a reading falls. A
      // refusal must leave x and the stage as they were, because the full tick then handles the
      // same sample.
      if (ctx.edits.pitch_offset != nullptr || !chain.tick_lead_alone(x)) chain.tick(x, ctx, taps);
      ASSERT_EQ(x.l, want.l) << at;
      ASSERT_EQ(x.r, want.r) << at;
      ASSERT_EQ(taps.pitch.analysed, want.analysed) << at;
      if (want.analysed) { ASSERT_EQ(taps.pitch.measured_note, want.measured_note) << at; }
      ASSERT_EQ(chain.tracker().harmony_outputs, ref.tracker().harmony_outputs) << at;
      ASSERT_EQ(chain.edit_gain(), ref.edit_gain()) << at;
    }
  }
}

// TUNE with its harmony voices over stretches, as the engine walks it, must
// leave every sample, the pending layer, the taps and the stage as one tick
// per sample does: through lead-alone runs cut at analyses and grains,
// stretches of one sample and of a whole block, a lead level still
// climbing back, silence, a broken sample, edits and waking harmony voices.
TEST(TuneVoices, StretchesSoundLikeTicks) {
  struct Phase {
    const char* name;
    void (*set)(settings::Settings&);
    bool stereo, edits, silent;
    // The stretch is the most samples handed over in one call; the end of a block can cut it
    // shorter.
    std::size_t stretch, n;
  };
  const Phase phases[] = {
      {"lead", [](settings::Settings&) {}, false, false, false, 256, 6000},
      {"lead, short stretches", [](settings::Settings&) {}, false, false, false, 7, 3000},
      {"stereo shifted", [](settings::Settings& s) { s.tune.shift = 3.0f; }, true, false, false, 100, 3000},
      {"harmony under the lead",
       [](settings::Settings& s) {
         s.tune.harm[2] = {true, 4, 0.0f, 0.6f, std::nullopt};
         s.harm_sec = 1.0f;
         s.harm_lead = 0.3f;
       },
       false, false, false, 64, 3000},
      {"lead level climbing back", [](settings::Settings&) {}, true, false, false, 256, 4000},
      {"one sample at a time", [](settings::Settings&) {}, false, false, false, 1, 1000},
      {"silence", [](settings::Settings&) {}, false, false, true, 256, 12000},
      {"edits", [](settings::Settings&) {}, false, true, false, 128, 2000},
      {"off", [](settings::Settings& s) { s.tune.enabled = false; }, true, false, false, 256, 2000},
      {"lead again", [](settings::Settings&) {}, false, false, false, 33, 4000},
  };
  constexpr std::size_t kBlock = 256, kFrames = 64;
  std::vector<std::atomic<float>> offsets(kFrames), levels(kFrames);
  for (std::size_t f = 0; f < kFrames; ++f) {
    offsets[f] = f % 4 == 1 ? 1.5f : std::numeric_limits<float>::quiet_NaN();
    levels[f] = f % 8 == 1 ? -6.0f : std::numeric_limits<float>::quiet_NaN();
  }
  // Two of each: one ticked sample by sample, one run by stretches.
  struct Side {
    TuneStage stage = TuneStage::create(kFs, 0);
    std::unique_ptr<engine::TuneVoices> voices = engine::TuneVoices::create(kFs, 0);
    std::array<float, dsp::hist::kCount> frame{};
    SectionMeters meters{};
    SectionTaps taps;
    // The voices keep working on the attached stage and the taps point into this object, so a Side
    // must stay where it was built. Moving it would leave those pointers at the old place.
    Side() {
      voices->attach(&stage);
      taps.frame = frame.data();
      taps.meters = &meters;
    }
  };
  Side ticked, run;
  // And as the engine notes readings: one ticked and cleared after each
  // reading, one run up to each reading; both must find them at the same samples.
  Side noted, stopped;
  struct Reading {
    std::size_t at;
    float note;
    // Lets the two lists of readings be compared whole, position and note together.
    bool operator==(const Reading&) const = default;
  };
  std::vector<Reading> noted_at, stopped_at;
  std::size_t at = 0;
  for (const Phase& ph : phases) {
    SCOPED_TRACE(ph.name);
    settings::Settings s = base_settings();
    s.pitch_edit_on = true;
    ph.set(s);
    TickContext ctx;
    if (ph.edits) ctx.edits = {offsets.data(), levels.data(), nullptr, kFrames};
    for (std::size_t b0 = 0; b0 < ph.n; b0 += kBlock) {
      const std::size_t n = std::min(kBlock, ph.n - b0);
      std::vector<ChainSample> xs(n);
      for (std::size_t i = 0; i < n; ++i, ++at) {
        ChainSample& x = xs[i];
        x.l = ph.silent ? 0.0f : tone(200.0 + 30.0 * static_cast<double>(at / 5000), at);
        x.r = ph.stereo ? 0.5f * tone(310.0, at) : x.l;
        // The phases before the silence add up to 20000 samples, so this falls 11 samples into it.
        // The right channel was set before, so only the left one is broken.
        if (at == 20011) x.l = std::numeric_limits<float>::quiet_NaN();
        x.stereo = ph.stereo;
        x.frame_a = static_cast<std::int32_t>(at / 100 % kFrames);
        x.at = static_cast<std::uint32_t>(i);
      }
      // The calls below write into their samples, so the copies are taken before any side touches
      // the block.
      std::vector<ChainSample> ys = xs;
      std::vector<ChainSample> zs = xs, ws = xs;
      for (Side* side : {&ticked, &run, &noted, &stopped}) side->voices->prepare(engine::TuneVoices::slice(s));
      // A stretch of 100 cuts a block of 256 into 100, 100 and 56.
      for (std::size_t i0 = 0; i0 < n; i0 += ph.stretch) {
        const std::size_t m = std::min(ph.stretch, n - i0);
        for (std::size_t i = i0; i < i0 + m; ++i) ticked.voices->tick(xs[i], ctx, ticked.taps);
        run.voices->run(ys.data() + i0, m, ctx, run.taps);
        for (std::size_t i = i0; i < i0 + m; ++i) {
          noted.voices->tick(zs[i], ctx, noted.taps);
          // The filling loop has already moved at past this block, so at - n is where the block
          // began.
          if (noted.taps.pitch.analysed) noted_at.push_back({at - n + i, noted.taps.pitch.measured_note});
          noted.taps.pitch = {};
        }
        for (std::size_t i = i0; i < i0 + m;) {
          // The returned count includes the sample with the reading, which therefore sits at i - 1
          // after the addition: 192 from i = 0 means index 191. It must be at least 1 or this loop
          // would not end.
          i += stopped.voices->run_to_reading(ws.data() + i, i0 + m - i, ctx, stopped.taps);
          if (stopped.taps.pitch.analysed) stopped_at.push_back({at - n + i - 1, stopped.taps.pitch.measured_note});
          stopped.taps.pitch = {};
        }
        ASSERT_EQ(stopped_at, noted_at) << at;
        for (std::size_t i = i0; i < i0 + m; ++i) {
          ASSERT_EQ(ys[i].l, xs[i].l) << at - n + i;
          ASSERT_EQ(ys[i].r, xs[i].r) << at - n + i;
          // Two equal infinities would pass the comparisons above, so finiteness needs its own
          // check.
          ASSERT_TRUE(std::isfinite(ys[i].l) && std::isfinite(ys[i].r)) << at - n + i;
          ASSERT_EQ(ys[i].pending, xs[i].pending) << at - n + i;
          ASSERT_EQ(ys[i].pending_l, xs[i].pending_l) << at - n + i;
          ASSERT_EQ(ys[i].pending_r, xs[i].pending_r) << at - n + i;
          ASSERT_EQ(ws[i].l, zs[i].l) << at - n + i;
          ASSERT_EQ(ws[i].r, zs[i].r) << at - n + i;
          ASSERT_EQ(ws[i].pending, zs[i].pending) << at - n + i;
        }
        // These two sides' taps are not cleared between stretches, so this compares what the calls
        // so far have left in them.
        ASSERT_EQ(run.taps.pitch.analysed, ticked.taps.pitch.analysed) << at;
        ASSERT_EQ(run.taps.pitch.measured_note, ticked.taps.pitch.measured_note) << at;
        ASSERT_EQ(run.frame, ticked.frame) << at;
        ASSERT_EQ(run.stage.tracker().harmony_outputs, ticked.stage.tracker().harmony_outputs) << at;
        ASSERT_EQ(run.stage.lead_gain(), ticked.stage.lead_gain()) << at;
        ASSERT_EQ(stopped.stage.lead_gain(), noted.stage.lead_gain()) << at;
      }
    }
  }
  EXPECT_FALSE(noted_at.empty());  // the take must have had readings to find
}

}  // namespace
}  // namespace kavo::sections::tune
