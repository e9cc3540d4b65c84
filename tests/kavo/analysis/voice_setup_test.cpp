/*
 * Checks the proposals that are drawn from a voice profile: full setups with or without a genre, a
 * coach's shorter setup, a diagnosis with fixes, and a one-line description. Most tests start from
 * one plain profile, change a few figures and look up the resulting changes by identifier. Full
 * setups also read the current settings through a lookup backed by a map, so tests can show where
 * an existing setting alters or blocks a proposal. Expected values and sentences are compared
 * exactly, so rounding, wording and, in places, the order of the changes are part of what is
 * checked.
 */
#include "kavo/analysis/voice_setup.h"

#include "kavo/analysis/curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kavo::analysis {
namespace {

// The flat voice every case starts from: nothing stands out anywhere.
Profile flat() {
  // Flat bands are not a balanced voice: the EQ is measured against a target curve, so this
  // profile still gets cuts at the top and boosts in the lows. A test that wants no EQ moves must
  // put the bands on the target instead.
  Profile p{};
  p.bands.fill(0.0f);
  p.level_db = -30.0f;
  p.range_db = 12.0f;
  p.crest_db = 12.0f;
  p.onsets_ps = 3.0f;
  p.tail_db = -40.0f;
  p.noise_db = -70.0f;
  p.sib_hz = 6400.0f;
  return p;
}

// Current values as a page would read them; identifiers it does not hold read 0.
struct Values {
  // The transparent comparator lets the map be searched with a string_view without building a
  // string. The EQ gains are absent and so read 0, which marks those bands as free to use.
  std::map<std::string, float, std::less<>> map{{"ratio", 3.0f},  {"t_on", 1.0f},  {"speed", 80.0f}, {"rev", 12.0f},
                                                {"rsize", 50.0f}, {"rpre", 20.0f}, {"dly", 0.0f},    {"dlydiv", 14.0f}};
  ParamLookup lookup() const {
    // The lookup keeps a pointer to this object, so the object must outlive it. Later edits to the
    // map show through lookups that were made earlier.
    return [this](std::string_view id) {
      const auto it = map.find(id);
      return it == map.end() ? 0.0f : it->second;
    };
  }
};

// Returns the first match as a pointer into the setup, valid only as long as that setup lives. On
// a temporary, the result may be used only within the same expression.
const SetupChange* find(const VoiceSetup& s, std::string_view id) {
  const auto it = std::ranges::find_if(s, [&](const SetupChange& c) { return c.id == id; });
  return it == s.end() ? nullptr : &*it;
}

// An empty optional means the identifier was not proposed, which differs from a proposed value of
// 0. The tests need both: a band may be written with a gain of 0 or left out entirely.
std::optional<float> value(const VoiceSetup& s, std::string_view id) {
  const SetupChange* c = find(s, id);
  return c ? std::optional<float>(c->value) : std::nullopt;
}

std::string reason(const VoiceSetup& s, std::string_view id) {
  const SetupChange* c = find(s, id);
  return c ? c->reason : "<none>";
}

std::vector<std::string> ids(const VoiceSetup& s) {
  // Keeps the order of the changes, for the tests that check what is written before what.
  std::vector<std::string> out;
  for (const auto& c : s) out.push_back(c.id);
  return out;
}

TEST(VoiceSetup, FlatVoiceWithoutAGenre) {
  const Values v;
  const VoiceSetup s = voice_setup(flat(), std::nullopt, v.lookup());
  ASSERT_FALSE(s.empty());
  // The input gain comes first and is relative to the current setting. The level of -30 dB plus 12
  // gives -18 dB.
  EXPECT_EQ(s.front(),
            (SetupChange{true, 12.0f, "in", "Input up 12 dB so the compressor and tuner get the level they expect"}));
  EXPECT_EQ(value(s, "hpf"), 60.0f);

  struct Band {
    int n;
    float type, hz, q, gain;
  };
  // Band 10 is missing from this table because this voice makes it a dynamic band, checked further
  // down with its threshold and range. Bands with a gain of 0 are still written in full.
  for (const Band& b : {Band{2, 1, 90, 0.7f, 0.0f}, Band{3, 0, 160, 1.4f, 2.0f}, Band{4, 0, 250, 1.4f, 2.0f},
                        Band{5, 0, 400, 1.4f, 2.4f}, Band{6, 0, 650, 1.4f, 1.5f}, Band{7, 0, 1000, 1.4f, 0.0f},
                        Band{8, 0, 1600, 1.4f, 0.0f}, Band{9, 0, 2016, 1.4f, -1.2f}, Band{11, 0, 6400, 1.4f, -4.5f},
                        Band{12, 2, 12000, 0.7f, -4.0f}}) {
    const auto id = [&](const char* prefix) { return prefix + std::to_string(b.n); };
    EXPECT_EQ(value(s, id("on_")), 1.0f) << b.n;
    EXPECT_EQ(value(s, id("t_")), b.type) << b.n;
    EXPECT_EQ(value(s, id("f_")), b.hz) << b.n;
    EXPECT_EQ(value(s, id("q_")), b.q) << b.n;
    EXPECT_EQ(value(s, id("dyn_")), 0.0f) << b.n;
    EXPECT_EQ(value(s, id("g_")), b.gain) << b.n;
  }
  // The band of each is written switch, type, frequency, Q, dynamic mode, gain.
  const auto all = ids(s);
  const auto at = std::ranges::find(all, "on_3");
  ASSERT_NE(at, all.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 6),
            (std::vector<std::string>{"on_3", "t_3", "f_3", "q_3", "dyn_3", "g_3"}));

