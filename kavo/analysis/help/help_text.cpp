/*
 * Turns a control's display name, or a rack effect's kind and knob, into its help paragraph. A
 * name passes through a chain in which each step relies on the one before: length and UTF-8 check,
 * removal of a section prefix, cleaning, the catalogue lookup, then the name rules. The catalogue
 * comes before the rules, so a name with its own key never reaches them. Rack knobs skip all of
 * this and are a range-checked table read. Nothing here keeps state between calls.
 */
#include "kavo/analysis/help/help_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "kavo/analysis/help/help_tables.h"

namespace kavo::analysis {
namespace {

// Display names are short; anything longer is no control's name and is not looked at.
constexpr std::size_t kMaxNameBytes = 1000;

// U8_NEXT moves i past one sequence and sets c negative when it is ill-formed. The size is
// narrowed to 32 bits, which holds because help_text checks the length first.
bool valid_utf8(std::string_view s) {
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(s.size());
  while (i < n) {
    UChar32 c = 0;
    U8_NEXT(s.data(), i, n, c);
    if (c < 0) return false;
  }
  return true;
}

// Only ASCII digits count, so "3" is dropped from a name while "1/4" or "3rd" stays. An empty word
// would pass, but clean_control_name hands over words of at least one byte.
bool all_digits(std::string_view w) {
  for (const char c : w)
    if (c < '0' || c > '9') return false;
  return true;
}

// Each code point upper-cased by its one-to-one Unicode mapping; the name has been checked
// to be well-formed UTF-8.
std::string upper_case(std::string_view s) {
  std::string out;
  // Some capitals take more UTF-8 bytes than their small letters, hence the few spare bytes; the
  // string still grows if they do not suffice.
  out.reserve(s.size() + 4);
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(s.size());
  while (i < n) {
    UChar32 c = 0;
    U8_NEXT(s.data(), i, n, c);
    // One code point gives exactly one, so a sharp s stays as it is and does not become "SS".
    const UChar32 u = u_toupper(c);
    char buf[U8_MAX_LENGTH];
    std::int32_t len = 0;
    UBool bad = false;
    U8_APPEND(buf, len, U8_MAX_LENGTH, u, bad);
    if (!bad) out.append(buf, static_cast<std::size_t>(len));
  }
  return out;
}

// Expects a cleaned name: single spaces and none at the ends. A prefix such as "Note " therefore
// matches only when another word follows; "Note 5" is cleaned to "Note" and gets nothing here.
// Apart from the pad names, letter case must match.
std::optional<std::string_view> rule_help(std::string_view n) {
  if (n.starts_with("Note ")) return help::kNoteRuleHelp;
  const bool dbl = n.starts_with("Double ");
  const bool harm = n.starts_with("Harmony ");
  // The prefix's trailing space may be the suffix's leading one: "Harmony Behind" fits.
  const auto ends = [&](std::string_view suffix) {
    if (!n.ends_with(suffix)) return false;
    const std::size_t prefix = dbl ? 7 : 8;
    // The + 1 allows the one shared space: "Harmony Behind" has 14 bytes, and 14 + 1 reaches 8 +
    // 7.
    return n.size() + 1 >= prefix + suffix.size();
  };
  if ((dbl || harm) && ends(" Front/Back")) return help::kFrontBackHelp;
  if ((dbl || harm) && ends(" Height")) return help::kHeightHelp;
  // Unlike the two suffixes above, " Behind" has a separate paragraph for doubles and for
  // harmonies, so the prefix decides.
  if (dbl && ends(" Behind")) return help::kDoubleBehindHelp;
  if (harm && ends(" Behind")) return help::kVoiceBehindHelp;
  if (n.starts_with("Pad ")) {
    // The table's names are in capitals, so the rest of the name is raised to match and a pad is
    // found in any letter case. The returned text views the table, not this temporary string.
    const std::string rest = upper_case(n.substr(4));
    for (const help::PadHelp& p : help::kPadHelp)
      if (p.name == rest) return p.text;
  }
  return std::nullopt;
}

}  // namespace

// One pass over the code points, with word_start at -1 between words and at the word's first byte
// inside one. "Harmony  Voice 3 Pan" becomes "Harmony Voice Pan"; a name of digits and spaces
// alone becomes empty.
std::string clean_control_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(name.size());
  std::int32_t word_start = -1;
  const auto take = [&](std::int32_t from, std::int32_t to) {
    const std::string_view w = name.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    if (all_digits(w)) return;
    // The space goes in front of a kept word, so a dropped number leaves neither a double space
    // nor one at the end.
    if (!out.empty()) out += ' ';
    out += w;
  };
  while (i < n) {
    // U8_NEXT moves i past the code point, so its start is saved first: it is where a word begins
    // or the one before it ends.
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(name.data(), i, n, c);
    // An ill-formed sequence gives a negative c and counts as part of a word, so its bytes are
    // copied unchanged.
    const bool space = c >= 0 && u_isUWhiteSpace(c);
    if (space && word_start >= 0) {
      take(word_start, at);
      word_start = -1;
    } else if (!space && word_start < 0) {
      word_start = at;
    }
  }
  // A word that runs to the end of the name has no white space after it to close it in the loop.
  if (word_start >= 0) take(word_start, n);
  return out;
}

std::optional<std::string_view> help_text(std::string_view display_name) {
  // The order matters: the length is bounded before valid_utf8 narrows it to 32 bits and walks the
  // bytes.
  if (display_name.empty() || display_name.size() > kMaxNameBytes || !valid_utf8(display_name)) return std::nullopt;
  // This must come before cleaning, because "[3]" is not made of digits alone and would stay as a
  // word. At most one prefix is removed, and only at the very start.
  for (const std::string_view p : {"[2] ", "[3] ", "[4] ", "[5] "}) {
    if (display_name.starts_with(p)) {
      display_name.remove_prefix(p.size());
      break;
    }
  }
  const std::string cleaned = clean_control_name(display_name);
  // Reached by names such as "12" or "[3] ", of which nothing is left.
  if (cleaned.empty()) return std::nullopt;
  if (const auto hit = help::catalogue_find(cleaned)) return hit;
  return rule_help(cleaned);
}

std::string_view rack_knob_help(unsigned kind, unsigned knob) {
  // Kind 0 has to be turned away before the lookup: kind - 1 is unsigned and would wrap to a huge
  // index.
  if (kind < 1 || kind > help::kRackKnobKinds || knob >= help::kRackKnobsPerKind) return kKnobNotUsed;
  return help::kRackKnobHelp[kind - 1][knob];
}

}  // namespace kavo::analysis
