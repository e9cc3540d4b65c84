// The factory presets of HARMONY, DOUBLER, DELAY, REVERB and KAVO ARP: groups and counts in
// library order, every value a plain value of one of the section's own parameters inside its
// range, names, the "sec" mix rows, each family group's promise, and the arpeggiator styles.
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

#include "kavo/editor/section_presets/library.h"
#include "kavo/params/param_set.h"

namespace sp = kavo::section_presets;
namespace kp = kavo::params;

namespace {

using Def = sp::SectionPresetDef;

// The parameter descriptions of the real set, by identifier.
const std::map<std::string, kp::ParamDesc>& descs() {
  // Built once on the first call and kept for the whole run, so iterators from find() stay valid
  // between calls and every value check looks up the same map.
  static const std::map<std::string, kp::ParamDesc> map = [] {
    std::map<std::string, kp::ParamDesc> m;
    // The two lists run in parallel: the description at index i belongs to the row at index i, and
    // only the row carries the identifier. An entry may be empty; its identifier then stays out of
    // the map, and a preset naming it fails the lookup in the values test.
    const auto all = kp::own_descs(std::nullopt);
    const auto rows = kp::own_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (all[i]) m.emplace(rows[i].id, *all[i]);
    return m;
  }();
  return map;
}

// Returns the first entry with this identifier, or nothing when the preset does not name it. That
// keeps "not named" apart from "named with 0", which the mix count and the TIGHT PAIR check rely
// on. The scan is linear, and a second entry of the same identifier would go unseen here; the
// values test rejects such duplicates.
std::optional<float> value(const Def& d, std::string_view id) {
  for (const auto& [k, v] : d.values)
    if (k == id) return v;
  return std::nullopt;
}
// Callers pick the fallback. In the family checks it is mostly a value that breaks the promise,
// such as 999 for a time that must stay at or below 150, so a preset that leaves the parameter out
// fails instead of passing by accident.
float value_or(const Def& d, std::string_view id, float fallback) { return value(d, id).value_or(fallback); }

// Takes the plain identifiers by value and appends the numbered ones, counting from 1: {"hsm_", 3}
// adds hsm_1, hsm_2 and hsm_3. A number past n is not allowed, so hsm_4 in a preset fails the
// values test.
std::vector<std::string> ids(std::vector<std::string> top, const std::vector<std::pair<std::string, int>>& arrays) {
  for (const auto& [prefix, n] : arrays)
    for (int i = 1; i <= n; ++i) top.push_back(prefix + std::to_string(i));
  return top;
}

// One expected group. Titles are compared exactly, version suffixes and punctuation included, and
// a title need not be unique within a section: DOUBLER lists SPECIAL twice with different counts.
struct GroupCount {
  std::string_view title;
  std::size_t count;
};

// What one section's library must look like. The allowed list restricts a preset to its own
// section, so an identifier that exists in the full parameter set but belongs elsewhere still
// fails.
struct SectionCase {
  std::string_view section;
  std::vector<std::string> allowed;
  std::vector<GroupCount> groups;
  std::size_t shared_names;  // names that stand in two groups of the section
};

// The expected table shared by the order, values and names tests. Groups stand in the order the
// library returns them, because they are matched by index. A preset added to or removed from the
// library needs its count changed here, except in the voicing group, whose count is read from
// voicing_library().
const std::vector<SectionCase>& sections() {
  static const std::vector<SectionCase> cases{
      {"HARMONY",
       ids({"h_on", "harm3d", "hbdist", "hbglue", "hbstyle", "hbtone", "hgender", "hhum", "hlead", "hmix", "hmode",
            "hmotion", "hmrate", "hmsize", "hroom", "hrsize", "pnhm", "wdhm"},
           {{"hback_", 7},
            {"hdel_", 7},
            {"hfb_", 7},
            {"hfor_", 7},
            {"hint_", 7},
            {"hlev_", 7},
            {"hon_", 7},
            {"hpan_", 7},
            {"hsm_", 3},
            {"hz_", 7}}),
       {{"VOICING LIBRARY (v0.40)", sp::voicing_library().size()},
        {"ROOM SHAPES (v0.44) · voices placed to fit each shape", 24},
        {"3D AROUND YOU (HEADPHONES)", 22},
        {"BACKING SINGERS & MIXED MODES", 9},
        {"7 VOICES", 9},
        {"PLACED LEFT / RIGHT / WIDE", 3},
        {"PRO TOOLKIT", 10},
        {"STACKS", 4},
        {"OCTAVES", 3},
        {"CHARACTER", 2},
        {"POP & R&B", 5},
        {"TRAP & RAP", 4},
        {"FULL CHOIRS", 2},
        {"SIX & SEVEN VOICE STACKS", 32},
        {"CATALOGUE · HARMONY & STACKING (1000 EFFECTS)", 42},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"3RD UP", 11},
        {"3RD + 5TH", 11},
        {"OCTAVE PAIR", 11},
        {"FOUR-PART CHOIR", 11},
        {"LOW DOUBLES", 11},
        {"HIGH ANGELS", 11},
        {"FIXED 5THS POWER STACK", 11},
        {"FIVE VOICE STACK", 11},
        {"SIX VOICE WALL", 11},
        {"SEVEN VOICE CHOIR", 11}},
       1},
      {"DOUBLER",
       ids({"dbl", "dbl3d", "dblhc", "dblhcr", "dblhcs", "dbllc", "dbllcr", "dbllcs", "dblrnd", "dblsec", "dmotion",
            "dmrate", "dmsize", "droom", "drsize", "pndb", "wddb"},
           {{"vback_", 4},
            {"vchar_", 4},
            {"vdel_", 4},
            {"vdep_", 4},
            {"vdet_", 4},
            {"vfb_", 4},
            {"vgain_", 4},
            {"voct_", 4},
            {"von_", 4},
            {"vpan_", 4},
            {"vrate_", 4},
            {"vz_", 4}}),
       {{"3D AROUND YOU (HEADPHONES)", 10},
        {"CHARACTER DOUBLES", 10},
        {"PLACED LEFT / RIGHT / WIDE", 4},
        {"PRO TOOLKIT", 10},
        {"DOUBLES", 4},
        {"SPECIAL", 3},
        {"GENRES", 5},
        {"PLACEMENT", 4},
        {"SPECIAL", 6},
        {"CATALOGUE · DOUBLING (1000 EFFECTS)", 18},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"TIGHT PAIR", 11},
        {"WIDE QUAD", 11},
        {"ADT CLASSIC", 11},
        {"POP STACK", 11},
        {"RAP DOUBLES", 11},
        {"DETUNED WIDE", 11},
        {"OCTAVE UNDER", 11},
        {"OCTAVE OVER", 11},
        {"GHOST DOUBLES", 11},
        {"CHOIR THICKENER", 11}},
       0},
      {"DELAY",
       ids({"athrow",  "athrowev", "athrowlv", "dly",     "dlydiv",  "dlyduck", "dlyfb", "dlysec",
            "dlytone", "echodrv",  "echoms",   "echoptc", "echot",   "pndl",    "pp",    "sweepd",
            "sweepr",  "tapmd",    "tapmix",   "tapmr",   "thrmode", "wddl"},
           {{"pcut_", 6}, {"plev_", 6}, {"pon_", 6}, {"ppan_", 6}, {"ptime_", 6}}),
       {{"TAP PATTERNS (v0.44) · all six taps on the graph", 20},
        {"FREE TIME, TAP TONE & MOTION", 7},
        {"AUTO THROWS & BEAT-AWARE", 12},
        {"PLACED LEFT / RIGHT / WIDE", 5},
        {"PRO TOOLKIT", 10},
        {"SYNCED", 5},
        {"CLASSIC", 8},
        {"GENRES", 5},
        {"CREATIVE", 7},
        {"CATALOGUE · DELAY & ECHO (1000 EFFECTS)", 54},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"SLAP BACK", 11},
        {"QUARTER ECHO", 11},
        {"DOTTED EIGHTH", 11},
        {"PING-PONG EIGHTHS", 11},
        {"TAPE ECHO MACHINE", 11},
        {"DUB SPACE", 11},
        {"THROW ECHO", 11},
        {"AUTO THROW WORDS", 11},
        {"MULTI-TAP RHYTHM", 11},
        {"PITCHED ECHO", 11}},
       1},
      {"REVERB",
       ids({"duckboth", "duckoff", "ducksc", "freeze", "frzbt",  "frzvoc", "pnrv", "rb_on", "rbd",   "rbdu",  "rbhc",
            "rbk",      "rbl",     "rblc",   "rbp",    "rbrv",   "rbs",    "rbsh", "rbw",   "rc_on", "rcd",   "rcdu",
            "rchc",     "rck",     "rcl",    "rclc",   "rcp",    "rcrv",   "rcs",  "rcsh",  "rcw",   "rdamp", "rev",
            "revduck",  "revhc",   "revk",   "revlc",  "revrev", "revwid", "rpre", "rsize", "shim",  "wdrv"},
           {}),
       {{"NEW · AMBIENCE", 8},
        {"NEW · ARENA", 8},
        {"NEW · TILE ROOM", 8},
        {"NEW · CAVE", 8},
        {"NEW · BLOOM", 8},
        {"NEW · VOCAL BOOTH", 8},
        {"NEW · DARK PLATE", 8},
        {"LAYERED REVERBS (v0.44) · B and C with their own cuts, width, ducking, shimmer, reverse", 8},
        {"FREEZE & PADS", 5},
        {"BEAT-AWARE & LAYERED", 10},
        {"PLACED LEFT / RIGHT / WIDE", 4},
        {"PRO TOOLKIT", 10},
        {"PLATES", 5},
        {"ROOMS", 4},
        {"BIG SPACES", 4},
        {"NATURE & VINTAGE", 5},
        {"LAYERED (MULTIPLE REVERBS)", 9},
        {"80s & SPECIAL", 6},
        {"CATALOGUE · REVERB (1000 EFFECTS)", 60},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"LEAD VOCAL PLATE", 11},
        {"GRAND CONCERT HALL", 11},
        {"TIGHT ROOM", 11},
        {"WARM CHAMBER", 11},
        {"BIG CHURCH", 11},
        {"FOREST AIR SPACE", 11},
        {"SPRING TANK", 11},
        {"VINTAGE DIGITAL", 11},
        {"GATED 80S SNAP", 11},
        {"THREE-LAYER SPACE", 11}},
       1},
      {"KAVO ARP",
       ids({"arp_on", "arpac",  "arpatk",  "arpbars", "arpch",  "arpdec", "arpdir", "arpeng",  "arpfmt", "arpgat",
            "arpgli", "arpgrd", "arphold", "arplat",  "arpmap", "arpmix", "arpoct", "arprat",  "arprel", "arprng",
            "arprt",  "arpsib", "arpsn",   "arpspr",  "arpsrc", "arpsus", "arpsw",  "arptone", "arpvc"},
           {}),
       {{"BAR FILLS (v0.44)", 4},
        {"VOICE CHORDS, WALKS, SHAPES & CHOP (v0.40)", 16},
        {"STYLES", 15},
        {"ROCK, METAL & PUNK", 26},
        {"K-POP & K-TRAP", 6},
        {"GENRES A-Z", 38},
        {"POP 16THS IN KEY", 11},
        {"TRANCE GATE", 11},
        {"R&B 7TH RIPPLE", 11},
        {"GOSPEL 9 CLIMB", 11},
        {"MINOR CHOP", 11},
        {"POWER OCTAVES", 11},
        {"DREAMY MAJ9", 11},
        {"SWING BOUNCE", 11},
        {"RANDOM SPARKLE", 11},
        {"ADAPTIVE LEAD", 11}},
       0},
  };
  return cases;
}

