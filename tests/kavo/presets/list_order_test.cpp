/*
 * Pins how names, styles, picker labels and voices are ordered, and when two copy-option lists
 * count as equal. The name sorts work in place on a span and take a projection that yields the
 * text of an element, so one routine serves plain names and richer records. Ties keep their input
 * order throughout, which the expected lists depend on. The voice order instead returns indices,
 * built from stored values first and a parameter getter second.
 */
#include "kavo/presets/list_order.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

using Names = std::vector<std::string_view>;
// Identity projection for lists whose elements are the names themselves.
auto self = [](std::string_view s) { return s; };

TEST(NameOrder, SortsCaselessAndKeepsTiesInPlace) {
  Names names = {"abc", "Abd", "808 Bass", "Ab", "Abc", "ABC", "Zulu", "éclair", "Ezra"};
  // "abc", "Abc" and "ABC" fold to the same text, so they stay in the order given. "éclair" lands
  // after "Zulu" because its first letter is not treated as an "e".
  sort_name_order(std::span(names), self);
  const Names want = {"808 Bass", "Ab", "abc", "Abc", "ABC", "Abd", "Ezra", "Zulu", "éclair"};
  EXPECT_EQ(names, want);

  // Elements other than plain names: the section presets as (position, name) pairs.
  std::vector<std::pair<int, std::string>> section = {{4, "Vocal"}, {1, "air"}, {7, "VOCAL"}};
  // The element is taken by reference: a by-value parameter would leave the returned view pointing
  // into a destroyed copy.
  sort_name_order(std::span(section), [](const auto& e) { return std::string_view(e.second); });
  const std::vector<std::pair<int, std::string>> section_want = {{1, "air"}, {4, "Vocal"}, {7, "VOCAL"}};
  EXPECT_EQ(section, section_want);
}

TEST(NameOrder, CatalogueKeepsItsFirstEntryAndShortLists) {
  struct Case {
    Names in;
    Names want;
  };
  // Sorting starts at the second entry, so {"b", "a"} stays as it is: only one name is left to
  // sort.
  const Case cases[] = {
      {{"Zeta", "beta", "Alpha"}, {"Zeta", "Alpha", "beta"}},
      {{"Off", "zz", "Aa", "mm"}, {"Off", "Aa", "mm", "zz"}},
      {{"b", "a"}, {"b", "a"}},
      {{"z"}, {"z"}},
      {{}, {}},
  };
  // Copied out of the const table because the sort changes its span in place.
  for (auto c : cases) {
    sort_catalogue_name_order(std::span(c.in), self);
    EXPECT_EQ(c.in, c.want);
  }
}

TEST(BackingStyleOrder, NoneAsSetLeadsWhateverTheStyles) {
  // A style that is itself called "none" is sorted among the others and does not replace the
  // leading entry.
  const std::string_view styles[] = {"none", "Acid", "!Bang", "808"};
  const Names want = {"NONE (as set)", "!Bang", "808", "Acid", "none"};
  EXPECT_EQ(backing_style_order(styles), want);
  EXPECT_EQ(backing_style_order({}), Names{"NONE (as set)"});
}

TEST(LiveVoicePanOrder, StoredThenCurrentThenZeroInTotalOrder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Voices count from 0 but the keys from 1, so "hpan_4" belongs to voice 3. The negated NaN has
  // its sign bit set, which puts it below every number in the total order.
  const ValueList given = {{"hpan_1", 0.5f}, {"hpan_4", -nan}, {"hpan_1", -0.9f}, {"hpan_6", -0.25f}};
  const std::map<std::string, float, std::less<>> params = {
      {"hpan_1", -1.0f}, {"hpan_2", -0.0f}, {"hpan_5", nan}, {"hpan_6", 0.75f}};
  const ParamGetter current = [&](std::string_view id) -> std::optional<float> {
    const auto it = params.find(id);
    return it == params.end() ? std::nullopt : std::optional(it->second);
  };
  // voice 0: stored 0.5 (its first occurrence, over the parameter's -1); voice 1: the
  // parameter's -0; voice 2: neither, so +0; voice 3: stored -NaN; voice 4: parameter
  // +NaN; voice 5: stored -0.25.
  EXPECT_EQ(live_voice_pan(0, given, current), 0.5f);
  // The sign is tested separately because -0 and +0 compare equal.
  EXPECT_FALSE(std::signbit(live_voice_pan(2, given, current)));
  EXPECT_EQ(live_voice_pan(2, given, nullptr), 0.0f);
  const std::vector<std::size_t> want = {3, 5, 1, 2, 0, 4};
  EXPECT_EQ(live_voice_pan_order(6, given, current), want);

  // Equal pans keep voice order; no getter at all counts every voice as 0.
  const std::vector<std::size_t> unchanged = {0, 1, 2};
  EXPECT_EQ(live_voice_pan_order(3, {}, nullptr), unchanged);
  EXPECT_TRUE(live_voice_pan_order(0, given, current).empty());
}

TEST(PickerOrder, MovesOnlyExactCustomAndOffToTheEnd) {
  Names labels = {"Custom", "b", "off", "custom", "Off", "a"};
  // "Custom" and "off" move behind the rest in their original order, while "custom" and "Off"
  // differ in case and stay among the others.
  sort_picker_order(std::span(labels), self);
  const Names want = {"b", "custom", "Off", "a", "Custom", "off"};
  EXPECT_EQ(labels, want);
}

TEST(CopyOptsEqual, ComparesEntryByEntryWithIeeeFloats) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Puts the level in the second entry, so the comparison has to get past an equal first one.
  auto with_level = [](float level) {
    SectionOpt e{2, {}};
    e.opt.level = level;
    return std::vector<SectionOpt>{SectionOpt{1, {}}, e};
  };
  auto changed = [](auto edit) {
    std::vector<SectionOpt> v = {SectionOpt{1, {}}, SectionOpt{2, {}}};
    edit(v);
    return v;
  };
  const std::vector<SectionOpt> base = {SectionOpt{1, {}}, SectionOpt{2, {}}};
  struct Case {
    const char* what;
    std::vector<SectionOpt> a;
    std::vector<SectionOpt> b;
    bool equal;
  };
  // Equality follows float comparison and not the stored bits: a list with a NaN level is unequal
  // even to an identical one, while 0 and -0 are equal.
  const Case cases[] = {
      {"same", base, base, true},
      {"empty", {}, {}, true},
      {"NaN level on both sides", with_level(nan), with_level(nan), false},
      {"zero levels of opposite sign", with_level(0.0f), with_level(-0.0f), true},
      {"first code differs", changed([](auto& v) { v[0].code = 9; }), base, false},
      {"code differs, options too", changed([](auto& v) {
         v[1].code = 3;
         v[1].opt.invert = true;
       }),
       base, false},
      {"trim differs", changed([](auto& v) { v[1].opt.trim_db = 0.5f; }), base, false},
      {"follow differs", changed([](auto& v) { v[0].opt.follow = 2; }), base, false},
      {"lengths differ", base, {SectionOpt{1, {}}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(copy_opts_equal(c.a, c.b), c.equal) << c.what;
}

}  // namespace
}  // namespace kavo::presets
