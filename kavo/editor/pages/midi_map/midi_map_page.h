// MIDI MAP mode over the page, its MAPPING BROWSER, the learn popup of a one-shot button and
// the TRACKING button of the top bar.
#pragma once

#include <cstdint>
#include <string_view>

#include "clap/param.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// Every frame after the page: the stored map follows the table.
void sync_midi_map_page(const PageCall& c);
// Every frame while the mode is on: outlines, banner and browser over the whole panel.
void midi_map_overlay(const PageCall& c);
// Every frame while a button's popup is open.
void button_learn_popup(const PageCall& c);
// The TRACKING button in the rectangle the top bar gives it.
void tracking_button(const PageCall& c);
// A note box of a time knob outlined in MIDI MAP mode.
void note_box_learn(EditorState& st, ctclap::Param& p, const StoredRect& rect);
// A one-shot button offered for learning: a secondary click leaves it to the frame's rules,
// a call from a menu opens its popup at once.
void offer_button_learn(EditorState& st, const ButtonResponse& r, std::uint32_t action_code, std::string_view label);

}  // namespace kavo::editor
