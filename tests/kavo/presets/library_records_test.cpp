/*
 * Checks how library records are read from and written to JSON: user presets, section presets,
 * artists and whole packs. Most tests read a text, compare the record, write it out and compare
 * the text or read it back. Records can arrive as objects or as arrays of fields in order, and the
 * tests fix which fields may be left out, which refusal message each broken text gives, and which
 * layout each writer uses. Numbers that JSON cannot hold are covered separately near the end.
 */
#include "kavo/presets/library_records.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"

namespace kavo::presets {
namespace {

// Lets a writer that fills an output string be used inside a single expression. The writer may be
// a function or a lambda, as long as it takes the record and the string.
template <class T, class Write>
std::string written(const T& v, Write write) {
  std::string out;
  write(v, out);
  return out;
}

// NaN is not equal even to itself, so a record holding it cannot be checked with ==; the tests
// compare with a second record that has the pair taken out.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(UserPresetJson, OptionalFieldsAndTheirAbsence) {
  // Four spellings of the same record: the optional fields left out, modcfg given as null, an
  // array cut after the two required fields, and the full array.
  for (const char* text : {R"({"name":"A","values":{}})", R"({"name":"A","values":{},"modcfg":null})", R"(["A",{}])",
                           R"(["A",{},0,null])"}) {
    auto p = deserialize_user_preset(text);
    ASSERT_TRUE(p.has_value()) << text << ": " << p.error();
    EXPECT_EQ(p->name, "A");
    EXPECT_TRUE(p->values.empty());
    EXPECT_EQ(p->ver, 0u);
    EXPECT_FALSE(p->modcfg.has_value()) << text;
    // The two optional fields are written differently: a missing version comes out as 0, while an
    // absent modcfg leaves no trace, not even a null.
    EXPECT_EQ(written(*p, [](const auto& v, auto& o) { serialize_user_preset(v, o); }),
              "{\n  \"name\": \"A\",\n  \"values\": {},\n  \"ver\": 0\n}")
        << text;
  }
}

TEST(UserPresetJson, RoutedModulationSetupRoundTrips) {
  UserPreset p{"Lead", {{"mix", 40.0f}}, kUserPresetVer, modulation::default_mod_config()};
  // A default setup could survive a reader that ignores its input, so a route is added to give the
  // round trip something to lose. The fractions are exact in binary, so the comparison below needs
  // no tolerance.
  p.modcfg->routes.push_back({"hp", 3, -0.25f, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.25f}}});
  const std::string text = written(p, [](const auto& v, auto& o) { serialize_user_preset(v, o); });
  // Also fixes the current version number as 25 and the place of modcfg right after it.
  EXPECT_NE(text.find("\n  \"ver\": 25,\n  \"modcfg\": {\n    \"routes\": [\n"), std::string::npos) << text;
  auto back = deserialize_user_preset(text);
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(*back, p);
}

TEST(UserPresetJson, ValueMapIsByteOrderedAndKeepsTheLaterKey) {
  auto p = deserialize_user_preset(R"({"name":"A","values":{"b":1,"B":2,"a":0.5}})");
  ASSERT_TRUE(p.has_value());
  // Upper case sorts before lower case because the order goes by byte: 'B' is 66, 'a' is 97 and
  // 'b' is 98. The order in the input is lost.
  EXPECT_EQ(p->values, (ValueMap{{"B", 2.0f}, {"a", 0.5f}, {"b", 1.0f}}));
  // Whole numbers are written with a decimal part, so a value read as 1 goes out as 1.0.
  EXPECT_NE(written(*p, [](const auto& v, auto& o) { serialize_user_preset(v, o); })
                .find("\"values\": {\n    \"B\": 2.0,\n    \"a\": 0.5,\n    \"b\": 1.0\n  },"),
            std::string::npos);

  auto twice = deserialize_user_preset(R"({"name":"A","values":{"a":1,"b":3,"a":2}})");
  ASSERT_TRUE(twice.has_value());
  // For a repeated key the later value wins: "a" was 1 and ends as 2. A repeated field of the
  // record itself is refused instead, as the next test shows.
  EXPECT_EQ(twice->values, (ValueMap{{"a", 2.0f}, {"b", 3.0f}}));
}

