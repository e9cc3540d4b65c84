// What the chain controls keep while the editor is open: the preset compare (the sound from
// before trying presets and the preset on trial), the pending KEEP YOUR CHAIN? question with
// its check box, and the CHAIN PRESETS menu's open flag and name box.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kavo::editor {

struct PresetCompare {
  std::vector<float> values;   // as snapshot_values gives them
  std::vector<double> plains;  // as snapshot_plains gives them: the exact values back
  std::string preset_name;     // "preset-name" when the compare started
};

struct ChainQuestion {
  std::string preset;
  std::string reasons;
};

struct ChainsState {
  std::optional<PresetCompare> compare;
  std::string name_on_trial;
  std::optional<ChainQuestion> question;
  bool dont_ask = false;
  bool menu_open = false;
  bool morph_drag = false;  // a drag on the CHAIN MORPH bar holds its gesture open
  std::string name_box;
};

}  // namespace kavo::editor
