/*
 * Turns loosely worded requests into settings along two separate paths that share no mutable
 * state. One path needs a quality word, then tests topics in a fixed order and returns one of the
 * constant recipes. The other reduces the clause and the phrases of the change tables to stemmed
 * words and picks the entry with the best overlap. Both sides of that comparison go through the
 * same stop list and stemmer, so a change to either shifts which entries match.
 */
#include "kavo/analysis/assistant/pro_recipes.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "kavo/analysis/assistant/request_text.h"
#include "kavo/text/char_class.h"

namespace kavo::assistant {
namespace {

using SV = std::string_view;
constexpr ParamChange S(SV key, float v) { return {key, ChangeMode::Set, v}; }

constexpr SV kQualityWords[] = {"pro",         "professional", "better",    "good",         "great",
                                "proper",      "nice",         "industry",  "radio",        "radio ready",
                                "radio-ready", "commercial",   "polished",  "polish",       "mix ready",
                                "mix-ready",   "studio",       "expensive", "modern",       "fix my",
                                "improve",     "improve the",  "best",      "clean up the", "standard"};

// Two stages: the keys ending in 2 belong to the second, which is slower (attack 10, release 200)
// than the first (2 and 60). Both stages are switched on along with their values.
constexpr ParamChange kCompression[] = {S("d_on", 1),      S("ckind", 1), S("thr", -18),  S("ratio", 4),
                                        S("atk", 2),       S("rel", 60),  S("knee", 6),   S("mkup", 3),
                                        S("dmix", 100),    S("c2_on", 1), S("c2kind", 2), S("thr2", -20),
                                        S("ratio2", 2.5f), S("atk2", 10), S("rel2", 200), S("mkup2", 2)};
// Three switches, c_on, eq_on and e_on, are set with the values, as the moves reach across three
// sections. Band 4 makes the mud dip, 2.5 down at 300.
constexpr ParamChange kEq[] = {S("c_on", 1), S("hpf", 90),    S("eq_on", 1),  S("on_4", 1),
                               S("t_4", 0),  S("f_4", 300),   S("q_4", 1.2f), S("g_4", -2.5f),
                               S("e_on", 1), S("pres", 1.5f), S("air", 2.5f)};
constexpr ParamChange kReverb[] = {S("rev_on", 1), S("revk", 0),    S("rev", 14),     S("rsize", 45),  S("rpre", 30),
                                   S("rdamp", 55), S("revlc", 300), S("revhc", 9000), S("revduck", 35)};
constexpr ParamChange kDelay[] = {S("dly_on", 1),     S("dlydiv", 14),  S("dly", 14), S("dlyfb", 30),
                                  S("dlytone", 3500), S("dlyduck", 50), S("pp", 1)};
constexpr ParamChange kTuning[] = {S("t_on", 1), S("speed", 70), S("amt", 90), S("human", 30)};
constexpr ParamChange kDeesser[] = {S("ds_on", 1), S("deess", 35), S("dsfreq", 6500)};
// Gentler than the single recipes where they overlap: reverb 12 instead of 14, de-esser 30 instead
// of 35, mud dip -2 instead of -2.5. Keys left out, such as mkup, atk2 and rsize, are not among
// its moves.
constexpr ParamChange kChain[] = {
    S("c_on", 1),   S("hpf", 90),   S("eq_on", 1),     S("on_4", 1),  S("t_4", 0),    S("f_4", 300), S("g_4", -2),
    S("d_on", 1),   S("ckind", 1),  S("thr", -18),     S("ratio", 4), S("atk", 2),    S("rel", 60),  S("c2_on", 1),
    S("c2kind", 2), S("thr2", -20), S("ratio2", 2.5f), S("ds_on", 1), S("deess", 30), S("e_on", 1),  S("pres", 1.5f),
    S("air", 2.5f), S("rev_on", 1), S("revk", 0),      S("rev", 12),  S("rpre", 30)};

// pro_recipe picks rows by number, so moving a row means changing the numbers there too. Each row
// only views its moves; the arrays are constants that live as long as the program, so a copied
// recipe stays valid.
constexpr ProRecipe kRecipes[] = {
    {"set up pro vocal compression: a fast FET catches the peaks, a smooth opto evens it out", kCompression},
    {"set up a pro vocal EQ: low cut, a dip in the mud, presence and air", kEq},
    {"set up a pro vocal reverb: a plate with pre-delay, cut lows and highs, ducked while you sing", kReverb},
    {"set up a pro vocal delay: quarter-note ping-pong, darkened, ducked under the vocal", kDelay},
    {"set up pro tuning: in key and tight, with enough humanize to stay natural", kTuning},
    {"set up a pro de-esser on the S's (around 6.5 kHz)", kDeesser},
    {"gave it a polished, mix-ready chain: low cut, mud dip, two-stage compression, de-esser, presence, air and a "
     "light plate",
     kChain},
};

// Length matters in has_any_term: "de-ess" has six bytes and is also found inside "de-esser",
// while "esses" has five and does not match inside "processes".
constexpr SV kDeesserTerms[] = {"de-ess", "esses", "harsh"};
// Broad words that also turn up in requests about one effect, so they are tried only after the
// narrower topics.
constexpr SV kChainTerms[] = {"vocal", "voice", "mix", "sound", "chain", "overall", "everything", "it"};

// Compared before stemming, so each form needs its own entry, as "sound" and "sounds" have.
constexpr SV kStopWords[] = {"the",  "a",    "an",   "it",    "my",     "to",    "and",  "of",     "on",
                             "in",   "make", "more", "less",  "some",   "can",   "you",  "please", "give",
                             "me",   "add",  "with", "for",   "this",   "that",  "is",   "be",     "bit",
                             "get",  "want", "need", "like",  "so",     "too",   "very", "much",   "up",
                             "down", "set",  "just", "sound", "sounds", "vocal", "voice"};

bool is_stop_word(std::string_view w) {
  return std::find(std::begin(kStopWords), std::end(kStopWords), w) != std::end(kStopWords);
}

// A malformed byte arrives as a negative value and therefore splits words. The hyphen is kept so
// that a joined word stays one piece, as it does in phrase_words.
bool is_word_char_or_hyphen(UChar32 c) {
  return c == '-' || (c >= 0 && text::is_letter_or_digit(static_cast<char32_t>(c)));
}

// The clause's words: pieces between characters that are neither letters, digits nor "-",
// stop words dropped, the rest stemmed.
std::vector<std::string> clause_words(std::string_view s) {
  std::vector<std::string> out;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(s.size(), INT32_MAX));
  std::int32_t start = -1;
  auto flush = [&](std::int32_t end) {
    if (start < 0) return;
    const auto piece = s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    if (!is_stop_word(piece)) out.push_back(stem_word(piece));
    start = -1;
  };
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(p, i, n, c);
    if (is_word_char_or_hyphen(c)) {
      if (start < 0) start = at;
    } else {
      flush(at);
    }
  }
  // The last word has no separator after it, so it is closed here.
  flush(n);
  return out;
}

