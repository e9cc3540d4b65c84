// The editor's per-user preferences, "settings.json" in the user data folder: the colour
// theme, the last applied custom theme, text size, display economy, the mixer's output view
// and the pads' latch mode. The persisted fields seed "theme" and "theme-custom" from the
// theme keys, so this lives below both the plug-in core and the editor.
//
// The file is one compact JSON object, keys in byte order; keys not known here survive every
// rewrite. It is read afresh on every call (no cache) and rewritten whole when one key
// changes, through the safe write (kavo/library/safe_file.h). Reading never fails: a missing,
// damaged, oversized or too deeply nested file reads as no settings and is left untouched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kavo/editor/custom_theme.h"

namespace kavo::library {

// Key text to value, in ascending byte order.
using UiSettings = nlohmann::json::object_t;

// A settings file is a few hundred bytes; anything over this is not one.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{4} << 20;

// <user data folder>/settings.json; computing it creates nothing.
std::string settings_file_path();

// The file's top-level members; empty when it cannot be read, is over the cap, does not
// parse (nesting deeper than the record layer's limit included) or is not an object.
UiSettings load_ui_settings();
// The value under a key, read from the file now.
std::optional<nlohmann::json> ui_setting(std::string_view key);
// Stores a value under a key and rewrites the file. A failed write changes nothing on disk
// and is not reported: the running editor keeps its in-memory choice.
void set_ui_setting(std::string_view key, nlohmann::json value);

// "theme": 0..12, or the custom marker; 0 when missing or not a non-negative integer,
// larger values clamped to 12.
std::uint64_t theme_index_from(const UiSettings& settings);
// "custom": a valid custom theme (object or [name, slots] form), else none.
std::optional<editor::CustomTheme> custom_theme_from(const UiSettings& settings);

// What a new parameter set seeds "theme" and "theme-custom" with.
std::uint64_t load_theme_index();
std::optional<editor::CustomTheme> load_custom_theme();

// The settings popup's built-in theme choice.
void save_theme_index(std::uint64_t index);
// The CUSTOM COLORS page's applied look: "theme" becomes the custom marker and "custom" the
// theme as {"name":...,"slots":[[r,g,b],...]}.
void save_custom_theme_setting(const editor::CustomTheme& theme);

// What the editor state reads at each editor open, by the file's reading rules.
struct EditorPrefs {
  bool ui_eco = false;         // "ui_eco": a boolean, else false
  float font_scale = 1.0f;     // "font_scale": any number, in single precision, clamped to 0.85..1.2
  std::uint64_t out_view = 1;  // "out_view": a non-negative integer clamped to 4, else 1
  bool pad_latch = false;      // "pad_latch": a boolean, else false
  bool operator==(const EditorPrefs&) const = default;
};
// Reads "ui_eco", "font_scale", "out_view" and "pad_latch", in that order, each with
// `ui_setting`.
EditorPrefs load_editor_prefs();

// The compact text of a settings map as the file holds it.
std::string settings_text(const UiSettings& settings);

}  // namespace kavo::library
