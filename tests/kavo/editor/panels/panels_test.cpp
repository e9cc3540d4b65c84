// The panels around every page headless on the real parameter set: the meters' readout click,
// the MIC button, the monitor buttons, the loudness meter, the settings body and the scene
// bar, clicked where a user clicks.
#include "kavo/editor/panels/panels.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "kavo/editor/help_source.h"
#include "kavo/editor/panels/panel_state.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_context.h"
#include "kavo/library/user_settings.h"
#include "kavo/presets/key_vocab.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using Events = std::vector<kavo_test::EditorInstance::Event>;

// The tests click at offsets from these rects, so a moved panel takes its click points with it,
// while a changed layout inside a panel breaks the offsets. INPUT is 118 points wide and OUTPUT
// 182.
constexpr StoredRect kInput{14, 86, 132, 920};
constexpr StoredRect kOutput{1044, 86, 1226, 920};
constexpr StoredRect kSceneBar{150, 250, 1000, 278};
constexpr float kSettingsX = 200, kSettingsY = 400;

// Fixture that gives each test its own instance and editor state, with the panels drawn on a
// headless canvas. A test sets parameters or published values, clicks at computed points, then
// reads the state, the drawn texts and the parameter events.
class Panels : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    // The theme index lives outside the fixture, so it is set back here; otherwise a theme chosen
    // by an earlier test in the same process would carry over.
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override { UserFolder::TearDown(); }

  // Each frame draws the two side panels, the scene bar and the settings body.
  ctui::Headless canvas() {
    // The callbacks capture the fixture, so the canvas must not outlive it. The tests keep it as a
    // local, which is destroyed before the fixture's members.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          // The two panels and the scene bar take a PageCall with their rect, while the settings
          // body takes only its top left corner.
          const auto call = [&](const StoredRect& r) { return PageCall{frame, inst->setter, *st, r}; };
          input_panel(call(kInput));
          output_panel(call(kOutput));
          scenes_page(call(kSceneBar));
          settings_popup(inst->setter, *st, kSettingsX, kSettingsY);
        },
        kavo_test::PageCanvas{.let_go_holds = true, .before = [this] { now = ImGui::GetTime(); }});
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  void set_plain(std::string_view id, double v) { param(id).set_plain(v); }
  // Reading the events also empties the instance's list, so this drops the events of other ids as
  // well. Call it once per click; a second call for another id would find nothing.
  Events events_of(std::string_view id) {
    Events out;
    for (auto& e : inst->events())
      if (e.id == id) out.push_back(e);
    return out;
  }
  // A click must arrive as Begin, Value, End and nothing more. The size check returns from this
  // helper before the indexing, so a short list fails without being read past its end, and the
  // calling test goes on.
  static void expect_one_gesture(const Events& ev, double value) {
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, EventType::Begin);
    EXPECT_EQ(ev[1].type, EventType::Value);
    EXPECT_EQ(ev[1].host_value, value);
    EXPECT_EQ(ev[2].type, EventType::End);
  }
  static ImVec2 centre(const StoredRect& r) { return ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f); }
  static ImVec2 settings_at(float x, float y) { return ImVec2(kSettingsX + x, kSettingsY + y); }
  // Counts the undo snapshots. Tests compare it before and after a click to tell whether the click
  // added a step.
  std::size_t steps() const { return st->history.snapshots.size(); }

  // Members are destroyed in reverse order, so the test lets go of its share of the state before
  // the instance goes.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  double now = 0.0;  // the toolkit's time of the last frame
};

TEST_F(Panels, SilenceShowsTheEmptyMetersAndDefaults) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"INPUT", "OUTPUT", "AUTO GAIN", "MIC MODELER", "-inf", "--", "MONITOR", "STEREO", "LIMITER",
                           "TP", "0.0", "CLIP", "Verse", "AUTO OFF", "TEMPLATES", "HISTORY", "-60", "-3"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
}

