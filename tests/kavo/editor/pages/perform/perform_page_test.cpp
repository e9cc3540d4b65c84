// The PERFORM page on the real parameter set: pads played in HOLD and LATCH, kits, the morph
// pad's scenes and paths, the pad editor's edits and the pad sets file; then the page drawn
// headless and clicked where a user clicks.
#include "kavo/editor/pages/perform/perform_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/perform/perform_rules.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/library/user_settings.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor::perform {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using Event = kavo_test::EditorInstance::Event;

// Drives the PERFORM page's rules on an opened editor instance, then draws the page and clicks on
// it. Tests set parameters or stored fields, call a rule and look at what it leaves behind:
// parameter values, queued events, undo steps, notices and files. PerformPage adds a canvas around
// perform_page. inst->events() hands over the queued events and empties the queue, so tests call
// it once to drop earlier events before the action they measure. Calls count pads from 0, while
// the parameters start at pad1.
std::string file_text(const std::filesystem::path& p) {
  // Binary mode keeps line ends as written, so layout checks see the file's own bytes.
  std::ifstream in(p, std::ios::binary);
  // A file that can't be opened comes back as an empty string, not as an error.
  return {std::istreambuf_iterator<char>(in), {}};
}

class Perform : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    // Created after UserFolder::SetUp, so that the editor opens with the test's folder in place.
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }

  PerformPageState& page() { return page_state<PerformPageState>(*st); }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  double plain(std::string_view id) { return param(id).plain(); }
  // Takes the whole queue and keeps one parameter's events in their order. The others are lost, so
  // two parameters can't be checked by two calls in a row.
  std::vector<Event> events_of(std::string_view id) {
    std::vector<Event> out;
    for (auto& e : inst->events())
      if (e.id == id) out.push_back(e);
    return out;
  }
  std::vector<PadConfig> pads() { return stored_pads(*st); }
  // Replaces the stored list as it is, so a short list is stored short.
  void set_pads(const std::vector<PadConfig>& p) {
    st->edit_field<std::vector<PadConfig>>("pad-cfg", [&](std::vector<PadConfig>& out) { out = p; });
  }
  presets::SceneSlots scenes() { return st->read_field<presets::SceneSlots>("scenes").value_or(presets::SceneSlots{}); }
  void set_scenes(presets::SceneSlots s) {
    st->edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& out) { out = std::move(s); });
  }
  // Gives nothing both for an empty slot and for a missing id, so a test that needs the difference
  // asserts the slot first.
  static std::optional<float> value(const std::optional<presets::ValueList>& slot, std::string_view id) {
    if (!slot) return std::nullopt;
    for (const auto& v : *slot)
      if (v.id == id) return v.value;
    return std::nullopt;
  }
  std::size_t steps() const { return st->history.snapshots.size(); }
  std::string last_notice() const { return st->notices.empty() ? "" : st->notices.back(); }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// The exception has to be caught inside edit and leave the cell poisoned. A failing ASSERT_TRUE
