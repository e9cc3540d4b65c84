/*
 * Pins the tables and the text matching that turn a typed request into parameter moves. A clause
 * goes to parse_changes, which answers with moves, a reply and possibly a preset style; synonyms,
 * styles, keys, pro recipes, stemming and fuzzy matching are also tested on their own. The table
 * tests fix row counts and the contents of chosen rows, which later cases rely on when they fetch
 * an expected entry by number. Keys and style names are plain strings in the tables, so further
 * tests look them up among the real parameters and factory presets.
 */
#include "kavo/analysis/assistant/changes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/analysis/assistant/change_tables.h"
#include "kavo/analysis/assistant/key_request.h"
#include "kavo/analysis/assistant/pro_recipes.h"
#include "kavo/analysis/assistant/request_parse.h"
#include "kavo/analysis/assistant/style_lookup.h"
#include "kavo/params/ids.h"
#include "kavo/presets/factory.h"
#include "kavo/text/caseless.h"

namespace kavo::assistant {
namespace {

using Moves = std::vector<ParamChange>;
// Set gives the parameter an absolute value, which words such as "a lot" do not scale.
constexpr ParamChange S(std::string_view key, float v) { return {key, ChangeMode::Set, v}; }
// Add is a step relative to the current value, and it is the kind of move that the amount factor
// scales.
constexpr ParamChange A(std::string_view key, float v) { return {key, ChangeMode::Add, v}; }

// Float values compared within rounding of the amount factor.
void expect_moves(const Moves& got, const Moves& want, std::string_view clause) {
  // A failed ASSERT leaves only this helper, so the loop never indexes past the shorter list,
  // while the calling test carries on with its next case.
  ASSERT_EQ(got.size(), want.size()) << clause;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].key, want[i].key) << clause << " #" << i;
    EXPECT_EQ(got[i].mode, want[i].mode) << clause << " #" << i;
    // The tolerance is relative for large values and has a floor of 0.001: a move of -2700 may be
    // off by 2.7, one of 0.35 by 0.001.
    EXPECT_NEAR(got[i].value, want[i].value, 1e-3f * std::max(1.0f, std::fabs(want[i].value))) << clause << " #" << i;
  }
}

// Builds the expected moves of a table entry at a given amount. Only Add moves are multiplied: at
// 1.8 an air step of -3 becomes -5.4, while a Set value stays as it is. The loop copies each move,
// so the table itself is untouched.
Moves entry_moves(const ChangeEntry& e, float amount) {
  Moves out;
  for (auto m : e.moves) {
    if (m.mode == ChangeMode::Add) m.value *= amount;
    out.push_back(m);
  }
  return out;
}

// Entry numbers count from 1, so everyday(23) reads index 22. Passing 0 would wrap around to a
// huge index.
const ChangeEntry& everyday(std::size_t number) { return everyday_changes()[number - 1]; }

// Counts and positions are fixed on purpose: other tests name entries by number, so inserting a
// row in the middle shifts what they compare with.
TEST(ChangeTables, CountsOrderAndRows) {
  ASSERT_EQ(everyday_changes().size(), 69u);
  ASSERT_EQ(studio_changes().size(), 64u);
  EXPECT_EQ(everyday(1).label, "switched to a Church reverb");
  EXPECT_EQ(everyday(23).label, "darkened the tone");
  expect_moves(Moves(everyday(23).moves.begin(), everyday(23).moves.end()),
               {A("air", -3), A("pres", -1.5f), A("low", 1.5f), A("dlytone", -1500), A("rdamp", 15)}, "23");
  EXPECT_EQ(everyday(69).label, "reset to a clean start");
  // The reset entry carries no moves. Its effect comes from the style, as the "reset" case of
  // ParseChanges shows by expecting "Init".
  EXPECT_TRUE(everyday(69).moves.empty());
  EXPECT_EQ(everyday(12).moves[3].value, 0.35f);
  // The studio table is indexed directly from 0, so s3 is index 2 and s49 is index 48.
  const auto& s3 = studio_changes()[2];
  EXPECT_EQ(s3.moves.size(), 15u);
  EXPECT_EQ(s3.moves.back().key, "sm_on");
  const auto& s49 = studio_changes()[48];
  EXPECT_TRUE(s49.label.starts_with("switched Comp 1 to the Diode type ("));
  EXPECT_EQ(s49.phrases[3], "33609");
  EXPECT_EQ(studio_changes()[63].phrases[1], "sm 58");

  const auto synonyms = change_synonyms();
  ASSERT_EQ(synonyms.size(), 30u);
  EXPECT_EQ(synonyms[0].from, "compressor");
  EXPECT_EQ(synonyms[18].from, "s's");
  EXPECT_EQ(synonyms[29].to, "grittier");

  EXPECT_EQ(style_keywords().size(), 39u);
  EXPECT_EQ(style_keywords()[26].keywords[1], "kpop");
  EXPECT_EQ(style_keywords()[38].style, "Classic Robot Tune");
  EXPECT_EQ(key_scale_names().size(), 44u);
  EXPECT_EQ(key_scale_names()[0].name, "phrygian dominant");
  EXPECT_EQ(key_scale_names()[43].index, 1);
  EXPECT_EQ(key_note_names().size(), 17u);
  EXPECT_EQ(std::size(kArticleGuardWords), 10u);
  EXPECT_EQ(pro_quality_words().size(), 25u);
  EXPECT_EQ(pro_quality_words()[24], "standard");
  ASSERT_EQ(pro_recipes().size(), 7u);
  EXPECT_EQ(pro_recipes()[6].moves.size(), 26u);
  EXPECT_EQ(assistant_stop_words().size(), 43u);
  EXPECT_EQ(assistant_stop_words()[42], "voice");
}

