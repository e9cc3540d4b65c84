// The saved-state block: what the host stores in its project for one instance.
//
// Layout (format 1): 8 bytes little-endian unsigned length L, then L bytes of compact
// UTF-8 JSON:
//   {"version":"0.57.0","params":{"<id>":{"f32":0.5},"<id>":{"i32":3},"<id>":{"bool":true}},
//    "fields":{"<key>":"<the field's JSON text as a string>"}}
// "params" and "fields" members are written in ascending byte order of their names.
// On reading, "version" may be missing (empty text), "params" and "fields" must be there,
// each value of "params" is a one-member object of form "f32", "i32", "bool" or "string",
// each value of "fields" a string. Other top-level members are ignored.
#pragma once

#include <clap/stream.h>

#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ctclap {

struct StateValue {
  enum class Form : std::uint8_t { F32, I32, Bool, String };
  Form form = Form::F32;
  float f32 = 0.0f;
  std::int32_t i32 = 0;
  bool b = false;
  std::string text;

  static StateValue of_f32(float v) { return {Form::F32, v, 0, false, {}}; }
  static StateValue of_i32(std::int32_t v) { return {Form::I32, 0.0f, v, false, {}}; }
  static StateValue of_bool(bool v) { return {Form::Bool, 0.0f, 0, v, {}}; }
  static StateValue of_string(std::string v) { return {Form::String, 0.0f, 0, false, std::move(v)}; }
  bool operator==(const StateValue&) const = default;
};

struct StateRecord {
  std::string version;
  std::map<std::string, StateValue> params;
  std::map<std::string, std::string> fields;
  bool operator==(const StateRecord&) const = default;
};

// The largest JSON text a load accepts by default. The length comes from the host's project
// file: a longer one is refused before a byte of the text is read or allocated.
inline constexpr std::uint64_t kDefaultMaxStateText = 64ull * 1024 * 1024;

std::string encode_state_json(const StateRecord& record);
std::expected<StateRecord, std::string> decode_state_json(std::string_view text);

// The whole block (length prefix + text).
std::string encode_state_block(const StateRecord& record);
std::expected<StateRecord, std::string> decode_state_block(std::string_view block,
                                                           std::uint64_t max_text = kDefaultMaxStateText);

// Stream forms: short writes/reads are continued; a call that returns 0 or an error fails.
bool write_state_block(const clap_ostream_t* stream, const StateRecord& record);
std::expected<StateRecord, std::string> read_state_block(const clap_istream_t* stream,
                                                         std::uint64_t max_text = kDefaultMaxStateText);

// Shortest float text that reads back to the same float, always with a '.' or an exponent
// ("0.9", "1.0", "1e5"): the same text every stored record uses. Non-finite values give "null".
std::string json_float_text(float v);
// A JSON string literal (with quotes) for UTF-8 text.
std::string json_string_literal(std::string_view s);

}  // namespace ctclap
