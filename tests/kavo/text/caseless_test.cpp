/*
 * Checks case mapping, caseless ordering and search folding on UTF-8 text. Most tests walk a table
 * whose rows pair an input with the exact bytes expected back, so a mapping that changes a
 * string's length is caught as well as a wrong letter. The ordering tests rest on the same
 * lower-casing: both orders compare lower-cased text, and they part only over what happens when
 * that ends in a tie.
 */
#include "kavo/text/caseless.h"
#include "kavo/text/search_fold.h"

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::text {
namespace {

TEST(LowerCase, FullUnicodeMappingInTheRootLocale) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"", ""},
      {"Hello, World 123 !~", "hello, world 123 !~"},
      {"ΣΑΣ", "σας"},            // final sigma
      {"ΣΑΣ ΟΔΟΣ", "σας οδος"},  // at each word's end
      {"İ", "i\xcc\x87"},        // one letter to two code points, two bytes to three
      {"İSTANBUL", "i\xcc\x87stanbul"},
      {"IKI", "iki"},  // no Turkish dotless i in the root locale
      {"ÄÖÜ ÉCLAIR", "äöü éclair"},
      {"ǅ", "ǆ"},  // title-case digraph
      {"ẞ", "ß"},
      {"日本語", "日本語"},
  };
  for (const auto& c : cases) EXPECT_EQ(lower_case(c.in), c.out) << c.in;
}

TEST(LowerCase, IllFormedBytesPassThrough) {
  // The rows own their strings: the input with a zero byte inside is built as a temporary of
  // explicit length 3, and a view of it would dangle before the loop runs.
  struct Case {
    std::string in;
    std::string out;
  };
  // The literal is split after \xff because B is also a hex digit and would be read as part of the
  // escape.
  const Case cases[] = {
      {"A\xff"
       "B",
       "a\xff"
       "b"},
      {"Ab\xc3", "ab\xc3"},                // cut off inside a sequence
      {"\xc3\x28Z", "\xc3\x28z"},          // lead byte without its continuation
      {"\xed\xa0\x80X", "\xed\xa0\x80x"},  // an encoded surrogate
      {std::string("N\0L", 3), std::string("n\0l", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(lower_case(c.in), c.out);
}

TEST(UpperCase, FullUnicodeMappingOfWholeNames) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"", ""},
      {"Open Space", "OPEN SPACE"},
      {"Rise & Fall", "RISE & FALL"},
      {"1/2 Bar", "1/2 BAR"},
      {"straße", "STRASSE"},  // one letter to two
      {"éclair", "ÉCLAIR"},
      {"A\xff", "A\xff"},  // ill-formed bytes pass through
  };
  for (const auto& c : cases) EXPECT_EQ(upper_case(c.in), c.out) << c.in;
}

TEST(CapitalizeFirst, OnlyTheFirstCharacterTakesItsFullUpperCase) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The first character takes its upper case, not its title case: ß gives SS rather than Ss, and ǆ
  // gives Ǆ rather than ǅ.
  const Case cases[] = {
      {"", ""},
      {"ßa", "SSa"},  // one character becomes two
      {"éclair éclair", "Éclair éclair"},
      {"ǆemal", "Ǆemal"},
      {"already Up", "Already Up"},
      {"1st", "1st"},
      {"\xff"
       "abc",
       "\xff"
       "abc"},  // ill-formed first byte: unchanged
  };
  for (const auto& c : cases) EXPECT_EQ(capitalize_first(c.in), c.out) << c.in;
}

TEST(CaselessOrder, LowerCasedFirstThenOwnBytes) {
  std::vector<std::string_view> names = {"bravo", "Alpha", "alpha"};
  // Alpha and alpha tie in lower case, so their own bytes decide: A (0x41) comes before a (0x61).
  // Without that step the result would hang on the sort, which is not stable.
  std::ranges::sort(names, [](auto a, auto b) { return caseless_order(a, b) < 0; });
  const std::vector<std::string_view> want = {"Alpha", "alpha", "bravo"};
  EXPECT_EQ(names, want);

  EXPECT_EQ(caseless_order("same", "same"), std::strong_ordering::equal);
  EXPECT_EQ(caseless_order("ab", "ABC"), std::strong_ordering::less);  // a proper prefix first
  // The order goes by bytes, not by alphabet: z is 0x7a and é begins with 0xc3.
  EXPECT_EQ(caseless_order("Zebra", "éclair"), std::strong_ordering::less);
  EXPECT_EQ(caseless_order("ÉCLAIR", "eclair"), std::strong_ordering::greater);
}

TEST(NameOrder, EqualAfterLowerCasingIsATie) {
  EXPECT_EQ(name_order("Abc", "ABC"), std::weak_ordering::equivalent);
  EXPECT_EQ(name_order("σας", "ΣΑΣ"), std::weak_ordering::equivalent);
  EXPECT_TRUE(name_less("808 Bass", "Ab"));
  EXPECT_TRUE(name_less("Ab", "abc"));
  EXPECT_FALSE(name_less("abc", "Ab"));
}

}  // namespace
}  // namespace kavo::text

TEST(FoldForSearch, LettersDigitsAndTheListedAccents) {
  struct Case {
    const char* in;
    const char* out;
  };
  // An accented letter off the list vanishes whole instead of losing its accent: À, Ç and ñ leave
  // nothing, while è, Ø and Ü leave e, o and u.
  for (const Case c : {Case{"Audio-Technica", "audiotechnica"}, Case{"C 414 LTD", "c414ltd"}, Case{"RØDE", "rode"},
                       Case{"Sennheiser e 935", "sennheisere935"}, Case{"Beyèr Éë óÖø Ü", "beyereeooou"},
                       Case{"ÀÇ ñ", ""}, Case{"", ""}, Case{"bad \xff byte", "badbyte"}, Case{"İ", "i"}})
    EXPECT_EQ(kavo::text::fold_for_search(c.in), c.out) << c.in;
}
