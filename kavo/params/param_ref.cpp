#include "kavo/params/param_ref.h"

#include <string>
#include <unordered_map>

namespace kavo::params {

namespace {

// Text to own-table row, hashed once: only text read at run time is looked up here.
const std::unordered_map<std::string_view, std::uint16_t>& rows_by_text() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::uint16_t> out;
    const auto rows = own_rows();
    out.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) out.emplace(rows[i].id, static_cast<std::uint16_t>(i));
    return out;
  }();
  return index;
}

}  // namespace

ParamRef ParamRef::parse(std::string_view text) {
  const auto copy = static_cast<std::uint8_t>(copy_of(text));
  if (copy != 0) text.remove_prefix(3);
  const auto& index = rows_by_text();
  const auto it = index.find(text);
  return it == index.end() ? none() : ParamRef(it->second, copy);
}

std::string_view ParamRef::id() const { return valid() ? std::string_view(own_rows()[row_].id) : std::string_view{}; }

}  // namespace kavo::params
