// The widgets of the right-click control menu: the modulation ring and badges around controls,
// the menu itself with its MODULATE WITH panel, the MIDI learn marks, the compact value picker
// and the small buttons and number box of the modulation pages.
#pragma once

#include <imgui.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "clap/param.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// The ring around a rotary knob: route arcs, the live dot and the depth handle.
void mod_dial(EditorState& st, ctclap::Param& p, const StoredRect& knob, bool hovered, float cx, float cy, float radius,
              float scale);
// Up to three badges in the top-right corner of a control that is not a knob.
void mod_badges(EditorState& st, ctclap::Param& p, const StoredRect& rect);

// Records the menu of control `index` at the pointer, to be drawn after the page.
void open_knob_menu(EditorState& st, std::size_t index);
// Draws and runs the pending menu; the frame calls it once, after the page.
void knob_context_menu(const PageCall& c);
// The frame's graph-editor request: the MODULATION panel opens on the GRAPH EDITOR tab.
void reopen_graph_editor_page(const PageCall& c);

// Called by every learnable control after it is drawn: MIDI MAP registration, the right-click
// menu (or cancelling an armed learn), the armed pulse and the slot tag.
void midi_learn_hook(EditorState& st, ctclap::Param& p, const ButtonResponse& r, const StoredRect& rect);
// For custom-drawn controls: a right-click inside the visible rectangle opens the menu.
void open_menu_on_right_press(EditorState& st, ctclap::Param& p, const StoredRect& rect);
// For the step buttons of an integer selector: a right-click opens that parameter's menu.
void open_button_menu(EditorState& st, ctclap::Param& integer, const ButtonResponse& r);

// The caption buttons of the modulation pages.
ButtonResponse mini_button(const StoredRect& r, std::string_view caption, bool active, Colour colour);
ButtonResponse small_button(const StoredRect& r, std::string_view label, bool selected, Colour accent);
// A drag-number field over `value`; true in the frame it changed.
bool number_box(const StoredRect& r, float& value, std::string_view suffix, int decimals, float min, float max,
                float speed);

// The compact ◀ caption ▶ chooser. It does not write anything: the caller applies `index`
// when `changed`. `field` is the caption field's response (for the learn hook and badges).
struct PickerResult {
  bool changed = false;
  std::size_t index = 0;
  ButtonResponse field;
};
PickerResult value_picker(const StoredRect& r, std::string_view caption, std::span<const std::string> names,
                          std::size_t index, Colour accent);

}  // namespace kavo::editor
