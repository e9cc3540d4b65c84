#include "fuzz/memory_watch.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CT_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CT_FUZZ_ASAN 1
#endif

#if defined(CT_FUZZ_ASAN)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace ct_fuzz {

namespace {

// Bytes in use, and the most in use since the current input began. Other threads of the
// product (its task runner) count too: their work is part of what the input set off.
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

void note_alloc(std::size_t n) {
  const std::int64_t now =
      g_live.fetch_add(static_cast<std::int64_t>(n), std::memory_order_relaxed) + static_cast<std::int64_t>(n);
  std::int64_t peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
}

void note_free(std::size_t n) { g_live.fetch_sub(static_cast<std::int64_t>(n), std::memory_order_relaxed); }

#if defined(CT_FUZZ_ASAN)
void malloc_hook(const volatile void*, std::size_t n) { note_alloc(n); }
void free_hook(const volatile void* p) {
  // Called before the block is released, so its size is still known.
  if (p != nullptr) note_free(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}
[[maybe_unused]] const bool g_hooked = __sanitizer_install_malloc_and_free_hooks(&malloc_hook, &free_hook) != 0;
#endif

}  // namespace

bool run_within_memory(Entry entry, const std::uint8_t* data, std::size_t size, std::size_t allowance,
                       const char* target) {
  const std::int64_t base = g_live.load(std::memory_order_relaxed);
  g_peak.store(base, std::memory_order_relaxed);
  entry(data, size);
  const std::int64_t rise = g_peak.load(std::memory_order_relaxed) - base;
  const std::int64_t limit = static_cast<std::int64_t>(4 * size + allowance);
  if (rise <= limit) return true;
  std::fprintf(stderr, "%s: an input of %zu bytes took %lld bytes of heap, more than its limit of %lld\n", target, size,
               static_cast<long long>(rise), static_cast<long long>(limit));
  return false;
}

}  // namespace ct_fuzz

#if !defined(CT_FUZZ_ASAN)
// The replay program's allocation functions: the standard library's array, sized and
// non-throwing forms all come here. Over-aligned blocks bypass both ends and are not counted.
void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  ct_fuzz::note_alloc(malloc_usable_size(p));
  return p;
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  ct_fuzz::note_free(malloc_usable_size(p));
  std::free(p);
}
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }
#endif
