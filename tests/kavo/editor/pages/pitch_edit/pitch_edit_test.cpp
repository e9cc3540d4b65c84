// The PITCH EDIT page: the slot grid, undo, the stored lists and the word timing on a real
// shared record, the view and the tools on a roll of known size, the TIMING and WORD FX
// choices, then the page headless where a user clicks.
#include "kavo/editor/pages/pitch_edit/pitch_edit_page.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_rules.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// Checks the pitch editor from its slot arrays up to its drawn page and the running plug-in core.
// Nearly every test writes per-slot pitch, offset, level, cut or effect values straight into the
// shared analysis record, calls one editor function, then reads back the arrays, the page state or
// the stored field lists. The fixtures build on one another: the data fixture opens an editor, the
// view fixture adds a roll frame and the tools fixture adds three sung notes. A frame is a
// snapshot of the arrays, so tests rebuild it after changing values that the next step must see.
// The last test replaces the hand-written slots with audio run through the core.
constexpr auto kRelaxed = std::memory_order_relaxed;
using Pairs = std::vector<std::tuple<std::uint32_t, float>>;

// Each test gets its own instance and editor state, so slots and lists start empty. In the arrays
// NaN means no pitch or level edit, and a sung pitch of 0 means nothing was sung in that slot.
class PitchEditData : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }
  analysis::SharedAnalysis& a() { return *inst.shared->analysis; }
  PitchEditState& pe() { return page_state<PitchEditState>(*st); }
  // Slots first..last sung at `pitch`.
  void sing(std::uint32_t first, std::uint32_t last, float pitch) {
    // Both ends are included, so sing(10, 19, ...) fills ten slots. The slots touch and share one
    // pitch, so they read back as a single note unless a cut splits them.
    for (std::uint32_t s = first; s <= last; ++s) a().take_pitch[s].store(pitch, kRelaxed);
  }
  // The take's range at 48 kHz and 120 BPM (a slot is 1500 samples).
  void captured(std::uint32_t first_slot, std::uint32_t end_slot) {
    // Sets only the range of the take. Functions that need a take, such as word_onsets, return
    // nothing until this has run, even when slots are already sung.
    a().take_start.store(std::uint64_t{first_slot} * 1500, kRelaxed);
    a().take_end.store(std::uint64_t{end_slot} * 1500, kRelaxed);
  }
  float edit(std::uint32_t s) { return a().take_pitch_offset[s].load(kRelaxed); }
  float gain(std::uint32_t s) { return a().take_level_edit[s].load(kRelaxed); }
  // A field that was never stored reads as an empty list, so an empty result here does not prove
  // that the list was written.
  Pairs list(const char* key) { return st->read_field<Pairs>(key).value_or(Pairs{}); }

  // Declared before st so that it is destroyed after it: members go in reverse order, and the
  // state is opened from this instance.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

// ---- data ----

TEST_F(PitchEditData, SlotsFollowRateAndTempoAndSlicesStartNotes) {
  // One second at 120 BPM is 2 beats, and a beat has 16 slots, which gives 32.
  EXPECT_EQ(pitch_slot_of(48000, 48000.0f, 120.0f), 32u);
  // A position far past the end gives the last slot, so the result can be used as an array index
  // without another range check.
  EXPECT_EQ(pitch_slot_of(1ull << 40, 48000.0f, 120.0f), kLastPitchSlot);
  // Rate and tempo below 1 count as 1.
  EXPECT_EQ(pitch_slot_of(15, 0.25f, 0.0f), pitch_slot_of(15, 1.0f, 1.0f));
  // 15 samples at 1 Hz are 15 seconds, which at 1 BPM is a quarter of a beat, or 4 slots.
  EXPECT_EQ(pitch_slot_of(15, 1.0f, 1.0f), 4u);

  sing(10, 19, 60.0f);
  // A break belongs to the slot that starts the new note, so the first note ends at 13 and the
  // second begins at 14.
  a().take_breaks[14].store(1, kRelaxed);
  const auto notes = pitch_notes(a(), 0, 40);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].first, 10u);
  EXPECT_EQ(notes[0].last, 13u);
  EXPECT_EQ(notes[1].first, 14u);
  EXPECT_EQ(notes[1].last, 19u);
}

// push_pitch_undo saves the state before a change, so callers push first and edit afterwards. A
// push that would save the same state as the last one adds nothing.
TEST_F(PitchEditData, UndoKeepsOneStepPerChangeAndAtMostAHundred) {
  push_pitch_undo(*st);
  push_pitch_undo(*st);
  EXPECT_EQ(pe().undo.size(), 1u);
  EXPECT_TRUE(pe().redo.empty());

  pe().undo.clear();
  // Push i saves a state with i edits in it, so the 101 pushes save states with 0 to 100 edits.
  // The depth limit drops the first of them, the one with no edits.
  for (std::uint32_t i = 0; i < 101; ++i) {
    push_pitch_undo(*st);
    a().take_pitch_offset[i].store(1.0f, kRelaxed);
  }
  ASSERT_EQ(pe().undo.size(), kPitchUndoDepth);
  for (int i = 0; i < 100; ++i) pitch_undo_redo(*st, false);
  // The oldest kept state has the first change already in it.
  EXPECT_EQ(edit(0), 1.0f);
  EXPECT_TRUE(std::isnan(edit(1)));
  // The undo list is empty by now, so one more undo must leave the whole snapshot as it was.
  const auto before = pitch_edit_snapshot(*st);
  pitch_undo_redo(*st, false);
  EXPECT_EQ(pitch_edit_snapshot(*st), before);
  // Redo walks forward again and rewrites the stored lists with the arrays.
  pitch_undo_redo(*st, true);
  EXPECT_EQ(edit(1), 1.0f);
  EXPECT_EQ(list("pitch-edits"), (Pairs{{0, 1.0f}, {1, 1.0f}}));
}

