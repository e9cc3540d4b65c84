// The HARMONY page: the voices' texts and colours, MIRROR L/R, the HEIGHT view, the backing
// styles, the chord shapes, the voicing library and the snapshots, first as rules on the real
// parameters with the setter recording, then headless where a user clicks and drags.
#include "kavo/editor/pages/harmony/harmony_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/editor/pages/harmony/harmony_rules.h"
#include "kavo/editor/pages/harmony/harmony_state.h"
#include "kavo/editor/pages/space/room_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/alloc_counter.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

// Checks the HARMONY page's rules against a freshly opened editor instance. A test puts values
// straight into the parameters, calls a rule with the instance's setter and the editor state, then
// reads back the parameter values, the recorded writes and the number of undo steps. Values a test
// sets itself are not recorded, so written() shows what the rule sent out. The fixture below
// builds on this one and draws the page, so that clicks and drags reach the same rules through the
// screen.
class HarmonyRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // The theme index is a global that outlives a test, and the colour checks read the palette it
    // selects, so it is put back before each test.
    current_theme_index = 0;
    st = inst.open();
  }
  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  double plain(std::string_view id) { return inst.param(id).plain(); }
  // The identifiers written since the last call, in order.
  std::vector<std::string> written() {
    std::vector<std::string> out;
    // Reading the events also takes them away, which is why some tests call this just to start
    // from an empty list. Other event types are dropped, so expected lists hold parameter writes
    // alone.
    for (auto& e : inst.events())
      if (e.type == EventType::Value) out.push_back(e.id);
    return out;
  }
  // Undo steps are counted by their stored snapshots. A value written without a step, as during a
  // drag, leaves this number as it was.
  std::size_t steps() const { return st->history.snapshots.size(); }
  // Voices count from 1 here, as in the parameter identifiers, while the rule functions take an
  // index from 0: lock(2) concerns the voice with index 1.
  void lock(int voice) { param("hlock_" + std::to_string(voice)).set_plain(1.0); }

  // Declared before the state, so it is destroyed after this fixture has let go of its pointer to
  // that state.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

// ---- texts, colours and voice buttons ----

TEST_F(HarmonyRules, IntervalTextsFollowTheVoiceModeOverThePageMode) {
  // hsm is the voice's own mode: 0 follows the page, 1 is the scale, 2 is semitones. in_scale_page
  // is the page mode, which counts when hsm is 0.
  struct Case {
    const char* name;
    double hsm;
    bool in_scale_page;
    int hint;
    std::string caption;
    std::string text;
  };
  const Case cases[] = {
      {"semitones voice while IN SCALE", 2, true, 7, "Interval (semitones)", "+7 st"},
      {"scale voice while SEMITONES", 1, false, 2, "Interval (scale)", dsp::interval_name(2)},
      {"following SEMITONES, zero keeps its sign", 0, false, 0, "Interval (semitones)", "+0 st"},
      {"following SEMITONES, below", 0, false, -5, "Interval (semitones)", "-5 st"},
      {"following IN SCALE", 0, true, 4, "Interval (scale)", dsp::interval_name(4)},
  };
  // The interval is passed in and not read from the parameter. In the first case hsm_1 = 2 beats
  // hmode = 1, so 7 reads "+7 st" and not as a scale interval.
  for (const Case& c : cases) {
    param("hsm_1").set_plain(c.hsm);
    param("hmode").set_plain(c.in_scale_page ? 1.0 : 0.0);
    EXPECT_EQ(harmony_interval_caption(*st, 0), c.caption) << c.name;
    EXPECT_EQ(harmony_interval_text(*st, 0, c.hint), c.text) << c.name;
  }
  // Index 3 is voice 4. Its own mode is untouched and follows the page, so with hmode at 0 the
  // label joins the number 4 and "-5 st".
  param("hint_4").set_plain(-5);
  param("hmode").set_plain(0.0);
  EXPECT_EQ(harmony_voice_button_label(*st, 3), "4 -5 st");
}

