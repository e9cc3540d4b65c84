// The update check's HTTPS client, over libcurl.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "kavo/update/update_check.h"

namespace kavo::update {

inline constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
inline constexpr std::string_view kUserAgent = "CT KAVO/0.57.0 (Linux)";

struct CurlOptions {
  // A certificate file trusted instead of the system's store: for the tool against a local
  // test server only; the plug-in never sets it. Verification stays on either way.
  std::string ca_file;
  // Once set, the transfer under way is cut off (checked about once a second at least).
  const std::atomic<bool>* abort = nullptr;
};

// Opens libcurl and runs curl_global_init, once per process; every fetch does it first.
void init_curl_once();

// One GET of an "https://" address (redirects only to https, at most 3), connection
// time-out 8 s, whole request 15 s; a status of 400 or more, a body over kMaxDocumentBytes
// or an abort is a failure. Anything but https makes no connection.
std::optional<std::string> curl_fetch(const std::string& url, const CurlOptions& options);
Transport curl_transport(CurlOptions options);

// One check with the configured address, this transport and the system clock (what
// `update_check(product)` does with default options).
void update_check(std::string_view product, const CurlOptions& options);

}  // namespace kavo::update
