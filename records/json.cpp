#include "records/json.h"

#include <charconv>
#include <exception>
#include <cmath>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ct::records {

namespace {

using json = nlohmann::json;

// The refusal text of a SAX parse that failed, worded alike for every reader.
std::string describe_parse_error(bool complete, std::size_t position, const std::string& last_token,
                                 const nlohmann::detail::exception& ex) {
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
  Tape tape;
  std::vector<std::size_t> open;
  std::string error;
  bool depth_exceeded = false;
  bool complete = false;  // a whole top-level value has been read

  bool null() override {
    Token t;
    t.kind = Tok::null;
    return push(std::move(t));
  }
  bool boolean(bool v) override {
    Token t;
    t.kind = Tok::boolean;
    t.b = v;
    return push(std::move(t));
  }
  bool number_integer(number_integer_t v) override {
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
    Token t;
    t.kind = Tok::unsigned_;
    t.u = v;
    return push(std::move(t));
  }
  bool number_float(number_float_t v, const string_t& text) override {
    Token t;
    t.kind = Tok::floating;
    t.d = v;
    // Kept so a float field can convert the decimal text itself: going through
    // double first could round twice and miss the written float by one step.
    t.text = text;
    return push(std::move(t));
  }
  bool string(string_t& v) override {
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
    Token t;
    t.kind = Tok::key;
    t.text = std::move(v);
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
  bool push(Token t) {
    tape.push_back(std::move(t));
    if (open.empty()) complete = true;
    return true;
  }
  bool begin(Tok kind) {
    if (open.size() >= static_cast<std::size_t>(kMaxDepth)) {
      error = "recursion limit exceeded";
      depth_exceeded = true;
      return false;
    }
    Token t;
    t.kind = kind;
    open.push_back(tape.size());
    tape.push_back(std::move(t));
    return true;
  }
  bool finish(Tok kind) {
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
  json* member_ = nullptr;
};

// A parsed value can be nested without limit; the same limit as for texts
// keeps this recursion off the end of the stack.
bool tokenize_into(const json& v, Tape& tape, int depth) {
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

}  // namespace

std::expected<Tape, std::string> tokenize(std::string_view text) {
  TapeBuilder b;
  b.tape.reserve(text.size() / 4 + 4);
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
  return std::move(b.tape);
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
    case Tok::begin_object: return "map";
    case Tok::begin_array: return "sequence";
    case Tok::string: {
      std::string s = "string ";
      append_string(s, t.text);
      return s;
    }
    case Tok::integer: return fmt::format("integer `{}`", t.i);
    case Tok::unsigned_: return fmt::format("integer `{}`", t.u);
    case Tok::floating: return fmt::format("floating point `{}`", t.d);
    case Tok::boolean: return fmt::format("boolean `{}`", t.b);
    case Tok::null: return "null";
    case Tok::key:
    case Tok::end_object:
    case Tok::end_array: break;
  }
  return "end of container";
}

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

void append_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (u < 0x20) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void Writer::newline_indent() {
  out_ += '\n';
  out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
}

void Writer::separator() {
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
  const bool any = !has_members_.empty() && has_members_.back();
  if (!has_members_.empty()) has_members_.pop_back();
  if (pretty_ && any) newline_indent();
  out_ += '}';
}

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

void Writer::element() { separator(); }

void Writer::null() { out_ += "null"; }
void Writer::boolean(bool v) { out_ += v ? "true" : "false"; }
void Writer::integer(std::int64_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
void Writer::unsigned_(std::uint64_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
void Writer::float_(float v) {
  if (std::isfinite(v)) {
    append_float(out_, v);
  } else {
    out_ += "null";
  }
}
void Writer::string(std::string_view s) { append_string(out_, s); }

}  // namespace ct::records
