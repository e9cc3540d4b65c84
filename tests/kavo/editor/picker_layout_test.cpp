// The choice controls' rules without a window: the picker's grid, place, order and closing, the
// arrows' wrap-around, the hold-to-bypass byte, and the tab menu's options block.
#include "kavo/editor/picker_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/option_rows.h"

namespace kavo::editor {
namespace {

// Columns go from 2 to 5 as the choices pass 6, 12 and 16, and rows are rounded up: 31 choices in
// 5 columns take 7. Width is 100 per column plus 12 and height 32 per row plus 34, so 7 choices
// give 312 by 130. Zero choices still get one row.
TEST(PickerLayout, GridGrowsColumnsWithTheChoices) {
  struct Case {
    std::int64_t choices;
    int columns, rows;
    float width, height;
  };
  for (const Case& c : {Case{6, 2, 3, 212, 130}, Case{7, 3, 3, 312, 130}, Case{12, 3, 4, 312, 162},
                        Case{13, 4, 4, 412, 162}, Case{16, 4, 4, 412, 162}, Case{17, 5, 4, 512, 162},
                        Case{31, 5, 7, 512, 258}, Case{1, 2, 1, 212, 66}, Case{0, 2, 1, 212, 66}}) {
    const PickerGrid g = picker_grid(c.choices);
    EXPECT_EQ(g.columns, c.columns) << c.choices;
    EXPECT_EQ(g.rows, c.rows) << c.choices;
    EXPECT_EQ(g.width, c.width) << c.choices;
    EXPECT_EQ(g.height, c.height) << c.choices;
  }
}

// The picker starts 30 left of the box and 6 below it, then is held 4 inside the window. A box at
// 1150 would put it at 1120, but 1240 - 4 - 212 = 1024 is the furthest right it may start. When it
// goes above, it ends 6 over the box: 794 - 6 - 130 = 658.
TEST(PickerLayout, PlacedBelowTheBoxWithinTheWindowOrAboveNearTheBottom) {
  const StoredRect window{0, 0, 1240, 954};
  const PickerGrid g6 = picker_grid(6);  // 212 x 130
  struct Case {
    const char* what;
    StoredRect box;
    StoredRect window;
    StoredRect picker;
  };
  const Case cases[] = {
      {"open space", {400, 300, 520, 326}, window, {370, 332, 582, 462}},
      {"near the left edge", {10, 300, 130, 326}, window, {4, 332, 216, 462}},
      {"near the right edge", {1150, 300, 1230, 326}, window, {1024, 332, 1236, 462}},
      // 826 + 130 = 956 would pass 950: above the box instead.
      {"near the bottom", {400, 794, 520, 820}, window, {370, 658, 582, 788}},
      {"exactly 4 points from the bottom", {400, 788, 520, 814}, window, {370, 820, 582, 950}},
      // A window narrower than the picker plus 8: 4 points inside its left edge.
      {"narrow window", {50, 20, 150, 46}, {0, 0, 200, 400}, {4, 52, 216, 182}},
  };
  for (const Case& c : cases) EXPECT_EQ(picker_rect(c.box, c.window, g6), c.picker) << c.what;
}

// Cell i sits in column i % columns and row i / columns. Cells are 96 by 28 on a pitch of 100 by
// 32, starting 8 right of and 28 below the picker's corner. Cell 6 of 3 columns is row 2, column
// 0, so y = 200 + 28 + 64 = 292.
TEST(PickerLayout, CellsRunAlongRowsThenDown) {
  const PickerGrid g = picker_grid(7);
  const StoredRect picker{100, 200, 100 + g.width, 200 + g.height};
  EXPECT_EQ(picker_cell(picker, g, 0), (StoredRect{108, 228, 204, 256}));
  EXPECT_EQ(picker_cell(picker, g, 2), (StoredRect{308, 228, 404, 256}));
  EXPECT_EQ(picker_cell(picker, g, 3), (StoredRect{108, 260, 204, 288}));
  EXPECT_EQ(picker_cell(picker, g, 6), (StoredRect{108, 292, 204, 320}));
}

TEST(PickerLayout, OffAndCustomAreListedLastInTheirOwnOrder) {
  const std::vector<std::string> texts = {"Off", "Warm", "Custom", "Tape", "Off", "off"};
  // The result holds parameter values, not list positions: the first text has the value 3. Warm,
  // Tape and the lower-case "off" keep their places as 4, 6 and 8, then the two "Off" and "Custom"
  // follow as 3, 5 and 7. The match is therefore by exact case.
  EXPECT_EQ(picker_order(3, texts), (std::vector<std::int32_t>{4, 6, 8, 3, 5, 7}));
  const std::vector<std::string> plain = {"A", "B"};
  // The minimum may be negative; the values still count up from it.
  EXPECT_EQ(picker_order(-1, plain), (std::vector<std::int32_t>{-1, 0}));
}

TEST(PickerLayout, ClosesOnEscapeAPickOrAPressOutsidePickerAndBox) {
  const StoredRect picker{100, 100, 312, 230};
  const StoredRect box{130, 60, 250, 86};
  struct Case {
    const char* what;
    PickerInput in;
    bool closes;
  };
  // Leaving out x and y means that no press happened in this frame, which is different from a
  // press at 0, 0.
  const auto input = [](bool escape, bool picked, bool box_clicked, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt) {
    PickerInput in;
    in.escape = escape;
    in.picked = picked;
    in.box_clicked = box_clicked;
    in.press_x = x;
    in.press_y = y;
    return in;
  };
  // The last case matters for the order of the rules: a click on the box keeps the picker open
  // even when the press position lies outside both rects. Escape and a pick close it without any
  // press.
  const Case cases[] = {
      {"nothing", input(false, false, false), false},
      {"escape", input(true, false, false), true},
      {"a pick", input(false, true, false), true},
      {"press inside the picker", input(false, false, false, 200, 150), false},
      {"press on the box", input(false, false, false, 140, 70), false},
      {"press outside both", input(false, false, false, 600, 600), true},
      {"press outside while the box was clicked", input(false, false, true, 600, 600), false},
  };
  for (const Case& c : cases) EXPECT_EQ(picker_closes(c.in, picker, box), c.closes) << c.what;
}

// A step past either end lands on the other: 11 + 1 gives 0, and -2 - 1 in -2..2 gives 2. With one
// choice both arrows stay where they are.
TEST(PickerLayout, ArrowsWrapAround) {
  struct Case {
    std::int32_t current, min, max;
    int direction;
    std::int32_t next;
  };
  for (const Case& c : {Case{11, 0, 11, +1, 0}, Case{0, 0, 11, -1, 11}, Case{4, 0, 11, +1, 5}, Case{4, 0, 11, -1, 3},
                        Case{-2, -2, 2, -1, 2}, Case{7, 7, 7, +1, 7}, Case{7, 7, 7, -1, 7}}) {
    EXPECT_EQ(step_choice(c.current, c.min, c.max, c.direction), c.next)
        << c.current << " in " << c.min << ".." << c.max << " by " << c.direction;
  }
  // Equal ends would make the usual (value - min) / (max - min) divide zero by zero, so this range
  // has to give 0.
  EXPECT_EQ(choice_normalized(5, 5, 5), 0.0f);
  EXPECT_EQ(choice_normalized(11, 0, 11), 1.0f);
}

// The first number is the picked choice and the second the one that makes no sound, so picking 11
// never moves the blend. Anything below 1 counts as silent.
TEST(PickerLayout, BlendWakesOnlyForASoundingPickOverASilentBlend) {
  EXPECT_TRUE(pick_wakes_blend(3, 11, 0.0));
  EXPECT_TRUE(pick_wakes_blend(3, 11, 0.99));
  // A NaN compares false with everything, so a plain "below 1" test would let it through as
  // sounding. It has to count as silent.
  EXPECT_TRUE(pick_wakes_blend(3, 11, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(pick_wakes_blend(3, 11, 1.0));
  EXPECT_FALSE(pick_wakes_blend(11, 11, 0.0));
  EXPECT_EQ(blend_woken_line("Dist Type B"),
            "Dist Type B set: blend moved to 50% so you hear both (BLEND knob: 0% = only Type A, 100% = only Type B).");
}

// Every parameter has a catalogue paragraph, so the short forms serve controls named outside it.
TEST(PickerLayout, HelpLinesWithAndWithoutAHelpText) {
  struct Case {
    std::string got, want;
  };
  // Without a help text the line tells what a click does; with one it shows the present state in
  // brackets and then the text. The selector's short form leaves its choice out.
  const Case cases[] = {
      {selector_help_line("Dist Type B", "Off", std::nullopt), "Dist Type B: click to pick from the full list"},
      {selector_help_line("Dist Type B", "Off", "A second character."), "Dist Type B (Off): A second character."},
      {power_help_line("Tune On", true, std::nullopt), "Tune On \u2014 click to turn off"},
      {power_help_line("Tune On", false, std::nullopt), "Tune On \u2014 click to turn on"},
      {power_help_line("Tune On", true, "The tuner."), "Tune On (on): The tuner."},
      {power_help_line("Tune On", false, "The tuner."), "Tune On (off): The tuner."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// The selection is 0 for none and otherwise the button's index plus one. Button 1 gives 2,
// pressing it again gives 0, and another button replaces the selection directly.
TEST(PickerLayout, BandButtonsSelectAndReleaseTheirBand) {
  EXPECT_EQ(band_after_click(0, 1), 2);
  EXPECT_EQ(band_after_click(2, 1), 0);
  EXPECT_EQ(band_after_click(2, 0), 1);
  EXPECT_EQ(band_after_click(0, 2), 3);
}

// "AT: INPUT" and "AT: EQ" must give the same part, so a dropdown stays the same control when its
// shown value changes. Only the first colon counts.
TEST(PickerLayout, DropdownIdentityIsTheLabelBeforeTheColon) {
  EXPECT_EQ(dropdown_label_part("AT: INPUT"), "AT");
  EXPECT_EQ(dropdown_label_part("AT: EQ"), "AT");
  EXPECT_EQ(dropdown_label_part("A: B: C"), "A");
  EXPECT_EQ(dropdown_label_part("PRESETS"), "PRESETS");
}

// The buttons share one byte, so pressing and releasing must leave the other bits alone: 0x01 and
// 0x04 make 0x05, and releasing 0x01 leaves 0x04. Releasing a bit that was not set changes
// nothing.
TEST(HeldBypass, EachButtonOnlyTouchesItsOwnBit) {
  std::uint8_t byte = 0;
  byte = held_byte(byte, 0x01, true);
  byte = held_byte(byte, 0x04, true);
  EXPECT_EQ(byte, 0x05);
  byte = held_byte(byte, 0x01, false);
  EXPECT_EQ(byte, 0x04);
  byte = held_byte(byte, 0x02, false);
  EXPECT_EQ(byte, 0x04);
  // The frame's end lets go of what was not drawn.
  EXPECT_EQ(held_byte_after_frame(0x05, 0x04), 0x04);
  EXPECT_EQ(held_byte_after_frame(0x05, 0x00), 0x00);
}

// Each condition brings its own starting line, so a pick has to overwrite the old one. The 64 set
// by condition 3 would make no sense if it stayed behind for condition 1, which starts at -24.
TEST(OptionRows, PickingAConditionSetsItsLine) {
  model::CopyOpt opt;
  pick_follow(opt, 3);
  EXPECT_EQ(opt.follow, 3);
  EXPECT_EQ(opt.thresh, 64.0f);
  pick_follow(opt, 1);
  EXPECT_EQ(opt.thresh, -24.0f);
  pick_follow(opt, 5);
  EXPECT_EQ(opt.thresh, -30.0f);
  opt.thresh = -50.0f;
  pick_follow(opt, 5);  // picked again: the line goes back
  EXPECT_EQ(opt.thresh, -30.0f);
}

// Stored numbers can lie beyond the list, so they are held to its last entry before any lookup: 9
// reads row 6 of the seven, and channel 7 shows as 4. Values within the range pass unchanged.
TEST(OptionRows, StoredValuesPastTheListShowTheLast) {
  EXPECT_EQ(follow_row(9).name, "BETWEEN BEATS");
  EXPECT_EQ(follow_row(9).line, LineKind::level_db);
  EXPECT_EQ(follow_row(0).line, LineKind::none);
  EXPECT_EQ(follow_row(4).line, LineKind::note);
  EXPECT_EQ(shown_chan(7), 4);
  EXPECT_EQ(shown_chan(2), 2);
  EXPECT_EQ(kFollowRows.size(), 7u);
  EXPECT_EQ(kFollowRows[5].name, "ON THE BEAT (kick)");
}

// Notes are rounded before naming, so 63.6 reads as E4. The octave is the note divided by 12,
// rounded down, less 1: that gives C4 for 60 and B-2 for -1, where rounding toward zero would name
// the wrong octave.
TEST(OptionRows, NoteNamesAndLevels) {
  struct Case {
    float note;
    const char* name;
  };
  for (const Case& c :
       {Case{60, "C4"}, Case{64, "E4"}, Case{63.6f, "E4"}, Case{36, "C2"}, Case{84, "C6"}, Case{61, "C#4"},
        Case{0, "C-1"}, Case{-1, "B-2"}, Case{std::numeric_limits<float>::quiet_NaN(), "?"}}) {
    EXPECT_EQ(note_name(c.note), c.name) << c.note;
  }
  EXPECT_EQ(level_db(1.0f), 0.0f);
  // Zero has no finite level in decibels, so silence reads as about -80. NaN takes the same value,
  // which keeps non-numbers out of the row.
  EXPECT_NEAR(level_db(0.0f), -80.0f, 1e-4f);
  EXPECT_NEAR(level_db(std::numeric_limits<float>::quiet_NaN()), -80.0f, 1e-4f);
  // The inverse of level_db: 10 to the power -6 / 20 is about 0.501187.
  EXPECT_NEAR(level_from_db(-6.0f), 0.501187f, 1e-5f);
  // -3.3 is 6.6 steps of 0.5 below zero, which rounds to 7 steps, or -3.5. The result is also held
  // within the range, so 9 becomes 6.
  EXPECT_EQ(snapped(-3.3f, 0.5f, -40.0f, 6.0f), -3.5f);
  EXPECT_EQ(snapped(9.0f, 0.5f, -40.0f, 6.0f), 6.0f);
}

}  // namespace
}  // namespace kavo::editor
