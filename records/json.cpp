/*
 * Reads and writes JSON in several forms: a flat tape of tokens, a json value built in place,
 * tokens lexed one at a time from the text, and output appended to a string. The tape and value
 * readers run nlohmann's SAX parser with a builder that keeps the nesting limit, and return an
 * error text instead of throwing. lex_token, skip_container and count_elements_at rely on text
 * that already parses, for instance one passed by validate. Writer relies on its caller: key or
 * element comes before each value inside a container, and begins and ends must pair up.
 */
#include "records/json.h"

#include <charconv>
#include <exception>
#include <cmath>
#include <limits>
#include <algorithm>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ct::records {

namespace {

using json = nlohmann::json;

// The refusal text of a SAX parse that failed, worded alike for every reader.
std::string describe_parse_error(bool complete, std::size_t position, const std::string& last_token,
                                 const nlohmann::detail::exception& ex) {
  // The parser's position counts the bytes read, the offending one included, so one is taken off
  // to give an offset from 0: "1 x" stops at 3 and the text says byte 2. A position of 0 is kept
  // from wrapping round.
  if (complete) return fmt::format("trailing characters at byte {}", position > 0 ? position - 1 : 0);
  if (last_token.empty() || last_token == "<end of input>" ||
      std::string_view(ex.what()).find("unexpected end of input") != std::string_view::npos) {
    return "EOF while parsing a value";
  }
  // nlohmann's text starts with "[json.exception.parse_error.101] parse error at ...: "
  // (or "[json.exception.out_of_range.406] "); keep only what it says about the input.
  std::string_view what = ex.what();
  if (what.starts_with('[')) {
    if (auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
  }
  if (what.starts_with("parse error")) {
    if (auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
  }
  return fmt::format("syntax error at byte {}: {}", position > 0 ? position - 1 : 0, what);
}

// Collects tokens; stops on the nesting limit. nlohmann's parser is not
// recursive, so the limit is ours to keep, not a stack guard.
class TapeBuilder final : public nlohmann::json_sax<json> {
 public:
  explicit TapeBuilder(bool keep_tokens) : keep(keep_tokens) {}

  const bool keep;  // false: only check the text
  Tape tape;
  // Tape indexes of the containers still open, innermost last. Pointers would not do, because the
  // tape moves its tokens as it grows.
  std::vector<std::size_t> open;
  std::size_t depth = 0;
  std::string error;
  bool depth_exceeded = false;
  bool complete = false;  // a whole top-level value has been read

  bool null() override {
    if (!keep) return scalar();
    Token t;
    t.kind = Tok::null;
    return push(std::move(t));
  }
  bool boolean(bool v) override {
    if (!keep) return scalar();
    Token t;
    t.kind = Tok::boolean;
    t.b = v;
    return push(std::move(t));
  }
  bool number_integer(number_integer_t v) override {
    if (!keep) return scalar();
    Token t;
    if (v >= 0) {  // "-0" is zero, and zero fits every integer field
      t.kind = Tok::unsigned_;
      t.u = static_cast<std::uint64_t>(v);
    } else {
      t.kind = Tok::integer;
      t.i = v;
    }
    return push(std::move(t));
  }
  bool number_unsigned(number_unsigned_t v) override {
    if (!keep) return scalar();
    Token t;
    t.kind = Tok::unsigned_;
    t.u = v;
    return push(std::move(t));
  }
  bool number_float(number_float_t v, const string_t& text) override {
    if (!keep) return scalar();
    Token t;
    t.kind = Tok::floating;
    t.d = v;
    // Kept so a float field can convert the decimal text itself: going through
    // double first could round twice and miss the written float by one step.
    t.text = text;
    return push(std::move(t));
  }
  bool string(string_t& v) override {
    if (!keep) return scalar();
    Token t;
    t.kind = Tok::string;
    t.text = std::move(v);
    return push(std::move(t));
  }
  bool binary(binary_t&) override {
    error = "unexpected binary value";
    return false;
  }
  bool start_object(std::size_t) override { return begin(Tok::begin_object); }
  bool key(string_t& v) override {
    if (!keep) return true;
    Token t;
    t.kind = Tok::key;
    t.text = std::move(v);
    // Appended directly and not through push, as a key is not a value and cannot complete the
    // text.
    tape.push_back(std::move(t));
    return true;
  }
  bool end_object() override { return finish(Tok::end_object); }
  bool start_array(std::size_t) override { return begin(Tok::begin_array); }
  bool end_array() override { return finish(Tok::end_array); }

  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& ex) override {
    error = describe_parse_error(complete, position, last_token, ex);
    return false;
  }

 private:
  bool scalar() {
    // Only a value at depth 0 finishes the text; describe_parse_error then words a later error as
    // trailing characters.
    if (depth == 0) complete = true;
    return true;
  }
  bool push(Token t) {
    tape.push_back(std::move(t));
    return scalar();
  }
  bool begin(Tok kind) {
    // Checked before counting, so exactly kMaxDepth levels are accepted. Returning false stops the
    // parser, and the error set here survives because run fills in only an empty one.
    if (depth >= static_cast<std::size_t>(kMaxDepth)) {
      error = "recursion limit exceeded";
      depth_exceeded = true;
      return false;
    }
    ++depth;
    if (!keep) return true;
    Token t;
    t.kind = kind;
    open.push_back(tape.size());
    tape.push_back(std::move(t));
    return true;
  }
  bool finish(Tok kind) {
    // Lowered first, so that the closing token of the outermost container is seen at depth 0 and
    // sets complete.
    --depth;
    if (!keep) return scalar();
    // The index of the closing token about to be pushed: [1,2] gives tokens 0 to 3, and the
    // opening one gets end 3, which lets a reader jump over the container.
    tape[open.back()].end = tape.size();
    open.pop_back();
    Token t;
    t.kind = kind;
    return push(std::move(t));
  }
};

// Builds a value in place, one level at a time; the same limit as the tape.
class DomBuilder final : public nlohmann::json_sax<json> {
 public:
  json root;
  std::string error;
  bool complete = false;

  bool null() override {
    put(json(nullptr));
    return true;
  }
  bool boolean(bool v) override {
    put(json(v));
    return true;
  }
  bool number_integer(number_integer_t v) override {
    put(json(v));
    return true;
  }
  bool number_unsigned(number_unsigned_t v) override {
    put(json(v));
    return true;
  }
  bool number_float(number_float_t v, const string_t&) override {
    put(json(v));
    return true;
  }
  bool string(string_t& v) override {
    put(json(std::move(v)));
    return true;
  }
  bool binary(binary_t&) override {
    error = "unexpected binary value";
    return false;
  }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& k) override {
    // operator[] creates the member or finds an existing one, so with a repeated key the last
    // value wins. The parser sends keys only inside objects, so open_ is not empty and its last
    // entry is an object.
    member_ = &(*open_.back())[k];
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& ex) override {
    error = describe_parse_error(complete, position, last_token, ex);
    return false;
  }

 private:
  // Where the next value goes. Pointers into an open container stay valid: an array only
  // grows at its end after its open last element has been closed, and map nodes never move.
  json* put(json v) {
    if (open_.empty()) {
      root = std::move(v);
      complete = true;
      return &root;
    }
    json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    *member_ = std::move(v);
    return member_;
  }
  bool open(json empty) {
    if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      error = "recursion limit exceeded";
      return false;
    }
    const bool top_level = open_.empty();
    // put marks the text complete at the top level, but this container has only begun. Without the
    // reset below, "[1 x" would be reported as trailing characters and not as a syntax error.
    json* at = put(std::move(empty));
    if (top_level) complete = false;
    open_.push_back(at);
    return true;
  }
  bool close() {
    open_.pop_back();
    if (open_.empty()) complete = true;
    return true;
  }

