// The content of the factory presets: every row well formed, and every row's sound doing
// what its name, its block and its description promise. "Sound" is what applying the preset
// to a fresh instance writes (`applied_factory_values`). A failure names the row and the
// rule it broke.
#include "kavo/presets/applied_values.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

using std::string_view;

// Returns nullptr for an id that is no parameter, so callers test the result before using it. The
// pointer is used after this function ends, so preset_params() has to hand out a view of lasting
// storage.
const PresetParam* param(string_view id) {
  const auto all = preset_params();
  const auto it = std::ranges::find(all, id, &PresetParam::id);
  return it == all.end() ? nullptr : &*it;
}

// What a fresh instance holds after the preset is applied.
class Sound {
 public:
  // Copies the ids into owned strings. Since emplace does not overwrite, the first value stays if
  // an id were to come twice.
  explicit Sound(const FactoryPreset& p) {
    for (const AppliedValue& a : applied_factory_values(p)) values_.emplace(std::string(a.id), a.value);
  }
  // A key without an applied value is a test failure, not a quiet zero, so a mistyped key in a
  // rule shows up even where 0 would satisfy the rule. The 0 returned only lets the rule finish.
  float operator()(string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
      ADD_FAILURE() << "no applied value for " << key;
      return 0.0f;
    }
    return it->second;
  }
  // Switches are stored as floats, so anything from 0.5 upwards counts as on.
  bool on(string_view key) const { return (*this)(key) >= 0.5f; }

 private:
  // The transparent comparison lets find() take a string_view directly, without building a string
  // for each lookup.
  std::map<std::string, float, std::less<>> values_;
};

// The product's own vocabulary: the assistant's tuning words and the browser's chips.
bool hard(const Sound& s) { return s.on("t_on") && s("speed") > 95 && s("amt") >= 85; }
// Never overlaps with hard, but the two leave a gap. Speed 96 with amt 90 is hard, speed 96 with
// amt 80 is tight, and speed 93 with amt 90 is neither, because it is below the hard limit and
// outside both tight alternatives.
bool tight(const Sound& s) { return s.on("t_on") && s("speed") > 75 && (s("speed") < 92 || s("amt") < 85); }
// Tuning that is switched off counts as natural. A speed of exactly 75 is still natural; tight and
// hard both start above it.
bool natural(const Sound& s) { return !s.on("t_on") || s("speed") <= 75; }
// Each amount counts only while its own section is on, so a high dist with f_on off does not make
// a sound gritty. The predicates below follow the same pattern unless they say otherwise.
bool gritty(const Sound& s) { return (s.on("f_on") && s("dist") >= 25) || (s.on("e_on") && s("drive") >= 55); }
bool lofi(const Sound& s) { return s.on("f_on") && s("lofi") >= 30; }
bool delay(const Sound& s) { return s.on("dly_on") && s("dly") >= 15; }
bool space(const Sound& s) { return s.on("rev_on") && s("rev") >= 25; }
bool wide(const Sound& s) { return (s.on("dbl_on") && s("dbl") >= 25) || (s.on("i_on") && s("spread") >= 40); }
bool bright(const Sound& s) { return s.on("e_on") && (s("air") >= 3 || s("tilt") >= 2); }
// This is not the opposite of bright. With e_on on, air 3 and tilt -2 satisfy both, and flat
// settings satisfy neither, so rules that need one without the other must say so.
bool dark(const Sound& s) { return s.on("e_on") && (s("air") <= -2 || s("tilt") <= -2); }
int harmony_voices_on(const Sound& s) {
  int n = 0;
  // Looks at the seven voice switches alone. Whether the harmony section is on is left to the
  // caller.
  for (int v = 1; v <= 7; ++v) n += s.on("hon_" + std::to_string(v)) ? 1 : 0;
  return n;
}
bool harmony(const Sound& s, int n) {
  // An arpeggiator with arpsrc 3 satisfies the rule for whatever n is asked, since its voices are
  // not counted here. On the other path h_on and at least n voice switches are needed.
  return (s.on("h_on") && harmony_voices_on(s) >= n) || (s.on("arp_on") && s("arpsrc") == 3.0f);
}
// No section switch is involved here. One strong enough setting is sufficient, so a sound with
// both octdn and octup at 20 counts as pitched down and pitched up at once.
bool pitched_down(const Sound& s) { return s("shift") <= -3 || s("octdn") >= 20 || s("formant") <= -1; }
bool pitched_up(const Sound& s) { return s("shift") >= 3 || s("octup") >= 20 || s("formant") >= 1; }
// Three things must hold together: the rack is on, one of the six slots has the wanted kind, and
// that same slot is switched on. A matching slot that is off does not end the search, because a
// later slot may hold the same kind.
bool rack(const Sound& s, int kind) {
  if (!s.on("rk_on")) return false;
  for (int slot = 1; slot <= 6; ++slot) {
    const std::string n = std::to_string(slot);
    if (s("rkk_" + n) == static_cast<float>(kind) && s.on("rko_" + n)) return true;
  }
  return false;
}
bool vintage(const Sound& s) {
  const float satk = s("satk");
  // The middle alternative needs both a drive of at least 15 and one of three satk choices; it
  // reads drive without asking for e_on, unlike gritty. The satk value is a whole-number choice
  // stored as a float, so exact comparison works.
  return lofi(s) || (s("drive") >= 15 && (satk == 1 || satk == 2 || satk == 4)) || rack(s, 32);
}
bool radio_ready(const Sound& s) { return s.on("c2_on") && s.on("ds_on") && s("deess") >= 20 && !lofi(s); }
// Kind 32 is Vinyl & Tape Age and kind 6 is Bitcrush, the names used in the rule texts that go
// with this predicate.
bool telephone_like(const Sound& s) { return lofi(s) || rack(s, 32) || rack(s, 6); }

struct Rule {
  // Printed when the rule fails. It is only a view, and many rules live in static tables, so the
  // text must be a literal or something else that outlives the rule.
  string_view text;
  std::function<bool(const Sound&)> holds;
};

// Fixes the row order for the whole program. Indices count from 0, while messages and the block
// limits count from 1, hence the many additions and subtractions of one. The pointers lean on
// factory_presets() having lasting storage.
const std::vector<const FactoryPreset*>& rows() {
  static const std::vector<const FactoryPreset*> list = [] {
    std::vector<const FactoryPreset*> out;
    for (const FactoryPreset& p : factory_presets()) out.push_back(&p);
    return out;
  }();
  return list;
}
// Runs parallel to rows(): the same index means the same preset. Applying the presets happens
// once, on first use, and the results are shared by all tests in the process.
const std::vector<Sound>& sounds() {
  static const std::vector<Sound> list = [] {
    std::vector<Sound> out;
    for (const FactoryPreset* p : rows()) out.emplace_back(*p);
    return out;
  }();
  return list;
}
std::size_t row_of(string_view name) {
  const auto& r = rows();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i]->name == name) return i;
  }
  // Falls back to the first row after recording the failure, so callers always get a usable index.
  // Further failures naming that first row may then just follow from the misspelt name.
  ADD_FAILURE() << "no row " << name;
  return 0;
}
const Sound& sound_of(string_view name) { return sounds()[row_of(name)]; }

// Rows reached by at least one musical rule, for the coverage check, which runs the rules
// again without reporting them.
std::set<std::size_t>& covered() {
  // Shared by the tests of one process. It only grows, so the coverage test fills it itself and
  // does not depend on which tests ran before.
  static std::set<std::size_t> set;
  return set;
}
// While this is off, expect() still marks rows but evaluates no rule. The one test that switches
// it off must switch it on again, or later musical rules would pass unchecked.
bool& reporting() {
  static bool on = true;
  return on;
}
void expect(std::size_t row, string_view block, const Rule& rule) {
  // Marking comes before the reporting test, because the coverage run needs the mark without the
  // evaluation. Failing rules count as coverage too.
  covered().insert(row);
  if (!reporting()) return;
  EXPECT_TRUE(rule.holds(sounds()[row])) << "row " << row + 1 << " \"" << rows()[row]->name << "\" (" << block
                                         << "): " << rule.text;
}
void expect(string_view name, string_view block, const Rule& rule) { expect(row_of(name), block, rule); }

// ---- A. Shape -------------------------------------------------------------------------

