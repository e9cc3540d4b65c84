/*
 * Traces how a factory preset comes to a value for a parameter key, and how those values are then
 * applied. A lookup tries the row's own pairs, translations of older keys, values derived from
 * other pairs, and a finishing list chosen by style group or category; applying fills the
 * remaining parameters with their defaults. Shipped presets pin real results, while rows built
 * here isolate single rules. The later tests cover the style group tables, the scene variants,
 * which compute new values from current ones through a getter, and the rule that a lookup does not
 * allocate.
 */
#include "kavo/presets/preset_values.h"

#include "kavo/params/ids.h"
#include "kavo/presets/applied_values.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/style_groups.h"
#include "kavo/sections/space/room.h"
#include "tests/support/alloc_counter.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A row built in the test, for the rules the shipped table has no row for yet.
struct Row {
  // Keeps the pairs together with the preset made from them, so both last as long as the Row does.
  std::vector<PresetValue> values;
  FactoryPreset preset;
  Row(std::string_view category, std::vector<PresetValue> v) : values(std::move(v)) {
    // The fixed name is in no style group, so the category and the pairs alone decide what the row
    // gives.
    preset = {"Test Row", category, "", values};
  }
};

// The name must be in the shipped table. ASSERT_NE cannot be used in a function that returns a
// value, so EXPECT_NE reports the name before the pointer is used.
const FactoryPreset& shipped(std::string_view name) {
  const FactoryPreset* p = find_factory_preset(name);
  EXPECT_NE(p, nullptr) << name;
  return *p;
}

std::string show(std::optional<float> v) { return v ? std::to_string(*v) : std::string("none"); }

TEST(FactoryPresetValue, InitGivesOnlyTheDoublerFrontBackAndAppliesTheDefaults) {
  const FactoryPreset& init = shipped("Init");
  const std::map<std::string_view, float> given = {
      {"vfb_1", 17.0f}, {"vfb_2", 25.0f}, {"vfb_3", 81.0f}, {"vfb_4", 81.0f}};
  // Walks all parameter rows and not just the four expected ones, so a value that "Init" gives for
  // any other id fails with its name.
  for (const auto& row : params::own_rows()) {
    const auto v = factory_preset_value(init, row.id);
    const auto it = given.find(row.id);
    if (it == given.end()) {
      EXPECT_FALSE(v.has_value()) << row.id << " gives " << show(v);
    } else {
      EXPECT_EQ(v, it->second) << row.id;
    }
  }
  const auto applied = applied_factory_values(init);
  const auto params = preset_params();
  // Fatal on a mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(applied.size(), params.size());
  for (std::size_t i = 0; i < applied.size(); ++i) {
    EXPECT_EQ(applied[i].id, params[i].id);
    // This covers the four derived values as well, so for "vfb_1" to "vfb_4" the applied result
    // has to agree with the parameter's own default.
    EXPECT_EQ(applied[i].value, params[i].desc.def) << applied[i].id;
  }
}

TEST(FactoryPresetValue, TellingRows) {
  // An empty want means that the preset gives nothing for the key, which is different from giving
  // 0.
  struct Case {
    std::string_view preset, key;
    std::optional<float> want;
  };
  const Case cases[] = {
      {"Dark", "dlydiv", 14.0f},  // stored 6 in the older division list
      {"Dark", "g_4", 1.0f},      // from "mid"
      {"Dark", "f_4", 300.0f},    // from "midhz"
      {"Dark", "wlow", 50.0f},    // no "width": the common list
      {"Dark", "hpf", 100.0f},    // the common list
      {"Dark", "low", 2.0f},      // its own
      {"Dark", "width", std::nullopt},
      {"Wide", "wmid", 170.0f},
      {"Wide", "whigh", 170.0f},
      {"Wide", "wlow", 60.0f},
      {"Tune Only", "dbl_on", 0.0f},
      {"Tune Only", "dly_on", 0.0f},
      {"Tune Only", "rev_on", 0.0f},
      {"Tune Only", "s_on", 0.0f},
      {"Tune Only", "hpf", std::nullopt},  // Utility: no finishing list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(factory_preset_value(shipped(c.preset), c.key), c.want) << c.preset << " " << c.key;
  }
  // "wlow" of "Dark" comes from the finishing list only, not from a translated key.
  EXPECT_FALSE(factory_preset_value(shipped("Dark"), "wlow", std::nullopt).has_value());
  // The applied lookup also goes through the finishing list, and an unknown key yields no value
  // instead of a default.
  EXPECT_EQ(applied_factory_value(shipped("Dark"), "hpf"), 100.0f);
  EXPECT_FALSE(applied_factory_value(shipped("Dark"), "no_such_key").has_value());
}

