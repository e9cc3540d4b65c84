// The pitch strip's rules without a window: the read-out from what the audio side publishes
// (NaN included), the confidence bar, the trail and its traces, the cleaned track and the
// graph's view, the key line on the real parameters, and the TEMPO, THROW and VOCAL BUS texts
// and lists (the latter from a registry with its own clock).
#include "kavo/editor/pitch_strip/pitch_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kavo/editor/editor_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The note comes from the tuned pitch and the cents from input minus tuned, held to 50 either way:
// 61.8 against 61 is 80 cents and shows as 50. An input of 0 hides the note but keeps the needle,
// while non-finite values on either side read as if no voice were there.
TEST(PitchReadout, NoteCentsAndNeedleFollowWhatWasSung) {
  struct Case {
    const char* name;
    bool voiced;
    float input, tuned;
    const char* note;
    const char* cents;
    bool needle;
    float cents_value;
  };
  const Case cases[] = {
      {"tuned 60.4", true, 60.4f, 60.4f, "C4", "input +0 cents", true, 0.0f},
      {"halves round away from zero", true, 59.5f, 59.5f, "C4", "input +0 cents", true, 0.0f},
      {"A4", true, 69.0f, 69.0f, "A4", "input +0 cents", true, 0.0f},
      {"note 0", true, 0.3f, 0.0f, "C-1", "input +30 cents", true, 30.0f},
      {"unvoiced", false, 61.0f, 61.0f, "--", "waiting for voice", false, 0.0f},
      {"voiced with input 0", true, 0.0f, 0.0f, "--", "input +0 cents", true, 0.0f},
      {"30 cents sharp", true, 61.3f, 61.0f, "C#4", "input +30 cents", true, 30.0f},
      {"0.8 apart clamps", true, 61.8f, 61.0f, "C#4", "input +50 cents", true, 50.0f},
      {"flat", true, 60.97f, 61.0f, "C#4", "input -3 cents", true, -3.0f},
      {"NaN input", true, kNaN, 61.0f, "--", "waiting for voice", false, 0.0f},
      {"NaN tuned", true, 61.0f, kNaN, "--", "waiting for voice", false, 0.0f},
      {"infinite input", true, std::numeric_limits<float>::infinity(), 61.0f, "--", "waiting for voice", false, 0.0f},
  };
  for (const Case& c : cases) {
    const PitchReadout r = pitch_readout(c.voiced, c.input, c.tuned);
    EXPECT_EQ(r.note, c.note) << c.name;
    EXPECT_EQ(r.cents_line, c.cents) << c.name;
    EXPECT_EQ(r.needle, c.needle) << c.name;
    // Notes such as 61.3 have no exact float form, so the difference times 100 is only close to
    // 30.
    EXPECT_NEAR(r.cents, c.cents_value, 1e-3f) << c.name;
  }
  // The right end of the meter.
  EXPECT_FLOAT_EQ(needle_x(100.0f, pitch_readout(true, 61.8f, 61.0f).cents), 100.0f + 290.0f);
  // The octave is rounded down below zero here too. NaN is drawn as note 0, so the text stays a
  // valid note name.
  EXPECT_EQ(note_text(-1.0f), "B-2");
  EXPECT_EQ(note_text(kNaN), "C-1");
}

// The width is 118 times the confidence, held to 0..1: 0.75 gives 88.5 and 1.7 gives the full 118.
// The top colour needs more than 0.7, so exactly 0.7 still has the middle one. NaN draws an empty
// red bar.
TEST(ConfidenceBar, WidthAndColourByConfidence) {
  struct Case {
    float confidence;
    float width;
    ConfidenceColour colour;
  };
  const Case cases[] = {
      {0.75f, 88.5f, ConfidenceColour::accent1},  {0.5f, 59.0f, ConfidenceColour::highlight},
      {0.2f, 23.6f, ConfidenceColour::red},       {1.7f, 118.0f, ConfidenceColour::accent1},
      {-0.4f, 0.0f, ConfidenceColour::red},       {kNaN, 0.0f, ConfidenceColour::red},
      {0.7f, 82.6f, ConfidenceColour::highlight},
  };
  for (const Case& c : cases) {
    const ConfidenceBar b = confidence_bar(c.confidence);
    EXPECT_NEAR(b.width, c.width, 1e-3f) << c.confidence;
    EXPECT_EQ(b.colour, c.colour) << c.confidence;
  }
}

