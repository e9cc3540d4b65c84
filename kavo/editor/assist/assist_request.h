// KAVO ASSIST carries out one typed request (or the fixed text of one of its buttons): the
// request and one reply go into the chat, every change to the sound goes through the setter
// as one gesture per parameter under one labelled undo step, and a change meant for another
// song part goes into that part's stored scene instead. Editor thread; no GUI toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/analysis/assistant/command.h"
#include "kavo/editor/assist/assist_types.h"
#include "kavo/editor/editor_state.h"
#include "kavo/presets/chain_records.h"

namespace kavo::editor {

// One line of the conversation: kind 1 the user, 0 the assistant.
using LogEntry = ChatLine;
inline constexpr std::uint8_t kFromUser = 1;
inline constexpr std::uint8_t kFromAssistant = 0;

// The chat keeps its newest entries: fewer after a chain built from words, whose reply is long.
inline constexpr std::size_t kChatKeep = 120;
inline constexpr std::size_t kChatKeepAfterChain = 30;

// The song parts by their scene number.
inline constexpr std::string_view kSongPartNames[] = {"Verse", "Hook", "Bridge", "Ad-Lib"};

inline constexpr std::string_view kTourReply = "Here's the tour. NEXT / BACK move through it, SKIP ends it.";
inline constexpr std::string_view kNothingWaiting =
    "There's nothing waiting to be fixed. Ask me \"why is it muddy?\" or press LISTEN first.";
inline constexpr std::string_view kUndone = "Undone: back one step (HISTORY shows every step).";
inline constexpr std::string_view kNothingToUndo = "Nothing to undo yet.";
inline constexpr std::string_view kRedone = "Redone.";
inline constexpr std::string_view kNothingToRedo = "Nothing to redo.";
extern const std::string_view kAssistHelp;

// A chain the words asked for, and the short texts naming what it holds.
struct WordsChain {
  presets::ChainPreset chain;
  std::vector<std::string> notes;
};
// How a whole chain is built from words and put into effect (the latter as its own undo step).
struct ChainBuilder {
  std::optional<WordsChain> (*from_words)(std::string_view lowered_request);
  void (*apply)(EditorState& st, ctclap::ParamSetter& setter, const presets::ChainPreset& chain);
};
// Chains from words, applied as one undo step.
const ChainBuilder& default_chain_builder();

void handle_assistant_request(EditorState& st, ctclap::ParamSetter& setter, std::string_view request,
                              const ChainBuilder& chains = default_chain_builder());

// The song part a clause names, and whether the clause is nothing but that mention ("on the
// hook"); false with no song part.
std::pair<bool, assistant::SongPart> scene_only_clause(std::string_view clause);
// Every non-overlapping occurrence of `pattern` removed, left to right.
std::string remove_all(std::string_view text, std::string_view pattern);
// The plain value at the top of the parameter's travel minus the one at the bottom.
double param_span(const ctclap::Param& p);
// The plain value at a normalised position of the parameter's travel (clamped to 0..1).
double plain_at_normalized(const ctclap::Param& p, double normalized);
bool is_not_stop_word(std::string_view word);

}  // namespace kavo::editor
