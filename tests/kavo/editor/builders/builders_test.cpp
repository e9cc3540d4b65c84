// The page builders on the real parameter set: section membership, re-keyed section values,
// harmony keys, note texts, MIDI map targets, pads, old rack kinds, the search fold and the
// pitch editor's stored list.
#include "kavo/editor/builders/builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/param_lookup.h"
#include "tests/kavo/editor/editor_instance.h"

namespace kavo::editor {
namespace {

// Checks the builders mostly as plain functions, comparing their results with exact expected
// values. The re-keying, MIDI target and pitch list tests open a real editor instance instead and
// use its parameter list or its stored fields. This NaN plays the damaged or unset value, which a
// builder replaces, turns into 0 or skips.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Builders, SectionMembership) {
  // An empty prefix is not a wildcard: it stands for the unprefixed section, so an id that carries
  // x3_ is refused, just as a bare id is refused under x3_.
  EXPECT_FALSE(is_section_param("", "DYNAMICS", "x3_thr"));
  EXPECT_TRUE(is_section_param("x3_", "DYNAMICS", "x3_thr"));
  EXPECT_TRUE(is_section_param("", "DYNAMICS", "thr"));
  EXPECT_FALSE(is_section_param("x3_", "DYNAMICS", "thr"));
  EXPECT_FALSE(is_section_param("", "EQ", "thr"));
}

TEST(Builders, SectionValuesReKeyed) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  inst.param("thr").set_normalized(0.25);
  const IdValues to_copy = copy_section_values(st->param_list, "", 1, "x3_");
  ASSERT_FALSE(to_copy.empty());
  const auto thr = std::ranges::find(to_copy, std::string("x3_thr"), &std::pair<std::string, float>::first);
  ASSERT_NE(thr, to_copy.end());
  EXPECT_FLOAT_EQ(thr->second, 0.25f);
  for (const auto& [id, v] : to_copy) EXPECT_TRUE(id.starts_with("x3_")) << id;
  // The way back must find as many values as the way out, so the prefix change neither loses nor
  // doubles an id.
  const IdValues back = copy_section_values(st->param_list, "x3_", 1, "");
  EXPECT_NE(std::ranges::find(back, std::string("thr"), &std::pair<std::string, float>::first), back.end());
  EXPECT_EQ(back.size(), to_copy.size());
}

TEST(Builders, HarmonyKeysAndTexts) {
  // A leading h alone does not make a harmony key; hpf and hlead share the letter and must stay
  // out.
  for (const char* id : {"hpf", "hlead", "h", "x"}) EXPECT_FALSE(is_harmony_key(id)) << id;
  for (const char* id : {"hbstyle", "h_on", "hmode", "hhum", "hmix", "hpan_3"}) EXPECT_TRUE(is_harmony_key(id)) << id;
  // The end of the range is exclusive. Note 60 lies in octave 60 / 12 - 1 = 4, and 127 is the G of
  // octave 9.
  EXPECT_EQ(note_names(0, 1), std::vector<std::string>{"C-1"});
  EXPECT_EQ(note_names(60, 62), (std::vector<std::string>{"C4", "C#4"}));
  EXPECT_EQ(note_names(127, 128), std::vector<std::string>{"G9"});
  EXPECT_EQ(number_texts(1, 4), (std::vector<std::string>{"1", "2", "3"}));
  // The empty piece between the two neighbouring commas is dropped, not returned as an empty text.
  EXPECT_EQ(split_trimmed(" a , b,, c ", ","), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Builders, MidiTargets) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  // 16777223 is odd and above 2^24, so a float cannot hold it; a detour through float would change
  // the printed digits.
  const std::int64_t c = (std::int64_t{1} << 24) + 7;
  const std::unordered_map<std::uint32_t, std::string> none;
  EXPECT_EQ(midi_target_text(0, c, st->param_list, none, {}), fmt::format("act:{}:Button", c));
  // The entry for 1 comes first and has the same number, so a lookup that ignores the first field
  // would return Other.
  const std::vector<std::pair<std::uint8_t, std::string>> labels = {{1, fmt::format("act:{}:Other", c)},
                                                                    {0, fmt::format("act:{}:Stored", c)}};
  EXPECT_EQ(midi_target_text(0, c, st->param_list, none, labels), fmt::format("act:{}:Stored", c));
  // A name in the map beats the stored label, and a stored label beats the plain Button.
  EXPECT_EQ(midi_target_text(0, c, st->param_list, {{static_cast<std::uint32_t>(c), "Known"}}, labels),
            fmt::format("act:{}:Known", c));
  EXPECT_EQ(midi_target_text(0, 0, st->param_list, none, {}), st->param_list[0].first);
  EXPECT_FALSE(midi_target_text(0, -1, st->param_list, none, {}).has_value());
  // The size itself is one past the last index, so like -1 it gives no text.
  EXPECT_FALSE(midi_target_text(0, static_cast<std::int64_t>(st->param_list.size()), st->param_list, none, {}));
}