// The ring has room for 400 but the trail stops at 300. After 301 samples, number 0 is gone, index
// 0 holds the oldest one left and index 299 the newest.
TEST(PitchTrail, KeepsTheNewestThreeHundredWithoutGrowing) {
  Ring<PitchSample> trail(400);
  for (int i = 0; i < 301; ++i) append_pitch_sample(trail, {static_cast<float>(i), 0.0f, 1});
  ASSERT_EQ(trail.size(), 300u);
  EXPECT_EQ(trail[0].input, 1.0f);
  EXPECT_EQ(trail[299].input, 300.0f);
  EXPECT_EQ(trail.capacity(), 400u);
}

// Runs the whole chain of a frame on reused buffers: append, copy, clean, choose the view, build
// the traces. The buffers live outside the lambda because that is what lets them keep their memory
// from one frame to the next.
TEST(PitchTrail, UpdateAndTracesAllocateNothingOnceWarm) {
  Ring<PitchSample> trail(400);
  std::vector<float> input, cleaned, sorted;
  PitchViewState view;
  TraceRuns runs;
  const auto frame = [&](int i) {
    append_pitch_sample(trail, {60.0f + 0.3f * std::sin(0.2f * static_cast<float>(i)), 60.0f, 1});
    input.resize(trail.size());
    for (std::size_t k = 0; k < trail.size(); ++k) input[k] = trail[k].input;
    clean_pitch_track_into(input, cleaned);
    const PitchViewRange r = pitch_view_range(view, cleaned, 0.016f, 3.0f, 14.0f, 1.5f, sorted);
    pitch_trace_runs({0, 0, 300, 100, trail.size(), r.centre, r.half_span}, cleaned, runs);
  };
  // 300 frames fill the trail to its limit, so every buffer has reached its final length before
  // the counting starts. Fewer would leave growth inside the measured part.
  for (int i = 0; i < 300; ++i) frame(i);
  const ct_test::AllocationWindow window;
  for (int i = 300; i < 400; ++i) frame(i);
  EXPECT_EQ(window.count(), 0u);
}

TEST(PitchTrace, RunsStartRightOfTheEdgeAndBreakOnJumps) {
  // Starts at x = 10, is 300 wide and 100 high, and shows the notes 50 to 70 around the centre 60.
  const TraceView view{10.0f, 0.0f, 300.0f, 100.0f, 100, 60.0f, 10.0f};
  TraceRuns runs;

  std::vector<float> steady(100, 60.0f);
  pitch_trace_runs(view, steady, runs);
  // Each entry is the index just past a run's last point in the shared list of points, so one run
  // of 100 points gives a single 100.
  ASSERT_EQ(runs.run_ends, std::vector<std::size_t>{100});
  // The newest sample belongs at the right edge. 100 samples of a possible 300 fill only the last
  // third, so the first lies 200 / 300 of the width in, at x = 210.
  EXPECT_FLOAT_EQ(runs.points[0].x, 10.0f + 300.0f * 200.0f / 300.0f);
  EXPECT_FLOAT_EQ(runs.points[0].y, 50.0f);

  struct Case {
    const char* name;
    std::vector<float> values;
    std::vector<std::size_t> ends;
  };
  // A lone point is taken out of the point list as well, not just left without a run: with 60
  // standing alone, the pair 61, 62 ends at 2 and not at 3. The value 75 lies above the view's top
  // of 70, so it ends the run.
  const std::vector<Case> cases = {
      {"a jump above 5 splits", {60, 61, 66.5f, 67}, {2, 4}},
      {"a jump of exactly 5 does not", {60, 65, 65}, {3}},
      {"a single point draws nothing", {kNaN, 60, kNaN, 61, 62}, {2}},
      {"out of the view ends a run", {60, 61, 75, 61, 60}, {2, 4}},
      {"nothing usable", {kNaN, 10, 120}, {}},
  };
  for (const Case& c : cases) {
    TraceView v = view;
    v.trail_length = c.values.size();
    // The same output object is used for all cases, so the call has to clear what the case before
    // left in it. The last case, which expects no runs, depends on this.
    pitch_trace_runs(v, c.values, runs);
    EXPECT_EQ(runs.run_ends, c.ends) << c.name;
  }
}