// Fills only some of the published values, with NaN among them. A NaN peak must read as 0 and a
// NaN loudness as kSilentLufs, so neither reaches the drawing as a non-number.
TEST_F(Panels, PublishedMetersReachThePanelsAndNonNumbersReadAsSilence) {
  core::DisplayValues& d = st->shared->published.display;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  d.in_peak_l = 0.5f;
  d.in_peak_r = 0.25f;
  d.out_peak_l = nan;
  d.out_peak_r = 0.125f;
  d.limiter_gr = 3.0f;
  d.lufs_momentary = -14.0f;
  d.lufs_short = nan;
  d.held_peak = 0.75f;
  st->shared->published.latency_ms = 10.0f;
  st->shared->analysis->sample_rate = 48000.0f;
  const PanelLevels v = read_panel_levels(st->shared.get());
  EXPECT_EQ(v.input, (std::array<float, 2>{0.5f, 0.25f}));
  EXPECT_EQ(v.output, (std::array<float, 2>{0.0f, 0.125f}));
  EXPECT_EQ(v.gain_reduction_db, 3.0f);
  EXPECT_EQ(v.lufs[0], -14.0f);
  EXPECT_EQ(v.lufs[1], kSilentLufs);
  EXPECT_EQ(v.lufs[2], kSilentLufs) << "nothing reported yet";
  // 10 ms at 48000 samples per second is 10 / 1000 * 48000 = 480 samples, so the sample rate has
  // to be set in the analysis for this to hold.
  EXPECT_FLOAT_EQ(v.latency_samples, 480.0f);
  EXPECT_EQ(v.peak_hold, 0.75f);
  EXPECT_EQ(v.level, 0.5f) << "the louder input channel";
  // A null shared state is accepted and gives a zero peak hold.
  EXPECT_EQ(read_panel_levels(nullptr).peak_hold, 0.0f);
}

TEST_F(Panels, AutoGainStartsFromAClearedPeakHold) {
  auto ed = canvas();
  ed.frames(1);
  st->shared->published.display.held_peak = 0.9f;
  // With INPUT at 14, 86 this spans 24 to 122 across and 220 to 244 down, so the click lands at
  // 73, 232.
  const StoredRect button{kInput.min_x + 10, kInput.min_y + 134, kInput.max_x - 10, kInput.min_y + 158};
  ed.click(centre(button).x, centre(button).y);
  EXPECT_EQ(st->shared->published.display.held_peak.load(), 0.0f);
  // A set end time shows that the click also started the listening, besides clearing the peak that
  // an earlier, louder passage could have left.
  EXPECT_GT(page_state<PanelsState>(*st).listen.auto_gain_end, 0.0);
}

TEST_F(Panels, ReadoutClickClearsOnlyItsOwnMeter) {
  auto ed = canvas();
  ed.frames(1);
  // Both meters get distinct held values stamped with the last frame's time. OUTPUT's 0.4 has to
  // survive the same frames, which shows that INPUT's zero comes from the click and not from the
  // hold running out.
  page_state<PanelsState>(*st).peak_holds[0] = PeakHold{{0.5f, 0.7f}, {now, now}};
  page_state<PanelsState>(*st).peak_holds[1] = PeakHold{{0.4f, 0.3f}, {now, now}};
  // The readout under the INPUT meter, 48 to 122 across and 534 to 551 down; the click lands at
  // 85, 542.5.
  const StoredRect box{kInput.min_x + 34, kInput.min_y + 448, kInput.max_x - 10, kInput.min_y + 465};
  ed.click(centre(box).x, centre(box).y);
  EXPECT_EQ(page_state<PanelsState>(*st).peak_holds[0].held[0], 0.0f);
  EXPECT_EQ(page_state<PanelsState>(*st).peak_holds[0].held[1], 0.0f);
  EXPECT_FLOAT_EQ(page_state<PanelsState>(*st).peak_holds[1].held[0], 0.4f);
  ed.move(centre(box).x, centre(box).y);
  EXPECT_EQ(st->help_line, "Peak level in dBFS (red = clipping) \u00b7 click to reset");
}

