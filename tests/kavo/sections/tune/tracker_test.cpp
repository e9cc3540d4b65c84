#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/dsp/half_turn_cos.h"
#include "kavo/engine/engine.h"
#include "kavo/sections/tune/pitch_tracker.h"

namespace kavo::sections::tune {
namespace {

constexpr float kFs = 48000.0f;
constexpr double kPi = 3.141592653589793;

settings::TuneSettings c_major() {
  settings::TuneSettings s;
  s.enabled = true;
  s.mask = dsp::scale_mask(0, dsp::kScaleMajor);
  s.speed = 100.0f;
  s.amount = 1.0f;
  s.humanize = 0.0f;
  s.vib_rate = 5.5f;
  s.vib_delay = 250.0f;
  return s;
}

// A sung-vowel-like tone: fundamental plus decaying harmonics.
float vowel(double f, std::size_t n, float fs = kFs) {
  double v = 0.0;
  for (int h = 1; h <= 6; ++h) v += std::sin(2.0 * kPi * f * h * static_cast<double>(n) / fs) / (h * h);
  return static_cast<float>(0.3 * v);
}

float sine(double f, std::size_t n, float fs = kFs) {
  return static_cast<float>(0.4 * std::sin(2.0 * kPi * f * static_cast<double>(n) / fs));
}

struct SizeCase {
  float fs;
  unsigned mode;
  std::size_t decimation, hop, lookahead;
};

TEST(TrackerSizes, MatchTheEngineLatencyAtCommonRates) {
  const SizeCase cases[] = {
      {48000, 0, 2, 192, 1672}, {48000, 1, 2, 192, 1115}, {48000, 2, 2, 192, 711},
      {96000, 0, 4, 384, 3338}, {96000, 1, 4, 384, 2221}, {96000, 2, 4, 384, 1415},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fs << " mode " << c.mode);
    const TrackerSizes z = tracker_sizes(c.mode, c.fs);
    EXPECT_EQ(z.decimation, c.decimation);
    EXPECT_EQ(z.hop, c.hop);
    EXPECT_EQ(z.lookahead, c.lookahead);
  }
  for (float fs : {22050.0f, 44100.0f, 48000.0f, 88200.0f, 96000.0f, 192000.0f})
    for (unsigned m = 0; m < 3; ++m)
      EXPECT_EQ(tracker_sizes(m, fs).lookahead, engine::tracker_lookahead(m, fs)) << fs << " " << m;
  const TrackerSizes studio = tracker_sizes(0, 48000);
  EXPECT_EQ(studio.window, 480u);
  EXPECT_EQ(studio.longest_lag, 343u);
  EXPECT_EQ(studio.longest_period, 686u);
  EXPECT_EQ(studio.shortest_lag, 21u);
}

TEST(TrackerSizes, TrackingTrackerHasNoDryLookahead) {
  const PitchTracker t = new_pitch_tracker(1, kFs, true);
  EXPECT_EQ(t.lookahead, 0u);
  EXPECT_EQ(t.output_delay, 1115u);
  ASSERT_TRUE(t.low_latency.has_value());
  EXPECT_DOUBLE_EQ(t.low_latency->delay, 8.0);
  const PitchTracker u = new_pitch_tracker(7, kFs);
  EXPECT_EQ(u.mode, 2u);
}

// Lead ratio 1 and no formant shift.  A voice whose period equals the
// initial one (200 Hz at 48 kHz) keeps the grain schedule locked to the pitch
// marks, so the lead is the input delayed by exactly R.
TEST(Shifter, UnshiftedLockedLeadReproducesTheDelayedInput) {
  // Studio: its onset analyses already find the 240-sample period.
  for (unsigned mode = 0; mode < 1; ++mode) {
    PitchTracker t = new_pitch_tracker(mode, kFs);
    settings::TuneSettings s = c_major();
    s.amount = 0.0f;
    const std::size_t R = t.lookahead;
    std::vector<float> in(20000), out(20000);
    for (std::size_t n = 0; n < in.size(); ++n) in[n] = vowel(200.0, n);
    for (std::size_t n = 0; n < in.size(); ++n) out[n] = tune_process(t, s, in[n]);
    double err = 0.0, ref = 0.0;
    for (std::size_t n = 8000; n < in.size(); ++n) {
      err += std::pow(out[n] - in[n - R], 2);
      ref += std::pow(in[n - R], 2);
    }
    EXPECT_LT(err / ref, 1e-4) << "mode " << mode;
    EXPECT_FLOAT_EQ(tracker_dry(t), in[in.size() - 1 - R]);
  }
}

// Otherwise the pitch marks stay where the voice's onset put them: the lead
// is still the input, delayed by R plus less than one period.
TEST(Shifter, UnshiftedLeadIsTheInputWithinOnePeriod) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.amount = 0.0f;
  const std::size_t R = t.lookahead;
  std::vector<float> in(20000), out(20000);
  for (std::size_t n = 0; n < in.size(); ++n) in[n] = vowel(220.0, n);
  for (std::size_t n = 0; n < in.size(); ++n) out[n] = tune_process(t, s, in[n]);
  double best = 1e9;
  for (std::size_t lag = R; lag < R + 219; ++lag) {
    double err = 0.0, ref = 0.0;
    for (std::size_t n = 8000; n < in.size(); ++n) {
      err += std::pow(out[n] - in[n - lag], 2);
      ref += std::pow(in[n - lag], 2);
    }
    best = std::min(best, err / ref);
  }
  EXPECT_LT(best, 1e-3);
}

