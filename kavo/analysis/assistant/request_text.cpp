/*
 * Turns typed text into forms that plain byte comparison can search. Phrase tests run on a word
 * form with a blank at each word boundary, so a whole phrase is told by the bytes on either side
 * of a hit. Requests are cut by rewriting each separator to a bar and splitting at the bars. The
 * matching functions do not change case, so their callers lower the text first.
 */
#include "kavo/analysis/assistant/request_text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::assistant {

std::string lower_trimmed(std::string_view text) {
  // Trimmed before and after: lowering keeps white space, but an untrimmed text costs
  // nothing to map and the second trim is the one that counts.
  return std::string(text::trim_white_space(text::lower_case(text::trim_white_space(text))));
}

std::string word_form(std::string_view text) {
  std::string out = " ";
  out.reserve(text.size() + 2);
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  // U8_NEXT indexes with 32-bit integers, so the length is capped and text past the cap is left
  // out.
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t i = 0;
  while (i < n) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(s, i, n, c);
    const bool keep =
        c == '#' || c == '\'' || c == '-' || (c >= 0 && text::is_letter_or_digit(static_cast<char32_t>(c)));
    if (keep) {
      out.append(text.data() + start, static_cast<std::size_t>(i - start));
    } else if (out.back() != ' ') {
      out.push_back(' ');
    }
  }
  if (out.back() != ' ') out.push_back(' ');
  return out;
}

// Starting at 1 leaves a byte before each hit to test. In " go back ", "back" is found at 4 with
// blanks at 3 and 8, so it counts; "bac" fails on the "k" at 7.
bool WordForm::has(std::string_view phrase) const {
  // Searched as " " + phrase + " " without building that text.
  for (std::size_t at = form_.find(phrase, 1); at != std::string::npos; at = form_.find(phrase, at + 1)) {
    const std::size_t end = at + phrase.size();
    if (form_[at - 1] == ' ' && end < form_.size() && form_[end] == ' ') return true;
  }
  return false;
}

bool has_phrase(std::string_view text, std::string_view phrase) { return WordForm(text).has(phrase); }

bool matches_any_phrase(std::string_view text, std::span<const std::string_view> phrases) {
  const WordForm words(text);
  return std::any_of(phrases.begin(), phrases.end(), [&](std::string_view p) { return text == p || words.has(p); });
}

std::optional<std::string_view> text_after_prefix(std::string_view text, std::string_view prefix) {
  const std::size_t at = text.starts_with(prefix) ? 0 : text.find(prefix);
  if (at == std::string_view::npos) return std::nullopt;
  return text.substr(at + prefix.size());
}

bool contains_any(std::string_view text, std::span<const std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return contains(text, p); });
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at the same place forever.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  // Resumes behind the match in the source, so an inserted `to` is never searched.
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, pos)) {
    out.append(text.substr(pos, at - pos));
    out.append(to);
    pos = at + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<std::string> split_request_clauses(std::string_view request) {
  // The added blanks let a separator match at either end, as in "then louder".
  std::string t = " " + text::lower_case(request) + " ";
  // " and then " must go before " then ", or its "and" would stay behind. "louder, and then
  // brighter" becomes "louder, | brighter", then "louder | | brighter", and the empty middle piece
  // is dropped below.
  for (const auto separator : kClauseSeparators) t = replace_all(t, separator, " | ");
  std::vector<std::string> clauses;
  std::string_view rest = t;
  while (true) {
    const std::size_t bar = rest.find('|');
    std::string_view piece = text::trim_white_space(rest.substr(0, bar));
    const auto first = piece.find_first_not_of(".!?");
    piece = first == std::string_view::npos ? std::string_view{} : piece.substr(first);
    // For an empty piece find_last_not_of gives npos, and npos + 1 wraps to 0, which keeps it
    // empty.
    piece = piece.substr(0, piece.find_last_not_of(".!?") + 1);
    // Stripping can bare a blank, as in "louder !".
    piece = text::trim_white_space(piece);
    if (!piece.empty()) clauses.emplace_back(piece);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return clauses;
}

}  // namespace kavo::assistant
