// A named custom colour palette, as stored in the host state ("theme-custom"),
// in "themes.json" and under "custom" in "settings.json".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "records/record.h"

namespace kavo::editor {

using Rgb = std::array<std::uint8_t, 3>;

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

}  // namespace kavo::editor

template <>
struct ct::records::RecordTraits<kavo::editor::CustomTheme> {
  using R = kavo::editor::CustomTheme;
  static constexpr std::string_view name = "CustomTheme";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("name", &R::name), required("slots", &R::slots)};
};