struct NoteCase {
  double hz;
  float measured, output;
};

TEST(Tracker, SteadyTonesSnapToTheScale) {
  const NoteCase cases[] = {{220.0, 57.0f, 57.0f}, {225.0, 57.39f, 57.0f}, {240.0, 58.51f, 59.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hz);
    PitchTracker t = new_pitch_tracker(0, kFs);
    const settings::TuneSettings s = c_major();
    for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, sine(c.hz, n));
    EXPECT_TRUE(t.voiced);
    EXPECT_NEAR(t.measured_note, c.measured, 0.05f);
    EXPECT_NEAR(t.output_note, c.output, 0.05f);
    EXPECT_GT(t.confidence, 0.5f);
  }
}

TEST(Tracker, CorrectedLeadSoundsAtTheTargetPitch) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  const settings::TuneSettings s = c_major();
  const double hz = 440.0 * std::exp2((57.4 - 69.0) / 12.0);
  std::vector<float> out;
  for (std::size_t n = 0; n < 24000; ++n) {
    const float y = tune_process(t, s, vowel(hz, n));
    if (n >= 12000) out.push_back(y);
  }
  // Feed the corrected output to a fresh tracker with correction off.
  PitchTracker probe = new_pitch_tracker(0, kFs);
  settings::TuneSettings off = s;
  off.amount = 0.0f;
  for (float y : out) tune_process(probe, off, y);
  EXPECT_NEAR(probe.measured_note, 57.0f, 0.1f);
}

TEST(Tracker, SilenceStaysUnvoicedAndQuiet) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  const settings::TuneSettings s = c_major();
  float peak = 0.0f;
  for (std::size_t n = 0; n < 8000; ++n) peak = std::max(peak, std::fabs(tune_process(t, s, 0.0f)));
  EXPECT_FALSE(t.voiced);
  EXPECT_EQ(t.confidence, 0.0f);
  EXPECT_EQ(peak, 0.0f);
}

// A pitched voice right at the silence level: every analysis is voiced exactly
// when the frame's RMS, summed sample by sample in the frame's order, is above
// the level, also for frames that wrap around the ring's end.
TEST(Tracker, VoiceAtTheSilenceLevelIsJudgedByTheFramesRms) {
  for (const float fs : {48000.0f, 22050.0f}) {
    const TrackerSizes z = tracker_sizes(0, fs);
    const std::size_t n = z.window + z.longest_lag + 2;
    int above = 0, below = 0;
    // Amplitudes 0.05 % apart around the one whose frame sits on the level.
    for (int step = -30; step <= 30; ++step) {
      PitchTracker t = new_pitch_tracker(0, fs);
      settings::TuneSettings s = c_major();
      s.enabled = false;
      const double amp = 0.00426 * (1.0 + 0.0005 * step);
      for (std::size_t k = 0; k < kRingSize + 2 * n * z.decimation; ++k) {
        tune_process(t, s, static_cast<float>(amp * std::sin(2.0 * kPi * 220.0 * static_cast<double>(k) / fs)));
        if (!t.analysed) continue;
        t.analysed = false;
        if (k < 2 * n * z.decimation) continue;  // the voice fills the frame first
        float energy = 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
          const float v = t.lp_history[(t.write_pos - 1 - (n - 1 - i) * z.decimation) & kRingMask];
          energy += v * v;
        }
        const bool audible = std::sqrt(energy / static_cast<float>(n)) > 0.003f;
        ASSERT_EQ(t.unvoiced_count == 0, audible) << fs << " Hz, amplitude " << amp << ", sample " << k;
        (audible ? above : below) += 1;
      }
    }
    EXPECT_GT(above, 0) << fs;
    EXPECT_GT(below, 0) << fs;
  }
}

