// The one background thread of the update check in this process, and its owner.
//
// The first plug-in initialisation in the process starts it (a flag set by an atomic
// exchange) when an https address is configured; later initialisations start nothing. The
// thread is never detached: when the host undoes its last entry init, or when the library
// is unloaded, the owner raises the abort flag (libcurl gives up within about a second) and
// joins it, so no code of ours runs after the host unloads us.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/threads.h"

namespace kavo::update {

class UpdateThreadOwner {
 public:
  UpdateThreadOwner() = default;
  ~UpdateThreadOwner();  // stop()
  UpdateThreadOwner(const UpdateThreadOwner&) = delete;
  UpdateThreadOwner& operator=(const UpdateThreadOwner&) = delete;

  // Only the first call ever runs `prepare`; when it gives a job, the job runs on the
  // thread with the abort flag. Answers whether this call started the thread.
  using Job = std::function<void(const std::atomic<bool>& abort)>;
  bool start_once(const std::function<Job()>& prepare);
  // Raises the abort flag and joins the thread, if any.
  void stop();
  // Whether a thread was started (the first call may have found no job).
  bool started() const { return started_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> claimed_{false};  // the process-wide flag
  std::atomic<bool> started_{false};
  std::atomic<bool> abort_{false};
  std::mutex mutex_;  // guards thread_
  ctplatform::NamedThread thread_;
};

// The process-wide check of CT KAVO: `initialize` calls the first, the entry's last deinit
// the second.
void start_update_check();
void stop_update_check();
// Whether a check thread was started in this process.
bool update_check_started();

}  // namespace kavo::update
