// The TONE, FX and RACK tables of the section preset library: their groups, that every value
// is one a singer's session can hold, the names, and that each family of eleven and each
// themed rack group sounds like its title.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/params/ids.h"
#include "kavo/params/param_set.h"

namespace kavo::section_presets {
namespace {

using GroupCounts = std::vector<std::pair<std::string_view, std::size_t>>;

// The map is built on the first call and kept for the rest of the run, so the returned reference
// stays good and tests can hold on to it.
const std::map<std::string, params::ParamDesc>& descs_by_id() {
  static const std::map<std::string, params::ParamDesc> m = [] {
    std::map<std::string, params::ParamDesc> out;
    const auto rows = params::own_rows();
    const auto descs = params::own_descs(std::nullopt);
    // Rows and descriptions are two lists matched by index, and the loop stops at the shorter one.
    // A row with no description gets no entry, so looking it up fails instead of yielding made-up
    // limits. If two rows shared an id, emplace would keep the first.
    for (std::size_t i = 0; i < rows.size() && i < descs.size(); ++i)
      if (descs[i]) out.emplace(rows[i].id, *descs[i]);
    return out;
  }();
  return m;
}

// Numbering starts at 1 and the stem brings its own underscore: "rka_" with a count of 6 gives
// rka_1 to rka_6.
std::set<std::string> with_numbers(std::initializer_list<std::string_view> stems, int count) {
  std::set<std::string> out;
  for (std::string_view s : stems)
    for (int n = 1; n <= count; ++n) out.insert(std::string(s) + std::to_string(n));
  return out;
}

// What one section of the library is expected to hold. The tests walk these cases and compare the
// real library against them.
struct SectionCase {
  std::string_view section;
  // Titles with their preset counts, compared by position, so moving a group fails just as
  // renaming it does.
  GroupCounts groups;
  // The identifiers a preset of this section may set. It is a permitted list: an identifier here
  // that no preset uses fails nothing.
  std::set<std::string> ids;
  std::size_t shared_names;  // names standing in two groups
};

// The expected tables are written out by hand and not derived from the library, so adding,
// removing or moving a preset or a group there needs the matching edit here.
std::vector<SectionCase> section_cases() {
  // Four identifiers belong to the rack as a whole; the ten stems below exist once per slot, which
  // makes 4 + 10 * 6 = 64 permitted identifiers.
  std::set<std::string> rack{"pnrk", "rk_on", "rkmix", "wdrk"};
  rack.merge(with_numbers({"rka_", "rkb_", "rkc_", "rkd_", "rke_", "rkf_", "rkg_", "rkk_", "rkm_", "rko_"}, 6));
  return {
      {"TONE",
       {{"NEW · DIODE", 9},
        {"NEW · OVERDRIVE", 9},
        {"NEW · FUZZ", 9},
        {"NEW · TRIODE", 9},
        {"NEW · HARD CLIP", 9},
        {"NEW · DESK", 9},
        {"BLENDED SATURATION (A + B)", 6},
        {"PRO TOOLKIT", 10},
        {"CLEAN", 3},
        {"WARM", 4},
        {"GRIT", 3},
        {"GENRES", 5},
        {"VINTAGE & COLOR", 5},
        {"CATALOGUE · SATURATION (1000 EFFECTS)", 18},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"WARM GLOW", 11},
        {"TAPE SILK", 11},
        {"TUBE EDGE", 11},
        {"TRANSISTOR GRIT", 11},
        {"CONSOLE WEIGHT", 11},
        {"EXCITER SPARKLE", 11},
        {"THICK & DARK TONE", 11},
        {"BRIGHT POP", 11},
        {"BLENDED WARMTH", 11},
        {"LO-MID CUT CLARITY", 11}},
       {"air", "drive", "emix", "exc", "excf", "low", "pres", "satbl", "satk", "satk2", "tilt"},
       2},
      {"FX",
       {{"BLENDED DISTORTION (A + B) & SYNCED MOTION", 11},
        {"PLACED LEFT / RIGHT / WIDE", 3},
        {"PRO TOOLKIT", 10},
        {"MOVEMENT", 5},
        {"DIRT", 5},
        {"GENRES", 5},
        {"CREATIVE", 5},
        {"CATALOGUE · DISTORTION (1000 EFFECTS)", 42},
        {"CATALOGUE · MODULATION (1000 EFFECTS)", 18},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"TUBE CRUNCH", 11},
        {"TAPE GRIT", 11},
        {"RAGE CLIPPER", 11},
        {"FUZZ BOX", 11},
        {"CRUSHED BITS", 11},
        {"AMP CAB VOCAL", 11},
        {"LUSH CHORUS", 11},
        {"80S ENSEMBLE", 11},
        {"PHASE SWEEP", 11},
        {"LO-FI RADIO", 11}},
       {"cho",      "chodep",   "chodiv",    "chorate", "chosync", "dist",    "distbl",  "distdrv",
        "disttone", "disttype", "disttype2", "ens",     "ensdep",  "ensdiv",  "ensrate", "enssync",
        "fmix",     "lofi",     "pha",       "phadiv",  "pharate", "phasync", "pnfx",    "wdfx"},
       0},
      {"RACK",
       {{"SIX-CONTROL CHAINS (v0.44)", 3},
        {"TRIPLET & 1/64 MOTION", 14},
        {"PLACED LEFT / RIGHT / WIDE", 3},
        {"MULTI-TOOL: DYNAMICS & MODULATION", 12},
        {"SIDECHAIN", 6},
        {"SIX-SLOT CHAINS", 8},
        {"RHYTHMIC", 4},
        {"SOUND DESIGN", 5},
        {"FILTERS", 4},
        {"PITCH & SPACE", 6},
        {"MULTI-EFFECT CHAINS", 10},
        {"GRIT & GLITCH", 7},
        {"GRANULAR TIMING", 4},
        {"ROCK CHAINS", 8},
        {"METAL CHAINS", 8},
        {"PUNK CHAINS", 6},
        {"K-POP CHAINS", 6},
        {"K-TRAP CHAINS", 6},
        {"TRAP CHAINS", 60},
        {"DRILL CHAINS", 67},
        {"R&B CHAINS", 55},
        {"POP CHAINS", 62},
        {"AFROBEATS CHAINS", 73},
        {"RAGE CHAINS", 68},
        {"LO-FI CHAINS", 49},
        {"GOSPEL CHAINS", 70},
        {"HYPERPOP CHAINS", 63},
        {"REGGAETON CHAINS", 60},
        {"INDIE CHAINS", 69},
        {"EDM CHAINS", 64},
        {"CINEMATIC CHAINS", 54},
        {"PHONK CHAINS", 64},
        {"NEO-SOUL CHAINS", 57},
        {"AD-LIB CHAINS", 65}},
       rack,
       0},
  };
}

