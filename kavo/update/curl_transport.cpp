/*
 * Fetches a small document over HTTPS with a libcurl that is opened at run time. The library's
 * functions are looked up once and kept in a shared table, and global setup runs once before the
 * first handle is made. Each fetch then uses its own handle, with callbacks that collect the body,
 * limit its size and watch an abort flag. Failures of any kind come back as an empty optional,
 * without a reason.
 */
#include "kavo/update/curl_transport.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <dlfcn.h>

namespace kavo::update {

namespace {

struct Transfer {
  std::string body;
  const std::atomic<bool>* abort = nullptr;
};

// Called once per piece of the body. Counting the bytes as they arrive keeps the limit even when
// the server announces no length.
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Returning less than was given makes libcurl stop with a write error.
  if (t->body.size() + n > kMaxDocumentBytes) return 0;
  t->body.append(data, n);
  return n;
}

// A nonzero return makes libcurl abandon the transfer, and curl_fetch then returns nothing.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<const Transfer*>(user);
  return t->abort != nullptr && t->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

// libcurl and the thirty libraries behind it are opened on the first check rather than when
// the plug-in is loaded: most instances (every render, every host scan) never make one. It stays
// loaded for the life of the process, so a resolver thread can never outlive its code.
struct CurlApi {
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  bool usable = false;
};

// F is taken from the table's member, so the looked-up address is cast to exactly that function's
// type.
template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(dlsym(lib, name));
  return fn != nullptr;
}

const CurlApi& curl_api() {
  // Runs once, also with several threads. A failed open or lookup is kept, so later fetches give
  // up without trying again.
  static const CurlApi api = [] {
    CurlApi a;
    // RTLD_LOCAL keeps libcurl's symbols from being used to resolve those of libraries loaded
    // later in the host process.
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (lib == nullptr) return a;
    // The chain stops at the first missing name and leaves the later pointers null, so `usable`
    // must be checked before calling through the table.
    a.usable = bind(lib, "curl_global_init", a.global_init) && bind(lib, "curl_easy_init", a.easy_init) &&
               bind(lib, "curl_easy_setopt", a.easy_setopt) && bind(lib, "curl_easy_perform", a.easy_perform) &&
               bind(lib, "curl_easy_cleanup", a.easy_cleanup);
    return a;
  }();
  return api;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_api().easy_cleanup(c); }
};

}  // namespace

void init_curl_once() {
  static std::once_flag once;
  // Global setup has to come before the first easy handle, and call_once makes threads that arrive
  // together wait for it.
  std::call_once(once, [] {
    if (curl_api().usable) curl_api().global_init(CURL_GLOBAL_DEFAULT);
  });
}

std::optional<std::string> curl_fetch(const std::string& url, const CurlOptions& options) {
  if (!url.starts_with("https://")) return std::nullopt;
  init_curl_once();
  const CurlApi& api = curl_api();
  if (!api.usable) return std::nullopt;
  const std::unique_ptr<CURL, EasyDeleter> easy(api.easy_init());
  if (!easy) return std::nullopt;
  CURL* c = easy.get();
  Transfer t;
  t.abort = options.abort;
  // The options below allow 8 seconds to connect and 15 for the whole transfer, redirects
  // included. NOSIGNAL matters because the process belongs to the host: libcurl must not use
  // signals for its timeouts there.
  const std::string agent(kUserAgent);
  // Never CURLOPT_QUICK_EXIT: it would leave the resolver's thread running after the plug-in
  // is unloaded.
  bool ok = api.easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 8L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_TIMEOUT, 15L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_MAXREDIRS, 3L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxDocumentBytes)) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_WRITEFUNCTION, &on_body) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &on_progress) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_XFERINFODATA, &t) == CURLE_OK &&
            api.easy_setopt(c, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
  // Without a CA file, libcurl's default certificates apply. If any option is refused, nothing is
  // sent, so a transfer never runs with only part of its limits.
  if (ok && !options.ca_file.empty()) ok = api.easy_setopt(c, CURLOPT_CAINFO, options.ca_file.c_str()) == CURLE_OK;
  if (!ok) return std::nullopt;
  // FAILONERROR turns HTTP statuses of 400 and above into errors here, so an error page is not
  // returned as the document.
  if (api.easy_perform(c) != CURLE_OK) return std::nullopt;
  return std::move(t.body);
}

Transport curl_transport(CurlOptions options) {
  // The function owns its copy of the options, but `abort` inside is a plain pointer: the flag
  // must outlive the function and its copies.
  return [options = std::move(options)](const std::string& url) { return curl_fetch(url, options); };
}

}  // namespace kavo::update
