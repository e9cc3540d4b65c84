// The MODULATION panel: every modulation source on four SOURCES pages, the ROUTINGS list, the
// modulation PRESETS and the GRAPH EDITOR tab, all editing one working copy of the setup that
// is handed to the audio side at the end of the frame when it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

void modulation_panel(const PageCall& c);

// ---- the source cards -------------------------------------------------------------------------

void activity_bar(const Painter& p, const StoredRect& r, bool bipolar, Colour colour, float value);
void source_card(const StoredRect& r, std::string_view title, Colour colour, bool bipolar, float value,
                 std::size_t routes);
void source_switch(EditorState& st, const StoredRect& card, std::span<const std::uint8_t> sources,
                   modulation::ModConfig& cfg, Colour colour);
// True in the frame the value changed.
bool setting_row(const StoredRect& r, std::string_view label, float& value, float min, float max, float speed,
                 std::string_view suffix, int decimals);
void lfo_card(EditorState& st, const StoredRect& r, std::size_t k, modulation::ModConfig& cfg, std::size_t routes);
void seq_card(EditorState& st, const StoredRect& r, std::size_t k, modulation::ModConfig& cfg);

// ---- the other tabs ---------------------------------------------------------------------------

void routings_tab(EditorState& st, const StoredRect& content, modulation::ModConfig& cfg);
void presets_tab(EditorState& st, ctclap::ParamSetter& setter, const StoredRect& content, modulation::ModConfig& cfg);
// The GRAPH EDITOR tab (graph_page.cpp).
void lfo_waves_page(EditorState& st, const StoredRect& r, modulation::ModConfig& cfg);

// A number box that writes `value` only when the user changed it (a stored value outside the
// range is shown clamped without being stored).
bool edit_number(const StoredRect& r, float& value, std::string_view suffix, int decimals, float min, float max,
                 float speed);
// The live value of a source as the audio side last published it (0 without one).
float published_source_value(const EditorState& st, std::uint8_t source);
// Asks for frames while something on the panel moves.
void keep_panel_repainting(EditorState& st);

}  // namespace kavo::editor
