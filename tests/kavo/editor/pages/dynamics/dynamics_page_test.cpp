// The DYNAMICS page on the real parameter set with the engine's record faked: the rule that
// switches an edited section on, the readouts' texts and bars, the de-esser, rider, SMOOTH and
// multiband controls clicked where a user clicks, and the rides written to automation.
#include "kavo/editor/pages/dynamics/dynamics_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/dynamics/dynamics_rules.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using Events = std::vector<kavo_test::EditorInstance::Event>;

// The rectangle handed to the page on each draw. show_tab counts the tab buttons from its left
// edge, and the undo test clicks 50 points left of it and 20 below it to miss the page.
constexpr StoredRect kPage{150, 300, 1030, 900};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Fixture for the tests that need a live editor. Tests put faked engine readings in through
// display() and analysis(), draw frames with canvas(), then read parameters, queued events, undo
// steps and chat lines back.
class DynamicsPage : public kavo_test::UserFolder {
 protected:
  // The base class prepares the user folder before the instance is made. The theme index is a
  // global, so it is put back to 0 in case an earlier test left another value.
  void SetUp() override {
    UserFolder::SetUp();
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // The editor state goes first, while the instance and the user folder are still there. Dropping
  // it can still write, as it ends an open ride gesture through the instance's setter.
  void TearDown() override {
    st.reset();
    UserFolder::TearDown();
  }

  // Each frame draws the DYNAMICS entry of the frame's table in the page area, as the section
  // panel does; `after` runs once the page is drawn.
  ctui::Headless canvas() {
    // Both hooks are looked up through the fixture on every frame, so a test may set or replace
    // `after` and `before_page` before or after it makes the canvas. An empty hook is skipped.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          default_frame_entries().section_pages[2](PageCall{frame, inst->setter, *st, kPage});
          if (after) after();
        },
        kavo_test::PageCanvas{.count_frames = true, .let_go_holds = true, .before = [this] {
                                if (before_page) before_page();
                              }});
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  // Writes the parameter directly and queues no event, so it stands for a preset load or host
  // automation. Edits made by the page go through the setter and do show up in events().
  void set_plain(std::string_view id, double v) { param(id).set_plain(v); }
  // events() empties the queue, so this also discards the events of the other parameters. A later
  // call, for the same or another id, sees just what was queued since.
  Events events_of(std::string_view id) {
    Events out;
    for (auto& e : inst->events())
      if (e.id == id) out.push_back(e);
    return out;
  }
  // The number of undo snapshots. Tests use it to tell edits that can be undone from toggles such
  // as LISTEN, which must leave none.
  std::size_t steps() const { return st->history.snapshots.size(); }
  std::vector<std::string> chat() const {
    std::vector<std::string> out;
    for (const ChatLine& l : st->assistant_chat) out.push_back(l.text);
    return out;
  }
  // Clicks the middle of a painted text.
  void click_text(ctui::Headless& ed, std::string_view text) {
    // A failed ASSERT leaves this helper but not the test that called it. The test then goes on
    // without the click, so its first reported failure is the one to read.
    const auto t = ed.find(text);
    ASSERT_TRUE(t) << text;
    ed.click((t->min.x + t->max.x) * 0.5f, (t->min.y + t->max.y) * 0.5f);
  }
  // The tab bar's labels paint as one run: its buttons are 120 points wide, 124 apart, at the
  // page's left edge.
  void show_tab(ctui::Headless& ed, std::size_t tab) {
    const auto bar = ed.find("COMPRESSORS");
    ASSERT_TRUE(bar);
    // The 12 is the bar's inset, the 124 a button with its gap and the 60 half a button. Tab 3 is
    // therefore clicked at 150 + 12 + 372 + 60 = 594. The height comes from the painted run.
    ed.click(kPage.min_x + 12.0f + 124.0f * static_cast<float>(tab) + 60.0f, (bar->min.y + bar->max.y) * 0.5f);
    ed.frames(1);
    ASSERT_EQ(page_state<DynamicsPageState>(*st).compressor_tab, tab);
  }
  // The band solo buttons also paint as one run, each caption centred on its third.
  void click_solo(ctui::Headless& ed, std::size_t band) {
    const auto row = ed.find("SOLO LOW");
    ASSERT_TRUE(row);
    // Three buttons share 270 points with two gaps of 4, so each is (270 - 8) / 3 = 87.33 wide.
    const float w = (270.0f - 8.0f) / 3.0f;
    // The run starts where the first caption starts, not where its button does. Half of the space
    // left beside the caption is taken off to reach the button's edge, so the font size here must
    // match the painted one.
    const float left = row->min.x - (w - text_width("SOLO LOW", FontId{12.5f})) * 0.5f;
    ed.click(left + (w + 4.0f) * static_cast<float>(band) + w * 0.5f, (row->min.y + row->max.y) * 0.5f);
  }
  core::DisplayValues& display() { return st->shared->published.display; }
  analysis::SharedAnalysis& analysis() { return *st->shared->analysis; }

