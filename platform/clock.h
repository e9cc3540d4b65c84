// Monotonic time for timeouts, idle clocks and log stamps.
#pragma once

#include <chrono>
#include <cstdint>

namespace ctplatform {

using MonoClock = std::chrono::steady_clock;

inline MonoClock::time_point now() { return MonoClock::now(); }

// Nanoseconds on the monotonic clock since an arbitrary fixed start.
inline std::uint64_t monotonic_ns() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(MonoClock::now().time_since_epoch()).count());
}

inline double seconds_since(MonoClock::time_point t) {
  return std::chrono::duration<double>(MonoClock::now() - t).count();
}

}  // namespace ctplatform