TEST_F(HarmonyRules, KeyBoxShortensTheScale) {
  EXPECT_EQ(harmony_key_text(*st), "C Min");
  EXPECT_EQ(harmony_key_help(*st), "Harmonies follow the key: C Minor (set it on the TUNE tab)");
  // Major and Minor shrink to three letters. Other names stay whole up to seven characters, and a
  // longer one keeps its first seven and gets a dot: "Chromatic" gives "Chromat.", "Harm. Minor"
  // gives "Harm. M.".
  const std::pair<const char*, const char*> cases[] = {
      {"Harm. Minor", "Harm. M."}, {"Major", "Maj"},       {"Minor", "Min"}, {"Dorian", "Dorian"},
      {"Chromatic", "Chromat."},   {"Altered", "Altered"}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(short_scale_text(in), out) << in;
}

TEST_F(HarmonyRules, LeadLabelNamesTheRoundedNote) {
  // No pitch and a pitch that is not a number both show the plain word, so a NaN must be caught
  // before it is rounded to a note.
  EXPECT_EQ(harmony_lead_label(std::nullopt), "LEAD");
  EXPECT_EQ(harmony_lead_label(std::nanf("")), "LEAD");
  // 69.4 rounds to 69. The octave is the note divided by 12, less one: 69 / 12 gives 5, hence A4,
  // and note 0 lands in octave -1.
  EXPECT_EQ(harmony_lead_label(69.4f), "A4");
  EXPECT_EQ(harmony_lead_label(60.5f), "C#4");  // halves away from zero
  EXPECT_EQ(harmony_lead_label(0.0f), "C-1");
  EXPECT_EQ(harmony_lead_note(*st), std::nullopt);  // nothing tracked yet
}

TEST_F(HarmonyRules, VoiceColoursMixThePaletteAndButtonsShareTheRow) {
  const auto colours = harmony_voice_colours(theme_palette());
  // Voice 5 has a mixed colour, so it is checked by its numbers. The two voices below take a
  // palette slot unchanged and are compared with the slot itself.
  EXPECT_EQ(colours[4], (Colour{150, 143, 201, 255}));
  const Theme t = theme_palette();
  EXPECT_EQ(colours[0], t.slots[static_cast<std::size_t>(Slot::accent1)]);
  EXPECT_EQ(colours[2], t.slots[static_cast<std::size_t>(Slot::highlight)]);

  // Seven buttons share the row with six gaps of 4: (712 - 100 - 24) / 7 = 84. The wide row would
  // give about 282 each, so the cap of 106 applies.
  EXPECT_FLOAT_EQ(harmony_voice_button_width(100.0f, 712.0f), 84.0f);
  EXPECT_FLOAT_EQ(harmony_voice_button_width(0.0f, 2000.0f), 106.0f);
  EXPECT_EQ(harmony_voice_button_help(2, true),
            "Harmony voice 3 (locked: MIRROR leaves it alone) \u00b7 click = select \u00b7 double-click = on/off");
  EXPECT_EQ(harmony_voice_button_help(0, false), "Harmony voice 1 \u00b7 click = select \u00b7 double-click = on/off");
  // A stored selection past the end is brought back to the last index, 6, when it is read, so an
  // out-of-range value cannot index beyond the seven voices.
  page_state<HarmonyPageState>(*st).selected_harmony_voice = 9;
  EXPECT_EQ(shown_harmony_voice(*st), 6u);
}

// ---- MIRROR L/R ----

TEST_F(HarmonyRules, MirrorMovesThePartnerOnlyWhenTheUserEditsOneVoice) {
  // An ASSERT inside a lambda leaves the lambda and not the test, so a failed edit is reported
  // while the test runs on.
  const auto set_mirror = [&](bool on) { ASSERT_TRUE(st->edit_field<bool>("harm-mirror", [&](bool& b) { b = on; })); };
  param("hpan_1").set_plain(0.0);
  follow_harmony_mirror(inst.setter, *st, true);  // the first frame only takes the snapshot
  EXPECT_TRUE(written().empty());
  set_mirror(true);
  follow_harmony_mirror(inst.setter, *st, true);  // turning it on moves nothing
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(steps(), 0u);

  // One edit in each of the mirrored values of voice 1, so that the next frame has to carry all of
  // them to voice 2.
  param("hpan_1").set_plain(40.0);
  param("hlev_1").set_plain(-9.0);
  param("hdel_1").set_plain(15.0);
  param("hfor_1").set_plain(1.5);
  param("hfb_1").set_plain(-30.0);
  param("hz_1").set_plain(20.0);
  param("hback_2").set_plain(1.0);  // a partner behind comes forward with its voice
  // The snapshot keeps seven values per voice, so 7 + 4 is the hback entry of voice 2. Matching it
  // to the value just set keeps voice 2 from counting as edited, and voice 1 alone drives the
  // pair.
  page_state<HarmonyPageState>(*st).harmony_mirror_snapshot[7 + 4] = 1.0f;
  follow_harmony_mirror(inst.setter, *st, true);
  // The order matters here as well as the set: this is the sequence in which the values are sent
  // to the partner.
  EXPECT_EQ(written(), (std::vector<std::string>{"hpan_2", "hlev_2", "hdel_2", "hfor_2", "hfb_2", "hz_2", "hback_2"}));
  // Pan is the one value that changes sign. The others arrive as they are, front/back included,
  // since the mirror swaps left and right and not depth.
  EXPECT_EQ(plain("hpan_2"), -40.0);
  EXPECT_NEAR(plain("hlev_2"), -9.0, 1e-6);
  EXPECT_NEAR(plain("hdel_2"), 15.0, 1e-4);
  EXPECT_NEAR(plain("hfor_2"), 1.5, 1e-4);
  EXPECT_EQ(plain("hfb_2"), -30.0);
  EXPECT_EQ(plain("hz_2"), 20.0);
  EXPECT_EQ(plain("hback_2"), 0.0);

  // Automation with nobody at the editor only refreshes the snapshot.
  param("hpan_3").set_plain(-25.0);
  follow_harmony_mirror(inst.setter, *st, false);
  EXPECT_TRUE(written().empty());
  // Index 2 * 7 is the first value of voice 3, its pan. Because it was taken in, the next user
  // edit is not compared with the value from before the automation.
  EXPECT_EQ(page_state<HarmonyPageState>(*st).harmony_mirror_snapshot[2 * 7], -25.0f);

  // Both of a pair changed: the first voice wins.
  param("hpan_5").set_plain(30.0);
  param("hpan_6").set_plain(55.0);
  follow_harmony_mirror(inst.setter, *st, true);
  // Voice 5 at 30 sends -30 to voice 6, replacing the 55 set there.
  EXPECT_EQ(plain("hpan_6"), -30.0);

  // A locked voice keeps its pair still, in both directions.
  lock(2);
  // Voice 2 is locked, so it keeps the -40 from the first mirroring. The second half edits the
  // locked voice itself, and voice 1 must stay at 70.
  param("hpan_1").set_plain(70.0);
  follow_harmony_mirror(inst.setter, *st, true);
  EXPECT_EQ(plain("hpan_2"), -40.0);
  param("hpan_2").set_plain(10.0);
  follow_harmony_mirror(inst.setter, *st, true);
  EXPECT_EQ(plain("hpan_1"), 70.0);
}

TEST_F(HarmonyRules, MirrorOffOrInvalidSnapshotWritesNothing) {
  param("hpan_1").set_plain(50.0);
  follow_harmony_mirror(inst.setter, *st, true);  // MIRROR off
  ASSERT_TRUE(st->edit_field<bool>("harm-mirror", [](bool& b) { b = true; }));
  // Without a valid snapshot there is nothing to compare with, so the step from 50 to 60 cannot be
  // told from an old value. That frame takes a new snapshot, marks it valid and writes nothing.
  page_state<HarmonyPageState>(*st).harmony_mirror_valid = false;  // as on the first HARMONY frame after opening
  param("hpan_1").set_plain(60.0);
  follow_harmony_mirror(inst.setter, *st, true);
  EXPECT_TRUE(written().empty());
  EXPECT_TRUE(page_state<HarmonyPageState>(*st).harmony_mirror_valid);
}

TEST_F(HarmonyRules, MirrorAndStyleOrderAllocateNothingPerFrame) {
  ASSERT_TRUE(st->edit_field<bool>("harm-mirror", [](bool& b) { b = true; }));
  // This first call takes the snapshot, and the style order is also fetched once, so whatever
  // either sets up on first use falls outside the counted window.
  follow_harmony_mirror(inst.setter, *st, true);
  (void)backing_style_order();
  // From here each allocation counts. Both paths of the mirror are run, with and without a user
  // editing, as they run in every frame.
  const ct_test::AllocationWindow window;
  follow_harmony_mirror(inst.setter, *st, true);
  follow_harmony_mirror(inst.setter, *st, false);
  const auto order = backing_style_order();
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(window.count(), 0u);
}

// ---- placement and the HEIGHT view ----

TEST_F(HarmonyRules, DotsTakeTheVoicesPlacesOrTheLivePositions) {
  const auto colours = harmony_voice_colours(theme_palette());
  // The parameters run in hundredths of the dot's units: pan -50 becomes x = -0.5, front/back 40
  // becomes y = 0.4 and height 30 becomes z = 0.3. A level of +6 is a full 1.0.
  param("hpan_1").set_plain(-50.0);
  param("hfb_1").set_plain(40.0);
  param("hz_1").set_plain(30.0);
  param("hlev_1").set_plain(6.0);
  param("hback_2").set_plain(1.0);
  param("hfb_2").set_plain(80.0);
  auto dots = harmony_dots(*st, colours);
  EXPECT_FLOAT_EQ(dots[0].x, -0.5f);
  EXPECT_FLOAT_EQ(dots[0].y, 0.4f);
  EXPECT_FLOAT_EQ(dots[0].z, 0.3f);
  EXPECT_FLOAT_EQ(dots[0].level, 1.0f);
  EXPECT_FLOAT_EQ(dots[1].y, -1.0f);  // behind whatever front/back says

  const StoredRect plot = height_plot_rect(1000.0f, 100.0f, 500.0f);
  const auto [bx, by] = height_dot_centre(plot, dots[1].y, dots[1].z);
  // A voice behind has y = -1 and sits to the right of the middle. The factor 0.45 leaves a
  // twentieth of the width free at the edge.
  EXPECT_FLOAT_EQ(bx, (plot.min_x + plot.max_x) * 0.5f + 0.45f * plot.width());
  // A pointer above the plot is held at 1, so a drag may leave the view without pushing the height
  // out of range. The middle of the plot is height 0.
  EXPECT_FLOAT_EQ(height_from_pointer(plot, plot.min_y - 50.0f), 1.0f);
  EXPECT_FLOAT_EQ(height_from_pointer(plot, (plot.min_y + plot.max_y) * 0.5f), 0.0f);
  EXPECT_EQ(height_dot_help("3rd", 0.2f),
            "Voice 3rd: height +20 \u00b7 drag up / down to raise or lower it \u00b7 double-click = back to the "
            "preset's height");

  // With motion the engine's positions stand, behind switch or not.
  param("hmotion").set_plain(1.0);
  // The first index is the voice, the second the axis. hback_2 is still on from above, yet y must
  // now be the published 0.5 and no longer -1.
  st->shared->published.voice_positions[1][0].store(0.25f);
  st->shared->published.voice_positions[1][1].store(0.5f);
  dots = harmony_dots(*st, colours);
  EXPECT_FLOAT_EQ(dots[1].x, 0.25f);
  EXPECT_FLOAT_EQ(dots[1].y, 0.5f);
}

TEST_F(HarmonyRules, HeightWritesAndResetsThroughThePresetValue) {
  // Index 2 writes hz_3 and also selects that voice. A height given as a number adds no undo step,
  // while the reset with no value adds one.
  write_harmony_height(inst.setter, *st, 2, 1.0f);
  EXPECT_EQ(plain("hz_3"), 100.0);
  EXPECT_EQ(page_state<HarmonyPageState>(*st).selected_harmony_voice, 2);
  EXPECT_EQ(steps(), 0u);
  write_harmony_height(inst.setter, *st, 2, std::nullopt);
  EXPECT_EQ(plain("hz_3"), 0.0);  // no "preset-base" entry: the default
  EXPECT_EQ(steps(), 1u);
  ASSERT_TRUE(st->edit_field<presets::ValueList>("preset-base", [&](presets::ValueList& l) {
    // The stored preset value is normalised. hz_3 stands at 0 here, and 0.2 more of its range
    // comes out as 40, so the range spans 200 units.
    l.push_back({"hz_3", static_cast<float>(param("hz_3").normalized()) + 0.2f});
  }));
  write_harmony_height(inst.setter, *st, 2, std::nullopt);
  EXPECT_NEAR(plain("hz_3"), 40.0, 1e-3);
}

// ---- backing styles ----

TEST(BackingStyles, OrderSortsByNameWithNoneFirst) {
  const auto order = backing_style_order();
  const std::vector<int> head(order.begin(), order.begin() + 8);
  // These are style indices in display order: index 0 is pinned to the front and the rest follow
  // by name, so list position and style index must not be mixed up.
  EXPECT_EQ(head, (std::vector<int>{0, 13, 25, 3, 18, 22, 10, 29}));
  // Style 8 sits where its name puts it, after "Gospel Choir Behind".
  const std::string name(backing_styles()[8].name);
  EXPECT_NE(name.find("Girl"), std::string::npos);
  // The number shown is the place in the sorted list and not the style's index: style 1 stands at
  // place 16. NONE has place 0, which is why the total is 30.
  EXPECT_EQ(backing_chooser_text(1), "16/30  Gospel Choir Behind");
  EXPECT_EQ(backing_chooser_text(0), "0/30  NONE (as set)");
  // Starts at 2 because NONE at place 0 is outside the sorting, so the first pair compared is
  // places 1 and 2. The strict comparison also rules out two equal names.
  for (std::size_t k = 2; k < order.size(); ++k) {
    std::string a(backing_styles()[order[k - 1]].name), b(backing_styles()[order[k]].name);
    // Both names are lowered first, since the order ignores case. The cast to unsigned char is
    // needed because tolower is undefined for negative character values.
    for (auto* s : {&a, &b})
      for (char& ch : *s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_LT(a, b) << k;
  }
  // The parameter's value texts carry the same names.
  const auto params = params::build_params();
  // The parameter is looked up in a freshly built list, so a style added or renamed on one side
  // alone fails here.
  const ctclap::Param* p = params->find("hbstyle");
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < kBackingStyleCount; ++i)
    EXPECT_EQ(p->plain_text(static_cast<double>(i), false), backing_styles()[i].name) << i;
}

TEST(BackingStyles, ArrowsWrapRoundTheDisplayOrder) {
  const auto order = backing_style_order();
  // The step goes through places in the list: the last place wraps to NONE, NONE goes back to the
  // last, and forward from NONE is style 13, the first by name.
  EXPECT_EQ(stepped_backing_style(order.back(), 1), 0u);
  EXPECT_EQ(stepped_backing_style(0, -1), order.back());
  EXPECT_EQ(stepped_backing_style(0, 1), 13u);
  EXPECT_EQ(stepped_backing_style(13, -1), 0u);
}

TEST(BackingStyles, PopupStaysInsideTheScreen) {
  // Normally the popup hangs 4 below the chooser, at its left edge: 46 + 4 = 50.
  EXPECT_EQ(backing_popup_origin({10, 20, 160, 46}, 1200, 800), (std::array<float, 2>{10, 50}));
  // Near the corner it moves left and up until it fits: x = 640 leaves 560 to the right edge of
  // 1200, y = 518 leaves 282 to the bottom of 800.
  EXPECT_EQ(backing_popup_origin({900, 700, 1050, 726}, 1200, 800), (std::array<float, 2>{640, 518}));
}

TEST_F(HarmonyRules, BackingStyleArrangesUnlockedVoicesInOneStep) {
  param("hbstyle").set_plain(-3.0);
  EXPECT_EQ(current_backing_style(*st), 0u);
  param("hbstyle").set_plain(40.0);
  EXPECT_EQ(current_backing_style(*st), 30u);

  // Set against the style on purpose: a voice it does not use is on, the page is in semitones and
  // voice 1 has its own mode. The table below expects all three to be changed.
  param("hon_7").set_plain(1.0);
  param("hmode").set_plain(0.0);
  param("hsm_1").set_plain(2.0);
  apply_backing_style(inst.setter, *st, 1);
  EXPECT_EQ(steps(), 1u);
  const std::pair<const char*, double> want[] = {
      {"hbstyle", 1}, {"hbtone", -15}, {"hbdist", 60},  {"hbglue", 50}, {"h_on", 1},     {"hmode", 1}, {"hhum", 65},
      {"hmix", 55},   {"hint_1", 2},   {"hlev_1", -11}, {"hfor_1", 0},  {"hdel_1", 12},  {"hsm_1", 0}, {"hint_2", 4},
      {"hdel_2", 18}, {"hint_5", -7},  {"hfor_5", -1},  {"hint_6", 9},  {"hlev_6", -16}, {"hon_6", 1}, {"hon_7", 0}};
  for (const auto& [id, v] : want) EXPECT_NEAR(plain(id), v, 1e-3) << id;
  // The room placement may move a voice afterwards; the style's pan went out first.
  const auto ids = written();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "hpan_1"), ids.end());

  // A locked voice gets no write at all.
  lock(7);
  // The voice is switched on after its lock. Style 19 must neither turn it off nor send any of its
  // parameters, even with an unchanged value.
  param("hon_7").set_plain(1.0);
  lock(2);
  ++st->frame_counter;  // a step per frame, as a user's clicks come
  apply_backing_style(inst.setter, *st, 19);
  for (const auto& id : written()) EXPECT_FALSE(id.ends_with("_2") || id.ends_with("_7")) << id;
  EXPECT_EQ(plain("hon_7"), 1.0);
  EXPECT_EQ(plain("hon_3"), 0.0);

  // NONE writes only the style and its three controls.
  ++st->frame_counter;
  apply_backing_style(inst.setter, *st, 0);
  EXPECT_EQ(written(), (std::vector<std::string>{"hbstyle", "hbtone", "hbdist", "hbglue"}));
  EXPECT_EQ(plain("hbglue"), 0.0);
  // Three styles applied make three steps, so choosing NONE can be undone as well.
  EXPECT_EQ(steps(), 3u);
}

