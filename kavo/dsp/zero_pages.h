#pragma once
// Large records that start almost all zero, built in pages of their own that
// the system hands out zeroed and that cost nothing until touched.

#include <cstddef>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace kavo::dsp {

// Passed to the constructor of an object built by make_shared_in_zero_pages:
// every byte of it reads zero before the constructor runs, so the constructor
// stores only what does not start at zero.
struct ZeroPages {
  explicit ZeroPages() = default;
};

// T built as T(ZeroPages{}, a...) in fresh zero pages, shared.
template <class T, class... A>
std::shared_ptr<T> make_shared_in_zero_pages(A&&... a) {
  static_assert(alignof(T) <= 4096);
  void* p = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  T* t = nullptr;
  try {
    t = ::new (p) T(ZeroPages{}, std::forward<A>(a)...);
  } catch (...) {
    ::munmap(p, sizeof(T));
    throw;
  }
  // Should the count block fail to allocate, the deleter still runs.
  return std::shared_ptr<T>(t, [](T* q) {
    q->~T();
    ::munmap(static_cast<void*>(q), sizeof(T));
  });
}

}  // namespace kavo::dsp
