/*
 * Converts custom palettes to and from JSON text and keeps the user's list of saved ones in a
 * file. The conversions go through the records library, which takes the members from the field
 * table declared beside the struct. No list is cached here: loading returns a fresh vector, the
 * two editing helpers change only the vector they are given, and the change reaches the disk once
 * that vector is passed to the save.
 */
#include "kavo/editor/custom_theme.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"

namespace kavo::editor {

namespace rec = ct::records;

void serialize_custom_theme(const CustomTheme& t, std::string& out) { rec::write_compact(t, out); }
void serialize_custom_theme_pretty(const CustomTheme& t, std::string& out, int depth) {
  rec::write_pretty(t, out, depth);
}
rec::Result<CustomTheme> deserialize_custom_theme(std::string_view text) { return rec::read_json<CustomTheme>(text); }

rec::Result<CustomTheme> deserialize_custom_theme_seq(const nlohmann::json& value) {
  // Only the array form is accepted here. Another value is tokenized just so that the error can
  // name the type its first token shows.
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

rec::Result<std::optional<CustomTheme>> read_optional_custom_theme(std::string_view text) {
  return deserialize_theme_custom(text);
}

std::string saved_themes_path() { return library::user_data_file("themes.json").string(); }

namespace {

rec::Result<std::vector<CustomTheme>> read_library(std::string_view text) {
  return rec::read_json<std::vector<CustomTheme>>(text);
}

}  // namespace

std::vector<CustomTheme> load_saved_themes() {
  const auto text = library::read_whole_file(saved_themes_path());
  if (!text) return {};
  auto themes = read_library(*text);
  return themes ? std::move(*themes) : std::vector<CustomTheme>{};
}

std::expected<void, std::string> save_saved_themes(const std::vector<CustomTheme>& themes) {
  std::string text;
  rec::write_pretty(themes, text);
  return library::safe_write(saved_themes_path(), text, &library::stored_records<std::vector<CustomTheme>>);
}

void save_in_library(std::vector<CustomTheme>& themes, CustomTheme theme) {
  // Erasing comes before the push, while the name is still intact and the new entry cannot match
  // itself. Saving B into A, B, C gives A, C, B.
  std::erase_if(themes, [&](const CustomTheme& t) { return t.name == theme.name; });
  themes.push_back(std::move(theme));
}

void delete_from_library(std::vector<CustomTheme>& themes, std::size_t position) {
  // A position equal to the size is refused too, since erasing at end() is undefined.
  if (position < themes.size()) themes.erase(themes.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace kavo::editor
