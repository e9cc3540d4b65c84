// The console controls the MIXER page draws for every section and other pages reuse: a
// vertical fader over one parameter, the horizontal pan / width drag with its per-section
// ON / OFF switch, and the segmented level meter fed from the engine's history. They change
// parameters only through the setter, always as whole gestures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// Drag up / down (shift = fine) as one undo step and one gesture, wheel nudges as gestures
// without an undo step, double-click types a value; `hint` goes to the hover card.
void dry_wet_fader(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r, Colour colour,
                   std::string_view hint);

// Bit 0 of the flags: the section's placement can be switched off (Alt or Ctrl +
// double-click), its bit in "place-off" being the section's code.
inline constexpr std::uint32_t kPlacementSwitch = 1;
void pan_width_drag(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r, Colour colour,
                    std::uint32_t flags, std::uint8_t section);

// The level of a history channel over the twelve newest frames as lit segments, dimmed when
// not `on`; the level in dB (-inf without a channel).
float section_meter(EditorState& st, std::optional<std::size_t> channel, const StoredRect& r, bool on);

}  // namespace kavo::editor
