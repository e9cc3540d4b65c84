/*
 * Runs the settings functions against a real settings.json in the fixture's folder and compares
 * both the values read and the exact bytes left on disk. Reading is lenient: a bad value falls
 * back to its default or the nearest limit, an unusable file counts as empty, and neither is
 * changed by the read. Writing merges a key into the object on disk and keeps the rest. The
 * functions take no path, so the file is the state that the steps of a test share.
 */
#include "kavo/library/user_settings.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kl = kavo::library;
namespace ke = kavo::editor;
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The largest 64-bit unsigned value marks the custom theme and is exempt from clamping:
// 18446744073709551614, one less, reads as 12.
constexpr std::uint64_t kMarker = 18446744073709551615u;

using SettingsFile = kavo_test::UserFolder;

TEST_F(SettingsFile, ThePathFollowsTheUserDataFolderAndIsNotCreated) {
  EXPECT_EQ(kl::settings_file_path(), (data_dir() / "settings.json").string());
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_EQ(kl::load_theme_index(), 0u);
  EXPECT_FALSE(kl::load_custom_theme());
  // Checked again after the loads, since a read that created the folder or a default file would
  // show up here.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SettingsFile, SeedsTheThemeCells) {
  struct Case {
    std::string text;
    std::uint64_t theme;
    std::optional<ke::CustomTheme> custom;
  };
  const ke::CustomTheme a{"A", {{1, 2, 3}}};
  // A slot value of 300 refuses the whole custom theme instead of being clamped, while an unknown
  // key is skipped and the positional array form reads like the object.
  const Case cases[] = {
      {"", 0, {}},
      {"[]", 0, {}},
      {"42", 0, {}},
      {"not json", 0, {}},
      {R"({"theme":7})", 7, {}},
      {R"({"theme":99})", 12, {}},
      {R"({"theme":-1})", 0, {}},
      {R"({"theme":2.5})", 0, {}},
      {R"({"theme":"3"})", 0, {}},
      {R"({"theme":18446744073709551615})", kMarker, {}},
      {R"({"theme":18446744073709551614})", 12, {}},
      {R"({"custom":{"name":"A","slots":[[1,2,300]]}})", 0, {}},
      {R"({"custom":{"name":"A","slots":[[1,2]]}})", 0, {}},
      {R"({"custom":null})", 0, {}},
      {R"({"custom":{"slots":[[1,2,3]],"name":"A","extra":1}})", 0, a},
      {R"({"custom":["A",[[1,2,3]]]})", 0, a},
      // Over the 4 MiB cap, though a valid object.
      {R"({"theme":7)" + std::string(kl::kMaxSettingsBytes, ' ') + "}", 0, {}},
  };
  for (const auto& c : cases) {
    write_file("settings.json", c.text);
    // Only the first 60 characters go into the message, because the last case is longer than 4
    // MiB.
    EXPECT_EQ(kl::load_theme_index(), c.theme) << c.text.substr(0, 60);
    EXPECT_EQ(kl::load_custom_theme(), c.custom) << c.text.substr(0, 60);
  }
  EXPECT_EQ(others("settings.json"), std::vector<std::string>{});  // reading never writes
}

// A number outside its range moves to the nearest end, so a font_scale of 3 becomes 1.2f and an
// out_view of 9 becomes 4. A value of the wrong type gives the default instead: 2.0 is not an
// integer here, so out_view is 1 and not 2.
TEST_F(SettingsFile, EditorPrefsFollowTheReadingRules) {
  struct Case {
    const char* text;
    kl::EditorPrefs want;
  };
  const Case cases[] = {
      {"{}", {false, 1.0f, 1, false}},
      {R"({"font_scale":3,"ui_eco":true,"out_view":9,"pad_latch":true})", {true, 1.2f, 4, true}},
      {R"({"font_scale":0.5,"out_view":-2})", {false, 0.85f, 1, false}},
      {R"({"font_scale":"big","ui_eco":1,"out_view":2.0,"pad_latch":"yes"})", {false, 1.0f, 1, false}},
      {R"({"font_scale":1.100000023841858,"out_view":3})", {false, 1.1f, 3, false}},
      {R"({"font_scale":1e300})", {false, 1.2f, 1, false}},
  };
  for (const auto& c : cases) {
    write_file("settings.json", c.text);
    EXPECT_EQ(kl::load_editor_prefs(), c.want) << c.text;
  }
}