TEST(Tracker, TwoUnvoicedHopsHoldTheCorrectionAndTheThirdReleasesIt) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  const settings::TuneSettings s = c_major();
  for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, sine(225.0, n));
  ASSERT_TRUE(t.voiced);
  float last_voiced_ratio = t.lead_ratio;
  bool saw[4] = {};
  for (std::size_t n = 0; n < 20000 && !saw[3]; ++n) {
    tune_process(t, s, 0.0f);
    if (!t.analysed) continue;
    t.analysed = false;
    switch (t.unvoiced_count) {
      case 0:
        last_voiced_ratio = t.lead_ratio;
        break;
      case 1:
      case 2:
        saw[t.unvoiced_count] = true;
        EXPECT_TRUE(t.voiced);
        EXPECT_TRUE(t.voiced_or_held);
        EXPECT_EQ(t.lead_ratio, last_voiced_ratio);
        EXPECT_LT(t.lead_ratio, 1.0f);
        break;
      default:
        saw[3] = true;
        EXPECT_FALSE(t.voiced);
        EXPECT_FALSE(t.voiced_or_held);
        EXPECT_EQ(t.lead_ratio, 1.0f);
        EXPECT_EQ(t.period_history[2], 0.0f);
    }
  }
  EXPECT_TRUE(saw[1] && saw[2] && saw[3]);
}

dsp::NoteMask mask_of(std::initializer_list<int> snap, std::initializer_list<int> bypass = {}) {
  dsp::NoteMask m{};
  m.fill(1);
  for (int c : snap) m[static_cast<std::size_t>(c)] = 0;
  for (int c : bypass) m[static_cast<std::size_t>(c)] = 2;
  return m;
}

TEST(Tracker, TargetChoice) {
  struct Case {
    const char* what;
    float note;
    std::int32_t previous;
    dsp::NoteMask mask;
    std::int32_t target;
    bool correct;
  } cases[] = {
      {"hysteresis keeps 60", 60.4f, 60, mask_of({0, 1}), 60, true},
      {"outside hysteresis moves to 61", 60.7f, 60, mask_of({0, 1}), 61, true},
      {"61 not a snap note", 60.7f, 60, mask_of({0, 2}), 60, true},
      {"previous no longer snap", 60.4f, 60, mask_of({1}), 61, true},
      {"tie goes to the lower note", 60.5f, -1, mask_of({0, 1}), 60, true},
      {"nearest snap below", 57.39f, -1, dsp::scale_mask(0, dsp::kScaleMajor), 57, true},
      {"bypass class: no correction", 61.3f, -1, mask_of({0, 2}, {1}), 61, false},
      {"no snap note: no correction", 61.3f, 60, mask_of({}, {1}), 61, false},
      {"negative notes wrap their class", -0.6f, -1, mask_of({11}), -1, true},
      // Beyond 0.62 the old target goes only to a note a quarter semitone nearer.
      {"between two snap notes keeps 63", 64.05f, 63, mask_of({3, 5}), 63, true},
      {"between two snap notes keeps 65", 63.95f, 65, mask_of({3, 5}), 65, true},
      {"a quarter nearer moves", 64.125f, 63, mask_of({3, 5}), 65, true},
      {"just under a quarter stays", 64.12f, 63, mask_of({3, 5}), 63, true},
  };
  for (const auto& c : cases) {
    const TargetChoice got = choose_target(c.note, c.previous, c.mask);
    EXPECT_EQ(got.note, c.target) << c.what;
    EXPECT_EQ(got.correct, c.correct) << c.what;
  }
}

TEST(Tracker, NoteBetweenTwoScaleNotesHoldsOneNeighbour) {
  // E with a light vibrato in C minor: Eb and F are a semitone away on either side.
  for (const float speed : {80.0f, 100.0f}) {
    SCOPED_TRACE(speed);
    settings::TuneSettings s = c_major();
    s.mask = mask_of({0, 2, 3, 5, 7, 8, 10});
    s.speed = speed;
    PitchTracker t = new_pitch_tracker(0, kFs);
    double phase = 0.0;
    std::int32_t held = -1;
    int changes = 0;
    float worst = 0.0f;
    for (std::size_t n = 0; n < 2 * static_cast<std::size_t>(kFs); ++n) {
      const double cents = 10.0 * std::sin(2.0 * kPi * 5.5 * static_cast<double>(n) / kFs);
      phase += 329.6 * std::exp2(cents / 1200.0) / kFs;
      double v = 0.0;
      for (int h = 1; h <= 6; ++h) v += std::sin(2.0 * kPi * h * phase) / (h * h);
      tune_process(t, s, static_cast<float>(0.3 * v));
      if (!t.analysed) continue;
      t.analysed = false;
      if (!t.voiced || t.target_note == -1) continue;
      if (held == -1) held = t.target_note;
      if (t.target_note != held) ++changes;
      held = t.target_note;
      if (n > static_cast<std::size_t>(kFs) / 2) {
        worst = std::max(worst, std::fabs(t.output_note - static_cast<float>(held)));
      }
    }
    EXPECT_TRUE(held == 63 || held == 65) << held;
    EXPECT_EQ(changes, 0);
    EXPECT_LT(worst, 0.2f) << "the output sits on the neighbour";
  }
}