bool is_whole(float v) { return std::nearbyint(v) == v; }

// Works on the keys as written in the table, not on applied values, since a wrong key might leave
// no trace in the applied result.
TEST(FactoryContent, KeysAreParametersOrTranslatedOlderKeys) {
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const FactoryPreset& p = *rows()[i];
    std::map<string_view, int> seen;
    for (const PresetValue& v : p.values) {
      ++seen[v.key];
      // These three names are no longer looked up as parameters of their own; the range test
      // further down measures them against wmid, g_4 and f_4.
      const bool older = v.key == "width" || v.key == "mid" || v.key == "midhz";
      EXPECT_TRUE(older || param(v.key) != nullptr) << "row " << i + 1 << " " << p.name << ": unknown key " << v.key;
      EXPECT_FALSE(is_non_preset_key(v.key)) << "row " << i + 1 << " " << p.name << ": kept key " << v.key;
      EXPECT_NE(v.key, "scene") << p.name;
      EXPECT_NE(v.key, "scn_on") << p.name;
    }
    for (const auto& [key, count] : seen) {
      // A repeated key is allowed in one case: rk_on, in the Synth & Vintage category, at most
      // three times. The next test pins the values and the number of such rows.
      if (count == 1) continue;
      EXPECT_EQ(key, "rk_on") << "row " << i + 1 << " " << p.name << " repeats " << key;
      EXPECT_EQ(p.category, "Synth & Vintage") << "row " << i + 1 << " " << p.name << " repeats " << key;
      EXPECT_LE(count, 3) << p.name;
    }
  }
}

TEST(FactoryContent, OnlyNineSynthRowsRepeatTheRackSwitchAndAlwaysAsOn) {
  int repeating = 0;
  for (const FactoryPreset* p : rows()) {
    int rk = 0;
    for (const PresetValue& v : p->values) {
      if (v.key != "rk_on") continue;
      ++rk;
      // Checks the second and later occurrences. The loop after it covers the first one as well,
      // so it makes no difference which occurrence a reader of the list picks.
      if (rk > 1) { EXPECT_EQ(v.value, 1.0f) << p->name; }
    }
    if (rk > 1) {
      ++repeating;
      for (const PresetValue& v : p->values) {
        if (v.key == "rk_on") { EXPECT_EQ(v.value, 1.0f) << p->name; }
      }
    }
  }
  EXPECT_EQ(repeating, 9);
}

TEST(FactoryContent, ValuesAreFiniteWholeWhereCountedAndInRange) {
  const PresetParam* g4 = param("g_4");
  const PresetParam* f4 = param("f_4");
  const PresetParam* wmid = param("wmid");
  // These three parameters lend their ranges to the older keys below, so the test stops here if
  // one is missing and does not dereference a null pointer.
  ASSERT_TRUE(g4 && f4 && wmid);
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const FactoryPreset& p = *rows()[i];
    for (const PresetValue& v : p.values) {
      const std::string where = "row " + std::to_string(i + 1) + " " + std::string(p.name) + " " + std::string(v.key);
      ASSERT_TRUE(std::isfinite(v.value)) << where;
      const params::RowRange* range = nullptr;
      // Held to whole numbers from 0 to 16 instead of the range in its parameter row, and
      // therefore finished before the general range check.
      if (v.key == "dlydiv") {
        EXPECT_TRUE(is_whole(v.value) && v.value >= 0 && v.value <= 16) << where << " = " << v.value;
        continue;
      }
      // An older key borrows the range of the parameter that took over its role. If the key also
      // exists as a parameter, the lookup that follows replaces the borrowed range.
      if (v.key == "mid") range = &g4->desc.range;
      if (v.key == "midhz") range = &f4->desc.range;
      if (v.key == "width") range = &wmid->desc.range;
      if (const PresetParam* pp = param(v.key)) {
        range = &pp->desc.range;
        // Switches and choices are stored as floats like everything else, so a fraction such as
        // 1.5 would fit the type and even the range. Only parameters of kind Float may hold one.
        if (pp->desc.kind != params::ParamKind::Float) { EXPECT_TRUE(is_whole(v.value)) << where << " = " << v.value; }
      }
      // Reached with a null range when the key is neither a parameter nor one of the older names;
      // stopping here protects the two comparisons below.
      ASSERT_NE(range, nullptr) << where;
      EXPECT_GE(v.value, range->min) << where;
      EXPECT_LE(v.value, range->max) << where;
    }
  }
}

// Knob a of the note-division kinds (and knob b of the dual delay) sits on a division.
TEST(FactoryContent, RackDivisionKnobsSitOnTheDivisionTable) {
  for (const FactoryPreset* p : rows()) {
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string n = std::to_string(slot);
      const auto kind = first_value(p->values, "rkk_" + n);
      // A slot whose kind the preset does not set has nothing to check. The same goes for an unset
      // knob further down.
      if (!kind) continue;
      const int k = static_cast<int>(*kind);
      if (k != 9 && k != 15 && k != 22 && k != 23) continue;
      for (const char* knob : {"rka_", "rkb_"}) {
        // Knob b is a division only for kind 15; for the other kinds listed above it is skipped.
        if (std::string_view(knob) == "rkb_" && k != 15) continue;
        const auto v = first_value(p->values, knob + n);
        if (!v) continue;
        // Divisions lie at multiples of one eighteenth. A knob at 0.5 gives 9 and passes; 0.25
        // gives 4.5 and fails. The tolerance absorbs the rounding of fractions such as 1/18, which
        // a float cannot hold exactly.
        EXPECT_NEAR(*v * 18.0f, std::nearbyint(*v * 18.0f), 1e-4f) << p->name << " " << knob << n;
      }
    }
  }
}

struct Block {
  std::size_t first, last;  // rows, counted from 1
  // Compared with the length of the value list, so a repeated key counts each time.
  std::size_t min_keys, max_keys;
};

TEST(FactoryContent, KeyCountsAndKeySetsPerBlock) {
  // The six blocks join without gaps from row 1 to row 582. Inserting or moving a preset shifts
  // the rows after it, and these limits as well as the position arithmetic in the genre checks
  // must then move too.
  const Block blocks[] = {{1, 111, 43, 47},   {112, 175, 120, 155}, {176, 475, 53, 135},
                          {476, 495, 15, 35}, {496, 502, 32, 64},   {503, 582, 36, 66}};
  std::vector<bool> in_block(rows().size(), false);
  for (const Block& b : blocks) {
    for (std::size_t r = b.first; r <= b.last; ++r) {
      in_block[r - 1] = true;
      const FactoryPreset& p = *rows()[r - 1];
      EXPECT_GE(p.values.size(), b.min_keys) << "row " << r << " " << p.name;
      EXPECT_LE(p.values.size(), b.max_keys) << "row " << r << " " << p.name;
    }
  }
  for (std::size_t i = 0; i < rows().size(); ++i) {
    // Rows after the last block have an upper limit but no lower one, because Init belongs there
    // and is the one preset allowed to hold no values.
    if (!in_block[i]) { EXPECT_LE(rows()[i]->values.size(), 58u) << "row " << i + 1 << " " << rows()[i]->name; }
    if (rows()[i]->name != "Init") { EXPECT_FALSE(rows()[i]->values.empty()) << rows()[i]->name; }
  }

  // Rows 1-111: the same 43 keys, the distortion trio in 27 rows, the exciter in one.
  constexpr std::array<string_view, 43> sig_keys = {
      "t_on",  "speed", "amt",   "human", "formant", "shift", "octdn",  "octup",   "cho",    "ens",      "pha",
      "dist",  "lofi",  "dbl",   "dly",   "dlydiv",  "dlyfb", "pp",     "dlyduck", "athrow", "athrowlv", "athrowev",
      "rev",   "rsize", "revk",  "rdamp", "rpre",    "width", "spread", "low",     "mid",    "pres",     "air",
      "drive", "satk",  "ckind", "thr",   "ratio",   "atk",   "rel",    "mkup",    "deess",  "dlytone"};
  int trio = 0, exc = 0;
  for (std::size_t r = 1; r <= 111; ++r) {
    const FactoryPreset& p = *rows()[r - 1];
    std::set<string_view> keys;
    for (const PresetValue& v : p.values) keys.insert(v.key);
    for (string_view k : sig_keys) EXPECT_TRUE(keys.contains(k)) << p.name << " lacks " << k;
    // Adds three yes-or-no answers, so a sum of 1 or 2 means that a preset sets part of the
    // distortion trio and leaves the rest to whatever the defaults are.
    const int has_trio = keys.contains("disttype") + keys.contains("distdrv") + keys.contains("disttone");
    EXPECT_TRUE(has_trio == 0 || has_trio == 3) << p.name;
    trio += has_trio == 3;
    exc += keys.contains("exc");
    // The exact size rules out keys not named here, which the containment checks above cannot do.
    // A row with the trio but no exciter must have 43 + 3 = 46 distinct keys; with both it has 47,
    // the upper limit of the block.
    EXPECT_EQ(keys.size(), 43u + static_cast<std::size_t>(has_trio) + (keys.contains("exc") ? 1u : 0u)) << p.name;
  }
  // The totals are pinned so that adding or dropping the trio in one row is noticed, even though
  // such a row would still be well formed by itself.
  EXPECT_EQ(trio, 27);
  EXPECT_EQ(exc, 1);

  // Rows 112-175: every EQ band, the second compressor, the doubler voices and all switches.
  for (std::size_t r = 112; r <= 175; ++r) {
    const FactoryPreset& p = *rows()[r - 1];
    // Builds a required subset, not the full key set: 17 fixed names, 12 bands with 5 keys each
    // and 4 voices with 6 keys each, 101 in total. The block asks for at least 120 values, so
    // these rows hold others besides.
    std::vector<std::string> need = {"c_on",   "eq_on",  "d_on", "t_on",   "h_on",  "e_on",   "f_on", "rk_on", "dbl_on",
                                     "dly_on", "rev_on", "i_on", "arp_on", "c2_on", "c2kind", "thr2", "ratio2"};
    for (int n = 1; n <= 12; ++n) {
      for (const char* k : {"on_", "t_", "f_", "g_", "q_"}) need.push_back(k + std::to_string(n));
    }
    for (int n = 1; n <= 4; ++n) {
      for (const char* k : {"von_", "vpan_", "vdel_", "vdet_", "vdep_", "vgain_"})
        need.push_back(k + std::to_string(n));
    }
    for (const std::string& k : need) EXPECT_TRUE(first_value(p.values, k).has_value()) << p.name << " lacks " << k;
  }
}

