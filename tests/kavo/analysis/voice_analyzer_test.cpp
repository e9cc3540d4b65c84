/*
 * Drives the voice analyzer with synthetic signals whose figures can be worked out by hand, then
 * compares the profile it reports. Small builders describe tones, vowels and noise by sample
 * index; feed pushes them in one sample at a time, and the profile or the analyzer's counters are
 * read afterwards. Pitch estimates enter through a separate call, so the pitch tests need just a
 * short active stretch of audio. Signals are mostly whole 480-sample frames long, because several
 * limits are checked to the exact frame.
 */
#include "kavo/analysis/voice_analyzer.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/dsp/filters.h"

namespace kavo::analysis {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kFs = 48000.0f;

using Signal = std::function<float(std::size_t)>;

// Feeds n samples of x to both channels (or to the left only).
void feed(VoiceAnalyzer& a, std::size_t n, const Signal& x, bool left_only = false) {
  // The index restarts at 0 on each call, so a signal fed repeatedly begins at its own start each
  // time. The thump test relies on this to put a thump at every word start.
  for (std::size_t i = 0; i < n; ++i) {
    const float v = x(i);
    analyzer_push(a, v, left_only ? 0.0f : v);
  }
}

void silence(VoiceAnalyzer& a, std::size_t n) {
  feed(a, n, [](std::size_t) { return 0.0f; });
}

Signal tone(double hz, double amplitude, float fs = kFs) {
  return [=](std::size_t i) {
    return static_cast<float>(amplitude * std::sin(2.0 * kPi * hz * static_cast<double>(i) / fs));
  };
}

// A sung-vowel stand-in: a fundamental with harmonics falling as 1/h^2.
Signal vowel(double hz, double amplitude) {
  // The harmonic weights add up to about 1.53, so an amplitude of 0.3 stays below 0.46 and cannot
  // count as clipping.
  return [=](std::size_t i) {
    double v = 0.0;
    for (int h = 1; h <= 8; ++h) v += std::sin(2.0 * kPi * hz * h * static_cast<double>(i) / kFs) / (h * h);
    return static_cast<float>(amplitude * v);
  };
}

// Counts in 48 kHz samples whatever rate the analyzer has: ms(200) is 9600 samples, or 20 frames
// of 480.
std::size_t ms(double t) { return static_cast<std::size_t>(std::lround(t * kFs / 1000.0)); }

double rms_of(const Signal& x, std::size_t n) {
  double e = 0.0;
  // The signal is called twice per sample, so it must depend on the index alone.
  for (std::size_t i = 0; i < n; ++i) e += static_cast<double>(x(i)) * x(i);
  return std::sqrt(e / static_cast<double>(n));
}

// Deterministic white noise high-passed at 3 kHz, scaled to an rms.
std::vector<float> airy_noise(std::size_t n, double rms) {
  dsp::Biquad hp;
  dsp::biquad_highpass(hp, kFs, 3000.0f, 0.707f);
  std::uint32_t state = 12345;
  std::vector<float> v(n);
  double e = 0.0;
  for (float& x : v) {
    // Unsigned arithmetic wraps, so the sequence is the same on each run. The upper 24 bits fit a
    // float exactly and map to values from -0.5 to just under 0.5.
    state = state * 1664525u + 1013904223u;
    x = dsp::biquad_tick(hp, static_cast<float>(state >> 8) / 16777216.0f - 0.5f);
    e += static_cast<double>(x) * x;
  }
  // Scaling by the energy measured after the filter gives the requested rms however much the
  // filter removed; n must not be 0.
  const double g = rms / std::sqrt(e / static_cast<double>(n));
  for (float& x : v) x = static_cast<float>(x * g);
  return v;
}

TEST(VoiceAnalyzer, DigitalSilenceIsTheEmptyProfile) {
  VoiceAnalyzer a = new_voice_analyzer(kFs);
  silence(a, 96000);
  const Profile p = analyzer_profile(a);
  EXPECT_EQ(p, empty_profile());
  EXPECT_EQ(p.active_s, 0.0f);
}

TEST(VoiceAnalyzer, FrameLengthFollowsTheRate) {
  struct Case {
    float fs;
    std::uint64_t frame;
    float active_s;
  };
  // A frame is a hundredth of the rate but at least 64 samples: 6000 Hz would give 60. One second
  // then holds 93 whole frames of 64, and each counts as 0.01 s, hence 0.93.
  for (const Case& c : {Case{48000.0f, 480, 1.0f}, Case{8000.0f, 80, 1.0f}, Case{6000.0f, 64, 0.93f}}) {
    VoiceAnalyzer a = new_voice_analyzer(c.fs);
    EXPECT_EQ(a.frame_length, c.frame) << c.fs;
    feed(a, static_cast<std::size_t>(c.fs), tone(500.0, 0.5, c.fs));
    EXPECT_NEAR(analyzer_profile(a).active_s, c.active_s, 1e-5f) << c.fs;
  }
}

TEST(VoiceAnalyzer, RatesTheBandsCannotUseFallBackTo48k) {
  for (float fs :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.0f, -44100.0f, 22.0f}) {
    const VoiceAnalyzer a = new_voice_analyzer(fs);
    EXPECT_EQ(a.sample_rate, 48000.0f) << fs;
    EXPECT_EQ(a.frame_length, 480u) << fs;
  }
  // Just above the bound the rate is taken as it is.
  EXPECT_EQ(new_voice_analyzer(22.5f).sample_rate, 22.5f);
  EXPECT_EQ(new_voice_analyzer(22.5f).frame_length, 64u);
}

