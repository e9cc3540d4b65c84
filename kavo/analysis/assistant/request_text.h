// The text functions every assistant parser shares: lowering, the whole-phrase test on
// the word form, the text after a prefix, and the cutting of a request into clauses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::assistant {

// Full Unicode lower-casing, then Unicode white space trimmed at both ends. Every parser
// starts from this form; ill-formed bytes pass through.
std::string lower_trimmed(std::string_view text);

// The word form of a text: letters and digits (Unicode), "#", "'" and "-" kept, every
// other character one blank, runs of blanks joined, one blank at each end. "Hi, you!"
// gives " Hi you ". Ill-formed bytes are blanks.
std::string word_form(std::string_view text);

// A text's word form read once and asked for many phrases.
class WordForm {
 public:
  explicit WordForm(std::string_view text) : form_(word_form(text)) {}
  // True when " " + phrase + " " stands in the word form. The phrase is taken as it is,
  // so one holding a blanked character ("1/8") never matches.
  bool has(std::string_view phrase) const;

 private:
  std::string form_;
};

// The whole-phrase test on an already lowered text.
bool has_phrase(std::string_view text, std::string_view phrase);

// The lowered text equals one of the phrases, or holds one as a whole phrase; tried in
// order.
bool matches_any_phrase(std::string_view text, std::span<const std::string_view> phrases);

// The rest after the prefix at the start, else after its first occurrence; nothing when
// the prefix does not occur.
std::optional<std::string_view> text_after_prefix(std::string_view text, std::string_view prefix);

// Plain containment: a byte substring test, no word form.
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool contains_any(std::string_view text, std::span<const std::string_view> parts);

// Every occurrence of `from` replaced by `to`, left to right, without overlaps.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The separators a request is cut at, in the order they are replaced.
inline constexpr std::string_view kClauseSeparators[] = {" and then ", " then ", " also ", " plus ", "; ",
                                                         ", and ",     ", ",     " & ",    " and "};

// The clauses of a typed request: lowered, trimmed, end punctuation (".", "!", "?")
// stripped, empty pieces dropped, in order. Empty for a request of only separators.
std::vector<std::string> split_request_clauses(std::string_view request);

}  // namespace kavo::assistant