TEST(FactoryPresetValue, OwnValuesWinAndOlderKeysAreTranslated) {
  // "whigh" has no pair here and takes the 170 of "width", while "wmid" has its own pairs and
  // ignores it. Of those two pairs the first counts, so 120 is given and not 90.
  const Row listed("Moods", {{"wmid", 120.0f}, {"width", 170.0f}, {"mid", 2.0f}, {"wmid", 90.0f}});
  EXPECT_EQ(factory_preset_value(listed.preset, "wmid"), 120.0f);  // its own, first occurrence
  EXPECT_EQ(factory_preset_value(listed.preset, "whigh"), 170.0f);
  EXPECT_EQ(factory_preset_value(listed.preset, "g_4"), 2.0f);
  EXPECT_EQ(factory_preset_value(listed.preset, "f_4"), 350.0f);  // "mid" without "midhz"

  // "midhz" only counts next to "mid", so the 500 is dropped. The Utility category keeps a
  // finishing list from supplying the key instead.
  const Row no_mid("Utility", {{"midhz", 500.0f}});
  EXPECT_FALSE(factory_preset_value(no_mid.preset, "f_4").has_value());

  // HQ has no finishing list, so these two values come from the category itself, and only when the
  // row does not set them.
  const Row hq("HQ", {});
  EXPECT_EQ(factory_preset_value(hq.preset, "sm_on"), 1.0f);
  EXPECT_EQ(factory_preset_value(hq.preset, "sm_amt"), 45.0f);
  const Row hq_own("HQ", {{"sm_on", 0.0f}, {"sm_amt", 10.0f}});
  EXPECT_EQ(factory_preset_value(hq_own.preset, "sm_on"), 0.0f);
  EXPECT_EQ(factory_preset_value(hq_own.preset, "sm_amt"), 10.0f);
  const Row utility("Utility", {});
  EXPECT_FALSE(factory_preset_value(utility.preset, "sm_on").has_value());
  EXPECT_FALSE(factory_preset_value(utility.preset, "sm_amt").has_value());
}

TEST(FactoryPresetValue, DlydivIsConvertedFromTheOlderList) {
  struct Case {
    float stored, want;
  };
  // The stored number is cut to a whole index, so 6.9 gives the same 14 as the 6 stored by "Dark".
  // Negative numbers and NaN end at the first entry, and large ones such as 40 or 1e30 give 1
  // without reading past the table.
  const Case cases[] = {{-1.0f, 0.0f}, {kNaN, 0.0f},  {0.0f, 0.0f},  {6.9f, 14.0f},
                        {16.0f, 1.0f}, {40.0f, 1.0f}, {1e30f, 1.0f}, {-std::numeric_limits<float>::infinity(), 0.0f}};
  for (const Case& c : cases) {
    // Utility has no finishing list, so the row's own pair is the only source for the key.
    const Row own("Utility", {{"dlydiv", c.stored}});
    EXPECT_EQ(factory_preset_value(own.preset, "dlydiv"), c.want) << c.stored;
    // The same conversion for a value from a finishing list.
    const Row bare("Moods", {});
    // Passed as the explicit third argument, this list is used in place of the one that the
    // category would select.
    const PresetValue list[] = {{"dlydiv", c.stored}};
    EXPECT_EQ(factory_preset_value(bare.preset, "dlydiv", std::span<const PresetValue>(list)), c.want) << c.stored;
  }
  // Whole numbers inside the table must map straight to the entry with that index.
  for (std::size_t k = 0; k < kOldDlydivToNew.size(); ++k) {
    EXPECT_EQ(old_dlydiv_to_new(static_cast<float>(k)), kOldDlydivToNew[k]);
  }
}

TEST(DerivedPresetValue, VoiceNumbersInKeys) {
  // The section and all seven voices are on, so a missing result in the table below can only be
  // due to how the key is written.
  std::vector<PresetValue> all_on = {{"h_on", 1.0f}, {"hroom", 2.0f}};
  static constexpr std::string_view kOn[] = {"hon_1", "hon_2", "hon_3", "hon_4", "hon_5", "hon_6", "hon_7"};
  for (std::string_view k : kOn) all_on.push_back({k, 1.0f});
  const Row row("Moods", all_on);
  // Reference for the other accepted spellings of voice 3, which must give the same value.
  const auto voice3 = derived_preset_value(row.preset, "hz_3");
  // Without this check, two absent values would compare equal further down and hide a failure.
  ASSERT_TRUE(voice3.has_value());
  struct Case {
    std::string_view key;
    bool has;
  };
  // A number may have one plus sign and leading zeros but no minus, space or trailing text. It
  // must fit in 64 bits and name an existing voice: 1 to 7 for the harmony keys, 1 to 4 for
  // "vfb_". If 2^64 wrapped around it would read as 0, so overflow has to be refused explicitly.
  const Case cases[] = {{"hfb_8", false},
                        {"hz_0", false},
                        {"vfb_5", false},
                        {"vfb_0", false},
                        {"hz_", false},
                        {"hz_+", false},
                        {"hz_-3", false},
                        {"hz_3x", false},
                        {"hz_++3", false},
                        {"hz_ 3", false},
                        {"hz_+3", true},
                        {"hz_03", true},
                        {"hz_3", true},
                        {"hz_0000000000000000000000003", true},
                        {"hz_1000000000000000000000003", false},  // 25 digits do not fit in 64 bits
                        {"hz_18446744073709551616", false},       // 2^64
                        {"hfb_7", true},
                        {"hback_1", true},
                        {"vfb_4", true},
                        {"vfb_+1", true}};
  for (const Case& c : cases) {
    const auto v = derived_preset_value(row.preset, c.key);
    EXPECT_EQ(v.has_value(), c.has) << c.key;
    // Only the "hz_" spellings share a voice with the reference; the other accepted keys are
    // checked for presence alone.
    if (c.has && c.key.starts_with("hz_")) { EXPECT_EQ(v, voice3) << c.key; }
  }
}

