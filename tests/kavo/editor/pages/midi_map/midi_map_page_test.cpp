// MIDI MAP mode, its browser, the button learn popup and the TRACKING button in the headless
// editor, drawn in the frame's order over a real plug-in core that MIDI reaches through
// `process`.
#include "kavo/editor/pages/midi_map/midi_map_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/midi_actions.h"
#include "kavo/editor/pages/midi_map/midi_map_rules.h"
#include "kavo/editor/pages/midi_map/midi_map_state.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/pages/midi_map/midi_map_fixture.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using Type = ctclap::QueuedParamEvent::Type;

constexpr float kWidth = 1240.0f, kHeight = 954.0f;
// The clicks in the tests are bare coordinates that fall inside these rectangles: 340, 110 is
// SAVE, 400, 110 is the edge of MIDI MAP and 300, 44 is TRACKING.
constexpr StoredRect kSave{300, 100, 380, 124};
constexpr StoredRect kMidiMap{400, 100, 480, 124};
constexpr StoredRect kTracking{238, 29, 362, 59};
// The browser with up to one link: 560 x 76 above the bottom; its first row and cells.
constexpr float kRowY = 898.0f, kMinX = 675.0f, kKindX = 827.0f;
// These coordinates hold only while the browser has its smallest height, which it keeps for no
// link or one. A second link would make it taller and move the row and the takeover button.
constexpr float kTakeoverX = 798.0f, kTakeoverY = 859.0f;

