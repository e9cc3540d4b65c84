// The JSON token layer under the record readers and writers.
//
// Text is checked once by nlohmann/json's SAX parser (the DOM would silently
// merge duplicate keys, and record readers must see them), which enforces the
// nesting limit and refuses anything after the value; readers then lex the
// checked text token by token, so reading costs no memory per token. A flat
// tape of tokens is still available for parsed values and for tests.
// `Writer` produces the two stored layouts: compact (no whitespace) and
// pretty (two-space indent, one member or element per line).
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ct::records {

// Deepest nesting of arrays and objects a stored text may hold.
inline constexpr int kMaxDepth = 128;

enum class Tok : std::uint8_t {
  begin_object,
  end_object,
  begin_array,
  end_array,
  key,
  string,
  integer,    // negative whole number without fraction or exponent
  unsigned_,  // non-negative whole number without fraction or exponent
  floating,   // any number with a fraction or an exponent
  boolean,
  null,
};

struct Token {
  Tok kind = Tok::null;
  bool b = false;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0.0;
  std::size_t end = 0;  // begin_object / begin_array: index of the matching end token
  std::string text;     // key / string; for floating, the number as written
};

using Tape = std::vector<Token>;

// Tokenises one JSON text; refusals carry a short message. Never throws.
std::expected<Tape, std::string> tokenize(std::string_view text);
// Checks one JSON text exactly as `tokenize` does (same refusals and messages) without
// keeping any token: the readers then walk the text itself, so a long text costs no more
// memory than the values read from it.
std::expected<void, std::string> validate(std::string_view text);

// Lexing of a text `validate` accepted (behaviour on any other text is unspecified, but stays
// inside the text). Positions are byte offsets.
//   lex_token: the token starting at or after `at` (separators and whitespace skipped) into
//     `t` (kinds and values as `tokenize` gives them; `end` is not set); returns the offset
//     after it.
//   skip_container: from just after an opening bracket, the offset after its closing one.
//   count_elements_at: from just after a '[', how many elements the array holds.
std::size_t lex_token(std::string_view text, std::size_t at, Token& t);
std::size_t skip_container(std::string_view text, std::size_t after_open);
std::size_t count_elements_at(std::string_view text, std::size_t after_open);
// Turns an already parsed value into the same tape (no duplicates can remain
// there); refused when nested deeper than kMaxDepth.
std::expected<Tape, std::string> tokenize_value(const nlohmann::json& value);

// Parses one JSON text into a value, refused beyond kMaxDepth levels (so the value's own
// recursive copy, dump and destruction stay shallow) or with anything after the value. A
// key met twice keeps the later value. For free-form texts whose keys no record declares.
std::expected<nlohmann::json, std::string> parse_value(std::string_view text);

// How a token is named in "invalid type: X, expected Y" messages.
std::string describe_token(const Token& t);

// Appends one code point as UTF-8; the editor's painted text and the JSON reader share it.
void append_utf8(std::string& out, unsigned cp);

// Shortest text that reads back to the same float, always with a '.' or an
// exponent so that it stays a float when read by any JSON reader ("0.1",
// "1.0", "1e-7"). The value must be finite (writers put null in place of a
// non-finite one).
void append_float(std::string& out, float v);
// A JSON string with only '"', '\\' and the control characters escaped.
void append_string(std::string& out, std::string_view s);
// How many bytes append_string writes for `s` (quotes included).
std::size_t string_literal_size(std::string_view s);

class Writer {
 public:
  // pretty: two-space layout starting at indentation `depth`.
  Writer(std::string& out, bool pretty, int depth = 0) : out_(out), pretty_(pretty), depth_(depth) {}

  bool pretty() const { return pretty_; }

  void begin_object();
  void end_object();
  void key(std::string_view k);  // also writes the separator before the member
  void begin_array();
  void end_array();
  void element();  // separator before an array element

  void null();
  void boolean(bool v);
  void integer(std::int64_t v);
  void unsigned_(std::uint64_t v);
  void float_(float v);  // null when not finite
  void string(std::string_view s);
  // Whether a float that is not finite was written (as null, which no float field reads).
  bool wrote_non_finite() const { return non_finite_; }

 private:
  void newline_indent();
  void separator();

  std::string& out_;
  bool pretty_;
  int depth_;
  std::vector<bool> has_members_;  // one entry per open container
  bool non_finite_ = false;
};

}  // namespace ct::records
