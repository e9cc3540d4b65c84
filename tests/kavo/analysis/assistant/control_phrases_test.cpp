/*
 * Pins down the assistant's word tables and the parsers that turn a typed phrase into a vocal
 * problem, a section switch, a parameter value or a song part. The first two tests look at the
 * tables themselves: sizes, row order, and whether their keys exist in the parameter set. The
 * others push phrases through one parser each, using a case table and a loop. Row order matters to
 * both halves, because problem and song part detection settle a phrase that fits two rows by
 * order, not by position in the text.
 */
#include "kavo/analysis/assistant/control_phrases.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "kavo/params/ids.h"
#include "kavo/params/labels.h"

namespace kavo::assistant {
namespace {

// Sums the synonyms over all rows, so a word added to or dropped from a row that is not spelled
// out below still changes the total.
std::size_t word_count(std::span<const KeyWords> rows) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r.words.size();
  return n;
}

TEST(ControlPhraseTables, CountsOrderAndRows) {
  const auto problems = problem_word_groups();
  // The size checks are ASSERTs because the fixed indices that follow would read past the end of a
  // shorter table.
  ASSERT_EQ(problems.size(), kVocalProblemCount);
  // Each row must sit at the index equal to its enum value; detection walks the groups in this
  // order.
  for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(problems[i].problem), i);
  EXPECT_EQ(problems[6].words[1], "lost in the beat");
  EXPECT_EQ(problems[11].words.back(), "hum");
  EXPECT_EQ(std::size(kProblemGateWords), 11u);

  const auto switches = section_switch_words();
  ASSERT_EQ(switches.size(), 17u);
  EXPECT_EQ(word_count(switches), 34u);
  EXPECT_EQ(switches[0].key, "c_on");
  EXPECT_EQ(switches[5].words[5], "pitch correction");
  EXPECT_EQ(switches[16].key, "sm_on");
  EXPECT_EQ(switches[16].words[1], "resonance tamer");

  const auto controls = control_words();
  ASSERT_EQ(controls.size(), 44u);
  EXPECT_EQ(word_count(controls), 75u);
  EXPECT_EQ(controls[0].key, "rsize");
  EXPECT_EQ(controls[21].key, "low");   // the left half ends
  EXPECT_EQ(controls[22].key, "tilt");  // the right half begins
  EXPECT_EQ(controls[31].words[3], "de ess");
  EXPECT_EQ(controls[43].key, "mix");

  const auto labels = delay_division_labels();
  ASSERT_EQ(labels.size(), 20u);
  EXPECT_EQ(labels[0], "Slap");
  EXPECT_EQ(labels[12], "1/8D");
  EXPECT_EQ(labels[19], "1 Bar");
  // The 26 spoken forms map onto 20 labels, so some labels are reached by more than one word.
  const auto divisions = delay_division_words();
  ASSERT_EQ(divisions.size(), 26u);
  EXPECT_EQ(divisions[12].word, "dotted eighth");
  EXPECT_EQ(divisions[12].label, "1/8D");
  EXPECT_EQ(divisions[25].label, "1 Bar");

  EXPECT_EQ(section_members().size(), 13u);
  EXPECT_EQ(song_part_words().size(), 4u);
  EXPECT_EQ(std::size(kSongPartPrefixes), 7u);
}

