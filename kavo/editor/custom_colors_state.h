// The CUSTOM COLORS page's state and everything it does to it, free of the GUI toolkit: the
// SIMPLE and ADVANCED forms of the look, the edited colour, the hex field, the saved looks
// and applying the look to the project, the process and the settings file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/colour.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::array<std::string_view, 6> kSimpleLabels = {"Background", "Text",     "Accent 1",
                                                                  "Accent 2",   "Accent 3", "Highlight"};

// The palette slots the six SIMPLE colours stand for.
inline constexpr std::array<std::size_t, 6> kSimpleSlots = {1, 17, 13, 14, 15, 16};

inline constexpr std::array<Rgb, 18> kChipColours = {{
    {0xFF, 0xFF, 0xFF},
    {0xBE, 0xBE, 0xBE},
    {0x28, 0x28, 0x28},
    {0x08, 0x08, 0x0C},
    {0xFF, 0x3C, 0x50},
    {0xFF, 0x8C, 0x28},
    {0xFF, 0xCD, 0x3C},
    {0xAA, 0xFF, 0x3C},
    {0x28, 0xE6, 0x78},
    {0x00, 0xDC, 0xDC},
    {0x3C, 0xA0, 0xFF},
    {0x28, 0x50, 0xFF},
    {0x82, 0x50, 0xFF},
    {0xC8, 0x5A, 0xFF},
    {0xFF, 0x50, 0xC8},
    {0xFF, 0xA0, 0xBE},
    {0xD2, 0xAA, 0x78},
    {0x78, 0x50, 0x32},
}};

struct CustomColorsState {
  std::string name_text;
  std::string hex_text;
  std::vector<CustomTheme> library;
  std::size_t selected = 2;
  std::size_t start_theme = 0;
  std::optional<Rgb> hex_source;
  SimpleColours simple{};
  bool simple_mode = true;
  std::array<Rgb, kThemeSlots> advanced{};
  // Whether the START FROM A THEME list is open.
  bool list_open = false;
  // The list was closed by pressing its own button: that click must not open it again.
  bool list_closed_by_button = false;
};

// A fresh state from the palette in use and the saved looks.
CustomColorsState new_custom_colors_state(const Theme& palette, std::vector<CustomTheme> library);

// Mode switches. Going to SIMPLE from ADVANCED takes the six colours back from their slots
// and is a change; going to ADVANCED derives the slots, shows the same look and is none.
// Each returns whether it counts as a change.
bool switch_to_simple(CustomColorsState& s);
bool switch_to_advanced(CustomColorsState& s);

Rgb edited_colour(const CustomColorsState& s);
// Writes the edited colour; true only when it differs from what was there, so a pointer held
// still on the wheel is no change.
bool set_edited_colour(CustomColorsState& s, Rgb c);
// The nineteen slots the look shows.
std::array<Rgb, kThemeSlots> effective_slots(const CustomColorsState& s);

// Refreshes the hex text from the edited colour when that moved since the text was written.
void sync_hex_text(CustomColorsState& s);
// The user's text in the hex field: kept as typed; a text that reads sets the colour.
// Returns whether it counts as a change.
bool type_hex_text(CustomColorsState& s, std::string text);

// START FROM A THEME: the built-in theme's colours in both forms; the note for the assistant.
std::string start_from_theme(CustomColorsState& s, std::size_t theme);
// RANDOM: a new SIMPLE look from the seed, in SIMPLE mode.
void random_colours(CustomColorsState& s, std::uint64_t seed);
// The seed from the system clock.
std::uint64_t clock_seed();

// SAVE THEME: saves the look under the name typed (or "My Theme N"), rewrites the library
// file and returns the note for the assistant.
std::string save_look(CustomColorsState& s);
// Deletes a saved look and rewrites the library file.
void delete_look(CustomColorsState& s, std::size_t position);
// Loads a saved look into ADVANCED mode; false for a position past the end.
bool load_look(CustomColorsState& s, std::size_t position);

// Applies the look: the project's "theme" and "theme-custom", the process palette, the
// settings file, and a rebuild of the visuals at the next frame.
void apply_look(EditorState& st, const CustomColorsState& s);

// The state the page works on, created from the current palette when there is none.
CustomColorsState& custom_colors_state(EditorState& st);
// What the custom tile does on a click: a fresh state, the library read again, the page open.
void open_custom_colors(EditorState& st);
// Appends a line of the assistant to the chat.
void post_assistant_note(EditorState& st, std::string text);

}  // namespace kavo::editor
