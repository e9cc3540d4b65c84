// Which factory presets the presets page lists for a chosen category, search text and
// genre filter. The search and genre test itself belongs to the presets browser and is
// passed in.
#pragma once

#include "kavo/presets/factory.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::presets {

// The browser's text and genre test: (search text, preset name, description) -> keep.
// The search text reaches it as the page passes it (already lower-cased there).
using PresetMatcher = std::function<bool(std::string_view search, std::string_view name, std::string_view description)>;

// Never "Init" (the page shows it on its own). A search or the genre filter looks across
// every category; with neither, only presets of exactly the chosen category are listed.
bool preset_list_filter(const FactoryPreset& preset, std::string_view category, std::string_view search,
                        bool genre_filter_on, const PresetMatcher& matches);

// The presets of `index` that the filter keeps, in index order.
std::vector<const FactoryPreset*> filter_factory_presets(std::span<const FactoryPreset* const> index,
                                                         std::string_view category, std::string_view search,
                                                         bool genre_filter_on, const PresetMatcher& matches);

}  // namespace kavo::presets