TEST_F(Panels, MicButtonTogglesThePageAndWritesNothing) {
  auto ed = canvas();
  ed.frames(1);
  // Throws away whatever opening and the first frame queued, so that the check at the end sees
  // only what the clicks sent.
  inst->events();
  const ImVec2 mic = centre({kInput.min_x + 10, kInput.min_y + 162, kInput.max_x - 10, kInput.min_y + 184});
  ed.click(mic.x, mic.y);
  EXPECT_TRUE(st->mic_modeler_open);
  ed.click(mic.x, mic.y);
  EXPECT_FALSE(st->mic_modeler_open);
  EXPECT_TRUE(inst->events().empty());
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix and leaves the rest of the line free to change.
  EXPECT_EQ(st->help_line.rfind("MIC MODELER: search", 0), 0u);
}

// A click on the lit button still has to send a full gesture, so the first click repeats the value
// 0 and the second changes it to 1. The rows are 30 points apart.
TEST_F(Panels, MonitorButtonsSendOneGestureEvenWhenSelected) {
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  // STEREO, the selected one, in the middle of row 1.
  ed.click(centre(kOutput).x, kOutput.min_y + 421);
  expect_one_gesture(events_of("omode"), 0.0);
  // MONO below it.
  ed.click(centre(kOutput).x, kOutput.min_y + 451);
  expect_one_gesture(events_of("omode"), 1.0);
  EXPECT_EQ(static_cast<int>(param("omode").plain()), 1);
  EXPECT_EQ(st->help_line, "Monitor MONO: both channels summed to mono (check mono compatibility)");
}

TEST_F(Panels, EachGainKnobExplainsItsOwnParameter) {
  // Both panels label their gain knob "Gain"; the card must be the one of the knob's parameter.
  // INPUT's knob is 82 wide from 28 below the top; OUTPUT's is the first of three columns.
  struct Case {
    const char* id;
    ImVec2 at;
  };
  // The panel is 182 wide; less 16 of margins that leaves 166, or about 55.3 for each of three
  // columns. The first knob's centre is then near x = 1044 + 8 + 27.7 = 1079.7.
  const float output_column = (kOutput.max_x - kOutput.min_x - 16.0f) / 3.0f;
  auto ed = canvas();
  ed.frames(1);
  std::vector<std::string> bodies;
  for (const Case& k : {Case{"in", ImVec2(centre(kInput).x, kInput.min_y + 70.0f)},
                        Case{"out", ImVec2(kOutput.min_x + 8.0f + output_column * 0.5f, kOutput.min_y + 60.0f)}}) {
    SCOPED_TRACE(k.id);
    // Without this the card left by the first knob could pass for the card of the second.
    st->help_card.reset();
    ed.move(k.at.x, k.at.y);
    ed.frames(1);
    ASSERT_TRUE(st->help_card);
    EXPECT_EQ(st->help_card->title, "Gain");
    // The text is looked up by the parameter's own name, not by the label on the knob, since the
    // label is the same for both.
    const auto own = help_text(param(k.id).name());
    ASSERT_TRUE(own) << param(k.id).name();
    EXPECT_EQ(st->help_card->body, *own);
    EXPECT_NE(st->help_line.find(*own), std::string::npos) << st->help_line;
    bodies.push_back(st->help_card->body);
  }
  // Guards the test itself: if both parameters had the same text, the checks above could not tell
  // a mixed-up card from the right one.
  EXPECT_NE(bodies[0], bodies[1]);
}

TEST_F(Panels, LoudnessClickAsksForAReset) {
  auto ed = canvas();
  ed.frames(1);
  // The click is judged by the request it leaves in the shared analysis, not by a change in the
  // shown loudness.
  ed.click(centre(kOutput).x, kOutput.min_y + 343);
  EXPECT_TRUE(analysis::take_loudness_reset(*st->shared->analysis));
}

