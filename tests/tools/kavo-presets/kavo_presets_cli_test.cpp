/*
 * Runs the preset command line in-process: run_presets_cli takes the arguments, fills one string
 * with output and one with error text, and returns the exit status. The tests take the output
 * apart as lines or JSON and compare it with the factory tables, or with literal text where the
 * exact format matters. Status 0 means done, 1 a preset name that was not found, and 2 a command
 * line of the wrong shape. Each test makes its own calls and shares no state with the others.
 */
#include "tools/kavo-presets/presets_cli.h"

#include "kavo/presets/factory.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kavo::tools {
namespace {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Both result strings start out empty, so text found in them was written by this one call.
CliResult run_cli(std::initializer_list<std::string_view> args) {
  CliResult r;
  const std::vector<std::string_view> list(args);
  r.status = run_presets_cli(list, r.out, r.err);
  return r;
}

// Treats '\n' as a terminator, not a separator: "a\nb\n" gives two lines with no empty one after
// them, while "a\n\nb" keeps its empty middle line. A last piece without a newline still counts as
// a line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(KavoPresetsCli, IndexPrintsOneLinePerEntry) {
  const CliResult r = run_cli({"index"});
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty());
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  const auto lines = lines_of(r.out);
  // Has to stop the test on a mismatch, because the loop below indexes the library's list by the
  // number of printed lines.
  ASSERT_EQ(lines.size(), presets::kFactoryPresetCount);
  const auto index = presets::factory_preset_index();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], std::string(index[i]->name) + "\t" + std::string(index[i]->category));
  }
  EXPECT_EQ(lines.front(), "Init\tUtility");
}

TEST(KavoPresetsCli, TableIsTheRowsAsJson) {
  const CliResult r = run_cli({"table"});
  ASSERT_EQ(r.status, 0);
  // With exceptions turned off, malformed text gives a discarded value, so the is_array check
  // fails instead of the parse throwing.
  const auto doc = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(doc.is_array());
  const auto table = presets::factory_presets();
  ASSERT_EQ(doc.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& row = doc[i];
    // Together with the four lookups below, the size check rules out an additional member in a
    // row.
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row.at("name"), table[i].name);
    EXPECT_EQ(row.at("category"), table[i].category);
    EXPECT_EQ(row.at("description"), table[i].description);
    const auto& values = row.at("values");
    ASSERT_EQ(values.size(), table[i].values.size()) << table[i].name;
    for (std::size_t k = 0; k < values.size(); ++k) {
      EXPECT_EQ(values[k][0], table[i].values[k].key);
      // The parser holds the number as a double; narrowing it to float makes the shortest float
      // text equal again to the float it was printed from.
      EXPECT_EQ(values[k][1].get<float>(), table[i].values[k].value);
    }
  }
  // The record layer's float text: shortest form, always with a point or an exponent.
  EXPECT_NE(r.out.find("{\"name\":\"Wide\",\"category\":\"Moods\",\"description\":\"Huge stereo spread\","
                       "\"values\":[[\"dbl\",60.0],[\"width\",170.0],[\"cho\",20.0]]}"),
            std::string::npos);
  EXPECT_NE(r.out.find("[\"pres\",-1.5]"), std::string::npos);
}

TEST(KavoPresetsCli, AliasesAndFind) {
  const CliResult aliases = run_cli({"aliases"});
  EXPECT_EQ(aliases.status, 0);
  EXPECT_EQ(aliases.out, "[]\n");

  struct Case {
    std::string_view name;
    int status;
    std::string_view out;
  };
  // Matching ignores case and prints the stored spelling, but does not trim: "Init " with its
  // trailing space is a miss.
  const Case cases[] = {
      {"INIT", 0, "Init\n"},
      {"two-band de-ess (s + sh)", 0, "Two-Band De-Ess (S + SH)\n"},
      {"Init ", 1, ""},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    const CliResult r = run_cli({"find", c.name});
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    // A miss in find is told by the status alone; the commands in UnknownPresetNameFails also
    // write a message.
    EXPECT_TRUE(r.err.empty());
  }
}

