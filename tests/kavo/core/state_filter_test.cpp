/*
 * Checks how filter_state brings a saved state record up to date, with the record's version text
 * deciding which steps run. A parameterised test sends one probe record through many version
 * strings and reads back which steps left their mark. The tests after it call single steps
 * directly on small parameter lists and JSON text fields, and mostly compare the exact result.
 * Much of the arithmetic turns a normalised value into a position on an old table and back into a
 * fraction of a longer one. Text that cannot be parsed has to come back unchanged. The final tests
 * cover preset renaming and case folding.
 */
#include "kavo/core/state_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ctclap::StateRecord;
using ctclap::StateValue;

// Fields that each step changes in a recognisable way, so a record shows which steps ran.
StateRecord probe(std::string version) {
  StateRecord r;
  r.version = std::move(version);
  // This mark is a parameter, so steps_run() does not see it; the test compares it separately with
  // the map flag.
  r.params["dlydiv"] = StateValue::of_i32(1);
  r.fields["ms-sync"] = "[[\"dlytime\",4]]";                // 0.25 step: 4 -> 5
  r.fields["chain-order"] = "[0,1,2,3,4,5,6,7,8,9,10,13]";  // 0.40 step
  r.fields["preset-base"] = "[[\"rkk_1\",1.0]]";            // 0.44 step: 28/32
  r.fields["locks"] = "[[\"satk\",1.0]]";                   // 0.49 step: 5/11
  return r;
}

// One flag per step, true when that step's mark is found. The map step is for versions below 0.25,
// the others for versions below the one in their name.
struct Ran {
  bool map, v040, v044, v049;
};

// Three flags look for the exact text a step writes: 1.0 * 28/32 gives 0.875, and 5/11 prints as a
// float widened to double. The chain order only has to differ from the probe's, as its new form is
// checked in ChainOrderStep.
Ran steps_run(const StateRecord& r) {
  return {r.fields.at("ms-sync") == "[[\"dlytime\",5]]", r.fields.at("chain-order") != "[0,1,2,3,4,5,6,7,8,9,10,13]",
          r.fields.at("preset-base") == "[[\"rkk_1\",0.875]]",
          r.fields.at("locks") == "[[\"satk\",0.4545454680919647]]"};
}

struct VersionCase {
  const char* version;
  Ran ran;
};

class FilterByVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(FilterByVersion, RunsTheStepsTheVersionCallsFor) {
  StateRecord r = probe(GetParam().version);
  kavo::filter_state(r);
  const Ran got = steps_run(r);
  const Ran& want = GetParam().ran;
  EXPECT_EQ(got.map, want.map);
  EXPECT_EQ(got.v040, want.v040);
  EXPECT_EQ(got.v044, want.v044);
  EXPECT_EQ(got.v049, want.v049);
  EXPECT_EQ(r.params.at("dlydiv").i32, want.map ? 5 : 1);
  // The steps change the contents but leave the version text alone, even when it is empty or
  // unreadable.
  EXPECT_EQ(r.version, GetParam().version);
}

// The limits are exclusive: "0.40" skips the 0.40 step while "0.39.2" runs it. A text without a
// readable number counts as version 0 and gets every step. A plus sign is accepted, so "+0.+45"
// acts as 0.45 and runs the 0.49 step alone.
INSTANTIATE_TEST_SUITE_P(
    Versions, FilterByVersion,
    ::testing::Values(VersionCase{"0.57.0", {false, false, false, false}},
                      VersionCase{"1.0", {false, false, false, false}},
                      VersionCase{"2.3.4", {false, false, false, false}},
                      VersionCase{"0.48.9", {false, false, false, true}},
                      VersionCase{"0.40", {false, false, true, true}}, VersionCase{"0.39.2", {false, true, true, true}},
                      VersionCase{"0.30", {false, true, true, true}}, VersionCase{"0.24.1", {true, true, true, true}},
                      VersionCase{"0.20.0", {true, true, true, true}}, VersionCase{"", {true, true, true, true}},
                      VersionCase{"abc", {true, true, true, true}}, VersionCase{"0", {true, true, true, true}},
                      VersionCase{"+0.+45", {false, false, false, true}}));

