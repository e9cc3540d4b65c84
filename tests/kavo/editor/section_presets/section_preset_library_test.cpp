// The library as a whole: the rules that span sections and the figures a user sees in the
// popup title. Each section's own groups and promises are checked beside its table.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "kavo/editor/section_presets/library.h"

namespace sp = kavo::section_presets;

namespace {

// The sizes add up to the 4574 checked below, so adding or removing a preset means changing both
// its section's figure and the total.
constexpr std::pair<std::string_view, std::size_t> kSections[] = {
    {"CLEANUP", 212}, {"EQ", 251},     {"DYNAMICS", 362}, {"TUNE", 329},    {"HARMONY", 363},
    {"TONE", 288},    {"FX", 284},     {"RACK", 1120},    {"DOUBLER", 254}, {"DELAY", 313},
    {"REVERB", 366},  {"IMAGER", 217}, {"KAVO ARP", 215},
};

std::size_t count(const sp::SectionLibrary& lib) {
  std::size_t n = 0;
  for (const auto& g : lib) n += g.presets.size();
  return n;
}

// Names that stand in two (or more) groups of one section.
std::set<std::string> shared_names(const sp::SectionLibrary& lib) {
  // Collects group indexes in a set, so a name repeated inside one group still counts as one group
  // and is not reported here. The in_group check in the names test catches that case.
  std::map<std::string, std::set<std::size_t>> groups_of;
  for (std::size_t g = 0; g < lib.size(); ++g)
    for (const auto& p : lib[g].presets) groups_of[p.name].insert(g);
  std::set<std::string> out;
  for (const auto& [name, gs] : groups_of)
    if (gs.size() > 1) out.insert(name);
  return out;
}

}  // namespace

TEST(SectionPresetLibrary, SizesPerSectionAndInAll) {
  std::size_t total = 0;
  for (auto [name, n] : kSections) {
    EXPECT_EQ(count(sp::factory_section_presets(name)), n) << name;
    total += count(sp::factory_section_presets(name));
  }
  EXPECT_EQ(total, 4574u);
  // Section names must match exactly: "eq" finds nothing although "EQ" has 251 presets. An unknown
  // name gives an empty library, not an error.
  for (std::string_view other : {"PITCH EDIT", "OUTPUT", "eq", ""})
    EXPECT_TRUE(sp::factory_section_presets(other).empty()) << other;
}

TEST(SectionPresetLibrary, NamesRepeatOnlyAcrossGroupsAndOnlyFourteenTimes) {
  std::size_t shared = 0;
  for (auto [section, size] : kSections) {
    const auto& lib = sp::factory_section_presets(section);
    const auto names = shared_names(lib);
    // A name counts once per section, however many groups hold it. The lists in
    // section_presets_a_test.cpp account for 2 + 4 + 2 + 1 = 9 of the 14, which leaves 5 for
    // HARMONY, TONE, DELAY and REVERB.
    shared += names.size();
    if (section == "FX" || section == "TUNE" || section == "RACK" || section == "DOUBLER" || section == "KAVO ARP") {
      EXPECT_TRUE(names.empty()) << section;
    }
    for (const auto& g : lib) {
      std::set<std::string> in_group;
      for (const auto& p : g.presets) EXPECT_TRUE(in_group.insert(p.name).second) << section << " " << p.name;
    }
  }
  EXPECT_EQ(shared, 14u);
}

TEST(SectionPresetLibrary, SwitchAndSharedSendRules) {
  int c2_off = 0, c2_on = 0, sends = 0;
  for (auto [section, n] : kSections)
    for (const auto& g : sp::factory_section_presets(section))
      for (const auto& p : g.presets)
        for (const auto& [id, v] : p.values) {
          // Both arms are int variables, so the conditional yields the counter itself and += 1
          // changes the chosen one.
          if (id == "c2_on") (v == 0.0f ? c2_off : c2_on) += 1;
          if (id == "dlysec" || id == "dblsec") {
            // Counts written values, not presets: one that sets both ids adds 2.
            ++sends;
            EXPECT_EQ(v, 55.0f) << p.name;
          }
        }
  EXPECT_EQ(c2_off, 42);
  EXPECT_EQ(c2_on, 73);
  EXPECT_EQ(sends, 20);
}

TEST(SectionPresetLibrary, ArpStylesBringTheirSteps) {
  const sp::ArpStyle* pop = sp::find_arp_style("Pop Sparkle");
  // Stops the test here if the style is missing, because the next line reads through the pointer.
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->pattern, "xooooooxoooooooo");
  EXPECT_EQ(sp::find_arp_style("No Such Style"), nullptr);
  EXPECT_EQ(sp::arp_styles().size(), 30u);
}
