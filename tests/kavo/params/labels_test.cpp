/*
 * Checks the label lookup by name, the operations that turn a number into a label, and the
 * note-length tables and names. The parameterised suite finds one list per case and compares its
 * stored labels with the text it returns, including values far outside the list. Later tests call
 * single operations by hand at chosen values, then check table entries against the musical
 * arithmetic behind them. The last group covers division_name, which takes a length in sixteenths
 * and yields either a named note length or a plain fraction of 16.
 */
#include "kavo/params/labels.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace kp = kavo::params;

namespace {

// One expected list. Changing a list means changing its size here, and its first or last label too
// if an end moves, because the ends are what values outside the list clamp to.
struct ListCase {
  const char* op;
  std::size_t size;
  const char* first;
  const char* last;
};

class LabelListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(LabelListTest, LengthAndEnds) {
  const auto& c = GetParam();
  const kp::LabelList* l = kp::find_label_list(c.op);
  // Fatal, because the lines below dereference the pointer.
  ASSERT_NE(l, nullptr) << c.op;
  // Fatal as well: front() and back() need a non-empty list, and the loop at the end indexes
  // labels up to c.size.
  ASSERT_EQ(l->labels.size(), c.size) << c.op;
  EXPECT_EQ(l->labels.front(), c.first) << c.op;
  EXPECT_EQ(l->labels.back(), c.last) << c.op;
  // The operation shows the list, and clamps beyond either end.
  const std::int32_t v0 = l->first_value;
  // Signed, because it is added to a first value that may be negative. The octave list has 5
  // labels starting at -2, so its last value is -2 + 5 - 1 = 2.
  const auto n = static_cast<std::int32_t>(c.size);
  EXPECT_EQ(l->text(v0), c.first) << c.op;
  EXPECT_EQ(l->text(v0 + n - 1), c.last) << c.op;
  EXPECT_EQ(l->text(-1000), c.first) << c.op;
  EXPECT_EQ(l->text(1000), c.last) << c.op;
  // The extremes of the type catch an index worked out before clamping: with a first value of -2,
  // the largest integer minus -2 would overflow.
  EXPECT_EQ(l->text(std::numeric_limits<std::int32_t>::min()), c.first) << c.op;
  EXPECT_EQ(l->text(std::numeric_limits<std::int32_t>::max()), c.last) << c.op;
  // Text and stored labels must agree at each position, so value v0 + i maps to index i with no
  // gaps or reordering.
  for (std::int32_t i = 0; i < n; ++i) EXPECT_EQ(l->text(v0 + i), l->labels[static_cast<std::size_t>(i)]) << c.op;
}

// The generator at the end names each instance after its op. GoogleTest needs those names to be
// unique and made of letters, digits and underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    AllLists, LabelListTest,
    ::testing::Values(
        ListCase{"room_text", 7, "Off", "Star"}, ListCase{"motion_text", 9, "Still", "Drift"},
        ListCase{"motion_speed_text", 7, "1/2 Bar", "1/4"}, ListCase{"oversampling_text", 4, "AUTO", "4x"},
        ListCase{"sync_rate_text", 16, "4 Bars", "1/32"}, ListCase{"delay_division_text", 20, "Slap", "1 Bar"},
        ListCase{"throw_every_text", 3, "Every phrase", "Every 4th"}, ListCase{"eq_type_text", 6, "Bell", "Notch"},
        ListCase{"harmony_mode_text", 3, "Global", "Fixed"}, ListCase{"octave_text", 5, "-2 Oct", "+2 Oct"},
        ListCase{"note_mode_text", 3, "Snap", "Bypass"}, ListCase{"rider_mode_text", 6, "Off", "Loudness"},
        ListCase{"slope_text", 4, "6 dB", "48 dB"}, ListCase{"key_text", 12, "C", "B"},
        ListCase{"dist_type_text", 12, "Tube", "Off"}, ListCase{"saturation_type_text", 12, "Warm", "Desk"},
        ListCase{"comp_type_text", 10, "VCA", "Upward"}, ListCase{"reverb_type_text", 16, "Plate", "Dark Plate"},
        ListCase{"output_mode_text", 6, "STEREO", "S"}, ListCase{"latency_mode_text", 3, "Studio", "Ultra-Low"},
        ListCase{"mic_kind_text", 8, "Not sure / flat", "Lavalier / clip-on"},
        ListCase{"mic_style_text", 10, "None", "Ribbon-style"}, ListCase{"scene_text", 4, "Verse", "Ad-Lib"},
        ListCase{"smooth_mode_text", 2, "SMOOTH", "CUT"}, ListCase{"hum_text", 3, "Off", "60 Hz"},
        ListCase{"arp_source_text", 4, "MIDI", "Voice Chords"}, ListCase{"arp_chord_text", 22, "In Key", "R&B Min11"},
        ListCase{"arp_direction_text", 14, "Up", "Adaptive"},
        ListCase{"arp_map_text", 6, "On Your Note", "Trap i-iv-v"}, ListCase{"arp_engine_text", 2, "Natural", "Chop"},
        ListCase{"arp_bars_text", 4, "Every bar", "Every other bar"},
        ListCase{"midi_out_text", 4, "Off", "Voice + Arp"}, ListCase{"morph_motion_text", 7, "Off", "Your Path"},
        ListCase{"auto_throw_text", 4, "Off", "Echo + Wash"}, ListCase{"bus_role_text", 3, "OFF", "BACKING"},
        ListCase{"rack_kind_text", 33, "Empty", "Vinyl & Tape Age"},
        ListCase{"backing_style_text", 31, "NONE (as set)", "Whisper Doubles"},
        ListCase{"scale_text", 32, "Chromatic", "Persian"}),
    [](const auto& p) { return std::string(p.param.op); });

