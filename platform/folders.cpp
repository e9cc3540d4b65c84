/*
 * Finds the user's own folders from environment variables, with fixed places below HOME as the
 * fallback. An empty path means "no answer" throughout, so each lookup is tried in turn until one
 * is not empty. No folder is created or checked on disk; only user-dirs.dirs is read, on each
 * documents lookup that the environment does not settle.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace ctplatform {
namespace {

std::filesystem::path env_absolute(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return {};
  std::filesystem::path p(v);
  // The XDG rules say relative values are invalid and must be ignored.
  return p.is_absolute() ? p : std::filesystem::path{};
}

// Reads XDG_DOCUMENTS_DIR="$HOME/Documents" style lines from user-dirs.dirs.
std::filesystem::path documents_from_user_dirs(const std::filesystem::path& home) {
  std::filesystem::path config = env_absolute("XDG_CONFIG_HOME");
  if (config.empty()) {
    if (home.empty()) return {};
    config = home / ".config";
  }
  std::ifstream in(config / "user-dirs.dirs");
  if (!in) return {};
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    // rfind with position 0 tests the start only, so commented lines and other keys are passed
    // over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') { value = value.substr(1, value.size() - 2); }
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) return {};
      // Drops the 5 characters of $HOME, then the slashes after them: "$HOME/Documents" leaves
      // "Documents". A leading slash would make operator/ discard home.
      std::string rest = value.substr(5);
      while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
      // "$HOME/" alone means the home folder itself, which is not a documents folder.
      if (rest.empty()) return {};
      return home / rest;
    }
    std::filesystem::path p(value);
    if (p.is_absolute()) return p;
  }
  return {};
}

}  // namespace

std::filesystem::path home_folder() { return env_absolute("HOME"); }

std::filesystem::path user_data_folder() {
  if (auto p = env_absolute("XDG_DATA_HOME"); !p.empty()) return p;
  if (auto h = home_folder(); !h.empty()) return h / ".local" / "share";
  return {};
}

std::filesystem::path documents_folder() {
  if (auto p = env_absolute("XDG_DOCUMENTS_DIR"); !p.empty()) return p;
  const auto home = home_folder();
  if (auto p = documents_from_user_dirs(home); !p.empty()) return p;
  if (!home.empty()) return home / "Documents";
  return {};
}

}  // namespace ctplatform
