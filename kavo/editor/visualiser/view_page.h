// The strip under the open section's controls: what that section is doing to the voice now.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

void view_page(const PageCall& c);

// The views, each in the rectangle it is given.
void rack_activity_view(const PageCall& c);
void whats_moving_view(const PageCall& c);
void eq_before_after_view(const PageCall& c);
void harmony_notes_view(const PageCall& c, bool harmony);
void waveform_before_after(EditorState& st, const StoredRect& r, std::string_view title);
void view_choice_buttons(EditorState& st, float top, float right);
void region_change_list(const Painter& p, std::span<const float, 5> changes, float x, float y);
void draw_pitch_line(const Painter& p, const StoredRect& graph, float low, float high, std::span<const float> values,
                     Colour colour, float width);

// Knob rows the views embed.
void doubler_knob_row(ctclap::ParamSetter& setter, EditorState& st);
void restore_knob_row(ctclap::ParamSetter& setter, EditorState& st);
void knob_row(const std::function<void()>& row, bool tight = false);

}  // namespace kavo::editor
