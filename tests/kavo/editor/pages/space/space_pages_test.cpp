// The DELAY and REVERB pages: tap snapping, tap tempo, the THROW button's edges, the ducking
// sources with their sidechain check, the FREEZE block, the reverb layers and the preset's
// value of a parameter, first as rules on the real parameters, then headless where a user
// clicks and drags.
#include "kavo/editor/pages/space/space_pages.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/pages/space/doubler_rules.h"
#include "kavo/editor/pages/space/doubler_state.h"
#include "kavo/editor/pages/space/space_pages_state.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_context.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using Events = std::vector<kavo_test::EditorInstance::Event>;

// ---- rules without a window ----

TEST(TapGrid, SnapsDraggedTimesToTheChosenStep) {
  struct Case {
    const char* grid;
    std::size_t index;
    float fraction;
    float want;
  };
  // Times are in sixteenths over a width of 32, so a fraction of 7.3 / 32 is 7.3 and snaps to 7.5
  // on the 1/32 grid with its step of 0.5. For 1/64T the step is 1/6: the smallest time, 0.25, is
  // 1.5 steps, which rounds to 2 and gives 1/3.
  const Case cases[] = {
      {"FREE at the left edge", 6, 0.0f, 0.25f},        {"1/64 at the left edge", 4, -0.2f, 0.25f},
      {"1/16 never below half", 0, 0.0f, 0.5f},         {"1/64T rounds 1.5 steps up", 5, 0.0f, 1.0f / 3.0f},
      {"1/32T at the left edge", 3, 0.0f, 1.0f / 3.0f}, {"1/16 past the right edge", 0, 1.4f, 32.0f},
      {"FREE past the right edge", 6, 2.0f, 32.0f},     {"1/16 halves away from zero", 0, 2.5f / 32.0f, 3.0f},
      {"1/32 mid-grid", 2, 7.3f / 32.0f, 7.5f},         {"NaN reads as the left edge", 0, std::nanf(""), 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(snapped_tap_time(c.fraction, c.index), c.want, 1e-5f) << c.grid;
  // An index past the end of the list gives the last entry, so a bad stored choice still has a
  // name and a step.
  EXPECT_EQ(tap_grid(99).name, "FREE");
}

TEST(TapTempo, AveragesClicksKeptWithinTwoAndAHalfSeconds) {
  struct Case {
    const char* name;
    std::vector<double> clicks;
    std::optional<double> want;
  };
  // The average runs from the first click: for 10.0, 10.4 and 11.0 it is one second over two gaps,
  // 500 ms. The time limit is exclusive, so a gap of exactly 2.5 s starts over, while 2.4 s still
  // counts but is cut to 2000 ms.
  const Case cases[] = {
      {"one click only records", {10.0}, std::nullopt},
      {"half a second apart", {10.0, 10.5}, 500.0},
      {"2.4 s apart clamps to 2000", {10.0, 12.4}, 2000.0},
      {"under a millisecond gives 1", {10.0, 10.0004}, 1.0},
      {"after 2.5 s only records", {10.0, 12.5}, std::nullopt},
      {"three clicks average since the first", {10.0, 10.4, 11.0}, 500.0},
  };
  for (const Case& c : cases) {
    std::vector<double> times;
    std::optional<double> got;
    // The list of times is carried from click to click and only the last answer is compared, so
    // each case needs its own empty list.
    for (const double t : c.clicks) got = tap_tempo_click(times, t);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
    if (c.want) { EXPECT_NEAR(*got, *c.want, 1e-6) << c.name; }
  }
}

TEST(ThrowButton, WritesOnlyOnItsOwnEdges) {
  // The arguments are whether the button was down before, whether it is down now, and whether hold
  // mode is already on. The last one only saves a needless write: a press sets hold mode unless it
  // is set, and a release never does.
  const ThrowWrites press_off = throw_button_writes(false, true, false);
  EXPECT_EQ(press_off.throw_on, std::optional<bool>(true));
  EXPECT_TRUE(press_off.hold_mode_on);
  EXPECT_FALSE(throw_button_writes(false, true, true).hold_mode_on);
  EXPECT_EQ(throw_button_writes(true, false, true).throw_on, std::optional<bool>(false));
  EXPECT_FALSE(throw_button_writes(true, false, false).hold_mode_on);
  // Held or up without an edge writes nothing, whatever the parameter holds.
  EXPECT_FALSE(throw_button_writes(true, true, false).throw_on.has_value());
  EXPECT_FALSE(throw_button_writes(false, false, false).throw_on.has_value());
}

TEST(DuckingSources, FollowTheThreeSwitches) {
  struct Case {
    bool off, sc, both, vocal, beat;
  };
  // The off switch wins over the other two. The both switch counts only together with sc, so in
  // the last case the vocal alone drives the ducking.
  const Case cases[] = {{true, true, true, false, false},
                        {false, true, true, true, true},
                        {false, true, false, false, true},
                        {false, false, false, true, false},
                        {false, false, true, true, false}};
  for (const Case& c : cases) {
    const DuckSources s = ducking_sources(c.off, c.sc, c.both);
    EXPECT_EQ(s.vocal, c.vocal);
    EXPECT_EQ(s.beat, c.beat);
  }
}

TEST(SpaceTexts, HoverLinesFillTheirPlaceholders) {
  // The time is in sixteenths, so 2 reads as 1/8.
  EXPECT_EQ(tap_handle_help(1, 2.0f),
            "Tap 1 at 1/8 \u00b7 drag to move (snaps to the GRID) \u00b7 double-click = back to the preset's spot "
            "\u00b7 right-click = menu (MIDI learn, modulate, reset)");
  EXPECT_EQ(vocal_duck_help(true, 49.6),
            "VOCAL ducking ON: click to switch it off. When on, the effect dips while you sing and comes back in the "
            "gaps. VOCAL and BEAT can both be on. Delay and Reverb share these switches. Amount: DUCKING knob (50%).");
  // The last argument says whether a beat arrives. With one the line ends in the amount; without
  // one the amount gives way to the two sentences that explain how to connect it, so a NaN amount
  // does not matter there.
  const std::string beat = beat_duck_help(false, 0.0, true);
  EXPECT_TRUE(beat.starts_with("BEAT ducking OFF: click to switch it on."));
  EXPECT_TRUE(beat.ends_with("(0%)."));
  EXPECT_TRUE(
      beat_duck_help(false, std::nan(""), false).ends_with(std::string(kNoBeatSentence) + std::string(kSidechainHint)));
}

// ---- rules on the real parameters ----

class SpaceRules : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }
  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  // Returns the values written since the last call, in order, and empties the queue. Each step of
  // a test therefore sees only its own writes, and an empty list proves that nothing was written.
  Events writes() {
    Events out;
    for (auto& e : inst.events())
      if (e.type == EventType::Value) out.push_back(e);
    return out;
  }
  std::vector<std::string> ids(const Events& ev) {
    std::vector<std::string> out;
    for (const auto& e : ev) out.push_back(e.id);
    return out;
  }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(SpaceRules, DuckingSourcesWriteTheSwitchesAndWakeASilentAmount) {
  struct Case {
    bool vocal, beat;
    std::vector<std::string> ids;
    std::vector<double> values;
  };
  // Switching both sources off writes duckoff alone, so the other two keep the last choice. In all
  // other cases the three are written even if they already hold the value: the third case repeats
  // the 0 and the 1 of the second.
  const Case cases[] = {
      {true, false, {"duckoff", "ducksc", "duckboth"}, {0, 0, 0}},
      {false, true, {"duckoff", "ducksc", "duckboth"}, {0, 1, 0}},
      {true, true, {"duckoff", "ducksc", "duckboth"}, {0, 1, 1}},
      {false, false, {"duckoff"}, {1}},
  };
  for (const Case& c : cases) {
    // With an amount above 0 there is nothing to wake, so dlyduck must not appear among the writes
    // and no chat message may follow.
    param("dlyduck").set_plain(30.0);
    set_ducking_sources(inst.setter, *st, param("dlyduck"), c.vocal, c.beat);
    const Events ev = writes();
    ASSERT_EQ(ids(ev), c.ids);
    for (std::size_t i = 0; i < ev.size(); ++i) EXPECT_EQ(ev[i].host_value, c.values[i]) << c.ids[i];
  }
  EXPECT_TRUE(st->assistant_chat.empty() || st->assistant_chat.back().text != kDuckingRaised);

  // A silent amount is raised once a source is on; at 1 % it is left alone.
  param("revduck").set_plain(0.0);
  set_ducking_sources(inst.setter, *st, param("revduck"), false, true);
  EXPECT_DOUBLE_EQ(param("revduck").plain(), 50.0);
  EXPECT_EQ(st->assistant_chat.back().text, kDuckingRaised);
  param("revduck").set_plain(1.0);
  const std::size_t said = st->assistant_chat.size();
  set_ducking_sources(inst.setter, *st, param("revduck"), true, true);
  EXPECT_DOUBLE_EQ(param("revduck").plain(), 1.0);
  EXPECT_EQ(st->assistant_chat.size(), said);
}

TEST_F(SpaceRules, SidechainStaysAliveTwoSecondsAfterTheLastAudibleSample) {
  // The time is passed in as a plain number, so the two seconds can be tested without waiting.
  analysis::SharedAnalysis& a = *st->shared->analysis;
  EXPECT_FALSE(sidechain_alive(*st, 5.0));  // not connected
  a.sidechain_present = 1;
  // A NaN sample must not count as sound, or one bad value would keep the check alive.
  a.sidechain_ring[17] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(sidechain_alive(*st, 5.0));
  a.sidechain_ring[100] = 2e-4f;
  EXPECT_TRUE(sidechain_alive(*st, 5.0));
  EXPECT_EQ(page_state<SpacePagesState>(*st).sidechain_heard_at, 5.0);
  a.sidechain_ring[100] = 0.0f;
  // The sound was heard at 5.0 and the ring is silent now. At 6.9 only 1.9 s have passed, while at
  // 7.0 the two seconds are full and the limit itself no longer counts.
  EXPECT_TRUE(sidechain_alive(*st, 6.9));
  EXPECT_FALSE(sidechain_alive(*st, 7.0));
  // Disconnected: not alive, and the last hearing stays.
  a.sidechain_ring[3] = -0.5f;
  a.sidechain_present = 0;
  EXPECT_FALSE(sidechain_alive(*st, 7.1));
  EXPECT_EQ(page_state<SpacePagesState>(*st).sidechain_heard_at, 5.0);
}

TEST_F(SpaceRules, FreezeTurnsTheSpaceAndReverbOnAndTheFollowersOnlyThemselves) {
  param("s_on").set_plain(0.0);
  param("rev_on").set_plain(0.0);
  // Freezing needs a running reverb, so the press also writes the two power switches that are off
  // here. All three writes belong to one undo step.
  press_freeze_switch(inst.setter, *st, "freeze");
  EXPECT_EQ(ids(writes()), (std::vector<std::string>{"freeze", "s_on", "rev_on"}));
  EXPECT_EQ(param("s_on").plain(), 1.0);
  EXPECT_EQ(st->history.snapshots.size(), 1u);

  // Switched off again while frozen, to show that releasing the freeze writes only itself and does
  // not turn the space back on.
  param("s_on").set_plain(0.0);
  press_freeze_switch(inst.setter, *st, "freeze");  // off again
  EXPECT_EQ(ids(writes()), std::vector<std::string>{"freeze"});
  EXPECT_EQ(param("s_on").plain(), 0.0);

  for (const char* id : {"frzvoc", "frzbt"}) {
    press_freeze_switch(inst.setter, *st, ParamRef::parse(id));
    EXPECT_EQ(ids(writes()), std::vector<std::string>{id});
    EXPECT_EQ(param(id).plain(), 1.0);
  }
  // The followers leave the main freeze alone, so pressing them arms nothing else.
  EXPECT_EQ(param("freeze").plain(), 0.0);
}

TEST_F(SpaceRules, ReverbLayersNameTheirOwnParameters) {
  const ReverbLayer& c = reverb_layer(1);
  EXPECT_EQ(c.type.id(), "rck");
  EXPECT_EQ(c.knobs.front().id(), "rcl");
  EXPECT_EQ(c.knobs.back().id(), "rcrv");
  EXPECT_EQ(reverb_layer(0).knobs.back().id(), "rbrv");
  EXPECT_EQ(reverb_layer(0).colour, (Colour{255, 150, 90, 255}));
  for (const ReverbLayer* l : {&reverb_layer(0), &reverb_layer(1)}) {
    // Looking up an unknown id throws, so a mistyped name in a layer's table is caught here and
    // not when its knob is first drawn.
    for (const auto id : l->knobs) EXPECT_NO_THROW(param(id.id())) << id.id();
  }
}

TEST_F(SpaceRules, PresetValueReadsTheAppliedPresetOrTheDefault) {
  ctclap::Param& time = param("ptime_3");
  // No preset is stored yet, so the parameter's own default is the answer. The same holds for any
  // id that a stored list does not contain.
  EXPECT_DOUBLE_EQ(preset_value(*st, time), time.default_plain());
  // A stored position between two steps comes back snapped to the step.
  const float raw = static_cast<float>(plain_to_normalized(time, 5.01));
  ASSERT_TRUE(st->edit_field<presets::ValueList>("preset-base", [&](presets::ValueList& base) {
    base.push_back({"ptime_3", raw});
  }));
  EXPECT_NEAR(preset_value(*st, time), 5.0, 1e-6);
  ASSERT_TRUE(st->edit_field<presets::ValueList>("preset-base", [&](presets::ValueList& base) {
    // A normalised 1.0 is the top of the parameter's range, which is 19 for dlydiv. The list now
    // has two entries, so the right one must be found by its id.
    base.push_back({"dlydiv", 1.0f});
  }));
  EXPECT_DOUBLE_EQ(preset_value(*st, param("dlydiv")), 19.0);
}

TEST_F(SpaceRules, RoomActionsWriteOneVoiceWithOneUndoStep) {
  // The order is on switch, across, level, behind, front/back and height. All are plain pointers
  // to parameters owned by the instance.
  const RoomVoice v{&param("von_1"),   &param("vpan_1"), &param("vgain_1"),
                    &param("vback_1"), &param("vfb_1"),  &param("vz_1")};
  struct Case {
    const char* name;
    RoomAction action;
    std::vector<std::string> writes;
  };
  const auto act = [](auto&& set) {
    RoomAction a;
    set(a);
    return a;
  };
  // Set away from their defaults so that the double-click case has something to put back, and so
  // that the behind switch differs and must be written.
  param("vback_1").set_plain(1.0);
  param("vpan_1").set_plain(40.0);
  // The cases build on each other. The first toggles von_1 from 1 to 0 although a click and a
  // wheel turn arrive with it, and the second needs the voice to be off, so the order has to stay.
  const Case cases[] = {
      {"toggle flips only the on switch",
       act([](RoomAction& a) {
         a.toggle = true;
         a.clicked = true;
         a.wheel = 1;
       }),
       {"von_1"}},
      {"click on an off voice turns it on", act([](RoomAction& a) { a.clicked = true; }), {"von_1"}},
      {"wheel steps the level", act([](RoomAction& a) { a.wheel = 1.0f; }), {"vgain_1"}},
      {"double-click: across, height, front/back, then behind as it differs",
       act([](RoomAction& a) { a.double_clicked = true; }),
       {"vpan_1", "vz_1", "vfb_1", "vback_1"}},
  };
  param("von_1").set_plain(1.0);
  for (const Case& c : cases) {
    const std::size_t steps = st->history.snapshots.size();
    // No frames run in this test, so the history would take all cases for the same frame. The
    // highest number stands for no frame at all and lets each case record its own step.
    st->history.last_recorded_frame = ~std::uint64_t{0};
    apply_room_action(inst.setter, *st, c.action, v);
    EXPECT_EQ(ids(writes()), c.writes) << c.name;
    EXPECT_LE(st->history.snapshots.size(), steps + 1) << c.name;
  }
  EXPECT_EQ(param("vpan_1").plain(), param("vpan_1").default_plain());
  EXPECT_EQ(param("vback_1").plain(), 0.0);

  // A drag on a voice behind brings it to the front, then writes the position x 100.
  param("vback_1").set_plain(1.0);
  // Starts the count of Begin and End events at the bottom from an empty queue.
  inst.events();
  RoomAction drag;
  drag.drag_started = true;
  drag.x = 0.125f;
  // -0.305 becomes -30.5 and rounds away from zero to -31, the same rule as for 12.5 on the other
  // axis. The height of 1.3 would be 130 and stops at 100.
  drag.y = -0.305f;
  drag.z = 1.3f;
  apply_room_action(inst.setter, *st, drag, v);
  EXPECT_EQ(param("vback_1").plain(), 0.0);
  EXPECT_EQ(param("vpan_1").plain(), 13.0);  // 12.5 rounds away from zero
  EXPECT_EQ(param("vfb_1").plain(), -31.0);
  EXPECT_EQ(param("vz_1").plain(), 100.0);
  // A fresh action, so that only the stop flag is set. The stop still carries a position, and this
  // last one has to be written too.
  drag = RoomAction{};
  drag.drag_stopped = true;
  drag.x = -0.5f;
  apply_room_action(inst.setter, *st, drag, v);
  EXPECT_EQ(param("vpan_1").plain(), -50.0);
  // The gesture stays open between the two calls: the start sends Begin and the stop sends End. A
  // host needs exactly one of each to record the drag as a single move.
  int begins = 0, ends = 0;
  for (const auto& e : inst.events()) {
    if (e.id != "vpan_1") continue;
    begins += e.type == EventType::Begin;
    ends += e.type == EventType::End;
  }
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
}

TEST(RoomRows, ChoicesRatesAndPickerWidths) {
  EXPECT_EQ(clamped_choice(-3.0, 7), 0u);
  EXPECT_EQ(clamped_choice(std::nan(""), 7), 0u);
  // Seven choices have the indices 0 to 6, so 12 becomes 6.
  EXPECT_EQ(clamped_choice(12.0, 7), 6u);
  EXPECT_EQ(clamped_choice(4.0, 9), 4u);
  // In the order of the rate names, with four beats to a bar: 1/2 BAR is 2, 16 BARS is 64, and the
  // 1/4 at the end is 1.
  const double beats[] = {2, 4, 8, 16, 32, 64, 1};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(motion_rate_beats(i), beats[i]);
  // With the room off the picker is at most 130 wide. With a room on it leaves 70 of the row to
  // the size knob, 400 - 70 = 330, but does not get narrower than 70 itself.
  EXPECT_EQ(room_picker_width(400.0f, 0), 130.0f);
  EXPECT_EQ(room_picker_width(100.0f, 0), 100.0f);
  EXPECT_EQ(room_picker_width(400.0f, 1), 330.0f);
  EXPECT_EQ(room_picker_width(100.0f, 3), 70.0f);
}

TEST_F(SpaceRules, FrontBackFollowsADelayTheUserMoves) {
  struct Case {
    const char* name;
    double fb_before;
    bool move_fb_too;
    bool acting;
    double want_fb;
  };
  // At pan -80 a delay of 24 ms belongs to a front/back of 30. The sign is taken from the old
  // value, so a double behind goes to -30. If the user set front/back in the same step, that value
  // stands.
  const Case cases[] = {
      {"in front", 17.0, false, true, 30.0},
      {"behind stays behind", -17.0, false, true, -30.0},
      {"delay and front/back moved together", 17.0, true, true, 5.0},
      {"no user action (automation, preset load)", 17.0, false, false, 17.0},
  };
  for (const Case& c : cases) {
    // Clears what the follow rule remembered, or the first call of a case would compare with the
    // end of the case before.
    page_state<DoublerPageState>(*st).doubler_follow = {};
    param("vpan_1").set_plain(-80.0);
    param("vdel_1").set_plain(12.0);
    param("vfb_1").set_plain(c.fb_before);
    follow_doubler_front_back(inst.setter, *st, true);  // the first frame only remembers
    EXPECT_EQ(param("vfb_1").plain(), c.fb_before) << c.name;
    param("vdel_1").set_plain(24.0);
    if (c.move_fb_too) param("vfb_1").set_plain(5.0);
    follow_doubler_front_back(inst.setter, *st, c.acting);
    EXPECT_EQ(param("vfb_1").plain(), c.want_fb) << c.name;
  }
}

TEST_F(SpaceRules, MirrorMovesThePartnerOfAnEditedDouble) {
  // An ASSERT inside a lambda leaves only the lambda, so after a failure the test itself would go
  // on.
  const auto set_mirror = [&](bool on) { ASSERT_TRUE(st->edit_field<bool>("dbl-mirror", [&](bool& b) { b = on; })); };
  param("vpan_2").set_plain(0.0);
  // Double 1 keeps its default detune of -8, and the mirror image of 12 would be -12. The pair is
  // therefore uneven, and a correction on switching MIRROR on would show up as a write.
  param("vdet_2").set_plain(12.0);
  mirror_doubler_pairs(inst.setter, *st, true);  // MIRROR off: only the snapshot
  EXPECT_TRUE(page_state<DoublerPageState>(*st).doubler_mirror_valid);
  set_mirror(true);
  inst.events();
  mirror_doubler_pairs(inst.setter, *st, true);  // turning it on moves nothing
  EXPECT_TRUE(writes().empty());

  param("vpan_2").set_plain(-30.0);
  mirror_doubler_pairs(inst.setter, *st, false);  // automation alone
  EXPECT_TRUE(writes().empty());
  // Eight values are kept for each double with the pan first, so index 8 is the pan of double 2.
  // Taking over automated values matters: otherwise the next user action would mirror an old
  // automated move as if it were the user's.
  EXPECT_EQ(page_state<DoublerPageState>(*st).doubler_mirror_snapshot[8], -30.0);  // yet the snapshot follows

  param("vpan_2").set_plain(-40.0);
  // The pan moved from the remembered -30 to -40. All eight values go to the partner and not only
  // the changed one, so an uneven pair becomes a true mirror image with the first edit.
  mirror_doubler_pairs(inst.setter, *st, true);
  EXPECT_EQ(ids(writes()),
            (std::vector<std::string>{"vpan_1", "vdet_1", "vgain_1", "vfb_1", "vz_1", "vdel_1", "vdep_1", "vback_1"}));
  EXPECT_EQ(param("vpan_1").plain(), 40.0);
  EXPECT_EQ(param("vdet_1").plain(), -12.0);

  // A locked double stops both directions of its pair only.
  param("vlock_1").set_plain(1.0);
  // Both pairs are edited before one call: the lock on double 1 must hold back the first pair
  // while double 4 still follows double 3.
  param("vpan_2").set_plain(-10.0);
  param("vpan_3").set_plain(25.0);
  mirror_doubler_pairs(inst.setter, *st, true);
  EXPECT_EQ(param("vpan_1").plain(), 40.0);
  EXPECT_EQ(param("vpan_4").plain(), -25.0);
  // Now the locked double itself moves. Its partner stays at -10, so a lock works in both
  // directions.
  param("vpan_1").set_plain(70.0);
  mirror_doubler_pairs(inst.setter, *st, true);
  EXPECT_EQ(param("vpan_2").plain(), -10.0);
}

// ---- the pages, headless ----

constexpr StoredRect kPage{20, 20, 1220, 620};
// Repeats the place of the tap grid inside the page, from (56, 146) to (890, 600). The handles are
// aimed with it, so it has to follow a change of the page's layout.
constexpr StoredRect kGrid{kPage.min_x + 36, kPage.min_y + 126, kPage.max_x - 330, kPage.max_y - 20};

class SpacePages : public ::testing::Test {
 protected:
  void SetUp() override {
    st = inst.open();
    st->section = SectionKind::delay;
  }

  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          const PageCall call{frame, inst.setter, *st, kPage};
          // Decided anew in each frame, so a test chooses its page by setting st->section and
          // needs no second canvas.
          if (st->section == SectionKind::reverb) {
            more_reverbs_panel(call);
          } else {
            delay_taps_page(call);
          }
        },
        kavo_test::PageCanvas{.window = ImVec2(1240, 680), .size = {1240, 680}, .let_go_holds = true});
  }

  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  Events events_of(std::string_view id) {
    Events out;
    for (auto& e : inst.events())
      if (e.id == id) out.push_back(e);
    return out;
  }
  static ImVec2 centre(const ctui::PaintedText& t) {
    return ImVec2((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f);
  }
  // Taps count from 1 and each has one of six rows, hence the - 0.5 for the middle of its row. A
  // time of 4 lies at 56 + 4 / 32 * 834 = 160.25. Ask again after a change, as the handle moves
  // with the value.
  ImVec2 handle(int tap) {
    const float h = kGrid.height() / 6.0f;
    const auto v = static_cast<float>(param(tap_param_id("ptime", tap)).plain());
    return ImVec2(kGrid.min_x + v / 32.0f * kGrid.width(), kGrid.min_y + (static_cast<float>(tap) - 0.5f) * h);
  }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(SpacePages, DelayShowsItsBandRowGridAndColumn) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"Taps",  "Mod Rate",  "GRID", "1/16",  "Echo",  "Feedback", "PING-PONG", "Ducking",
                           "THROW", "ECHO SYNC", "TAP",  "DRIVE", "SWEEP", "PITCH",    "DUCK",      "VOCAL",
                           "BEAT",  "16ths",     "32",   "LEVEL", "PAN",   "TONE"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
}

