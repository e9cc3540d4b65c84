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

CliResult run_cli(std::initializer_list<std::string_view> args) {
  CliResult r;
  const std::vector<std::string_view> list(args);
  r.status = run_presets_cli(list, r.out, r.err);
  return r;
}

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
  const auto doc = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(doc.is_array());
  const auto table = presets::factory_presets();
  ASSERT_EQ(doc.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& row = doc[i];
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row.at("name"), table[i].name);
    EXPECT_EQ(row.at("category"), table[i].category);
    EXPECT_EQ(row.at("description"), table[i].description);
    const auto& values = row.at("values");
    ASSERT_EQ(values.size(), table[i].values.size()) << table[i].name;
    for (std::size_t k = 0; k < values.size(); ++k) {
      EXPECT_EQ(values[k][0], table[i].values[k].key);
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
    EXPECT_TRUE(r.err.empty());
  }
}

TEST(KavoPresetsCli, BadCommandLinesShowUsage) {
  for (auto args : {std::initializer_list<std::string_view>{}, {"find"}, {"find", "a", "b"}, {"lookup"}, {"index", "x"}}) {
    const CliResult r = run_cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: kavo-presets"), std::string::npos);
  }
  EXPECT_NE(run_cli({"lookup"}).err.find("unknown command \"lookup\""), std::string::npos);
}

}  // namespace
}  // namespace kavo::tools
