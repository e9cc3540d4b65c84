// The pitch editor's data: the edit slot grid over the song, the notes cut from the captured
// pitch, the stored lists the edits are saved in, the editor's own undo and redo, the words'
// timing moves and onsets, and the lead's word list shared with the other instances.
// Editor thread only; the edit arrays are the shared record's, read by the audio thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "kavo/take/take_notes.h"

namespace kavo::editor {

inline constexpr std::size_t kPitchSlots = analysis::kTakeFrames;
inline constexpr std::uint32_t kLastPitchSlot = static_cast<std::uint32_t>(kPitchSlots - 1);
inline constexpr std::size_t kPitchUndoDepth = 100;
inline constexpr double kMaxWordShift = 0.25;  // seconds either way
inline constexpr float kMutedDb = -150.0f;

// The slot a song position falls in, at the take's rate and tempo (each at least 1).
std::uint32_t pitch_slot_of(std::uint64_t position, float rate, float tempo);
// Rate or tempo as they divide: at least 1, and 1 for a value that is not a number.
float at_least_one(float v);

// The take as the editor sees it this frame.
struct TakeView {
  std::uint64_t start = 0, end = 0;
  float rate = 48000.0f, tempo = 120.0f;
  bool empty() const { return start >= end; }
};
TakeView take_view(const analysis::SharedAnalysis& a);

// The notes of slots first..last, cut from the captured pitch at the slice marks.
std::vector<take::TakeNote> pitch_notes(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last);

// The stored lists, each rewritten whole from its array. False when the field could not be
// written.
bool store_pitch_gains(EditorState& st, std::span<const float> gains);
bool store_pitch_cuts(EditorState& st, std::span<const std::uint8_t> cuts);
bool store_pitch_fx(EditorState& st, std::span<const std::uint16_t> fx);
bool store_pitch_capture(EditorState& st, std::span<const float> pitch);
// The same from the shared record's arrays, by which list changed.
struct PitchLists {
  bool edits = false, gains = false, cuts = false, fx = false;
  bool any() const { return edits || gains || cuts || fx; }
};
void store_pitch_lists(EditorState& st, PitchLists which);

// The CAPTURE switch; switching it off stores what was captured.
bool capture_on(const EditorState& st);
void set_capture(EditorState& st, bool on);

PitchEditSnapshot pitch_edit_snapshot(const EditorState& st);
// The state before a change, as one undo step (an unchanged state adds none); empties redo.
void push_pitch_undo(EditorState& st);
// One step back (redo false) or forward; nothing when that stack is empty.
void pitch_undo_redo(EditorState& st, bool redo);

// The word timing moves by note start slot; absent = not moved.
std::vector<std::tuple<std::uint32_t, float>> read_word_shifts(const EditorState& st);
float word_shift_of(std::span<const std::tuple<std::uint32_t, float>> shifts, std::uint32_t slot);
struct WordShift {
  std::uint32_t slot = 0;
  double seconds = 0.0;
};
// One undo step, then each move set (or added with `relative`), held within 0.25 s either
// way; a move under half a millisecond is taken away.
void apply_word_shifts(EditorState& st, std::span<const WordShift> shifts, bool relative);

// The take's words with where each really starts; only the selected ones when notes are
// selected. Empty while nothing is captured.
std::vector<take::NoteOnset> word_onsets(EditorState& st);

// This instance's registry slot counted from 1; 0 while it has none.
std::int32_t own_registry_slot(const EditorState& st);
// A LEAD instance shares its words' onsets (with their moves) for ALIGN TO LEAD: when the take
// or its moves changed, or every 3 s. `now_s` is any steady clock in seconds.
void publish_lead_words(EditorState& st, double now_s);
// The first live lead's shared onsets, other than this instance's own; none when no lead
// shares any.
std::optional<std::vector<double>> lead_word_onsets(const EditorState& st);

// Selection helpers.
bool is_selected(const PitchEditState& pe, std::uint64_t slot);
void select_toggle(PitchEditState& pe, std::uint64_t slot);

}  // namespace kavo::editor