// ---- chord shapes ----

TEST_F(HarmonyRules, ChordShapeSetsItsVoicesAndSwitchesTheRestOff) {
  // With all voices on, the ones a shape leaves out can be seen going off.
  for (int v = 1; v <= 7; ++v) param("hon_" + std::to_string(v)).set_plain(1.0);
  param("hmode").set_plain(0.0);
  // A voice with its own semitones mode would read the shape's 4 as four semitones. The shape
  // therefore puts hsm back to 0 along with the page mode, and 4 means the fifth in the scale.
  param("hsm_2").set_plain(2.0);
  lock(4);
  apply_chord_shape(inst.setter, *st, chord_shapes()[0]);
  EXPECT_EQ(chord_shapes()[0].name, "1-3-5");
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(plain("hmode"), 1.0);
  EXPECT_EQ(plain("hint_1"), 2.0);
  EXPECT_EQ(plain("hint_2"), 4.0);
  EXPECT_EQ(plain("hsm_2"), 0.0);
  EXPECT_EQ(plain("hon_3"), 0.0);
  EXPECT_EQ(plain("hon_4"), 1.0);  // locked
  EXPECT_EQ(plain("hon_7"), 0.0);
}

// ---- the voicing library ----

TEST(VoicingLibrary, TwelveVoicingsInTheSharedShape) {
  const auto lib = section_presets::voicing_library();
  ASSERT_EQ(lib.size(), 12u);
  EXPECT_EQ(lib[0].name, "Close Above (3rd + 5th)");
  const section_presets::SectionPresetDef* spread = nullptr;
  const section_presets::SectionPresetDef* gospel = nullptr;
  for (const auto& v : lib) {
    ASSERT_GE(v.values.size(), 3u) << v.name;
    // The head of each list has a fixed order: h_on comes first and hmix third, with the same mix
    // of 32 throughout.
    EXPECT_EQ(v.values[0], (std::pair<std::string, float>{"h_on", 1})) << v.name;
    EXPECT_EQ(v.values[2], (std::pair<std::string, float>{"hmix", 32})) << v.name;
    // Every voice 1..7 is named, in order, by its on switch.
    int next = 1;
    for (const auto& [id, value] : v.values) {
      // The counter checks order and completeness together: each on switch must carry the next
      // number, and ending at 8 means that 1 to 7 all came by.
      if (id.starts_with("hon_")) { EXPECT_EQ(id, "hon_" + std::to_string(next++)) << v.name; }
    }
    EXPECT_EQ(next, 8) << v.name;
    if (v.name == "Spread Open") spread = &v;
    if (v.name == "Gospel 4-Part") gospel = &v;
  }
  ASSERT_TRUE(spread && gospel);
  // Two names for one set of values. Changing one of them alone breaks this check.
  EXPECT_EQ(spread->values, gospel->values);

  const auto& entries = voicing_entries();
  // The twelve voicings plus NONE, which leads the list while the others follow by name.
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_EQ(entries[0].name, "NONE (voices off)");
  EXPECT_EQ(entries[1].name, "Add9 Shimmer");
  EXPECT_EQ(entries[12].name, "Thirds Both Ways");
  // 13 rows of 24 make 312, and 10 of padding gives 322. The click positions of the popup rows
  // further down use the same row height.
  EXPECT_FLOAT_EQ(voicing_list_height(entries.size()), 322.0f);
}

