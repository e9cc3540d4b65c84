// Saved-state blocks of a chosen size for load tests and benchmarks.
#pragma once

#include "clap/state_block.h"
#include "records/json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cttest {

// A block of exactly `size` text bytes (when `size` leaves room for the record): `record` with
// field `key` holding a list of `element` repeated, padded with the spaces a field text may
// carry around its value.
inline std::string block_with_list(ctclap::StateRecord record, const std::string& key, std::string_view element,
                                   std::uint64_t size) {
  record.fields[key] = "[]";
  const std::uint64_t base = ctclap::encode_state_json(record).size();
  const std::uint64_t each = ct::records::string_literal_size(element) - 2 + 1;
  const std::uint64_t n = size > base + each ? (size - base) / each : 0;
  std::string list = "[";
  list.reserve(static_cast<std::size_t>(size > base ? size - base + 2 : 2));
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i > 0) list += ',';
    list += element;
  }
  list += ']';
  const std::uint64_t now = base - 2 + ct::records::string_literal_size(list) - 2;
  if (now < size) list.append(static_cast<std::size_t>(size - now), ' ');
  record.fields[key] = std::move(list);
  return ctclap::encode_state_block(record);
}

}  // namespace cttest
