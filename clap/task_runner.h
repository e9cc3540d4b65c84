// A background worker owned by a plug-in instance: tasks posted from the main thread run
// one after the other on a named thread. The thread starts with the first task and is
// joined by stop() or the destructor, so nothing runs after the instance is gone.
#pragma once

#include "platform/threads.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace ctclap {

class TaskRunner {
 public:
  explicit TaskRunner(std::string thread_name = "ct-worker");
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Queues a task; false after stop() or when no thread could be started.
  // Not for the audio thread (it allocates and locks).
  bool post(std::function<void()> task);
  // Tasks not yet started are dropped; the running one finishes; the thread is joined.
  void stop();
  // Blocks until every queued task has run (for tests and orderly shutdown).
  void wait_idle();

 private:
  void run();
  std::string name_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::condition_variable idle_cv_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  bool busy_ = false;
  ctplatform::NamedThread thread_;
};

}  // namespace ctclap