TEST(DerivedPresetValue, HarmonyPlacementNeedsTheSectionAndTheVoiceOn) {
  // Both voices are on, so the section switch alone must suppress every placement key.
  const Row off("Moods", {{"h_on", 0.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}});
  for (std::string_view prefix : {"hfb_", "hz_", "hback_"}) {
    for (int n = 1; n <= 7; ++n) {
      const std::string key = std::string(prefix) + std::to_string(n);
      EXPECT_FALSE(factory_preset_value(off.preset, key).has_value()) << key;
    }
  }
  // Without "h_on" the voices decide.
  const Row some("Moods", {{"hon_1", 1.0f}, {"hon_2", 0.6f}, {"hon_3", 0.5f}, {"hon_5", 1.0f}, {"hon_6", kNaN}});
  // A voice is on only above 0.5: 0.6 counts and exactly 0.5 does not. NaN fails that comparison
  // and an absent switch counts as off, so voices 3, 4, 6 and 7 give nothing.
  const std::optional<float> want[] = {0.0f, 0.0f, std::nullopt, std::nullopt, 0.0f, std::nullopt, std::nullopt};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(derived_preset_value(some.preset, "hback_" + std::to_string(n)), want[n - 1]) << n;
  }
}

TEST(DerivedPresetValue, HarmonyVoicesArePlacedInPanOrder) {
  using sections::space::place_voice_in_room;
  // Default pans: voice 5 -90, voice 1 -60, voice 2 60, so the order is 5, 1, 2.
  for (float room : {0.0f, 2.0f, 3.0f, 4.0f, 6.0f}) {
    // Exactly three voices are on, which is the count handed to the placement function below.
    const Row row("Moods", {{"hroom", room}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_5", 1.0f}});
    // The room numbers are whole, so the conversion loses nothing.
    const auto shape = static_cast<std::uint32_t>(room);
    // Here n is the number in the key, counted from 1, and pos is the place in pan order, counted
    // from 0. The pan is a fraction, so the default -90 becomes -0.9.
    struct Voice {
      int n, pos;
      float pan;
      int level;
    };
    // Intervals 2, 4 and -7 in 7 steps: levels 0, 0 and -1.
    for (const Voice v : {Voice{5, 0, -0.9f, -1}, Voice{1, 1, -0.6f, 0}, Voice{2, 2, 0.6f, 0}}) {
      // Expected values come from the real placement function, so this checks the order, count,
      // level and pan passed to it and not the room geometry.
      const auto at = place_voice_in_room(shape, v.pos, 3, v.level, v.pan);
      // The preset values are the room coordinates times 100, y for "hfb_" and z for "hz_".
      EXPECT_EQ(derived_preset_value(row.preset, "hfb_" + std::to_string(v.n)), 100.0f * at.y) << room << " " << v.n;
      EXPECT_EQ(derived_preset_value(row.preset, "hz_" + std::to_string(v.n)), 100.0f * at.z) << room << " " << v.n;
    }
  }
  // Pans in the float total order: -0 before +0, ties keep voice order.
  const Row zeros("Moods", {{"hroom", 2.0f},
                            {"hon_1", 1.0f},
                            {"hpan_1", 0.0f},
                            {"hon_2", 1.0f},
                            {"hpan_2", -0.0f},
                            {"hon_3", 1.0f},
                            {"hpan_3", 0.0f}});
  // Voice 2 has the only -0 and goes first; voices 1 and 3 tie at +0 and follow in voice order.
  const std::pair<int, int> voice_pos[] = {{2, 0}, {1, 1}, {3, 2}};
  for (const auto& [n, pos] : voice_pos) {
    // The sign of the zero is passed on as well, so the expected call gets the same pan as the
    // voice.
    const auto at = place_voice_in_room(2, pos, 3, 0, n == 2 ? -0.0f : 0.0f);
    EXPECT_EQ(derived_preset_value(zeros.preset, "hfb_" + std::to_string(n)), 100.0f * at.y) << n;
  }
}

TEST(DerivedPresetValue, HarmonyOctaveLevel) {
  // The extra pairs are added to a row with only voice 1 on, and height is the "hz_1" they lead
  // to.
  struct Case {
    std::vector<PresetValue> extra;
    float height;
  };
  // The octave level is the interval divided by the steps in an octave, cut toward zero. With 7
  // steps, 7 gives level 1 and height 30, -7 gives -1 and height -20, and -6 stays at level 0,
  // where rounding down would have given -1. With 12 steps an interval of 7 is still level 0. A
  // NaN interval counts as level 0.
  const Case cases[] = {
      {{{"hint_1", 7.0f}, {"hmode", 1.0f}}, 30.0f},                   // in scale: 7 steps an octave
      {{{"hint_1", 7.0f}}, 30.0f},                                    // no "hmode": 7 steps
      {{{"hint_1", 7.0f}, {"hmode", 0.0f}}, 0.0f},                    // chromatic: 12 steps
      {{{"hint_1", 7.0f}, {"hmode", 1.0f}, {"hsm_1", 2.0f}}, 0.0f},   // the voice's own 12 steps
      {{{"hint_1", 7.0f}, {"hmode", 0.0f}, {"hsm_1", 1.0f}}, 30.0f},  // the voice's own 7 steps
      {{{"hint_1", 7.0f}, {"hmode", 0.0f}, {"hsm_1", 1.7f}}, 30.0f},  // truncated
      {{{"hint_1", 12.0f}, {"hmode", 0.0f}}, 30.0f},
      {{{"hint_1", -7.0f}}, -20.0f},
      {{{"hint_1", -6.0f}}, 0.0f},
      {{{"hint_1", kNaN}}, 0.0f},
      {{}, 0.0f},  // voice 1's default interval 2
  };
  for (const Case& c : cases) {
    std::vector<PresetValue> values = {{"hon_1", 1.0f}};
    values.insert(values.end(), c.extra.begin(), c.extra.end());
    const Row row("Moods", values);
    const auto hz = derived_preset_value(row.preset, "hz_1");
    ASSERT_TRUE(hz.has_value());
    // Compared with a small tolerance, because the height is a room coordinate scaled by 100 and
    // may be off in the last bits.
    EXPECT_FLOAT_EQ(*hz, c.height) << c.extra.size();
  }
}

TEST(DerivedPresetValue, DoublerFrontBack) {
  // With no pairs the doubler's default voice is used, which gives the same 17 as "Init". The
  // temporary Row lives until the end of the full expression, so its preset can be passed straight
  // to the call.
  EXPECT_EQ(derived_preset_value(Row("Moods", {}).preset, "vfb_1"), 17.0f);
  // A pan of 0 with a delay of 40 reaches 100, the opposite extreme to the fully panned voice in
  // the next check.
  EXPECT_EQ(derived_preset_value(Row("Moods", {{"vpan_1", 0.0f}, {"vdel_1", 40.0f}}).preset, "vfb_1"), 100.0f);
  EXPECT_EQ(derived_preset_value(Row("Moods", {{"vpan_2", -100.0f}}).preset, "vfb_2"), 0.0f);
}

TEST(DerivedPresetValue, ReverbLayersBAndC) {
  struct Case {
    std::vector<PresetValue> values;
    std::string_view key;
    std::optional<float> want;
  };
  // The low value is the larger of "revlc" and 300, so 120 becomes 300 and 450 stays; the high
  // value is the smaller of "revhc" and 10000. With no source pair the limit itself is given.
  // "revduck" is copied as it is and has no fallback. Each layer needs its own switch: "rb_on"
  // gives nothing for an "rc" key.
  const Case cases[] = {
      {{{"rb_on", 1.0f}, {"revlc", 120.0f}}, "rblc", 300.0f},
      {{{"rb_on", 1.0f}, {"revlc", 450.0f}}, "rblc", 450.0f},
      {{{"rb_on", 1.0f}}, "rblc", 300.0f},
      {{{"rb_on", 1.0f}, {"revhc", 12000.0f}}, "rbhc", 10000.0f},
      {{{"rb_on", 1.0f}, {"revhc", 8000.0f}}, "rbhc", 8000.0f},
      {{{"rb_on", 1.0f}}, "rbhc", 10000.0f},
      {{{"rb_on", 1.0f}, {"revduck", 35.0f}}, "rbdu", 35.0f},
      {{{"rb_on", 1.0f}}, "rbdu", std::nullopt},
      {{{"rb_on", 0.0f}, {"revlc", 450.0f}, {"revduck", 35.0f}}, "rblc", std::nullopt},
      {{{"rb_on", 0.0f}, {"revduck", 35.0f}}, "rbdu", std::nullopt},
      {{{"revlc", 450.0f}}, "rblc", std::nullopt},
      {{{"rb_on", 1.0f}, {"revlc", 450.0f}}, "rclc", std::nullopt},
      {{{"rc_on", 1.0f}, {"revlc", 120.0f}}, "rclc", 300.0f},
      {{{"rc_on", 1.0f}, {"revhc", 12000.0f}}, "rchc", 10000.0f},
      {{{"rc_on", 1.0f}, {"revduck", 20.0f}}, "rcdu", 20.0f},
      {{{"rc_on", 0.0f}, {"revduck", 20.0f}}, "rcdu", std::nullopt},
      {{{"revduck", 20.0f}}, "rcdu", std::nullopt},
  };
  for (const Case& c : cases) {
    const Row row("Moods", c.values);
    // The pointer difference is the case's index, needed in the message because several cases
    // share a key.
    EXPECT_EQ(derived_preset_value(row.preset, c.key), c.want) << c.key << " of case " << (&c - cases);
  }
}

TEST(DerivedPresetValue, RackKnobsOfSomeKinds) {
  struct Case {
    float kind;
    std::optional<float> d, e;
  };
  // The kind is cut to a whole number, so 15.9 acts as 15 and gives both knobs. A kind may set one
  // knob, both or neither, and NaN matches no kind.
  const Case cases[] = {{9.0f, 0.6f, std::nullopt},
                        {14.0f, std::nullopt, 0.6f},
                        {15.0f, 0.4f, 0.7f},
                        {15.9f, 0.4f, 0.7f},
                        {22.0f, 0.4f, std::nullopt},
                        {27.0f, 0.75f, std::nullopt},
                        {28.0f, 0.75f, std::nullopt},
                        {1.0f, std::nullopt, std::nullopt},
                        {23.0f, std::nullopt, std::nullopt},
                        {kNaN, std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    const Row row("Moods", {{"rkk_2", c.kind}});
    EXPECT_EQ(derived_preset_value(row.preset, "rkd_2"), c.d) << c.kind;
    EXPECT_EQ(derived_preset_value(row.preset, "rke_2"), c.e) << c.kind;
    // None of these kinds gives a value for this third knob.
    EXPECT_FALSE(derived_preset_value(row.preset, "rkf_2").has_value()) << c.kind;
    EXPECT_FALSE(derived_preset_value(row.preset, "rkd_3").has_value()) << c.kind;  // no rkk_3
  }
  // The slot part is any text, matched byte for byte with the kind's key.
  const Row odd("Moods", {{"rkk_x", 15.0f}, {"rkk_2", 9.0f}});
  EXPECT_EQ(derived_preset_value(odd.preset, "rkd_x"), 0.4f);
  // Unlike the voice numbers, the slot is not parsed, so "02" does not find the kind stored under
  // "rkk_2".
  EXPECT_FALSE(derived_preset_value(odd.preset, "rkd_02").has_value());
  EXPECT_FALSE(derived_preset_value(Row("Moods", {}).preset, "rkd_2").has_value());
}

TEST(StyleDefaults, CommonListAndCategories) {
  const auto common = common_style_defaults();
  // Fatal, because the loop below reads the first entries by index.
  ASSERT_EQ(common.size(), 35u);
  const std::pair<std::string_view, float> head[] = {
      {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -62.0f}};
  for (std::size_t i = 0; i < std::size(head); ++i) {
    EXPECT_EQ(common[i].key, head[i].first);
    EXPECT_EQ(common[i].value, head[i].second);
  }
  // Together with the size and the first five pairs this pins both ends of the list, so a shifted
  // or cut table shows up.
  EXPECT_EQ(common.back().key, "sm_hi");

  struct Case {
    std::string_view category;
    bool common;
  };
  // Categories match byte for byte, so "moods" has no list. "Signature Styles" has none either:
  // its presets get theirs through a style group, which is found by preset name.
  const Case cases[] = {{"Moods", true},      {"Creative", true},         {"Movie FX", true},
                        {"Modulation", true}, {"Hooks & Ad-libs", true},  {"Synth & Vintage", true},
                        {"HQ", false},        {"Utility", false},         {"moods", false},
                        {"", false},          {"Signature Styles", false}};
  for (const Case& c : cases) {
    const Row row(c.category, {});
    const auto list = style_defaults(row.preset);
    EXPECT_EQ(list.has_value(), c.common) << c.category;  // "Test Row" is in no style group
    // The same data address shows that the categories share one list and do not each hold a copy.
    if (list) { EXPECT_EQ(list->data(), common.data()) << c.category; }
  }
  EXPECT_FALSE(style_defaults(shipped("HQ One-Stop Vocal")).has_value());
  EXPECT_FALSE(style_defaults(shipped("Pro Vocal Chain")).has_value());
}

TEST(StyleDefaults, ClassicRockList) {
  const FactoryPreset& aussie = shipped("Aussie Hard Rock Scream");
  const auto list = style_defaults(aussie);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 54u);
  // Identity with the first group's table shows where the list came from, which equal contents
  // would not prove.
  EXPECT_EQ(list->data(), style_groups()[0].defaults.data());
  // A position in the list with the pair expected there.
  struct Pair {
    std::size_t at;
    std::string_view key;
    float value;
  };
  // Samples the list from its first entry to its last, index 53 of 54, so a lost or swapped pair
  // in between shifts a checked position.
  for (const Pair& p : {Pair{0, "hpf", 100.0f}, Pair{4, "gate", -58.0f}, Pair{13, "q_7", 1.4f},
                        Pair{21, "c2kind", 5.0f}, Pair{37, "wlow", 60.0f}, Pair{53, "sm_hi", 140.0f}}) {
    EXPECT_EQ((*list)[p.at].key, p.key);
    EXPECT_EQ((*list)[p.at].value, p.value) << p.key;
  }
  // The pair at index 37 reaches the lookup, as the row does not override it.
  EXPECT_EQ(factory_preset_value(aussie, "wlow"), 60.0f);
  EXPECT_EQ(factory_preset_value(aussie, "sm_amt"), 50.0f);
}

TEST(StyleGroups, MembershipAndKeySets) {
  const auto groups = style_groups();
  ASSERT_EQ(groups.size(), kStyleGroupCount);
  // One entry per group, in table order. The sizes add up to 191, the number of "Signature Styles"
  // presets checked at the end.
  const std::size_t sizes[] = {22, 30, 20, 19, 13, 7, 17, 18, 4, 9, 11, 1, 7, 7, 3, 2, 1};
  const std::size_t key_sets[] = {54, 61, 54, 57, 66, 65, 64, 71, 61, 69, 69, 62, 71, 71, 73, 59, 64};
  EXPECT_EQ(style_group_shared_keys().size(), 48u);
  // All known parameter ids, used to catch a group key that names no parameter.
  std::set<std::string_view> param_ids;
  for (const auto& row : params::own_rows()) param_ids.insert(row.id);
  std::set<std::string_view> members;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].members.size(), sizes[g]) << groups[g].label;
    const auto keys = style_group_keys(groups[g]);
    EXPECT_EQ(keys.size(), key_sets[g]) << groups[g].label;
    EXPECT_EQ(groups[g].pair_count, keys.size()) << groups[g].label;
    // A set drops repeats, so equal sizes mean that no key occurs twice in the group.
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size()) << groups[g].label;
    for (std::string_view key : keys) { EXPECT_EQ(param_ids.count(key), 1u) << groups[g].label << " " << key; }
    // A written list sets exactly the group's keys, each once.
    if (!groups[g].defaults.empty()) {
      EXPECT_EQ(groups[g].defaults.size(), groups[g].pair_count) << groups[g].label;
      // A multiset keeps repeats, so a key listed twice fails the comparison, where a plain set
      // would hide it.
      std::multiset<std::string_view> listed;
      for (const PresetValue& pv : groups[g].defaults) listed.insert(pv.key);
      EXPECT_EQ(listed, std::multiset<std::string_view>(keys.begin(), keys.end())) << groups[g].label;
    }
    for (std::string_view name : groups[g].members) {
      // The insertion fails for a name already seen, which keeps the group of each preset
      // unambiguous.
      EXPECT_TRUE(members.insert(name).second) << name << " is in two groups";
      // Compares addresses: the lookup must return this very element of the group table.
      EXPECT_EQ(style_group_of(name), &groups[g]) << name;
    }
  }
  std::set<std::string_view> signature;
  for (const FactoryPreset& p : factory_presets()) {
    if (p.category == "Signature Styles") signature.insert(p.name);
  }
  EXPECT_EQ(signature.size(), 191u);
  // Set equality works in both directions: every preset of the category belongs to a group, and no
  // group names a preset from outside it.
  EXPECT_EQ(members, signature);
  EXPECT_EQ(style_group_of("aussie hard rock scream"), nullptr);  // names match byte for byte
}

