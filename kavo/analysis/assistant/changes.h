// Plain-English change requests ("darker", "a lot more air", "sound like atlanta trap",
// "in the key of a minor"): the last reading of a clause, which every clause reaches that
// nothing else claimed.
#pragma once

#include <string>
#include <string_view>

#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

inline constexpr std::string_view kEmptyRequestReply =
    "Tell me what you want \u2014 e.g. \"darker\", \"more autotune\", \"sound like Atlanta trap\", or \"key of F# "
    "minor\".";
inline constexpr std::string_view kNoMatchReply =
    "I didn't catch that. Try plain words (darker, wider, more air, less reverb, punchier) or studio words (pro "
    "compression, glue, tame the low mids, slapback, LA-2A, tape saturation, pre-delay), exact values (\"threshold "
    "-20\"), or \"sound like Atlanta trap\". Say \"help\" for more.";
// The style that starts from a clean chain.
inline constexpr std::string_view kCleanStartStyle = "Init";

// The lowered, trimmed clause with each synonym pair applied in order, whole words only.
std::string normalize_synonyms(std::string_view clause);

// The amount a clause asks for: 1.8 for "a lot", "way more" and the like, 0.5 for "a
// little", "a bit" and the like, else 1. It scales `Add` moves only.
float amount_factor(std::string_view clause);

// The moves, the style to load and the reply for one clause. Total: a clause nothing
// understands gets no moves and the no-match reply; every value is finite.
command::Changes parse_changes(std::string_view clause);

}  // namespace kavo::assistant
