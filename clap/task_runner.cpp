/*
 * Runs posted closures one at a time on a single thread: post() fills a queue that run() empties,
 * both under mutex_, while cv_ wakes the worker, idle_cv_ wakes waiters, and stopping_ is final
 * once set.
 */
#include "clap/task_runner.h"

#include "clap/logging.h"

namespace ctclap {

TaskRunner::TaskRunner(std::string thread_name) : name_(std::move(thread_name)) {}

TaskRunner::~TaskRunner() { stop(); }

bool TaskRunner::post(std::function<void()> task) {
  if (!task) return false;
  std::unique_lock lock(mutex_);
  if (stopping_) return false;
  if (!thread_.joinable()) {
    if (!thread_.start(name_, 0, [this] { run(); })) return false;
  }
  queue_.push_back(std::move(task));
  lock.unlock();
  cv_.notify_one();
  return true;
}

void TaskRunner::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    // The task has left the queue, so busy_ is what keeps wait_idle() waiting.
    busy_ = true;
    // Unlocked during the task, which may therefore call post() itself.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) { log_error("background task failed: {}", e.what()); } catch (...) {
      log_error("background task failed");
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_cv_.notify_all();
  }
  queue_.clear();
  busy_ = false;
  idle_cv_.notify_all();
}

void TaskRunner::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void TaskRunner::wait_idle() {
  std::unique_lock lock(mutex_);
  // Without a thread nothing has been queued.
  idle_cv_.wait(lock, [this] { return stopping_ || !thread_.joinable() || (queue_.empty() && !busy_); });
}

}  // namespace ctclap