  // Declared before the state on purpose: members are destroyed in reverse order, so the state
  // goes while the setter it may still use exists.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::function<void()> before_page;  // each frame before the page, as the top bar is drawn first
  std::function<void()> after;
};

// ---- the switch-on rule ----

TEST(WatchedSwitchOns, EditedGroupsOnlyOnAFrameThatMaySwitch) {
  // Four lists of three equal values are the recorded frame. Bit i of the result stands for group
  // i, so changes in groups 1 and 3 give 0b1010. Either flag being false gives 0 whatever has
  // changed.
  WatchLists before;
  before.count = kWatchedGroups;
  for (WatchList& l : before.lists) l.size = 3;
  WatchLists now = before;
  now.lists[1].values[2] = 0.5f;
  // A list that differs in length alone counts as edited, even though its remaining values are
  // equal.
  now.lists[3].size = 2;
  EXPECT_EQ(watched_switch_ons(before, now, true, true), 0b1010);
  EXPECT_EQ(watched_switch_ons(before, now, false, true), 0);
  EXPECT_EQ(watched_switch_ons(before, now, true, false), 0);
  WatchLists empty;
  EXPECT_EQ(watched_switch_ons(empty, now, true, true), 0) << "nothing recorded yet";
  // A NaN on either side counts as changed, also against itself.
  WatchLists nan = before;
  nan.lists[0].values[0] = kNaN;
  EXPECT_EQ(watched_switch_ons(nan, before, true, true), 0b0001);
  EXPECT_EQ(watched_switch_ons(before, nan, true, true), 0b0001);
  EXPECT_EQ(watched_switch_ons(nan, nan, true, true), 0b0001);
  EXPECT_EQ(watched_switch_ons(before, before, true, true), 0);
}

TEST_F(DynamicsPage, AnEditedSwitchedOffSectionIsSwitchedOnOnceAndSaysSo) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, double>> change;
    // Passed to the rule as its last argument: whether the user has the mouse button in use.
    // Without it a change is taken for a preset load or automation and is left alone.
    bool pointer;
    // Whether the changed frame directly follows the recorded one. If not, the record is out of
    // date and a difference from it says nothing about an edit.
    bool consecutive;
    std::vector<std::pair<const char*, double>> switched;  // switch, normalised value written
    std::vector<std::string> lines;
  };
  const std::string comp2 = "COMP 2 was off: switched it on so you hear the change.";
  const std::string rider = "VOCAL RIDER was off: switched it on so you hear the change.";
  const std::string mb = "MULTIBAND was off: switched it on so you hear the change.";
  const std::string smooth = "SMOOTH was off: switched it on so you hear the change.";
  // In the two-group case SMOOTH is changed first, yet MULTIBAND is expected first: writes and
  // notices follow the order of the groups, not the order of the edits.
  const std::vector<Case> cases = {
      {"knob drag on COMP 2", {{"thr2", -30.0}}, true, true, {{"c2_on", 1.0}}, {comp2}},
      {"preset load with no button", {{"mbt1", -40.0}}, false, true, {}, {}},
      {"automation while clicking elsewhere", {{"rdtgt", -6.0}}, true, true, {{"rdmode", 1.0}}, {rider}},
      {"first frame after the page was hidden", {{"thr2", -30.0}}, true, false, {}, {}},
      {"two groups on one frame",
       {{"sm_amt", 80.0}, {"mbt1", -35.0}},
       true,
       true,
       {{"mb_on", 1.0}, {"sm_on", 1.0}},
       {mb, smooth}},
      {"a group already on", {{"ratio2", 8.0}, {"c2_on", 1.0}}, true, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens the editor again but keeps the same instance, so the four section switches
    // are forced off before anything is recorded.
    st = inst->open();
    for (const char* id : {"c2_on", "mb_on", "sm_on"}) set_plain(id, 0.0);
    set_plain("rdmode", 0.0);
    // One recorded frame, then the frame with the change.
    st->frame_counter = 10;
    // The first call has nothing to compare with and just records the values. The queue is emptied
    // after it, so the events checked below come from the second call alone.
    watch_dynamics_switches(*st, inst->setter, false);
    inst->events();
    for (const auto& [id, v] : c.change) set_plain(id, v);
    // With 10 recorded, 11 is the next frame and may switch. 12 means a frame passed without the
    // rule running, so this call may only record afresh.
    st->frame_counter = c.consecutive ? 11 : 12;
    // Removes the greeting, so that chat() holds nothing but the notices of this case.
    st->assistant_chat.clear();
    watch_dynamics_switches(*st, inst->setter, c.pointer);
    const Events ev = inst->events();
    // Each switch is written as a full gesture of Begin, Value and End. Switch i therefore starts
    // at event 3 * i, and the case with two switches expects six events.
    ASSERT_EQ(ev.size(), 3 * c.switched.size());
    for (std::size_t i = 0; i < c.switched.size(); ++i) {
      EXPECT_EQ(ev[3 * i].type, EventType::Begin);
      EXPECT_EQ(ev[3 * i + 1].id, c.switched[i].first);
      EXPECT_EQ(ev[3 * i + 2].type, EventType::End);
      // The comparison is made on plain values: 1.0 for "rdmode" is the mode after Off, not the
      // top of its range.
      EXPECT_NEAR(param(c.switched[i].first).plain(), c.switched[i].second, 1e-9);
    }
    EXPECT_EQ(chat(), c.lines);
    // The automatic switch-on adds no undo step of its own.
    EXPECT_EQ(steps(), 0u);
  }
}