// The rows whose exact values are given and carry a switch at 0; every other switch the
// library names is 1.
bool keeps_given_switches(std::string_view group, std::string_view name) {
  // Exempts one whole group and two single presets from the rule that a named switch is 1. The two
  // names match in whatever section or group they appear, so a new preset reusing one of them
  // would be exempt as well.
  return group == "VOICING LIBRARY (v0.40)" || name == "Just Air" || name == "Whisper Behind You";
}

// Walks both lists side by side, so a swapped pair of groups fails on the titles even when their
// counts agree.
TEST(SpaceSectionPresets, GroupsInLibraryOrder) {
  for (const SectionCase& c : sections()) {
    SCOPED_TRACE(c.section);
    const sp::SectionLibrary& lib = sp::factory_section_presets(c.section);
    // Stops here on a mismatch, because the loop indexes the expected groups with the library's
    // own size and would read past their end if the library had more.
    ASSERT_EQ(lib.size(), c.groups.size());
    for (std::size_t i = 0; i < lib.size(); ++i) {
      EXPECT_EQ(lib[i].title, c.groups[i].title);
      EXPECT_EQ(lib[i].presets.size(), c.groups[i].count) << lib[i].title;
    }
  }
}

// Checks each named value against its real description: known to the section, finite, inside the
// range and fitting the parameter's kind. An ASSERT leaves the whole test, so the first unknown
// identifier hides whatever comes after it, while the EXPECT lines keep collecting failures.
TEST(SpaceSectionPresets, ValuesArePlainValuesOfTheSectionsOwnParameters) {
  for (const SectionCase& c : sections()) {
    SCOPED_TRACE(c.section);
    const std::set<std::string> allowed(c.allowed.begin(), c.allowed.end());
    for (const sp::SectionPresetGroup& g : sp::factory_section_presets(c.section))
      for (const Def& d : g.presets) {
        EXPECT_FALSE(d.name.empty()) << g.title;
        EXPECT_FALSE(d.values.empty()) << d.name;
        std::set<std::string> seen;
        for (const auto& [id, v] : d.values) {
          const std::string where = d.name + " / " + id;
          // insert() reports false when the identifier is already in the set, which is how a
          // parameter named twice in one preset shows up.
          EXPECT_TRUE(seen.insert(id).second) << where << " named twice";
          ASSERT_TRUE(allowed.contains(id)) << where;
          const auto it = descs().find(id);
          // Must pass before the iterator is dereferenced below. It also catches an entry of the
          // allowed list that has no description in the real set.
          ASSERT_NE(it, descs().end()) << where;
          const kp::ParamDesc& p = it->second;
          // Comes before the range and rounding checks, so a NaN or infinity is reported as such
          // and not as a confusing comparison failure.
          ASSERT_TRUE(std::isfinite(v)) << where;
          // Both limits are inclusive: a value exactly at the minimum or maximum is accepted.
          EXPECT_GE(v, p.range.min) << where;
          EXPECT_LE(v, p.range.max) << where;
          // Every kind other than Float holds whole numbers, so 3 passes and 3.5 fails. The family
          // checks compare such values with == and depend on this.
          if (p.kind != kp::ParamKind::Float) { EXPECT_EQ(v, std::round(v)) << where; }
          // A switch is normally named only to turn it on; one that should be off is left out.
          // TIGHT PAIR builds on that by requiring von_3 and von_4 to be absent, not 0.
          if (p.kind == kp::ParamKind::Bool && !keeps_given_switches(g.title, d.name)) { EXPECT_EQ(v, 1.0f) << where; }
        }
      }
  }
}