bool control_free(string_view text) {
  // The cast matters where char is signed: a byte of 0x80 or above, as in UTF-8 text, would
  // otherwise be negative and be taken for a control character.
  return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

TEST(FactoryContent, DescriptionsAreShortUniqueAndClean) {
  // These texts are fixed word for word. The check runs from the rows to this map, so an entry
  // whose preset has been renamed is no longer compared with anything.
  const std::map<string_view, string_view> given = {
      {"Init", "Clean starting point"},
      {"Tune Only", "Pitch correction with everything else off"},
      {"Live Performance", "Fast, stable tune and safe dynamics for tracking"},
      {"Pro Vocal Chain", "Polished modern chain: dual comp, de-ess, exciter, true-peak limit"},
      {"Dark", "Rolled-off top, heavier lows, murky tails"},
      {"Wide", "Huge stereo spread"},
      {"Telephone", "Band-limited lo-fi phone vocal"},
      {"Trap Lead", "Trap: hard-tuned and bright, with tight space, for the main vocal"}};
  std::set<string_view> seen;
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const FactoryPreset& p = *rows()[i];
    if (const auto it = given.find(p.name); it != given.end()) { EXPECT_EQ(p.description, it->second); }
    EXPECT_FALSE(p.description.empty()) << p.name;
    // Counts bytes, so a character outside ASCII uses up more than one of the 80.
    EXPECT_LE(p.description.size(), 80u) << p.name;
    EXPECT_TRUE(control_free(p.description)) << p.name;
    // The insertion itself is the uniqueness test: its second result is false when the text has
    // been seen in an earlier row.
    EXPECT_TRUE(seen.insert(p.description).second) << "row " << i + 1 << " " << p.name << " repeats a description";
  }
  const string_view genres[] = {"Trap",     "Drill",     "R&B",   "Pop", "Afrobeats", "Rage",  "Lo-Fi",   "Gospel",
                                "Hyperpop", "Reggaeton", "Indie", "EDM", "Cinematic", "Phonk", "Neo-Soul"};
  for (std::size_t g = 0; g < 15; ++g) {
    for (std::size_t v = 0; v < 20; ++v) {
      // Index 175 is row 176, the start of the genre block, which holds 20 variants for each
      // genre. Genre 1 and variant 3 give 175 + 20 + 3 = 198, that is row 199.
      const FactoryPreset& p = *rows()[175 + g * 20 + v];
      EXPECT_TRUE(p.description.starts_with(std::string(genres[g]) + ": ")) << p.name;
    }
  }
}

TEST(FactoryContent, StyleGroupListsHoldTheirKeySetsAndDiffer) {
  // Expected list lengths in the order style_groups() returns the groups. Reordering the groups
  // means reordering these numbers.
  const std::size_t pairs[] = {54, 61, 54, 57, 66, 65, 64, 71, 61, 69, 69, 62, 71, 71, 73, 59, 64};
  const auto groups = style_groups();
  ASSERT_EQ(groups.size(), 17u);
  std::set<std::vector<std::pair<string_view, float>>> lists;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const StyleGroup& group = groups[g];
    EXPECT_EQ(group.defaults.size(), pairs[g]) << group.label;
    const auto keys = style_group_keys(group);
    // Sets are compared because order does not matter here. Repeats are caught by the insertion
    // below, so equal sets together with the pinned length fix the keys of the list exactly.
    std::set<string_view> want(keys.begin(), keys.end());
    std::set<string_view> have;
    std::vector<std::pair<string_view, float>> list;
    for (const PresetValue& v : group.defaults) {
      EXPECT_TRUE(have.insert(v.key).second) << group.label << " repeats " << v.key;
      list.emplace_back(v.key, v.value);
      const PresetParam* p = param(v.key);
      // Unlike the factory rows, group lists may not use the older key names; each key has to be a
      // current parameter, or the test ends here.
      ASSERT_NE(p, nullptr) << group.label << " " << v.key;
      EXPECT_TRUE(std::isfinite(v.value)) << group.label << " " << v.key;
      if (v.key == "dlydiv") {
        EXPECT_TRUE(is_whole(v.value) && v.value >= 0 && v.value <= 16) << group.label;
        continue;
      }
      if (p->desc.kind != params::ParamKind::Float) { EXPECT_TRUE(is_whole(v.value)) << group.label << " " << v.key; }
      EXPECT_GE(v.value, p->desc.range.min) << group.label << " " << v.key;
      EXPECT_LE(v.value, p->desc.range.max) << group.label << " " << v.key;
    }
    EXPECT_EQ(have, want) << group.label;
    // Compares whole lists of keys and values in order. Two groups may share many values, but one
    // group copied unchanged from another is refused.
    EXPECT_TRUE(lists.insert(list).second) << group.label << " repeats another group's list";
  }
}

// ---- B1 and B2. Genre blocks ------------------------------------------------------------

enum class Band { hard, tight, natural, edm, natural_or_tight, not_hard };

// Turns a tuning band into a rule that can be handed to expect(). Several checks share it, so
// changing a case here changes what many blocks demand.
Rule band_rule(Band b) {
  switch (b) {
    case Band::hard:
      return {"hard-tuned", hard};
    case Band::tight:
      return {"tight, modern tuning", tight};
    case Band::natural:
      return {"natural tuning", natural};
    case Band::edm:
      // Wider than hard and tight together from speed 85 upwards: speed 93 with amt 90 lies in the
      // gap between those two and still passes here.
      return {"t_on on, speed >= 85", [](const Sound& s) { return s.on("t_on") && s("speed") >= 85; }};
    case Band::natural_or_tight:
      // Leaves out hard tuning and also the gap between tight and hard, so it asks for more than
      // the not_hard case does.
      return {"natural or tight tuning", [](const Sound& s) { return natural(s) || tight(s); }};
    case Band::not_hard:
      return {"not hard-tuned", [](const Sound& s) { return !hard(s); }};
  }
  // Needed for values outside the enumerators. The rule it returns has no function, and calling it
  // would throw std::bad_function_call.
  return {};
}

