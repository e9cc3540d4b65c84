// The KAVO ARP page: the transport and its clicks, the status message and the VOCAL IN bar,
// the step grid's edits and write-back, NOTE FEEL and the arp styles, first as rules on the
// real parameter set with the setter recording, then headless where a user clicks and drags,
// then with the engine publishing what a sung vocal does to the arp.
#include "kavo/editor/pages/arp/arp_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kavo/editor/pages/arp/arp_rules.h"
#include "kavo/editor/section_presets/arp_fill.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/text_paint.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/page_canvas.h"
#include "tests/support/signals.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using S = model::ArpStep;

// Fixture for the rule tests on one editor instance. It needs no window, so a test calls the
// page's functions directly and reads back parameters, queued events, undo snapshots and the
// stored grid.
class ArpRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // The theme index lives outside the fixture, so it is set here to keep one test's choice from
    // reaching the next.
    current_theme_index = 0;
    st = inst.open();
  }
  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  double plain(std::string_view id) { return inst.param(id).plain(); }
  // Ids of the value events in the order they were queued, leaving out the begin and end of
  // gestures. Reading the events also empties the queue, so a second call reports only what came
  // after the first. Tests therefore read once to discard the events of their setup.
  std::vector<std::string> written() {
    std::vector<std::string> out;
    for (auto& e : inst.events())
      if (e.type == EventType::Value) out.push_back(e.id);
    return out;
  }
  // The number of undo steps recorded so far. A plain set_plain or store in a test's setup adds
  // none, so the counts below come from the action under test.
  std::size_t steps() const { return st->history.snapshots.size(); }
  // Each user action in its own frame, as the undo history counts them.
  void next_frame() { ++st->frame_counter; }
  // The cast gives null for an id that is not an integer parameter, and callers dereference the
  // result at once, so pass only integer ids.
  ctclap::IntParam* int_param_of(std::string_view id) { return dynamic_cast<ctclap::IntParam*>(&param(id)); }
  std::uint8_t stop_byte() const { return inst.shared->settings.arp_stop.load(); }
  std::optional<ArpSteps> grid() const { return st->read_field<ArpSteps>("arp-grid"); }
  // Replaces the whole stored list. A failed ASSERT here leaves only this helper, not the calling
  // test, which would then go on with the old list.
  void store(const ArpSteps& s) {
    ASSERT_TRUE(st->edit_field<ArpSteps>("arp-grid", [&](ArpSteps& g) { g = s; }));
  }
  // Throwing inside an edit is what poisons a cell. The edit swallows the exception and leaves the
  // cell marked, after which grid() finds nothing to read.
  void poison_grid() {
    FieldCell* cell = st->field("arp-grid");
    ASSERT_NE(cell, nullptr);
    cell->edit([](std::string&) { throw 1; });
    ASSERT_TRUE(cell->poisoned());
  }

  // Declared before the state so that it is destroyed after it: members go in reverse order.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

// ---- controls ----

TEST_F(ArpRules, PickersListTheParametersOwnTextsAndAPickIsOneUndoStep) {
  // The list starts at the parameter's minimum, 4 for the rate, so entry i stands for the value 4
  // + i. The default 1/16 is entry 9, which is the value 13.
  const auto entries = arp_picker_entries(*int_param_of("arprat"));
  ASSERT_EQ(entries.size(), 12u);
  EXPECT_EQ(entries.front(), "1/2");
  EXPECT_EQ(entries[9], "1/16");
  EXPECT_EQ(entries.back(), "1/32");
  EXPECT_EQ(arp_picker_entries(*int_param_of("arpsrc")),
            (std::vector<std::string>{"MIDI", "Chord", "Follow Voice", "Voice Chords"}));
  EXPECT_EQ(arp_picker_index(*int_param_of("arprat"), entries.size()), 9u);  // 1/16 by default

  // Discards what opening the editor may have queued, so the count of three below belongs to the
  // pick alone.
  inst.events();
  arp_pick(*st, inst.setter, *int_param_of("arprat"), 3);
  EXPECT_EQ(plain("arprat"), 7.0);  // minimum 4 + 3: "1/4"
  EXPECT_EQ(steps(), 1u);
  const auto events = inst.events();
  ASSERT_EQ(events.size(), 3u);  // one gesture: begin, value, end
  EXPECT_EQ(events[0].type, EventType::Begin);
  EXPECT_EQ(events[2].type, EventType::End);
}

// ---- transport ----

TEST_F(ArpRules, PlayAndPlayInDawSwitchTheArpOnAndChooseTheClock) {
  arp_transport_click(*st, inst.setter, ArpTransportButton::play_in_daw);
  EXPECT_EQ(plain("arp_on"), 1.0);
  EXPECT_EQ(plain("arpfree"), 0.0);
  // Switching the arp on is not an undo step by itself. The clock was already on the song, so
  // nothing undoable changed; the PLAY click below does change arpfree and records one.
  EXPECT_EQ(steps(), 0u);

  // Off again, so that PLAY has to switch it on itself. The new frame keeps the second click from
  // being merged with the first in the undo history.
  param("arp_on").set_plain(0.0);
  next_frame();
  arp_transport_click(*st, inst.setter, ArpTransportButton::play);
  EXPECT_EQ(plain("arp_on"), 1.0);
  EXPECT_EQ(plain("arpfree"), 1.0);
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(stop_byte(), 0);
}

