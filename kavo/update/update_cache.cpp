/*
 * Converts the update record to and from JSON, picks the file it is kept in, compares version
 * numbers and filters text for display. No state is held between calls: the environment is read
 * again each time, so a changed variable moves the file. Loading returns the stored texts as they
 * are, so a reader passes them through clean_update_text before showing them.
 */
#include "kavo/update/update_cache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "kavo/library/user_folder.h"

namespace kavo::update {

namespace rec = ct::records;

std::expected<UpdateCache, std::string> load_update_cache(std::string_view bytes) {
  auto cache = rec::read_json<UpdateCache>(bytes);
  if (cache) return cache;
  // The record layer names the record only where the shape is wrong; say which record it
  // was for everything else too (a missing field, a syntax error).
  if (cache.error().find("struct UpdateCache") != std::string::npos) return cache;
  return std::unexpected(fmt::format("struct UpdateCache: {}", cache.error()));
}

std::string update_cache_text(const UpdateCache& cache) { return rec::to_compact(cache); }

std::vector<std::string> vendor_data_dir() {
  constexpr std::string_view kVendor = "Corvane Tide Kavo";
  const auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0' || !library::valid_utf8(v)) return std::nullopt;
    return std::string(v);
  };
  const auto join = [](std::string_view base, std::string_view rest) {
    const bool slash = !base.empty() && base.back() == '/';
    return fmt::format("{}{}{}", base, slash ? "" : "/", rest);
  };
  std::vector<std::string> out;
  if (auto a = env("APPDATA")) out.push_back(join(*a, kVendor));
  if (auto l = env("LOCALAPPDATA")) out.push_back(join(*l, kVendor));
  if (auto h = env("HOME")) out.push_back(join(*h, fmt::format("Library/Application Support/{}", kVendor)));
  // This fallback keeps the list from being empty, which update_cache_path relies on when it calls
  // front().
  if (out.empty()) {
    std::error_code ec;
    std::string tmp = std::filesystem::temp_directory_path(ec).string();
    if (ec || tmp.empty()) tmp = "/tmp";
    out.push_back(join(tmp, kVendor));
  }
  return out;
}

std::string update_cache_path(std::string_view product) {
  return fmt::format("{}/updates-{}.json", vendor_data_dir().front(), product);
}

namespace {

// Unlike std::isspace, this does not depend on the locale and is defined for negative char values.
bool ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::uint32_t version_piece(std::string_view s) {
  while (!s.empty() && ascii_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && ascii_space(s.back())) s.remove_suffix(1);
  // One sign is taken at most: "+7" gives 7, while "++7", "7b" and a lone "+" give 0.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return 0;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit keeps v within 32 bits before the next multiplication, so a long
    // run of digits cannot wrap the 64-bit value round to a small one.
    if (v > 0xFFFFFFFFull) return 0;
  }
  return static_cast<std::uint32_t>(v);
}

// Characters that can reorder, hide or restyle what is drawn around them.
bool dropped(UChar32 c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

// Yields at least one piece: "" gives {0} and "1." gives {1, 0}.
std::vector<std::uint32_t> version_parts(std::string_view text) {
  std::vector<std::uint32_t> parts;
  for (;;) {
    const std::size_t dot = text.find('.');
    parts.push_back(version_piece(text.substr(0, dot)));
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return parts;
}

bool version_newer(std::string_view candidate, std::string_view than) {
  // "1.10" beats "1.9" because pieces compare as numbers; "0.58b" reads as {0, 0} and loses to
  // "0.57".
  return version_parts(candidate) > version_parts(than);  // lexicographic, shorter prefix first
}

std::string clean_update_text(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  bool space = false;
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
  for (std::int32_t i = 0; i < length && chars < max_chars;) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    if (c < 0) c = 0xFFFD;
    // White space is only noted here and written once another kept character follows, which merges
    // runs and trims both ends. The test comes before dropped(), so a newline separates words
    // instead of vanishing: "a\nb" becomes "a b".
    if (u_isUWhiteSpace(c)) {
      space = true;
      continue;
    }
    if (dropped(c)) continue;
    if (space && chars > 0) {
      // With max_chars 3, "ab cd" ends as "ab"; with 4 it gives "ab c".
      if (chars + 2 > max_chars) break;  // the space would be the last character
      out += ' ';
      ++chars;
    }
    space = false;
    char buf[U8_MAX_LENGTH];
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(buf, n, c);
    out.append(buf, static_cast<std::size_t>(n));
    ++chars;
  }
  return out;
}

}  // namespace kavo::update