  // The frequency is the centre of a profile band rounded to whole hertz: 50 × 2^(17/3) = 2539.8.
  EXPECT_EQ(value(s, "f_10"), 2540.0f);
  EXPECT_EQ(value(s, "dyn_10"), 1.0f);
  EXPECT_EQ(value(s, "dthr_10"), -30.0f);
  EXPECT_EQ(value(s, "drng_10"), -5.1f);
  EXPECT_EQ(reason(s, "drng_10"), "Harsh around 2.5 kHz: a dynamic EQ band dips it up to 5.1 dB only when it bites");

  // The sentence names the four largest moves by size, whatever their sign: 4.5, 4.0, 2.4 and 2.0
  // dB. The smaller ones, 1.5 dB on band 6 and -1.2 dB on band 9, are applied but not mentioned.
  EXPECT_EQ(reason(s, "eq_on"),
            "EQ made for your voice: sharp at 6.4 kHz (-4.5 dB), brittle on top at 12.0 kHz (-4.0 dB), a little thin "
            "at 400 Hz (+2.4 dB), thin in the low end at 160 Hz (+2.0 dB)");
  // The de-esser takes its frequency straight from the sibilance figure of the profile.
  EXPECT_EQ(value(s, "dsfreq"), 6400.0f);
  EXPECT_EQ(value(s, "deess"), 70.0f);
  EXPECT_EQ(reason(s, "deess"), "De-esser on your S at 6.4 kHz, 70% (your S is strong)");
  EXPECT_EQ(value(s, "thr"), -21.0f);
  EXPECT_EQ(value(s, "atk"), 8.0f);
  EXPECT_EQ(value(s, "rel"), 90.0f);
  EXPECT_EQ(reason(s, "rel"),
            "Compressor from your dynamics (12 dB soft-to-loud): threshold -21 dB at 3.0:1 for about 5 dB on the loud "
            "parts; attack 8 ms (normal attacks), release 90 ms (medium pace)");
  EXPECT_EQ(find(s, "ratio"), nullptr);  // read, never written
  // The plain profile has no pitch, an even level, little room sound and a moderate pace, so
  // tuning, level riding, reverb and echo get no proposal at all.
  for (const char* none : {"rdmode", "key", "scale", "speed", "amt", "rev", "dly", "dlydiv"})
    EXPECT_EQ(find(s, none), nullptr) << none;
  // The gate closes the list, 8 dB above the measured noise: -70 + 8 = -62.
  EXPECT_EQ(s.back(), (SetupChange{false, -62.0f, "gate", "Quiet room: gate at -62 dB"}));
}