TEST(CleanPitchTrack, ShiftsOctaveSlipsBlanksSpikesAndSmooths) {
  // An octave slip of three samples inside a steady note comes back down.
  std::vector<float> slip(20, 60.0f);
  // 72.1 is 12.1 above the steady note. Taking off an octave leaves 60.1, which is why the check
  // below allows 0.2.
  for (int i = 8; i < 11; ++i) slip[static_cast<std::size_t>(i)] = 72.1f;
  const std::vector<float> fixed = clean_pitch_track(slip);
  ASSERT_EQ(fixed.size(), slip.size());
  for (const float v : fixed) EXPECT_NEAR(v, 60.0f, 0.2f);

  // A two-sample spike that is no octave away is blanked (then the median fills around it).
  std::vector<float> spike(20, 60.0f);
  // 7 semitones is too far from 12 to be taken for an octave slip, so both samples must turn into
  // NaN and break the trace.
  spike[9] = spike[10] = 67.0f;
  const std::vector<float> cleaned = clean_pitch_track(spike);
  EXPECT_TRUE(std::isnan(cleaned[9]));
  EXPECT_TRUE(std::isnan(cleaned[10]));
  // The sample next to the gap stays at 60, so the blanked neighbours don't spread into the
  // smoothing.
  EXPECT_FLOAT_EQ(cleaned[8], 60.0f);

  // Unusable values are copied; an empty track stays empty.
  const std::vector<float> odd = {kNaN, 5.0f, 130.0f};
  const std::vector<float> kept = clean_pitch_track(odd);
  EXPECT_TRUE(std::isnan(kept[0]));
  EXPECT_EQ(kept[1], 5.0f);
  EXPECT_EQ(kept[2], 130.0f);
  EXPECT_TRUE(clean_pitch_track({}).empty());
}

TEST(PitchViewRange, StartsNeutralWidensAtOnceNarrowsAfterTwoSeconds) {
  PitchViewState s;
  const std::vector<float> none = {kNaN, 0.0f};
  // Neither NaN nor 0 is a usable note, so the view has nothing to follow and takes its neutral
  // centre and span.
  const PitchViewRange start = pitch_view_range(s, none, 0.016f, 3.0f, 14.0f, 1.5f);
  EXPECT_EQ(start.centre, 61.0f);
  EXPECT_EQ(start.half_span, 7.0f);

  // A wide phrase: its target replaces the neutral one at once.
  std::vector<float> wide;
  for (int i = 0; i < 100; ++i) wide.push_back(40.0f + 0.4f * static_cast<float>(i));  // 40 .. 79.6
  // The phrase spans almost 40 semitones and would need a half span near 20; the limit of 14
  // passed in holds it.
  pitch_view_range(s, wide, 0.016f, 3.0f, 14.0f, 1.5f);
  EXPECT_EQ(s.target_half, 14.0f);

  // A narrower phrase inside it waits: not after 2 s, but once more than 2 s have held.
  const std::vector<float> narrow(50, 60.0f);
  // 16 steps of 0.125 s make exactly 2 s, with no rounding error in binary. The boundary itself
  // can therefore be tested: the wait has to last longer than 2 s, and the 17th step, at 2.125 s,
  // ends it.
  for (int i = 0; i < 16; ++i) pitch_view_range(s, narrow, 0.125f, 3.0f, 14.0f, 1.5f);
  EXPECT_EQ(s.target_half, 14.0f);
  pitch_view_range(s, narrow, 0.125f, 3.0f, 14.0f, 1.5f);
  // A flat phrase has no spread of its own, so the half span falls to the smallest one passed in,
  // 3.
  EXPECT_EQ(s.target_half, 3.0f);
  EXPECT_EQ(s.target_centre, 60.0f);
  // The shown span shrinks toward it, never past it.
  for (int i = 0; i < 400; ++i) pitch_view_range(s, narrow, 0.1f, 3.0f, 14.0f, 1.5f);
  EXPECT_EQ(s.shown_half, 3.0f);
  EXPECT_EQ(s.shown_centre, 60.0f);

  // A note outside the shown range less its guard takes over without waiting.
  const std::vector<float> moved(50, 64.0f);
  // The view shows 57 to 63 by now, so 64 lies outside it. One frame of 16 ms is enough to move
  // the target; waiting here would leave the note off the graph.
  pitch_view_range(s, moved, 0.016f, 3.0f, 14.0f, 1.5f);
  EXPECT_EQ(s.target_centre, 64.0f);
}