TEST_F(DynamicsPage, TheSwitchRuleAllocatesNothingOnceTheSnapshotExists) {
  st->frame_counter = 1;
  // This call builds the snapshot and may allocate, so it is made before any counting starts.
  watch_dynamics_switches(*st, inst->setter, true);
  std::size_t allocations = 0;
  for (int i = 0; i < 10; ++i) {
    st->frame_counter += 1;
    set_plain("mbt1", -20.0 - i);  // "mb_on" is on: edited, nothing to switch
    set_plain("mb_on", 1.0);
    // Opened after the parameter writes, so that just the rule itself is counted. As the section
    // is on, the path that writes a switch and adds a chat line is not measured.
    const ct_test::AllocationWindow window;
    watch_dynamics_switches(*st, inst->setter, true);
    allocations += window.count();
  }
  EXPECT_EQ(allocations, 0u);
}

TEST_F(DynamicsPage, ADragOnCompTwoSwitchesItOnOnceThroughThePage) {
  set_plain("c2_on", 0.0);
  auto ed = canvas();
  // The rule needs a frame on record before the drag, or the first change would have nothing to be
  // compared with.
  ed.frames(2);
  inst->events();
  // COMP 2's Threshold is the second "Threshold" on the page: drag below the first one's row.
  const auto rows = ed.painted();
  std::vector<ctui::PaintedText> thresholds;
  for (const auto& t : rows)
    if (t.text == "Threshold") thresholds.push_back(t);
  ASSERT_EQ(thresholds.size(), 2u);
  const float x = (thresholds[1].min.x + thresholds[1].max.x) * 0.5f;
  // The knob sits above its label, so the drag starts 30 points over the text and moves 60 points
  // up.
  const float y = thresholds[1].min.y - 30.0f;
  const double before = param("thr2").plain();
  ed.drag({x, y}, {x, y - 60.0f}, 8);
  EXPECT_NE(param("thr2").plain(), before);
  EXPECT_TRUE(param("c2_on").normalized() > 0.5);
  // The drag changes the threshold over several frames but gives one notice: after the first
  // change the section is on and the rule has nothing left to switch.
  EXPECT_EQ(chat().size(), 2u);  // the greeting and the one notice
  EXPECT_EQ(chat().back(), "COMP 2 was off: switched it on so you hear the change.");
}

// ---- COMPRESSORS ----

TEST(GrMeter, TextAndBar) {
  // Reduction comes in as positive dB and is shown with a minus. The bar is full at 20 dB: 3.26 /
  // 20 = 0.163, and 25 stops at 1.0 while its text still reads -25.0. Negative and NaN readings
  // count as none, and 0.04 must not read "-0.0".
  struct Case {
    float db;
    const char* text;
    float fill;
  };
  for (const Case& c : {Case{0.04f, "0.0", 0.002f}, Case{3.26f, "-3.3", 0.163f}, Case{25.0f, "-25.0", 1.0f},
                        Case{-2.0f, "0.0", 0.0f}, Case{kNaN, "0.0", 0.0f}}) {
    SCOPED_TRACE(c.db);
    EXPECT_EQ(gr_meter_text(c.db), c.text);
    EXPECT_NEAR(gr_meter_fill(c.db), c.fill, 1e-6);
  }
  EXPECT_EQ(gr_meter_fill(0.0f), 0.0f);
}