TEST_F(SpacePages, ThrowWritesOnPressAndReleaseAndLeavesAutomationAlone) {
  auto ed = canvas();
  ed.frames(2);
  // The button's own caption, not the THROW dropdown's "THROW: OFF" beside it.
  std::optional<ctui::PaintedText> label;
  for (const ctui::PaintedText& t : ed.painted())
    if (t.text == "THROW") label = t;
  ASSERT_TRUE(label);
  inst.events();
  // A drag that ends where it began is a press, a few frames of holding and a release. The three
  // values below prove that the frames in between write nothing.
  ed.drag(centre(*label), centre(*label), 4);
  ed.frames(1);
  const Events ev = inst.events();
  std::vector<std::pair<std::string, double>> values;
  for (const auto& e : ev)
    if (e.type == EventType::Value) values.emplace_back(e.id, e.host_value);
  EXPECT_EQ(values, (std::vector<std::pair<std::string, double>>{{"throw", 1.0}, {"thrmode", 1.0}, {"throw", 0.0}}));

  // Automation of "throw" while the button is up is never forced back.
  param("throw").set_plain(1.0);
  ed.frames(5);
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(param("throw").plain(), 1.0);
}

TEST_F(SpacePages, HandlesSnapToTheGridAndStopAtTheEdges) {
  auto ed = canvas();
  ed.frames(2);
  // A known time before hovering, so that the help line can be compared with the text for exactly
  // 2 sixteenths.
  param("ptime_1").set_plain(2.0);
  ed.frames(1);
  ed.move(handle(1).x, handle(1).y);
  ed.frames(1);
  EXPECT_EQ(st->help_line, tap_handle_help(1, 2.0f));

  ed.drag(handle(1), ImVec2(kGrid.min_x - 40, handle(1).y));
  EXPECT_NEAR(param("ptime_1").plain(), 0.5, 1e-6);  // the 1/16 grid goes no lower
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  ed.drag(handle(2), ImVec2(kGrid.max_x + 100, handle(2).y));
  EXPECT_NEAR(param("ptime_2").plain(), 32.0, 1e-6);

  // An off tap keeps a draggable handle; with FREE it reaches a quarter sixteenth.
  page_state<SpacePagesState>(*st).tap_grid = 6;
  param("pon_6").set_plain(0.0);
  ed.frames(1);
  ed.drag(handle(6), ImVec2(kGrid.min_x - 40, handle(6).y));
  EXPECT_NEAR(param("ptime_6").plain(), 0.25, 1e-6);

  // A double-click goes back to the preset's spot (here: no preset, the default).
  ed.double_click(handle(2).x, handle(2).y);
  ed.frames(1);
  EXPECT_NEAR(param("ptime_2").plain(), 4.0, 1e-6);
}

