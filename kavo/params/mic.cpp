#include "kavo/params/mic.h"

#include <limits>

#include <fmt/format.h>

#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"

namespace kavo::params {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

// An optional "+" and then digits only, within 64 bits.
std::optional<std::uint64_t> unsigned_number(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

}  // namespace

std::optional<MicEntry> mic_list_entry(std::int32_t /*number*/) {
  // The microphone catalogue is not compiled in yet: no entry is known.
  return std::nullopt;
}

std::string mic_name(std::int32_t v) {
  if (v <= 0) return "generic pick";
  if (v <= mic_list_size) {
    if (const auto e = mic_list_entry(v)) return fmt::format("{} {}", e->maker, e->model);
  }
  return fmt::format("slot {} (empty)", v);
}

std::optional<std::int32_t> find_mic(std::string_view maker, std::string_view model) {
  for (std::int32_t n = 1; n <= mic_list_size; ++n) {
    const auto e = mic_list_entry(n);
    if (!e) continue;
    if (equal_ascii_nocase(e->maker, maker) && equal_ascii_nocase(e->model, model)) return n - 1;
  }
  return std::nullopt;
}

std::optional<SavedMic> parse_my_mic(std::string_view text) {
  if (!library::valid_utf8(text)) return std::nullopt;
  const std::string_view t = trimmed(text);
  if (t.starts_with("generic:")) {
    const auto g = unsigned_number(trimmed(t.substr(8)));
    if (!g || *g > 7) return std::nullopt;
    SavedMic m;
    m.kind = SavedMic::Kind::Generic;
    m.generic_class = static_cast<std::int32_t>(*g);
    return m;
  }
  if (t.starts_with("mic:")) {
    const std::string_view rest = t.substr(4);
    const auto bar = rest.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view maker = rest.substr(0, bar);
    std::string_view model = rest.substr(bar + 1);
    std::uint64_t variant = 0;
    if (const auto last = model.rfind('|'); last != std::string_view::npos) {
      if (const auto v = unsigned_number(trimmed(model.substr(last + 1)))) {
        variant = *v;
        model = model.substr(0, last);
      }
    }
    const auto pos = find_mic(maker, model);
    if (!pos) return std::nullopt;
    const auto entry = mic_list_entry(*pos + 1);
    SavedMic m;
    m.kind = SavedMic::Kind::Listed;
    m.list_index = *pos + 1;
    m.setting = (entry && variant < static_cast<std::uint64_t>(entry->settings)) ? static_cast<std::int32_t>(variant) : 0;
    return m;
  }
  return std::nullopt;
}

std::string my_mic_path() { return fmt::format("{}/my_mic.txt", library::user_data_dir()); }

std::optional<SavedMic> load_my_mic() {
  // The file is one short line; anything long is not ours.
  const auto text = library::read_whole_file(my_mic_path(), 65536);
  if (!text) return std::nullopt;
  return parse_my_mic(*text);
}

}  // namespace kavo::params