// A stop is a byte in the shared settings, not a parameter. That is why neither stopping nor
// resuming queues an event or an undo step, and why arp_on stays 1 throughout.
TEST_F(ArpRules, StopPausesWithoutTouchingAParameterAndPlayResumes) {
  param("arp_on").set_plain(1.0);
  param("arpfree").set_plain(1.0);
  // With the arp on, on its own clock and a step published, the PLAY button turns into STOP.
  inst.shared->published.arp_step.store(5);
  ArpPlayLook look = arp_play_look(arp_transport(*st), 0.0);
  EXPECT_EQ(look.label, kArpStopLabel);
  EXPECT_TRUE(look.selected);
  inst.events();
  arp_transport_click(*st, inst.setter, ArpTransportButton::play);
  EXPECT_EQ(stop_byte(), 1);
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(steps(), 0u);
  EXPECT_EQ(arp_status_message(arp_status_inputs(*st, arp_default_steps())),
            "STOPPED: KAVO ARP is on and keeps its settings. Click PLAY (or PLAY IN DAW) to start it again.");

  // Step 5 is still published here, so it is the stop byte that brings the PLAY label back. The
  // same button then clears the byte.
  look = arp_play_look(arp_transport(*st), 0.0);
  EXPECT_EQ(look.label, kArpPlayLabel);
  arp_transport_click(*st, inst.setter, ArpTransportButton::play);
  EXPECT_EQ(stop_byte(), 0);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(steps(), 0u);

  // PLAY IN DAW also clears a stop, and moves the clock back to the song with one step.
  inst.shared->settings.arp_stop.store(1);
  // The clock was free until this click, so arpfree really changes from 1 to 0 and gives the first
  // undo step of the test.
  arp_transport_click(*st, inst.setter, ArpTransportButton::play_in_daw);
  EXPECT_EQ(stop_byte(), 0);
  EXPECT_EQ(plain("arpfree"), 0.0);
  EXPECT_EQ(steps(), 1u);
}

// The blink has a period of half a second, lit for the first quarter and dark for the second. At
// 1.05 s two whole periods have passed and 0.05 s remain, so it is lit. It needs the arp on, the
// song's clock and a DAW at rest; with one of these missing the look is steady.
TEST_F(ArpRules, PlayBlinksWhileTheDawIsStopped) {
  const struct {
    ArpTransport t;
    double seconds;
    bool selected, blinking;
  } cases[] = {
      {{false, true, false, false}, 0.1, true, true},   // first half of the half second
      {{false, true, false, false}, 0.3, false, true},  // second half
      {{false, true, false, false}, 1.05, true, true},
      {{false, true, false, true}, 0.1, false, false},    // the DAW plays
      {{false, false, false, false}, 0.1, false, false},  // the arp is off
      {{true, false, false, false}, 0.3, true, false},    // free: always lit
  };
  for (const auto& c : cases) {
    const ArpPlayLook look = arp_play_look(c.t, c.seconds);
    EXPECT_EQ(look.selected, c.selected) << c.seconds;
    EXPECT_EQ(look.blinking, c.blinking) << c.seconds;
    EXPECT_EQ(look.label, kArpPlayLabel);
  }
}

// ---- status ----

TEST(ArpStatus, FirstMatchingRowWins) {
  // The base matches none of the warning rows, so it falls through to the list of notes. Each case
  // then changes only what it names, and cases that meet two conditions at once pin down which row
  // comes first.
  ArpStatusInputs base;
  base.on = true;
  base.free = true;
  base.running = true;
  base.input_peak = 0.1f;
  base.source = ArpSource::chord;
  base.note_count = 3;
  // The fourth entry lies past note_count and must not be shown; read as a note, 0 would add C-1.
  base.notes = {60.0f, 64.0f, 67.0f, 0.0f};
  // Works on a copy, so one case's changes cannot leak into the next.
  const auto with = [&](auto change) {
    ArpStatusInputs in = base;
    change(in);
    return in;
  };
  // NaN compares false with everything, so a plain "below 0.003" check would take a NaN peak for a
  // vocal. The table expects it to count as silence.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The order the table fixes is off, stopped, held row, silence, DAW at rest, then the waiting
  // message of the source, and last the notes. The MIDI case keeps note_count at 3 and still
  // waits, so without latch a note count alone does not count as held MIDI notes.
  const struct {
    const char* name;
    ArpStatusInputs in;
    std::string message;
  } cases[] = {
      {"playing", base, "NOW: C4 + E4 + G4"},
      {"off wins over everything", with([](auto& i) { i.on = false, i.stopped = true, i.input_peak = 0; }),
       "OFF: switch it on (top left) or pick a preset"},
      {"stopped over hold", with([](auto& i) { i.stopped = true, i.all_hold = true; }),
       "STOPPED: KAVO ARP is on and keeps its settings. Click PLAY (or PLAY IN DAW) to start it again."},
      {"hold over silence", with([](auto& i) { i.all_hold = true, i.input_peak = 0; }),
       "Every step is on HOLD, so the arp holds ONE note. Click the word HOLD (left of the grid) to clear the row."},
      {"silence over a stopped DAW", with([](auto& i) { i.free = false, i.running = false, i.input_peak = 0.0029f; }),
       "No vocal is reaching the arp: play or sing your vocal (check the track's input / that your DAW is playing "
       "it)."},
      {"a NaN peak is silence", with([&](auto& i) { i.input_peak = nan; }),
       "No vocal is reaching the arp: play or sing your vocal (check the track's input / that your DAW is playing "
       "it)."},
      {"0.003 is a vocal", with([](auto& i) { i.free = false, i.running = false, i.input_peak = 0.003f; }),
       "Your DAW is stopped: press play there, or click PLAY to run the arp here"},
      {"MIDI, nothing held", with([](auto& i) { i.source = ArpSource::midi; }),
       "Waiting for MIDI notes (route a MIDI track to CT KAVO)"},
      {"MIDI latched, no notes", with([](auto& i) { i.source = ArpSource::midi, i.latch = true, i.note_count = 0; }),
       "Play your vocal: the arp starts with it"},
      {"MIDI latched, notes", with([](auto& i) { i.source = ArpSource::midi, i.latch = true; }), "NOW: C4 + E4 + G4"},
      {"follow voice, none", with([](auto& i) { i.source = ArpSource::follow_voice, i.note_count = 0; }),
       "Waiting for you to sing..."},
      {"chord, none", with([](auto& i) { i.note_count = 0; }), "Play your vocal: the arp starts with it"},
      {"six notes list four", with([](auto& i) {
         // The count may exceed the four slots, and only the slots are listed. Pitches round to
         // the nearest semitone with halves away from zero: 61.4 gives 61, C#4, and 62.5 gives 63,
         // D#4.
         i.note_count = 6, i.notes = {48.0f, 61.4f, 62.5f, 71.0f};
       }),
       "NOW: C3 + C#4 + D#4 + B4"},
      {"NaN notes are left out", with([&](auto& i) {
         i.notes = {nan, 64.0f, nan, 0.0f};
       }),
       "NOW: E4"},
      {"only NaN notes read as none", with([&](auto& i) {
         // The count says one note, but the text depends on the notes left after NaN is dropped,
         // so this falls back to the waiting message.
         i.note_count = 1, i.notes = {nan, 0, 0, 0};
       }),
       "Play your vocal: the arp starts with it"},
  };
  for (const auto& c : cases) EXPECT_EQ(arp_status_message(c.in), c.message) << c.name;
  // Octaves are the note number divided by 12, minus 1, so 60 is C4 and 0 is C-1.
  EXPECT_EQ(arp_note_name(0.0f), "C-1");
  // Rounding gives -1, whose remainder must wrap to 11 to name a B instead of indexing before the
  // list of names.
  EXPECT_EQ(arp_note_name(-0.5f), "B-1");  // -1 / 12 truncates to 0
}