// A part that is missing, signed with a minus or not a number reads as 0. So does one too large
// for 32 bits, such as 99999999999, rather than wrapping to some other version.
TEST(SavedVersion, Parsing) {
  EXPECT_EQ(kavo::parse_saved_version("0.57.0").minor, 57u);
  EXPECT_EQ(kavo::parse_saved_version("3").major, 3u);
  EXPECT_EQ(kavo::parse_saved_version("1.x").minor, 0u);
  EXPECT_EQ(kavo::parse_saved_version("99999999999.5").major, 0u);
  EXPECT_EQ(kavo::parse_saved_version("-1.5").major, 0u);
  EXPECT_TRUE(kavo::saved_version_is_old("0.24.9"));
  EXPECT_FALSE(kavo::saved_version_is_old("0.25"));
}

// Indices outside the old 0..14 table are clamped first, so -3 gives 0 and 16 gives the same 19 as
// 14.
TEST(Migration, DelayDivisionIndex) {
  const std::pair<int, int> rows[] = {{-3, 0}, {0, 0}, {1, 5}, {2, 7}, {13, 18}, {14, 19}, {16, 19}};
  for (auto [from, to] : rows) EXPECT_EQ(kavo::migrate_dlydiv_index(from), to) << from;
}

// A slot's division is converted only if the list also holds that slot's kind. Here kind 15 of 28
// makes "rkb_2" move from 8/18 to 10/18, while "dlydiv" needs no kind: 1/14 is index 1, which
// becomes 5/19.
TEST(Migration, ValueListConvertsDivisionsOfTheSlotsKinds) {
  kavo::presets::ValueList with_kind = {{"rkk_2", 15.0f / 28.0f}, {"rkb_2", 8.0f / 18.0f}, {"dlydiv", 1.0f / 14.0f}};
  kavo::migrate_value_list(with_kind);
  EXPECT_FLOAT_EQ(with_kind[1].value, 10.0f / 18.0f);
  EXPECT_FLOAT_EQ(with_kind[2].value, 5.0f / 19.0f);

  // With no "rkk_2" in the list, "rkb_2" keeps its value. "dlydiv" at 1.0 is index 14 of 14, which
  // becomes 19 of 19 and so is 1.0 again.
  kavo::presets::ValueList without_kind = {{"rkb_2", 8.0f / 18.0f}, {"dlydiv", 1.0f}};
  kavo::migrate_value_list(without_kind);
  EXPECT_EQ(without_kind[0].value, 8.0f / 18.0f);
  EXPECT_EQ(without_kind[1].value, 1.0f);

  // Which of the slot's values is a division depends on the kind: for kind 9 it is "rka_1", and
  // "rkb_1" with the same number must stay.
  kavo::presets::ValueList gate = {{"rkk_1", 9.0f / 28.0f}, {"rkb_1", 8.0f / 18.0f}, {"rka_1", 8.0f / 18.0f}};
  kavo::migrate_value_list(gate);
  EXPECT_EQ(gate[1].value, 8.0f / 18.0f);
  EXPECT_FLOAT_EQ(gate[2].value, 10.0f / 18.0f);
}

TEST(Migration, HugeDelayDivisionsInStoredListsStayInRange) {
  // Old lists held the division normalised to 0..1; a corrupt or hostile one can hold anything
  // a float can, and the migrated value must still be a position on the 20-entry table.
  const std::pair<float, float> rows[] = {
      {3.0e38f, 1.0f}, {1.0e10f, 1.0f}, {2147483647.0f, 1.0f}, {-3.0e38f, 0.0f}, {-1.0e10f, 0.0f}};
  for (auto [from, to] : rows) {
    kavo::presets::ValueList list = {{"dlydiv", from}};
    kavo::migrate_value_list(list);
    EXPECT_EQ(list[0].value, to) << from;
  }
  kavo::StateValues values;
  kavo::StateFields fields{{"scenes", "[[[\"dlydiv\",3e38]],null,[[\"dlydiv\",-3e38]],null]"},
                           {"ab-slots", "{\"share\":0.0,\"active\":0,\"a\":[[\"dlydiv\",1e12]],\"b\":null}"}};
  kavo::migrate_state_map(values, fields);
  EXPECT_EQ(fields.at("scenes"), "[[[\"dlydiv\",1.0]],null,[[\"dlydiv\",0.0]],null]");
  // A rewritten object comes out with its keys sorted, which is why "share" moves from first to
  // last.
  EXPECT_EQ(fields.at("ab-slots"), "{\"a\":[[\"dlydiv\",1.0]],\"active\":0,\"b\":null,\"share\":0.0}");
}

