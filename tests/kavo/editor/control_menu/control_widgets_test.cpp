// The ring, badges, control menu, learn marks and value picker in the headless editor on the
// real parameter set: pointer and keys where a user puts them, writes read from the setter's
// queue and the stored setup.
#include "kavo/editor/control_menu/control_widgets.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/knobs.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "kavo/modulation/mod_sources.h"
#include "tests/kavo/editor/control_menu/menu_fixture.h"
#include "tests/support/alloc_counter.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using kavo_test::route;
using Type = ctclap::QueuedParamEvent::Type;

constexpr float kWidth = 1240.0f, kHeight = 954.0f;
// The knob the ring tests draw: its rect and where its handle lies.
constexpr StoredRect kKnob{100.0f, 100.0f, 182.0f, 204.0f};
// The centre of the handle lies 8.5 points in from the knob's top right corner, at (173.5, 108.5).
constexpr float kHandleX = 182.0f - 7.5f - 1.0f, kHandleY = 100.0f + 7.5f + 1.0f;

// Runs real ImGui frames without a window. A test puts the widget it wants into `body`, moves the
// pointer or presses keys through `ed`, and then reads the editor state, the stored setup or the
// parameter events.
class ControlWidgets : public kavo_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    ed = std::make_unique<ctui::Headless>(
        [this](ctui::Frame& f) {
          // The canvas starts at the origin and fills the editor, so the rectangles in the tests
          // are also screen positions for the pointer.
          ImGui::SetNextWindowPos(ImVec2(0, 0));
          ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
          ImGui::Begin(
              "canvas", nullptr,
              ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
          ++st->frame_counter;
          st->help_line.clear();
          // Controls register themselves again in each frame. Without this the list would grow
          // from frame to frame, and the counts in the learn hook test would be wrong.
          st->control_menu.map_targets.clear();
          begin_fit_frame(st->text_fit, 1.0f);
          {
            const WidgetScope scope(&st->text_fit, &st->help_registry);
            if (body) body();
            // The menu comes after the body, so the controls have already had their chance to
            // request it in this frame. It also runs when no body is set.
            knob_context_menu(PageCall{f, inst->setter, *st, {0.0f, 0.0f, kWidth, kHeight}});
          }
          ImGui::End();
        },
        ctui::EditorSize{static_cast<int>(kWidth), static_cast<int>(kHeight)});
  }
  void TearDown() override {
    // The frame callback reads `st` and `inst`, so the editor goes first, before the base fixture
    // is torn down.
    ed.reset();
    MenuFixture::TearDown();
  }

  // The ring of `id`'s knob at kKnob, hovered when the pointer is over the knob.
  void ring(std::string_view id) {
    ctclap::Param* p = &inst->param(id);
    // The pointer is captured by value because the body outlives this call and runs again in later
    // frames.
    body = [this, p] {
      const bool hovered =
          ImGui::IsMouseHoveringRect(ImVec2(kKnob.min_x, kKnob.min_y), ImVec2(kKnob.max_x, kKnob.max_y));
      mod_dial(*st, *p, kKnob, hovered, 141.0f, 136.0f, 26.0f, 1.0f);
    };
  }
  // A compact knob for `id` at (100, 100), 110 wide.
  void compact(std::string_view id) {
    ctclap::Param* p = &inst->param(id);
    body = [this, p] {
      ImGui::SetCursorScreenPos(ImVec2(100, 100));
      knob(inst->setter, *st, *p, slot_colour(Slot::accent1), 110.0f);
    };
  }
  float depth_of(std::string_view id, std::uint8_t src) {
    for (const auto& r : stored().routes)
      if (r.target == id && r.src == src) return r.depth;
    // The failure is not fatal and the test carries on with 0, so a missing route can also show up
    // as a wrong depth in the caller.
    ADD_FAILURE() << "no route";
    return 0.0f;
  }
  void right_click(float x, float y) { ed->click(x, y, 1); }
  void click_text(std::string_view text) {
    const auto t = ed->find(text);
    // A failed ASSERT leaves only this helper. The calling test goes on without the click, so
    // later failures may follow from this one.
    ASSERT_TRUE(t) << text;
    ed->click((t->min.x + t->max.x) * 0.5f, (t->min.y + t->max.y) * 0.5f);
  }
  // In these tests 0 means that the menu is open and 2 that it is closed.
  std::uint8_t menu_state() const { return st->control_menu.pending_menu.state; }
  std::vector<Type> events_of(std::string_view id) {
    std::vector<Type> out;
    for (const auto& e : inst->events())
      if (e.id == id) out.push_back(e.type);
    return out;
  }

  std::unique_ptr<ctui::Headless> ed;
  // May be replaced between frames; the next frame draws the new one.
  std::function<void()> body;
};

