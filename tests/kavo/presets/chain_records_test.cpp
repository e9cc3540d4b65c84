/*
 * Checks the JSON readers and writers for copied chain settings, together with the small lookup
 * functions that turn stored numbers into table indices. Readers are fed both object and array
 * forms, and refusals are compared with expected error text through check_reads. Accepted values
 * are written out again and, for a chain side or a morph, read back and compared with the
 * original. The kSide text is the shared sample for the side, morph and scene tests, so changing
 * it affects all three.
 */
#include "kavo/presets/chain_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"

namespace kavo::presets {
namespace {

// The sample covers the edge cases the tests below rely on: place code 253, an empty name with
// colour 0, and an option record given as an empty array. The key sec_opts must stay last, because
// one test cuts the text from that key onwards.
constexpr const char* kSide = R"({"vals":[["eq_on",1]],"order":[0,1,2],"tabs":[[0,1]],"at":[[0,1,253]],)"
                              R"("opts":[[0,1,{"parallel":true}]],"names":[[0,1,"",0]],"sec_opts":[[1,[]]]})";

TEST(CopyOptJson, DefaultsAndRefusals) {
  const CopyOpt defaults{false, 0.5f, 0, 0, -24.0f, false, 0.0f, false};
  for (const char* text : {"{}", "[]"}) {
    auto o = deserialize_copy_opt(text);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(*o, defaults) << text;
  }
  // A short array fills fields from the front and leaves the others at their defaults, so one
  // element changes parallel alone.
  auto t = deserialize_copy_opt("[true]");
  ASSERT_TRUE(t.has_value());
  CopyOpt parallel = defaults;
  parallel.parallel = true;
  EXPECT_EQ(*t, parallel);

  // In these tables nullptr marks text that must be accepted, and a string gives the error
  // expected for refused text. Unknown keys pass, while an array with one element too many does
  // not.
  ct_test::check_reads(deserialize_copy_opt, {
                                                 {"[false,0.5,0,0,-24,false,0,false]", nullptr},
                                                 {"[false,0.5,0,0,-24,false,0,false,1]",
                                                  "invalid length 9, expected struct CopyOpt with 8 elements"},
                                                 {R"({"chan":300})", "expected u8"},
                                                 {R"({"chan":-1})", "expected u8"},
                                                 {R"({"follow":9,"other":"x"})", nullptr},
                                                 {R"({"level":null})", "expected f32"},
                                                 {R"("x")", "expected struct CopyOpt"},
                                             });
  // The reader keeps 9 as it stands. Bringing it into the table range is the job of
  // copy_follow_index, which turns 9 into 0 in the last test.
  EXPECT_EQ(deserialize_copy_opt(R"({"follow":9})")->follow, 9);

  std::string out;
  serialize_copy_opt(defaults, out);
  EXPECT_EQ(out, R"({"parallel":false,"level":0.5,"chan":0,"follow":0,"thresh":-24.0,"auto_match":false,)"
                 R"("trim_db":0.0,"invert":false})");
}

TEST(ChainSideJson, EveryListIsRequired) {
  std::string without_sec_opts = kSide;
  // Erases from the comma before sec_opts to the end of the text, which also removes the closing
  // brace, so the next statement puts a brace back.
  without_sec_opts.erase(without_sec_opts.find(R"(,"sec_opts")"));
  without_sec_opts += "}";
  // Position 1 is just after the opening brace, so the new key comes first and its text has to end
  // with a comma. In dup_vals the empty list is read first and the original vals then counts as
  // the duplicate.
  std::string with_extra = std::string(kSide).insert(1, R"("zzz":{"a":[1,2]},)");
  std::string dup_vals = std::string(kSide).insert(1, R"("vals":[],)");
  ct_test::check_reads(
      deserialize_chain_side,
      {
          {kSide, nullptr},
          {without_sec_opts, "missing field `sec_opts`"},
          {with_extra, nullptr},
          {dup_vals, "duplicate field `vals`"},
          {"[[],[],[],[],[],[],[]]", nullptr},
          {"[[],[],[],[],[],[]]", "invalid length 6, expected struct ChainSide with 7 elements"},
          {R"({"vals":[["a",null]],"order":[],"tabs":[],"at":[],"opts":[],"names":[],"sec_opts":[]})", "expected f32"},
          {R"({"vals":[],"order":[],"tabs":[[0,1,2]],"at":[],"opts":[],"names":[],"sec_opts":[]})",
           "invalid length 3, expected tuple struct CopyTab with 2 elements"},
          {R"({"vals":[],"order":[256],"tabs":[],"at":[],"opts":[],"names":[],"sec_opts":[]})", "expected u8"},
          {R"({"vals":[],"order":[],"tabs":[],"at":[],"opts":[],"names":[[0,1,"n"]],"sec_opts":[]})",
           "invalid length 3"},
      });
  auto s = deserialize_chain_side(kSide);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->at[0].code, kPlaceFirst);
  EXPECT_TRUE(s->opts[0].opt.parallel);
  EXPECT_EQ(s->names[0].name, "");
  EXPECT_EQ(s->names[0].colour, 0);
  // The sample stores these options as an empty array, which must read as a default CopyOpt.
  EXPECT_EQ(s->sec_opts[0].opt, CopyOpt{});
  std::string out;
  serialize_chain_side(*s, out);
  auto back = deserialize_chain_side(out);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, *s);
}

