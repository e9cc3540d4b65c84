/*
 * Finds a musical key, and a scale when one is named, by walking the clause's blank-separated
 * words from left to right. Spelled-out sharps and flats are first folded into the word before
 * them. Each word is then tried as a note, with the words after it searched for a scale and the
 * word before it used as a hint. The first note that passes ends the search, so a later key in the
 * same clause is not looked at.
 */
#include "kavo/analysis/assistant/key_request.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/analysis/assistant/request_text.h"
#include "kavo/text/char_class.h"

namespace kavo::assistant {
namespace {

// Matched by whole name, so the order is free here. Two spellings of one pitch share a number, as
// "c#" and "db" both give 1; "cb" and "e#" are not read.
constexpr NamedIndex kNotes[] = {{"c", 0},  {"c#", 1}, {"db", 1},  {"d", 2},   {"d#", 3}, {"eb", 3},
                                 {"e", 4},  {"f", 5},  {"f#", 6},  {"gb", 6},  {"g", 7},  {"g#", 8},
                                 {"ab", 8}, {"a", 9},  {"a#", 10}, {"bb", 10}, {"b", 11}};

// Searched by containment, so a longer name has to stand before a shorter one it holds: with
// "lydian" first, "mixolydian" would give 11 instead of 9. "whole-half diminished" gives 20 only
// because "whole-half" precedes "diminished".
constexpr NamedIndex kScales[] = {
    {"phrygian dominant", 15},
    {"spanish", 15},
    {"lydian dominant", 28},
    {"harmonic minor", 3},
    {"harmonic major", 14},
    {"melodic minor", 13},
    {"jazz minor", 13},
    {"hungarian minor", 16},
    {"gypsy", 16},
    {"double harmonic", 17},
    {"arabic", 17},
    {"byzantine", 17},
    {"whole tone", 18},
    {"whole-tone", 18},
    {"half-whole", 19},
    {"half whole", 19},
    {"whole-half", 20},
    {"whole half", 20},
    {"diminished", 19},
    {"major blues", 21},
    {"blues major", 21},
    {"hirajoshi", 22},
    {"in-sen", 23},
    {"insen", 23},
    {"egyptian", 24},
    {"kumoi", 25},
    {"bebop", 26},
    {"neapolitan", 27},
    {"altered", 29},
    {"super locrian", 29},
    {"prometheus", 30},
    {"persian", 31},
    {"major pentatonic", 4},
    {"minor pentatonic", 5},
    {"pentatonic", 5},
    {"blues", 6},
    {"dorian", 7},
    {"phrygian", 8},
    {"mixolydian", 9},
    {"lydian", 11},
    {"locrian", 12},
    {"chromatic", 0},
    {"aeolian", 2},
    {"ionian", 1},
};
// The same option numbers the table gives "ionian" and "aeolian".
constexpr std::int32_t kMajor = 1;
constexpr std::int32_t kMinor = 2;

std::optional<std::int32_t> note_of(std::string_view name) {
  for (const auto& n : kNotes) {
    if (n.name == name) return n.index;
  }
  return std::nullopt;
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Leaves "#" alone, which strip_non_word would cut: "f#," has to become "f#", not "f". Punctuation
// alone comes back empty and matches no note.
std::string_view strip_punctuation(std::string_view s) {
  const auto first = s.find_first_not_of(",.!?");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(",.!?") - first + 1);
}

// Characters that are not letters or digits taken off both ends.
std::string_view strip_non_word(std::string_view s) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(s.size(), INT32_MAX));
  std::int32_t begin = -1;
  std::int32_t end = 0;
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t at = i;
    UChar32 c = 0;
    // Moves i past one code point and makes c negative on malformed bytes, so "(minor)" ends with
    // begin 1 and end 6.
    U8_NEXT(p, i, n, c);
    if (c < 0 || !text::is_letter_or_digit(static_cast<char32_t>(c))) continue;
    if (begin < 0) begin = at;
    end = i;
  }
  if (begin < 0) return {};
  return s.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace

std::span<const NamedIndex> key_note_names() { return kNotes; }
std::span<const NamedIndex> key_scale_names() { return kScales; }

std::optional<KeyRequest> parse_key_request(std::string_view clause) {
  // The leading blank glues the sign to its letter, "f sharp minor" becoming "f# minor". After the
  // split it would be too late, as "sharp" would be a word of its own.
  std::string t = replace_all(lower_trimmed(clause), " sharp", "#");
  t = replace_all(t, " flat", "b");
  t = replace_all(t, "\u266f", "#");
  t = replace_all(t, "\u266d", "b");
  const auto tokens = text::white_space_tokens(t);

  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::string_view cur = strip_punctuation(tokens[i]);
    const std::string_view next = i + 1 < tokens.size() ? strip_non_word(tokens[i + 1]) : std::string_view{};
    const std::string_view prev = i > 0 ? tokens[i - 1] : std::string_view{};

    // Two words are joined because names such as "harmonic minor" span a blank.
    std::string window;
    if (i + 1 < tokens.size()) window = tokens[i + 1];
    if (i + 2 < tokens.size()) (window += ' ') += tokens[i + 2];

    std::optional<std::int32_t> scale;
    for (const auto& s : kScales) {
      if (contains(window, s.name)) {
        scale = s.index;
        break;
      }
    }
    if (!scale) {
      if (is_one_of(next, {"m", "min", "minor"}))
        scale = kMinor;
      else if (is_one_of(next, {"maj", "major"}))
        scale = kMajor;
    }
    // "bbm" becomes "bb" with minor, overriding a scale found in the window.
    if ((cur.size() == 2 || cur.size() == 3) && cur.back() == 'm') {
      cur.remove_suffix(1);
      scale = kMinor;
    }
    const auto note = note_of(cur);
    if (!note) continue;

    const bool after_key_word = is_one_of(prev, {"of", "in", "key"});
    bool accepted = false;
    if (scale) {
      // "a blues" is refused, while "in a blues" gives note 9 with scale 6.
      const bool guarded = cur == "a" && std::find(std::begin(kArticleGuardWords), std::end(kArticleGuardWords),
                                                   next) != std::end(kArticleGuardWords);
      accepted = !guarded || after_key_word;
    } else {
      // Without a scale, "c#" passes unaided but a single letter needs "of", "in" or "key" before
      // it.
      accepted = cur.size() == 2 || after_key_word;
    }
    if (accepted) return KeyRequest{*note, scale};
  }
  return std::nullopt;
}

}  // namespace kavo::assistant
