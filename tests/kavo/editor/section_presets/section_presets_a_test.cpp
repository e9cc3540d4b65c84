// The factory presets of CLEANUP, EQ, DYNAMICS, TUNE and IMAGER: group titles and sizes,
// every value a real control of its section within its range, names unique but for the
// few that stand in two groups, the genre groups in genre order, and every family of
// eleven keeping the promise of its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/params/vocal_params.h"

namespace {

using kavo::section_presets::factory_section_presets;
using kavo::section_presets::SectionPresetDef;

using Groups = std::vector<std::pair<std::string, std::size_t>>;

// Builds the list of control ids a section may use. Each banded pair is a stem and a count,
// numbered from 1: {"f", 12} adds f_1 to f_12 after the plain ids.
std::vector<std::string> ids(std::initializer_list<std::string_view> plain,
                             std::initializer_list<std::pair<std::string_view, int>> banded = {}) {
  std::vector<std::string> out(plain.begin(), plain.end());
  for (const auto& [stem, n] : banded)
    for (int i = 1; i <= n; ++i) out.push_back(std::string(stem) + "_" + std::to_string(i));
  return out;
}

// What one section is expected to hold. The tests below walk these cases, so a section without an
// entry in cases() is not checked by them.
struct SectionCase {
  std::string section;
  // The controls that presets of this section may write. An id that exists in the parameter set
  // but belongs to another section still fails.
  std::vector<std::string> ids;
  // Titles with their preset counts, in the library's order; the comparison is order-sensitive, so
  // moving a group means moving its line here.
  Groups groups;
  std::set<std::string> shared;  // names standing in exactly two groups
};

// Built on the first call and shared by reference afterwards, so the tests can loop over it
// without copying the tables.
const std::vector<SectionCase>& cases() {
  static const std::vector<SectionCase> all = {
      {"CLEANUP",
       ids({"breath", "cmix", "declick", "dehum", "gate", "grange", "grel", "hpf", "lev", "levt", "plos"}),
       {{"PRO TOOLKIT", 10},
        {"EVERYDAY", 4},
        {"PROBLEM ROOMS", 5},
        {"CREATIVE", 3},
        {"VOCAL TYPES", 5},
        {"SITUATIONS", 5},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"STUDIO CLEAN", 11},
        {"BEDROOM RESCUE", 11},
        {"PODCAST VOICE", 11},
        {"LIVE MIC TIDY", 11},
        {"BREATHY SINGER", 11},
        {"RAP BOOTH", 11},
        {"HUM KILLER", 11},
        {"CLICK & POP FIX", 11},
        {"AD-LIB GATE", 11},
        {"GENTLE LEVELER", 11}},
       {"Room Tamer", "Breath Tamer"}},
      {"EQ",
       [] {
         // Five stems over 12 bands give 60 ids, and the loop below adds three dynamic controls
         // for each of seven bands, 21 more, for 81 in all.
         auto v = ids({}, {{"f", 12}, {"g", 12}, {"on", 12}, {"q", 12}, {"t", 12}});
         // The bands whose dynamic controls the presets may write. cuts_between goes through the
         // same seven numbers, so the two lists must change together.
         for (int n : {3, 4, 5, 7, 9, 10, 11})
           for (const char* stem : {"drng_", "dthr_", "dyn_"}) v.push_back(stem + std::to_string(n));
         return v;
       }(),
       {{"DYNAMIC EQ", 8},
        {"PRO TOOLKIT", 10},
        {"FIXES", 7},
        {"SHAPES", 5},
        {"GENRES", 7},
        {"SURGICAL", 4},
        {"CATALOGUE · EQ & FILTERING (1000 EFFECTS)", 30},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"POP POLISH", 11},
        {"WARM R&B CURVE", 11},
        {"TRAP BRIGHT", 11},
        {"RADIO FORWARD", 11},
        {"PHONE LINE BAND", 11},
        {"MUD REMOVER", 11},
        {"AIR LIFT", 11},
        {"NASAL HONK FIX", 11},
        {"HARSH TAMER", 11},
        {"DEEP VOCAL BODY", 11}},
       {"Proximity Fix", "Mud Cut", "Tame Sibilance", "Smile Curve"}},
      {"DYNAMICS",
       ids({"atk",    "atk2",   "c2_on",   "c2kind", "ckind",  "deess",  "deess2", "dmix", "ds_on", "dsfreq", "dsfreq2",
            "dsmix",  "knee",   "knee2",   "mb_on",  "mbatk",  "mbdep",  "mbg1",   "mbg2", "mbg3",  "mbr1",   "mbr2",
            "mbr3",   "mbrel",  "mbt1",    "mbt2",   "mbt3",   "mbup",   "mbxh",   "mbxl", "mkup",  "mkup2",  "ratio",
            "ratio2", "rdgain", "rdmode",  "rdrng",  "rdspd",  "rdtgt",  "rel",    "rel2", "schpf", "sm_amt", "sm_hi",
            "sm_lo",  "sm_mid", "sm_mode", "sm_on",  "sm_xhi", "sm_xlo", "thr",    "thr2"}),
       {{"NEW · GLUE", 10},
        {"NEW · PEAK", 10},
        {"NEW · FEEDBACK", 10},
        {"NEW · DIODE", 10},
        {"NEW · UPWARD", 10},
        {"NEW · RIDER: PHRASE", 17},
        {"NEW · RIDER: WORDS", 17},
        {"NEW · RIDER: LOUDNESS", 17},
        {"NEW · SMOOTH (RESONANCE TAMER)", 22},
        {"TWO-BAND DE-ESS & SERIAL DETAIL", 16},
        {"MODES, KNEE & OTT", 12},
        {"PRO TOOLKIT", 10},
        {"EVERYDAY", 4},
        {"HEAVY", 3},
        {"SPECIAL", 3},
        {"GENRES", 6},
        {"CHARACTER", 5},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"SMOOTH OPTO LEAD", 11},
        {"FET PUNCH", 11},
        {"VCA CONTROL", 11},
        {"VARI-MU LEAD GLUE", 11},
        {"CLEAN TRANSPARENT", 11},
        {"RAP UPFRONT", 11},
        {"SERIAL OPTO + FET", 11},
        {"MULTIBAND SMOOTH", 11},
        {"VOCAL RIDER", 11},
        {"BROADCAST LOUD", 11}},
       {"Gentle Leveling", "Brickwall Vocal"}},
      {"TUNE",
       ids({"amt", "formant", "human", "nasal", "octdn", "octdnf", "octup", "octupf", "shift", "speed", "throat",
            "tmix", "trans", "vibd", "vibdl", "vibr"}),
       {{"OCTAVE LAYERS & CHARACTER", 11},
        {"PRO TOOLKIT", 10},
        {"NATURAL", 4},
        {"HARD", 3},
        {"VOICE CHARACTER", 4},
        {"GENRES", 5},
        {"SPECIAL FX", 4},
        {"CATALOGUE · PITCH & TUNING (1000 EFFECTS)", 48},
        {"CATALOGUE · FORMANT & CHARACTER VOICES (1000 EFFECTS)", 60},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"NATURAL POP TUNE", 11},
        {"HARD ROBOT TUNE", 11},
        {"MELODIC GLIDE RAP", 11},
        {"R&B SMOOTH", 11},
        {"ROBOT LOCK", 11},
        {"CHOIR BOY LIFT", 11},
        {"DARK VILLAIN", 11},
        {"CHIPMUNK UP", 11},
        {"CLASSIC VIBRATO SINGER", 11},
        {"OCTAVE MONSTER", 11}},
       {}},
      {"IMAGER",
       ids({"apd", "apdiv", "apr", "apsync", "haas", "imix", "msair", "mslc", "mspres", "spread", "whigh", "wlow",
            "wmid", "xhigh", "xlow"}),
       {{"CROSSOVERS & SYNCED AUTO-PAN", 6},
        {"PRO TOOLKIT", 10},
        {"WIDTH", 4},
        {"SPECIAL", 4},
        {"GENRES", 5},
        {"MOVEMENT", 4},
        {"TONE IN STEREO", 4},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"WIDE POP", 11},
        {"MONO-SAFE WIDE", 11},
        {"HAAS WIDTH", 11},
        {"AIR SIDES", 11},
        {"FOCUSED CENTER", 11},
        {"AUTO-PAN SLOW", 11},
        {"AUTO-PAN SYNCED", 11},
        {"BIG SPREAD", 11},
        {"NARROW LO-FI", 11},
        {"THREE-BAND SCULPT", 11}},
       {"Wide Chorus"}},
  };
  return all;
}