  std::vector<json*> open_;
  // Where the value of the latest key goes. One pointer serves all levels: an outer value is
  // placed before an inner key changes it, and the outer object's next value gets its own key call
  // first.
  json* member_ = nullptr;
};

// A parsed value can be nested without limit; the same limit as for texts
// keeps this recursion off the end of the stack.
bool tokenize_into(const json& v, Tape& tape, int depth) {
  // Writes the kinds of token TapeBuilder would, with depth counting the containers around v. A
  // float gets no text, as there is no decimal source to keep. On false the tape is half written
  // and must be thrown away.
  Token t;
  switch (v.type()) {
    case json::value_t::object: {
      if (depth >= kMaxDepth) return false;
      std::size_t at = tape.size();
      t.kind = Tok::begin_object;
      tape.push_back(std::move(t));
      for (const auto& [k, member] : v.items()) {
        Token key;
        key.kind = Tok::key;
        key.text = k;
        tape.push_back(std::move(key));
        if (!tokenize_into(member, tape, depth + 1)) return false;
      }
      // Reached through its index, since the pushes in between may have moved the opening token.
      tape[at].end = tape.size();
      Token e;
      e.kind = Tok::end_object;
      tape.push_back(std::move(e));
      return true;
    }
    case json::value_t::array: {
      if (depth >= kMaxDepth) return false;
      std::size_t at = tape.size();
      t.kind = Tok::begin_array;
      tape.push_back(std::move(t));
      for (const auto& element : v)
        if (!tokenize_into(element, tape, depth + 1)) return false;
      tape[at].end = tape.size();
      Token e;
      e.kind = Tok::end_array;
      tape.push_back(std::move(e));
      return true;
    }
    case json::value_t::string:
      t.kind = Tok::string;
      t.text = v.get_ref<const std::string&>();
      break;
    case json::value_t::boolean:
      t.kind = Tok::boolean;
      t.b = v.get<bool>();
      break;
    case json::value_t::number_integer:
      t.kind = Tok::integer;
      t.i = v.get<std::int64_t>();
      // Non-negative integers become unsigned, as in TapeBuilder, so a reader meets one kind for
      // such values.
      if (t.i >= 0) {
        t.kind = Tok::unsigned_;
        t.u = static_cast<std::uint64_t>(t.i);
      }
      break;
    case json::value_t::number_unsigned:
      t.kind = Tok::unsigned_;
      t.u = v.get<std::uint64_t>();
      break;
    case json::value_t::number_float:
      t.kind = Tok::floating;
      t.d = v.get<double>();
      break;
    default:  // null, discarded, binary: nothing a record can hold
      t.kind = Tok::null;
      break;
  }
  tape.push_back(std::move(t));
  return true;
}

