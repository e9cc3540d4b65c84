// Words that ask for a whole vocal style ("sound like atlanta trap", "grungey", a preset
// named with "load") to the name of the factory preset to load.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kavo::assistant {

struct StyleKeywordRow {
  std::span<const std::string_view> keywords;  // lower case
  std::string_view style;                      // a factory preset's name
};
// Thirty-nine genre rows, scanned in order; of two keywords in one clause the earlier row
// wins.
std::span<const StyleKeywordRow> style_keywords();

// The style a normalised clause names: a keyword row (whole phrase, or plain text when the
// keyword is longer than four bytes), then a Signature Styles name of nine bytes or more
// found as plain text, then, when the clause says "preset", "load", "mode", "vibe" or
// "setting", any factory preset's name without " style". The name comes back as the
// factory table writes it.
std::optional<std::string_view> find_style(std::string_view clause);

}  // namespace kavo::assistant
