#pragma once
// Storage for large sample buffers that start silent.  The memory comes from
// calloc, whose fresh pages read as zero without having been written, and
// building the buffer writes nothing more: a long delay line that is never
// used costs address space, not memory or time.
//
// Buffers of four pages and more are mapped straight from the system: calloc
// clears most chunks below its mapping threshold with a memset, touching
// every page of every ring at once, used or not.
//
// Only a freshly built buffer is known to be zero: grow one by building a new
// one (or with assign), never with resize, which would hand back old values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace kavo::dsp {

template <class T>
struct ZeroedAllocator {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
  using value_type = T;

  ZeroedAllocator() noexcept = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) noexcept {}

  static constexpr std::size_t kMapFrom = 16 * 1024;  // bytes

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    if (n * sizeof(T) >= kMapFrom) {
      void* p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
    void* p = std::calloc(n == 0 ? 1 : n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= kMapFrom)
      ::munmap(p, n * sizeof(T));
    else
      std::free(p);
  }

  // An element built without a value keeps calloc's zero.
  template <class U>
  void construct(U* /*p*/) noexcept {}
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }

  friend bool operator==(const ZeroedAllocator& /*a*/, const ZeroedAllocator& /*b*/) noexcept { return true; }
};

template <class T>
using ZeroedVector = std::vector<T, ZeroedAllocator<T>>;

// One large object of plain data that starts as all zero bytes, from the same storage: building
// it writes nothing, so pages a render never reaches are never touched, nor cleared twice.
template <class T>
struct ZeroedDelete {
  void operator()(T* p) const noexcept {
    ZeroedAllocator<std::byte>().deallocate(reinterpret_cast<std::byte*>(p), sizeof(T));
  }
};
template <class T>
using ZeroedPtr = std::unique_ptr<T, ZeroedDelete<T>>;

template <class T>
ZeroedPtr<T> make_zeroed() {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(alignof(T) <= alignof(std::max_align_t));
  std::byte* p = ZeroedAllocator<std::byte>().allocate(sizeof(T));
  return ZeroedPtr<T>(::new (static_cast<void*>(p)) T);
}

}  // namespace kavo::dsp
