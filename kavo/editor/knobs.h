// The knobs of the editor: the compact value box (`knob`, `knob_int`) with its note box for the
// time knobs, the rotary knob (`sync_knob`, `sync_knob_alt`) with its MS / SYNC switch, the
// sections' DRY / WET fader, and the text field a double-click opens on any of them. The
// arithmetic lives in knob_logic, tempo_sync and value_entry; this file draws and routes input.
#pragma once

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/knob_logic.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

// The pointer's press, click, double-click, drag and wheel on an area, drawing nothing.
KnobResponse knob_interact(EditorState& st, ImGuiID id, const StoredRect& r);

// The text field over a value while it is being typed.
struct PopupResult {
  PopupOutcome outcome = PopupOutcome::closed;
  std::string text;  // the committed text
};
PopupResult value_entry_popup(EditorState& st, ImGuiID widget, const StoredRect& r, FontId font);
// The field for a parameter: a committed text sets it. True while the field is open.
bool value_entry_for_param(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, ImGuiID widget,
                           const StoredRect& r, FontId font);

// The compact box at the layout's cursor, `width` x 24 points. The same for an integer
// parameter with `knob_int`.
KnobResponse knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour accent, float width);
KnobResponse knob_int(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, Colour accent, float width);
// The box of a time knob in note mode; true when it took the frame. Called by the knobs.
bool note_box(EditorState& st, ctclap::Param& p, Colour accent, const StoredRect& r, const KnobResponse& resp,
              std::size_t knob_index);
bool note_box_int(EditorState& st, ctclap::Param& p, Colour accent, const StoredRect& r, const KnobResponse& resp,
                  std::size_t knob_index);

// The rotary knob at the layout's cursor, 82·max(s, 0.8) x 104·s points.
void sync_knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, std::string_view label, float s,
               Colour accent, std::optional<std::string_view> value_text = std::nullopt);
void sync_knob_alt(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, std::string_view label, float s,
                   Colour accent, std::optional<std::string_view> value_text = std::nullopt);

// The DRY / WET fader of a section in a 230 x 32 rectangle.
void section_dry_wet(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r);

// The width of a text on one line in a font, in points.
float text_width(std::string_view text, FontId font);

}  // namespace kavo::editor