// leaves only this helper, and the calling test goes on.
void poison(FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

// ---- pads ----

TEST_F(Perform, PadSubtitlesAndNames) {
  PadConfig throw_pad = presets::default_pads()[0];
  struct Case {
    PadConfig pad;
    std::string name, subtitle;
  };
  PadConfig half = throw_pad;
  // The subtitle mentions the mix only when it isn't full, here as mix 50%.
  half.mix = 0.5f;
  PadConfig blank = throw_pad;
  // A name of blanks counts as no name, so the effect's name is shown. A real name only loses its
  // outer blanks.
  blank.name = "   ";
  PadConfig named = presets::default_pads()[6];
  named.name = "  Low  ";
  PadConfig rack{45, 0.5f, 0.5f, 0.5f, 1.0f, "", 0};
  const Case cases[] = {
      {throw_pad, "THROW", "time 1/4 \u00b7 feedback 60%"},
      {half, "THROW", "time 1/4 \u00b7 feedback 60% \u00b7 mix 50%"},
      {blank, "THROW", "time 1/4 \u00b7 feedback 60%"},
      {presets::default_pads()[2], "STUTTER", "length 1/16 \u00b7 decay 15%"},
      {named, "Low", "one octave down"},
      {rack, "Vinyl & Tape Age", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pad_display_name(c.pad), c.name);
    // An empty subtitle in the table means that it isn't compared.
    if (!c.subtitle.empty()) { EXPECT_EQ(pad_subtitle(c.pad), c.subtitle); }
  }
  EXPECT_EQ(pad_hover(throw_pad, 0, false), "THROW: echo throw \u00b7 tail rings on");
  EXPECT_EQ(pad_hover(throw_pad, 0, true), "Pad 1: click to edit it (echo throw \u00b7 tail rings on)");
}

TEST_F(Perform, HoldPressAndReleaseAreOneGestureAlsoWhenThePageGoes) {
  inst->events();
  hold_pad(inst->setter, *st, 0, true);
  EXPECT_EQ(plain("pad1"), 1.0);
  hold_pad(inst->setter, *st, 0, true);  // still held: nothing more
  auto ev = events_of("pad1");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].type, EventType::Begin);
  EXPECT_EQ(ev[1].type, EventType::Value);
  hold_pad(inst->setter, *st, 0, false);
  hold_pad(inst->setter, *st, 0, false);
  ev = events_of("pad1");
  // The first release sends the value 0 and then End. The second finds the pad no longer held and
  // sends nothing.
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].type, EventType::End);
  EXPECT_EQ(plain("pad1"), 0.0);

  // Held when the page is no longer drawn: the pad goes off and its gesture ends.
  hold_pad(inst->setter, *st, 3, true);
  inst->events();
  perform_page_hidden(inst->setter, *st);
  ev = events_of("pad4");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].type, EventType::End);
  EXPECT_EQ(plain("pad4"), 0.0);
  // A flag left set would make the next press count as still held, and that press would send
  // nothing.
  EXPECT_FALSE(page().pad_held[3]);
  EXPECT_FALSE(inst->setter.gesture_open(param("pad4")));

  // So does a drag of the morph dot.
  begin_dot_drag(inst->setter, *st);
  move_dot(inst->setter, *st, {0.25f, 0.75f});
  EXPECT_TRUE(inst->setter.gesture_open(param("mphx")));
  perform_page_hidden(inst->setter, *st);
  EXPECT_FALSE(inst->setter.gesture_open(param("mphx")));
  EXPECT_FALSE(inst->setter.gesture_open(param("mphy")));
  EXPECT_FALSE(page().morph_drag);
  // The dot stays where the drag left it; only its gestures end.
  EXPECT_NEAR(plain("mphy"), 0.75, 1e-6);
}

TEST_F(Perform, ModeChangeStoresTheModeAndSwitchesEveryPadOff) {
  param("pad2").set_plain(1.0);
  param("pad7").set_plain(1.0);
  EXPECT_TRUE(any_pad_on(*st));
  // The pads were switched on without hold_pad, so switching them off has to go by the parameters
  // and not by the page's pad_held flags.
  switch_pad_mode(inst->setter, *st);
  EXPECT_TRUE(st->pad_latch);
  EXPECT_EQ(library::ui_setting("pad_latch"), nlohmann::json(true));
  EXPECT_FALSE(any_pad_on(*st));
  toggle_pad(inst->setter, *st, 0);
  EXPECT_EQ(plain("pad1"), 1.0);
  toggle_pad(inst->setter, *st, 0);
  EXPECT_EQ(plain("pad1"), 0.0);
}

TEST_F(Perform, KitsAreDetectedAndLoaded) {
  const auto& list = builtin_kit_list();
  // 9 classic kits and 110 factory kits. The classic ones come first, so list[1] below is the
  // Ad-Lib Kit.
  ASSERT_EQ(list.size(), 119u);
  EXPECT_EQ(list[*find_kit(list, pads())].name, "Classic");
  std::vector<PadConfig> custom = pads();
  // The mix takes part in the comparison, so one pad at 0.9 is enough to make the board match no
  // kit.
  custom[4].mix = 0.9f;
  EXPECT_FALSE(find_kit(list, custom));
  // A shorter list matches no board of eight.
  custom = pads();
  custom.pop_back();
  EXPECT_FALSE(find_kit(list, custom));

  param("pad1").set_plain(1.0);
  inst->events();
  page().kit_category_manual = true;
  const std::size_t before = steps();
  load_kit(*st, list[1]);
  EXPECT_EQ(pads().size(), 8u);
  EXPECT_EQ(pads()[7].name, "Pitch Up");
  EXPECT_EQ(last_notice(), "Pad kit \"Ad-Lib Kit\" loaded: 8 new pads.");
  // Loading a kit adds no undo step and sends no parameter events, so a pad that was on stays on
  // with its new effect. A category picked by hand is dropped.
  EXPECT_EQ(steps(), before);
  EXPECT_TRUE(inst->events().empty());
  EXPECT_EQ(plain("pad1"), 1.0);
  EXPECT_FALSE(page().kit_category_manual);

  // A poisoned list reads as empty for the detection and as a failure for the grid.
  poison(st->field("pad-cfg"));
  EXPECT_TRUE(stored_pads(*st).empty());
  // stored_pads can't tell a failed read from an empty list. working_pads returns nothing instead
  // of a board, so its caller sees the failure.
  EXPECT_FALSE(working_pads(*st));
}