// A held row needs at least two playing steps, all of them on hold. Rests are skipped, so they
// neither make nor break it.
TEST(ArpStatus, HoldRowCountsOnlyTheFirstStepsThatPlay) {
  ArpSteps s(4, S{true, 0.8f, 0, 0, true, false});
  EXPECT_TRUE(arp_steps_all_hold(s, 4));
  s[1].on = false, s[2].on = false, s[3].on = false;
  EXPECT_FALSE(arp_steps_all_hold(s, 4)) << "one playing step is no held row";
  // Steps 1 and 3 now play on hold and step 2 rests, so the first three form a held row. Step 4
  // plays without hold, so counting it breaks the row.
  s[3] = S{true, 0.8f, 0, 0, false, false};
  s[2].on = true;
  EXPECT_TRUE(arp_steps_all_hold(s, 3));
  EXPECT_FALSE(arp_steps_all_hold(s, 4));
  EXPECT_FALSE(arp_steps_all_hold(s, 99)) << "the count is clamped to the list";
  // An empty list has no playing step and must not be indexed, whatever the count says.
  EXPECT_FALSE(arp_steps_all_hold({}, 16));
}

// The bar is linear in decibels over 60 dB: a peak of 0.1 is -20 dB, which is 40 of the 60 and
// fills two thirds. Peaks above full scale stop at 1, and zero or NaN leaves the bar empty.
TEST(ArpStatus, VocalInBarFillsFromMinusSixtyDecibels) {
  EXPECT_EQ(arp_vocal_fill(0.001f), 0.0f);
  EXPECT_EQ(arp_vocal_fill(0.0f), 0.0f);
  EXPECT_EQ(arp_vocal_fill(std::nanf("")), 0.0f);
  EXPECT_NEAR(arp_vocal_fill(0.1f), 2.0f / 3.0f, 1e-6f);
  EXPECT_EQ(arp_vocal_fill(4.0f), 1.0f);
  // The label shares its 0.003 limit with the status message, so the two agree on what is silent.
  // A voiced value must be above 0.5 to read as sung; exactly 0.5 does not.
  EXPECT_EQ(arp_vocal_label(0.0029f, 1.0f), "VOCAL IN: nothing");
  EXPECT_EQ(arp_vocal_label(0.003f, 0.6f), "VOCAL IN: sung (pitch found)");
  EXPECT_EQ(arp_vocal_label(0.003f, 0.5f), "VOCAL IN: rap / breath (no pitch)");
  // The message needs more than 580 points of width; the narrow page further down relies on this
  // limit.
  EXPECT_FALSE(arp_status_fits(0.0f, 580.0f));
  EXPECT_TRUE(arp_status_fits(0.0f, 581.0f));
}

// ---- the step grid's rules ----

