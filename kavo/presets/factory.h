// The factory presets compiled into CT KAVO, the alias table through which older or
// alternative names reach them, the lookup by name and the sorted index that the presets
// page lists and the previous/next buttons step through.
//
// Everything here is constant data or built once; it may be read from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::presets {

// A preset's setting: a parameter identifier (or an older key that the value rules
// translate) with a plain value in the parameter's own unit.
struct PresetValue {
  std::string_view key;
  float value = 0.0f;
};

struct FactoryPreset {
  std::string_view name;
  std::string_view category;
  std::string_view description;
  std::span<const PresetValue> values;  // in stored order; a repeated key counts at its first place
};

struct StyleAlias {
  std::string_view alias;   // another name the preset is found by
  std::string_view target;  // the factory preset's own name
};

inline constexpr std::size_t kFactoryPresetCount = 690;

// The nine category texts, in the order the sorted index lists them.
inline constexpr std::array<std::string_view, 9> kFactoryCategories = {
    "HQ",         "Signature Styles", "Moods",  "Hooks & Ad-libs", "Creative", "Synth & Vintage",
    "Modulation", "Movie FX",         "Utility"};
// Position of a category text in that order (byte for byte); 9 for any other text.
std::size_t factory_category_position(std::string_view category);

// The 690 rows in table order, unpacked on the first call (factory_pack.h).
std::span<const FactoryPreset> factory_presets();
// The alias rows in order; CT KAVO ships none, so names alone find presets.
std::span<const StyleAlias> style_aliases();

// The first alias equal to `name` under ASCII case folding, or null.
const StyleAlias* find_style_alias(std::string_view name, std::span<const StyleAlias> aliases);
inline const StyleAlias* find_style_alias(std::string_view name) { return find_style_alias(name, style_aliases()); }

// A preset by name: an alias first leads to its target; names match with ASCII case
// folding only. Null when nothing matches. Allocates nothing once the shipped table is
// unpacked (its first use).
const FactoryPreset* find_factory_preset(std::string_view name, std::span<const FactoryPreset> table,
                                         std::span<const StyleAlias> aliases);
inline const FactoryPreset* find_factory_preset(std::string_view name) {
  return find_factory_preset(name, factory_presets(), style_aliases());
}

// `table` in factory preset order: the row named exactly "Init" first, then by category
// position, then by lower-cased name; ties keep table order.
std::vector<const FactoryPreset*> build_factory_preset_index(std::span<const FactoryPreset> table);
// The index of the shipped table, built on the first call; later calls return the same list.
std::span<const FactoryPreset* const> factory_preset_index();

}  // namespace kavo::presets
