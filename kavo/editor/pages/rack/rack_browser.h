// The effect browser of a rack slot: the 32 effects on the left, the chosen effect's knobs,
// INIT, NONE and its 25 presets on the right. It changes no parameter; the rack page acts on
// what it reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/rect.h"

namespace kavo::editor::rack {

struct RackBrowserIO {
  std::size_t slot_number = 1;  // N
  std::uint64_t kind = 0;       // k, the slot's effect now
  std::uint64_t cursor = 1;     // c, the effect whose presets are shown; the list moves it
  bool close = false;
  std::optional<std::uint64_t> init_none;  // INIT (c) or NONE (0)
  const RackEffectPreset* chosen = nullptr;
};

// Draws the browser in `r` (the popup's rectangle) into the current window.
void rack_effect_browser(EditorState& st, const StoredRect& r, RackBrowserIO& io);

}  // namespace kavo::editor::rack
