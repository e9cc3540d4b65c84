// Points the user data folder at an empty temporary HOME (APPDATA, USERPROFILE and
// LOCALAPPDATA unset) for a test's lifetime, so the saved microphone, settings, theme,
// library and pack files of the machine running the tests neither leak in nor get touched.
#pragma once

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kavo_test {

class UserFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < kVars.size(); ++i) {
      if (const char* v = std::getenv(kVars[i])) old_[i] = v;
    }
    dir_ = std::filesystem::temp_directory_path() / ("kavo-user-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const char* name : kVars) ::unsetenv(name);
    ::setenv("HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kVars.size(); ++i) {
      if (old_[i]) {
        ::setenv(kVars[i], old_[i]->c_str(), 1);
      } else {
        ::unsetenv(kVars[i]);
      }
    }
    std::error_code ec;
    // A test may have made a folder read-only; give the clean-up its way back in.
    for (auto it = std::filesystem::recursive_directory_iterator(dir_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    }
    std::filesystem::remove_all(dir_, ec);
  }
  // <HOME>/.config/Corvane Tide/CT KAVO
  std::filesystem::path data_dir() const { return dir_ / ".config" / "Corvane Tide" / "CT KAVO"; }
  // <HOME>/Documents/CT KAVO Packs
  std::filesystem::path packs_dir() const { return dir_ / "Documents" / "CT KAVO Packs"; }
  void write_file(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(data_dir());
    std::ofstream(data_dir() / name, std::ios::binary) << text;
  }
  std::optional<std::string> read_file(const std::string& name) const {
    std::ifstream f(data_dir() / name, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Names in the data folder other than the given file, e.g. kept-aside copies.
  std::vector<std::string> others(const std::string& name) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data_dir(), ec))
      if (e.path().filename() != name) out.push_back(e.path().filename().string());
    return out;
  }
  // "<file>.<why>-yyyymmdd-hhmmss", with an optional "-N" after it; `why` is "unreadable" for
  // a file that did not read, "newer" for one holding members this version does not know.
  static bool is_kept_aside_name(const std::string& name, const std::string& file,
                                 const std::string& why = "unreadable") {
    const std::string prefix = file + "." + why + "-";
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    if (rest.size() < 15 || rest[8] != '-') return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (i == 8) continue;
      if (i == 15)
        return rest[i] == '-' && rest.size() > 16 && rest.find_first_not_of("0123456789", 16) == std::string::npos;
      if (rest[i] < '0' || rest[i] > '9') return false;
    }
    return true;
  }
  void save_mic(const std::string& text) const { write_file("my_mic.txt", text); }

  static constexpr std::array<const char*, 4> kVars = {"HOME", "APPDATA", "USERPROFILE", "LOCALAPPDATA"};
  std::filesystem::path dir_;
  std::array<std::optional<std::string>, kVars.size()> old_;
};

}  // namespace kavo_test
