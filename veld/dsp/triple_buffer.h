#pragma once
// Latest-value hand-over between exactly one writer thread and one reader
// thread, wait-free on both sides: the writer fills its private slot and swaps
// it with the shared middle slot; the reader swaps its slot for the middle one
// when that holds something new. A value published twice before the reader
// looks is simply replaced.

#include <array>
#include <atomic>
#include <cstdint>

namespace veld {

template <class T>
class TripleBuffer {
 public:
  // Writer side.
  T& write_slot() { return slots_[back_]; }
  void publish() {
    back_ = middle_.exchange(static_cast<std::uint8_t>(back_ | kFresh), std::memory_order_acq_rel) & kIndex;
  }

  // Reader side: true when a new value was taken into read_slot().
  bool take() {
    if ((middle_.load(std::memory_order_acquire) & kFresh) == 0) return false;
    front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
    return true;
  }
  const T& read_slot() const { return slots_[front_]; }

  // Only while neither side is running.
  void clear() {
    back_ = 0;
    middle_.store(1, std::memory_order_relaxed);
    front_ = 2;
  }

 private:
  static constexpr std::uint8_t kFresh = 4;
  static constexpr std::uint8_t kIndex = 3;
  std::array<T, 3> slots_{};
  std::uint8_t back_ = 0;
  std::atomic<std::uint8_t> middle_{1};
  std::uint8_t front_ = 2;
};

}  // namespace veld