// A key the parameter set does not know would make the executor drop the request.
TEST(ControlPhraseTables, EveryKeyIsAParameter) {
  // An unknown key is recognised by an index that is not below own_count.
  auto known = [](std::string_view key) { return params::own_index(key) < params::own_count; };
  for (const auto& row : section_switch_words()) EXPECT_TRUE(known(row.key)) << row.key;
  for (const auto& row : control_words()) EXPECT_TRUE(known(row.key)) << row.key;
  for (const auto& section : section_members()) {
    EXPECT_TRUE(known(section.switch_key)) << section.switch_key;
    for (const auto key : section.controls) EXPECT_TRUE(known(key)) << key;
  }
  // Checked by itself because parse_set_value answers with this key when it finds a delay
  // division.
  EXPECT_TRUE(known("dlydiv"));
  // The division labels are the delay time parameter's own option texts, in option order.
  const auto labels = delay_division_labels();
  for (std::size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(params::delay_division_text(static_cast<std::int32_t>(i)), labels[i]) << i;
}

TEST(DetectProblem, GateThenGroupsInIndexOrder) {
  struct Case {
    std::string_view text;
    std::optional<VocalProblem> problem;
  };
  // Two things are needed for a result: a gate word such as "why", "too" or "sounds", and a word
  // from a group. "it sounds fine" passes the gate but fits no group, while "muddy" fits a group
  // but has no gate word. Letter case does not matter.
  const Case cases[] = {
      {"why is it muddy", VocalProblem::Mud},
      {"it sounds harsh but boxy", VocalProblem::Mud},   // group 0 before group 1
      {"the hiss is too loud", VocalProblem::Clipping},  // group 7 before group 11
      {"muddy", std::nullopt},                           // no gate word
      {"it's so thin", VocalProblem::Thin},
      {"my vocal feels out of tune", VocalProblem::OffKey},
      {"WHY SO SIBILANT", VocalProblem::Sibilance},
      {"it sounds fine", std::nullopt},
      {"the bedroom sound", VocalProblem::Room},
      {"fix the red", VocalProblem::Clipping},
      {"why", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(detect_problem(c.text), c.problem) << c.text;
}

TEST(ParseSectionSwitch, CuesAndTheLongestSectionWord) {
  struct Case {
    std::string_view text;
    std::optional<std::string_view> key;
    // Ignored in rows without a key, where false is just a filler.
    bool on;
  };
  // A switch needs both a cue and a section word: "reverb" lacks the first and "turn on" the
  // second, so neither gives a result.
  const Case cases[] = {
      {"turn off the reverb", "rev_on", false},
      {"reverb off", "rev_on", false},
      {"add the doubler", "dbl_on", true},
      {"reverb", std::nullopt, false},
      {"turn on the multiband compression", "d_on", true},         // 11 letters beat 9
      {"turn on the reverb and kill the delay", "rev_on", false},  // off wins; equal length, earlier row
      {"enable pitch correction", "t_on", true},
      {"bypass the eq", "eq_on", false},
      {"turn on", std::nullopt, false},
      {"delay on", "dly_on", true},
      {"take out the resonance tamer", "sm_on", false},
      {"switch on the limiter", "lon", true},
      {"enable restore", "rnoise", true},
  };
  for (const auto& c : cases) {
    const auto sw = parse_section_switch(c.text);
    // A mismatch ends the test here, so past the next line both optionals are known to hold a
    // value.
    ASSERT_EQ(sw.has_value(), c.key.has_value()) << c.text;
    if (!sw) continue;
    EXPECT_EQ(sw->key, *c.key) << c.text;
    EXPECT_EQ(sw->on, c.on) << c.text;
  }
}

TEST(ParseSetValue, TargetsNumbersAndModes) {
  struct Case {
    // Owns its text, unlike the other case tables: the rows built with + are temporaries that a
    // string_view would outlive.
    std::string text;
    std::optional<std::string_view> key;
    SetMode mode;
    float value;
  };
  // "to" makes a number absolute even after a verb: "reduce the reverb to 10" is To 10, but
  // "reduce reverb 10" is By -10. A plus sign means a relative step, while a bare minus is part of
  // the value, as in "threshold -20". With "less" or "more" the word decides the sign, so "more
  // reverb by -5" gives +5. A verb without a usable number falls back to 12 percent up or down.
  // For "dlydiv" the value is an option index, so "delay 1/4" gives 14. A 1 with 60 zeros exceeds
  // the float range and counts as no number.
  const Case cases[] = {
      {"threshold -20", "thr", SetMode::To, -20.0f},
      {"reverb to 30", "rev", SetMode::To, 30.0f},
      {"reverb +5", "rev", SetMode::By, 5.0f},
      {"less reverb by 5", "rev", SetMode::By, -5.0f},
      {"more reverb by -5", "rev", SetMode::By, 5.0f},
      {"reduce the reverb to 10", "rev", SetMode::To, 10.0f},
      {"reduce reverb 10", "rev", SetMode::By, -10.0f},
      {"raise the air", "air", SetMode::Percent, 12.0f},
      {"turn down the output", "out", SetMode::Percent, -12.0f},
      {"more air", std::nullopt, SetMode::To, 0.0f},
      {"reverb", std::nullopt, SetMode::To, 0.0f},
      {"delay 1/4", "dlydiv", SetMode::To, 14.0f},
      {"delay 1/8 dotted", "dlydiv", SetMode::To, 12.0f},
      {"delay dotted 1/16", "dlydiv", SetMode::To, 9.0f},
      {"delay 1/4 triplet", "dlydiv", SetMode::To, 13.0f},
      {"slapback delay", "dlydiv", SetMode::To, 0.0f},
      {"delay time quarter", "dlydiv", SetMode::To, 14.0f},
      {"echo time whole note", "dlydiv", SetMode::To, 19.0f},
      {"delay 300", "dly", SetMode::To, 300.0f},  // no division word: the delay level
      {"attack 1/2", "atk", SetMode::To, 2.0f},   // the number after the slash
      {"reverb size 80", "rsize", SetMode::To, 80.0f},
      {"stereo width 120", "wmid", SetMode::To, 120.0f},
      {"harmony level up 3", "hmix", SetMode::By, 3.0f},
      {"set ratio at 4.5", "ratio", SetMode::To, 4.5f},
      {"ratio 1.2.3", "ratio", SetMode::To, 2.3f},  // no decimal: the scan moves one character on
      {"input -.5", "in", SetMode::To, 0.5f},
      {"mix 50.", "mix", SetMode::To, 50.0f},
      {"reverb to 1" + std::string(60, '0'), std::nullopt, SetMode::To, 0.0f},
      {"raise reverb to 1" + std::string(60, '0'), "rev", SetMode::Percent, 12.0f},
  };
  for (const auto& c : cases) {
    const auto v = parse_set_value(c.text);
    EXPECT_EQ(v.has_value(), c.key.has_value()) << c.text;
    // The check above does not stop the test, so both sides are tested before either is
    // dereferenced.
    if (!v || !c.key) continue;
    EXPECT_EQ(v->key, *c.key) << c.text;
    EXPECT_EQ(v->mode, c.mode) << c.text;
    EXPECT_FLOAT_EQ(v->value, c.value) << c.text;
  }
}

TEST(DelayDivisionIndex, LabelsToOptionIndices) {
  struct Case {
    std::string_view label;
    float index;
  };
  // The match is exact and case-sensitive. Anything unknown, including the empty label, falls back
  // to 14, the index of "1/4"; that is why "slap" gives 14 although "Slap" gives 0.
  const Case cases[] = {{"Slap", 0}, {"1/8", 11},  {"1/8D", 12}, {"1/4", 14}, {"1 Bar", 19},
                        {"5/4", 14}, {"1/64T", 1}, {"1/2D", 18}, {"", 14},    {"slap", 14}};
  for (const auto& c : cases) EXPECT_EQ(delay_division_index(c.label), c.index) << c.label;
}

TEST(DetectSongPart, WordsTimesPrefixes) {
  struct Case {
    std::string_view text;
    std::optional<SongPart> part;
  };
  // A part word counts only after a prefix such as "on the" or "for the", so "the hook" alone
  // names no part. "chorus" after "for the" also needs "part" behind it. When two parts are named,
  // the order of asking decides: "in the bridge and on the verse" gives Verse although the bridge
  // comes first.
  const Case cases[] = {
      {"on the hook", SongPart::Hook},
      {"for the hook", SongPart::Hook},
      {"during the hook", SongPart::Hook},
      {"the hook", std::nullopt},
      {"in the ad lib", SongPart::AdLib},
      {"more reverb on verses", SongPart::Verse},
      {"delay 1/8 dotted on the hook", SongPart::Hook},
      {"in the bridge and on the verse", SongPart::Verse},  // verse is asked first
      {"for the chorus part", SongPart::Hook},
      {"for the chorus", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(detect_song_part(c.text), c.part) << c.text;
}

TEST(SectionSwitchOf, FixedMap) {
  struct Case {
    std::string_view key;
    std::optional<std::string_view> switch_key;
  };
  // Keys outside any switchable section, such as "out" and "mix", give no switch, and neither does
  // a key in the wrong case.
  const Case cases[] = {{"rsize", "rev_on"},   {"dlytone", "dly_on"},   {"sm_amt", "sm_on"},  {"dlydiv", "dly_on"},
                        {"hmix", "h_on"},      {"out", std::nullopt},   {"in", std::nullopt}, {"ceil", std::nullopt},
                        {"mix", std::nullopt}, {"RSIZE", std::nullopt}, {"", std::nullopt}};
  // Comparing the optionals directly covers presence and content in one step.
  for (const auto& c : cases) EXPECT_EQ(section_switch_of(c.key), c.switch_key) << c.key;
}

}  // namespace
}  // namespace kavo::assistant