// ---- the key line, on the real parameters ----

TEST(KeyLine, OwnKeyOrTheFollowedLeads) {
  kavo_test::EditorInstance inst;
  const ctclap::Param& key = inst.param("key");
  const ctclap::Param& scale = inst.param("scale");
  // A lead that was found, in key 9 and scale 1, which the line shows as "A Major".
  core::PeerSummary lead;
  lead.found = true;
  lead.key = 9;
  lead.scale = 1;
  lead.number = 2;
  struct Case {
    const char* name;
    int role;
    bool follow;
    std::int64_t lead_number;
    bool found;
    const char* want;
  };
  // The lead's key shows only when four things hold together: role 2, following switched on, a
  // lead number other than 0, and a lead that was found. After the defaults, one case has them all
  // and each of the others breaks one.
  const Case cases[] = {
      {"defaults", 0, true, 0, false, "C Minor"},
      {"backing following lead 2", 2, true, 2, true, "A Major \u00b7 LEAD"},
      {"backing not following the key", 2, false, 2, true, "C Minor"},
      {"no lead number", 2, true, 0, true, "C Minor"},
      {"the lead is gone", 2, true, 2, false, "C Minor"},
      {"a lead instance itself", 1, true, 2, true, "C Minor"},
  };
  for (const Case& c : cases) {
    // Works on a copy, so that a case without a lead doesn't change the next one.
    core::PeerSummary l = lead;
    l.found = c.found;
    EXPECT_EQ(key_line_text(key, scale, c.role, c.follow, c.lead_number, l), c.want) << c.name;
  }
  lead.key = 21;  // out of range from a slot: modulo 12
  EXPECT_EQ(key_line_text(key, scale, 2, true, 2, lead), "A Major \u00b7 LEAD");
}

// ---- TEMPO ----

