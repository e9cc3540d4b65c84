// The QUICK view and BUILD HOOK on the real parameter set, headless: the page's texts and
// buttons clicked where a user clicks, AUTO THROW's steps, LISTEN & SET's page change, the
// FULL / QUICK switch, and the hook with the two scene slots it writes.
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/quick/quick_page.h"
#include "kavo/editor/quick/quick_rules.h"
#include "kavo/editor/quick/quick_state.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// Where the main view puts the page and the switch in a 1240 x 954 window.
constexpr StoredRect kPage{144, 326, 1032, 920};
// The corners are left, top, right and bottom, and the switch sits wholly above the page, whose
// top is at 326, so a click on one can't land on the other.
constexpr StoredRect kSwitch{148, 250, 202, 272};
// The action row: four buttons 204 wide from x = 162, at y = 588..622.
ImVec2 action(int i) { return ImVec2(162.0f + 216.0f * static_cast<float>(i) + 102.0f, 605.0f); }
// This is the centre of kSwitch: (148 + 202) / 2 = 175 and (250 + 272) / 2 = 261. It has to move
// whenever that rectangle does.
const ImVec2 kSwitchAt{175, 261};
// The point lies inside kPage, 24 below its top edge, so it only hits something while the page is
// drawn.
const ImVec2 kFullViewAt{965, 350};