TEST(VoiceAnalyzer, SteadyToneFigures) {
  VoiceAnalyzer a = new_voice_analyzer(kFs);
  feed(a, 96000, tone(1000.0, 0.5));
  const Profile p = analyzer_profile(a);
  // A sine of amplitude 0.5 has an rms of 0.354, which is -9.03 dB; its peak lies 3.01 dB above
  // that.
  EXPECT_NEAR(p.level_db, -9.03f, 0.01f);
  EXPECT_EQ(p.range_db, 0.0f);
  // This fits a noise figure kept in 1 dB steps and read at the middle: -9.03 falls between -10
  // and -9.
  EXPECT_EQ(p.noise_db, -9.5f);
  EXPECT_FLOAT_EQ(p.side_db, -90.0f);
  EXPECT_NEAR(p.crest_db, 3.01f, 0.05f);
  EXPECT_EQ(p.tail_db, -60.0f);
  EXPECT_NEAR(p.active_s, 2.0f, 1e-5f);
  EXPECT_EQ(std::max_element(p.bands.begin(), p.bands.end()) - p.bands.begin(), 13);  // 1008 Hz
  EXPECT_EQ(p.clip_frames, 0u);
  EXPECT_EQ(p.onsets_ps, 0.0f);  // the first frame follows the reset too closely

  VoiceAnalyzer left = new_voice_analyzer(kFs);
  feed(left, 96000, tone(1000.0, 0.5), true);
  // With one channel silent, the sum and the difference of the channels are equally strong, so
  // their ratio is 0 dB.
  EXPECT_NEAR(analyzer_profile(left).side_db, 0.0f, 1e-4f);
}

TEST(VoiceAnalyzer, SibilanceIsTheBandStandingOutAbove4500Hz) {
  struct Case {
    double hz;
    float sib_hz;
  };
  for (const Case& c : {Case{6400.0, 6400.0f}, Case{8063.5, 8063.5f}, Case{10159.0, 10159.4f}}) {
    VoiceAnalyzer a = new_voice_analyzer(kFs);
    // The second tone is 14 dB weaker than the first, so picking the strongest band overall would
    // give 1 kHz instead of the sibilance.
    const Signal voice = tone(1000.0, 0.5), ess = tone(c.hz, 0.1);
    feed(a, 96000, [&](std::size_t i) { return voice(i) + ess(i); });
    EXPECT_NEAR(analyzer_profile(a).sib_hz, c.sib_hz, 0.05f) << c.hz;
  }
}