// The phrase's words: pieces between blanks, stop words dropped, the rest stemmed.
std::vector<std::string> phrase_words(std::string_view phrase) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  // The last piece ends at the phrase's size, which puts pos one past it and stops the loop.
  // Doubled blanks yield empty pieces, which are skipped.
  while (pos <= phrase.size()) {
    const std::size_t blank = std::min(phrase.find(' ', pos), phrase.size());
    const auto piece = phrase.substr(pos, blank - pos);
    if (!piece.empty() && !is_stop_word(piece)) out.push_back(stem_word(piece));
    pos = blank + 1;
  }
  return out;
}

// Takes the best single phrase, not a sum, so an entry gains nothing from having many phrases.
int entry_score(const ChangeEntry& entry, const std::vector<std::string>& words) {
  int best = 0;
  for (const auto phrase : entry.phrases) {
    const auto pw = phrase_words(phrase);
    int found = 0;
    for (const auto& w : pw) {
      if (std::find(words.begin(), words.end(), w) != words.end()) ++found;
    }
    if (found == 0) continue;
    // Two of two words score 4 and two of three score 2, which is no more than a complete one-word
    // phrase gets.
    best = std::max(best, found == static_cast<int>(pw.size()) ? 2 * found : found);
  }
  return best;
}

// The ending of the list that the word ends with, dropped; false when none does.
bool drop_ending(std::string& w, std::initializer_list<std::string_view> endings) {
  for (const auto e : endings) {
    if (std::string_view(w).ends_with(e)) {
      w.resize(w.size() - e.size());
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const ProRecipe> pro_recipes() { return kRecipes; }
std::span<const std::string_view> pro_quality_words() { return kQualityWords; }
std::span<const std::string_view> assistant_stop_words() { return kStopWords; }

bool has_any_term(std::string_view text, std::span<const std::string_view> words) {
  const WordForm form(text);
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return form.has(w) || (w.size() > 5 && contains(text, w)); });
}

// A quality word alone is not enough: "make it better" reaches the whole chain through "it", but
// "make better" names no topic and gives nothing.
std::optional<ProRecipe> pro_recipe(std::string_view clause) {
  const WordForm words(clause);
  if (std::none_of(std::begin(kQualityWords), std::end(kQualityWords), [&](SV w) { return words.has(w); }))
    return std::nullopt;
  const auto word = [&](SV w) { return words.has(w); };
  const auto text = [&](SV w) { return contains(clause, w); };
  // The first topic hit wins, so "pro compression with reverb" gives compression alone. Stems such
  // as "compress" are searched anywhere to catch "compression"; short words must stand alone, or
  // "tone" would hit "baritone".
  if (text("compress") || text("squash") || word("level")) return kRecipes[0];
  if (word("eq") || word("tone") || text("frequenc")) return kRecipes[1];
  if (text("reverb") || word("space") || word("room")) return kRecipes[2];
  if (word("delay") || word("echo")) return kRecipes[3];
  if (text("autotune") || word("tune") || word("pitch")) return kRecipes[4];
  if (has_any_term(clause, kDeesserTerms)) return kRecipes[5];
  if (has_any_term(clause, kChainTerms)) return kRecipes[6];
  return std::nullopt;
}

std::string stem_word(std::string_view word) {
  // Non-word characters off both ends.
  const auto* p = reinterpret_cast<const std::uint8_t*>(word.data());
  // U8_NEXT counts in 32-bit offsets, so the length is capped; bytes past the cap are ignored.
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(word.size(), INT32_MAX));
  std::int32_t begin = -1;
  std::int32_t end = 0;
  for (std::int32_t i = 0; i < n;) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(p, i, n, c);
    if (c < 0 || !text::is_letter_or_digit(static_cast<char32_t>(c))) continue;
    if (begin < 0) begin = at;
    end = i;
  }
  std::string w =
      begin < 0 ? std::string{}
                : std::string(word.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
  // Measured once in bytes after trimming. At most one ending is dropped, and the length limits
  // below leave at least four bytes of any word longer than four.
  const std::size_t len = w.size();
  if (len <= 4) return w;
  if (len >= 10 && drop_ending(w, {"ession"})) return w;
  if (len >= 9 && drop_ending(w, {"ation"})) return w;
  if (len == 6 && drop_ending(w, {"ed", "er", "es", "ly"})) return w;
  if (len >= 7) {
    if (drop_ending(w, {"ing"})) return w;
    if (len >= 8 && drop_ending(w, {"ness"})) return w;
    // Has to come before "er": "heavier" then gives "heav", the same as "heavy", instead of
    // "heavi".
    if (drop_ending(w, {"ier"})) return w;
    if (drop_ending(w, {"ed", "er", "es", "ly"})) return w;
  }
  // Also reached by six-byte words that missed the endings above, as "vocals" does on its way to
  // "vocal".
  drop_ending(w, {"s", "y"});
  return w;
}

// Returns null when the clause holds nothing but stop words or shares no word with an entry, so
// callers must check.
const ChangeEntry* fuzzy_change_match(std::string_view clause) {
  const auto words = clause_words(clause);
  if (words.empty()) return nullptr;
  const ChangeEntry* best = nullptr;
  int best_score = 0;
  for (const auto table : {everyday_changes(), studio_changes()}) {
    for (const auto& entry : table) {
      // The label text decides this, so renaming an entry to begin with "reset" takes it out of
      // the match.
      if (entry.label.starts_with("reset")) continue;
      const int score = entry_score(entry, words);
      // Strictly greater, so on equal scores an everyday entry beats a studio one, and a score of
      // 0 is never chosen.
      if (score > best_score) {
        best_score = score;
        best = &entry;
      }
    }
  }
  return best;
}

}  // namespace kavo::assistant