bool run(std::string_view text, TapeBuilder& b) {
  bool ok = false;
  try {
    ok = json::sax_parse(text.begin(), text.end(), &b, json::input_format_t::json, true, false);
  } catch (const std::exception& e) {  // nothing may leave a reader as an exception
    if (b.error.empty()) b.error = e.what();
    ok = false;
  }
  if (!ok || !b.complete) {
    if (b.error.empty()) b.error = "EOF while parsing a value";
    return false;
  }
  return true;
}

bool is_space_or_separator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':'; }

// From an opening quote: the offset after the closing one.
std::size_t string_end(std::string_view s, std::size_t quote) {
  // An escape is stepped over as a pair, so an escaped quote does not end the string: in "a\"b"
  // indexes 2 and 3 are passed together and 6 is returned. A string that is never closed gives
  // s.size().
  std::size_t i = quote + 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') return i + 1;
    i += c == '\\' ? 2 : 1;
  }
  return s.size();
}

// Shifts in four bits per digit, so 00e9 gives 0xE9. A character that is no hex digit counts as
// zero, so the digits must have been checked before.
unsigned hex4(std::string_view s, std::size_t at) {
  unsigned v = 0;
  for (std::size_t k = at; k < at + 4 && k < s.size(); ++k) {
    const char c = s[k];
    v <<= 4;
    if (c >= '0' && c <= '9')
      v |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      v |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      v |= static_cast<unsigned>(c - 'A' + 10);
  }
  return v;
}

