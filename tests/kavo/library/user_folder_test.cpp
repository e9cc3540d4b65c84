#include "kavo/library/user_folder.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kl = kavo::library;

namespace {

using UserDataDir = kavo_test::UserFolder;

TEST_F(UserDataDir, AppDataElseHomeConfigElseWorkingFolder) {
  struct Case {
    const char* appdata;  // nullptr: unset
    const char* home;
    const char* want;
  };
  const Case cases[] = {
      {nullptr, "/h", "/h/.config/Corvane Tide/CT KAVO"},
      {"/a", "/h", "/a/Corvane Tide/CT KAVO"},
      {"/a/", "/h", "/a/Corvane Tide/CT KAVO"},
      {nullptr, "/h\xff", "./Corvane Tide/CT KAVO"},            // not UTF-8: counts as unset
      {"/a\xc0\xaf", "/h", "/h/.config/Corvane Tide/CT KAVO"},  // overlong form
      {nullptr, nullptr, "./Corvane Tide/CT KAVO"},
      {nullptr, "/h\xc3\xa9", "/h\xc3\xa9/.config/Corvane Tide/CT KAVO"},
  };
  for (const auto& c : cases) {
    if (c.appdata) {
      ::setenv("APPDATA", c.appdata, 1);
    } else {
      ::unsetenv("APPDATA");
    }
    if (c.home) {
      ::setenv("HOME", c.home, 1);
    } else {
      ::unsetenv("HOME");
    }
    EXPECT_EQ(kl::user_data_dir(), c.want) << (c.appdata ? c.appdata : "-") << " " << (c.home ? c.home : "-");
  }
}

TEST_F(UserDataDir, PresetFileAndPacksFolder) {
  struct Case {
    const char* appdata;  // nullptr: unset
    const char* userprofile;
    const char* home;
    const char* presets;
    const char* packs;
  };
  const Case cases[] = {
      {nullptr, nullptr, "/h", "/h/.config/Corvane Tide/CT KAVO/user_presets.json", "/h/Documents/CT KAVO Packs"},
      {"/a", "/u", "/h", "/a/Corvane Tide/CT KAVO/user_presets.json", "/u/Documents/CT KAVO Packs"},
      {nullptr, "/u\xff", "/h", "/h/.config/Corvane Tide/CT KAVO/user_presets.json", "/h/Documents/CT KAVO Packs"},
      {nullptr, nullptr, "/h\xff", "./Corvane Tide/CT KAVO/user_presets.json", "./Documents/CT KAVO Packs"},
      {nullptr, nullptr, nullptr, "./Corvane Tide/CT KAVO/user_presets.json", "./Documents/CT KAVO Packs"},
  };
  const auto set = [](const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  };
  for (const auto& c : cases) {
    set("APPDATA", c.appdata);
    set("USERPROFILE", c.userprofile);
    set("HOME", c.home);
    EXPECT_EQ(kl::user_presets_path(), c.presets) << (c.home ? c.home : "-");
    EXPECT_EQ(kl::packs_dir(), c.packs) << (c.userprofile ? c.userprofile : "-") << " " << (c.home ? c.home : "-");
  }
}

TEST_F(UserDataDir, ComputingThePathsCreatesNothing) {
  EXPECT_EQ(kl::user_data_dir(), data_dir().string());
  EXPECT_EQ(kl::user_presets_path(), (data_dir() / "user_presets.json").string());
  EXPECT_EQ(kl::packs_dir(), packs_dir().string());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST(ValidUtf8, RefusesMalformedSequences) {
  EXPECT_TRUE(kl::valid_utf8("plain \xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa4"));
  for (const char* bad : {"\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf", "\x80"})
    EXPECT_FALSE(kl::valid_utf8(bad)) << bad;
}

}  // namespace