TEST(Tracker, MidiTuningTargetsOnlyHeldNotes) {
  struct Case {
    double note;
    bool held;
    float output;
  } cases[] = {{65.2, true, 64.0f}, {65.8, true, 67.0f}, {65.2, false, 65.0f}};
  for (const auto& c : cases) {
    PitchTracker t = new_pitch_tracker(0, kFs);
    settings::TuneSettings s = c_major();
    s.midi_tune = true;
    if (c.held) {
      s.held.set(64);
      s.held.set(79);  // G, another octave
    }
    const double hz = 440.0 * std::exp2((c.note - 69.0) / 12.0);
    for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, sine(hz, n));
    EXPECT_NEAR(t.output_note, c.output, 0.06f) << c.note << " held " << c.held;
  }
}

TEST(Tracker, SpeedZeroRetunesSlowly) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.speed = 0.0f;
  for (std::size_t n = 0; n < 4800; ++n) tune_process(t, s, sine(225.0, n));
  // About 100 ms into the note: far from the -0.39 goal of a 400 ms retune.
  EXPECT_GT(t.smoothed_correction, -0.25f);
  EXPECT_LT(t.smoothed_correction, -0.01f);
}

TEST(Tracker, VibratoWaitsForItsDelay) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.vib_depth = 50.0f;
  s.vib_rate = 5.0f;
  s.vib_delay = 250.0f;
  float early = 0.0f, late = 0.0f;
  for (std::size_t n = 0; n < 48000; ++n) {
    tune_process(t, s, sine(220.0, n));
    const float dev = std::fabs(t.output_note - 57.0f);
    if (n > 4000 && t.time_on_note < 250.0f) early = std::max(early, dev);
    if (t.time_on_note > 500.0f) late = std::max(late, dev);
  }
  EXPECT_LT(early, 0.05f);
  EXPECT_NEAR(late, 0.5f, 0.06f);
}

TEST(Tracker, LargeShiftClampsTheRatio) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.shift = 30.0f;
  for (std::size_t n = 0; n < 6000; ++n) tune_process(t, s, sine(220.0, n));
  EXPECT_FLOAT_EQ(t.lead_ratio, 4.0f);
  s.shift = -30.0f;
  for (std::size_t n = 0; n < 3000; ++n) tune_process(t, s, sine(220.0, n));
  EXPECT_FLOAT_EQ(t.lead_ratio, 0.25f);
}

TEST(Tracker, SwitchedOffPassesTheDelayedInputExactly) {
  PitchTracker t = new_pitch_tracker(1, kFs);
  settings::TuneSettings s = c_major();
  s.enabled = false;
  s.shift = 5.0f;
  std::vector<float> in(8000);
  for (std::size_t n = 0; n < in.size(); ++n) {
    in[n] = vowel(233.0, n);
    const float y = tune_process(t, s, in[n]);
    EXPECT_EQ(y, n >= t.lookahead ? in[n - t.lookahead] : 0.0f) << n;
  }
  // An override (a pitch edit) fades the shifted voice in.
  t.override_kind = 1;
  t.override_correction = 2.0f;
  for (std::size_t n = 0; n < 2400; ++n) tune_process(t, s, vowel(233.0, n));
  EXPECT_GT(t.override_fade, 0.98f);
}

