// Colour themes: the palette every editor drawing takes its colours from.
//
// One selection per process, shared by every editor in it: `current_theme_index` picks one
// of the thirteen built-in themes, or (at the custom marker) the custom palette last
// installed with `set_custom_palette`. Each editor frame re-applies its project's stored
// choice before drawing, so two editors of different projects each draw in their own theme.
// Only the GUI thread draws; nothing here is called from the audio thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kavo/editor/custom_theme.h"

namespace kavo::editor {

// Red, green, blue, alpha, as the toolkit stores a colour (alpha premultiplied). Every theme
// colour is opaque.
struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  bool operator==(const Colour&) const = default;
};

constexpr Colour colour_of(Rgb c) { return {c[0], c[1], c[2], 255}; }

inline constexpr std::size_t kThemeSlots = 19;

// The slot labels of the CUSTOM COLORS page; other code names a slot by its label's use.
inline constexpr std::array<std::string_view, kThemeSlots> kSlotLabels = {
    "Background top", "Background bottom",  "Panels",    "Panels (raised)", "Hover",
    "Hover (bright)", "Selected",           "Knob",      "Knob center",     "Edges / lines",
    "Screens",        "Meter & knob track", "Meter off", "Accent 1",        "Accent 2",
    "Accent 3",       "Highlight",          "Text",      "Text (dim)"};

// Palette slots in the order of the CUSTOM COLORS page.
enum class Slot : std::uint8_t {
  background_top,
  background_bottom,
  panels,
  panels_raised,
  hover,
  hover_bright,
  selected,
  knob,
  knob_center,
  edges,
  screens,
  meter_track,
  meter_off,
  accent1,
  accent2,
  accent3,
  highlight,
  text,
  text_dim,
};

// One palette. The name is a built-in theme's or "Custom" and always points at static text,
// so copying a theme never allocates: the widgets fetch it for nearly everything they draw.
struct Theme {
  std::string_view name;
  std::array<Colour, kThemeSlots> slots{};
  bool operator==(const Theme&) const = default;
};

inline constexpr std::size_t kBuiltinThemes = 13;
// Built-in themes in menu order; theme 0 ("Corvane Neon") also stands in for every slot a
// custom theme lacks and for a custom palette that was never installed.
const std::array<Theme, kBuiltinThemes>& builtin_themes();

// The process-wide selection: 0..12 a built-in theme, `custom_theme_marker` the custom
// palette; 13 up to the marker read as 12.
inline std::atomic<std::uint64_t> current_theme_index{0};

// The current palette, by value.
Theme theme_palette();
// Installs a custom palette and selects it.
void set_custom_palette(const Theme& palette);
// The palette of a stored custom theme: named "Custom"; slot i takes the i-th stored colour,
// opaque, when there is one, else theme 0's slot i; colours past the 19th are ignored.
Theme custom_palette(const CustomTheme& theme);
// Applies a stored "theme" value (the frame does this from its project every frame): the
// marker installs the stored custom theme, or selects theme 0 when there is none; any other
// value selects min(value, 12).
void apply_stored_theme(std::uint64_t stored, const std::optional<CustomTheme>& custom);

// The colour faded to `alpha`, premultiplied in linear light: alpha 0 is transparent black,
// 255 the colour itself. Looked up in a table built once, on first use.
Colour with_alpha(Colour c, std::uint8_t alpha);

}  // namespace kavo::editor
