/*
 * Checks the built-in preset table, the lookup by name or alias, and the sorted index over the
 * same presets. The table is compared in full with rows built separately by the fixture, and a few
 * rows are compared down to their values. Lookup and sorting rules are then tried on small tables
 * made up inside the tests, where clashes, unknown categories and dangling aliases can be set up
 * at will. Several tests compare addresses and not contents, because the table and the index are
 * meant to be built once and shared.
 */
#include "kavo/presets/factory.h"
#include "kavo/presets/factory_pack.h"

#include "tests/kavo/presets/factory_names_fixture.h"
#include "tests/support/alloc_counter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <latch>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

using Pairs = std::vector<std::pair<std::string_view, float>>;

// Keeps the order and any repeated keys, so comparing two results is strict about both. Numbers
// are compared exactly, which works here because the expected values are whole numbers or halves
// that a float holds without rounding.
Pairs pairs_of(const FactoryPreset& p) {
  Pairs out;
  for (const auto& v : p.values) out.emplace_back(v.key, v.value);
  return out;
}

// Turns an index of pointers into names, so that a failed comparison prints readable text and not
// addresses. The result holds views, so the presets have to outlive it.
std::vector<std::string_view> names_of(std::span<const FactoryPreset* const> rows) {
  std::vector<std::string_view> out;
  for (const FactoryPreset* p : rows) out.push_back(p->name);
  return out;
}

TEST(FactoryTable, NamesAndCategoriesFollowTheListInOrder) {
  const auto table = factory_presets();
  const auto expected = kavo_test::part_factory_rows();
  // Both sizes are asserted before the loop, which reads the two lists with one index; with
  // different lengths it would run past the end of the shorter one.
  ASSERT_EQ(table.size(), kFactoryPresetCount);
  ASSERT_EQ(expected.size(), kFactoryPresetCount);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The message gives the row number counted from one, as the list and the fixture do, so a
    // reported row can be looked up there directly.
    EXPECT_EQ(table[i].name, expected[i].name) << "row " << i + 1;
    EXPECT_EQ(table[i].category, expected[i].category) << "row " << i + 1;
  }

  std::map<std::string_view, int> counts;
  // The first use of a category creates its counter at zero, so a misspelt category appears as an
  // extra entry and makes the maps differ.
  for (const auto& row : table) ++counts[row.category];
  // The nine numbers add up to 690. HQ, for example, is 7 spelled-out rows, 32 genre Leads and 4
  // HQ variants in each of 15 blocks: 7 + 32 + 60 = 99.
  const std::map<std::string_view, int> expected_counts = {
      {"HQ", 99},       {"Signature Styles", 191}, {"Moods", 109},     {"Hooks & Ad-libs", 162},
      {"Creative", 73}, {"Synth & Vintage", 20},   {"Modulation", 12}, {"Movie FX", 15},
      {"Utility", 9}};
  EXPECT_EQ(counts, expected_counts);

  // These names are written out by hand so that a mistake in the fixture's counting cannot hide
  // behind the same mistake in the table. Most sit at a seam: 112 and 113 open the Lead/Hook
  // pairs, 176 and 475 bound the blocks, and 690 is the end.
  const std::pair<std::size_t, std::string_view> spots[] = {{1, "Aussie Hard Rock Scream"},
                                                            {112, "Classic Rock Lead"},
                                                            {113, "Classic Rock Hook"},
                                                            {176, "Trap Lead"},
                                                            {475, "Neo-Soul Live"},
                                                            {623, "Pro Vocal Chain"},
                                                            {676, "Init"},
                                                            {679, "Breathing Space Lead"},
                                                            {690, "Drifting Chorus Pad"}};
  for (const auto& [row, name] : spots) EXPECT_EQ(table[row - 1].name, name) << "row " << row;
  EXPECT_EQ(table[111].category, "HQ");
  EXPECT_EQ(table[112].category, "Hooks & Ad-libs");
}

