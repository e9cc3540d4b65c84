/*
 * Builds the paths of the user's files from environment variables, without touching the disk. A
 * variable that env turns down lets the next one in line be tried. With none left, user_data_dir
 * and packs_dir give nothing and user_data_file gives an empty path.
 */
#include "kavo/library/user_folder.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace kavo::library {

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < s.size()) {
    const unsigned c = byte(i);
    std::size_t n = 0;
    // Bounds for the second byte only; later ones take the full 80 to BF. The narrowed cases shut
    // out what the lead byte alone would let through: ED A0 80 would be the surrogate U+D800, F4
    // 90 80 80 would be U+110000.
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
    // i + n is the index of the sequence's last byte: for a text of just E2 82 it is 2, equal to
    // the size, so the cut-off sequence is refused before byte() reads past the end.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned b = byte(i + k);
      if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return false;
    }
    i += n + 1;
  }
  return true;
}

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0' || !valid_utf8(v)) return std::nullopt;
  return std::string(v);
}

std::string joined(std::string_view base, std::string_view rest) {
  // "/home/u" and "/home/u/" both give "/home/u/.config", with no doubled slash.
  const bool slash = !base.empty() && base.back() == '/';
  return fmt::format("{}{}{}", base, slash ? "" : "/", rest);
}

}  // namespace

std::optional<std::string> user_data_dir() {
  std::string base;
  if (auto a = env("APPDATA")) {
    base = std::move(*a);
  } else if (auto h = env("HOME")) {
    base = joined(*h, ".config");
  } else {
    return std::nullopt;
  }
  return joined(base, "Corvane Tide/CT KAVO");
}

std::filesystem::path user_data_file(std::string_view name) {
  const auto dir = user_data_dir();
  if (!dir) return {};
  return joined(*dir, name);
}

std::string user_presets_path() { return user_data_file("user_presets.json").string(); }

std::optional<std::string> packs_dir() {
  std::string base;
  if (auto u = env("USERPROFILE")) {
    base = std::move(*u);
  } else if (auto h = env("HOME")) {
    base = std::move(*h);
  } else {
    return std::nullopt;
  }
  return joined(base, "Documents/CT KAVO Packs");
}

}  // namespace kavo::library