TEST(StyleGroups, GroupListsReachMembersUnlessTheirRowsSayOtherwise) {
  const FactoryPreset& doom = shipped("Birmingham Doom");  // metal
  const auto list = style_defaults(doom);
  ASSERT_TRUE(list.has_value());
  // An empty list would still count as present, so it is ruled out before a pair is looked up in
  // it.
  ASSERT_FALSE(list->empty());
  EXPECT_EQ(factory_preset_value(doom, "mb_on"), first_value(*list, "mb_on"));
  // "Toronto Dark Melodic" (street rap) gives its own reverb over the group's.
  const FactoryPreset& toronto = shipped("Toronto Dark Melodic");
  const auto street = style_defaults(toronto);
  ASSERT_TRUE(street.has_value());
  // The group has to set "rev" too, or there would be nothing for the row to override.
  ASSERT_TRUE(first_value(*street, "rev").has_value());
  EXPECT_EQ(factory_preset_value(toronto, "rev"), first_value(toronto.values, "rev"));
  // The two values must differ, otherwise the equality above could not tell which source had won.
  EXPECT_NE(factory_preset_value(toronto, "rev"), first_value(*street, "rev"));
}

TEST(PresetValueData, DefaultVoicesMatchTheParameterDefaults) {
  // "Init" has no pairs for these keys, so applying it yields the parameter defaults. They must
  // match the constants that the derivation falls back on, or a derived position would not fit the
  // voice that is set.
  const FactoryPreset& init = shipped("Init");
  for (int n = 1; n <= 7; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string s = std::to_string(n);
    EXPECT_EQ(applied_factory_value(init, "hpan_" + s), kDefaultHarmonyPans[i]) << n;
    EXPECT_EQ(applied_factory_value(init, "hint_" + s), kDefaultHarmonyIntervals[i]) << n;
    // Voices are numbered from 1 in the call and in the keys, but from 0 in the arrays.
    EXPECT_EQ(harmony_voice_pan(init.values, n), kDefaultHarmonyPans[i]);
  }
  for (int n = 1; n <= 4; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string s = std::to_string(n);
    // The parameter holds a hundred times the voice's pan, and the division may round, hence the
    // tolerant comparison.
    EXPECT_FLOAT_EQ(*applied_factory_value(init, "vpan_" + s) / 100.0f, kDefaultDoublerVoices[i].pan) << n;
    EXPECT_EQ(applied_factory_value(init, "vdel_" + s), kDefaultDoublerVoices[i].delay_ms) << n;
  }
  // The first of two pairs with the same key counts, and the pan is returned unscaled.
  const Row set("Moods", {{"hpan_3", 12.0f}, {"hpan_3", 50.0f}});
  EXPECT_EQ(harmony_voice_pan(set.values, 3), 12.0f);
}