TEST(VoiceSetup, AGenreNamesItsSoundInTheEqReason) {
  const Values v;
  const VoiceSetup s = voice_setup(flat(), "POP", v.lookup());
  EXPECT_TRUE(reason(s, "eq_on").starts_with("EQ made for your voice (toward bright and polished): "))
      << reason(s, "eq_on");
}

TEST(VoiceSetup, StepsFollowTheVoice) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // on the profile and values they are given.
    void (*edit)(Profile&, Values&);
    const char* id;
    std::optional<float> expect;
    const char* reason = nullptr;
    bool relative = false;
  };
  // Each row changes one aspect of the plain voice. At -17 dB the step to -18 is too small to
  // propose; at -45 dB the 27 dB needed is held at 18. The gate is noise plus 8 dB for -50, but
  // -75 gets -70 and not -67, so a very quiet room is a case of its own.
  const Case cases[] = {
      {"level -17", [](Profile& p, Values&) { p.level_db = -17.0f; }, "in", std::nullopt},
      {"level -45", [](Profile& p, Values&) { p.level_db = -45.0f; }, "in", 18.0f, nullptr, true},
      {"lowest notes",
       [](Profile& p, Values&) {
         // The low cut sits at 0.72 of the lowest note: 0.72 × 100 = 72 Hz. The note name belongs
         // to the 100 Hz and not to the cut.
         p.pitch_hz = 150.0f;
         p.pitch_lo_hz = 100.0f;
       },
       "hpf", 72.0f, "Low cut at 72 Hz, just under your lowest notes (G2)"},
      {"lowest notes high",
       [](Profile& p, Values&) {
         // 0.72 × 300 would be 216 Hz, so this row checks the upper limit of 190.
         p.pitch_hz = 400.0f;
         p.pitch_lo_hz = 300.0f;
       },
       "hpf", 190.0f},
      {"no pitch, quiet lows",
       [](Profile& p, Values&) {
         // Bands 0 to 8 run from 50 to about 317 Hz. With no pitch to go by, the cut is placed
         // from where the voice has energy.
         for (std::size_t k = 0; k <= 8; ++k) p.bands[k] = -20.0f;
       },
       "hpf", 180.0f},
      {"pitch without a lowest note",
       [](Profile& p, Values&) {
         // A lowest note of 0 means unknown. Multiplying it would give a cut at 0 Hz, so the
         // choice has to fall back to the spectrum.
         p.pitch_hz = 220.0f;
         p.pitch_lo_hz = 0.0f;
       },
       "hpf", 60.0f, "Low cut at 60 Hz, just under the lowest part of your voice"},
      {"room sound",
       [](Profile& p, Values& v) {
         // The reverb has to be in use as well, since the step lowers the current amount instead
         // of setting a fixed one.
         p.tail_db = -20.0f;
         v.map["rev"] = 20.0f;
       },
       "rev", 12.0f, "Your recording already has room sound in it: less reverb added (12% instead of 20%)"},
      {"fast delivery",
       [](Profile& p, Values& v) {
         // The echo must be switched up for this step to apply; at the default of 0 there would be
         // nothing to lower.
         p.onsets_ps = 5.0f;
         v.map["dly"] = 40.0f;
       },
       "dly", 30.0f, "Fast delivery: echoes on 1/8 notes and a little lower, so they don't pile up"},
      {"noisy room", [](Profile& p, Values&) { p.noise_db = -50.0f; }, "gate", -42.0f,
       "Noisy room (-50 dB between phrases): gate at -42 dB"},
      {"very quiet room", [](Profile& p, Values&) { p.noise_db = -75.0f; }, "gate", -70.0f},
      {"uneven take", [](Profile& p, Values&) { p.range_db = 20.0f; }, "rdmode", 1.0f},
  };
  for (const Case& c : cases) {
    Profile p = flat();
    Values v;
    c.edit(p, v);
    const VoiceSetup s = voice_setup(p, std::nullopt, v.lookup());
    // Comparing optionals covers both kinds of row: a number must match exactly, and nullopt
    // demands that the change is absent.
    EXPECT_EQ(value(s, c.id), c.expect) << c.what;
    if (c.reason) { EXPECT_EQ(reason(s, c.id), c.reason) << c.what; }
    if (const SetupChange* ch = find(s, c.id)) { EXPECT_EQ(ch->relative, c.relative) << c.what; }
  }
  // The fast delivery also moves the echoes to 1/8 notes.
  Profile p = flat();
  // Each row checks one identifier, so the second change from the same cause is checked here.
  p.onsets_ps = 5.0f;
  Values v;
  v.map["dly"] = 40.0f;
  EXPECT_EQ(value(voice_setup(p, std::nullopt, v.lookup()), "dlydiv"), 11.0f);
}