TEST(SectionPresetsToneFxRack, GroupsInOrderWithTheirCounts) {
  for (const SectionCase& c : section_cases()) {
    const SectionLibrary& lib = factory_section_presets(c.section);
    // The sizes must agree before the loop indexes both lists with the same i. A mismatch ends the
    // test, so the sections after it are not compared in that run.
    ASSERT_EQ(lib.size(), c.groups.size()) << c.section;
    for (std::size_t i = 0; i < lib.size(); ++i) {
      EXPECT_EQ(lib[i].title, c.groups[i].first) << c.section << " group " << i;
      EXPECT_EQ(lib[i].presets.size(), c.groups[i].second) << c.section << " " << lib[i].title;
    }
  }
}

// Every value names a listed identifier of its section, lies in the parameter's range, is
// whole where the parameter is a choice, and a switch is only ever switched on.
TEST(SectionPresetsToneFxRack, ValuesAreListedIdentifiersInRange) {
  const auto& descs = descs_by_id();
  for (const SectionCase& c : section_cases())
    for (const SectionPresetGroup& g : factory_section_presets(c.section))
      for (const SectionPresetDef& p : g.presets) {
        // A preset without values would slip through the loop below with nothing to check, so it
        // is caught here.
        EXPECT_FALSE(p.values.empty()) << p.name;
        // The values are a list of pairs, not a map, so the same identifier could stand in it
        // twice; the second insert then returns false.
        std::set<std::string> seen;
        for (const auto& [id, v] : p.values) {
          const std::string where = std::string(c.section) + " \"" + p.name + "\" " + id;
          EXPECT_TRUE(c.ids.contains(id)) << where;
          EXPECT_TRUE(seen.insert(id).second) << where << " set twice";
          const auto d = descs.find(id);
          // This must be fatal, because the lines below read the range and kind through the
          // iterator.
          ASSERT_NE(d, descs.end()) << where;
          ASSERT_TRUE(std::isfinite(v)) << where;
          EXPECT_GE(v, d->second.range.min) << where;
          EXPECT_LE(v, d->second.range.max) << where;
          // Choices and switches alike must be whole: 3 passes, while 2.5 rounds to 3 and fails.
          if (d->second.kind != params::ParamKind::Float) { EXPECT_EQ(v, std::round(v)) << where; }
          if (d->second.kind == params::ParamKind::Bool) { EXPECT_EQ(v, 1.0f) << where; }
        }
      }
}