// A getter over a map that records which keys were read, in order.
struct CountingGetter {
  explicit CountingGetter(std::map<std::string, float, std::less<>> v = {}) : values(std::move(v)) {}
  std::map<std::string, float, std::less<>> values;
  std::vector<std::string> reads;
  ValueGetter getter() {
    // The callable keeps a pointer to this object, so the CountingGetter must outlive it and stay
    // where it is.
    return [this](std::string_view key) {
      // Recorded before the search, so reads of keys that are not in the map count as well.
      reads.emplace_back(key);
      const auto it = values.find(key);
      // A missing key reads as 0, which lets a test supply only the inputs it cares about.
      return it == values.end() ? 0.0f : it->second;
    };
  }
};

// Drops the order so that values can be compared as a set; the order is checked separately through
// the key list.
std::map<std::string, float> as_map(const ValueList& list) {
  std::map<std::string, float> m;
  for (const ParamValue& p : list) m[p.id] = p.value;
  return m;
}

std::vector<std::string> keys_of(const ValueList& list) {
  std::vector<std::string> k;
  for (const ParamValue& p : list) k.push_back(p.id);
  return k;
}

TEST(SceneVariantValues, GenericVariants) {
  // No recipe applies to this name, so the generic rules are used.
  const std::string_view name = "No Recipe Has This Name";
  CountingGetter hook(
      {{"dbl", 0.0f}, {"wmid", 160.0f}, {"whigh", 100.0f}, {"rev", 40.0f}, {"dly", 34.0f}, {"air", 2.0f}});
  const ValueList v1 = scene_variant_values(name, 1, hook.getter());
  EXPECT_EQ(keys_of(v1), (std::vector<std::string>{"dbl", "wmid", "whigh", "rev", "dly", "air"}));
  // Each input is read once, in the order in which the results are listed.
  EXPECT_EQ(hook.reads, keys_of(v1));
  EXPECT_EQ(as_map(v1),
            (std::map<std::string, float>{
                {"dbl", 15.0f}, {"wmid", 170.0f}, {"whigh", 125.0f}, {"rev", 45.0f}, {"dly", 35.0f}, {"air", 3.0f}}));
  // The doubler value rises from 0 to 15 above, but 50 comes down to 45 here, so the result is
  // limited and not a plain addition.
  CountingGetter hook50({{"dbl", 50.0f}});
  EXPECT_EQ(as_map(scene_variant_values(name, 1, hook50.getter()))["dbl"], 45.0f);

  CountingGetter bridge(
      {{"dbl", 50.0f}, {"rev", 45.0f}, {"rsize", 90.0f}, {"dly", 10.0f}, {"dlyfb", 20.0f}, {"air", 1.0f}});
  // The second variant can also lower values: "dbl" goes from 50 to 30 and "air" from 1 to 0,
  // while "rev" rises from 45 to 50.
  const ValueList v2 = scene_variant_values(name, 2, bridge.getter());
  EXPECT_EQ(keys_of(v2), (std::vector<std::string>{"rev", "rsize", "dly", "dlyfb", "air", "dbl"}));
  EXPECT_EQ(bridge.reads, keys_of(v2));
  EXPECT_EQ(as_map(v2),
            (std::map<std::string, float>{
                {"rev", 50.0f}, {"rsize", 95.0f}, {"dly", 16.0f}, {"dlyfb", 30.0f}, {"air", 0.0f}, {"dbl", 30.0f}}));

  // "dbl" and "wmid" are supplied although the variant ignores them, to show that their results do
  // not depend on the current values.
  CountingGetter adlib({{"hpf", 100.0f},
                        {"pres", 7.0f},
                        {"dly", 30.0f},
                        {"dlyfb", 20.0f},
                        {"rev", 10.0f},
                        {"drive", 40.0f},
                        {"dbl", 60.0f},
                        {"wmid", 150.0f}});
  const ValueList v3 = scene_variant_values(name, 3, adlib.getter());
  EXPECT_EQ(keys_of(v3),
            (std::vector<std::string>{"hpf", "pres", "dly", "dlydiv", "dlyfb", "rev", "dbl", "wmid", "drive"}));
  // "dlydiv", "dbl" and "wmid" are missing from the reads because they are set to fixed values:
  // 11, 0 and 80.
  EXPECT_EQ(adlib.reads, (std::vector<std::string>{"hpf", "pres", "dly", "dlyfb", "rev", "drive"}));
  const auto m3 = as_map(v3);
  EXPECT_EQ(m3.at("hpf"), 200.0f);
  EXPECT_EQ(m3.at("pres"), 8.0f);
  EXPECT_EQ(m3.at("dly"), 40.0f);
  EXPECT_EQ(m3.at("dlydiv"), 11.0f);
  EXPECT_EQ(m3.at("dlyfb"), 30.0f);
  EXPECT_EQ(m3.at("rev"), 7.0f);
  EXPECT_EQ(m3.at("dbl"), 0.0f);
  EXPECT_EQ(m3.at("wmid"), 80.0f);
  EXPECT_EQ(m3.at("drive"), 45.0f);
  // A value already above 200 is kept, so 200 acts as a lower limit for "hpf": 100 is raised to it
  // and 260 stays.
  CountingGetter high_hpf({{"hpf", 260.0f}});
  EXPECT_EQ(as_map(scene_variant_values(name, 3, high_hpf.getter())).at("hpf"), 260.0f);

  // Only variants 1 to 3 exist. Others give an empty list without reading a single value.
  for (unsigned variant : {0u, 4u, 100u}) {
    CountingGetter none;
    EXPECT_TRUE(scene_variant_values(name, variant, none.getter()).empty()) << variant;
    EXPECT_TRUE(none.reads.empty()) << variant;
  }
}

