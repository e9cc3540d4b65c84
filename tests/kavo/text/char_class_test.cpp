/*
 * Checks how characters are classed as letters, digits or white space, and how trimming and
 * splitting of UTF-8 text follow from that, with ill-formed bytes kept as ordinary content.
 */
#include "kavo/text/char_class.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::text {
namespace {

TEST(CharClass, LettersAndDigitsInTheUnicodeSense) {
  for (const char32_t c : {U'a', U'Z', U'7', U'é', U'ß', U'σ', U'日', U'٣', U'½', U'Ⅻ'})
    EXPECT_TRUE(is_letter_or_digit(c)) << static_cast<unsigned>(c);
  // 0x110000 is one past the last Unicode code point, so the test must answer false for values
  // outside the range too.
  for (const char32_t c : {U' ', U'-', U'\'', U'#', U'/', U'_', U'\u00a0', U'\u2014', char32_t{0x110000}})
    EXPECT_FALSE(is_letter_or_digit(c)) << static_cast<unsigned>(c);
  EXPECT_TRUE(is_white_space(U'\u3000'));
  EXPECT_FALSE(is_white_space(U'x'));
}

TEST(CharClass, TrimTakesUnicodeSpaceAndKeepsIllFormedBytes) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  // The bytes e2 80 begin several Unicode spaces, U+2003 (e2 80 83) among them, so a match on the
  // lead bytes alone would wrongly trim them.
  const Case cases[] = {
      {"", ""},
      {" \t\n", ""},
      {"\u00a0\u3000 a b \u2003", "a b"},
      {"\xff a \xfe", "\xff a \xfe"},
      {" \xe2\x80", "\xe2\x80"},  // a cut-off character is no space
  };
  for (const auto& c : cases) EXPECT_EQ(trim_white_space(c.in), c.out) << c.in;
}

TEST(CharClass, TokensAreThePiecesBetweenUnicodeSpace) {
  using Tokens = std::vector<std::string_view>;
  EXPECT_EQ(white_space_tokens(""), Tokens{});
  EXPECT_EQ(white_space_tokens(" \u3000 "), Tokens{});
  // Two spaces in a row and the trailing tab yield no empty tokens.
  EXPECT_EQ(white_space_tokens("mb\u00a0upward  gain\t"), (Tokens{"mb", "upward", "gain"}));
  EXPECT_EQ(white_space_tokens("\xff a"), (Tokens{"\xff", "a"}));
}

}  // namespace
}  // namespace kavo::text