TEST(VoiceSetup, BoostsStayAboveTheLowCutAndBandsInUseAreLeftAlone) {
  Values v;
  Profile p = flat();
  p.pitch_hz = 150.0f;
  p.pitch_lo_hz = 110.0f / 0.72f;  // a low cut at 110 Hz: 1.6 × 110 = 176 Hz is above band 3
  const VoiceSetup s = voice_setup(p, std::nullopt, v.lookup());
  EXPECT_EQ(value(s, "hpf"), 110.0f);
  // Band 3 at 160 Hz lies below the 176 Hz limit, so its usual 2 dB boost becomes 0 instead of
  // working against the low cut. Band 5 at 400 Hz is far enough above to keep its boost.
  EXPECT_EQ(value(s, "g_3"), 0.0f);
  EXPECT_EQ(value(s, "g_5"), 2.4f);

  // A gain other than 0 marks the band as in use. All six of its settings must then be left out,
  // since writing even one would alter the existing shape, while the neighbouring band 6 is still
  // proposed.
  v.map["g_5"] = -2.0f;
  const VoiceSetup kept = voice_setup(flat(), std::nullopt, v.lookup());
  for (const char* id : {"on_5", "t_5", "f_5", "q_5", "dyn_5", "g_5"}) EXPECT_EQ(find(kept, id), nullptr) << id;
  EXPECT_EQ(value(kept, "g_6"), 1.5f);
  // With a genre the proposal shapes every band.
  EXPECT_NE(find(voice_setup(flat(), "POP", v.lookup()), "g_5"), nullptr);
}

TEST(VoiceSetup, AVoiceAlreadyBalancedKeepsTheEqNearlyFlat) {
  // A voice on the target curve leaves every move under 1 dB, and no harshness.
  Profile p = flat();
  // Sets each band to the target level at its own centre frequency, a third of an octave apart
  // from 50 Hz, so the difference the EQ works from almost vanishes.
  for (std::size_t k = 0; k < kProfileBands; ++k) {
    const float f = 50.0f * std::exp2(static_cast<float>(k) / 3.0f);
    p.bands[k] = genre_target_at(std::nullopt, f);
  }
  const Values v;
  const VoiceSetup s = voice_setup(p, std::nullopt, v.lookup());
  EXPECT_EQ(reason(s, "eq_on"), "Your tone is already close to a balanced sound: the EQ stays nearly flat");
  // The band must be present with its dynamic mode switched off. The fallback of -1 makes a
  // missing band fail too.
  EXPECT_EQ(find(s, "dyn_10") ? *value(s, "dyn_10") : -1.0f, 0.0f);
}

TEST(VoiceSetup, TuningFollowsTheMelodyAndHowCloseItIs) {
  Profile p = flat();
  p.pitch_hz = 220.0f;
  p.pitch_lo_hz = 180.0f;
  // The counts run upward from C. D dominates with 200, and F with no F sharp points to minor,
  // hence key 2 with scale 2.
  p.chroma = {20, 0, 200, 0, 60, 40, 0, 0, 0, 40, 0, 0};
  p.off_cents = 18.0f;
  Values v;
  const VoiceSetup s = voice_setup(p, std::nullopt, v.lookup());
  EXPECT_EQ(value(s, "key"), 2.0f);
  EXPECT_EQ(value(s, "scale"), 2.0f);
  EXPECT_EQ(reason(s, "scale"),
            "Your melody sits in D minor: Tune is set to it (check it matches the beat, or use DETECT KEY)");
  EXPECT_EQ(find(s, "speed"), nullptr);

  struct Case {
    float off;
    std::optional<float> speed, amount;
  };
  // The current speed is 80. At 8 cents off it drops to 68, at 30 it rises to 90 with the amount
  // at full, and at 18 both are left alone.
  for (const Case& c : {Case{8.0f, 68.0f, std::nullopt}, Case{30.0f, 90.0f, 100.0f}, Case{18.0f, {}, {}}}) {
    p.off_cents = c.off;
    const VoiceSetup t = voice_setup(p, std::nullopt, v.lookup());
    EXPECT_EQ(value(t, "speed"), c.speed) << c.off;
    EXPECT_EQ(value(t, "amt"), c.amount) << c.off;
  }
  // Tune switched off: nothing about tuning.
  v.map["t_on"] = 0.0f;
  // 8 cents would lower the speed if tuning were on, so the missing change can be put down to the
  // switch.
  p.off_cents = 8.0f;
  const VoiceSetup off = voice_setup(p, std::nullopt, v.lookup());
  EXPECT_EQ(find(off, "key"), nullptr);
  EXPECT_EQ(find(off, "speed"), nullptr);
}

