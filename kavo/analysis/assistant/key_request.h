// A musical key, and maybe a scale, named in a clause: "key of f# minor", "in e dorian",
// "bbm". The note letter "a" is told from the article by the words around it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kavo::assistant {

struct KeyRequest {
  std::int32_t note = 0;              // 0 = C .. 11 = B
  std::optional<std::int32_t> scale;  // option index of the scale parameter, when one was named
  bool operator==(const KeyRequest&) const = default;
};

struct NamedIndex {
  std::string_view name;
  std::int32_t index;
};
// The seventeen note names read ("c", "c#", "db" ... "b").
std::span<const NamedIndex> key_note_names();
// Forty-four scale names, searched in this order.
std::span<const NamedIndex> key_scale_names();
// After the article "a" these words make "a" an article unless "of", "in" or "key" stands
// before it.
inline constexpr std::string_view kArticleGuardWords[] = {"blues",   "gypsy",   "bebop",    "arabic",    "altered",
                                                          "persian", "spanish", "egyptian", "chromatic", "diminished"};

// Reads a lower-cased clause; nothing when no note stands where a key is likely.
std::optional<KeyRequest> parse_key_request(std::string_view clause);

}  // namespace kavo::assistant
