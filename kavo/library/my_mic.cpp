/*
 * Turns a microphone pick into one line of text and back, and keeps that line in the user data
 * folder. Saving formats the pick and hands it to safe_write with the parser as the check on the
 * old file; loading reads the file and runs the same parser. The two directions have to change
 * together, or a saved pick stops loading.
 */
#include "kavo/library/my_mic.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"

namespace kavo::library {

namespace {

using params::mic_data::catalogue_row;
using params::mic_data::find_mic;
using params::mic_data::mic_variants;
using params::mic_data::MicEntry;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// An optional "+" and then digits only, within 64 bits.
std::optional<std::uint64_t> unsigned_number(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto d = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so v cannot wrap: with v at 1844674407370955161 a final 5 still
    // fits and gives the 64-bit maximum, while a 6 is refused.
    if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

}  // namespace

std::string my_mic_path() { return user_data_file("my_mic.txt").string(); }

std::optional<MicChoice> parse_my_mic(std::string_view text) {
  if (!valid_utf8(text)) return std::nullopt;
  const std::string_view t = trimmed(text);
  if (t.starts_with("generic:")) {
    const auto g = unsigned_number(trimmed(t.substr(8)));
    if (!g || *g > 7) return std::nullopt;
    return MicChoice{*g, 0, 0};
  }
  if (t.starts_with("mic:")) {
    const std::string_view rest = t.substr(4);
    const auto bar = rest.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view maker = rest.substr(0, bar);
    std::string_view model = rest.substr(bar + 1);
    std::uint64_t variant = 0;
    // The last bar splits off a variant only when a number follows it; otherwise the tail stays in
    // the model. "mic:A|B|2" gives model "B" and variant 2, while "mic:A|B|x" looks up model
    // "B|x".
    if (const auto last = model.rfind('|'); last != std::string_view::npos) {
      if (const auto v = unsigned_number(trimmed(model.substr(last + 1)))) {
        variant = *v;
        model = model.substr(0, last);
      }
    }
    const auto pos = find_mic(maker, model);
    if (!pos) return std::nullopt;
    // Held as one more than the catalogue position, which leaves 0 for a generic pick.
    const std::uint64_t db = *pos + 1;
    return MicChoice{0, db, variant < mic_variants(db).size() ? variant : 0};
  }
  return std::nullopt;
}

std::string my_mic_text(const MicChoice& choice) {
  if (const MicEntry* row = catalogue_row(choice.db)) {
    const std::uint64_t v = choice.sw < mic_variants(choice.db).size() ? choice.sw : 0;
    // The variant is written even when it is 0: a model that itself ended in a bar and a number
    // would otherwise lose that tail on reading.
    return fmt::format("mic:{}|{}|{}", row->maker, row->model, v);
  }
  return fmt::format("generic:{}", choice.generic);
}

std::expected<void, std::string> save_my_mic(const std::optional<MicChoice>& choice) {
  if (!choice) {
    std::error_code ec;
    std::filesystem::remove(my_mic_path(), ec);
    return {};
  }
  // The write goes through a temporary file renamed over the old one; a file that does not
  // read as a saved mic is kept aside rather than overwritten.
  return safe_write(my_mic_path(), my_mic_text(*choice),
                    [](std::string_view bytes) { return parse_my_mic(bytes).has_value(); });
}

std::optional<MicChoice> load_my_mic() {
  // The file is one short line; anything long is not ours.
  const auto text = read_whole_file(my_mic_path(), 65536);
  if (!text) return std::nullopt;
  return parse_my_mic(*text);
}

}  // namespace kavo::library
