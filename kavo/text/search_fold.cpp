/*
 * Reduces names and queries to plain ASCII letters and digits so that they can be compared in
 * searches. A query is first cut at white space, then each piece takes the same folding as a whole
 * name.
 */
#include "kavo/text/search_fold.h"

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::text {

std::string fold_for_search(std::string_view text) {
  // Lower-casing first means the switch needs only the small letters: "Ø" arrives there as "ø".
  const std::string lower = lower_case(text);
  std::string out;
  out.reserve(lower.size());
  const auto* s = reinterpret_cast<const std::uint8_t*>(lower.data());
  const auto n = static_cast<std::int32_t>(lower.size());
  std::int32_t i = 0;
  while (i < n) {
    UChar32 c = 0;
    // Ill-formed bytes give a negative c, which matches no case and fails the ASCII test below.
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
    // Letters outside the switch are dropped, not replaced: "Señor" gives "seor".
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(static_cast<char>(c));
  }
  return out;
}

std::vector<std::string> search_words(std::string_view query) {
  std::vector<std::string> out;
  const auto* s = reinterpret_cast<const std::uint8_t*>(query.data());
  const auto n = static_cast<std::int32_t>(query.size());
  std::int32_t i = 0;
  std::int32_t start = 0;
  // Folds the piece from start up to end. Neighbouring blanks give an empty range, which is
  // skipped.
  const auto take = [&](std::int32_t end) {
    if (end <= start) return;
    std::string w =
        fold_for_search(query.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    if (!w.empty()) out.push_back(std::move(w));
  };
  while (i < n) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(s, i, n, c);
    if (c >= 0 && is_white_space(static_cast<char32_t>(c))) {
      take(at);
      // Continues after the whole blank, which may take several bytes. In "AB-12 cx" the blank at
      // 5 ends the first piece and the next starts at 6.
      start = i;
    }
  }
  take(n);
  return out;
}

}  // namespace kavo::text