TEST_F(ControlWidgets, HandleDragsTheDepthOfTheSelectedRoute) {
  set_routes({route("tmix", 0, 0.2f)});
  ring("tmix");
  ed->frames(1);
  // 100 points at 0.006 each add 0.6, which takes the depth from 0.2 to 0.8. The next drag would
  // reach 1.4 and stops at 1.
  ed->drag({kHandleX, kHandleY}, {kHandleX + 100.0f, kHandleY}, 10);
  EXPECT_NEAR(depth_of("tmix", 0), 0.8f, 1e-4f);
  ed->drag({kHandleX, kHandleY}, {kHandleX + 100.0f, kHandleY}, 10);
  EXPECT_FLOAT_EQ(depth_of("tmix", 0), 1.0f);
  // The drag asks for 1 - 400 * 0.006 = -1.4 and stops at -1, so a single drag can cross zero and
  // reverse the route.
  ed->drag({kHandleX, kHandleY}, {kHandleX - 400.0f, kHandleY}, 10);
  EXPECT_FLOAT_EQ(depth_of("tmix", 0), -1.0f);
  // Shift makes each point worth a quarter: -1 + 100 * 0.0015 = -0.85.
  ed->hold({.shift = true});
  ed->drag({kHandleX, kHandleY}, {kHandleX + 100.0f, kHandleY}, 10);
  EXPECT_NEAR(depth_of("tmix", 0), -0.85f, 1e-4f);

  // Alt-click: exactly 0.25. Frames without an edit leave the counter alone.
  ed->hold({.alt = true});
  ed->click(kHandleX, kHandleY);
  EXPECT_EQ(depth_of("tmix", 0), 0.25f);
  // Lets go of Alt, so that the hover below is a plain one.
  ed->hold({});
  const std::uint32_t c = counter();
  ed->move(kHandleX, kHandleY);
  ed->frames(3);
  EXPECT_EQ(counter(), c);
  EXPECT_NE(st->help_line.find("Tune Mix 100% \u00b7 LFO 1: depth +25% \u00b7 drag to change"), std::string::npos)
      << st->help_line;
  EXPECT_TRUE(ed->shows("LFO 1 \u00b125%"));
  // The ring asks for frames while it has routes.
  EXPECT_GT(st->anim_until[0], ed->now());
}

TEST_F(ControlWidgets, ClicksWalkTheSourcesAndDoubleClickOpensOne) {
  set_routes({route("tmix", 0, 0.2f), route("tmix", 4, 0.3f), route("tmix", 24, 0.1f)});
  ring("tmix");
  ed->frames(1);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    // Apart enough not to make a double-click.
    ed->frames(30);
    ed->click(kHandleX, kHandleY);
    seen.push_back(st->control_menu.last_mod_source.at("tmix"));
  }
  // With nothing remembered, the last route, 24, counts as selected. The first click therefore
  // wraps to 0, and the walk ends at 24 again.
  EXPECT_EQ(seen, (std::vector<int>{0, 4, 24}));
  EXPECT_NE(st->help_line.find("click = next source"), std::string::npos);

  // One route: a click changes nothing; a double-click on LFO 10 opens its page.
  set_routes({route("tmix", modulation::lfo_source(9), 0.5f)});
  st->control_menu.last_mod_source.clear();
  ed->frames(30);
  ed->click(kHandleX, kHandleY);
  ed->frames(30);
  // With a single route there is no next source, so the click must not even leave an entry in the
  // map.
  EXPECT_TRUE(st->control_menu.last_mod_source.empty());
  ed->double_click(kHandleX, kHandleY);
  EXPECT_TRUE(st->modulation_open);
  EXPECT_EQ(st->control_menu.mod_tab, 0);
  EXPECT_EQ(kSourcePages[st->control_menu.mod_source_page], "PAGE 3: LFO 9-16");
  EXPECT_EQ(last_notice(), "LFO 10 settings are open.");
}

