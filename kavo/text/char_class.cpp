/*
 * Classifies Unicode characters through ICU and cuts UTF-8 text at white space. The cutting
 * functions decode one character at a time and return views into the caller's text, so that text
 * must outlive the results.
 */
#include "kavo/text/char_class.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kavo::text {

// The range check comes before the cast, as larger values could turn negative in ICU's signed
// type.
bool is_white_space(char32_t c) { return c <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

bool is_letter_or_digit(char32_t c) {
  if (c > 0x10FFFF) return false;
  const auto u = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(u, UCHAR_ALPHABETIC)) return true;
  const auto category = u_charType(u);
  // The alphabetic property does not cover digits or signs such as "½", so the number categories
  // are tested separately.
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

std::string_view trim_white_space(std::string_view text) {
  // Texts beyond 2 GiB are read only in their first 2 GiB; no typed text comes near.
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  // Begin stays -1 until the first character that is not white space, and end follows the latest
  // one. For " a b " they finish at 1 and 4, which keeps the inner blank.
  std::int32_t begin = -1;
  std::int32_t end = 0;
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(s, i, n, c);
    if (c >= 0 && u_isUWhiteSpace(c)) continue;
    if (begin < 0) begin = at;
    end = i;
  }
  if (begin < 0) return text.substr(0, 0);
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::vector<std::string_view> white_space_tokens(std::string_view s) {
  std::vector<std::string_view> out;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(s.size(), INT32_MAX));
  // The start of the open piece, or -1 between pieces. In "ab  c" the first blank closes "ab", the
  // second finds nothing open, and "c" opens at 4.
  std::int32_t start = -1;
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(p, i, n, c);
    const bool space = c >= 0 && is_white_space(static_cast<char32_t>(c));
    if (space && start >= 0) {
      out.push_back(s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
      start = -1;
    } else if (!space && start < 0) {
      start = at;
    }
  }
  // The last piece has no blank after it to close it.
  if (start >= 0) out.push_back(s.substr(static_cast<std::size_t>(start)));
  return out;
}

}  // namespace kavo::text
