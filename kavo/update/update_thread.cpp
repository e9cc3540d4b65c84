#include "kavo/update/update_thread.h"

#include <string>

#include "kavo/update/curl_transport.h"
#include "kavo/update/update_cache.h"
#include "kavo/update/update_check.h"

namespace kavo::update {

UpdateThreadOwner::~UpdateThreadOwner() { stop(); }

bool UpdateThreadOwner::start_once(const std::function<Job()>& prepare) {
  if (claimed_.exchange(true, std::memory_order_acq_rel)) return false;
  Job job = prepare();
  if (!job) return false;
  std::lock_guard lock(mutex_);
  if (abort_.load(std::memory_order_relaxed)) return false;
  if (!thread_.start("kavo-update", 0, [this, job = std::move(job)] { job(abort_); })) return false;
  started_.store(true, std::memory_order_release);
  return true;
}

void UpdateThreadOwner::stop() {
  abort_.store(true, std::memory_order_relaxed);
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) thread_.join();
}

namespace {

UpdateThreadOwner& owner() {
  static UpdateThreadOwner o;
  return o;
}

}  // namespace

void start_update_check() {
  owner().start_once([]() -> UpdateThreadOwner::Job {
    auto url = update_url();
    if (!url) return {};
    // Everything read from the environment and settings is read here, on the host's thread.
    // libcurl is opened by the check itself, only when the cache says a fetch is due: the host
    // does not wait for it while activating.
    return [url = std::move(*url), path = update_cache_path(kProduct)](const std::atomic<bool>& abort) {
      CurlOptions options;
      options.abort = &abort;
      update_check(kProduct, path, url, curl_transport(options), &system_seconds);
    };
  });
}

void stop_update_check() { owner().stop(); }

bool update_check_started() { return owner().started(); }

}  // namespace kavo::update
