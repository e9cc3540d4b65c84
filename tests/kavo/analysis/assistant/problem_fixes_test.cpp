/*
 * Checks the table that gives each vocal problem its short name, its explanation and an ordered
 * list of parameter moves. The tests first tie row order to the problem enum, then compare
 * selected fixes move by move, and finally run the whole table against a real parameter set. Add
 * moves carry an offset and Set moves a final value, so only the latter are tested for range.
 */
#include "kavo/analysis/assistant/problem_fixes.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/params/vocal_params.h"

namespace kavo::assistant {
namespace {

TEST(ProblemFixes, OneRowPerProblemInProblemOrder) {
  constexpr std::string_view kFixedWords[] = {"mud",        "harshness",      "sibilance",        "a thin sound",
                                              "a dull top", "boom",           "a buried vocal",   "clipping",
                                              "distortion", "robotic tuning", "off-key notes",    "noise",
                                              "room sound", "uneven levels",  "a far-away vocal", "a dry vocal"};
  // Must hold before the loop, which uses one index for both arrays.
  ASSERT_EQ(PROBLEM_FIXES.size(), std::size(kFixedWords));
  for (std::size_t p = 0; p < PROBLEM_FIXES.size(); ++p) {
    EXPECT_EQ(PROBLEM_FIXES[p].fixed_word, kFixedWords[p]) << p;
    EXPECT_FALSE(PROBLEM_FIXES[p].explanation.empty()) << p;
    EXPECT_FALSE(PROBLEM_FIXES[p].fix.empty()) << p;
  }
  // Comparing addresses shows that the lookup returns the table's own row, not a copy, and that
  // Dry is row 15, the last of the 16.
  EXPECT_EQ(&problem_entry(VocalProblem::Dry), &PROBLEM_FIXES[15]);
  EXPECT_EQ(problem_entry(VocalProblem::Noise).explanation,
            "Background noise is best removed first in the chain. The Noise Remover (Cleanup > Restore) learns your "
            "room tone.");
}

TEST(ProblemFixes, MudMovesInOrder) {
  const std::vector<ParamChange> expected = {{"hpf", ChangeMode::Add, 30.0f},  {"eq_on", ChangeMode::Set, 1.0f},
                                             {"on_4", ChangeMode::Set, 1.0f},  {"t_4", ChangeMode::Set, 0.0f},
                                             {"f_4", ChangeMode::Set, 320.0f}, {"q_4", ChangeMode::Set, 1.2f},
                                             {"g_4", ChangeMode::Add, -3.0f}};
  const ProblemEntry& mud = problem_entry(VocalProblem::Mud);
  // Comparing whole vectors checks the number of moves, their order and every key, mode and value
  // at once.
  EXPECT_EQ(std::vector<ParamChange>(mud.fix.begin(), mud.fix.end()), expected);
  EXPECT_EQ(mud.explanation,
            "Mud lives around 200-500 Hz: too much there makes a vocal sound boxy and cloudy. I'd raise the low cut "
            "and dip the low-mids.");
}

TEST(ProblemFixes, SetOnlyFixesRepeatWithoutChange) {
  const auto noise = problem_entry(VocalProblem::Noise).fix;
  // all_of is also true for an empty list, so the size check that follows is what proves there are
  // moves at all.
  EXPECT_TRUE(std::ranges::all_of(noise, [](const ParamChange& c) { return c.mode == ChangeMode::Set; }));
  ASSERT_EQ(noise.size(), 2u);
  EXPECT_EQ(noise[1], (ParamChange{"rnamt", ChangeMode::Set, 50.0f}));

  const auto dry = problem_entry(VocalProblem::Dry).fix;
  // Searches by key through the projection, so this check does not depend on where the move stands
  // in the list; the end test must come before the dereference.
  const auto division = std::ranges::find(dry, std::string_view("dlydiv"), &ParamChange::key);
  ASSERT_NE(division, dry.end());
  EXPECT_EQ(*division, (ParamChange{"dlydiv", ChangeMode::Set, 14.0f}));
  EXPECT_EQ(dry[1], (ParamChange{"rev", ChangeMode::Add, 10.0f}));
  EXPECT_EQ(dry[4], (ParamChange{"dly", ChangeMode::Add, 8.0f}));
}

TEST(ProblemFixes, EveryMoveIsAParameterAndASetStaysInRange) {
  // One set serves all rows. Values left by earlier moves do no harm, because each value is read
  // back straight after it is written.
  const params::VocalParams set(false, std::nullopt);
  for (const ProblemEntry& e : PROBLEM_FIXES) {
    for (const ParamChange& c : e.fix) {
      ctclap::Param* p = set.find(c.key);
      ASSERT_NE(p, nullptr) << c.key;
      // An offset such as -3 says nothing about the range by itself, so for Add moves only the
      // existence of the key is checked.
      if (c.mode != ChangeMode::Set) continue;
      // A value inside the range (and on the step) is kept as written.
      p->set_plain(c.value);
      // The tolerance absorbs float rounding: 320 may come back as 320.00001, but a value limited
      // to the range or moved to another step would differ by more.
      EXPECT_NEAR(p->plain(), c.value, 1e-4) << c.key;
    }
  }
}

}  // namespace
}  // namespace kavo::assistant
