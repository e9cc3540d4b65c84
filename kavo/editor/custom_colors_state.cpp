/*
 * Holds the rules behind the colour editor, with no drawing. The state keeps two palettes, a short
 * simple one and a full advanced one, and simple_mode tells which is edited; effective_slots turns
 * either into the full set that gets saved or applied. Functions returning bool tell the caller
 * whether the look needs applying, and the caller then runs apply_look, which publishes it to the
 * fields, the live palette and the user settings.
 */
#include "kavo/editor/custom_colors_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/library/user_settings.h"

namespace kavo::editor {

namespace {

Rgb rgb_of_colour(Colour c) { return {c.r, c.g, c.b}; }

// Picks the simple colours out of a full palette through kSimpleSlots. The other slots are dropped
// here, and derive_simple_palette works them out anew.
SimpleColours simple_from_slots(const std::array<Rgb, kThemeSlots>& slots) {
  SimpleColours out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = slots[kSimpleSlots[i]];
  return out;
}

std::array<Rgb, kThemeSlots> slots_of(const Theme& t) {
  std::array<Rgb, kThemeSlots> out{};
  for (std::size_t i = 0; i < kThemeSlots; ++i) out[i] = rgb_of_colour(t.slots[i]);
  return out;
}

// Cuts blanks at both ends: for two spaces, "My look" and a newline, first is 2 and last is 8, so
// 7 characters remain. Text of blanks alone returns empty before last is needed.
std::string trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

CustomColorsState new_custom_colors_state(const Theme& palette, std::vector<CustomTheme> library) {
  CustomColorsState s;
  s.advanced = slots_of(palette);
  s.simple = simple_from_slots(s.advanced);
  s.library = std::move(library);
  return s;
}

// Returns true because shades set by hand give way to derived ones, so the visible look can
// change. The selection is capped to the last simple row: slot 13 becomes 5.
bool switch_to_simple(CustomColorsState& s) {
  if (s.simple_mode) return false;
  s.simple = simple_from_slots(s.advanced);
  s.selected = std::min<std::size_t>(s.selected, 5);
  s.simple_mode = true;
  return true;
}

// Returns false even after switching: the advanced slots receive the same derived colours that
// were in effect before, so there is nothing to apply.
bool switch_to_advanced(CustomColorsState& s) {
  if (!s.simple_mode) return false;
  s.advanced = derive_simple_palette(s.simple);
  s.selected = 13;
  s.simple_mode = false;
  return false;
}

// The index is clamped on reading because random_colours enters simple mode without touching
// selected; a leftover 13 then edits simple colour 5.
Rgb edited_colour(const CustomColorsState& s) {
  return s.simple_mode ? s.simple[std::min<std::size_t>(s.selected, 5)]
                       : s.advanced[std::min<std::size_t>(s.selected, kThemeSlots - 1)];
}

bool set_edited_colour(CustomColorsState& s, Rgb c) {
  Rgb& slot = s.simple_mode ? s.simple[std::min<std::size_t>(s.selected, 5)]
                            : s.advanced[std::min<std::size_t>(s.selected, kThemeSlots - 1)];
  if (slot == c) return false;
  slot = c;
  return true;
}

std::array<Rgb, kThemeSlots> effective_slots(const CustomColorsState& s) {
  return s.simple_mode ? derive_simple_palette(s.simple) : s.advanced;
}

// hex_source is the colour the text stands for. The text is rewritten only when the edited colour
// has moved away from it, so half-typed input survives from frame to frame.
void sync_hex_text(CustomColorsState& s) {
  const Rgb c = edited_colour(s);
  if (s.hex_source == c) return;
  s.hex_text = hex_text(c);
  s.hex_source = c;
}

// Invalid text is kept, but the colour and hex_source stay put, so sync_hex_text does not
// overwrite it. Valid text updates both, which also preserves the user's own spelling.
bool type_hex_text(CustomColorsState& s, std::string text) {
  const std::optional<Rgb> parsed = parse_hex(text);
  s.hex_text = std::move(text);
  if (!parsed) return false;
  set_edited_colour(s, *parsed);
  s.hex_source = *parsed;
  return true;
}

std::string start_from_theme(CustomColorsState& s, std::size_t theme) {
  const Theme& t = builtin_themes()[std::min(theme, kBuiltinThemes - 1)];
  s.start_theme = std::min(theme, kBuiltinThemes - 1);
  s.advanced = slots_of(t);
  s.simple = simple_from_slots(s.advanced);
  s.list_open = false;
  return fmt::format("Theme editor: starting from {}.", t.name);
}

void random_colours(CustomColorsState& s, std::uint64_t seed) {
  s.simple = random_look(seed);
  s.simple_mode = true;
}

std::uint64_t clock_seed() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
  // Takes the part below a whole second: 12.345 s gives 12 and 345000000.
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs);
  return random_seed(secs.count(), nanos.count());
}

