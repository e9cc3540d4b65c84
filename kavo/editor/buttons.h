// The shared buttons of the widget kit, drawn from the palette. Every button is a tour anchor
// under its caption and a one-shot button of the help registry, so a MIDI pad can press it.
#pragma once

#include <imgui.h>

#include <string_view>

#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct ButtonResponse {
  ImGuiID id = 0;
  StoredRect rect;
  bool hovered = false;
  bool held = false;
  bool clicked = false;            // a primary click, or a MIDI press of the button
  bool secondary_clicked = false;  // the right button
};

// The toolkit's press, hover and click of an area, drawing nothing and registering nowhere.
ButtonResponse button_behaviour(ImGuiID id, const StoredRect& r);
// Registers a drawn button with the help registry of the editor being drawn; the response
// comes back marked clicked when MIDI pressed it this frame.
ButtonResponse register_help(const StoredRect& rect, std::string_view label, ButtonResponse r);
// Forgets the learn target (a strip tab's own menu takes the right-click).
void clear_hover_help();

// A rounded button at a rectangle, with its caption shrunk to fit. With `own_colour` it is
// tinted with `colour` instead of the theme's hover and raised-panel fills.
ButtonResponse themed_button(ImGuiID id, const StoredRect& r, std::string_view caption, bool own_colour, Colour colour);
// The same with an identity made from "btn" and the truncated left, top and height, so a button
// keeps its state while its width changes.
ImGuiID rect_button_id(const StoredRect& r);
ButtonResponse rect_button(const StoredRect& r, std::string_view caption, bool own_colour, Colour colour);
// A 26 x 26 button at the layout's cursor, identified by its caption.
ButtonResponse square_button(std::string_view caption);

}  // namespace kavo::editor
