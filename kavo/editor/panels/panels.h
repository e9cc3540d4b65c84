// The panels drawn around every page: the INPUT and OUTPUT side panels with their meters, the
// loudness meter, AUTO GAIN and LEARN NOISE, the settings body and the scene bar. Their rules
// live in panel_rules.h and scene_rules.h.
#pragma once

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// The stereo meter `index` (0 INPUT, 1 OUTPUT) in a rectangle, with its holds and readout.
void peak_meter(EditorState& st, const StoredRect& r, std::size_t index, float left, float right);
void segment_bar(const StoredRect& r, float level);

void input_panel(const PageCall& c);
void output_panel(const PageCall& c);
void lufs_meter(EditorState& st, const StoredRect& r, const PanelLevels& levels);
void auto_input_gain_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r);
// 124 x 26 points at the layout's cursor.
void learn_noise_button(ctclap::ParamSetter& setter, EditorState& st);

// The SETTINGS overlay's body with its top-left at (x0, y0).
void settings_popup(ctclap::ParamSetter& setter, EditorState& st, float x0, float y0);
// The body in the rectangle the SETTINGS popup gives it.
void settings_popup_body(const PageCall& c);

void scenes_page(const PageCall& c);
// The open TEMPLATES list with its top-left corner at (x, y); the chosen pack, if any.
std::optional<std::size_t> template_pack_list(EditorState& st, float x, float y);

}  // namespace kavo::editor