TEST(UserPresetJson, Refusals) {
  // The largest version that fits in 32 bits, 2^32 - 1. One more, 4294967296, is among the
  // refusals below.
  EXPECT_EQ(deserialize_user_preset(R"({"name":"A","values":{},"ver":4294967295})")->ver, 4294967295u);
  // A version must be written as an integer: 25.0 and 2.5e1 are refused although both equal 25.
  // The last entry has no message because its text is accepted: an unknown field is skipped,
  // whatever is nested in it.
  ct_test::check_reads(deserialize_user_preset,
                       {
                           {R"({"name":"A","values":{},"ver":25.0})", "expected u32"},
                           {R"({"name":"A","values":{},"ver":-1})", "expected u32"},
                           {R"({"name":"A","values":{},"ver":4294967296})", "expected u32"},
                           {R"({"name":"A","values":{},"ver":2.5e1})", "expected u32"},
                           {R"(["A"])", "invalid length 1, expected struct UserPreset with 4 elements"},
                           {R"(["A",{},0,null,1])", "invalid length 5, expected struct UserPreset with 4 elements"},
                           {R"("A")", "expected struct UserPreset"},
                           {R"({"values":{}})", "missing field `name`"},
                           {R"({"name":"A"})", "missing field `values`"},
                           {R"({"name":"A","name":"B","values":{}})", "duplicate field `name`"},
                           {R"({"name":"A","values":{"a":null}})", "expected f32"},
                           {R"({"name":"A","values":[["a",1]]})", "expected a map"},
                           {R"({"name":"A","values":{},"modcfg":{"routes":[{"target":"hp"}]}})", "missing field `src`"},
                           {R"({"name":"A","values":{},"other":[1,{"x":null}]})", nullptr},
                       });
}

// The form without version and modulation. As an array it must have exactly two elements, but as
// an object it tolerates a "ver" field, which is skipped like other unknown names.
TEST(UserPresetDataJson, ExactlyTwoFields) {
  auto p = deserialize_user_preset_data(R"(["A",{"mix":1}])");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, (UserPresetData{"A", {{"mix", 1.0f}}}));
  EXPECT_EQ(written(*p, [](const auto& v, auto& o) { serialize_user_preset_data(v, o); }),
            "{\n  \"name\": \"A\",\n  \"values\": {\n    \"mix\": 1.0\n  }\n}");
  ct_test::check_reads(deserialize_user_preset_data,
                       {
                           {R"(["A",{},0])", "invalid length 3, expected struct UserPresetData with 2 elements"},
                           {R"(["A"])", "invalid length 1, expected struct UserPresetData with 2 elements"},
                           {R"({"name":"A"})", "missing field `values`"},
                           {R"({"name":"A","values":{},"ver":1})", nullptr},
                           {"7", "expected struct UserPresetData"},
                       });
}

// Values here are a list of pairs and not a map, so each pair must be an array of a string and a
// number with nothing missing or added.
TEST(SectionPresetJson, ValueListsAreStrictPairsKeptInOrder) {
  ct_test::check_reads(deserialize_section_preset,
                       {
                           {R"({"section":"EQ","name":"N","values":[["a"]]})",
                            "invalid length 1, expected tuple struct ParamValue with 2 elements"},
                           {R"({"section":"EQ","name":"N","values":[["a",1,2]]})",
                            "invalid length 3, expected tuple struct ParamValue with 2 elements"},
                           {R"({"section":"EQ","name":"N","values":[[1,"a"]]})", "expected a string"},
                           {R"({"section":"EQ","name":"N","values":[["a",null]]})", "expected f32"},
                           {R"({"section":"EQ","name":"N","values":[null]})", "expected tuple struct ParamValue"},
                           {R"(["EQ","N"])", "invalid length 2, expected struct SectionPreset with 4 elements"},
                           {R"(["EQ","N",[],49,0])", "invalid length 5, expected struct SectionPreset with 4 elements"},
                           {R"({"name":"N","values":[]})", "missing field `section`"},
                           {R"({"section":"EQ","name":"N","values":[],"ver":-3})", "expected u32"},
                       });

  auto twice = deserialize_section_preset(R"({"section":"eq","name":"N","values":[["b",1],["a",0.25],["b",0]]})");
  ASSERT_TRUE(twice.has_value());
  // The section is kept as written, in lower case here; reading does not check it against known
  // section names.
  EXPECT_EQ(twice->section, "eq");
  EXPECT_EQ(twice->ver, 0u);
  // Both "b" pairs survive in their places, where the map of a user preset would keep only the
  // later one.
  EXPECT_EQ(twice->values, (ValueList{{"b", 1.0f}, {"a", 0.25f}, {"b", 0.0f}}));

  // Three elements are enough because the version comes last and may be left out; two are refused,
  // since values are required.
  auto array_form = deserialize_section_preset(R"(["EQ","N",[["eq_on",1]]])");
  ASSERT_TRUE(array_form.has_value());
  EXPECT_EQ(*array_form, (SectionPreset{"EQ", "N", {{"eq_on", 1.0f}}, 0}));

  const SectionPreset p{"DYNAMICS", "Tight", {{"cthr", 0.4f}, {"crat", 1.0f}}, kValueListVer};
  const std::string text = written(p, serialize_section_preset);
  // Written on one line without blanks. The float 0.4 appears in its short form and not as the
  // 0.4000000059604645 it would show when widened to double, and the read below still returns the
  // same float.
  EXPECT_EQ(text, R"({"section":"DYNAMICS","name":"Tight","values":[["cthr",0.4],["crat",1.0]],"ver":49})");
  EXPECT_EQ(*deserialize_section_preset(text), p);
}

