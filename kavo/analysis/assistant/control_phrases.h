// The small parsers the assistant runs on one lowered clause: a described sound problem,
// a section switched on or off, one control set or moved, the song part a clause is
// about, and the section switch a control belongs to.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "kavo/analysis/assistant/command.h"

namespace kavo::assistant {

// A clause speaks of a problem only when it holds one of these (plain text).
inline constexpr std::string_view kProblemGateWords[] = {"why", "sounds", "sound",    "it's",     "its",    "too",
                                                         "is ", "feels",  "my vocal", "my voice", "fix the"};

struct ProblemWords {
  VocalProblem problem;
  std::span<const std::string_view> words;
};
// Sixteen groups in problem order; the first group with a whole-phrase hit wins.
std::span<const ProblemWords> problem_word_groups();

struct KeyWords {
  std::string_view key;
  std::span<const std::string_view> words;
};
// Seventeen section switches with their 34 words, in table order.
std::span<const KeyWords> section_switch_words();
// Forty-four control keys with their 75 words, in table order (the order that breaks
// ties between words of equal length).
std::span<const KeyWords> control_words();

struct DivisionWord {
  std::string_view word;   // as typed, after "1/8 dotted" became "1/8d"
  std::string_view label;  // the delay division it names
};
// Twenty-six words, searched in this order, the first found wins.
std::span<const DivisionWord> delay_division_words();
// The twenty labels of the delay division's options, in option order.
std::span<const std::string_view> delay_division_labels();

struct SectionMembers {
  std::string_view switch_key;
  std::span<const std::string_view> controls;
};
// Which section switch each control belongs to; controls not listed have none.
std::span<const SectionMembers> section_members();

struct SongPartWords {
  SongPart part;
  std::span<const std::string_view> words;
};
std::span<const SongPartWords> song_part_words();
inline constexpr std::string_view kSongPartPrefixes[] = {"on the ", "for the ", "in the ",    "on ",
                                                         "for ",    "in ",      "during the "};

// The problem a clause complains about ("why is it muddy"); nothing without a gate word.
std::optional<VocalProblem> detect_problem(std::string_view clause);

// "turn off the reverb", "add the doubler": a section and an on or off cue; an off cue
// wins over an on cue in the same clause.
std::optional<command::Switch> parse_section_switch(std::string_view clause);

// One named control with a number or a raise/lower verb: "threshold -20", "reverb +5",
// "raise the air", "delay 1/8 dotted". The value is always finite.
std::optional<command::SetValue> parse_set_value(std::string_view clause);

// The option index of the delay division "dlydiv" for a label ("Slap", "1/8D", "1 Bar");
// any other label gives the quarter note's.
float delay_division_index(std::string_view label);

// "on the hook", "in the ad lib": the part of the song a clause is about.
std::optional<SongPart> detect_song_part(std::string_view clause);

// The switch of the chain section a control key belongs to ("rsize" -> "rev_on").
std::optional<std::string_view> section_switch_of(std::string_view key);

}  // namespace kavo::assistant