// Collects the presets of a section by name across all its groups. A name may occur once, or twice
// with equal values; a third use or a differing copy fails.
TEST(SpaceSectionPresets, NamesAreUniqueButTheSharedOnesWhichMatch) {
  for (const SectionCase& c : sections()) {
    SCOPED_TRACE(c.section);
    // Holds pointers into the library's own presets, not copies, so the groups must stay alive
    // while the map is used.
    std::map<std::string, std::vector<const Def*>> by_name;
    for (const sp::SectionPresetGroup& g : sp::factory_section_presets(c.section))
      for (const Def& d : g.presets) by_name[d.name].push_back(&d);
    std::size_t shared = 0;
    for (const auto& [name, defs] : by_name) {
      if (defs.size() < 2) continue;
      ++shared;
      EXPECT_EQ(defs.size(), 2u) << name;
      EXPECT_EQ(defs[0]->values, defs[1]->values) << name << " differs between its groups";
    }
    // The number of doubled names must match exactly, so a new accidental duplicate fails even
    // when its values agree. HARMONY, DELAY and REVERB expect one each, DOUBLER and KAVO ARP none.
    EXPECT_EQ(shared, c.shared_names);
  }
}

// Counts only presets that name the mix parameter; those that leave it out are skipped and not
// read as 0. Both the count of 10 and the value 55 are exact, so an eleventh preset fails even
// when it also sets 55.
TEST(SpaceSectionPresets, TenDelayAndTenDoublerPresetsSetTheirMixTo55) {
  const struct {
    std::string_view section;
    std::string_view id;
  } cases[] = {{"DELAY", "dlysec"}, {"DOUBLER", "dblsec"}};
  for (const auto& c : cases) {
    int naming = 0;
    for (const sp::SectionPresetGroup& g : sp::factory_section_presets(c.section))
      for (const Def& d : g.presets)
        if (const auto v = value(d, c.id)) {
          ++naming;
          EXPECT_EQ(*v, 55.0f) << d.name;
        }
    EXPECT_EQ(naming, 10) << c.section;
  }
}

