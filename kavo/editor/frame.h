// The editor frame's body: everything one repaint draws, run inside the central panel.
#pragma once

#include <imgui.h>

#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/theme.h"
#include "ui/frame.h"

namespace kavo::editor {

// The per-thread layout record the widget kit reads: the text scale and the region being drawn,
// and the text rectangles claimed in this frame and the one before.
struct LayoutContext {
  float text_scale = 1.0f;
  StoredRect region;
  std::vector<StoredRect> previous_claims;
  std::vector<StoredRect> claims;
};
LayoutContext& layout_context();

// A palette colour as the toolkit takes it (straight alpha), optionally faded to `alpha`.
ImU32 imgui_colour(Colour c);
ImU32 imgui_colour(Colour c, std::uint8_t alpha);

// One frame over the panel (x0, y0)-(x1, y1).
void draw_editor_frame(ctui::Frame& frame, ImVec2 panel_min, ImVec2 panel_max, ctclap::ParamSetter& setter,
                       EditorState& st);

}  // namespace kavo::editor