// Scenes have no default: leaving them out or giving null is refused, while an empty list is fine.
// Only the version may be missing.
TEST(ArtistJson, ScenesAreRequiredAndMayHoldEmptySlots) {
  ct_test::check_reads(
      deserialize_artist,
      {
          {R"({"name":"A","values":[]})", "missing field `scenes`"},
          {R"(["A",[]])", "invalid length 2, expected struct Artist with 4 elements"},
          {R"({"name":"A","values":[],"scenes":null})", "expected a sequence"},
          {R"({"name":"A","values":[],"scenes":[[["a"]]]})", "expected tuple struct ParamValue with 2 elements"},
          {"[]", "invalid length 0, expected struct Artist with 4 elements"},
      });

  auto none = deserialize_artist(R"({"name":"A","values":[],"scenes":[]})");
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->scenes.empty());

  auto two = deserialize_artist(R"(["A",[["mix",0.5]],[null,[["a",0.5]]]])");
  ASSERT_TRUE(two.has_value());
  // A null slot becomes an empty optional and keeps its place, so the scenes after it do not move
  // up.
  EXPECT_EQ(two->scenes, (SceneSlots{std::nullopt, ValueList{{"a", 0.5f}}}));
  EXPECT_EQ(two->ver, 0u);
}

TEST(ArtistJson, CompactAndPrettyWritersRoundTrip) {
  // Holds the three states a slot can have: no scene, a scene with values, and a scene with an
  // empty list. The text must tell the first from the last, as null and [].
  const Artist a{
      "Nova", {{"mix", 0.5f}, {"hp", 0.125f}}, {std::nullopt, ValueList{{"mix", 1.0f}}, ValueList{}}, kValueListVer};
  const std::string compact = written(a, serialize_artist);
  EXPECT_EQ(compact,
            R"({"name":"Nova","values":[["mix",0.5],["hp",0.125]],"scenes":[null,[["mix",1.0]],[]],"ver":49})");
  const std::string pretty = written(a, [](const auto& v, auto& o) { serialize_artist_pretty(v, o); });
  // Finding the text at position 0 means that the output begins with it. The pretty layout also
  // breaks up each key and value pair over several lines.
  EXPECT_EQ(pretty.find("{\n  \"name\": \"Nova\",\n  \"values\": [\n    [\n      \"mix\",\n      0.5\n    ],"), 0u)
      << pretty;
  // One reader takes both layouts, since white space between tokens carries no meaning in JSON.
  for (const std::string& text : {compact, pretty}) {
    auto back = deserialize_artist(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, a);
  }
}

