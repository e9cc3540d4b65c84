// What the RACK page keeps between frames: the page shown (0: slots 1-3, 1: slots 4-6), the
// slot being dragged and the slot the effect browser serves (indices 0..5). Not saved.
#pragma once

#include <cstdint>

namespace kavo::editor {

struct RackPage {
  std::uint8_t page = 0;
  bool dragging = false;
  std::uint8_t drag_slot = 0;
  bool browser_open = false;
  std::uint8_t browser_slot = 0;
};

}  // namespace kavo::editor