TEST_F(ControlWidgets, KnobHoverTellsTheRoutesAndNoRoutesDrawNothing) {
  ring("tmix");
  // The pointer is over the knob but well away from the handle, which has a help text of its own.
  // Without routes the ring writes no help at all.
  ed->move(120, 180);
  EXPECT_TRUE(st->help_line.empty());
  set_routes({route("tmix", 0, 0.25f), route("tmix", 4, 0.4f)});
  ed->move(121, 180);
  EXPECT_EQ(st->help_line,
            "Tune Mix 100% \u00b7 LFO 1 \u00b125%, Env +40% \u00b7 now 100% \u00b7 right-click for the menu");
}

TEST_F(ControlWidgets, RingWithoutRoutesAllocatesNothing) {
  // The setup holds a route for another control, so the ring has to look through the list and
  // reject it, not just find the list empty.
  set_routes({route("speed", 0, 0.3f)});
  ctclap::Param* p = &inst->param("tmix");
  int frames = 0;
  std::size_t allocations = 0;
  body = [&] {
    // The first frame reads the stored setup.
    const bool counted = ++frames > 1;
    // An optional lets the window open only in counted frames and close at the end of each body
    // call, so allocations made by the rest of the frame stay out.
    std::optional<ct_test::AllocationWindow> window;
    if (counted) window.emplace();
    mod_dial(*st, *p, kKnob, true, 141.0f, 136.0f, 26.0f, 1.0f);
    if (counted) allocations += window->count();
  };
  ed->frames(4);
  EXPECT_EQ(allocations, 0u);
}

TEST_F(ControlWidgets, BadgeDoubleClickOpensMacros) {
  // The first route's badge sits at the right end of the box and later ones go to its left, so the
  // pointer at 394 meets Macro 3.
  set_routes({route("satk", modulation::macro_source(3), 0.5f), route("satk", 0, 0.5f), route("satk", 1, 0.5f),
              route("satk", 2, 0.5f)});
  ctclap::Param* p = &inst->param("satk");
  const StoredRect box{300.0f, 300.0f, 400.0f, 326.0f};
  body = [this, p, box] { mod_badges(*st, *p, box); };
  ed->move(394.0f, 306.0f);
  ed->frames(1);
  EXPECT_EQ(st->help_line, "Macro 3 moves this \u00b7 double-click to open its settings");
  ed->double_click(394.0f, 306.0f);
  EXPECT_TRUE(st->macros_open);
  EXPECT_EQ(last_notice(), "Macro 3 settings are open.");
  // The fourth route gets no badge: nothing answers left of the third.
  ed->move(373.0f, 306.0f);
  ed->frames(1);
  // Help that starts with the control's own name shows that the pointer met the control and not a
  // fourth badge.
  EXPECT_TRUE(st->help_line.starts_with("Saturation Type ")) << st->help_line;
}