// Lookup ignores ASCII case and returns a single preset, so two names that differ only in case
// would leave one of them out of reach.
TEST(FactoryTable, NamesStayUniqueIgnoringAsciiCase) {
  std::set<std::string> folded;
  for (const auto& row : factory_presets()) {
    std::string f(row.name);
    // Folds A to Z alone by adding 32, so 'A' (65) becomes 'a' (97), and leaves other bytes as
    // they are. The sum is an int, hence the cast back to char.
    std::ranges::transform(f, f.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    // The insert reports false when the folded name is already there. As this is not an assert,
    // one run lists all the clashes.
    EXPECT_TRUE(folded.insert(f).second) << row.name;
  }
}

TEST(FactoryTable, RowsHoldTheirShape) {
  for (const auto& row : factory_presets()) {
    EXPECT_LE(row.values.size(), 155u) << row.name;
    // An unknown category gets the position just past the last known one, which equals the size of
    // the list, so a strict less-than accepts known categories only.
    EXPECT_LT(factory_category_position(row.category), kFactoryCategories.size()) << row.name;
    for (const auto& v : row.values) {
      EXPECT_FALSE(v.key.empty()) << row.name;
      EXPECT_TRUE(std::isfinite(v.value)) << row.name << " " << v.key;
    }
  }
}

// Rows compared in full, with text, values and the order of the values. "Init" stands for a row
// with no values at all.
TEST(FactoryTable, TellingRowsHoldTheirDescriptionsAndValues) {
  struct Row {
    std::string_view name;
    std::string_view category;
    std::string_view description;
    Pairs values;
  };
  const Row rows[] = {
      {"Init", "Utility", "Clean starting point", {}},
      {"Tune Only",
       "Utility",
       "Pitch correction with everything else off",
       {{"c_on", 0}, {"e_on", 0}, {"d_on", 0}, {"s_on", 0}, {"f_on", 0}, {"speed", 90}}},
      {"Live Performance",
       "Utility",
       "Fast, stable tune and safe dynamics for tracking",
       {{"speed", 85}, {"thr", -20}, {"ratio", 3}, {"gate", -55}, {"rev", 10}}},
      {"Pro Vocal Chain",
       "Utility",
       "Polished modern chain: dual comp, de-ess, exciter, true-peak limit",
       {{"speed", 80}, {"ckind", 1},     {"thr", -20},   {"ratio", 4},    {"atk", 2},  {"c2_on", 1},   {"c2kind", 2},
        {"thr2", -18}, {"ratio2", 2.5f}, {"schpf", 120}, {"deess", 40},   {"exc", 20}, {"air", 2},     {"pres", 1.5f},
        {"satk", 1},   {"drive", 15},    {"rev", 15},    {"revduck", 40}, {"dly", 12}, {"dlyduck", 40}}},
      {"Dark",
       "Moods",
       "Rolled-off top, heavier lows, murky tails",
       {{"low", 2},
        {"mid", 1},
        {"midhz", 300},
        {"pres", -1.5f},
        {"air", -3},
        {"drive", 15},
        {"dly", 18},
        {"dlydiv", 6},
        {"dlyfb", 40},
        {"dlytone", 2200},
        {"rev", 30},
        {"rsize", 75},
        {"rdamp", 80}}},
      {"Wide", "Moods", "Huge stereo spread", {{"dbl", 60}, {"width", 170}, {"cho", 20}}},
      {"Telephone", "Moods", "Band-limited lo-fi phone vocal", {{"hpf", 300}, {"lofi", 85}, {"rev", 5}}},
      {"Trap Lead", "HQ", "Trap: hard-tuned and bright, with tight space, for the main vocal", {}},
  };
  for (const auto& want : rows) {
    const auto table = factory_presets();
    const auto it = std::ranges::find(table, want.name, &FactoryPreset::name);
    // Stops here when the row is missing, because the next lines read through the iterator. The
    // search above compares names exactly, case included, and does not go through the lookup under
    // test.
    ASSERT_NE(it, table.end()) << want.name;
    EXPECT_EQ(it->category, want.category) << want.name;
    EXPECT_EQ(it->description, want.description) << want.name;
    if (want.name != "Trap Lead") {  // its values are not among those given
      EXPECT_EQ(pairs_of(*it), want.values) << want.name;
    }
  }
  // The count agrees with the pairs listed above, 7 + 7 + 6, and is read through the lookup this
  // time.
  EXPECT_EQ(find_factory_preset("Pro Vocal Chain")->values.size(), 20u);
}

TEST(FactoryTable, UnpackedRowsKeepTheirOwnValuesAndWholeKeys) {
  // A key filling all but the terminator, rows without values between and at the ends.
  static constexpr packed::Value first[] = {{"t_on", 1.0f}, {"abcdefghijk", -2.5f}};
  // The same key twice with different values: unpacking must keep both pairs in order and neither
  // merge nor sort them.
  static constexpr packed::Value third[] = {{"rev", 30.0f}, {"rev", 12.0f}};
  static constexpr packed::Row rows[] = {{"Empty", "Utility", "", {}},
                                         {"A", "HQ", "a", first},
                                         {"B", "Moods", "b", {}},
                                         {"C", "Creative", "c", third},
                                         {"D", "Utility", "d", {}}};
  const packed::Unpacked unpacked(rows);
  const auto got = unpacked.rows();
  ASSERT_EQ(got.size(), 5u);
  // The rows without values show that the bounds between rows are right: had a bound slipped by
  // one, an empty row would pick up a neighbour's pair or a filled row would lose one.
  EXPECT_EQ(pairs_of(got[0]), Pairs{});
  EXPECT_EQ(pairs_of(got[1]), (Pairs{{"t_on", 1.0f}, {"abcdefghijk", -2.5f}}));
  EXPECT_EQ(pairs_of(got[2]), Pairs{});
  EXPECT_EQ(pairs_of(got[3]), (Pairs{{"rev", 30.0f}, {"rev", 12.0f}}));
  EXPECT_EQ(pairs_of(got[4]), Pairs{});
  // Checks that the text still belongs to the same row as the values after empty rows have gone
  // by.
  EXPECT_EQ(got[3].name, "C");
  EXPECT_EQ(got[3].category, "Creative");
  EXPECT_EQ(got[3].description, "c");

  // The shipped table is unpacked once; later calls see the same rows.
  EXPECT_EQ(factory_presets().data(), factory_presets().data());
}

TEST(FactoryLookup, NamesMatchIgnoringAsciiCaseOnly) {
  const std::pair<std::string_view, std::string_view> found[] = {
      {"Init", "Init"},           {"init", "Init"},
      {"INIT", "Init"},           {"TWO-BAND DE-ESS (S + SH)", "Two-Band De-Ess (S + SH)"},
      {"trap lead", "Trap Lead"},
  };
  for (const auto& [name, want] : found) {
    const FactoryPreset* p = find_factory_preset(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->name, want);
  }
  // Near misses must find nothing: blanks are not trimmed, the beginning of a name is not enough,
  // and the empty name matches no row.
  for (std::string_view name : {"Init ", "", " Init", "Ini", "Two-Band De-Ess (S + SH) "}) {
    EXPECT_EQ(find_factory_preset(name), nullptr) << '"' << name << '"';
  }
  // The built-in alias list is empty, so the results above come from preset names alone; aliases
  // are tried with an injected list in the next test.
  EXPECT_TRUE(style_aliases().empty());
}

// The table and the aliases are passed in. An alias whose target does not exist gives null, just
// as an unknown name does, and a preset's own name still works when aliases are present.
TEST(FactoryLookup, AliasesLeadToTheirTargets) {
  const StyleAlias aliases[] = {
      {"Zorvik Quarrel Style", "Aussie Hard Rock Scream"},
      {"Lost Band Style", "No Such Preset"},
      {"Zorvik Quarrel Style", "Init"},  // a later row with the same alias never decides
  };
  const auto table = factory_presets();
  // The expected name is a plain pointer so that null can stand for "nothing found".
  const std::pair<std::string_view, const char*> cases[] = {
      {"Zorvik Quarrel Style", "Aussie Hard Rock Scream"},
      {"ZORVIK QUARREL STYLE", "Aussie Hard Rock Scream"},
      {"zorvik quarrel style", "Aussie Hard Rock Scream"},
      {"aussie hard rock scream", "Aussie Hard Rock Scream"},
      {"Lost Band Style", nullptr},
      {"Zorvik Quarrel Style ", nullptr},
  };
  for (const auto& [name, want] : cases) {
    const FactoryPreset* p = find_factory_preset(name, table, aliases);
    if (want == nullptr) {
      EXPECT_EQ(p, nullptr) << name;
    } else {
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->name, want) << name;
    }
  }
  // Compares addresses: the search hands back the caller's own row, and it does so even though
  // that alias leads to no preset.
  EXPECT_EQ(find_style_alias("LOST BAND STYLE", aliases), &aliases[1]);
  EXPECT_EQ(find_style_alias("Lost Band", aliases), nullptr);
}

