// Plain-English change requests ("darker", "less reverb", "sound like atlanta trap"):
// the last reading of a clause, which every clause reaches that nothing else claimed.
#pragma once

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

// The moves, the style to load and the reply for one clause. Total: a clause nothing
// understands gets no moves and the no-match reply.
command::Changes parse_changes(std::string_view clause);

}  // namespace kavo::assistant
