// The knobs and the DRY / WET fader, headless on the real parameter set: pointer and keys at
// the places a user uses them, the setter's event queue and the undo history.
#include "kavo/editor/knobs.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kavo/core/snapshot.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using Type = ctclap::QueuedParamEvent::Type;

// Runs knobs one frame at a time in a bare window. A test puts its widget into body, which the
// frame callback draws; pointer input goes through ed, and results are read from the parameter,
// the event queue, the history and the help line.
class Knobs : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    // The user folder is set up before the editor instance opens, so the instance starts inside
    // the test's own folder.
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    ed = std::make_unique<ctui::Headless>(
        [this](ctui::Frame&) {
          // The window sits at the origin without decoration, so the coordinates in the tests are
          // screen positions.
          ImGui::SetNextWindowPos(ImVec2(0, 0));
          ImGui::SetNextWindowSize(ImVec2(800, 600));
          ImGui::Begin(
              "canvas", nullptr,
              ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
          ++st->frame_counter;
          // The help line and card are emptied before the widgets draw. What a test reads
          // afterwards was therefore written by the last frame, not left over from an earlier
          // hover.
          st->help_line.clear();
          st->hover_card = std::move(st->help_card);
          st->help_card.reset();
          begin_fit_frame(st->text_fit, 1.0f);
          {
            // The widgets must be drawn inside this scope, which gives them the text fitting and
            // help registry of this state.
            const WidgetScope scope(&st->text_fit, &st->help_registry);
            if (body) body();
          }
          ImGui::End();
        },
        ctui::EditorSize{800, 600});
  }
  void TearDown() override {
    // The window goes first, while the state its frame callback uses still exists.
    ed.reset();
    UserFolder::TearDown();
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  std::size_t steps() const { return st->history.snapshots.size(); }
  // This empties the whole queue and drops the events of other parameters. A second call, even for
  // another id, sees only what came afterwards.
  std::vector<Type> events_of(std::string_view id) {
    std::vector<Type> out;
    for (const auto& e : inst->events())
      if (e.id == id) out.push_back(e.type);
    return out;
  }
  std::int32_t slot(std::string_view id) { return sync_slot(*st, *settings::sync_slot_of(id)); }
  void sync(std::string_view id, std::int32_t m) { set_sync_mode(*st, *settings::sync_slot_of(id), m); }

  // A compact box of 110 points at (100, 100) for `a`, another at (100, 200) for `b`.
  void compact(std::string_view a, std::string_view b = {}) {
    // body runs in later frames, so it captures pointers to the parameters, which live in inst,
    // and not the id arguments, which may be gone by then.
    ctclap::Param* pa = &param(a);
    ctclap::Param* pb = b.empty() ? nullptr : &param(b);
    body = [this, pa, pb] {
      ImGui::SetCursorScreenPos(ImVec2(100, 100));
      knob(inst->setter, *st, *pa, slot_colour(Slot::accent1), 110.0f);
      if (pb != nullptr) {
        ImGui::SetCursorScreenPos(ImVec2(100, 200));
        knob(inst->setter, *st, *pb, slot_colour(Slot::accent1), 110.0f);
      }
    };
  }
  // A rotary knob at (400, 100), scale 1: body centre (441, 136), number (441, 194), switch (471, 104).
  void rotary(std::string_view id, std::string_view label = "TIME") {
    ctclap::Param* p = &param(id);
    // The label is copied into a string the callback owns, since the view passed in may not
    // outlive this call.
    const std::string text(label);
    body = [this, p, text] {
      ImGui::SetCursorScreenPos(ImVec2(400, 100));
      sync_knob(inst->setter, *st, *p, text, 1.0f, slot_colour(Slot::accent2));
    };
  }
  // The fader of `id` in (300, 300) - (530, 332): track 372..456 at y 316, number near 510.
  void fader(std::string_view id) {
    ctclap::Param* p = &param(id);
    body = [this, p] { section_dry_wet(inst->setter, *st, *p, {300, 300, 530, 332}); };
  }
  // A double-click after a pause longer than the toolkit's double-click time, so it does not
  // pair with an earlier click.
  void double_click(float x, float y) {
    ed->frames(30);
    ed->double_click(x, y);
  }
  // The pointer moves in a frame of its own before the button goes down, so the press meets a
  // widget that already knows it is hovered.
  void press(float x, float y) {
    ed->session().input().move(x, y);
    ed->frames(1);
    ed->session().input().button(0, true);
    ed->frames(1);
  }
  void move_to(float x, float y) {
    ed->session().input().move(x, y);
    ed->frames(1);
  }
  void release() {
    ed->session().input().button(0, false);
    ed->frames(1);
  }
  // Vertices of a colour inside a rectangle in the last frame.
  int colour_in(ImU32 col, const StoredRect& r) {
    // Only an exact colour match inside the rectangle counts, so a vertex drawn with a changed
    // alpha is not found. Tests use the count just as present or absent.
    int n = 0;
    const ImDrawData* d = ed->session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer)
        if (v.col == col && v.pos.x >= r.min_x && v.pos.x <= r.max_x && v.pos.y >= r.min_y && v.pos.y <= r.max_y) ++n;
    return n;
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::function<void()> body;
  // Declared last, so it is also destroyed first if it still exists: its callback refers to the
  // members above.
  std::unique_ptr<ctui::Headless> ed;
};