// Uniqueness matters in two ways: a repeated operation name would make a lookup by name ambiguous,
// and a repeated label would show two different values as the same text.
TEST(LabelLists, EveryOperationListedOnceWithDistinctLabels) {
  std::set<std::string_view> names;
  for (const auto& l : kp::label_lists()) {
    // insert() reports false in second when the name is already in the set, which marks the
    // duplicate.
    EXPECT_TRUE(names.insert(l.op_name).second) << l.op_name;
    // The set drops repeats, so it is smaller than the list exactly when a label occurs twice.
    std::set<std::string_view> labels(l.labels.begin(), l.labels.end());
    EXPECT_EQ(labels.size(), l.labels.size()) << l.op_name << " repeats a label";
  }
  // An unknown name gives a null pointer, which callers have to test for before use.
  EXPECT_EQ(kp::find_label_list("no_such_text"), nullptr);
}

TEST(LabelOps, EdgeValues) {
  EXPECT_EQ(kp::room_text(-3), "Off");
  EXPECT_EQ(kp::room_text(99), "Star");
  // The octave value is the shift itself rather than an index: 0 is the middle of the list, and 7
  // clamps to +2.
  EXPECT_EQ(kp::octave_text(-2), "-2 Oct");
  EXPECT_EQ(kp::octave_text(0), "0");
  EXPECT_EQ(kp::octave_text(7), "+2 Oct");
  // With two labels, clamping splits the integers at one point: 0 and below read SMOOTH, 1 and
  // above read CUT.
  EXPECT_EQ(kp::smooth_mode_text(0), "SMOOTH");
  EXPECT_EQ(kp::smooth_mode_text(-1), "SMOOTH");
  EXPECT_EQ(kp::smooth_mode_text(1), "CUT");
  EXPECT_EQ(kp::smooth_mode_text(5), "CUT");
  EXPECT_EQ(kp::arp_engine_text(-1), "Natural");
  EXPECT_EQ(kp::arp_engine_text(5), "Chop");
  // The list is not sorted by length: the short 1/4 comes after 16 Bars, so a larger value does
  // not mean a slower motion.
  EXPECT_EQ(kp::motion_speed_text(5), "16 Bars");
  EXPECT_EQ(kp::motion_speed_text(6), "1/4");
  EXPECT_EQ(kp::comp_type_text(2), "Opto");
  EXPECT_EQ(kp::eq_type_text(3), "Low Cut");
  EXPECT_EQ(kp::rack_kind_text(14), "Pitch Shifter");
  EXPECT_EQ(kp::reverb_type_text(7), "Vintage Digital");
}

// Values 0 to 9 come from one list, 10 is Custom, and 11 to 31 come from a second list. That makes
// 10 + 1 + 21 = 32 labels, and moving Custom would shift the meaning of the values after it.
TEST(LabelOps, ScaleJoinsTwoListsAroundCustom) {
  EXPECT_EQ(kp::scale_text(-1), "Chromatic");
  EXPECT_EQ(kp::scale_text(0), "Chromatic");
  EXPECT_EQ(kp::scale_text(2), "Minor");
  EXPECT_EQ(kp::scale_text(9), "Mixolydian");
  EXPECT_EQ(kp::scale_text(10), "Custom");
  EXPECT_EQ(kp::scale_text(11), "Lydian");
  EXPECT_EQ(kp::scale_text(31), "Persian");
  EXPECT_EQ(kp::scale_text(40), "Persian");
}