// Chains and morph may be missing when read, yet both are written: an absent list as [] and an
// absent morph as null. A pack that is read and saved again therefore gains two fields.
TEST(PackJson, OptionalChainsAndMorph) {
  auto p = deserialize_pack(R"({"format":"ctkavo-pack-2","name":"P","presets":[],"artists":[]})");
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(p->chains.empty());
  EXPECT_FALSE(p->morph.has_value());
  EXPECT_EQ(written(*p, serialize_pack),
            "{\n  \"format\": \"ctkavo-pack-2\",\n  \"name\": \"P\",\n  \"presets\": [],\n  \"artists\": [],\n"
            "  \"chains\": [],\n  \"morph\": null\n}");

  auto newer = deserialize_pack(R"(["ctkavo-pack-3","P",[],[]])");
  ASSERT_TRUE(newer.has_value());
  // The reader does not judge the format name; it keeps an unfamiliar one and writes it back
  // unchanged. A caller that cares about the format has to check it after reading.
  EXPECT_EQ(newer->format, "ctkavo-pack-3");
  EXPECT_EQ(written(*newer, serialize_pack).substr(0, 30), "{\n  \"format\": \"ctkavo-pack-3\",");

  // Order entries are single bytes, so 255 is read and 256 is refused. Faults inside nested
  // presets, artists or the morph refuse the whole pack. Null is accepted for morph but not for
  // chains, which must be a list if present.
  ct_test::check_reads(
      deserialize_pack,
      {
          {R"({"format":"x","name":"P","presets":[],"artists":[],"chains":[{"order":[256]}]})", "expected u8"},
          {R"({"format":"x","name":"P","presets":[],"artists":[],"chains":[{"order":[255]}],"morph":null})", nullptr},
          {R"(["ctkavo-pack-2","P",[]])", "invalid length 3, expected struct Pack with 6 elements"},
          {R"(["ctkavo-pack-2","P",[],[],[],null,0])", "invalid length 7, expected struct Pack with 6 elements"},
          {R"({"name":"P","presets":[],"artists":[]})", "missing field `format`"},
          {R"({"format":"x","name":"P","presets":[["A"]],"artists":[]})",
           "expected struct UserPresetData with 2 elements"},
          {R"({"format":"x","name":"P","presets":[],"artists":[{"name":"A","values":[]}]})", "missing field `scenes`"},
          {R"({"format":"x","name":"P","presets":[],"artists":[],"morph":{"a":null,"gen":-1}})", "expected u32"},
          {R"({"format":"x","name":"P","presets":[],"artists":[],"chains":null})", "expected a sequence"},
      });
}

TEST(PackJson, FullPackRoundTrips) {
  // The morph is created here, though empty, because the line that fills its first side writes
  // through the optional.
  Pack p{std::string(kPackFormat), "Mine", {{"Lead", {{"mix", 40.0f}, {"dlydiv", 5.0f}}}}, {}, {}, ChainMorph{}};
  p.artists.push_back({"Nova", {{"mix", 0.5f}}, {std::nullopt, ValueList{{"a", 0.25f}}}, kValueListVer});
  p.chains.push_back({"Chain", "desc", {0, 1, 2}, {{0, 1}}, {}, {}, {}, true, {{0, 1, "x2_eq_on", 1.0f}}});
  // Only one side is filled, so the round trip also covers a morph whose other side was left at
  // its default.
  p.morph->a = ChainSide{{{"mix", 0.5f}}, {0, 1}, {}, {}, {}, {}, {}};
  const std::string text = written(p, serialize_pack);
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // for a prefix.
  EXPECT_EQ(text.rfind("{\n  \"format\": \"ctkavo-pack-2\",\n", 0), 0u);
  EXPECT_NE(text.find("\n  \"presets\": [\n    {\n      \"name\": \"Lead\",\n"), std::string::npos) << text;
  auto back = deserialize_pack(text);
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(*back, p);
}