// In UTF-8, Ä is C3 84 and ä is C3 A4. The second bytes differ by 32, just as 'A' and 'a' do, so a
// fold applied to bytes outside A to Z would match them by mistake. The ASCII letters that follow
// still match in either case.
TEST(FactoryLookup, NonAsciiLettersMustMatchExactly) {
  const FactoryPreset table[] = {
      {"Äther", "Moods", "", {}},
      {"Élan Vital Extended Edition", "Moods", "", {}},  // long enough for the block comparison
  };
  EXPECT_EQ(find_factory_preset("ÄTHER", table, {}), &table[0]);
  EXPECT_EQ(find_factory_preset("äther", table, {}), nullptr);
  EXPECT_EQ(find_factory_preset("ÉLAN VITAL EXTENDED EDITION", table, {}), &table[1]);
  EXPECT_EQ(find_factory_preset("élan vital extended edition", table, {}), nullptr);
}

TEST(FactoryLookup, AllocatesNothing) {
  const StyleAlias aliases[] = {{"Some Long Alias Name Style", "Drifting Chorus Pad"}};
  // A fixed array, so that storing the results inside the window needs no memory from the heap.
  const FactoryPreset* hits[4] = {};
  std::size_t count = 0;
  (void)factory_presets();  // the table is unpacked on its first use
  {
    ct_test::AllocationWindow window;
    hits[0] = find_factory_preset("INIT");
    hits[1] = find_factory_preset("drifting chorus pad");
    // A miss is measured too, with a name too long for the small buffer of a std::string in the
    // common libraries, so that a hidden copy would be counted.
    hits[2] = find_factory_preset("No Preset Has This Rather Long Name");
    hits[3] = find_factory_preset("SOME LONG ALIAS NAME STYLE", factory_presets(), aliases);
    // Read while the window is open; the expectations wait until it has closed, as the test
    // framework may allocate for itself.
    count = window.count();
  }
  EXPECT_EQ(count, 0u);
  EXPECT_NE(hits[0], nullptr);
  EXPECT_NE(hits[1], nullptr);
  EXPECT_EQ(hits[2], nullptr);
  // The alias resolves to the same row object as the direct lookup, not to a copy of it.
  EXPECT_EQ(hits[3], hits[1]);
}