TEST_F(HarmonyRules, VoicingSkipsLockedVoicesAndNamesItsStep) {
  const auto& entries = voicing_entries();
  // Looked up by name, since the displayed list is sorted and its places differ from those in the
  // library.
  const auto close_above =
      std::ranges::find_if(entries, [](const VoicingEntry& e) { return e.name == "Close Above (3rd + 5th)"; });
  ASSERT_NE(close_above, entries.end());
  param("hon_3").set_plain(1.0);
  apply_voicing(inst.setter, *st, *close_above);
  EXPECT_EQ(st->history.labels.back(), "Harmony voicing");
  const std::pair<const char*, double> want[] = {{"h_on", 1},       {"hmode", 1},      {"hmix", 32},  {"hint_1", 2},
                                                 {"hpan_1", -70},   {"hlev_1", -10.7}, {"hint_2", 4}, {"hpan_2", 70},
                                                 {"hlev_2", -11.4}, {"hon_3", 0},      {"hon_7", 0}};
  for (const auto& [id, v] : want) EXPECT_NEAR(plain(id), v, 1e-3) << id;

  written();
  lock(2);
  // A value the voicing would otherwise reset, so its survival shows that the lock covers a
  // voice's mode too.
  param("hsm_2").set_plain(1.0);
  apply_voicing(inst.setter, *st, *close_above);
  for (const auto& id : written()) EXPECT_FALSE(id.ends_with("_2")) << id;
  EXPECT_EQ(plain("hsm_2"), 1.0);

  // NONE: every unlocked voice off, the page's parameters as they were.
  param("hmix").set_plain(80.0);
  param("hon_1").set_plain(1.0);
  apply_voicing(inst.setter, *st, entries[0]);
  EXPECT_EQ(plain("hon_1"), 0.0);
  // Voice 2 was switched on by the first voicing, before its lock, and NONE leaves it on.
  EXPECT_EQ(plain("hon_2"), 1.0);  // locked
  EXPECT_EQ(plain("hmix"), 80.0);

  // A voice number outside 1..7 is no voice: written like a page parameter (here: none exists).
  const std::vector<std::pair<std::string, float>> odd{{"hmix", 20}, {"hon_9", 1}};
  apply_voicing(inst.setter, *st, VoicingEntry{"odd", odd});
  EXPECT_EQ(plain("hmix"), 20.0);
}

