/*
 * Checks reading and writing of modulation records as JSON, including the wording of errors. A
 * record may be an object with keys in any order or an array by position, and fields left out take
 * the record's default unless they are required. Reading does not complete a setup or check that a
 * source exists; it only enforces JSON types and number ranges. Text written from finite values
 * reads back equal, in both the compact and the pretty form.
 */
#include "kavo/modulation/mod_json.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"

namespace kavo::modulation {
namespace {

TEST(ModConfigJson, DefaultsFromEmptyFormsAndSingleKeys) {
  // Unknown keys are skipped whatever they contain, and matching is case-sensitive, so Cc does not
  // set cc.
  for (const char* text : {"{}", "[]", " { } ", "{\"unknown\":[1,{\"x\":null}],\"Cc\":5}"}) {
    auto c = deserialize_mod_config(text);
    ASSERT_TRUE(c.has_value()) << text << ": " << c.error();
    EXPECT_TRUE(mod_cfg_eq(*c, default_mod_config())) << text;
    EXPECT_EQ(c->lfo.size(), 4u);  // not completed
  }
  auto c = deserialize_mod_config(R"({"cc":20})");
  ASSERT_TRUE(c.has_value());
  ModConfig expected = default_mod_config();
  expected.cc = 20;
  EXPECT_TRUE(mod_cfg_eq(*c, expected));

  auto ordered = deserialize_mod_config(R"({"cc":20,"env_attack":7,"routes":[{"target":"dly","src":4,"depth":0.5}]})");
  auto shuffled = deserialize_mod_config(R"({"routes":[{"depth":0.5,"src":4,"target":"dly"}],"env_attack":7,"cc":20})");
  ASSERT_TRUE(ordered.has_value());
  ASSERT_TRUE(shuffled.has_value());
  EXPECT_TRUE(mod_cfg_eq(*ordered, *shuffled));
  EXPECT_TRUE(ordered->routes[0].curve.empty());

  auto arr = deserialize_mod_config(R"([[], [], 9])");
  ASSERT_TRUE(arr.has_value());
  // An empty list that was given stays empty; only a field left out gets the default, as
  // env_release shows with 150.
  EXPECT_TRUE(arr->lfo.empty());
  EXPECT_EQ(arr->env_attack, 9.0f);
  EXPECT_EQ(arr->env_release, 150.0f);
}

TEST(ModConfigJson, Refusals) {
  // 129 levels are enough to meet the recursion limit, which stops deep input from using up the
  // stack.
  std::string deep = std::string(129, '[') + std::string(129, ']');
  std::string long_array = "[[],[]";
  // Two lists and 23 numbers make 25 elements, one more than the record has fields.
  for (int i = 0; i < 23; ++i) long_array += ",1";
  long_array += "]";
  // In these tables nullptr marks text that must be accepted, and a string is a part of the error
  // expected. Integer fields refuse 16.0 and 1e1 although both are whole numbers.
  ct_test::check_reads(
      deserialize_mod_config,
      {
          {R"({"routes":[],"routes":[]})", "duplicate field `routes`"},
          {R"({"routes":[{"target":"dly","src":4}]})", "missing field `depth`"},
          {R"({"routes":[{"target":"dly","src":53,"depth":1}]})", nullptr},  // the record holds what it is given
          {R"({"routes":[["dly",4]]})", "invalid length 2, expected struct ModRoute with 4 elements"},
          {R"({"seq":[{"steps":300}]})", "invalid value: integer `300`, expected u8"},
          {R"({"seq":[{"steps":16.0}]})", "expected u8"},
          {R"({"cc":-1})", "invalid value: integer `-1`, expected u8"},
          {R"({"cc":1e1})", "expected u8"},
          {R"({"env_attack":null})", "invalid type: null, expected f32"},
          {R"({"rand_sync":1})", "expected a boolean"},
          {R"({"lfo":[{"points":[[0.1]]}]})", "invalid length 1, expected struct GPoint with 3 elements"},
          {R"({"lfo":{}})", "invalid type: map, expected a sequence"},
          {R"({"ccs":[71,256]})", "expected u8"},
          {R"("cfg")", "invalid type: string \"cfg\", expected struct ModConfig"},
          {"null", "expected struct ModConfig"},
          {R"({} {})", "trailing characters"},
          {R"({}x)", "trailing"},
          {deep, "recursion limit"},
          {long_array, "invalid length 25, expected struct ModConfig with 24 elements"},
          {R"({"routes":[],)", "EOF"},
      });
}

TEST(ModConfigJson, GPointForms) {
  // Only bend may be left out, in either form: two elements are enough, while one or four are
  // refused.
  ct_test::check_reads(deserialize_gpoint, {
                                               {R"({"x":0.1})", "missing field `y`"},
                                               {R"([0.1])", "invalid length 1, expected struct GPoint with 3 elements"},
                                               {R"([0.1,0.2])", nullptr},
                                               {R"([0.1,0.2,0.3,0.4])", "invalid length 4"},
                                           });
  auto p = deserialize_gpoint("[0.1,0.2]");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, (GPoint{0.1f, 0.2f, 0.0f}));

