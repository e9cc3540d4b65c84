// What the parameter set reads of the editor's per-user settings file ("settings.json" in
// the user data folder) when it is built: the chosen theme and the custom palette. The
// editor owns the file; these readers only look and never write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::params {

std::string settings_path();

// The "theme" member of a settings text as an unsigned integer clamped to 12; 0 when the
// text does not parse, the member is missing or is not an unsigned integer.
std::uint32_t theme_index_from(std::string_view settings_json);
// The "custom" member of a settings text as compact JSON text when it is an object.
std::optional<std::string> custom_theme_from(std::string_view settings_json);

// The same, read from the settings file; a missing or unreadable file reads as empty.
std::uint32_t load_theme_index();
std::optional<std::string> load_custom_theme();

}  // namespace kavo::params
