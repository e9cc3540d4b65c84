// The rules of the control menu, the modulation ring and the graph target, without a window: on
// the real parameter set with the stored setup and the MIDI live table of an instance.
#include "kavo/editor/control_menu/control_menu_logic.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kavo/editor/theme.h"
#include "kavo/modulation/mod_sources.h"
#include "tests/kavo/editor/control_menu/menu_fixture.h"

namespace kavo::editor {
namespace {

using kavo_test::route;
using modulation::ModRoute;

// Pins accent 1 to a known colour, so that the expected values for LFO and macro sources don't
// depend on what the first built-in theme holds.
Theme palette_with_accent1() {
  Theme t = builtin_themes()[0];
  t.slots[static_cast<std::size_t>(Slot::accent1)] = {100, 150, 200, 255};
  return t;
}

TEST(SourceColours, FollowThePaletteAndTheFamilies) {
  const Theme t = palette_with_accent1();
  struct Case {
    std::size_t source;
    Colour colour;
  };
  // The lightened colour fits a step of 35 % towards white with the fraction dropped: green goes
  // from 150 to 150 + 0.35 * 105 = 186.75 and is stored as 186.
  const std::array<Case, 6> cases = {{
      {0, {100, 150, 200, 255}},   // LFO 1: accent 1
      {41, {154, 186, 219, 255}},  // LFO 9: LFO 1 lightened
      {35, {230, 225, 120, 255}},  // MIDI CC 5
      {19, {230, 225, 120, 255}},  // MIDI CC 1
      {60, {230, 225, 120, 255}},  // past the table
      {13, {100, 230, 205, 255}},  // Morph X
  }};
  for (const Case& c : cases) EXPECT_EQ(source_color(c.source, t), c.colour) << c.source;
  EXPECT_EQ(source_color(11, t), macro_color(2, t));
  EXPECT_EQ(source_color(31, t), macro_color(7, t));
  EXPECT_EQ(macro_color(3, t), (Colour{255, 110, 150, 255}));
  // A macro index past the last one takes the last macro's colour. The index counts from 0 here,
  // unlike macro_source, which takes the number shown to the user.
  EXPECT_EQ(macro_color(9, t), macro_color(7, t));
  EXPECT_EQ(macro_color(7, t), (Colour{255, 205, 90, 255}));
  EXPECT_EQ(macro_color(0, t), (Colour{100, 150, 200, 255}));
}

TEST(Ring, ArcsSpanWhatEachRouteCanReach) {
  const ModRoute bipolar = route("tmix", 0, -0.3f);
  const std::array<const ModRoute*, 1> one = {&bipolar};
  // An LFO swings both ways, so the sign of the depth drops out: 0.5 with 0.3 either side covers
  // 0.2 to 0.8, with the lower end first. The first arc lies 12 points outside the knob radius of
  // 26.
  const ModRing r = ring_of(0.5f, one, 26.0f, 1.0f);
  ASSERT_EQ(r.count, 1u);
  EXPECT_NEAR(r.arcs[0].from, 0.2f, 1e-6f);
  EXPECT_NEAR(r.arcs[0].to, 0.8f, 1e-6f);
  EXPECT_FLOAT_EQ(r.arcs[0].radius, 38.0f);

  // Unipolar and pushing past the top of the travel: nothing to draw.
  const ModRoute env = route("tmix", modulation::src::envelope, 0.4f);
  // The envelope only adds, so from 1.0 it would cover 1.0 to 1.4. Clamped to the travel, nothing
  // is left of that span, and the route gets no arc.
  const std::array<const ModRoute*, 1> past = {&env};
  EXPECT_EQ(ring_of(1.0f, past, 26.0f, 1.0f).count, 0u);

  // Four routes: three arcs, farther out each; the dot takes the first route's source.
  const ModRoute a = route("tmix", 5, 0.2f), b = route("tmix", 1, 0.3f), c = route("tmix", 2, 0.1f),
                 d = route("tmix", 3, 0.5f);
  const std::array<const ModRoute*, 4> four = {&a, &b, &c, &d};
  const ModRing f = ring_of(0.5f, four, 26.0f, 2.0f);
  ASSERT_EQ(f.count, 3u);
  // Both the first gap and the step between arcs grow with the scale: at 2 the gap is 12 * 2 = 24,
  // and each further arc adds 3.5 * 2 = 7.
  EXPECT_FLOAT_EQ(f.arcs[0].radius, 26.0f + 24.0f);
  EXPECT_FLOAT_EQ(f.arcs[1].radius, 26.0f + 31.0f);
  EXPECT_FLOAT_EQ(f.arcs[2].radius, 26.0f + 38.0f);
  EXPECT_EQ(f.dot_source, 5);
  // Zero travel starts at three quarters of pi, which is the lower left when y grows downwards.
  EXPECT_FLOAT_EQ(sweep_angle(0.0f), 2.3561945f);

  // A source past the table counts as unipolar.
  EXPECT_EQ(route_span_range(route("tmix", 60, -0.5f)), (std::pair{-0.5f, 0.0f}));
}

TEST(Ring, HandleDepthSteps) {
  struct Case {
    float depth, dx, dy;
    bool fine;
    float expected;
  };
  // Depth moves by 0.006 for each point of dx minus dy, and by a quarter of that when fine: 0.2 +
  // 100 * 0.006 = 0.8, against 0.2 + 100 * 0.0015 = 0.35. The result stops at -1 and 1.
  const std::array<Case, 6> cases = {{
      {0.2f, 100.0f, 0.0f, false, 0.8f},
      {0.2f, 0.0f, -100.0f, false, 0.8f},  // up raises too
      {0.2f, 100.0f, 0.0f, true, 0.35f},
      {0.9f, 100.0f, 0.0f, false, 1.0f},
      {-0.9f, -100.0f, 0.0f, false, -1.0f},
      {0.3f, 10.0f, 10.0f, false, 0.3f},  // right and down cancel
  }};
  for (const Case& c : cases) EXPECT_NEAR(dragged_depth(c.depth, c.dx, c.dy, c.fine), c.expected, 1e-5f) << c.depth;
}

TEST(Ring, SelectedAndNextSource) {
  const ModRoute a = route("tmix", 0, 0.2f), b = route("tmix", 4, 0.3f), c = route("tmix", 9, 0.1f);
  const std::array<const ModRoute*, 3> three = {&a, &b, &c};
  // With no source remembered, or one that has lost its route, the last route in the list is
  // selected, so a newly appended route is the one the handle edits.
  EXPECT_EQ(selected_source(three, std::nullopt), 9);
  EXPECT_EQ(selected_source(three, 4), 4);
  EXPECT_EQ(selected_source(three, 7), 9);  // remembered but no longer routed
  std::uint8_t s = 0;
  // The walk follows the order of the routes and wraps, so from 0 it visits 4 and 9 and then
  // returns to 0.
  for (const std::uint8_t want : {4, 9, 0}) {
    s = *next_source(three, s);
    EXPECT_EQ(s, want);
  }
  const std::array<const ModRoute*, 1> one = {&a};
  EXPECT_EQ(next_source(one, 0), 0);
}

// Gives the fixture a suite name of its own for the tests that edit the stored setup.
class StoredSetup : public kavo_test::MenuFixture {};

TEST_F(StoredSetup, RoutesAndSummary) {
  // The "speed" route between the two "tmix" ones must be left out without disturbing their order.
  // The first route has a curve point, which is what adds "(curve)" to the summary.
  set_routes({route("tmix", 0, 0.25f, {{0.0f, 0.0f, 0.0f}}), route("speed", 1, 0.5f),
              route("tmix", modulation::src::envelope, 0.4f)});
  EXPECT_EQ(routes_of_target(*st, "tmix"), (std::vector<std::pair<std::uint8_t, float>>{{0, 0.25f}, {4, 0.4f}}));
  EXPECT_EQ(routes_summary(*st, "tmix"), "LFO 1 \u00b125% (curve), Env +40%");
  EXPECT_FALSE(routes_summary(*st, "pitch"));

  // A poisoned setup shows nothing and takes no edit.
  const std::uint32_t before = counter();
  poison_setup();
  EXPECT_TRUE(routes_of_target(*st, "tmix").empty());
  EXPECT_FALSE(set_route_depth(*st, "tmix", 0, 0.9f));
  EXPECT_FALSE(toggle_source(*st, "tmix", 2).added);
  EXPECT_FALSE(remove_control_routes(*st, "tmix"));
  // The count was taken before the setup was poisoned, so neither the poisoning nor the three
  // refused edits may move it.
  EXPECT_EQ(counter(), before);
}

TEST_F(StoredSetup, EditsMoveTheCounterOnlyOnChange) {
  set_routes({route("tmix", 0, 0.5f)});
  // Expected counts are relative to this value because set_routes and the fixture may already have
  // moved the counter.
  const std::uint32_t start = counter();
  EXPECT_TRUE(set_route_depth(*st, "tmix", 0, 0.25f));
  EXPECT_EQ(counter(), start + 1);
  EXPECT_FALSE(set_route_depth(*st, "tmix", 0, 0.25f));  // same depth
  EXPECT_FALSE(set_route_depth(*st, "tmix", 7, 0.8f));   // no such route
  EXPECT_EQ(counter(), start + 1);

  // Picking a source adds it; picking it again takes it off.
  const SourceToggle added = toggle_source(*st, "tmix", 24);
  EXPECT_TRUE(added.added);
  EXPECT_EQ(stored().routes.back().target, "tmix");
  EXPECT_EQ(stored().routes.back().depth, 0.25f);
  EXPECT_TRUE(stored().routes.back().curve.empty());
  EXPECT_TRUE(toggle_source(*st, "tmix", 24).removed);
  EXPECT_EQ(stored().routes.size(), 1u);
  EXPECT_TRUE(remove_control_routes(*st, "tmix"));
  EXPECT_TRUE(stored().routes.empty());
  // Four edits took effect: the depth change, the added source, its removal and the clearing of
  // the control. The two refused depth changes add nothing.
  EXPECT_EQ(counter(), start + 4);
}

TEST(AddRoute, RefusesDuplicatesFullListsAndUnknownSources) {
  std::vector<ModRoute> routes;
  EXPECT_TRUE(add_route(routes, "tmix", 0));
  EXPECT_FALSE(add_route(routes, "tmix", 0));
  // 53 is refused even though the list has room and the pair is new, so the source number is
  // checked as well.
  EXPECT_FALSE(add_route(routes, "tmix", 53));
  // A duplicate is the same target with the same source. Each pass therefore uses a fresh target
  // name, and source 1 can repeat until the list holds its limit of 64.
  for (int k = 1; routes.size() < 64; ++k) ASSERT_TRUE(add_route(routes, "t" + std::to_string(k), 1));
  EXPECT_FALSE(add_route(routes, "pitch", 1));
  EXPECT_EQ(routes.size(), 64u);
}

TEST_F(StoredSetup, OpenModSourceChoosesThePage) {
  st->presets_open = true;
  st->graph_editor_open = true;
  // lfo_source counts from 0, so 9 is the LFO that the notice calls LFO 10. Opening it must also
  // close the presets and the graph editor set open above.
  open_mod_source(*st, modulation::lfo_source(9));
  EXPECT_TRUE(st->modulation_open);
  EXPECT_FALSE(st->presets_open);
  EXPECT_FALSE(st->graph_editor_open);
  EXPECT_EQ(st->control_menu.mod_tab, 0);
  EXPECT_EQ(kSourcePages[st->control_menu.mod_source_page], "PAGE 3: LFO 9-16");
  EXPECT_EQ(last_notice(), "LFO 10 settings are open.");

  // macro_source counts from 1, so 3 really is Macro 3. Macros have their own panel, which takes
  // the place of the modulation panel opened just before.
  open_mod_source(*st, modulation::macro_source(3));
  EXPECT_TRUE(st->macros_open);
  EXPECT_FALSE(st->modulation_open);
  EXPECT_EQ(last_notice(), "Macro 3 settings are open.");

  struct Case {
    std::uint8_t source, page;
  };
  // The envelope (4) and a number past the table (60) both fall back to page 0, so the result can
  // index kSourcePages.
  for (const Case c : std::array<Case, 6>{{{26, 1}, {34, 1}, {39, 1}, {50, 3}, {4, 0}, {60, 0}}})
    EXPECT_EQ(source_page_of(c.source), c.page) << int(c.source);
  // A source number past the table still gets a name in the notice instead of being refused.
  open_mod_source(*st, 60);
  EXPECT_EQ(last_notice(), "Step Seq 8 settings are open.");
}

TEST_F(StoredSetup, GraphTargetKeepsThePointOnlyForTheSameTarget) {
  // The point survives the first opening because the fresh state already has LFO 0 as its graph
  // target.
  st->control_menu.selected_point = 2;
  open_graph_editor(*st, GraphTarget::lfo(0));
  EXPECT_EQ(st->control_menu.selected_point, 2u);
  EXPECT_TRUE(st->modulation_open);
  EXPECT_EQ(st->control_menu.mod_tab, 3);
  // The selected point is an index into the old target's points, so it is dropped once another
  // curve is shown.
  open_graph_editor(*st, GraphTarget::curve("tmix", 0));
  EXPECT_FALSE(st->control_menu.selected_point);
  st->control_menu.selected_point = 1;
  open_graph_editor(*st, GraphTarget::curve("tmix", 0));
  EXPECT_EQ(st->control_menu.selected_point, 1u);
  // The control is the same but the second part of the target differs, and that alone makes it
  // another curve.
  open_graph_editor(*st, GraphTarget::curve("tmix", 1));
  EXPECT_FALSE(st->control_menu.selected_point);

  // From MACROS: MACROS closes, the panel opens on the graph tab.
  st->macros_open = true;
  st->modulation_open = false;
  st->control_menu.mod_tab = 0;
  open_graph_editor(*st, GraphTarget::seq(1));
  EXPECT_FALSE(st->macros_open);
  EXPECT_TRUE(st->modulation_open);
  EXPECT_EQ(st->control_menu.mod_tab, 3);

  // The queue keeps the last target of a frame and empties when consumed.
  queue_graph_target(*st, GraphTarget::lfo(3));
  queue_graph_target(*st, GraphTarget::lfo(5));
  EXPECT_TRUE(consume_graph_target(*st));
  EXPECT_EQ(st->control_menu.graph_target, GraphTarget::lfo(5));
  EXPECT_FALSE(consume_graph_target(*st));

  // Equality has to take in the kind and the name, not just the number, or the selected point
  // would be carried over between unrelated graphs.
  EXPECT_NE(GraphTarget::lfo(1), GraphTarget::seq(1));
  EXPECT_NE(GraphTarget::curve("a", 1), GraphTarget::curve("b", 1));
}

TEST(SlotLabels, LongAndShort) {
  struct Case {
    std::size_t slot;
    std::string_view label, short_label;
  };
  // Slots 0 to 127 are controllers and 128 to 255 are notes: 189 - 128 = 61, which is C#4 when
  // note 0 is called C-1.
  const std::array<Case, 4> cases = {{
      {74, "CC 74", "CC74"},
      {189, "Note C#4", "N C#4"},
      {128, "Note C-1", "N C-1"},
      {255, "Note G9", "N G9"},
  }};
  for (const Case& c : cases) {
    EXPECT_EQ(slot_label(c.slot), c.label);
    EXPECT_EQ(short_slot_label(c.slot), c.short_label);
  }
}

TEST_F(StoredSetup, UnlinkFreesTheLowestSlotAndSaysSo) {
  // Both slots point at the same control, so unlinking has to choose: it frees 189, the lower, and
  // leaves 200 for a second call.
  link(189, "tmix");
  link(200, "tmix");
  const std::uint32_t changes = inst->shared->midi.change_counter.load();
  EXPECT_EQ(mapped_slot(*st, index_of("tmix")), 189u);
  EXPECT_TRUE(unlink_midi_for_control(*st, index_of("tmix")));
  EXPECT_EQ(inst->shared->midi.target[189].load(), -1);
  // The counter moves once for the one slot that was freed.
  EXPECT_EQ(inst->shared->midi.change_counter.load(), changes + 1);
  EXPECT_EQ(last_notice(), "MIDI Note C#4 unlinked.");
  EXPECT_EQ(mapped_slot(*st, index_of("tmix")), 200u);
  link(74, "speed");
  EXPECT_TRUE(unlink_midi_for_control(*st, index_of("speed")));
  EXPECT_EQ(last_notice(), "MIDI CC 74 unlinked.");
  // The control's only link went in the call before, so there is nothing left to free and the
  // result is false.
  EXPECT_FALSE(unlink_midi_for_control(*st, index_of("speed")));
}

TEST(MenuRows, LabelsAndEnabledRules) {
  // The facts are, in order, the control's kind, whether it can be modulated, its number of
  // routes, whether MIDI Learn is armed for it, and its linked slot, if it has one.
  MenuFacts choice{ControlKind::choice, false, 0, false, std::nullopt};
  auto rows = menu_rows(choice);
  EXPECT_EQ(rows[0].label, "Modulate with (not this control)");
  EXPECT_FALSE(rows[0].enabled);
  EXPECT_FALSE(rows[2].enabled);
  EXPECT_EQ(rows[3].label, "Remove modulation");
  EXPECT_EQ(rows[5].label, "MIDI Learn");
  EXPECT_EQ(rows[6].label, "Clear MIDI");
  EXPECT_FALSE(rows[6].enabled);
  EXPECT_TRUE(rows[4].separator && rows[7].separator);

  rows = menu_rows({ControlKind::integer, true, 2, true, 189});
  EXPECT_EQ(rows[0].label, "Modulate with  >");
  EXPECT_TRUE(rows[0].help.find("switches this control") != std::string_view::npos);
  EXPECT_EQ(rows[3].label, "Remove modulation (2)");
  EXPECT_TRUE(rows[2].enabled && rows[3].enabled);
  EXPECT_EQ(rows[5].label, "Cancel MIDI Learn");
  EXPECT_EQ(rows[6].label, "Clear MIDI (Note C#4)");
  EXPECT_EQ(menu_rows({ControlKind::floating, true, 1, false, 74})[6].label, "Clear MIDI (CC 74)");
  // The number of routes appears in the label only from two upwards.
  EXPECT_EQ(menu_rows({ControlKind::floating, true, 1, false, 74})[3].label, "Remove modulation");

  EXPECT_FALSE(is_modulatable(ControlKind::choice, "tmix"));
  EXPECT_TRUE(is_modulatable(ControlKind::integer, "tmix"));
}

TEST(MenuPlacement, StaysInsideTheWindow) {
  const MenuPlacement p = menu_placement(1236.0f, 950.0f, {0.0f, 0.0f, 1240.0f, 954.0f});
  // The menu is 222 by 246. Opened near the corner it is pushed back until it ends 8 points inside
  // the window: 1240 - 8 = 1232 and 954 - 8 = 946.
  EXPECT_EQ(p.main, (StoredRect{1010.0f, 700.0f, 1232.0f, 946.0f}));
  // No room is left to the right, so the panel goes to the left and ends 4 points before the menu,
  // at 1010 - 4 = 1006.
  EXPECT_EQ(p.modulate_with, (StoredRect{478.0f, 434.0f, 1006.0f, 948.0f}));
  // Room on the right: the MODULATE WITH panel sits beside the menu.
  const MenuPlacement q = menu_placement(100.0f, 50.0f, {0.0f, 0.0f, 1240.0f, 954.0f});
  EXPECT_EQ(q.main.min_x, 104.0f);
  // The menu starts 4 points from the pointer, at 104, and ends at 326; another gap of 4 puts the
  // panel at 330.
  EXPECT_EQ(q.modulate_with.min_x, 330.0f);
  EXPECT_EQ(q.modulate_with.min_y, 54.0f);
}

TEST(MenuGroups, ListEverySourceOnce) {
  // Counting per source catches both kinds of mistake: a source left out stays at 0 and one listed
  // twice reaches 2.
  std::array<int, modulation::kModSourceCount> seen{};
  for (const SourceGroup& g : modulate_with_groups())
    for (const std::uint8_t s : g.sources) ++seen[s];
  for (std::size_t s = 0; s < seen.size(); ++s) EXPECT_EQ(seen[s], 1) << s;
}

TEST(MenuClosing, TheOpeningPressDoesNotClose) {
  // The last two numbers are the current frame and the frame of opening; equal, they stand for the
  // very press that opened the menu.
  const MenuCloseInput open_press{false, false, true, false, 10, 10};
  EXPECT_FALSE(menu_closes(open_press));
  MenuCloseInput next = open_press;
  next.frame = 11;
  EXPECT_FALSE(menu_closes(next));
  // A press closes the menu only from the second frame after it opened: 10 and 11 are ignored, and
  // 12 is the first that counts.
  next.frame = 12;
  EXPECT_TRUE(menu_closes(next));
  next.over_rows = true;
  EXPECT_FALSE(menu_closes(next));
  // This closing reason doesn't wait for the opening frames to pass, unlike a press outside the
  // rows.
  EXPECT_TRUE(menu_closes({false, true, false, false, 10, 10}));
}

TEST(PickerSteps, StopAtTheEndsAndMendIndexesPastTheList) {
  EXPECT_EQ(picker_step_back(0, 5), 0u);
  EXPECT_EQ(picker_step_forward(4, 5), 4u);
  // An index of 9 in a list of 5 is mended rather than stepped: back gives the last entry, 4, and
  // forward the first, 0. An empty list gives 0 as well.
  EXPECT_EQ(picker_step_back(9, 5), 4u);
  EXPECT_EQ(picker_step_forward(9, 5), 0u);
  EXPECT_EQ(picker_step_forward(2, 0), 0u);
  // The wheel has to move by more than half a notch, so 0.5 does nothing while 0.6 counts as one
  // whole step.
  EXPECT_EQ(picker_wheel_step(0.5f), 0);
  EXPECT_EQ(picker_wheel_step(0.6f), 1);
  EXPECT_EQ(picker_wheel_step(-0.6f), -1);
  EXPECT_EQ(picker_list_width(60.0f), 120.0f);
  EXPECT_EQ(picker_list_width(160.0f), 160.0f);
}

}  // namespace
}  // namespace kavo::editor