TEST(ArpGrid, WorkingCopyIsAlwaysThirtyTwoSteps) {
  // With nothing stored the default pattern is used, whose levels are not all equal: step 29 has
  // 1.0 and step 30 has 0.75.
  const ArpSteps def = arp_working_steps(std::nullopt);
  ASSERT_EQ(def.size(), 32u);
  EXPECT_EQ(def[0], (S{true, 1.0f, 0, 0, false, false}));
  EXPECT_EQ(def[28], (S{true, 1.0f, 0, 0, false, false}));
  EXPECT_EQ(def[29], (S{true, 0.75f, 0, 0, false, false}));

  // A short list keeps its own steps and is filled up with plain steps at level 0.8, not with the
  // default pattern.
  const ArpSteps eight = arp_working_steps(ArpSteps(8, S{false, 0.2f, 1, 2, true, true}));
  ASSERT_EQ(eight.size(), 32u);
  EXPECT_EQ(eight[7], (S{false, 0.2f, 1, 2, true, true}));
  EXPECT_EQ(eight[8], (S{true, 0.8f, 0, 0, false, false}));
  // A long list is cut at the end, so step 32 survives with its pitch.
  ArpSteps forty(40, S{});
  forty[31].semi = 5;
  const ArpSteps cut = arp_working_steps(forty);
  ASSERT_EQ(cut.size(), 32u);
  EXPECT_EQ(cut[31].semi, 5);
  EXPECT_EQ(arp_working_steps(ArpSteps{}).size(), 32u);
}

// The buttons hold only the bound they move toward. From 20, minus gives 19 although that is still
// above 12, while plus gives 12. From -20, minus gives -12 and plus gives -19.
TEST(ArpGrid, PitchClampsDragAndLevels) {
  const struct {
    int p, minus, plus;
  } pitches[] = {{12, 11, 12}, {20, 19, 12}, {-12, -12, -11}, {-20, -12, -19}, {0, -1, 1}, {24, 23, 12}};
  for (const auto& c : pitches) {
    EXPECT_EQ(arp_pitch_minus(c.p), c.minus) << c.p;
    EXPECT_EQ(arp_pitch_plus(c.p), c.plus) << c.p;
  }
  // Eight points of drag make one semitone and the rest is carried on: 20 points are two semitones
  // with 4 left, and -20 mirrors that because the division cuts toward zero. On reaching the bound
  // the rest is dropped, as with 11 and 24 points: 14 becomes 12 with 0 left.
  const struct {
    int p;
    float acc;
    int pitch;
    float rest;
  } drags[] = {{0, 20.0f, 2, 4.0f},
               {0, -20.0f, -2, -4.0f},
               {0, 7.9f, 0, 7.9f},
               {11, 24.0f, 12, 0.0f},
               {20, 3.0f, 20, 3.0f} /* no whole step: no clamp */,
               {20, 8.0f, 12, 0.0f}};
  for (const auto& d : drags) {
    const ArpPitchDrag r = arp_pitch_drag(d.p, d.acc);
    EXPECT_EQ(r.pitch, d.pitch) << d.p << " " << d.acc;
    EXPECT_FLOAT_EQ(r.remainder, d.rest) << d.p << " " << d.acc;
  }
  // The levels are the five steps 0.2 to 1.0. The lowest is 0.2, so dragging to the bottom never
  // stores a silent step.
  const std::pair<float, float> heights[] = {
      {0.0f, 0.2f}, {0.3f, 0.2f} /* a tie goes down */, {0.31f, 0.4f}, {0.79f, 0.8f}, {0.95f, 1.0f}, {1.5f, 1.0f}};
  for (const auto& [h, level] : heights) EXPECT_FLOAT_EQ(arp_level_from_height(h), level) << h;
  // A press snaps to the nearest level and then goes one up, with 1.0 wrapping to 0.2. So 0.75
  // counts as 0.8 and becomes 1.0. A stored 0 is a special case: it goes to 1.0 here and reads as
  // level 5 below.
  const std::pair<float, float> presses[] = {{0.2f, 0.4f}, {0.85f, 1.0f}, {1.0f, 0.2f}, {0.75f, 1.0f}, {0.0f, 1.0f}};
  for (const auto& [v, next] : presses) EXPECT_FLOAT_EQ(arp_level_step(v), next) << v;
  EXPECT_EQ(arp_level_number(0.75f), 4);
  EXPECT_EQ(arp_level_number(0.0f), 5);

  // The running step number wraps at the step count: 35 over 16 steps leaves 3. A negative number
  // means that no step is playing.
  EXPECT_EQ(arp_playing_step(35, true, 16), 3);
  EXPECT_EQ(arp_playing_step(35, true, 0), 0) << "a count below 1 is 1";
  EXPECT_EQ(arp_playing_step(35, false, 16), std::nullopt);
  EXPECT_EQ(arp_playing_step(-1, true, 16), std::nullopt);
}

// ---- NOTE FEEL and styles ----

TEST(ArpNoteFeel, GridPagesFollowTheRoom) {
  // Columns and rows come from the room, at least one of each even when the room is negative, and
  // the stored page is clamped to what exists. At 700 by 60 there are 4 times 2 buttons, so the 15
  // presets need two pages and a stored page 5 becomes 1.
  const struct {
    float width, room;
    int stored;
    NoteFeelGrid g;
  } cases[] = {
      {700, 60, 0, {4, 2, 8, 2, 0}}, {700, 60, 5, {4, 2, 8, 2, 1}},    {1240, 92, 0, {8, 3, 24, 1, 0}},
      {50, 0, 3, {1, 1, 1, 15, 3}},  {50, -40, 99, {1, 1, 1, 15, 14}},
  };
  for (const auto& c : cases) {
    const NoteFeelGrid g = note_feel_grid(c.width, c.room, c.stored);
    EXPECT_EQ(g.columns, c.g.columns) << c.width;
    EXPECT_EQ(g.rows, c.g.rows) << c.room;
    EXPECT_EQ(g.pages, c.g.pages) << c.width;
    EXPECT_EQ(g.page, c.g.page) << c.stored;
  }
  const auto presets = note_feel_presets();
  ASSERT_EQ(presets.size(), 15u);
  EXPECT_EQ(presets[5].name, "Soft Slide");
  EXPECT_EQ(note_feel_hover(presets[13]),
            "Pad Hold: Slow, soft, overlapping notes that drift together (gate 100%, glide 120 ms, attack 250 ms, "
            "decay 400 ms, sustain 90%, release 600 ms)");
}