TEST_F(SpacePages, GridMenuPicksAChoiceAndTapTempoSetsTheEchoTime) {
  auto ed = canvas();
  ed.frames(2);
  const auto grid = ed.find("1/16");
  ASSERT_TRUE(grid);
  ed.click(centre(*grid).x, centre(*grid).y);
  ed.frames(1);
  const auto third = ed.find("1/32T");
  ASSERT_TRUE(third);
  ed.click(centre(*third).x, centre(*third).y);
  ed.frames(1);
  EXPECT_EQ(page_state<SpacePagesState>(*st).tap_grid, 3);
  // Another entry of the list is looked for, since the chosen 1/32T stays visible as the button's
  // caption.
  EXPECT_FALSE(ed.shows("1/64T"));  // closed

  const auto tap = ed.find("TAP");
  ASSERT_TRUE(tap);
  ed.click(centre(*tap).x, centre(*tap).y);
  EXPECT_EQ(param("echoms").plain(), 0.0);  // the first click only records
  // The time between the two clicks is only these few frames, which is why the result is checked
  // against loose bounds. Both clicks are far less than 2.5 s apart, so the second one counts.
  ed.frames(3);
  ed.click(centre(*tap).x, centre(*tap).y);
  EXPECT_EQ(param("echoms").plain(), 1.0);
  const double ms = param("echot").plain();
  EXPECT_GT(ms, 1.0);
  EXPECT_LT(ms, 200.0);
}

