// The macros on screen: the strip of eight knobs at the foot of the INPUT panel, the
// full-window MACROS page with one card per macro, and the bar that shows while a macro waits
// for a knob to link. Their rules live in macros_rules.h.
#pragma once

#include <string_view>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// The strip in its rectangle of the INPUT panel.
void macro_strip(const PageCall& c);
// The MACROS page in the full-window rectangle.
void macros_panel(const PageCall& c);
// The link bar at the bottom of the content rectangle, with its CANCEL and Escape.
void macro_link_bar(const PageCall& c);
// The bar's panel, pulsing outline, text and CANCEL button; true when CANCEL was clicked.
bool macro_link_bar_panel(EditorState& st, const StoredRect& bar, std::string_view text, Colour colour, double t);

}  // namespace kavo::editor