// Every move's key must be a parameter the executor can find, and every value finite.
TEST(ChangeTables, EveryKeyIsAParameterAndEveryValueFinite) {
  // Searches the parameter rows one by one for an exact id, so a wrong letter case in a table key
  // also fails.
  auto known = [](std::string_view key) {
    for (const auto& row : params::own_rows()) {
      if (row.id == key) return true;
    }
    return false;
  };
  auto check = [&](const ParamChange& m) {
    EXPECT_TRUE(known(m.key)) << m.key;
    EXPECT_TRUE(std::isfinite(m.value)) << m.key;
  };
  for (const auto table : {everyday_changes(), studio_changes()}) {
    for (const auto& e : table) {
      // An entry without phrases could not be reached by its wording.
      EXPECT_FALSE(e.phrases.empty()) << e.label;
      for (const auto& m : e.moves) check(m);
    }
  }
  for (const auto& r : pro_recipes()) {
    for (const auto& m : r.moves) {
      check(m);
      // Recipes hold only absolute values, so an amount word such as "a lot" has nothing to scale
      // in them.
      EXPECT_EQ(m.mode, ChangeMode::Set) << r.label;
    }
  }
  // These two are written by key requests and not only by table rows, so they are checked by name.
  EXPECT_TRUE(known("key"));
  EXPECT_TRUE(known("scale"));
}

// Styles refer to presets by name, so renaming a factory preset without its keyword row would
// leave the style pointing at nothing. The clean start is checked separately because it is a
// constant of its own.
TEST(ChangeTables, EveryStyleIsAFactoryPreset) {
  for (const auto& row : style_keywords()) EXPECT_NE(presets::find_factory_preset(row.style), nullptr) << row.style;
  EXPECT_NE(presets::find_factory_preset(kCleanStartStyle), nullptr);
}