TEST_F(Perform, ShortPadListIsCompletedInTheWorkingCopyOnly) {
  set_pads({presets::default_pads()[5]});
  const auto work = working_pads(*st);
  ASSERT_TRUE(work);
  ASSERT_EQ(work->size(), 8u);
  // Slot 0 keeps the stored effect 5, and slot 1 is filled from slot 1 of the default board.
  EXPECT_EQ((*work)[0].effect, 5u);
  EXPECT_EQ((*work)[1].effect, 1u);
  EXPECT_EQ(pads().size(), 1u);
}

// ---- morph ----

TEST_F(Perform, CornerWeightsReadoutAndDominantCorner) {
  // Verse sits at (0, 0), Hook at (1, 0), Bridge at (0, 1) and Ad-Lib at (1, 1). In the middle
  // each has an equal share.
  EXPECT_EQ(blend_readout(corner_weights(0.5f, 0.5f)),
            "Verse 25%  \u00b7  Hook 25%  \u00b7  Bridge 25%  \u00b7  Ad-Lib 25%");
  EXPECT_EQ(blend_readout(corner_weights(0.0f, 0.5f)),
            "Verse 50%  \u00b7  Hook 0%  \u00b7  Bridge 50%  \u00b7  Ad-Lib 0%");
  // Ties go to the later corner: in the middle all four are equal and 3 wins, halfway between
  // Verse and Hook 1 wins.
  EXPECT_EQ(dominant_corner(corner_weights(0.5f, 0.5f)), 3u);
  EXPECT_EQ(dominant_corner(corner_weights(0.5f, 0.0f)), 1u);
  EXPECT_EQ(dominant_corner(corner_weights(0.1f, 0.9f)), 2u);
  // A pad that is too small, or of negative size, gives no position, so callers must test the
  // result before using it.
  EXPECT_FALSE(pad_coordinates(50, 50, 0, 0, 20.0f));
  EXPECT_FALSE(pad_coordinates(50, 50, 0, 0, -5.0f));
  const auto at = pad_coordinates(-100, 500, 0, 0, 120.0f);
  ASSERT_TRUE(at);
  // Points outside the pad are held at its edge: -100 gives x 0 and 500 gives y 1.
  EXPECT_EQ(*at, (Point{0.0f, 1.0f}));
}

TEST_F(Perform, CaptureKeepsHandEditsInTheDominantCorner) {
  // Off: nothing changes.
  set_scenes({});
  capture_morph_corner(*st);
  EXPECT_TRUE(scenes().empty());

  param("mphon").set_plain(1.0);
  param("mphx").set_plain(0.5);
  param("mphy").set_plain(0.5);
  set_scenes(presets::SceneSlots(4));
  // All four corners weigh the same here, so the tie picks corner 3. As that corner is empty, it
  // takes the whole current sound.
  capture_morph_corner(*st);
  auto s = scenes();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_FALSE(s[0] || s[1] || s[2]);
  ASSERT_TRUE(s[3]);
  EXPECT_EQ(s[3]->size(), current_scene_values(*st).size());

  // Verse and Hook filled from the same sound, one section on in Verse and off in Hook.
  presets::ValueList base = current_scene_values(*st);
  presets::ValueList hook = base;
  const auto set_in = [](presets::ValueList& l, std::string_view id, float v) {
    for (auto& e : l)
      if (e.id == id) e.value = v;
  };
  set_in(base, "rev_on", 1.0f);
  set_in(hook, "rev_on", 0.0f);
  set_scenes({base, hook, std::nullopt, std::nullopt});
  // The dot moves close to Hook's corner at (1, 0), so Hook is the scene that takes the edit.
  param("mphx").set_plain(0.9);
  param("mphy").set_plain(0.1);
  const std::string knob = "rsize";
  // Both scenes hold the value from before this turn, so the knob now differs from what they would
  // give and counts as edited by hand.
  const double turned = plain(knob) + 7.0;
  param(knob).set_plain(turned);
  param("rev_on").set_plain(0.0);
  capture_morph_corner(*st);
  s = scenes();
  ASSERT_TRUE(s[1]);
  // Scenes store normalized values while set_plain takes the parameter's own units, so the two
  // can't be compared directly.
  EXPECT_NEAR(*value(s[1], knob), param(knob).normalized(), 1e-6);
  EXPECT_EQ(*value(s[1], "rev_on"), 0.0f);  // left as the scene had it
  // Bridge was empty and isn't the dominant corner, so the capture must not fill it.
  EXPECT_FALSE(s[2]);
  // Untouched knobs are not written: Verse keeps its own value of the knob.
  EXPECT_NE(*value(s[0], knob), *value(s[1], knob));
  EXPECT_EQ(s[0], base);
}

