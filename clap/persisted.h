// Persisted fields: named cells of plug-in state that travel with the host project but are
// not host parameters. Each cell holds its value (JSON text for PersistedField) behind its
// own reader-writer lock.
//
//   read()/write()       block until the lock is free (main thread, editor)
//   try_read/try_write   fail at once when the cell is busy (the audio side uses these)
//   edit(f)              runs f on the value under the exclusive lock
//   visit/try_visit(f)   run f on the value in place under the shared lock (no copy, so no
//                        allocation: the audio side reads vectors this way); a poisoned
//                        cell is skipped
//   try_visit_yielding   as try_visit, but also gives way while a writer waits for the
//                        lock, so a reader that comes back every block cannot keep the
//                        editor's write out
// If an edit function throws, the cell is marked poisoned: the value it left stays readable,
// poisoned() reports it, and clear_poison() accepts the value again.
//
// A cell may have one listener, set before the cell is shared. write, edit and clear_poison
// call it with the new value and the poisoned flag while they still hold the exclusive
// lock, so listeners see the changes in the order they were made. The audio side's try_
// writes do not call it: a listener may allocate.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

namespace ctclap {

template <class T>
class LockedCell {
 public:
  explicit LockedCell(T initial = T{}) : value_(std::move(initial)) {}
  LockedCell(const LockedCell&) = delete;
  LockedCell& operator=(const LockedCell&) = delete;

  T read() const {
    std::shared_lock lock(mutex_);
    return value_;
  }
  std::optional<T> try_read() const {
    std::shared_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return std::nullopt;
    return value_;
  }
  // Calls f(const T&) under the shared lock and returns its result.
  template <class F>
  auto with_read(F&& f) const {
    std::shared_lock lock(mutex_);
    return std::forward<F>(f)(static_cast<const T&>(value_));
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
  // As try_visit, and false while a writer is waiting for the lock.
  template <class F>
  bool try_visit_yielding(F&& f) const {
    if (writers_waiting_.load(std::memory_order_acquire) != 0) return false;
    return try_visit(std::forward<F>(f));
  }
  void write(T v) {
    auto lock = exclusive();
    value_ = std::move(v);
    notify();
  }
  bool try_write(T v) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    value_ = std::move(v);
    return true;
  }
  // f(T&) under the exclusive lock; false when f threw (the cell is then poisoned).
  template <class F>
  bool edit(F&& f) {
    auto lock = exclusive();
    const bool ok = run_edit(std::forward<F>(f));
    notify();
    return ok;
  }
  // As edit, but gives up at once when the cell is busy.
  template <class F>
  bool try_edit(F&& f) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    return run_edit(std::forward<F>(f));
  }
  bool poisoned() const { return poisoned_.load(std::memory_order_acquire); }
  void clear_poison() {
    auto lock = exclusive();
    poisoned_.store(false, std::memory_order_release);
    notify();
  }
  using Listener = std::function<void(const T& value, bool poisoned)>;
  // Called at once with the current value, then after every change (see above).
  void set_listener(Listener l) {
    auto lock = exclusive();
    listener_ = std::move(l);
    notify();
  }

 private:
  // The exclusive lock, waiting for it; yielding readers see the wait.
  std::unique_lock<std::shared_mutex> exclusive() {
    writers_waiting_.fetch_add(1, std::memory_order_acq_rel);
    std::unique_lock lock(mutex_);
    writers_waiting_.fetch_sub(1, std::memory_order_acq_rel);
    return lock;
  }
  void notify() {
    if (listener_) listener_(value_, poisoned());
  }
  template <class F>
  bool run_edit(F&& f) {
    try {
      std::forward<F>(f)(value_);
      return true;
    } catch (...) {
      poisoned_.store(true, std::memory_order_release);
      return false;
    }
  }
  mutable std::shared_mutex mutex_;
  T value_;
  std::atomic<bool> poisoned_{false};
  std::atomic<std::uint32_t> writers_waiting_{0};
  Listener listener_;
};

// A named cell holding the JSON text of one persisted field.
class PersistedField : public LockedCell<std::string> {
 public:
  PersistedField(std::string key, std::string json_default)
      : LockedCell<std::string>(std::move(json_default)), key_(std::move(key)) {}
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace ctclap
