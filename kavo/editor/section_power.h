// The round power button every section carries, and "HOLD = BYPASS", which bypasses one band or
// stage only while it is held: for listening, touching no parameter.
#pragma once

#include <cstdint>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// A 26 x 26 button at the layout's cursor switching a section's boolean parameter, with one undo
// step and one gesture per click. Returns whether it was on when the frame began.
bool section_power_button(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p);

// Sets `bit` (one bit of the held-bypass byte) while the pointer button that went down on it is
// held, also when it has been dragged off; clears it when let go.
void hold_to_bypass(EditorState& st, std::uint8_t bit, const StoredRect& r, std::string_view section);

// Once at the end of a frame: lets go of every held bit whose button this frame did not draw
// (a page changed by MIDI or a key while a button was held), then starts the next frame's count.
void let_go_undrawn_holds(EditorState& st);

// The section page's power cell, (x0 + 14, y0 + 10) - (x0 + 44, y0 + 40) of the page, for the
// switch of the selected section.
void section_power_cell(const PageCall& c);

}  // namespace kavo::editor
