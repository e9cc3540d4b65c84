#include "kavo/editor/custom_theme.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kavo::editor {
namespace {

TEST(CustomThemeJson, FormsAndRefusals) {
  struct Case {
    const char* text;
    const char* error_part;
  };
  const Case cases[] = {
      {R"(["Mine",[[1,2,3]]])", nullptr},
      {R"({"slots":[[0,0,0],[255,255,255]],"name":"Mine","other":1})", nullptr},
      {R"(["Mine",[]])", nullptr},
      {R"(["Mine",[[1,2,256]]])", "expected u8"},
      {R"(["Mine",[[1,2,-1]]])", "expected u8"},
      {R"(["Mine",[[1,2.5,3]]])", "expected u8"},
      {R"(["Mine",[[1,2]]])", "invalid length 2, expected an array of length 3"},
      {R"(["Mine",[[1,2,3,4]]])", "invalid length 4"},
      {R"(["Mine"])", "invalid length 1, expected struct CustomTheme with 2 elements"},
      {R"(["Mine",[],1])", "invalid length 3"},
      {R"({"name":"Mine"})", "missing field `slots`"},
      {R"({"slots":[]})", "missing field `name`"},
      {R"({"name":"a","name":"b","slots":[]})", "duplicate field `name`"},
      {R"(["Mine",null])", "expected a sequence"},
  };
  for (const auto& c : cases) {
    auto r = deserialize_custom_theme(c.text);
    if (c.error_part == nullptr) {
      EXPECT_TRUE(r.has_value()) << c.text << ": " << (r ? "" : r.error());
    } else {
      ASSERT_FALSE(r.has_value()) << c.text;
      EXPECT_NE(r.error().find(c.error_part), std::string::npos) << r.error();
    }
  }
  auto t = deserialize_custom_theme(R"(["Mine",[[1,2,3]]])");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(*t, (CustomTheme{"Mine", {{1, 2, 3}}}));
}

TEST(CustomThemeJson, WritersAndThePersistedField) {
  const CustomTheme t{"Dusk", {{10, 20, 30}, {255, 0, 128}}};
  std::string compact, pretty;
  serialize_custom_theme(t, compact);
  serialize_custom_theme_pretty(t, pretty);
  EXPECT_EQ(compact, R"({"name":"Dusk","slots":[[10,20,30],[255,0,128]]})");
  EXPECT_EQ(pretty,
            "{\n  \"name\": \"Dusk\",\n  \"slots\": [\n    [\n      10,\n      20,\n      30\n    ],\n    [\n"
            "      255,\n      0,\n      128\n    ]\n  ]\n}");
  EXPECT_EQ(*deserialize_custom_theme(pretty), t);

  std::string none;
  serialize_theme_custom(std::nullopt, none);
  EXPECT_EQ(none, "null");
  auto empty = deserialize_theme_custom("null");
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->has_value());
  auto some = deserialize_theme_custom(compact);
  ASSERT_TRUE(some.has_value());
  EXPECT_EQ(*some, t);
}

TEST(CustomThemeJson, FromAParsedArray) {
  auto t = deserialize_custom_theme_seq(nlohmann::json::parse(R"(["Mine",[[1,2,3]]])"));
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->slots.size(), 1u);
  auto obj = deserialize_custom_theme_seq(nlohmann::json::parse(R"({"name":"Mine","slots":[]})"));
  ASSERT_FALSE(obj.has_value());
  EXPECT_NE(obj.error().find("invalid type: map, expected struct CustomTheme"), std::string::npos);
  EXPECT_FALSE(deserialize_custom_theme_seq(nlohmann::json::parse(R"(["Mine",[[1,2]]])")).has_value());
}

}  // namespace
}  // namespace kavo::editor
