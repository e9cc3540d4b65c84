// The PITCH EDIT page without the GUI toolkit: where the roll shows which beats and pitches,
// how the wheel, the scroll bars, FOLLOW and ZOOM move that view, the notes of a frame and
// their rectangles, what each tool does to the edit arrays, the buttons' actions, the TIMING
// and WORD FX popups' choices, and the texts the page shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// The whole range a moved view may show, MIDI notes.
inline constexpr float kRollLowest = 24.0f;
inline constexpr float kRollHighest = 96.0f;
inline constexpr float kMinSpan = 2.0f, kMaxSpan = 256.0f;
inline constexpr float kMinHalf = 4.0f, kMaxHalf = 30.0f;

struct ToolRow {
  std::string_view name;
  std::string_view help;
};
inline constexpr std::size_t kToolCount = 9;
enum PitchTool : std::uint8_t { kSelect, kDraw, kErase, kMute, kSlice, kVolume, kHand, kZoom, kListen };
const std::array<ToolRow, kToolCount>& pitch_tools();

struct WordFxRow {
  std::string_view name;
  std::string_view short_name;
  std::string_view description;
};
inline constexpr std::size_t kWordFxCount = 9;
const std::array<WordFxRow, kWordFxCount>& word_fx_rows();
// A note's label: the names of the mask's effects joined with "+", three of them shortened.
std::string word_fx_label(std::uint16_t mask);

// ---- the view ----

struct PitchView {
  float left = 0.0f, span = 32.0f;
  float centre = 62.0f, half = 14.0f;
  float lo() const { return centre - half; }
  float hi() const { return centre + half; }
};

// The vertical view fitted to the sung pitch of slots first..last (52..72 when none sings).
struct PitchFit {
  float centre = 62.0f, half = 14.0f;
};
PitchFit fitted_pitch(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last);
// The visible slots of the view's beats.
std::pair<std::uint32_t, std::uint32_t> visible_slots(const PitchEditState& pe);
PitchView current_view(const PitchEditState& pe, const PitchFit& fit);
// A centre held within the whole range; a half taller than the range counts as the range.
float clamp_centre(float centre, float half);
// The fitted view becomes the user's (its half height no taller than the range).
void take_over_view(PitchEditState& pe, const PitchFit& fit);

struct WheelInput {
  float dx = 0.0f, dy = 0.0f;  // points
  bool ctrl = false, alt = false, shift = false;
  std::optional<float> pointer_beat;
};
void wheel_view(PitchEditState& pe, const PitchFit& fit, const WheelInput& in);
// FOLLOW: a playhead left of the view or past 90 % of it moves the view to put it at 10 %.
void follow_playhead(PitchEditState& pe, float beat);
void zoom_in_at(PitchEditState& pe, const PitchFit& fit, float beat, float pitch);
void zoom_out(PitchEditState& pe, const PitchFit& fit);
void pan_view(PitchEditState& pe, const PitchFit& fit, const PitchPan& anchor, float dx, float dy, float roll_w,
              float roll_h);

// The song's length in beats for the scroll bar.
float song_beats(const analysis::SharedAnalysis& a, const PitchEditState& pe);
struct BarThumb {
  float start = 0.0f, size = 0.0f;  // along the track
};
BarThumb hbar_thumb(float track, float song, const PitchEditState& pe);
// A press on the track outside the thumb: the view's left edge that brings the thumb there.
float hbar_press_left(float pointer_from_start, float track, float song, const PitchEditState& pe);
float hbar_drag_left(const PitchBarDrag& d, float dx, float track, float song, const PitchEditState& pe);
BarThumb vbar_thumb(float track, const PitchView& v);
float vbar_drag_centre(const PitchBarDrag& d, float dy, float track, const PitchView& v);

// ---- the roll ----