// The contents of the string between `quote` and `end` (after its closing quote), unescaped.
void unescape(std::string_view s, std::size_t quote, std::size_t end, std::string& out) {
  // Leaves out both quotes: with quote 0 and end 6 the body is the 4 characters at 1 to 4. The
  // closing quote must exist.
  const std::string_view body = s.substr(quote + 1, end - quote - 2);
  out.clear();
  if (body.find('\\') == std::string_view::npos) {
    out.assign(body);
    return;
  }
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c != '\\' || i + 1 >= body.size()) {
      out += c;
      continue;
    }
    const char e = body[++i];
    switch (e) {
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        unsigned cp = hex4(body, i + 1);
        // Moves to the last hex digit; the loop's own step goes past it.
        i += 4;
        // The checked text pairs every high surrogate with a low one.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 6 < body.size() && body[i + 1] == '\\' && body[i + 2] == 'u') {
          const unsigned lo = hex4(body, i + 3);
          // Each half carries 10 bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
          // 0x1F600. i then moves over the 6 characters of the second escape.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          i += 6;
        }
        append_utf8(out, cp);
        break;
      }
      default:
        out += e;
        break;  // '"', '\\', '/'
    }
  }
}

double to_double(std::string_view n) {
  double d = 0.0;
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), d);
  // from_chars leaves d alone when the value does not fit, so the sign of the exponent picks the
  // result: 1e400 becomes infinity, 1e-400 zero and -1e-400 negative zero.
  if (ec == std::errc::result_out_of_range) {
    // As the parser reads it: too large is infinite, too small is zero.
    const auto e = n.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < n.size() && n[e + 1] == '-';
    const bool negative = !n.empty() && n.front() == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return d;
}

}  // namespace

// Splits the code point into six-bit groups behind the UTF-8 lead byte: 0xE9 takes two bytes, C3
// A9, 0x20AC three, E2 82 AC, and 0x1F600 four, F0 9F 98 80. The value is not checked, so the
// caller must keep out surrogates and numbers above 0x10FFFF.
void append_utf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::expected<Tape, std::string> tokenize(std::string_view text) {
  TapeBuilder b(true);
  // A first guess of one token for four bytes, 29 for 100 bytes, to spare regrowing; the tape
  // still grows past it when needed.
  b.tape.reserve(text.size() / 4 + 4);
  if (!run(text, b)) return std::unexpected(std::move(b.error));
  return std::move(b.tape);
}

// Runs the same parser and limit as tokenize without storing tokens, so a text refused here is
// refused there with the same words.
std::expected<void, std::string> validate(std::string_view text) {
  TapeBuilder b(false);
  if (!run(text, b)) return std::unexpected(std::move(b.error));
  return {};
}

// Reads the token at or after i into t and returns the offset behind it. Commas and colons are
// skipped like spaces, so structure is not checked. Only the fields that belong to the new kind
// are set: a reused t keeps old values in the others, end included.
std::size_t lex_token(std::string_view s, std::size_t i, Token& t) {
  while (i < s.size() && is_space_or_separator(s[i])) ++i;
  if (i >= s.size()) {  // only a reader that walks past the value gets here
    t.kind = Tok::end_array;
    return i;
  }
  switch (s[i]) {
    case '{':
      t.kind = Tok::begin_object;
      return i + 1;
    case '}':
      t.kind = Tok::end_object;
      return i + 1;
    case '[':
      t.kind = Tok::begin_array;
      return i + 1;
    case ']':
      t.kind = Tok::end_array;
      return i + 1;
    case 't':
      t.kind = Tok::boolean;
      t.b = true;
      return std::min(i + 4, s.size());
    case 'f':
      t.kind = Tok::boolean;
      t.b = false;
      return std::min(i + 5, s.size());
    case 'n':
      t.kind = Tok::null;
      return std::min(i + 4, s.size());
    case '"': {
      const std::size_t end = string_end(s, i);
      unescape(s, i, end, t.text);
      std::size_t j = end;
      while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\n' || s[j] == '\r')) ++j;
      // No state is kept between calls, so a key is known by the colon after it; the returned
      // offset stays before that colon.
      t.kind = j < s.size() && s[j] == ':' ? Tok::key : Tok::string;
      return end;
    }
    default:
      break;
  }
  std::size_t j = i;
  bool whole = true;
  while (j < s.size()) {
    const char c = s[j];
    if (c == '.' || c == 'e' || c == 'E') {
      whole = false;
    } else if (!(c == '-' || c == '+' || (c >= '0' && c <= '9'))) {
      break;
    }
    ++j;
  }
  const std::string_view n = s.substr(i, j - i);
  if (whole) {
    // Whole numbers that fit 64 bits are integers; longer ones are read as floats, as the
    // parser does.
    if (n.starts_with('-')) {
      std::int64_t v = 0;
      // A number outside 64 bits sets ec and falls through to the floating case, as
      // -9223372036854775809 does, one below the smallest value.
      if (auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v); ec == std::errc{}) {
        if (v >= 0) {  // "-0"
          t.kind = Tok::unsigned_;
          t.u = 0;
        } else {
          t.kind = Tok::integer;
          t.i = v;
        }
        return j;
      }
    } else {
      std::uint64_t v = 0;
      if (auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v); ec == std::errc{}) {
        t.kind = Tok::unsigned_;
        t.u = v;
        return j;
      }
    }
  }
  t.kind = Tok::floating;
  t.d = to_double(n);
  t.text.assign(n);
  return j;
}