// ---- snapshots ----

TEST_F(HarmonyRules, SnapshotsSaveEmptyAndRecallTheHarmonyKeys) {
  // The slot width follows the room available but is held between 14 and 22.
  EXPECT_FLOAT_EQ(snapshot_slot_width(200.0f), 22.0f);
  EXPECT_FLOAT_EQ(snapshot_slot_width(150.0f), 16.0f);
  EXPECT_FLOAT_EQ(snapshot_slot_width(10.0f), 14.0f);

  // An empty list stands for a state without slots. Saving has to extend it to five before it can
  // fill one.
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("harm-snaps", [](presets::SceneSlots& s) { s.clear(); }));
  page_state<HarmonyPageState>(*st).harmony_store_armed = 1;
  param("hmix").set_plain(42.0);
  // Snapshots are numbered from 1, so number 3 is list index 2. Saving also ends the armed STORE
  // state.
  save_harmony_snapshot(*st, 3);
  EXPECT_EQ(page_state<HarmonyPageState>(*st).harmony_store_armed, 0);
  EXPECT_EQ(st->assistant_chat.back().text, "Harmony snapshot 3 saved: click it any time to bring this setup back.");
  auto slots = st->read_field<presets::SceneSlots>("harm-snaps");
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ((*slots)[i].has_value(), i == 2) << i;
  std::vector<std::string> keys;
  for (const auto& v : *(*slots)[2]) keys.push_back(v.id);
  for (const char* k : {"h_on", "hmix", "hbstyle", "hpan_7", "hmode"})
    EXPECT_NE(std::ranges::find(keys, k), keys.end()) << k;
  for (const char* k : {"hpf", "hlead"}) EXPECT_EQ(std::ranges::find(keys, k), keys.end()) << k;

  // Recall: one step, values back, a vanished identifier skipped, an out-of-range value clamped.
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("harm-snaps", [](presets::SceneSlots& s) {
    // Stored values are normalised, so 7.0 lies far above the upper end of 1 and has to arrive as
    // hbglue's maximum, 100.
    s[2]->push_back({"hgone_1", 0.5f});
    s[2]->push_back({"hbglue", 7.0f});
  }));
  param("hmix").set_plain(90.0);
  recall_harmony_snapshot(inst.setter, *st, 3);
  // The one step belongs to the recall: saving changed no parameter and added none.
  EXPECT_EQ(steps(), 1u);
  EXPECT_NEAR(plain("hmix"), 42.0, 1e-3);
  EXPECT_EQ(plain("hbglue"), 100.0);

  const std::size_t lines = st->assistant_chat.size();
  // Clearing an empty slot must not add a chat line either, so the number of lines is compared.
  clear_harmony_snapshot(*st, 2);  // empty: nothing
  EXPECT_EQ(st->assistant_chat.size(), lines);
  clear_harmony_snapshot(*st, 3);
  EXPECT_EQ(st->assistant_chat.back().text, "Harmony snapshot 3 emptied.");
  EXPECT_FALSE(harmony_snapshot_filled(*st, 3));
}

