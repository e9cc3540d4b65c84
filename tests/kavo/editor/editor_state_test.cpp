/*
 * Tests how an editor state is set up when it is opened and how the repaint interval follows from
 * it. The EditorOpen tests write settings.json through the fixture, open a state from an instance,
 * and read back its fields and its typed access to the persisted cells. The Repaint tests need no
 * instance: they take a bare EditorState, set last_activity to a fixed time and ask for the
 * interval at offsets from it. repaint_interval can move last_activity, so the result of one call
 * may depend on the calls before it.
 */
#include "kavo/editor/editor_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kavo/editor/repaint_rule.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

using namespace std::chrono_literals;

// The settings file counts at the moment of inst.open(), not when the instance is built, so a test
// may rewrite it between two opens of one instance.
class EditorOpen : public kavo_test::UserFolder {
 protected:
  void settings(const std::string& json) { write_file("settings.json", json); }
};

TEST_F(EditorOpen, FreshStateFromTheInstance) {
  kavo_test::EditorInstance inst;
  const auto st = inst.open();
  EXPECT_EQ(st->section, SectionKind::tune);
  EXPECT_EQ(st->param_list.size(), inst.params->param_map().size());
  // Matching size and first id tie the list to the parameter map's own order.
  EXPECT_EQ(st->param_list.front().first, inst.params->param_map().front().id);
  ASSERT_EQ(st->assistant_chat.size(), 1u);
  EXPECT_EQ(st->assistant_chat.front().kind, 0);
  EXPECT_EQ(st->assistant_chat.front().text,
            "Hey! Pick a style from the presets, or tell me what to change \u2014 \"darker\", \"more autotune\", "
            "\"sound like Toronto R&B\", \"key of F# minor\".");
  EXPECT_EQ(st->random_state, 0x9e3779b97f4a7c15ULL);
  ASSERT_EQ(st->spectrum_db.size(), 1024u);
  // The fatal form stops at the first wrong bin instead of reporting up to 1024 of them.
  for (float v : st->spectrum_db) ASSERT_EQ(v, -120.0f);
  // Capacity, not size: the room for 400 entries is reserved at open.
  EXPECT_EQ(st->pitch_trail.capacity(), 400u);
  EXPECT_EQ(st->theme_applied, -1);
  EXPECT_EQ(st->applied_font_scale, 1.0f);
  EXPECT_FALSE(st->editing_copy);
  EXPECT_TRUE(st->copy_prefix.empty());
  // Defaults without a settings file.
  EXPECT_FALSE(st->eco);
  EXPECT_EQ(st->font_scale, 1.0f);
  EXPECT_EQ(st->out_view, 1u);
  EXPECT_FALSE(st->pad_latch);
}

TEST_F(EditorOpen, SettingsKeysByTheirReadingRules) {
  struct Case {
    const char* json;
    bool eco;
    float font_scale;
    std::uint64_t out_view;
    bool pad_latch;
  };
  // Numbers out of range are pulled to a limit: font_scale 2 becomes 1.2 and 0.5 becomes 0.85,
  // out_view 9 becomes 4. Values of the wrong kind fall back to the default instead, so out_view
  // -1 and 2.5 both give 1, not 0 or 2. The flags accept only a JSON true, not 1 or "true". An
  // array at the top level or text cut short gives the defaults throughout.
  const Case cases[] = {
      {R"({"font_scale":2})", false, 1.2f, 1, false},     {R"({"font_scale":0.5})", false, 0.85f, 1, false},
      {R"({"font_scale":"big"})", false, 1.0f, 1, false}, {R"({"font_scale":1.1})", false, 1.1f, 1, false},
      {R"({"out_view":9})", false, 1.0f, 4, false},       {R"({"out_view":-1})", false, 1.0f, 1, false},
      {R"({"out_view":2.5})", false, 1.0f, 1, false},     {R"({"out_view":3})", false, 1.0f, 3, false},
      {R"({"ui_eco":1})", false, 1.0f, 1, false},         {R"({"ui_eco":true})", true, 1.0f, 1, false},
      {R"({"pad_latch":1})", false, 1.0f, 1, false},      {R"({"pad_latch":"true"})", false, 1.0f, 1, false},
      {R"({"pad_latch":true})", false, 1.0f, 1, true},    {R"([1,2,3])", false, 1.0f, 1, false},
      {R"({"font_scale":)", false, 1.0f, 1, false},
  };
  kavo_test::EditorInstance inst;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Each case replaces the whole file and names at most one key, so the other three expectations
    // check that the remaining settings stay at their defaults.
    settings(c.json);
    const auto st = inst.open();
    EXPECT_EQ(st->eco, c.eco);
    EXPECT_FLOAT_EQ(st->font_scale, c.font_scale);
    EXPECT_EQ(st->out_view, c.out_view);
    EXPECT_EQ(st->pad_latch, c.pad_latch);
  }
}

