// The help catalogue, its name rules and the rack knob help.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/analysis/help/help_tables.h"
#include "kavo/analysis/help/help_text.h"
#include "kavo/params/vocal_params.h"
#include "kavo/sections/rack/rack_kinds.h"
#include "kavo/text/caseless.h"
#include "tests/support/alloc_counter.h"

namespace kavo::analysis {
namespace {

// Spelled out in full instead of being looked up, so a change to the catalogue's wording fails a
// test. Expected texts taken through key_text prove only that a name reaches the right key.
constexpr std::string_view kMix =
    "Blend between your untouched vocal (0%) and the fully processed sound (100%). Around 70-90% keeps a little of "
    "the natural voice under the processing for a more human result.";
constexpr std::string_view kGainOutput =
    "Final volume after everything. Use it to match the loudness of the bypassed vocal (or the beat) so you judge "
    "the sound, not the volume. It does not change the tone.";
// Reached from "[2] Rack 3 D", which cleans to the key "Rack D". It stays general because a name
// does not tell which effect is loaded; rack_knob_help takes the kind as well.
constexpr std::string_view kRackSlot =
    "A control of the effect in this slot. Hover it with an effect loaded to see exactly what it changes.";
// One text for all twelve Mix Width keys, which form the first group of kSharedGroups.
constexpr std::string_view kMixWidth =
    "Mixer width: 0 = mono (centered), 100 = as it is, up to 300 = extra wide. Above 100 it widens what is already "
    "stereo and also spreads a mono vocal into the sides. It is mono-safe: played in mono nothing cancels, and the "
    "low end (below ~150 Hz) is never widened. Use it to keep a reverb wide while a delay stays narrow.";
constexpr std::string_view kKey =
    "The song's key (the root note). Notes are tuned to this key's notes. Not sure? Play the beat and press DETECT "
    "KEY.";
constexpr std::string_view kLevelMatched =
    "When you press BYPASS, the original vocal is played at the same loudness as the processed one. It also holds "
    "the loudness steady while you flip A / B, load presets or chains, or move CHAIN MORPH (a SAME LOUDNESS badge "
    "shows by MONITOR; it lets go 30 s after your last switch, or click it). Louder always sounds 'better', so this "
    "lets you judge the tone honestly. Meters and renders always show the real level.";
constexpr std::string_view kRecordedWith =
    "The mic you actually used. CT KAVO takes its own coloring out (gently: never more than 6 dB). Not sure? Leave "
    "it on 'Not sure / flat'.";
// Answers "Note C#" and "Note B", while "Note" alone gives none and "Note Transition" keeps the
// paragraph of its own key. The rule must therefore not claim every name that starts with "Note".
constexpr std::string_view kNoteRule =
    "This note's rule for the tuner. Snap = tune to this note; Off = never land here (the tuner picks a neighbor); "
    "Bypass = notes near it are left untouched.";
// Pad names match in any case and with a number between: "Pad tape stop" and "Pad 4 Tape Stop"
// both end here.
constexpr std::string_view kTapeStopPad =
    "Slows the vocal down to a stop like a tape machine losing power while held; let go and it starts again.";

// The keys that share one paragraph; every other key has its own.
const std::vector<std::vector<std::string_view>> kSharedGroups = {
    {"Cleanup Mix Width", "Delay Mix Width", "Doubler Mix Width", "Dynamics Mix Width", "EQ Mix Width", "FX Mix Width",
     "Harmonies Mix Width", "Imager Mix Width", "Rack Mix Width", "Reverb Mix Width", "Tone Mix Width",
     "Kavo Arp Mix Width"},
    {"Cleanup Pan", "Delay Pan", "Doubler Pan", "Dynamics Pan", "EQ Pan", "FX Pan", "Harmonies Pan", "Imager Pan",
     "Rack Pan", "Reverb Pan", "Tone Pan", "Kavo Arp Pan"},
    {"Quick Arp", "Quick Clean", "Quick Space", "Quick Stack", "Quick Tune", "Quick Width"},
    {"Rack A", "Rack B", "Rack C", "Rack D", "Rack E", "Rack F"},
    {"Auto-Pan Sync", "Chorus Sync", "Ensemble Sync", "Phaser Sync"},
    {"Auto-Pan Sync Rate", "Chorus Sync Rate", "Ensemble Sync Rate", "Phaser Sync Rate"},
    {"MB High Gain", "MB Low Gain", "MB Mid Gain"},
    {"MB High Ratio", "MB Low Ratio", "MB Mid Ratio"},
    {"MB High Threshold", "MB Low Threshold", "MB Mid Threshold"},
    {"Delay", "Delay Mix"},
    {"Double Front/Back", "Harmony Front/Back"},
    {"Double Height", "Harmony Height"},
    {"Doubler", "Doubler Mix"},
    {"Doubler 3D Headphones", "Harmony 3D Headphones"},
    {"Doubler Motion", "Harmony Motion"},
    {"Doubler Motion Size", "Harmony Motion Size"},
    {"Doubler Motion Speed", "Harmony Motion Speed"},
    {"Doubler Room", "Harmony Room"},
    {"Doubler Room Size", "Harmony Room Size"},
    {"FX Oversampling", "Tone Oversampling"},
    {"Gain", "Output"},
    {"Layer B Damping", "Layer C Damping"},
    {"Layer B Ducking", "Layer C Ducking"},
    {"Layer B High Cut", "Layer C High Cut"},
    {"Layer B Level", "Layer C Level"},
    {"Layer B Low Cut", "Layer C Low Cut"},
    {"Layer B Pre-Delay", "Layer C Pre-Delay"},
    {"Layer B Reverse Tail", "Layer C Reverse Tail"},
    {"Layer B Shimmer", "Layer C Shimmer"},
    {"Layer B Size", "Layer C Size"},
    {"Layer B Type", "Layer C Type"},
    {"Layer B Width", "Layer C Width"},
    {"Mic: Recorded With (setting)", "Mic: Sound Like (setting)"},
    {"Reverb", "Reverb Mix"},
    {"Reverb Layer B", "Reverb Layer C"},
};

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through untouched.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Asks the catalogue directly, without the cleaning and rules of help_text, so the expected text
// does not depend on the code under test. A missing key is reported and gives an empty text; an
// ASSERT is not possible in a function that returns a value.
std::string_view key_text(std::string_view key) {
  const auto t = help::catalogue_find(key);
  EXPECT_TRUE(t.has_value()) << key;
  return t.value_or("");
}

// A name is cleaned first and then answered by an exact, case-sensitive key or by a rule. The rows
// pair each accepted form with near misses: [2], [3] and [5] in front are dropped, but [1], [6] or
// a bracket with no blank after it stay in the name and find nothing.
TEST(HelpText, NamesReachTheirParagraphByKeyOrRule) {
  struct Case {
    std::string_view name;
    std::optional<std::string_view> answer;
  };
  // 7 bytes of name and 993 blanks make exactly the longest name that is still accepted;
  // BadNamesGiveNone tries one byte more.
  const std::string long_key = "EQ Gain" + std::string(993, ' ');  // 1000 bytes
  const std::string_view eq_gain = key_text("EQ Gain");
  for (const Case& c : {
           // In "[5] EQ 12 Gain" the section mark goes, then "12" goes as a word of digits, which
           // leaves "EQ Gain". "Band 2 Gain" is cleaned the same way, but "Band Gain" is no key.
           Case{"EQ Gain", eq_gain},
           Case{"[3] EQ Gain", eq_gain},
           Case{"[5] EQ 12 Gain", eq_gain},
           Case{"  EQ  Gain  ", eq_gain},
           Case{"EQ\t\u3000Gain\u00A0", eq_gain},  // Unicode white space, no-break space included
           Case{long_key, eq_gain},
           Case{"[1] EQ Gain", std::nullopt},
           Case{"[6] EQ Gain", std::nullopt},
           Case{"[3]EQ Gain", std::nullopt},
           Case{"eq gain", std::nullopt},
           Case{"EQ GAIN", std::nullopt},
           Case{"Band 2 Gain", std::nullopt},
           Case{"Tap Level", "Volume of this echo tap."},
           Case{"Tap 4 Level", "Volume of this echo tap."},
           Case{"Mix", kMix},
           Case{"Key", kKey},
           Case{"Level-Matched Bypass", kLevelMatched},
           Case{"Mic: Recorded With", kRecordedWith},
           Case{"Gain", kGainOutput},
           Case{"Output", kGainOutput},
           Case{"[2] Rack 3 D", kRackSlot},
           Case{"Reverb Mix Width", kMixWidth},
           Case{"Note C#", kNoteRule},
           Case{"Note B", kNoteRule},
           Case{"Note", std::nullopt},
           Case{"Note Transition", key_text("Note Transition")},
           Case{"Pad tape stop", kTapeStopPad},
           Case{"Pad 4 Tape Stop", kTapeStopPad},
           Case{"Pad Echo", std::nullopt},
           Case{"Pad", std::nullopt},
           Case{"Harmony Voice 2 Front/Back", help::kFrontBackHelp},
           Case{"Double 3 Front/Back", help::kFrontBackHelp},
           Case{"Harmony 7 Height", help::kHeightHelp},
           Case{"Double 1 Behind", help::kDoubleBehindHelp},
           Case{"Harmony Voice 1 Behind", help::kVoiceBehindHelp},
           Case{"Harmony Behind", help::kVoiceBehindHelp},
           Case{"Doubler Behind", std::nullopt},  // "Doubler" is not the "Double " prefix
           Case{"Double Behind", help::kDoubleBehindHelp},
           Case{"Doubler 3D Headphones", key_text("Doubler 3D Headphones")},
           Case{"Harmony 3 Interval", key_text("Harmony Interval")},
       }) {
    // The quotes around the name make leading, trailing and doubled blanks visible in a failure
    // message.
    EXPECT_EQ(help_text(c.name), c.answer) << '"' << c.name << '"';
  }
}

TEST(HelpText, KeysAndRulesAgreeOnSharedVoiceTexts) {
  // A name answers the same whether it reaches a key or a rule.
  EXPECT_EQ(key_text("Double Front/Back"), help::kFrontBackHelp);
  // One key of each pair is enough here. "Double Height" shares its paragraph with "Harmony
  // Height", and "Harmony Front/Back" with "Double Front/Back", which the shared group test holds.
  EXPECT_EQ(key_text("Harmony Height"), help::kHeightHelp);
  // Behind has a separate wording for doubles and for harmonies. The two keys are in no shared
  // group, so giving them one text would fail the group test.
  EXPECT_EQ(key_text("Double Behind"), help::kDoubleBehindHelp);
  EXPECT_EQ(key_text("Harmony Behind"), help::kVoiceBehindHelp);
}

TEST(HelpText, BadNamesGiveNone) {
  // The extra byte is a blank that cleaning would remove, so the limit has to apply to the raw
  // name, not to the cleaned one.
  const std::string too_long = "EQ Gain" + std::string(994, ' ');  // 1001 bytes
  // The first two bytes of a three-byte character. A decoder that trusts the lead byte would read
  // past the end of the name.
  const std::string truncated_utf8 = std::string("EQ Gain") + '\xE2' + '\x80';
  // The explicit length of 8 keeps the zero byte. Without it the string would end at "EQ Gain" and
  // be a valid key.
  const std::string nul_inside = std::string("EQ Gain\0", 8);
  // Covers names that clean to nothing, such as "2 3 44" and "[4] 12", and bytes that are not
  // valid UTF-8. The pair C0 A0 would decode to an ordinary blank in a lenient decoder, so it must
  // be refused and not treated as white space.
  for (const std::string& name :
       {std::string{}, std::string("   "), std::string("2 3 44"), std::string("[4] 12"), too_long, truncated_utf8,
        std::string("EQ \xFF Gain"), std::string("\xC0\xA0"), nul_inside}) {
    // Prints the length because several of these names hold bytes that do not print.
    EXPECT_EQ(help_text(name), std::nullopt) << name.size();
  }
  // Reading a view that stops inside a longer buffer never looks past its end.
  const std::string buffer = "EQ Gain Extra";
  EXPECT_EQ(help_text(std::string_view(buffer).substr(0, 7)), help::catalogue_find("EQ Gain"));
}

// A word is dropped only if it consists entirely of ASCII digits. "3D", "1.5", "+2" and the
// full-width zero all stay, and "007" alone leaves an empty name.
TEST(HelpText, CleaningDropsNumberWordsAndKeepsCase) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c :
       {Case{"Harmony Voice 3 Pan", "Harmony Voice Pan"}, Case{"Doubler 3D Headphones", "Doubler 3D Headphones"},
        Case{"  a\t\tB\n 12 c ", "a B c"}, Case{"x-1 1.5 +2 ０", "x-1 1.5 +2 ０"}, Case{"007", ""}, Case{"", ""}}) {
    EXPECT_EQ(clean_control_name(c.in), c.out) << c.in;
  }
}

