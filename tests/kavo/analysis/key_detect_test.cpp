// Pitch classes from spectra and the 24 keys ranked by them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kavo/analysis/key_detect.h"
#include "kavo/dsp/fft.h"

namespace kavo::analysis {
namespace {

// The key detectors' path: Hann window, 4096-point FFT, the first 2048 magnitudes.
std::vector<float> spectrum(const std::vector<double>& hz, const std::vector<double>& amp, float fs = 48000.0f) {
  constexpr std::size_t n = 4096;
  std::vector<float> re(n), im(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    double x = 0.0;
    for (std::size_t j = 0; j < hz.size(); ++j) x += amp[j] * std::sin(6.283185307179586 * hz[j] * i / fs);
    re[i] = static_cast<float>(x * (0.5 - 0.5 * std::cos(6.283185307179586 * i / n)));
  }
  const auto plan = dsp::fft_plan(n);
  dsp::fft_run(*plan, re.data(), im.data(), false);
  std::vector<float> m(n / 2);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = std::hypot(re[i], im[i]);
  return m;
}

float sum(const PitchClassProfile& p) {
  float s = 0.0f;
  for (float v : p) s += v;
  return s;
}

TEST(AccumulateChroma, SineLandsOnItsPitchClass) {
  const PitchClassProfile a = accumulate_chroma(spectrum({440.0}, {0.5}), 4096, 48000.0f);
  EXPECT_GT(a[9], 0.0f);
  for (std::size_t i = 0; i < 12; ++i) {
    if (i != 9) { EXPECT_EQ(a[i], 0.0f) << i; }
  }

  const double quarter_up = 440.0 * std::exp2(0.5 / 12.0);
  const PitchClassProfile between = accumulate_chroma(spectrum({quarter_up}, {0.5}), 4096, 48000.0f);
  EXPECT_LT(sum(between), 0.001f * a[9]);

  // C4 and G4 together: two classes.
  const PitchClassProfile fifth = accumulate_chroma(spectrum({261.63, 392.0}, {0.4, 0.4}), 4096, 48000.0f);
  EXPECT_GT(fifth[0], 0.5f * a[9]);
  EXPECT_GT(fifth[7], 0.5f * a[9]);
}

TEST(AccumulateChroma, WhatAddsNothing) {
  const std::vector<float> tone = spectrum({440.0}, {0.5});
  // 15 usable bins are too few, whatever the list length or FFT size says.
  EXPECT_EQ(sum(accumulate_chroma(std::span(tone).first(15), 4096, 48000.0f)), 0.0f);
  EXPECT_EQ(sum(accumulate_chroma(tone, 30, 48000.0f)), 0.0f);
  EXPECT_EQ(sum(accumulate_chroma(tone, 4096, 0.0f)), 0.0f);
  EXPECT_EQ(sum(accumulate_chroma(tone, 4096, std::nanf(""))), 0.0f);
  EXPECT_EQ(sum(accumulate_chroma(tone, 0, 48000.0f)), 0.0f);
  // Out-of-range tones: only the rounding noise of the window's far skirt
  // is left to find in range.
  const float a440 = sum(accumulate_chroma(tone, 4096, 48000.0f));
  EXPECT_LT(sum(accumulate_chroma(spectrum({41.2}, {0.5}), 4096, 48000.0f)), 1e-4f * a440);    // E1, below 60 Hz
  EXPECT_LT(sum(accumulate_chroma(spectrum({2637.0}, {0.5}), 4096, 48000.0f)), 1e-4f * a440);  // E7, above 2100 Hz
  // The same peaks as a bare spectrum: nothing at all outside 60..2100 Hz.
  std::vector<float> lone(2048, 0.0f);
  for (std::size_t bin : {3u, 4u, 180u, 181u, 1500u}) {
    lone.assign(2048, 0.0f);
    lone[bin] = 1.0f;
    EXPECT_EQ(sum(accumulate_chroma(lone, 4096, 48000.0f)), 0.0f) << bin;
  }
  lone.assign(2048, 0.0f);
  lone[100] = 1.0f;  // 1172 Hz, inside
  EXPECT_GT(sum(accumulate_chroma(lone, 4096, 48000.0f)), 0.0f);

  // A peak under twice the mean of the bins around it.
  std::vector<float> flat(2048, 1.0f);
  flat[38] = 1.8f;
  EXPECT_EQ(sum(accumulate_chroma(flat, 4096, 48000.0f)), 0.0f);
  flat[38] = 40.0f;
  EXPECT_GT(sum(accumulate_chroma(flat, 4096, 48000.0f)), 0.0f);
}

TEST(RankKeys, Ordering) {
  const auto flat = rank_keys(PitchClassProfile{});
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    EXPECT_EQ(flat[i].score, 0.0f);
    EXPECT_EQ(flat[i].tonic, i / 2);
    EXPECT_EQ(flat[i].minor, i % 2 == 1);
  }
  PitchClassProfile ones;
  ones.fill(3.0f);
  EXPECT_EQ(rank_keys(ones), flat);

