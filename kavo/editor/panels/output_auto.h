// The OUTPUT panel's automatic row (AUTO LOUD with its target knob, AUTO CENTER) and the SAME
// LOUDNESS badge of a running compare. What they say and when a compare ends is in
// output_auto_rules.h; these only draw and route the pointer.
#pragma once

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// The row, with each button's mark 6 points under the row's bottom.
void auto_center_loud_buttons(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& row);
// Draws nothing while no compare runs; ends a compare that is over.
void same_loudness_badge(EditorState& st, const StoredRect& r);

}  // namespace kavo::editor