TEST(HelpCatalogue, KeysInOrderWithTheirParagraphs) {
  const auto cat = help::help_catalogue();
  // Stops the test on a wrong count, before front, back and index 1 are read. Adding or removing a
  // key means changing this number, and the count of different paragraphs below if the text is not
  // shared.
  ASSERT_EQ(cat.size(), 419u);
  EXPECT_EQ(cat.front().key, "Air");
  EXPECT_EQ(cat[1].key, "Arp Adaptive Guard");
  EXPECT_EQ(cat.back().key, "Warmth");
  // Alphabetical ignoring case, no key twice, and each key is already clean.
  for (std::size_t i = 1; i < cat.size(); ++i)
    EXPECT_TRUE(text::caseless_order(cat[i - 1].key, cat[i].key) < 0) << cat[i - 1].key << " / " << cat[i].key;
  for (const auto& e : cat) {
    // Lookups use the cleaned name, so a key that cleaning would change, for example one with a
    // number word, could never be reached.
    EXPECT_EQ(clean_control_name(e.key), e.key);
    // Lengths are in bytes. The same range of 24 to 429 is applied below to the rule texts and the
    // rack knob texts, and kKnobNotUsed sits exactly on the lower end.
    EXPECT_GE(e.text.size(), 24u) << e.key;
    EXPECT_LE(e.text.size(), 429u) << e.key;
    EXPECT_EQ(help_text(e.key), e.text) << e.key;
  }
}