using Promise = std::function<bool(const Def&)>;

// Voices of an array switched on, and the extremes of the values an array names.
int voices_on(const Def& d, const std::string& prefix, int n) {
  // A voice the preset does not name counts as off, as does any value other than exactly 1. Voices
  // are numbered from 1 to n.
  int on = 0;
  for (int i = 1; i <= n; ++i) on += value_or(d, prefix + std::to_string(i), 0) == 1 ? 1 : 0;
  return on;
}
// Unnamed voices are skipped and not taken as 0. When none is named the result stays at 1e9, so
// the OCTAVE UNDER check for a value below 0 fails, as it must for a preset without octave shifts.
float lowest(const Def& d, const std::string& prefix, int n) {
  float low = 1e9f;
  for (int i = 1; i <= n; ++i)
    if (const auto v = value(d, prefix + std::to_string(i))) low = std::min(low, *v);
  return low;
}
// The mirror of lowest(): with no voice named the result stays at -1e9, so the OCTAVE OVER check
// for a value above 0 fails.
float highest(const Def& d, const std::string& prefix, int n) {
  float high = -1e9f;
  for (int i = 1; i <= n; ++i)
    if (const auto v = value(d, prefix + std::to_string(i))) high = std::max(high, *v);
  return high;
}

// The harmony voices a preset switches on, with the steps of an octave in each one's mode:
// its own mode when it names one (1 in scale, 2 fixed semitones), else the global switch
// (on by default: in scale).
struct HarmonyVoice {
  // Counted in the unit that the octave field implies: scale steps when octave is 7, semitones
  // when it is 12. The two fields only make sense together, since 7 is an octave in one mode and a
  // fifth in the other.
  float interval;
  float octave;
};
// Returns the voices in number order with the disabled ones dropped, so an index into the result
// is not a voice number: with only hon_2 and hon_5 set, entries 0 and 1 are voices 2 and 5.
std::vector<HarmonyVoice> harmony_voices(const Def& d) {
  std::vector<HarmonyVoice> out;
  const bool in_scale = value_or(d, "hmode", 1) == 1;
  for (int n = 1; n <= 7; ++n) {
    const std::string k = std::to_string(n);
    if (value_or(d, "hon_" + k, 0) != 1) continue;
    // Only hsm_1 to hsm_3 exist, so voices 4 to 7 get 0 here and follow the global switch.
    const float mode = value_or(d, "hsm_" + k, 0);
    // A voice's own mode wins over the global one. With hmode 1, a voice with mode 2 is fixed and
    // gets 12; with hmode 0, a voice with mode 1 is in scale and gets 7; mode 0 takes whatever
    // hmode says.
    const bool scale = mode == 1 || (mode == 0 && in_scale);
    out.push_back({value_or(d, "hint_" + k, 0), scale ? 7.0f : 12.0f});
  }
  return out;
}

