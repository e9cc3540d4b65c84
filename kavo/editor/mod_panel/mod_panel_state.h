// What the MODULATION panel keeps between frames: the graph editor's snap and draw switches,
// the user preset name being typed and the PRESETS tab's search and category. Plain data; no
// GUI toolkit here.
#pragma once

#include <cstdint>
#include <string>

namespace kavo::editor {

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
};

}  // namespace kavo::editor