// A switched-off tracker renders no voices; switching TUNE or the harmony
// voices back on must bring an unshifted voice in whole at once, the delayed
// input as from a tracker that never stopped, not built up over the look-ahead.
TEST(Tracker, VoicesComeBackWholeAfterASwitchedOffStretch) {
  for (const bool harmony : {false, true}) {
    PitchTracker t = new_pitch_tracker(0, kFs);
    settings::TuneSettings s = c_major();
    s.amount = 0.0f;
    s.enabled = false;
    s.harm_human = 0.0f;
    s.harm[0] = {.on = true, .interval = 0, .formant = 0.0f, .level = 1.0f, .scale = false};
    const std::size_t R = t.lookahead, off = 12000;
    std::vector<float> in(off + 2000);
    for (std::size_t n = 0; n < in.size(); ++n) in[n] = vowel(200.0, n);
    for (std::size_t n = 0; n < off; ++n) tune_process(t, s, in[n]);
    (harmony ? s.harm_enabled : s.enabled) = true;
    double err = 0.0, ref = 0.0;
    for (std::size_t n = off; n < in.size(); ++n) {
      const float lead = tune_process(t, s, in[n]);
      const float y = harmony ? t.harmony_outputs[0] : lead;
      err += std::pow(y - in[n - R], 2);
      ref += std::pow(in[n - R], 2);
    }
    EXPECT_LT(err / ref, 1e-3) << (harmony ? "harmony voice" : "lead");
  }
}

// Grains laid before a short switched-off stretch, or laid again behind the
// output when the voices come back, must not sound again a ring (32768
// samples) later once the voice has stopped.
TEST(Tracker, ShortSwitchedOffStretchLeavesNothingInTheRings) {
  for (const std::size_t rest : {std::size_t{100}, std::size_t{1500}, std::size_t{5000}}) {
    PitchTracker t = new_pitch_tracker(0, kFs);
    settings::TuneSettings s = c_major();
    std::size_t n = 0;
    for (; n < 8000; ++n) tune_process(t, s, vowel(200.0, n));
    s.enabled = false;
    for (; n < 8000 + rest; ++n) tune_process(t, s, vowel(200.0, n));
    s.enabled = true;
    for (; n < 12000 + rest; ++n) tune_process(t, s, vowel(200.0, n));
    float loudest = 0.0f;
    for (std::size_t k = 0; k < 50000; ++k) {
      const float y = tune_process(t, s, 0.0f);
      if (k > 4000) loudest = std::max(loudest, std::fabs(y));
    }
    EXPECT_EQ(loudest, 0.0f) << "rest of " << rest << " samples";
  }
}

// The detector's lag sums: every vector path measures each lag against the
// right offset, and the AVX and AVX-512 paths (taken where the processor has
// them) give the same bits as the path every x86-64 processor runs.
TEST(Detector, LagSumsAgreeAcrossPaths) {
  std::uint32_t x = 0x9e3779b9u;
  std::vector<float> a(700), b(700);
  for (auto* v : {&a, &b})
    for (float& f : *v) {
      x = x * 1664525u + 1013904223u;
      f = static_cast<float>(x >> 8) / 16777216.0f - 0.5f;
    }
  for (const std::size_t n :
       {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{24}, std::size_t{333}, std::size_t{480}}) {
    float near[4], far[4], wide[4], wide8[8], widest[8];  // near: lags 0..3, far: lags 4..7
    detail::squared_differences4_narrow(a.data(), b.data(), n, near);
    detail::squared_differences4_narrow(a.data(), b.data() + 4, n, far);
    const auto narrow = [&](std::size_t q) { return q < 4 ? near[q] : far[q - 4]; };
    for (std::size_t q = 0; q < 8; ++q) {
      double want = 0.0;
      for (std::size_t i = 0; i < n; ++i) want += std::pow(static_cast<double>(a[i]) - b[q + i], 2);
      EXPECT_NEAR(narrow(q), want, 1e-5 * (want + 1.0)) << "n " << n << " lag " << q;
    }
    if (detail::wide_lag_sums()) {
      detail::squared_differences4_wide(a.data(), b.data(), n, wide);
      for (std::size_t q = 0; q < 4; ++q) EXPECT_EQ(narrow(q), wide[q]) << "n " << n << " lag " << q;
      detail::squared_differences8_wide(a.data(), b.data(), n, wide8);
      for (std::size_t q = 0; q < 8; ++q) EXPECT_EQ(narrow(q), wide8[q]) << "n " << n << " eight lags, lag " << q;
    }
    if (detail::widest_lag_sums()) {
      detail::squared_differences8_widest(a.data(), b.data(), n, widest);
      for (std::size_t q = 0; q < 8; ++q) EXPECT_EQ(narrow(q), widest[q]) << "n " << n << " lag " << q;
    }
  }
}

TEST(Tracker, OverrideRetargetsTowardItsNote) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  const settings::TuneSettings s = c_major();
  t.override_kind = 1;
  t.override_retarget = true;
  t.override_note = 62.0f;
  for (std::size_t n = 0; n < 8000; ++n) tune_process(t, s, sine(220.0, n));
  EXPECT_NEAR(t.override_correction, 5.0f, 0.05f);
  EXPECT_NEAR(t.output_note, 62.0f, 0.05f);
  EXPECT_NEAR(t.target_note_value, 62.0f, 0.05f);
}