// Exact float comparison is fine here, because the choices are small whole numbers that a float
// holds without rounding.
bool one_of(float v, std::initializer_list<float> choices) {
  return std::find(choices.begin(), choices.end(), v) != choices.end();
}

// Ties a group title to a test that each of its presets must pass. The title has to match the
// library exactly; a renamed group makes the family test fail instead of being skipped.
struct FamilyCase {
  std::string_view section;
  std::string_view group;
  Promise keeps;
};

// The rules behind the family names, reduced to what can be read from the values. Fallbacks such
// as -1 lie outside the accepted values, so the parameter that defines a family has to be named by
// the preset.
const std::vector<FamilyCase>& families() {
  static const std::vector<FamilyCase> cases{
      {"DELAY", "SLAP BACK",
       [](const Def& d) {
         // Two ways to qualify. With echoms at 1 the time in echot decides: 120 passes, 200 fails,
         // and a missing echot reads as 999 and fails. Otherwise dlydiv must be named and be 0.
         return value_or(d, "echoms", 0) == 1 ? value_or(d, "echot", 999) <= 150 : value_or(d, "dlydiv", -1) == 0;
       }},
      {"DELAY", "QUARTER ECHO", [](const Def& d) { return value_or(d, "dlydiv", -1) == 14; }},
      {"DELAY", "DOTTED EIGHTH", [](const Def& d) { return value_or(d, "dlydiv", -1) == 12; }},
      {"DELAY", "PING-PONG EIGHTHS",
       [](const Def& d) { return value_or(d, "dlydiv", -1) == 11 && value_or(d, "pp", 0) == 1; }},
      {"DELAY", "TAPE ECHO MACHINE",
       [](const Def& d) { return value_or(d, "echodrv", 0) > 0 && value_or(d, "sweepd", 0) > 0; }},
      {"DELAY", "DUB SPACE",
       [](const Def& d) { return value_or(d, "dlyfb", 0) >= 60 && value_or(d, "dlytone", 20000) <= 3000; }},
      {"DELAY", "THROW ECHO", [](const Def& d) { return value_or(d, "thrmode", 0) == 1; }},
      {"DELAY", "AUTO THROW WORDS", [](const Def& d) { return value_or(d, "athrow", 0) >= 1; }},
      {"DELAY", "MULTI-TAP RHYTHM",
       [](const Def& d) { return value_or(d, "tapmix", 0) > 0 && voices_on(d, "pon_", 6) >= 3; }},
      {"DELAY", "PITCHED ECHO", [](const Def& d) { return value_or(d, "echoptc", 0) != 0; }},
      {"HARMONY", "3RD UP",
       [](const Def& d) {
         // Interval 2 means two scale steps up, which is a third, as from C to E in C major. The
         // octave test is needed because 2 in fixed mode would be two semitones, only a whole
         // tone. One such voice is enough; others may be anything.
         for (const HarmonyVoice& v : harmony_voices(d))
           if (v.octave == 7 && v.interval == 2) return true;
         return false;
       }},
      {"HARMONY", "3RD + 5TH",
       [](const Def& d) {
         // The two flags may be set by different voices in any order. Four scale steps up is the
         // fifth, as from C to G in C major; extra voices do not break the promise.
         bool third = false, fifth = false;
         for (const HarmonyVoice& v : harmony_voices(d)) {
           third = third || (v.octave == 7 && v.interval == 2);
           fifth = fifth || (v.octave == 7 && v.interval == 4);
         }
         return third && fifth;
       }},
      {"HARMONY", "OCTAVE PAIR",
       [](const Def& d) {
         const auto vs = harmony_voices(d);
         // The size test comes first so that the indexing is never reached with fewer than two
         // voices. Each voice must be one full octave away in its own mode, up or down: -7 in
         // scale and 12 fixed both pass, while 7 fixed is a fifth and fails.
         return vs.size() == 2 && std::fabs(vs[0].interval) == vs[0].octave &&
                std::fabs(vs[1].interval) == vs[1].octave;
       }},
      {"HARMONY", "FOUR-PART CHOIR", [](const Def& d) { return harmony_voices(d).size() == 4; }},
      {"HARMONY", "LOW DOUBLES",
       [](const Def& d) {
         // Every voice must lie below the lead, so a unison at 0 fails too.
         for (const HarmonyVoice& v : harmony_voices(d))
           if (v.interval >= 0) return false;
         // Without this an empty preset would pass, as the loop finds nothing to reject.
         return !harmony_voices(d).empty();
       }},
      {"HARMONY", "HIGH ANGELS",
       [](const Def& d) {
         // The opposite of LOW DOUBLES: every voice must be strictly above the lead, and at least
         // one must be on.
         for (const HarmonyVoice& v : harmony_voices(d))
           if (v.interval <= 0) return false;
         return !harmony_voices(d).empty();
       }},
      {"HARMONY", "FIXED 5THS POWER STACK",
       [](const Def& d) {
         for (const HarmonyVoice& v : harmony_voices(d)) {
           const int semis = static_cast<int>(v.interval);
           // The remainder keeps the sign in C++, so upward and downward fifths need separate
           // values: 19 gives 7, and -17 gives -5, the same note class as a fifth up. -7 gives -7
           // and is rejected. Whole octaves such as -12, 0 and 24 give 0. A voice in scale mode
           // fails on the octave field before its interval matters.
           if (v.octave != 12 || (semis % 12 != 0 && semis % 12 != 7 && semis % 12 != -5)) return false;
         }
         return harmony_voices(d).size() >= 2;
       }},
      {"HARMONY", "FIVE VOICE STACK", [](const Def& d) { return harmony_voices(d).size() == 5; }},
      {"HARMONY", "SIX VOICE WALL", [](const Def& d) { return harmony_voices(d).size() == 6; }},
      {"HARMONY", "SEVEN VOICE CHOIR", [](const Def& d) { return harmony_voices(d).size() == 7; }},
      {"DOUBLER", "TIGHT PAIR",
       [](const Def& d) {
         // Both delays must be named, since a missing one reads as 99. The other two voices must
         // not be named at all; even an explicit 0 would fail here.
         return value_or(d, "vdel_1", 99) <= 12 && value_or(d, "vdel_2", 99) <= 12 && !value(d, "von_3") &&
                !value(d, "von_4");
       }},
      {"DOUBLER", "WIDE QUAD",
       [](const Def& d) { return voices_on(d, "von_", 4) == 4 && std::fabs(value_or(d, "vpan_1", 0)) >= 60; }},
      {"DOUBLER", "ADT CLASSIC",
       [](const Def& d) {
         // The promise rests on the first voice alone. All three fallbacks are 0, so depth, rate
         // and delay must each be named.
         return value_or(d, "vdep_1", 0) > 0 && value_or(d, "vrate_1", 0) > 0 && value_or(d, "vdel_1", 0) >= 10;
       }},
      {"DOUBLER", "POP STACK", [](const Def& d) { return voices_on(d, "von_", 4) == 4; }},
      {"DOUBLER", "RAP DOUBLES",
       [](const Def& d) {
         // A missing detune reads as 99 and fails, so the preset has to name a small one. The sign
         // does not matter: -5 and 5 both pass.
         return value_or(d, "dbl", 0) >= 45 && value_or(d, "vdel_1", 99) <= 14 &&
                std::fabs(value_or(d, "vdet_1", 99)) <= 5;
       }},
      {"DOUBLER", "DETUNED WIDE",
       [](const Def& d) {
         // Here the fallback is 0, so both voices must name a detune of at least 8 in size. Their
         // directions are not checked.
         return std::fabs(value_or(d, "vdet_1", 0)) >= 8 && std::fabs(value_or(d, "vdet_2", 0)) >= 8;
       }},
      {"DOUBLER", "OCTAVE UNDER", [](const Def& d) { return lowest(d, "voct_", 4) < 0; }},
      {"DOUBLER", "OCTAVE OVER", [](const Def& d) { return highest(d, "voct_", 4) > 0; }},
      {"DOUBLER", "GHOST DOUBLES", [](const Def& d) { return highest(d, "vgain_", 4) <= -12; }},
      {"DOUBLER", "CHOIR THICKENER",
       [](const Def& d) { return voices_on(d, "von_", 4) == 4 && value_or(d, "dblrnd", 0) > 0; }},
      {"REVERB", "LEAD VOCAL PLATE", [](const Def& d) { return value_or(d, "revk", -1) == 0; }},
      {"REVERB", "GRAND CONCERT HALL",
       [](const Def& d) { return value_or(d, "revk", -1) == 1 && value_or(d, "rsize", 0) >= 55; }},
      {"REVERB", "TIGHT ROOM",
       [](const Def& d) { return value_or(d, "revk", -1) == 2 && value_or(d, "rsize", 100) <= 30; }},
      {"REVERB", "WARM CHAMBER",
       [](const Def& d) { return value_or(d, "revk", -1) == 3 && value_or(d, "revhc", 20000) <= 9500; }},
      {"REVERB", "BIG CHURCH",
       [](const Def& d) { return value_or(d, "revk", -1) == 4 && value_or(d, "rsize", 0) >= 55; }},
      {"REVERB", "FOREST AIR SPACE", [](const Def& d) { return value_or(d, "revk", -1) == 5; }},
      {"REVERB", "SPRING TANK", [](const Def& d) { return value_or(d, "revk", -1) == 6; }},
      {"REVERB", "VINTAGE DIGITAL", [](const Def& d) { return value_or(d, "revk", -1) == 7; }},
      {"REVERB", "GATED 80S SNAP", [](const Def& d) { return value_or(d, "revk", -1) == 8; }},
      {"REVERB", "THREE-LAYER SPACE",
       [](const Def& d) { return value_or(d, "rb_on", 0) == 1 && value_or(d, "rc_on", 0) == 1; }},
      {"KAVO ARP", "POP 16THS IN KEY",
       [](const Def& d) { return value_or(d, "arpch", -1) == 0 && value_or(d, "arprat", -1) == 13; }},
      {"KAVO ARP", "TRANCE GATE", [](const Def& d) { return value_or(d, "arpgat", 100) <= 40; }},
      {"KAVO ARP", "R&B 7TH RIPPLE",
       [](const Def& d) {
         // A preset without arpch reads as -1, which is in no list, so it fails. The same holds
         // for the other chord families below.
         return one_of(value_or(d, "arpch", -1), {1, 4, 5, 6, 15, 16});
       }},
      {"KAVO ARP", "GOSPEL 9 CLIMB",
       [](const Def& d) {
         return one_of(value_or(d, "arpch", -1), {14, 18, 19, 20}) && one_of(value_or(d, "arpdir", -1), {0, 10});
       }},
      {"KAVO ARP", "MINOR CHOP",
       [](const Def& d) {
         return value_or(d, "arpeng", 0) == 1 && one_of(value_or(d, "arpch", -1), {3, 6, 16, 18, 21});
       }},
      {"KAVO ARP", "POWER OCTAVES",
       [](const Def& d) {
         return one_of(value_or(d, "arpch", -1), {9, 13});
       }},
      {"KAVO ARP", "DREAMY MAJ9", [](const Def& d) { return value_or(d, "arpch", -1) == 19; }},
      {"KAVO ARP", "SWING BOUNCE", [](const Def& d) { return value_or(d, "arpsw", 0) >= 30; }},
      {"KAVO ARP", "RANDOM SPARKLE", [](const Def& d) { return value_or(d, "arpdir", -1) == 4; }},
      {"KAVO ARP", "ADAPTIVE LEAD", [](const Def& d) { return value_or(d, "arpdir", -1) == 13; }},
  };
  return cases;
}