TEST(SectionPresetsToneFxRack, NamesAreUniqueButForTheSharedOnes) {
  for (const SectionCase& c : section_cases()) {
    // Counts the groups a name stands in, not the presets that carry it.
    std::map<std::string, int> groups_of;
    for (const SectionPresetGroup& g : factory_section_presets(c.section)) {
      std::set<std::string> in_group;
      for (const SectionPresetDef& p : g.presets) {
        EXPECT_FALSE(p.name.empty());
        EXPECT_TRUE(in_group.insert(p.name).second) << c.section << " " << g.title << " repeats " << p.name;
      }
      // Going through the set means a name repeated inside one group, already reported above,
      // still adds just one here.
      for (const std::string& n : in_group) ++groups_of[n];
    }
    std::size_t shared = 0;
    for (const auto& [name, n] : groups_of) {
      // Without this limit a name standing in three groups would pass as one shared name in the
      // count below.
      EXPECT_LE(n, 2) << c.section << " " << name;
      if (n > 1) ++shared;
    }
    // The count is exact in both directions: TONE must have two shared names, so making one of
    // them unique fails as surely as adding a third.
    EXPECT_EQ(shared, c.shared_names) << c.section;
  }
}

TEST(SectionPresetsToneFxRack, TellingRowsLeadTheirGroups) {
  using Values = std::vector<std::pair<std::string, float>>;
  const auto& tone = factory_section_presets("TONE")[0].presets[0];
  EXPECT_EQ(tone.name, "Diode Edge");
  // Both the order of the pairs and the exact numbers count, since whole vectors are compared.
  EXPECT_EQ(tone.values, (Values{{"satk", 6},
                                 {"drive", 25},
                                 {"tilt", 1},
                                 {"exc", 0},
                                 {"excf", 6000},
                                 {"emix", 100},
                                 {"low", 0},
                                 {"pres", 0},
                                 {"air", 0},
                                 {"satk2", 5},
                                 {"satbl", 0}}));
  const auto& fx = factory_section_presets("FX")[0].presets[0];
  EXPECT_EQ(fx.name, "Tape + Fuzz Grit");
  EXPECT_EQ(
      fx.values,
      (Values{{"dist", 30}, {"disttype", 1}, {"disttype2", 3}, {"distbl", 45}, {"distdrv", 50}, {"disttone", 6000}}));
  const auto& rack = factory_section_presets("RACK")[0].presets[0];
  EXPECT_EQ(rack.name, "Wide Ping-Pong Chorus");
  // Fatal, because indices 1 and 10 are read next.
  ASSERT_EQ(rack.values.size(), 17u);
  EXPECT_EQ(rack.values[1], (std::pair<std::string, float>{"rkk_1", 27}));
  EXPECT_EQ(rack.values[10], (std::pair<std::string, float>{"rka_2", 0.5556f}));
}