TEST_F(ArpRules, NoteFeelSetsSixValuesAndItsSlidesInPlace) {
  // Steps 1, 2, 4, 5 play; the rest (step 3) keeps its glide; every step holds.
  ArpSteps s(5, S{true, 0.8f, 0, 0, true, false});
  // A rest that already glides, placed between playing steps, to show that slides are counted over
  // playing steps only.
  s[2] = S{false, 0.8f, 0, 0, true, true};
  store(s);
  inst.events();
  apply_note_feel(*st, inst.setter, *find_note_feel("Soft Slide"));
  EXPECT_EQ(written(), (std::vector<std::string>{"arpgat", "arpgli", "arpatk", "arpdec", "arpsus", "arprel"}));
  EXPECT_EQ(plain("arpgli"), 45.0);
  // Six parameters and the list change in one frame, and together they make one step to undo.
  EXPECT_EQ(steps(), 1u);
  ArpSteps after = *grid();
  ASSERT_EQ(after.size(), 5u) << "edited in place, not padded";
  // The playing steps are 1, 2, 4 and 5, and every second of them slides, so steps 2 and 5 glide
  // while 1 and 4 do not. Step 3 is true only because it was so before.
  EXPECT_EQ((std::vector<bool>{after[0].glide, after[1].glide, after[2].glide, after[3].glide, after[4].glide}),
            (std::vector<bool>{false, true, true, false, true}));
  EXPECT_TRUE(after[0].tie);
  EXPECT_EQ(st->assistant_chat.back().text,
            "KAVO ARP note feel: \"Soft Slide\" (Every other note slides gently into place).");

  // These two feels set only the six values, so the list must come back unchanged, glides and
  // holds included.
  for (const char* name : {"Long Hold", "Swell In"}) {
    next_frame();
    const ArpSteps kept = *grid();
    apply_note_feel(*st, inst.setter, *find_note_feel(name));
    EXPECT_EQ(written().size(), 6u) << name;
    EXPECT_EQ(*grid(), kept) << name;
  }
  EXPECT_NEAR(plain("arpatk"), 150.0, 1e-3);

  // Plucked clears hold on all steps, the rest included, but clears glide only where a step plays.
  next_frame();
  apply_note_feel(*st, inst.setter, *find_note_feel("Plucked"));
  after = *grid();
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_FALSE(after[i].tie) << i;
    EXPECT_EQ(after[i].glide, !after[i].on) << i;  // the rest keeps its glide
  }
  EXPECT_EQ(plain("arpsus"), 0.0);
}

TEST_F(ArpRules, StyleIsOneUndoStepWithItsValuesListAndOneLine) {
  // Values unlike the style's own, so that a setting the style forgot to write would show up
  // below.
  param("arpeng").set_plain(1.0);
  param("arphold").set_plain(0.0);
  param("arptone").set_plain(900.0);
  param("arpsn").set_plain(5.0);
  const std::size_t lines = st->assistant_chat.size();
  const section_presets::ArpStyle* style = section_presets::find_arp_style("Voice Chords Pop");
  ASSERT_NE(style, nullptr);
  set_arp_defaults(inst.setter, *st, *style);
  EXPECT_EQ(steps(), 1u);
  const std::pair<const char*, double> values[] = {{"arpsn", 16}, {"arp_on", 1}, {"arphold", 1},
                                                   {"arpeng", 0}, {"arpsrc", 3}, {"arpmix", 60},
                                                   {"arpmap", 1}, {"arprng", 1}, {"arpgat", 55}};
  for (const auto& [id, v] : values) EXPECT_EQ(plain(id), v) << id;
  EXPECT_NEAR(plain("arptone"), 18000.0, 0.5);
  EXPECT_EQ(*grid(), fill_arp_steps("xoooxoooxoooxooo"));
  ASSERT_EQ(st->assistant_chat.size(), lines + 1);
  EXPECT_EQ(st->assistant_chat.back().text,
            "KAVO ARP: Voice Chords Pop \u2014 Sing any note: it picks the pop chord (I-V-vi-IV) your note belongs to "
            "and runs up it under you.");
}

// The caller passes the list before and after its edits, and the comparison decides whether
// anything is stored. An unchanged list costs neither an allocation nor an undo step.
TEST_F(ArpRules, WriteBackStoresOnlyAChangedList) {
  const ArpSteps before = arp_working_steps(grid());
  ArpSteps working = before;
  {
    const ct_test::AllocationWindow window;
    EXPECT_FALSE(arp_write_back(*st, working, before));
    EXPECT_EQ(window.count(), 0u);
  }
  EXPECT_EQ(steps(), 0u);
  // The last of the 32 steps, so a comparison that stopped at the current step count would miss
  // it.
  working[31].glide = true;
  EXPECT_TRUE(arp_write_back(*st, working, before));
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(*grid(), working);
}