TEST(ParseChanges, MovesRepliesAndStyles) {
  // Shared by two cases, and the second shows a rule: in "atlanta trap but darker" the style wins
  // and the tone change is dropped. A key request is different, since "atlanta trap in f# minor"
  // keeps both its key moves and the style.
  const std::string loaded_trap = "Loaded \"Atlanta Trap Auto-Tune\". Tweak from here or ask me for more changes.";
  struct Case {
    std::string_view clause;
    Moves moves;
    std::string_view reply;  // empty: not checked
    // Always compared, so nullopt states that the clause must not load a preset.
    std::optional<std::string_view> style;
  };
  // The amount cases are worked out by hand from entry 23: "a lot" multiplies by 1.8, so -3
  // becomes -5.4, -1500 becomes -2700 and 15 becomes 27. When two entries match, as for "shimmer",
  // their moves follow each other and the reply joins both labels.
  const Case cases[] = {
      {"darker", entry_moves(everyday(23), 1.0f), "Done \u2014 darkened the tone.", std::nullopt},
      {"a lot darker",
       {A("air", -5.4f), A("pres", -2.7f), A("low", 2.7f), A("dlytone", -2700), A("rdamp", 27)},
       "Done \u2014 darkened the tone.",
       std::nullopt},
      {"a little brighter",
       {A("air", 1.25f), A("pres", 1), A("low", -0.5f)},
       "Done \u2014 brightened it up.",
       std::nullopt},
      {"way less reverb",
       {A("rev", -21.6f), A("dly", -14.4f)},
       "Done \u2014 brought it closer and drier.",
       std::nullopt},
      {"make everything brighter", entry_moves(everyday(24), 1.8f), "", std::nullopt},  // "everything" holds "very"
      {"no delay", {A("dly", -12)}, "Done \u2014 pulled the delay back.", std::nullopt},
      {"not bright", entry_moves(everyday(23), 1.0f), "Done \u2014 darkened the tone.", std::nullopt},
      {"not too dark", entry_moves(everyday(23), 1.0f), "", std::nullopt},
      {"shimmer",
       {S("f_on", 1), A("cho", 18), S("rev_on", 1), A("shim", 30), A("rev", 8)},
       "Done \u2014 added chorus shimmer, added shimmer to the reverb.",
       std::nullopt},
      {"reset", {}, "Done \u2014 reset to a clean start. Loaded \"Init\".", "Init"},
      {"darker in the key of a minor",
       [] {
         auto m = entry_moves(everyday(23), 1.0f);
         // Keys count semitones up from C, so A is 9; scale 2 is minor. The key moves come after
         // the tone moves, and expect_moves compares in order.
         m.push_back(S("key", 9));
         m.push_back(S("scale", 2));
         return m;
       }(),
       "Done \u2014 darkened the tone, set the key.", std::nullopt},
      {"more reverbs", entry_moves(everyday(28), 1.0f), "", std::nullopt},
      {"sound like atlanta trap", {}, loaded_trap, "Atlanta Trap Auto-Tune"},
      {"atlanta trap but darker", {}, loaded_trap, "Atlanta Trap Auto-Tune"},
      {"atlanta trap in f# minor",
       {S("key", 6), S("scale", 2)},
       "Done \u2014 set the key. Loaded \"Atlanta Trap Auto-Tune\".",
       "Atlanta Trap Auto-Tune"},
      {"make it pro", Moves(pro_recipes()[6].moves.begin(), pro_recipes()[6].moves.end()), "", std::nullopt},
      {"a lot more pro compression", Moves(pro_recipes()[0].moves.begin(), pro_recipes()[0].moves.end()), "",
       std::nullopt},  // recipes are never scaled
      {"zzz", {}, kNoMatchReply, std::nullopt},
      {"", {}, kEmptyRequestReply, std::nullopt},
  };
  // The moves, the reply and the style are checked separately, so one failing case does not hide
  // the others.
  for (const auto& c : cases) {
    const auto got = parse_changes(c.clause);
    expect_moves(got.changes, c.moves, c.clause);
    if (!c.reply.empty()) { EXPECT_EQ(got.reply, c.reply) << c.clause; }
    EXPECT_EQ(got.style, c.style) << c.clause;
  }
}

TEST(ParseChanges, NegationStandsDirectlyBeforeThePhrase) {
  // "less reverb" is its own phrase and never negated; "too much reverb" negates "reverb"
  // phrases but is itself entry 29's.
  expect_moves(parse_changes("less reverb").changes, entry_moves(everyday(29), 1.0f), "less reverb");
  expect_moves(parse_changes("too much reverb").changes, entry_moves(everyday(29), 1.0f), "too much reverb");
  // "no more delay": entry 30's "more delay" is negated by "no ".
  EXPECT_EQ(parse_changes("no more delay").reply.find("added more delay"), std::string::npos);
}

// Goes through the full request parser instead of calling parse_changes, to show that a clause no
// earlier rule takes ends up as a Changes command. The ASSERT on the variant comes first because
// std::get throws when another type is held.
TEST(ParseChanges, TheLastRuleOfTheRequestParser) {
  const auto cmd = parse_assistant_request("Darker");
  ASSERT_TRUE(std::holds_alternative<command::Changes>(cmd));
  EXPECT_EQ(std::get<command::Changes>(cmd).reply, "Done \u2014 darkened the tone.");
  // "muddy" reaches the change table through the last rule.
  const auto mud = parse_assistant_request("muddy");
  ASSERT_TRUE(std::holds_alternative<command::Changes>(mud));
  EXPECT_EQ(std::get<command::Changes>(mud).reply, "Done \u2014 cleared out the mud.");
}