TEST_F(SpacePages, DuckButtonsWriteTheSourcesAndBeatSaysWhenNoBeatArrives) {
  param("duckoff").set_plain(1.0);
  param("dlyduck").set_plain(0.0);
  auto ed = canvas();
  ed.frames(2);
  const auto row = ed.find("BEAT");
  ASSERT_TRUE(row);
  // The row's texts paint as one run ending in BEAT.
  const ImVec2 beat(row->max.x - 8.0f, centre(*row).y);
  inst.events();
  ed.click(beat.x, beat.y);
  ed.frames(1);
  EXPECT_EQ(param("duckoff").plain(), 0.0);
  EXPECT_EQ(param("ducksc").plain(), 1.0);
  EXPECT_EQ(param("dlyduck").plain(), 50.0);
  ed.move(beat.x, beat.y);
  ed.frames(1);
  EXPECT_TRUE(st->help_line.ends_with(kSidechainHint));

  // Sound now arrives while the pointer still rests on BEAT. One frame is enough for the line to
  // change from the hint to the amount, so the text is made anew while hovering.
  st->shared->analysis->sidechain_present = 1;
  st->shared->analysis->sidechain_ring[5] = 0.1f;
  ed.frames(1);
  EXPECT_TRUE(st->help_line.ends_with("(50%)."));
}

