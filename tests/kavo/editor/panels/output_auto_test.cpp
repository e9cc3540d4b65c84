// The OUTPUT panel's AUTO LOUD / AUTO CENTER row and the SAME LOUDNESS badge on the real
// parameter set: their texts at the thresholds, the row's layout, the clicks, and the life of a
// same-loudness compare from its start by a preset step to its end.
#include "kavo/editor/panels/output_auto.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/panels/output_auto_rules.h"
#include "kavo/output/output_stage.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/preset_apply.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using namespace std::chrono_literals;
using EventType = ctclap::QueuedParamEvent::Type;

// The hover is compared as one whole string, so any change of wording in the panel has to be
// repeated here. The trailing space belongs to the text: the tail of a case is appended with
// nothing in between.
constexpr std::string_view kCenterIntro =
    "AUTO CENTER keeps the finished vocal balanced between left and right. It only fixes a lean that stays "
    "(harmony motion and pan moves that swing both ways are left alone), moves slowly and at most 3 dB a side. ";
constexpr std::string_view kLoudIntro =
    "Auto loudness: steers the output so the vocal's loudness sits on the target (the limiter catches peaks). ";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A lean counts from 0.3 dB on, inclusive (0.29 reads as centered), while a correction must be
// more than 0.05 dB before it is mentioned. With the switch off the lean is still reported, but
// the ending is "Off." even for a correction of 3.0.
TEST(AutoRow, CenterHoverReadsTheLeanAndTheCorrectionAtTheirThresholds) {
  struct Case {
    bool on;
    // A positive lean means the left side is louder, a negative one the right. The correction is
    // printed without its sign, so -1.2 reads "Correcting 1.2 dB".
    float lean, correction;
    std::string_view tail;
  } cases[] = {
      {true, 0.3f, 0.0f, "Your output leans 0.3 dB to the left (averaged over a few seconds). Nothing to correct."},
      {true, 0.29f, 0.0f, "Your output is centered right now. Nothing to correct."},
      {true, -0.3f, 0.0f, "Your output leans 0.3 dB to the right (averaged over a few seconds). Nothing to correct."},
      {true, -2.46f, -1.2f,
       "Your output leans 2.5 dB to the right (averaged over a few seconds). Correcting 1.2 dB now."},
      {true, 6.0f, 0.05f, "Your output leans 6.0 dB to the left (averaged over a few seconds). Nothing to correct."},
      {true, 6.0f, 0.06f, "Your output leans 6.0 dB to the left (averaged over a few seconds). Correcting 0.1 dB now."},
      {false, 6.0f, 3.0f, "Your output leans 6.0 dB to the left (averaged over a few seconds). Off."},
      {false, 0.0f, 0.0f, "Your output is centered right now. Off."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(auto_center_hover(c.on, c.lean, c.correction), std::string(kCenterIntro) + std::string(c.tail))
        << c.lean << " " << c.correction << " on " << c.on;
}

// Both marks need the switch on and a change of more than 0.05 dB either way; otherwise they are
// nullopt, so nothing is drawn. NaN takes the same way out.
TEST(AutoRow, MarksShowOnlyWhileOnAndMoving) {
  struct Case {
    bool on;
    float value;
    // The center mark turns the sign into a direction and prints the size alone, -1.0 giving R to
    // C; the loudness mark keeps the sign.
    std::optional<std::string> center, loud;
  } cases[] = {
      {true, 0.05f, std::nullopt, std::nullopt},  {true, -0.05f, std::nullopt, std::nullopt},
      {true, 0.0f, std::nullopt, std::nullopt},   {true, -1.0f, "R\u2192C 1.0 dB", "-1.0 dB"},
      {true, 3.0f, "L\u2192C 3.0 dB", "+3.0 dB"}, {true, 1.5f, "L\u2192C 1.5 dB", "+1.5 dB"},
      {false, 1.5f, std::nullopt, std::nullopt},  {true, kNaN, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(auto_center_mark(c.on, c.value), c.center) << c.value << " on " << c.on;
    EXPECT_EQ(auto_loud_mark(c.on, c.value), c.loud) << c.value << " on " << c.on;
  }
}

TEST(AutoRow, LoudHoverSaysWhatItAddsWithItsSign) {
  EXPECT_EQ(auto_loud_hover(true, 1.5f), std::string(kLoudIntro) + "Adding +1.5 dB right now.");
  EXPECT_EQ(auto_loud_hover(true, -0.8f), std::string(kLoudIntro) + "Adding -0.8 dB right now.");
  // With one decimal, -0.01 rounds to zero but would keep its minus as "-0.0", so the sign has to
  // be dropped after rounding, not before.
  EXPECT_EQ(auto_loud_hover(true, -0.01f), std::string(kLoudIntro) + "Adding +0.0 dB right now.") << "no minus zero";
  EXPECT_EQ(auto_loud_hover(false, 4.0f), std::string(kLoudIntro) + "Off.");
}

// AUTO CENTER takes 0.36 of the row, rounded to whole points, at the right end: 0.36 of 166 is
// 59.76, so 60 points from 1158 to 1218. A gap of 4 points ends the rest of the row at 1154.
TEST(AutoRow, LayoutSharesTheRowBetweenLoudKnobAndCenter) {
  const AutoRowLayout l = auto_row_layout({1052, 444, 1218, 466});  // the OUTPUT panel's 166-wide row
  EXPECT_EQ(l.center, (StoredRect{1158, 444, 1218, 466}));
  EXPECT_FLOAT_EQ(l.loud.min_x, 1052.0f);
  // The 102 points left of that gap are split again: 0.6 of them is 61.2, so the loud button ends
  // at 1113.2. After another gap of 4 the target knob runs from 1117.2 to 1154. These inner edges
  // are not rounded, unlike the width of the center button.
  EXPECT_FLOAT_EQ(l.loud.max_x, 1052.0f + 0.6f * (1154.0f - 1052.0f));
  EXPECT_FLOAT_EQ(l.target.min_x, l.loud.max_x + 4.0f);
  EXPECT_FLOAT_EQ(l.target.max_x, 1154.0f);
  EXPECT_EQ(l.loud.min_y, 444.0f);
  EXPECT_EQ(l.target.max_y, 466.0f);
  // 0.36 of 125 is 45.0, of 126 45.36, of 132 47.52: nearest whole points.
  for (const auto& [width, centre] : {std::pair{125.0f, 45.0f}, {126.0f, 45.0f}, {132.0f, 48.0f}})
    EXPECT_EQ(auto_row_layout({0, 0, width, 20}).center.width(), centre) << width;
}

// ---- SAME LOUDNESS ----

class SameLoudness : public kavo_test::UserFolder {
 protected:
  // The order matters: the base fixture is set up before the instance is created, and the editor
  // state can only be opened from an instance that exists.
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // Puts a compare into its running state by hand. It takes both halves, a reference above zero in
  // the shared settings and a start time in the editor state; with the start missing, the next
  // same_loudness_step ends the compare.
  void start(float ref = 0.02f) {
    inst->shared->settings.lmatch_ref.store(ref);
    st->loudness_compare_start = t0;
  }
  // Zero means that no compare is running, which is why the tests read this to see whether one has
  // ended.
  float ref() const { return inst->shared->settings.lmatch_ref.load(); }

  // Declared before st, so the fixture lets go of its hold on the editor state before the instance
  // is destroyed.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  // A fixed origin: the tests pass t0 plus an offset as the current time, so thirty seconds go by
  // without any waiting.
  EditorClock::time_point t0 = EditorClock::now();
};

// The linear gain becomes decibels with a floor at -80: 1e-6 would be -120 but reads -80.0, the
// same as zero. NaN reads as a gain of 1, thus +0.0. The side follows the sign, and zero counts as
// louder.
TEST(SameLoudnessText, GainShowsSignedWithItsSideInTheHover) {
  struct Case {
    float gain;  // linear, as published
    std::string_view text, side;
  } cases[] = {
      {0.0f, "SAME LOUDNESS -80.0 dB", "quieter than it really is"},
      {1e-6f, "SAME LOUDNESS -80.0 dB", "quieter than it really is"},
      {1.0f, "SAME LOUDNESS +0.0 dB", "louder than it really is"},
      {2.0f, "SAME LOUDNESS +6.0 dB", "louder than it really is"},
      {0.5f, "SAME LOUDNESS -6.0 dB", "quieter than it really is"},
      {kNaN, "SAME LOUDNESS +0.0 dB", "louder than it really is"},
  };
  const auto shared = core::new_core_shared();
  for (const Case& c : cases) {
    shared->published.same_loudness_gain.store(c.gain);
    // Taking the value through read_panel_levels puts the conversion, the floor and the NaN rule
    // under test together with the text.
    const float db = read_panel_levels(shared.get()).compare_gain_db;
    EXPECT_EQ(same_loudness_text(db), c.text) << c.gain;
    // The second member is the number of seconds left. It plays no part in the choice between
    // louder and quieter, so one value serves all cases.
    const std::string hover = same_loudness_hover({db, 12.0});
    EXPECT_NE(hover.find(c.side), std::string::npos) << c.gain << ": " << hover;
  }
  // A rest of 0.4 s is shown as 0 s, so the countdown is not rounded up and can read zero shortly
  // before the compare ends.
  EXPECT_EQ(same_loudness_hover({0.0f, 0.4}),
            "SAME-LOUDNESS COMPARE: you're hearing this +0.0 dB louder than it really is so you judge the sound, not "
            "the volume. Meters and renders show the real level. Click to hear the real level now (it comes back by "
            "itself in 0 s). Turn it off with LEVEL MATCH in Settings.");
}

// The step is asked for the state at a given time and answers with the gain and the time left, or
// with nothing. At 29.6 s there are 0.4 s left, at exactly 30 s it still runs, and one millisecond
// later it is over.
TEST_F(SameLoudness, ACompareRunsThirtySecondsThenEnds) {
  EXPECT_FALSE(same_loudness_step(*st, 0.0f, t0)) << "none runs";
  start();
  auto at = same_loudness_step(*st, -1.5f, t0 + 29600ms);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->gain_db, -1.5f);
  EXPECT_NE(same_loudness_hover(*at).find("comes back by itself in 0 s"), std::string::npos);
  EXPECT_TRUE(same_loudness_step(*st, -1.5f, t0 + 30s)) << "30.0 s is not more than 30 s";
  EXPECT_FALSE(same_loudness_step(*st, -1.5f, t0 + 30001ms));
  // Running out clears both halves of the state. A reference left in the shared settings would
  // still mark a compare as running.
  EXPECT_EQ(ref(), 0.0f);
  EXPECT_FALSE(st->loudness_compare_start);
}

TEST_F(SameLoudness, LevelMatchOffOrAnUnknownStartEndsIt) {
  start();
  // Switching the parameter off ends a compare at once, here after one second, without waiting for
  // the thirty to pass.
  inst->param("lmatch").set_plain(0.0);
  EXPECT_FALSE(same_loudness_step(*st, 0.0f, t0 + 1s));
  EXPECT_EQ(ref(), 0.0f);

  // A reference left behind by an editor that is gone: this editor never started it.
  inst->param("lmatch").set_plain(1.0);
  inst->shared->settings.lmatch_ref.store(0.02f);
  // Without a start time there is nothing to count the thirty seconds from, so the step clears the
  // reference instead of letting it stand without an end.
  st->loudness_compare_start.reset();
  EXPECT_FALSE(same_loudness_step(*st, 0.0f, t0));
  EXPECT_EQ(ref(), 0.0f);
}

TEST_F(SameLoudness, APresetStepRestartsTheCountdownAndKeepsTheFirstReference) {
  // This is the level measured just now; the preset step takes it over as the reference of the
  // compare it starts.
  inst->shared->settings.lmatch_now.store(0.02f);
  step_preset(inst->setter, *st, 1);
  ASSERT_TRUE(st->loudness_compare_start);
  EXPECT_EQ(ref(), 0.02f);
  // Copied out because the second start overwrites the stored time, and the offsets below count
  // from the first one.
  const auto first = *st->loudness_compare_start;
  // The measured level has changed by the time of the second switch. A running compare must keep
  // 0.02, or presets tried one after the other would be matched to different levels.
  inst->shared->settings.lmatch_now.store(0.5f);
  start_loudness_compare(*st, measured_level(*st), first + 20s);
  EXPECT_EQ(ref(), 0.02f);
  // The second switch came at 20 s, so 45 s is 25 s into the new countdown and still runs, while
  // 51 s is 31 s into it and has ended. Counted from the first switch, both would be over.
  EXPECT_TRUE(same_loudness_step(*st, 0.0f, first + 45s)) << "30 s from the last switch";
  EXPECT_FALSE(same_loudness_step(*st, 0.0f, first + 51s));
}

TEST_F(SameLoudness, TheBadgeShowsByMonitorAndAClickEndsTheCompare) {
  static constexpr StoredRect kBadge{1052, 475, 1218, 493};
  auto ed = kavo_test::page_canvas(st, [this](ctui::Frame&) { same_loudness_badge(*st, kBadge); });
  ed.frames(1);
  EXPECT_FALSE(ed.shows("SAME LOUDNESS"));
  start();
  // The badge is given no time, unlike same_loudness_step, so the start is moved from t0 to the
  // present clock.
  st->loudness_compare_start = EditorClock::now();
  inst->shared->published.same_loudness_gain.store(0.5f);
  ed.move(1100, 484);
  EXPECT_TRUE(ed.shows("SAME LOUDNESS -6.0 dB"));
  // A find from position 0 that answers 0 is a test for the beginning alone; the seconds left come
  // later in the line and are not pinned down.
  EXPECT_EQ(st->help_line.rfind("SAME-LOUDNESS COMPARE: you're hearing this -6.0 dB quieter", 0), 0u);
  EXPECT_GT(st->anim_until[0], ed.now()) << "the countdown keeps moving";
  ed.click(1100, 484);
  // A click leaves the same state as a countdown that ran out: no reference and no start time.
  EXPECT_EQ(ref(), 0.0f);
  EXPECT_FALSE(st->loudness_compare_start);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("SAME LOUDNESS"));
}

// The row drawn where the OUTPUT panel draws it.
TEST_F(SameLoudness, AutoButtonsFlipTheirSwitchesInOneGestureAndShowTheirMarks) {
  static constexpr StoredRect kRow{1052, 444, 1218, 466};
  auto ed = kavo_test::page_canvas(
      st, [this](ctui::Frame&) { auto_center_loud_buttons(inst->setter, *st, kRow); },
      kavo_test::PageCanvas{.let_go_holds = true});
  ed.frames(1);
  EXPECT_TRUE(ed.shows("AUTO CENTER"));
  EXPECT_TRUE(ed.shows("AUTO LOUD"));
  // Empties the queue, so that the events counted after a click come from that click alone.
  inst->events();
  const AutoRowLayout l = auto_row_layout(kRow);
  for (const auto& [r, id] : {std::pair{l.center, "aut_ctr"}, {l.loud, "aut_on"}}) {
    // The middle of each button comes from auto_row_layout, so the clicks follow when the
    // proportions of the row change.
    ed.click((r.min_x + r.max_x) * 0.5f, 455);
    const auto ev = inst->events();
    // One click is one gesture for the host: begin, a single value, end. The count is asserted
    // because the three entries are indexed right after it.
    ASSERT_EQ(ev.size(), 3u) << id;
    EXPECT_EQ(ev[0].type, EventType::Begin);
    EXPECT_EQ(ev[1].id, id);
    EXPECT_EQ(ev[1].host_value, 1.0);
    EXPECT_EQ(ev[2].type, EventType::End);
    EXPECT_EQ(inst->param(id).plain(), 1.0) << id;
  }
  auto& pub = inst->shared->published;
  // The readings are written by hand in place of the audio side, so the row can be checked without
  // rendering. A correction of -1.0 pulls from right to center.
  pub.center_correction_db.store(-1.0f);
  pub.center_lean_db.store(kNaN);
  pub.auto_loud_db.store(1.5f);
  ed.move((l.loud.min_x + l.loud.max_x) * 0.5f, 455);
  EXPECT_TRUE(ed.shows("R\u2192C 1.0 dB"));
  EXPECT_TRUE(ed.shows("+1.5 dB"));
  EXPECT_EQ(st->help_line, std::string(kLoudIntro) + "Adding +1.5 dB right now.");
  ed.move((l.center.min_x + l.center.max_x) * 0.5f, 455);
  EXPECT_EQ(st->help_line, std::string(kCenterIntro) + "Your output is centered right now. Correcting 1.0 dB now.")
      << "a lean that is not a number reads as none";

  // Off again: the marks go even though the audio side still reports a change.
  for (const StoredRect& r : {l.center, l.loud}) ed.click((r.min_x + r.max_x) * 0.5f, 455);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("R\u2192C"));
  EXPECT_FALSE(ed.shows("+1.5 dB"));
}