TEST(FactoryIndex, ListsEveryPresetInFactoryOrder) {
  const auto index = factory_preset_index();
  ASSERT_EQ(index.size(), kFactoryPresetCount);
  // A set drops repeated pointers, so the full size means that no preset is listed twice.
  EXPECT_EQ(std::set<const FactoryPreset*>(index.begin(), index.end()).size(), kFactoryPresetCount);
  const auto names = names_of(index);

  const std::vector<std::string_view> head = {
      "Init", "Afrobeats Lead", "Afrobeats Live", "Afrobeats Radio", "Afrobeats Verse", "Alt Rock Lead"};
  EXPECT_EQ(std::vector(names.begin(), names.begin() + 6), head);
  // "Init", then the 99 HQ presets, then Signature Styles with digits before letters.
  EXPECT_EQ(names[99], "Trap Verse");
  // Place 0 holds "Init" and places 1 to 99 hold the HQ presets, so place 99 is the last HQ entry
  // and Signature Styles begins at 100.
  EXPECT_EQ(index[99]->category, "HQ");
  const std::vector<std::string_view> signature = {"2000s Hybrid Nu-Metal", "2020s Pop-Punk Revival",
                                                   "60s London Swagger"};
  EXPECT_EQ(std::vector(names.begin() + 100, names.begin() + 103), signature);
  const std::vector<std::string_view> tail = {
      "Live Performance",         "Mid/Side Air", "Multiband Polish",        "Pro Vocal Chain", "Sit In The Beat",
      "Space Ducks Vocal + Beat", "Tune Only",    "Two-Band De-Ess (S + SH)"};
  // Eight names and not the nine that Utility counts in the table, because "Init" has moved from
  // there to the front.
  EXPECT_EQ(std::vector(names.end() - 8, names.end()), tail);

  // Starts by comparing places 1 and 2. "Init" at place 0 belongs to Utility, the last category,
  // and would break the rising order.
  for (std::size_t i = 2; i < index.size(); ++i) {
    EXPECT_LE(factory_category_position(index[i - 1]->category), factory_category_position(index[i]->category))
        << index[i]->name;
  }
}