// Reading a poisoned grid falls back to the default without repairing it. The repair comes with
// the next write, which replaces the cell's content and clears the mark.
TEST_F(ArpRules, PoisonedGridShowsTheDefaultAndAWriteReplacesIt) {
  poison_grid();
  EXPECT_EQ(arp_working_steps(grid()), arp_default_steps());
  arp_apply_pattern(*st, inst.setter, "xu");
  EXPECT_FALSE(st->field("arp-grid")->poisoned());
  EXPECT_EQ(*grid(), fill_arp_steps("xu"));
  // The length of the pattern text becomes the step count: two letters, two steps.
  EXPECT_EQ(plain("arpsn"), 2.0);

  poison_grid();
  next_frame();
  // With no readable list to edit in place, the note feel starts from the 32 default steps, unlike
  // the five-step list earlier that kept its length.
  apply_note_feel(*st, inst.setter, *find_note_feel("Smooth Slide"));
  ASSERT_TRUE(grid());
  EXPECT_EQ(grid()->size(), 32u);
  EXPECT_TRUE((*grid())[3].glide);
}

// ---- the page, headless ----

constexpr StoredRect kPage{20, 20, 1220, 620};

// Adds a drawn page to the rules fixture. The helpers below repeat the page's layout in points, so
// a change to the layout must be made here too, or clicks will land beside their targets.
class ArpPage : public ArpRules {
 protected:
  // The draw callback reads page_ through this, so the canvas must not outlive the fixture. A
  // second canvas also moves the page that an earlier one draws; use the older one no more after
  // that.
  ctui::Headless canvas(StoredRect page = kPage) {
    page_ = page;
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          arp_notes_page(PageCall{frame, inst.setter, *st, page_});
        },
        kavo_test::PageCanvas{
            .window = ImVec2(1280, 700), .size = {1280, 700}, .count_frames = true, .let_go_holds = true});
  }
  // The grid's cell geometry for the current step count.
  float cell_x(int i) const {
    // The grid begins 70 points in and ends 10 before the right edge. On the usual page that is 90
    // to 1210, so 16 steps are 70 points each and step 1 has its centre at 125. The count is read
    // live, so ask again after changing arpsn.
    const float gx = page_.min_x + 70.0f;
    const float w = (page_.max_x - 10.0f - gx) / static_cast<float>(arp_step_count(*st));
    return gx + (static_cast<float>(i) + 0.5f) * w;
  }
  float cell_width() const {
    return (page_.max_x - 10.0f - (page_.min_x + 70.0f)) / static_cast<float>(arp_step_count(*st));
  }
  float ys() const { return page_.min_y + 238.0f; }
  // The lower edge of the STEPS panel stays 92 points above the page's end, but never less than
  // 388 below its top. On the usual page that gives 528; on one ending at 468 the second limit
  // wins and gives 408.
  float yb() const { return std::max(page_.max_y - 92.0f, page_.min_y + 388.0f); }
  float row_middle(ArpRow row) const {
    // The level row takes the height left by the 22-point top row, three rows of 20 and four gaps
    // of 4. On the usual page that is 520 - 288 - 22 - 60 - 16 = 134. Both tables below are
    // indexed by the row's value, so their order must follow ArpRow.
    const float level = (yb() - 8.0f) - (ys() + 30.0f) - 22.0f - 60.0f - 16.0f;
    const float tops[] = {ys() + 30.0f, ys() + 56.0f, ys() + 60.0f + level, ys() + 84.0f + level,
                          ys() + 108.0f + level};
    const float heights[] = {22.0f, level, 20.0f, 20.0f, 20.0f};
    const auto r = static_cast<std::size_t>(row);
    return tops[r] + heights[r] * 0.5f;
  }
  // The extra frame lets the page draw once more with the click's result before a test looks at
  // it.
  void click(ctui::Headless& ed, float x, float y) {
    ed.click(x, y);
    ed.frames(1);
  }
  // The buttons' centres: PLAY and PLAY IN DAW, a pattern button, a NOTE FEEL button of the page.
  void click_play(ctui::Headless& ed) { click(ed, page_.max_x - 172.0f, page_.min_y + 118.0f); }
  void click_daw(ctui::Headless& ed) { click(ed, page_.max_x - 62.0f, page_.min_y + 118.0f); }
  void click_pattern(ctui::Headless& ed, int k) {
    click(ed, page_.min_x + 152.0f + 83.0f * static_cast<float>(k) + 39.0f, ys() + 13.0f);
  }
  void click_feel(ctui::Headless& ed, int column, int row) {
    click(ed, page_.min_x + 70.0f + 137.0f * static_cast<float>(column) + 66.0f,
          yb() + 16.0f + 26.0f * static_cast<float>(row) + 11.0f);
  }
  StoredRect page_ = kPage;
};

// The second row of NOTES is checked both ways for each source, since a control left over from the
// previous source would pass a test of what is shown alone.
TEST_F(ArpPage, ShowsItsPanelsAndTheSecondNotesRowFollowsTheSource) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"NOTES", "PLAY", "FEEL", "SHAPE", "STEPS", "NOTE FEEL", "DIRECTION", "Octave Bounce",
                           "OFF: switch it on (top left) or pick a preset", "VOCAL IN: nothing", "Gate", "ATK"})
    EXPECT_TRUE(ed.shows(text)) << text;
  EXPECT_FALSE(ed.shows("coming"));
  EXPECT_FALSE(ed.shows("GUARD"));

  const struct {
    double source;
    std::vector<const char*> shown, hidden;
  } rows[] = {
      {0, {"AUTO CHORD", "LATCH"}, {"ROOT", "STYLE"}},
      {1, {"ROOT", "OCTAVE"}, {"LATCH", "STYLE"}},
      {2, {"Builds the chord on the note you sing, in C (Tune's key and scale)"}, {"ROOT", "LATCH"}},
      {3, {"STYLE", "your note picks the chord"}, {"ROOT", "LATCH"}},
  };
  for (const auto& row : rows) {
    param("arpsrc").set_plain(row.source);
    ed.frames(2);
    for (const char* t : row.shown) EXPECT_TRUE(ed.shows(t)) << row.source << " " << t;
    for (const char* t : row.hidden) EXPECT_FALSE(ed.shows(t)) << row.source << " " << t;
  }
  param("arpdir").set_plain(13);
  param("arpeng").set_plain(1);
  ed.frames(2);
  EXPECT_TRUE(ed.shows("GUARD"));
}