// ---- typing a value ------------------------------------------------------------------------

TEST_F(Knobs, DoubleClickTypesAValueAsOneGestureAndOneStep) {
  compact("hpf");
  ed->frames(1);
  // (155, 112) is the middle of the first compact box, which spans 100 to 210 across and 100 to
  // 124 down.
  double_click(155, 112);
  ASSERT_TRUE(st->value_entry);
  // The field starts with the text without its unit, so the user edits a plain number.
  EXPECT_EQ(st->value_entry->text, param("hpf").text(false));
  EXPECT_EQ(st->value_entry->text.find(" Hz"), std::string::npos);
  ed->frames(1);
  EXPECT_EQ(st->help_line, kValueEntryHint);
  // Events from opening the field are discarded, so the list below holds just the one gesture that
  // Enter makes.
  inst->events();
  // All of the text was selected: what is typed replaces it.
  ed->type("1k");
  ed->key(ctui::Key::enter);
  EXPECT_FALSE(st->value_entry);
  EXPECT_NEAR(param("hpf").plain(), 1000.0, 0.5);
  EXPECT_EQ(events_of("hpf"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Knobs, TextsThatNameNoValueAndEscapeChangeNothing) {
  compact("hpf");
  const double before = param("hpf").plain();
  // Enter on a text that names no value closes the field like a valid one, but without a gesture
  // or an undo step.
  for (const char* text : {"   ", "1..2", "loud"}) {
    SCOPED_TRACE(text);
    double_click(155, 112);
    ed->frames(1);
    ed->type(text);
    ed->key(ctui::Key::enter);
    EXPECT_FALSE(st->value_entry);
  }
  double_click(155, 112);
  ed->frames(1);
  ed->type("2k");
  // "2k" would be valid here, so the unchanged value shows that Escape discards the text. The
  // extra frame catches a value set late.
  ed->key(ctui::Key::escape);
  EXPECT_FALSE(st->value_entry);
  ed->frames(1);
  EXPECT_EQ(param("hpf").plain(), before);
  EXPECT_TRUE(events_of("hpf").empty());
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Knobs, AClickElsewhereClosesAndADoubleClickMovesTheField) {
  compact("hpf", "out");
  double_click(155, 112);
  ed->frames(2);
  ASSERT_TRUE(st->value_entry);
  // The field needs a frame or two to take the keyboard focus. Only then does a click on the empty
  // canvas count as leaving it.
  EXPECT_TRUE(st->value_entry->focus_given);
  ed->click(600, 500);
  EXPECT_FALSE(st->value_entry);

  double_click(155, 112);
  ed->frames(1);
  // The owner is noted before the second double-click, because there is one value entry for the
  // whole editor and it moves from box to box.
  const std::uint32_t first = st->value_entry->widget;
  double_click(155, 212);
  ASSERT_TRUE(st->value_entry);
  EXPECT_NE(st->value_entry->widget, first);
  EXPECT_EQ(st->value_entry->text, param("out").text(false));
  ed->frames(2);
  ed->type("-6");
  ed->key(ctui::Key::enter);
  EXPECT_NEAR(param("out").plain(), -6.0, 1e-4);
  // The entry left open on "hpf" was dropped when the field moved, so the single step belongs to
  // "out".
  EXPECT_EQ(steps(), 1u);
}

// ---- the compact box -----------------------------------------------------------------------

TEST_F(Knobs, CompactDragRaisesRightAndUpWithOneStep) {
  compact("out");
  struct Case {
    const char* what;
    ImVec2 to;
    bool shift;
    float change;
  };
  for (const Case& c : {Case{"right and up", {255, 12}, false, 0.8f}, Case{"fine", {255, 12}, true, 0.16f},
                        Case{"right and down", {255, 212}, false, 0.0f}}) {
    SCOPED_TRACE(c.what);
    // Starting at 0.1 leaves room for the full 0.8, so the clamp at 1 does not hide a wrong step
    // size.
    param("out").set_normalized(0.1);
    // Fresh history per case lets each one expect exactly one step, including the last, whose
    // movements cancel out and leave the value where it began.
    st->history = UndoHistory{};
    ed->hold(ctui::Mods{.shift = c.shift});
    inst->events();
    ed->drag({155, 112}, c.to);
    ed->hold({});
    EXPECT_NEAR(param("out").normalized(), 0.1 + c.change, 2e-3);
    const auto ev = events_of("out");
    // Two events are enough because the cancelling drag may send no value, but the gesture still
    // has to open and close.
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev.front(), Type::Begin);
    EXPECT_EQ(ev.back(), Type::End);
    EXPECT_EQ(steps(), 1u);
  }
}

TEST_F(Knobs, CompactDragStopsAtTheEndAndTurnsBackAtOnce) {
  compact("hpf");
  param("hpf").set_normalized(0.5);
  press(155, 112);
  move_to(165, 112);
  move_to(455, 112);  // 290 points: far past the end
  EXPECT_EQ(param("hpf").normalized(), 1.0);
  move_to(445, 112);
  // 10 points back from the end give 1 - 10 * 0.004 = 0.96 at once. Each movement is added to the
  // clamped value; measured from the press point, 280 points would still hold the knob at 1.
  EXPECT_NEAR(param("hpf").normalized(), 0.96, 1e-3);
  release();
}

TEST_F(Knobs, CompactWheelIgnoresATenthOfAPoint) {
  compact("hpf");
  param("hpf").set_normalized(0.5);
  // The harness takes wheel lines, so points are divided by the points per line. The frames that
  // follow give the smoothing time to deliver the turn.
  ed->wheel(155, 112, 0.1f / kWheelPointsPerLine);
  ed->frames(10);
  EXPECT_EQ(param("hpf").normalized(), 0.5);
  ed->wheel(155, 112, 20.0f / kWheelPointsPerLine);
  ed->frames(20);
  EXPECT_NEAR(param("hpf").normalized(), 0.53, 1e-4);
  // Wheel turns move the parameter but leave no undo step, unlike a drag or a typed value.
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Knobs, CompactHintTellsTheNameValueAndHelp) {
  compact("hpf");
  ed->move(155, 112);
  ed->frames(1);
  const ctclap::Param& p = param("hpf");
  const auto help = hover_help_text(*st, p.name());
  // The help text is dereferenced below, so the test stops here if this parameter has none.
  ASSERT_TRUE(help);
  EXPECT_EQ(st->help_line, p.name() + " (" + p.text(true) + "): " + std::string(*help));
  EXPECT_TRUE(st->help_card);
}

TEST_F(Knobs, NoteBoxShowsTheNoteValueAndItsLimitedTime) {
  inst->shared->host_tempo.store(120.0f);
  sync("vdel_1", 11);  // 1/8: 250 ms, above the 100 ms top
  compact("vdel_1");
  ed->move(155, 112);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("1/8"));
  // The highlight colour marks a note value whose time does not fit the knob.
  EXPECT_GT(colour_in(toolkit_colour(Slot::highlight), {100, 100, 210, 124}), 0);
  // The line gives the time in effect, 100 ms, and not the 250 ms the note value would last.
  EXPECT_EQ(st->help_line,
            param("vdel_1").name() + ": 1/8 = 100 ms at 120 BPM \u00b7 drag to change \u00b7 right-click for ms");
}