// One preset per genre of the shared list, in its order, so the same genre sits at the same
// place in every section.
TEST(SectionPresetsToneFxRack, GenreGroupsFollowTheSharedGenreList) {
  // Ties each group title to the genre list it follows. RACK is left out below because its table
  // has no groups with these titles.
  const std::vector<std::pair<std::string_view, std::span<const GenreTraits>>> lists{
      {"ROCK, METAL & PUNK", genres_rock_metal()}, {"K-POP & K-TRAP", genres_kpop()}, {"GENRES A-Z", genres_a_z()}};
  for (std::string_view section : {"TONE", "FX"})
    for (const auto& [title, genres] : lists)
      for (const SectionPresetGroup& g : factory_section_presets(section)) {
        if (g.title != title) continue;
        // Equal sizes make it valid to index presets and genres with the same i.
        ASSERT_EQ(g.presets.size(), genres.size()) << section << " " << title;
        // The space added after the genre makes the match end at a whole word: a genre named
        // "Rock" would not accept a preset named "Rockabilly Edge".
        for (std::size_t i = 0; i < genres.size(); ++i)
          EXPECT_TRUE(g.presets[i].name.starts_with(std::string(genres[i].name) + " "))
              << section << " " << title << " " << i << ": " << g.presets[i].name;
      }
}

// An empty result means the preset leaves the parameter alone, which is different from setting it
// to 0. slots_of relies on that difference to find where a chain ends.
std::optional<float> value_of(const SectionPresetDef& p, std::string_view id) {
  for (const auto& [k, v] : p.values)
    if (k == id) return v;
  return std::nullopt;
}

// Reads an identifier as the section would hold it after the preset: the preset's value,
// else the parameter's default.
float held(const SectionPresetDef& p, std::string_view id) {
  if (auto v = value_of(p, id)) return *v;
  // at() throws for an identifier without a description, so a mistyped id in a promise cannot
  // quietly read as 0.
  return descs_by_id().at(std::string(id)).def;
}

using Promise = std::function<bool(const SectionPresetDef&)>;

// A rule for one group, found by section and title; keeps must return true for every preset in
// that group.
struct PromiseCase {
  std::string_view section;
  std::string_view group;
  Promise keeps;
};

// Type numbers as the saturation and distortion lists hold them.
constexpr float kWarm = 0, kTape = 1, kTube = 2, kTransistor = 3, kConsole = 4, kSatOff = 5;
// Comparing these with == is sound because small whole numbers are exact in a float, and the range
// test requires choices to be whole.
constexpr float kDTube = 0, kDTape = 1, kDHardClip = 2, kDFuzz = 3, kDCrush = 4, kDAmpCab = 9, kDBitcrush = 10;

