/*
 * Checks which factory presets a list shows, first one preset at a time and then over the whole
 * index. The matcher is passed in as a callable, so a test can swap the stub for one that accepts
 * or rejects everything and see which rule decided. With no search and no genre filter the
 * category decides; with either one the matcher decides across categories; "Init" stays out in
 * both cases. Filtered lists hold pointers to presets, so they are compared by identity and order.
 */
#include "kavo/presets/list_filter.h"

#include "kavo/text/caseless.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

// Stands in for the browser's text and genre test: the lower-cased name, else the
// lower-cased description, contains the search.
bool stub_matches(std::string_view search, std::string_view name, std::string_view description) {
  // The search must already be lower case, because only the name and description are folded here.
  if (search.empty()) return true;
  return text::lower_case(name).find(search) != std::string::npos ||
         text::lower_case(description).find(search) != std::string::npos;
}

TEST(PresetListFilter, InitNeverPasses) {
  const FactoryPreset* init = find_factory_preset("Init");
  ASSERT_NE(init, nullptr);
  // Accepts everything, so a false result below can only come from the rule about the name.
  const PresetMatcher always = [](std::string_view, std::string_view, std::string_view) { return true; };
  for (std::string_view category : {"Utility", "HQ", ""}) {
    for (std::string_view search : {"", "init", "clean"}) {
      for (bool genre : {false, true}) {
        EXPECT_FALSE(preset_list_filter(*init, category, search, genre, always)) << category << "/" << search;
        EXPECT_FALSE(preset_list_filter(*init, category, search, genre, stub_matches));
      }
    }
  }
  // Only the exact name is kept out.
  const FactoryPreset lower{"init", "Utility", "", {}};
  EXPECT_TRUE(preset_list_filter(lower, "Utility", "", false, always));
}

TEST(PresetListFilter, WithoutSearchOrGenreOnlyTheChosenCategory) {
  const auto index = factory_preset_index();
  const auto moods = filter_factory_presets(index, "Moods", "", false, stub_matches);
  // Exact count for the shipped table, so adding or removing a preset in this category changes it.
  EXPECT_EQ(moods.size(), 109u);
  for (const FactoryPreset* p : moods) EXPECT_EQ(p->category, "Moods") << p->name;
  // Each pointer is projected to its place in the index, so this holds only when the result keeps
  // the index order.
  EXPECT_TRUE(std::ranges::is_sorted(moods, {}, [&](const FactoryPreset* p) { return std::ranges::find(index, p); }));

  const auto utility = filter_factory_presets(index, "Utility", "", false, stub_matches);
  EXPECT_EQ(utility.size(), 8u);  // the nine without "Init"

  for (std::string_view near : {"moods", "Moods ", "MOODS", ""}) {
    EXPECT_TRUE(filter_factory_presets(index, near, "", false, stub_matches).empty()) << '"' << near << '"';
  }
}

TEST(PresetListFilter, SearchAndGenreLookAcrossCategories) {
  const auto index = factory_preset_index();
  const auto found = filter_factory_presets(index, "Utility", "dark", false, stub_matches);
  std::vector<const FactoryPreset*> want;
  for (const FactoryPreset* p : index) {
    // The category passed to the filter plays no part in the expected list.
    if (stub_matches("dark", p->name, p->description)) want.push_back(p);
  }
  EXPECT_EQ(found, want);
  std::set<std::string_view> categories;
  for (const FactoryPreset* p : found) categories.insert(p->category);
  EXPECT_GE(categories.size(), 3u);
  // "Dark" (Moods) is found by its name, and rows found by a description count too.
  EXPECT_NE(std::ranges::find(found, find_factory_preset("Dark")), found.end());
  const auto by_description = filter_factory_presets(index, "HQ", "tight space", false, stub_matches);
  ASSERT_EQ(by_description.size(), 1u);
  EXPECT_EQ(by_description[0]->name, "Trap Lead");

  // The genre filter alone opens every category; the matcher still decides.
  EXPECT_EQ(filter_factory_presets(index, "HQ", "", true, stub_matches).size(), kFactoryPresetCount - 1);
  const PresetMatcher never = [](std::string_view, std::string_view, std::string_view) { return false; };
  EXPECT_TRUE(filter_factory_presets(index, "HQ", "", true, never).empty());
}

}  // namespace
}  // namespace kavo::presets