// Tells a control the preset writes from one it leaves alone, which at() hides by falling back to
// the default. Tests that count written switches or demand explicit values need this difference.
std::optional<float> value_of(const SectionPresetDef& p, std::string_view id) {
  for (const auto& [k, v] : p.values)
    if (k == id) return v;
  return std::nullopt;
}

// The parameter set the presets are applied to, for ranges and kinds.
const kavo::params::VocalParams& param_set() {
  static const kavo::params::VocalParams set(false, std::nullopt);
  return set;
}

// A second, writable set for trying values. It keeps the last value written for as long as the
// program runs, so a caller must set a control before reading it.
kavo::params::VocalParams& probe_set() {
  static kavo::params::VocalParams set(false, std::nullopt);
  return set;
}

// Compares whole lists of title and size, so a missing, extra, renamed, resized or reordered group
// fails, and the output shows both lists.
TEST(SectionPresetsA, GroupTitlesAndSizesInOrder) {
  for (const SectionCase& c : cases()) {
    const auto& lib = factory_section_presets(c.section);
    Groups got;
    for (const auto& g : lib) got.emplace_back(g.title, g.presets.size());
    EXPECT_EQ(got, c.groups) << c.section;
  }
}

// Checks each written value in turn: named once, known to the section, known to the parameter set,
// finite, in range, on the control's step and right for its kind.
TEST(SectionPresetsA, EveryValueIsAControlOfTheSectionWithinItsRange) {
  for (const SectionCase& c : cases()) {
    for (const auto& g : factory_section_presets(c.section)) {
      for (const auto& p : g.presets) {
        const std::string where = c.section + " / " + g.title + " / " + p.name;
        EXPECT_FALSE(p.values.empty()) << where;
        std::set<std::string> seen;
        for (const auto& [id, v] : p.values) {
          // insert() reports false for an id already seen in this preset. A second entry would
          // otherwise go unnoticed, as value_of() returns the first match.
          EXPECT_TRUE(seen.insert(id).second) << where << ": " << id << " named twice";
          EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), id), c.ids.end()) << where << ": " << id;
          const ctclap::Param* param = param_set().find(id);
          // An ASSERT, because param is read through just below; an unknown id ends the whole test
          // here instead of crashing it.
          ASSERT_NE(param, nullptr) << where << ": " << id;
          // Values are written in plain units, so the host's limits are converted first. The
          // smaller and larger of the two are then taken, which keeps the check right even if a
          // control's plain value falls as its host value rises.
          const double a = param->host_to_plain(param->host_min());
          const double b = param->host_to_plain(param->host_max());
          EXPECT_TRUE(std::isfinite(v)) << where << ": " << id;
          EXPECT_GE(v, std::min(a, b)) << where << ": " << id;
          EXPECT_LE(v, std::max(a, b)) << where << ": " << id;
          // A value off the control's step would be moved when applied: the preset would
          // not sound, or read back, as written.
          ctclap::Param* probe = probe_set().find(id);
          // Each value overwrites the one before, so nothing has to be reset between presets.
          // plain() then gives back what the control really settled on.
          probe->set_plain(v);
          EXPECT_NEAR(probe->plain(), v, 1e-3) << where << ": " << id << " is off the control's step";
          // Controls that are not Float take whole numbers, so a value such as 2.5 fails here
          // whatever the range allows.
          if (param->kind() != ctclap::ParamKind::Float) { EXPECT_EQ(v, std::round(v)) << where << ": " << id; }
          // Switches are set to what the preset switches on; only the second compressor
          // is also written off, by the presets that must not stack it.
          if (param->kind() == ctclap::ParamKind::Bool && id != "c2_on") { EXPECT_EQ(v, 1.0f) << where << ": " << id; }
        }
      }
    }
  }
}

