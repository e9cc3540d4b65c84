#pragma once
// Heap-allocation counting for tests of code that runs on the audio thread.
// A test program that links ct_alloc_counter has the global allocation functions
// replaced; only allocations made by the thread that opened a window are counted.

#include <cstddef>

namespace ct_test {

class AllocationWindow {
 public:
  AllocationWindow();
  ~AllocationWindow();
  AllocationWindow(const AllocationWindow&) = delete;
  AllocationWindow& operator=(const AllocationWindow&) = delete;

  std::size_t count() const;
};

}  // namespace ct_test
