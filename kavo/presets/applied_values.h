// What applying a factory preset to a fresh instance writes: for every parameter a preset
// application touches, the preset's value or else the parameter's default. The presets
// browser builds its genre tags from these, the content checks read them, and the preset
// apply writes them.
#pragma once

#include "kavo/params/param_desc.h"
#include "kavo/presets/factory.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::presets {

// A parameter of the set with the description its value conversions come from.
struct PresetParam {
  std::string_view id;
  params::ParamDesc desc;
};

// The parameters a preset application writes, in host order: every parameter of the set
// except the keys `is_non_preset_key` keeps, "scene" and "scn_on". Built on first use
// (any thread) and kept.
std::span<const PresetParam> preset_params();

struct AppliedValue {
  std::string_view id;
  float value = 0.0f;  // plain, in the parameter's own unit
};

// `factory_preset_value`, else the default plain value of the parameter `key`; none when
// `key` is no parameter of the set.
std::optional<float> applied_factory_value(const FactoryPreset& preset, std::string_view key);
// The (identifier, plain value) of every parameter of `preset_params`, in that order. A
// section pan or width the preset leaves unset keeps its current value, which on a fresh
// instance is its default.
std::vector<AppliedValue> applied_factory_values(const FactoryPreset& preset);

}  // namespace kavo::presets