TEST(VoiceSetup, HarshnessOfExactlyTwoIsAnOrdinaryBand) {
  // Presence raised until the largest difference against the target over 2.5..5 kHz is 2 dB.
  const Values v;
  Profile p = flat();
  // Repeats the harshness measure outside the setup code. The frequencies and the order of
  // rounding matter, because the test needs the value to be exactly 2 and not merely close.
  const auto harshness = [&](const Profile& q) {
    double h = -1e9;
    for (float f : {2500.0f, 3000.0f, 3500.0f, 4000.0f, 4500.0f, 5000.0f})
      h = std::max(h, static_cast<double>(profile_level_at(q, f) - genre_target_at(std::nullopt, f)));
    return h;
  };
  for (std::size_t k = 0; k < kProfileBands; ++k)
    p.bands[k] = genre_target_at(std::nullopt, 50.0f * std::exp2(k / 3.0f));
  // Raise the presence until the harshness is 2: halve the interval, then walk in single steps
  // of float precision onto 2 exactly.
  const Profile base = p;
  const auto shifted = [&](float shift) {
    Profile q = base;
    // Bands 16 to 20 span about 2016 to 5080 Hz, which encloses the six measured frequencies, so a
    // shift moves all of them together.
    for (std::size_t k = 16; k <= 20; ++k) q.bands[k] += shift;
    return q;
  };
  // The low end stays below a harshness of 2 and the high end at or above it. Sixty halvings are
  // more than a float can resolve, so the two finish next to each other.
  float lo = -20.0f, hi = 20.0f;
  for (int i = 0; i < 60; ++i) {
    const float mid = 0.5f * (lo + hi);
    (harshness(shifted(mid)) < 2.0 ? lo : hi) = mid;
  }
  float shift = lo;
  // Rounding can keep the harshness unchanged over several float steps, so the walk goes on until
  // it reaches 2. The step limit keeps the loop finite.
  for (int i = 0; i < 4000 && harshness(shifted(shift)) < 2.0; ++i) shift = std::nextafter(shift, 100.0f);
  p = shifted(shift);
  // Stops here if the walk jumped past 2, because the checks below would otherwise say nothing
  // about the limit itself.
  ASSERT_EQ(harshness(p), 2.0);
  const VoiceSetup s = voice_setup(p, std::nullopt, v.lookup());
  EXPECT_EQ(value(s, "dyn_10"), 0.0f);
  EXPECT_EQ(find(s, "dthr_10"), nullptr);
  // A little more and band 10 turns into the dynamic band.
  float more = shift;
  while (harshness(shifted(more)) <= 2.0) more = std::nextafter(more, 100.0f);
  // The smallest step above 2 that a float allows already switches the band, so the comparison is
  // a strict one.
  EXPECT_EQ(value(voice_setup(shifted(more), std::nullopt, v.lookup()), "dyn_10"), 1.0f);
}