std::size_t skip_container(std::string_view s, std::size_t i) {
  // Stands for the bracket just before i, which has been read already. In [1,[2]],3 from 1 the
  // depth goes to 2 at index 3, to 1 at 5 and to 0 at 6, so 7 is returned. Square and curly
  // brackets are not told apart.
  std::size_t depth = 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      i = string_end(s, i);
      continue;
    }
    if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth == 0) return i + 1;
    }
    ++i;
  }
  return s.size();
}

// Counts an array's elements from just after its opening bracket without lexing them: one, plus
// one for each comma at depth 0. In 1,[2,3],"a,b"] the comma at depth 1 and the one in the string
// are passed over, giving 3.
std::size_t count_elements_at(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  if (i >= s.size() || s[i] == ']') return 0;
  std::size_t n = 1;
  std::size_t depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      i = string_end(s, i);
      continue;
    }
    if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) return n;
      --depth;
    } else if (c == ',' && depth == 0) {
      ++n;
    }
    ++i;
  }
  return n;
}

std::expected<Tape, std::string> tokenize_value(const json& value) {
  Tape tape;
  if (!tokenize_into(value, tape, 0)) return std::unexpected(std::string("recursion limit exceeded"));
  return tape;
}

std::expected<json, std::string> parse_value(std::string_view text) {
  DomBuilder b;
  bool ok = false;
  try {
    ok = json::sax_parse(text.begin(), text.end(), &b, json::input_format_t::json, true, false);
  } catch (const std::exception& e) {  // nothing may leave a reader as an exception
    if (b.error.empty()) b.error = e.what();
    ok = false;
  }
  if (!ok || !b.complete) {
    if (b.error.empty()) b.error = "EOF while parsing a value";
    return std::unexpected(std::move(b.error));
  }
  return std::move(b.root);
}

std::string describe_token(const Token& t) {
  switch (t.kind) {
    case Tok::begin_object:
      return "map";
    case Tok::begin_array:
      return "sequence";
    case Tok::string: {
      std::string s = "string ";
      append_string(s, t.text);
      return s;
    }
    case Tok::integer:
      return fmt::format("integer `{}`", t.i);
    case Tok::unsigned_:
      return fmt::format("integer `{}`", t.u);
    case Tok::floating:
      return fmt::format("floating point `{}`", t.d);
    case Tok::boolean:
      return fmt::format("boolean `{}`", t.b);
    case Tok::null:
      return "null";
    case Tok::key:
    case Tok::end_object:
    case Tok::end_array:
      break;
  }
  return "end of container";
}

