/*
 * Checks how stored presets of older generations are brought up to date, working on in-memory
 * objects that the migrate functions change in place. Artists and section presets hold values
 * scaled to 0..1 and end at "ver" 49, while user presets hold mostly plain values and end at 25. A
 * pack mixes both: its format text decides for its presets, and each artist goes by its own "ver".
 * The tests feed in old values, migrate, then compare values and version; entries already current
 * or newer must come out unchanged.
 */
#include "kavo/library/library_upgrade.h"

#include "kavo/core/state_filter.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kavo {
namespace {

using presets::Artist;
using presets::Pack;
using presets::SceneSlots;
using presets::SectionPreset;
using presets::UserPreset;
using presets::UserPresetData;
using presets::ValueList;
using presets::ValueMap;

// Returns the first entry with this id. A missing id records a failure and returns -1, which no
// wanted value here equals, so the caller's comparison fails too and the test can carry on.
float value_of(const ValueList& list, const std::string& id) {
  for (const auto& pv : list) {
    if (pv.id == id) return pv.value;
  }
  ADD_FAILURE() << "no " << id;
  return -1.0f;
}

TEST(LibraryUpgrade, RackKindRenormalization) {
  // The kind keeps its step while the scale grows from 28 to 32, so a value is multiplied by
  // 28/32: 0.5 becomes 0.4375 and step 15 goes from 15/28 to 15/32. Input is first clamped to
  // 0..1, which is why 3 gives 0.875, the same as 1.
  const std::pair<float, float> rows[] = {{0.5f, 0.4375f}, {0.0f, 0.0f},   {1.0f, 0.875f},
                                          {-2.0f, 0.0f},   {3.0f, 0.875f}, {15.0f / 28.0f, 15.0f / 32.0f}};
  for (const auto& [in, out] : rows) EXPECT_FLOAT_EQ(renormalized_rack_kind(in), out) << in;
  // NaN must become a plain 0, since a clamp made of comparisons alone could let it through.
  EXPECT_EQ(renormalized_rack_kind(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// Each row: the artist's "ver", its values and one scene; what the values and
// the scene hold afterwards. Every artist ends at "ver" 49 or stays above.
TEST(LibraryUpgrade, ArtistValuesAndScenesByGeneration) {
  struct Case {
    const char* what;
    std::uint32_t ver;
    ValueList values;
    ValueList scene;
    ValueList want_values;
    ValueList want_scene;
    std::uint32_t want_ver;
  };
  // Values move by step, not by size. A delay division of 1/14 is step 1 of 14 and becomes step 5
  // of 19, while the last step stays 1.0. The knob "rkb_2" goes from 8/18 to 10/18 only if its own
  // list holds "rkk_2" at step 15; the scene without a kind keeps 8/18. From 44 on the rack kind
  // stays put, yet "satk" is still rescaled from 1.0 to 5/11, even at 48. With a copy prefix
  // "x2_rkk_1" stays at 0.5, but "x3_revk" is rescaled to 8/15.
  const Case cases[] = {
      {"rack kind from 20", 20, {{"rkk_2", 0.5f}}, {{"rkk_1", 1.0f}}, {{"rkk_2", 0.4375f}}, {{"rkk_1", 0.875f}}, 49},
      {"delay division from 20",
       20,
       {{"dlydiv", 1.0f / 14.0f}},
       {{"dlydiv", 1.0f}},
       {{"dlydiv", 5.0f / 19.0f}},
       {{"dlydiv", 1.0f}},
       49},
      {"rack knob by its own list's kind",
       20,
       {{"rkk_2", 15.0f / 28.0f}, {"rkb_2", 8.0f / 18.0f}},
       {{"rkb_2", 8.0f / 18.0f}},
       {{"rkk_2", 15.0f / 32.0f}, {"rkb_2", 10.0f / 18.0f}},
       {{"rkb_2", 8.0f / 18.0f}},
       49},
      {"choices only from 44",
       44,
       {{"rkk_2", 0.5f}, {"satk", 1.0f}},
       {},
       {{"rkk_2", 0.5f}, {"satk", 5.0f / 11.0f}},
       {},
       49},
      {"choice inside a scene at 48", 48, {}, {{"satk", 1.0f}}, {}, {{"satk", 5.0f / 11.0f}}, 49},
      {"current",
       49,
       {{"rkk_2", 0.5f}, {"satk", 1.0f}, {"dlydiv", 1.0f / 14.0f}},
       {{"satk", 1.0f}},
       {{"rkk_2", 0.5f}, {"satk", 1.0f}, {"dlydiv", 1.0f / 14.0f}},
       {{"satk", 1.0f}},
       49},
      {"newer",
       100,
       {{"rkk_2", 0.5f}, {"satk", 1.0f}},
       {{"satk", 1.0f}},
       {{"rkk_2", 0.5f}, {"satk", 1.0f}},
       {{"satk", 1.0f}},
       100},
      {"copy prefix keeps its rack kind",
       20,
       {{"x2_rkk_1", 0.5f}, {"x3_revk", 1.0f}},
       {},
       {{"x2_rkk_1", 0.5f}, {"x3_revk", 8.0f / 15.0f}},
       {},
       49},
  };
  for (const auto& c : cases) {
    // The first scene slot is empty and must stay so; the second is present even in rows where its
    // list has no values.
    Artist a{"A", c.values, {std::nullopt, c.scene}, c.ver};
    migrate_preset_values(a);
    EXPECT_EQ(a.ver, c.want_ver) << c.what;
    // The loop below looks up wanted ids only, so the size check is what catches an entry that
    // migration added.
    ASSERT_EQ(a.values.size(), c.want_values.size()) << c.what;
    for (const auto& pv : c.want_values) EXPECT_FLOAT_EQ(value_of(a.values, pv.id), pv.value) << c.what << " " << pv.id;
    ASSERT_EQ(a.scenes.size(), 2u);
    EXPECT_FALSE(a.scenes[0].has_value()) << c.what;
    ASSERT_TRUE(a.scenes[1].has_value());
    ASSERT_EQ(a.scenes[1]->size(), c.want_scene.size()) << c.what;
    for (const auto& pv : c.want_scene) {
      EXPECT_FLOAT_EQ(value_of(*a.scenes[1], pv.id), pv.value) << c.what << " scene " << pv.id;
    }
  }
}

TEST(LibraryUpgrade, SectionPresetValues) {
  SectionPreset old{"EQ", "N", {{"rkk_2", 0.5f}, {"satk", 1.0f}}, 20};
  migrate_section_preset(old);
  EXPECT_EQ(old.ver, 49u);
  EXPECT_EQ(old.section, "EQ");
  EXPECT_EQ(old.name, "N");
  EXPECT_FLOAT_EQ(value_of(old.values, "rkk_2"), 0.4375f);
  EXPECT_FLOAT_EQ(value_of(old.values, "satk"), 5.0f / 11.0f);

  const SectionPreset current{"EQ", "N", {{"rkk_2", 0.5f}, {"satk", 1.0f}}, 49};
  // Comparing with an untouched copy covers every field that the preset's equality looks at, not
  // just the values.
  SectionPreset same = current;
  migrate_section_preset(same);
  EXPECT_EQ(same, current);
}

TEST(LibraryUpgrade, UserPresetPlainValuesBelow25Only) {
  struct Case {
    const char* what;
    std::uint32_t ver;
    ValueMap values;
    ValueMap want;
    std::uint32_t want_ver;
  };
  // Here "dlydiv" and "rkk_2" are plain step numbers, so 1 becomes 5 and 14 becomes 19, while
  // "rkb_2" is still a fraction. The kind is rounded only to decide: 14.6 counts as 15 and moves
  // the knob to 10/18, but is itself stored back as 14.6. Kind 9 leaves the knob alone.
  const Case cases[] = {
      {"dual delay knob",
       24,
       {{"dlydiv", 1.0f}, {"rkk_2", 15.0f}, {"rkb_2", 8.0f / 18.0f}},
       {{"dlydiv", 5.0f}, {"rkk_2", 15.0f}, {"rkb_2", 10.0f / 18.0f}},
       25},
      {"kind rounded",
       0,
       {{"rkk_2", 14.6f}, {"rkb_2", 8.0f / 18.0f}},
       {{"rkk_2", 14.6f}, {"rkb_2", 10.0f / 18.0f}},
       25},
      {"other kind",
       24,
       {{"rkk_2", 9.0f}, {"rkb_2", 8.0f / 18.0f}, {"dlydiv", 14.0f}},
       {{"rkk_2", 9.0f}, {"rkb_2", 8.0f / 18.0f}, {"dlydiv", 19.0f}},
       25},
      {"no rack kind renormalization nor choice rescale",
       0,
       {{"rkk_1", 9.0f}, {"satk", 5.0f}},
       {{"rkk_1", 9.0f}, {"satk", 5.0f}},
       25},
      {"current",
       25,
       {{"dlydiv", 1.0f}, {"rkk_2", 15.0f}, {"rkb_2", 8.0f / 18.0f}},
       {{"dlydiv", 1.0f}, {"rkk_2", 15.0f}, {"rkb_2", 8.0f / 18.0f}},
       25},
  };
  for (const auto& c : cases) {
    UserPreset p{"P", c.values, c.ver, std::nullopt};
    migrate_user_preset(p);
    EXPECT_EQ(p.ver, c.want_ver) << c.what;
    ASSERT_EQ(p.values.size(), c.want.size()) << c.what;
    for (const auto& [id, v] : c.want) EXPECT_FLOAT_EQ(p.values.at(id), v) << c.what << " " << id;
  }
}

TEST(LibraryUpgrade, PackPresetsByFormatArtistsByGeneration) {
  // Only the exact text "ctkavo-pack-2" counts as current; other case or an empty format is
  // treated as old.
  for (const char* format : {"ctkavo-pack-1", "ctkavo-pack-2", "CTKAVO-PACK-2", ""}) {
    Pack pack{format, "P", {UserPresetData{"A", {{"dlydiv", 1.0f}}}}, {}, {}, std::nullopt};
    pack.artists.push_back({"old", {{"rkk_2", 0.5f}}, {}, 20});
    pack.artists.push_back({"new", {{"rkk_2", 0.5f}}, {}, 49});
    migrate_pack(pack);
    const bool current = std::string(format) == "ctkavo-pack-2";
    EXPECT_EQ(pack.presets[0].values.at("dlydiv"), current ? 1.0f : 5.0f) << format;
    // Migration leaves the format text as it was, so the text does not show that the presets have
    // been converted.
    EXPECT_EQ(pack.format, format);
    EXPECT_FLOAT_EQ(value_of(pack.artists[0].values, "rkk_2"), 0.4375f) << format;
    EXPECT_EQ(pack.artists[0].ver, 49u);
    EXPECT_EQ(pack.artists[1].values, (ValueList{{"rkk_2", 0.5f}})) << format;
  }
}

}  // namespace
}  // namespace kavo