TEST_F(Knobs, NoteBoxRightClicksSwitchModes) {
  inst->shared->host_tempo.store(120.0f);
  compact("atk");
  ed->frames(1);
  const double before = param("atk").plain();
  ed->click(155, 112, 1);
  // The first right-click enters note mode at the note value nearest to the present time, as one
  // undo step.
  EXPECT_EQ(slot("atk"), nearest_division(static_cast<float>(before), 120.0));
  EXPECT_EQ(steps(), 1u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows(note_value_name(slot("atk"))));
  st->history = UndoHistory{};
  inst->events();
  ed->click(155, 112, 1);
  EXPECT_EQ(slot("atk"), -1);
  // Switching back on the compact box leaves the parameter exactly where it was and sends no
  // events. That differs from leave_sync, which carries the note value's time into the parameter.
  EXPECT_EQ(param("atk").plain(), before);
  EXPECT_TRUE(events_of("atk").empty());
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Knobs, NoteBoxDragMovesTheNoteValueWithoutAGesture) {
  sync("rel", 8);
  compact("rel");
  inst->events();
  // 34 * 0.06 = 2.04 steps, so the position 10.04 rounds to note value 10.
  ed->drag({155, 112}, {189, 112});  // 34 points: two note values
  EXPECT_EQ(slot("rel"), 10);
  // The note value lives in the sync table and not in the parameter, so the host sees no gesture
  // although the drag makes an undo step.
  EXPECT_TRUE(events_of("rel").empty());
  EXPECT_EQ(steps(), 1u);
}