TEST(SectionPresetsToneFxRack, EveryFamilyOfElevenKeepsItsPromise) {
  // Builds a predicate that compares one parameter with a wanted value. The returned lambda owns a
  // copy of the id, so it does not depend on the text behind the argument.
  const auto is = [](std::string_view id, float want) {
    return [id = std::string(id), want](const SectionPresetDef& p) { return held(p, id) == want; };
  };
  // The right type is not enough: the amount must reach 20 too. Both are read through held, so a
  // preset that omits one is judged by the parameter's default.
  const auto dist_family = [](float type) {
    return [type](const SectionPresetDef& p) { return held(p, "disttype") == type && held(p, "dist") >= 20; };
  };
  const std::vector<PromiseCase> cases{
      {"TONE", "WARM GLOW", [&](const auto& p) { return is("satk", kWarm)(p) && held(p, "low") > 0; }},
      {"TONE", "TAPE SILK", is("satk", kTape)},
      {"TONE", "TUBE EDGE", [&](const auto& p) { return is("satk", kTube)(p) && held(p, "pres") > 0; }},
      {"TONE", "TRANSISTOR GRIT", [&](const auto& p) { return is("satk", kTransistor)(p) && held(p, "drive") >= 25; }},
      {"TONE", "CONSOLE WEIGHT", [&](const auto& p) { return is("satk", kConsole)(p) && held(p, "low") > 0; }},
      {"TONE", "EXCITER SPARKLE", [](const auto& p) { return held(p, "exc") >= 20; }},
      {"TONE", "THICK & DARK TONE", [](const auto& p) { return held(p, "tilt") < 0 && held(p, "low") > 0; }},
      {"TONE", "BRIGHT POP", [](const auto& p) { return held(p, "air") > 0 && held(p, "tilt") >= 0; }},
      {"TONE", "BLENDED WARMTH",
       [](const auto& p) {
         // A blend needs an amount above 0 and a second type that is neither off nor the same as
         // the first. The values of "Diode Edge" would fail at once: its satbl is 0 and its satk2
         // is 5, the off value.
         return held(p, "satbl") > 0 && held(p, "satk2") != kSatOff && held(p, "satk2") != held(p, "satk") &&
                held(p, "low") > 0;
       }},
      {"TONE", "LO-MID CUT CLARITY", [](const auto& p) { return held(p, "low") < 0; }},
      {"FX", "TUBE CRUNCH", dist_family(kDTube)},
      {"FX", "TAPE GRIT", dist_family(kDTape)},
      {"FX", "RAGE CLIPPER", [](const auto& p) { return held(p, "disttype") == kDHardClip && held(p, "dist") >= 35; }},
      {"FX", "FUZZ BOX", dist_family(kDFuzz)},
      {"FX", "CRUSHED BITS",
       [](const auto& p) {
         // Two types count as crushed here, 4 and 10, so dist_family with its single type does not
         // fit.
         const float t = held(p, "disttype");
         return (t == kDBitcrush || t == kDCrush) && held(p, "dist") >= 20;
       }},
      {"FX", "AMP CAB VOCAL", dist_family(kDAmpCab)},
      {"FX", "LUSH CHORUS", [](const auto& p) { return held(p, "cho") >= 30; }},
      {"FX", "80S ENSEMBLE", [](const auto& p) { return held(p, "ens") >= 30; }},
      {"FX", "PHASE SWEEP", [](const auto& p) { return held(p, "pha") >= 30; }},
      {"FX", "LO-FI RADIO",
       [](const auto& p) { return held(p, "lofi") >= 20 && held(p, "dist") > 0 && held(p, "disttone") <= 5000; }},
  };
  for (const PromiseCase& c : cases) {
    // The pointer is used after the search loop, which relies on the library outliving the call
    // that returned it.
    const SectionPresetGroup* group = nullptr;
    for (const SectionPresetGroup& g : factory_section_presets(c.section))
      if (g.title == c.group) group = &g;
    // A renamed group fails here instead of leaving its promise unchecked, and the pointer is
    // known to be set before it is followed.
    ASSERT_NE(group, nullptr) << c.group;
    for (const SectionPresetDef& p : group->presets) EXPECT_TRUE(c.keeps(p)) << c.group << ": " << p.name;
  }
}

// The rack as the presets fill it: slot n's kind and its six knobs.
struct Slot {
  int kind = 0;
  // Index 0 to 5 stands for the stems rka_ to rkf_, so knobs[2] is rkc_.
  float knobs[6]{};
};

// Returns the unbroken run of slots from slot 1. A preset that sets rkk_1, rkk_2 and rkk_4 yields
// two slots; the fourth is not in the result.
std::vector<Slot> slots_of(const SectionPresetDef& p) {
  std::vector<Slot> out;
  for (int n = 1; n <= 6; ++n) {
    // Asks for the preset's own value and not held, because a default kind would make an unset
    // slot look filled.
    const auto kind = value_of(p, "rkk_" + std::to_string(n));
    if (!kind) break;
    Slot s{static_cast<int>(*kind), {}};
    const char* knob[] = {"rka_", "rkb_", "rkc_", "rkd_", "rke_", "rkf_"};
    // Knobs the preset leaves out take their defaults, so a slot is judged by what the rack would
    // really hold.
    for (int k = 0; k < 6; ++k) s.knobs[k] = held(p, knob[k] + std::to_string(n));
    out.push_back(s);
  }
  return out;
}

// Kind numbers of the rack.
constexpr int kTapeStop = 8, kTranceGate = 9, kTransient = 10, kDualDelay = 15, kTremolo = 22, kStutter = 23,
              kSidechain = 24, kOtt = 25, kCompressor = 26;