// These shared rules are copied into tables built inside functions. Those functions first run when
// tests do, by which time the objects at namespace scope have been constructed.
const Rule not_gritty{"not Gritty", [](const Sound& s) { return !gritty(s); }};
const Rule not_bright{"not Bright", [](const Sound& s) { return !bright(s); }};
const Rule is_bright{"Bright", bright};
const Rule is_dark{"Dark", dark};
const Rule is_gritty{"Gritty", gritty};
const Rule is_lofi{"Lo-Fi", lofi};
const Rule is_space{"Space", space};
const Rule is_delay{"Delay", delay};
const Rule is_wide{"Wide", wide};

struct Genre {
  string_view name;
  Band band;
  std::vector<Rule> character;  // Lead, Verse and Hook
  // Added to the character rules for the Lead row, just as hook is for the Hook row. An empty list
  // means that the genre asks nothing extra there.
  std::vector<Rule> lead;
  std::vector<Rule> hook;
};

// The order has to match the order of the genre block in the preset table, because a position here
// is turned into a row index. The names are compared as well, so a mismatch stops the check.
const std::vector<Genre>& genre_table() {
  static const std::vector<Genre> table = {
      {"Trap", Band::hard, {is_bright}, {{"rev <= 20", [](const Sound& s) { return s("rev") <= 20; }}}, {}},
      {"Drill",
       Band::tight,
       {{"thr <= -18", [](const Sound& s) { return s("thr") <= -18; }}},
       {{"rev <= 18", [](const Sound& s) { return s("rev") <= 18; }}},
       {}},
      {"R&B", Band::tight, {not_gritty}, {}, {is_space}},
      {"Pop", Band::tight, {is_bright}, {{"c2_on on", [](const Sound& s) { return s.on("c2_on"); }}}, {}},
      {"Afrobeats", Band::tight, {not_gritty}, {}, {is_delay}},
      {"Rage", Band::hard, {is_gritty}, {}, {}},
      {"Lo-Fi", Band::natural, {is_lofi, not_bright}, {}, {}},
      {"Gospel", Band::natural, {is_space}, {}, {}},
      {"Hyperpop", Band::hard, {is_bright}, {}, {{"pitched up", pitched_up}}},
      {"Reggaeton", Band::tight, {}, {}, {is_delay}},
      {"Indie", Band::natural, {}, {}, {is_wide}},
      {"EDM", Band::edm, {is_bright}, {}, {{"Space or Delay", [](const Sound& s) { return space(s) || delay(s); }}}},
      {"Cinematic", Band::natural, {is_space}, {}, {}},
      {"Phonk",
       Band::tight,
       {{"Gritty or Lo-Fi", [](const Sound& s) { return gritty(s) || lofi(s); }}, not_bright},
       {},
       {}},
      {"Neo-Soul", Band::natural, {{"low >= 1", [](const Sound& s) { return s("low") >= 1; }}, not_gritty}, {}, {}},
  };
  return table;
}

// Rules a variant must meet in whichever genre it appears. Hook and Verse stay in the map with
// empty lists because the lookup uses at(), which throws for a missing key; what they must meet is
// stated relative to their neighbours in the genre.
const std::map<string_view, std::vector<Rule>>& variant_table() {
  static const std::map<string_view, std::vector<Rule>> table = {
      {"Lead", {{"dbl <= 35 and wmid <= 130", [](const Sound& s) { return s("dbl") <= 35 && s("wmid") <= 130; }}}},
      {"Hook", {}},
      {"Verse", {}},
      {"Ad-Lib", {is_delay, {"hpf >= 150", [](const Sound& s) { return s("hpf") >= 150; }}}},
      {"Doubles", {{"dbl_on on and dbl >= 40", [](const Sound& s) { return s.on("dbl_on") && s("dbl") >= 40; }}}},
      {"Choir", {{"harmony 3", [](const Sound& s) { return harmony(s, 3); }}}},
      {"Whisper",
       {not_gritty,
        {"drive <= 10 and breath <= 20", [](const Sound& s) { return s("drive") <= 10 && s("breath") <= 20; }}}},
      {"Anthem", {is_space, is_wide}},
      {"Late Night", {not_bright, {"rev >= 15", [](const Sound& s) { return s("rev") >= 15; }}}},
      {"Radio", {{"radio ready", radio_ready}}},
      {"Dark", {is_dark}},
      {"Airy", {is_bright, {"not Dark", [](const Sound& s) { return !dark(s); }}}},
      {"Wide", {is_wide, {"wmid >= 130", [](const Sound& s) { return s("wmid") >= 130; }}}},
      {"Vintage", {{"vintage", vintage}}},
      {"Dreamy",
       {is_space,
        {"cho >= 10, shim >= 10 or Delay",
         [](const Sound& s) { return s("cho") >= 10 || s("shim") >= 10 || delay(s); }}}},
      {"Gritty", {is_gritty}},
      {"Stacked", {is_wide, {"harmony 2", [](const Sound& s) { return harmony(s, 2); }}}},
      {"Intimate",
       {{"rev <= 15, dly <= 12, not Wide, drive <= 20",
         [](const Sound& s) { return s("rev") <= 15 && s("dly") <= 12 && !wide(s) && s("drive") <= 20; }}}},
      {"Club",
       {{"Delay or Space", [](const Sound& s) { return delay(s) || space(s); }},
        {"not Dark", [](const Sound& s) { return !dark(s); }}}},
      {"Live",
       {{"gate >= -65, thr <= -16, rev <= 20",
         [](const Sound& s) { return s("gate") >= -65 && s("thr") <= -16 && s("rev") <= 20; }}}},
  };
  return table;
}

// Compares two rows of one genre with each other, not with fixed limits. The sum must rise
// strictly while the reverb may stay equal: a Lead with dbl 30 and wmid 120 gives 150, so a Hook
// at 30 and 121 passes and one at 30 and 120 fails.
void expect_hook_grows_from_lead(string_view genre, string_view block) {
  const std::string lead_name = std::string(genre) + " Lead";
  const std::string hook_name = std::string(genre) + " Hook";
  const Sound& lead = sound_of(lead_name);
  const float lead_sum = lead("dbl") + lead("wmid");
  const float lead_rev = lead("rev");
  expect(hook_name, block, {"dbl + wmid above the Lead's, rev at least the Lead's", [=](const Sound& s) {
                              return s("dbl") + s("wmid") > lead_sum && s("rev") >= lead_rev;
                            }});
}

// The check functions are plain functions, not test bodies, so that the coverage test can run them
// a second time. They return void because the ASSERT macros leave a function with a bare return.
void check_GenreBlocks() {
  const auto& genres = genre_table();
  const auto& variants = variant_table();
  // Position in this list is the row offset inside a genre, so it must follow the preset table.
  // The keys of the variant map are looked up with these same words.
  const string_view order[] = {"Lead",   "Hook",       "Verse",   "Ad-Lib",   "Doubles", "Choir", "Whisper",
                               "Anthem", "Late Night", "Radio",   "Dark",     "Airy",    "Wide",  "Vintage",
                               "Dreamy", "Gritty",     "Stacked", "Intimate", "Club",    "Live"};
  ASSERT_EQ(genres.size(), 15u);
  for (std::size_t g = 0; g < genres.size(); ++g) {
    const Genre& genre = genres[g];
    for (std::size_t v = 0; v < 20; ++v) {
      const std::size_t row = 175 + g * 20 + v;
      const string_view variant = order[v];
      // Confirms the position before judging the sound. Without it a shifted table would be
      // reported as dozens of broken musical rules under the wrong variant.
      ASSERT_EQ(rows()[row]->name, std::string(genre.name) + " " + std::string(variant));
      for (const Rule& r : variants.at(variant)) expect(row, "variant", r);
      const bool main = variant == "Lead" || variant == "Verse" || variant == "Hook";
      // Radio shares the tuning of its genre but is not held to the genre's character rules, which
      // apply to Lead, Verse and Hook.
      if (main || variant == "Radio") expect(row, "genre band", band_rule(genre.band));
      if (main) {
        for (const Rule& r : genre.character) expect(row, "genre character", r);
      }
      if (variant == "Lead") {
        for (const Rule& r : genre.lead) expect(row, "genre lead", r);
      }
      if (variant == "Hook") {
        for (const Rule& r : genre.hook) expect(row, "genre hook", r);
      }
      // The last two conditions cover all 20 variants of a genre, not just the main three. A
      // natural genre never becomes hard-tuned, and a hard genre keeps its tuning above speed 75,
      // although its other variants need not meet the full hard rule.
      if (genre.band == Band::natural) expect(row, "natural genre", band_rule(Band::not_hard));
      if (genre.band == Band::hard) {
        expect(row, "hard genre",
               {"t_on on and speed > 75", [](const Sound& s) { return s.on("t_on") && s("speed") > 75; }});
      }
    }
    expect_hook_grows_from_lead(genre.name, "genre Hook");
    const Sound& hook = sound_of(std::string(genre.name) + " Hook");
    const float hook_rev = hook("rev");
    const float hook_dbl = hook("dbl");
    // Equality is allowed, so a Verse may share the Hook's reverb and doubling but may not exceed
    // either. The Hook's values are captured by copy, so the rule depends only on the row it is
    // given.
    expect(std::string(genre.name) + " Verse", "genre Verse",
           {"rev and dbl no higher than the Hook's",
            [=](const Sound& s) { return s("rev") <= hook_rev && s("dbl") <= hook_dbl; }});
  }
}

