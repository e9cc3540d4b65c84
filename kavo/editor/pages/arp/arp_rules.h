// The KAVO ARP page without the GUI toolkit: its control tables, the transport and its clicks,
// the status message and the VOCAL IN bar read from what the engine publishes, the 32-step
// working copy of "arp-grid" with its edits and write-back, the NOTE FEEL presets and the arp
// styles applied as one undo step.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/theme.h"
#include "kavo/model/arp_step.h"

namespace kavo::editor {

using ArpSteps = std::vector<model::ArpStep>;

// ---- controls as data ----

// A picker cell of the NOTES, PLAY or SHAPE rows: its rectangle relative to the page's
// top-left corner (the PLAY pickers are placed by the page from the panel's width).
struct ArpPickerRow {
  float x0, y0, x1, y1;
  std::string_view label;
  float label_width;
  ParamRef id;
  std::string_view help;
};
struct ArpToggleRow {
  float x0, y0, x1, y1;
  std::string_view label;
  ParamRef id;
  std::string_view help;
};

inline constexpr ArpPickerRow kArpFromPicker{
    10,
    24,
    186,
    48,
    "FROM",
    40,
    "arpsrc",
    "Where the notes come from: MIDI (the notes you hold), Chord (picked here) or Follow Voice (built on the note you "
    "sing)"};
inline constexpr ArpPickerRow kArpChordPicker{
    206,     24, 408,     48,
    "CHORD", 46, "arpch", "The chord: In Key / In Key 7th follow Tune's key and scale; the others are fixed shapes"};
inline constexpr std::array<ArpToggleRow, 2> kArpMidiRow{{
    {10, 58, 140, 82, "AUTO CHORD", "arpac",
     "AUTO CHORD: hold ONE note on MIDI and the arp plays the whole chord (the Chord picked above) on it"},
    {150, 58, 240, 82, "LATCH", "arplat",
     "LATCH: the arp keeps playing after you let go; the next chord you press replaces it"},
}};
inline constexpr std::array<ArpPickerRow, 2> kArpChordRow{{
    {10, 58, 136, 82, "ROOT", 40, "arprt", "The chord's root note"},
    {156, 58, 288, 82, "OCTAVE", 52, "arpoct", "Which octave the chord starts in (3 = around C3)"},
}};
inline constexpr ArpPickerRow kArpStylePicker{
    10,
    58,
    260,
    82,
    "STYLE",
    44,
    "arpmap",
    "VOICE CHORDS: the note you sing picks a chord of this style, in Tune's key. Your note is always in the chord (as "
    "its 3rd or 5th when it can), and the chord sits under your voice."};
inline constexpr std::string_view kArpVoiceChordsNote = "your note picks the chord";
// The PLAY panel's pickers in order: left column top and bottom, then right column.
inline constexpr std::array<ArpPickerRow, 4> kArpPlayPickers{{
    {0, 24, 0, 48, "DIRECTION", 70, "arpdir", "The order the notes play in (Chord = all notes at once)"},
    {0, 58, 0, 82, "RATE", 70, "arprat", "How long each step is, locked to the song (D = dotted, T = triplet)"},
    {0, 24, 0, 48, "OCTAVES", 60, "arprng", "How many octaves the pattern climbs"},
    {0, 58, 0, 82, "VOICES", 60, "arpvc", "How many voices sing at once (in Chord direction: a stacked chord)"},
}};
inline constexpr ArpPickerRow kArpEnginePicker{
    60,
    203,
    230,
    227,
    "ENGINE",
    54,
    "arpeng",
    "ENGINE: NATURAL = your voice moved to each note (unpitched parts too). CHOP = your last word is replayed on every "
    "step, like a vocal-chop sampler."};
inline constexpr ArpToggleRow kArpHoldToggle{
    240,
    203,
    304,
    227,
    "HOLD",
    "arphold",
    "HOLD: the chopped word keeps playing after you stop singing (the next word replaces it). Off = it stops half a "
    "second after you do."};

inline constexpr std::string_view kArpLatencyNote =
    "Adds a little latency while on (your DAW lines it up). Works best on one clean vocal line.";
inline constexpr std::string_view kArpVocalInHelp =
    "The vocal reaching the arp: the bar is its level. Sung parts are re-pitched to the arp's notes; rap and breath "
    "ring on the notes through tuned resonators.";

// The NOTES panel's second row, chosen by where the notes come from.
enum class ArpSource : std::uint8_t { midi = 0, chord = 1, follow_voice = 2, voice_chords = 3 };
ArpSource arp_source(const EditorState& st);
// "Builds the chord on the note you sing, in {} (Tune's key and scale)" with the key's name.
std::string arp_follow_voice_text(const EditorState& st);

// An integer parameter's value texts from its minimum to its maximum, and the shown entry.
std::vector<std::string> arp_picker_entries(const ctclap::IntParam& p);
std::size_t arp_picker_index(const ctclap::IntParam& p, std::size_t count);
// A pick of entry k: one undo step, then one gesture to minimum + k.
void arp_pick(EditorState& st, ctclap::ParamSetter& setter, ctclap::IntParam& p, std::size_t k);
// The toggle's click: one undo step, then one gesture to the opposite value.
void arp_toggle(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p);

// ---- transport ----

struct ArpTransport {
  bool free = false;     // "arpfree"
  bool on = false;       // "arp_on"
  bool stopped = false;  // the shared stop byte
  bool running = false;  // the published step is 0 or more
};
ArpTransport arp_transport(const EditorState& st);

struct ArpPlayLook {
  std::string_view label;
  bool selected = false;
  bool blinking = false;  // the page repaints while it blinks
  bool reads_stop = false;
};
inline constexpr std::string_view kArpPlayLabel = "\u25b6 PLAY";
inline constexpr std::string_view kArpStopLabel = "\u25a0 STOP";
// `seconds` is the toolkit's input time.
ArpPlayLook arp_play_look(const ArpTransport& t, double seconds);
std::string_view arp_play_help(const ArpPlayLook& look);
inline constexpr std::string_view kArpDawHelp =
    "PLAY IN DAW: the arp is locked to the song (step 1 on the bar) and plays while your DAW plays";

enum class ArpTransportButton : std::uint8_t { play, play_in_daw };
void arp_transport_click(EditorState& st, ctclap::ParamSetter& setter, ArpTransportButton button);

// ---- status ----

// What the status message is chosen from, read once a frame.
struct ArpStatusInputs {
  bool on = false;
  bool stopped = false;
  bool free = false;
  bool running = false;
  bool all_hold = false;  // at least two of the first n steps on, every one of them on HOLD
  float input_peak = 0.0f;
  float voiced = 0.0f;
  float level = 0.0f;
  ArpSource source = ArpSource::chord;
  bool notes_held = false;
  bool latch = false;
  int note_count = 0;
  std::array<float, 4> notes{};
};
ArpStatusInputs arp_status_inputs(const EditorState& st, const ArpSteps& stored);
std::string arp_status_message(const ArpStatusInputs& in);
// "C4" for 60; halves round away from zero.
std::string arp_note_name(float note);
// True when among the first n (1..size) steps at least two are on and every step on holds.
bool arp_steps_all_hold(const ArpSteps& steps, int count);

// The VOCAL IN bar: the share of its width (−60 dB empty, 0 dB full) and its label.
float arp_vocal_fill(float peak);
std::string_view arp_vocal_label(float peak, float voiced);
// Whether the status message and latency note have room: the page's right edge − 120 beyond
// the message's left.
bool arp_status_fits(float page_left, float page_right);

// ---- the step grid ----

inline constexpr std::size_t kArpSteps = 32;
enum class ArpRow : std::uint8_t { on = 0, level = 1, pitch = 2, hold = 3, slide = 4 };
inline constexpr std::array<std::string_view, 5> kArpRowNames{"ON", "LEVEL", "PITCH", "HOLD", "SLIDE"};
inline constexpr std::array<std::string_view, 5> kArpRowResetHelp{
    "Click ON to switch every step on", "Click LEVEL to set every step to level 4",
    "Click PITCH to set every step back to 0", "Click HOLD to clear every hold", "Click SLIDE to clear every slide"};

struct ArpPatternButton {
  std::string_view label;
  std::string_view pattern;
};
inline constexpr std::array<ArpPatternButton, 8> kArpPatternButtons{{
    {"All On", "oooooooooooooooo"},
    {"Accents", "xoooxoooxoooxooo"},
    {"Off-Beat", ".x.x.x.x.x.x.x.x"},
    {"Skips", "x.ox.ox.x.ox.oxo"},
    {"Gallop", "xo.xo.xo.xo.xo.x"},
    {"Stutter End", "xoooxoooxoooxxxx"},
    {"Long Notes", "xtototototototot"},
    {"Octave Bounce", "xuoduoduoduoduod"},
}};

// The list as stored after a poisoned or unreadable cell: 32 steps, accents on every fourth.
ArpSteps arp_default_steps();
// The stored list (none when it could not be read) made exactly 32 steps long.
ArpSteps arp_working_steps(const std::optional<ArpSteps>& stored);
// "arpsn" clamped to 1..32 (16 when missing).
int arp_step_count(const EditorState& st);
// The marked step, or none while the arp is off or not running.
std::optional<int> arp_playing_step(std::int64_t published_step, bool on, int count);

int arp_pitch(const model::ArpStep& s);
void arp_set_pitch(model::ArpStep& s, int pitch);
int arp_pitch_minus(int p);
int arp_pitch_plus(int p);
// A vertical drag added to the remainder, upward positive: whole 8 points move the pitch.
struct ArpPitchDrag {
  int pitch;
  float remainder;
};
ArpPitchDrag arp_pitch_drag(int pitch, float accumulated);

// The nearest of the five levels to a height share (clamped to 0.05..1, ties go down).
float arp_level_from_height(float share);
// A MIDI press of a level cell: the next level, 1.0 wrapping to 0.2.
float arp_level_step(float vel);
// 1..4 for a level within 0.11 of 0.2, 0.4, 0.6, 0.8; 5 otherwise.
int arp_level_number(float vel);

// A row label's reset over every step of the list.
void arp_reset_row(ArpSteps& steps, ArpRow row);
// A paint value taken by a cell.
void arp_paint(model::ArpStep& s, ArpRow row, float value);

// Replaces the stored list under the write lock, a poisoned cell included.
void arp_write_steps(EditorState& st, const ArpSteps& steps);
// The end of the grid: one undo step and the working list stored, only when it differs.
bool arp_write_back(EditorState& st, const ArpSteps& working, const ArpSteps& before);
// A pattern button: one undo step, the list from the pattern, "arpsn" to its letter count.
void arp_apply_pattern(EditorState& st, ctclap::ParamSetter& setter, std::string_view pattern);
// "arpsn" moved by one within 1..32, no undo step.
void arp_step_count_by(EditorState& st, ctclap::ParamSetter& setter, int delta);

// ---- NOTE FEEL ----

enum class ArpSlideMode : std::uint8_t { keep = 0, every = 1, every_other = 2, none = 3 };
struct NoteFeelPreset {
  std::string_view name;
  std::string_view description;
  float gate, glide, attack, decay, sustain, release;
  ArpSlideMode slides;
  bool clear_holds;
};
std::span<const NoteFeelPreset> note_feel_presets();
const NoteFeelPreset* find_note_feel(std::string_view name);
std::string note_feel_hover(const NoteFeelPreset& p);
// The slide mode and hold clearing applied to a list in place.
void note_feel_steps(ArpSteps& steps, const NoteFeelPreset& p);
// A click: one undo step, the six parameters, the list edited in place, the assistant line.
void apply_note_feel(EditorState& st, ctclap::ParamSetter& setter, const NoteFeelPreset& p);

struct NoteFeelGrid {
  int columns = 1;
  int rows = 1;
  int per_page = 1;
  int pages = 1;
  int page = 0;
};
// `width` is the page's width, `room` the height from the STEPS panel's bottom to the page's.
NoteFeelGrid note_feel_grid(float width, float room, int stored_page);

// ---- arp styles ----

// One undo step, the arp's sound parameters back to their base values, the style's own
// values (those of the KAVO ARP section preset of its name), its step count and list, the arp
// on, and one assistant line.
void set_arp_defaults(ctclap::ParamSetter& setter, EditorState& st, const section_presets::ArpStyle& style);

}  // namespace kavo::editor