// Keys are grouped by the content of their text, so two separate literals with equal wording count
// as shared.
TEST(HelpCatalogue, ExactlyTheListedGroupsShareAParagraph) {
  std::map<std::string_view, std::set<std::string_view>> keys_of_text;
  for (const auto& e : help::help_catalogue()) keys_of_text[e.text].insert(e.key);
  // Follows from the groups: the 35 groups hold 70 keys beyond the first of each, and 419 - 70 =
  // 349.
  EXPECT_EQ(keys_of_text.size(), 349u);
  std::set<std::set<std::string_view>> shared;
  for (const auto& [text, keys] : keys_of_text)
    if (keys.size() > 1) shared.insert(keys);
  // Sets of sets, so the order of groups and of keys within kSharedGroups does not matter.
  std::set<std::set<std::string_view>> expected;
  for (const auto& g : kSharedGroups) expected.insert({g.begin(), g.end()});
  // A group listed twice would collapse into one in the set, and this count would show it.
  ASSERT_EQ(expected.size(), 35u);
  // Fails in both directions: when two keys start to share a text without being listed, and when a
  // listed group drifts apart.
  EXPECT_EQ(shared, expected);
  // Rule and pad texts stay within the catalogue's length range too.
  for (const std::string_view t : {help::kNoteRuleHelp, help::kFrontBackHelp, help::kHeightHelp,
                                   help::kDoubleBehindHelp, help::kVoiceBehindHelp}) {
    EXPECT_GE(t.size(), 24u);
    EXPECT_LE(t.size(), 429u);
  }
  // Goes through help_text, so it also proves that no catalogue key or earlier rule takes a pad's
  // name away from it.
  for (const auto& p : help::kPadHelp) EXPECT_EQ(help_text(std::string("Pad ") + std::string(p.name)), p.text);
  EXPECT_EQ(help::kPadHelp.front().name, "THROW");
  EXPECT_EQ(help::kPadHelp.back().name, "ROBOT");
}

