/*
 * Checks how one typed clause becomes exactly one AssistantCommand, a variant whose index tells
 * the kind. Intent rules are tried in a fixed order, and a clause that none of them claims ends as
 * Changes, with a fallback reply if nothing matches there either. The tests fix the variant order
 * first, then the precedence of the rules, then the payloads, and last the behaviour on malformed
 * or oversized text.
 */
#include "kavo/analysis/assistant/request_parse.h"

#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "kavo/analysis/assistant/changes.h"

namespace kavo::assistant {
namespace {

// Variant numbers, as the executor and stored logs know them.
enum Kind : std::size_t {
  // Counting starts at 0, so kChanges is 15, the last of the 16 alternatives. The enum is unscoped
  // so that its names convert to std::size_t, both for comparing with index() and as template
  // arguments below.
  kUndo,
  kRedo,
  kHelp,
  kWhatChanged,
  kCoachMe,
  kStopCoaching,
  kNext,
  kBack,
  kListen,
  kFixIt,
  kExplainPreset,
  kExplainTerm,
  kProblem,
  kSwitch,
  kSetValue,
  kChanges,
};

TEST(AssistantCommand, SixteenVariantsInOrder) {
  // These are compile-time checks: inserting or moving an alternative breaks the build instead of
  // silently shifting the numbers.
  static_assert(std::variant_size_v<AssistantCommand> == 16);
  static_assert(std::is_same_v<std::variant_alternative_t<kUndo, AssistantCommand>, command::Undo>);
  static_assert(std::is_same_v<std::variant_alternative_t<kNext, AssistantCommand>, command::Next>);
  static_assert(std::is_same_v<std::variant_alternative_t<kProblem, AssistantCommand>, command::Problem>);
  static_assert(std::is_same_v<std::variant_alternative_t<kChanges, AssistantCommand>, command::Changes>);
  // The numeric values of both mode enums are fixed too, so reordering their members also fails to
  // compile.
  static_assert(static_cast<int>(SetMode::To) == 0 && static_cast<int>(SetMode::By) == 1 &&
                static_cast<int>(SetMode::Percent) == 2);
  static_assert(static_cast<int>(ChangeMode::Add) == 0 && static_cast<int>(ChangeMode::Set) == 1);
}

TEST(ParseAssistantRequest, IntentRulesInPrecedence) {
  struct Case {
    std::string_view clause;
    std::size_t kind;
  };
  // Many clauses fit more than one rule, and the expected kind shows which one wins. "stop
  // coaching" contains "coach" yet must stop, "help me build my sound" starts coaching while "help
  // me with the reverb" is plain help, and "listen and fix" only listens. "why is it so muddy" is
  // a problem, but "muddy" has no gate word and drops through to Changes, as does "what is", which
  // names no term.
  const Case cases[] = {
      {"undo", kUndo},
      {"undo.", kUndo},
      {"take that back", kUndo},
      {"please put it back", kUndo},
      {"redo that", kRedo},
      {"stop coaching", kStopCoaching},
      {"don't coach me", kStopCoaching},
      {"coach", kCoachMe},
      {"help me build my sound", kCoachMe},
      {"walk me through it", kCoachMe},
      {"help me with the reverb", kHelp},
      {"what can you do", kHelp},
      {"next", kNext},
      {"next step", kNext},
      {"skip", kNext},
      {"back", kBack},
      {"previous step", kBack},
      {"listen", kListen},
      {"listen and fix", kListen},
      {"how does it sound", kListen},
      {"apply", kFixIt},
      {"yes do it", kFixIt},
      {"go ahead", kFixIt},
      {"what changed", kWhatChanged},
      {"changes", kWhatChanged},
      {"explain this preset", kExplainPreset},
      {"explain", kExplainPreset},
      {"can you explain this sound", kExplainPreset},
      {"what does this preset do", kExplainPreset},
      {"why is it so muddy", kProblem},
      {"my vocal is buried", kProblem},
      {"what does the de-esser do", kExplainTerm},
      {"explain compression", kExplainTerm},
      {"turn on the multiband compression", kSwitch},
      {"reverb off", kSwitch},
      {"threshold -20", kSetValue},
      {"muddy", kChanges},
      {"what is", kChanges},
      {"", kChanges},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_assistant_request(c.clause).index(), c.kind) << c.clause;
}

TEST(ParseAssistantRequest, HistoryIsNoUndo) {
  const auto cmd = parse_assistant_request("undo the history");
  // Only the undo reading is ruled out here; which other kind the clause gets is left open.
  EXPECT_NE(cmd.index(), kUndo);
  // The later rules still see it: "go back in history" is nothing more than a change request.
  EXPECT_EQ(parse_assistant_request("go back in history").index(), kChanges);
}

TEST(ParseAssistantRequest, NextOnlyAsTheWholeClause) {
  // "next step" still counts as Next in the table above, but other words after "next" or "back"
  // keep the clause from being read as navigation.
  EXPECT_NE(parse_assistant_request("next song").index(), kNext);
  EXPECT_NE(parse_assistant_request("back to the verse").index(), kBack);
}

TEST(ParseAssistantRequest, PayloadsOfProblemSwitchAndValue) {
  const auto problem = parse_assistant_request("Why is it so MUDDY?");
  // The index is asserted before each std::get, which would throw on a different alternative. The
  // capitals and question mark in the input must not affect the match.
  ASSERT_EQ(problem.index(), kProblem);
  EXPECT_EQ(std::get<command::Problem>(problem).problem, VocalProblem::Mud);

  const auto on = parse_assistant_request("turn on the multiband compression");
  ASSERT_EQ(on.index(), kSwitch);
  EXPECT_EQ(std::get<command::Switch>(on).key, "d_on");
  EXPECT_TRUE(std::get<command::Switch>(on).on);

  const auto off = parse_assistant_request("reverb off");
  ASSERT_EQ(off.index(), kSwitch);
  EXPECT_EQ(std::get<command::Switch>(off).key, "rev_on");
  EXPECT_FALSE(std::get<command::Switch>(off).on);

  const auto value = parse_assistant_request("threshold -20");
  ASSERT_EQ(value.index(), kSetValue);
  const auto& v = std::get<command::SetValue>(value);
  EXPECT_EQ(v.key, "thr");
  EXPECT_EQ(v.mode, SetMode::To);
  EXPECT_EQ(v.value, -20.0f);
}

TEST(ParseAssistantRequest, ExplainedTerms) {
  struct Case {
    std::string_view clause;
    std::string_view term;
  };
  // The opening phrase, "the", a closing "do" or "mean" and the end punctuation are removed, and
  // the rest is the term: "what does the de-esser do" leaves "de-esser". The article "a" stays,
  // and "breathe" keeps the "the" inside it.
  const Case cases[] = {
      {"what does the de-esser do", "de-esser"},
      {"explain compression", "compression"},
      {"what does ratio mean?", "ratio"},
      {"tell me about the gate.", "gate"},
      {"meaning of parallel compression", "parallel compression"},
      {"whats a formant", "a formant"},
      // The fillers go only as words of their own: "the doubler" keeps its "do".
      {"what is the doubler", "doubler"},
      {"what's a dotted delay", "a dotted delay"},
      {"explain breathe control", "breathe control"},
  };
  for (const auto& c : cases) {
    const auto cmd = parse_assistant_request(c.clause);
    ASSERT_EQ(cmd.index(), kExplainTerm) << c.clause;
    EXPECT_EQ(std::get<command::ExplainTerm>(cmd).term, c.term) << c.clause;
  }
  // If nothing remains after trimming there is no term, which lets the clause go on to the later
  // rules.
  EXPECT_EQ(explained_term("what is"), std::nullopt);
  EXPECT_EQ(explained_term("what is ?"), std::nullopt);
  EXPECT_EQ(explained_term("what do you do"), "you");
}

TEST(ParseAssistantRequest, UnclaimedClausesGetTheFallbackReplies) {
  // A clause of spaces counts as empty and gets its own reply, different from the one for text
  // that matches nothing.
  const auto empty = parse_assistant_request("   ");
  ASSERT_EQ(empty.index(), kChanges);
  EXPECT_EQ(std::get<command::Changes>(empty).reply, kEmptyRequestReply);
  EXPECT_TRUE(std::get<command::Changes>(empty).changes.empty());
  EXPECT_FALSE(std::get<command::Changes>(empty).style);

  const auto other = parse_assistant_request("zzz");
  ASSERT_EQ(other.index(), kChanges);
  EXPECT_EQ(std::get<command::Changes>(other).reply, kNoMatchReply);
  EXPECT_TRUE(kEmptyRequestReply.starts_with("Tell me what you want \xe2\x80\x94 e.g."));  // a real em dash
}

TEST(ParseAssistantRequest, EveryTextGivesACommandWithFiniteValues) {
  std::string huge;
  // The pieces are joined without a space, giving 10,000 characters in which each "1/8" runs into
  // the next "reverb".
  for (int i = 0; i < 1000; ++i) huge += "reverb 1/8";
  // Covers invalid and cut-off UTF-8, control characters, very long texts and numbers beyond the
  // float range. The explicit length 22 keeps the bytes after the embedded null; without it the
  // string would end after "threshold", at 16 bytes.
  const std::string inputs[] = {
      std::string("\xff\xfe\xc3\x28 reverb \xe2\x82"),
      std::string("\x01\x02\x1b[31mthreshold\x00 -20\x7f", 22),
      huge,
      std::string(10000, '9'),
      std::string(10000, '/'),
      "reverb to 1" + std::string(60, '0'),
      "reverb by -" + std::string(60, '9'),
      "threshold ." + std::string(5000, '5'),
  };
  for (const auto& in : inputs) {
    const auto cmd = parse_assistant_request(in);
    // The kind is not prescribed for these inputs; get_if gives null for any other alternative, so
    // only a set value is tested for being finite.
    if (const auto* v = std::get_if<command::SetValue>(&cmd)) {
      // The message is cut to 40 bytes because some inputs are thousands of characters long.
      EXPECT_TRUE(std::isfinite(v->value)) << in.substr(0, 40);
    }
  }
  // A number too long for a float is no number: with no verb, no value is set at all.
  EXPECT_EQ(parse_assistant_request("reverb to 1" + std::string(60, '0')).index(), kChanges);
}

}  // namespace
}  // namespace kavo::assistant
