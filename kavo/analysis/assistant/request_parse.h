// One clause of a typed request to one assistant command: fixed phrase lists tried in a
// fixed order, the first rule that fires decides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

inline constexpr std::string_view kUndoPhrases[] = {"undo",           "undo that", "go back",
                                                    "take that back", "revert",    "put it back"};
inline constexpr std::string_view kRedoPhrases[] = {"redo", "redo that"};
inline constexpr std::string_view kStopCoachingPhrases[] = {"stop coaching", "no coaching",   "stop the coach",
                                                            "end coaching",  "exit coach",    "i don't need coaching",
                                                            "dont coach me", "don't coach me"};
inline constexpr std::string_view kCoachMePhrases[] = {"coach me",     "walk me through", "guide me",       "teach me",
                                                       "step by step", "help me build",   "start coaching", "coach"};
inline constexpr std::string_view kNextWords[] = {"next", "skip", "continue", "next step"};
inline constexpr std::string_view kBackWords[] = {"back", "previous step"};
inline constexpr std::string_view kListenPhrases[] = {
    "listen",       "diagnose",     "check my vocal", "check my voice",    "analyze",       "analyse",
    "listen to me", "what's wrong", "whats wrong",    "how does it sound", "listen and fix"};
inline constexpr std::string_view kFixItPhrases[] = {"fix it",    "fix that", "do it", "apply it",    "apply that",
                                                     "yes do it", "go ahead", "apply", "do it for me"};
inline constexpr std::string_view kWhatChangedPhrases[] = {"what did you change", "what changed", "what did you do",
                                                           "changes"};
inline constexpr std::string_view kHelpPhrases[] = {"help", "what can you do", "commands", "how do i use you",
                                                    "what can i say"};
inline constexpr std::string_view kExplainPresetPhrases[] = {"what is this doing", "what's this doing",
                                                             "what does this preset do"};
// A problem counts as a complaint only with one of these (after "why" at the start).
inline constexpr std::string_view kProblemQuestionWords[] = {"sounds",  "sound ",   "too ",
                                                             "fix the", "my vocal", "my voice"};
inline constexpr std::string_view kExplainTermPrefixes[] = {"what does ", "what do ",   "what is ",       "what's ",
                                                            "whats ",     "explain ",   "tell me about ", "how does ",
                                                            "what are ",  "meaning of "};

// The studio term a question asks about ("what does the de-esser do" -> "de-esser");
// nothing when no question prefix leaves a term.
std::optional<std::string> explained_term(std::string_view clause);

// Total: every text gives a command, at worst a `Changes` with no moves and the no-match
// reply.
AssistantCommand parse_assistant_request(std::string_view clause);

}  // namespace kavo::assistant
