// The ready-made modulation setups the modulation pages offer: an empty "INIT",
// twelve hand-made "CLASSICS" and the generated preset library, in name order;
// and the setups of the factory presets of the category "Modulation", which the
// preset loaders ask for by the preset's name.
//
// Pure functions of constant tables that build everything afresh on each call
// (a few hundred presets); for the editor's thread, never the audio thread.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/modulation/mod_config.h"

namespace kavo::modulation {

inline constexpr std::string_view kInitPresetName = "INIT";
inline constexpr std::string_view kClassicsCategory = "CLASSICS";

// "INIT" first (the uncompleted default setup), then the classics and the
// library sorted together by name, ignoring case; no name appears twice.
std::vector<ModPreset> mod_catalogue();

// A hand-made entry: the uncompleted default setup edited by `build` (nothing
// when it is empty); category "CLASSICS", or none for "INIT".
ModPreset make_catalogue_entry(std::string_view name, std::string_view desc, std::span<const std::string_view> needs,
                               const std::function<void(ModConfig&)>& build);

// The completed setup of the first entry named exactly `name` (bytes, no case
// folding), or the completed default setup when no entry has that name.
ModConfig find_catalogue_preset(std::string_view name);

// The completed setup of the factory preset `name` of the category
// "Modulation" (exact bytes); none for every other name.
std::optional<ModConfig> catalogue_preset_config(std::string_view name);

}  // namespace kavo::modulation
