#include "kavo/library/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "kavo/library/user_folder.h"

namespace kavo::library {

namespace fs = std::filesystem;

namespace {

std::string system_text(int err) { return std::system_category().message(err); }

// Closes on every path out; a descriptor left open would keep a removed temporary file alive.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now so that a late write error (reported by close on some file systems) is seen.
  int close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

// Where the bytes really go: a symbolic link is written through, so the link stays a link
// and the file it names gets the new content.
std::expected<fs::path, std::string> resolve_links(const fs::path& target) {
  fs::path p = target;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::error_code ec;
    const fs::path link = fs::read_symlink(p, ec);
    if (ec) return std::unexpected(ec.message());
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return std::unexpected(system_text(ELOOP));
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename has happened; a folder that cannot be flushed changes nothing more
  ::close(fd);
}

// Renames without ever replacing an existing file.
int rename_no_replace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the no-replace rename: a hard link refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int err = errno;
    ::unlink(to.c_str());
    return err;
  }
  return 0;
}

// Cropped so that a target whose own name is near the file-system limit (a long pack name)
// still gets a temporary name that fits beside it.
std::string temp_prefix(const fs::path& target) {
  const std::string name = target.filename().string();
  return fmt::format(".{}.tmp-", std::string_view(name).substr(0, 200));
}

std::string temp_name(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  thread_local std::minstd_rand rng{std::random_device{}()};
  return fmt::format("{}{}-{}-{:08x}", temp_prefix(target), ::getpid(), counter.fetch_add(1, std::memory_order_relaxed),
                     static_cast<unsigned>(rng()));
}

// Whether `rest` is what temp_name puts after the prefix: "<pid>-<count>-<8 hex digits>".
bool temp_suffix(std::string_view rest) {
  const auto digits = [&rest](bool hex) {
    std::size_t n = 0;
    while (n < rest.size() &&
           (hex ? std::isxdigit(static_cast<unsigned char>(rest[n])) != 0 : rest[n] >= '0' && rest[n] <= '9'))
      ++n;
    rest.remove_prefix(n);
    return n;
  };
  const auto dash = [&rest] {
    if (!rest.starts_with('-')) return false;
    rest.remove_prefix(1);
    return true;
  };
  return digits(false) > 0 && dash() && digits(false) > 0 && dash() && digits(true) == 8 && rest.empty();
}

// A save killed between creating its temporary file and the rename (a crash, a host killed
// while saving) leaves that file for ever; the next save of the same target takes such files
// away. Only regular files of exactly that name pattern in that folder, and only ones
// untouched for over a minute: a younger one may belong to a save another instance is
// writing right now. Failures change nothing for the save that has just succeeded.
void remove_stale_temps(const fs::path& folder, const fs::path& target) {
  const std::string prefix = temp_prefix(target);
  const auto cutoff = std::chrono::system_clock::now() - std::chrono::minutes(1);
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !temp_suffix(std::string_view(name).substr(prefix.size()))) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (std::chrono::system_clock::from_time_t(st.st_mtime) >= cutoff) continue;
    ::unlink(it->path().c_str());
  }
}

}  // namespace

std::expected<std::string, ReadFailure> read_whole_file(const fs::path& path, std::size_t cap) {
  int raw = -1;
  // Not blocking: a named pipe or device in a file's place must read as unreadable, not
  // hang the editor in open(); for a regular file the flag changes nothing.
  do { raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); } while (raw < 0 && errno == EINTR);
  if (raw < 0) {
    return std::unexpected(errno == ENOENT || errno == ENOTDIR ? ReadFailure::missing : ReadFailure::unreadable);
  }
  Fd fd(raw);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::unexpected(ReadFailure::unreadable);
  if (static_cast<std::uint64_t>(st.st_size) > cap) return std::unexpected(ReadFailure::too_large);
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(ReadFailure::unreadable);
    }
    if (n == 0) break;
    // The file may grow while it is read; the cap holds for what is read, not what was stat'ed.
    if (text.size() + static_cast<std::size_t>(n) > cap) return std::unexpected(ReadFailure::too_large);
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

std::string utc_stamp(std::time_t t) {
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

std::expected<fs::path, std::string> keep_aside(const fs::path& file, std::string_view why) {
  const std::string base = fmt::format("{}.{}-{}", file.filename().string(), why, utc_stamp(std::time(nullptr)));
  for (int n = 1; n < 10000; ++n) {
    const fs::path aside = file.parent_path() / (n == 1 ? base : fmt::format("{}-{}", base, n));
    const int err = rename_no_replace(file, aside);
    if (err == 0) return aside;
    if (err != EEXIST) return std::unexpected(system_text(err));
  }
  return std::unexpected(system_text(EEXIST));
}

std::expected<void, std::string> safe_write(const fs::path& target, std::string_view bytes,
                                            const ParseCheck& reads_ok) {
  return safe_write(target, bytes, ContentCheck([&reads_ok](std::string_view old) {
                      return !reads_ok || reads_ok(old) ? OldFile::reads : OldFile::unreadable;
                    }));
}

std::expected<void, std::string> safe_write(const fs::path& target, std::string_view bytes, const ContentCheck& check) {
  // The path of a file in a folder that does not exist (user_data_file).
  if (target.empty()) return std::unexpected(std::string(kNoUserFolder));
  const auto resolved = resolve_links(target);
  if (!resolved) return std::unexpected(resolved.error());
  const fs::path& path = *resolved;
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";

  std::error_code ec;
  fs::create_directories(folder, ec);  // 0777 before the process's file-creation mask
  if (ec) return std::unexpected(ec.message());

  bool existed = false;
  mode_t mode = 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::unexpected(system_text(EISDIR));
    existed = true;
    mode = st.st_mode & 07777;
    if (S_ISREG(st.st_mode)) {
      const auto old = read_whole_file(path);
      const bool gone = !old && old.error() == ReadFailure::missing;  // removed meanwhile
      const OldFile content = old ? (check ? check(*old) : OldFile::reads) : OldFile::unreadable;
      if (content != OldFile::reads && !gone) {
        const auto kept = keep_aside(path, content == OldFile::newer ? "newer" : "unreadable");
        if (!kept) return std::unexpected(kept.error());
        existed = false;  // the kept copy has the old permission bits; the new file starts afresh
      }
    }
  } else if (errno != ENOENT) {
    return std::unexpected(system_text(errno));
  }

  fs::path temp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temp = folder / temp_name(path);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST && errno != EINTR) return std::unexpected(system_text(errno));
  }
  if (raw < 0) return std::unexpected(system_text(EEXIST));
  Fd fd(raw);
  const auto fail = [&](int err) -> std::expected<void, std::string> {
    ::unlink(temp.c_str());
    return std::unexpected(system_text(err));
  };
  if (!write_all(fd.get(), bytes)) return fail(errno);
  if (existed && ::fchmod(fd.get(), mode) != 0) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.close() != 0) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  sync_folder(folder);
  remove_stale_temps(folder, path);
  return {};
}

}  // namespace kavo::library