TEST(VoiceSetup, BrokenProfilesProposeOnlyFiniteValues) {
  // A NaN makes every ordered comparison false and can slip through a limit, while infinities push
  // against limits from either side. All three are tried because each can get past a different
  // kind of check.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (const float x : bad) {
    Profile p = flat();
    p.level_db = p.range_db = p.crest_db = p.noise_db = p.sib_hz = p.off_cents = p.onsets_ps = x;
    p.bands[10] = p.bands[20] = x;
    // The pitch stays valid so that the steps depending on it run and meet the broken lowest note,
    // chroma and cents. Without a pitch they could be skipped.
    p.pitch_hz = 220.0f;
    p.pitch_lo_hz = x;
    p.chroma.fill(x);
    const Values v;
    // The list holds its own copies of the setups, so they remain valid for the whole loop
    // although they come from temporaries. The broken number is also passed as the loudness.
    for (const auto& s : {voice_setup(p, std::nullopt, v.lookup()), voice_setup(p, "RAP", v.lookup()), coach_setup(p),
                          diagnosis_tips(p, x).changes})
      for (const SetupChange& c : s) EXPECT_TRUE(std::isfinite(c.value)) << c.id << " from " << x;
    EXPECT_FALSE(describe_voice(p).empty());
  }
  // An unknown genre reads as the natural row.
  const Values v;
  EXPECT_TRUE(reason(voice_setup(flat(), "POLKA", v.lookup()), "eq_on").find("natural") != std::string::npos);
}

TEST(DescribeVoice, PitchRangeDeliveryAndPace) {
  Profile p = flat();
  p.pitch_hz = 220.0f;
  p.sung = 0.8f;
  p.off_cents = 14.0f;
  p.onsets_ps = 2.5f;
  EXPECT_EQ(describe_voice(p),
            "voice around A3 (220 Hz, higher (female) range) · mostly sung · 14 cents off pitch on average · 2.5 "
            "syllables a second");
  p.pitch_hz = 130.0f;
  p.sung = 0.3f;
  const std::string low = describe_voice(p);
  EXPECT_NE(low.find("C3"), std::string::npos);
  EXPECT_NE(low.find("lower (male) range"), std::string::npos);
  EXPECT_NE(low.find("mostly rapped / spoken"), std::string::npos);
  // Without a pitch, the note, the singing style and the cents all drop out, although the last two
  // are still set. Only the pace remains, with no separator.
  p.pitch_hz = 0.0f;
  p.onsets_ps = 4.3f;
  EXPECT_EQ(describe_voice(p), "4.3 syllables a second");
}

TEST(CoachSetup, FlatVoice) {
  // This setup sees the profile alone and no current settings. That is why its input and threshold
  // changes are given relative to whatever is set.
  const VoiceSetup s = coach_setup(flat());
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(),
            (SetupChange{true, 12.0f, "in", "Input up 12 dB so the compressors and tuner get the level they expect"}));
  EXPECT_EQ(value(s, "hpf"), 60.0f);
  EXPECT_EQ(value(s, "f_9"), 2540.0f);
  EXPECT_EQ(value(s, "drng_9"), -3.0f);
  EXPECT_EQ(value(s, "deess"), 70.0f);
  EXPECT_EQ(value(s, "dsfreq"), 6400.0f);
  EXPECT_EQ(value(s, "deess2"), 30.0f);
  // The second de-esser band sits on a profile band centre rounded to whole hertz: 50 × 2^(19/3) =
  // 4031.7.
  EXPECT_EQ(value(s, "dsfreq2"), 4032.0f);
  EXPECT_EQ(reason(s, "dsfreq2"), "Thick SH / CH too: de-esser Band B at 30%");
  EXPECT_EQ(find(s, "g_4"), nullptr);
  EXPECT_EQ(find(s, "air"), nullptr);
  EXPECT_EQ(find(s, "thr"), nullptr);
  EXPECT_EQ(s.back(), (SetupChange{false, -62.0f, "gate", "Quiet room: gate at -62 dB"}));
}

