/*
 * Pins how a typed request is lowered, reduced to words, searched for phrases and cut into
 * clauses. The tests climb in that order, because a phrase can match only on the word form's
 * blanks and a clause is built from lowered text. Most are tables of input and expected output,
 * and no test shares state with another.
 */
#include "kavo/analysis/assistant/request_text.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kavo::assistant {
namespace {

using Clauses = std::vector<std::string>;

TEST(RequestText, LoweringIsFullUnicodeAndTrimsUnicodeSpace) {
  EXPECT_EQ(lower_trimmed("\u3000 ÜBER Reverb\u00a0\t"), "über reverb");
  // Capital sigma lowers by position: σ inside the word, ς at its end. Lowering one letter at a
  // time without its context would give "σασ".
  EXPECT_EQ(lower_trimmed("ΣΑΣ"), "σας");
  EXPECT_EQ(lower_trimmed(" \n "), "");
}

// The marks are apostrophe, hyphen and #. Other punctuation becomes a blank, runs of blanks shrink
// to one, and the result has a blank at both ends, so even empty text gives " ".
TEST(RequestText, WordFormKeepsLettersDigitsAndThreeMarks) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"", " "},
      {"delay 1/8 dotted", " delay 1 8 dotted "},
      {"  what's   the de-esser?!", " what's the de-esser "},
      {"key of f#, please", " key of f# please "},
      {"über-warm½ ٣", " über-warm½ ٣ "},  // Unicode letters and numbers stay
      {"a\xff\xfe b", " a b "},            // ill-formed bytes are blanks
      {"tab\tand\nnewline", " tab and newline "},
  };
  for (const auto& c : cases) EXPECT_EQ(word_form(c.in), c.out) << c.in;
}

// Hits need whole words on both sides. The hyphen stays in the word form, so "de" is no word of
// "de-esser". An empty phrase never hits, not even in empty text.
TEST(RequestText, WholePhraseTest) {
  struct Case {
    std::string_view text;
    std::string_view phrase;
    bool hit;
  };
  const Case cases[] = {
      {"turn off the reverb", "reverb", true},
      {"turn off the reverb", "the reverb", true},
      {"reverbs", "reverb", false},
      {"prereverb", "reverb", false},
      {"reverb!", "reverb", true},
      {"what's wrong", "what's wrong", true},
      {"de-esser", "de", false},
      {"delay 1/8 dotted", "1/8 dotted", false},  // the slash is a blank in the word form
      {"delay 1/8 dotted", "8 dotted", true},
      {"reverb", "", false},
      {"", "", false},
      {"über warm", "über", true},
  };
  for (const auto& c : cases) EXPECT_EQ(has_phrase(c.text, c.phrase), c.hit) << c.text << " / " << c.phrase;
}

TEST(RequestText, MatchesAnyPhraseAlsoTakesTheWholeText) {
  constexpr std::string_view phrases[] = {"1/8 dotted", "apply"};
  EXPECT_TRUE(matches_any_phrase("1/8 dotted", phrases));  // equal, though the phrase test cannot match it
  EXPECT_FALSE(matches_any_phrase("delay 1/8 dotted", phrases));
  EXPECT_TRUE(matches_any_phrase("please apply.", phrases));
  EXPECT_FALSE(matches_any_phrase("applying", phrases));
}

TEST(RequestText, TextAfterPrefix) {
  EXPECT_EQ(text_after_prefix("explain compression", "explain "), "compression");
  EXPECT_EQ(text_after_prefix("please explain the gate", "explain "), "the gate");
  EXPECT_EQ(text_after_prefix("explain x explain y", "explain "), "x explain y");  // the first occurrence
  // Without its final blank the prefix is not found, which gives none; the next line finds it with
  // nothing behind it, which gives an empty text instead.
  EXPECT_EQ(text_after_prefix("what is", "what is "), std::nullopt);
  EXPECT_EQ(text_after_prefix("what is ", "what is "), "");
}

TEST(RequestText, ClausesAreCutAtTheSeparatorsInOrder) {
  struct Case {
    std::string_view request;
    Clauses clauses;
  };
  // Clauses come out lowered, without outer punctuation, and empty ones are dropped, so text made
  // of separators alone gives an empty list.
  const Case cases[] = {
      {"brighter, and then add reverb & more air", {"brighter", "add reverb", "more air"}},
      {"rock and roll", {"rock", "roll"}},
      {"Undo!", {"undo"}},
      {" , ; ", {}},
      {"", {}},
      {"...!?", {}},
      {"darker then wider also louder plus drier; warmer", {"darker", "wider", "louder", "drier", "warmer"}},
      {"Turn OFF the reverb, threshold -20", {"turn off the reverb", "threshold -20"}},
      {"?why is it muddy?!. and more air...", {"why is it muddy", "more air"}},
      {"1/8 dotted | slap", {"1/8 dotted", "slap"}},
      {"brand new", {"brand new"}},                                          // "and" inside a word is no separator
      {"\u00a0reverb\u3000and\u00a0delay", {"reverb\u3000and\u00a0delay"}},  // separators hold ASCII blanks only
  };
  for (const auto& c : cases) EXPECT_EQ(split_request_clauses(c.request), c.clauses) << c.request;
}

// The longer " and then " must come before " and ", or a cut at the shorter one would leave "then"
// at the head of the next clause.
TEST(RequestText, SeparatorTableKeepsItsOrder) {
  // Stops the test here if the table shrinks, since index 8 below would then be out of range.
  ASSERT_EQ(std::size(kClauseSeparators), 9u);
  EXPECT_EQ(kClauseSeparators[0], " and then ");
  EXPECT_EQ(kClauseSeparators[5], ", and ");
  EXPECT_EQ(kClauseSeparators[8], " and ");
}

}  // namespace
}  // namespace kavo::assistant
