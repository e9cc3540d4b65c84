// The daily update check, the notice it leads to, and hiding that notice.
//
// At most once a day one GET fetches the maker's version document; what it names is kept in
// the update cache (update_cache.h). The editor reads the cache when it opens. Every failure
// is silent: a failed check writes nothing and is tried again at the next start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::update {

inline constexpr std::string_view kProduct = "ctkavo";
inline constexpr std::string_view kRunningVersion = "0.57.0";
inline constexpr std::string_view kDefaultUpdateUrl = "https://www.corvanetiderecords.com/ctkavo/version.json";
inline constexpr std::string_view kDefaultUpdatePageUrl = "https://www.corvanetiderecords.com/account/purchases";

// Fetches one address: the body, or none on any failure (no connection, time-out, TLS,
// a status of 400 or more, a body over the cap).
using Transport = std::function<std::optional<std::string>(const std::string& url)>;
// Whole seconds since 1970-01-01 00:00 UTC; negative before it.
using Clock = std::function<std::int64_t()>;
std::int64_t system_seconds();

// Where the version document is fetched from: CTKAVO_UPDATE_URL when set (set but empty
// turns the check off), else "update_url" of settings.json, else the default. Only an
// address starting "https://" is used; anything else gives none, and nothing is fetched.
std::optional<std::string> update_url();
// The download page: "update_page_url" of settings.json, else the default; none when the
// address does not start "https://".
std::optional<std::string> update_page_url();

// One check against `url` (which must start "https://") for the cache at `cache_path`.
void update_check(std::string_view product, const std::string& cache_path, const std::string& url,
                  const Transport& fetch, const Clock& clock);
// One check with the configured address, the libcurl transport and the system clock.
void update_check(std::string_view product);

struct PendingUpdate {
  std::string latest;
  std::string note;
  bool operator==(const PendingUpdate&) const = default;
};
// The newest version and its note when the cache names one newer than `running` that the
// user has not hidden; the texts come back cleaned.
std::optional<PendingUpdate> pending_update(std::string_view product, std::string_view running);
// Hides the notice for the version the cache names; an unreadable cache is left alone.
void dismiss_update(std::string_view product);

// The status line's text for a notice (made from cleaned texts, drawn as plain text) and
// the label of its button.
std::string update_notice_text(const PendingUpdate& pending);
inline constexpr std::string_view kHideLabel = "HIDE";

// Opens a web address or a file with the desktop's handler; does not wait; a failure to
// start is ignored.
void open_url(const std::string& text);
// What a click on the notice does: opens the configured download page, never a text from
// the network.
void open_update_page();

}  // namespace kavo::update