TEST(Tracker, NonFiniteInputGivesFiniteOutput) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  const settings::TuneSettings s = c_major();
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (std::size_t n = 0; n < 6000; ++n) {
    const float x = n % 7 == 0 ? bad[n % 3] : sine(220.0, n);
    EXPECT_TRUE(std::isfinite(tune_process(t, s, x)));
  }
  EXPECT_TRUE(std::isfinite(t.measured_note));
}

// Octave and harmony voices.
double rms_after(const std::vector<float>& v, std::size_t from) {
  double e = 0.0;
  for (std::size_t i = from; i < v.size(); ++i) e += static_cast<double>(v[i]) * v[i];
  return std::sqrt(e / static_cast<double>(v.size() - from));
}

TEST(Shifter, GatedOctaveVoiceStaysSilentUntilRaised) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.amount = 0.0f;
  s.oct_down = 0.00005f;
  for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, vowel(220.0, n));
  for (std::size_t k = 0; k < kRingSize; ++k) ASSERT_EQ(t.voices[1].acc[k], 0.0f);
  EXPECT_GE(t.voices[1].next_grain, static_cast<double>(t.write_pos) - t.longest_period - 4.0);
  s.oct_down = 1.0f;
  std::size_t grains_start = 0;
  tune_process(t, s, vowel(220.0, 12000));
  for (std::size_t k = 0; k < kRingSize; ++k) grains_start += t.voices[1].wsum[k] > 0.0f ? 1 : 0;
  // One grain (about two periods of the voice), not a burst of old ones.
  EXPECT_GT(grains_start, 0u);
  EXPECT_LT(grains_start, 3u * 219u);
}

// A caller that plans its settings once keeps the grain times of the voices
// that lay nothing only loosely; whenever voices come and go, sleep and wake,
// it must hear exactly what the plain call gives.
TEST(Shifter, PlannedCallsSoundLikePlainCalls) {
  struct Phase {
    bool enabled, harm_enabled;
    float oct_down, oct_up;
    int harm_on;  // harmony voice switched on, -1 none
    std::size_t n;
  };
  const Phase phases[] = {{true, false, 0.0f, 0.0f, -1, 3000},   {true, true, 1.0f, 0.0f, 0, 5000},
                          {true, true, 0.00005f, 0.0f, 0, 4000}, {false, false, 0.0f, 0.0f, -1, 4000},
                          {true, true, 0.0f, 0.5f, 2, 5000},     {false, true, 0.0f, 0.0f, 2, 3000},
                          {true, false, 1.0f, 1.0f, -1, 3000},   {true, true, 1.0f, 0.0f, 1, 12000}};
  // Grains laid behind the output position sound a ring later: the last
  // phase reaches past a ring's length.
  PitchTracker plain = new_pitch_tracker(0, kFs), planned = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  std::size_t at = 0;
  for (const Phase& ph : phases) {
    s.enabled = ph.enabled;
    s.harm_enabled = ph.harm_enabled;
    s.oct_down = ph.oct_down;
    s.oct_up = ph.oct_up;
    for (std::size_t k = 0; k < kHarmonyCount; ++k)
      s.harm[k] = {static_cast<int>(k) == ph.harm_on, 3 + static_cast<std::int32_t>(k), 0.0f, 0.7f, std::nullopt};
    const TrackerPlan plan = plan_tracker(s);
    for (std::size_t i = 0; i < ph.n; ++i, ++at) {
      const float x = vowel(at < 15000 ? 220.0 : 247.0, at);
      const float a = tune_process(plain, s, x);
      const float b = tune_process(planned, s, plan, x);
      ASSERT_EQ(a, b) << "sample " << at;
      ASSERT_EQ(plain.harmony_outputs, planned.harmony_outputs) << "sample " << at;
    }
  }
}

TEST(Shifter, OctaveDownSoundsAnOctaveLow) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.amount = 0.0f;
  s.oct_down = 1.0f;
  std::vector<float> in, out;
  // Subtract the lead (the delayed input) to keep the octave voice alone.
  for (std::size_t n = 0; n < 24000; ++n) {
    const float x = vowel(220.0, n);
    const float y = tune_process(t, s, x);
    out.push_back(y - tracker_dry(t));
  }
  PitchTracker probe = new_pitch_tracker(0, kFs);
  settings::TuneSettings off = s;
  off.oct_down = 0.0f;
  for (std::size_t n = 12000; n < out.size(); ++n) tune_process(probe, off, out[n]);
  EXPECT_NEAR(probe.measured_note, 45.0f, 0.15f);
}

