// Section copies and the sections' own options: the mixing rule sample by
// sample, where copies sit in the chain and in which order they run, and the
// SAFE bypass.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "engine_fixture.h"
#include "kavo/engine/copies.h"
#include "kavo/engine/copy_mix.h"

namespace kavo::engine {
namespace {

using settings::CopyableSection;
using testing::Stereo;

// Followers and signal lengths are both worked out at this rate, so sample counts below read as
// time: 1440 samples are 30 ms.
constexpr float kFs = 48000.0f;

// ---- the mixing rule ---------------------------------------------------------------------

CopyOpt opts(auto&& set) {
  // Starts from the default options, so each test names just the fields it depends on.
  CopyOpt o;
  set(o);
  return o;
}

// Checks two ways of leaving the sound alone, with exact equality because neither may cost even a
// rounding error. Inactive options must return the copy's output untouched, while a parallel mix
// at level 0 must return the input, since it adds zero times the copy.
TEST(CopyMix, InactiveOptionsLeaveTheCopysOutputAndParallelAtLevelZeroTheInput) {
  const CopyFollowers c = copy_followers(kFs);
  CopyMixState st;
  const dsp::StereoPair dry{0.3f, -0.2f}, wet{0.7f, 0.11f};
  CopyOpt inactive;
  inactive.trim_db = 0.005f;  // below the 0.01 dB that counts
  // Level 0 does not silence the copy here: with parallel off the level is not used, and the
  // options still count as inactive.
  inactive.level = 0.0f;
  for (int i = 0; i < 100; ++i) {
    const dsp::StereoPair y = apply_copy_options(inactive, st, c, dry, wet, 60.0f, 0.5f);
    ASSERT_EQ(y.l, wet.l);
    ASSERT_EQ(y.r, wet.r);
  }
  const CopyOpt silent = opts([](CopyOpt& o) {
    o.parallel = true;
    o.level = 0.0f;
  });
  // Cleared so the gate starts over. The 3000 samples (62.5 ms) then cover its whole rise, and the
  // input must come back exactly at every stage of it, not just once the gate is open.
  st = {};
  for (int i = 0; i < 3000; ++i) {
    const dsp::StereoPair y = copy_mix_sample(silent, st, c, dry, wet, 0.0f, 0.0f);
    ASSERT_EQ(y.l, dry.l);
    ASSERT_EQ(y.r, dry.r);
  }
}

// Routing once the gate has opened, for both paths and every channel choice.
struct RouteCase {
  const char* name;
  bool parallel;
  std::uint8_t chan;
  // Expected output for the inputs named at the side. Replacing puts the copy's chosen channel in
  // place of the dry one and ignores the level; parallel adds level times that channel to the dry
  // pair.
  float want_l, want_r;  // dry (0.4, 0.2), wet (0.1, -0.3), level 0.5
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
class CopyRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(CopyRoute, MixesThePairByChannel) {
  const RouteCase& rc = GetParam();
  const CopyOpt o = opts([&](CopyOpt& x) {
    x.parallel = rc.parallel;
    x.chan = rc.chan;
    x.level = 0.5f;
  });
  CopyMixState st;
  // Starting with the gate open lets one sample show the final mix; from a closed gate it would be
  // almost all dry.
  st.gate = 1.0f;
  const dsp::StereoPair y = copy_mix_sample(o, st, copy_followers(kFs), {0.4f, 0.2f}, {0.1f, -0.3f}, 0.0f, 0.0f);
  EXPECT_NEAR(y.l, rc.want_l, 1e-6f);
  EXPECT_NEAR(y.r, rc.want_r, 1e-6f);
}

// Mid is (l + r) / 2 and side is (l - r) / 2, so the dry pair gives 0.3 and 0.1 and the wet pair
// -0.1 and 0.2. ReplaceMid joins wet mid to dry side: -0.1 + 0.1 = 0 on the left and -0.1 - 0.1 =
// -0.2 on the right. ParallelSide adds half the wet side, 0.1, to the left and takes it from the
// right, giving 0.5 and 0.1. A channel byte beyond 4, here 9, is treated as stereo.
const RouteCase route_cases[] = {
    {"ReplaceStereo", false, 0, 0.1f, -0.3f},
    {"ReplaceMid", false, 1, -0.1f + 0.1f, -0.1f - 0.1f},  // wet mid -0.1, dry side 0.1
    {"ReplaceSide", false, 2, 0.3f + 0.2f, 0.3f - 0.2f},   // dry mid 0.3, wet side 0.2
    {"ReplaceLeft", false, 3, 0.1f, 0.2f},
    {"ReplaceRight", false, 4, 0.4f, -0.3f},
    {"ReplaceUnknownAsStereo", false, 9, 0.1f, -0.3f},
    {"ParallelStereo", true, 0, 0.4f + 0.05f, 0.2f - 0.15f},
    {"ParallelMid", true, 1, 0.4f - 0.05f, 0.2f - 0.05f},
    {"ParallelSide", true, 2, 0.4f + 0.1f, 0.2f - 0.1f},
    {"ParallelLeft", true, 3, 0.4f + 0.05f, 0.2f},
    {"ParallelRight", true, 4, 0.4f, 0.2f - 0.15f},
};
// GoogleTest builds the test names from these, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CopyMix, CopyRoute, ::testing::ValuesIn(route_cases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The right channel is compared exactly on every sample, so a channel the copy does not own must
// pass bit for bit even while the gate is still moving. The left slides from 0.4 to 0.1 over one
// second, more than 33 gate time constants, which leaves only rounding.
TEST(CopyMix, LeftOnlyCopyKeepsTheDryRightOnceTheGateIsOpen) {
  const CopyOpt o = opts([](CopyOpt& x) { x.chan = 3; });
  const CopyFollowers c = copy_followers(kFs);
  CopyMixState st;
  dsp::StereoPair y{};
  for (int i = 0; i < 48000; ++i) {
    y = copy_mix_sample(o, st, c, {0.4f, 0.2f}, {0.1f, -0.3f}, 0.0f, 0.0f);
    ASSERT_EQ(y.r, 0.2f);
  }
  // A single-precision follower settles a hair below 1 (about -90 dB).
  EXPECT_NEAR(y.l, 0.1f, 3e-5f);
}

// Each follower keeps exp(-1 / (seconds * rate)) of its old value per sample. With no condition
// the target is 1, so the first step from a closed gate lands on 1 - c.gate, about 0.0007, and
// after 1440 steps, one 30 ms time constant, the gate stands at 1 - 1/e, about 0.632.
TEST(CopyMix, GateFollowerRunsEverySampleAndOpensTowardsOneWithoutACondition) {
  const CopyFollowers c = copy_followers(kFs);
  EXPECT_FLOAT_EQ(c.gate, std::exp(-1.0f / (0.030f * kFs)));
  EXPECT_FLOAT_EQ(c.attack, std::exp(-1.0f / (0.005f * kFs)));
  EXPECT_FLOAT_EQ(c.release, std::exp(-1.0f / (0.150f * kFs)));
  EXPECT_FLOAT_EQ(c.power, std::exp(-1.0f / (0.250f * kFs)));
  EXPECT_FLOAT_EQ(c.ratio, std::exp(-1.0f / (0.100f * kFs)));
  CopyMixState st;
  const CopyOpt always = opts([](CopyOpt& o) { o.trim_db = -6.0f; });
  copy_mix_sample(always, st, c, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(st.gate, 1.0f - c.gate);
  // Counts from 1 because the single call above was already the first of the 1440 steps.
  for (int i = 1; i < 1440; ++i) copy_mix_sample(always, st, c, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f);
  EXPECT_NEAR(st.gate, 1.0f - std::exp(-1.0f), 1e-3f);
  // A follow value beyond the list keeps the gate open as well.
  CopyMixState other;
  const CopyOpt unknown = opts([](CopyOpt& o) {
    o.follow = 7;
    // Nothing fed in here comes near 1000, so the gate would stay shut if the unknown follow value
    // were taken for one of the "above" conditions.
    o.thresh = 1000.0f;
  });
  for (int i = 0; i < 1440; ++i) copy_mix_sample(unknown, other, c, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f);
  EXPECT_NEAR(other.gate, 1.0f - std::exp(-1.0f), 1e-3f);
}

// A note value of 0 means no pitch was found, which closes the gate. The output is dry + gate *
// (wet - dry), so the copy fades out instead of being cut off.
TEST(CopyMix, HighNotesGateFadesTheCopyBackToTheDryVoiceWithoutAPitch) {
  const CopyOpt o = opts([](CopyOpt& x) {
    x.follow = 3;
    x.thresh = 60.0f;
  });
  const CopyFollowers c = copy_followers(kFs);
  CopyMixState st;
  st.gate = 1.0f;
  const dsp::StereoPair dry{0.5f, 0.5f}, wet{-0.5f, -0.5f};
  dsp::StereoPair y = copy_mix_sample(o, st, c, dry, wet, 64.0f, 0.0f);
  EXPECT_FLOAT_EQ(y.l, -0.5f);  // a note above the threshold: the copy
  for (int i = 0; i < 1440; ++i) y = copy_mix_sample(o, st, c, dry, wet, 0.0f, 0.0f);
  const float g = std::exp(-1.0f);  // 30 ms later
  EXPECT_NEAR(st.gate, g, 1e-3f);
  // The gate has fallen to about 0.368 and wet - dry is -1, so the left channel should be near 0.5
  // - 0.368 = 0.132.
  EXPECT_NEAR(y.l, 0.5f + g * (-1.0f), 2e-3f);
  for (int i = 0; i < 48000; ++i) y = copy_mix_sample(o, st, c, dry, wet, 0.0f, 0.0f);
  EXPECT_NEAR(y.l, 0.5f, 1e-6f);
}

// Each condition opens the gate (m = 1) or keeps it shut.
struct FollowCase {
  const char* name;
  std::uint8_t follow;
  float thresh;
  // The threshold is in dB for the voice and sidechain conditions and a note number for the note
  // conditions. The other three are the inputs held constant for the whole case.
  float voice, note, sidechain;
  bool open;
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }
class CopyFollow : public ::testing::TestWithParam<FollowCase> {};

// Each case runs for half a second, about 17 gate time constants, so both the level follower and
// the gate have settled before the check. The limits of 0.99 and 0.01 are therefore loose on
// purpose.
TEST_P(CopyFollow, GateOpensOnlyWhileItsConditionHolds) {
  const FollowCase& fc = GetParam();
  const CopyOpt o = opts([&](CopyOpt& x) {
    x.follow = fc.follow;
    x.thresh = fc.thresh;
  });
  const CopyFollowers c = copy_followers(kFs);
  CopyMixState st;
  // The channels carry opposite signs. A level taken from their plain sum would read silence and
  // VoiceAboveLoud would never open, so the voice has to be measured without that cancellation.
  for (int i = 0; i < 24000; ++i) copy_mix_sample(o, st, c, {fc.voice, -fc.voice}, {0.0f, 0.0f}, fc.note, fc.sidechain);
  if (fc.open) {
    EXPECT_GT(st.gate, 0.99f);
  } else {
    EXPECT_LT(st.gate, 0.01f);
  }
}

// Against -20 dB, 0.5 is about -6 dB and 0.01 is -40 dB. Some rows pin down edges: a note equal to
// the threshold counts as high, and note 0 satisfies neither note condition, even where the
// threshold is 0 or the test is for low notes. The -0.5 in the last row shows that a sidechain
// level is judged by size, not sign.
const FollowCase follow_cases[] = {
    {"VoiceAboveLoud", 1, -20.0f, 0.5f, 0.0f, 0.0f, true},
    {"VoiceAboveQuiet", 1, -20.0f, 0.01f, 0.0f, 0.0f, false},
    {"VoiceBelowQuiet", 2, -20.0f, 0.01f, 0.0f, 0.0f, true},
    {"VoiceBelowLoud", 2, -20.0f, 0.5f, 0.0f, 0.0f, false},
    {"HighNoteAbove", 3, 60.0f, 0.1f, 60.0f, 0.0f, true},
    {"HighNoteBelow", 3, 60.0f, 0.1f, 59.0f, 0.0f, false},
    {"HighNoteNone", 3, 0.0f, 0.1f, 0.0f, 0.0f, false},
    {"LowNoteBelow", 4, 60.0f, 0.1f, 50.0f, 0.0f, true},
    {"LowNoteNone", 4, 60.0f, 0.1f, 0.0f, 0.0f, false},
    {"SidechainAboveLoud", 5, -20.0f, 0.1f, 0.0f, 0.5f, true},
    {"SidechainAboveQuiet", 5, -20.0f, 0.1f, 0.0f, 0.0f, false},
    {"SidechainBelowQuiet", 6, -20.0f, 0.1f, 0.0f, 0.0f, true},
    {"SidechainBelowLoud", 6, -20.0f, 0.1f, 0.0f, -0.5f, false},
};
INSTANTIATE_TEST_SUITE_P(CopyMix, CopyFollow, ::testing::ValuesIn(follow_cases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Automatic match scales the copy towards the input's level, within a quarter and four times. A
// copy 1000 times too quiet would need a ratio of 1000 and gets 4; one 100 times too loud would
// need 0.01 and gets 0.25. Two seconds let the slow power and ratio followers settle.
TEST(CopyMix, AutomaticMatchStaysWithinFourTimesAndHoldsThroughSilence) {
  const CopyOpt o = opts([](CopyOpt& x) { x.auto_match = true; });
  const CopyFollowers c = copy_followers(kFs);
  for (const float wet_level : {0.001f, 100.0f}) {
    CopyMixState st;
    st.gate = 1.0f;
    dsp::StereoPair y{};
    for (int i = 0; i < 96000; ++i) {
      y = copy_mix_sample(o, st, c, {0.1f, 0.1f}, {0.1f * wet_level, 0.1f * wet_level}, 0.0f, 0.0f);
      ASSERT_GE(st.level_ratio, 0.0f);
      ASSERT_LE(st.level_ratio, 4.0f);
    }
    const float want = wet_level < 1.0f ? 4.0f : 0.25f;
    EXPECT_NEAR(st.level_ratio, want, 1e-3f * want) << wet_level;
    // The output shows the limited ratio at work: 0.1 * 0.001 * 4 = 0.0004 for the quiet copy and
    // 0.1 * 100 * 0.25 = 2.5 for the loud one.
    EXPECT_NEAR(y.l, 0.1f * wet_level * want, 1e-3f * std::fabs(y.l)) << wet_level;
  }
  // Silence on either side: the ratio stays where it was.
  CopyMixState st;
  // Set to something other than the ratio this input would lead to, so that any drift shows up in
  // the exact comparison.
  st.level_ratio = 2.0f;
  for (int i = 0; i < 4800; ++i) copy_mix_sample(o, st, c, {0.0f, 0.0f}, {0.1f, 0.1f}, 0.0f, 0.0f);
  EXPECT_EQ(st.level_ratio, 2.0f);
  // The loop before fed the copy's side 0.1 and left power behind. It is cleared so this half
  // begins with true silence there; otherwise both sides would have power to compare and the ratio
  // would move.
  st.power_out = 0.0f;
  for (int i = 0; i < 4800; ++i) copy_mix_sample(o, st, c, {0.1f, 0.1f}, {0.0f, 0.0f}, 0.0f, 0.0f);
  EXPECT_EQ(st.level_ratio, 2.0f);
}

TEST(CopyMix, TrimAndPolarity) {
  const CopyOpt o = opts([](CopyOpt& x) {
    x.trim_db = -20.0f;
    x.invert = true;
  });
  CopyMixState st;
  st.gate = 1.0f;
  const dsp::StereoPair y = copy_mix_sample(o, st, copy_followers(kFs), {0.0f, 0.0f}, {0.5f, -0.25f}, 0.0f, 0.0f);
  EXPECT_NEAR(y.l, -0.05f, 1e-7f);
  EXPECT_NEAR(y.r, 0.025f, 1e-7f);
}

TEST(CopyMix, StoredValuesBeyondTheMenuNeverLeaveTheChainUnfinite) {
  const CopyFollowers c = copy_followers(kFs);
  // These values would break plain float arithmetic. 900 dB is a gain of 10^45, past the float
  // limit of about 3.4 * 10^38. 500 dB is 10^25, which fits, but its square does not, and that
  // matters wherever power is measured.
  for (const CopyOpt& o : {opts([](CopyOpt& x) { x.trim_db = 900.0f; }), opts([](CopyOpt& x) {
                             x.parallel = true;
                             x.level = 3e38f;
                           }),
                           opts([](CopyOpt& x) {
                             x.auto_match = true;
                             x.trim_db = 500.0f;
                           })}) {
    CopyMixState st;
    st.gate = 1.0f;
    for (int i = 0; i < 2000; ++i) {
      const dsp::StereoPair y = copy_mix_sample(o, st, c, {0.5f, -0.5f}, {0.9f, 0.8f}, 0.0f, 0.0f);
      ASSERT_TRUE(std::isfinite(y.l) && std::isfinite(y.r)) << i;
    }
    // The ratio is carried from sample to sample, so a NaN or infinity in it would spoil all later
    // output and not just one sample.
    EXPECT_TRUE(std::isfinite(st.level_ratio));
  }
}

// ---- where copies sit ----------------------------------------------------------------------

TEST(CopyPlaces, PlaceBytesGiveChainPositions) {
  const dsp::ChainOrder& order = dsp::kStandardChainOrder;  // 0 1 2 3 12 4 13 5 6 7 8 9 10
  EXPECT_EQ(copy_position(kPlaceChainStart, order), 0u);
  EXPECT_EQ(copy_position(kPlaceChainEnd, order), 13u);
  EXPECT_EQ(copy_position(kPlaceNone, order), std::nullopt);
  EXPECT_EQ(copy_position(dsp::kSecCleanup, order), 1u);
  EXPECT_EQ(copy_position(dsp::kSecTone, order), 6u);
  EXPECT_EQ(copy_position(dsp::kSecImager, order), 13u);
  EXPECT_EQ(copy_position(11, order), 13u);    // no section has code 11
  EXPECT_EQ(copy_position(0x40, order), 13u);  // nor any code above 13
}

// The copy holds settings for all kinds at once, and each run must leave just one kind active. The
// five dynamics switches count as one kind. The space switch stays on for both delay and reverb,
// the last two rows, because both depend on it.
TEST(CopyPlaces, EachRunKeepsOnlyItsOwnKindSwitchedOn) {
  Settings all = testing::quiet_settings();
  all.eq.eq_on = all.tone.tone_on = all.fx.fx_on = all.rack_on = true;
  all.dynamics.dyn_on = all.dynamics.ds_on = all.dynamics.comp2_on = all.dynamics.mb_on = all.dynamics.sm_on = true;
  all.delay.dly_on = all.reverb.rev_on = all.space.space_on = true;
  const auto on = [](const Settings& s) {
    const auto& d = s.dynamics;
    return std::array<bool, 12>{s.eq.eq_on, d.dyn_on,       d.ds_on,         d.comp2_on,
                                d.mb_on,    d.sm_on,        s.tone.tone_on,  s.fx.fx_on,
                                s.rack_on,  s.delay.dly_on, s.reverb.rev_on, s.space.space_on};
  };
  const std::array<std::array<bool, 12>, 7> want = {{
      {true, false, false, false, false, false, false, false, false, false, false, false},
      {false, true, true, true, true, true, false, false, false, false, false, false},
      {false, false, false, false, false, false, true, false, false, false, false, false},
      {false, false, false, false, false, false, false, true, false, false, false, false},
      {false, false, false, false, false, false, false, false, true, false, false, false},
      {false, false, false, false, false, false, false, false, false, true, false, true},
      {false, false, false, false, false, false, false, false, false, false, true, true},
  }};
  // Deliberately reused for all seven kinds. A switch left over from an earlier kind would show in
  // the next row, so copy_run_settings has to write every one of them anew.
  Settings run;
  for (std::size_t k = 0; k < 7; ++k) {
    copy_run_settings(all, static_cast<CopyableSection>(k), run);
    EXPECT_EQ(on(run), want[k]) << k;
  }
  // A switch that was off stays off.
  Settings eq_off = all;
  // The run settings can only take switches away: choosing a kind does not turn on a section that
  // was off in the copy.
  eq_off.eq.eq_on = false;
  copy_run_settings(eq_off, CopyableSection::Eq, run);
  EXPECT_FALSE(run.eq.eq_on);
  Settings no_space = all;
  no_space.space.space_on = false;
  copy_run_settings(no_space, CopyableSection::Delay, run);
  EXPECT_FALSE(run.space.space_on);
}

// ---- copies in the running chain -----------------------------------------------------------

Stereo sine(std::size_t n, float hz, float level) {
  Stereo x{std::vector<float>(n), std::vector<float>(n)};
  // The phase is computed in double and narrowed only at the end, so it does not lose precision as
  // i grows.
  for (std::size_t i = 0; i < n; ++i)
    x.l[i] = x.r[i] = level * static_cast<float>(std::sin(2.0 * 3.141592653589793 * hz * static_cast<double>(i) / kFs));
  return x;
}

// Works on its own copy of the signal, so the caller's can still be fed to other engines.
Stereo scaled(Stereo x, float g) {
  for (auto& v : x.l) v *= g;
  for (auto& v : x.r) v *= g;
  return x;
}

// The main chain's only working section saturates, so what runs before it
// and what runs after it sound different.
Settings driven_main() {
  Settings s = testing::quiet_settings();
  s.tone.tone_on = true;
  s.tone.drive = 0.9f;
  s.tone.tone_mix = 1.0f;
  return s;
}

// All entries must be given: a zero would not mean "nowhere", since 0 is the code of the first
// section in the standard order.
constexpr std::array<std::uint8_t, 7> kNowhere = {kPlaceNone, kPlaceNone, kPlaceNone, kPlaceNone,
                                                  kPlaceNone, kPlaceNone, kPlaceNone};

std::array<std::uint8_t, 7> placed(CopyableSection kind, std::uint8_t place) {
  auto p = kNowhere;
  p[static_cast<std::size_t>(kind)] = place;
  return p;
}

// A copy that changes nothing by itself but drops the level 20 dB through its
// trim, its gate already open so the trim holds from the first sample.
void quieting_copy(DspEngine& e, std::size_t j, CopyableSection kind, std::uint8_t place) {
  // With every section off the EQ run passes its input on unchanged, which leaves the trim as the
  // copy's only effect.
  e.copy_settings[j] = testing::quiet_settings();
  e.copy_places[j] = placed(kind, place);
  e.copy_options[j][static_cast<std::size_t>(kind)].trim_db = -20.0f;
  e.copy_mix_states[j][static_cast<std::size_t>(kind)].gate = 1.0f;
}

// A copy whose TONE saturates.
void driving_copy(DspEngine& e, std::size_t j, std::uint8_t place) {
  Settings s = testing::quiet_settings();
  s.tone.tone_on = true;
  s.tone.drive = 0.9f;
  s.tone.tone_mix = 1.0f;
  // Replaces the copy's settings and all seven of its places, so anything to be added to the same
  // copy must be set after this call. Its options are left alone.
  e.copy_settings[j] = s;
  e.copy_places[j] = placed(CopyableSection::Tone, place);
}

float max_diff(const Stereo& a, const Stereo& b) {
  float d = 0.0f;
  // Takes its length from the first signal, so the second must be at least as long.
  for (std::size_t i = 0; i < a.l.size(); ++i)
    d = std::max({d, std::fabs(a.l[i] - b.l[i]), std::fabs(a.r[i] - b.r[i])});
  return d;
}

// A 20 dB cut before a saturating TONE gives another sound than the same cut after it. The two
// references are made by scaling the input or the output by 0.1 around an engine without copies,
// and the copy must match one or the other depending on its place. Each render has a fresh engine,
// because filter and follower state carries over between runs.
TEST(CopyChain, ChainInputAndChainEndPlaceCopiesAroundEverySection) {
  const Stereo in = sine(4800, 220.0f, 0.8f);
  const Settings s = driven_main();
  DspEngine ref = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo before = testing::run(ref, scaled(in, 0.1f), s, 480);
  DspEngine ref2 = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo after = scaled(testing::run(ref2, in, s, 480), 0.1f);
  ASSERT_GT(max_diff(before, after), 1e-3f);  // the order is audible

  DspEngine first = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(first, 0, CopyableSection::Eq, kPlaceChainStart);
  // A small tolerance, not equality: here the gain comes through the copy's trim, while the
  // reference was scaled outside the engine.
  EXPECT_LT(max_diff(testing::run(first, in, s, 480), before), 1e-5f);

  DspEngine last = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(last, 0, CopyableSection::Eq, kPlaceChainEnd);
  const Stereo at_end = testing::run(last, in, s, 480);
  EXPECT_LT(max_diff(at_end, after), 1e-5f);

  // A place the order does not hold is the chain's end.
  for (std::uint8_t odd : {std::uint8_t{11}, std::uint8_t{0x80}}) {
    DspEngine lost = testing::make_engine(EngineMode::tracking_no_tune);
    quieting_copy(lost, 0, CopyableSection::Eq, odd);
    EXPECT_EQ(testing::run(lost, in, s, 480).l, at_end.l) << int(odd);
  }
}

// The first two engines keep the copies at separate places, which fixes their order beyond doubt.
// Putting both after TONE must then give exactly the quiet-then-drive result. It would not if the
// copies each read the section's output directly, or if the later copy ran first.
TEST(CopyChain, CopiesAtOnePlaceRunInCopyOrderEachOnThePreviousResult) {
  const Stereo in = sine(4800, 220.0f, 0.8f);
  const Settings s = testing::quiet_settings();
  // Copy 1 quiets after TONE, copy 2 drives at the chain's end: nothing runs between.
  DspEngine apart = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(apart, 0, CopyableSection::Eq, dsp::kSecTone);
  driving_copy(apart, 1, kPlaceChainEnd);
  const Stereo quiet_then_drive = testing::run(apart, in, s, 480);
  DspEngine swapped = testing::make_engine(EngineMode::tracking_no_tune);
  driving_copy(swapped, 0, dsp::kSecTone);
  quieting_copy(swapped, 1, CopyableSection::Eq, kPlaceChainEnd);
  const Stereo drive_then_quiet = testing::run(swapped, in, s, 480);
  // Guards the test itself: if both orders sounded the same, the comparison below would prove
  // nothing.
  ASSERT_GT(max_diff(quiet_then_drive, drive_then_quiet), 1e-3f);

  DspEngine together = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(together, 0, CopyableSection::Eq, dsp::kSecTone);
  driving_copy(together, 1, dsp::kSecTone);
  EXPECT_EQ(testing::run(together, in, s, 480).l, quiet_then_drive.l);
}

// A trim belongs to one kind's run, so the EQ's cut has to fall between EQ and TONE. Applied to
// the joint result it would come after the saturation and sound different.
TEST(CopyChain, TwoKindsAtOnePlaceRunOneAtATimeUnderTheirOwnOptions) {
  const Stereo in = sine(4800, 220.0f, 0.8f);
  const Settings s = testing::quiet_settings();
  // Copy 1 holds EQ (quieting, by its options) and TONE (driving), both at the chain's end.
  DspEngine both = testing::make_engine(EngineMode::tracking_no_tune);
  driving_copy(both, 0, kPlaceChainEnd);
  // Added after driving_copy, which overwrites the copy's settings and places as a whole.
  both.copy_settings[0]->eq.eq_on = true;
  both.copy_places[0][static_cast<std::size_t>(CopyableSection::Eq)] = kPlaceChainEnd;
  both.copy_options[0][0].trim_db = -20.0f;
  both.copy_mix_states[0][0].gate = 1.0f;

  // The same as two copies in kind order: the EQ's run and its options first.
  DspEngine two = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(two, 0, CopyableSection::Eq, kPlaceChainEnd);
  two.copy_settings[0]->eq.eq_on = true;
  driving_copy(two, 1, kPlaceChainEnd);
  EXPECT_EQ(testing::run(both, in, s, 480).l, testing::run(two, in, s, 480).l);
}

TEST(CopyChain, CopyRunsAreTimedIntoTheirOwnCpuSlot) {
  DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);
  driving_copy(e, 1, dsp::kSecEq);
  Settings s = testing::quiet_settings();
  s.cpu_probe = true;
  const Stereo in = sine(256 * 8, 220.0f, 0.5f);
  testing::run(e, in, s, 256);
  // Each copy has seven slots in a row, one per kind. Copy 1 skips the first seven and TONE is
  // kind 2, so the offset is 7 + 2 = 9; ending at 21 puts the first copy slot at 12.
  const std::size_t slot = kCopyCpuSlot + 7 * 1 + static_cast<std::size_t>(CopyableSection::Tone);
  EXPECT_EQ(slot, 21u);
  // Covers all copy slots, so time booked to the wrong copy or kind fails as well. The slots below
  // belong to other work and are not checked.
  for (std::size_t j = kCopyCpuSlot; j < kCpuMeters; ++j) {
    if (j == slot) {
      EXPECT_GT(e.cpu_meters[j], 0.0f);
    } else {
      EXPECT_EQ(e.cpu_meters[j], 0.0f) << j;
    }
  }
}

TEST(CopyChain, SectionOptionsMixTheSectionsInputAndOutput) {
  const Stereo in = sine(4800, 220.0f, 0.8f);
  Settings off = testing::quiet_settings();
  DspEngine plain = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo dry = testing::run(plain, in, off, 480);

  // TONE driving in parallel at level 0 leaves its input, on or off.
  Settings s = driven_main();
  s.stage_opts[dsp::kSecTone].parallel = true;
  // Level 0 adds nothing to the section's input, so even a heavily driven TONE must give the same
  // samples as the chain with everything off.
  s.stage_opts[dsp::kSecTone].level = 0.0f;
  DspEngine par = testing::make_engine(EngineMode::tracking_no_tune);
  EXPECT_EQ(testing::run(par, in, s, 480).l, dry.l);

  // A trim on TONE's own options is heard once its gate opens; SAFE takes it out.
  Settings trimmed = testing::quiet_settings();
  trimmed.stage_opts[dsp::kSecTone].trim_db = -20.0f;
  DspEngine quiet = testing::make_engine(EngineMode::tracking_no_tune);
  // Opened by hand, or the trim would fade in over the first tens of milliseconds and the
  // whole-signal comparison would fail.
  quiet.stage_mix_states[dsp::kSecTone].gate = 1.0f;
  EXPECT_LT(max_diff(testing::run(quiet, in, trimmed, 480), scaled(dry, 0.1f)), 1e-6f);
  DspEngine safe = testing::make_engine(EngineMode::tracking_no_tune);
  safe.safe = true;
  // The gate is open here too, so it is SAFE that removes the trim and not a gate that has yet to
  // open.
  safe.stage_mix_states[dsp::kSecTone].gate = 1.0f;
  EXPECT_EQ(testing::run(safe, in, trimmed, 480).l, dry.l);

  // The voice sections take no options.
  for (std::uint8_t code : {dsp::kSecTune, dsp::kSecHarmony, dsp::kSecArp}) {
    Settings voice = testing::quiet_settings();
    voice.stage_opts[code].trim_db = -20.0f;
    DspEngine v = testing::make_engine(EngineMode::tracking_no_tune);
    // With the gate open, a trim that was applied would be heard from the first sample, so an
    // exact match shows it is ignored.
    v.stage_mix_states[code].gate = 1.0f;
    EXPECT_EQ(testing::run(v, in, voice, 480).l, dry.l) << int(code);
  }
}

TEST(CopyChain, SafeRunsTheChainWithoutItsCopies) {
  const Stereo in = sine(4800, 220.0f, 0.8f);
  const Settings s = driven_main();
  DspEngine plain = testing::make_engine(EngineMode::tracking_no_tune);
  const Stereo want = testing::run(plain, in, s, 480);
  DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);
  quieting_copy(e, 0, CopyableSection::Eq, kPlaceChainStart);
  driving_copy(e, 2, kPlaceChainEnd);
  e.safe = true;
  EXPECT_EQ(testing::run(e, in, s, 480).l, want.l);
  // Nothing of the copies was touched: switching SAFE off brings them back.
  e.safe = false;
  // Both engines have rendered the same input once by now, so they enter this second pass with
  // matching main-chain history and the difference comes from the copies.
  EXPECT_GT(max_diff(testing::run(e, in, s, 480), testing::run(plain, in, s, 480)), 1e-3f);
}

// Linking a history is not enough for it to be written. The copy runs in both passes, but frames
// are counted only after the active flag is set.
TEST(CopyChain, CopyWritesItsHistoryOnlyWhileWanted) {
  DspEngine e = testing::make_engine(EngineMode::tracking_no_tune);
  auto history = analysis::new_copy_history();
  e.copies[0]->copy_history_link = history;
  driving_copy(e, 0, dsp::kSecEq);
  const Stereo in = sine(9600, 220.0f, 0.5f);
  const Settings s = testing::quiet_settings();
  testing::run(e, in, s, 480);
  EXPECT_EQ(history->frames_written.load(), 0u);
  history->active.store(1);
  testing::run(e, in, s, 480);
  EXPECT_GT(history->frames_written.load(), 0u);
}

}  // namespace
}  // namespace kavo::engine
