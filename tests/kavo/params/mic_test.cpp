#include "kavo/params/mic.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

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
  for (const char* bad : {"generic:8", "generic:", "generic:-1", "generic:3x", "Generic:3", "generic:99999999999999999999",
                          "", "hello", "generic:\xff"})
    EXPECT_FALSE(kp::parse_my_mic(bad)) << bad;
}

TEST(ParseMyMic, ListedMicNotInCatalogueReadsAsNothing) {
  EXPECT_FALSE(kp::parse_my_mic("mic:Shure|SM7B|0"));
  EXPECT_FALSE(kp::parse_my_mic("mic:no bar"));
}

class MyMicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* h = std::getenv("HOME")) old_home_ = h;
    if (const char* a = std::getenv("APPDATA")) old_appdata_ = a;
    dir_ = fs::temp_directory_path() / ("kavo-mic-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("HOME", dir_.c_str(), 1);
    ::unsetenv("APPDATA");
  }
  void TearDown() override {
    if (old_home_) ::setenv("HOME", old_home_->c_str(), 1);
    if (old_appdata_) ::setenv("APPDATA", old_appdata_->c_str(), 1);
    fs::remove_all(dir_);
  }
  void write(const std::string& text) {
    const fs::path folder = dir_ / ".config" / "Corvane Tide" / "CT KAVO";
    fs::create_directories(folder);
    std::ofstream(folder / "my_mic.txt") << text;
  }
  fs::path dir_;
  std::optional<std::string> old_home_, old_appdata_;
};

TEST_F(MyMicFile, ReadsFromTheUserDataFolder) {
  EXPECT_EQ(kp::my_mic_path(), (dir_ / ".config/Corvane Tide/CT KAVO/my_mic.txt").string());
  EXPECT_FALSE(kp::load_my_mic());
  write("generic:3");
  const auto m = kp::load_my_mic();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->generic_class, 3);
  write("generic:9");
  EXPECT_FALSE(kp::load_my_mic());
}

TEST_F(MyMicFile, AppDataWins) {
  ::setenv("APPDATA", (dir_ / "appdata").c_str(), 1);
  EXPECT_EQ(kp::user_data_dir(), (dir_ / "appdata/Corvane Tide/CT KAVO").string());
}

}  // namespace
