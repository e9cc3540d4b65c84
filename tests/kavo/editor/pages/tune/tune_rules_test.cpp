// The TUNE page's rules on the real parameter set with the recording setter, a fake shared
// record and an injected clock: NOTE MAP edits, the MIDI column, DETECT KEY and AUTO KEY.
#include "kavo/editor/pages/tune/tune_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/dsp/scales.h"
#include "kavo/editor/pages/tune/key_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

using analysis::KeyCandidate;
using EventType = ctclap::QueuedParamEvent::Type;

// The ranking the fake ranker hands out.
KeyRanking g_ranking{};
// Ignores the profile and returns g_ranking, so a test decides the winning key itself whatever was
// put in the sums or the ring. It is a plain function so that its address can be passed as the
// ranker.
KeyRanking fake_rank(const analysis::PitchClassProfile&) { return g_ranking; }
// Puts the given candidates first, best first, and fills the remaining places with C major at
// -0.5, below every score the tests use, so that filler does not win or count as a close match.
// The list must not be longer than KeyRanking. The ranking is global and outlives a test, so each
// test that depends on it sets its own.
void set_ranking(std::vector<KeyCandidate> top) {
  g_ranking = {};
  for (std::size_t i = 0; i < top.size(); ++i) g_ranking[i] = top[i];
  for (std::size_t i = top.size(); i < g_ranking.size(); ++i) g_ranking[i] = {0, false, -0.5f};
}

// Gives each test a new plug-in instance with an open editor. Tests drive the rules by direct
// calls and pass the time in seconds as an argument, so nothing here waits on a real clock.
class TuneRules : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    // Borrowed pointer into the shared record that the editor state holds; st must stay alive
    // while it is used.
    sa = st->shared->analysis.get();
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  // Rounds before the cast, because a stepped value that comes back as 1.9999 would otherwise be
  // cut to 1.
  int plain(std::string_view id) { return static_cast<int>(std::lround(param(id).plain())); }
  void set(std::string_view id, double v) { param(id).set_plain(v); }
  // Number of undo steps so far. Tests that have already made edits compare it with an earlier
  // reading instead of a fixed number.
  std::size_t steps() const { return st->history.snapshots.size(); }
  // A new frame: the history takes one step per frame.
  void next_frame() { ++st->frame_counter; }
  std::string last_line() const { return st->assistant_chat.empty() ? "" : st->assistant_chat.back().text; }
  std::string preset_name() { return st->read_field<std::string>("preset-name").value_or("?"); }
  void set_preset_name(const std::string& name) {
    st->edit_field<std::string>("preset-name", [&](std::string& s) { s = name; });
  }
  // The values the setter sent, identifier and plain value, in order.
  std::vector<std::pair<std::string, int>> values_sent() {
    // Takes the events queued since the last call, so a test first calls events() to drop those of
    // its own set-up. The number is the parameter's value now, not the one in the event: an
    // identifier sent twice would show its final value both times.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : inst->events())
      if (e.type == EventType::Value) out.emplace_back(e.id, plain(e.id));
    return out;
  }
  // Fills the whole ring with a 440 Hz sine at half scale and marks the sidechain as present. The
  // stored sample rate must match the 48000 in the formula, or the tone would be read as another
  // pitch.
  void beat_in_sidechain() {
    sa->sidechain_present.store(1);
    sa->sample_rate.store(48000.0f);
    for (std::size_t i = 0; i < analysis::kSidechainRingSize; ++i)
      sa->sidechain_ring[i].store(
          0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 48000.0)));
  }

  // Declared before st, so it is destroyed after it: members go in reverse order and the state is
  // released while the instance still exists.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  analysis::SharedAnalysis* sa = nullptr;
};

// ---- NOTE MAP ----

