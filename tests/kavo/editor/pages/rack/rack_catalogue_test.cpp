// The rack effect catalogue: its shape, the rows the rest of the program relies on, the rules
// the authored presets follow, the shown order, and the texts and plans of the RACK page that
// need no parameter set.
#include "kavo/editor/pages/rack/rack_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/sections/rack/value_text.h"
#include "tests/support/alloc_counter.h"

namespace kavo::editor::rack {
namespace {

// Searches the stored order and returns the first row whose name is an exact match, or null; the
// two table tests assert on null first, so a renamed row fails under its own name.
const RackEffectPreset* find_preset(std::uint64_t kind, std::string_view name) {
  for (const RackEffectPreset& p : rack_stored_presets(kind))
    if (p.name == name) return &p;
  return nullptr;
}

TEST(RackCatalogue, EveryEffectHasTwentyFiveNamedPresetsAndEmptyHasNone) {
  // Kind 0 is the empty slot and 33 lies one past the last effect; both must give an empty list
  // instead of some other effect's rows.
  EXPECT_TRUE(rack_stored_presets(0).empty());
  EXPECT_TRUE(rack_effect_presets(0).empty());
  EXPECT_TRUE(rack_stored_presets(33).empty());
  std::map<std::string, int> effects_per_name;
  for (std::uint64_t kind = 1; kind <= kRackEffectCount; ++kind) {
    const auto presets = rack_stored_presets(kind);
    // ASSERT ends the whole test here, so a list of the wrong length is reported by kind and the
    // counts below are not judged on it.
    ASSERT_EQ(presets.size(), 25u) << kind;
    std::set<std::string_view> names;
    for (const RackEffectPreset& p : presets) {
      EXPECT_LE(p.name.size(), 20u) << p.name;
      EXPECT_FALSE(p.description.empty()) << p.name;
      // insert().second is false for a repeat. Names must be unique within an effect because both
      // the lookup above and the shown title identify a preset by name alone.
      EXPECT_TRUE(names.insert(p.name).second) << kind << " " << p.name;
      // Since a name occurs once per effect, this counts the effects that use it, not the rows.
      ++effects_per_name[std::string(p.name)];
    }
  }
  int shared = 0;
  for (const auto& [name, count] : effects_per_name) {
    EXPECT_LE(count, 2) << name;
    if (count == 2) ++shared;
  }
  // Exact on purpose: 32 effects with 25 rows each make 800 rows, so 20 shared names leave 780
  // distinct ones. Adding or renaming a preset can change this number.
  EXPECT_EQ(shared, 20);
}

TEST(RackCatalogue, TellingRowsAreExact) {
  struct Row {
    std::uint64_t kind;
    std::string_view name, description;
    std::array<float, 6> knobs;
    float mix;
  };
  const Row rows[] = {
      {1,
       "Jet Sweep",
       "Classic slow jet-plane sweep across the whole vocal",
       {0.1901f, 0.8f, 0.8684f, 0.5f, 0.5f, 0.5f},
       50},
      {2, "Classic Robot", "30 Hz carrier: the classic robot voice", {0.088f, 0, 0, 0.5f, 0.5f, 0.5f}, 60},
      {8, "Classic Stop", "1 s power-down, quick restart", {0.3103f, 0.1282f, 0, 0.5f, 0.5f, 0.5f}, 100},
      {19, "Telephone", "Band-pass around 1.5 kHz: phone voice", {0.625f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f}, 100},
      {23, "1/16 Stutter", "Hold to repeat 1/16s", {0.3889f, 0.2f, 0, 0.5f, 0.5f, 0.5f}, 100},
      {26, "Vocal Punch", "Punchy, fast rap control", {0.55f, 0.2887f, 0, 0.7f, 0.5f, 0.5f}, 100},
      {31, "Granular Cloud", "A soft cloud of tiny pieces of your voice", {0.4628f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f}, 50},
      {32, "Cassette Vocal", "Wobbly, softened cassette tape", {0.1f, 0.55f, 0.45f, 0.5f, 0.5f, 0.65f}, 100},
  };
  // Knobs and mix are compared with plain equality, which holds only while the table above spells
  // the same float values as the catalogue; 0.19f in place of 0.1901f would fail.
  for (const Row& row : rows) {
    const RackEffectPreset* p = find_preset(row.kind, row.name);
    ASSERT_NE(p, nullptr) << row.name;
    EXPECT_EQ(p->description, row.description);
    EXPECT_EQ(p->knobs, row.knobs) << row.name;
    EXPECT_EQ(p->mix, row.mix) << row.name;
  }
}

TEST(RackCatalogue, AuthoredValuesKeepTheRules) {
  for (std::uint64_t kind = 1; kind <= kRackEffectCount; ++kind) {
    for (const RackEffectPreset& p : rack_stored_presets(kind)) {
      for (float v : p.knobs) EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << p.name;
      // The mix is a percentage in whole steps: 50 passes, 50.5 does not equal its rounded value
      // and fails.
      EXPECT_TRUE(p.mix >= 0.0f && p.mix <= 100.0f && p.mix == std::round(p.mix)) << p.name;
      // A knob the effect does not use sits in the middle.
      const auto& labels = rack_kind_labels(kind);
      for (std::size_t i = 0; i < 6; ++i) {
        if (labels[i] == "-") { EXPECT_EQ(p.knobs[i], 0.5f) << p.name; }
      }
      // Knob C of these two effects rests at 0 in every preset. For the stutter (23) it is the
      // value behind the page's HOLD button, so picking a preset leaves the repeat released.
      if (kind == 8 || kind == 23) { EXPECT_EQ(p.knobs[2], 0.0f) << p.name; }
      // "Half Mix" counts anywhere in the name, while "Full" binds the mix only when the name
      // begins with it.
      if (p.name.find("Half Mix") != std::string_view::npos) { EXPECT_EQ(p.mix, 50.0f) << p.name; }
      if (p.name.starts_with("Full")) { EXPECT_EQ(p.mix, 100.0f) << p.name; }
    }
  }
}

TEST(RackCatalogue, NamesThatStateASettingSayItOnTheKnob) {
  struct Case {
    std::uint64_t kind;
    std::string_view name;
    std::size_t knob;
    std::string_view text;
  };
  // Knob indices start at 0 for knob A. Note texts are spelled with sharps, so "Ring In B Flat"
  // expects "A#3". "Fixed Minor A3" has two rows because its name states two settings, on knobs A
  // and B.
  const Case cases[] = {
      {11, "Ring In C", 0, "C4"},
      {11, "Ring In A", 0, "A3"},
      {11, "Ring In F", 0, "F3"},
      {11, "Ring In G", 0, "G3"},
      {11, "Ring In D", 0, "D4"},
      {11, "Ring In E", 0, "E4"},
      {11, "Ring In B Flat", 0, "A#3"},
      {11, "Metallic Drone C", 0, "C3"},
      {11, "Gospel Hum F", 0, "F3"},
      {14, "Octave Up Layer", 0, "+12 st"},
      {14, "Fifth Above", 0, "+7 st"},
      {14, "Fourth Below", 0, "-5 st"},
      {14, "Two Octaves Down", 0, "-24 st"},
      {14, "Octave Down Layer", 0, "-12 st"},
      {21, "+3 dB", 0, "+3.0 dB"},
      {21, "+6 dB", 0, "+6.0 dB"},
      {21, "-3 dB", 0, "-3.0 dB"},
      {21, "-6 dB", 0, "-6.0 dB"},
      {21, "-12 dB", 0, "-12.0 dB"},
      {21, "+12 dB Push", 0, "+12.0 dB"},
      {21, "Pan Left 25", 1, "L25"},
      {21, "Pan Right 50", 1, "R50"},
      {21, "Polarity Flip", 2, "Inverted"},
      {18, "Hard Left", 1, "L100"},
      {18, "Wide 150", 0, "150%"},
      {30, "Monotone Robot C3", 0, "C3"},
      {30, "Low Drone Voice C2", 0, "C2"},
      {30, "Fixed Major C4", 0, "C4"},
      {30, "Fixed Minor A3", 0, "A3"},
      {30, "Fixed Minor A3", 1, "Minor"},
      {9, "Classic 1/16", 0, "1/16"},
      {22, "Auto-Pan 1/4", 0, "1/4"},
      {23, "Machine Gun 1/64", 0, "1/64"},
      {7, "Reverse 1/2 Swell", 0, "1/2"},
  };
  for (const Case& c : cases) {
    const RackEffectPreset* p = find_preset(c.kind, c.name);
    ASSERT_NE(p, nullptr) << c.name;
    // The stored knob is a bare 0..1 number, so it is judged through its display text: "Fifth
    // Above" passes when knob A of effect 14 reads "+7 st". A changed value range thus fails here
    // even if no preset was edited.
    EXPECT_EQ(sections::rack::rack_value_text(c.kind, c.knob, p->knobs[c.knob]), c.text) << c.name;
  }
}

TEST(RackCatalogue, ShownOrderFoldsCaseAndPutsDigitsFirst) {
  const auto flanger = rack_effect_presets(1);
  ASSERT_EQ(flanger.size(), 25u);
  // Digits precede letters in ASCII, which puts "80s" ahead of "Ad-Lib".
  EXPECT_EQ(flanger[0]->name, "80s Pop Flange");
  EXPECT_EQ(flanger[1]->name, "Ad-Lib Whoosh");
  EXPECT_EQ(flanger[2]->name, "Bridge Breakdown");
  EXPECT_EQ(flanger[24]->name, "Vintage Tape Flange");
  for (std::uint64_t kind = 1; kind <= kRackEffectCount; ++kind) {
    const auto sorted = rack_effect_presets(kind);
    // Comparing neighbours is enough to prove the whole order. The names are copied and lowered
    // first, as a plain comparison would put every capital before every small letter.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      std::string a(sorted[i - 1]->name), b(sorted[i]->name);
      for (auto* s : {&a, &b})
        for (char& ch : *s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_LE(a, b) << kind;
    }
  }
}

TEST(RackCatalogue, SortingAllocatesOnlyTheReferences) {
  std::size_t allocations = 0;
  {
    ct_test::AllocationWindow window;
    const auto sorted = rack_effect_presets(14);
    // Read before the EXPECT and while the window is open, so that the test framework's own
    // allocations cannot enter the count.
    allocations = window.count();
    EXPECT_EQ(sorted.size(), 25u);
  }
  // The single allocation is the returned list of references. Growing that list step by step, or
  // building heap strings to compare names, would raise the count.
  EXPECT_EQ(allocations, 1u);
}

TEST(RackCatalogue, KindTableLabels) {
  EXPECT_EQ(rack_kind_name(0), "Empty");
  EXPECT_EQ(rack_kind_name(32), "Vinyl & Tape Age");
  // Names clamp a kind that is too large to the last effect, unlike the preset lists, which come
  // back empty.
  EXPECT_EQ(rack_kind_name(99), "Vinyl & Tape Age");
  int shown = 0;
  // The Reverser has one hidden label among its six; the header below names just the five that are
  // shown.
  for (std::string_view label : rack_kind_labels(7)) shown += rack_label_shown(label) ? 1 : 0;
  EXPECT_EQ(shown, 5);
  for (std::string_view label : rack_kind_labels(0)) EXPECT_FALSE(rack_label_shown(label));
  EXPECT_EQ(rack_browser_header(7), "REVERSER  \u00b7  Length / Smooth / Tone / Width / Feedback");
}

TEST(RackRules, TopRowTexts) {
  const std::array<std::uint64_t, 6> kinds{1, 0, 5, 0, 0, 0};
  // The dash stands for the empty slot 2 and is no range: slots 1 and 3 are in use. On the second
  // page nothing is, hence three dashes.
  EXPECT_EQ(rack_used_slot_list(kinds, 0), "1 - 3");
  EXPECT_EQ(rack_used_slot_list(kinds, 1), "- - -");
  EXPECT_EQ(rack_other_page_list(kinds, 0), "4: empty   \u00b7   5: empty   \u00b7   6: empty");
  EXPECT_EQ(rack_other_page_list(kinds, 1), "1: Flanger   \u00b7   2: empty   \u00b7   3: Haas");
  EXPECT_EQ(rack_slots_hover(kinds, 0), "Show rack slots 1-3 (used: 1 - 3)");
}

TEST(RackRules, MoveIsAListMoveNotASwap) {
  using O = std::array<std::size_t, 6>;
  // Entry i of the result names the slot whose sound lands in i. Moving 1 to 4 gives {0, 2, 3, 4,
  // 1, 5}: slots 2, 3 and 4 each step down by one, and 0 and 5 stay.
  EXPECT_EQ(rack_move_order(2, 0), (O{2, 0, 1, 3, 4, 5}));
  EXPECT_EQ(rack_move_order(0, 2), (O{1, 2, 0, 3, 4, 5}));
  EXPECT_EQ(rack_move_order(1, 4), (O{0, 2, 3, 4, 1, 5}));
  EXPECT_EQ(rack_move_order(3, 3), (O{0, 1, 2, 3, 4, 5}));
}

TEST(RackRules, MatchToleranceAndStepping) {
  const auto presets = rack_effect_presets(1);
  const RackEffectPreset& jet = *find_preset(1, "Jet Sweep");
  RackSlotSound sound{jet.knobs, jet.mix};
  const auto at = rack_match_index(presets, sound);
  ASSERT_TRUE(at);
  EXPECT_EQ(presets[*at]->name, "Jet Sweep");
  struct Nudge {
    std::size_t knob;  // 6: the mix
    float by;
    bool matches;
  };
  // The pairs bracket the tolerance: a knob may be off by 0.0019 but not 0.0021, the mix by 0.59
  // but not 0.61. The negative nudge proves that the size of the difference counts, not its sign.
  for (const Nudge n : {Nudge{0, 0.0019f, true}, Nudge{0, 0.0021f, false}, Nudge{5, -0.0021f, false},
                        Nudge{6, 0.59f, true}, Nudge{6, 0.61f, false}}) {
    // A fresh copy per case keeps the nudges from adding up.
    RackSlotSound s = sound;
    (n.knob < 6 ? s.knobs[n.knob] : s.mix) += n.by;
    EXPECT_EQ(rack_match_index(presets, s).has_value(), n.matches) << n.knob << " " << n.by;
  }
  // With no current match, stepping back starts at the last preset and stepping forward at the
  // first; with a match, both ends wrap.
  EXPECT_EQ(rack_step_index(std::nullopt, 25, -1), 24u);
  EXPECT_EQ(rack_step_index(std::nullopt, 25, +1), 0u);
  EXPECT_EQ(rack_step_index(0, 25, -1), 24u);
  EXPECT_EQ(rack_step_index(24, 25, +1), 0u);
  EXPECT_EQ(rack_step_index(7, 25, +1), 8u);
}

TEST(RackRules, BrowserTextsAndCursor) {
  EXPECT_EQ(rack_browser_title(2, 0), "SLOT 2 PRESETS  \u00b7  empty: pick an effect and a preset");
  EXPECT_EQ(rack_browser_title(1, 1), "SLOT 1 PRESETS  \u00b7  now: Flanger");
  EXPECT_EQ(rack_browser_row_label(1, 1), "Flanger  \u2022");
  EXPECT_EQ(rack_browser_row_label(2, 1), "Ring Mod");
  EXPECT_EQ(rack_browser_note(1, 1), std::nullopt);
  // The note depends on the slot's present effect: none for the same effect, "puts" for an empty
  // slot, "replaces" otherwise.
  EXPECT_EQ(rack_browser_note(3, 0), "puts this effect in the slot");
  EXPECT_EQ(rack_browser_note(3, 1), "replaces the effect in this slot");
  EXPECT_EQ(rack_init_label(27), "INIT  (Chorus defaults)");
  // Stored knobs appear as readable values, here 0.3103 as 1.00 s and 0.1282 as 0.30 s. The
  // Reverser has five labelled knobs, yet its hover names only two.
  EXPECT_EQ(rack_preset_hover(8, *find_preset(8, "Classic Stop")),
            "Classic Stop: 1 s power-down, quick restart  (Stop Time 1.00 s \u00b7 Start Time 0.30 s \u00b7 mix 100%)");
  EXPECT_EQ(rack_preset_hover(7, *find_preset(7, "Reverse 1/4")),
            "Reverse 1/4: Quarter-note chunks played backwards  (Length 1/4 \u00b7 Smooth 40% \u00b7 mix 100%)");
  // A remembered row wins over the slot's effect unless the last argument is true and the slot is
  // filled: (9, 5, true) gives 5, (9, 0, true) stays at 9. Out-of-range memories are clamped to
  // 1..32.
  EXPECT_EQ(rack_browser_cursor(std::nullopt, 0, false), 1u);
  EXPECT_EQ(rack_browser_cursor(std::nullopt, 5, false), 5u);
  EXPECT_EQ(rack_browser_cursor(9, 5, false), 9u);
  EXPECT_EQ(rack_browser_cursor(9, 5, true), 5u);
  EXPECT_EQ(rack_browser_cursor(9, 0, true), 9u);
  EXPECT_EQ(rack_browser_cursor(77, 0, false), 32u);
  EXPECT_EQ(rack_browser_cursor(-3, 0, false), 1u);
}

TEST(RackRules, CardLayoutClampsTheHeight) {
  // The area is 1020 wide; less two gaps of 10, each of three cards gets 1000 / 3. Below the
  // 28-point top row 772 points remain, cut to 300; the 172 points of the low area further down
  // are raised to 250.
  const RackCardLayout tall = rack_card_layout({10, 100, 1030, 900});
  EXPECT_EQ(tall.top, 128.0f);
  EXPECT_EQ(tall.height, 300.0f);
  EXPECT_EQ(tall.width, 1000.0f / 3.0f);
  EXPECT_EQ(tall.left(2), 10.0f + 2.0f * (1000.0f / 3.0f + 10.0f));
  EXPECT_EQ(rack_card_layout({0, 0, 920, 200}).height, 250.0f);
  // Only a pointer within the top row picks a page. At y 30 it is already below that row, so the
  // result is empty and not page 0.
  EXPECT_EQ(rack_drag_page({0, 0, 900, 400}, 160, 10), std::optional<std::uint8_t>(1));
  EXPECT_EQ(rack_drag_page({0, 0, 900, 400}, 100, 10), std::optional<std::uint8_t>(0));
  EXPECT_EQ(rack_drag_page({0, 0, 900, 400}, 100, 30), std::nullopt);
}

}  // namespace
}  // namespace kavo::editor::rack