TEST_F(ControlWidgets, RightClickOpensTheMenuAndRowsRun) {
  compact("tmix");
  right_click(150, 112);
  EXPECT_EQ(menu_state(), 0);
  EXPECT_EQ(st->control_menu.pending_menu.control, index_of("tmix"));
  ed->frames(1);
  EXPECT_FALSE(ed->shows("not this control"));
  for (const char* row : {"Modulate with", "Modulation settings...", "Edit modulation graph...", "Remove modulation",
                          "MIDI Learn", "Clear MIDI", "Reset to default", "Reset all"})
    EXPECT_TRUE(ed->shows(row)) << row;

  // Hovering row 0 shows MODULATE WITH; picking LFO 1 adds its route.
  const auto row0 = ed->find("Modulate with");
  // The panel opens on hover alone, so the pointer only rests on the row, a little in from the
  // left edge of its label.
  ed->move(row0->min.x + 20.0f, (row0->min.y + row0->max.y) * 0.5f);
  ed->frames(1);
  for (const char* s : {"MODULATE WITH", "LFO 16", "Vocal Envelope", "Step Seq 8", "Macro 8", "Morph Y", "Pitch Bend"})
    EXPECT_TRUE(ed->shows(s)) << s;
  const std::uint32_t c = counter();
  click_text("LFO 1");
  ASSERT_EQ(stored().routes.size(), 1u);
  EXPECT_EQ(stored().routes[0].target, "tmix");
  EXPECT_EQ(stored().routes[0].src, 0);
  EXPECT_EQ(stored().routes[0].depth, 0.25f);
  EXPECT_EQ(counter(), c + 1);
  // The picked source is remembered too, so the handle now edits the new route even if others
  // exist.
  EXPECT_EQ(st->control_menu.last_mod_source.at("tmix"), 0);
  EXPECT_EQ(last_notice(), "LFO 1 now moves Tune Mix. Drag the small dial on the knob to set how much.");
  EXPECT_EQ(menu_state(), 2);

  // MIDI Learn arms this control; the armed control pulses and a right-click only cancels.
  right_click(150, 112);
  ed->frames(1);
  click_text("MIDI Learn");
  // The learn target holds the control's index in the parameter list, and -1 when nothing is being
  // learned.
  EXPECT_EQ(inst->shared->midi.learn_target.load(), static_cast<int>(index_of("tmix")));
  ed->frames(1);
  EXPECT_TRUE(ed->shows("MIDI\u2026"));
  // On an armed control the right-click is used up by the cancel, so the menu stays closed.
  right_click(150, 112);
  EXPECT_EQ(inst->shared->midi.learn_target.load(), -1);
  EXPECT_EQ(menu_state(), 2);

  // Escape closes an open menu; so does a press outside it after the opening frames.
  right_click(150, 112);
  ed->key(ctui::Key::escape);
  EXPECT_EQ(menu_state(), 2);
  right_click(150, 112);
  // Lets the opening frames pass, in which a press is ignored; the click outside would otherwise
  // not close the menu.
  ed->frames(2);
  EXPECT_EQ(menu_state(), 0);
  ed->click(900, 900);
  EXPECT_EQ(menu_state(), 2);
}

TEST_F(ControlWidgets, ResetAllLeavesTheControlClean) {
  compact("tmix");
  set_routes({route("tmix", 0, 0.3f), route("tmix", 4, 0.4f), route("speed", 1, 0.2f)});
  link(74, "tmix");
  // Moves the value off its default of 100, so that the reset has something to change.
  inst->param("tmix").set_plain(40.0);
  ed->frames(1);
  right_click(150, 112);
  // Armed while the menu is open: a right-click on an armed control only cancels.
  inst->shared->midi.learn_target.store(static_cast<int>(index_of("tmix")));
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Remove modulation (2)"));
  EXPECT_TRUE(ed->shows("Clear MIDI (CC 74)"));
  EXPECT_TRUE(ed->shows("Cancel MIDI Learn"));
  // Called only to take earlier events off the queue, so that events_of sees just what the reset
  // sends.
  inst->events();
  const std::size_t steps = st->history.snapshots.size();
  click_text("Reset all");
  // Value, routes, MIDI link and learn state all change, yet the history grows by one step, so one
  // undo covers the whole reset.
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  // A host expects a value change to be framed as one gesture: exactly one begin, one value and
  // one end.
  EXPECT_EQ(events_of("tmix"), (std::vector<Type>{Type::Begin, Type::Value, Type::End}));
  EXPECT_EQ(inst->param("tmix").plain(), 100.0);
  // Only routes to the reset control go; the one to "speed" must survive.
  ASSERT_EQ(stored().routes.size(), 1u);
  EXPECT_EQ(stored().routes[0].target, "speed");
  EXPECT_EQ(inst->shared->midi.target[74].load(), -1);
  EXPECT_EQ(last_notice(), "MIDI CC 74 unlinked.");
  EXPECT_EQ(inst->shared->midi.learn_target.load(), -1);
  EXPECT_EQ(menu_state(), 2);
}

TEST_F(ControlWidgets, ChoicesCannotBeModulatedAndBadIndexesClose) {
  ctclap::Param* p = &inst->param("satk");
  const StoredRect box{300.0f, 300.0f, 400.0f, 326.0f};
  body = [this, p, box] {
    // The hook works from the button's response, so the button has to run first in the frame.
    ButtonResponse r = button_behaviour(ImGui::GetID("satk"), box);
    midi_learn_hook(*st, *p, r, box);
  };
  right_click(350, 313);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Modulate with (not this control)"));
  const auto row0 = ed->find("Modulate with");
  ed->move(row0->min.x + 20.0f, (row0->min.y + row0->max.y) * 0.5f);
  ed->frames(1);
  // The first row is disabled for a choice, so resting on it must not bring up the panel, while
  // the menu itself stays open.
  EXPECT_FALSE(ed->shows("MODULATE WITH"));
  EXPECT_EQ(menu_state(), 0);

  // One past the last parameter. The menu has to notice this and close before it uses the index to
  // look up a control.
  st->control_menu.pending_menu.control = st->param_list.size();
  ed->frames(1);
  EXPECT_EQ(menu_state(), 2);
}

