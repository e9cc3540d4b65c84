/*
 * Turns a loosely worded clause into parameter moves, an optional style to load and a reply
 * sentence. parse_changes first folds the clause onto the tables' wording, then tries its readings
 * in a fixed order: a style, a recipe, the two phrase tables, and last a fuzzy match. A reading
 * that succeeds closes off those after it, while a key request is looked for in any clause that is
 * not empty and adds to what was found. Results gather in one Collected, whose labels are both the
 * reply's text and the sign that something matched.
 */
#include "kavo/analysis/assistant/changes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "kavo/analysis/assistant/change_tables.h"
#include "kavo/analysis/assistant/key_request.h"
#include "kavo/analysis/assistant/pro_recipes.h"
#include "kavo/analysis/assistant/request_text.h"
#include "kavo/analysis/assistant/style_lookup.h"
#include "kavo/text/char_class.h"

namespace kavo::assistant {
namespace {

constexpr std::string_view kMuchWords[] = {"a lot", "way more", "much more", "way less", "much less", "really",
                                           "very",  "super",    "extremely", "tons",     "heavy"};
constexpr std::string_view kLittleWords[] = {"a little", "a bit", "slightly", "touch", "tad", "little bit", "subtle"};
constexpr std::string_view kNegations[] = {"less ", "no ", "not ", "too much "};

bool letter_or_digit_at(std::string_view s, std::size_t at) {
  if (at >= s.size()) return false;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  auto i = static_cast<std::int32_t>(at);
  UChar32 c = 0;
  U8_NEXT(p, i, static_cast<std::int32_t>(s.size()), c);
  return c >= 0 && text::is_letter_or_digit(static_cast<char32_t>(c));
}

bool letter_or_digit_before(std::string_view s, std::size_t at) {
  if (at == 0) return false;
  // Steps back over at most three continuation bytes to the lead byte of the character ending at
  // `at`: for "é", bytes C3 A9, from A9 to C3.
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  auto i = static_cast<std::int32_t>(start);
  UChar32 c = 0;
  U8_NEXT(p, i, static_cast<std::int32_t>(at), c);
  // The decoded character must end exactly at `at`; after stray continuation bytes `i` stops short
  // of it or `c` is negative.
  return c >= 0 && static_cast<std::size_t>(i) == at && text::is_letter_or_digit(static_cast<char32_t>(c));
}

// Every whole-word occurrence of `from` replaced; occurrences inside a word stay.
std::string replace_whole_words(std::string_view s, std::string_view from, std::string_view to) {
  // `pos` marks text not yet copied and `search` where to look next. A hit inside a word moves
  // only `search`, so its text is copied later unchanged. `from` must not be empty, or `search`
  // would stand still.
  std::string out;
  std::size_t pos = 0;
  std::size_t search = 0;
  while (true) {
    const std::size_t at = s.find(from, search);
    if (at == std::string_view::npos) break;
    const std::size_t end = at + from.size();
    if (!letter_or_digit_before(s, at) && !letter_or_digit_at(s, end)) {
      out.append(s.substr(pos, at - pos));
      out.append(to);
      pos = end;
    }
    search = end;
  }
  out.append(s.substr(pos));
  return out;
}

bool negated(const WordForm& words, std::string_view phrase) {
  // These phrases carry their own negation, so a negating word in front of them is not tested.
  if (phrase.starts_with("less ") || phrase.starts_with("no ")) return false;
  for (const auto negation : kNegations) {
    std::string probe(negation);
    probe += phrase;
    if (words.has(probe)) return true;
  }
  return false;
}

struct Collected {
  std::vector<ParamChange> moves;
  std::vector<std::string_view> labels;
  std::optional<std::string_view> style;
};

void apply_entry(const ChangeEntry& entry, float amount, Collected& c) {
  c.labels.push_back(entry.label);
  for (auto move : entry.moves) {
    // "A lot" turns an added 2 into 3.6; a `Set` value is a target and stays as it is.
    if (move.mode == ChangeMode::Add) move.value *= amount;
    c.moves.push_back(move);
  }
}

}  // namespace

std::string normalize_synonyms(std::string_view clause) {
  std::string t = lower_trimmed(clause);
  for (const auto& pair : change_synonyms()) t = replace_whole_words(t, pair.from, pair.to);
  return t;
}

float amount_factor(std::string_view clause) {
  // Tested first, so "really subtle" gives 1.8.
  if (contains_any(clause, kMuchWords)) return 1.8f;
  if (contains_any(clause, kLittleWords)) return 0.5f;
  return 1.0f;
}

command::Changes parse_changes(std::string_view clause) {
  const std::string n(text::trim_white_space(normalize_synonyms(clause)));
  if (n.empty()) return command::Changes{{}, std::string(kEmptyRequestReply), std::nullopt};

  Collected c;
  c.style = find_style(n);
  const float amount = amount_factor(n);

  if (!c.style) {
    if (const auto recipe = pro_recipe(n)) {
      c.labels.push_back(recipe->label);
      // A recipe's moves go in unscaled; `amount` plays no part here.
      c.moves.insert(c.moves.end(), recipe->moves.begin(), recipe->moves.end());
    }
  }
  if (!c.style && c.labels.empty()) {
    const WordForm words(n);
    // Every entry that matches counts, so one clause can collect several labels and their moves.
    for (const auto table : {everyday_changes(), studio_changes()}) {
      for (const auto& entry : table) {
        const bool hit = std::any_of(entry.phrases.begin(), entry.phrases.end(),
                                     [&](std::string_view p) { return words.has(p) && !negated(words, p); });
        if (!hit) continue;
        // The label's wording selects this branch: the entry's own moves are dropped in favour of
        // the clean style, and the scan goes on, so other entries can still add moves.
        if (entry.label.starts_with("reset")) {
          c.style = kCleanStartStyle;
          c.labels.push_back(entry.label);
        } else {
          apply_entry(entry, amount, c);
        }
      }
    }
  }
  const auto key = parse_key_request(n);
  // A guess is made only when nothing else was understood; a bare key request must not pick up a
  // stray change.
  if (!c.style && c.labels.empty() && !key) {
    if (const auto* entry = fuzzy_change_match(n)) apply_entry(*entry, amount, c);
  }
  if (key) {
    c.moves.push_back({"key", ChangeMode::Set, static_cast<float>(key->note)});
    if (key->scale) c.moves.push_back({"scale", ChangeMode::Set, static_cast<float>(*key->scale)});
    c.labels.push_back("set the key");
  }

  std::string reply;
  if (c.style && !c.labels.empty()) {
    reply = fmt::format("Done \u2014 {}. Loaded \"{}\".", fmt::join(c.labels, ", "), *c.style);
  } else if (c.style) {
    reply = fmt::format("Loaded \"{}\". Tweak from here or ask me for more changes.", *c.style);
  } else if (!c.labels.empty()) {
    reply = fmt::format("Done \u2014 {}.", fmt::join(c.labels, ", "));
  } else {
    reply = std::string(kNoMatchReply);
  }
  return command::Changes{std::move(c.moves), std::move(reply), c.style};
}

}  // namespace kavo::assistant