TEST(SceneVariantValues, AnInjectedRecipeWinsForItsNames) {
  const ValueList recipe = {{"wmid", 15.0f}, {"dbl", 15.0f}};
  // An empty optional means that there is no recipe for the name and lets the generic rules take
  // over. An empty list is an answer in its own right and is returned as it is.
  const StyleRecipeSource source = [&](std::string_view name, unsigned variant,
                                       const ValueGetter&) -> std::optional<ValueList> {
    if (name != "Atlanta Trap Auto-Tune") return std::nullopt;
    if (variant < 1 || variant > 3) return ValueList{};
    return recipe;
  };
  CountingGetter g;
  for (unsigned variant : {1u, 2u, 3u}) {
    EXPECT_EQ(scene_variant_values("Atlanta Trap Auto-Tune", variant, g.getter(), source), recipe) << variant;
  }
  EXPECT_TRUE(scene_variant_values("Atlanta Trap Auto-Tune", 0, g.getter(), source).empty());
  // With no reads at all, the generic rules cannot have run for the recipe's name, not even for
  // variant 0.
  EXPECT_TRUE(g.reads.empty());
  EXPECT_EQ(scene_variant_values("Dark", 1, g.getter(), source).size(), 6u);  // no recipe: generic
}

TEST(AppliedValues, LeaveOutKeptKeysAndCoverEveryOtherParameter) {
  const auto applied = applied_factory_values(shipped("Dark"));
  std::set<std::string_view> ids;
  for (const AppliedValue& a : applied) {
    // Ids must be unique, otherwise the size comparison further down could hide a missing
    // parameter behind a repeated one.
    EXPECT_TRUE(ids.insert(a.id).second) << a.id;
    EXPECT_FALSE(is_non_preset_key(a.id)) << a.id;
    // Neither NaN nor infinity may reach a parameter.
    EXPECT_TRUE(std::isfinite(a.value)) << a.id;
  }
  for (std::string_view kept : {"in", "key", "scale", "byp", "mix", "x2_thr", "mtg_1", "qk1", "scene", "scn_on"}) {
    EXPECT_EQ(ids.count(kept), 0u) << kept;
  }
  std::size_t expected = 0;
  for (const auto& row : params::own_rows()) {
    // "scene" and "scn_on" are named separately, next to the test for kept keys, so that both are
    // left out of the count.
    if (!is_non_preset_key(row.id) && row.id != "scene" && row.id != "scn_on") ++expected;
  }
  EXPECT_EQ(applied.size(), expected);
  // Spot checks on ids whose values come by different routes, such as "g_4" from an older key and
  // "wlow" from the finishing list.
  for (std::string_view id : {"hpf", "dlydiv", "g_4", "f_4", "wlow", "pneq", "wdrv", "vfb_1"}) {
    EXPECT_EQ(ids.count(id), 1u) << id;
  }
}