// Tests act on the state in one of two ways: through canvas(), which draws frames and delivers
// real clicks, or by calling the hook functions directly. Results are then read back from the
// parameters, the undo history and the stored scene slots.
class QuickView : public kavo_test::UserFolder {
 protected:
  // The base class goes first, so the user folder is in place before the instance opens its
  // editor.
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }

  // Each frame draws the page while it is open, the switch and the HOOK duty, as the frame does.
  ctui::Headless canvas() {
    // The draw callback captures the fixture and reads its members at each frame, so a canvas must
    // not outlive the test that made it.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          const auto call = [&](const StoredRect& r) { return PageCall{frame, inst->setter, *st, r}; };
          // The switch runs before quick_view is read, so a change it makes to the flag decides
          // whether this same frame draws the page.
          view_mode_switch(call(kSwitch));
          if (st->quick_view) quick_view_page(call(kPage));
          // The duty is outside the quick_view check, so a countdown goes on after the page is
          // closed. It also follows the page, so a BUILD HOOK click has its own frame counted as
          // the first step.
          hook_scene_duty(call(kPage));
        },
        kavo_test::PageCanvas{.count_frames = true});
  }

  double plain(std::string_view id) const { return inst->param(id).plain(); }
  void set_plain(std::string_view id, double v) { inst->param(id).set_plain(v); }
  // The history grows by one snapshot per undo step, so tests compare this count before and after
  // an action.
  std::size_t steps() const { return st->history.snapshots.size(); }
  presets::SceneSlots slots() const {
    return st->read_field<presets::SceneSlots>("scenes").value_or(presets::SceneSlots{});
  }
  void write_slots(presets::SceneSlots s) {
    // The list is moved into the field, so the callback is good for a single run. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    ASSERT_TRUE(st->edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& x) { x = std::move(s); }));
  }
  // Drops parameters from the editor's list, as a build without them would have it.
  void drop_params(std::vector<std::string_view> ids) {
    // Only the editor's list shrinks. The instance still has the parameters, so plain() can go on
    // reading a dropped one to prove that nothing wrote to it.
    std::erase_if(st->param_list, [&](const auto& e) { return std::ranges::find(ids, e.first) != ids.end(); });
  }

  // Members are destroyed in reverse order, so the fixture lets go of st before the instance that
  // opened it is destroyed.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST(QuickTexts, AutoThrowLabelsAndHookNotices) {
  struct Case {
    double value;
    std::string_view label;
  };
  // Values past the ends take the nearest label: 7 reads like 3 and -2 like 0. NaN fails every
  // ordered comparison, so it needs to end up at OFF rather than slip through a range check.
  const std::vector<Case> cases{
      {0, "AUTO THROW: OFF"},
      {1, "AUTO THROW: ECHO"},
      {2, "AUTO THROW: WASH"},
      {3, "AUTO THROW: ECHO + WASH"},
      {7, "AUTO THROW: ECHO + WASH"},
      {-2, "AUTO THROW: OFF"},
      {std::numeric_limits<double>::quiet_NaN(), "AUTO THROW: OFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(auto_throw_label(c.value), c.label) << c.value;

  // The text is compared whole for scene 0, so any change of wording has to be made here too. The
  // other scenes are checked only for the part that names the keeper.
  EXPECT_EQ(hook_notice(0),
            "Built your HOOK: wide doubles, a 3rd and 5th, an octave under, the last word of each line thrown into an "
            "echo, and voice chords on the last bar of every 4. It is saved as the HOOK scene; VERSE keeps the sound "
            "you had. Switch scenes (or automate Scene) to go between them.");
  // From HOOK the verse is named: the hook is built over it.
  const std::vector<std::pair<std::size_t, std::string_view>> keepers{
      {1, "; VERSE keeps"}, {2, "; BRIDGE keeps"}, {3, "; AD-LIB keeps"}};
  for (const auto& [scene, part] : keepers) EXPECT_NE(hook_notice(scene).find(part), std::string::npos) << scene;
}

// Rows are looked up by position, so inserting or removing one near the top shifts those after it
// and fails here. The numbers are whole and exact as floats, which is why plain equality is
// enough.
TEST(QuickTexts, HookTableInOrder) {
  struct Row {
    std::size_t at;
    std::string_view id;
    float plain;
  };
  for (const Row& r : std::vector<Row>{{0, "dbl_on", 1},
                                       {3, "vpan_1", -80},
                                       {9, "vdet_2", -7},
                                       {15, "hint_1", 2},
                                       {21, "hlev_2", -11},
                                       {22, "octdn", 25},
                                       {26, "athrowev", 0}}) {
    EXPECT_EQ(kHookValues[r.at].id.id(), r.id) << r.at;
    EXPECT_EQ(kHookValues[r.at].plain, r.plain) << r.id;
  }
}

TEST_F(QuickView, ShowsTheSixMovesTheActionsAndTheController) {
  st->quick_view = true;
  auto ed = canvas();
  ed.frames(2);
  for (const std::string_view text : {"QUICK",
                                      "FULL VIEW",
                                      "TUNE",
                                      "CLEAN",
                                      "SPACE",
                                      "WIDTH",
                                      "STACK",
                                      "ARP",
                                      "amount + speed",
                                      "de-ess, breath, pops, clicks",
                                      "reverb + echo",
                                      "spread + width",
                                      "doubles + harmonies",
                                      "arp level",
                                      "AUTO THROW: OFF",
                                      "AUTO KEY",
                                      "BUILD HOOK",
                                      "LISTEN & SET",
                                      "YOUR CONTROLLER",
                                      "(CC 21-26 or 70-75)",
                                      "INSTANT LAYOUT: ON",
                                      "MIDI FEEDBACK: OFF",
                                      "FULL"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // The move knobs are where the table puts them: TUNE in the first cell, ARP in the last.
  const auto tune = ed.find("TUNE"), arp = ed.find("ARP");
  // Both results are dereferenced below, so a missing label has to end the test here.
  ASSERT_TRUE(tune && arp);
  // The cells are 142 wide and start 18 inside the page. TUNE must begin left of 144 + 18 + 142 =
  // 304, and ARP right of 144 + 18 + 5 * 142 = 872.
  EXPECT_LT(tune->min.x, kPage.min_x + 18 + 142);
  EXPECT_GT(arp->min.x, kPage.min_x + 18 + 5 * 142);
}

TEST_F(QuickView, AutoThrowStepsOffEchoWashBothOffOneUndoStepEach) {
  st->quick_view = true;
  set_plain("athrow", 0);
  auto ed = canvas();
  ed.frames(1);
  struct Step {
    double athrow;
    bool delay_on;
    std::string_view label;
  };
  // Four clicks go once round the cycle, the last one wrapping from 3 back to 0. The first three
  // must also turn the delay on, as a throw into a silent delay would not be heard.
  const std::vector<Step> walk{{1, true, "AUTO THROW: ECHO"},
                               {2, true, "AUTO THROW: WASH"},
                               {3, true, "AUTO THROW: ECHO + WASH"},
                               {0, false, "AUTO THROW: OFF"}};
  for (const Step& s : walk) {
    // Off leaves the delay as it was, so start each step with it off.
    set_plain("dly_on", 0);
    // The count is taken after dly_on is reset, so the difference covers the click alone. A click
    // that writes both athrow and dly_on must still be a single undo step.
    const std::size_t before = steps();
    ed.click(action(0).x, action(0).y);
    // One more frame redraws the button from the new value before its label is looked up.
    ed.frames(1);
    EXPECT_EQ(plain("athrow"), s.athrow);
    EXPECT_EQ(plain("dly_on") >= 0.5, s.delay_on) << s.label;
    EXPECT_EQ(steps(), before + 1) << s.label;
    EXPECT_TRUE(ed.shows(s.label)) << s.label;
  }
  // Moving without a click is enough to set the help line.
  ed.move(action(0).x, action(0).y);
  EXPECT_EQ(st->help_line, kAutoThrowHelp);
}

TEST_F(QuickView, ListenAndSetClosesQuickAndOpensMatchOnItsFirstTab) {
  st->quick_view = true;
  // Starting on tab 2 makes the later check for tab 0 prove a reset rather than an untouched
  // default.
  match::page(*st).tab = 2;
  auto ed = canvas();
  ed.frames(1);
  // The hover is checked before the click, because the click closes the page and the button goes
  // with it.
  ed.move(action(3).x, action(3).y);
  EXPECT_EQ(st->help_line, kListenSetHelp);
  ed.click(action(3).x, action(3).y);
  EXPECT_FALSE(st->quick_view);
  EXPECT_TRUE(st->match_open);
  EXPECT_EQ(match::page(*st).tab, 0);
}

TEST_F(QuickView, SwitchReadsQuickOrFullLitAndFullViewGoesBack) {
  auto ed = canvas();
  ed.frames(1);
  // The switch names the view it leads to, not the current one: QUICK while the full view is up,
  // FULL while the quick page is.
  EXPECT_TRUE(ed.shows("QUICK"));
  EXPECT_FALSE(ed.shows("FULL"));
  ed.move(kSwitchAt.x, kSwitchAt.y);
  EXPECT_EQ(st->help_line, kQuickSwitchHelp);
  ed.click(kSwitchAt.x, kSwitchAt.y);
  EXPECT_TRUE(st->quick_view);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("FULL"));
  ed.move(kSwitchAt.x, kSwitchAt.y);
  EXPECT_EQ(st->help_line, kFullViewHelp);
  ed.click(kSwitchAt.x, kSwitchAt.y);
  EXPECT_FALSE(st->quick_view);
  // FULL VIEW on the page closes it too.
  st->quick_view = true;
  ed.frames(1);
  ed.click(kFullViewAt.x, kFullViewAt.y);
  EXPECT_FALSE(st->quick_view);
}

TEST_F(QuickView, BuildHookKeepsTheSceneItLeavesAndStoresTheHookSixFramesLater) {
  struct Case {
    int scene;
    std::string_view keeper;
  };
  // A one-value list can't be mistaken for a full capture of the current sound, so any slot that
  // was written stands out.
  const presets::ValueList sentinel{{"out", 0.25f}};
  // Starting from HOOK (1) also names VERSE in the notice, although in that case no slot is
  // written at the time of the build.
  for (const Case& c : std::vector<Case>{{0, "VERSE"}, {2, "BRIDGE"}, {1, "VERSE"}, {3, "AD-LIB"}}) {
    SCOPED_TRACE(c.keeper);
    // A fresh instance per case keeps the history, the switch marker and the countdown of one case
    // out of the next.
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    write_slots(presets::SceneSlots(4, sentinel));
    set_plain("scene", c.scene);
    // Both values differ from what the hook sets, 35 and 40, so the later checks prove a write and
    // the captured sound differs from the hook.
    set_plain("dbl", 10);
    set_plain("arpmix", 70);
    // This is taken after the set-up and before the build, as it is exactly what the slot of the
    // scene being left has to hold.
    const presets::ValueList before = current_scene_values(*st);
    const std::size_t steps_before = steps();

    // The marker must be in place before "scene" moves, or the audio side would recall the old
    // HOOK slot over the new sound.
    std::optional<std::uint32_t> marker_at_switch;
    ctclap::Param& scene = inst->param("scene");
    // The callback notes the marker the first time it finds "scene" at 1. Reading the marker after
    // build_hook returns would not show which of the two was written first.
    ctclap::ParamSetter setter(inst->table, inst->queue, [&] {
      if (!marker_at_switch && scene.plain() == 1.0 && c.scene != 1) marker_at_switch = st->shared->scene_switch.load();
    });
    build_hook(setter, *st);

    EXPECT_EQ(steps(), steps_before + 1);
    EXPECT_EQ(plain("scene"), 1.0);
    if (c.scene != 1) {
      // An empty optional is not equal to 2, so this also fails if the callback never saw the
      // scene change.
      EXPECT_EQ(marker_at_switch, 2u);
    } else {
      EXPECT_EQ(st->shared->scene_switch.load(), 0u) << "no marker when the scene does not move";
    }
    // Calling back() on an empty list is undefined, so the test stops here if no notice was
    // posted.
    ASSERT_FALSE(st->notices.empty());
    EXPECT_NE(st->notices.back().find(fmt::format("; {} keeps the sound", c.keeper)), std::string::npos);
    for (const auto& [id, want] : std::vector<std::pair<std::string_view, double>>{{"dbl", 35},
                                                                                   {"vpan_1", -80},
                                                                                   {"vdel_2", 19},
                                                                                   {"hint_2", 4},
                                                                                   {"hlev_1", -10},
                                                                                   {"octdn", 25},
                                                                                   {"athrowlv", 60},
                                                                                   {"athrow", 1},
                                                                                   {"dly_on", 1},
                                                                                   {"arp_on", 1},
                                                                                   {"arpmix", 40},
                                                                                   {"arpbars", 2}}) {
      EXPECT_NEAR(plain(id), want, 1e-3) << id;
    }
    presets::SceneSlots s = slots();
    ASSERT_EQ(s.size(), 4u);
    // From scene 2, slot 2 holds the old sound while 0, 1 and 3 keep the sentinel. From scene 1
    // all four keep it, since the hook is built over the scene it will be stored in.
    for (std::size_t k = 0; k < 4; ++k) {
      ASSERT_TRUE(s[k]);
      EXPECT_EQ(*s[k], static_cast<int>(k) == c.scene && c.scene != 1 ? before : sentinel) << k;
    }

    // Each direct call stands for one frame and returns the frames left: 5, 4, 3, 2, 1, then 0 on
    // the sixth, the call that stores the slot.
    for (int left = 5; left > 0; --left) EXPECT_EQ(commit_hook_scene(*st), left);
    EXPECT_EQ(*slots()[1], sentinel) << "the HOOK slot waits for the sixth frame";
    EXPECT_EQ(commit_hook_scene(*st), 0);
    // The HOOK slot must match the parameters as they stand at the end of the countdown, with the
    // whole build applied.
    const presets::ValueList hooked = current_scene_values(*st);
    s = slots();
    EXPECT_EQ(*s[1], hooked);
    EXPECT_NE(hooked, before);
    EXPECT_EQ(commit_hook_scene(*st), 0) << "nothing more to do";
  }
}

// This goes through real clicks and frames, where the case above calls the functions directly, and
// starts from an empty slot list that the build has to grow to four.
TEST_F(QuickView, BuildHookOnEmptyScenesFillsTwoOfFourAndNeverStoresTheSceneKeys) {
  write_slots({});
  set_plain("scene", 0);
  set_plain("scn_on", 1);
  st->quick_view = true;
  auto ed = canvas();
  ed.frames(1);
  ed.move(action(2).x, action(2).y);
  EXPECT_EQ(st->help_line, kBuildHookHelp);
  ed.click(action(2).x, action(2).y);
  EXPECT_EQ(page_state<QuickViewState>(*st).hook_countdown, kHookCountdown - 1) << "the click's frame counts";
  // A second click during the countdown starts it over.
  ed.frames(2);
  // The countdown goes from 5 to 3 over the two frames, then back to 5 with this click. Five more
  // frames bring it to 0, so the slot is stored just before the list is read.
  ed.click(action(2).x, action(2).y);
  EXPECT_EQ(page_state<QuickViewState>(*st).hook_countdown, kHookCountdown - 1);
  ed.frames(5);
  const presets::SceneSlots s = slots();
  ASSERT_EQ(s.size(), 4u);
  // Slot 0 is the scene that was left and slot 1 the hook. The other two stay empty instead of
  // receiving a copy.
  EXPECT_TRUE(s[0] && s[1]);
  EXPECT_FALSE(s[2] || s[3]);
  for (const auto& slot : s) {
    // A stored list holding "scene" or "scn_on" would move the scene controls themselves when
    // recalled.
    if (!slot) continue;
    for (const presets::ParamValue& v : *slot) EXPECT_FALSE(v.id == "scene" || v.id == "scn_on") << v.id;
  }
}

TEST_F(QuickView, MissingParametersAndAMissingArpStyleAreSkipped) {
  // Neither 5 nor 0 is what the hook writes (25 and 1), so a write that got past the shortened
  // list would show.
  set_plain("octdn", 5);
  set_plain("athrow", 0);
  drop_params({"octdn", "athrow", "vpan_1", "qk3", "midifb"});
  const std::size_t chat_before = st->assistant_chat.size();
  // The null pointer stands for an arp style that isn't there. The arp's own values, such as
  // arpmix 40, must be set all the same.
  build_hook(inst->setter, *st, nullptr);
  EXPECT_EQ(plain("octdn"), 5.0);
  EXPECT_EQ(plain("athrow"), 0.0);
  EXPECT_NEAR(plain("dbl"), 35.0, 1e-3);
  EXPECT_NEAR(plain("arpmix"), 40.0, 1e-3);
  EXPECT_EQ(plain("arp_on"), 1.0);
  EXPECT_EQ(st->assistant_chat.size(), chat_before) << "no arp style was applied";
  const presets::SceneSlots s = slots();
  ASSERT_TRUE(s[0]);
  // The capture follows the editor's list, so an id dropped from it must not turn up in a stored
  // scene.
  for (const presets::ParamValue& v : *s[0]) EXPECT_NE(v.id, "octdn");

  // AUTO THROW without its parameter does nothing; the page draws what it has.
  st->quick_view = true;
  auto ed = canvas();
  ed.frames(1);
  const std::size_t before = steps();
  // The click lands where the button would be, and must not leave an empty undo step behind.
  ed.click(action(0).x, action(0).y);
  EXPECT_EQ(steps(), before);
  EXPECT_FALSE(ed.shows("AUTO THROW"));
  EXPECT_FALSE(ed.shows("reverb + echo"));
  EXPECT_FALSE(ed.shows("MIDI FEEDBACK"));
  EXPECT_TRUE(ed.shows("TUNE"));
  EXPECT_TRUE(ed.shows("arp level"));
  EXPECT_TRUE(ed.shows("INSTANT LAYOUT: ON"));
}

TEST_F(QuickView, AnIdleHookDutyAllocatesNothing) {
  // A running countdown would end in a capture, which allocates, so the test only means something
  // from an idle state.
  ASSERT_EQ(page_state<QuickViewState>(*st).hook_countdown, 0);
  // Counting starts here, which leaves the allocations of opening the editor out.
  const ct_test::AllocationWindow window;
  EXPECT_EQ(commit_hook_scene(*st), 0);
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::editor
