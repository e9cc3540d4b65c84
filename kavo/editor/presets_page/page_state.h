// What the PRESETS page remembers between frames, kept in the editor state so the page itself
// holds nothing. Plain data; no GUI toolkit and no editor state here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavo::editor {

// One row of a preset grid: the name and the line under it.
struct PresetRow {
  std::string name;
  std::string description;
  bool operator==(const PresetRow&) const = default;
};

// The right-click menu of a user preset: 0 menu, 1 rename, 2 confirm delete.
struct PresetMenuState {
  std::string name;
  std::array<float, 2> position{};
  std::uint8_t mode = 0;
};

// Preset name to its ascending genre chip indexes, with what it was built from: the factory
// count and the user presets' names in list order. A rename changes the key at once, and a
// user preset carrying a factory name no longer makes every frame rebuild it.
struct GenreTagCache {
  std::unordered_map<std::string, std::vector<std::uint8_t>> tags;
  std::optional<std::size_t> factory_count;
  std::vector<std::string> user_names;
};

struct PresetsPageState {
  std::uint8_t category = 0;  // the tab, 0 (HQ) .. 12 (Packs)
  std::string search;
  std::optional<std::uint8_t> genre;  // the chip, 0..12
  std::optional<std::string> more_like_target;
  std::vector<PresetRow> more_like_list;
  std::string new_preset_name;
  std::string new_artist_name;
  std::string new_pack_name;
  GenreTagCache tag_cache;
  std::optional<PresetMenuState> menu;
  std::string rename_buffer;
  bool random_menu_open = false;
};

}  // namespace kavo::editor