// Finds the names that occur more than once in a section and compares them with the case's
// `shared` set.
TEST(SectionPresetsA, NamesAreUniqueButForTheSharedOnes) {
  for (const SectionCase& c : cases()) {
    // Keeps one title per occurrence, in a vector and not a set, so a name used twice inside one
    // group shows up as two equal titles and fails the comparison below.
    std::map<std::string, std::vector<std::string>> groups_of;
    for (const auto& g : factory_section_presets(c.section))
      for (const auto& p : g.presets) groups_of[p.name].push_back(g.title);
    std::set<std::string> shared;
    for (const auto& [name, groups] : groups_of) {
      if (groups.size() == 1) continue;
      shared.insert(name);
      EXPECT_EQ(groups.size(), 2u) << c.section << ": " << name;
      if (groups.size() == 2) { EXPECT_NE(groups[0], groups[1]) << c.section << ": " << name; }
    }
    // The sets must be equal, so this fails both when a new name is shared and when a listed name
    // stops being shared.
    EXPECT_EQ(shared, c.shared) << c.section;
  }
}

// Ties the three genre groups to the genre lists by position: preset i must begin with the name of
// genre i. Inserting a genre in the middle of a list shifts the expected name of each preset after
// it.
TEST(SectionPresetsA, GenreGroupsFollowTheGenreList) {
  using kavo::section_presets::GenreTraits;
  const std::pair<std::string, std::span<const GenreTraits>> lists[] = {
      {"ROCK, METAL & PUNK", kavo::section_presets::genres_rock_metal()},
      {"K-POP & K-TRAP", kavo::section_presets::genres_kpop()},
      {"GENRES A-Z", kavo::section_presets::genres_a_z()},
  };
  for (const SectionCase& c : cases()) {
    for (const auto& g : factory_section_presets(c.section)) {
      for (const auto& [title, genres] : lists) {
        // Groups with other titles are passed over. That a genre group is there at all is checked
        // by the titles and sizes test.
        if (g.title != title) continue;
        // The loop below indexes both lists by the same i, so the test must stop here if their
        // lengths differ.
        ASSERT_EQ(g.presets.size(), genres.size()) << c.section << " / " << title;
        // Only the start of the name is compared, so a preset may add words after the genre's
        // name.
        for (std::size_t i = 0; i < genres.size(); ++i)
          EXPECT_TRUE(g.presets[i].name.starts_with(genres[i].name)) << c.section << " / " << g.presets[i].name;
      }
    }
  }
}