TEST_F(EditorOpen, SecondOpenStartsAgainAndReadsTheFileAgain) {
  kavo_test::EditorInstance inst;
  settings(R"({"ui_eco":true,"font_scale":0.9})");
  auto first = inst.open();
  first->section = SectionKind::eq;
  first->mixer_open = true;
  first->assistant_chat.push_back(ChatLine{1, "darker"});
  EXPECT_TRUE(first->eco);

  settings(R"({"ui_eco":false,"font_scale":1.2,"out_view":0,"pad_latch":true})");
  // The first state is still held here with another section, an open mixer and two chat lines, so
  // the checks below would fail if open handed out the same object or carried its fields over.
  const auto second = inst.open();
  EXPECT_EQ(second->section, SectionKind::tune);
  EXPECT_FALSE(second->mixer_open);
  EXPECT_EQ(second->assistant_chat.size(), 1u);
  EXPECT_FALSE(second->eco);
  EXPECT_FLOAT_EQ(second->font_scale, 1.2f);
  // Zero is a valid stored value and is kept, unlike -1, which reads as the default 1.
  EXPECT_EQ(second->out_view, 0u);
  EXPECT_TRUE(second->pad_latch);
}

TEST_F(EditorOpen, TypedCellAccess) {
  kavo_test::EditorInstance inst;
  const auto st = inst.open();
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Init");
  EXPECT_TRUE(st->edit_field<std::string>("preset-name", [](std::string& s) { s += "*"; }));
  // The cell holds JSON text, so the string comes back with its quotes.
  EXPECT_EQ(inst.fields->main().text("preset-name"), "\"Init*\"");
  EXPECT_FALSE(st->read_field<std::string>("no-such-field"));
  // A cell of the wrong shape for the asked type reads as none and is left as it was.
  EXPECT_FALSE(st->read_field<std::uint64_t>("preset-name"));
  EXPECT_FALSE(st->edit_field<std::uint64_t>("preset-name", [](std::uint64_t& v) { v = 1; }));
  EXPECT_EQ(inst.fields->main().text("preset-name"), "\"Init*\"");
  // Poisoned: none, and no write.
  FieldCell* cell = st->field("preset-name");
  // An exception thrown in the callback poisons the cell but does not leave edit, so the test goes
  // on to the next line.
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
  EXPECT_FALSE(st->read_field<std::string>("preset-name"));
  EXPECT_FALSE(st->edit_field<std::string>("preset-name", [](std::string& s) { s = "x"; }));
  // The raw read still returns the text from before the throw; only the typed access refuses a
  // poisoned cell.
  EXPECT_EQ(cell->read(), "\"Init*\"");
  // The copy sets' cells are linked too.
  EXPECT_EQ(st->copy_fields[3][0].get(), inst.fields->copy(3).cell(0).get());
}

// ---- repaint ----------------------------------------------------------------------------------