TEST_F(TuneRules, ClickOnANamedScaleWritesTheWholeMapThenCustomInOneStep) {
  set("key", 0);
  set("scale", kMinorScale);
  set_preset_name("Pop");
  // The mask uses the same numbers as NoteState, which is why it can be compared with the n_
  // parameters and with the pattern.
  const auto minor = dsp::scale_mask(0, kMinorScale);
  inst->events();
  // A left click on C. C belongs to C minor, so it starts as Snap and goes to Off; the other
  // eleven notes must keep what the named scale gave them.
  apply_note_map_clicks(inst->setter, *st, {.key = NoteRequest{0, false}});
  EXPECT_EQ(steps(), 1u);
  const auto sent = values_sent();
  // Twelve notes plus the scale. The scale comes last, so the map is already complete when Custom
  // makes the notes count.
  ASSERT_EQ(sent.size(), 13u);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(sent[k].first, "n_" + std::to_string(k + 1));
    EXPECT_EQ(sent[k].second, k == 0 ? 1 : minor[k]) << k;
  }
  EXPECT_EQ(sent[12].first, "scale");
  EXPECT_EQ(plain("scale"), kCustomScale);
  EXPECT_EQ(preset_name(), "Pop*");
  EXPECT_EQ(current_note_pattern(*st)[0], NoteState::off);

  next_frame();
  // The scale is Custom by now, so the click continues from the stored Off to Bypass.
  apply_note_map_clicks(inst->setter, *st, {.key = NoteRequest{0, false}});
  EXPECT_EQ(preset_name(), "Pop*") << "marked once";
  EXPECT_EQ(current_note_pattern(*st)[0], NoteState::bypass);
  set_preset_name("");
  // Writing back the pattern that is already there still marks the preset, and an empty name
  // becomes a lone star.
  apply_note_pattern(inst->setter, *st, current_note_pattern(*st));
  EXPECT_EQ(preset_name(), "*");
}

TEST_F(TuneRules, NoteStatesCycleAndRightClickTogglesBypass) {
  struct Case {
    NoteState from;
    bool bypass;
    NoteState to;
  };
  // The left click goes round Snap, Off, Bypass and back to Snap. The right click enters Bypass
  // from either other state and leaves it to Snap, so two right clicks on an Off note end at Snap,
  // not Off.
  for (const Case c : {Case{NoteState::snap, false, NoteState::off}, Case{NoteState::off, false, NoteState::bypass},
                       Case{NoteState::bypass, false, NoteState::snap}, Case{NoteState::bypass, true, NoteState::snap},
                       Case{NoteState::snap, true, NoteState::bypass}, Case{NoteState::off, true, NoteState::bypass}}) {
    EXPECT_EQ(next_note_state(c.from, c.bypass), c.to) << static_cast<int>(c.from) << c.bypass;
  }
}