// Runs a small editor frame with one knob and three buttons over the real core. Tests send MIDI or
// click, let frames pass, and then read the live table, the stored fields and the events that the
// setter queued.
class MidiMapPage : public kavo_test::MidiMapFixture {
 protected:
  void SetUp() override {
    MidiMapFixture::SetUp();
    ed = std::make_unique<ctui::Headless>(
        [this](ctui::Frame& f) {
          EditorState& s = *st;
          ImGui::SetNextWindowPos(ImVec2(0, 0));
          ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
          ImGui::Begin(
              "canvas", nullptr,
              ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
          // The frame counter must move on each frame, as a menu records the frame it was opened
          // in. The hover line and the map targets are cleared because the controls drawn below
          // fill them again.
          ++s.frame_counter;
          s.help_line.clear();
          s.control_menu.map_targets.clear();
          begin_fit_frame(s.text_fit, 1.0f);
          {
            // The scope gives the widgets below their text fitting and the registry in which
            // buttons are recorded, so it has to last until the last of them is drawn.
            const WidgetScope scope(&s.text_fit, &s.help_registry);
            // Presses are polled before the buttons are drawn, so a button finds its press in the
            // same frame. Polled afterwards, the press would come too late for it.
            poll_midi_actions(s);
            const PageCall call{f, setter, s, {0.0f, 0.0f, kWidth, kHeight}};
            tracking_button(PageCall{f, setter, s, kTracking});
            // The knob is 110 wide from x 100, so its middle is at 155. The tests click it at 155,
            // 112.
            ImGui::SetCursorScreenPos(ImVec2(100, 100));
            knob(setter, s, *kavo_test::shared_params()->find("mix"), slot_colour(Slot::accent1), 110.0f);
            if (rect_button(kSave, "SAVE", false, slot_colour(Slot::accent1)).clicked) ++saves;
            rect_button(kMidiMap, "MIDI MAP", s.midi_map_mode, slot_colour(Slot::highlight));
            const ImVec2 p = ImGui::GetIO().MousePos;
            // This runs after the knob and the buttons, because it works on what they recorded
            // while they were drawn. The overlay that follows needs the finished list of targets.
            collect_midi_actions(s, PointerAt{p.x, p.y});
            sync_midi_map_page(call);
            midi_map_overlay(call);
            knob_context_menu(call);
            button_learn_popup(call);
          }
          ImGui::End();
        },
        ctui::EditorSize{static_cast<int>(kWidth), static_cast<int>(kHeight)});
    ed->frames(2);
  }
  void TearDown() override {
    // The headless editor goes first because its draw callback uses the editor state, which the
    // base class releases.
    ed.reset();
    MidiMapFixture::TearDown();
  }
  // Reading empties the whole queue, and events of other parameters are dropped on the way. A
  // second call therefore sees only what happened since the first.
  std::vector<Type> events_of(std::string_view id) {
    std::vector<Type> out;
    ctclap::QueuedParamEvent e;
    while (queue.pop(e))
      if (ptable.entry(e.index).id == id) out.push_back(e.type);
    return out;
  }
  void click_text(std::string_view text, int button = 0) {
    const auto t = ed->find(text);
    ASSERT_TRUE(t) << text;
    ed->click((t->min.x + t->max.x) * 0.5f, (t->min.y + t->max.y) * 0.5f, button);
  }
  // Writes the link straight into the slot of CC 74, without a learn. The counter is raised last
  // to tell the editor that the table changed, and the frames give it time to store the link.
  void link_mix(float lo = 0.0f, float hi = 1.0f) {
    table().target[74].store(index_of("mix"));
    table().min[74].store(lo);
    table().max[74].store(hi);
    table().change_counter.fetch_add(1);
    ed->frames(2);
  }

  // The setter is built from the table and the queue, so both are declared before it; members are
  // constructed in that order.
  ctclap::ParamTable ptable{kavo_test::shared_params()->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{ptable, queue, [] {}};
  std::unique_ptr<ctui::Headless> ed;
  int saves = 0;
};

TEST_F(MidiMapPage, ListeningWithoutMidiAndTheDefaultHover) {
  st->midi_map_mode = true;
  // The pointer rests on an empty spot, so that no control replaces the mode's own hover text.
  ed->move(700, 500);
  EXPECT_TRUE(ed->shows("LISTENING FOR YOUR CONTROLLER"));
  EXPECT_TRUE(ed->shows("MAPPING BROWSER (0)"));
  EXPECT_TRUE(ed->shows("No links yet"));
  EXPECT_TRUE(st->help_line.starts_with("MIDI MAP (0 links):"));
}

TEST_F(MidiMapPage, ClickArmsLearnMidiLinksItAndRightClickUnlinks) {
  st->midi_map_mode = true;
  ed->frames(1);
  ed->click(155, 112);
  // An armed learn is the parameter's index in the table, and -1 means that nothing is armed. The
  // next controller that moves takes the link.
  EXPECT_EQ(table().learn_target.load(), index_of("mix"));
  EXPECT_TRUE(events_of("mix").empty()) << "the knob under the outline stays untouched";
  ed->click(155, 112);
  EXPECT_EQ(table().learn_target.load(), -1) << "a second click cancels";
  ed->click(155, 112);

  cc(74, 100);
  ed->frames(2);
  EXPECT_EQ(field("midi-map"), R"([[74,"mix"]])");
  // An entry holds the controller, the lower end, the upper end and the kind. A new link spans the
  // full range from 0 to 1 with kind 0.
  EXPECT_EQ(field("midi-map-opts"), "[[74,0.0,1.0,0]]");
  EXPECT_TRUE(ed->shows("CONTROLLER CONNECTED · last: CC 74 = 100 · 1 link"));
  EXPECT_TRUE(ed->shows("CC74"));
  ed->move(700, 500);
  EXPECT_TRUE(st->help_line.starts_with("MIDI MAP (1 link):"));

  ed->click(155, 112, 1);
  // The slot is cleared in the live table at once, while the stored text follows with the next
  // frame's sync.
  EXPECT_EQ(table().target[74].load(), -1);
  EXPECT_EQ(notices().back(), "MIDI CC 74 unlinked from Mix.");
  ed->frames(1);
  EXPECT_EQ(field("midi-map"), "[]");
}

TEST_F(MidiMapPage, EscapeEndsTheModeAndAnArmedLearn) {
  st->midi_map_mode = true;
  ed->frames(1);
  ed->click(155, 112);
  ASSERT_EQ(table().learn_target.load(), index_of("mix"));
  // Leaving the mode must also disarm the learn. If it stayed armed, the next controller move
  // would link the knob with nothing on screen to show it.
  ed->key(ctui::Key::escape);
  EXPECT_FALSE(st->midi_map_mode);
  EXPECT_EQ(table().learn_target.load(), -1);
}

TEST_F(MidiMapPage, BrowserEditsTheLink) {
  st->midi_map_mode = true;
  link_mix(0.2f, 0.8f);
  EXPECT_TRUE(ed->shows("MAPPING BROWSER (1)"));
  EXPECT_TRUE(ed->shows("CC 74"));

  // A right-click on the row swaps the two ends, 0.2 to 0.8 becoming 0.8 to 0.2. The lower end may
  // lie above the upper one, which turns the control's direction round.
  ed->click(400, kRowY, 1);
  EXPECT_FLOAT_EQ(table().min[74].load(), 0.8f);
  EXPECT_FLOAT_EQ(table().max[74].load(), 0.2f);
  ed->frames(1);
  EXPECT_EQ(field("midi-map-opts"), "[[74,0.8,0.2,0]]");

  table().min[74].store(0.5f);
  ed->drag({kMinX, kRowY}, {kMinX + 10.0f, kRowY}, 10);
  // Each point of the drag is worth 0.004, so 10 points raise 0.5 to 0.54. The drag by 400 would
  // add 1.6 and is held at 1.0.
  EXPECT_NEAR(table().min[74].load(), 0.54f, 1e-4f);
  ed->frames(40);  // a press right after the last one would be a double-click
  ed->drag({kMinX, kRowY}, {kMinX + 400.0f, kRowY}, 10);
  EXPECT_FLOAT_EQ(table().min[74].load(), 1.0f);
  ed->frames(1);
  EXPECT_EQ(field("midi-map-opts"), "[[74,1.0,0.2,0]]");

  std::vector<int> kinds;
  for (int i = 0; i < 4; ++i) {
    ed->click(kKindX, kRowY);
    kinds.push_back(table().kind[74].load());
  }
  // Four clicks go through the kinds and come back to 0, so each one can be reached by clicking
  // alone.
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 0}));

  table().takeover.store(0);
  ed->click(kTakeoverX, kTakeoverY);
  EXPECT_EQ(field("midi-takeover"), "1");
}