// A non-finite number would be written as null, which no reader takes back:
// the pair is left out instead and the rest of the record stays readable.
TEST(LibraryRecordsJson, NonFiniteValuesAreLeftOut) {
  // All three non-finite kinds surround one ordinary value, so dropping a pair must not disturb
  // its neighbour.
  const UserPreset p{"A", {{"a", kNaN}, {"b", 1.0f}, {"c", -kInf}, {"d", kInf}}, kUserPresetVer, std::nullopt};
  const std::string preset_text = written(p, [](const auto& v, auto& o) { serialize_user_preset(v, o); });
  // The modulation setup is absent and so not written, which means that a null in this text could
  // come only from a number.
  EXPECT_EQ(preset_text.find("null"), std::string::npos) << preset_text;
  auto preset = deserialize_user_preset(preset_text);
  ASSERT_TRUE(preset.has_value()) << preset.error();
  EXPECT_EQ(preset->values, (ValueMap{{"b", 1.0f}}));

  const Artist a{
      "N", {{"a", kNaN}, {"b", 0.5f}, {"c", kInf}}, {ValueList{{"x", kInf}, {"y", 0.25f}}, std::nullopt}, 49};
  // What the artist above should look like once read back. Only the pair with the infinite value
  // leaves the first scene; the scene itself stays, and so does the empty slot after it.
  const Artist finite{"N", {{"b", 0.5f}}, {ValueList{{"y", 0.25f}}, std::nullopt}, 49};
  for (const std::string& text :
       {written(a, serialize_artist), written(a, [](const auto&v, auto&o) { serialize_artist_pretty(v, o); })}) {
    auto back = deserialize_artist(text);
    ASSERT_TRUE(back.has_value()) << text << ": " << back.error();
    EXPECT_EQ(*back, finite);
  }

  const SectionPreset s{"EQ", "N", {{"a", kNaN}, {"b", 0.5f}}, 49};
  EXPECT_EQ(written(s, serialize_section_preset), R"({"section":"EQ","name":"N","values":[["b",0.5]],"ver":49})");

  // Puts non-finite numbers in each place where a pack holds values: presets, artists, chain
  // values and a morph side. Each kind of record must drop them when written as part of a pack
  // too.
  Pack pack{std::string(kPackFormat), "P", {{"A", {{"a", kNaN}, {"b", 2.0f}}}}, {a}, {}, ChainMorph{}};
  pack.chains.push_back({"C", "", {}, {}, {}, {}, {}, false, {{0, 0, "a", kNaN}, {0, 0, "b", 1.0f}}});
  pack.morph->b = ChainSide{{{"a", kInf}, {"b", 0.5f}}, {}, {}, {}, {}, {}, {}};
  auto back = deserialize_pack(written(pack, serialize_pack));
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(back->presets[0].values, (ValueMap{{"b", 2.0f}}));
  EXPECT_EQ(back->artists[0], finite);
  // The whole entry goes, including its two leading numbers and its key, and not just the value.
  EXPECT_EQ(back->chains[0].vals, (std::vector<ChainPresetValue>{{0, 0, "b", 1.0f}}));
  EXPECT_EQ(back->morph->b->vals, (ValueList{{"b", 0.5f}}));
}

// A list of user presets is spread over indented lines, while lists of section presets and artists
// are written on one line.
TEST(LibraryRecordsJson, FileListsUseTheirLayouts) {
  const std::vector<UserPreset> presets{{"A", {}, 25, std::nullopt}, {"B", {{"x", 1.0f}}, 25, std::nullopt}};
  const std::string user_text = written(presets, serialize_user_presets);
  EXPECT_EQ(user_text.rfind("[\n  {\n    \"name\": \"A\",\n", 0), 0u);
  // Reading back also shows that the order of the records is kept.
  EXPECT_EQ(*deserialize_user_presets(user_text), presets);

  const std::vector<SectionPreset> sections{{"EQ", "N", {{"a", 0.5f}}, 49}};
  const std::string section_text = written(sections, serialize_section_presets);
  EXPECT_EQ(section_text, R"([{"section":"EQ","name":"N","values":[["a",0.5]],"ver":49}])");
  EXPECT_EQ(*deserialize_section_presets(section_text), sections);

  const std::vector<Artist> artists{{"N", {}, {}, 49}};
  EXPECT_EQ(written(artists, serialize_artists), R"([{"name":"N","values":[],"scenes":[],"ver":49}])");
  // Records inside a list may use the array form as well, with the missing version again read as
  // 0.
  EXPECT_EQ(*deserialize_artists(R"([["N",[],[]]])"), (std::vector<Artist>{{"N", {}, {}, 0}}));
  // One faulty record refuses the whole list: the first artist is complete, but the second lacks
  // its scenes.
  ct_test::check_reads(deserialize_artists, {{R"([{"name":"N","values":[],"scenes":[]},{"name":"M","values":[]}])",
                                              "missing field `scenes`"}});
}

}  // namespace
}  // namespace kavo::presets