TEST_F(TuneRules, ButtonsOfTheNoteMap) {
  // CLEAR BYPASS on a named scale still writes the pattern and switches to Custom.
  set("key", 2);
  set("scale", 1);
  const auto major_d = dsp::scale_mask(2, 1);
  apply_note_map_clicks(inst->setter, *st, {.key = std::nullopt, .all_notes = false, .clear_bypass = true});
  EXPECT_EQ(plain("scale"), kCustomScale);
  // The pattern still reads as D major after the switch: the notes were copied from the named
  // scale before Custom took over.
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(static_cast<int>(current_note_pattern(*st)[k]), major_d[k]);

  // ALL NOTES: twelve Snap.
  next_frame();
  apply_note_map_clicks(inst->setter, *st, {.key = std::nullopt, .all_notes = true});
  for (const NoteState s : current_note_pattern(*st)) EXPECT_EQ(s, NoteState::snap);

  // BACK TO KEY + SCALE: Minor, only from Custom, one step.
  next_frame();
  const std::size_t before = steps();
  apply_note_map_clicks(inst->setter, *st,
                        {.key = std::nullopt, .all_notes = false, .clear_bypass = false, .back_to_key = true});
  // The way back goes to Minor even though the scale before Custom was 1: the earlier scale is not
  // remembered.
  EXPECT_EQ(plain("scale"), kMinorScale);
  EXPECT_EQ(steps(), before + 1);
  next_frame();
  set("scale", 1);
  inst->events();
  // With a named scale chosen the button must do nothing at all: no event to the host and no undo
  // step.
  apply_note_map_clicks(inst->setter, *st,
                        {.key = std::nullopt, .all_notes = false, .clear_bypass = false, .back_to_key = true});
  EXPECT_EQ(plain("scale"), 1);
  EXPECT_TRUE(inst->events().empty());
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(TuneRules, PatternReadsClampedAndOutOfRangeScalesAsTheTunerDoes) {
  set("scale", kCustomScale);
  set("n_3", 7);  // clamped by the parameter or by the reading: Bypass either way
  // Identifiers count from 1 and the pattern from 0, so n_3 is index 2.
  EXPECT_EQ(current_note_pattern(*st)[2], NoteState::bypass);
  set("scale", 99);
  set("key", -5);
  // Key -5 ends at 0 and scale 99 at 31, whether the parameter or the reading limits them.
  const auto expected = dsp::scale_mask(0, 31);
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(static_cast<int>(current_note_pattern(*st)[k]), expected[k]);
  EXPECT_EQ(note_hover_line(1, NoteState::off),
            "C#: Off \u00b7 click = cycle Snap > Off > Bypass \u00b7 right-click = Bypass");
}

TEST_F(TuneRules, SungAndTunedMarks) {
  struct Case {
    float input, tuned;
    std::optional<std::size_t> sung, tuned_pc;
  };
  // Pitches are rounded to the nearest note before the octave is dropped: 59.6 becomes 60 and
  // gives C, where cutting it to 59 would give B. An input of 0 or NaN clears both marks, even
  // with a valid tuned pitch, while a NaN tuned pitch clears just its own.
  for (const Case& c : {Case{61.2f, 60.0f, 1, 0}, Case{60.4f, 60.1f, 0, 0}, Case{0.0f, 60.0f, {}, {}},
                        Case{NAN, 60.0f, {}, {}}, Case{59.6f, NAN, 0, {}}}) {
    const TunedMarks m = tuned_marks(c.input, c.tuned);
    EXPECT_EQ(m.sung, c.sung) << c.input;
    EXPECT_EQ(m.tuned, c.tuned_pc) << c.input;
  }
}

// ---- MIDI column ----

TEST_F(TuneRules, HeldNotesText) {
  // The first word holds notes 0 to 63 and the second 64 to 127, so note 67 is bit 3 of the second
  // word. Note 60 is named C4, which puts note 0 at C-1 and note 127 at G9.
  EXPECT_EQ(held_notes_text((1ull << 60), (1ull << (64 - 64)) | (1ull << (67 - 64))), "held: C4 E4 G4");
  EXPECT_EQ(held_notes_text(0, 1ull << 63), "held: G9");
  EXPECT_EQ(held_notes_text(1, 0), "held: C-1");
  EXPECT_EQ(held_notes_text(0, 0), "no MIDI notes held");
}

TEST_F(TuneRules, MidiOutCyclesAndShiftTogglesOnlyKeySnap) {
  // Each click gets its own frame; two clicks in one frame would share a single undo step.
  for (const int expected : {1, 2, 3, 0}) {
    next_frame();
    const std::size_t before = steps();
    midi_out_click(inst->setter, *st, false);
    EXPECT_EQ(plain("midiout"), expected);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(midi_out_label(expected),
              std::vector<std::string>({"MIDI OUT: OFF", "MIDI OUT: VOICE", "MIDI OUT: ARP",
                                        "MIDI OUT: BOTH"})[static_cast<std::size_t>(expected)]);
  }
  // A value past the last mode reads as the last label instead of indexing beyond the list.
  EXPECT_EQ(midi_out_label(9), "MIDI OUT: BOTH");
  next_frame();
  const std::size_t before = steps();
  ASSERT_EQ(plain("midikey"), 1);
  EXPECT_NE(midi_out_help(true).find("(now in key)"), std::string::npos);
  inst->events();
  // Shift-click flips midikey, leaves midiout alone and, unlike the plain click, takes no undo
  // step.
  midi_out_click(inst->setter, *st, true);
  EXPECT_EQ(plain("midikey"), 0);
  EXPECT_EQ(plain("midiout"), 0);
  EXPECT_EQ(steps(), before);
  for (const auto& e : inst->events()) EXPECT_EQ(e.id, "midikey");
  EXPECT_NE(midi_out_help(false).find("(now free)"), std::string::npos);

  midi_tune_click(inst->setter, *st);
  EXPECT_EQ(plain("tmidi"), 1);
  // The frame has not changed since the shift-click, so this step also confirms that the
  // shift-click used none.
  EXPECT_EQ(steps(), before + 1);
}

// ---- DETECT KEY ----

TEST_F(TuneRules, ListeningLabelCountsUpAndNamesTheLeader) {
  set_ranking({{9, true, 0.64f}});
  EXPECT_EQ(key_detect_label(*st, 100.0, &fake_rank), "DETECT KEY");
  // 3.2 seconds remain at time 100, and the label rounds up to 4. A listen_until of 0 means not
  // listening.
  page_state<TunePageState>(*st).key_detect.listen_until = 103.2;
  EXPECT_EQ(key_detect_label(*st, 100.0, &fake_rank), "LISTENING 4") << "nothing to rank yet";
  // The leader is named once some pitch class has weight; the ranker's answer alone is not enough.
  sa->pitch_classes[9].store(1.0f);
  EXPECT_EQ(key_detect_label(*st, 100.0, &fake_rank), "LISTENING 4 \u00b7 Am");
}

TEST_F(TuneRules, AResultSetsKeyAndScaleAndOffersCloseAlternatives) {
  key_detect_step(inst->setter, *st, true, 100.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).key_detect.listen_until, 110.0);
  // The sums are stored after the start because starting clears them.
  sa->pitch_classes[9].store(3.0f);
  sa->pitch_classes[0].store(1.0f);
  // Halfway through the ten seconds nothing is decided, so there is no undo step yet.
  key_detect_step(inst->setter, *st, false, 105.0, &fake_rank);
  EXPECT_EQ(steps(), 0u);

  set_ranking({{9, true, 0.64f}, {0, false, 0.45f}, {4, true, 0.40f}});
  inst->events();
  key_detect_step(inst->setter, *st, false, 110.5, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).key_detect.listen_until, 0.0);
  EXPECT_EQ(plain("key"), 9);
  EXPECT_EQ(plain("scale"), 2);
  EXPECT_EQ(steps(), 1u);
  const auto ev = inst->events();
  // Each gesture is begin, value and end, so index 3 is the first event of the scale.
  ASSERT_EQ(ev.size(), 6u);  // two gestures
  EXPECT_EQ(ev[0].id, "key");
  EXPECT_EQ(ev[3].id, "scale");
  EXPECT_EQ(last_line(), "Key detected: A minor (64% confidence).");
  // C major at 0.45 is 0.19 behind the winner and is offered; E minor at 0.40 is 0.24 behind and
  // is left out.
  ASSERT_EQ(page_state<TunePageState>(*st).key_detect.alternatives.size(), 1u);
  EXPECT_EQ(key_candidate_label(page_state<TunePageState>(*st).key_detect.alternatives[0]), "C");
  EXPECT_EQ(key_alternative_help(page_state<TunePageState>(*st).key_detect.alternatives[0]),
            "Also a close match: C major. Click to use it instead.");
  // The result came at 110.5, so the offers are still up after 29.5 seconds and gone after 30.
  EXPECT_TRUE(key_alternatives_shown(*st, 140.0));
  EXPECT_FALSE(key_alternatives_shown(*st, 140.5));

  next_frame();
  pick_key_alternative(inst->setter, *st, 0);
  EXPECT_EQ(last_line(), "Key set to C major.");
  EXPECT_EQ(plain("key"), 0);
  EXPECT_EQ(plain("scale"), 1);
  EXPECT_EQ(steps(), 2u);
  // Time 120 is well inside the offer period: it is the pick that removes the alternatives.
  EXPECT_FALSE(key_alternatives_shown(*st, 120.0));
}

