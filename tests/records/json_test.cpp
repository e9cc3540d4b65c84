/*
 * Checks the JSON text layer in both directions: the Writer's output is compared with exact
 * strings and read back, and sample texts go through tokenize, validate, parse_value and
 * lex_token. tokenize turns a text into a flat tape of tokens, in which a container's opening
 * token holds the index of its closing one. The lexer test takes that tape as its reference and
 * walks the same text beside it by offset. validate and parse_value are each held to the verdict
 * that tokenize is expected to give on a shared set of texts.
 */
#include "records/json.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "records/record.h"

namespace ct::records {
namespace {

// The Writer appends to the string it was given, so s holds the text as soon as float_ returns.
// The false asks for the compact layout.
std::string float_text(float v) {
  std::string s;
  Writer w(s, false);
  w.float_(v);
  return s;
}

TEST(FloatText, ShortestWithPointOrExponent) {
  struct Case {
    float v;
    const char* text;
  };
  // Expected texts carry only the digits needed to get the same float back: denorm_min is about
  // 1.4e-45, yet 1e-45 already rounds to it. Whole numbers keep a ".0", and NaN and both
  // infinities become null because JSON has no spelling for them.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.5f, "0.5"},
      {-45.0f, "-45.0"},
      {7000.0f, "7000.0"},
      {1e-7f, "1e-7"},
      {1e20f, "1e20"},
      {-2.5e-10f, "-2.5e-10"},
      {0.0666667f, "0.0666667"},
      {std::numeric_limits<float>::max(), "3.4028235e38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<float>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(float_text(c.v), c.text) << c.text;
}

TEST(FloatText, EveryFiniteFloatReadsBackBitIdentical) {
  // A fixed seed gives the same sequence of bit patterns on each run, so a failure can be
  // reproduced.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  int checked = 0;
  while (checked < 200000) {
    const float v = std::bit_cast<float>(bits(rng));
    // Random bits also form NaNs and infinities, which are written as null and cannot read back.
    // They are passed over before the count goes up, so the loop ends after 200000 finite values.
    if (!std::isfinite(v)) continue;
    ++checked;
    const std::string text = float_text(v);
    auto back = read_json<float>(text);
    ASSERT_TRUE(back.has_value()) << text << ": " << back.error();
    // Bits are compared because == holds 0.0 and -0.0 equal and would miss a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << text;
  }
}

TEST(StringText, EscapesOnlyQuoteBackslashAndControls) {
  std::string s;
  append_string(s, std::string("a\"b\\c/\n\t\r\b\f\x01\x1f\x7f\xc3\xa9", 16));
  EXPECT_EQ(s, "\"a\\\"b\\\\c/\\n\\t\\r\\b\\f\\u0001\\u001f\x7f\xc3\xa9\"");
  auto back = read_json<std::string>(s);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, std::string("a\"b\\c/\n\t\r\b\f\x01\x1f\x7f\xc3\xa9", 16));
}

// Gives depth opening brackets followed by as many closing ones, so 2 yields [[]]. The deepest
// accepted text is 128 levels and 129 is the first one refused.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Tokenize, AcceptsAndRefusesTexts) {
  struct Case {
    std::string text;
    bool ok;
    const char* message_part;
  };
  // An empty message_part leaves the wording open, since find of an empty string succeeds at
  // position 0 in whatever message comes back.
  const Case cases[] = {
      {" \t\r\n{\"a\" :\n[1, 2.5,\t\"x\"]} \r\n", true, ""},
      {nested_arrays(128), true, ""},
      {nested_arrays(129), false, "recursion limit"},
      {"{} x", false, "trailing characters"},
      {"[1] [2]", false, "trailing characters"},
      {"1 2", false, "trailing characters"},
      {"", false, "EOF"},
      {"   ", false, "EOF"},
      {"[1,", false, ""},
      {"{\"a\":1,}", false, ""},
      {"\f{}", false, ""},  // form feed is not JSON whitespace
      {"\"\xff\"", false, ""},
      {"nul", false, ""},
  };
  for (const auto& c : cases) {
    auto t = tokenize(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text.substr(0, 40);
    if (!c.ok && t.has_value() == false) { EXPECT_NE(t.error().find(c.message_part), std::string::npos) << t.error(); }
    // The value reader accepts and refuses exactly the same texts, with the same words.
    auto v = parse_value(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text.substr(0, 40);
    if (!c.ok && !v) { EXPECT_NE(v.error().find(c.message_part), std::string::npos) << v.error(); }
  }
}

TEST(ParseValue, BuildsTheValueAndStopsAtTheDepthLimit) {
  auto v = parse_value(R"({"b":[1,-2,2.5,{"x":[[]]}],"a":{"k":"v","k":"w"},"n":null,"t":true})");
  ASSERT_TRUE(v.has_value()) << v.error();
  // dump lists "a" before "b" because nlohmann's default object sorts its keys. The repeated "k"
  // inside "a" keeps its later value, w.
  EXPECT_EQ(v->dump(), R"({"a":{"k":"w"},"b":[1,-2,2.5,{"x":[[]]}],"n":null,"t":true})");
  // This is 2^64 - 1, which fits no signed 64-bit integer, so it must be kept as unsigned to
  // survive.
  EXPECT_EQ(parse_value("18446744073709551615")->get<std::uint64_t>(), 18446744073709551615u);

  // Hostile nesting far past the limit is refused without walking it.
  std::string deep(1000000, '[');
  deep += std::string(1000000, ']');
  const auto refused = parse_value(deep);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), "recursion limit exceeded");
  std::string objects;
  // Objects count towards the depth limit just as arrays do: 200 of them around a single 0 are too
  // many.
  for (int i = 0; i < 200; ++i) objects += "{\"k\":";
  objects += "0" + std::string(200, '}');
  EXPECT_FALSE(parse_value(objects).has_value());
}

TEST(Tokenize, KeepsDuplicateKeysAndContainerEnds) {
  auto t = tokenize(R"({"a":1,"a":[true,null]})");
  ASSERT_TRUE(t.has_value());
  const Tape& tape = *t;
  // Commas and colons get no token. The nine are: 0 the object, 1 key a, 2 the number, 3 key a, 4
  // the array, 5 true, 6 null, 7 the array's end, 8 the object's end. Both keys stay, so
  // duplicates can still be noticed by whoever walks the tape.
  ASSERT_EQ(tape.size(), 9u);
  EXPECT_EQ(tape[0].end, 8u);
  EXPECT_EQ(tape[1].text, "a");
  EXPECT_EQ(tape[3].text, "a");
  EXPECT_EQ(tape[4].kind, Tok::begin_array);
  EXPECT_EQ(tape[4].end, 7u);
}

// The readers walk a checked text token by token; what they see must be exactly what the
// tape of the same text holds.
TEST(TextLexer, GivesTheTokensOfTheTape) {
  // The number list sits on both sides of the 64-bit limits, where the choice between integer,
  // unsigned and floating tokens changes. Strings holding brackets, commas and colons check that
  // such bytes are not taken for structure.
  const char* texts[] = {
      R"({"a":1,"a":[true,null]})",
      " \t\r\n{\"a\" :\n[1, 2.5,\t\"x\"] , \"b\" : { } } \r\n",
      R"(["esc \"q\" \\ \/ \b\f\n\r\t \u0001 \u00e9 \ud83c\udfb5", "plain", "key:", ":"])",
      R"([0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808,
          -9223372036854775809, 1e5, 1E-3, -2.5e+2, 1e-400, 0.30000000000000004])",
      R"({"k":{"k":[[],[{}],[[1],[2,[3]]]]},"s":"x,y]z}"})",
      "\"only a string\"",
      "42",
  };
  for (const char* text : texts) {
    auto tape = tokenize(text);
    ASSERT_TRUE(tape.has_value()) << text;
    ASSERT_TRUE(validate(text).has_value()) << text;
    std::size_t at = 0;
    for (std::size_t i = 0; i < tape->size(); ++i) {
      const Token& want = (*tape)[i];
      Token got;
      // lex_token returns the offset just behind the token it read, and that offset is where the
      // next call starts. After an opening bracket it therefore points inside the container, which
      // is the position count_elements_at and skip_container are given.
      at = lex_token(text, at, got);
      ASSERT_EQ(got.kind, want.kind) << text << " token " << i;
      switch (want.kind) {
        case Tok::key:
        case Tok::string:
          EXPECT_EQ(got.text, want.text) << text;
          break;
        case Tok::integer:
          EXPECT_EQ(got.i, want.i) << text;
          break;
        case Tok::unsigned_:
          EXPECT_EQ(got.u, want.u) << text;
          break;
        case Tok::floating:
          EXPECT_EQ(got.text, want.text) << text;
          EXPECT_EQ(std::bit_cast<std::uint64_t>(got.d), std::bit_cast<std::uint64_t>(want.d)) << want.text;
          break;
        case Tok::boolean:
          EXPECT_EQ(got.b, want.b) << text;
          break;
        case Tok::begin_array:
          EXPECT_EQ(count_elements_at(text, at), Cursor(*tape, i).count_elements()) << text << " token " << i;
          [[fallthrough]];
        case Tok::begin_object: {
          // Skipping the container lands where the tape's matching end token was lexed.
          std::size_t end_at = at;
          Token t;
          // Lexes from the first token inside the container up to and including its end. For the
          // array at index 4 with end 7, tokens 5, 6 and 7 are read and end_at lands behind the
          // closing bracket.
          for (std::size_t k = i + 1; k <= want.end; ++k) end_at = lex_token(text, end_at, t);
          EXPECT_EQ(skip_container(text, at), end_at) << text << " token " << i;
          break;
        }
        default:
          break;
      }
    }
  }
}

