/*
 * Feeds one record as text to the record command and checks the JSON it writes back, its refusals
 * and its handling of options. The shared helper puts the command word in front of the arguments
 * and counts how often the input is asked for. That count separates a bad command line, refused
 * with status 2 before any reading, from bad input, which is read and then refused with status 1.
 */
#include "tools/kavo-presets/presets_cli.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::tools {
namespace {

struct CliResult {
  int status;
  std::string out;
  std::string err;
  // Counts the calls of the input callback, so a test can tell that the arguments were judged
  // before the input was touched.
  int reads;
};

CliResult run_record(std::initializer_list<std::string_view> args, std::string input) {
  CliResult r{0, {}, {}, 0};
  std::vector<std::string_view> list{"record"};
  list.insert(list.end(), args);
  r.status = run_presets_cli(list, r.out, r.err, [&] {
    ++r.reads;
    return input;
  });
  return r;
}

constexpr std::string_view kSmallPack = R"({"format":"ctkavo-pack-2","name":"P","presets":[],"artists":[]})";
// What kSmallPack turns into: chains and morph, absent from the input, are written with their
// defaults [] and null.
constexpr std::string_view kPrettyPack =
    "{\n  \"format\": \"ctkavo-pack-2\",\n  \"name\": \"P\",\n  \"presets\": [],\n  \"artists\": [],\n"
    "  \"chains\": [],\n  \"morph\": null\n}\n";

TEST(KavoPresetsRecord, WritesEachKindInItsStoredLayout) {
  // As Case is an aggregate, the arrays behind args live as long as the cases array. Giving it a
  // constructor would leave them dangling once the initialization ends.
  struct Case {
    std::initializer_list<std::string_view> args;
    std::string_view input;
    std::string_view out;
  };
  // A record may come as an object or as an array in field order; unknown members are dropped and
  // a missing ver becomes 0. Value maps are sorted by key, while value lists keep their order.
  // Without a layout option, pack and user-preset are indented and a single artist or
  // section-preset takes one line. With --upgrade the target depends on the kind: a user preset at
  // 24 goes to 25, with dlydiv 1 becoming 5, whereas an artist at 20 goes to 49. An upgraded pack
  // keeps its format name.
  const Case cases[] = {
      {{"pack"}, kSmallPack, kPrettyPack},
      {{"user-preset"},
       R"({"values":{"b":1,"a":2},"name":"A","x":null})",
       "{\n  \"name\": \"A\",\n  \"values\": {\n    \"a\": 2.0,\n    \"b\": 1.0\n  },\n  \"ver\": 0\n}\n"},
      {{"user-preset", "--compact"}, R"(["A",{}])", "{\"name\":\"A\",\"values\":{},\"ver\":0}\n"},
      {{"user-preset-data", "--compact"}, R"(["A",{"x":1}])", "{\"name\":\"A\",\"values\":{\"x\":1.0}}\n"},
      {{"section-preset"},
       R"(["EQ","N",[["a",1]]])",
       "{\"section\":\"EQ\",\"name\":\"N\",\"values\":[[\"a\",1.0]],\"ver\":0}\n"},
      {{"artist"}, " [\"N\", [], [null]] ", "{\"name\":\"N\",\"values\":[],\"scenes\":[null],\"ver\":0}\n"},
      {{"artist", "--pretty"},
       R"(["N",[],[]])",
       "{\n  \"name\": \"N\",\n  \"values\": [],\n  \"scenes\": [],\n  \"ver\": 0\n}\n"},
      {{"custom-theme"}, R"(["T",[[1,2,3]]])", "{\"name\":\"T\",\"slots\":[[1,2,3]]}\n"},
      {{"custom-theme", "--list"}, R"([["T",[]]])", "[\n  {\n    \"name\": \"T\",\n    \"slots\": []\n  }\n]\n"},
      {{"chain-preset", "--compact"},
       "{}",
       "{\"name\":\"\",\"desc\":\"\",\"order\":[],\"tabs\":[],\"at\":[],\"opts\":[],\"names\":[],\"order_only\":false,"
       "\"vals\":[]}\n"},
      {{"section-preset", "--list"}, "[]", "[]\n"},
      {{"artist", "--list", "--upgrade"},
       R"([["N",[["rkk_2",0.5]],[],20]])",
       "[{\"name\":\"N\",\"values\":[[\"rkk_2\",0.4375]],\"scenes\":[],\"ver\":49}]\n"},
      {{"--upgrade", "user-preset", "--compact"}, R"(["A",{"dlydiv":1},24])", ""},  // the kind comes first
      {{"user-preset", "--upgrade", "--compact"},
       R"(["A",{"dlydiv":1},24])",
       "{\"name\":\"A\",\"values\":{\"dlydiv\":5.0},\"ver\":25}\n"},
      {{"section-preset", "--upgrade"},
       R"(["EQ","N",[["satk",1]],48])",
       "{\"section\":\"EQ\",\"name\":\"N\",\"values\":[[\"satk\",0.45454547]],\"ver\":49}\n"},
      {{"pack", "--upgrade", "--compact"},
       R"(["ctkavo-pack-1","P",[["A",{"dlydiv":1}]],[]])",
       "{\"format\":\"ctkavo-pack-1\",\"name\":\"P\",\"presets\":[{\"name\":\"A\",\"values\":{\"dlydiv\":5.0}}],"
       "\"artists\":[],\"chains\":[],\"morph\":null}\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = run_record(c.args, std::string(c.input));
    // A case with no expected output stands for a refused command line, which must not consume the
    // input.
    if (c.out.empty()) {
      EXPECT_EQ(r.status, 2) << c.input;
      EXPECT_EQ(r.reads, 0);
      continue;
    }
    EXPECT_EQ(r.status, 0) << c.input << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(r.reads, 1);
  }
}

TEST(KavoPresetsRecord, RefusalsGiveTheReadersMessage) {
  struct Case {
    std::initializer_list<std::string_view> args;
    std::string_view input;
    std::string_view message;
  };
  // Trailing array elements that have defaults may be left out, but not required ones: ["A"] lacks
  // its values, and ["A",{},1] has one element too many for user-preset-data. An order entry has
  // to fit a byte, so 256 is just out of range. Text after a complete record is refused as well.
  const Case cases[] = {
      {{"user-preset"}, R"(["A"])", "invalid length 1, expected struct UserPreset with 4 elements"},
      {{"user-preset-data"}, R"(["A",{},1])", "struct UserPresetData with 2 elements"},
      {{"pack"}, R"(["x","P",[]])", "struct Pack with 6 elements"},
      {{"artist", "--list"}, R"([{"name":"N","values":[]}])", "missing field `scenes`"},
      {{"artist"}, R"([{"name":"N","values":[],"scenes":[]}])", "expected struct Artist"},
      {{"profile"}, "{}", "missing field `bands`"},
      {{"chain-preset"}, R"({"order":[256]})", "expected u8"},
      {{"section-preset"}, R"(["EQ","N",[]] x)", ""},
      {{"section-preset"}, "", ""},
  };
  for (const auto& c : cases) {
    const CliResult r = run_record(c.args, std::string(c.input));
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_TRUE(r.out.empty()) << r.out;
    // Calling rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(r.err.rfind("kavo-presets: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(KavoPresetsRecord, BadCommandLinesShowUsageWithoutReading) {
  for (auto args : {std::initializer_list<std::string_view>{},
                    {"widget"},
                    {"pack", "--pretty", "--compact"},
                    {"pack", "--fast"},
                    {"pack", "extra"}}) {
    // The input is a valid pack, so a refusal can come only from the arguments.
    const CliResult r = run_record(args, std::string(kSmallPack));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.reads, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: kavo-presets"), std::string::npos);
    EXPECT_NE(r.err.find("record KIND [--list] [--pretty|--compact] [--upgrade]"), std::string::npos);
  }
  EXPECT_NE(run_record({"widget"}, "").err.find("unknown record kind \"widget\""), std::string::npos);
}

}  // namespace
}  // namespace kavo::tools