TEST_F(Panels, SettingsButtonsWriteParametersAndTheSettingsFile) {
  // Makes Live the lit choice before the first frame, so the first click below is a repeat.
  set_plain("latmode", 1);
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  const std::size_t before = steps();
  // Live, already lit, sends its value again.
  ed.click(settings_at(147, 34).x, settings_at(147, 34).y);
  expect_one_gesture(events_of("latmode"), 1.0);
  EXPECT_EQ(st->help_line, "Live: ~23 ms \u00b7 for tracking, voices down to ~G2");
  ed.click(settings_at(700, 34).x, settings_at(700, 34).y);
  EXPECT_TRUE(st->eco);
  // The eco choice has to reach both the running state and the stored settings; checking one alone
  // would miss a button that forgets the other.
  EXPECT_EQ(library::ui_setting("ui_eco"), nlohmann::json(true));
  ed.click(settings_at(726, 100).x, settings_at(726, 100).y);
  EXPECT_FLOAT_EQ(st->font_scale, 1.1f);
  // Compared as text because the digits matter: a float 1.1 widened to double would be written as
  // 1.100000023841858. The stored number has to be the short decimal.
  EXPECT_EQ(library::ui_setting("font_scale")->dump(), "1.1");
  EXPECT_EQ(st->help_line.rfind("Text size 110%", 0), 0u);
  ed.click(settings_at(135, 100).x, settings_at(135, 100).y);
  // The expected value is taken from the parameter after the click, so this checks that exactly
  // one gesture was sent and that it agrees with the parameter, without fixing which choice the
  // button stands for.
  expect_one_gesture(events_of("os"), param("os").plain_to_host(param("os").plain()));
  // None of the clicks above may add an undo step, neither the ones that write parameters nor the
  // ones that write settings.
  EXPECT_EQ(steps(), before);
}

// Draws the meter for several frames and sums the heap allocations made inside the call. Only the
// meter is measured; the surrounding window and the text fitting set-up stay outside the count.
TEST_F(Panels, PeakMeterAllocatesNothing) {
  std::size_t allocations = 0;
  int frame = 0;
  ctui::Headless ed(
      [&](ctui::Frame&) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 400));
        ImGui::Begin("meter", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        begin_fit_frame(st->text_fit, 1.0f);
        {
          // Text fitting and the help registry are handed to the widgets for the life of this
          // object, so the meter call has to stay inside its block.
          const WidgetScope scope(&st->text_fit, &st->help_registry);
          // Changing levels, a clipping one among them, so every text and colour is exercised.
          const float level = (frame % 3 == 0) ? 1.0f : 0.25f / static_cast<float>(frame + 1);
          // Frames 0 to 2 are left uncounted, since first use may still fill caches and buffers.
          // They already show a clipping level and two lower ones: 1.0, 0.125 and about 0.083.
          if (frame >= 3) {
            const ct_test::AllocationWindow window;
            peak_meter(*st, {20, 40, 120, 300}, 0, level, level * 0.5f);
            allocations += window.count();
          } else {
            peak_meter(*st, {20, 40, 120, 300}, 0, level, level * 0.5f);
          }
        }
        ImGui::End();
        ++frame;
      },
      {400, 400});
  // Rests the pointer just above the meter's rect, within its width, before the counted frames
  // run.
  ed.move(70, 30);
  ed.frames(12);
  EXPECT_EQ(allocations, 0u);
}

// ---- scene bar ----

class SceneBar : public Panels {
 protected:
  // Centre of scene button k, counted from 0. The buttons are 70 apart, so k = 0 gives x = 150 +
  // 62 + 33 = 245 and k = 3 gives 455.
  ImVec2 scene_button(std::size_t k) const {
    return ImVec2(kSceneBar.min_x + 62 + 70 * static_cast<float>(k) + 33, centre(kSceneBar).y);
  }
  // A field that can't be read comes back as an empty list, so tests check the size before they
  // index.
  presets::SceneSlots slots() const {
    return st->read_field<presets::SceneSlots>("scenes").value_or(presets::SceneSlots{});
  }
  // Takes every normalized value but the scene's own, in the order of param_list, so that two
  // calls can be compared element by element.
  std::vector<float> values_but_scene() const {
    std::vector<float> v;
    for (const auto& [id, p] : st->param_list)
      if (id != "scene") v.push_back(static_cast<float>(p->normalized()));
    return v;
  }
};

