/*
 * Checks how the user data folder and the packs folder are worked out from environment variables.
 * Each table row sets or unsets two variables and then asks for the paths, so the answers must
 * follow the environment at the time of the call. Variables that are empty or not valid UTF-8 are
 * passed over for the next one, and with none left there is no folder. Working out a path must not
 * create anything on disk.
 */
#include "kavo/library/user_folder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kl = kavo::library;

namespace {

using UserDataDir = kavo_test::UserFolder;

// A null value removes the variable and "" sets it to empty, two states the tables test
// separately.
void set(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

// Keeps a null pointer out of the failure message and tells unset from empty there.
const char* shown(const char* value) { return value == nullptr ? "(unset)" : value; }

// An empty variable counts as unset: taken as a base, it put the folder at the root of the
// disk. With no base at all there is no folder, never the host's working folder.
TEST_F(UserDataDir, AppDataElseHomeConfigElseNone) {
  struct Case {
    const char* appdata;  // nullptr: unset
    const char* home;
    std::optional<std::string> want;
  };
  // APPDATA wins and is used directly, while HOME gets ".config" added. A trailing slash as in
  // "/a/" must not be doubled.
  const Case cases[] = {
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "/h", "/h/.config/Corvane Tide/CT KAVO"},
      {"", nullptr, std::nullopt},
      {"", "", std::nullopt},
      {"", "/h", "/h/.config/Corvane Tide/CT KAVO"},
      {"/a", nullptr, "/a/Corvane Tide/CT KAVO"},
      {"/a", "", "/a/Corvane Tide/CT KAVO"},
      {"/a", "/h", "/a/Corvane Tide/CT KAVO"},
      {"/a/", "/h", "/a/Corvane Tide/CT KAVO"},
      {nullptr, "/h\xff", std::nullopt},                        // not UTF-8: counts as unset
      {"/a\xc0\xaf", "/h", "/h/.config/Corvane Tide/CT KAVO"},  // overlong form
      {nullptr, "/h\xc3\xa9", "/h\xc3\xa9/.config/Corvane Tide/CT KAVO"},
  };
  for (const auto& c : cases) {
    set("APPDATA", c.appdata);
    set("HOME", c.home);
    EXPECT_EQ(kl::user_data_dir(), c.want) << shown(c.appdata) << " " << shown(c.home);
    // Without a folder the file path is empty; a bare "user_presets.json" would land in the
    // working folder.
    const std::string file = c.want ? *c.want + "/user_presets.json" : std::string();
    EXPECT_EQ(kl::user_presets_path(), file) << shown(c.appdata) << " " << shown(c.home);
    EXPECT_EQ(kl::user_data_file("user_presets.json").string(), file);
  }
}

TEST_F(UserDataDir, PacksFolderFromUserProfileElseHomeElseNone) {
  struct Case {
    const char* userprofile;  // nullptr: unset
    const char* home;
    std::optional<std::string> want;
  };
  // Same fallback order, with USERPROFILE first, but both bases lead to "Documents".
  const Case cases[] = {
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "/h", "/h/Documents/CT KAVO Packs"},
      {"", nullptr, std::nullopt},
      {"", "", std::nullopt},
      {"", "/h", "/h/Documents/CT KAVO Packs"},
      {"/u", nullptr, "/u/Documents/CT KAVO Packs"},
      {"/u", "", "/u/Documents/CT KAVO Packs"},
      {"/u", "/h", "/u/Documents/CT KAVO Packs"},
      {"/u\xff", "/h", "/h/Documents/CT KAVO Packs"},
      {nullptr, "/h\xff", std::nullopt},
  };
  for (const auto& c : cases) {
    set("USERPROFILE", c.userprofile);
    set("HOME", c.home);
    EXPECT_EQ(kl::packs_dir(), c.want) << shown(c.userprofile) << " " << shown(c.home);
  }
  // The two folders follow their own variables.
  set("APPDATA", "/a");
  set("USERPROFILE", nullptr);
  set("HOME", nullptr);
  // APPDATA alone gives a data folder but no packs folder, so neither borrows the other's base.
  EXPECT_EQ(kl::user_data_dir(), "/a/Corvane Tide/CT KAVO");
  EXPECT_EQ(kl::packs_dir(), std::nullopt);
}

TEST_F(UserDataDir, ComputingThePathsCreatesNothing) {
  EXPECT_EQ(kl::user_data_dir(), data_dir().string());
  EXPECT_EQ(kl::user_presets_path(), (data_dir() / "user_presets.json").string());
  EXPECT_EQ(kl::packs_dir(), packs_dir().string());
  EXPECT_EQ(kl::user_data_file("settings.json"), data_dir() / "settings.json");
  // Must come last, after all four path functions have had the chance to create something.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST(ValidUtf8, RefusesMalformedSequences) {
  EXPECT_TRUE(kl::valid_utf8("plain \xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa4"));
  // In order: a byte UTF-8 never uses, two sequences cut short, a surrogate (U+D800), a value
  // above U+10FFFF, an overlong slash, and a continuation byte with no lead.
  for (const char* bad : {"\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf", "\x80"})
    EXPECT_FALSE(kl::valid_utf8(bad)) << bad;
}

}  // namespace
