// What the pitch strip shows and what its menus write, without the GUI toolkit: the note and
// cents read-out, the confidence bar, the trail and its traces with the cleaned pitch track and
// the graph's view range (which the harmony notes view reuses), the TEMPO, THROW and VOCAL BUS
// rules and the assistant column's scroll, chips and card sizing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "kavo/core/instance_registry.h"

namespace kavo::editor {

// ---- the read-out ----------------------------------------------------------------------------

// One frame of the pitch trail: fractional MIDI notes as the audio side published them.
struct PitchSample {
  float input = 0.0f;
  float tuned = 0.0f;
  std::uint8_t voiced = 0;
};
inline constexpr std::size_t kPitchTrailLength = 300;

// "A4" for 69, "C-1" for 0; halves round away from zero and a NaN reads as 0.
std::string note_text(float tuned);

// The note, cents line and needle of one frame. The pitches come from the audio thread
// unchecked: a non-finite input or tuned pitch counts as unvoiced.
struct PitchReadout {
  std::string note;        // "--" unless voiced with an input above 0
  std::string cents_line;  // "input +12 cents" or "waiting for voice"
  float cents = 0.0f;      // -50..50
  bool needle = false;
};
PitchReadout pitch_readout(bool voiced, float input, float tuned);
// The needle's x for a meter whose content origin is at cx.
inline float needle_x(float cx, float cents) { return cx + 215.0f + 1.5f * cents; }

// The CONF bar: its width and which colour it takes.
enum class ConfidenceColour : std::uint8_t { accent1, highlight, red };
struct ConfidenceBar {
  float width = 0.0f;
  ConfidenceColour colour = ConfidenceColour::red;
};
// A non-finite confidence counts as 0.
ConfidenceBar confidence_bar(float confidence);

// Appends one frame and keeps the newest 300 (the ring has room to spare, so nothing allocates
// once it has filled).
template <class Trail>
void append_pitch_sample(Trail& trail, PitchSample s) {
  trail.push(s);
  while (trail.size() > kPitchTrailLength) trail.drop_oldest();
}

// ---- the cleaned track and the view ----------------------------------------------------------

// A usable pitch for drawing: finite and inside 20 < v < 110.
bool usable_pitch(float v);

// The track with short octave errors shifted back, short spikes blanked and a 5-sample median
// over the usable values; the same length as `in`. `out` is refilled (no allocation once it
// has the room).
void clean_pitch_track_into(std::span<const float> in, std::vector<float>& out);
std::vector<float> clean_pitch_track(std::span<const float> in);

// The graph's view, kept between frames.
struct PitchViewState {
  bool set = false;
  float shown_centre = 0.0f;
  float shown_half = 0.0f;
  float target_centre = 0.0f;
  float target_half = 0.0f;
  float held = 0.0f;  // seconds a narrower or moved target has waited
};
struct PitchViewRange {
  float centre = 0.0f;
  float half_span = 0.0f;
};
// `scratch` holds the sorted usable values; give the same vector every frame.
PitchViewRange pitch_view_range(PitchViewState& state, std::span<const float> values, float dt, float min_half,
                                float max_half, float margin, std::vector<float>& scratch);
PitchViewRange pitch_view_range(PitchViewState& state, std::span<const float> values, float dt, float min_half,
                                float max_half, float margin);

// Where one trace's values fall in the graph box: each run of two or more points is one
// polyline; `run_ends[k]` is one past the last point of run k.
struct TraceView {
  float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
  std::size_t trail_length = 0;
  float centre = 0.0f;
  float half_span = 1.0f;
};
struct TracePoint {
  float x = 0.0f;
  float y = 0.0f;
};
struct TraceRuns {
  std::vector<TracePoint> points;
  std::vector<std::size_t> run_ends;
  void clear() {
    points.clear();
    run_ends.clear();
  }
};
void pitch_trace_runs(const TraceView& view, std::span<const float> values, TraceRuns& out);

// ---- the key line ----------------------------------------------------------------------------

// "C Minor" from the two parameters; a BACKING instance that follows its lead's key shows the
// lead's key and scale and " · LEAD". A key index above 11 is taken modulo 12.
std::string key_line_text(const ctclap::Param& key, const ctclap::Param& scale, int role, bool follow_key,
                          std::int64_t lead_number, const core::PeerSummary& lead);

// ---- TEMPO -----------------------------------------------------------------------------------

inline constexpr float kTempoMin = 40.0f;
inline constexpr float kTempoMax = 240.0f;
inline constexpr double kTapWindow = 2.5;

float clamp_tempo(float bpm);
float shown_tempo(bool own, float own_bpm, float host_bpm);
std::string tempo_caption(float shown, bool own);
std::string tempo_help(bool own, float own_bpm, float host_bpm);
// One TAP at time t: drops taps 2.5 s old or older, keeps t and, from the third tap on, gives
// the tempo to write.
std::optional<float> tempo_tap(std::vector<double>& taps, double t);
// The value OWN writes into "tmpbpm" before it switches, so switching keeps the tempo heard:
// only while on DAW with "tmpbpm" at its untouched 120 and a host tempo above 1.
std::optional<float> own_switch_tempo(bool own, float own_bpm, float host_bpm);

// ---- THROW -----------------------------------------------------------------------------------

struct ThrowModeRow {
  std::string_view label;
  std::int32_t athrow;
  bool thrmode;
  std::string_view help;
};
extern const std::array<ThrowModeRow, 5> kThrowModeRows;
struct ThrowPhraseRow {
  std::string_view label;
  std::int32_t every;
  std::string_view phrase;
};
extern const std::array<ThrowPhraseRow, 3> kThrowPhraseRows;

inline constexpr float kThrowMenuWidth = 250.0f;
inline constexpr float kThrowMenuHeight = 282.0f;

std::string throw_caption(std::int32_t athrow, bool thrmode);
// The dropdown's hover line; `every_text` is "athrowev"'s own display text.
std::string throw_help(std::int32_t athrow, bool thrmode, std::string_view every_text, float level);
// A mode row is lit when it is the current AUTO kind, or for OFF and HOLD when "thrmode" matches too.
bool throw_row_lit(const ThrowModeRow& row, std::int32_t athrow, bool thrmode);
// The menu's top: under the dropdown, or above it when it would pass the screen bottom − 6.
float throw_menu_top(float rect_top, float rect_bottom, float screen_bottom);

// ---- VOCAL BUS -------------------------------------------------------------------------------

inline constexpr float kBusMenuWidth = 300.0f;
inline constexpr std::size_t kLinkedShown = 8;

// "busrole" as the editor reads it: clamped to 0 OFF, 1 LEAD, 2 BACKING (NaN reads OFF).
int bus_role(double plain);
std::string_view bus_caption(int role, std::int64_t lead_number);
std::string bus_help(int role, std::int64_t own_number, std::int64_t lead_number);
std::string bus_corner_text(std::int64_t own_number);
float bus_menu_height(int role);
std::string_view bus_role_name(std::uint8_t role);

struct LinkedInstance {
  std::uint8_t number = 0;
  std::uint8_t role = 0;
  float level = 0.0f;
};
struct LinkedInstances {
  std::size_t count = 0;  // every live slot
  std::array<LinkedInstance, kLinkedShown> shown{};
  std::size_t shown_count = 0;
};
// The live slots in slot order, read field by field without a lock.
LinkedInstances linked_instances(const core::InstanceRegistry& registry, std::uint64_t now_ms);
// A linked instance this quiet (−50 dB or lower) has its dot faded.
bool linked_silent(float level);

// The step-back meter: the bar's share of the track and the line under it.
float step_back_fill(float db);
std::string step_back_text(float db);

// ---- the assistant column --------------------------------------------------------------------

inline constexpr std::array<std::string_view, 7> kStripChips = {
    "explain this preset", "darker", "airy", "more autotune", "wider", "punchier", "sound like Atlanta trap"};
inline constexpr std::string_view kPromptHint = "What should I change?";
inline constexpr std::string_view kOpenAssistHelp =
    "Open KAVO ASSIST in its own big panel: chat, LISTEN & DIAGNOSE, COACH ME, and the list of what it changed.";

// The kind of a chat line the user typed.
inline constexpr std::uint8_t kUserLine = 1;

float chip_width(std::string_view text);
// How many chips fit from x up to `right`: a chip that does not fit ends the row.
std::size_t chips_that_fit(float x, float right);

// The scroll a changed chat starts at: the top of the last user line, else of the last line
// (line 0 for an empty chat), or the largest scroll when that index has no layout.
float chat_scroll_after_change(std::span<const float> tops, std::span<const std::uint8_t> kinds, float largest);
// Keeps the scroll within 0..largest; a non-finite scroll goes to the top.
float clamp_chat_scroll(float scroll, float largest);

// The hover card's body size: from 13 down by 0.5 while the laid-out height at that size
// exceeds the limit, never below 9.5.
template <class HeightAt>
float card_body_size(HeightAt&& height_at, float limit) {
  float size = 13.0f;
  while (height_at(size) > limit && size > 9.5f) size -= 0.5f;
  return size;
}

}  // namespace kavo::editor
