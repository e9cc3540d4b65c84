// The assistant's change vocabulary: the everyday and the studio phrase tables with the
// moves each entry makes, and the synonyms that bring loose wording onto their phrases.
#pragma once

#include <span>
#include <string_view>

#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

struct ChangeEntry {
  std::string_view label;                     // a past-tense reply fragment: "darkened the tone"
  std::span<const std::string_view> phrases;  // lower case, tried in order
  std::span<const ParamChange> moves;         // `Add` values are scaled by the request's amount
};

// 69 entries, scanned before the studio table.
std::span<const ChangeEntry> everyday_changes();
// 64 entries.
std::span<const ChangeEntry> studio_changes();

struct Synonym {
  std::string_view from;
  std::string_view to;
};
// 30 pairs, applied in order, each to the previous one's output.
std::span<const Synonym> change_synonyms();

}  // namespace kavo::assistant
