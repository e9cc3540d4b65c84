/*
 * Checks how the theme number and the custom theme are read, first from JSON text passed in
 * directly, then from settings.json in the user data folder. The file test points HOME at an empty
 * folder, reads before the file exists, writes it and reads again, so a result kept from the first
 * read would fail the second.
 */
#include "kavo/params/user_settings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace kp = kavo::params;
namespace fs = std::filesystem;

namespace {

TEST(SettingsText, ThemeIndex) {
  // Numbers above 12 clamp to 12, even 2^64-1, which no signed 64-bit integer holds. Negative,
  // fractional, quoted or absent values and broken text give 0.
  const struct {
    const char* json;
    std::uint32_t want;
  } cases[] = {{R"({"theme": 4})", 4},      {R"({"theme": 99})", 12},  {R"({"theme": -1})", 0},
               {R"({"theme": 2.5})", 0},    {R"({"theme": "3"})", 0},  {R"({"other": 1})", 0},
               {R"([1, 2])", 0},            {"", 0},                  {"{broken", 0},
               {R"({"theme": 18446744073709551615})", 12}};
  for (const auto& c : cases) EXPECT_EQ(kp::theme_index_from(c.json), c.want) << c.json;
}

TEST(SettingsText, CustomTheme) {
  // The theme comes back as compact JSON, without the input's spaces.
  EXPECT_EQ(kp::custom_theme_from(R"({"custom": {"name": "Mine", "slots": [1, 2]}})"),
            R"({"name":"Mine","slots":[1,2]})");
  EXPECT_FALSE(kp::custom_theme_from(R"({"custom": null})"));
  EXPECT_FALSE(kp::custom_theme_from(R"({"custom": [1]})"));
  EXPECT_FALSE(kp::custom_theme_from("not json"));
}

TEST(SettingsFile, MissingFileReadsAsEmpty) {
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  std::optional<std::string> old_home;
  if (const char* h = std::getenv("HOME")) old_home = h;
  const fs::path dir = fs::temp_directory_path() / ("kavo-settings-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ::setenv("HOME", dir.c_str(), 1);
  const char* appdata = std::getenv("APPDATA");
  const std::optional<std::string> old_appdata = appdata ? std::optional<std::string>(appdata) : std::nullopt;
  ::unsetenv("APPDATA");

  EXPECT_EQ(kp::load_theme_index(), 0u);
  EXPECT_FALSE(kp::load_custom_theme());
  const fs::path folder = dir / ".config" / "Corvane Tide" / "CT KAVO";
  fs::create_directories(folder);
  std::ofstream(folder / "settings.json") << R"({"theme": 7, "custom": {"name": "X", "slots": []}})";
  EXPECT_EQ(kp::load_theme_index(), 7u);
  EXPECT_EQ(kp::load_custom_theme(), R"({"name":"X","slots":[]})");

  if (old_home) ::setenv("HOME", old_home->c_str(), 1);
  if (old_appdata) ::setenv("APPDATA", old_appdata->c_str(), 1);
  fs::remove_all(dir);
}

}  // namespace
