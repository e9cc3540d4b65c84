// The editor frame's body: everything one repaint draws, run inside the central panel.
#pragma once

#include <imgui.h>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"
#include "ui/frame.h"

namespace kavo::editor {

// One frame over the panel (x0, y0)-(x1, y1).
void draw_editor_frame(ctui::Frame& frame, ImVec2 panel_min, ImVec2 panel_max, ctclap::ParamSetter& setter,
                       EditorState& st);

}  // namespace kavo::editor
