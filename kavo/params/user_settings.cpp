/*
 * Reads the theme index and the custom theme from the user's settings file. A missing file, broken
 * JSON or a value of the wrong type ends in a default: index 0 or no custom theme.
 */
#include "kavo/params/user_settings.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kavo/params/mic.h"

namespace kavo::params {

namespace {

// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::size_t max_settings_bytes = 4u << 20;

// Malformed or empty text gives a discarded value instead of an exception. That is not an object,
// so the result is null, and callers test is_object().
nlohmann::json parse_object(std::string_view text) {
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  return j.is_object() ? j : nlohmann::json();
}

std::string read_settings() {
  std::ifstream f(settings_path(), std::ios::binary);
  if (!f) return {};
  std::string text;
  char buf[4096];
  // The last read may fall short and fail, yet its bytes count: a file of 5000 bytes arrives as
  // 4096 and then 904.
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(f.gcount()));
    if (text.size() > max_settings_bytes) return {};
    if (!f) break;
  }
  return f.bad() ? std::string() : text;
}

}  // namespace

std::string settings_path() { return fmt::format("{}/settings.json", user_data_dir()); }

std::uint32_t theme_index_from(std::string_view settings_json) {
  const auto j = parse_object(settings_json);
  if (!j.is_object()) return 0;
  const auto it = j.find("theme");
  if (it == j.end() || !it->is_number_unsigned()) return 0;
  // The limit of 12 is applied before narrowing; the other way round, 4294967297 would become 1.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), 12));
}

std::optional<std::string> custom_theme_from(std::string_view settings_json) {
  const auto j = parse_object(settings_json);
  if (!j.is_object()) return std::nullopt;
  const auto it = j.find("custom");
  if (it == j.end() || !it->is_object()) return std::nullopt;
  return it->dump();
}

std::uint32_t load_theme_index() { return theme_index_from(read_settings()); }
std::optional<std::string> load_custom_theme() { return custom_theme_from(read_settings()); }

}  // namespace kavo::params