TEST(CompressorTypes, TableAndCharacterText) {
  ASSERT_EQ(compressor_types().size(), 10u);
  EXPECT_EQ(compressor_types()[0].name, "VCA");
  EXPECT_EQ(compressor_types()[4].name, "Vari-Mu");
  EXPECT_EQ(compressor_types()[9].description, "lifting quiet words");
  EXPECT_EQ(compressor_character(9, 0), "Upward into VCA =\nlifting quiet words, then\nfirm control");
  // Type numbers outside the table are held to its ends: 12 becomes 9 and -1 becomes 0. The line
  // breaks in the text matter, as the page paints each line as a text of its own.
  EXPECT_EQ(compressor_character(12, -1), compressor_character(9, 0));
  EXPECT_EQ(compressor_character(0, 2), "VCA into Opto =\nfirm control, then\nsmooth leveling");
}

TEST_F(DynamicsPage, CompressorsTabShowsBothRowsTheDeesserAndTheTabBar) {
  // A NaN from the engine must reach the screen as no reduction; the check for "nan" below relies
  // on this value.
  display().comp1_gr = kNaN;
  display().comp2_gr = 3.26f;
  auto ed = canvas();
  ed.frames(2);
  for (const char* t : {"COMP 1",
                        "COMP 2",
                        "DE-ESSER",
                        "LISTEN",
                        "SMART: OFF",
                        "GR 1",
                        "GR 2",
                        "S CUT",
                        "-3.3",
                        "VCA into Opto =",
                        "firm control, then",
                        "smooth leveling",
                        "COMPRESSORS",
                        "MULTIBAND",
                        "VOCAL RIDER",
                        "SMOOTH",
                        "Amount",
                        "Frequency",
                        "Band B",
                        "Band B Freq",
                        "DS Mix",
                        "SC High-Pass"})
    EXPECT_TRUE(ed.shows(t)) << t;
  EXPECT_FALSE(ed.shows("nan"));
  // "From" belongs to the SMART layout, so it must be absent while SMART is off. The next test
  // checks the swap in the other direction.
  EXPECT_FALSE(ed.shows("From"));
}

TEST_F(DynamicsPage, SmartSwapsBandBForTheViewAndListenLeavesNoStep) {
  auto ed = canvas();
  ed.frames(2);
  click_text(ed, "LISTEN");
  EXPECT_TRUE(param("dslisten").normalized() > 0.5);
  // LISTEN changes its parameter without an undo step, whereas SMART a few lines below adds one.
  EXPECT_EQ(steps(), 0u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("LISTENING"));
  click_text(ed, "SMART: OFF");
  EXPECT_TRUE(param("dssmart").normalized() > 0.5);
  EXPECT_EQ(steps(), 1u);
  analysis().deesser_hz[0] = 5000.0f;
  analysis().deesser_hz[7] = 14000.0f;
  // Bands 2 and 5 are cut equally. The first one wins, so the hover line must name 7.0 kHz.
  analysis().deesser_cut[2] = 3.0f;
  analysis().deesser_hz[2] = 7000.0f;
  analysis().deesser_cut[5] = 3.0f;
  ed.frames(1);
  for (const char* t : {"SMART: ON", "From", "WHERE IT CUTS", "5.0k", "14.0k", "DS Mix"}) EXPECT_TRUE(ed.shows(t)) << t;
  EXPECT_FALSE(ed.shows("Band B"));
  EXPECT_FALSE(ed.shows("Frequency"));
  const auto title = ed.find("WHERE IT CUTS");
  ASSERT_TRUE(title);
  // Puts the pointer inside the view, just under its title, which makes the page write the hover
  // line.
  ed.move(title->min.x, title->max.y + 20.0f);
  EXPECT_EQ(st->help_line,
            "SMART de-esser: cutting most at 7.0 kHz (3.0 dB) right now \u00b7 bars hang down by how much each band is "
            "cut");
}

