// The KAVO ARP section page: where the notes come from, the order and speed, PLAY / STOP and
// what the arp plays now, the feel and shape knobs, the 32-step grid and the NOTE FEEL
// presets. The rules it draws from are in arp_rules.h.
#pragma once

#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// Section kind 12.
void arp_notes_page(const PageCall& c);

// A label left of a picker over an integer parameter's value texts.
void arp_labelled_picker(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, std::string_view label,
                         float label_width, const StoredRect& cell, std::string_view help);
// An on / off button of a switch parameter.
void arp_toggle_button(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r,
                       std::string_view label, std::string_view help);

// The knob rows, each drawn into the child area the page gives it.
void feel_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& area);
void shape_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& area);

}  // namespace kavo::editor