TEST_F(ArpPage, TransportButtonsAndANarrowPage) {
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("PLAY IN DAW"));
  click_daw(ed);
  EXPECT_EQ(plain("arp_on"), 1.0);
  EXPECT_EQ(plain("arpfree"), 0.0);
  EXPECT_EQ(steps(), 0u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("No vocal is reaching the arp"));
  // Silence outranks the stopped DAW in the status, so only a peak above 0.003 lets the second
  // message appear.
  inst.shared->published.arp_input_peak.store(0.01f);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Your DAW is stopped: press play there, or click PLAY to run the arp here"));
  EXPECT_TRUE(ed.shows("\u25b6 PLAY"));
  click_play(ed);
  EXPECT_EQ(plain("arpfree"), 1.0);
  EXPECT_EQ(steps(), 1u);
  inst.shared->published.arp_step.store(3);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("\u25a0 STOP"));
  click_play(ed);
  EXPECT_EQ(stop_byte(), 1);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("STOPPED: KAVO ARP is on"));

  // This page is 559 points wide, below the limit for the status message. The stop is still set,
  // so a message would have been drawn with more room. The VOCAL IN bar stays, and either of its
  // labels will do because the test sets no voiced value.
  auto narrow = canvas({20, 20, 579, 620});
  narrow.frames(2);
  EXPECT_FALSE(narrow.shows("STOPPED"));
  EXPECT_FALSE(narrow.shows("Adds a little latency"));
  EXPECT_TRUE(narrow.shows("VOCAL IN: sung") || narrow.shows("VOCAL IN: rap"));
}

// At 1 and 32 the buttons are pressed but must leave the value alone. Changing the count records
// no undo step.
TEST_F(ArpPage, StepCountButtonsStopAtTheEnds) {
  auto ed = canvas();
  ed.frames(2);
  const float y = ys() + 13.0f;
  const struct {
    double from;
    float x;
    double to;
  } cases[] = {{1, kPage.min_x + 67.0f, 1},
               {32, kPage.min_x + 125.0f, 32},
               {16, kPage.min_x + 67.0f, 15},
               {16, kPage.min_x + 125.0f, 17}};
  for (const auto& c : cases) {
    param("arpsn").set_plain(c.from);
    ed.frames(1);
    click(ed, c.x, y);
    EXPECT_EQ(plain("arpsn"), c.to) << c.from;
  }
  EXPECT_EQ(steps(), 0u);
}

// A pattern button writes all 32 steps by repeating its 16, so raising the step count later
// continues the pattern.
TEST_F(ArpPage, PatternButtonAndRowLabelRewriteTheList) {
  auto ed = canvas();
  ed.frames(2);
  click_pattern(ed, 7);  // Octave Bounce
  EXPECT_EQ(plain("arpsn"), 16.0);
  EXPECT_EQ(steps(), 1u);
  ArpSteps g = *grid();
  ASSERT_EQ(g.size(), 32u);
  for (std::size_t i = 1; i < 16; i += 3) EXPECT_EQ(g[i].oct, 1) << i + 1;
  for (std::size_t i = 3; i < 16; i += 3) EXPECT_EQ(g[i].oct, -1) << i + 1;
  for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(g[i], g[i - 16]) << i + 1;

  param("arpsn").set_plain(8);
  ed.frames(2);
  // Only eight steps are on screen, yet the label resets the level of all 32.
  click(ed, kPage.min_x + 20.0f, row_middle(ArpRow::level));  // the LEVEL label
  g = *grid();
  for (const S& s : g) EXPECT_EQ(s.vel, 0.8f);
  EXPECT_EQ(steps(), 2u);
}

// The first cell decides what the drag paints: it was playing, so it becomes a rest and so does
// each cell passed. The cells are 70 points wide and the way from step 3 to step 8 is cut into ten
// moves of 35, so none is jumped over.
TEST_F(ArpPage, DraggingFromAPlayingStepMakesRests) {
  param("arp_on").set_plain(1);
  inst.shared->published.arp_step.store(2);
  auto ed = canvas();
  ed.frames(2);
  const float y = row_middle(ArpRow::on);
  ed.drag(ImVec2(cell_x(2), y), ImVec2(cell_x(7), y), 10);
  ed.frames(1);
  const ArpSteps g = *grid();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(g[static_cast<std::size_t>(i)].on, i < 2 || i > 7) << i + 1;
}

