// The TUNE section page: Key and Scale with the seven tuner knobs, the character row with the
// MIDI column and the key column (DETECT KEY, AUTO KEY), and the NOTE MAP; and AUTO KEY's
// per-frame duty. The rules live in tune_rules.h.
#pragma once

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

void tune_knob_grid(ctclap::ParamSetter& setter, EditorState& st, Colour accent2, Colour accent3, Colour accent1);
void tune_character_panel(ctclap::ParamSetter& setter, EditorState& st);
// The NOTE MAP across the available width at the cursor, 128 points high.
void note_map_editor(ctclap::ParamSetter& setter, EditorState& st);
void key_detect_panel(ctclap::ParamSetter& setter, EditorState& st);
void key_alternatives_row(ctclap::ParamSetter& setter, EditorState& st);
void auto_key_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r);

// Section kind 3.
void tune_page(const PageCall& c);
// Every frame, whatever page is shown.
void auto_key_tick(const PageCall& c);

}  // namespace kavo::editor
