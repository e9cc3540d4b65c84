// Text the plug-in hands over in its own structures, copied without trusting it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace clihost {

// Copies a fixed-size, possibly unterminated char array from the plug-in.
template <std::size_t N>
std::string fixed_text(const char (&chars)[N]) {
  const auto* end = static_cast<const char*>(std::memchr(chars, 0, N));
  return std::string(chars, end ? static_cast<std::size_t>(end - chars) : N);
}

inline std::string safe_text(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace clihost
