// The TUNE page's rules without the GUI toolkit: the NOTE MAP's note states and edits, the
// MIDI column's texts and switches, DETECT KEY's ten-second listen and the AUTO KEY follower.
// The clock and the key ranking are passed in, so every rule runs without audio or a window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/analysis/key_detect.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

// ---- NOTE MAP ----

enum class NoteState : std::uint8_t { snap = 0, off = 1, bypass = 2 };
using NotePattern = std::array<NoteState, 12>;

inline constexpr std::array<std::string_view, 12> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                "F#", "G",  "G#", "A",  "A#", "B"};
inline constexpr std::int32_t kCustomScale = 10;
inline constexpr std::int32_t kMinorScale = 2;

std::string_view note_state_short(NoteState s);
std::string_view note_state_key_label(NoteState s);
std::string_view note_state_legend(NoteState s);

// The pattern the tuner plays now: the twelve "n" values clamped for the custom scale, else
// the named scale on "key". All Snap without a parameter set.
NotePattern current_note_pattern(const EditorState& st);
bool custom_scale(const EditorState& st);

// What a key asks for: a primary click cycles, a secondary click or a long touch asks for
// Bypass. Of two requests in one frame the later stands.
struct NoteRequest {
  std::size_t pitch_class = 0;
  bool bypass = false;
};
NoteState next_note_state(NoteState s, bool bypass);

// One undo step; "n_1".."n_12" to the pattern and "scale" to Custom, each as one gesture; then
// the preset name is marked as changed with a "*" (once).
void apply_note_pattern(ctclap::ParamSetter& setter, EditorState& st, const NotePattern& pattern);

// The NOTE MAP's edits after drawing, in their order.
struct NoteMapClicks {
  std::optional<NoteRequest> key;
  bool all_notes = false;
  bool clear_bypass = false;
  bool back_to_key = false;
};
void apply_note_map_clicks(ctclap::ParamSetter& setter, EditorState& st, const NoteMapClicks& clicks);

std::string note_hover_line(std::size_t pitch_class, NoteState s);

// The sung and tuned pitch classes; none while unvoiced or for a value that is not finite.
struct TunedMarks {
  std::optional<std::size_t> sung, tuned;
};
TunedMarks tuned_marks(float input_note, float tuned_note);
// From the newest history frame of the shared record.
TunedMarks read_tuned_marks(const EditorState& st);

// ---- MIDI column ----

// "held: C4 E4 G4", or "no MIDI notes held".
std::string held_notes_text(std::uint64_t low, std::uint64_t high);
std::string_view midi_out_label(std::int32_t mode);
std::string midi_out_help(bool in_key);
inline constexpr std::string_view kMidiTuneHelp =
    "MIDI Tune: route a MIDI track into CT KAVO and the vocal snaps to the notes you play";
// One undo step, then "tmidi" flipped.
void midi_tune_click(ctclap::ParamSetter& setter, EditorState& st);
// Without shift: one undo step and the next mode; with shift: only "midikey" flipped.
void midi_out_click(ctclap::ParamSetter& setter, EditorState& st, bool shift);

// ---- DETECT KEY ----

using KeyRanking = std::array<analysis::KeyCandidate, analysis::kKeyCount>;
using KeyRanker = KeyRanking (*)(const analysis::PitchClassProfile&);
KeyRanking default_rank_keys(const analysis::PitchClassProfile& profile);

inline constexpr std::string_view kKeyDetectHelp =
    "Detect key: click, then play the beat (route it into CT KAVO's sidechain) and/or sing for 10 seconds. Sets "
    "Key and Scale; close alternatives show underneath. Analysis only: no latency. Click again to cancel.";
inline constexpr std::string_view kKeyDetectCancelled = "Key detect cancelled. Nothing was changed.";
inline constexpr std::string_view kKeyDetectNothing =
    "Key detect: I didn't hear anything. Sing or route the beat into the sidechain and try again.";

// The pitch-class profile of the newest 4096 sidechain samples; zero without a shared record.
analysis::PitchClassProfile sidechain_chroma(EditorState& st);
// The voice's sums and the sidechain's, each scaled to weigh one; none when both are empty.
std::optional<analysis::PitchClassProfile> combined_key_profile(const EditorState& st);

bool key_detect_listening(const EditorState& st, double now);
std::string key_detect_label(const EditorState& st, double now, KeyRanker rank = &default_rank_keys);
// One frame of the panel: the click, the gathering and the result.
void key_detect_step(ctclap::ParamSetter& setter, EditorState& st, bool clicked, double now,
                     KeyRanker rank = &default_rank_keys);
bool key_alternatives_shown(const EditorState& st, double now);
std::string key_candidate_label(const analysis::KeyCandidate& k);
std::string key_alternative_help(const analysis::KeyCandidate& k);
void pick_key_alternative(ctclap::ParamSetter& setter, EditorState& st, std::size_t index);

// ---- AUTO KEY ----

bool auto_key_on(const EditorState& st);
std::string_view auto_key_label(bool on);
std::string auto_key_help(const EditorState& st);
// The frame's duty; true when it wants a repaint within 0.25 s.
bool auto_key_step(ctclap::ParamSetter& setter, EditorState& st, double now, KeyRanker rank = &default_rank_keys);
// The button: one undo step, "autokey" flipped, and a fresh confirmation.
void auto_key_toggle(ctclap::ParamSetter& setter, EditorState& st);

}  // namespace kavo::editor
