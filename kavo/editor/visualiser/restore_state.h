// What the RESTORE panel keeps between frames: its reduction meter.
#pragma once

namespace kavo::editor {

struct RestoreViewState {
  float restore_meter = 0.0f;  // dB, 0 or below; jumps down, eases back up
};

}  // namespace kavo::editor