TEST(ChainMorphJson, SidesAndCounter) {
  auto m = deserialize_chain_morph(R"({"gen":5})");
  ASSERT_TRUE(m.has_value());
  EXPECT_FALSE(m->a.has_value());
  EXPECT_FALSE(m->b.has_value());
  EXPECT_EQ(m->gen, 5u);
  auto n = deserialize_chain_morph("[null,null]");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->gen, 0u);
  // The counter may be left out of an array, as the two-element read above shows, but both sides
  // must be present. The limits sit at the top of 32 bits: 4294967295 is read and 4294967296 is
  // refused.
  ct_test::check_reads(deserialize_chain_morph,
                       {
                           {"[null]", "invalid length 1, expected struct ChainMorph with 3 elements"},
                           {"[]", "invalid length 0"},
                           {"[null,null,4294967295]", nullptr},
                           {"[null,null,4294967296]", "expected u32"},
                           {R"({"a":null,"b":{}})", "missing field `vals`"},
                           {R"({"gen":1,"gen":2})", "duplicate field `gen`"},
                       });
  ChainMorph full{deserialize_chain_side(kSide).value(), std::nullopt, 7};
  std::string out;
  serialize_chain_morph(full, out);
  // An absent side is written as null and not dropped, so the key still appears in the output.
  EXPECT_NE(out.find(R"(,"b":null,"gen":7})"), std::string::npos);
  auto back = deserialize_chain_morph(out);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, full);
}

TEST(SceneChainsJson, NullMarksASceneWithoutChain) {
  // The position in the list identifies the scene, so null entries must keep their place, trailing
  // ones included: four entries in, four out.
  auto c = deserialize_scene_chains(std::string("[null,") + kSide + ",null,null]");
  ASSERT_TRUE(c.has_value());
  ASSERT_EQ(c->size(), 4u);
  EXPECT_FALSE((*c)[0].has_value());
  EXPECT_TRUE((*c)[1].has_value());
  std::string out;
  serialize_scene_chains(*c, out);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(out.rfind("[null,{", 0), 0u);
}

TEST(ChainPresetJson, EveryKeyOptional) {
  for (const char* text : {"{}", "[]"}) {
    auto p = deserialize_chain_preset(text);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, ChainPreset{});
  }
  // A vals row has four elements here, against two in a chain side, so the two-element form is
  // refused.
  ct_test::check_reads(
      deserialize_chain_preset,
      {
          {R"({"tabs":[[0,1,2]]})", "invalid length 3, expected tuple struct CopyTab with 2 elements"},
          {R"({"order":[256]})", "expected u8"},
          {R"({"order":[1.5]})", "expected u8"},
          {R"({"name":"a","name":"b"})", "duplicate field `name`"},
          {R"({"name":"a","whatever":[null]})", nullptr},
          {R"({"vals":[[0,1,"eq_on",1]]})", nullptr},
          {R"({"vals":[["eq_on",1]]})", "invalid length 2"},
          {R"({"names":[[0,1,"n",null]]})", "expected u8"},
          {R"(["n","d",[],[],[],[],[],false,[],1])", "invalid length 10, expected struct ChainPreset with 9 elements"},
          {R"(["n","d"])", nullptr},
      });
  EXPECT_EQ(chain_preset_field("name"), 0u);
  EXPECT_EQ(chain_preset_field("order_only"), 7u);
  EXPECT_EQ(chain_preset_field("vals"), 8u);
  // Matching is case sensitive. An unknown key gives 9, one past the last field index.
  EXPECT_EQ(chain_preset_field("Vals"), 9u);
}

TEST(TableIndices, ChainNumbersClampOrFallBack) {
  struct Case {
    std::uint8_t n;
    bool section;
    std::uint8_t chan, follow, colour, place;
  };
  // Columns follow the struct: number, section flag, then the expected chan, follow, colour and
  // place. For 5, chan falls back to 0 while follow, colour and place keep 5. In place, 255 stands
  // for a refused code, and 253 is kept although it is no section code.
  const Case cases[] = {
      {0, true, 0, 0, 0, 0},   {4, true, 4, 4, 4, 4},     {5, true, 0, 5, 5, 5},      {6, true, 0, 6, 6, 6},
      {7, true, 0, 0, 7, 7},   {8, true, 0, 0, 8, 8},     {9, true, 0, 0, 0, 9},      {11, false, 0, 0, 0, 255},
      {13, true, 0, 0, 0, 13}, {14, false, 0, 0, 0, 255}, {253, false, 0, 0, 0, 253}, {255, false, 0, 0, 0, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_section_code(c.n), c.section) << int(c.n);
    EXPECT_EQ(copy_chan_index(c.n), c.chan) << int(c.n);
    EXPECT_EQ(copy_follow_index(c.n), c.follow) << int(c.n);
    EXPECT_EQ(copy_tab_colour(c.n), c.colour) << int(c.n);
    EXPECT_EQ(copy_place_code(c.n), c.place) << int(c.n);
  }
  // The largest accepted pair is 6 and 3; raising either number by one beyond that is refused.
  EXPECT_TRUE(is_copy_key(6, 3));
  EXPECT_FALSE(is_copy_key(7, 0));
  EXPECT_FALSE(is_copy_key(0, 4));
}

}  // namespace
}  // namespace kavo::presets
