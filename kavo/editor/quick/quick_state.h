// What the QUICK view keeps while the editor is open: the frames left before BUILD HOOK's
// sound is stored as the HOOK scene. It ends with the window, so closing the editor right
// after a click leaves the HOOK slot as it was.
#pragma once

#include <cstdint>

namespace kavo::editor {

struct QuickViewState {
  std::uint8_t hook_countdown = 0;  // 0: nothing pending
};

}  // namespace kavo::editor
