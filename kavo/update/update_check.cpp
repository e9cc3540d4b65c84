#include "kavo/update/update_check.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kavo/library/safe_file.h"
#include "kavo/library/user_settings.h"
#include "kavo/update/curl_transport.h"
#include "kavo/update/update_cache.h"
#include "platform/open_external.h"
#include "records/json.h"

namespace kavo::update {

namespace {

constexpr std::int64_t kDay = 86400;
// A cache is a hundred bytes or so; anything much larger is not one.
constexpr std::size_t kMaxCacheBytes = 64 * 1024;

bool https(std::string_view url) { return url.starts_with("https://"); }

std::optional<std::string> string_setting(std::string_view key) {
  const auto v = library::ui_setting(key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<UpdateCache> read_cache(const std::string& path) {
  const auto bytes = library::read_whole_file(path, kMaxCacheBytes);
  if (!bytes) return std::nullopt;
  auto cache = load_update_cache(*bytes);
  if (!cache) return std::nullopt;
  return std::move(*cache);
}

// The cache holds nothing the user would miss but "dismissed", so a damaged one is simply
// replaced rather than kept aside.
void write_cache(const std::string& path, const UpdateCache& cache) {
  (void)library::safe_write(path, update_cache_text(cache), [](std::string_view) { return true; });
}

// Held around every read-change-write of the cache, so that a hide and a check finishing at
// the same time (on two threads of one host, or in two hosts) are merged rather than one
// undoing the other. The lock is on the cache's folder (the cache itself is replaced by a
// rename, and a lock file would be one more file in the user's folder); each holder keeps it
// for one small read and write. A holder that never lets go (a stopped process) is waited
// for two seconds at most, then the cache is written as if unlocked: the editor thread must
// not hang on it. Without the folder there is nothing to lock, and nothing to merge with.
class CacheLock {
 public:
  explicit CacheLock(const std::string& cache_path) {
    const std::filesystem::path folder = std::filesystem::path(cache_path).parent_path();
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    for (int wait = 0; wait < 200; ++wait) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~CacheLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;

 private:
  int fd_ = -1;
};

// The text under `key` of the product's member, or empty.
std::string document_text(const nlohmann::json& doc, std::string_view product, const char* key) {
  if (!doc.is_object()) return {};
  const auto member = doc.find(product);
  if (member == doc.end() || !member->is_object()) return {};
  const auto value = member->find(key);
  if (value == member->end() || !value->is_string()) return {};
  return value->get<std::string>();
}

}  // namespace

std::int64_t system_seconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::seconds>(since).count();
}

std::optional<std::string> update_url() {
  std::string url;
  if (const char* env = std::getenv("CTKAVO_UPDATE_URL")) {
    url = env;
  } else {
    url = string_setting("update_url").value_or(std::string(kDefaultUpdateUrl));
  }
  if (!https(url)) return std::nullopt;
  return url;
}

std::optional<std::string> update_page_url() {
  std::string url = string_setting("update_page_url").value_or(std::string(kDefaultUpdatePageUrl));
  if (!https(url)) return std::nullopt;
  return url;
}

void update_check(std::string_view product, const std::string& cache_path, const std::string& url,
                  const Transport& fetch, const Clock& clock) {
  if (!https(url)) return;
  const UpdateCache old = read_cache(cache_path).value_or(UpdateCache{});
  const std::int64_t now = clock();
  if (now < 0) return;
  const auto checked = old.checked_at;
  const std::uint64_t age = static_cast<std::uint64_t>(now) > checked ? static_cast<std::uint64_t>(now) - checked : 0;
  if (age < static_cast<std::uint64_t>(kDay)) return;

  const auto body = fetch(url);
  if (!body) return;
  const auto doc = ct::records::parse_value(*body);
  if (!doc) return;

  UpdateCache fresh;
  fresh.latest = clean_update_text(document_text(*doc, product, "version"), kMaxVersionChars);
  fresh.note = clean_update_text(document_text(*doc, product, "note"), kMaxNoteChars);
  const std::int64_t done = clock();
  fresh.checked_at = done < 0 ? 0 : static_cast<std::uint64_t>(done);
  // The request may have taken seconds, and the user may have hidden the notice meanwhile:
  // the hide as the cache holds it now, not as it was before the request.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(cache_path).parent_path(), ec);
  const CacheLock lock(cache_path);
  fresh.dismissed = read_cache(cache_path).value_or(old).dismissed;
  write_cache(cache_path, fresh);
}

void update_check(std::string_view product, const CurlOptions& options) {
  const auto url = update_url();
  if (!url) return;
  update_check(product, update_cache_path(product), *url, curl_transport(options), &system_seconds);
}

void update_check(std::string_view product) { update_check(product, CurlOptions{}); }

std::optional<PendingUpdate> pending_update(std::string_view product, std::string_view running) {
  const auto cache = read_cache(update_cache_path(product));
  if (!cache) return std::nullopt;
  if (!version_newer(cache->latest, running)) return std::nullopt;
  if (cache->dismissed == cache->latest) return std::nullopt;
  return PendingUpdate{clean_update_text(cache->latest, kMaxVersionChars),
                       clean_update_text(cache->note, kMaxNoteChars)};
}

void dismiss_update(std::string_view product) {
  const std::string path = update_cache_path(product);
  const CacheLock lock(path);
  auto cache = read_cache(path);
  if (!cache) return;
  cache->dismissed = cache->latest;
  write_cache(path, *cache);
}

std::string update_notice_text(const PendingUpdate& pending) {
  // The cache is a file anyone can edit: clean again, whatever the caller passes.
  const std::string latest = clean_update_text(pending.latest, kMaxVersionChars);
  const std::string note = clean_update_text(pending.note, kMaxNoteChars);
  if (note.empty()) return fmt::format("CT KAVO {} is available. Click here to get it from My purchases.", latest);
  return fmt::format("CT KAVO {} is available: {}  \u00B7  Click here to get it from My purchases.", latest, note);
}

void open_url(const std::string& text) { (void)ctplatform::open_external(text); }

void open_update_page() {
  if (const auto page = update_page_url()) open_url(*page);
}

}  // namespace kavo::update