TEST_F(Perform, TheSceneBarKeepsHandEditsBeforeTheDotJumps) {
  param("mphon").set_plain(1.0);
  param("mphx").set_plain(0.0);
  param("mphy").set_plain(0.0);
  const presets::ValueList verse = current_scene_values(*st);
  set_scenes({verse, verse, std::nullopt, std::nullopt});
  // The dot is on Verse at (0, 0), so this turn belongs to scene 0 although the click below is for
  // scene 1.
  param("rsize").set_plain(plain("rsize") + 9.0);
  // The capture has to come before the jump. Afterwards Hook would be dominant, and the edit would
  // land in the wrong scene.
  ASSERT_TRUE(click_scene(inst->setter, *st, 1));
  const auto s = scenes();
  ASSERT_TRUE(s[0]);
  EXPECT_NEAR(*value(s[0], "rsize"), param("rsize").normalized(), 1e-6);
  EXPECT_EQ(s[1], verse);
}

TEST_F(Perform, SnapshotOverwritesTheCurrentSceneWhole) {
  // The current sound has no zz_old, so merging into the old scene instead of replacing it would
  // leave that entry behind.
  set_scenes({std::nullopt, std::nullopt, presets::ValueList{{"zz_old", 0.3f}}, std::nullopt});
  // The parameter counts from 0, so 2 is the third slot.
  param("scene").set_plain(2.0);
  store_scene_snapshot(*st);
  const auto s = scenes();
  ASSERT_TRUE(s[2]);
  EXPECT_FALSE(value(s[2], "zz_old"));
  // The choice of scene is itself a parameter but isn't kept inside a scene.
  EXPECT_FALSE(value(s[2], "scene"));
  EXPECT_EQ(*s[2], current_scene_values(*st));
}

TEST_F(Perform, PathsAreResampledOrIgnored) {
  // 64 samples over a length of 0.64 are 0.64 / 64 = 0.01 apart. The last lies at 0.63, so the end
  // point itself isn't among them.
  const auto straight = resample_morph_path({{0.0f, 0.0f}, {0.64f, 0.0f}}, {0.0f, 0.64f}, 64);
  ASSERT_EQ(straight.size(), 64u);
  for (std::size_t i = 0; i < 64; ++i) EXPECT_NEAR(straight[i].first, 0.01f * static_cast<float>(i), 1e-6f);

  // Four points are too few. Their number decides and not the distance, since the six points
  // without movement further down are accepted.
  EXPECT_FALSE(finish_path({{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}}));
  std::vector<Point> stroke;
  for (int k = 0; k < 30; ++k) stroke.push_back({0.1f + 0.02f * k, 0.5f + 0.1f * std::sin(0.3f * k)});
  const auto long_path = finish_path(stroke);
  ASSERT_TRUE(long_path);
  EXPECT_EQ(long_path->size(), 64u);
  EXPECT_EQ(long_path->front(), stroke.front());
  const std::vector<Point> still(6, Point{0.4f, 0.4f});
  // A path without length has no even spacing to resample to, so its points come back unchanged.
  EXPECT_EQ(finish_path(still), still);

  // A short drag stays armed; a long one is stored and sets Your Path.
  page().path_armed = true;
  page().path_points = {{0.1f, 0.1f}, {0.2f, 0.2f}};
  EXPECT_FALSE(path_drag_ended(inst->setter, *st));
  EXPECT_TRUE(page().path_armed);
  page().path_points = stroke;
  const std::size_t before = steps();
  EXPECT_TRUE(path_drag_ended(inst->setter, *st));
  EXPECT_FALSE(page().path_armed);
  // Storing the path, choosing its motion and switching MORPH on make a single undo step.
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(plain("mphmot"), 6.0);
  EXPECT_EQ(plain("mphon"), 1.0);
  EXPECT_EQ(last_notice(), kPathRecorded);
  // The field is stored as plain float pairs, so it is read with that type and not as Point
  // values.
  const auto stored = st->read_field<std::vector<std::tuple<float, float>>>("morph-path");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 64u);
}