// ---- the promise of every family of eleven ------------------------------------------

using Promise = std::function<bool(const SectionPresetDef&)>;

// The value the preset leaves the control at: its own, else the control's default.
float at(const SectionPresetDef& p, std::string_view id) {
  // A written value wins even when it is 0, because the test is on the optional and not on the
  // number.
  if (auto v = value_of(p, id)) return *v;
  const ctclap::Param* param = param_set().find(id);
  // NAN for an unknown id makes comparisons such as <=, >= and == false, so a misspelt id in a
  // promise makes a plain range check fail instead of passing by chance.
  return param != nullptr ? static_cast<float>(param->default_plain()) : NAN;
}

// EQ bands as the preset leaves them.
std::string band(const char* stem, int n) { return std::string(stem) + "_" + std::to_string(n); }
// Asks whether one single band meets the whole condition, so type, frequency and gain must match
// together. Bands that are not switched on are skipped, and settings the preset does not write are
// read as their defaults.
bool any_band(const SectionPresetDef& p, const std::function<bool(float t, float f, float g)>& pred) {
  for (int n = 1; n <= 12; ++n)
    if (at(p, band("on", n)) == 1 && pred(at(p, band("t", n)), at(p, band("f", n)), at(p, band("g", n)))) return true;
  return false;
}
// The numbers the t_ controls use for the band types, kept as floats because at() returns float.
constexpr float kBell = 0, kLowShelf = 1, kHighShelf = 2, kLowCut = 3, kHighCut = 4;
// A cut in the band lo..hi Hz: a bell cut there, or a dynamic band there that pulls down.
bool cuts_between(const SectionPresetDef& p, float lo, float hi, float depth) {
  // Depth is negative, so g <= depth asks for a cut at least that deep: with -2, a band at -3 dB
  // counts and one at -1 dB does not. Both ends of the frequency range are included.
  if (any_band(p, [&](float t, float f, float g) { return t == kBell && f >= lo && f <= hi && g <= depth; }))
    return true;
  // The second way to qualify looks at the bands with dynamic controls. Depth plays no part here:
  // dyn at 1, a drng below zero and a frequency in the range are enough.
  for (int n : {3, 4, 5, 7, 9, 10, 11}) {
    const float f = at(p, band("f", n));
    if (at(p, band("dyn", n)) == 1 && at(p, band("drng", n)) < 0 && f >= lo && f <= hi) return true;
  }
  return false;
}
// The gain is a minimum, so a curve that satisfies TRAP BRIGHT with 4 dB would also satisfy the 2
// dB asked by AIR LIFT. WARM R&B CURVE uses the negated form to keep such a lift out.
bool lifts_air(const SectionPresetDef& p, float db) {
  return any_band(p, [&](float t, float f, float g) { return t == kHighShelf && f >= 8000 && g >= db; });
}
// Either a low shelf or a bell counts, as long as it sits at 250 Hz or lower. A bell boost at 300
// Hz does not.
bool lifts_lows(const SectionPresetDef& p, float db) {
  return any_band(p, [&](float t, float f, float g) { return (t == kLowShelf || t == kBell) && f <= 250 && g >= db; });
}
// The frequency is a lower limit: with hz at 100 a low cut at 120 passes and one at 80 does not.
// Gain is ignored for this type.
bool low_cut_at_least(const SectionPresetDef& p, float hz) {
  return any_band(p, [&](float t, float f, float) { return t == kLowCut && f >= hz; });
}

