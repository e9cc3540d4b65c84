/*
 * Checks how colour themes are turned into JSON and back, and how a library of them is edited in
 * memory and kept in a file. The reading tests fix which shapes are accepted and what an error
 * says, then the writing tests fix the exact output text. The library tests work on a plain vector
 * that is changed first and saved as a separate step. Tests that touch the disk run in a user
 * folder fixture, where they also check which earlier files are kept next to the saved one.
 */
#include "kavo/editor/custom_theme.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/read_cases.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

// A null second entry marks text that must read; otherwise it is wording expected in the error.
// Both the array form and the object form are covered, with object members in either order and
// unknown ones ignored.
TEST(CustomThemeJson, FormsAndRefusals) {
  ct_test::check_reads(deserialize_custom_theme,
                       {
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
                       });
  auto t = deserialize_custom_theme(R"(["Mine",[[1,2,3]]])");
  ASSERT_TRUE(t.has_value());
  // The extra parentheses are needed: the preprocessor would otherwise split the braced value at
  // its commas into several macro arguments.
  EXPECT_EQ(*t, (CustomTheme{"Mine", {{1, 2, 3}}}));
}

TEST(CustomThemeJson, WritersAndThePersistedField) {
  const CustomTheme t{"Dusk", {{10, 20, 30}, {255, 0, 128}}};
  std::string compact, pretty;
  serialize_custom_theme(t, compact);
  serialize_custom_theme_pretty(t, pretty);
  EXPECT_EQ(compact, R"({"name":"Dusk","slots":[[10,20,30],[255,0,128]]})");
  // Pretty output puts even the three numbers of a colour on separate lines, indents by two spaces
  // and ends without a newline.
  EXPECT_EQ(pretty,
            "{\n  \"name\": \"Dusk\",\n  \"slots\": [\n    [\n      10,\n      20,\n      30\n    ],\n    [\n"
            "      255,\n      0,\n      128\n    ]\n  ]\n}");
  EXPECT_EQ(*deserialize_custom_theme(pretty), t);

  std::string none;
  serialize_theme_custom(std::nullopt, none);
  EXPECT_EQ(none, "null");
  // Two layers of optional: the outer one says the text could be read, the inner one whether it
  // held a theme. So null is a successful read of no theme.
  auto empty = deserialize_theme_custom("null");
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->has_value());
  auto some = deserialize_theme_custom(compact);
  ASSERT_TRUE(some.has_value());
  EXPECT_EQ(*some, t);
}

// This entry point takes a value that is already parsed and accepts only the array form. The
// object refused below has both members, a shape the text reader takes.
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