// A word of `text` (letters only, any case) is one that speaks to the reader.
bool speaks_to_reader(std::string_view text) {
  std::string word;
  // Compares whole words, so "youthful" and "layout" do not count although both contain "you". An
  // apostrophe ends a word, so "you'll" does count.
  const auto is_reader = [&] { return word == "you" || word == "your" || word == "yours" || word == "yourself"; };
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      // Setting bit 0x20 lowers an ASCII letter, 'Y' (0x59) to 'y' (0x79). It is right only for
      // letters, which the condition above has ensured.
      word += static_cast<char>(c | 0x20);
      continue;
    }
    if (is_reader()) return true;
    word.clear();
  }
  // The last word has no character after it to end it, as in "Turn it down if you", so it is
  // checked here.
  return is_reader();
}

TEST(HelpCatalogue, EveryParagraphSpeaksToTheSinger) {
  // The first three checks try the helper itself: upper case, a word at the very end, and words
  // that merely contain "you".
  EXPECT_TRUE(speaks_to_reader("Keeps YOUR vocal centered."));
  EXPECT_TRUE(speaks_to_reader("Turn it down if you"));
  EXPECT_FALSE(speaks_to_reader("The youthful layout of the tour."));
  // These keep the wording other documents quote word for word.
  const std::set<std::string_view> quoted{kRackSlot, kMixWidth, kKey, "Volume of this echo tap."};
  // Collected so that the last loop can prove each exempt text is still in the catalogue. An
  // exemption whose wording has changed would otherwise stay in the list unnoticed.
  std::set<std::string_view> paragraphs;
  for (const auto& e : help::help_catalogue()) {
    paragraphs.insert(e.text);
    // The exemption goes by text and not by key, so the mix width text frees all twelve of its
    // keys.
    if (!quoted.contains(e.text)) { EXPECT_TRUE(speaks_to_reader(e.text)) << e.key << ": " << e.text; }
  }
  for (const std::string_view q : quoted) EXPECT_TRUE(paragraphs.contains(q)) << q;
}