// ---- through a real instance ----

float sine(std::uint64_t n, float amplitude) {
  // The phase comes from the absolute sample number and is computed in double, so blocks rendered
  // one after the other join without a jump.
  return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * 330.0 * static_cast<double>(n) / 48000.0));
}

// The chain hands the output stage its stereo result; a result 6 dB louder on the left, as a
// panned voice leaves it.
TEST(AutoRowRendered, AnOutputLouderOnTheLeftIsPulledBackHalfWay) {
  auto stage = output::OutputStage::create({.sample_rate = 48000.0f, .oversampling = false});
  ASSERT_TRUE(stage);
  output::OutputParams p;
  p.auto_center = true;
  constexpr std::size_t kBlock = 512;
  std::vector<float> cl(kBlock), cr(kBlock), l(kBlock), r(kBlock);
  // Three seconds in blocks of 512 make 282 calls, the last one running a little past the end. The
  // averaged lean and the slow correction need that time to settle before they are read.
  for (std::uint64_t done = 0; done < 3 * 48000; done += kBlock) {
    for (std::size_t i = 0; i < kBlock; ++i) {
      // Twice the amplitude on the left is a lean of 6.02 dB. Half of it is 3.01, and the hover
      // text names 3 dB a side as the most, so the mark ends at 3.0.
      cl[i] = sine(done + i, 0.2f);
      cr[i] = sine(done + i, 0.1f);
      l[i] = r[i] = 0.0f;
    }
    stage->process(
        {.chain_left = cl.data(), .chain_right = cr.data(), .left = l.data(), .right = r.data(), .n = kBlock}, p);
  }
  const dsp::BalanceState& b = stage->balance();
  EXPECT_EQ(auto_center_mark(true, b.correction_db), "L\u2192C 3.0 dB") << b.correction_db;
  EXPECT_EQ(auto_center_hover(true, b.balance_db, b.correction_db),
            std::string(kCenterIntro) +
                "Your output leans 6.0 dB to the left (averaged over a few seconds). Correcting 3.0 dB now.");
}