namespace kavo::editor {
namespace {

using SavedThemes = kavo_test::UserFolder;

// One grey slot is enough to tell two themes of the same name apart by value.
CustomTheme look(const char* name, std::uint8_t v) { return {name, {{v, v, v}}}; }

// Saving B again removes the old entry and appends the new one, so A, B, C becomes A, C, B.
TEST(ThemeLibrary, SaveReplacesByNameAndMovesToTheEnd) {
  std::vector<CustomTheme> lib = {look("A", 1), look("B", 2), look("C", 3)};
  save_in_library(lib, look("B", 9));
  EXPECT_EQ(lib, (std::vector<CustomTheme>{look("A", 1), look("C", 3), look("B", 9)}));
  save_in_library(lib, look("b", 4));  // names match byte for byte
  EXPECT_EQ(lib.size(), 4u);
  // Deletion goes by position: index 1 of A, C, B, b is C.
  delete_from_library(lib, 1);
  EXPECT_EQ(lib, (std::vector<CustomTheme>{look("A", 1), look("B", 9), look("b", 4)}));
  // With three themes left, index 3 is one past the end and must change nothing.
  delete_from_library(lib, 3);
  EXPECT_EQ(lib.size(), 3u);
}

TEST_F(SavedThemes, WritesPrettyAndReadsBack) {
  // No file has been written yet, and that reads as an empty library.
  EXPECT_TRUE(load_saved_themes().empty());
  EXPECT_EQ(saved_themes_path(), (data_dir() / "themes.json").string());
  std::vector<CustomTheme> lib = {look("A", 1), look("B", 2)};
  ASSERT_TRUE(save_saved_themes(lib));
  EXPECT_EQ(read_file("themes.json"),
            "[\n  {\n    \"name\": \"A\",\n    \"slots\": [\n      [\n        1,\n        1,\n        1\n      ]\n"
            "    ]\n  },\n  {\n    \"name\": \"B\",\n    \"slots\": [\n      [\n        2,\n        2,\n        2\n"
            "      ]\n    ]\n  }\n]");
  EXPECT_EQ(load_saved_themes(), lib);
  lib = {look("Only", 5)};
  ASSERT_TRUE(save_saved_themes(lib));
  delete_from_library(lib, 0);
  ASSERT_TRUE(save_saved_themes(lib));
  // Saving an emptied library leaves a file holding an empty array; it does not remove the file.
  EXPECT_EQ(read_file("themes.json"), "[]");
  // Overwriting files that read back in full must leave no extra copies behind.
  EXPECT_TRUE(others("themes.json").empty());
}

// Reading is all or nothing: in the fourth case B lacks its slots, so the valid A is lost with it
// and the count is 0. An unknown member or the array form does not spoil a record.
TEST_F(SavedThemes, ForeignOrDamagedFilesReadEmptyAndAreKeptAsideOnSave) {
  struct Case {
    const char* text;
    std::size_t count;
  };
  const Case cases[] = {
      {R"({"name":"A","slots":[]})", 0},
      {R"([{"name":"A","slots":[[1,2,300]]}])", 0},
      {R"([{"name":"A","slots":[]}] x)", 0},
      {R"([{"name":"A","slots":[]},{"name":"B"}])", 0},
      {R"([{"name":"A","slots":[[1,2,3]],"note":"mine"}])", 1},
      {R"([["A",[[1,2,3]]]])", 1},
  };
  // The loop only loads and never saves, so it leaves no kept copy to upset the counts further
  // down.
  for (const auto& c : cases) {
    write_file("themes.json", c.text);
    EXPECT_EQ(load_saved_themes().size(), c.count) << c.text;
  }

  // A record with a member this version does not know (a newer version's) reads as the
  // theme; the next write drops the member, so the file is first kept aside as it was.
  const std::string newer = R"([{"name":"A","slots":[[1,2,3]],"note":"mine"}])";
  write_file("themes.json", newer);
  auto lib = load_saved_themes();
  save_in_library(lib, look("B", 2));
  ASSERT_TRUE(save_saved_themes(lib));
  EXPECT_EQ(read_file("themes.json")->find("note"), std::string::npos);
  auto kept = others("themes.json");
  ASSERT_EQ(kept.size(), 1u);
  // The extra "newer" argument tells this copy's name from the one checked for a damaged file
  // below.
  EXPECT_TRUE(is_kept_aside_name(kept[0], "themes.json", "newer")) << kept[0];
  EXPECT_EQ(read_file(kept[0]), newer);
  // The file on disk now holds only known members, so a second save has nothing to preserve and
  // the count stays at one.
  ASSERT_TRUE(save_saved_themes(lib));
  EXPECT_EQ(others("themes.json").size(), 1u);
  // Clears the first copy so that the damaged case below can expect exactly one.
  std::filesystem::remove(data_dir() / kept[0]);

  // One stray byte no longer costs the library: the damaged file is kept as it was.
  const std::string damaged = R"([{"name":"A","slots":[[1,2,300]]},{"name":"B","slots":[]}])";
  write_file("themes.json", damaged);
  lib = load_saved_themes();
  ASSERT_TRUE(lib.empty());
  save_in_library(lib, look("New", 7));
  ASSERT_TRUE(save_saved_themes(lib));
  EXPECT_EQ(load_saved_themes(), lib);
  kept = others("themes.json");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(kept[0], "themes.json")) << kept[0];
  EXPECT_EQ(read_file(kept[0]), damaged);
}

// Blanks and a newline around null are allowed, but any other text after it is an error, not an
// absent theme.
TEST(ThemeCustomField, NullOrOneThemeWithNothingAfter) {
  const auto none = read_optional_custom_theme("  null   \n");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  const auto trailing = read_optional_custom_theme("null x");
  ASSERT_FALSE(trailing.has_value());
  EXPECT_NE(trailing.error().find("trailing characters"), std::string::npos) << trailing.error();
  EXPECT_EQ(read_optional_custom_theme(R"(["A",[[1,2,3]]])").value(), (CustomTheme{"A", {{1, 2, 3}}}));
  // A bad colour value must fail the read as well; it may not pass as no theme.
  EXPECT_FALSE(read_optional_custom_theme(R"({"name":"A","slots":[[1,2,300]]})").has_value());
}

}  // namespace
}  // namespace kavo::editor