TEST(HelpCatalogue, EveryParameterAndPageSwitchHasHelp) {
  const auto p = params::new_params(false);
  std::size_t copies = 0;
  // Walks the live parameter map, so a new parameter without help fails here under its own name.
  for (const auto& e : p.param_map()) {
    EXPECT_TRUE(help_text(e.param->name()).has_value()) << e.param->name();
    if (e.param->name().starts_with("[")) ++copies;
  }
  EXPECT_GT(copies, 0u);  // the section copies' names were asked too
  // These names are asked whether or not the map holds them, so a new page switch has to be added
  // by hand.
  for (const std::string_view name :
       {"Bus Follow Lead Key", "Bus Follow Lead Tempo", "Bus Follow Lead Sound", "Beat Pocket On", "Match EQ On",
        "Instant Controller Layout", "MIDI Feedback", "Best Quality On Export", "Morph On", "Noise Remover",
        "Room Remover", "Restore Fast", "Restore Hear Removed"}) {
    EXPECT_TRUE(help_text(name).has_value()) << name;
  }
}

TEST(HelpText, LookupAllocatesOnlyTheCleanedName) {
  // Declared outside the windows so that the result can be checked after each count has been
  // taken. It holds a view, so keeping it copies no text.
  std::optional<std::string_view> found;
  {
    // The cleaned name, "Doubler High Cut Resonance", has 26 characters, too many for the in-place
    // buffer of the common std::string implementations. One allocation is therefore expected, and
    // a second would mean another copy.
    ct_test::AllocationWindow w;
    found = help_text("[2] Doubler High Cut Resonance");
    EXPECT_LE(w.count(), 1u);
  }
  EXPECT_TRUE(found.has_value());
  {
    ct_test::AllocationWindow w;
    found = help_text("Pad 8 Robot");  // short: the cleaned and upper-cased texts fit in place
    EXPECT_LE(w.count(), 2u);
  }
  EXPECT_TRUE(found.has_value());
}

