#include "kavo/library/user_settings.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "records/json.h"
#include "records/record.h"

namespace kavo::library {

namespace {

using json = nlohmann::json;

// Through the record layer's nesting limit: a hostile file nested tens of thousands of
// levels deep must not reach the recursive copy, dump and destruction of a parsed value.
std::optional<UiSettings> parse_settings(std::string_view text) {
  auto value = ct::records::parse_value(text);
  if (!value || !value->is_object()) return std::nullopt;
  return std::move(value->get_ref<json::object_t&>());
}

std::string dump(const json& v) {
  // Text from a caller may hold bytes that are not UTF-8; they must not make the writer throw.
  return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string settings_file_path() { return user_data_file("settings.json").string(); }

UiSettings load_ui_settings() {
  const auto text = read_whole_file(settings_file_path(), kMaxSettingsBytes);
  if (!text) return {};
  auto settings = parse_settings(*text);
  return settings ? std::move(*settings) : UiSettings{};
}

std::optional<json> ui_setting(std::string_view key) {
  const UiSettings settings = load_ui_settings();
  const auto it = settings.find(key);
  if (it == settings.end()) return std::nullopt;
  return it->second;
}

std::string settings_text(const UiSettings& settings) {
  std::string out = "{";
  for (const auto& [key, value] : settings) {
    if (out.size() > 1) out += ',';
    out += dump(json(key));
    out += ':';
    out += dump(value);
  }
  out += '}';
  return out;
}

void set_ui_setting(std::string_view key, json value) {
  UiSettings settings = load_ui_settings();
  settings.insert_or_assign(std::string(key), std::move(value));
  const std::string path = settings_file_path();
  // A file that is not a settings object (or is over the cap) is kept aside before it is replaced.
  (void)safe_write(path, settings_text(settings), [](std::string_view old) {
    return old.size() <= kMaxSettingsBytes && parse_settings(old).has_value();
  });
}

std::uint64_t theme_index_from(const UiSettings& settings) {
  const auto it = settings.find("theme");
  if (it == settings.end() || !it->second.is_number_unsigned()) return 0;
  const auto v = it->second.get<std::uint64_t>();
  return v == editor::custom_theme_marker ? v : std::min<std::uint64_t>(v, 12);
}

std::optional<editor::CustomTheme> custom_theme_from(const UiSettings& settings) {
  const auto it = settings.find("custom");
  if (it == settings.end() || it->second.is_null()) return std::nullopt;
  auto theme = ct::records::read_json_value<editor::CustomTheme>(it->second);
  if (!theme) return std::nullopt;
  return std::move(*theme);
}

std::uint64_t load_theme_index() { return theme_index_from(load_ui_settings()); }
std::optional<editor::CustomTheme> load_custom_theme() { return custom_theme_from(load_ui_settings()); }

EditorPrefs load_editor_prefs() {
  EditorPrefs p;
  if (const auto v = ui_setting("ui_eco"); v && v->is_boolean()) p.ui_eco = v->get<bool>();
  if (const auto v = ui_setting("font_scale"); v && v->is_number()) {
    // Narrowed only once inside the float range: out-of-range conversion is undefined.
    const double d = std::clamp(v->get<double>(), 0.0, 2.0);
    p.font_scale = std::clamp(static_cast<float>(d), 0.85f, 1.2f);
  }
  if (const auto v = ui_setting("out_view"); v && v->is_number_unsigned()) {
    p.out_view = std::min<std::uint64_t>(v->get<std::uint64_t>(), 4);
  }
  if (const auto v = ui_setting("pad_latch"); v && v->is_boolean()) p.pad_latch = v->get<bool>();
  return p;
}

void save_theme_index(std::uint64_t index) { set_ui_setting("theme", json(index)); }

void save_custom_theme_setting(const editor::CustomTheme& theme) {
  set_ui_setting("theme", json(editor::custom_theme_marker));
  json slots = json::array();
  for (const auto& rgb : theme.slots) slots.push_back(json::array({rgb[0], rgb[1], rgb[2]}));
  set_ui_setting("custom", json{{"name", theme.name}, {"slots", std::move(slots)}});
}

}  // namespace kavo::library
