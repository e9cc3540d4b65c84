// What the DELAY and REVERB pages keep between frames: the DELAY page's snapping choice (index
// into the tap grids) and its TAP click times in seconds; whether its THROW button was held
// last frame, so only the button's own edges write "throw" and automation is left alone; when
// a sidechain sample above the silence floor was last seen (editor seconds); and the extra
// reverb layer the REVERB page shows (0 = B, 1 = C).
#pragma once

#include <cstdint>
#include <vector>

namespace kavo::editor {

struct SpacePagesState {
  std::uint8_t tap_grid = 0;
  std::vector<double> tap_times;
  bool throw_button_held = false;
  double sidechain_heard_at = 0.0;
  std::uint8_t reverb_layer_shown = 0;
};

}  // namespace kavo::editor
