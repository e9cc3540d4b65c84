// Requests for a "pro", "radio ready" or "polished" result, answered with one of seven
// fixed setting recipes, and the loose-wording fallback that picks the change entry whose
// phrase words overlap the clause's words most.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kavo/analysis/assistant/change_tables.h"
#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

struct ProRecipe {
  std::string_view label;
  std::span<const ParamChange> moves;  // all `Set`, never scaled
};
// The seven recipes in target order: compression, EQ, reverb, delay, tuning, de-esser,
// the whole chain.
std::span<const ProRecipe> pro_recipes();
// A clause asks for a recipe only with one of these as a whole phrase.
std::span<const std::string_view> pro_quality_words();

// The recipe a normalised clause asks for, or nothing.
std::optional<ProRecipe> pro_recipe(std::string_view clause);

// True at the first word that stands as a whole phrase, or, when longer than five bytes,
// anywhere in the text.
bool has_any_term(std::string_view text, std::span<const std::string_view> words);

// Forty-three words the fuzzy match ignores on both sides.
std::span<const std::string_view> assistant_stop_words();

// A rough English stem: "compression" -> "compr", "brighter" -> "bright", "vocals" ->
// "vocal"; words of four bytes or fewer stay.
std::string stem_word(std::string_view word);

// The change entry (reset entries aside) whose phrases share the most stemmed words with
// the clause; a phrase found whole counts double, the earlier entry wins a tie.
const ChangeEntry* fuzzy_change_match(std::string_view clause);

}  // namespace kavo::assistant
