#include "kavo/editor/custom_theme.h"

#include <nlohmann/json.hpp>

namespace kavo::editor {

namespace rec = ct::records;

void serialize_custom_theme(const CustomTheme& t, std::string& out) { rec::write_compact(t, out); }
void serialize_custom_theme_pretty(const CustomTheme& t, std::string& out, int depth) {
  rec::write_pretty(t, out, depth);
}
rec::Result<CustomTheme> deserialize_custom_theme(std::string_view text) { return rec::read_json<CustomTheme>(text); }

rec::Result<CustomTheme> deserialize_custom_theme_seq(const nlohmann::json& value) {
  if (!value.is_array()) {
    const auto tape = rec::tokenize_value(value);
    if (!tape) return std::unexpected(tape.error());
    return std::unexpected(rec::invalid_type(tape->front(), "struct CustomTheme"));
  }
  return rec::read_json_value<CustomTheme>(value);
}

void serialize_theme_custom(const std::optional<CustomTheme>& t, std::string& out) { rec::write_compact(t, out); }
rec::Result<std::optional<CustomTheme>> deserialize_theme_custom(std::string_view text) {
  return rec::read_json<std::optional<CustomTheme>>(text);
}

}  // namespace kavo::editor
