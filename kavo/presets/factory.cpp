#include "kavo/presets/factory.h"
#include "kavo/presets/factory_pack.h"

#include "kavo/text/caseless.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kavo::presets {

std::size_t factory_category_position(std::string_view category) {
  const auto it = std::ranges::find(kFactoryCategories, category);
  return static_cast<std::size_t>(it - kFactoryCategories.begin());
}

const StyleAlias* find_style_alias(std::string_view name, std::span<const StyleAlias> aliases) {
  for (const auto& row : aliases) {
    if (text::eq_ignore_case(row.alias, name)) return &row;
  }
  return nullptr;
}

const FactoryPreset* find_factory_preset(std::string_view name, std::span<const FactoryPreset> table,
                                         std::span<const StyleAlias> aliases) {
  if (const StyleAlias* alias = find_style_alias(name, aliases)) name = alias->target;
  for (const auto& row : table) {
    if (text::eq_ignore_case(row.name, name)) return &row;
  }
  return nullptr;
}

std::vector<const FactoryPreset*> build_factory_preset_index(std::span<const FactoryPreset> table) {
  struct Key {
    const FactoryPreset* row;
    bool not_init;
    std::size_t category;
    std::string lower;
  };
  // Each name is lower-cased once here rather than on every comparison of the sort.
  std::vector<Key> keys;
  keys.reserve(table.size());
  for (const auto& row : table) {
    keys.push_back({&row, row.name != "Init", factory_category_position(row.category), text::lower_case(row.name)});
  }
  std::ranges::stable_sort(keys, [](const Key& a, const Key& b) {
    if (a.not_init != b.not_init) return b.not_init;
    if (a.category != b.category) return a.category < b.category;
    return a.lower < b.lower;
  });
  std::vector<const FactoryPreset*> index;
  index.reserve(keys.size());
  for (const auto& k : keys) index.push_back(k.row);
  return index;
}

namespace packed {

Unpacked::Unpacked(std::span<const Row> rows) {
  std::size_t count = 0;
  for (const Row& r : rows) count += r.values.size();
  // Reserved whole: the rows' spans point into it.
  values_.reserve(count);
  rows_.reserve(rows.size());
  for (const Row& r : rows) {
    const std::size_t first = values_.size();
    for (const Value& v : r.values) values_.push_back({std::string_view(v.key, ::strnlen(v.key, kKeyChars)), v.value});
    rows_.push_back(
        {r.name, r.category, r.description, std::span<const PresetValue>(values_).subspan(first, r.values.size())});
  }
}

}  // namespace packed

std::span<const FactoryPreset* const> factory_preset_index() {
  // A function-local static: the first caller builds it while concurrent first callers
  // wait; afterwards it is read without a lock and kept until the library is unloaded.
  static const std::vector<const FactoryPreset*> index = build_factory_preset_index(factory_presets());
  return index;
}

}  // namespace kavo::presets
