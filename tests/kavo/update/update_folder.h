// The user data folder fixture, plus the variables the update check reads: LOCALAPPDATA
// unset, CTKAVO_UPDATE_URL and the proxy variables as each test sets them, so the cache lives
// at $HOME/Library/Application Support/Corvane Tide Kavo under a temporary HOME.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/user_folder.h"

namespace kavo_test {

class UpdateFolder : public UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    for (const char* name :
         {"LOCALAPPDATA", "CTKAVO_UPDATE_URL", "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      set_env(name, nullptr);
  }
  void TearDown() override {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
    UserFolder::TearDown();
  }
  void set_env(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::filesystem::path vendor_dir() const { return dir_ / "Library" / "Application Support" / "Corvane Tide Kavo"; }
  std::filesystem::path cache_file() const { return vendor_dir() / "updates-ctkavo.json"; }
  void write_cache(const std::string& text) const {
    std::filesystem::create_directories(vendor_dir());
    std::ofstream(cache_file(), std::ios::binary) << text;
  }
  std::optional<std::string> read_cache() const {
    std::ifstream f(cache_file(), std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace kavo_test