TEST(Validate, RefusesWhatTokenizeRefusesWithTheSameMessage) {
  const std::string texts[] = {nested_arrays(128),
                               nested_arrays(129),
                               "{} x",
                               "",
                               "[1,",
                               "{\"a\":1,}",
                               "\"\xff\"",
                               "nul",
                               "[\"\\ud800\"]",
                               "01"};
  for (const auto& text : texts) {
    auto t = tokenize(text);
    auto v = validate(text);
    ASSERT_EQ(v.has_value(), t.has_value()) << text.substr(0, 40);
    // Errors exist only on the refused texts, so the messages are compared just there.
    if (!t) { EXPECT_EQ(v.error(), t.error()); }
  }
}

TEST(Writer, CompactAndPrettyLayouts) {
  // One call sequence serves both layouts. Inside an array element() comes before each value,
  // while inside an object key() takes that role; the Writer places commas, line breaks and
  // indents from these calls. Empty containers stay closed up as {} and [] even in the pretty
  // form.
  auto build = [](Writer& w) {
    w.begin_object();
    w.key("a");
    w.begin_array();
    w.element();
    w.unsigned_(1);
    w.element();
    w.begin_object();
    w.end_object();
    w.end_array();
    w.key("b");
    w.begin_array();
    w.end_array();
    w.key("c");
    w.string("x");
    w.end_object();
  };
  std::string compact, pretty;
  Writer wc(compact, false);
  build(wc);
  Writer wp(pretty, true);
  build(wp);
  EXPECT_EQ(compact, R"({"a":[1,{}],"b":[],"c":"x"})");
  EXPECT_EQ(pretty, "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": [],\n  \"c\": \"x\"\n}");
}

}  // namespace
}  // namespace ct::records