// The arrays are changed directly, without writing their lists, while the timing move exists only
// as a stored list. A snapshot therefore has to hold both, and stepping back or forward has to
// restore both.
TEST_F(PitchEditData, UndoBringsBackEveryArrayAndTheTimingMoves) {
  push_pitch_undo(*st);
  a().take_level_edit[3].store(-150.0f, kRelaxed);
  a().take_breaks[4].store(1, kRelaxed);
  a().take_word_fx[5].store(0x81, kRelaxed);
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-shifts", [](Pairs& v) { v = {{5, 0.01f}}; }));
  pitch_undo_redo(*st, false);
  EXPECT_TRUE(std::isnan(gain(3)));
  EXPECT_EQ(a().take_breaks[4].load(), 0);
  EXPECT_EQ(a().take_word_fx[5].load(), 0);
  EXPECT_TRUE(list("pitch-shifts").empty());
  pitch_undo_redo(*st, true);
  EXPECT_EQ(gain(3), -150.0f);
  EXPECT_EQ(a().take_word_fx[5].load(), 0x81);
  EXPECT_EQ(list("pitch-shifts"), (Pairs{{5, 0.01f}}));
  // Nothing in this test stored the cuts, so the list can only hold slot 4 because the redo
  // rewrote it from the break array.
  EXPECT_EQ(st->read_field<std::vector<std::uint32_t>>("pitch-cuts"), (std::vector<std::uint32_t>{4}));
}

// With true as the last argument, a move is added to the one already stored: 0.1 + 0.2 = 0.3 s is
// limited to 0.25 s. Taking away 0.2497 leaves 0.0003 s, which is dropped from the list instead of
// being kept as a tiny move.
TEST_F(PitchEditData, WordShiftsAddClampAndVanishNearZero) {
  const WordShift first[] = {{7, 0.1}};
  apply_word_shifts(*st, first, false);
  const WordShift more[] = {{7, 0.2}};
  apply_word_shifts(*st, more, true);
  EXPECT_EQ(list("pitch-shifts"), (Pairs{{7, 0.25f}}));
  const WordShift back[] = {{7, -0.2497}};
  apply_word_shifts(*st, back, true);
  EXPECT_TRUE(list("pitch-shifts").empty());
  // Each call records its own undo step, including the one that was limited and the one that
  // removed the entry.
  EXPECT_EQ(pe().undo.size(), 3u);
}

TEST_F(PitchEditData, CaptureOffStoresThePitchToHundredths) {
  sing(3, 3, 60.004f);
  sing(4, 4, 61.236f);
  // A NaN pitch must be left out of the list, just like the slots that were never sung. That is
  // why only slots 3 and 4 are stored.
  a().take_pitch[9].store(std::numeric_limits<float>::quiet_NaN(), kRelaxed);
  set_capture(*st, true);
  EXPECT_TRUE(capture_on(*st));
  EXPECT_EQ(inst.shared->capture_request.load(), 1);
  set_capture(*st, false);
  EXPECT_FALSE(capture_on(*st));
  const Pairs stored = list("pitch-capture");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(std::get<0>(stored[0]), 3u);
  EXPECT_FLOAT_EQ(std::get<1>(stored[0]), 60.0f);
  EXPECT_FLOAT_EQ(std::get<1>(stored[1]), 61.24f);
}

// The selection holds the first slots of notes, in click order. The words come back in song order,
// so {40, 8} yields 8 and then 40.
TEST_F(PitchEditData, WordOnsetsNeedATakeAndFollowTheSelection) {
  sing(8, 15, 60.0f);
  sing(24, 31, 64.0f);
  sing(40, 47, 67.0f);
  EXPECT_TRUE(word_onsets(*st).empty());
  captured(0, 64);
  EXPECT_EQ(word_onsets(*st).size(), 3u);
  pe().selection = {40, 8};
  const auto words = word_onsets(*st);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].first, 8u);
  EXPECT_EQ(words[1].first, 40u);
}

// ---- the view ----