// Writes the shortest text that reads back as the same float: 1 becomes 1.0, 1e-07 becomes 1e-7
// and 1e+20 becomes 1e20. v must be finite, as Writer::float_ ensures, because JSON has no number
// for infinity or NaN.
void append_float(std::string& out, float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc{}) {  // cannot happen with this buffer size; keep the text valid anyway
    out += "0.0";
    return;
  }
  std::string_view s(buf, static_cast<std::size_t>(end - buf));
  const auto e = s.find('e');
  if (e == std::string_view::npos) {
    out += s;
    // Without the point, a reader such as lex_token would take the number for an integer.
    if (s.find('.') == std::string_view::npos) out += ".0";
    return;
  }
  // to_chars writes "1e-07" and "1e+20"; the sign '+' and the padding zeros
  // of the exponent are not needed to read the value back.
  out += s.substr(0, e + 1);
  std::string_view exp = s.substr(e + 1);
  if (!exp.empty() && (exp.front() == '+' || exp.front() == '-')) {
    if (exp.front() == '-') out += '-';
    exp.remove_prefix(1);
  }
  while (exp.size() > 1 && exp.front() == '0') exp.remove_prefix(1);
  out += exp;
}

namespace {
// The cast matters: where char is signed, bytes from 0x80 up are negative and would count as
// control characters, breaking UTF-8 text.
bool needs_escape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }
}  // namespace

void append_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Runs that need no escape are copied whole: field texts inside a saved block run to
  // many megabytes.
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (!needs_escape(c)) continue;
    out.append(s.data() + run, i - run);
    run = i + 1;
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        // Only control characters below 0x20 get here, so two hex digits are enough: 0x1f ends in
        // 1f.
        out += "\\u00";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

// Must stay in step with append_string, whose output length it predicts: two quotes, one more byte
// for a short escape, five more for a six-character one. A letter, a newline and the byte 0x01
// give 3 + 2 + 1 + 5 = 11.
std::size_t string_literal_size(std::string_view s) {
  std::size_t n = s.size() + 2;
  for (char c : s) {
    if (!needs_escape(c)) continue;
    if (c == '"' || c == '\\' || c == '\n' || c == '\t' || c == '\r' || c == '\b' || c == '\f') {
      n += 1;
    } else {
      n += 5;
    }
  }
  return n;
}

void Writer::newline_indent() {
  out_ += '\n';
  out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
}

void Writer::separator() {
  // The stack holds one flag for each open container, so nothing is written before a top-level
  // value, and a container's first entry gets no comma.
  if (has_members_.empty()) return;
  if (has_members_.back()) out_ += ',';
  has_members_.back() = true;
  if (pretty_) newline_indent();
}

void Writer::begin_object() {
  out_ += '{';
  ++depth_;
  has_members_.push_back(false);
}

void Writer::end_object() {
  --depth_;
  // An empty container closes on the same line, as {}. depth_ has gone down already, so otherwise
  // the bracket lines up with the line that opened it.
  const bool any = !has_members_.empty() && has_members_.back();
  if (!has_members_.empty()) has_members_.pop_back();
  if (pretty_ && any) newline_indent();
  out_ += '}';
}

// Does the separating for its value too, so no element call may come between key and value.
void Writer::key(std::string_view k) {
  separator();
  append_string(out_, k);
  out_ += pretty_ ? ": " : ":";
}

void Writer::begin_array() {
  out_ += '[';
  ++depth_;
  has_members_.push_back(false);
}

void Writer::end_array() {
  --depth_;
  const bool any = !has_members_.empty() && has_members_.back();
  if (!has_members_.empty()) has_members_.pop_back();
  if (pretty_ && any) newline_indent();
  out_ += ']';
}

// Needed before each array value, as the value methods write no comma themselves.
void Writer::element() { separator(); }

void Writer::null() { out_ += "null"; }
void Writer::boolean(bool v) { out_ += v ? "true" : "false"; }
void Writer::integer(std::int64_t v) {
  // Room for the longest case, the 20 characters of -9223372036854775808.
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}
void Writer::unsigned_(std::uint64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}
void Writer::float_(float v) {
  if (std::isfinite(v)) {
    append_float(out_, v);
  } else {
    // null keeps the text valid, and the flag records that a number was replaced.
    out_ += "null";
    non_finite_ = true;
  }
}
void Writer::string(std::string_view s) { append_string(out_, s); }

}  // namespace ct::records