TEST_F(TuneRules, NegativeBestNothingHeardAndCancel) {
  set_ranking({{2, false, -0.3f}});
  key_detect_step(inst->setter, *st, true, 0.0, &fake_rank);
  sa->pitch_classes[2].store(1.0f);
  // Listening started at 0 and ends at exactly 10, so the deadline itself already decides. A best
  // score below zero still sets the key, but is shown as 0% instead of a negative confidence.
  key_detect_step(inst->setter, *st, false, 10.0, &fake_rank);
  EXPECT_EQ(last_line(), "Key detected: D major (0% confidence).");

  next_frame();
  const std::size_t before = steps();
  key_detect_step(inst->setter, *st, true, 20.0, &fake_rank);
  EXPECT_EQ(sa->pitch_classes[2].load(), 0.0f) << "a start clears the voice's sums";
  // The ranker would still answer D major here; with empty sums it must not be used, and key and
  // scale stay as they are.
  key_detect_step(inst->setter, *st, false, 31.0, &fake_rank);
  EXPECT_EQ(last_line(), std::string(kKeyDetectNothing));
  EXPECT_EQ(steps(), before);

  key_detect_step(inst->setter, *st, true, 40.0, &fake_rank);
  // A second press before the deadline at 50 cancels instead of starting again.
  key_detect_step(inst->setter, *st, true, 42.0, &fake_rank);
  EXPECT_EQ(last_line(), std::string(kKeyDetectCancelled));
  EXPECT_EQ(page_state<TunePageState>(*st).key_detect.listen_until, 0.0);
  EXPECT_EQ(steps(), before);
}