TEST(Shifter, UnvoicedInputKeepsOctaveAndHarmonyVoicesSilent) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.oct_down = 1.0f;
  s.oct_up = 1.0f;
  s.harm_enabled = true;
  s.harm[0] = {true, 2, 0.0f, 1.0f, std::nullopt};
  std::uint32_t r = 1;
  for (std::size_t n = 0; n < 12000; ++n) {
    r = r * 1664525u + 1013904223u;
    tune_process(t, s, 0.2f * (static_cast<float>(r >> 8) / 8388608.0f - 1.0f));
  }
  EXPECT_FALSE(t.voiced);
  for (std::size_t k = 0; k < kRingSize; ++k) {
    ASSERT_EQ(t.voices[1].acc[k], 0.0f);
    ASSERT_EQ(t.voices[2].acc[k], 0.0f);
    ASSERT_EQ(t.voices[3].acc[k], 0.0f);
  }
  EXPECT_EQ(t.harmony_outputs[0], 0.0f);
}

TEST(Shifter, ForcedVoiceSingsItsNoteWithoutAPitch) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.harm_enabled = true;
  s.force_voices = true;
  s.harm[0] = {true, 0, 0.0f, 1.0f, std::nullopt};
  s.arp_notes[0] = 62.0f;
  std::uint32_t r = 7;
  std::vector<float> voice;
  for (std::size_t n = 0; n < 12000; ++n) {
    r = r * 1664525u + 1013904223u;
    tune_process(t, s, 0.01f * (static_cast<float>(r >> 8) / 8388608.0f - 1.0f));
    voice.push_back(t.harmony_outputs[0]);
  }
  EXPECT_FALSE(t.note_valid);
  EXPECT_GT(rms_after(voice, 4000), 1e-4);
}

TEST(Shifter, HarmonyVoiceCountsScaleSteps) {
  struct Case {
    double note;
    float harmony;
  } cases[] = {{60.0, 64.0f}, {62.0, 65.0f}, {64.0, 67.0f}};
  for (const auto& c : cases) {
    PitchTracker t = new_pitch_tracker(0, kFs);
    settings::TuneSettings s = c_major();
    s.harm_enabled = true;
    s.harm[0] = {true, 2, 0.0f, 0.5f, true};
    const double hz = 440.0 * std::exp2((c.note - 69.0) / 12.0);
    for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, sine(hz, n));
    EXPECT_NEAR(t.harmony_notes[0], c.harmony, 0.06f) << c.note;
    EXPECT_EQ(t.harmony_notes[1], 0.0f);
  }
}

TEST(Shifter, FormantRatiosAreClamped) {
  // +12 and -12 semitones of formant give the same sound as the clamp limits.
  for (float formant : {12.0f, -12.0f}) {
    for (unsigned mode = 0; mode < 3; ++mode) {
      PitchTracker a = new_pitch_tracker(mode, kFs), b = new_pitch_tracker(mode, kFs);
      settings::TuneSettings sa = c_major(), sb = c_major();
      sa.formant = formant;
      sb.formant = formant > 0 ? 12.0f * std::log2(1.45f) : 12.0f * std::log2(a.g_min);
      sb.formant += formant > 0 ? 0.5f : -0.5f;  // beyond the limit too
      for (std::size_t n = 0; n < 8000; ++n) {
        const float x = vowel(220.0, n);
        ASSERT_EQ(tune_process(a, sa, x), tune_process(b, sb, x)) << n;
      }
    }
  }
}

TEST(Shifter, LowLatencyLeadJumpsByWholePeriods) {
  PitchTracker t = new_pitch_tracker(1, kFs, true);
  settings::TuneSettings s = c_major();
  s.amount = 0.0f;
  s.shift = 1.0f;  // ratio 1.0595
  double min_d = 1e9;
  bool faded = false;
  std::vector<float> out;
  for (std::size_t n = 0; n < 24000; ++n) {
    out.push_back(tune_process(t, s, vowel(220.0, n)));
    if (n > 6000) {
      min_d = std::min(min_d, t.low_latency->delay);
      faded = faded || t.low_latency->fade < 1.0;
      ASSERT_LT(t.low_latency->delay, 3.0 + 0.06 * 96 + 2.0 * 218.2 + 1.0);
    }
  }
  EXPECT_TRUE(faded);
  EXPECT_GE(min_d, 2.0);
  PitchTracker probe = new_pitch_tracker(0, kFs);
  settings::TuneSettings off = s;
  off.shift = 0.0f;
  for (std::size_t n = 12000; n < out.size(); ++n) tune_process(probe, off, out[n]);
  EXPECT_NEAR(probe.measured_note, 58.0f, 0.2f);
}

}  // namespace
}  // namespace kavo::sections::tune