std::string save_look(CustomColorsState& s) {
  std::string name = trimmed(s.name_text);
  // With two themes in the library, a blank name becomes "My Theme 3".
  if (name.empty()) name = fmt::format("My Theme {}", s.library.size() + 1);
  const auto slots = effective_slots(s);
  save_in_library(s.library, CustomTheme{name, {slots.begin(), slots.end()}});
  // A failed write keeps the list on screen; the file is tried again at the next save.
  (void)save_saved_themes(s.library);
  s.name_text = name;
  return fmt::format("Saved theme \"{}\". Find it any time under Settings > Custom Colors.", name);
}

void delete_look(CustomColorsState& s, std::size_t position) {
  if (position >= s.library.size()) return;
  delete_from_library(s.library, position);
  (void)save_saved_themes(s.library);
}

bool load_look(CustomColorsState& s, std::size_t position) {
  if (position >= s.library.size()) return false;
  const CustomTheme& t = s.library[position];
  s.advanced = slots_of(custom_palette(t));
  // A saved theme carries the full set of slots, so it opens in advanced mode, where none of them
  // is derived again.
  s.simple_mode = false;
  s.selected = 13;
  s.name_text = t.name;
  return true;
}

void apply_look(EditorState& st, const CustomColorsState& s) {
  const auto slots = effective_slots(s);
  std::string name = trimmed(s.name_text);
  // The fallback goes into the stored look only; the name field on the page stays blank.
  if (name.empty()) name = "Custom";
  const CustomTheme look{std::move(name), {slots.begin(), slots.end()}};
  // The "theme" field gets just the marker for a custom theme, while the colours themselves go
  // into "theme-custom". A field that is not found is skipped.
  if (FieldCell* cell = st.field("theme"); cell != nullptr) cell->write(fmt::format("{}", custom_theme_marker));
  if (FieldCell* cell = st.field("theme-custom"); cell != nullptr) {
    std::string text;
    serialize_theme_custom(look, text);
    cell->write(std::move(text));
  }
  set_custom_palette(custom_palette(look));
  library::save_custom_theme_setting(look);
  // No stored value equals this, so the next frame rebuilds the visuals.
  st.theme_applied = std::numeric_limits<std::int64_t>::min();
}

// Builds the state on first use and afterwards returns the same one, so edits last between frames
// until open_custom_colors replaces it.
CustomColorsState& custom_colors_state(EditorState& st) {
  if (!st.custom_colors) st.custom_colors = new_custom_colors_state(theme_palette(), load_saved_themes());
  return *st.custom_colors;
}

// Starts over from the palette in use and the saved library, dropping the selection, mode and
// typed text of an earlier visit.
void open_custom_colors(EditorState& st) {
  st.custom_colors = new_custom_colors_state(theme_palette(), load_saved_themes());
  open_page(st, Page::custom_colors);
}

void post_assistant_note(EditorState& st, std::string text) { st.assistant_chat.push_back({0, std::move(text)}); }

}  // namespace kavo::editor