// The prefix must be an x, digits and an underscore, so "x_revk" gives no value. The old position
// is kept and divided by the new top: "scale" at 0.5 is position 5 of 10, which becomes 5 of 31.
TEST(Migration, ChoiceKey) {
  auto revk = kavo::migrated_choice_key("x3_revk", 1.0f);
  ASSERT_TRUE(revk);
  EXPECT_FLOAT_EQ(*revk, 8.0f / 15.0f);
  EXPECT_FALSE(kavo::migrated_choice_key("x_revk", 1.0f));
  EXPECT_FALSE(kavo::migrated_choice_key("revkx", 1.0f));
  EXPECT_FLOAT_EQ(*kavo::migrated_choice_key("satk", 1.0f), 5.0f / 11.0f);
  EXPECT_FLOAT_EQ(*kavo::migrated_choice_key("scale", 0.5f), 5.0f / 31.0f);
}

// The kind is a plain index here, not a fraction, and still decides that "rka_3" is converted.
// Keys with an "x2" prefix keep their values, and "satk" is left for a later step. In "ms-sync"
// only the 4 moves up to 5; 3 and -1 stay.
TEST(Migration, OldStateMapStep) {
  kavo::StateValues values{{"dlydiv", StateValue::of_i32(2)},
                           {"rkk_3", StateValue::of_i32(22)},
                           {"rka_3", StateValue::of_f32(8.0f / 18.0f)},
                           {"x2_rka_3", StateValue::of_f32(8.0f / 18.0f)},
                           {"in", StateValue::of_f32(0.25f)}};
  kavo::StateFields fields{{"scenes", "[null,[[\"satk\",1.0]]]"},
                           {"ab-slots", "{\"share\":0.0,\"active\":0,\"a\":null,\"b\":[[\"dlydiv\",1.0]]}"},
                           {"ms-sync", "[[\"a\",3],[\"b\",4],[\"c\",-1]]"},
                           {"x2:ms-sync", "[[\"a\",4]]"}};
  kavo::migrate_state_map(values, fields);
  EXPECT_EQ(values.at("dlydiv").i32, 7);
  EXPECT_FLOAT_EQ(values.at("rka_3").f32, 10.0f / 18.0f);
  EXPECT_EQ(values.at("x2_rka_3").f32, 8.0f / 18.0f);
  EXPECT_EQ(values.at("in").f32, 0.25f);
  EXPECT_EQ(fields.at("scenes"), "[null,[[\"satk\",1.0]]]");
  EXPECT_EQ(fields.at("ab-slots"), "{\"a\":null,\"active\":0,\"b\":[[\"dlydiv\",1.0]],\"share\":0.0}");
  EXPECT_EQ(fields.at("ms-sync"), "[[\"a\",3],[\"b\",5],[\"c\",-1]]");
  EXPECT_EQ(fields.at("x2:ms-sync"), "[[\"a\",4]]");
}

// Twelve entries become thirteen: 12 is inserted after 3, and 13 moves from the end to just after
// 4. Inside "ab-slots" the key "chain_order" is what counts, so the same numbers under "other" are
// not touched.
TEST(Migration, ChainOrderStep) {
  kavo::StateFields fields{
      {"chain-order", "[0,1,2,3,4,5,6,7,8,9,10,13]"},
      {"x2:chain-order", "[1,0,2,3,4,5,6,7,8,9,10,13]"},
      {"ab-slots", "{\"xa\":{\"chain_order\":[0,1,2,3,4,5,6,7,8,9,10,13]},\"other\":[0,1,2,3,4,5,6,7,8,9,10,13]}"}};
  kavo::migrate_state_v040(fields);
  EXPECT_EQ(fields.at("chain-order"), "[0,1,2,3,12,4,13,5,6,7,8,9,10]");
  EXPECT_EQ(fields.at("x2:chain-order"), "[1,0,2,3,4,5,6,7,8,9,10,13]");
  EXPECT_EQ(fields.at("ab-slots"),
            "{\"xa\":{\"chain_order\":[0,1,2,3,12,4,13,5,6,7,8,9,10]},\"other\":[0,1,2,3,4,5,6,7,8,9,10,13]}");
}

