// What the top bar's A / B compare strip keeps between frames: the editor shares of the
// "A\u2194B" and "B\u2194A" blend cells (the persisted share belongs to the active blend only),
// and the merge popup with the blend cell (2 or 3) it serves. Forgotten when the window closes.
#pragma once

#include <array>
#include <cstdint>

namespace kavo::editor {

struct AbStripState {
  std::array<float, 2> ab_cell_share{0.5f, 0.5f};
  bool ab_popup_open = false;
  std::uint8_t ab_popup_cell = 2;
};

}  // namespace kavo::editor