TEST(KavoPresetsCli, ValuesOfOnePreset) {
  // Lines follow the order of the ids asked for, not the preset's own order. An id the preset does
  // not set, here width, prints "-" and leaves the status at 0.
  const CliResult value = run_cli({"value", "dark", "dlydiv", "g_4", "f_4", "wlow", "width"});
  EXPECT_EQ(value.status, 0);
  EXPECT_EQ(value.out, "dlydiv\t14\ng_4\t1\nf_4\t300\nwlow\t50\nwidth\t-\n");
  EXPECT_EQ(run_cli({"value", "Init"}).out, "");

  const CliResult applied = run_cli({"applied", "Telephone"});
  ASSERT_EQ(applied.status, 0);
  const auto object = nlohmann::json::parse(applied.out, nullptr, false);
  ASSERT_TRUE(object.is_object());
  EXPECT_EQ(object.at("hpf").get<float>(), 300.0f);
  EXPECT_EQ(object.at("gate").get<float>(), -62.0f);  // the common list
  EXPECT_FALSE(object.contains("scene"));
  EXPECT_FALSE(object.contains("in"));
  // Keys in ascending byte order, as value maps are written.
  std::string previous;
  for (const auto& [key, v] : object.items()) {
    EXPECT_LT(previous, key);
    previous = key;
  }
  // Looks at the raw text because a parsed nlohmann::json object sorts its keys itself. If "air"
  // were absent, find would give npos and the comparison would fail.
  EXPECT_LT(applied.out.find("\"air\""), applied.out.find("\"hpf\""));

  const auto style = nlohmann::json::parse(run_cli({"style", "Dark"}).out, nullptr, false);
  ASSERT_TRUE(style.is_array());
  ASSERT_EQ(style.size(), 35u);
  EXPECT_EQ(style[0], nlohmann::json::parse(R"(["hpf", 100.0])"));
  EXPECT_EQ(run_cli({"style", "Init"}).out, "null\n");
  EXPECT_EQ(nlohmann::json::parse(run_cli({"style", "Aussie Hard Rock Scream"}).out).size(), 54u);

  const CliResult scenes = run_cli({"scenes", "Dark"});
  ASSERT_EQ(scenes.status, 0);
  const auto lists = nlohmann::json::parse(scenes.out, nullptr, false);
  ASSERT_TRUE(lists.is_array());
  // One list per scene, and a scene that changes nothing still keeps its place as an empty list.
  // The entries are [id, value] pairs checked by position, so reordering a scene's values breaks
  // the checks below.
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_TRUE(lists[0].empty());
  EXPECT_EQ(lists[1].size(), 6u);
  EXPECT_EQ(lists[2].size(), 6u);
  ASSERT_EQ(lists[3].size(), 9u);
  EXPECT_EQ(lists[3][3], nlohmann::json::parse(R"(["dlydiv", 11.0])"));
  EXPECT_EQ(lists[3][6], nlohmann::json::parse(R"(["dbl", 0.0])"));
  EXPECT_EQ(lists[2][0], nlohmann::json::parse(R"(["rev", 40.0])"));  // Dark's rev 30 + 10

  const CliResult args = run_cli({"set-args", "Telephone"});
  ASSERT_EQ(args.status, 0);
  // The newline in front ties the id to the start of a line, so a longer id that merely ends in
  // "rev" cannot match. It also means that none of the three may be the first line printed.
  for (std::string_view id : {"hpf=", "lofi=", "rev="}) {
    EXPECT_NE(args.out.find("\n" + std::string(id)), std::string::npos) << id;
  }
  EXPECT_EQ(run_cli({"set-args", "Init"}).out, "");  // Init applies every default
}

TEST(KavoPresetsCli, UnknownPresetNameFails) {
  for (std::string_view command : {"value", "applied", "style", "scenes", "set-args"}) {
    const CliResult r = run_cli({command, "No Such Preset"});
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_TRUE(r.out.empty()) << command;
    EXPECT_EQ(r.err, "kavo-presets: no factory preset is called \"No Such Preset\"\n") << command;
  }
}

TEST(KavoPresetsCli, BadCommandLinesShowUsage) {
  // The first element spells out its type because the loop's element type is deduced from it; the
  // bare braces after it have none of their own. A surplus argument counts as misuse even after a
  // known name, so "style Dark x" gives 2 and not 0.
  for (auto args : {std::initializer_list<std::string_view>{},
                    {"find"},
                    {"find", "a", "b"},
                    {"lookup"},
                    {"index", "x"},
                    {"value"},
                    {"applied"},
                    {"style", "Dark", "x"},
                    {"scenes"},
                    {"set-args", "Dark", "x"}}) {
    const CliResult r = run_cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: kavo-presets"), std::string::npos);
  }
  EXPECT_NE(run_cli({"lookup"}).err.find("unknown command \"lookup\""), std::string::npos);
}

}  // namespace
}  // namespace kavo::tools
