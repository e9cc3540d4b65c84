/*
 * Looks up a preset's finishing list by its category first and, for Signature Styles alone, by its
 * name in the group tables.
 */
#include "kavo/presets/style_groups.h"

#include <algorithm>

namespace kavo::presets {

std::vector<std::string_view> style_group_keys(const StyleGroup& group) {
  const auto shared = style_group_shared_keys();
  std::vector<std::string_view> keys(shared.begin(), shared.end());
  keys.insert(keys.end(), group.extra_keys.begin(), group.extra_keys.end());
  return keys;
}

const StyleGroup* style_group_of(std::string_view preset_name) {
  for (const StyleGroup& group : style_groups()) {
    if (std::ranges::find(group.members, preset_name) != group.members.end()) return &group;
  }
  return nullptr;
}

std::optional<std::span<const PresetValue>> style_defaults(const FactoryPreset& preset) {
  static constexpr std::string_view kCommonCategories[] = {"Moods",      "Creative",        "Movie FX",
                                                           "Modulation", "Hooks & Ad-libs", "Synth & Vintage"};
  if (std::ranges::find(kCommonCategories, preset.category) != std::end(kCommonCategories)) {
    return common_style_defaults();
  }
  if (preset.category == "Signature Styles") {
    // A group whose list is still empty gives an engaged optional holding an empty span, which
    // differs from nullopt. A Signature Styles name found in no group falls through to nullopt.
    if (const StyleGroup* group = style_group_of(preset.name)) return group->defaults;
  }
  return std::nullopt;
}

}  // namespace kavo::presets
