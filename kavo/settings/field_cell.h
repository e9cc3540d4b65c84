// A persisted value under a reader-writer lock, readable from the audio thread without
// waiting: `try_visit` looks at the value in place (no copy, so no allocation) or gives up
// at once when a writer holds the lock, or when a writer failed inside the lock and left it
// poisoned.
#pragma once

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace kavo::settings {

template <class T>
class FieldCell {
 public:
  explicit FieldCell(T initial = T{}) : value_(std::move(initial)) {}
  FieldCell(const FieldCell&) = delete;
  FieldCell& operator=(const FieldCell&) = delete;

  T read() const {
    std::shared_lock lock(mutex_);
    return value_;
  }
  void write(T v) {
    std::unique_lock lock(mutex_);
    value_ = std::move(v);
  }
  // f(T&) under the exclusive lock; a throwing f poisons the cell and gives false.
  template <class F>
  bool edit(F&& f) {
    std::unique_lock lock(mutex_);
    try {
      std::forward<F>(f)(value_);
      return true;
    } catch (...) {
      poisoned_.store(true, std::memory_order_release);
      return false;
    }
  }
  // f(const T&) under the shared lock, waiting for it; false (f not called) when poisoned.
  template <class F>
  bool visit(F&& f) const {
    std::shared_lock lock(mutex_);
    if (poisoned()) return false;
    std::forward<F>(f)(static_cast<const T&>(value_));
    return true;
  }
  // As visit, but false at once when the lock is busy.
  template <class F>
  bool try_visit(F&& f) const {
    std::shared_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || poisoned()) return false;
    std::forward<F>(f)(static_cast<const T&>(value_));
    return true;
  }
  bool poisoned() const { return poisoned_.load(std::memory_order_acquire); }
  void clear_poison() { poisoned_.store(false, std::memory_order_release); }

 private:
  mutable std::shared_mutex mutex_;
  T value_;
  std::atomic<bool> poisoned_{false};
};

}  // namespace kavo::settings
