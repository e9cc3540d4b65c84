// A named custom colour palette, as stored in the host state ("theme-custom"),
// in "themes.json" and under "custom" in "settings.json"; and the library of saved ones.
//
// Free of any drawing code and below the parameter set, which seeds "theme-custom" from
// the settings file when it is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "records/record.h"

namespace kavo::editor {

using Rgb = std::array<std::uint8_t, 3>;

// The "theme" value that selects the custom palette instead of a built-in theme (all ones;
// some older texts call the same bits -1).
inline constexpr std::uint64_t custom_theme_marker = ~std::uint64_t{0};

struct CustomTheme {
  std::string name;
  std::vector<Rgb> slots;  // in the built-in themes' slot order; extra ones are ignored by the palette
  bool operator==(const CustomTheme&) const = default;
};

void serialize_custom_theme(const CustomTheme& t, std::string& out);
void serialize_custom_theme_pretty(const CustomTheme& t, std::string& out, int depth = 0);
ct::records::Result<CustomTheme> deserialize_custom_theme(std::string_view text);
// From an already parsed JSON array [name, slots] (the settings file's form).
ct::records::Result<CustomTheme> deserialize_custom_theme_seq(const nlohmann::json& value);

// The persisted field: null when there is no custom theme.
void serialize_theme_custom(const std::optional<CustomTheme>& t, std::string& out);
ct::records::Result<std::optional<CustomTheme>> deserialize_theme_custom(std::string_view text);
// The host-state reader of "theme-custom": null (white space around it allowed) is no theme;
// anything else must be one theme, object or array form, with nothing but white space after.
ct::records::Result<std::optional<CustomTheme>> read_optional_custom_theme(std::string_view text);

// ---- the library of saved looks, "themes.json" beside "settings.json" ----------------

std::string saved_themes_path();
// The saved themes in file order; empty when the file is missing, too large, not JSON, not
// an array, or when any record in it does not read (members other than "name" and "slots"
// are ignored).
std::vector<CustomTheme> load_saved_themes();
// Rewrites the whole library, pretty with two spaces per level ("[]" when empty), through
// the safe write: a file that no longer reads as a library, or holds members of a newer
// version's themes, is kept aside first.
std::expected<void, std::string> save_saved_themes(const std::vector<CustomTheme>& themes);

// Saving a look under a name replaces every theme of exactly that name and puts it last.
void save_in_library(std::vector<CustomTheme>& themes, CustomTheme theme);
// Removes the theme at a position; the others keep their order. A position past the end
// changes nothing.
void delete_from_library(std::vector<CustomTheme>& themes, std::size_t position);

}  // namespace kavo::editor

template <>
struct ct::records::RecordTraits<kavo::editor::CustomTheme> {
  using R = kavo::editor::CustomTheme;
  static constexpr std::string_view name = "CustomTheme";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("name", &R::name), required("slots", &R::slots)};
};