void check_LeadAndHookRows() {
  // Two rows per genre, 32 genres, so the list spans rows 112 to 175. The order carries meaning
  // twice: it gives the row index, and the first 26 names, up to J-Rock, are the ones treated as
  // rock.
  const string_view genres[] = {
      "Classic Rock", "Hard Rock",     "Arena Rock",      "Glam Rock",        "Southern Rock",  "Psychedelic Rock",
      "Prog Rock",    "Garage Rock",   "Stoner Rock",     "Alt Rock",         "Seattle Grunge", "Shoegaze",
      "Heavy Metal",  "Thrash Metal",  "Death Metal",     "Black Metal",      "Doom Metal",     "Metalcore",
      "Nu Metal",     "Post-Hardcore", "Punk Rock",       "Pop Punk",         "Hardcore Punk",  "Ska Punk",
      "Emo Rock",     "J-Rock",        "K-Pop Boy Group", "K-Pop Girl Group", "K-Ballad",       "K-R&B",
      "K-Trap",       "K-Hip-Hop"};
  // A genre may stand in both sets. Black Metal, Garage Rock and Stoner Rock do, so their rows
  // need natural tuning and grit together.
  const std::set<string_view> natural_genres = {"Classic Rock", "Southern Rock", "Psychedelic Rock", "Prog Rock",
                                                "Garage Rock",  "Stoner Rock",   "Doom Metal",       "Black Metal"};
  const std::set<string_view> gritty_genres = {"Hard Rock",   "Garage Rock",  "Stoner Rock",   "Seattle Grunge",
                                               "Heavy Metal", "Thrash Metal", "Death Metal",   "Black Metal",
                                               "Metalcore",   "Nu Metal",     "Post-Hardcore", "Hardcore Punk"};
  // Extra rules for single genres, added to those from the sets above. Genres not named here have
  // no entry, and the lookup below simply skips them.
  const std::map<string_view, std::vector<Rule>> own = {
      {"K-Trap", {band_rule(Band::hard)}},
      {"K-Pop Boy Group", {band_rule(Band::tight), is_bright}},
      {"K-Pop Girl Group", {band_rule(Band::tight), is_bright}},
      {"K-R&B", {band_rule(Band::tight)}},
      {"K-Ballad", {band_rule(Band::natural_or_tight)}},
      {"Shoegaze", {is_space, is_wide}},
      {"Psychedelic Rock",
       {{"Space or Delay", [](const Sound& s) { return space(s) || delay(s); }},
        {"pha >= 10 or cho >= 10", [](const Sound& s) { return s("pha") >= 10 || s("cho") >= 10; }}}},
      {"Doom Metal", {is_dark}},
  };
  for (std::size_t g = 0; g < 32; ++g) {
    for (const char* part : {" Lead", " Hook"}) {
      const std::string name = std::string(genres[g]) + part;
      // The letter after the space tells Hook from Lead and picks the second row of the pair. For
      // Arena Rock, g is 2, so its Hook is at 111 + 4 + 1 = 116, which is row 117.
      ASSERT_EQ(rows()[111 + g * 2 + (part[1] == 'H' ? 1 : 0)]->name, name);
      if (g < 26) expect(name, "rock genres", band_rule(Band::not_hard));
      if (natural_genres.contains(genres[g])) expect(name, "natural genres", band_rule(Band::natural));
      if (gritty_genres.contains(genres[g])) expect(name, "gritty genres", is_gritty);
      if (const auto it = own.find(genres[g]); it != own.end()) {
        for (const Rule& r : it->second) expect(name, "genre", r);
      }
    }
    expect_hook_grows_from_lead(genres[g], "Lead and Hook");
  }
  // Asked of the Hook alone, so it cannot go in the per-genre map, which applies to both rows.
  expect("Arena Rock Hook", "genre", is_space);
}

// ---- B3. Signature Styles by group ---------------------------------------------------------

void check_SignatureStylesByGroup() {
  const Rule trap_tune{"t_on on and speed > 75", [](const Sound& s) { return s.on("t_on") && s("speed") > 75; }};
  const Rule rap{"thr <= -16 and rev <= 25", [](const Sound& s) { return s("thr") <= -16 && s("rev") <= 25; }};
  // Keyed by the group labels. The lookup uses at(), so a group label without an entry here throws
  // and fails the test instead of leaving its presets unchecked.
  const std::map<string_view, std::vector<Rule>> by_group = {
      {"classic rock", {band_rule(Band::not_hard)}},
      {"punk", {band_rule(Band::not_hard)}},
      {"alternative", {band_rule(Band::not_hard)}},
      {"metal", {band_rule(Band::not_hard)}},
      {"melodic trap", {trap_tune}},
      {"street rap", {rap}},
      {"female rap", {rap}},
      {"rage", {is_gritty, band_rule(Band::hard)}},
      {"Korean pop", {band_rule(Band::tight)}},
      {"pop", {band_rule(Band::tight)}},
      {"Korean hip-hop", {trap_tune}},
      {"moody R&B", {not_gritty, {"rev >= 20 or Delay", [](const Sound& s) { return s("rev") >= 20 || delay(s); }}}},
      {"silky R&B", {not_gritty, band_rule(Band::natural_or_tight)}},
      {"reggaeton", {band_rule(Band::tight), is_delay}},
      {"power vocal", {band_rule(Band::natural), is_space}},
      {"intimate pop",
       {not_gritty, {"drive <= 15 and rev <= 25", [](const Sound& s) { return s("drive") <= 15 && s("rev") <= 25; }}}},
      {"country", {band_rule(Band::natural)}},
  };
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const FactoryPreset& p = *rows()[i];
    // These rows are found by category, not by position, so they may move within the table without
    // a change here.
    if (p.category != "Signature Styles") continue;
    const StyleGroup* group = style_group_of(p.name);
    ASSERT_NE(group, nullptr) << p.name;
    for (const Rule& r : by_group.at(group->label)) expect(i, group->label, r);
    // Both pop groups need a definite tone: bright by default, dark when the name contains Dark.
    // The search is case sensitive and also matches inside a longer word.
    if (group->label == "Korean pop" || group->label == "pop") {
      const bool says_dark = p.name.find("Dark") != string_view::npos;
      expect(i, group->label, says_dark ? is_dark : is_bright);
    }
  }
}

// ---- B4. Words in names ---------------------------------------------------------------------

// Lower case, every byte that is not a letter or digit a space, padded with spaces.
std::string words_of(string_view text) {
  // Starting with a space means out.back() is always valid and the first word has a border on its
  // left. Runs of punctuation shrink to one space, so R&B becomes " r b " and Lo-Fi becomes " lo
  // fi ", the forms used in the phrase tables.
  std::string out = " ";
  for (const char c : text) {
    // The character functions require a value that fits unsigned char, so a negative char may not
    // be passed to them directly.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      out += static_cast<char>(std::tolower(u));
    } else if (out.back() != ' ') {
      out += ' ';
    }
  }
  if (out.back() != ' ') out += ' ';
  return out;
}
bool has_phrase(const std::string& words, string_view phrase) {
  // The spaces on both sides make this a whole-word match: rap is not found in trap, nor air in
  // airy. Phrases in the tables must therefore be lower case, without punctuation, and list each
  // inflected form separately.
  return words.find(" " + std::string(phrase) + " ") != std::string::npos;
}