TEST(CoachSetup, MudAirAndDynamics) {
  struct Case {
    const char* what;
    void (*edit)(Profile&);
    const char* id;
    std::optional<float> expect;
    const char* reason = nullptr;
  };
  // The threshold rows show that the limits themselves cause no change: 8 and 18 dB of range are
  // still ordinary, while 6 raises the threshold by 4 dB and 20 lowers it by 4.
  const Case cases[] = {
      {"mud",
       [](Profile& p) {
         // Bands 6 to 9 are centred from 200 to 400 Hz. Here they stand 2 dB higher than in the
         // next row, which sits right on the limit and gets no cut.
         for (std::size_t k = 6; k <= 9; ++k) p.bands[k] = 8.5f;
       },
       "g_4", -3.2f, "Muddy around 200 Hz: EQ band 4 cuts 3.2 dB there"},
      {"no mud at m = 2",
       [](Profile& p) {
         for (std::size_t k = 6; k <= 9; ++k) p.bands[k] = 6.5f;
       },
       "g_4", std::nullopt},
      {"dull top",
       [](Profile& p) {
         p.bands[23] = p.bands[24] = -20.0f;  // 10159 and 12800 Hz
       },
       "air", 2.4f, "A dull top end: 2.4 dB more air"},
      {"very dynamic", [](Profile& p) { p.range_db = 20.0f; }, "thr", -4.0f,
       "Very dynamic (20 dB between soft and loud): compressor threshold 4 dB lower"},
      {"very even", [](Profile& p) { p.range_db = 6.0f; }, "thr", 4.0f,
       "Already very even (6 dB): compressor threshold 4 dB higher so it isn't squashed"},
      {"even enough", [](Profile& p) { p.range_db = 8.0f; }, "thr", std::nullopt},
      {"dynamic enough", [](Profile& p) { p.range_db = 18.0f; }, "thr", std::nullopt},
  };
  for (const Case& c : cases) {
    Profile p = flat();
    c.edit(p);
    const VoiceSetup s = coach_setup(p);
    EXPECT_EQ(value(s, c.id), c.expect) << c.what;
    if (c.reason) { EXPECT_EQ(reason(s, c.id), c.reason) << c.what; }
  }
  Profile p = flat();
  p.range_db = 20.0f;
  const VoiceSetup s = coach_setup(p);
  const auto all = ids(s);
  const auto at = std::ranges::find(all, "thr");
  ASSERT_NE(at, all.end());
  // The level rider must follow the threshold directly, since both answer the same uneven take.
  EXPECT_EQ(*(at + 1), "rdmode");
  // The -4 is an offset. Read as an absolute threshold it would mean -4 dB, which is something
  // quite different.
  EXPECT_TRUE(find(s, "thr")->relative);
  EXPECT_TRUE(find(s, "air") == nullptr);
}