TEST(VoiceAnalyzer, BurstsCountAsOnsetsAndLeaveASilentTail) {
  VoiceAnalyzer a = new_voice_analyzer(kFs);
  // The leading pause lets 30 frames pass, so that even the first burst can count as an onset.
  silence(a, ms(300));
  for (int k = 0; k < 8; ++k) {
    feed(a, ms(200), tone(500.0, 0.5));
    silence(a, ms(300));
  }
  const Profile p = analyzer_profile(a);
  EXPECT_EQ(a.onsets, 8u);
  EXPECT_NEAR(p.active_s, 1.6f, 1e-5f);
  // The rate is per second of active sound, not of elapsed time: 8 onsets in 8 × 0.2 = 1.6 s give
  // 5.
  EXPECT_NEAR(p.onsets_ps, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(p.tail_db, -90.0f);
  EXPECT_EQ(p.noise_db, -119.5f);
  EXPECT_EQ(p.plosives_pm, 0.0f);

  // Right after a reset a burst is not an onset: fewer than 8 frames have passed.
  VoiceAnalyzer b = new_voice_analyzer(kFs);
  feed(b, ms(200), tone(500.0, 0.5));
  EXPECT_EQ(b.onsets, 0u);
}

TEST(VoiceAnalyzer, LowThumpsAtWordStartsArePlosives) {
  const Signal voice = vowel(220.0, 0.15);
  const auto thump = [](std::size_t i) {
    const double t = static_cast<double>(i) / kFs;
    return i < ms(40) ? static_cast<float>(0.6 * std::exp(-t / 0.03) * std::sin(2.0 * kPi * 60.0 * t)) : 0.0f;
  };
  for (bool with_thump : {false, true}) {
    VoiceAnalyzer a = new_voice_analyzer(kFs);
    silence(a, ms(200));
    for (int k = 0; k < 8; ++k) {
      feed(a, ms(400), [&](std::size_t i) { return voice(i) + (with_thump ? thump(i) : 0.0f); });
      silence(a, ms(200));
    }
    const Profile p = analyzer_profile(a);
    EXPECT_EQ(a.onsets, 8u) << with_thump;
    EXPECT_EQ(a.plosives, with_thump ? 8u : 0u);
    // Eight thumps in 8 × 0.4 = 3.2 s of active sound make 150 a minute. The run without thumps
    // has the same onsets, so the low burst alone makes the difference.
    EXPECT_NEAR(p.plosives_pm, with_thump ? 150.0f : 0.0f, 0.01f);
  }
}

TEST(VoiceAnalyzer, BreathsLastFrom18To120Frames) {
  const Signal voice = vowel(220.0, 0.3);
  const double noise_rms = rms_of(voice, 48000) * std::pow(10.0, -24.0 / 20.0);
  struct Case {
    std::size_t frames;
    std::uint32_t breaths;
  };
  for (const Case& c : {Case{17, 0}, Case{18, 1}, Case{120, 1}, Case{121, 0}}) {
    VoiceAnalyzer a = new_voice_analyzer(kFs);
    feed(a, 48000, voice);
    // 50 ms is exactly 5 frames, so the noise starts on a frame boundary and fills precisely the
    // number of frames under test.
    silence(a, ms(50));
    const std::vector<float> air = airy_noise(c.frames * 480, noise_rms);
    feed(a, air.size(), [&](std::size_t i) { return air[i]; });
    silence(a, ms(50));
    feed(a, 48000, voice);
    const Profile p = analyzer_profile(a);
    EXPECT_EQ(a.breaths, c.breaths) << c.frames;
    EXPECT_NEAR(p.active_s, 2.0f + 0.01f * static_cast<float>(c.frames), 1e-4f) << c.frames;
    if (c.frames == 18) {
      // The breath itself is active time: one breath in 2.18 s is 60 / 2.18 = 27.52 a minute.
      EXPECT_NEAR(p.breaths_pm, 27.52f, 0.01f);
      EXPECT_NEAR(p.breath_db, -24.0f, 0.5f);
    }
    if (c.breaths == 0) { EXPECT_EQ(p.breath_db, -60.0f) << c.frames; }
  }
}

TEST(VoiceAnalyzer, OneClippedSampleInEitherChannelMarksItsFrame) {
  struct Case {
    float left, right;
    std::uint32_t clipped;
  };
  // The third row has opposite signs, so the channels cancel when summed, yet the frame must still
  // count, and only once although both channels reach the limit.
  for (const Case& c :
       {Case{0.0f, 0.9995f, 1}, Case{-0.9995f, 0.0f, 1}, Case{0.999f, -0.999f, 1}, Case{0.0f, 0.9985f, 0}}) {
    VoiceAnalyzer a = new_voice_analyzer(kFs);
    for (std::size_t i = 0; i < 480; ++i) analyzer_push(a, i == 100 ? c.left : 0.0f, i == 100 ? c.right : 0.0f);
    // The one sample makes the frame loud enough to be active.
    EXPECT_EQ(analyzer_profile(a).clip_frames, c.clipped) << c.left << " " << c.right;
  }
}

// Something active, so that the profile is not the empty one.
VoiceAnalyzer analyzer_that_heard_a_voice() {
  VoiceAnalyzer a = new_voice_analyzer(kFs);
  feed(a, 4800, tone(220.0, 0.3));
  return a;
}

TEST(VoiceAnalyzer, PitchNeedsTwentyVoicedEstimates) {
  VoiceAnalyzer a = analyzer_that_heard_a_voice();
  // One estimate short of the limit: the pitch figures stay at zero, while the voiced share is
  // already reported.
  for (int i = 0; i < 19; ++i) analyzer_note_pitch(a, true, 57.125f);
  Profile p = analyzer_profile(a);
  EXPECT_EQ(p.pitch_hz, 0.0f);
  EXPECT_EQ(p.pitch_lo_hz, 0.0f);
  EXPECT_EQ(p.off_cents, 0.0f);
  EXPECT_EQ(p.chroma, Profile{}.chroma);
  EXPECT_EQ(p.sung, 1.0f);

  for (int i = 19; i < 40; ++i) analyzer_note_pitch(a, true, 57.125f);
  p = analyzer_profile(a);
  // The histogram has quarter-semitone bins from note 24, read at their lower edge: (57.125 - 24)
  // × 4 = 132.5 falls in bin 132, which is note 57, or 220 Hz.
  EXPECT_FLOAT_EQ(p.pitch_hz, 220.0f);
  EXPECT_FLOAT_EQ(p.pitch_lo_hz, 220.0f);
  EXPECT_FLOAT_EQ(p.off_cents, 12.5f);
  EXPECT_EQ(p.chroma[9], 40.0f);  // A
  EXPECT_EQ(p.sung, 1.0f);
}

TEST(VoiceAnalyzer, PitchRangeEndsBelowNote96) {
  VoiceAnalyzer a = analyzer_that_heard_a_voice();
  for (int i = 0; i < 20; ++i) analyzer_note_pitch(a, true, 95.9f);
  // (95.9 - 24) × 4 = 287.6, so this is bin 287, whose lower edge is note 95.75, or 2063 Hz.
  EXPECT_EQ(a.pitch_bins[287], 20u);
  EXPECT_NEAR(analyzer_profile(a).pitch_hz, 2063.0f, 0.05f);
  EXPECT_EQ(analyzer_profile(a).chroma[0], 20.0f);  // 95.9 is nearest to 96, a C

  // Out of range, unvoiced or not a number: only seen, so `sung` falls.
  for (float note : {96.0f, 23.99f, std::numeric_limits<float>::quiet_NaN()}) analyzer_note_pitch(a, true, note);
  analyzer_note_pitch(a, false, 60.0f);
  const Profile p = analyzer_profile(a);
  EXPECT_EQ(a.pitch_seen, 24u);
  EXPECT_EQ(a.pitch_voiced, 20u);
  EXPECT_FLOAT_EQ(p.sung, 20.0f / 24.0f);
  EXPECT_NEAR(p.pitch_hz, 2063.0f, 0.05f);

  // The median and the low end walk the histogram; the cents are each
  // estimate's distance from its nearest note (halves round up).
  VoiceAnalyzer b = analyzer_that_heard_a_voice();
  // A quarter of the estimates lie 50 cents off and the rest at 0, so the mean is 12.5. The low
  // quarter moves the low end but not the median.
  for (int i = 0; i < 10; ++i) analyzer_note_pitch(b, true, 48.5f);  // rounds to 49, a C sharp
  for (int i = 0; i < 30; ++i) analyzer_note_pitch(b, true, 60.0f);
  const Profile q = analyzer_profile(b);
  EXPECT_NEAR(q.pitch_hz, 261.63f, 0.01f);
  EXPECT_NEAR(q.pitch_lo_hz, 134.65f, 0.01f);  // the bin from note 48.5
  EXPECT_FLOAT_EQ(q.off_cents, 12.5f);
  EXPECT_EQ(q.chroma[1], 10.0f);
  EXPECT_EQ(q.chroma[0], 30.0f);
}

TEST(VoiceAnalyzer, ResetStartsOverWithTheSameSetUp) {
  const Signal voice = vowel(196.0, 0.3);
  const auto take = [&](VoiceAnalyzer& a) {
    silence(a, ms(100));
    feed(a, 30000, voice);
    // Exactly 20 of these 30 estimates are voiced, just enough for the profile to hold pitch
    // figures to compare.
    for (int i = 0; i < 30; ++i) analyzer_note_pitch(a, i % 3 != 0, 55.2f);
    silence(a, ms(300));
  };
  VoiceAnalyzer fresh = new_voice_analyzer(44100.0f);
  take(fresh);

  VoiceAnalyzer used = new_voice_analyzer(44100.0f);
  take(used);
  // Even a NaN, which spoils the sums, is gone after a reset.
  analyzer_push(used, std::numeric_limits<float>::quiet_NaN(), 0.2f);
  // This leaves a partly filled frame behind, so the reset must also drop samples that have not
  // yet made up a frame.
  feed(used, 777, tone(3000.0, 0.8));
  analyzer_reset(used);
  EXPECT_EQ(used.frame_length, 441u);
  EXPECT_EQ(used.sample_rate, 44100.0f);
  EXPECT_EQ(used.c120, fresh.c120);
  take(used);
  EXPECT_EQ(analyzer_profile(used), analyzer_profile(fresh));

  // A new rate redesigns everything and clears as well.
  analyzer_set_rate(used, 48000.0f);
  EXPECT_EQ(used.frame_length, 480u);
  EXPECT_EQ(analyzer_profile(used), empty_profile());
}

}  // namespace
}  // namespace kavo::analysis
