// What the HARMONY page keeps between frames: the voice the panel shows (read as voice 7 above
// 6), MIRROR's view of the seven voices at the end of the last HARMONY frame (pan, level,
// delay, formant, behind, front/back, height each), and whether STORE waits for a snapshot
// slot. All start afresh when the editor opens.
#pragma once

#include <array>
#include <cstdint>

namespace kavo::editor {

struct HarmonyPageState {
  std::uint8_t selected_harmony_voice = 0;
  bool harmony_mirror_valid = false;
  std::array<float, 49> harmony_mirror_snapshot{};
  std::uint8_t harmony_store_armed = 0;
};

}  // namespace kavo::editor