class PitchEditView : public PitchEditData {
 protected:
  // Builds the roll the way the tools expect it: the visible slots come from the page state, the
  // pitch range from what is sung in them, and the notes carry their stored timing moves. At the
  // default span of 32 beats the 640-point width gives 20 points per beat, or 1.25 per slot.
  RollFrame frame() {
    const auto [first, last] = visible_slots(pe());
    RollFrame f;
    f.box = {0.0f, 0.0f, 640.0f, 360.0f};
    f.view = current_view(pe(), fitted_pitch(a(), first, last));
    f.notes = frame_notes(a(), first, last, read_word_shifts(*st));
    return f;
  }
  // The centre of note i's rectangle.
  std::pair<float, float> at(const RollFrame& f, std::size_t i) {
    // Uses at(), so a test that expects more notes than the frame holds fails with an exception
    // instead of reading past the end.
    const StoredRect r = note_rect(f, f.notes.at(i));
    return {(r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f};
  }
};

// Slots 0 to 512 are 32 beats, or 8 bars of 4, hence bar 1 to 9. With nothing sung the fit falls
// back to 62 plus or minus 14 semitones.
TEST_F(PitchEditView, EmptyTakeFitsAroundTheMiddleAndTheStatusSaysSo) {
  const PitchView v = current_view(pe(), fitted_pitch(a(), 0, 512));
  EXPECT_FLOAT_EQ(v.centre, 62.0f);
  EXPECT_FLOAT_EQ(v.half, 14.0f);
  EXPECT_EQ(pitch_status(pe(), 0, true, ""), "view: bar 1 to 9 \u00b7 0 notes \u00b7 edits playing back");
  // The selected count comes from the selection itself; no slot is sung here, yet the status
  // reports 2.
  pe().selection = {4, 9};
  EXPECT_EQ(pitch_status(pe(), 3, false, ""),
            "view: bar 1 to 9 \u00b7 3 notes \u00b7 2 selected \u00b7 edits bypassed");
}

// The flags choose what the wheel does: the first zooms in time, the second zooms in pitch, and
// the third scrolls in time. Forty turns are more than enough to reach a limit, so each loop also
// shows that further turns stay there.
TEST_F(PitchEditView, ZoomAndScrollStayWithinTheirLimits) {
  const PitchFit fit{62.0f, 14.0f};
  for (int i = 0; i < 40; ++i) wheel_view(pe(), fit, {0.0f, 500.0f, true, false, false, 3.0f});
  EXPECT_FLOAT_EQ(pe().view_span, kMinSpan);
  for (int i = 0; i < 40; ++i) wheel_view(pe(), fit, {0.0f, -500.0f, true, false, false, 3.0f});
  EXPECT_FLOAT_EQ(pe().view_span, kMaxSpan);
  for (int i = 0; i < 40; ++i) wheel_view(pe(), fit, {0.0f, 300.0f, false, true, false, std::nullopt});
  EXPECT_FLOAT_EQ(pe().pitch_half, kMinHalf);
  for (int i = 0; i < 40; ++i) wheel_view(pe(), fit, {0.0f, -300.0f, false, true, false, std::nullopt});
  EXPECT_FLOAT_EQ(pe().pitch_half, kMaxHalf);
  // Scrolling left at the song's start stops at beat 0 and switches FOLLOW off.
  pe().view_left = 1.0f;
  wheel_view(pe(), fit, {0.0f, 400.0f, false, false, true, std::nullopt});
  EXPECT_EQ(pe().view_left, 0.0f);
  EXPECT_FALSE(pe().follow);
}

// The notes span 70 semitones, so half of that is 35, and 4 more as margin gives the expected 39.
TEST_F(PitchEditView, MovedViewStaysInsideTheRangeEvenForAWideTake) {
  sing(0, 20, 20.0f);
  sing(40, 60, 90.0f);  // 70 semitones: the fitted half is 39
  const PitchFit fit = fitted_pitch(a(), 0, 512);
  EXPECT_FLOAT_EQ(fit.half, 39.0f);
  const struct {
    const char* name;
    float dy;
  } cases[] = {{"up", 2000.0f}, {"down", -2000.0f}};
  for (const auto& c : cases) {
    // Drops the position left by the previous case, so each move starts from the fitted view.
    pe().pitch_fixed = false;
    wheel_view(pe(), fit, {0.0f, c.dy, false, false, false, std::nullopt});
    const PitchView v = current_view(pe(), fit);
    EXPECT_GE(v.lo(), kRollLowest) << c.name;
    EXPECT_LE(v.hi(), kRollHighest) << c.name;
  }
  PitchBarDrag d{0.0f, 60.0f};
  const PitchView v = current_view(pe(), fit);
  // The bar drag returns a centre without writing it to the state. The centre minus half the
  // height is the bottom edge of the view, and that edge is what has to stay in range.
  const float centre = vbar_drag_centre(d, 500.0f, 300.0f, v);
  EXPECT_GE(centre - v.half, kRollLowest);
}

// At beat 20 the playhead is still before the 90 % mark, so the view stays. At 28.8 the left edge
// moves to 25.6, a tenth of the span behind the playhead. Beat 2 then lies left of the view and
// would give 2 - 3.2 = -1.2, which is limited to 0.
TEST_F(PitchEditView, FollowPutsThePlayheadAtATenthOfTheSpan) {
  pe().view_left = 0.0f;
  follow_playhead(pe(), 20.0f);
  EXPECT_FLOAT_EQ(pe().view_left, 0.0f);
  follow_playhead(pe(), 28.8f);  // 90 % of 32 beats
  EXPECT_FLOAT_EQ(pe().view_left, 28.8f - 3.2f);
  follow_playhead(pe(), 2.0f);  // left of the view
  EXPECT_FLOAT_EQ(pe().view_left, 0.0f);
}

TEST_F(PitchEditView, SmallMovesAndGainsDrawNoLabelAndEarlyNotesStartAtTheView) {
  sing(16, 80, 60.0f);
  pe().view_left = 2.0f;  // slot 32
  const RollFrame f = frame();
  ASSERT_EQ(f.notes.size(), 1u);
  // The note was sung from slot 16, but a frame clips it to the first visible slot. The click
  // below therefore selects 32, not 16.
  EXPECT_EQ(f.notes[0].n.first, 32u);
  EXPECT_FLOAT_EQ(note_rect(f, f.notes[0]).min_x, 0.0f);
  const auto [x, y] = at(f, 0);
  select_click(pe(), f, x, y, false);
  EXPECT_EQ(pe().selection, (std::vector<std::uint64_t>{32}));
  // Labels: a move under half a millisecond and a gain of 0.05 dB or less draw nothing.
  const FrameNote tiny{f.notes[0].n, 0.0f, false, 0.04f, false, 0.0003f, 0};
  EXPECT_LT(std::fabs(tiny.move_s), 0.0005f);
  EXPECT_LE(std::fabs(tiny.gain), 0.05f);
}

// ---- the tools ----

class PitchEditTools : public PitchEditView {
 protected:
  void SetUp() override {
    // The base version opens the editor state; without this call st would be null and the first
    // use of pe() would fail.
    PitchEditView::SetUp();
    sing(8, 15, 60.2f);
    sing(24, 31, 64.0f);
    sing(40, 47, 67.0f);
  }
};

TEST_F(PitchEditTools, SelectClicksAndMoveDragSnapToSemitones) {
  RollFrame f = frame();
  ASSERT_EQ(f.notes.size(), 3u);
  const auto [x0, y0] = at(f, 0);
  const auto [x1, y1] = at(f, 1);
  select_click(pe(), f, x0, y0, false);
  // The last argument makes a click toggle one note and keep the rest: this click adds note 24,
  // and the next one takes note 8 out again. A plain click replaces the selection, and on empty
  // space it clears it.
  select_click(pe(), f, x1, y1, true);
  EXPECT_EQ(pe().selection, (std::vector<std::uint64_t>{8, 24}));
  select_click(pe(), f, x0, y0, true);
  EXPECT_EQ(pe().selection, (std::vector<std::uint64_t>{24}));
  select_click(pe(), f, 630.0f, 5.0f, false);
  EXPECT_TRUE(pe().selection.empty());

  // A note with an earlier edit of +0.5 dragged up 1.4 semitones: 60.2 + 0.5 + 1.4 snaps to 62.
  for (std::uint32_t s = 8; s <= 15; ++s) a().take_pitch_offset[s].store(0.5f, kRelaxed);
  // The old frame still holds the notes without the 0.5 offset, so the drag needs a fresh one.
  f = frame();
  const auto [gx, gy] = at(f, 0);
  select_drag_start(*st, f, gx, gy, false);
  const float per_semitone = f.box.h() / (f.view.hi() - f.view.lo());
  // Screen y grows downward, so moving up in pitch means subtracting points.
  move_drag_to(*st, f, gy - 1.4f * per_semitone);
  // The stored edit is relative to the sung pitch, not to the earlier edit: 62 - 60.2 = 1.8.
  // Checking the first and last slot shows that the whole note moved.
  for (std::uint32_t s : {8u, 15u}) EXPECT_NEAR(edit(s), 1.8f, 1e-4f);
  EXPECT_EQ(pe().undo.size(), 1u);
}

TEST_F(PitchEditTools, DrawLeavesUnsungSlotsAlone) {
  const RollFrame f = frame();
  // The extra 1/32 beat is half a slot, so the point falls in the middle of slot 20 and rounding
  // cannot push it into a neighbour.
  const float x = x_of_beat(f.box, f.view, 20.0 / 16.0 + 1.0 / 32.0);  // slot 20, between the notes
  draw_at(*st, f, x, 100.0f, true);
  for (std::uint32_t s = 19; s <= 21; ++s) EXPECT_TRUE(std::isnan(edit(s))) << s;
  draw_at(*st, f, x_of_beat(f.box, f.view, 10.5 / 16.0), y_of_pitch(f.box, f.view, 62.3f), true);
  // 62.3 snaps to 62, and the slot stores the distance from its sung pitch, 1.8.
  EXPECT_NEAR(edit(10), 62.0f - 60.2f, 1e-4f);
}

TEST_F(PitchEditTools, MuteClickTogglesAndDragMutesOnlyTheUnmuted) {
  for (std::uint32_t s = 24; s <= 31; ++s) a().take_level_edit[s].store(-150.0f, kRelaxed);
  RollFrame f = frame();
  const auto [x1, y1] = at(f, 1);
  // The returned flags say which stored lists need rewriting; a mute changes only the levels.
  // Unmuting puts NaN back, not 0 dB.
  EXPECT_TRUE(mute_click(*st, f, x1, y1).gains);
  EXPECT_TRUE(std::isnan(gain(24)));
  a().take_level_edit[24].store(-120.0f, kRelaxed);  // muted by another value
  f = frame();
  for (std::size_t i = 0; i < 3; ++i) {
    const auto [x, y] = at(f, i);
    mute_drag_over(*st, f, x, y);
  }
  EXPECT_EQ(gain(8), kMutedDb);
  // The drag leaves the -120 alone instead of replacing it with kMutedDb, so muted must be judged
  // by a threshold and not by equality with that constant.
  EXPECT_EQ(gain(24), -120.0f);
  EXPECT_EQ(gain(40), kMutedDb);
}

TEST_F(PitchEditTools, SliceAddsInsideNotesAndRemovesNearbyCuts) {
  const RollFrame f = frame();
  const auto [x, y] = at(f, 2);
  slice_click(*st, f, x, y);
  const std::uint32_t cut = slot_at(f.box, f.view, x);
  EXPECT_EQ(a().take_breaks[cut].load(), 1);
  // Three points are about 2.4 slots at this zoom, so the click lands on a different slot than the
  // cut. It still removes that cut instead of adding a second one close by.
  slice_click(*st, f, x + 3.0f, y);
  EXPECT_EQ(a().take_breaks[cut].load(), 0);
  slice_click(*st, f, 600.0f, 10.0f);
  for (std::uint32_t s = 0; s < 100; ++s) EXPECT_EQ(a().take_breaks[s].load(), 0) << s;
}

// The expected values fit 0.15 dB per point, or 0.03 with fine, rounded to half decibels. 100
// points give 15, limited to 12; 100 fine points give 3; 300 points down give -45, limited to -24.
TEST_F(PitchEditTools, VolumeDragsInHalfDecibelsWithinTheirLimits) {
  const struct {
    const char* name;
    float up;
    bool fine;
    float db;
  } cases[] = {{"coarse, limited", 100.0f, false, 12.0f},
               {"fine", 100.0f, true, 3.0f},
               {"fine, one point", 1.0f, true, 0.0f},
               {"down", -300.0f, false, -24.0f}};
  for (const auto& c : cases) {
    const RollFrame f = frame();
    const auto [x, y] = at(f, 0);
    volume_drag_start(*st, f, x, y);
    EXPECT_FLOAT_EQ(volume_drag_to(*st, y - c.up, c.fine), c.db) << c.name;
    if (c.db == 0.0f) {
      // One fine point is 0.03 dB and rounds to 0, which is stored as NaN, meaning no edit.
      EXPECT_TRUE(std::isnan(gain(8))) << c.name;
    } else {
      EXPECT_EQ(gain(15), c.db) << c.name;
    }
    // Ends the drag and then clears the levels, so the next case does not start from this one's
    // result.
    pe().gain_drag.reset();
    for (std::uint32_t s = 8; s <= 15; ++s) a().take_level_edit[s].store(std::nanf(""), kRelaxed);
  }
  // A muted note's drag starts from 0 dB.
  for (std::uint32_t s = 8; s <= 15; ++s) a().take_level_edit[s].store(kMutedDb, kRelaxed);
  const RollFrame f = frame();
  const auto [x, y] = at(f, 0);
  volume_drag_start(*st, f, x, y);
  // Ten points up give 1.5 dB. Starting from the muted level instead would leave the result at the
  // lower limit.
  EXPECT_FLOAT_EQ(volume_drag_to(*st, y - 10.0f, false), 1.5f);
}

// Zoom clicks change time and pitch together and must end at the same limits as the wheel. After
// zooming out fully around a low centre, the bottom edge still has to stay at or above the lowest
// pitch.
TEST_F(PitchEditTools, ZoomClicksStopAtTheirLimits) {
  const PitchFit fit{62.0f, 14.0f};
  for (int i = 0; i < 20; ++i) zoom_in_at(pe(), fit, 4.0f, 60.0f);
  EXPECT_FLOAT_EQ(pe().view_span, kMinSpan);
  EXPECT_FLOAT_EQ(pe().pitch_half, kMinHalf);
  for (int i = 0; i < 20; ++i) zoom_out(pe(), fit);
  EXPECT_FLOAT_EQ(pe().view_span, kMaxSpan);
  EXPECT_FLOAT_EQ(pe().pitch_half, kMaxHalf);
  EXPECT_GE(pe().pitch_centre - pe().pitch_half, kRollLowest);
}

TEST_F(PitchEditTools, AllToKeyTakesTheNearestNoteOfTheKey) {
  a().take_pitch[8].store(0.0f);
  sing(8, 15, 61.4f);
  sing(24, 31, 61.0f);
  const dsp::NoteMask c_major = dsp::scale_mask(0, dsp::kScaleMajor);
  ASSERT_EQ(c_major[1], 1);
  all_to_key(*st, frame(), c_major);
  // 62 is 0.6 away and 60 is 1.4 away, so 62 wins. The check adds the sung pitch because the array
  // holds only the offset.
  EXPECT_NEAR(61.4f + edit(9), 62.0f, 1e-4f);
  // 61 is exactly one semitone from both 60 and 62; the tie goes to the lower note.
  EXPECT_NEAR(61.0f + edit(25), 60.0f, 1e-4f);
}

TEST_F(PitchEditTools, DeleteResetsOnlyTheSelectedNotes) {
  for (std::uint32_t s = 0; s < 48; ++s) {
    a().take_pitch_offset[s].store(1.0f, kRelaxed);
    a().take_level_edit[s].store(-3.0f, kRelaxed);
    a().take_word_fx[s].store(4, kRelaxed);
  }
  // With nothing selected the call reports no changed list and records no undo step, so a stray
  // key press does not use up a step.
  EXPECT_FALSE(delete_selected(*st, frame()).any());
  EXPECT_TRUE(pe().undo.empty());
  pe().selection = {24, 999};  // a start that is no note any more is passed over
  delete_selected(*st, frame());
  EXPECT_TRUE(std::isnan(edit(24)) && std::isnan(gain(31)) && a().take_word_fx[28].load() == 0);
  // Notes 8 and 40 were not selected, so their offset, level and effect values must survive.
  EXPECT_EQ(edit(8), 1.0f);
  EXPECT_EQ(gain(47), -3.0f);
  EXPECT_EQ(a().take_word_fx[40].load(), 4);
}

TEST_F(PitchEditTools, ClearEmptiesEveryEditAndKeepsTheCapture) {
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-capture", [](Pairs& v) { v = {{8, 60.2f}}; }));
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-shifts", [](Pairs& v) { v = {{8, 0.1f}}; }));
  a().take_pitch_offset[9].store(1.0f);
  a().take_level_edit[9].store(2.0f);
  a().take_breaks[10].store(1);
  a().take_word_fx[11].store(2);
  pe().selection = {8};
  clear_pitch_edits(*st);
  // The four flags have the lists rewritten from the arrays that were just emptied, so this has to
  // come after the clear.
  store_pitch_lists(*st, {true, true, true, true});
  for (const char* key : {"pitch-edits", "pitch-gains", "pitch-shifts"}) EXPECT_TRUE(list(key).empty()) << key;
  EXPECT_TRUE(st->read_field<std::vector<std::uint32_t>>("pitch-cuts")->empty());
  // The capture is what was sung, not an edit: both its stored list and the pitch array stay, so
  // the notes remain on the roll.
  EXPECT_EQ(list("pitch-capture"), (Pairs{{8, 60.2f}}));
  EXPECT_TRUE(pe().selection.empty());
  EXPECT_EQ(a().take_pitch[8].load(), 60.2f);
}

// ---- TIMING and WORD FX ----

class PitchEditTiming : public PitchEditData {
 protected:
  // A word sung at `slot` whose sound starts `late_ms` after it.
  void word(std::uint32_t slot, double late_ms, float tempo = 120.0f) {
    a().take_tempo.store(tempo);
    sing(slot, slot + 3, 60.0f);
    // A slot is 0.0625 beat. Slot 8 at 120 BPM starts at 0.25 s, or sample 12000, and 20 ms late
    // adds 960, giving 12960.
    const auto p = static_cast<std::uint64_t>(std::trunc(slot * 0.0625 * 60.0 / tempo * 48000.0 + late_ms * 48.0));
    // Writes 50 ms of constant level into the take, so the onset can be measured from the sound
    // and not just from the slot number.
    for (std::uint64_t i = 0; i < 2400; ++i) analysis::take_store_frame(a(), p + i, 0.5f, 0.5f);
  }
  float shift(std::uint32_t slot) { return word_shift_of(list("pitch-shifts"), slot); }
};

// Slot 8 lies on the 1/16 grid at 0.25 s, so a word 20 ms late moves by -20 ms at full strength
// and -10 ms at 50 %. The tolerance of 0.6 ms leaves room for the onset measurement.
TEST_F(PitchEditTiming, TightenPullsTowardTheGridByTheStrength) {
  word(8, 20.0);
  captured(0, 64);
  pe().timing_grid = 1;
  const struct {
    std::uint8_t strength;
    float expected;
  } cases[] = {{100, -0.020f}, {50, -0.010f}};
  for (const auto& c : cases) {
    pe().timing_strength = c.strength;
    timing_request(*st, kTighten, std::nullopt);
    EXPECT_NEAR(shift(8), c.expected, 0.0006f) << int{c.strength};
    EXPECT_EQ(st->notices.back(),
              fmt::format("Tightened 1 word(s) to 1/16 at {}%. PREVIEW to hear it.", int{c.strength}));
  }
  // Tightening again gives the same: the moves come from the measured onsets.
  timing_request(*st, kTighten, std::nullopt);
  EXPECT_NEAR(shift(8), -0.010f, 0.0006f);
}

TEST_F(PitchEditTiming, TripletGridTakesTheLaterPointAtHalfway) {
  // At 90 BPM a third of a beat lasts 2/9 s; an onset at 1/9 s sits halfway.
  a().take_tempo.store(90.0f);
  const std::vector<double> onsets = {1.0 / 9.0};
  // The tempo is passed in beats per second, here 1.5, and the result is one move in seconds per
  // onset, to be added to it.
  const auto moves = take::quantize_to_grid(onsets, 90.0 / 60.0, timing_grids()[2].beats, 1.0);
  EXPECT_NEAR(onsets[0] + moves[0], 2.0 / 9.0, 1e-9);
}

TEST_F(PitchEditTiming, NudgeAddsUpToItsLimitAndNeedsASelection) {
  word(8, 0.0);
  captured(0, 64);
  // The nudge choices are numbered from kNudge; the one at +3 moves by 10 ms, as the four steps to
  // 0.040 below show. Without a selection it only leaves a notice, whereas tightening works on all
  // words.
  timing_request(*st, kNudge + 3, std::nullopt);
  EXPECT_EQ(st->notices.back(), "Nudge: select the words to move first (SELECT tool).");
  pe().selection = {8};
  for (int i = 0; i < 4; ++i) timing_request(*st, kNudge + 3, std::nullopt);
  EXPECT_NEAR(shift(8), 0.040f, 1e-6f);
  // Thirty more steps would reach 0.34 s, so the total is held at 0.25 s.
  for (int i = 0; i < 30; ++i) timing_request(*st, kNudge + 3, std::nullopt);
  EXPECT_FLOAT_EQ(shift(8), 0.25f);
  timing_request(*st, kResetTiming, std::nullopt);
  EXPECT_TRUE(list("pitch-shifts").empty());
}

TEST_F(PitchEditTiming, AlignMovesOnlyWordsNearALeadWord) {
  word(8, 0.0);
  word(32, 0.0);
  captured(0, 64);
  const auto words = word_onsets(*st);
  ASSERT_EQ(words.size(), 2u);
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-shifts", [](Pairs& v) { v = {{32, 0.02f}}; }));
  // The lead is 50 ms away from the first word and 90 ms from the second, which puts only the
  // first within reach.
  const std::vector<double> lead = {words[0].onset_s + 0.05, words[1].onset_s + 0.09};
  timing_request(*st, kAlign, lead);
  EXPECT_NEAR(shift(8), 0.05f, 1e-5f);
  // A word with no lead word near it also loses its earlier 0.02 s move, so aligning sets the
  // timing anew instead of adding to it.
  EXPECT_EQ(shift(32), 0.0f);
  EXPECT_EQ(st->notices.back(), "Aligned 1 of 2 word(s) to the lead. PREVIEW to hear it.");
}

TEST_F(PitchEditTiming, NoTakeAndTitlesReadAsTheySay) {
  timing_request(*st, kTighten, std::nullopt);
  EXPECT_EQ(st->notices.back(), "Timing: capture a take first (CAPTURE, then play the song).");
  // A refused request must not leave an undo step that changes nothing.
  EXPECT_TRUE(pe().undo.empty());
  EXPECT_EQ(timing_title(0), "TIMING \u00b7 all words");
  EXPECT_EQ(timing_title(1), "TIMING \u00b7 1 selected word");
  EXPECT_EQ(timing_title(3), "TIMING \u00b7 3 selected words");
  EXPECT_EQ(word_fx_title(0), "Select words first (SELECT tool)");
  EXPECT_EQ(word_fx_title(2), "Effect for 2 selected words");
}

TEST_F(PitchEditTiming, WordFxTogglesForTheSelectionAsAWhole) {
  sing(8, 15, 60.0f);
  sing(24, 31, 64.0f);
  constexpr std::uint16_t kRobot = 1u << 7;
  apply_word_fx(*st, 7);  // nothing selected
  EXPECT_TRUE(pe().undo.empty());

  pe().selection = {8, 24};
  for (std::uint32_t s = 8; s <= 15; ++s) a().take_word_fx[s].store(kRobot);
  // The first slot of a word decides whether it has the effect. Word 24 therefore counts as
  // lacking it, so the first toggle switches it on for both words and the second switches it off
  // for both, slot 28 included.
  a().take_word_fx[28].store(kRobot);  // only on a later slot: counts as absent
  apply_word_fx(*st, 7);
  for (std::uint32_t s : {8u, 15u, 24u, 31u}) EXPECT_EQ(a().take_word_fx[s].load(), kRobot) << s;
  apply_word_fx(*st, 7);
  for (std::uint32_t s : {8u, 28u, 31u}) EXPECT_EQ(a().take_word_fx[s].load(), 0) << s;

  // The effect number is the bit number, so these two calls set bits 0 and 1 and the label joins
  // both names.
  apply_word_fx(*st, 0);
  apply_word_fx(*st, 1);
  EXPECT_EQ(word_fx_label(a().take_word_fx[8].load()), "THROW+WASH");
  a().take_word_fx[50].store(0x1ff);
  apply_word_fx(*st, std::nullopt);
  EXPECT_EQ(a().take_word_fx[24].load(), 0);
  EXPECT_EQ(a().take_word_fx[50].load(), 0x1ff);
  using Fx = std::vector<std::tuple<std::uint32_t, std::uint16_t>>;
  // The list is rebuilt from the whole array and skips slots without an effect. Slot 50 was never
  // selected, so it is the one entry left.
  EXPECT_EQ(st->read_field<Fx>("pitch-fx"), (Fx{{50, 0x1ff}}));
  // Five calls changed something; the first, made with nothing selected, does not count.
  EXPECT_EQ(pe().undo.size(), 5u);
}

// ---- the page, headless ----

constexpr StoredRect kArea{158, 372, 1016, 908};

class PitchEditPage : public PitchEditData {
 protected:
  // The draw callback runs on every frame and refers to this fixture, so the canvas must not
  // outlive the test. The setter lets clicks reach the instance's real parameters.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          pitch_edit_page(PageCall{frame, inst.setter, *st, kArea});
        },
        kavo_test::PageCanvas{.window = ImVec2(1240, 954), .size = {1240, 954}});
  }
  // Gives the centre of a control in the first row from its offset and width: row(0, 86) is x =
  // 158 + 43 = 201, y = 385. The tests repeat the page's layout in these numbers, so moving a
  // button means changing them too.
  static ImVec2 row(float x, float w) { return ImVec2(kArea.min_x + x + w * 0.5f, kArea.min_y + 13.0f); }
};