  const auto major = rank_keys(kMajorKeyProfile);
  EXPECT_EQ(major[0], (KeyCandidate{0, false, major[0].score}));
  EXPECT_NEAR(major[0].score, 1.0f, 1e-6f);
  EXPECT_EQ(major[1].tonic, 9u);
  EXPECT_TRUE(major[1].minor);
  EXPECT_NEAR(major[1].score, 0.650f, 0.001f);

  PitchClassProfile a_minor{};
  a_minor[9] = 10.0f;
  a_minor[0] = 6.0f;
  a_minor[4] = 6.0f;
  const auto am = rank_keys(a_minor);
  EXPECT_EQ(am[0].tonic, 9u);
  EXPECT_TRUE(am[0].minor);
  EXPECT_NEAR(am[0].score, 0.925f, 0.001f);
  for (std::size_t i = 1; i < kKeyCount; ++i) EXPECT_GE(am[i - 1].score, am[i].score);

  // The minor profile rotated to E: E minor first.
  PitchClassProfile e_minor{};
  for (std::size_t i = 0; i < 12; ++i) e_minor[(i + 4) % 12] = kMinorKeyProfile[i];
  EXPECT_EQ(rank_keys(e_minor)[0], (KeyCandidate{4, true, rank_keys(e_minor)[0].score}));
}

TEST(ProfileCorrelation, FlatOrBrokenIsZero) {
  PitchClassProfile broken{};
  broken[3] = std::nanf("");
  EXPECT_EQ(profile_correlation(broken, kMajorKeyProfile), 0.0f);
  EXPECT_EQ(profile_correlation(kMajorKeyProfile, PitchClassProfile{}), 0.0f);
  EXPECT_NEAR(profile_correlation(kMinorKeyProfile, kMinorKeyProfile), 1.0f, 1e-6f);
}

TEST(KeyName, NamesAndWrap) {
  EXPECT_EQ(key_name(13, false), "C# major");
  EXPECT_EQ(key_name(6, true), "F# minor");
  EXPECT_EQ(key_name(0, false), "C major");
  EXPECT_EQ(key_name(11, true), "B minor");
}

TEST(NoteName, NearestNoteWithItsOctave) {
  struct Case {
    float hz;
    const char* name;
  };
  for (const Case& c :
       {Case{220.0f, "A3"}, Case{130.0f, "C3"}, Case{261.63f, "C4"}, Case{100.0f, "G2"}, Case{27.5f, "A0"},
        Case{16.35f, "C0"}, Case{0.0f, ""}, Case{-220.0f, ""}, Case{std::nanf(""), ""}, Case{INFINITY, ""}})
    EXPECT_EQ(note_name_at(c.hz), c.name) << c.hz;
}

}  // namespace
}  // namespace kavo::analysis
