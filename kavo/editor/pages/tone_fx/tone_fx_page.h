// The TONE and FX section pages: rows of knobs with the two blendable Type selectors, whose
// Type B wakes a silent blend, and the modulation rates with their sync switches.
#pragma once

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

void tone_panels(ctclap::ParamSetter& setter, EditorState& st);
void fx_drive_row(ctclap::ParamSetter& setter, EditorState& st, Colour accent2, Colour accent3);
void fx_modulation_row(ctclap::ParamSetter& setter, EditorState& st, Colour accent1, Colour accent3, Colour accent2);

// Section kinds 5 and 6.
void tone_page(const PageCall& c);
void fx_page(const PageCall& c);

}  // namespace kavo::editor
