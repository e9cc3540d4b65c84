// The rules of the macros, free of the GUI toolkit: the list the strip and the MACROS page
// show, when the page's edits are stored, the link hook that adds a touched control to the
// linking macro, the page flags EDIT and MOD change, and the texts of the strip and the link
// bar.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "kavo/presets/ab_records.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::size_t kShownMacros = 8;

// ---- the list ---------------------------------------------------------------------------------

// The stored "macros" as read under the read lock; `readable` is false when the cell is
// poisoned or its text does not read, and then nothing the page does may write it.
struct StoredMacros {
  std::vector<presets::MacroDef> list;
  bool readable = false;
};
StoredMacros read_macros(const EditorState& st);

// "MACRO 3" for index 2.
std::string macro_placeholder(std::size_t index);
// The stored list grown to eight with empty placeholders; a longer list is kept whole.
std::vector<presets::MacroDef> padded_macros(std::vector<presets::MacroDef> list);
// The name macro `index` shows: its stored name, or its placeholder past the stored list.
std::string shown_macro_name(const std::vector<presets::MacroDef>& stored, std::size_t index);

// Whether the page's working copy differs from the frame's snapshot: another length, or a name,
// target or value that differs (a value that is not a number never equals anything).
bool macros_differ(const std::vector<presets::MacroDef>& a, const std::vector<presets::MacroDef>& b);
// Replaces the stored list under the write lock; false (nothing written) when the cell is
// poisoned or a value would not read back.
bool store_macros(EditorState& st, const std::vector<presets::MacroDef>& list);
// The page's step after drawing: stores the working copy when it differs from the snapshot and
// the stored list was readable. True when it wrote.
bool store_macro_edits(EditorState& st, const StoredMacros& stored, const std::vector<presets::MacroDef>& working,
                       const std::vector<presets::MacroDef>& snapshot);

// ---- the strip --------------------------------------------------------------------------------

// The knob position after a drag step of (dx, dy) points: right and up raise it.
float macro_drag_value(float value, float dx, float dy);
// The first eight characters of a name (characters, not bytes).
std::string strip_label(std::string_view name);
// How many controls the first stored macro with exactly this name moves (0 when none).
std::size_t targets_of_name(const std::vector<presets::MacroDef>& stored, std::string_view name);
// The hover text of a macro knob.
std::string macro_knob_hover(std::string_view name, std::size_t targets);
// The percentage under the knob: "45%".
std::string macro_percent_text(float value);

inline constexpr std::string_view kMacroEditHover = "Edit macros: name them and choose which controls each one moves";
inline constexpr std::string_view kMacroModHover =
    "MODULATION: LFOs, voice and beat followers, random, MIDI \u00b7 and every knob they move. Right-click any knob "
    "to modulate it.";
inline constexpr std::string_view kLinkButtonHover =
    "Press, then move any knob in the plugin: it's added to this macro (FROM = where it is now). Press again to "
    "stop.";
inline constexpr std::string_view kMacrosSubtitle =
    "Each macro moves several controls together, from its FROM value (0%) to its TO value (100%).";

// EDIT: MACROS opens or closes, and PRESETS, SETTINGS, HISTORY and MIXER close either way.
void macros_edit_click(EditorState& st);
// MOD: MODULATION closes when open, else opens over every other page.
void macros_mod_click(EditorState& st);

// ---- linking ----------------------------------------------------------------------------------

// A control's plain range: its plain values at 0 and 1, lower first.
struct PlainRange {
  float low = 0.0f;
  float high = 0.0f;
};
PlainRange plain_range(const ctclap::Param& p);

// FROM and TO of a control linked at its present knob position: FROM where it is, TO 0.3
// further up (down when it sits above 0.7).
struct LinkValues {
  float from = 0.0f;
  float to = 0.0f;
};
LinkValues link_values(const ctclap::Param& p);

// Called by the rotary knobs when a drag starts on them or they are clicked: while a macro
// links, adds the control to it and reopens MACROS. The macro knobs themselves are ignored.
void macro_link_hook(EditorState& st, ctclap::Param& p);

// LINK A CONTROL of macro `index` (applied after the page's cards): starts linking it and
// closes the page, or stops when it was already linking.
void request_macro_link(EditorState& st, std::size_t index);
// CLOSE: the page closes and linking ends.
void close_macros_page(EditorState& st);
// CANCEL or Escape on the link bar: linking ends and MACROS opens again.
void cancel_macro_link(EditorState& st);
// DEFAULTS: the shipped eight replace the stored list at once; a pending link stays.
bool restore_default_macros(EditorState& st);

// The link bar shows while a macro links and MACROS is closed.
bool link_bar_shown(const EditorState& st);
// The linking macro's stored name; empty past the stored list or when it cannot be read.
std::string linking_macro_name(const EditorState& st);
std::string link_bar_text(std::string_view name);
// The outline's width at toolkit time `t` seconds: it pulses between 1.5 and 2.5.
float link_outline_width(double t);

}  // namespace kavo::editor