namespace kavo::sections::tune {
namespace {

struct HarmonyNoteCase {
  const char* what;
  double note;
  bool midi;
  std::array<float, 4> fixed;  // arp_notes for voices 0..3
  std::array<float, 4> expected;
};

TEST(Shifter, HarmonyVoicesTakeHeldAndFixedNotes) {
  const HarmonyNoteCase cases[] = {
      // Held C3, E3, G3 around a target of A4: C +3, E -5, G -2, C again an octave up.
      {"held notes", 69.0, true, {0, 0, 0, 0}, {72.0f, 64.0f, 67.0f, 84.0f}},
      // A fixed note replaces the interval, without detune.
      {"fixed note", 60.0, false, {67, 0, 0, 55}, {67.0f, 62.0f, 62.0f, 55.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PitchTracker t = new_pitch_tracker(0, kFs);
    settings::TuneSettings s = c_major();
    s.harm_enabled = true;
    s.harm_human = 1.0f;  // detunes only the voices without a fixed note
    s.harm_midi = c.midi;
    for (unsigned n : {48u, 52u, 55u})
      if (c.midi) s.held.set(n);
    for (std::size_t k = 0; k < 4; ++k) {
      s.harm[k] = {true, 2, 0.0f, 0.5f, false};
      s.arp_notes[k] = c.fixed[k];
    }
    const double hz = 440.0 * std::exp2((c.note - 69.0) / 12.0);
    for (std::size_t n = 0; n < 12000; ++n) tune_process(t, s, sine(hz, n));
    const float tol = c.midi ? 0.2f : 0.06f;  // held-note voices carry the human detune
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(t.harmony_notes[k], c.expected[k], tol) << k;
  }
}

TEST(Tracker, BothSwitchesOffSilenceTheHarmonyOutputs) {
  PitchTracker t = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.enabled = false;
  s.harm_enabled = false;
  s.harm[0] = {true, 2, 0.0f, 1.0f, false};
  float peak = 0.0f;
  for (std::size_t n = 0; n < 9000; ++n) {
    tune_process(t, s, sine(220.0, n));
    peak = std::max(peak, std::fabs(t.harmony_outputs[0]));
  }
  EXPECT_EQ(peak, 0.0f);
  s.harm_enabled = true;
  for (std::size_t n = 9000; n < 12000; ++n) {
    tune_process(t, s, sine(220.0, n));
    peak = std::max(peak, std::fabs(t.harmony_outputs[0]));
  }
  EXPECT_GT(peak, 0.1f);
}

// A caller that never reads the lead (the arpeggiator) spares its grains;
// the harmony voices, whose pitch marks follow the lead's schedule, must
// not notice, voiced or forced onto fixed notes without a pitch.
TEST(Shifter, UnreadLeadLeavesTheHarmonyVoicesAlone) {
  PitchTracker heard = new_pitch_tracker(0, kFs), unread = new_pitch_tracker(0, kFs);
  settings::TuneSettings s = c_major();
  s.harm_enabled = true;
  s.force_voices = true;
  s.formant = 3.0f;
  for (std::size_t k = 0; k < 3; ++k) s.harm[k] = {true, static_cast<int>(2 * k + 2), 0.0f, 0.7f, false};
  s.arp_notes[1] = 64.0f;
  float lead_peak = 0.0f;
  for (std::size_t n = 0; n < 24000; ++n) {
    // Sung for a while, then breath-like silence where only forced voices sing.
    const float x = n < 15000 ? vowel(207.0, n) : 0.0f;
    tune_process(heard, s, x);
    unread.lead_unread = true;
    lead_peak = std::max(lead_peak, std::fabs(tune_process(unread, s, x)));
    ASSERT_EQ(heard.harmony_outputs, unread.harmony_outputs) << n;
  }
  EXPECT_EQ(lead_peak, 0.0f);
}

// The grain windows' cosine stands in for libm's over the quarter turn
// either side of 0 that the windows use (and a little beyond, for rounding).
TEST(Shifter, WindowCosineFollowsLibm) {
  for (int i = -1000; i <= 1000; ++i) {
    const float y = static_cast<float>(i) * (1.5708f + 1e-3f) / 1000.0f;
    EXPECT_NEAR(dsp::half_turn_cos(y), std::cos(y), 2e-7f) << y;
  }
}

}  // namespace
}  // namespace kavo::sections::tune