TEST(FactoryPresetValue, AllocatesNothing) {
  // Turns on harmony voices, a rack slot and a reverb layer, so the derived lookups do their full
  // work and do not stop at a switch.
  const Row harmony("Moods", {{"h_on", 1.0f},
                              {"hon_1", 1.0f},
                              {"hon_4", 1.0f},
                              {"hroom", 3.0f},
                              {"rkk_1", 15.0f},
                              {"rb_on", 1.0f},
                              {"dlydiv", 3.0f}});
  // The rows and their vectors are built before counting starts, since building them allocates.
  const FactoryPreset* rows[] = {&shipped("Dark"), &shipped("Aussie Hard Rock Scream"), &shipped("HQ Rap Lead"),
                                 &harmony.preset};
  // Plain views, so the test creates no strings of its own. Unknown, overlong and oddly written
  // keys are included because the failing paths must not allocate either.
  const std::string_view keys[] = {"dlydiv",
                                   "g_4",
                                   "f_4",
                                   "wlow",
                                   "hpf",
                                   "hfb_1",
                                   "hz_4",
                                   "hback_2",
                                   "hz_+0004",
                                   "vfb_2",
                                   "rblc",
                                   "rbdu",
                                   "rkd_1",
                                   "rke_1",
                                   "sm_amt",
                                   "no_such_key",
                                   "hz_1000000000000000000000003"};
  std::size_t found = 0;
  // Counting begins here, so only the lookups and simple arithmetic may stand between this line
  // and the check.
  ct_test::AllocationWindow window;
  for (const FactoryPreset* p : rows) {
    for (std::string_view k : keys) found += factory_preset_value(*p, k).has_value() ? 1 : 0;
  }
  EXPECT_EQ(window.count(), 0u);
  // Shows that at least some lookups produced a value, so the zero count is not the result of
  // finding nothing.
  EXPECT_GT(found, 0u);
}

}  // namespace
}  // namespace kavo::presets