// Pairs a group with a condition that each of its presets must meet. Section and group are matched
// as exact text, including any signs in the title.
struct FamilyCase {
  std::string section;
  std::string group;
  Promise promise;
};

// The conditions read values through at(), so their limits are in plain units and a control the
// preset leaves out is judged by its default. A changed default can therefore break a promise
// although no preset changed.
const std::vector<FamilyCase>& families() {
  static const std::vector<FamilyCase> all = {
      // CLEANUP
      {"CLEANUP", "STUDIO CLEAN", [](auto& p) { return at(p, "hpf") <= 120 && at(p, "gate") <= -60; }},
      {"CLEANUP", "BEDROOM RESCUE", [](auto& p) { return at(p, "hpf") >= 100 && at(p, "gate") >= -60; }},
      {"CLEANUP", "PODCAST VOICE", [](auto& p) { return at(p, "lev") >= 40 && at(p, "plos") >= 45; }},
      {"CLEANUP", "LIVE MIC TIDY", [](auto& p) { return at(p, "gate") >= -52 && at(p, "hpf") >= 110; }},
      {"CLEANUP", "BREATHY SINGER", [](auto& p) { return at(p, "breath") <= 20 && at(p, "gate") <= -68; }},
      {"CLEANUP", "RAP BOOTH", [](auto& p) { return at(p, "gate") >= -56 && at(p, "plos") >= 55; }},
      {"CLEANUP", "HUM KILLER", [](auto& p) { return at(p, "dehum") >= 1; }},
      {"CLEANUP", "CLICK & POP FIX", [](auto& p) { return at(p, "declick") >= 50 && at(p, "plos") >= 50; }},
      {"CLEANUP", "AD-LIB GATE", [](auto& p) { return at(p, "gate") >= -50 && at(p, "grange") >= 30; }},
      {"CLEANUP", "GENTLE LEVELER",
       [](auto& p) { return at(p, "lev") >= 20 && at(p, "lev") <= 60 && at(p, "gate") <= -80; }},
      // EQ
      {"EQ", "POP POLISH", [](auto& p) { return lifts_air(p, 2) && low_cut_at_least(p, 60); }},
      {"EQ", "WARM R&B CURVE", [](auto& p) { return lifts_lows(p, 1.5f) && !lifts_air(p, 2); }},
      {"EQ", "TRAP BRIGHT", [](auto& p) { return lifts_air(p, 4) && low_cut_at_least(p, 100); }},
      {"EQ", "RADIO FORWARD",
       [](auto& p) {
         // A boost of 2 dB or more from a bell between 2000 and 5000 Hz. A shelf that lifts the
         // same region does not count.
         return any_band(p, [](float t, float f, float g) { return t == kBell && f >= 2000 && f <= 5000 && g >= 2; });
       }},
      {"EQ", "PHONE LINE BAND",
       [](auto& p) {
         // Both edges are needed, on two different bands since one band has one type. At its
         // widest the passage left open runs from 300 to 4000 Hz.
         return low_cut_at_least(p, 300) &&
                any_band(p, [](float t, float f, float) { return t == kHighCut && f <= 4000; });
       }},
      {"EQ", "MUD REMOVER", [](auto& p) { return cuts_between(p, 200, 400, -2); }},
      {"EQ", "AIR LIFT", [](auto& p) { return lifts_air(p, 2); }},
      {"EQ", "NASAL HONK FIX", [](auto& p) { return cuts_between(p, 700, 1500, -2); }},
      {"EQ", "HARSH TAMER", [](auto& p) { return cuts_between(p, 2000, 5000, -1.5f); }},
      {"EQ", "DEEP VOCAL BODY", [](auto& p) { return lifts_lows(p, 2); }},
      // DYNAMICS (compressor types: 0 VCA, 1 FET, 2 Opto, 3 Clean, 4 Vari-Mu, 6 Peak)
      {"DYNAMICS", "SMOOTH OPTO LEAD", [](auto& p) { return at(p, "ckind") == 2 && at(p, "ratio") <= 4; }},
      {"DYNAMICS", "FET PUNCH", [](auto& p) { return at(p, "ckind") == 1 && at(p, "atk") <= 5; }},
      {"DYNAMICS", "VCA CONTROL", [](auto& p) { return at(p, "ckind") == 0; }},
      {"DYNAMICS", "VARI-MU LEAD GLUE",
       [](auto& p) { return at(p, "ckind") == 4 && at(p, "ratio") <= 3 && at(p, "atk") >= 10; }},
      {"DYNAMICS", "CLEAN TRANSPARENT",
       [](auto& p) { return at(p, "ckind") == 3 && at(p, "ratio") <= 3 && at(p, "knee") >= 6; }},
      {"DYNAMICS", "RAP UPFRONT",
       [](auto& p) { return at(p, "ratio") >= 4 && at(p, "atk") <= 8 && at(p, "c2_on") == 1; }},
      {"DYNAMICS", "SERIAL OPTO + FET",
       [](auto& p) {
         // Accepts the two compressors in either order, Opto then FET (2, 1) or FET then Opto (1,
         // 2). Two of the same type fail, and so does a pair with the second compressor off.
         const float a = at(p, "ckind"), b = at(p, "c2kind");
         return at(p, "c2_on") == 1 && ((a == 2 && b == 1) || (a == 1 && b == 2));
       }},
      {"DYNAMICS", "MULTIBAND SMOOTH", [](auto& p) { return at(p, "mb_on") == 1; }},
      {"DYNAMICS", "VOCAL RIDER", [](auto& p) { return at(p, "rdmode") >= 1; }},
      {"DYNAMICS", "BROADCAST LOUD",
       [](auto& p) { return at(p, "c2_on") == 1 && at(p, "ratio") >= 3 && at(p, "mkup") >= 5; }},
      // TUNE (retune speed 100 is the instant snap)
      {"TUNE", "OCTAVE LAYERS & CHARACTER", [](auto& p) { return at(p, "octdn") >= 20 || at(p, "octup") >= 20; }},
      {"TUNE", "NATURAL POP TUNE",
       [](auto& p) { return at(p, "speed") >= 40 && at(p, "speed") <= 80 && at(p, "human") >= 10; }},
      {"TUNE", "HARD ROBOT TUNE",
       [](auto& p) { return at(p, "speed") >= 95 && at(p, "amt") >= 90 && at(p, "human") <= 5; }},
      {"TUNE", "MELODIC GLIDE RAP",
       [](auto& p) { return at(p, "speed") >= 75 && at(p, "speed") <= 95 && at(p, "trans") >= 40; }},
      {"TUNE", "R&B SMOOTH", [](auto& p) { return at(p, "speed") <= 80 && at(p, "trans") >= 30; }},
      {"TUNE", "ROBOT LOCK",
       [](auto& p) { return at(p, "speed") == 100 && at(p, "amt") == 100 && at(p, "human") == 0; }},
      {"TUNE", "CHOIR BOY LIFT", [](auto& p) { return at(p, "formant") >= 1.5f && at(p, "throat") <= 0; }},
      {"TUNE", "DARK VILLAIN",
       [](auto& p) { return at(p, "formant") <= -2 && (at(p, "shift") < 0 || at(p, "octdn") >= 30); }},
      {"TUNE", "CHIPMUNK UP", [](auto& p) { return at(p, "shift") >= 5 && at(p, "formant") >= 2; }},
      {"TUNE", "CLASSIC VIBRATO SINGER",
       [](auto& p) { return at(p, "vibd") >= 15 && at(p, "vibr") >= 4 && at(p, "vibr") <= 7; }},
      {"TUNE", "OCTAVE MONSTER", [](auto& p) { return at(p, "octdn") >= 40; }},
      // IMAGER (widths in percent of the source)
      {"IMAGER", "WIDE POP", [](auto& p) { return at(p, "whigh") >= 130 && at(p, "wlow") <= 100; }},
      {"IMAGER", "MONO-SAFE WIDE",
       [](auto& p) { return at(p, "wlow") <= 60 && (at(p, "wmid") >= 110 || at(p, "whigh") >= 120); }},
      {"IMAGER", "HAAS WIDTH", [](auto& p) { return at(p, "haas") >= 5; }},
      {"IMAGER", "AIR SIDES", [](auto& p) { return at(p, "msair") >= 2; }},
      {"IMAGER", "FOCUSED CENTER", [](auto& p) { return at(p, "wmid") <= 90 && at(p, "whigh") <= 100; }},
      {"IMAGER", "AUTO-PAN SLOW",
       [](auto& p) { return at(p, "apd") > 0 && at(p, "apsync") == 0 && at(p, "apr") <= 0.5f; }},
      {"IMAGER", "AUTO-PAN SYNCED", [](auto& p) { return at(p, "apd") > 0 && at(p, "apsync") == 1; }},
      {"IMAGER", "BIG SPREAD", [](auto& p) { return at(p, "spread") >= 40; }},
      {"IMAGER", "NARROW LO-FI", [](auto& p) { return at(p, "wmid") <= 70 && at(p, "whigh") <= 80; }},
      {"IMAGER", "THREE-BAND SCULPT",
       [](auto& p) {
         // Uses value_of() instead of at(), so the preset has to write all five controls itself:
         // three widths and two crossovers. One left at its default fails even if that default
         // would suit.
         for (const char* id : {"wlow", "wmid", "whigh", "xlow", "xhigh"})
           if (!value_of(p, id)) return false;
         return true;
       }},
  };
  return all;
}

