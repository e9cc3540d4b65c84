// The finishing lists a factory preset falls back on for keys it does not give itself:
// one common list for the mood-like categories, and one list per style group for the
// Signature Styles presets. Constant data; read from any thread.
#pragma once

#include "kavo/presets/factory.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::presets {

struct StyleGroup {
  std::string_view label;  // a plain label for people reading the table, never stored
  std::size_t pair_count;  // the pairs its list holds once written: the 48 shared keys plus its extras
  std::span<const std::string_view> extra_keys;  // keys beyond the shared ones, each set once
  std::span<const std::string_view> members;     // names of the Signature Styles presets in the group
  std::span<const PresetValue> defaults;         // empty while the group's list is not written yet
};

inline constexpr std::size_t kStyleGroupCount = 17;

// The keys every group list sets (48).
std::span<const std::string_view> style_group_shared_keys();
// The common list (35 pairs) of Moods, Creative, Movie FX, Modulation, Hooks & Ad-libs and
// Synth & Vintage.
std::span<const PresetValue> common_style_defaults();
// The 17 groups in their fixed order.
std::span<const StyleGroup> style_groups();
// The shared keys followed by the group's extras: the keys its list sets.
std::vector<std::string_view> style_group_keys(const StyleGroup& group);
// The group naming `preset_name` among its members (byte for byte), or null. Allocates nothing.
const StyleGroup* style_group_of(std::string_view preset_name);

// The finishing list of a preset: the common list, its group's list (Signature Styles) or
// none (HQ, Utility and any other category). Allocates nothing.
std::optional<std::span<const PresetValue>> style_defaults(const FactoryPreset& preset);

}  // namespace kavo::presets