// Looks each family up by title in its section and applies its rule to every preset there.
// Failures of single presets are collected, so one run lists all that break a promise.
TEST(SpaceSectionPresets, EachFamilyKeepsItsPromise) {
  for (const FamilyCase& c : families()) {
    SCOPED_TRACE(std::string(c.section) + " / " + std::string(c.group));
    const sp::SectionPresetGroup* group = nullptr;
    for (const sp::SectionPresetGroup& g : sp::factory_section_presets(c.section))
      if (g.title == c.group) group = &g;
    // Guards the dereference below. It ends the whole test, so the families after a missing group
    // are not checked in that run.
    ASSERT_NE(group, nullptr);
    for (const Def& d : group->presets) EXPECT_TRUE(c.keeps(d)) << d.name;
  }
}

}  // namespace

namespace {

// Every style is a KAVO ARP preset of the same name in the style groups, stepping through as
// many steps as its pattern holds; a name without a style brings no steps.
TEST(SpaceSectionPresets, ArpStylesAndTheirPresets) {
  const sp::ArpStyle* pop = sp::find_arp_style("Pop Sparkle");
  ASSERT_NE(pop, nullptr);
  // The pattern has 16 characters, so the step check below expects the preset of the same name to
  // set arpsn to 16.
  EXPECT_EQ(pop->pattern, "xooooooxoooooooo");
  // The lookup takes whole names only: a longer name that starts with a style's name finds
  // nothing, and the next line shows that case matters.
  EXPECT_EQ(sp::find_arp_style("Pop Sparkle 2"), nullptr);
  EXPECT_EQ(sp::find_arp_style("pop sparkle"), nullptr);

  // Keeps the group title beside each preset, so that a style's preset can be checked for standing
  // in one of the two style groups. All groups are collected, which also reveals a style name
  // reused elsewhere in the section.
  std::map<std::string, std::vector<std::pair<std::string, const Def*>>> presets;
  for (const sp::SectionPresetGroup& g : sp::factory_section_presets("KAVO ARP"))
    for (const Def& d : g.presets) presets[d.name].emplace_back(g.title, &d);
  ASSERT_EQ(sp::arp_styles().size(), 30u);
  for (const sp::ArpStyle& s : sp::arp_styles()) {
    SCOPED_TRACE(s.name);
    EXPECT_FALSE(s.description.empty());
    EXPECT_FALSE(s.pattern.empty());
    const auto it = presets.find(std::string(s.name));
    ASSERT_NE(it, presets.end());
    // Stops unless the name is unique in the whole section, which makes entry 0 below the only
    // candidate.
    ASSERT_EQ(it->second.size(), 1u);
    EXPECT_TRUE(it->second[0].first == "STYLES" || it->second[0].first == "VOICE CHORDS, WALKS, SHAPES & CHOP (v0.40)");
    // Each pattern character is one step. The fallback of 0 cannot equal the length of a pattern
    // that is not empty, so a preset that leaves arpsn out fails.
    EXPECT_EQ(value_or(*it->second[0].second, "arpsn", 0), static_cast<float>(s.pattern.size()));
  }
  // Index 2 is STYLES in the group order that the first test pins; a group added before it must
  // move this index. Only this group is checked from preset to style: the two style groups hold 15
  // + 16 = 31 presets against 30 styles, so at least one preset of the other group has none.
  for (const Def& d : sp::factory_section_presets("KAVO ARP")[2].presets)
    EXPECT_NE(sp::find_arp_style(d.name), nullptr) << d.name << " in STYLES has no style";
}

}  // namespace