TEST_F(Perform, MotionPresetsSetTheirValuesInOrder) {
  // Both start away from the preset's values, so the checks below can only pass if the preset
  // writes them.
  param("mphsize").set_plain(10.0);
  param("mphsync").set_plain(0.0);
  inst->events();
  choose_motion_preset(inst->setter, *st, 6);  // Hook - Ad-Lib Lift
  std::vector<std::string> order;
  // A gesture opens with Begin, so these events alone give the order in which the parameters are
  // touched.
  for (const auto& e : inst->events())
    if (e.type == EventType::Begin) order.push_back(e.id);
  // MORPH was off: the scene is stored and MORPH switched on first.
  EXPECT_EQ(order, (std::vector<std::string>{"mphon", "mphmot", "mphsync", "mphdiv", "mphsize", "mphx", "mphy"}));
  EXPECT_EQ(plain("mphmot"), 4.0);
  EXPECT_EQ(plain("mphsync"), 1.0);
  EXPECT_EQ(plain("mphdiv"), 1.0);
  EXPECT_NEAR(plain("mphsize"), 100.0, 1e-4);
  EXPECT_NEAR(plain("mphx"), 1.0, 1e-6);
  EXPECT_NEAR(plain("mphy"), 0.5, 1e-6);

  choose_motion_preset(inst->setter, *st, 0);
  order.clear();
  for (const auto& e : inst->events())
    if (e.type == EventType::Begin) order.push_back(e.id);
  // NONE touches the motion alone, so mphsize keeps the 100 that the preset before it set.
  EXPECT_EQ(order, (std::vector<std::string>{"mphmot"}));
  EXPECT_EQ(plain("mphmot"), 0.0);
  EXPECT_NEAR(plain("mphsize"), 100.0, 1e-4);
}

// ---- pad editor ----

TEST_F(Perform, TypedKnobAmounts) {
  struct Case {
    const char* text;
    std::optional<float> want;
  };
  // A number below 1 is a fraction and from 1 on a percentage: 0.5 is half, but 1 is 0.01. Too
  // large a percentage, such as 150, is held at 1.0. The words D and default give back the second
  // argument.
  const Case cases[] = {{"150", 1.0f}, {"0.5", 0.5f},       {"50%", 0.5f},        {"1", 0.01f},
                        {"D", 0.3f},   {" default ", 0.3f}, {"abc", std::nullopt}};
  for (const Case& c : cases) {
    const auto got = parse_pad_knob_entry(c.text, 0.3f);
    // Has to stop the test on a mismatch, because want is dereferenced below as soon as got has a
    // value.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
    if (got) { EXPECT_NEAR(*got, *c.want, 1e-6f) << c.text; }
  }
  // With a span of zero or less the value stays exactly as it was, so the movement is never
  // divided by such a span.
  EXPECT_EQ(drag_pad_knob(0.4f, 50.0f, 0.0f, 0.0f, false), 0.4f);
  EXPECT_EQ(drag_pad_knob(0.4f, 50.0f, 0.0f, -3.0f, false), 0.4f);
  // Moving 10 of 100 units adds 0.1. With the flag set, the same movement counts a fifth and adds
  // 0.02.
  EXPECT_NEAR(drag_pad_knob(0.4f, 10.0f, 0.0f, 100.0f, false), 0.5f, 1e-6f);
  EXPECT_NEAR(drag_pad_knob(0.4f, 10.0f, 0.0f, 100.0f, true), 0.42f, 1e-6f);
  // 0.9 plus a whole span would be 1.9, which is held at 1.0.
  EXPECT_EQ(drag_pad_knob(0.9f, 0.0f, -100.0f, 100.0f, false), 1.0f);
}