TEST(Builders, PadsReplaceDamagedValues) {
  std::vector<presets::PadConfig> pads(2);
  pads[0].effect = 3;
  pads[0].a = kNaN;
  pads[0].b = 0.2f;
  pads[0].mix = std::numeric_limits<float>::infinity();
  pads[1].effect = 9;
  pads[1].a = kNaN;
  pads[1].b = kNaN;
  pads[1].mix = kNaN;
  // Only the non-finite fields are replaced: pad 0 keeps its 0.2 while its other two values come
  // from the defaults of effect 3.
  const auto out = pad_records(pads);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].knob1, presets::pad_effect_table[3].defaults[0]);
  EXPECT_EQ(out[0].knob2, 0.2f);
  EXPECT_EQ(out[0].mix, presets::pad_effect_table[3].defaults[2]);
  EXPECT_EQ(out[0].level, 1.0f);
  EXPECT_EQ(out[1].knob1, 0.5f);
  EXPECT_EQ(out[1].knob2, 0.5f);
  EXPECT_EQ(out[1].mix, 0.5f);
}

TEST(Builders, OldRackKinds) {
  const std::vector<std::pair<std::string, float>> values = {
      {"rkk_1", 0.5f}, {"rkk_2", kNaN}, {"rkk_4", 1.0f}, {"rkk_1", 0.0f}};
  const OldRackKinds v = old_rack_kinds_from_values(values);
  // 0.5 on a scale up to 28 gives 14. The second rkk_1 holds 0.0 and must not overwrite it, so the
  // first entry wins.
  EXPECT_EQ(v[0], (std::pair<bool, std::int32_t>{true, 14}));
  // A NaN entry still counts as present, with kind 0; the absent rkk_3 below differs only in its
  // flag.
  EXPECT_EQ(v[1], (std::pair<bool, std::int32_t>{true, 0}));
  EXPECT_EQ(v[2], (std::pair<bool, std::int32_t>{false, 0}));
  EXPECT_EQ(v[3], (std::pair<bool, std::int32_t>{true, 28}));
  // Here the numbers are kinds already, not fractions of 28: 2.5 rounds to 3, and 1e20 is held at
  // the int32 maximum.
  const OldRackKinds p = old_rack_kinds_from_params({{"rkk_1", 2.5}, {"rkk_6", 1e20}});
  EXPECT_EQ(p[0].second, 3);
  EXPECT_EQ(p[5].second, std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(p[2].first);
}

TEST(Builders, SearchFolding) {
  EXPECT_EQ(fold_for_search("B\u00f8 S\u00fc"), "bosu");
  // Not every accented letter folds to its base: this one disappears, so the result is one letter
  // shorter.
  EXPECT_EQ(fold_for_search("Se\u00f1or"), "seor");
  EXPECT_EQ(search_words("AB-12 cx"), (std::vector<std::string>{"ab12", "cx"}));
  // The ideographic space separates words like a plain one, while the hyphen vanishes and joins
  // its two sides.
  EXPECT_EQ(search_words("U-87\u3000Ai"), (std::vector<std::string>{"u87", "ai"}));
  EXPECT_TRUE(search_words("?! ").empty());
  EXPECT_TRUE(search_words("").empty());
}

TEST(Builders, PitchListStore) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  using Stored = std::vector<std::tuple<std::uint32_t, float>>;
  const std::vector<float> dense = {kNaN, 0.5f, kNaN, -1.0f};
  ASSERT_TRUE(store_pitch_list(*st, dense));
  // Stored sparsely as index and value: the NaN slots 0 and 2 leave no entry, and 1 and 3 keep
  // their positions.
  EXPECT_EQ(st->read_field<Stored>("pitch-edits"), (Stored{{1, 0.5f}, {3, -1.0f}}));
  // Infinity is skipped like NaN. The store still succeeds and replaces the earlier two entries
  // with an empty list.
  ASSERT_TRUE(store_pitch_list(*st, std::vector<float>{kNaN, std::numeric_limits<float>::infinity()}));
  EXPECT_EQ(st->read_field<Stored>("pitch-edits"), Stored{});
  ASSERT_TRUE(store_pitch_list(*st, std::vector<float>{}));
  EXPECT_EQ(st->read_field<Stored>("pitch-edits"), Stored{});
}

}  // namespace
}  // namespace kavo::editor