TEST_F(HarmonyRules, SnapshotListLongerThanFiveKeepsItsExtraSlots) {
  ASSERT_TRUE(st->edit_field<presets::SceneSlots>("harm-snaps", [](presets::SceneSlots& s) {
    // Seven slots, the last one filled. Saving into the first must neither cut the list to five
    // nor touch the slot at index 6.
    s.assign(7, std::nullopt);
    s[6] = presets::ValueList{{"hmix", 0.25f}};
  }));
  save_harmony_snapshot(*st, 1);
  const auto slots = st->read_field<presets::SceneSlots>("harm-snaps");
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->size(), 7u);
  EXPECT_EQ((*slots)[6], (presets::ValueList{{"hmix", 0.25f}}));
  EXPECT_EQ(snapshot_slot_help(2, false, true), "Save the current harmony setup into snapshot 2");
}

// ---- the page, headless ----

constexpr StoredRect kPage{20, 20, 1240, 660};
// Left edge of the area beside the voice column: 20 + 248 = 268. The click positions below are
// measured from it.
constexpr float kX0 = kPage.min_x + 248.0f;

// Draws the page into a headless canvas with the same instance and state as the rule tests. The
// helpers turn controls into screen points, partly through the page's own layout functions and
// partly through repeated distances, so a changed page layout has to be followed here.
class HarmonyPage : public HarmonyRules {
 protected:
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          // The callback uses the fixture's members through the captured pointer, so a canvas must
          // not outlive its test.
          harmony_placement_page(PageCall{frame, inst.setter, *st, kPage});
        },
        kavo_test::PageCanvas{.window = ImVec2(1280, 700), .size = {1280, 700}, .let_go_holds = true});
  }
  static ImVec2 centre(const ctui::PaintedText& t) {
    return ImVec2((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f);
  }
  ImVec2 voice_button(std::size_t i) const {
    const float u = harmony_voice_button_width(kX0, kPage.max_x);
    // Index from 0. The 972 available would give more than the cap, so buttons are 106 wide with
    // gaps of 4: the first centre is at 268 + 53 = 321, the next at 431.
    return ImVec2(kX0 + static_cast<float>(i) * (u + 4.0f) + u * 0.5f, kPage.min_y + 54.0f);
  }
  // The MIDI CHORD strip's buttons: the switch, six chord shapes, then VOICINGS.
  static ImVec2 chord_button(std::size_t k) {
    return ImVec2(kX0 + 92.0f + 48.0f * static_cast<float>(k) + 22.0f, 107.0f);
  }
  // Placed after six shape buttons of 48 each and a further gap of 4: 268 + 92 + 288 + 4 + 42 =
  // 694.
  static ImVec2 voicings_button() { return ImVec2(kX0 + 92.0f + 6.0f * 48.0f + 4.0f + 42.0f, 107.0f); }
  static ImVec2 voicing_entry(std::size_t k) {
    // Rows are 24 high and counted in the displayed list, where 0 is NONE. Row 6 has its centre at
    // y = 120 + 9 + 144 + 11 = 284.
    return ImVec2(kX0 + 380.0f + 110.0f, 120.0f + 4.0f + 5.0f + 24.0f * static_cast<float>(k) + 11.0f);
  }
  // The backing styles' popup item of `style`, found from the chooser's text.
  static ImVec2 style_item(ctui::Headless& ed, std::size_t style) {
    // Works while NONE is the chosen style, because its text is what gets searched for. With
    // another style the result is the point 0, 0.
    const auto chooser = ed.find("NONE (as set)");
    if (!chooser) return {};
    const float cy = (chooser->min.y + chooser->max.y) * 0.5f;
    // Rebuilds the chooser's box from its text: the text starts 8 inside a box 150 wide and 26
    // high. The popup's origin depends on this box.
    const StoredRect box{chooser->min.x - 8.0f, cy - 13.0f, chooser->min.x + 142.0f, cy + 13.0f};
    const auto [x, y] = backing_popup_origin(box, 1280.0f, 700.0f);
    const auto order = backing_style_order();
    const auto k = static_cast<std::size_t>(std::ranges::find(order, style) - order.begin());
    // Items fill columns of 11 from top to bottom. Place 13 is column 1, row 2, which is 276 right
    // of and 66 below the popup's corner.
    return ImVec2(x + 8.0f + static_cast<float>(k / 11) * 180.0f + 88.0f,
                  y + 8.0f + static_cast<float>(k % 11) * 24.0f + 10.0f);
  }
  void click_at(ctui::Headless& ed, ImVec2 at) {
    ed.click(at.x, at.y);
    // One more frame, so that what the click changed or opened is drawn before a test looks for
    // it.
    ed.frames(1);
  }
  ImVec2 click_text(ctui::Headless& ed, std::string_view text) {
    const auto t = ed.find(text);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The test
    // below it guards the missing text instead.
    EXPECT_TRUE(t) << text;
    if (!t) return {};
    const ImVec2 at = centre(*t);
    ed.click(at.x, at.y);
    ed.frames(1);
    return at;
  }
};