TEST(DeesserView, BarsAndHoverLine) {
  // Exactly 0.5 dB still counts as idle; the bar lights up above it. Length grows with the cut up
  // to the full height at 12 dB: 6 / 12 * 38 = 19. It stays between 1 and the height, and NaN
  // gives the 1-point stub.
  EXPECT_EQ(cut_bar_colour(0.5f), Slot::meter_track);
  EXPECT_EQ(cut_bar_colour(0.6f), Slot::accent2);
  EXPECT_EQ(cut_bar_colour(kNaN), Slot::meter_track);
  EXPECT_EQ(cut_bar_length(0.0f, 38.0f), 1.0f);
  EXPECT_EQ(cut_bar_length(6.0f, 38.0f), 19.0f);
  EXPECT_EQ(cut_bar_length(40.0f, 38.0f), 38.0f);
  EXPECT_EQ(cut_bar_length(kNaN, 38.0f), 1.0f);
  const std::array<float, 8> freqs{5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000};
  std::array<float, 8> cuts{};
  EXPECT_EQ(deesser_view_hover(freqs, cuts), kWhereItCutsIdle);
  EXPECT_EQ(most_cut_band(cuts), std::nullopt);
  cuts[2] = 3.0f;
  cuts[5] = 3.0f;
  EXPECT_EQ(most_cut_band(cuts), 2u);
  cuts[1] = 0.4f;
  // A largest cut of 0.4 dB is under the half-dB limit, so the idle line stays although one band
  // is above zero.
  EXPECT_EQ(deesser_view_hover(freqs, std::array<float, 8>{0, 0.4f}), kWhereItCutsIdle);
  EXPECT_EQ(khz_label(4500.0f), "4.5k");
}

TEST(DynamicsViews, FrequencyLabelsStayEmptyUntilMeasured) {
  struct Case {
    float hz;
    const char* khz;
    const char* region;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The two labels differ below 1 kHz: 500 Hz is "0.5k" in the de-esser view and "500" in the
  // SMOOTH view. Zero, negative, NaN and infinite frequencies all give an empty label.
  for (const Case& k : {Case{500.0f, "0.5k", "500"}, Case{2400.0f, "2.4k", "2.4k"}, Case{0.0f, "", ""},
                        Case{-5.0f, "", ""}, Case{kNaN, "", ""}, Case{inf, "", ""}}) {
    SCOPED_TRACE(k.hz);
    EXPECT_EQ(khz_label(k.hz), k.khz);
    EXPECT_EQ(smooth_region_label(k.hz), k.region);
  }
}

TEST_F(DynamicsPage, BeforeAnySoundTheViewsShowNoFrequencies) {
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "SMART: OFF");
  ed.frames(1);
  ASSERT_TRUE(ed.shows("WHERE IT CUTS"));
  EXPECT_FALSE(ed.shows("0.0k"));
  show_tab(ed, 3);
  ed.frames(1);
  const auto title = ed.find("WHERE IT SMOOTHS");
  ASSERT_TRUE(title);
  // The view is 496 x 84 from its title's corner; no painted number inside it.
  for (const ctui::PaintedText& t : ed.painted()) {
    // Limits the digit check to the view, with 10 points of slack at its left and top. Knob
    // readouts elsewhere on the tab contain digits and must not count.
    const bool inside = t.min.x >= title->min.x - 10.0f && t.max.x <= title->min.x + 496.0f &&
                        t.min.y >= title->min.y - 10.0f && t.max.y <= title->min.y + 84.0f;
    if (inside) { EXPECT_EQ(t.text.find_first_of("0123456789"), std::string::npos) << t.text; }
  }
  EXPECT_TRUE(ed.shows("nothing sticking out"));
  // Regions 0 and 3 are used because both carry a label; a frequency in region 1 or 2 would not be
  // painted.
  analysis().smooth_hz[0] = 80.0f;
  analysis().smooth_hz[3] = 150.0f;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("80"));
  EXPECT_TRUE(ed.shows("150"));
}

// ---- VOCAL RIDER ----

TEST(RiderDisplay, TextAndDot) {
  // The dot covers 12 dB either way: 3.4 / 12 = 0.2833, and -20 stops at -1 while the text keeps
  // the true figure. NaN reads as no gain. Mode numbers are held to 0 to 5, and of those tried
  // here 1 and 5 write.
  EXPECT_EQ(rider_gain_text(3.4f), "+3.4 dB");
  EXPECT_NEAR(rider_dot_fraction(3.4f), 0.2833f, 1e-3);
  EXPECT_EQ(rider_gain_text(-20.0f), "-20.0 dB");
  EXPECT_EQ(rider_dot_fraction(-20.0f), -1.0f);
  EXPECT_EQ(rider_gain_text(kNaN), "+0.0 dB");
  EXPECT_EQ(rider_dot_fraction(kNaN), 0.0f);
  EXPECT_EQ(rider_mode_index(7), 5);
  EXPECT_EQ(rider_mode_index(-1), 0);
  EXPECT_FALSE(rider_mode_writes(0));
  EXPECT_TRUE(rider_mode_writes(1));
  EXPECT_FALSE(rider_mode_writes(2));
  EXPECT_TRUE(rider_mode_writes(5));
}

