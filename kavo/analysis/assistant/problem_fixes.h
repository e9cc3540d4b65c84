// What the assistant says about each of the sixteen sound problems a singer can describe,
// and the moves it keeps ready until the user says "fix it". Nothing here changes the sound.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

struct ProblemEntry {
  std::string_view explanation;      // the first part of the reply
  std::string_view fixed_word;       // fills "fixed it ({})" once the fix is applied
  std::span<const ParamChange> fix;  // in order; `Add` in the parameter's display unit
};

// Indexed by `VocalProblem`.
extern const std::array<ProblemEntry, kVocalProblemCount> PROBLEM_FIXES;

inline const ProblemEntry& problem_entry(VocalProblem p) { return PROBLEM_FIXES[static_cast<std::size_t>(p)]; }

}  // namespace kavo::assistant
