// Points the user data folder at an empty temporary HOME for a test's lifetime, so the
// saved microphone and settings files of the machine running the tests do not leak in.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace kavo_test {

class UserFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* h = std::getenv("HOME")) old_home_ = h;
    if (const char* a = std::getenv("APPDATA")) old_appdata_ = a;
    dir_ = std::filesystem::temp_directory_path() / ("kavo-params-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("HOME", dir_.c_str(), 1);
    ::unsetenv("APPDATA");
  }
  void TearDown() override {
    if (old_home_) ::setenv("HOME", old_home_->c_str(), 1);
    if (old_appdata_) ::setenv("APPDATA", old_appdata_->c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  void save_mic(const std::string& text) {
    const std::filesystem::path folder = dir_ / ".config" / "Corvane Tide" / "CT KAVO";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "my_mic.txt") << text;
  }
  std::filesystem::path dir_;
  std::optional<std::string> old_home_, old_appdata_;
};

}  // namespace kavo_test