TEST_F(TuneRules, LeavingThePageStopsGatheringAndTheResultWaitsForTheReturn) {
  beat_in_sidechain();
  set_ranking({{7, false, 0.8f}});
  key_detect_step(inst->setter, *st, true, 0.0, &fake_rank);
  key_detect_step(inst->setter, *st, false, 1.0, &fake_rank);
  const auto gathered = page_state<TunePageState>(*st).key_detect.sidechain_sum;
  float sum = 0.0f;
  for (const float v : gathered) sum += v;
  EXPECT_GT(sum, 0.0f);
  // The page is away for 20 s: no frame gathers, nothing is decided.
  EXPECT_EQ(page_state<TunePageState>(*st).key_detect.sidechain_sum, gathered);
  EXPECT_EQ(steps(), 0u);
  // The deadline passed at 10, but the decision is made inside the step call, so it falls on the
  // first frame after the return and uses the sums gathered before.
  key_detect_step(inst->setter, *st, false, 21.0, &fake_rank);
  EXPECT_EQ(plain("key"), 7);
  EXPECT_EQ(last_line(), "Key detected: G major (80% confidence).");
}

TEST_F(TuneRules, SidechainChromaSeesTheToneAndNothingInSilenceOrNaN) {
  EXPECT_EQ(sidechain_chroma(*st), analysis::PitchClassProfile{}) << "all-zero ring";
  for (auto& v : sa->sidechain_ring) v.store(NAN);
  EXPECT_EQ(sidechain_chroma(*st), analysis::PitchClassProfile{});
  // Neither the voice's sums nor the sidechain has anything usable, so there is no profile to
  // rank.
  EXPECT_FALSE(combined_key_profile(*st));
  beat_in_sidechain();
  const auto c = sidechain_chroma(*st);
  EXPECT_EQ(std::max_element(c.begin(), c.end()) - c.begin(), 9) << "440 Hz is an A";
  // Opened after earlier calls have set up the work space, so it counts the repeated call alone.
  const ct_test::AllocationWindow window;
  (void)sidechain_chroma(*st);
  EXPECT_EQ(window.count(), 0u) << "the work space is kept from the first call";
}

// ---- AUTO KEY ----

