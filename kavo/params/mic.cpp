#include "kavo/params/mic.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include <fmt/format.h>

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

// Well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < s.size()) {
    const unsigned c = byte(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned b = byte(i + k);
      if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return false;
    }
    i += n + 1;
  }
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
  if (!valid_utf8(text)) return std::nullopt;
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

std::string user_data_dir() {
  // A variable counts only when it holds valid UTF-8; the folder names are fixed.
  const auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (v == nullptr || !valid_utf8(v)) return std::nullopt;
    return std::string(v);
  };
  std::string base(1, '.');
  if (auto a = env("APPDATA")) {
    base = std::move(*a);
  } else if (auto h = env("HOME")) {
    base = fmt::format("{}/.config", *h);
  }
  const bool slash = !base.empty() && base.back() == '/';
  return fmt::format("{}{}Corvane Tide/CT KAVO", base, slash ? "" : "/");
}

std::string my_mic_path() { return fmt::format("{}/my_mic.txt", user_data_dir()); }

std::optional<SavedMic> load_my_mic() {
  std::ifstream f(my_mic_path(), std::ios::binary);
  if (!f) return std::nullopt;
  // The file is one short line; anything long is not ours.
  std::string text;
  text.reserve(256);
  char buf[4096];
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(f.gcount()));
    if (text.size() > 65536) return std::nullopt;
    if (!f) break;
  }
  if (f.bad()) return std::nullopt;
  return parse_my_mic(text);
}

}  // namespace kavo::params
