/*
 * Expands the constant parameter rows into one description per slot of the own table. `own_descs`
 * walks the row tables, and for each element a row stands for, `describe` makes the description
 * and `row_position` picks its slot. That list is built once and shared; each call copies it, and
 * only the copy takes a saved microphone's defaults.
 */
#include "kavo/params/param_set.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace kavo::params {

std::span<const RowTable> row_tables() {
  static constexpr RowTable tables[] = {io_rows,          cleanup_eq_rows,   dynamics_rows, tune_rows,
                                        harmony_rows,     tone_fx_rack_rows, arp_rows,      perform_rows,
                                        space_delay_rows, reverb_imager_rows};
  return tables;
}

std::int32_t row_elements(const Row& row) {
  if (row.array == Group::None) return 1;
  const GroupDef* d = group_def(row.array);
  // An unknown group counts as zero elements, so the loop in `own_descs` skips the row.
  return d != nullptr ? d->count : 0;
}

std::size_t row_position(const Row& row, std::int32_t n) {
  if (row.array == Group::None) return own_index(row.id);
  return own_index(row.array, row.id, n);
}

ParamDesc describe(const Row& row, std::int32_t n) {
  ParamDesc p;
  p.kind = row.kind;
  p.range = row.range;
  p.def = row.def;
  p.step = row.step;
  p.unit = row.unit;
  p.text = row.text;
  p.parse = row.parse;
  if (row.array == Group::None) {
    p.name = std::string(row.name);
  } else {
    // Elements count from 1, the lists from 0. A list may be shorter than the group: elements past
    // its end are named by number and keep the row's default and text.
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string element = i < row.element_names.size() ? std::string(row.element_names[i]) : fmt::format("{}", n);
    p.name = fmt::format(fmt::runtime(row.name), element);
    if (i < row.per_element.size()) p.def = row.per_element[i];
    if (i < row.captured.size()) p.text = row.text.with_captured(row.captured[i]);
  }
  if (row.id == bypass_id) p.flags |= flag_bypass;
  if (std::find(std::begin(not_automatable_ids), std::end(not_automatable_ids), row.id) !=
      std::end(not_automatable_ids))
    p.flags |= flag_not_automatable;
  return p;
}

std::vector<std::optional<ParamDesc>> own_descs(const std::optional<SavedMic>& mic) {
  // Every parameter set of every instance starts from the same rows: described once.
  static const std::vector<std::optional<ParamDesc>> described = [] {
    std::vector<std::optional<ParamDesc>> d(own_count);
    for (const auto table : row_tables())
      for (const Row& row : table())
        for (std::int32_t n = 1; n <= row_elements(row); ++n) {
          // A row without a place in the own table is skipped, and a slot no row fills stays
          // empty.
          const std::size_t at = row_position(row, n);
          if (at < own_count) d[at] = describe(row, n);
        }
    return d;
  }();
  std::vector<std::optional<ParamDesc>> out = described;

  // The user's own recording microphone is the starting pick of a new instance.
  if (mic) {
    const auto set_default = [&](std::string_view id, std::int32_t v) {
      // The identifier must be in the own table, as its index is used directly. A pick outside the
      // range takes the nearest end.
      if (auto& d = out[own_index(id)])
        d->def = static_cast<float>(
            std::clamp(v, static_cast<std::int32_t>(d->range.min), static_cast<std::int32_t>(d->range.max)));
    };
    if (mic->kind == SavedMic::Kind::Generic) {
      set_default("micfrom", mic->generic_class);
    } else {
      set_default("micfromdb", mic->list_index);
      set_default("micfromsw", mic->setting);
    }
  }
  return out;
}

}  // namespace kavo::params
