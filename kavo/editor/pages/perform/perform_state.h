// What the PERFORM page keeps between frames: the pad editor, the pads held down, the kit
// browser's category, the path being recorded and the pop-ups. Not saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kavo::editor {

struct PerformPageState {
  bool pad_editor_open = false;
  std::size_t pad_edit_index = 0;
  // Per pad: a HOLD press or HOLD TO HEAR holds its switch on with the gesture open.
  std::array<bool, 8> pad_held{};
  std::size_t kit_category = 0;
  bool kit_category_manual = false;
  // RECORD PATH armed, and the points of the drag being recorded.
  bool path_armed = false;
  std::vector<std::pair<float, float>> path_points;
  bool recording = false;
  // A drag of the dot holds the gestures of "mphx" and "mphy" open.
  bool morph_drag = false;
  std::string pad_set_name;
  bool presets_open = false;
  bool effect_open = false;
  bool sets_open = false;
  // The frame that last drew the page; a frame that does not draw it lets go of what is held.
  std::uint64_t drawn_frame = 0;
};

}  // namespace kavo::editor