struct RollBox {
  float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
  float w() const { return r - l; }
  float h() const { return b - t; }
};
float x_of_beat(const RollBox& box, const PitchView& v, double beat);
float y_of_pitch(const RollBox& box, const PitchView& v, float pitch);
float beat_at(const RollBox& box, const PitchView& v, float x);
std::uint32_t slot_at(const RollBox& box, const PitchView& v, float x);
float pitch_at(const RollBox& box, const PitchView& v, float y);

// One visible note with what the page draws and hits it by.
struct FrameNote {
  take::TakeNote n;
  float mean_edit = 0.0f;  // 0 when the note has no edit
  bool has_edit = false;
  float gain = 0.0f;  // the start slot's gain; not a number when none
  bool muted = false;
  float move_s = 0.0f;  // timing move, seconds
  std::uint16_t fx = 0;
};
struct RollFrame {
  RollBox box;
  PitchView view;
  float tempo = 120.0f;
  std::vector<FrameNote> notes;
};
// The visible notes with their edits, gains, moves and effects.
std::vector<FrameNote> frame_notes(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last,
                                   std::span<const std::tuple<std::uint32_t, float>> shifts);
StoredRect note_rect(const RollFrame& f, const FrameNote& n);
// Without its timing move.
StoredRect note_home_rect(const RollFrame& f, const FrameNote& n);
std::optional<std::size_t> note_at_point(const RollFrame& f, float x, float y);
std::optional<std::uint32_t> slice_at(const analysis::SharedAnalysis& a, const RollFrame& f, float x);

// ---- the tools: each returns the stored lists it changed ----

void select_click(PitchEditState& pe, const RollFrame& f, float x, float y, bool shift);
// A drag on a note starts moving the selected notes; on empty space a box.
void select_drag_start(EditorState& st, const RollFrame& f, float x, float y, bool shift);
void move_drag_to(EditorState& st, const RollFrame& f, float y);
void box_to(PitchEditState& pe, const RollFrame& f, float x, float y);
// DRAW at a point: slots around it sung the pitch there; unsung slots keep theirs.
void draw_at(EditorState& st, const RollFrame& f, float x, float y, bool snap);
void erase_at(EditorState& st, std::uint32_t slot);
PitchLists mute_click(EditorState& st, const RollFrame& f, float x, float y);
void mute_drag_over(EditorState& st, const RollFrame& f, float x, float y);
PitchLists slice_click(EditorState& st, const RollFrame& f, float x, float y);
void volume_drag_start(EditorState& st, const RollFrame& f, float x, float y);
// The gain a VOLUME drag sets at pointer y, written to its notes.
float volume_drag_to(EditorState& st, float y, bool fine);
PitchLists volume_reset(EditorState& st, const RollFrame& f, float x, float y);
PitchLists all_to_key(EditorState& st, const RollFrame& f, const dsp::NoteMask& scale);
PitchLists clear_pitch_edits(EditorState& st);
PitchLists delete_selected(EditorState& st, const RollFrame& f);
// The mean of a note's present pitch edits, and whether it has any.
std::pair<float, bool> mean_edit(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last);

// ---- TIMING ----

struct GridRow {
  std::string_view name;
  double beats;
};
const std::array<GridRow, 4>& timing_grids();
struct NudgeRow {
  std::string_view label;
  double ms;
};
const std::array<NudgeRow, 4>& timing_nudges();
inline constexpr std::array<std::uint8_t, 3> kTimingStrengths = {50, 75, 100};
enum TimingKind : std::uint8_t { kTighten = 0, kAlign = 2, kResetTiming = 3, kNudge = 10 };
std::string timing_title(std::size_t selected);
// Carries out a TIMING request (kNudge + row for a nudge) and posts its notice.
void timing_request(EditorState& st, std::uint8_t kind, const std::optional<std::vector<double>>& lead);

// ---- WORD FX ----

std::string word_fx_title(std::size_t selected);
// The choice of the popup: an effect row, or none for NO EFFECT.
void apply_word_fx(EditorState& st, std::optional<std::size_t> effect);

// ---- texts ----

std::string pitch_status(const PitchEditState& pe, std::size_t notes, bool edits_on, std::string_view take_word);

}  // namespace kavo::editor