TEST_F(SceneBar, SwitchingToANewSceneStoresBothAndChangesOnlyTheScene) {
  // Starts from a list of only two empty slots, so the switch also has to bring it up to the four
  // checked below.
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("scenes", [](presets::SceneSlots& s) { s.assign(2, std::nullopt); }));
  set_plain("out", -3.0);
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  const std::vector<float> before = values_but_scene();
  const std::size_t steps_before = steps();
  ed.click(scene_button(1).x, scene_button(1).y);
  EXPECT_EQ(static_cast<int>(param("scene").plain()), 1);
  // The switch request holds the scene's index plus one: scene 1 gives 2, and scene 0 gives 1 in
  // the Trap Pack test.
  EXPECT_EQ(st->shared->scene_switch.load(), 2u);
  EXPECT_EQ(steps(), steps_before + 1);
  const presets::SceneSlots s = slots();
  ASSERT_EQ(s.size(), 4u);
  ASSERT_TRUE(s[0] && s[1]);
  // The slot of scene 1 was empty, so it starts as a copy of the values stored for the scene being
  // left.
  EXPECT_EQ(*s[0], *s[1]);
  EXPECT_FALSE(s[2] || s[3]);
  EXPECT_EQ(values_but_scene(), before);
  for (const auto& e : inst->events()) EXPECT_EQ(e.id, "scene");
  // The active scene does nothing.
  ed.click(scene_button(1).x, scene_button(1).y);
  // The loop above emptied the event list, so anything found here would come from the second
  // click.
  EXPECT_TRUE(inst->events().empty());
}

TEST_F(SceneBar, GlideHandsTheTargetOverAndSetsNothingElse) {
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& s) {
    s.assign(4, std::nullopt);
    // The stored target is a normalized value. It has to turn up unchanged in the glide list,
    // while no event for "out" is sent.
    s[2] = presets::ValueList{{"out", 0.25f}};
  }));
  set_plain("sglide", 5.0);
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  ed.click(scene_button(2).x, scene_button(2).y);
  for (const auto& e : inst->events()) EXPECT_EQ(e.id, "scene");
  // The glide list is read under its mutex. The lock is taken only after the click, so it can't be
  // held while the bar hands the list over.
  const std::lock_guard lock(st->shared->scenes.glide_mutex);
  ASSERT_TRUE(st->shared->scenes.glide_list);
  EXPECT_EQ(*st->shared->scenes.glide_list, (presets::ValueList{{"out", 0.25f}}));
}

TEST_F(SceneBar, WithoutGlideTheStoredSceneIsApplied) {
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& s) {
    s.assign(4, std::nullopt);
    s[3] = presets::ValueList{{"out", 0.25f}, {"scn_on", 1.0f}};
  }));
  auto ed = canvas();
  ed.frames(1);
  ed.click(scene_button(3).x, scene_button(3).y);
  EXPECT_FLOAT_EQ(static_cast<float>(param("out").normalized()), 0.25f);
  // The stored scene carries the auto switch as on, yet applying it must leave the switch off; a
  // scene can't turn on automatic switching by itself.
  EXPECT_LT(param("scn_on").plain(), 0.5);
}

// With the morph pad on, scene 1 is a corner of the pad: the click sets x to 1 and y to 0 through
// each parameter's own range. Unlike the plain switch, it must leave the undo history as it was.
TEST_F(SceneBar, MorphPadMovesToTheCornerWithoutAnUndoStep) {
  set_plain("mphon", 1);
  auto ed = canvas();
  ed.frames(1);
  const std::size_t before = steps();
  ed.click(scene_button(1).x, scene_button(1).y);
  EXPECT_EQ(st->shared->scene_switch.load(), 2u);
  EXPECT_EQ(param("mphx").normalized(), plain_to_normalized(param("mphx"), 1.0));
  EXPECT_EQ(param("mphy").normalized(), plain_to_normalized(param("mphy"), 0.0));
  EXPECT_EQ(static_cast<int>(param("scene").plain()), 1);
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(slots().size(), 4u) << "the bar itself does not write the scenes";
}

TEST_F(SceneBar, ChainAndAutoSwitchWithTheirLines) {
  auto ed = canvas();
  ed.frames(1);
  ed.click(kSceneBar.min_x + 437, centre(kSceneBar).y);
  EXPECT_GE(param("scnchain").plain(), 0.5);
  EXPECT_EQ(st->assistant_chat.back().text, kChainOnLine);
  ed.click(kSceneBar.min_x + 437, centre(kSceneBar).y);
  EXPECT_EQ(st->assistant_chat.back().text, kChainOffLine);
  ed.click(kSceneBar.min_x + 377, centre(kSceneBar).y);
  EXPECT_GE(param("scn_on").plain(), 0.5);
  // The label has to be drawn again after the click before its new text can be looked for.
  ed.frames(1);
  EXPECT_TRUE(ed.shows("AUTO ON"));
}