TEST_F(Perform, PadEditsCompleteTheListAndKeepWhatTheyShould) {
  // An index past the board is held at the last pad, so the editor has a pad to show.
  page().pad_edit_index = 9;
  EXPECT_EQ(edited_pad(page()), 7u);

  const auto board = presets::default_pads();
  set_pads({board[0], board[1], board[2]});
  // The list has three pads, so colouring index 5 first fills it to eight. The added pads come
  // from the same slots of the default board.
  ASSERT_TRUE(set_pad_color(*st, 5, 6));
  auto p = pads();
  ASSERT_EQ(p.size(), 8u);
  for (std::size_t i = 3; i < 8; ++i) {
    EXPECT_EQ(p[i].effect, board[i].effect) << i;
    EXPECT_EQ(p[i].color, i == 5 ? 6 : board[i].color) << i;
  }

  set_pad_name(*st, 2, "Mine");
  // Knob 3 is the mix, after a, b and c. Choosing an effect must bring it back from 0.4 to 1.0
  // along with the other knobs.
  set_pad_knob(*st, 2, 3, 0.4f);
  ASSERT_TRUE(choose_pad_effect(*st, 2, 22));
  p = pads();
  EXPECT_EQ(p[2].effect, 22u);
  EXPECT_EQ(p[2].a, 0.5f);
  EXPECT_EQ(p[2].b, 0.5f);
  EXPECT_EQ(p[2].c, 0.5f);
  EXPECT_EQ(p[2].mix, 1.0f);
  EXPECT_EQ(p[2].name, "Mine");
  EXPECT_EQ(p[2].color, board[2].color);

  // Goes back to the default board's pad for this slot, which drops the custom name too.
  reset_pad(*st, 2);
  EXPECT_EQ(pads()[2].name, "");
  EXPECT_EQ(pads()[2].effect, 2u);
}

TEST_F(Perform, HoldToHearReleasesALatchedPad) {
  // The pad is already on before the press. The release still switches it off and doesn't bring
  // back the earlier state.
  param("pad3").set_plain(1.0);
  inst->events();
  hear_pad(inst->setter, *st, 2, true);
  EXPECT_EQ(plain("pad3"), 1.0);
  hear_pad(inst->setter, *st, 2, false);
  EXPECT_EQ(plain("pad3"), 0.0);
  const auto ev = events_of("pad3");
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev.front().type, EventType::Begin);
  EXPECT_EQ(ev.back().type, EventType::End);
}

// ---- pad sets ----

