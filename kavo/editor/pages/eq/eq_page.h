// The EQ section's page: the live spectrum behind the twelve bands' summed curve with its
// draggable nodes, the resonance finder, the band buttons and the BAND panel with LINEAR
// PHASE, FLATTEN ALL BANDS and REFERENCE MATCH. The rules live in eq_graph, eq_actions and
// eq_match; this file draws and routes the pointer.
#pragma once

#include <functional>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

// Shades the five frequency regions of a frequency plot, names shown when asked and room.
void draw_eq_band_tag(const Painter& p, const StoredRect& r, const std::function<float(float)>& x_of, bool names);

// The page in the section panel's page area.
void eq_node_editor(const PageCall& c);

// The BAND panel's body for the selected band, in the panel's child area.
void eq_page_body(ctclap::ParamSetter& setter, EditorState& st, std::size_t band, const StoredRect& panel);

// The REFERENCE MATCH row: advances or finishes a running capture, then draws the buttons.
void match_eq_status(ctclap::ParamSetter& setter, EditorState& st);

}  // namespace kavo::editor