TEST_F(MidiMapPage, DeleteRemovesTheSelectedLinkButNotWhileTyping) {
  st->midi_map_mode = true;
  link_mix(0.25f, 1.0f);
  // Delete works on the selected link, so the row is clicked first to select it.
  ed->click(400, kRowY);
  ASSERT_EQ(page_state<MidiMapState>(*st).selected_link, 74);

  ed->double_click(kMinX, kRowY);
  ASSERT_TRUE(st->value_entry);
  // While a value is being typed, Delete belongs to the text and must not remove the link
  // underneath.
  ed->key(ctui::Key::del);
  EXPECT_EQ(table().target[74].load(), index_of("mix"));
  ed->type("zzz");
  ed->key(ctui::Key::enter);
  EXPECT_FLOAT_EQ(table().min[74].load(), 0.25f) << "a text that names no value";

  // The entry was closed by Enter, so the same key now reaches the browser and removes the
  // selected link.
  ed->key(ctui::Key::del);
  EXPECT_EQ(table().target[74].load(), -1);
  EXPECT_EQ(notices().back(), "MIDI CC 74 unlinked.");
}

TEST_F(MidiMapPage, ButtonPopupLearnsANoteThatPressesTheButton) {
  ed->click(400, 110, 1);
  EXPECT_FALSE(page_state<MidiMapState>(*st).button_popup) << "MIDI MAP itself";

  ed->click(340, 110, 1);
  ASSERT_TRUE(page_state<MidiMapState>(*st).button_popup);
  EXPECT_TRUE(ed->shows("Modulate: not for this button"));
  click_text("MIDI Learn");
  EXPECT_FALSE(page_state<MidiMapState>(*st).button_popup);
  // Buttons use codes from kActionBase upwards, so one target number can hold either a parameter
  // index or a button.
  ASSERT_GE(table().learn_target.load(), core::kActionBase);

  note(60);
  ed->frames(2);
  // Notes use the slots after the 128 controllers, so note 60 is stored as 128 + 60 = 188.
  EXPECT_TRUE(field("midi-map").starts_with(R"([[188,"act:)"));
  EXPECT_EQ(notices().back(), "MIDI Note C4 now presses SAVE (button).");
  // The count is read after the learn, because the note that completes a learn can press the
  // button as well. Only the next note is measured.
  const int before = saves;
  note(60);
  ed->frames(1);
  EXPECT_EQ(saves, before + 1);

  ed->click(340, 110, 1);
  EXPECT_TRUE(ed->shows("Clear MIDI (Note C4)"));
  click_text("Clear MIDI (Note C4)");
  EXPECT_EQ(table().target[188].load(), -1);
}

TEST_F(MidiMapPage, RightClickInsideAKnobShowsOnlyItsMenu) {
  ed->click(155, 112, 1);
  // The knob's own menu takes the click, so its state has left 2, the value at which the button
  // popup is free to open.
  EXPECT_NE(st->control_menu.pending_menu.state, 2);
  EXPECT_FALSE(page_state<MidiMapState>(*st).button_popup);
}

TEST_F(MidiMapPage, TrackingTogglesByClickAndByMidi) {
  ctclap::Param& track = *kavo_test::shared_params()->find("track");
  ed->move(300, 44);
  EXPECT_TRUE(st->help_line.starts_with("Tracking mode: near-zero delay"));
  ed->click(300, 44);
  // One click is a full gesture with a begin, one value and an end. Reading the events here also
  // empties the queue for the check after the MIDI press.
  EXPECT_EQ(events_of("track"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_GE(track.normalized(), 0.5);

  ed->click(300, 44, 1);
  click_text("MIDI Learn");
  // The move that completes the learn presses the button too.
  cc(20, 100);
  ed->frames(1);
  EXPECT_EQ(events_of("track"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_LT(track.normalized(), 0.5);
  // The controller has to drop below the middle before it can press again. Going straight from 100
  // to 127 would not cross it, and the button would stay as it was.
  cc(20, 0);
  cc(20, 127);
  ed->frames(1);
  EXPECT_GE(track.normalized(), 0.5);
}

}  // namespace
}  // namespace kavo::editor