TEST_F(SpacePages, ReverbFreezesAndShowsTheChosenLayer) {
  st->section = SectionKind::reverb;
  // Both power switches start off, so the click on FREEZE must be what turns them on.
  param("s_on").set_plain(0.0);
  param("rev_on").set_plain(0.0);
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"Type", "Amount", "Pre-Delay", "Low Cut", "Shimmer", "Reverse", "FREEZE", "VOCAL", "BEAT",
                           "DUCK", "MORE REVERBS", "LAYER B", "LAYER C", "Level", "Damping"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  const auto freeze = ed.find("FREEZE");
  ASSERT_TRUE(freeze);
  ed.click(centre(*freeze).x, centre(*freeze).y);
  ed.frames(1);
  EXPECT_EQ(param("freeze").plain(), 1.0);
  EXPECT_EQ(param("s_on").plain(), 1.0);
  EXPECT_EQ(param("rev_on").plain(), 1.0);
  EXPECT_TRUE(ed.shows("FROZEN"));

  const auto layer_c = ed.find("LAYER C");
  ASSERT_TRUE(layer_c);
  ed.click(centre(*layer_c).x, centre(*layer_c).y);
  ed.frames(1);
  // Index 0 is layer B and index 1 is layer C.
  EXPECT_EQ(page_state<SpacePagesState>(*st).reverb_layer_shown, 1);
  // The shown layer's selector steps "rck".
  const int before = static_cast<int>(param("rck").plain());
  // Kept in a named variable because right_arrow points into it. Looping over a temporary list
  // would leave the pointer dangling.
  const auto arrows = ed.painted();
  const ctui::PaintedText* right_arrow = nullptr;
  for (const auto& t : arrows)
    if (t.text.find("\u25B6") != std::string::npos) right_arrow = &t;  // the last selector drawn
  ASSERT_NE(right_arrow, nullptr);
  ed.click(centre(*right_arrow).x, centre(*right_arrow).y);
  ed.frames(1);
  // The step is a single choice. Writing to the parameter of the other layer would leave rck at
  // its old value and fail here.
  EXPECT_EQ(static_cast<int>(param("rck").plain()), before + 1);
}

}  // namespace
}  // namespace kavo::editor
