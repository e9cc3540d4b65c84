// What the plug-in object does each time the host opens its editor, before the editor
// builds its state: the window's scale and size, the MIDI links, the macro baselines, the
// chain order and the tempo-sync maps, so the editor and the audio side start from the
// same picture. Host main thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "kavo/core/macros.h"
#include "kavo/core/persisted_fields.h"

namespace kavo::core {

class PluginCore;

inline constexpr float kEditorScale = 0.9f;

// Macro values the main thread hands to the audio side as the macros' last seen values:
// the gestures belong to the audio thread, so they are taken over at its next block.
class MacroBaselineHandoff {
 public:
  void post(const std::array<float, kMacroCount>& values) noexcept;
  // True when values were waiting; they are then in `out`.
  bool take(std::array<float, kMacroCount>& out) noexcept;

 private:
  std::array<std::atomic<float>, kMacroCount> values_{};
  std::atomic<bool> ready_{false};
};

// Steps before the editor state is built (the editor itself comes from the editor host).
void prepare_editor_open(VocalFields& fields, PluginCore& core);

}  // namespace kavo::core