TEST(SectionPresetsA, EveryFamilyKeepsItsPromise) {
  for (const FamilyCase& f : families()) {
    // Without this flag a renamed or missing group would simply match nothing, and its promise
    // would pass without having looked at a single preset.
    bool found = false;
    for (const auto& g : factory_section_presets(f.section)) {
      if (g.title != f.group) continue;
      found = true;
      // The promise is asked of each preset in the group, and a failure names the preset without
      // stopping the rest.
      for (const auto& p : g.presets) EXPECT_TRUE(f.promise(p)) << f.section << " / " << f.group << " / " << p.name;
    }
    EXPECT_TRUE(found) << f.section << " / " << f.group;
  }
}

}  // namespace

namespace {

// The second compressor is written off by 42 presets that must not stack it and on by 73
// that are built on two stages; every other preset leaves it alone.
TEST(SectionPresetsA, SecondCompressorSwitch) {
  // Counts what presets write, not what they end up with, so value_of() is used; at() would count
  // the default for the silent ones too. 42 + 73 = 115 of the 362 DYNAMICS presets write the
  // switch, which leaves 247 that do not.
  int off = 0, on = 0;
  for (const auto& g : factory_section_presets("DYNAMICS"))
    for (const auto& p : g.presets)
      if (auto v = value_of(p, "c2_on")) (*v == 0 ? off : on) += 1;
  // The library test finds the same two figures across all 13 of its sections, so together they
  // show that no other section there writes c2_on.
  EXPECT_EQ(off, 42);
  EXPECT_EQ(on, 73);
}

// Each rider group and the smoothing group stay on their own controls, in their mode.
TEST(SectionPresetsA, RiderAndSmoothGroupsUseTheirControls) {
  // The numbers are the rdmode each rider group must use, 3, 4 or 5. Mode alone would let a preset
  // also touch the compressor, so the ids are checked as well.
  const std::pair<std::string, std::function<bool(const SectionPresetDef&)>> groups[] = {
      {"NEW · RIDER: PHRASE", [](auto& p) { return at(p, "rdmode") == 3; }},
      {"NEW · RIDER: WORDS", [](auto& p) { return at(p, "rdmode") == 4; }},
      {"NEW · RIDER: LOUDNESS", [](auto& p) { return at(p, "rdmode") == 5; }},
      {"NEW · SMOOTH (RESONANCE TAMER)", [](auto& p) { return at(p, "sm_on") == 1; }},
  };
  for (const auto& [title, promise] : groups)
    for (const auto& g : factory_section_presets("DYNAMICS"))
      if (g.title == title)
        for (const auto& p : g.presets) {
          EXPECT_TRUE(promise(p)) << title << " / " << p.name;
          // The title decides the prefix: with RIDER in it the ids must start with "rd", otherwise
          // with "sm_". So rdtgt passes in a rider group, while thr or c2_on fails in any of the
          // four.
          const std::string prefix = title.find("RIDER") != std::string::npos ? "rd" : "sm_";
          for (const auto& [id, v] : p.values)
            EXPECT_TRUE(id.starts_with(prefix)) << title << " / " << p.name << ": " << id;
        }
}

}  // namespace
