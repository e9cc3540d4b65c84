// Unicode character classes for code that reads typed text word by word, so every parser
// agrees on what a blank and what a word character is.
#pragma once

#include <string_view>
#include <vector>

namespace kavo::text {

// White space in the Unicode sense (U+0020, tab, no-break space, U+3000 ...).
bool is_white_space(char32_t c);

// Unicode alphabetic or numeric (general category Nd, Nl or No): "é", "ß", "٣" and "½"
// are word characters, "-" and "'" are not.
bool is_letter_or_digit(char32_t c);

// The text without Unicode white space at either end. Ill-formed bytes are not white
// space and stay.
std::string_view trim_white_space(std::string_view text);

// The pieces between runs of Unicode white space, in order; none for a blank text.
std::vector<std::string_view> white_space_tokens(std::string_view text);

}  // namespace kavo::text
