/*
 * Turns a StateRecord into a length-prefixed JSON block and back, in memory or over a host stream.
 * Writing builds the text in one string, puts its length in front and pushes the block out.
 * Reading checks the length first, then hands the text to StateReader, which fills the record from
 * parser events while tracking how deep in the document it is. The memory and stream forms share
 * read_length() and decode_state_json(), so both apply the same limit and the same rules to the
 * text. Reading failures travel as a message in std::expected.
 */
#include "clap/state_block.h"

#include "records/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace ctclap {

std::string json_float_text(float v) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(v)) return "null";
  std::string out;
  ct::records::append_float(out, v);
  return out;
}

std::string json_string_literal(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  ct::records::append_string(out, s);
  return out;
}

// The maps iterate in ascending key order, so the order of insertion does not show in the text. An
// empty version and one F32 parameter g of 0.5 give
// {"version":"","params":{"g":{"f32":0.5}},"fields":{}}.
std::string encode_state_json(const StateRecord& r) {
  std::string out = "{\"version\":" + json_string_literal(r.version) + ",\"params\":{";
  bool first = true;
  for (const auto& [id, v] : r.params) {
    if (!first) out.push_back(',');
    first = false;
    out += json_string_literal(id);
    out.push_back(':');
    switch (v.form) {
      case StateValue::Form::F32:
        out += "{\"f32\":" + json_float_text(v.f32) + "}";
        break;
      case StateValue::Form::I32:
        // Doubled braces are literal ones to fmt, so 3 comes out as {"i32":3}.
        out += fmt::format("{{\"i32\":{}}}", v.i32);
        break;
      case StateValue::Form::Bool:
        out += v.b ? "{\"bool\":true}" : "{\"bool\":false}";
        break;
      case StateValue::Form::String:
        out += "{\"string\":" + json_string_literal(v.text) + "}";
        break;
    }
  }
  out += "},\"fields\":{";
  first = true;
  for (const auto& [key, text] : r.fields) {
    if (!first) out.push_back(',');
    first = false;
    out += json_string_literal(key);
    out.push_back(':');
    // The field's JSON is quoted once more as a string: {"a":1} is stored as "{\"a\":1}", and
    // reading hands it back without parsing its contents.
    out += json_string_literal(text);
  }
  out += "}}";
  return out;
}

namespace {

using nlohmann::json;

// Reads the record straight from the parser's events: no document is built, each field text
// is moved from the parser into the record once, and nesting is held to the records layer's
// limit (a document of unlimited depth would also be torn down recursively).
class StateReader final : public nlohmann::json_sax<json> {
 public:
  StateRecord record;
  std::string error;
  // These tell a missing section from an empty one: an empty "params" object sets its flag and
  // leaves the map empty.
  bool has_params = false;
  bool has_fields = false;