TEST_F(ControlWidgets, CustomControlsAndSelectorArrowsOpenTheMenu) {
  // A custom-drawn control: a right-click inside its rectangle, edges included, opens its menu.
  ctclap::Param* speed = &inst->param("speed");
  const StoredRect r{300.0f, 300.0f, 360.0f, 330.0f};
  body = [this, speed, r] { open_menu_on_right_press(*st, *speed, r); };
  // The point lies 10 to the right of the rectangle, so nothing opens. The next click hits its far
  // corner exactly and does.
  right_click(370, 310);
  EXPECT_EQ(menu_state(), 2);
  right_click(360, 330);
  EXPECT_EQ(menu_state(), 0);
  EXPECT_EQ(st->control_menu.pending_menu.control, index_of("speed"));

  // The arrows of an integer selector open its parameter's menu.
  st->control_menu.pending_menu.state = 2;
  // A cast to a reference throws if the parameter is of another type, so a wrong id fails here and
  // not inside the selector.
  auto& satk = dynamic_cast<ctclap::IntParam&>(inst->param("satk"));
  body = [this, &satk] {
    ImGui::SetCursorScreenPos(ImVec2(100, 100));
    selector(inst->setter, *st, satk, "", 120.0f);
  };
  const std::int32_t before = satk.value();
  right_click(113, 113);
  EXPECT_EQ(menu_state(), 0);
  EXPECT_EQ(st->control_menu.pending_menu.control, index_of("satk"));
  // The click landed on an arrow, which must open the menu without also stepping the value.
  EXPECT_EQ(satk.value(), before);
}

TEST_F(ControlWidgets, NumberBoxDragsWithinItsRange) {
  float value = 40.0f;
  std::vector<float> changes;
  body = [&] {
    if (number_box({100.0f, 100.0f, 180.0f, 122.0f}, value, "%", 1, 0.0f, 50.0f, 0.5f)) changes.push_back(value);
  };
  ed->frames(1);
  EXPECT_TRUE(ed->shows("40.0%"));
  ed->drag({140.0f, 111.0f}, {160.0f, 111.0f}, 4);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(value, 50.0f, 1e-4f);  // 20 points at 0.5 each, stopped at the top
}

TEST_F(ControlWidgets, LearnHookTagsAndRegistersControls) {
  // The higher slot is linked first, so the tag "N C#4" shows that the lowest slot is chosen and
  // not the earliest link.
  link(200, "tmix");
  link(189, "tmix");
  link(74, "speed");
  ctclap::Param* tmix = &inst->param("tmix");
  ctclap::Param* speed = &inst->param("speed");
  body = [this, tmix, speed] {
    midi_learn_hook(*st, *tmix, {}, {100.0f, 100.0f, 180.0f, 130.0f});
    midi_learn_hook(*st, *speed, {}, {100.0f, 200.0f, 180.0f, 230.0f});
    midi_learn_hook(*st, *speed, {}, {100.0f, 300.0f, 104.0f, 330.0f});  // 4 points wide
  };
  ed->frames(1);
  EXPECT_TRUE(ed->shows("N C#4"));
  EXPECT_TRUE(ed->shows("CC74"));
  // Three hooks run but the 4-point-wide one is left out, so a sliver of a control can't become a
  // mapping target.
  EXPECT_EQ(st->control_menu.map_targets.size(), 2u);

  // Past 512 controls in a frame, no more are registered.
  body = [this] {
    // 513 is one more than the limit. Targets are registered in drawing order, so the last one
    // kept is index 511 and the extra control is dropped.
    for (std::size_t i = 0; i < 513; ++i)
      midi_learn_hook(*st, *st->param_list[i].second, {}, {10.0f, 10.0f, 40.0f, 40.0f});
  };
  ed->frames(1);
  ASSERT_EQ(st->control_menu.map_targets.size(), 512u);
  EXPECT_EQ(st->control_menu.map_targets.back().target, 511);
}