TEST(FactoryIndex, InjectedTablesSortByTheSameRules) {
  const FactoryPreset table[] = {
      {"Zed", "HQ", "", {}},     {"init", "Utility", "", {}}, {"Odd", "Elsewhere", "", {}}, {"beta", "HQ", "", {}},
      {"Init", "Moods", "", {}}, {"Beta", "HQ", "", {}},      {"Alpha", "Utility", "", {}}, {"Aa", "Nowhere", "", {}},
  };
  const auto index = build_factory_preset_index(table);
  // "init" gets no first place; categories outside the nine come after all of them;
  // "beta" and "Beta" keep table order.
  const std::vector<std::string_view> want = {"Init", "beta", "Beta", "Zed", "Alpha", "init", "Aa", "Odd"};
  // "Init" leads by its exact spelling, even from Moods. The two unknown categories share one
  // position and are ordered by preset name alone, so "Aa" from Nowhere comes before "Odd" from
  // Elsewhere.
  EXPECT_EQ(names_of(index), want);
  // Known categories take positions 0 to 8, and 9 stands for the rest. The match is exact, so the
  // lower-case "hq" below counts as unknown.
  EXPECT_EQ(factory_category_position("Elsewhere"), 9u);
  EXPECT_EQ(factory_category_position("hq"), 9u);
  EXPECT_EQ(factory_category_position("Utility"), 8u);
  EXPECT_TRUE(build_factory_preset_index({}).empty());
}

TEST(FactoryIndex, ConcurrentFirstCallersShareOneList) {
  std::latch start(2);
  std::span<const FactoryPreset* const> seen[2];
  auto ask = [&](int i) {
    // Holds each thread until both have arrived, so that the two calls overlap as closely as
    // possible.
    start.arrive_and_wait();
    // Each thread writes its own slot, so the array needs no lock; the joins below make both
    // writes visible before they are read.
    seen[i] = factory_preset_index();
  };
  std::thread a(ask, 0);
  std::thread b(ask, 1);
  a.join();
  b.join();
  EXPECT_EQ(seen[0].data(), seen[1].data());
  EXPECT_EQ(seen[0].size(), kFactoryPresetCount);
  EXPECT_EQ(factory_preset_index().data(), seen[0].data());
  const auto fresh = build_factory_preset_index(factory_presets());
  // The elements are pointers into the shared table, so equality means the same presets in the
  // same order as a newly built index.
  EXPECT_TRUE(std::ranges::equal(seen[0], fresh));
}

}  // namespace
}  // namespace kavo::presets