TEST_F(HarmonyPage, ShowsEveryBlock) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text :
       {"VOICE 1",       "LOCK",      "Interval (scale)", "This voice", "Level",           "Pan",
        "Formant",       "Delay",     "Front/Back",       "Height",     "BACKING SINGERS", "0/30",
        "NONE (as set)", "Tone",      "Distance",         "Glue",       "IN SCALE",        "LEVEL",
        "LEAD",          "HUMANIZE",  "GENDER",           "C Min",      "MIDI: OFF",       "1-3-5",
        "3rds",          "1-4-6",     "Octaves",          "Gospel",     "Power",           "VOICINGS",
        "STORE",         "MIRROR L/R"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // 3D off: no side view, the plain hint on the right.
  EXPECT_FALSE(ed.shows("(side view)"));
  // The plural matters: the search also finds parts of a text, so the singular used with the side
  // view would match both hints.
  EXPECT_TRUE(ed.shows("double-click = preset spots"));
}

TEST_F(HarmonyPage, RoomDotsMoveAndSwitchTheirVoice) {
  const StoredRect room{kX0, kPage.min_y + 108.0f, kPage.max_x, kPage.max_y};
  // Worked out anew at each call from the current parameters, since a dot moves with its voice and
  // an earlier point would miss it.
  const auto at = [&](std::size_t voice) {
    const auto d = harmony_dots(*st, harmony_voice_colours(theme_palette()))[voice];
    const PlacementDot p{d.label, d.x, d.level, d.colour, d.y, d.z, d.on};
    const DotPlace place = dot_place(room_geometry(room, 0), 0, p);
    return ImVec2(place.dot.x, place.dot.y);
  };
  auto ed = canvas();
  ed.frames(2);
  const double on = plain("hon_3");
  ed.click(at(2).x, at(2).y, 1);
  ed.frames(1);
  // Compared with the value read before the click, so the test does not depend on whether voice 3
  // starts on or off.
  EXPECT_NE(plain("hon_3"), on);
  EXPECT_EQ(page_state<HarmonyPageState>(*st).selected_harmony_voice, 2);
  const double pan = plain("hpan_1");
  ed.drag(at(0), ImVec2(at(0).x + 60.0f, at(0).y));
  ed.frames(1);
  EXPECT_GT(plain("hpan_1"), pan + 5.0);
  EXPECT_EQ(page_state<HarmonyPageState>(*st).selected_harmony_voice, 0);
}

