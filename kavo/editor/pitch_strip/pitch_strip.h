// The pitch strip across the top of the main view: the sung and tuned note, the cents meter,
// the tracker's confidence, the key, a few seconds of pitch trace, the TEMPO and VOCAL BUS
// menus, and the compact KAVO ASSIST column. The THROW dropdown is built here and placed by
// the DELAY page. The rules live in pitch_rules; this file draws and routes input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pitch_strip/pitch_rules.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

struct ImDrawList;

namespace kavo::editor {

// The whole strip in `c.rect` (156 points tall in the full view).
void pitch_strip(const PageCall& c);

// One trace into the graph box: the view's runs as polylines of the stroke; a stroke of
// width ≤ 0 or a fully transparent colour draws nothing.
void draw_pitch_trace(ImDrawList& list, const TraceView& view, std::span<const float> values, float width,
                      Colour colour, TraceRuns& scratch);

// The menu buttons, each in the caller's rectangle, with their menus while open.
void tempo_menu_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r);
void throw_menu_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r);
void vocal_bus_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r);

// One chat line as the assistant column (12 / 12.5 points) or the KAVO ASSIST page (13.5 / 14)
// lays it out, wrapped to `wrap`.
struct ChatLineLayout {
  std::string text;
  Family family = Family::proportional;
  float size = 12.5f;
  Slot colour = Slot::text;
  float height = 0.0f;
};
ChatLineLayout chat_line_layout(const ChatLine& line, float wrap, bool on_page);

}  // namespace kavo::editor
