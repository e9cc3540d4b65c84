#include "kavo/params/sections.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "kavo/params/ids.h"
#include "kavo/params/param_ref.h"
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
  std::string_view owner;
};

// Filled once from the rows; no allocation (the rows are constant tables). Unused
// entries have no section.
const std::array<SectionOf, own_count>& sections_by_row() {
  static const auto table = [] {
    std::array<SectionOf, own_count> t{};
    std::size_t n = 0;
    for (const auto rows : row_tables())
      for (const Row& row : rows())
        if ((!row.section.empty() || !row.owner.empty()) && n < t.size())
          t[n++] = {row.id, row.array, row.section, row.owner};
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

// The table entry of an identifier; element identifiers of the nested groups ("on_12") go
// by their inner identifier.
// Asked for every row of every copy set and every parameter of a preset: the first entry of
// each identifier is indexed once rather than searched for each time.
struct EntryIndex {
  std::unordered_map<std::string_view, const SectionOf*> top, inner;
};

const EntryIndex& entry_index() {
  static const EntryIndex index = [] {
    EntryIndex x;
    for (const auto& e : sections_by_row()) (e.array == Group::None ? x.top : x.inner).emplace(e.id, &e);
    return x;
  }();
  return index;
}

const SectionOf* entry_of(std::string_view id) {
  const EntryIndex& index = entry_index();
  const auto us = id.rfind('_');
  if (us != std::string_view::npos && us != 0 && is_element_number(id.substr(us + 1)) && is_inner(id.substr(0, us))) {
    const auto it = index.inner.find(id.substr(0, us));
    return it == index.inner.end() ? nullptr : it->second;
  }
  const auto it = index.top.find(id);
  return it == index.top.end() ? nullptr : it->second;
}

}  // namespace

std::optional<std::string_view> copied_section_of(std::string_view id) {
  const SectionOf* e = entry_of(id);
  if (e == nullptr || e->section.empty()) return std::nullopt;
  return e->section;
}

std::optional<std::string_view> section_of(std::string_view id) {
  // Looked up for every parameter of a preset: by row position, found once.
  static const auto by_position = [] {
    std::array<std::string_view, own_count> t{};
    for (const auto rows : row_tables())
      for (const Row& row : rows())
        for (std::int32_t n = 1; n <= row_elements(row); ++n)
          if (const std::size_t at = row_position(row, n); at < own_count)
            t[at] = row.section.empty() ? row.owner : row.section;
    return t;
  }();
  if (const ParamRef ref = ParamRef::parse(id); ref.valid() && ref.copy() == 0) {
    const std::string_view section = by_position[ref.row()];
    return section.empty() ? std::nullopt : std::optional<std::string_view>(section);
  }
  const SectionOf* e = entry_of(id);
  if (e == nullptr || (e->section.empty() && e->owner.empty())) return std::nullopt;
  return e->section.empty() ? e->owner : e->section;
}

}  // namespace kavo::params
