// What the editor knows of the rack's effects: the name and knob labels of every kind (the
// rack's own kind table) and the 25 presets of each of the 32 effects. Constant data, read on
// the editor thread; nothing here is saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::editor::rack {

inline constexpr std::size_t kRackEffectCount = 32;
inline constexpr std::size_t kRackPresetsPerEffect = 25;

// One preset of one effect: the plain values of knobs A..F (0..1) and the slot mix in percent.
struct RackEffectPreset {
  std::string_view name;  // at most 20 characters
  std::string_view description;
  std::array<float, 6> knobs;
  float mix;
};

// The effect's name ("Empty" for 0); a kind past 32 reads as the nearest, 32.
std::string_view rack_kind_name(std::uint64_t kind);
// The six knob labels A..F of a kind (all empty for 0).
const std::array<std::string_view, 6>& rack_kind_labels(std::uint64_t kind);
// A label that shows a knob: neither empty nor "-".
bool rack_label_shown(std::string_view label);

// The kind's presets in stored order; empty for kind 0 or a kind past 32.
std::span<const RackEffectPreset> rack_stored_presets(std::uint64_t kind);

// The kind's presets sorted by name with ASCII letters folded to lower case (stable), as shown,
// stepped and matched; empty for kind 0.
std::vector<const RackEffectPreset*> rack_effect_presets(std::uint64_t kind);

}  // namespace kavo::editor::rack