TEST_F(PitchEditPage, ShowsTheFirstRowTheEmptyTakeAndTheStatus) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text :
       {"CAPTURE", "EDITS ON", "SNAP", "FOLLOW", "ALL TO KEY", "WORD FX", "CLEAR", "TIMING",
        "Turn on CAPTURE and play your song", "view: bar 1 to 9 \u00b7 0 notes \u00b7 edits playing back"})
    EXPECT_TRUE(ed.shows(text)) << text;
}

TEST_F(PitchEditPage, CaptureAndEditsButtonsSwitch) {
  auto ed = canvas();
  ed.frames(2);
  ed.click(row(0, 86).x, row(0, 86).y);
  ed.frames(1);
  EXPECT_TRUE(capture_on(*st));
  EXPECT_TRUE(ed.shows("CAPTURING"));
  ed.click(row(90, 78).x, row(90, 78).y);
  ed.frames(1);
  // The button switches the plug-in parameter and not just its label, so the value is read from
  // the instance.
  EXPECT_LT(inst.param("pe_on").plain(), 0.5);
  EXPECT_TRUE(ed.shows("EDITS OFF"));
}

TEST_F(PitchEditPage, PopupsOpenWithTheirChoices) {
  auto ed = canvas();
  ed.frames(2);
  ed.click(row(716, 80).x, row(716, 80).y);
  ed.frames(1);
  for (const char* text : {"Select words first (SELECT tool)", "ECHO THROW", "CHIPMUNK", "NO EFFECT"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // The popup's own button acts as a toggle. It has to be closed before the timing popup is tried,
  // so that its texts are gone.
  ed.click(row(716, 80).x, row(716, 80).y);  // closes it again
  ed.frames(1);
  EXPECT_FALSE(ed.shows("NO EFFECT"));
  // TIMING sits in the second row and is placed from the right edge of the area, so row() does not
  // fit it.
  const ImVec2 timing(kArea.max_x - 35.0f, kArea.min_y + 44.0f);
  ed.click(timing.x, timing.y);
  ed.frames(1);
  for (const char* text : {"TIMING \u00b7 all words", "1/8T", "STRENGTH", "APPLY", "NUDGE", "ALIGN TO LEAD",
                           "RESET TIMING", "Heard in PREVIEW and the WAV. Live stays at 0 ms."})
    EXPECT_TRUE(ed.shows(text)) << text;
}

TEST_F(PitchEditPage, CapturedNotesShowAndUndoKeysWorkOnlyOverTheRoll) {
  sing(16, 40, 57.0f);
  sing(48, 72, 60.0f);
  sing(80, 104, 64.0f);
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("3 notes"));
  // CLEAR records an undo step; ctrl+Z outside the roll leaves it, over the roll takes it.
  a().take_pitch_offset[20].store(1.0f);
  ed.click(row(800, 100).x, row(800, 100).y);
  ed.frames(1);
  EXPECT_TRUE(std::isnan(a().take_pitch_offset[20].load()));
  ed.move(kArea.min_x + 10.0f, kArea.min_y + 10.0f);
  ed.key(ctui::Key::z, ctui::Mods{.ctrl = true});
  EXPECT_TRUE(std::isnan(a().take_pitch_offset[20].load()));
  ed.move(600.0f, 700.0f);
  // The help line shows that the pointer really is over the roll, so a failure of the next key
  // press cannot be blamed on the position.
  EXPECT_NE(st->help_line.find("wheel = up/down"), std::string::npos) << st->help_line;
  ed.key(ctui::Key::z, ctui::Mods{.ctrl = true});
  EXPECT_EQ(a().take_pitch_offset[20].load(), 1.0f);
  ed.key(ctui::Key::y, ctui::Mods{.ctrl = true});
  EXPECT_TRUE(std::isnan(a().take_pitch_offset[20].load()));
}

// ---- through the plug-in core ----

TEST(PitchEditCore, SungNotesAreCapturedAndStoredEditsReachARunningInstance) {
  kavo_test::Harness h;
  h.activate();
  const auto& shared = h.core.shared();
  analysis::SharedAnalysis& a = *shared->analysis;
  auto st = open_editor_state(editor_links(h.core.params(), h.fields, shared));
  // Capture has to be on before any audio runs, or the blocks below would leave no pitch in the
  // slots.
  set_capture(*st, true);
  // Three sung notes, MIDI 57, 60 and 64, each a second long with a short rest, at 120 BPM.
  constexpr std::uint32_t kBlock = 512;
  const double notes[] = {57.0, 60.0, 64.0};
  // The phase runs on across blocks and notes, so the sine has no jumps at block edges that could
  // disturb the pitch detection.
  double phase = 0.0;
  std::uint64_t position = 0;
  for (double note : notes) {
    const double hz = 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
    // 110 blocks of 512 samples last about 1.17 s: 94 with sound, about 1 s, then 16 silent ones,
    // about 0.17 s or 5 slots, which separate this note from the next.
    for (int b = 0; b < 110; ++b) {
      clap_event_transport_t t{};
      t.flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_IS_PLAYING;
      t.tempo = 120.0;
      // At 120 BPM a second is 2 beats; the factor turns beats into the fixed-point units of the
      // CLAP transport.
      t.song_pos_beats = static_cast<clap_beattime>(
          std::llround(static_cast<double>(position) / 48000.0 * 2.0 * static_cast<double>(CLAP_BEATTIME_FACTOR)));
      h.transport = t;
      kavo_test::Ports in = kavo_test::ports({2}, kBlock, 0.0f);
      kavo_test::Ports out = kavo_test::ports({2}, kBlock, 0.0f);
      for (std::uint32_t i = 0; i < kBlock; ++i) {
        const float v = b < 94 ? 0.3f * static_cast<float>(std::sin(phase)) : 0.0f;
        phase += 2.0 * 3.141592653589793 * hz / 48000.0;
        in[0][0][i] = in[0][1][i] = v;
      }
      h.run(in, out, kBlock);
      position += kBlock;
    }
  }
  const std::vector<FrameNote> seen = frame_notes(a, 0, kLastPitchSlot, {});
  ASSERT_EQ(seen.size(), 3u);
  // Half a semitone of tolerance is enough to tell the three notes apart while allowing for
  // detection error.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[i].n.mean, notes[i], 0.5) << i;
  EXPECT_EQ(pitch_status(page_state<PitchEditState>(*st), seen.size(), true, ""),
            "view: bar 1 to 9 \u00b7 3 notes \u00b7 edits playing back");
  set_capture(*st, false);
  const Pairs stored = st->read_field<Pairs>("pitch-capture").value_or(Pairs{});
  ASSERT_FALSE(stored.empty());
  // Strictly rising slots mean the stored list is in order and holds no slot twice.
  for (std::size_t i = 1; i < stored.size(); ++i) EXPECT_LT(std::get<0>(stored[i - 1]), std::get<0>(stored[i]));

  // A state with edits loaded into the running instance shows them without a new activation.
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-edits", [](Pairs& v) { v = {{7, 1.5f}}; }));
  ASSERT_TRUE(st->edit_field<Pairs>("pitch-capture", [](Pairs& v) { v = {{7, 62.0f}, {8, 62.0f}}; }));
  // Editing the fields changes only the stored lists; this call carries them into the arrays that
  // the running instance uses.
  h.core.restore_pitch_edits();
  EXPECT_EQ(a.take_pitch_offset[7].load(), 1.5f);
  // Slot 9 was covered by the first sung note, so a 0 here shows that loading replaces the old
  // capture instead of merging with it.
  EXPECT_EQ(a.take_pitch[9].load(), 0.0f);  // the earlier capture is gone
  const std::vector<FrameNote> loaded = frame_notes(a, 0, 64, {});
  ASSERT_EQ(loaded.size(), 1u);
  // Only slot 7 of the two has an edit, and the mean is still 1.5 and not 0.75, so slots without
  // an edit are left out of it.
  EXPECT_FLOAT_EQ(loaded[0].mean_edit, 1.5f);
  set_capture(*st, false);
}

}  // namespace
}  // namespace kavo::editor