TEST_F(Perform, PadSetsFileLayoutAndReading) {
  // A set is written as a pair of name and pads, each pad as an object with named fields. Floats
  // take their short form, 0.6 and not the longer digits of the stored value.
  const PadSet one{"Mine", {presets::default_pads()[0]}};
  EXPECT_EQ(pad_sets_text({one}),
            "[\n  [\n    \"Mine\",\n    [\n      {\n        \"effect\": 0,\n        \"a\": 0.7222222,\n"
            "        \"b\": 0.6,\n        \"c\": 0.8,\n        \"mix\": 1.0,\n        \"name\": \"\",\n"
            "        \"color\": 0\n      }\n    ]\n  ]\n]");
  EXPECT_EQ(read_pad_sets(pad_sets_text({one})), std::vector<PadSet>{one});
  struct Case {
    const char* text;
    std::size_t sets;
  };
  // The first object lacks its color and is refused, while a pad written as a bare list in field
  // order is read. Blanks after the end do no harm. Other text there, a set without its pads or a
  // byte that isn't valid UTF-8 leaves no sets at all.
  const Case cases[] = {
      {R"([["A",[{"effect":1,"a":0.5,"b":0.5,"c":0.5,"mix":1.0,"name":"x"}]]])", 0},
      {R"([["A",[[1,0.5,0.5,0.5,1.0,"x",3]]]])", 1},
      {R"([["A",[]]]  )", 1},
      {R"([["A",[]]] x)", 0},
      {R"([["A"]])", 0},
      {"[]", 0},
      {"", 0},
      {"[[\"\xff\",[]]]", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(read_pad_sets(c.text).size(), c.sets) << c.text;
  EXPECT_EQ(read_pad_sets(R"([["A",[[1,0.5,0.5,0.5,1.0,"x",3]]]])")[0].pads[0].color, 3);
}

TEST_F(Perform, SavingAndLoadingSets) {
  const auto file = pad_sets_path();
  const auto board = presets::default_pads();
  // A name of blanks makes each save pick the next My Pads number, so repeated saves add sets and
  // don't overwrite one.
  page().pad_set_name = "  ";
  save_pad_set(*st, board, file);
  save_pad_set(*st, board, file);
  EXPECT_EQ(last_notice(), "Pad set \"My Pads 2\" saved.");
  save_pad_set(*st, board, file);
  EXPECT_EQ(last_notice(), "Pad set \"My Pads 3\" saved.");
  page().pad_set_name = "My Pads 1";
  // Saving under an existing name replaces that set and moves it to the end: there are still three
  // sets, and My Pads 2 is now the first.
  save_pad_set(*st, board, file);
  auto sets = load_pad_sets(file);
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets.back().name, "My Pads 1");
  EXPECT_EQ(sets[0].name, "My Pads 2");

  // Loading fills the missing slots with the same plain throw, effect 0 in colour 0. set_pad_color
  // differs here, as it fills them from the default board.
  load_pad_set(*st, {"Five", std::vector<PadConfig>(board.begin(), board.begin() + 5)});
  auto p = pads();
  ASSERT_EQ(p.size(), 8u);
  for (std::size_t i = 5; i < 8; ++i) {
    EXPECT_EQ(p[i].effect, 0u);
    EXPECT_FLOAT_EQ(p[i].a, 0.7222222f);
    EXPECT_EQ(p[i].b, 0.6f);
    EXPECT_EQ(p[i].c, 0.8f);
    EXPECT_EQ(p[i].color, 0);
  }
  EXPECT_EQ(page().pad_set_name, "Five");
  EXPECT_EQ(last_notice(), "Pad set \"Five\" loaded.");
  std::vector<PadConfig> ten = board;
  ten.push_back(board[1]);
  ten.push_back(board[2]);
  // Pads after the eighth are dropped, so index 7 is still the board's own last pad.
  load_pad_set(*st, {"Ten", ten});
  EXPECT_EQ(pads().size(), 8u);
  EXPECT_EQ(pads()[7].effect, 7u);
}

TEST_F(Perform, AnUnreadableFileIsKeptAsideAndAFailedWriteIsReported) {
  const auto file = pad_sets_path();
  // Opening a stream for writing doesn't create folders, so the file below needs this one first.
  std::filesystem::create_directories(file.parent_path());
  { std::ofstream(file) << "not json"; }
  EXPECT_TRUE(load_pad_sets(file).empty());
  // A file that can't be read must not be lost by saving over it. Its text moves to a new name in
  // the same folder, and the new file starts with this one set.
  save_pad_set(*st, presets::default_pads(), file);
  EXPECT_EQ(load_pad_sets(file).size(), 1u);
  bool kept = false;
  // The name goes on after the dash, so the folder is searched for the prefix.
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    if (e.path().filename().string().starts_with("pad_sets.json.unreadable-")) kept = file_text(e.path()) == "not json";
  EXPECT_TRUE(kept);

  const std::filesystem::path blocked = file.parent_path() / "blocked" / "pad_sets.json";
  std::filesystem::create_directories(blocked);  // a folder where the file should be
  st->notices.clear();
  save_pad_set(*st, presets::default_pads(), blocked);
  // The list was emptied before the save, so one entry means that the failure is reported once and
  // no success notice joins it.
  ASSERT_EQ(st->notices.size(), 1u);
  EXPECT_TRUE(last_notice().starts_with("Couldn't write the file (")) << last_notice();
}

// ---- the page drawn ----

constexpr StoredRect kArea{10, 10, 1230, 940};
// L 28, T 62, S 592, P 94: the pad's centre is at (324, 390); F 644: pad 1 spans 644..923 x 94..214.
const ImVec2 kMorphCentre{324.0f, 390.0f};
// The middle of that pad: (644 + 923) / 2 is 783.5 and (94 + 214) / 2 is 154.
const ImVec2 kPadOne{783.0f, 154.0f};
// MODE at (F + 80, T), 120 x 22; CLOSE at (x1 - 100, y0 + 10), 86 x 28; with the pad editor open
// at (F, B - 226)-(R, B - 34), SAVE SET at (x1 - 184, y0 + 122), 84 x 24 of it.
const ImVec2 kMode{784.0f, 73.0f};
// Half the button is added to its corner: 1230 - 100 + 43 = 1173 and 10 + 10 + 14 = 34.
const ImVec2 kClose{1173.0f, 34.0f};
// With R at 1212 and B at 922 the button's corner is at (1028, 818); half its size, 42 by 12,
// leads to the middle.
const ImVec2 kSaveSet{1070.0f, 830.0f};

class PerformPage : public Perform {
 protected:
  // The callback keeps a pointer to the fixture, so the canvas must not outlive the test that made
  // it.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          // CLOSE clears this flag, and from then on the frames draw nothing.
          if (!st->perform_open) return;
          perform_page(PageCall{frame, inst->setter, *st, kArea});
        },
        kavo_test::PageCanvas{.count_frames = true, .let_go_holds = true});
  }
};