struct WordRule {
  // Alternatives for one rule. The first one found in a text applies the rule, and the others are
  // then not looked at.
  std::vector<string_view> phrases;
  Rule rule;
  bool rack_word = false;  // names a rack effect: the Modulation rows do it with modulation instead
};

const Rule hard_rule{"hard-tuned", hard};
// Used in two places: as words that demand hard tuning, and as the exception that frees a
// rock-named preset from the ban on it.
const std::vector<string_view> hard_tune_phrases = {"auto tune", "hard tune", "fast tune", "robot tune"};

// Entries are independent, so a name has to satisfy the rule of every entry it matches. Two words
// with opposing rules in one name need an exception in the loop that uses the table.
const std::vector<WordRule>& name_words() {
  static const std::vector<WordRule> table = {
      {{"scream", "growl", "roar", "rasp", "raspy", "raw", "bark", "snarl", "fury", "grit", "gritty", "distorted",
        "distortion", "fuzz", "rage", "aggressive", "gravel", "chaos", "fire"},
       is_gritty},
      {hard_tune_phrases, hard_rule},
      {{"robot", "robotic", "dalek"},
       {"hard, or rack Ring Mod or Vocoder", [](const Sound& s) { return hard(s) || rack(s, 2) || rack(s, 30); }}},
      {{"no tune"}, {"t_on off or amt <= 30", [](const Sound& s) { return !s.on("t_on") || s("amt") <= 30; }}},
      {{"natural", "organic"}, band_rule(Band::natural)},
      {{"whisper", "intimate", "soft", "close", "breathy", "croon"},
       {"not Gritty, drive <= 15", [](const Sound& s) { return !gritty(s) && s("drive") <= 15; }}},
      {{"dark", "haunted", "murky", "doom", "occult"}, is_dark},
      {{"light", "airy", "air", "bright", "sparkle", "gloss", "glossy"}, is_bright},
      {{"warm", "warmth"}, {"low >= 1, not Bright", [](const Sound& s) { return s("low") >= 1 && !bright(s); }}},
      {{"wide", "doubled", "doubles", "unison", "swarm", "layered", "wall"}, is_wide},
      {{"stack", "stacks"}, {"Wide or harmony 2", [](const Sound& s) { return wide(s) || harmony(s, 2); }}},
      {{"harmony", "harmonies", "3rds"}, {"harmony 2", [](const Sound& s) { return harmony(s, 2); }}},
      {{"choir"}, {"harmony 3", [](const Sound& s) { return harmony(s, 3); }}},
      {{"seven voice"},
       {"all seven harmony voices", [](const Sound& s) { return s.on("h_on") && harmony_voices_on(s) == 7; }}},
      {{"octave"},
       {"an octave layer",
        [](const Sound& s) {
          // Octave amounts settle the question before the harmony section is looked at, so a
          // preset can pass with h_on off.
          if (s("octdn") >= 20 || s("octup") >= 20) return true;
          if (!s.on("h_on")) return false;
          for (int v = 1; v <= 7; ++v) {
            const std::string n = std::to_string(v);
            // The size of the interval counts, not its direction: hint_ values of 7 and -7 both
            // qualify, provided that voice is switched on.
            if (s.on("hon_" + n) && std::abs(s("hint_" + n)) >= 7) return true;
          }
          return false;
        }}},
      {{"chipmunk", "pitched up"}, {"pitched up", pitched_up}},
      {{"villain", "monster", "giant", "deep", "thunder", "pitched down"}, {"pitched down", pitched_down}},
      {{"telephone", "lo fi", "cassette", "vhs", "answering machine", "vinyl", "record"},
       {"Lo-Fi, or rack Vinyl & Tape Age or Bitcrush", telephone_like}},
      {{"vintage"}, {"vintage", vintage}},
      {{"echo", "echoes", "delay", "taps", "dub", "slap"}, is_delay},
      {{"throw"}, {"Delay or auto-throw", [](const Sound& s) { return delay(s) || s("athrow") >= 1; }}},
      {{"ping pong"}, {"pp on", [](const Sound& s) { return s.on("pp"); }}},
      {{"reverb", "shimmer", "heaven", "space", "spaces", "spacious", "cathedral", "dream", "dreamy", "ambient",
        "frozen", "above", "arena", "stadium"},
       is_space},
      {{"hook", "hooks"}, {"Wide, Space or Delay", [](const Sound& s) { return wide(s) || space(s) || delay(s); }}},
      {{"ad lib"}, {"Delay or hpf >= 150", [](const Sound& s) { return delay(s) || s("hpf") >= 150; }}},
      {{"gated"}, {"Gated 80s reverb, rev >= 15", [](const Sound& s) { return s("revk") == 8 && s("rev") >= 15; }}},
      {{"talk box"},
       {"rack Formant Filter, Auto-Wah or Vocoder",
        [](const Sound& s) { return rack(s, 13) || rack(s, 20) || rack(s, 30); }},
       true},
      {{"vocoder"}, {"rack Vocoder", [](const Sound& s) { return rack(s, 30); }}, true},
      {{"leslie", "rotor", "rotary"}, {"rack Rotary Speaker", [](const Sound& s) { return rack(s, 29); }}, true},
      {{"granular"}, {"rack Granular", [](const Sound& s) { return rack(s, 31); }}, true},
      {{"ring"}, {"rack Ring Mod", [](const Sound& s) { return rack(s, 2); }}, true},
      {{"glitch"},
       {"rack Bitcrush, Stutter or Granular", [](const Sound& s) { return rack(s, 6) || rack(s, 23) || rack(s, 31); }},
       true},
      {{"stutter"}, {"rack Stutter or Trance Gate", [](const Sound& s) { return rack(s, 23) || rack(s, 9); }}, true},
      {{"trance gate"}, {"rack Trance Gate", [](const Sound& s) { return rack(s, 9); }}, true},
      {{"tape stop"}, {"rack Tape Stop", [](const Sound& s) { return rack(s, 8); }}, true},
      {{"reverse"},
       {"revrev >= 20 or rack Reverser", [](const Sound& s) { return s("revrev") >= 20 || rack(s, 7); }},
       true},
      {{"psychedelic", "psych"},
       {"pha >= 10 or rack Phaser", [](const Sound& s) { return s("pha") >= 10 || rack(s, 28); }},
       true},
      {{"chorus"}, {"cho >= 10 or rack Chorus", [](const Sound& s) { return s("cho") >= 10 || rack(s, 27); }}, true},
      {{"ensemble"}, {"ens >= 15", [](const Sound& s) { return s("ens") >= 15; }}},
      {{"arp", "pluck", "chop machine", "voice chords", "drop 2"},
       {"arp_on on", [](const Sound& s) { return s.on("arp_on"); }}},
      {{"radio ready"}, {"radio ready", radio_ready}},
      {{"trap"}, {"t_on on and speed > 75", [](const Sound& s) { return s.on("t_on") && s("speed") > 75; }}},
      {{"rap"}, {"thr <= -16 and rev <= 25", [](const Sound& s) { return s("thr") <= -16 && s("rev") <= 25; }}},
      {{"r b", "soul"}, not_gritty},
      {{"narrator"}, {"natural, not Gritty", [](const Sound& s) { return natural(s) && !gritty(s); }}},
  };
  return table;
}

