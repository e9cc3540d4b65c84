#include "fuzz/fuzz.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "kavo/library/user_folder.h"

namespace ct_fuzz {

namespace {

void remove_home() {
  std::error_code ec;
  std::filesystem::remove_all(private_home(), ec);
}

}  // namespace

const std::filesystem::path& private_home() {
  static const std::filesystem::path home = [] {
    // In memory where the system has it: the readers' targets write their input to a file for
    // every run, and on a disk each rewrite waits for the journal (tens of runs a second, and
    // spurious one-second timeouts when the disk is busy).
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                          ? shm
                          : std::filesystem::temp_directory_path();
    auto dir = base / ("ct-fuzz-home-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* name : {"APPDATA", "LOCALAPPDATA", "USERPROFILE"}) ::unsetenv(name);
    ::setenv("HOME", dir.c_str(), 1);
    // Every update check stays off the network.
    ::setenv("CTKAVO_UPDATE_URL", "", 1);
    return dir;
  }();
  static const bool cleaned_at_exit = std::atexit(remove_home) == 0;
  (void)cleaned_at_exit;
  return home;
}

void put_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void put_user_file(std::string_view name, std::string_view bytes) {
  (void)private_home();
  put_file(kavo::library::user_data_file(name), bytes);
}

}  // namespace ct_fuzz