TEST_F(HarmonyPage, VoiceButtonsSelectAndDoubleClickSwitchesWithoutUndo) {
  auto ed = canvas();
  ed.frames(2);
  ed.click(voice_button(3).x, voice_button(3).y);
  ed.frames(1);
  EXPECT_EQ(page_state<HarmonyPageState>(*st).selected_harmony_voice, 3);
  EXPECT_TRUE(ed.shows("VOICE 4"));
  const double before = plain("hon_3");
  ed.double_click(voice_button(2).x, voice_button(2).y);
  ed.frames(1);
  EXPECT_NE(plain("hon_3"), before);
  EXPECT_EQ(steps(), 0u);

  // Voice 5 is button index 4. Hovering without a click is enough to bring the lock note into the
  // help line.
  lock(5);
  ed.move(voice_button(4).x, voice_button(4).y);
  ed.frames(2);
  EXPECT_NE(st->help_line.find("(locked: MIRROR leaves it alone)"), std::string::npos);
}

TEST_F(HarmonyPage, HeightViewDragsAndDoubleClicksTheSelectedVoice) {
  param("harm3d").set_plain(1.0);
  page_state<HarmonyPageState>(*st).selected_harmony_voice = 1;
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("(side view)"));
  EXPECT_TRUE(ed.shows("double-click = preset spot"));
  const StoredRect plot = height_plot_rect(kPage.max_x, kPage.min_y + 108.0f, kPage.max_y);
  // The dot's sideways place comes from front/back, divided by 100, and its height is taken as 0,
  // the starting value the help line confirms next.
  const auto [x, y] = height_dot_centre(plot, static_cast<float>(plain("hfb_2") / 100.0), 0.0f);
  ed.move(x, y);
  ed.frames(1);
  EXPECT_NE(st->help_line.find("height +0"), std::string::npos) << st->help_line;
  // Ends 30 above the plot, so the height has to stop at 100. Dragging adds no undo step.
  ed.drag(ImVec2(x, y), ImVec2(x, plot.min_y - 30.0f));
  ed.frames(1);
  EXPECT_EQ(plain("hz_2"), 100.0);
  EXPECT_EQ(steps(), 0u);
  // The dot now stands at the top, so its point is worked out again. The double-click there resets
  // the height and makes the one step.
  const auto [x2, y2] = height_dot_centre(plot, static_cast<float>(plain("hfb_2") / 100.0), 1.0f);
  ed.double_click(x2, y2);
  ed.frames(1);
  EXPECT_EQ(plain("hz_2"), 0.0);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(HarmonyPage, ChooserPopupAppliesAStyleAndArrowsStep) {
  auto ed = canvas();
  ed.frames(2);
  click_text(ed, "NONE (as set)");
  ASSERT_TRUE(ed.shows("Soul Trio"));
  click_at(ed, style_item(ed, 7));
  EXPECT_EQ(plain("hbstyle"), 7.0);
  EXPECT_FALSE(ed.shows("Whisper Doubles"));  // closed
  EXPECT_EQ(steps(), 1u);
  // The chooser no longer says NONE, so it is found by the part of its text that stays the same
  // for each style.
  const auto chooser = ed.find("/30");
  ASSERT_TRUE(chooser);
  click_at(ed, ImVec2(chooser->min.x - 33.0f + 189.0f, (chooser->min.y + chooser->max.y) * 0.5f));  // \u25B6
  // The expected style is the next in the displayed list, which need not be style 8.
  EXPECT_EQ(plain("hbstyle"), static_cast<double>(stepped_backing_style(7, 1)));
}

TEST_F(HarmonyPage, ChordShapeVoicingsAndSlotsWork) {
  auto ed = canvas();
  ed.frames(2);
  click_at(ed, chord_button(5));  // Power
  EXPECT_EQ(plain("hint_3"), 7.0);

  click_at(ed, voicings_button());
  ASSERT_TRUE(ed.shows("Add9 Shimmer"));
  // Escape closes the list without applying an entry, so the chord shape's step remains the only
  // one.
  ed.key(ctui::Key::escape);
  ed.frames(2);
  EXPECT_FALSE(ed.shows("Add9 Shimmer"));
  EXPECT_EQ(steps(), 1u);  // the chord shape's only
  click_at(ed, voicings_button());
  click_at(ed, voicing_entry(6));  // Gospel 4-Part
  EXPECT_EQ(st->history.labels.back(), "Harmony voicing");
  // The chord shape had put 7 here, so -7 shows that the clicked voicing replaced it.
  EXPECT_EQ(plain("hint_3"), -7.0);
  EXPECT_FALSE(ed.shows("Add9 Shimmer"));

  click_at(ed, ImVec2(kX0 + 42.0f, 107.0f));  // MIDI: OFF
  EXPECT_EQ(plain("hmidi"), 1.0);
  EXPECT_TRUE(ed.shows("MIDI CHORD"));
}

TEST_F(HarmonyPage, MirrorClickMovesNothingAndEditsFollow) {
  auto ed = canvas();
  ed.frames(2);
  // Discards what was recorded while the page opened, so the empty list below speaks for the click
  // and the two frames after it.
  inst.events();
  click_text(ed, "MIRROR L/R");
  EXPECT_TRUE(harmony_mirror_on(*st));
  ed.frames(2);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace kavo::editor
