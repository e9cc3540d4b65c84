// The DYNAMICS page's rules, texts and bar extents, free of the GUI toolkit: the groups whose
// edit switches their section on, the compressor types, the readouts of the gain-reduction
// boxes, the de-esser and SMOOTH views, the rider display and the multiband bars. Meter values
// come from the audio side; a value that is not a number reads as 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct EditorState;

// ---- sections switched on by an edit ----

struct WatchedGroup {
  std::string_view name;  // also the name the notice uses
  std::span<const ParamRef> params;
  ParamRef switch_id;
  std::int32_t on_choice;  // the choice written to switch on ("rdmode"); 1 for the switches
};
const std::array<WatchedGroup, kWatchedGroups>& watched_groups();

inline constexpr std::string_view kSwitchedOnNotice = "{} was off: switched it on so you hear the change.";

// Reads every watched parameter's normalised value.
void read_watched(const EditorState& st, WatchLists& out);

// Bit g set when group g counts as edited on a frame that may switch sections on: the pointer
// is in use, the page was drawn on the frame before and a full snapshot exists. A list differs
// in length or in any element; a NaN on either side counts as a difference. Allocates nothing.
std::uint8_t watched_switch_ons(const WatchLists& snapshot, const WatchLists& current, bool pointer_in_use,
                                bool consecutive);

// The page's per-frame duty: switches on each edited group whose switch reads off (one gesture,
// no undo step, one notice in the assistant log each), then keeps the new snapshot and frame.
// Values UNDO or REDO put back are no edit.
void watch_dynamics_switches(EditorState& st, ctclap::ParamSetter& setter, bool pointer_in_use);

// ---- compressors ----

struct CompressorType {
  std::string_view name;
  std::string_view description;
};
inline constexpr std::size_t kCompressorTypes = 10;
const std::array<CompressorType, kCompressorTypes>& compressor_types();
// A type value clamped to the table.
std::size_t compressor_type_index(double value);
// "{} into {} =\n{}, then\n{}" of COMP 1's and COMP 2's types.
std::string compressor_character(double comp1_type, double comp2_type);

// The gain-reduction box: "-{:.1f}" from 0.05 dB of reduction, else "0.0"; the bar's filled
// fraction over 20 dB. A negative value (gain added) shows as none.
std::string gr_meter_text(float db);
float gr_meter_fill(float db);

// ---- de-esser and SMOOTH views ----

// How far a band's bar hangs down in a view `height` points tall (12 dB fills it, at least 1).
float cut_bar_length(float cut_db, float height);
// A band stands out (and is drawn lit) above half a decibel of cut.
Slot cut_bar_colour(float cut_db);
// The band with the strictly greatest positive cut, the first of equal maxima; none without a
// positive cut.
std::optional<std::size_t> most_cut_band(std::span<const float> cuts);

inline constexpr std::string_view kWhereItCutsIdle =
    "SMART de-esser: each bar is one band; it hangs down while that band is being cut";
// The WHERE IT CUTS hover line.
std::string deesser_view_hover(std::span<const float> freqs, std::span<const float> cuts);
// "{:.1f}k" of the frequency in kHz; empty for a frequency not yet measured (0, negative or
// not a number), so nothing made up is shown before any sound.
std::string khz_label(float hz);

// SMOOTH's region labels: regions 0, 3, ..., 18 and the last one.
bool smooth_region_labelled(std::size_t region);
// "{:.1f}k" from 1000 Hz, else "{:.0f}"; empty, as `khz_label`, before a measured frequency.
std::string smooth_region_label(float hz);
// The status of WHERE IT SMOOTHS and whether it is lit.
struct SmoothStatus {
  std::string text;
  bool lit = false;
};
SmoothStatus smooth_status(std::span<const float> freqs, std::span<const float> cuts);

// ---- vocal rider ----

inline constexpr std::size_t kRiderModes = 6;
std::int32_t rider_mode_index(double value);
// Off (0) and Read (2) write nothing to the automation lane.
bool rider_mode_writes(double value);
// "{:+.1f} dB".
std::string rider_gain_text(float db);
// The dot's place as a fraction of the half track, -1 (left end) .. 1.
float rider_dot_fraction(float db);

// The rides written this frame: a set of "rdgain" to the rider's gain while writing is on and
// the mode writes. Called only while the VOCAL RIDER tab is drawn.
void write_rider_gain(EditorState& st, ctclap::ParamSetter& setter, float rider_gain_db);
// The WRITE TO DAW AUTOMATION click: starts (begins the gesture on "rdgain") or stops it.
void toggle_rider_writing(EditorState& st, ctclap::ParamSetter& setter);

inline constexpr std::string_view kSidechainConnected =
    "Sidechain connected: the rider keeps the vocal at Target dB relative to the beat.";
inline constexpr std::string_view kNoSidechain =
    "No sidechain: the rider holds the vocal near a steady level. Route your beat into the plugin's sidechain "
    "input to ride against the beat.";

// ---- multiband ----

struct MultibandBand {
  std::string_view name;
  std::array<ParamRef, 3> params;  // threshold, ratio, gain
  Slot colour;
};
const std::array<MultibandBand, 3>& multiband_bands();

inline constexpr float kGainBarHalf = 95.0f;
// A band's gain-change bar: the fill from `from` to `to` (points from the track's middle; cuts
// to the left, lifts to the right), its colour, and the text beside it with its colour.
struct GainBar {
  float from = 0.0f;
  float to = 0.0f;
  Slot fill = Slot::accent1;
  std::string text;
  Slot text_colour = Slot::text_dim;
};
GainBar gain_bar(float db, Slot band_colour);

}  // namespace kavo::editor
