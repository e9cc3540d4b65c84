// Voice level, genre targets, Match EQ gains and the band excess over a target.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/analysis/band_excess.h"
#include "kavo/analysis/curves.h"

namespace kavo::analysis {
namespace {

TEST(Curves, ProfileLevelAt) {
  const Profile empty = empty_profile();
  for (float f : {1.0f, 50.0f, 440.0f, 1000.0f, 16000.0f, 40000.0f}) EXPECT_EQ(profile_level_at(empty, f), 0.0f) << f;

  // A tilt of one dB a band: at a band centre the smoothing is symmetric, so
  // the level is the band's minus the mean of bands 13..15.
  Profile p;
  for (std::size_t k = 0; k < kProfileBands; ++k) p.bands[k] = static_cast<float>(k);
  EXPECT_NEAR(profile_level_at(p, 50.0f * std::exp2(10.0f / 3.0f)), 10.0f - 14.0f, 0.02f);
  // Below the first band the curve holds band 0 (the f/1.26 reading is clamped).
  EXPECT_NEAR(profile_level_at(p, 20.0f), -14.0f, 1e-4f);
}

TEST(Curves, BandInterpolate) {
  std::array<float, kProfileBands> v{};
  v[3] = 3.0f;
  v[25] = -5.0f;
  EXPECT_FLOAT_EQ(band_interpolate(v, 100.0f), 3.0f);
  EXPECT_NEAR(band_interpolate(v, 100.0f * std::exp2(1.0f / 6.0f)), 1.5f, 1e-4f);  // half-way to band 4
  EXPECT_FLOAT_EQ(band_interpolate(v, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(band_interpolate(v, 96000.0f), -5.0f);
}

TEST(Curves, GenreTargetAt) {
  struct Case {
    const char* key;  // nullptr: no genre
    float hz;
    float db;
    float tolerance;
  };
  const Case cases[] = {
      {nullptr, 50.0f, 2.0f, 1e-6f},           {nullptr, 100.0f, 2.0f, 1e-6f},     {nullptr, 650.0f, 2.5f, 1e-5f},
      {nullptr, 1250.0f, 0.025f, 0.001f},      {nullptr, 14000.0f, -14.0f, 1e-5f}, {nullptr, 20000.0f, -14.0f, 1e-6f},
      {"POP", 14000.0f, -10.12f, 0.01f},       {"pop", 14000.0f, -14.0f, 1e-5f},   {"RAP", 4000.0f, -1.90f, 0.01f},
      {"DARK / ALT", 7000.0f, -10.13f, 0.01f}, {"UNKNOWN", 4000.0f, -3.5f, 1e-5f},
  };
  for (const Case& c : cases) {
    const auto key = c.key ? std::optional<std::string_view>(c.key) : std::nullopt;
    EXPECT_NEAR(genre_target_at(key, c.hz), c.db, c.tolerance) << (c.key ? c.key : "none") << " " << c.hz;
  }
  // The empty key is a key outside the table: the base curve.
  EXPECT_EQ(genre_target_at(std::string_view{}, 3000.0f), genre_target_at(std::nullopt, 3000.0f));
}

TEST(Curves, GenreTone) {
  const GenreTone rnb = genre_tone("R&B");
  EXPECT_EQ(rnb.amount, 5.0f);
  EXPECT_EQ(rnb.words, "smooth with silky air");
  ASSERT_EQ(rnb.bumps.size(), 5u);
  EXPECT_EQ(rnb.bumps[4].hz, 14000.0f);
  EXPECT_EQ(rnb.bumps[4].db, 3.0f);
  for (const auto& key : {std::optional<std::string_view>("Rap"), std::optional<std::string_view>()}) {
    const GenreTone t = genre_tone(key);
    EXPECT_EQ(t.words, "natural");
    EXPECT_EQ(t.amount, 5.0f);
    EXPECT_TRUE(t.bumps.empty());
  }
  const char* keys[] = {"RAP",        "R&B",         "POP",          "RAGE",         "DRILL",        "COUNTRY",
                        "DARK / ALT", "EDM / DANCE", "MELODIC TRAP", "AFRO / LATIN", "SOUL / BALLAD"};
  for (const char* k : keys) EXPECT_NE(genre_tone(k).words, "natural") << k;
  EXPECT_EQ(genre_tone("RAGE").amount, 8.0f);
  EXPECT_EQ(genre_tone("SOUL / BALLAD").bumps[0].hz, 160.0f);
}

TEST(Curves, MatchEqGains) {
  const Profile own;
  EXPECT_EQ(match_eq_gains(own, own), (std::array<float, kMatchBands>{}));

  Profile bright;
  for (std::size_t k = 0; k < kProfileBands; ++k)
    if (50.0 * std::exp2(static_cast<double>(k) / 3.0) > 4000.0) bright.bands[k] = 20.0f;
  const auto up = match_eq_gains(own, bright);
  EXPECT_EQ(up[9], 8.0f);
  EXPECT_EQ(up[10], 8.0f);
  EXPECT_EQ(up[11], 8.0f);
  EXPECT_EQ(up[0], 0.0f);
  // The reference is the target: swapping the two turns the gains round.
  EXPECT_EQ(match_eq_gains(bright, own)[11], -8.0f);

  Profile less_low, more_low;
  for (std::size_t k = 0; k <= 2; ++k) {
    less_low.bands[k] = -6.0f;
    more_low.bands[k] = 6.0f;
  }
  const auto cut = match_eq_gains(own, less_low);
  EXPECT_NEAR(cut[0], -1.05f, 1e-4f);
  for (std::size_t i = 1; i < kMatchBands; ++i) EXPECT_EQ(cut[i], 0.0f) << i;
  const auto boost = match_eq_gains(own, more_low);
  EXPECT_EQ(boost[0], 0.0f);

  Profile broken;
  broken.bands[20] = std::nanf("");
  for (float g : match_eq_gains(own, broken)) EXPECT_TRUE(std::isfinite(g));
}

// The frequencies a walk visits, read through a stub difference.
std::vector<float> visited(std::int32_t first, std::int32_t last, std::int32_t step) {
  std::vector<float> seen;
  max_excess_walk(
      first, last, step,
      [&](float hz) {
        seen.push_back(hz);
        return 0.0f;
      },
      0.0f);
  return seen;
}

TEST(BandExcess, WalkVisitsEachStepOnceAndEnds) {
  EXPECT_EQ(visited(2500, 5000, 500), (std::vector<float>{2500, 3000, 3500, 4000, 4500, 5000}));
  EXPECT_EQ(visited(2500, 5000, 400), (std::vector<float>{2500, 2900, 3300, 3700, 4100, 4500, 4900}));
  EXPECT_TRUE(visited(5000, 2500, 500).empty());
  // A step of 0 (or below) would never move on: the first frequency once.
  EXPECT_EQ(visited(2500, 5000, 0), (std::vector<float>{2500}));
  EXPECT_EQ(visited(2500, 5000, -100), (std::vector<float>{2500}));
  // The last whole hertz a 32-bit walk can reach, then no overflow.
  EXPECT_EQ(visited(2147483000, 2147483647, 500).size(), 2u);
}

TEST(BandExcess, VisitsTheStepsUpToTheLast) {
  Profile p;
  // Flat profile: the excess is minus the target, largest where the target is lowest.
  const float six = max_excess_over_target(2500, 5000, 500, p, std::nullopt, std::numeric_limits<float>::lowest());
  EXPECT_NEAR(six, -genre_target_at(std::nullopt, 5000.0f), 1e-5f);
  const float step400 = max_excess_over_target(2500, 5000, 400, p, std::nullopt, std::numeric_limits<float>::lowest());
  EXPECT_NEAR(step400, -genre_target_at(std::nullopt, 4900.0f), 1e-5f);  // 5000 is not visited

  EXPECT_EQ(max_excess_over_target(5000, 2500, 500, p, std::nullopt, -7.0f), -7.0f);
  EXPECT_EQ(max_excess_over_target(2500, 5000, 500, p, std::nullopt, 50.0f), 50.0f);
  // A NaN start gives way to the first number.
  EXPECT_NEAR(max_excess_over_target(2500, 2500, 500, p, std::nullopt, std::nanf("")),
              -genre_target_at(std::nullopt, 2500.0f), 1e-5f);
  // Every difference NaN: the start comes back.
  Profile nan_profile;
  nan_profile.bands.fill(std::nanf(""));
  EXPECT_EQ(max_excess_over_target(2500, 5000, 500, nan_profile, "POP", -3.0f), -3.0f);
  // Walks that could never end stop.
  EXPECT_TRUE(std::isfinite(max_excess_over_target(2147483000, 2147483647, 500, p, std::nullopt, 0.0f)));
  EXPECT_NEAR(max_excess_over_target(2500, 5000, 0, p, std::nullopt, std::numeric_limits<float>::lowest()),
              -genre_target_at(std::nullopt, 2500.0f), 1e-5f);
}

}  // namespace
}  // namespace kavo::analysis