// Covers clauses with nothing to act on: filler words, bare punctuation, bytes that are not valid
// UTF-8, an amount word without a target, and control characters.
TEST(ParseChanges, BadInputGetsTheNoMatchReply) {
  for (const std::string& clause :
       {std::string("the a it my"), std::string("!!! ### ---"), std::string("\xff\xfe\xc0\xaf"),
        std::string("make it more"), std::string("\x01\x02\x03")}) {
    const auto got = parse_changes(clause);
    EXPECT_TRUE(got.changes.empty()) << clause;
    EXPECT_EQ(got.reply, kNoMatchReply) << clause;
    EXPECT_FALSE(got.style) << clause;
  }
  std::string huge;
  // 500 repeats of 25 characters make a clause of 12500. Which moves come out is left open; they
  // only have to stay finite.
  for (int i = 0; i < 500; ++i) huge += "a lot darker and shimmer ";
  const auto got = parse_changes(huge);
  for (const auto& m : got.changes) EXPECT_TRUE(std::isfinite(m.value)) << m.key;
}

TEST(NormalizeSynonyms, WholeWordsInOrder) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  // Results come back in lower case and without outer spaces. A clause may need several
  // replacements, as "auto tune vocals" does, and longer words that merely contain or resemble a
  // synonym, like "reverb" and "computer", must come through unchanged.
  const Case cases[] = {
      {"More Reverbs", "more reverb"},
      {"more verb", "more reverb"},
      {"reverb", "reverb"},  // "verb" inside a word stays
      {"comp it", "compression it"},
      {"compressor", "compression"},
      {"computer", "computer"},
      {"warm it up", "warmer up"},
      {"de-esser", "de-ess"},
      {"the s's", "the esses"},
      {"auto tune vocals", "autotune vocal"},
      {"  widen  ", "wider"},
      {"dirtier", "grittier"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_synonyms(c.in), c.out) << c.in;
}