class Repaint : public ::testing::Test {
 protected:
  EditorState st;
  // A fixed time point keeps the results independent of when the test runs.
  EditorClock::time_point t0 = EditorClock::time_point{} + 1000s;
  void SetUp() override { st.last_activity = t0; }
  // Not a pure query: when the inputs count as activity, the call also moves st.last_activity, and
  // later calls measure from there.
  std::uint32_t at(std::chrono::duration<double> since_open, const RepaintInputs& in = {}) {
    return repaint_interval(st, in, t0 + std::chrono::duration_cast<EditorClock::duration>(since_open));
  }
};

// The limits belong to the slower step: exactly 1.5 s already gives 100 and exactly 10 s gives
// 250. With default inputs nothing counts as activity, so every call measures from t0.
TEST_F(Repaint, IdleSlowsDown) {
  EXPECT_EQ(at(0s), 16u);
  EXPECT_EQ(at(1.499s), 16u);
  EXPECT_EQ(at(1.5s), 100u);
  EXPECT_EQ(at(9.999s), 100u);
  EXPECT_EQ(at(10s), 250u);
  EXPECT_EQ(at(60s), 250u);
}

TEST_F(Repaint, EcoHalvesOnlyTheActiveRate) {
  st.eco = true;
  EXPECT_EQ(at(1s), 33u);
  EXPECT_EQ(at(2s), 100u);
  EXPECT_EQ(at(11s), 250u);
}

TEST_F(Repaint, ActivityRestartsTheIdleTime) {
  struct Case {
    const char* what;
    RepaintInputs in;
    bool active;
  };
  // The page animation runs until 6 s of toolkit time; the frames below are at 7 s unless said.
  RepaintInputs base;
  base.toolkit_time = 7.0;
  RepaintInputs input = base;
  input.had_input = true;
  RepaintInputs held = base;
  held.pointer_held = true;
  RepaintInputs widget = base;
  widget.widget_active = true;
  RepaintInputs loud = base;
  loud.output_right = 0.0002f;
  RepaintInputs in_loud = base;
  in_loud.input_level = 0.0002f;
  RepaintInputs playing = base;
  playing.playing = true;
  RepaintInputs anim = base;
  anim.toolkit_time = 5.0;
  RepaintInputs edge = base;
  edge.output_left = 0.0001f;
  RepaintInputs nan = base;
  // Comparisons with NaN are false, so such a level must not keep the editor at the fast rate.
  nan.input_level = std::numeric_limits<float>::quiet_NaN();
  RepaintInputs anim_past = base;
  anim_past.toolkit_time = 9.0;
  const Case cases[] = {
      {"input event", input, true},
      {"held button", held, true},
      {"widget holds the pointer", widget, true},
      {"output level", loud, true},
      {"input level", in_loud, true},
      {"host playing", playing, true},
      {"animation ahead", anim, true},
      {"level exactly 0.0001", edge, false},
      {"NaN level", nan, false},
      {"animation over", anim_past, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool eco : {false, true}) {
      // A fresh state for each run, because the previous run may have moved last_activity.
      st = EditorState{};
      st.last_activity = t0;
      st.eco = eco;
      st.anim_until = {0.0, 6.0};
      // 12 s is past the 10 s step, so without activity the answer is 250 whatever eco says.
      EXPECT_EQ(at(12s, c.in), c.active ? (eco ? 33u : 16u) : 250u);
      // Activity moved the idle clock; 1 s later it is still the fast rate.
      EXPECT_EQ(at(13s, base), c.active ? (eco ? 33u : 16u) : 250u);
    }
  }
}

TEST_F(Repaint, AllocatesNothing) {
  RepaintInputs in;
  in.had_input = true;
  // The inputs are built before the window opens, so only the calls in the loop are counted.
  const ct_test::AllocationWindow window;
  for (int i = 0; i < 100; ++i) at(std::chrono::duration<double>(i * 0.5), in);
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::editor
