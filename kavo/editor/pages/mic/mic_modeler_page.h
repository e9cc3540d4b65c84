// The MIC MODELER: a floating window beside the INPUT panel where the user says which mic
// the voice was recorded with and which it should sound like, and sees the correction.
#pragma once

#include <imgui.h>

#include <optional>
#include <string>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/mic/mic_modeler_rules.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct MicListResult {
  bool changed = false;
  MicChoice choice{};
  std::optional<std::string> hover;
};

// One list into (x0, y0)-(x1, y1); it never writes parameters.
MicListResult mic_lists(EditorState& st, const StoredRect& r, MicSide side, const MicChoice& current, Colour colour);
// The page inside `c.rect`; `close` is set by CLOSE.
void mic_modeler_page(const PageCall& c, bool& close);
// The window: shown while the INPUT panel's button keeps it open; `c.rect` is that panel.
void mic_modeler_window(const PageCall& c);

}  // namespace kavo::editor