  std::string out;
  serialize_gpoint({0.0f, 0.5f, 0.0f}, out);
  EXPECT_EQ(out, R"({"x":0.0,"y":0.5,"bend":0.0})");
  // Cleared so that the next comparison sees only the pretty text.
  out.clear();
  serialize_gpoint_pretty({0.0f, 0.5f, 0.0f}, out);
  EXPECT_EQ(out, "{\n  \"x\": 0.0,\n  \"y\": 0.5,\n  \"bend\": 0.0\n}");
}

TEST(ModConfigJson, RecordDefaultsOfSubRecords) {
  auto l = deserialize_lfo_def(R"({"shape":7})");
  ASSERT_TRUE(l.has_value());
  // A missing LFO field takes the slot 0 default, whichever slot the record will be stored in.
  LfoDef expected = default_lfo_for_slot(0);
  expected.shape = 7;
  EXPECT_EQ(*l, expected);

  auto s = deserialize_seq_def(R"({"vals":[1]})");
  ASSERT_TRUE(s.has_value());
  // The single step stays single; padding to 32 values is left to fill_mod_config.
  EXPECT_EQ(s->vals, std::vector<float>{1.0f});
  EXPECT_EQ(s->steps, 16);
  EXPECT_EQ(s->div, 13);

  auto a = deserialize_arp_step(R"({"oct":-3})");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(*a, (ArpStep{true, 0.8f, -3, 0, false, false}));
  // The values lie one past each end of a signed byte, which holds -128 to 127.
  ct_test::check_reads(deserialize_arp_step, {{R"({"semi":-129})", "expected i8"},
                                              {R"({"oct":128})", "expected i8"},
                                              {R"([true,0.5,1,2,false,true])", nullptr},
                                              {R"([true,0.5,1,2,false,true,1])", "invalid length 7"}});

  auto grid = deserialize_arp_grid(R"([{},{"on":false}])");
  ASSERT_TRUE(grid.has_value());
  ASSERT_EQ(grid->size(), 2u);
  EXPECT_FALSE((*grid)[1].on);
  std::string out;
  serialize_arp_grid(*grid, out);
  EXPECT_EQ(out, R"([{"on":true,"vel":0.8,"oct":0,"semi":0,"tie":false,"glide":false},)"
                 R"({"on":false,"vel":0.8,"oct":0,"semi":0,"tie":false,"glide":false}])");
}

TEST(ModConfigJson, ModPresetForms) {
  // Only name and cfg are required. In the array form cfg is third, so a list of two ends before
  // it and is refused.
  ct_test::check_reads(deserialize_mod_preset,
                       {
                           {R"({"name":"n","cfg":{}})", nullptr},
                           {R"({"cfg":{}})", "missing field `name`"},
                           {R"({"name":"n"})", "missing field `cfg`"},
                           {R"(["n","d"])", "invalid length 2, expected struct ModPreset with 5 elements"},
                           {R"(["n","d",{}])", nullptr},
                           {R"([{"name":"n","cfg":{"cc":300}}])", "expected struct ModPreset"},
                       });
  auto p = deserialize_mod_preset(R"({"name":"n","cfg":{}})");
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(p->desc.empty());
  EXPECT_TRUE(p->needs.empty());
  EXPECT_TRUE(p->category.empty());
  // One bad record refuses the whole list, so a caller does not get the valid presets before it.
  EXPECT_FALSE(deserialize_mod_presets(R"([{"name":"a","cfg":{}},{"name":"b","cfg":{"cc":300}}])").has_value());
}

TEST(ModConfigJson, NonFiniteFloatIsWrittenAsNullAndRefused) {
  ModConfig c = default_mod_config();
  c.env_attack = std::numeric_limits<float>::quiet_NaN();
  std::string out;
  serialize_mod_config(c, out);
  // JSON has no NaN, so null is written in its place. As null is not accepted for a float, text
  // saved from such a setup cannot be loaded again.
  EXPECT_NE(out.find(R"("env_attack":null)"), std::string::npos);
  EXPECT_FALSE(deserialize_mod_config(out).has_value());
}

TEST(ModConfigJson, CompactAndPrettyRoundTrip) {
  ModConfig c = default_mod_config();
  fill_mod_config(c);
  // The quote and the line break in the target force escaping, and -0.3f and 1e-7f test that
  // floats are written with enough digits to read back exactly.
  c.routes.push_back({"dly\"\n", 41, -0.3f, {{0.0f, 0.1f, 0.5f}, {1.0f, 0.9f, -1.0f}}});
  c.off = {3, 52};
  c.pitch_smooth = 1e-7f;
  std::string compact, pretty;
  serialize_mod_config(c, compact);
  serialize_mod_config_pretty(c, pretty);
  // The line break in the target appears as a backslash and an n, so even this setup contains no
  // raw space or newline.
  EXPECT_EQ(compact.find_first_of(" \n"), std::string::npos);
  // rfind with position 0 looks only at the start of the text, so it acts as a prefix check.
  EXPECT_EQ(compact.rfind(R"({"routes":[{"target":"dly\"\n","src":41,"depth":-0.3,"curve":[)", 0), 0u);
  EXPECT_EQ(pretty.rfind("{\n  \"routes\": [\n    {\n      \"target\": ", 0), 0u);
  for (const std::string* text : {&compact, &pretty}) {
    auto back = deserialize_mod_config(*text);
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_TRUE(mod_cfg_eq(*back, c));
  }

  ModPreset p{"Pulse", "desc", c, {"s_on"}, "Rhythm"};
  std::string list;
  serialize_mod_presets_pretty({p, p}, list);
  auto presets = deserialize_mod_presets(list);
  ASSERT_TRUE(presets.has_value()) << presets.error();
  ASSERT_EQ(presets->size(), 2u);
  EXPECT_EQ((*presets)[1].needs, std::vector<std::string>{"s_on"});
  EXPECT_TRUE(mod_cfg_eq((*presets)[1].cfg, c));
}

TEST(ModConfigJson, CutOrDamagedTextIsRefusedOrReadNeverCrashes) {
  ModConfig c = default_mod_config();
  c.routes.push_back({"dly", 41, -0.3f, {{0.0f, 0.1f, 0.5f}}});
  std::string text;
  serialize_mod_config(c, text);
  // The closing brace is the last character, so every shorter prefix is incomplete and must be
  // refused.
  for (std::size_t cut = 0; cut < text.size(); ++cut)
    EXPECT_FALSE(deserialize_mod_config(std::string_view(text).substr(0, cut)).has_value()) << cut;
  const char replacements[] = {'"', '[', ']', '{', '}', ',', ':', '-', '1', 'x', ' ', '\0'};
  // Every fifth position keeps the run short while still reaching keys, numbers and punctuation.
  // The zero byte checks that the reader goes by length and does not stop at a terminator.
  for (std::size_t at = 0; at < text.size(); at += 5) {
    for (char r : replacements) {
      std::string damaged = text;
      damaged[at] = r;
      auto read = deserialize_mod_config(damaged);  // either result is fine; it must only come back
      // The source text has one route, and a single changed character must not produce more.
      if (read) { EXPECT_LE(read->routes.size(), 1u); }
    }
  }
}

// The matchers turn a key into its field's position, and a key without an exact match into the
// skip value. Neither a different case nor a mere prefix, such as of for off, may match.
TEST(ModConfigJson, KeyMatchers) {
  EXPECT_EQ(lfo_def_field("shape"), 0u);
  EXPECT_EQ(lfo_def_field("retrig"), 6u);
  EXPECT_EQ(lfo_def_field("Shape"), kLfoDefSkip);
  EXPECT_EQ(mod_config_field("routes"), 0u);
  EXPECT_EQ(mod_config_field("cc"), 20u);
  EXPECT_EQ(mod_config_field("off"), 23u);
  EXPECT_EQ(mod_config_field("of"), kModConfigSkip);
}

}  // namespace
}  // namespace kavo::modulation
