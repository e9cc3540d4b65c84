/*
 * Loads a whole file into memory, or saves one through a temporary that is renamed over the
 * target, handing I/O failures back as message text.
 */
#include "tools/clap-host/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

namespace clihost {

std::expected<std::vector<std::uint8_t>, std::string> read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::unexpected(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
  // Stream-buffer iterators skip no whitespace; an empty file yields an empty vector, not an
  // error.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::unexpected(fmt::format("cannot read {}", path));
  return bytes;
}

std::expected<void, std::string> write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Same directory as the target, because a rename cannot cross filesystems.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return std::unexpected(fmt::format("cannot write {}: {}", tmp, std::strerror(errno)));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so a full disk fails the check below instead of going
    // unnoticed in the destructor.
    f.flush();
    if (!f) {
      std::remove(tmp.c_str());
      return std::unexpected(fmt::format("cannot write {}", tmp));
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    // Saved first, since remove may overwrite errno.
    const std::string err = std::strerror(errno);
    std::remove(tmp.c_str());
    return std::unexpected(fmt::format("cannot rename {} to {}: {}", tmp, path, err));
  }
  return {};
}

}  // namespace clihost
