/*
 * Decides which factory presets are listed, first by category, search and genre state, then by the
 * caller's matcher.
 */
#include "kavo/presets/list_filter.h"

namespace kavo::presets {

bool preset_list_filter(const FactoryPreset& preset, std::string_view category, std::string_view search,
                        bool genre_filter_on, const PresetMatcher& matches) {
  if (preset.name == "Init") return false;
  const bool candidate = preset.category == category || !search.empty() || genre_filter_on;
  // The matcher is tested before the call because calling an empty std::function throws; without
  // one, nothing is listed.
  return candidate && matches && matches(search, preset.name, preset.description);
}

std::vector<const FactoryPreset*> filter_factory_presets(std::span<const FactoryPreset* const> index,
                                                         std::string_view category, std::string_view search,
                                                         bool genre_filter_on, const PresetMatcher& matches) {
  std::vector<const FactoryPreset*> out;
  for (const FactoryPreset* p : index) {
    // Null slots are skipped; the result borrows the index's pointers and owns no preset.
    if (p != nullptr && preset_list_filter(*p, category, search, genre_filter_on, matches)) out.push_back(p);
  }
  return out;
}

}  // namespace kavo::presets
