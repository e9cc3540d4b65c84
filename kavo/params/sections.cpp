#include "kavo/params/sections.h"

#include <algorithm>
#include <array>

#include "kavo/params/ids.h"
#include "kavo/params/param_set.h"
#include "kavo/params/rows.h"

namespace kavo::params {

namespace {

// The section of each top-level identifier and of each array's inner identifier, as the
// parameter rows give it.
struct SectionOf {
  std::string_view id;
  Group array;
  std::string_view section;
};

// Filled once from the rows; no allocation (the rows are constant tables). Unused
// entries have no section.
const std::array<SectionOf, own_count>& sections_by_row() {
  static const auto table = [] {
    std::array<SectionOf, own_count> t{};
    std::size_t n = 0;
    for (const auto rows : row_tables())
      for (const Row& row : rows())
        if (!row.section.empty() && n < t.size()) t[n++] = {row.id, row.array, row.section};
    return t;
  }();
  return table;
}

bool is_element_number(std::string_view digits) {
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether an identifier is the inner identifier of any nested group.
bool is_inner(std::string_view inner) {
  for (const auto& g : group_defs)
    for (const auto& in : g.inner)
      if (in.id == inner) return true;
  return false;
}

}  // namespace

std::optional<std::string_view> copied_section_of(std::string_view id) {
  // Element identifiers of the nested groups ("on_12") go by their inner identifier.
  const auto us = id.rfind('_');
  if (us != std::string_view::npos && us != 0 && is_element_number(id.substr(us + 1)) && is_inner(id.substr(0, us))) {
    const std::string_view inner = id.substr(0, us);
    for (const auto& e : sections_by_row())
      if (e.array != Group::None && !e.section.empty() && e.id == inner) return e.section;
    return std::nullopt;
  }
  for (const auto& e : sections_by_row())
    if (e.array == Group::None && !e.section.empty() && e.id == id) return e.section;
  return std::nullopt;
}

}  // namespace kavo::params