// Every chain fills its slots from the first without gaps, with an effect in each, and never
// arrives with a Tape Stop stopped or a Stutter holding: the vocal would go silent or freeze.
TEST(SectionPresetsToneFxRack, RackChainsFillSlotsFromTheFirstAndNeverFreezeTheVocal) {
  for (const SectionPresetGroup& g : factory_section_presets("RACK"))
    for (const SectionPresetDef& p : g.presets) {
      const std::vector<Slot> slots = slots_of(p);
      EXPECT_FALSE(slots.empty()) << p.name;
      EXPECT_EQ(held(p, "rk_on"), 1.0f) << p.name;
      // This is how a gap shows up: with rkk_1, rkk_2 and rkk_4 set, slots has two entries, and
      // the 4 taken from "rkk_4" exceeds 2. It equally catches a knob set on a slot that has no
      // kind.
      for (const auto& [id, v] : p.values) {
        const auto us = id.rfind('_');
        // Picks the identifiers that end in a slot number. "rkmix" has no underscore, and "rk_on"
        // is excluded by name because std::stoul would throw on "on".
        if (id.starts_with("rk") && us != std::string::npos && id != "rk_on") {
          EXPECT_LE(std::stoul(id.substr(us + 1)), slots.size()) << p.name << " sets " << id << " of an empty slot";
        }
      }
      for (const Slot& s : slots) {
        // A kind set explicitly to 0 still counts as a slot in slots_of, so it has to be refused
        // here.
        EXPECT_GE(s.kind, 1) << p.name;
        // Both kinds are checked on the same knob, rkc_, and a preset that omits it passes only if
        // the default is 0.
        if (s.kind == kTapeStop || s.kind == kStutter) { EXPECT_EQ(s.knobs[2], 0.0f) << p.name; }
      }
    }
}

// The themed rack groups hold what their titles name.
TEST(SectionPresetsToneFxRack, ThemedRackGroupsKeepTheirPromise) {
  // True as soon as one slot holds one of the listed kinds, wherever it sits in the chain.
  const auto has_kind = [](const SectionPresetDef& p, std::initializer_list<int> kinds) {
    for (const Slot& s : slots_of(p))
      for (int k : kinds)
        if (s.kind == k) return true;
    return false;
  };
  // 1/64T, 1/64, 1/32T, 1/16T, 1/8T and 1/4T on the rack's division knobs.
  const auto triplet_or_64th = [](const SectionPresetDef& p) {
    for (const Slot& s : slots_of(p)) {
      // Other kinds are skipped even if their first knob happens to land on one of the steps,
      // since the match means a division only for these four.
      const bool timed = s.kind == kDualDelay || s.kind == kTranceGate || s.kind == kTremolo || s.kind == kStutter;
      if (!timed) continue;
      // A dual delay is checked on its first two knobs, the others on the first. Multiplying by 18
      // turns a knob into its step: 0.3333 gives 5.9994, within 0.01 of step 6, so it matches,
      // while 0.5556 gives 10.0008, which is not a listed step. The tolerance absorbs values
      // rounded to four decimals.
      for (int k = 0; k < (s.kind == kDualDelay ? 2 : 1); ++k)
        for (int step : {0, 1, 3, 6, 9, 12})
          if (std::abs(s.knobs[k] * 18 - static_cast<float>(step)) < 0.01f) return true;
    }
    return false;
  };
  const std::vector<std::pair<std::string_view, Promise>> cases{
      {"TRIPLET & 1/64 MOTION", triplet_or_64th},
      {"PLACED LEFT / RIGHT / WIDE", [](const auto& p) { return held(p, "pnrk") != 0 || held(p, "wdrk") > 100; }},
      {"MULTI-TOOL: DYNAMICS & MODULATION",
       [&](const auto& p) {
         // One dynamics effect alone does not make a multi-tool, so the chain must fill at least
         // two slots as well.
         return has_kind(p, {kTransient, kSidechain, kOtt, kCompressor}) && slots_of(p).size() >= 2;
       }},
      {"SIDECHAIN", [&](const auto& p) { return has_kind(p, {kSidechain}); }},
      {"SIX-SLOT CHAINS", [](const auto& p) { return slots_of(p).size() == 6; }},
  };
  for (const auto& [title, keeps] : cases) {
    const SectionPresetGroup* group = nullptr;
    for (const SectionPresetGroup& g : factory_section_presets("RACK"))
      if (g.title == title) group = &g;
    // As with the families of eleven, a title that no longer exists must fail and not skip its
    // check.
    ASSERT_NE(group, nullptr) << title;
    for (const SectionPresetDef& p : group->presets) EXPECT_TRUE(keeps(p)) << title << ": " << p.name;
  }
}

}  // namespace
}  // namespace kavo::section_presets