TEST(TempoRules, CaptionHelpAndTapTempo) {
  EXPECT_EQ(tempo_caption(120.0f, true), "120.0 BPM \u00b7 OWN");
  EXPECT_EQ(tempo_caption(93.5f, false), "93.5 BPM \u00b7 DAW");
  EXPECT_EQ(tempo_help(false, 120.0f, 93.5f),
            "TEMPO: following your DAW (93.5 BPM), tempo changes included. Click to set CT KAVO's own tempo "
            "instead.");

  struct Case {
    const char* name;
    std::vector<double> taps;
    std::vector<std::optional<float>> writes;
  };
  const std::vector<Case> cases = {
      {"three taps half a second apart", {0.0, 0.5, 1.0}, {std::nullopt, std::nullopt, 120.0f}},
      {"a pause of 2.5 s drops the earlier taps",
       {0.0, 0.5, 1.0, 4.0, 4.5, 5.0},
       {std::nullopt, std::nullopt, 120.0f, std::nullopt, std::nullopt, 120.0f}},
      {"300 BPM clamps to 240", {0.0, 0.2, 0.4}, {std::nullopt, std::nullopt, 240.0f}},
      {"2 s apart never reaches three taps",
       {0.0, 2.0, 4.0, 6.0},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
      {"slow taps clamp to 40", {0.0, 1.8, 3.6}, {std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    // The list of taps belongs to the caller and is carried from tap to tap. Taps 0.5 s apart give
    // 60 / 0.5 = 120 BPM, but only from the third one on.
    std::vector<double> taps;
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
      const auto w = tempo_tap(taps, c.taps[i]);
      // Stops before either optional is read, so a missing tempo is reported with its tap number
      // instead of being dereferenced.
      ASSERT_EQ(w.has_value(), c.writes[i].has_value()) << c.name << " tap " << i;
      if (w) { EXPECT_NEAR(*w, *c.writes[i], 1e-4f) << c.name; }
    }
  }
  std::vector<double> taps;
  tempo_tap(taps, 0.0);
  tempo_tap(taps, 0.5);
  tempo_tap(taps, 1.0);
  tempo_tap(taps, 4.0);
  // The long pause has removed the three older taps from the caller's list, and the new tap starts
  // the next count.
  EXPECT_EQ(taps, std::vector<double>{4.0});
}

// ---- THROW ----

TEST(ThrowRules, CaptionsHelpRowsAndPlacement) {
  struct Case {
    std::int32_t athrow;
    bool thrmode;
    const char* caption;
  };
  // With athrow at 0 the caption depends on thrmode; above 0 thrmode is ignored. Values past the
  // list, such as 7, read as the last choice.
  const Case cases[] = {{0, false, "THROW: OFF"}, {0, true, "THROW: HOLD"}, {1, false, "AUTO: ECHO"},
                        {2, true, "AUTO: WASH"},  {3, false, "AUTO: BOTH"}, {7, false, "AUTO: BOTH"}};
  for (const Case& c : cases) EXPECT_EQ(throw_caption(c.athrow, c.thrmode), c.caption) << c.athrow;

  // The level is a percentage already, so 70 is shown as it is.
  EXPECT_EQ(throw_help(1, false, "Every 2nd", 70.0f),
            "AUTO THROW is on (Every 2nd): CT KAVO hears where each phrase ends and throws its last word into an echo, "
            "on the beat. Level at 70%. Click to change.");
  EXPECT_TRUE(throw_help(5, false, "x", 70.0f).find("into an echo and a wash,") != std::string::npos);

  // Which mode row is lit: OFF and HOLD by "thrmode" too, the AUTO rows whatever it holds.
  struct Lit {
    std::int32_t athrow;
    bool thrmode;
    std::size_t row;
  };
  const Lit lit[] = {{0, false, 0}, {0, true, 1}, {1, true, 2}, {2, false, 3}, {2, true, 3}, {9, false, 4}};
  for (const Lit& l : lit) {
    // Goes through all the rows, so it also fails when a second row is lit beside the right one.
    for (std::size_t k = 0; k < kThrowModeRows.size(); ++k)
      EXPECT_EQ(throw_row_lit(kThrowModeRows[k], l.athrow, l.thrmode), k == l.row) << l.athrow << " row " << k;
  }

  // The menu opens above the button, 286 over its top, when there is room. From 100 that would be
  // -186, off the window, so it goes below instead, 4 under the button's bottom at 128.
  EXPECT_FLOAT_EQ(throw_menu_top(500.0f, 528.0f, 680.0f), 500.0f - 286.0f);
  EXPECT_FLOAT_EQ(throw_menu_top(100.0f, 128.0f, 680.0f), 132.0f);
}

// ---- VOCAL BUS ----

TEST(VocalBusRules, CaptionsRolesAndStepBack) {
  EXPECT_EQ(bus_caption(0, 0), "BUS: OFF");
  EXPECT_EQ(bus_caption(1, 0), "BUS: LEAD");
  EXPECT_EQ(bus_caption(2, 4), "BUS: BACK");
  // The question mark stands for a backing instance with no lead chosen, that is, a lead number of
  // 0.
  EXPECT_EQ(bus_caption(2, 0), "BUS: BACK?");
  // The role comes from a parameter value, so it is held to 0..2, and NaN has to read as 0 before
  // it becomes a whole number.
  EXPECT_EQ(bus_role(5.0), 2);
  EXPECT_EQ(bus_role(-3.0), 0);
  EXPECT_EQ(bus_role(std::nan("")), 0);
  EXPECT_EQ(bus_corner_text(0), "0 ms");
  EXPECT_EQ(bus_corner_text(3), "this is #3 \u00b7 0 ms");
  EXPECT_EQ(bus_role_name(7), "back");
  // Only the backing role of these two gets the taller menu, 282 against 150.
  EXPECT_EQ(bus_menu_height(2), 282.0f);
  EXPECT_EQ(bus_menu_height(1), 150.0f);

  // 18 dB fills the bar. Negative values and NaN are shown as 0.0 dB, so the text never carries a
  // minus sign or a "nan".
  EXPECT_FLOAT_EQ(step_back_fill(18.0f), 1.0f);
  EXPECT_EQ(step_back_text(18.0f), "stepping back 18.0 dB for the lead");
  EXPECT_FLOAT_EQ(step_back_fill(-2.0f), 0.0f);
  EXPECT_EQ(step_back_text(-2.0f), "stepping back 0.0 dB for the lead");
  EXPECT_EQ(step_back_text(kNaN), "stepping back 0.0 dB for the lead");
}

TEST(VocalBusRules, LinkedListReadsLiveSlotsOnly) {
  // A registry of the test's own, with the time passed in by hand, so real instances and the real
  // clock have no say in which slots are live.
  core::InstanceRegistry reg;
  constexpr std::uint64_t now = 100000;
  for (int i = 0; i < 10; ++i) {
    const auto slot = reg.claim();
    ASSERT_TRUE(slot);
    core::StatusUpdate u;
    // The roles repeat as 0, 1, 2, which lets the checks below recognise the slots by their order.
    // Only slot 1 gets a level low enough to count as silent.
    u.role = static_cast<std::uint8_t>(i % 3);
    u.level = i == 1 ? 0.001f : 0.5f;
    // The last one was stamped 1500 ms ago: no longer live.
    reg.update(*slot, u, i == 9 ? now - 1500 : now - 100);
  }
  const LinkedInstances l = linked_instances(reg, now);
  // Of the ten slots one is stale, so nine are counted, but the list shows at most eight. The
  // count and the shown list therefore differ on purpose.
  EXPECT_EQ(l.count, 9u);
  ASSERT_EQ(l.shown_count, 8u);
  EXPECT_EQ(l.shown[0].role, 0);
  EXPECT_EQ(l.shown[2].role, 2);
  EXPECT_TRUE(linked_silent(l.shown[1].level));
  EXPECT_FALSE(linked_silent(l.shown[0].level));
  EXPECT_TRUE(linked_silent(kNaN));
}

// ---- the assistant column ----

TEST(AssistColumnRules, ChipsScrollAndCardSize) {
  EXPECT_FLOAT_EQ(chip_width("darker"), 57.6f);
  // The strip as the frame gives it in a 1240-point window: A = 500, R.x = 1008.
  EXPECT_EQ(chips_that_fit(500.0f, 1008.0f), 6u);
  // 100 points are too narrow for any chip; the answer has to be 0 and not wrap round, as the
  // count is unsigned.
  EXPECT_EQ(chips_that_fit(500.0f, 600.0f), 0u);

  const std::vector<float> tops = {0.0f, 30.0f, 60.0f, 90.0f};
  const std::vector<std::uint8_t> kinds = {0, kUserLine, 0, 0};
  // The chat scrolls to the top of the newest line the user wrote, here 30, so the question stays
  // in view with its answers. With no such line it goes to the top of the last one, 90.
  EXPECT_EQ(chat_scroll_after_change(tops, kinds, 500.0f), 30.0f);
  const std::vector<std::uint8_t> replies = {0, 0, 0, 0};
  EXPECT_EQ(chat_scroll_after_change(tops, replies, 500.0f), 90.0f);
  EXPECT_EQ(chat_scroll_after_change({}, {}, 0.0f), 0.0f);
  // The scroll stays between 0 and the limit, and NaN goes back to the top.
  EXPECT_EQ(clamp_chat_scroll(-5.0f, 40.0f), 0.0f);
  EXPECT_EQ(clamp_chat_scroll(90.0f, 40.0f), 40.0f);
  EXPECT_EQ(clamp_chat_scroll(kNaN, 40.0f), 0.0f);

  // The body shrinks by half points while it is too tall, and stops at 9.5.
  const auto tall = [](float size) { return size * 10.0f; };
  // Starting at 13, the size drops by 0.5 until ten times the size fits: 11 gives 110, which just
  // fits. At the floor of 9.5 it stops, even though 95 is still more than the 20 allowed.
  EXPECT_EQ(card_body_size(tall, 110.0f), 11.0f);
  EXPECT_EQ(card_body_size(tall, 20.0f), 9.5f);
  EXPECT_EQ(card_body_size(tall, 1000.0f), 13.0f);
}

}  // namespace
}  // namespace kavo::editor