TEST_F(ArpPage, PitchCellButtonsAndDrag) {
  ArpSteps s = arp_default_steps();
  s[0].semi = 12;
  s[1].semi = 20;
  store(s);
  auto ed = canvas();
  ed.frames(2);
  const float y = row_middle(ArpRow::pitch);
  // A pitch cell has minus on its left, plus on its right and the drag area between, so a third of
  // the width from the centre reaches a button.
  const float third = cell_width() / 3.0f;
  const auto pitch = [&](std::size_t i) { return arp_pitch((*grid())[i]); };
  click(ed, cell_x(0) + third, y);  // +
  EXPECT_EQ(pitch(0), 12);
  click(ed, cell_x(0) - third, y);  // -
  EXPECT_EQ(pitch(0), 11);
  click(ed, cell_x(1) + third, y);
  EXPECT_EQ(pitch(1), 12);

  // The pointer leaves the 20-point cell on the way, so the drag has to stay with the cell where
  // it began. Twenty points up give two semitones and leave 4.
  ed.drag(ImVec2(cell_x(2), y), ImVec2(cell_x(2), y - 20.0f), 5);
  ed.frames(1);
  EXPECT_EQ(pitch(2), 2);
  ed.frames(60);                                                  // no double-click
  ed.drag(ImVec2(cell_x(2), y), ImVec2(cell_x(2), y - 4.0f), 2);  // the kept 4 points make a step
  ed.frames(1);
  EXPECT_EQ(pitch(2), 3);
  // A double-click on the middle of the cell sets the pitch back to 0.
  ed.double_click(cell_x(2), y);
  ed.frames(1);
  EXPECT_EQ(pitch(2), 0);
}

// Showing a list shorter than the step count must not store the filled-up copy, or merely opening
// the page would change the project.
TEST_F(ArpPage, ShortStoredListStaysShortUntilEdited) {
  store(ArpSteps(8, S{true, 0.4f, 0, 0, false, false}));
  param("arpsn").set_plain(16);
  auto ed = canvas();
  ed.frames(3);
  EXPECT_EQ(grid()->size(), 8u);
  EXPECT_EQ(steps(), 0u);
  // Step 11 is past the eight stored ones, so the help line describes the fill at 0.8, not the
  // stored 0.4.
  ed.move(cell_x(10), row_middle(ArpRow::level));
  ed.frames(1);
  EXPECT_NE(st->help_line.find("Step 11 level 4 of 5 (80%)"), std::string::npos) << st->help_line;
  // The first real edit writes the whole working list, and the filled-up steps become stored ones.
  click(ed, cell_x(3), row_middle(ArpRow::hold));
  ASSERT_EQ(grid()->size(), 32u);
  EXPECT_TRUE((*grid())[3].tie);
  EXPECT_EQ((*grid())[8], (S{true, 0.8f, 0, 0, false, false}));
  EXPECT_EQ(steps(), 1u);
}

TEST_F(ArpPage, NoteFeelPagesAndClick) {
  auto ed = canvas({20, 20, 720, 468});  // 700 wide, 60 points under the STEPS panel
  ed.frames(2);
  EXPECT_TRUE(ed.shows("1/2"));
  EXPECT_FALSE(ed.shows("Plucked"));
  click(ed, 20.0f + 55.0f, 408.0f + 51.0f);  // >
  ed.frames(1);
  EXPECT_TRUE(ed.shows("2/2"));
  // With eight buttons to a page, the third one on page two is preset 11.
  click_feel(ed, 2, 0);  // the third of the second page: Plucked
  EXPECT_EQ(plain("arpsus"), 0.0);
  EXPECT_EQ(st->assistant_chat.back().text, "KAVO ARP note feel: \"Plucked\" (Every note hits and dies away fast).");

  // Eight columns and three rows hold all 15 presets here, so the page buttons disappear.
  auto wide = canvas();
  wide.frames(2);
  EXPECT_FALSE(wide.shows("1/2"));
  EXPECT_TRUE(wide.shows("Gated Stutter"));
}

// ---- with the engine ----

TEST(ArpRendered, SungVocalReachesTheArpAndTheStatusSaysSo) {
  // These parameters are shared beyond this test, so their values are put back when it ends,
  // including arpsrc, which is changed only near the end.
  kavo_test::Restore restore{{"arp_on", "arpfree", "arpsrc"}};
  kavo_test::set("arp_on", 1.0);
  kavo_test::set("arpfree", 1.0);
  kavo_test::Harness h;
  h.activate(2, 48000.0);
  constexpr std::uint32_t kBlock = 512;
  const std::vector<float> vowel = ct_test::harmonic_vowel(0.3f, 48000, 48000.0);
  // Only whole blocks are run, so a tail shorter than 512 samples is left out and the copy never
  // reads past the vowel.
  for (std::size_t at = 0; at + kBlock <= vowel.size(); at += kBlock) {
    kavo_test::Ports ins = kavo_test::ports({2}, kBlock, 0.0f);
    for (auto& ch : ins[0]) std::copy_n(vowel.begin() + static_cast<std::ptrdiff_t>(at), kBlock, ch.begin());
    kavo_test::Ports outs = kavo_test::ports({2}, kBlock, 0.0f);
    h.run(ins, outs, kBlock);
  }
  const core::Published& pub = h.core.shared()->published;
  EXPECT_GT(pub.arp_voiced.load(), 0.5f);
  EXPECT_GT(pub.arp_input_peak.load(), 0.003f);
  EXPECT_EQ(arp_vocal_label(pub.arp_input_peak.load(), pub.arp_voiced.load()), "VOCAL IN: sung (pitch found)");

  // The editor is opened on the same shared block the engine published into, so it reads the real
  // peak rather than one set by a test.
  auto st = open_editor_state(editor_links(kavo_test::shared_params(), h.fields, h.core.shared()));
  // No MIDI was sent. The waiting message can appear only because the arp is on, runs on its own
  // clock and has heard the vocal; otherwise an earlier row would win.
  kavo_test::set("arpsrc", 0.0);
  EXPECT_EQ(arp_status_message(arp_status_inputs(*st, arp_default_steps())),
            "Waiting for MIDI notes (route a MIDI track to CT KAVO)");
}

}  // namespace
}  // namespace kavo::editor