TEST(FindStyle, KeywordsSignatureNamesAndPresetNames) {
  struct Case {
    std::string_view clause;
    std::optional<std::string_view> style;
  };
  // Long keywords also match inside a word, so "grungey" finds the grunge style, while a short one
  // such as "kpop" has to stand alone and "kpops" finds nothing. Where two styles fit, as in the
  // punk rock row, the expected value fixes which one wins.
  const Case cases[] = {
      {"grungey", "Seattle Grunge Lead"},
      {"kpops", std::nullopt},
      {"kpop", "K-Pop Boy Group Lead"},
      {"k-pop", "K-Pop Boy Group Lead"},
      {"k-r&b", "K-R&B Lead"},
      {"metal voice", "Heavy Metal Lead"},
      {"heavy metal", "Heavy Metal Lead"},
      {"punk rock with a pop punk hook", "Punk Rock Lead"},
      {"load the alt rock lead preset", "Alt Rock Lead"},
      {"darker", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(find_style(c.clause), c.style) << c.clause;
}

TEST(FindStyle, FactoryNamesKeepTheirCapitals) {
  // A Signature Styles name of nine bytes or more is found as plain text, without a
  // preset word.
  const presets::FactoryPreset* signature = nullptr;
  for (const auto& p : presets::factory_presets()) {
    const auto lower = text::lower_case(p.name);
    // Skips presets whose name contains a style keyword, because the keyword search could then
    // answer in place of the name search being tested.
    const bool keyword = std::any_of(style_keywords().begin(), style_keywords().end(), [&](const auto& row) {
      return std::any_of(row.keywords.begin(), row.keywords.end(),
                         [&](std::string_view k) { return lower.find(k) != std::string::npos; });
    });
    if (p.category == "Signature Styles" && p.name.size() >= 9 && !keyword) {
      signature = &p;
      break;
    }
  }
  // Stops the test if no preset meets the conditions, since the lines below read through the
  // pointer.
  ASSERT_NE(signature, nullptr);
  const auto found = find_style("make it " + text::lower_case(signature->name));
  ASSERT_TRUE(found);
  // The clause was lower-cased, so getting the capitals back proves that the result comes from the
  // preset table and not from the text.
  EXPECT_EQ(*found, signature->name);
}

TEST(ParseKeyRequest, NotesScalesAndContext) {
  struct Case {
    std::string_view clause;
    std::optional<KeyRequest> key;
  };
  // The first number is the note in semitones above C (F sharp is 6, B flat is 10) and the second
  // is the scale, left empty when only a note is given. The longer scale name wins, so "a minor
  // pentatonic" is 5 and not the 2 of plain minor. A lone "a" is read as an article in ordinary
  // sentences, but "key of a blues" makes it a note.
  const Case cases[] = {
      {"key of f# minor", KeyRequest{6, 2}},
      {"f sharp minor", KeyRequest{6, 2}},
      {"b flat major", KeyRequest{10, 1}},
      {"c harmonic minor", KeyRequest{0, 3}},
      {"a minor pentatonic", KeyRequest{9, 5}},
      {"in e dorian", KeyRequest{4, 7}},
      {"am", KeyRequest{9, 2}},
      {"Am", KeyRequest{9, 2}},
      {"ebm", KeyRequest{3, 2}},
      {"am dorian", KeyRequest{9, 2}},
      {"give it a little more air", std::nullopt},
      {"give it a blues feel", std::nullopt},
      {"key of a blues", KeyRequest{9, 6}},
      {"in g", KeyRequest{7, std::nullopt}},
      {"g", std::nullopt},
      {"louder by 3 db", KeyRequest{1, std::nullopt}},
      {"i am happy", KeyRequest{9, 2}},
      {"in d\u266d major", KeyRequest{1, 1}},
      {"key of c, please", KeyRequest{0, std::nullopt}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_key_request(c.clause), c.key) << c.clause;
}

TEST(ProRecipe, GateThenTargetsInOrder) {
  struct Case {
    std::string_view clause;
    // Counts from 1 like the entry numbers, so the comparison below subtracts 1; nullopt means
    // that no recipe may match.
    std::optional<std::size_t> recipe;  // 1-based
  };
  // Both parts are needed: "compression" has no quality word and "good" has no target, so neither
  // gives a recipe. "make it pro" names no single section and gets recipe 7, the whole chain.
  const Case cases[] = {
      {"make it pro", 7},
      {"pro compression", 1},
      {"radio ready reverb", 3},
      {"better tone", 2},
      {"good", std::nullopt},
      {"pro harsh vocal", 6},
      {"polished delay", 4},
      {"pro autotune", 5},
      {"compression", std::nullopt},
      {"studio level", 1},
      {"professional everything", 7},
  };
  for (const auto& c : cases) {
    const auto got = pro_recipe(c.clause);
    // Presence is compared first and stops the test on a mismatch, so the recipe number is read
    // only when there is one.
    ASSERT_EQ(got.has_value(), c.recipe.has_value()) << c.clause;
    if (got) { EXPECT_EQ(got->label, pro_recipes()[*c.recipe - 1].label) << c.clause; }
  }
  const auto chain = pro_recipe("make it pro");
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->moves[0], S("c_on", 1));
  EXPECT_EQ(chain->moves[1], S("hpf", 90));
}

TEST(HasAnyTerm, WholePhraseOrLongWordAnywhere) {
  constexpr std::string_view terms[] = {"vocal", "everything"};
  EXPECT_TRUE(has_any_term("my vocal", terms));
  EXPECT_FALSE(has_any_term("vocalist", terms));  // five bytes: whole words only
  // Ten bytes are long enough to match inside a longer word, unlike the five of "vocal".
  EXPECT_TRUE(has_any_term("everythingness", terms));
}

TEST(StemWord, Endings) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  // A stem need not be a real word, as "compr" and "gritt" show; it only has to come out the same
  // for related forms. Surrounding punctuation is removed, so "--" leaves nothing, and short words
  // can keep their ending: "airy" stays whole while "punchy" loses its y.
  const Case cases[] = {
      {"compression", "compr"},
      {"dotted", "dott"},
      {"harshness", "harsh"},
      {"brighter", "bright"},
      {"vocals", "vocal"},
      {"airy", "airy"},
      {"saturation", "satur"},
      {"singing", "sing"},
      {"grittier", "gritt"},
      {"punchy", "punch"},
      {"bright", "bright"},
      {"(tight)", "tight"},
      {"warmly", "warm"},
      {"louder", "loud"},
      {"", ""},
      {"--", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(stem_word(c.in), c.out) << c.in;
}

TEST(FuzzyChangeMatch, OverlapOfStemmedWords) {
  // None of these words is left to compare once filler is ignored, so the result is null and not
  // some weak match.
  EXPECT_EQ(fuzzy_change_match("make it more"), nullptr);
  EXPECT_EQ(fuzzy_change_match("zzz"), nullptr);
  const auto* bright = fuzzy_change_match("not bright");
  // Checked before the label is read, because null is a normal answer here.
  ASSERT_NE(bright, nullptr);
  EXPECT_EQ(bright->label, "darkened the tone");  // "less bright" ties with "bright"; the earlier entry wins
  const auto* reset = fuzzy_change_match("start over");
  // Either no match or any other entry is accepted, as long as a loose match does not reset the
  // user's chain. The null test comes first so that the label is not read through a null pointer.
  EXPECT_TRUE(reset == nullptr || !reset->label.starts_with("reset"));
}

}  // namespace
}  // namespace kavo::assistant