TEST_F(TuneRules, AutoKeyWaitsForTheBeatAndIgnoresSilence) {
  EXPECT_FALSE(auto_key_step(inst->setter, *st, 1.0, &fake_rank));
  set("autokey", 1);
  auto_key_step(inst->setter, *st, 1.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.status, "AUTO KEY: waiting for the beat in the sidechain");
  // Checks are half a second apart: one at 1.0 puts the next at 1.5.
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.next_check, 1.5);
  EXPECT_EQ(auto_key_help(*st), "AUTO KEY: waiting for the beat in the sidechain \u00b7 click to turn AUTO KEY off");

  sa->sidechain_present.store(1);
  // A non-zero value makes a change visible: blending the silent ring into the average would pull
  // 0.25 down.
  page_state<TunePageState>(*st).auto_key.smoothed[3] = 0.25f;
  const auto before = page_state<TunePageState>(*st).auto_key.smoothed;
  auto_key_step(inst->setter, *st, 2.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.status, "AUTO KEY: the beat is quiet");
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.smoothed, before);

  set("autokey", 0);
  auto_key_step(inst->setter, *st, 3.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.status, "");
}

TEST_F(TuneRules, AutoKeyNeedsThreeConfidentRankingsInARow) {
  set("autokey", 1);
  beat_in_sidechain();
  // The two best are just 0.02 apart and the best is at 0.50; such a ranking does not start a run.
  set_ranking({{9, true, 0.50f}, {0, false, 0.48f}});
  // Rankings happen when four times the time, rounded, is a multiple of 8, which is every two
  // seconds: 2.0 gives 8, 4.0 gives 16.
  auto_key_step(inst->setter, *st, 2.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.status, "AUTO KEY: listening...");
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.count, 0);

  set_ranking({{9, true, 0.64f}, {0, false, 0.5f}});
  auto_key_step(inst->setter, *st, 3.0, &fake_rank);  // round(12) is not a multiple of 8: no ranking
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.count, 0);
  auto_key_step(inst->setter, *st, 4.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.status, "AUTO KEY: hearing A minor");
  next_frame();
  auto_key_step(inst->setter, *st, 6.0, &fake_rank);
  // Two confident rankings, at 4.0 and 6.0, are not enough to write anything.
  EXPECT_EQ(steps(), 0u);
  next_frame();
  auto_key_step(inst->setter, *st, 8.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.count, 3);
  EXPECT_EQ(plain("key"), 9);
  EXPECT_EQ(plain("scale"), 2);
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(last_line(), "AUTO KEY: the beat is in A minor (64% sure). Key and scale set.");

  // Already set: no step and no line, however long it goes on.
  const std::size_t lines = st->assistant_chat.size();
  for (int i = 0; i < 3; ++i) {
    next_frame();
    auto_key_step(inst->setter, *st, 10.0 + 2.0 * i, &fake_rank);
  }
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(st->assistant_chat.size(), lines);

  // Changed by hand: the next confident ranking sets it again.
  set("key", 2);
  next_frame();
  // The run of equal rankings survives a manual change, so one more is enough and three new ones
  // are not needed.
  auto_key_step(inst->setter, *st, 16.0, &fake_rank);
  EXPECT_EQ(plain("key"), 9);

  // The count must stop at 255. If it wrapped to 0, a long steady run would look like a new one
  // and the key would be held back again.
  page_state<TunePageState>(*st).auto_key.count = 255;
  auto_key_step(inst->setter, *st, 18.0, &fake_rank);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.count, 255);

  // The button clears the follower and turns it off.
  next_frame();
  // Clearing the average and the last mode means that a later switch-on starts from nothing
  // instead of from the old beat.
  auto_key_toggle(inst->setter, *st);
  EXPECT_EQ(plain("autokey"), 0);
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.smoothed, analysis::PitchClassProfile{});
  EXPECT_EQ(page_state<TunePageState>(*st).auto_key.last_mode, kNoKeyMode);
  EXPECT_EQ(auto_key_label(false), "AUTO KEY");
  EXPECT_EQ(auto_key_label(true), "AUTO KEY: ON");
}

}  // namespace
}  // namespace kavo::editor
