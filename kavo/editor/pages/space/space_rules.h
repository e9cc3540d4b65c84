// The rules behind the DELAY and REVERB pages: tap snapping, tap tempo, the THROW button's
// writes, the ducking sources with their sidechain check, the FREEZE block and the extra reverb
// layers, and the value a parameter had in the last applied preset. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct EditorState;

// ---- the tap grid ----

// A snapping choice of the tap grid: its name and its step in sixteenths (0: FREE).
struct TapGrid {
  std::string_view name;
  float step;
};
inline constexpr std::size_t kTapGridCount = 7;
extern const std::array<TapGrid, kTapGridCount> kTapGrids;
// The choice at `index`, the last one (FREE) past the list.
const TapGrid& tap_grid(std::size_t index);

// The tap time, in sixteenths, at `fraction` of the grid's width (0 = left edge, 1 = 32
// sixteenths): at least a quarter sixteenth, snapped to the grid's step and then never below
// the smaller of the step and half a sixteenth. A NaN fraction reads as the left edge.
float snapped_tap_time(float fraction, std::size_t grid);

inline constexpr int kTapCount = 6;
// The tap colours, fixed whatever the theme.
extern const std::array<Colour, kTapCount> kTapColours;
// The tap's parameter identifier: `base` with "_1".."_6" for tap 1..6.
std::string tap_param_id(std::string_view base, int tap);

// The status line over tap `tap`'s handle at `sixteenths`.
std::string tap_handle_help(int tap, float sixteenths);

// ---- TAP tempo ----

// One TAP click at `now` seconds: forgets clicks 2.5 s old or older, keeps this one and, when
// earlier clicks are left, gives the echo time in ms (the mean interval since the first kept
// click, within 1..2000).
std::optional<double> tap_tempo_click(std::vector<double>& times, double now);

// ---- THROW ----

// What the THROW button writes in a frame: "throw" only on the button's own press and release
// (never to follow the parameter, so automation of "throw" stands), and "thrmode" on a press
// that finds HOLD off.
struct ThrowWrites {
  std::optional<bool> throw_on;
  bool hold_mode_on = false;
};
ThrowWrites throw_button_writes(bool was_held, bool held, bool hold_mode_on);

// ---- ducking sources ----

struct DuckSources {
  bool vocal = false;
  bool beat = false;
};
DuckSources ducking_sources(bool off, bool sidechain, bool both);

inline constexpr std::string_view kSidechainHint =
    " In your DAW: send the beat's track to CT KAVO's sidechain input in your DAW (each DAW has a sidechain or "
    "side-chain input setting for the plug-in).";
inline constexpr std::string_view kNoBeatSentence =
    " No beat is reaching CT KAVO's sidechain right now, so BEAT has nothing to follow.";
inline constexpr std::string_view kDuckingRaised =
    "Ducking set to 50% so you can hear it (turn the DUCKING knob to taste).";

// Writes the wanted sources into "duckoff", "ducksc" and "duckboth" (one gesture each) and,
// when a source is on and `amount` is below 1 %, raises it to 50 % and says so in the chat.
void set_ducking_sources(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& amount, bool vocal, bool beat);

// Notes the time of the newest audible sidechain sample (magnitude above 1e-4; a NaN counts as
// silence) and tells whether one was heard in the last two seconds. Not connected: not alive.
bool sidechain_alive(EditorState& st, double now);

// The hover lines of the VOCAL and BEAT switches; `amount` is the ducking amount in %.
std::string vocal_duck_help(bool on, double amount);
std::string beat_duck_help(bool on, double amount, bool sidechain_alive);

// ---- REVERB ----

// One extra reverb layer as the page shows it.
struct ReverbLayer {
  std::string_view title;
  ParamRef on;
  ParamRef type;
  std::array<ParamRef, 10> knobs;
  Colour colour;
};
// Layer B (0) or C (any other index).
const ReverbLayer& reverb_layer(std::size_t index);
extern const std::array<std::string_view, 10> kReverbLayerLabels;

// A press on FREEZE, VOCAL or BEAT of the freeze block: one undo step, the switch flipped, and
// a FREEZE switched on also turns on "s_on" and "rev_on" when they are off.
void press_freeze_switch(ctclap::ParamSetter& setter, EditorState& st, ParamRef id);

// ---- the room of the DOUBLER and HARMONY voices ----

// What the room view reports for one voice in one frame; the position is -1..1 on each axis.
struct RoomAction {
  int voice = 0;
  float x = 0.0f;      // across
  float y = 0.0f;      // front / back
  float z = 0.0f;      // height
  float wheel = 0.0f;  // dB, 0 = none
  bool drag_started = false;
  bool dragged = false;
  bool drag_stopped = false;
  bool clicked = false;
  bool double_clicked = false;
  bool toggle = false;  // a secondary click
};

// The parameters of the voice an action is for.
struct RoomVoice {
  ctclap::Param* on = nullptr;
  ctclap::Param* across = nullptr;
  ctclap::Param* level = nullptr;  // dB
  ctclap::Param* behind = nullptr;
  ctclap::Param* front_back = nullptr;
  ctclap::Param* height = nullptr;
};

// Turns a room action into writes with one undo step: a toggle flips the voice; a double-click
// puts it back where the last preset had it; otherwise a click wakes an off voice, the wheel
// steps the level and a drag moves it (a voice behind comes to the front on the drag's start).
void apply_room_action(ctclap::ParamSetter& setter, EditorState& st, const RoomAction& a, const RoomVoice& v);

// The choice index a picker shows: negative or NaN reads as 0, beyond the list as its last.
std::size_t clamped_choice(double value, std::size_t count);
// The length of one trip round the motion path, in beats, for a MOTION SPEED choice.
double motion_rate_beats(std::size_t index);
// The ROOM picker's width in a row `row_width` wide: the room-size knob takes the rest when
// there is a room, and with none the picker stays at most 130 wide.
float room_picker_width(float row_width, std::size_t room);

// ---- preset values ----

// The plain value `p` had in the last applied preset ("preset-base"), snapped to its step;
// its default when the list holds none, cannot be read, or `p` is not an editor parameter.
double preset_value(const EditorState& st, const ctclap::Param& p);

}  // namespace kavo::editor
