/*
 * Sorts one clause into one command by trying rules in turn; the first that answers ends the
 * search. The clause is lowered and trimmed once, and the early rules share its word form. Since
 * some phrases hold shorter ones that belong to other rules, the order of the tests is part of the
 * behaviour. Questions about a term are cut down by explained_term, and what no earlier rule
 * claims goes to parse_changes.
 */
#include "kavo/analysis/assistant/request_parse.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "kavo/analysis/assistant/changes.h"
#include "kavo/analysis/assistant/control_phrases.h"
#include "kavo/analysis/assistant/request_text.h"
#include "kavo/text/char_class.h"

namespace kavo::assistant {
namespace {

// Takes a ready word form, so several phrase lists cost one reading of the text. The equality test
// also accepts a phrase with characters the word form blanks.
bool fires(std::string_view t, const WordForm& words, std::span<const std::string_view> phrases) {
  for (const auto p : phrases) {
    if (t == p || words.has(p)) return true;
  }
  return false;
}

bool equals_any(std::string_view t, std::span<const std::string_view> words) {
  for (const auto w : words) {
    if (t == w) return true;
  }
  return false;
}

// Decodes the character that ends exactly at `at`; the final `i` test rejects a sequence that
// stops short, and ill-formed bytes count as no word character.
bool word_char_before(std::string_view s, std::size_t at) {
  if (at == 0) return false;
  // Back over continuation bytes to the start of the character that ends at `at`.
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  auto i = static_cast<std::int32_t>(start);
  UChar32 c = 0;
  U8_NEXT(p, i, static_cast<std::int32_t>(at), c);
  return c >= 0 && static_cast<std::size_t>(i) == at && text::is_letter_or_digit(static_cast<char32_t>(c));
}

bool word_char_at(std::string_view s, std::size_t at) {
  if (at >= s.size()) return false;
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  auto i = static_cast<std::int32_t>(at);
  UChar32 c = 0;
  U8_NEXT(p, i, static_cast<std::int32_t>(s.size()), c);
  return c >= 0 && text::is_letter_or_digit(static_cast<char32_t>(c));
}

// Deletes the filler word wherever it stands as a word of its own, so "the doubler"
// keeps its "do" and "breathe" keeps its "the".
std::string delete_word(std::string_view s, std::string_view word) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at = s.find(word); at != std::string_view::npos; at = s.find(word, at + 1)) {
    // The search steps on by one byte, so a hit could start inside a piece already cut. A rejected
    // hit leaves `pos` alone, which keeps its text for the next append.
    if (at < pos) continue;
    const std::size_t end = at + word.size();
    // A filler with a blank at one end has its boundary there already.
    if ((word.front() != ' ' && word_char_before(s, at)) || (word.back() != ' ' && word_char_at(s, end))) continue;
    out.append(s.substr(pos, at - pos));
    pos = end;
  }
  out.append(s.substr(pos));
  return out;
}

}  // namespace

std::optional<std::string> explained_term(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  for (const auto prefix : kExplainTermPrefixes) {
    const auto rest = text_after_prefix(t, prefix);
    if (!rest) continue;
    std::string_view r = *rest;
    while (!r.empty() && (r.back() == '?' || r.back() == '.')) r.remove_suffix(1);
    std::string term(r);
    // "what does the de-esser do?" arrives here as "the de-esser do"; " do" goes first, then "the
    // ", leaving "de-esser".
    for (const std::string_view filler : {" does", " do", " mean", "the "}) term = delete_word(term, filler);
    const auto trimmed = text::trim_white_space(term);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return std::nullopt;
}

AssistantCommand parse_assistant_request(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  const WordForm words(t);

  if (!contains(t, "history") && fires(t, words, kUndoPhrases)) return command::Undo{};
  if (fires(t, words, kRedoPhrases)) return command::Redo{};
  // Must stand before the coaching start, since "stop the coach" also holds the whole word
  // "coach".
  if (fires(t, words, kStopCoachingPhrases)) return command::StopCoaching{};
  // "help me build" holds "help", so this has to win over the help rule below.
  if (fires(t, words, kCoachMePhrases)) return command::CoachMe{};
  if (equals_any(t, kNextWords)) return command::Next{};
  if (equals_any(t, kBackWords)) return command::Back{};
  if (t == "listen") return command::Listen{};
  if (fires(t, words, kListenPhrases)) return command::Listen{};
  if (matches_any_phrase(t, kFixItPhrases)) return command::FixIt{};
  if (matches_any_phrase(t, kWhatChangedPhrases)) return command::WhatChanged{};
  if (matches_any_phrase(t, kHelpPhrases)) return command::Help{};

  const bool explains_preset = contains(t, "explain") && (contains(t, "preset") || contains(t, "this sound") ||
                                                          t.ends_with("explain") || contains(t, "what this does"));
  // Tested before explained_term, which would otherwise take "explain this sound" as a question
  // about the term "this sound".
  if (explains_preset || matches_any_phrase(t, kExplainPresetPhrases)) return command::ExplainPreset{};

  // A problem alone is no complaint: without "why" at the start or a question word the clause
  // falls through, so a question about a word's meaning can still reach explained_term.
  if (const auto problem = detect_problem(t)) {
    if (t.starts_with("why") || contains_any(t, kProblemQuestionWords)) return command::Problem{*problem};
  }
  if (auto term = explained_term(t)) return command::ExplainTerm{std::move(*term)};
  if (const auto sw = parse_section_switch(t)) return *sw;
  if (const auto value = parse_set_value(t)) return *value;
  return parse_changes(t);
}

}  // namespace kavo::assistant