  bool null() override { return scalar(Kind::Null); }
  bool boolean(bool v) override {
    value_.b = v;
    return scalar(Kind::Bool);
  }
  // The parser reports negative integers here and plain ones through number_unsigned, so -3
  // arrives as Int and 3 as Unsigned.
  bool number_integer(number_integer_t v) override {
    value_.i = v;
    return scalar(Kind::Int);
  }
  bool number_unsigned(number_unsigned_t v) override {
    value_.u = v;
    return scalar(Kind::Unsigned);
  }
  bool number_float(number_float_t v, const string_t&) override {
    value_.d = v;
    return scalar(Kind::Float);
  }
  // The text still belongs to the parser, so scalar() has to use the pointer before this event
  // returns.
  bool string(string_t& v) override {
    value_.text = &v;
    return scalar(Kind::String);
  }
  bool binary(binary_t&) override { return fail("state is not JSON"); }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  // Files the name by level: depth 1 is inside the root, 2 inside "params" or "fields", 3 inside
  // one parameter's value object.
  bool key(string_t& k) override {
    if (skip_ > 0) return true;
    switch (depth_) {
      case 1:
        member_ = std::move(k);
        break;
      case 2:
        name_ = std::move(k);
        break;
      case 3:
        // A repeated form name replaces its value, as a parsed object would; a second
        // name makes the member malformed.
        if (forms_ > 0 && k != form_) return fail(fmt::format("state param '{}' has a bad form", name_));
        if (k != "f32" && k != "i32" && k != "bool" && k != "string") {
          return fail(fmt::format("state param '{}' has an unknown form", name_));
        }
        form_ = std::move(k);
        ++forms_;
        break;
      default:
        break;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    if (error.empty()) error = "state is not JSON";
    return false;
  }

 private:
  enum class Kind : std::uint8_t { Null, Bool, Int, Unsigned, Float, String };
  enum class Section : std::uint8_t { None, Params, Fields };
  struct Value {
    bool b = false;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    string_t* text = nullptr;
  };

  // Returning false from an event stops the parser, so handlers return this result directly.
  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  // Accounts for a new object or array. One that belongs to the record raises depth_; one inside
  // an unknown member raises only skip_, so depth_ still names the right place when that member
  // ends.
  bool open(bool object) {
    // The two counters together give the real nesting, so passed-over members count against the
    // limit too.
    if (depth_ + skip_ >= static_cast<std::size_t>(ct::records::kMaxDepth)) {
      return fail("state is not JSON: nested too deeply");
    }
    if (skip_ > 0) {
      ++skip_;
      return true;
    }
    switch (depth_) {
      case 0:
        if (!object) return fail("state is not a JSON object");
        break;
      case 1:
        if (member_ == "params" || member_ == "fields") {
          if (!object) return fail(fmt::format("state has no {} object", member_));
          // A repeated member replaces the earlier one, as a parsed object would.
          if (member_ == "params") {
            section_ = Section::Params;
            has_params = true;
            record.params.clear();
          } else {
            section_ = Section::Fields;
            has_fields = true;
            record.fields.clear();
          }
          break;
        }
        if (member_ == "version") return fail("state version is not text");
        skip_ = 1;  // other members are tolerated and passed over
        return true;
      case 2:
        if (section_ == Section::Fields) return fail(fmt::format("state field '{}' is not text", name_));
        if (!object) return fail(fmt::format("state param '{}' has a bad form", name_));
        // Counted afresh for each parameter: key() then accepts any of the four forms as the
        // first, and close() can recognise an empty object.
        forms_ = 0;
        break;
      default:
        // At depth 3 a plain value is due, so {"f32":[1]} gets the same message as a scalar of the
        // wrong kind.
        return fail(form_error());
    }
    ++depth_;
    return true;
  }

  // Undoes open(). Arrays get past open() only inside skipped members, so beyond the skip_ branch
  // it is an object that ends.
  bool close() {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    --depth_;
    // Depth 2 after the decrement means a parameter's value object has just ended: for
    // "g":{"f32":0.5}, param_ holds 0.5 and is filed under g. A repeated identifier replaces the
    // earlier value.
    if (depth_ == 2 && section_ == Section::Params) {
      if (forms_ == 0) return fail(fmt::format("state param '{}' has a bad form", name_));
      record.params.insert_or_assign(name_, std::move(param_));
    } else if (depth_ == 1) {
      section_ = Section::None;
    }
    return true;
  }

  std::string form_error() const {
    if (form_ == "f32") return fmt::format("state param '{}' is not a number", name_);
    if (form_ == "i32") return fmt::format("state param '{}' is not an integer", name_);
    if (form_ == "bool") return fmt::format("state param '{}' is not a boolean", name_);
    // key() admits just four form names, so "string" is what remains.
    return fmt::format("state param '{}' is not text", name_);
  }

  // Takes every value that is not a container; depth_ decides whether one may stand there and
  // where it goes.
  bool scalar(Kind kind) {
    if (skip_ > 0) return true;
    switch (depth_) {
      case 0:
        return fail("state is not a JSON object");
      case 1:
        if (member_ == "version") {
          if (kind != Kind::String) return fail("state version is not text");
          record.version = std::move(*value_.text);
        } else if (member_ == "params" || member_ == "fields") {
          return fail(fmt::format("state has no {} object", member_));
        }
        // Scalars of other members end here; they open nothing, so skip_ stays 0.
        return true;
      case 2:
        if (section_ == Section::Params) return fail(fmt::format("state param '{}' has a bad form", name_));
        if (kind != Kind::String) return fail(fmt::format("state field '{}' is not text", name_));
        record.fields.insert_or_assign(name_, std::move(*value_.text));
        return true;
      case 3:
        return param_value(kind);
      default:
        return true;
    }
  }

  // Checks the value against the form name read by key() and leaves it in param_ until close()
  // files it.
  bool param_value(Kind kind) {
    if (form_ == "f32") {
      double d = 0.0;
      // Whole numbers are accepted as floats: the text 1 arrives as Unsigned and becomes 1.0.
      switch (kind) {
        case Kind::Int:
          d = static_cast<double>(value_.i);
          break;
        case Kind::Unsigned:
          d = static_cast<double>(value_.u);
          break;
        case Kind::Float:
          d = value_.d;
          break;
        default:
          return fail(form_error());
      }
      // Must come before the narrowing, because converting a double beyond float's range is
      // undefined. 1e39 is refused here.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return fail(fmt::format("state param '{}' is out of range", name_));
      }
      param_ = StateValue::of_f32(static_cast<float>(d));
    } else if (form_ == "i32") {
      bool fits = false;
      std::int64_t v = 0;
      if (kind == Kind::Int) {
        fits = value_.i >= INT32_MIN && value_.i <= INT32_MAX;
        v = value_.i;
      } else if (kind == Kind::Unsigned) {
        // Only the upper bound matters for an unsigned value, and it is compared before the cast
        // to signed: 2147483647 fits, 2147483648 does not.
        fits = value_.u <= static_cast<std::uint64_t>(INT32_MAX);
        v = static_cast<std::int64_t>(fits ? value_.u : 0);
      } else {
        // Nothing is rounded: 3.0 arrives as Float and is refused, although its value is whole.
        return fail(form_error());
      }
      if (!fits) return fail(fmt::format("state param '{}' is out of range", name_));
      param_ = StateValue::of_i32(static_cast<std::int32_t>(v));
    } else if (form_ == "bool") {
      if (kind != Kind::Bool) return fail(form_error());
      param_ = StateValue::of_bool(value_.b);
    } else {
      if (kind != Kind::String) return fail(form_error());
      param_ = StateValue::of_string(std::move(*value_.text));
    }
    return true;
  }