// What the panel reads is what the instance's output stage holds at the end of the last block.
TEST(AutoRowRendered, TheInstancePublishesItsOutputStagesReadings) {
  kavo_test::RenderedEditor r;
  r.set("aut_ctr", 1.0);
  r.set("aut_on", 1.0);
  // A voice at an amplitude of 0.05 lies far below a target of -4, so the automatic gain has to go
  // up.
  r.set("aut_tgt", -4.0);
  r.render([](std::uint64_t n) { return sine(n, 0.05f); }, 3.0);
  const engine::DspEngine* e = r.core->engine();
  ASSERT_TRUE(e != nullptr && e->output);
  const core::Published& pub = r.shared()->published;
  // Compared exactly, without a tolerance: rendering has stopped, so the published value and the
  // one in the stage must be the same number.
  EXPECT_EQ(pub.auto_loud_db.load(), e->output->auto_loud_db());
  // The last check depends on this too, since a change of 0.05 dB or less would give no mark to
  // compare with.
  EXPECT_GT(pub.auto_loud_db.load(), 0.05f) << "a quiet voice under a loud target is lifted";
  EXPECT_EQ(pub.center_lean_db.load(), e->output->balance().balance_db);
  EXPECT_EQ(pub.center_correction_db.load(), e->output->balance().correction_db);
  EXPECT_EQ(pub.same_loudness_gain.load(), e->output->meters().compare_gain);
  const PanelLevels v = read_panel_levels(r.shared().get());
  EXPECT_EQ(auto_loud_mark(true, v.auto_loud_db), fmt::format("{:+.1f} dB", v.auto_loud_db));
}

