// What the MODULATION panel keeps between frames: the graph editor's snap and draw switches,
// the user preset name being typed and the PRESETS tab's search and category, and the
// user's preset files as last read. Plain data; no
// GUI toolkit here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

// A file's content as last read, with the time and size it had: read again only when either
// changed, so a change another editor window makes shows at once.
template <class T>
struct FileMemo {
  bool valid = false;
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
  T value{};
};

struct ModPanelState {
  // Shared by the graph editor and the step sequencer editor.
  bool snap_on = false;
  bool draw_mode = false;
  // Index into the snap-grid list of the edited kind (LFO waves or curves).
  std::uint8_t snap_grid = 2;
  // The PRESETS tab: the name field, the search text and the category (0 ALL .. 14).
  std::string mod_preset_name;
  std::string search;
  std::uint8_t category = 0;
  FileMemo<std::vector<modulation::ModPreset>> user_presets;
  FileMemo<std::vector<std::string>> favorites;
};

}  // namespace kavo::editor