TEST_F(DynamicsPage, WritingRidesOpensOneGestureAndSetsOnlyWhileTheModeWrites) {
  auto ed = canvas();
  ed.frames(1);
  show_tab(ed, 2);
  for (const char* t : {"RIDER GAIN", "+0.0 dB", "WRITE TO DAW AUTOMATION", "Target", "Range", "Speed", "Mode",
                        "No sidechain: the rider holds the vocal near a steady level."})
    EXPECT_TRUE(ed.shows(t)) << t;
  set_plain("rdmode", 2.0);  // Read
  display().rider_db = 3.4f;
  inst->events();
  // The click opens the gesture in any mode, but Read writes no gain, so three further frames
  // leave the Begin as the single event. The button and the gain readout change all the same.
  click_text(ed, "WRITE TO DAW AUTOMATION");
  ed.frames(3);
  Events ev = events_of("rdgain");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, EventType::Begin);
  EXPECT_TRUE(ed.shows("WRITING TO AUTOMATION"));
  EXPECT_TRUE(ed.shows("+3.4 dB"));
  EXPECT_EQ(steps(), 0u);

  set_plain("rdmode", 1.0);  // Auto / Write
  // One Value per drawn frame and no second Begin: the gesture opened in Read carries on once the
  // mode writes.
  ed.frames(3);
  ev = events_of("rdgain");
  ASSERT_EQ(ev.size(), 3u);
  for (const auto& e : ev) EXPECT_EQ(e.type, EventType::Value);
  EXPECT_NEAR(param("rdgain").plain(), 3.4, 1e-6);

  // Another tab stops the sets, the gesture stays open.
  show_tab(ed, 3);
  // Throws away the sets made on frames before the tab changed, so the next check covers just the
  // frames drawn on the SMOOTH tab.
  events_of("rdgain");
  ed.frames(3);
  EXPECT_TRUE(events_of("rdgain").empty());
  EXPECT_TRUE(inst->setter.gesture_open(param("rdgain")));

  show_tab(ed, 2);
  click_text(ed, "WRITING TO AUTOMATION");
  // Returning to the rider tab starts the sets again, so Values may come before the End. That is
  // why only the last event is checked.
  ev = events_of("rdgain");
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back().type, EventType::End);
  EXPECT_FALSE(inst->setter.gesture_open(param("rdgain")));
  ed.frames(2);
  EXPECT_TRUE(events_of("rdgain").empty());
}

TEST_F(DynamicsPage, DroppingTheEditorStateEndsAnOpenRide) {
  toggle_rider_writing(*st, inst->setter);
  ASSERT_TRUE(inst->setter.gesture_open(param("rdgain")));
  // The End is sent when the state is destroyed, so `st` has to be its last owner here. The two
  // events are the Begin from the toggle and this End.
  st.reset();
  const Events ev = events_of("rdgain");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].type, EventType::End);
  EXPECT_FALSE(inst->setter.gesture_open(param("rdgain")));
}

TEST_F(DynamicsPage, TheSidechainLineFollowsTheInput) {
  // Chooses the rider tab in the page's state directly, as the clicking of tabs is not under test
  // here.
  page_state<DynamicsPageState>(*st).compressor_tab = 2;
  analysis().sidechain_present = 1;
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Sidechain connected: the rider keeps the vocal at Target dB"));
}

// ---- SMOOTH ----

TEST(SmoothView, StatusAndLabels) {
  std::array<float, 20> freqs{};
  std::array<float, 20> cuts{};
  // Frequencies run from 100 to 2000 Hz. A level 0.5 dB everywhere is not enough to light the
  // status; region 7 with 4.4 dB then stands out and is named, in Hz below 1000 and in kHz above.
  for (std::size_t i = 0; i < freqs.size(); ++i) freqs[i] = 100.0f * static_cast<float>(i + 1);
  EXPECT_EQ(smooth_status(freqs, cuts).text, "nothing sticking out");
  cuts.fill(0.5f);
  EXPECT_FALSE(smooth_status(freqs, cuts).lit);
  freqs[7] = 850.0f;
  cuts[7] = 4.4f;
  EXPECT_EQ(smooth_status(freqs, cuts).text, "-4.4 dB at 850 Hz");
  EXPECT_TRUE(smooth_status(freqs, cuts).lit);
  freqs[7] = 2400.0f;
  EXPECT_EQ(smooth_status(freqs, cuts).text, "-4.4 dB at 2.4 kHz");
  // A NaN cut is passed over and must not displace the real maximum.
  cuts[3] = kNaN;
  EXPECT_EQ(smooth_status(freqs, cuts).text, "-4.4 dB at 2.4 kHz");

  std::vector<std::size_t> labelled;
  // Every third region is labelled, and the last one as well so that the top end is always named.
  // This is why 18 and 19 both appear.
  for (std::size_t i = 0; i < 20; ++i)
    if (smooth_region_labelled(i)) labelled.push_back(i);
  EXPECT_EQ(labelled, (std::vector<std::size_t>{0, 3, 6, 9, 12, 15, 18, 19}));
  EXPECT_EQ(smooth_region_label(850.0f), "850");
  EXPECT_EQ(smooth_region_label(2400.0f), "2.4k");
}