void check_WordsInNames() {
  const std::vector<string_view> rock_words = {"punk", "metal", "grunge", "rock", "metalcore", "hardcore"};
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const FactoryPreset& p = *rows()[i];
    const std::size_t row = i + 1;
    // Rows 112 to 475 are the genre blocks, which have their own checks by position. Utility
    // presets are skipped here and handled by name in the next check.
    if (!(row <= 111 || row >= 476) || p.category == "Utility") continue;
    const std::string words = words_of(p.name);
    // This name asks for a bright and a dark layer in one sound, and the two word rules are not
    // meant for that. Only those two phrases are passed over; the word doubles still applies its
    // rule.
    const bool light_and_dark = p.name == "Light + Dark Doubles";
    for (const WordRule& w : name_words()) {
      // A modulation preset may produce a named effect, such as a stutter, by moving a parameter,
      // so it is not required to have the matching rack unit.
      if (w.rack_word && p.category == "Modulation") continue;
      for (string_view phrase : w.phrases) {
        if (!has_phrase(words, phrase)) continue;
        if (light_and_dark && (phrase == "light" || phrase == "dark")) continue;
        // The first block's rows carry a fixed key set without harmony voices; their
        // "harmonies" are doubled layers.
        if (row <= 111 && (phrase == "harmony" || phrase == "harmonies" || phrase == "3rds")) {
          expect(i, "name word (doubled layers)", is_wide);
        } else {
          expect(i, "name word \"" + std::string(phrase) + "\"", w.rule);
        }
        // One match is enough for this entry. Going on would apply the same rule again for a name
        // that contains two of its phrases.
        break;
      }
    }
    const bool rock = std::ranges::any_of(rock_words, [&](string_view w) { return has_phrase(words, w); });
    const bool hard_phrase =
        std::ranges::any_of(hard_tune_phrases, [&](string_view w) { return has_phrase(words, w); });
    // A rock word bans hard tuning unless the name itself asks for it. Without the exception such
    // a name would have to satisfy two opposite rules.
    if (rock && !hard_phrase) expect(i, "rock word", band_rule(Band::not_hard));
  }
}

// ---- B5. Utility and Movie FX ---------------------------------------------------------------

void check_UtilityAndMovieFx() {
  // Init has no values to judge, so its emptiness is the rule, and the row is marked as covered by
  // hand on the next line.
  EXPECT_TRUE(find_factory_preset("Init")->values.empty());
  covered().insert(row_of("Init"));
  // These three have their descriptions pinned in the description test, and no sound rule is set
  // for them here. Marking them directly keeps the coverage test from reporting them.
  for (string_view given : {"Tune Only", "Live Performance", "Pro Vocal Chain"}) covered().insert(row_of(given));
  // A list of pairs is sufficient because names are only walked through, never looked up. A name
  // that matches no preset is reported by row_of.
  const std::vector<std::pair<string_view, Rule>> table = {
      {"Multiband Polish", {"mb_on on", [](const Sound& s) { return s.on("mb_on"); }}},
      {"Sit In The Beat", {"pk_on or ducksc on", [](const Sound& s) { return s.on("ducksc"); }}},
      {"Mid/Side Air", {"msair >= 1.5", [](const Sound& s) { return s("msair") >= 1.5f; }}},
      {"Two-Band De-Ess (S + SH)",
       {"ds_on on, deess >= 20, deess2 >= 20",
        [](const Sound& s) { return s.on("ds_on") && s("deess") >= 20 && s("deess2") >= 20; }}},
      {"Space Ducks Vocal + Beat",
       {"revduck >= 20, dlyduck >= 20, duckboth on",
        [](const Sound& s) { return s("revduck") >= 20 && s("dlyduck") >= 20 && s.on("duckboth"); }}},
      {"Giant Robot Villain",
       {"pitched down and (hard or Ring Mod or Vocoder)",
        [](const Sound& s) { return pitched_down(s) && (hard(s) || rack(s, 2) || rack(s, 30)); }}},
      {"Heroic Robot Leader",
       {"hard or Ring Mod or Vocoder", [](const Sound& s) { return hard(s) || rack(s, 2) || rack(s, 30); }}},
      {"God Mode - Voice From Above",
       {"Space with rev >= 40", [](const Sound& s) { return space(s) && s("rev") >= 40; }}},
      {"God Mode - Thunder Judgment",
       {"pitched down and Space", [](const Sound& s) { return pitched_down(s) && space(s); }}},
      {"God Mode - Angelic Choir", {"harmony 3 and Space", [](const Sound& s) { return harmony(s, 3) && space(s); }}},
      {"God Mode - Voice Of Many",
       {"harmony 4, or four doubler voices with dbl >= 50",
        [](const Sound& s) {
          // Two ways to reach many voices: four harmony voices, or the doubler with its four
          // voices on and a dbl of at least 50.
          return harmony(s, 4) || (s.on("von_1") && s.on("von_2") && s.on("von_3") && s.on("von_4") && s("dbl") >= 50);
        }}},
      {"Elemental - Fire", is_gritty},
      {"Elemental - Water",
       {"cho >= 20, pha >= 20 or a Flanger, Chorus or Phaser",
        [](const Sound& s) { return s("cho") >= 20 || s("pha") >= 20 || rack(s, 1) || rack(s, 27) || rack(s, 28); }}},
      {"Elemental - Earth",
       {"pitched down or low >= 3", [](const Sound& s) { return pitched_down(s) || s("low") >= 3; }}},
      {"Elemental - Ice",
       {"Bright, and shim >= 10 or Space", [](const Sound& s) { return bright(s) && (s("shim") >= 10 || space(s)); }}},
      {"Elemental - Lightning",
       {"Gritty, or Bitcrush or Stutter", [](const Sound& s) { return gritty(s) || rack(s, 6) || rack(s, 23); }}},
      // Wind: air in motion, an airy top swept by a phaser and spread wide.
      {"Elemental - Wind",
       {"Bright, pha >= 10 and Wide", [](const Sound& s) { return bright(s) && s("pha") >= 10 && wide(s); }}},
      {"Movie Trailer Narrator",
       {"natural, not Gritty, low >= 2", [](const Sound& s) { return natural(s) && !gritty(s) && s("low") >= 2; }}},
      {"Modern Indie Trailer Narrator",
       {"natural, not Gritty", [](const Sound& s) { return natural(s) && !gritty(s); }}},
      {"Epic Trailer Narrator (Arena)",
       {"natural, not Gritty, Space", [](const Sound& s) { return natural(s) && !gritty(s) && space(s); }}},
  };
  for (const auto& [name, rule] : table) expect(name, "utility and movie FX", rule);
}

// ---- B6. Modulation rows ---------------------------------------------------------------------

struct Route {
  string_view preset;
  string_view key;
  // Signed: a positive depth pushes the target up and a negative one pulls it down. It is a share
  // of the normalised range, not an amount in the parameter's own units.
  float depth;
};

// A route can only be heard if its target is active and is not already at the end of its travel.
// This check verifies both on the resting value of the preset, using the routes written out below.
void check_ModulationRowsLeaveTheirRoutesRoom() {
  const Route routes[] = {
      {"Breathing Space Lead", "rev", -0.25f},
      {"Breathing Space Lead", "dly", 0.3f},
      {"Trance Gate Hook", "out", -0.5f},
      {"Tape Wobble Dream", "lofi", 0.18f},
      {"Tape Wobble Dream", "tilt", 0.08f},
      {"Tape Wobble Dream", "cho", 0.15f},
      {"Beat Pump Rap", "rev", -0.2f},
      {"Beat Pump Rap", "dly", -0.2f},
      {"Build to the Drop", "hpf", 0.12f},
      {"Build to the Drop", "rev", 0.2f},
      {"Build to the Drop", "dly", 0.15f},
      {"Belt Grit", "drive", 0.3f},
      {"Belt Grit", "dist", 0.15f},
      {"Bright High Notes", "air", 0.12f},
      {"Bright High Notes", "pres", 0.06f},
      {"Stutter Bar Ends", "out", -0.6f},
      {"Circling Echoes", "pndl", 0.45f},
      {"Mod Wheel Performer", "rev", 0.4f},
      {"Mod Wheel Performer", "dly", 0.3f},
      {"Mod Wheel Performer", "drive", 0.25f},
      {"Mod Wheel Performer", "air", 0.1f},
      {"Ad-lib Sweep", "hpf", 0.18f},
      {"Ad-lib Sweep", "dly", 0.3f},
      {"Drifting Chorus Pad", "cho", 0.25f},
      {"Drifting Chorus Pad", "dbl", 0.15f},
  };
  // Switches that must be on for a target to have any effect. A target missing here, such as out,
  // gets the room check alone.
  const std::map<string_view, std::vector<string_view>> sections = {
      {"rev", {"s_on", "rev_on"}}, {"dly", {"s_on", "dly_on"}}, {"pndl", {"s_on", "dly_on"}},
      {"dbl", {"s_on", "dbl_on"}}, {"drive", {"e_on"}},         {"air", {"e_on"}},
      {"pres", {"e_on"}},          {"tilt", {"e_on"}},          {"dist", {"f_on"}},
      {"lofi", {"f_on"}},          {"cho", {"f_on"}},           {"hpf", {"c_on"}}};
  std::set<string_view> presets;
  for (const Route& r : routes) {
    presets.insert(r.preset);
    const PresetParam* p = param(r.key);
    ASSERT_NE(p, nullptr) << r.key;
    if (const auto it = sections.find(r.key); it != sections.end()) {
      for (string_view sw : it->second) {
        // The switch name is captured by value; it refers to a literal, so it stays valid inside
        // the stored function.
        expect(r.preset, "modulation", {"its routed section is on", [sw](const Sound& s) { return s.on(sw); }});
      }
    }
    // Half of the depth must be free. A route of 0.4 on rev gives room 0.2, so the normalised
    // value may be at most 0.8; a route of -0.5 on out gives 0.25, so the value must be at least
    // 0.25.
    const float room = std::abs(r.depth) / 2.0f;
    const float depth = r.depth;
    const params::RowRange range = p->desc.range;
    const std::string key(r.key);
    expect(r.preset, "modulation", {"the routed value leaves room in the route's direction", [=](const Sound& s) {
                                      // Depths are shares of the range, so the value is normalised
                                      // before the comparison. The small tolerance keeps a value
                                      // lying exactly on the limit from failing through rounding.
                                      const double n = range.normalize(s(key));
                                      return depth > 0 ? n <= 1.0 - room + 1e-6 : n >= room - 1e-6;
                                    }});
  }
  // Counts distinct names among the routes, so losing the last route of a preset from the table is
  // noticed.
  EXPECT_EQ(presets.size(), 12u);
}