TEST(DiagnosisTips, LinesAndFixes) {
  struct Case {
    const char* what;
    void (*edit)(Profile&);
    std::optional<float> lufs;
    const char* line;  // a line the diagnosis must hold
    const char* id = nullptr;
    std::optional<float> expect = std::nullopt;
  };
  // The rate of pops and the length of sound count together: 4 a minute over 20 s is only 1.3 pops
  // and is ignored, over 30 s it is 2 and gets a fix. The strengths fit 40 plus 3 times the rate,
  // held between 50 and 85: 4 gives 52, 3 would give 49 and 20 would give 100.
  const Case cases[] = {
      {"few pops heard",
       [](Profile& p) {
         p.plosives_pm = 4.0f;
         p.active_s = 20.0f;
       },
       {},
       "Plosives: none worth fixing.",
       "plos",
       std::nullopt},
      {"pops",
       [](Profile& p) {
         p.plosives_pm = 4.0f;
         p.active_s = 30.0f;
       },
       {},
       "Plosives: about 4 pops a minute (P and B hitting the mic).",
       "plos",
       52.0f},
      {"many pops",
       [](Profile& p) {
         p.plosives_pm = 20.0f;
         p.active_s = 30.0f;
       },
       {},
       "Plosives: about 20 pops a minute (P and B hitting the mic).",
       "plos",
       85.0f},
      {"three pops",
       [](Profile& p) {
         p.plosives_pm = 3.0f;
         p.active_s = 40.0f;
       },
       {},
       "Plosives: about 3 pops a minute (P and B hitting the mic).",
       "plos",
       50.0f},
      {"natural breaths",
       [](Profile& p) {
         p.breaths_pm = 4.0f;
         p.active_s = 30.0f;
         p.breath_db = -25.0f;
       },
       {},
       "Breaths: about 4 a minute, 25 dB under your voice (natural).",
       "breath",
       std::nullopt},
      {"loud breaths",
       [](Profile& p) {
         p.breaths_pm = 4.0f;
         p.active_s = 30.0f;
         // The same rate and length as in the row above, so only the level, 15 instead of 25 dB
         // under the voice, makes these breaths loud enough to fix.
         p.breath_db = -15.0f;
       },
       {},
       "Breaths: about 4 a minute, 15 dB under your voice (loud).",
       "breath",
       66.0f},
      {"no breaths", [](Profile&) {}, {}, "Breaths: barely any."},
      {"pitch 12",
       [](Profile& p) {
         p.pitch_hz = 220.0f;
         p.sung = 0.8f;
         p.off_cents = 12.0f;
       },
       {},
       "Pitch: 12 cents off the nearest note on average (natural).",
       "amt",
       std::nullopt},
      {"pitch 25",
       [](Profile& p) {
         p.pitch_hz = 220.0f;
         p.sung = 0.8f;
         p.off_cents = 25.0f;
       },
       {},
       "Pitch: 25 cents off the nearest note on average (natural).",
       "amt",
       std::nullopt},
      {"pitch 25.1",
       [](Profile& p) {
         p.pitch_hz = 220.0f;
         p.sung = 0.8f;
         // This prints as 25 just like the row above. The word loose and the proposed amount are
         // what show that the limit has been passed.
         p.off_cents = 25.1f;
       },
       {},
       "Pitch: 25 cents off the nearest note on average (loose).",
       "amt",
       100.0f},
      {"rapped",
       [](Profile& p) {
         p.pitch_hz = 220.0f;
         p.sung = 0.3f;
       },
       {},
       "Pitch: mostly rapped or spoken, so no pitch check."},
      {"clipping",
       [](Profile& p) { p.clip_frames = 3; },
       {},
       "Clipping: the recording itself hits full scale in 3 places. Nothing after it can undo that; record those "
       "parts a little lower if you can."},
      {"released level", [](Profile&) {}, -9.0f,
       "Loudness out of CT KAVO: -9.0 LUFS integrated (in the range of released music)."},
      {"very loud", [](Profile&) {}, -8.0f,
       "Loudness out of CT KAVO: -8.0 LUFS integrated (very loud; it may sound squashed)."},
      {"quiet", [](Profile&) {}, -23.0f,
       "Loudness out of CT KAVO: -23.0 LUFS integrated (quiet next to released songs, about -14; AUTO LOUD can bring "
       "it up)."},
  };
  for (const Case& c : cases) {
    Profile p = flat();
    c.edit(p);
    const Diagnosis d = diagnosis_tips(p, c.lufs);
    // Looks for the complete line, so a changed digit or word fails as well as a missing line.
    EXPECT_NE(std::ranges::find(d.lines, c.line), d.lines.end()) << c.what;
    // Rows without an identifier check the text alone. With one, an expected nullopt means the
    // problem is described but no fix is offered.
    if (c.id) { EXPECT_EQ(value(d.changes, c.id), c.expect) << c.what; }
  }
  // The loud-breath fix switches the cleanup on first; the loose pitch switches tuning on.
  Profile p = flat();
  p.breaths_pm = 4.0f;
  p.active_s = 30.0f;
  p.breath_db = -15.0f;
  // Comparing the whole list also proves that nothing else is proposed. The switch has to come
  // first, so that the amount acts on a stage that is already on.
  EXPECT_EQ(ids(diagnosis_tips(p, {}).changes), (std::vector<std::string>{"c_on", "breath"}));
  p = flat();
  p.pitch_hz = 220.0f;
  p.sung = 0.8f;
  p.off_cents = 30.0f;
  EXPECT_EQ(ids(diagnosis_tips(p, {}).changes), (std::vector<std::string>{"t_on", "amt"}));
  // No loudness, or none above -70 LUFS: no loudness line.
  for (const std::optional<float> l : {std::optional<float>{}, std::optional<float>{-70.0f}}) {
    for (const auto& line : diagnosis_tips(flat(), l).lines) EXPECT_FALSE(line.starts_with("Loudness")) << line;
  }
}

}  // namespace
}  // namespace kavo::analysis
