#include "kavo/params/mic.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kp = kavo::params;
namespace fs = std::filesystem;

namespace {

TEST(MicName, GenericAndEmptySlots) {
  EXPECT_EQ(kp::mic_name(0), "generic pick");
  EXPECT_EQ(kp::mic_name(-5), "generic pick");
  EXPECT_EQ(kp::mic_name(940), "slot 940 (empty)");
  EXPECT_EQ(kp::mic_name(4095), "slot 4095 (empty)");
}

TEST(ParseMyMic, GenericClasses) {
  const auto m = kp::parse_my_mic("  generic:+3 \n");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->kind, kp::SavedMic::Kind::Generic);
  EXPECT_EQ(m->generic_class, 3);
  EXPECT_EQ(kp::parse_my_mic("generic:7")->generic_class, 7);
  for (const char* bad : {"generic:8", "generic:", "generic:-1", "generic:3x", "Generic:3",
                          "generic:99999999999999999999", "", "hello", "generic:\xff"})
    EXPECT_FALSE(kp::parse_my_mic(bad)) << bad;
}

TEST(ParseMyMic, ListedMics) {
  const auto m = kp::parse_my_mic("mic:Advanced Audio|CM47|2");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->kind, kp::SavedMic::Kind::Listed);
  EXPECT_EQ(m->list_index, 2);
  EXPECT_EQ(m->setting, 2);
  EXPECT_EQ(kp::mic_name(m->list_index), "Advanced Audio CM47");
  EXPECT_EQ(kp::mic_list_entry(2)->settings, 3);
  EXPECT_EQ(kp::mic_list_entry(1)->settings, 1);
  EXPECT_FALSE(kp::parse_my_mic("mic:no bar"));
  EXPECT_FALSE(kp::parse_my_mic("mic:Nobody|Nothing"));
}

using MyMicFile = kavo_test::UserFolder;

TEST_F(MyMicFile, ReadsFromTheUserDataFolder) {
  EXPECT_EQ(kp::my_mic_path(), (dir_ / ".config/Corvane Tide/CT KAVO/my_mic.txt").string());
  EXPECT_FALSE(kp::load_my_mic());
  save_mic("generic:3");
  const auto m = kp::load_my_mic();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->generic_class, 3);
  save_mic("generic:9");
  EXPECT_FALSE(kp::load_my_mic());
  save_mic("generic:3" + std::string(70000, ' '));  // one short line; a long file is not ours
  EXPECT_FALSE(kp::load_my_mic());
}

TEST_F(MyMicFile, FollowsAppData) {
  ::setenv("APPDATA", (dir_ / "appdata").c_str(), 1);
  EXPECT_EQ(kp::my_mic_path(), (dir_ / "appdata/Corvane Tide/CT KAVO/my_mic.txt").string());
}

}  // namespace