// Position 14 of 28 becomes 14 of 32, so 0.5 turns into 0.4375. A list with a missing bracket and
// one nested 5000 levels deep both keep their text.
TEST(Migration, RackKindAndChoiceWalks) {
  kavo::StateFields fields{{"scenes", "[[[\"rkk_2\",0.5],[\"x2_rkk_2\",0.5]],null]"},
                           {"broken", "[[\"rkk_1\",0.5]"},
                           {"deep", std::string(5000, '[') + "\"rkk_1\"" + std::string(5000, ']')}};
  const auto broken = fields.at("broken");
  const auto deep = fields.at("deep");
  kavo::migrate_state_v044(fields);
  EXPECT_EQ(fields.at("scenes"), "[[[\"rkk_2\",0.4375],[\"x2_rkk_2\",0.5]],null]");
  EXPECT_EQ(fields.at("broken"), broken);
  EXPECT_EQ(fields.at("deep"), deep);

  // Unlike the rack kinds, a choice key with a copy prefix is converted. A rewritten field loses
  // its spaces, as "a" shows.
  kavo::StateFields choices{{"a", "{ \"k\" : [[\"x4_scale\", 0.5]] }"}, {"b", "[[\"satk\", 0]]"}, {"c", "[\"satk\""}};
  kavo::migrate_state_v049(choices);
  EXPECT_EQ(choices.at("a"), "{\"k\":[[\"x4_scale\",0.16129031777381897]]}");
  EXPECT_EQ(choices.at("b"), "[[\"satk\", 0]]");  // unchanged value: text kept as it was
  EXPECT_EQ(choices.at("c"), "[\"satk\"");
}

// The first two aliases differ only in case, so the first match wins. The field holds JSON text:
// names are compared unescaped and the new name is escaped again. A trailing space prevents a
// match, a number is not a name, and an absent field is not created.
TEST(StateFilter, OldPresetNamesAreRenamedIgnoringCase) {
  const kavo::presets::StyleAlias aliases[] = {
      {"Warm Pop Style", "Warm Pop"}, {"warm pop style", "Second"}, {"A \"Quoted\" Style", "Q \"1\""}};
  auto renamed = [&](std::string text) {
    StateRecord r;
    r.version = "0.57.0";
    r.fields["preset-name"] = std::move(text);
    kavo::filter_state(r, aliases);
    return r.fields.at("preset-name");
  };
  EXPECT_EQ(renamed("\"WARM POP STYLE\""), "\"Warm Pop\"");
  EXPECT_EQ(renamed("\"Warm Pop Style \""), "\"Warm Pop Style \"");
  EXPECT_EQ(renamed("\"a \\\"quoted\\\" style\""), "\"Q \\\"1\\\"\"");
  EXPECT_EQ(renamed("42"), "42");
  StateRecord none;
  kavo::filter_state(none, aliases);
  EXPECT_FALSE(none.fields.contains("preset-name"));
}

TEST(StateFilter, EqIgnoreCase) {
  const std::string long_a = "Some Long Preset Name Style", long_b = "some LONG preset name style";
  EXPECT_TRUE(kavo::eq_ignore_case(long_a, long_b));
  EXPECT_FALSE(kavo::eq_ignore_case(long_a, long_b + " "));
  // These two characters differ only in the bit that separates upper from lower case, so folding
  // by that bit alone would wrongly match them.
  EXPECT_FALSE(kavo::eq_ignore_case("[", "{"));  // only A..Z fold
  EXPECT_FALSE(kavo::eq_ignore_case("\xc3\x84", "\xc3\xa4"));
}

// 0.25.0 is the first version past the map step. The later steps still run for it, but they must
// not touch parameters, even "rkk_1" whose stored list form the 0.44 step rescales.
TEST(StateFilter, NeverChangesValuesOfNewerStates) {
  StateRecord r;
  r.version = "0.25.0";
  r.params["dlydiv"] = StateValue::of_i32(1);
  r.params["rka_1"] = StateValue::of_f32(0.3f);
  r.params["rkk_1"] = StateValue::of_i32(9);
  const auto before = r.params;
  kavo::filter_state(r);
  EXPECT_EQ(r.params, before);
}

}  // namespace