  std::size_t depth_ = 0;  // open containers of the record itself
  std::size_t skip_ = 0;   // open containers inside a member that is passed over
  Section section_ = Section::None;
  std::string member_;  // current top-level member
  std::string name_;    // current parameter identifier or field key
  std::string form_;    // current value form
  int forms_ = 0;
  StateValue param_;
  Value value_;
};

}  // namespace

std::expected<StateRecord, std::string> decode_state_json(std::string_view text) {
  StateReader reader;
  bool ok = false;
  try {
    // The true makes anything but whitespace after the document an error; the false refuses
    // comments.
    ok = json::sax_parse(text.begin(), text.end(), &reader, json::input_format_t::json, true, false);
  } catch (const std::exception&) {  // nothing leaves a reader as an exception
    ok = false;
  }
  // An exception can end the parse with no message set, hence the general text.
  if (!ok) return std::unexpected(reader.error.empty() ? std::string("state is not JSON") : std::move(reader.error));
  if (!reader.has_params) return std::unexpected("state has no params object");
  if (!reader.has_fields) return std::unexpected("state has no fields object");
  // A member of a local object is not moved implicitly on return; without std::move the maps would
  // be copied.
  return std::move(reader.record);
}

std::string encode_state_block(const StateRecord& record) {
  const std::string text = encode_state_json(record);
  std::string block(8, '\0');
  std::uint64_t n = text.size();
  // Lowest byte first on any machine: a length of 300 gives 0x2C, 0x01 and six zero bytes.
  for (int i = 0; i < 8; ++i) block[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  block += text;
  return block;
}

namespace {

std::expected<std::uint64_t, std::string> read_length(std::string_view head, std::uint64_t max_text) {
  if (head.size() < 8) return std::unexpected("state block is too short");
  std::uint64_t n = 0;
  // The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
  // higher bits. Bytes 0x2C, 0x01 and six zeros give 44 + 256 = 300.
  for (int i = 0; i < 8; ++i)
    n |= static_cast<std::uint64_t>(static_cast<unsigned char>(head[static_cast<std::size_t>(i)])) << (8 * i);
  if (n == 0) return std::unexpected("state block is empty");
  if (n > max_text)
    return std::unexpected(fmt::format("state block length {} is above the limit of {} bytes", n, max_text));
  return n;
}

}  // namespace

std::expected<StateRecord, std::string> decode_state_block(std::string_view block, std::uint64_t max_text) {
  auto n = read_length(block, max_text);
  if (!n) return std::unexpected(n.error());
  // read_length() has already required 8 bytes, so the subtraction cannot wrap.
  if (block.size() - 8 < *n) return std::unexpected("state block is cut off");
  if (block.size() - 8 > *n) return std::unexpected("state block has bytes after its text");
  return decode_state_json(block.substr(8, static_cast<std::size_t>(*n)));
}

bool write_state_block(const clap_ostream_t* stream, const StateRecord& record) {
  if (stream == nullptr || stream->write == nullptr) return false;
  const std::string block = encode_state_block(record);
  std::size_t done = 0;
  while (done < block.size()) {
    const std::int64_t w = stream->write(stream, block.data() + done, block.size() - done);
    if (w <= 0) return false;
    // Clamped to what was offered, so done cannot pass the end of the block whatever count the
    // stream reports.
    done += static_cast<std::size_t>(std::min<std::int64_t>(w, static_cast<std::int64_t>(block.size() - done)));
  }
  return true;
}

namespace {

// Reads exactly `n` bytes, continuing short reads; false on end of stream or error.
bool read_exact(const clap_istream_t* stream, std::string& out, std::uint64_t n) {
  constexpr std::uint64_t kChunk = 1u << 16;
  while (n > 0) {
    const std::uint64_t want = std::min(n, kChunk);
    const std::size_t at = out.size();
    // Grow with what actually arrives, so a lying length cannot make us allocate it all.
    out.resize(at + static_cast<std::size_t>(want));
    const std::int64_t r = stream->read(stream, out.data() + at, want);
    // The string keeps its unfilled tail here, so callers must discard it on false.
    if (r <= 0) return false;
    // Without the clamp, a count above want would make n wrap around and the loop read on.
    const auto got = static_cast<std::uint64_t>(std::min<std::int64_t>(r, static_cast<std::int64_t>(want)));
    out.resize(at + static_cast<std::size_t>(got));
    n -= got;
  }
  return true;
}

}  // namespace

std::expected<StateRecord, std::string> read_state_block(const clap_istream_t* stream, std::uint64_t max_text) {
  if (stream == nullptr || stream->read == nullptr) return std::unexpected("no state stream");
  std::string head;
  if (!read_exact(stream, head, 8)) return std::unexpected("state block is too short");
  auto n = read_length(head, max_text);
  if (!n) return std::unexpected(n.error());
  std::string text;
  // Reads no further than the text: later bytes stay in the stream, whereas decode_state_block()
  // refuses them.
  if (!read_exact(stream, text, *n)) return std::unexpected("state block is cut off");
  return decode_state_json(text);
}

}  // namespace ctclap
