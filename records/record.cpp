/*
 * Builds the refusal texts that the record codecs and normalizers return as errors, as owned
 * strings that outlive the token or key they quote.
 */
#include "records/record.h"

namespace ct::records {

std::string invalid_type(const Token& found, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", describe_token(found), expected);
}

// The token kind fits but the number does not, as with 300 or -1 read into a u8.
std::string invalid_value(const Token& found, std::string_view expected) {
  return fmt::format("invalid value: {}, expected {}", describe_token(found), expected);
}

// Three elements read as a pair give "invalid length 3, expected a tuple of size 2".
std::string invalid_length(std::size_t count, std::string_view expected) {
  return fmt::format("invalid length {}, expected {}", count, expected);
}

std::string duplicate_field(std::string_view key) { return fmt::format("duplicate field `{}`", key); }

std::string missing_field(std::string_view key) { return fmt::format("missing field `{}`", key); }

std::string too_long(std::size_t max_size) { return fmt::format("written form longer than {} bytes", max_size); }

}  // namespace ct::records