// Each later click also checks that the page opened before it has closed, so the order of the
// clicks matters.
TEST_F(SceneBar, PageButtonsOpenTheirPages) {
  auto ed = canvas();
  ed.frames(1);
  ed.click(kSceneBar.max_x - 141, centre(kSceneBar).y);
  EXPECT_TRUE(st->mixer_open);
  ed.click(kSceneBar.max_x - 49, centre(kSceneBar).y);
  EXPECT_TRUE(st->history_open);
  EXPECT_FALSE(st->mixer_open);
  ed.click(kSceneBar.min_x + 581, centre(kSceneBar).y);
  EXPECT_TRUE(st->perform_open);
  EXPECT_FALSE(st->history_open);
}

TEST_F(SceneBar, TrapPackFillsFourScenesKeepingLockedSections) {
  // The pack writes whole scenes, so the lock on OUTPUT has to hold "out" at its value from before
  // the click.
  ASSERT_TRUE(st->edit_field<std::vector<std::string>>("locks", [](auto& l) { l = {"OUTPUT"}; }));
  set_plain("out", -5.0);
  // Starts on scene 2 so that ending on scene 0 is a visible change and not the default.
  set_plain("scene", 2);
  const double out_before = param("out").normalized();
  auto ed = canvas();
  ed.frames(1);
  ed.click(kSceneBar.min_x + 504, centre(kSceneBar).y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Trap Pack"));
  // Trap Pack is pack 20: column 1, row 9 of the list under TEMPLATES.
  const float lx = kSceneBar.min_x + 466, ly = kSceneBar.max_y - 3 + 4;
  // Column 1 starts 254 to the right and rows are 34 apart, so the click lands at x = 616 + 6 +
  // 254 + 124 = 1000 and y = 279 + 6 + 306 + 15 = 606.
  ed.click(lx + 6 + 254 + 124, ly + 6 + 34 * 9 + 15);
  const presets::SceneSlots s = slots();
  ASSERT_EQ(s.size(), 4u);
  for (const auto& slot : s) ASSERT_TRUE(slot);
  EXPECT_EQ(static_cast<int>(param("scene").plain()), 0);
  EXPECT_EQ(st->shared->scene_switch.load(), 1u);
  EXPECT_EQ(param("out").normalized(), out_before);
  EXPECT_EQ(st->assistant_chat.back().text, "Loaded the Trap Pack: Verse, Hook, Bridge and Ad-Lib scenes are ready.");
  ed.frames(1);
  EXPECT_FALSE(ed.shows("Afro / Latin Pack")) << "the list closes";
}

TEST_F(SceneBar, MissingTemplatePresetGivesDefaultsAndKeepsNonPresetKeys) {
  // The test rests on "gate" being stored in presets and "in" not. If that ever changes, these
  // checks stop it here instead of leaving a puzzling mismatch below.
  ASSERT_FALSE(presets::is_non_preset_key("gate"));
  ASSERT_TRUE(presets::is_non_preset_key("in"));
  set_plain("gate", -20.0);
  set_plain("in", 6.0);
  const presets::ValueList current = current_scene_values(*st);
  // A null preset stands for a template whose preset was not found. Preset keys then fall back to
  // defaults, and the others keep the current value.
  const presets::ValueList v = scene_template_values(*st, current, nullptr);
  ASSERT_EQ(v.size(), current.size());
  int seen = 0;
  for (const presets::ParamValue& pv : v) {
    if (pv.id == "gate") {
      EXPECT_FLOAT_EQ(pv.value, static_cast<float>(default_normalized(param("gate"))));
      ++seen;
    } else if (pv.id == "in") {
      EXPECT_FLOAT_EQ(pv.value, static_cast<float>(param("in").normalized()));
      ++seen;
    }
  }
  // Both ids must have been met; otherwise the loop could pass without having compared anything.
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace kavo::editor