TEST_F(PerformPage, ShowsBothColumnsAndPlaysFromClicks) {
  st->perform_open = true;
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"PERFORM",
                           "CLOSE",
                           "MORPH",
                           "Verse (empty)",
                           "Hook (empty)",
                           "Bridge (empty)",
                           "Ad-Lib (empty)",
                           "Fill at least two scenes first",
                           "SCENE GLIDE",
                           "MOTION",
                           "RECORD PATH",
                           "FX PADS",
                           "MODE: HOLD",
                           "EDIT PADS",
                           "THROW",
                           "ROBOT",
                           "time 1/4 \u00b7 feedback 60%",
                           "CATEGORY",
                           "Classic Kits",
                           "Classic"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // ALL OFF is shown only while a pad is on, as after the latched click below.
  EXPECT_FALSE(ed.shows("ALL OFF"));

  // MODE, then THROW latches.
  ed.click(kMode.x, kMode.y);
  EXPECT_TRUE(st->pad_latch);
  // In HOLD the release of this click would switch the pad off again; LATCH keeps it on.
  ed.click(kPadOne.x, kPadOne.y);
  ed.frames(1);
  EXPECT_EQ(plain("pad1"), 1.0);
  EXPECT_TRUE(ed.shows("ALL OFF"));

  // The morph pad's centre: MORPH on, Verse filled, 25 % each, one undo step.
  const std::size_t before = steps();
  ed.click(kMorphCentre.x, kMorphCentre.y);
  ed.frames(1);
  EXPECT_EQ(plain("mphon"), 1.0);
  EXPECT_NEAR(plain("mphx"), 0.5, 1e-3);
  EXPECT_NEAR(plain("mphy"), 0.5, 1e-3);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_TRUE(scenes().size() >= 1 && scenes()[0].has_value());
  // The canvas records runs of blanks as one.
  EXPECT_TRUE(ed.shows("Verse 25% \u00b7 Hook 25% \u00b7 Bridge 25% \u00b7 Ad-Lib 25%"));
  // A click is a whole drag, press and release, so it must not leave the gesture open.
  EXPECT_FALSE(inst->setter.gesture_open(param("mphx")));

  // CLOSE.
  ed.click(kClose.x, kClose.y);
  EXPECT_FALSE(st->perform_open);
}

TEST_F(PerformPage, CustomBoardsMyKitsAndThePadEditor) {
  st->perform_open = true;
  // A single stored pad matches no kit, which is what makes the page show Custom further down.
  set_pads({presets::default_pads()[3]});
  // No set has been saved yet, so My Kits has only its hint to show.
  page().kit_category = kMyKits;
  page().kit_category_manual = true;
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("save one in EDIT PADS"));
  page().kit_category = 0;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Custom"));

  // EDIT PADS: a click selects the pad, OCT DOWN shows one knob and Mix.
  page().pad_editor_open = true;
  // Only one pad is stored, so PAD 7 comes from the working copy, which is filled from the default
  // board.
  page().pad_edit_index = 6;
  ed.frames(2);
  EXPECT_TRUE(ed.shows("PAD 7"));
  EXPECT_TRUE(ed.shows("OCT DOWN (change)"));
  EXPECT_TRUE(ed.shows("Amount"));
  EXPECT_TRUE(ed.shows("Mix"));
  EXPECT_FALSE(ed.shows("CATEGORY"));
  EXPECT_TRUE(ed.shows("Tip: in your DAW"));
  ed.click(kPadOne.x, kPadOne.y);
  EXPECT_EQ(page().pad_edit_index, 0u);
  // With the pad editor open a click selects the pad and doesn't play it.
  EXPECT_EQ(plain("pad1"), 0.0);

  // SAVE SET writes the file in its layout.
  ed.click(kSaveSet.x, kSaveSet.y);
  EXPECT_EQ(last_notice(), "Pad set \"My Pads 1\" saved.");
  EXPECT_TRUE(file_text(pad_sets_path()).starts_with("[\n  [\n    \"My Pads 1\",\n    [\n      {\n"));
}

TEST_F(PerformPage, APoisonedPadListClosesThePage) {
  // Draws the editor through its own callbacks and not perform_page alone, since the check is on
  // what the editor does with a frame that fails.
  ctui::Headless ed(editor_callbacks(st, inst->setter));
  ed.frames(1);
  st->tour_position.reset();
  st->perform_open = true;
  poison(st->field("pad-cfg"));
  ed.frames(1);
  EXPECT_FALSE(st->perform_open);
  EXPECT_EQ(st->help_line, kFrameFailureMessage);
  // The page has to stay closed on the next frame too; reopened, it would meet the same poisoned
  // list again.
  ed.frames(1);
  EXPECT_FALSE(st->perform_open);
}

}  // namespace
}  // namespace kavo::editor::perform