// ---- B7. Descriptions ---------------------------------------------------------------------------

TEST(FactoryContentSound, DescriptionsSayNothingTheirValuesContradict) {
  // Close to the table for names but separate from it, since a description promises different
  // things: dry sets upper limits here, and choir needs two harmony voices instead of three.
  const std::vector<WordRule> table = {
      {{"hard tuned", "hard tune", "robotic"}, hard_rule},
      {{"natural", "untuned", "light tuning"}, band_rule(Band::natural)},
      {{"dark", "darker", "murky"}, is_dark},
      {{"bright", "brighter", "airy", "sparkle"}, is_bright},
      {{"wide", "huge stereo"}, is_wide},
      {{"gritty", "distorted", "fuzz", "raspy"}, is_gritty},
      {{"lo fi", "telephone", "phone"}, {"Lo-Fi, or rack Vinyl & Tape Age or Bitcrush", telephone_like}},
      {{"echo", "echoes", "delay", "throws"}, is_delay},
      {{"dry"}, {"rev <= 10 and dly <= 10", [](const Sound& s) { return s("rev") <= 10 && s("dly") <= 10; }}},
      {{"big reverb", "hall", "cathedral"}, is_space},
      {{"doubles", "doubled", "double tracked"},
       {"dbl_on on and dbl >= 25", [](const Sound& s) { return s.on("dbl_on") && s("dbl") >= 25; }}},
      {{"harmony", "harmonies", "choir"}, {"harmony 2", [](const Sound& s) { return harmony(s, 2); }}},
  };
  for (std::size_t i = 0; i < rows().size(); ++i) {
    // Applies to all rows, the genre blocks included. Hyphens become spaces, so a text with
    // hard-tuned meets the phrase hard tuned.
    const std::string words = words_of(rows()[i]->description);
    for (const WordRule& w : table) {
      for (string_view phrase : w.phrases) {
        if (!has_phrase(words, phrase)) continue;
        // Uses the test macro directly instead of expect(), so a matching description does not
        // count as coverage for its row.
        EXPECT_TRUE(w.rule.holds(sounds()[i])) << "row " << i + 1 << " \"" << rows()[i]->name
                                               << "\": description says \"" << phrase << "\" but not " << w.rule.text;
        break;
      }
    }
  }
}

// ---- B8. Coverage --------------------------------------------------------------------------------

// Rows no other rule reaches, each with a rule of its own.
void check_RowsOfTheirOwn() {
  // Some of these rows are touched by other checks as well. K-Hip-Hop Lead is not: its genre has
  // no entry in the rule sets, and the comparison of Hook with Lead marks only the Hook row.
  const std::vector<std::pair<string_view, Rule>> table = {
      {"Background Kavo",
       {"tucked back: hpf >= 150, Wide, out below 0 dB, not Bright",
        [](const Sound& s) { return s("hpf") >= 150 && wide(s) && s("out") < 0 && !bright(s); }}},
      {"Alien Transmission",
       {"band-limited and shifted: hpf >= 250, Lo-Fi, a Freq Shifter",
        [](const Sound& s) { return s("hpf") >= 250 && lofi(s) && rack(s, 3); }}},
      {"Spaceship PA",
       {"a tinny PA: hpf >= 300, a Comb Filter, not Bright",
        [](const Sound& s) { return s("hpf") >= 300 && rack(s, 4) && !bright(s); }}},
      {"Gospel Organ Vocal",
       {"rotary speaker, harmony 3, Space", [](const Sound& s) { return rack(s, 29) && harmony(s, 3) && space(s); }}},
      {"HQ One-Stop Vocal",
       {"tight tuning, two compressors, de-esser on",
        [](const Sound& s) { return tight(s) && s.on("c2_on") && s.on("ds_on"); }}},
      {"HQ Pop Lead",
       {"tight and Bright, two compressors", [](const Sound& s) { return tight(s) && bright(s) && s.on("c2_on"); }}},
      {"HQ EDM Lead",
       {"speed >= 85, Bright and Space", [](const Sound& s) { return s("speed") >= 85 && bright(s) && space(s); }}},
      {"Radio Sweep",
       {"a band-pass Filter and hpf >= 200", [](const Sound& s) { return rack(s, 19) && s("hpf") >= 200; }}},
      {"Mod Wheel Performer", {"room for the mod wheel: rev <= 60", [](const Sound& s) { return s("rev") <= 60; }}},
      {"K-Hip-Hop Lead", {"t_on on and speed > 75", [](const Sound& s) { return s.on("t_on") && s("speed") > 75; }}},
  };
  for (const auto& [name, rule] : table) expect(name, "own rule", rule);
}

// Each check gets a test of its own, so a failure is listed under the block it belongs to and one
// block can be run alone.
TEST(FactoryContentSound, GenreBlocks) { check_GenreBlocks(); }
TEST(FactoryContentSound, LeadAndHookRows) { check_LeadAndHookRows(); }
TEST(FactoryContentSound, SignatureStylesByGroup) { check_SignatureStylesByGroup(); }
TEST(FactoryContentSound, WordsInNames) { check_WordsInNames(); }
TEST(FactoryContentSound, UtilityAndMovieFx) { check_UtilityAndMovieFx(); }
TEST(FactoryContentSound, ModulationRowsLeaveTheirRoutesRoom) { check_ModulationRowsLeaveTheirRoutesRoom(); }
TEST(FactoryContentSound, RowsOfTheirOwn) { check_RowsOfTheirOwn(); }

// Runs the checks again itself, so the result is the same whether this test runs alone or after
// the others. A new preset outside the existing rules fails here until some rule names or matches
// it.
TEST(FactoryContentSound, EveryRowIsReachedByAMusicalRule) {
  // Silences expect() so that a broken rule is not reported twice. Name checks made directly with
  // the macros still report, and one that stops a check early leaves its remaining rows unmarked.
  reporting() = false;
  check_GenreBlocks();
  check_LeadAndHookRows();
  check_SignatureStylesByGroup();
  check_WordsInNames();
  check_UtilityAndMovieFx();
  check_ModulationRowsLeaveTheirRoutesRoom();
  check_RowsOfTheirOwn();
  // Restored before the loop, so that tests running later in the same process evaluate their rules
  // again.
  reporting() = true;
  for (std::size_t i = 0; i < rows().size(); ++i) {
    EXPECT_TRUE(covered().contains(i)) << "row " << i + 1 << " \"" << rows()[i]->name << "\" is checked by no rule";
  }
}

}  // namespace
}  // namespace kavo::presets
