// The shipped form of the factory preset table. Written as `PresetValue`s (string views), the
// values would leave some forty thousand pointers for the loader to fix up in every process
// that loads the plug-in, dirtying a megabyte that a render never reads. factory_table.cpp
// writes them as packed values instead, the key's characters inline, so they stay in
// read-only data untouched until used; the rows the rest of the code reads are unpacked from
// them on the first call of `factory_presets()`.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/presets/factory.h"

namespace kavo::presets::packed {

// Room for a key and its terminating NUL: a longer key does not compile.
inline constexpr std::size_t kKeyChars = 12;

struct Value {
  char key[kKeyChars] = {};
  float value = 0.0f;
};

struct Row {
  std::string_view name;
  std::string_view category;
  std::string_view description;
  std::span<const Value> values;
};

// The rows as `FactoryPreset`s; their keys view the packed characters, which live as long as
// the program.
class Unpacked {
 public:
  explicit Unpacked(std::span<const Row> rows);
  std::span<const FactoryPreset> rows() const { return rows_; }

 private:
  std::vector<PresetValue> values_;
  std::vector<FactoryPreset> rows_;
};

}  // namespace kavo::presets::packed