TEST(RackKnobHelp, OutsideTheTableIsNotUsed) {
  struct Case {
    unsigned kind, knob;
  };
  // Kinds run from 1 to 32 and knobs from 0 to 5. {7, 2} lies within both ranges but has no use;
  // the others fall outside one of them. Kind 0 matters most: in unsigned arithmetic kind - 1
  // wraps to a huge index, so the range has to be checked before any subtraction.
  for (const Case& c : {Case{7, 2}, Case{3, 6}, Case{0, 0}, Case{33, 0}, Case{1, 99}, Case{4000000000u, 3}}) {
    EXPECT_EQ(rack_knob_help(c.kind, c.knob), "Not used by this effect.") << c.kind << " " << c.knob;
  }
  EXPECT_EQ(kKnobNotUsed.size(), 24u);
  // This text and that of kind 24, knob 2 do not begin with the knob's label, so the next test
  // skips them and they are pinned here in full.
  EXPECT_EQ(rack_knob_help(1, 0),
            "How fast the flanger sweeps, from a slow 0.05 Hz glide to a fast 5 Hz wobble. Slow (0.1-0.5 Hz) gives "
            "the classic jet whoosh.");
  EXPECT_EQ(rack_knob_help(8, 2),
            "STOP / PLAY: click (or automate this control) to slow the vocal to a stop; click again to start it "
            "again.");
  EXPECT_EQ(rack_knob_help(24, 2),
            "What triggers the dip. Beat (SC) = the signal on CT KAVO's sidechain input (route your kick or beat "
            "there in your DAW); Pump (note) = an even pump in time with the song, no routing needed: PUMP NOTE sets "
            "how often.");
  EXPECT_EQ(help::kKnobToneHelp, "TONE: darker (left) or brighter (right) effect sound. Middle = unchanged.");
  EXPECT_EQ(help::kKnobWidthHelp, "WIDTH: from mono (left) through 100% (middle) to 200% wide (right).");
  EXPECT_EQ(help::kKnobOutputHelp, "OUTPUT: the effect's level, -12 to +12 dB.");
}

// Each paragraph follows the rack's kind table: the output stage's Tone, Width and Output
// roles get the shared paragraphs, every other knob one of its own that names its label.
TEST(RackKnobHelp, FollowsTheKindTableAndItsRoles) {
  namespace rack = sections::rack;
  // Counts how often each text is met, so the end of the test can tell whether the shared
  // paragraphs were reached at all.
  std::map<std::string_view, int> uses;
  for (unsigned kind = 1; kind <= 32; ++kind) {
    const rack::RackKindRow& row = rack::rack_kind_row(kind);
    for (unsigned knob = 0; knob < 6; ++knob) {
      const std::string_view text = rack_knob_help(kind, knob);
      const std::string_view label = row.knobs[knob];
      ++uses[text];
      EXPECT_GE(text.size(), 24u) << kind << " " << knob;
      EXPECT_LE(text.size(), 429u) << kind << " " << knob;
      // Roles exist only for the last three knobs, D, E and F. Knobs 0 to 2 keep kRoleNone and are
      // judged by their label, except for the stereo kind's first knob.
      std::uint8_t role = rack::kRoleNone;
      if (knob >= 3) {
        const auto& roles = knob == 3 ? rack::kRackRoleD : knob == 4 ? rack::kRackRoleE : rack::kRackRoleF;
        // Kinds count from 1 but the role tables from 0. For kind 32 this reads index 31, the last
        // one needed.
        role = roles[kind - 1];
      }
      // The role is tested before the label, because a knob with a shared role gets the shared
      // paragraph whatever its label says.
      if (role == rack::kRoleTone) {
        EXPECT_EQ(text, help::kKnobToneHelp) << row.name << " " << label;
      } else if (role == rack::kRoleWidth || (kind == rack::kKindStereo && knob == 0)) {
        // The stereo kind's first knob is a width control too, but lies outside the role tables,
        // so it is named in the condition.
        EXPECT_EQ(text, help::kKnobWidthHelp) << row.name << " " << label;  // all run 0-200 %
      } else if (role == rack::kRoleOutput) {
        EXPECT_EQ(text, help::kKnobOutputHelp) << row.name << " " << label;
      } else if (label == "-") {
        // A label of "-" marks a knob the effect does not use; it gets the same answer as a knob
        // outside the table.
        EXPECT_EQ(text, kKnobNotUsed);
      } else if (!(kind == 1 && knob == 0) && !(kind == 24 && knob == 2)) {
        // Labels are raised to capitals first, since the paragraphs open with the label in
        // capitals.
        EXPECT_TRUE(text.starts_with(upper(label))) << row.name << " " << label << ": " << text;
      }
    }
  }
  // Without these counts the test would still pass if the role tables named no shared role, as
  // those branches would never run. A text never met reads as 0 here and fails.
  EXPECT_GT(uses[help::kKnobToneHelp], 1);
  EXPECT_GT(uses[help::kKnobWidthHelp], 1);
  EXPECT_GT(uses[help::kKnobOutputHelp], 1);
}

}  // namespace
}  // namespace kavo::analysis
