// Typing a value into a knob: the edit buffer kept in the editor state, the steps that start
// and settle an edit, and the two parsers of typed text. The text field itself is drawn by
// the knob widgets; nothing here includes the GUI toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"

namespace kavo::editor {

struct EditorState;

// What the status line says while a value is being typed.
inline constexpr std::string_view kValueEntryHint =
    "Type a value and press Enter (Escape = cancel). Units are optional: 250, 4.5k, -12, L60 \u00b7 \"d\" = default";

// The normalised position of a plain value on the parameter's travel, not clamped; NaN for a
// value that is not a number.
double plain_to_normalized(const ctclap::Param& p, double plain);
// The parameter's current unmodulated position, 0 when it is not a number.
float current_normalized(const ctclap::Param& p);

// Starts typing for `widget`: the value's text without unit, trimmed. Whatever was being typed
// elsewhere is dropped.
void begin_value_entry(EditorState& st, std::uint32_t widget, const ctclap::Param& p);

// A typed text as a normalised value: "d", "def", "reset" or "default" give the default; the
// parameter's own reading of the text comes next; then the first number in it, times 1000 with
// a "k" after it and negative after a leading "l". None for a text that names no value.
std::optional<float> parse_typed_value(const ctclap::Param& p, std::string_view text);
// A typed percentage as a fraction 0..1: "50%" and "50" are a half, "0.5" too, "1" is 1 %.
std::optional<float> parse_percent_entry(std::string_view text);

// The state of the field for one frame.
enum class PopupOutcome : std::uint8_t { closed, open, committed };

// Takes the text of `widget` out of the buffer for the frame; none when nothing is being typed
// for it (another widget's text stays where it is). `focus_given` tells whether the field had
// the keyboard focus before.
struct TakenEntry {
  std::string text;
  bool focus_given = false;
};
std::optional<TakenEntry> take_value_entry(EditorState& st, std::uint32_t widget);
// Settles the frame of a taken entry: Enter commits (the text stays in `taken`, the buffer
// empty), Escape or a lost focus (once it had been given) drops it, anything else puts it back
// with the focus marked given.
PopupOutcome settle_value_entry(EditorState& st, std::uint32_t widget, TakenEntry& taken, bool enter, bool escape,
                                bool has_focus);

// A committed text: when it names a value, one undo step and one gesture setting it.
// Returns whether the parameter was set.
bool apply_typed_value(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, std::string_view text);

}  // namespace kavo::editor