TEST_F(ControlWidgets, PickerStepsWheelAndList) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("choice " + std::to_string(i));
  std::size_t index = 0, n = 5;
  StoredRect rect{100.0f, 100.0f, 260.0f, 126.0f};
  PickerResult last;
  std::vector<PickerResult> changes;
  body = [&] {
    // The caption needs its own limit because some cases pass an index past the list. The picker
    // still gets the raw index, so that its mending is what the test sees.
    last = value_picker(rect, names[std::min(index, names.size() - 1)], std::span(names).first(n), index,
                        slot_colour(Slot::accent1));
    // The change is only recorded and never written back to `index`, so each step below starts
    // from the value the test has set.
    if (last.changed) changes.push_back(last);
  };
  struct Case {
    std::size_t index;
    float x;
    bool changed;
    std::size_t to;
  };
  // "<" at the left, ">" at the right.
  for (const Case c : std::array<Case, 5>{
           {{0, 110, false, 0}, {4, 250, false, 0}, {2, 250, true, 3}, {9, 110, true, 4}, {9, 250, true, 0}}}) {
    // With 5 choices, index 9 is mended to 4 by the left arrow and to 0 by the right one; 0 and 4
    // have nowhere to go in their direction and report no change.
    index = c.index;
    changes.clear();
    ed->click(c.x, 113);
    ASSERT_EQ(changes.size(), c.changed ? 1u : 0u) << c.index;
    if (c.changed) { EXPECT_EQ(changes[0].index, c.to); }
  }
  index = 2;
  changes.clear();
  ed->wheel(180, 113, 0.5f);
  EXPECT_TRUE(changes.empty());
  // The step is measured from 2, since the index was not updated, and gives 3. The 0.5 before it
  // was too small to count and is not carried over.
  ed->wheel(180, 113, 0.6f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].index, 3u);

  // A narrow caption opens a 120-wide list; a pick closes it.
  rect = {100.0f, 100.0f, 204.0f, 126.0f};
  // ImGui keeps a window in its list after it closes, so the name alone would still find the old
  // list; Active tells whether it is shown.
  const auto list_window = [&]() -> ImGuiWindow* {
    for (ImGuiWindow* w : ed->context()->Windows)
      if (std::string_view(w->Name).ends_with("pop") && w->Active) return w;
    return nullptr;
  };
  ed->click(150, 113);
  // The click only asks for the list; another frame is needed for its window to be there and have
  // its size.
  ed->frames(1);
  ASSERT_TRUE(list_window());
  EXPECT_EQ(list_window()->Size.x, 120.0f);
  changes.clear();
  click_text("choice 4");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].index, 4u);
  ed->frames(1);
  EXPECT_FALSE(list_window());

  // A long list centres the current choice once.
  n = 40;
  index = 35;
  ed->click(150, 113);
  ed->frames(2);
  ImGuiWindow* w = list_window();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Scroll.y, w->ScrollMax.y);  // 35 sits as near the middle as the list allows
  EXPECT_TRUE(ed->shows("choice 35"));
  // Scrolling away has to last. If the list were centred in every frame, it would jump straight
  // back to choice 35.
  ed->wheel(150, 200, 3.0f);
  ed->frames(2);
  EXPECT_LT(w->Scroll.y, w->ScrollMax.y);
  // The caption closes it without a pick.
  changes.clear();
  ed->click(150, 113);
  ed->frames(1);
  EXPECT_FALSE(list_window());
  EXPECT_TRUE(changes.empty());
}

TEST_F(ControlWidgets, SmallButtonsAtOnePlaceShareAnIdentity) {
  std::vector<ImGuiID> ids;
  body = [&] {
    ids.clear();
    const StoredRect r{50.3f, 60.7f, 120.0f, 80.0f};
    ids.push_back(small_button(r, "A", false, slot_colour(Slot::accent1)).id);
    ids.push_back(small_button({50.9f, 60.2f, 90.0f, 70.0f}, "B", true, slot_colour(Slot::accent1)).id);
    ids.push_back(small_button({51.0f, 60.0f, 90.0f, 70.0f}, "C", true, slot_colour(Slot::accent1)).id);
  };
  ed->frames(1);
  // The identity comes from the top left corner in whole points: (50.3, 60.7) and (50.9, 60.2)
  // both give (50, 60), although size, label and state differ. The third starts at 51 and is
  // another button.
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_NE(ids[0], ids[2]);
}

}  // namespace
}  // namespace kavo::editor
