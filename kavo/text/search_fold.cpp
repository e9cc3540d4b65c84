#include "kavo/text/search_fold.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "kavo/text/caseless.h"

namespace kavo::text {

std::string fold_for_search(std::string_view text) {
  const std::string lower = lower_case(text);
  std::string out;
  out.reserve(lower.size());
  const auto* s = reinterpret_cast<const std::uint8_t*>(lower.data());
  const auto n = static_cast<std::int32_t>(lower.size());
  std::int32_t i = 0;
  while (i < n) {
    UChar32 c = 0;
    U8_NEXT(s, i, n, c);
    switch (c) {
      case 0xE8:
      case 0xE9:
      case 0xEB:
        c = 'e';
        break;  // è é ë
      case 0xF3:
      case 0xF6:
      case 0xF8:
        c = 'o';
        break;  // ó ö ø
      case 0xFC:
        c = 'u';
        break;  // ü
      default:
        break;
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(static_cast<char>(c));
  }
  return out;
}

}  // namespace kavo::text