TEST_F(DynamicsPage, CutSwitchesSmoothOnInOneStepAndListenLeavesNone) {
  set_plain("sm_on", 0.0);
  // Region 19 is the last one and labelled, so "16.0k" must be painted. The NaN cut must leave the
  // status at "nothing sticking out".
  analysis().smooth_hz[19] = 16000.0f;
  analysis().smooth_cut[4] = kNaN;
  auto ed = canvas();
  ed.frames(1);
  show_tab(ed, 3);
  for (const char* t : {"WHERE IT SMOOTHS", "nothing sticking out", "16.0k", "CUT", "LISTEN", "Low Split"})
    EXPECT_TRUE(ed.shows(t)) << t;
  EXPECT_FALSE(ed.shows("nan"));
  inst->events();
  click_text(ed, "CUT");
  EXPECT_EQ(param("sm_mode").plain(), 1.0);
  EXPECT_TRUE(param("sm_on").normalized() > 0.5);
  // The click writes both the mode and the switch, yet makes one undo step, so a single UNDO can
  // take both back.
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(events_of("sm_on").size(), 3u);
  // The selected mode again: nothing.
  click_text(ed, "CUT");
  EXPECT_EQ(steps(), 1u);
  // The earlier events_of("sm_on") call already emptied the queue, first mode change included.
  // Anything found here would come from the second click.
  EXPECT_TRUE(events_of("sm_mode").empty());
  click_text(ed, "LISTEN");
  EXPECT_TRUE(param("sm_lis").normalized() > 0.5);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(DynamicsPage, UndoOfAModeClickTakesBothWritesBackAndSwitchesNothingOn) {
  // The mode buttons are 24 points tall, 26 apart: SMOOTH right above CUT.
  struct Case {
    const char* what;
    double mode_before;
    float rows_above_cut;  // the button clicked
  };
  for (const Case& k : {Case{"SMOOTH to CUT", 0.0, 0.0f}, Case{"CUT to SMOOTH", 1.0, 1.0f}}) {
    SCOPED_TRACE(k.what);
    // A new instance per case gives parameters and undo history a clean start, so that snapshot 0
    // is the state before this case's click.
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    set_plain("sm_on", 0.0);
    set_plain("sm_mode", k.mode_before);
    // UNDO and REDO as the top bar carries them out: on the frame the pointer lets go, before
    // the page is drawn.
    std::optional<std::size_t> move_to;
    // Counts the notice by its full text over the whole chat, so the greeting does not matter. A
    // count of 0 later also shows that the mode click itself gave no notice.
    const auto notices = [this] {
      return std::ranges::count(chat(), std::string("SMOOTH was off: switched it on so you hear the change."));
    };
    // Runs the pending move once, on the release frame, then clears it. The page drawn right after
    // sees the mode change while the mouse is in use, which the switch-on rule could mistake for
    // an edit.
    before_page = [&] {
      if (move_to && ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        undo_redo(*st, inst->setter, *move_to);
        move_to.reset();
      }
    };
    auto ed = canvas();
    ed.frames(1);
    show_tab(ed, 3);
    const auto cut = ed.find("CUT");
    ASSERT_TRUE(cut);
    // Zero rows up hits CUT and one row up, 26 points, hits SMOOTH. Either way the mode becomes 1
    // minus its old value.
    ed.click((cut->min.x + cut->max.x) * 0.5f, (cut->min.y + cut->max.y) * 0.5f - 26.0f * k.rows_above_cut);
    ed.frames(1);
    EXPECT_EQ(param("sm_mode").plain(), 1.0 - k.mode_before);
    EXPECT_EQ(param("sm_on").plain(), 1.0);
    ASSERT_EQ(steps(), 1u);

    const ImVec2 outside(kPage.min_x - 50.0f, kPage.max_y + 20.0f);
    // Index 0 is the state before the click and index 1 the state after it, so the same hook
    // serves UNDO here and REDO below.
    move_to = 0;
    ed.click(outside.x, outside.y);
    ed.frames(2);
    EXPECT_EQ(param("sm_mode").plain(), k.mode_before);
    EXPECT_EQ(param("sm_on").plain(), 0.0) << "one UNDO takes both writes back";
    EXPECT_EQ(notices(), 0) << "one UNDO switches nothing on";

    move_to = 1;
    ed.click(outside.x, outside.y);
    ed.frames(2);
    EXPECT_EQ(param("sm_mode").plain(), 1.0 - k.mode_before);
    EXPECT_EQ(param("sm_on").plain(), 1.0);
    EXPECT_EQ(notices(), 0);

    // A knob turned by hand on the off section still switches it on.
    set_plain("sm_on", 0.0);
    // Puts the section on record as off before the knob moves, so the drag is judged against that
    // frame.
    ed.frames(1);
    const auto amount = ed.find("Amount");
    ASSERT_TRUE(amount);
    const float ax = amount->min.x + 20.0f;  // the knob labels of the row paint as one run
    ed.drag({ax, amount->min.y - 40.0f}, {ax, amount->min.y - 80.0f}, 4);
    EXPECT_EQ(param("sm_on").plain(), 1.0);
    EXPECT_EQ(notices(), 1);
  }
}

// ---- MULTIBAND ----

TEST(MultibandBar, CutsLeftLiftsRight) {
  // The scale is 47.5 / 6 = 7.92 points per dB, so a 3 dB lift reaches 23.75. A lift takes the
  // highlight fill but keeps the band's text colour. Readings that round to zero give no bar and
  // dim text; 30 dB stops the bar at its half width but not the text.
  GainBar b = gain_bar(6.0f, Slot::accent1);
  EXPECT_FLOAT_EQ(b.from, -47.5f);
  EXPECT_FLOAT_EQ(b.to, 0.0f);
  EXPECT_EQ(b.fill, Slot::accent1);
  EXPECT_EQ(b.text, "-6.0 dB");
  EXPECT_EQ(b.text_colour, Slot::accent1);
  b = gain_bar(-3.0f, Slot::accent2);
  EXPECT_FLOAT_EQ(b.from, 0.0f);
  EXPECT_FLOAT_EQ(b.to, 23.75f);
  EXPECT_EQ(b.fill, Slot::highlight);
  EXPECT_EQ(b.text, "+3.0 dB");
  EXPECT_EQ(b.text_colour, Slot::accent2);
  for (float quiet : {0.04f, kNaN}) {
    b = gain_bar(quiet, Slot::accent3);
    EXPECT_EQ(b.from, b.to);
    EXPECT_EQ(b.text, "0.0 dB");
    EXPECT_EQ(b.text_colour, Slot::text_dim);
  }
  b = gain_bar(30.0f, Slot::accent1);
  EXPECT_FLOAT_EQ(b.from, -kGainBarHalf);
  EXPECT_EQ(b.text, "-30.0 dB");
}

TEST_F(DynamicsPage, MultibandSoloAndHoldToBypass) {
  display().mb_band_gr[0] = 6.0f;
  display().mb_band_gr[2] = kNaN;
  std::vector<std::uint8_t> while_down;
  // Samples the bypass flag after the page is drawn on each frame with the button down, as the
  // hold is over by the time the drag returns.
  after = [&] {
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) while_down.push_back(st->shared->held_bypass.load());
  };
  auto ed = canvas();
  ed.frames(1);
  show_tab(ed, 1);
  for (const char* t : {"LOW", "MID", "HIGH", "-6.0 dB", "0.0 dB", "HOLD = BYPASS", "Upward", "Depth", "Gain"})
    EXPECT_TRUE(ed.shows(t)) << t;
  EXPECT_FALSE(ed.shows("nan"));
  click_solo(ed, 1);
  // The middle band's button stores 2, and clicking it again goes back to 0, no solo.
  EXPECT_EQ(st->shared->settings.mb_solo.load(), 2u);
  click_solo(ed, 1);
  EXPECT_EQ(st->shared->settings.mb_solo.load(), 0u);

  const auto hold = ed.find("HOLD = BYPASS");
  ASSERT_TRUE(hold);
  const ImVec2 at((hold->min.x + hold->max.x) * 0.5f, (hold->min.y + hold->max.y) * 0.5f);
  // The tab and solo clicks above were sampled too, with the bypass off, so they are dropped
  // before the hold.
  while_down.clear();
  // Moving 2 points over 4 steps keeps the button held for several frames without leaving it.
  // Bypass must be 1 on each of them and 0 after the release.
  ed.drag(at, {at.x + 2.0f, at.y}, 4);
  ASSERT_FALSE(while_down.empty());
  for (std::uint8_t b : while_down) EXPECT_EQ(b, 1u);
  EXPECT_EQ(st->shared->held_bypass.load(), 0u);
  EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace kavo::editor