TEST(SameLoudnessRendered, APresetStepWithTheEditorClosedLeavesNoCompareRunning) {
  kavo_test::RenderedEditor r;
  const auto tone = [](std::uint64_t n) { return sine(n, 0.3f); };
  r.render(tone, 1.0);
  // The first render has to leave a measured level behind, because the preset step takes its
  // reference from it.
  ASSERT_GT(r.shared()->settings.lmatch_now.load(), 0.0f) << "the level a compare would keep";
  const auto st = r.open();
  // Only the flag says that the window is closed; the editor state is still held here, so the step
  // itself works as usual.
  r.shared()->editor_open.store(0);
  step_preset(r.setter, *st, 1);
  // Checked before any audio runs, which proves that the zero found later was put there by the
  // render.
  ASSERT_GT(r.shared()->settings.lmatch_ref.load(), 0.0f) << "the step started one";
  // The length is given in seconds, so this asks for exactly one block. It is enough to end the
  // compare, with no badge drawn and no same_loudness_step called.
  r.render(tone, 1.0 / 48000.0 * kavo_test::RenderedEditor::kBlock);
  EXPECT_EQ(r.shared()->settings.lmatch_ref.load(), 0.0f);
  r.render(tone, 0.5);
  EXPECT_NEAR(r.shared()->published.same_loudness_gain.load(), 1.0f, 1e-4f) << "nothing held the level";

  // With the window open the same step's compare runs until the badge ends it.
  r.shared()->editor_open.store(1);
  step_preset(r.setter, *st, 1);
  r.render(tone, 0.5);
  EXPECT_GT(r.shared()->settings.lmatch_ref.load(), 0.0f);
}

}  // namespace
}  // namespace kavo::editor