// ---- the rotary knob -----------------------------------------------------------------------

TEST_F(Knobs, RotaryDoubleClickResetsOnTheBodyAndTypesOnTheNumber) {
  rotary("out");
  param("out").set_normalized(0.1);
  // The same gesture does two things depending on where it lands: on the body it restores the
  // default, here 0 dB, and on the number below it opens the field.
  double_click(441, 136);
  EXPECT_EQ(param("out").plain(), 0.0);
  EXPECT_EQ(steps(), 1u);
  EXPECT_FALSE(st->value_entry);
  param("out").set_normalized(0.1);
  double_click(441, 194);
  EXPECT_TRUE(st->value_entry);
  ed->frames(1);
  // The number is hidden while the field covers it, so the two texts do not overlap.
  EXPECT_FALSE(ed->shows(param("out").text(true)));
}

TEST_F(Knobs, RotaryDragSweepsIn200Points) {
  rotary("out");
  param("out").set_normalized(0.2);
  ed->drag({441, 136}, {541, 136});
  // 100 of 200 points are half the range: 0.2 + 0.5 = 0.7.
  EXPECT_NEAR(param("out").normalized(), 0.7, 2e-3);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Knobs, RotaryNoteModeWheelCarriesTheRest) {
  sync("hdel_1", 8);
  rotary("hdel_1");
  ed->wheel(441, 136, 20.0f / kWheelPointsPerLine);
  ed->frames(20);
  // 20 points are 0.6 of a note value, which is not enough to move. The second turn brings the sum
  // to 1.2: one note value up and 0.2 kept.
  EXPECT_EQ(slot("hdel_1"), 8);
  ed->wheel(441, 136, 20.0f / kWheelPointsPerLine);
  ed->frames(20);
  EXPECT_EQ(slot("hdel_1"), 9);
  // The knob's identity: its parameter's address in the canvas window.
  ImGui::SetCurrentContext(ed->context());
  const void* address = &param("hdel_1");
  const ImGuiID id = ImHashData(&address, sizeof(address), ImGui::FindWindowByName("canvas")->ID);
  ASSERT_TRUE(sacc_value(st->knob_memory, id));
  EXPECT_NEAR(*sacc_value(st->knob_memory, id), 0.2f, 1e-4f);
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Knobs, RotaryNoteModeTypedTextsAndDoubleClick) {
  inst->shared->host_tempo.store(120.0f);
  sync("hdel_1", 14);
  rotary("hdel_1");
  ed->frames(1);
  inst->events();
  double_click(441, 194);
  ASSERT_TRUE(st->value_entry);
  // In note mode the field starts with the name of the note value instead of a number.
  EXPECT_EQ(st->value_entry->text, "1/4");
  ed->frames(1);
  ed->type("1/4t");
  ed->key(ctui::Key::enter);
  EXPECT_EQ(slot("hdel_1"), 12);
  // Typing a note value changes the slot without an undo step. Typing a time, next, leaves sync
  // and sets the parameter, which makes a gesture and a step.
  EXPECT_EQ(steps(), 0u);

  double_click(441, 194);
  ed->frames(1);
  ed->type("250ms");
  ed->key(ctui::Key::enter);
  EXPECT_EQ(slot("hdel_1"), -1);
  EXPECT_NEAR(param("hdel_1").plain(), 250.0, 1e-3);
  EXPECT_EQ(events_of("hdel_1"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_EQ(steps(), 1u);

  // A word that is no note value and no number changes nothing; a double-click on the body
  // picks 1/16 without a step.
  sync("hdel_1", 3);
  double_click(441, 194);
  ed->frames(1);
  ed->type("slow");
  ed->key(ctui::Key::enter);
  EXPECT_EQ(slot("hdel_1"), 3);
  double_click(441, 136);
  // Index 8 is 1/16. The step count stays at the one made by typing "250ms".
  EXPECT_EQ(slot("hdel_1"), 8);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Knobs, RotarySwitchLeavesAndEntersSync) {
  inst->shared->host_tempo.store(120.0f);
  sync("vibdl", 17);  // 1/2
  rotary("vibdl");
  ed->frames(1);
  EXPECT_TRUE(ed->shows("SYNC"));
  inst->events();
  ed->click(471, 104);
  // On the rotary knob the switch leaves sync through the time: 1/2 at 120 BPM is two quarters of
  // 500 ms, so the parameter becomes 1000 ms in one gesture.
  EXPECT_EQ(slot("vibdl"), -1);
  EXPECT_NEAR(param("vibdl").plain(), 1000.0, 0.05);
  EXPECT_EQ(events_of("vibdl"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_EQ(steps(), 1u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("MS"));
  ed->click(471, 104);
  // 1000 ms is nearest to 1/2, so the round trip ends on the note value it began with, and
  // entering sync sends nothing.
  EXPECT_EQ(slot("vibdl"), 17);
  EXPECT_TRUE(events_of("vibdl").empty());
}

TEST_F(Knobs, RotaryNoteModeTextsAtTheKnobsLimits) {
  inst->shared->host_tempo.store(200.0f);
  sync("rel", 0);  // 1/128 at 200 BPM: 9.4 ms, under the 10 ms floor
  rotary("rel", "RELEASE");
  ed->move(441, 136);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("1/128"));
  // The text after the dot would be the time. It is left out when the time does not fit the knob;
  // the in-range case at the end shows both.
  EXPECT_FALSE(ed->shows("1/128 \u00b7"));
  EXPECT_GT(colour_in(toolkit_colour(Slot::highlight), {400, 185, 482, 204}), 0);
  EXPECT_TRUE(st->help_line.starts_with("RELEASE: 1/128 = 10 ms at 200 BPM \u00b7 drag to change note value"))
      << st->help_line;
  inst->shared->host_tempo.store(60.0f);
  sync("rel", 20);
  ed->frames(1);
  // Two bars at 60 BPM last 8000 ms, so the line states the 1000 ms limit and why it applies.
  EXPECT_TRUE(st->help_line.starts_with("RELEASE: 2 Bars = 1000 ms at 60 BPM (this knob tops out at 1000 ms) \u00b7"))
      << st->help_line;
  // A tempo the host garbles still reads as 120.
  inst->shared->host_tempo.store(std::nanf(""));
  // 1/4 lasts 500 ms at the fallback tempo, well inside the knob's range, so the line has no
  // remark about a limit.
  sync("rel", 14);
  ed->frames(1);
  EXPECT_TRUE(st->help_line.starts_with("RELEASE: 1/4 = 500 ms at 120 BPM \u00b7")) << st->help_line;
  EXPECT_TRUE(ed->shows("1/4 \u00b7 500 ms"));
}

// ---- the DRY / WET fader -------------------------------------------------------------------

TEST_F(Knobs, FaderClicksSetThePositionWithoutAStep) {
  fader("tmix");
  ed->click(372, 316);
  EXPECT_EQ(param("tmix").plain(), 0.0);
  ed->click(456, 316);
  EXPECT_EQ(param("tmix").plain(), 100.0);
  ed->click(414, 316);
  // 414 is the middle of the track: (414 - 372) / 84 = 0.5.
  EXPECT_NEAR(param("tmix").plain(), 50.0, 0.1);
  double_click(380, 316);
  // 380 lies at about 9.5 % of the track, so a plain click there would leave the fader near the
  // dry end. The double-click has to end on the default instead.
  EXPECT_EQ(param("tmix").plain(), 100.0);
  EXPECT_EQ(steps(), 0u);
  // The second fader has a default of 75, which shows that the double-click uses the parameter's
  // own default and not the right end.
  fader("arpmix");
  double_click(380, 316);
  EXPECT_EQ(param("arpmix").plain(), 75.0);
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Knobs, FaderDragHoldsItsEndsWithOneStep) {
  fader("tmix");
  param("tmix").set_normalized(0.5);
  inst->events();
  press(414, 316);
  // A small first movement starts the drag before the pointer leaves the track.
  move_to(420, 316);
  // The pointer is now left of the fader and below it, but the held drag keeps control and stops
  // at 0. The same holds past the right end.
  move_to(200, 340);
  EXPECT_EQ(param("tmix").plain(), 0.0);
  move_to(700, 316);
  EXPECT_EQ(param("tmix").plain(), 100.0);
  release();
  const auto ev = events_of("tmix");
  ASSERT_GE(ev.size(), 3u);
  EXPECT_EQ(ev.front(), Type::Begin);
  EXPECT_EQ(ev.back(), Type::End);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Knobs, FaderNumberTypesAndHidesWhileOpen) {
  fader("tmix");
  ed->frames(1);
  EXPECT_TRUE(ed->shows("100%"));
  EXPECT_TRUE(ed->shows("DRY"));
  EXPECT_TRUE(ed->shows("WET"));
  double_click(510, 316);
  ed->frames(1);
  // The number disappears while the field is open and comes back with the new value after Enter.
  EXPECT_FALSE(ed->shows("100%"));
  ed->type("50");
  ed->key(ctui::Key::enter);
  EXPECT_EQ(param("tmix").plain(), 50.0);
  EXPECT_EQ(steps(), 1u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("50%"));
  ed->move(510, 316);
  EXPECT_EQ(st->help_line, param("tmix").name() + ": double-click to type a value (d = 100%)");
  ed->move(414, 316);
  EXPECT_TRUE(st->help_line.starts_with(param("tmix").name() + ": ")) << st->help_line;
  ASSERT_TRUE(st->help_card);
  // Over the track the hover card carries the value as its badge; over the number the help line
  // explains typing instead.
  EXPECT_EQ(st->help_card->badge, "50%");
  EXPECT_EQ(st->help_card->footer, "drag \u00b7 double-click = 100% \u00b7 double-click the number = type");
}

TEST_F(Knobs, SectionStubPagesCarryTheFaderExceptPitchEdit) {
  body = nullptr;
  st->first_frame_done = true;  // no tour over the page
  // This second harness draws the whole editor with its real callbacks on the same state, while
  // body stays empty so the first canvas draws no widget.
  ctui::Headless full(editor_callbacks(st, inst->setter));
  full.frames(2);
  EXPECT_TRUE(full.shows("DRY"));
  EXPECT_TRUE(full.shows("100%"));
  // Its left end on the TUNE page, at (860, 350) of the standard window.
  full.click(860, 350);
  EXPECT_EQ(param("tmix").plain(), 0.0);
  st->section = SectionKind::pitch_edit;
  // The pitch edit section has no mix parameter, so its page has no fader to show.
  full.frames(1);
  EXPECT_FALSE(full.shows("DRY"));
}

}  // namespace
}  // namespace kavo::editor