TEST(DivisionTables, SyncRates) {
  EXPECT_EQ(kp::sync_rate_table[5].label, "1/2T");
  // Beats are quarter notes. A half note lasts 2, and its triplet 2 * 2/3 = 1.3333.
  EXPECT_FLOAT_EQ(kp::sync_rate_table[5].beats, 1.3333334f);
  EXPECT_LT(kp::sync_rate_table[5].beats, kp::sync_rate_table[6].beats);  // not monotonic on purpose
  EXPECT_EQ(kp::sync_rate_table[12].label, "1/16D");
  // A dotted note is half as long again: a sixteenth is 0.25 beats, so 0.25 * 1.5 = 0.375.
  EXPECT_FLOAT_EQ(kp::sync_rate_table[12].beats, 0.375f);
  // Rate in Hz at 120 BPM: (tempo / 60) / beats.
  EXPECT_NEAR((120.0f / 60.0f) / kp::sync_rate_table[5].beats, 1.5f, 1e-5f);
  // The last entry is 1/32, or 0.125 beats. At 120 BPM there are 2 beats a second, and 2 / 0.125 =
  // 16 Hz.
  EXPECT_FLOAT_EQ((120.0f / 60.0f) / kp::sync_rate_table[15].beats, 16.0f);
}

TEST(DivisionTables, DelayDivisionsAndThrows) {
  EXPECT_EQ(kp::delay_division_table[0].label, "Slap");
  // Slap carries no tempo-based length, so its zero must not be used as a divisor.
  EXPECT_EQ(kp::delay_division_table[0].beats, 0.0f);
  EXPECT_EQ(kp::delay_division_table[4].label, "1/32T");
  // A thirty-second is 0.125 beats, and its triplet 0.125 * 2/3 = 0.0833.
  EXPECT_FLOAT_EQ(kp::delay_division_table[4].beats, 0.083333336f);
  EXPECT_EQ(kp::delay_division_table[14].label, "1/4");
  EXPECT_EQ(kp::delay_division_table[14].beats, 1.0f);
  EXPECT_EQ(kp::delay_division_table[19].beats, 4.0f);
  EXPECT_EQ(kp::throw_interval_table[0].phrases, 1);
  EXPECT_EQ(kp::throw_interval_table[1].label, "Every 2nd");
  EXPECT_EQ(kp::throw_interval_table[2].phrases, 4);
}

// The cases pin the matching tolerance and the fallback. 0.509 is 0.009 from a thirty-second and
// takes its name, while 0.511 is 0.011 away and prints as a number. Unnamed lengths print whole,
// with one decimal or with two, as 5/16, 2.5/16 and 12.33/16 show. The tie 0.125 rounds up to
// 0.13.
TEST(DivisionName, NamedLengthsAndFallbacks) {
  const struct {
    float x;
    const char* want;
  } cases[] = {{1.005f, "1/16"},    {10.66f, "1 Bar T"},   {1.0f / 6.0f, "1/64T"}, {5.0f, "5/16"},
               {7.0f, "7/16"},      {2.5f, "2.5/16"},      {0.0f, "0.00/16"},      {0.509f, "1/32"},
               {0.511f, "0.51/16"}, {12.333f, "12.33/16"}, {32.0f, "2 Bars"},      {24.0f, "1.5 Bar"},
               {0.75f, "1/32D"},    {0.375f, "1/64D"},     {0.25f, "1/64"},        {1.0f / 3.0f, "1/32T"},
               {0.125f, "0.13/16"}, {31.999f, "2 Bars"},   {100.0f, "100/16"}};
  for (const auto& c : cases) EXPECT_EQ(kp::division_name(c.x), c.want) << c.x;
}

// Two lengths closer than twice the matching tolerance of about 0.01 could both claim one value.
// The tightest pair among the cases above is 1/64D and 1/32T, with 0.375 - 0.3333 = 0.0417, just
// over the limit here.
TEST(DivisionName, NoteLengthsAreFarApart) {
  const auto& t = kp::note_length_table;
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = i + 1; j < t.size(); ++j)
      EXPECT_GE(std::fabs(t[i].sixteenths - t[j].sixteenths), 0.04f) << t[i].name << " / " << t[j].name;
}

// Starting at k = 4 gives 4/24 = 1/6, and the end value 768 gives 768/24 = 32.
TEST(DivisionName, EveryTapTimeHasAName) {
  // The tap times run from 1/6 to 32 sixteenths in steps of 1/24.
  for (int k = 4; k <= 32 * 24; ++k) {
    const std::string s = kp::division_name(static_cast<float>(k) / 24.0f);
    EXPECT_FALSE(s.empty());
    // A letter e would mean the number was printed in scientific notation.
    EXPECT_EQ(s.find('e'), std::string::npos) << s;
  }
}

}  // namespace