TEST_F(SettingsFile, AMillionLevelsReadAsDefaultsAndStayUntouched) {
  // The brackets match, so only the depth is at fault; a parser that called itself once per level
  // would run out of stack here.
  const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
  write_file("settings.json", deep);
  EXPECT_TRUE(kl::load_ui_settings().empty());
  EXPECT_EQ(kl::load_theme_index(), 0u);
  EXPECT_FALSE(kl::ui_setting("ui_eco"));
  EXPECT_EQ(read_file("settings.json"), deep);
  // The same nesting inside an object.
  std::string inner = R"({"theme":7,"deep":)" + deep + "}";
  write_file("settings.json", inner);
  // The nesting costs the sibling key as well: theme reads 0 and not 7, because the file is
  // refused as a whole.
  EXPECT_EQ(kl::load_theme_index(), 0u);
}

// 42 is valid JSON but not an object, so there is nothing to merge a key into. The write starts
// from an empty object, and the old bytes survive beside it under another name.
TEST_F(SettingsFile, ADamagedFileIsKeptAsideByTheFirstWrite) {
  write_file("settings.json", "42");
  kl::set_ui_setting("ui_eco", true);
  EXPECT_EQ(read_file("settings.json"), R"({"ui_eco":true})");
  const auto kept = others("settings.json");
  // Fatal on failure, because kept[0] is read next.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(kept[0], "settings.json")) << kept[0];
  EXPECT_EQ(read_file(kept[0]), "42");
  EXPECT_EQ(kl::ui_setting("ui_eco"), json(true));
  EXPECT_FALSE(kl::ui_setting("theme"));
}

TEST_F(SettingsFile, WritesCompactInByteOrderKeepingUnknownKeys) {
  write_file("settings.json", R"({ "zz": [1, {"b": 2.5}], "theme": "3" })");
  kl::set_ui_setting("font_scale", 1.1f);
  kl::set_ui_setting("out_view", 4);
  kl::set_ui_setting("pad_latch", false);
  kl::set_ui_setting("ui_eco", true);
  // A known key of the wrong type reads as its default and stays until written.
  EXPECT_EQ(kl::load_theme_index(), 0u);
  // 1.1f is widened to double before it is printed, hence 1.100000023841858. The string under
  // theme stays because none of the four writes named that key.
  EXPECT_EQ(read_file("settings.json"),
            R"({"font_scale":1.100000023841858,"out_view":4,"pad_latch":false,"theme":"3","ui_eco":true,)"
            R"("zz":[1,{"b":2.5}]})");
  // Saving a custom theme changes two keys: custom itself, and theme, where the marker replaces
  // the mistyped value.
  kl::save_custom_theme_setting({"Dusk", {{10, 20, 30}, {255, 0, 128}}});
  EXPECT_EQ(read_file("settings.json"),
            R"({"custom":{"name":"Dusk","slots":[[10,20,30],[255,0,128]]},"font_scale":1.100000023841858,)"
            R"("out_view":4,"pad_latch":false,"theme":18446744073709551615,"ui_eco":true,"zz":[1,{"b":2.5}]})");
  EXPECT_EQ(kl::load_theme_index(), kMarker);
  EXPECT_EQ(kl::load_custom_theme(), (ke::CustomTheme{"Dusk", {{10, 20, 30}, {255, 0, 128}}}));
  kl::save_theme_index(5);
  EXPECT_EQ(kl::load_theme_index(), 5u);
  EXPECT_TRUE(others("settings.json").empty());
}

TEST_F(SettingsFile, TheFirstWriteCreatesTheFolderAndAFailedWriteChangesNothing) {
  kl::save_theme_index(3);
  EXPECT_EQ(read_file("settings.json"), R"({"theme":3})");
  fs::remove(data_dir() / "settings.json");
  // A non-empty directory under the file's own name cannot be replaced by a file, which forces the
  // next write to fail.
  fs::create_directories(data_dir() / "settings.json" / "keep");
  kl::set_ui_setting("ui_eco", true);  // not reported, and nothing thrown
  EXPECT_TRUE(fs::is_directory(data_dir() / "settings.json" / "keep"));
  EXPECT_TRUE(others("settings.json").empty());
}

}  // namespace
