// REFERENCE MATCH on the EQ page, without the GUI toolkit: the ten-second captures of the
// sidechain (REF (SC)) and of the vocal (MY VOCAL) on the editor's input clock, their band
// levels, the fallbacks that stand in for a missing capture and APPLY MATCH, which moves EQ
// bands 2 to 11 halfway toward the reference's tonal balance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/analysis/profile.h"

namespace kavo::editor {
struct EditorState;
}

namespace kavo::editor::eq {

inline constexpr double kCaptureSeconds = 10.0;
inline constexpr std::uint8_t kCaptureReference = 0;
inline constexpr std::uint8_t kCaptureVocal = 1;

inline constexpr std::string_view kRefHelp =
    "Capture reference: play a song you like into the sidechain for 10 seconds";
inline constexpr std::string_view kVocalHelp = "Capture your vocal for 10 seconds (sing or play the take)";
inline constexpr std::string_view kCaptureStopped = "Capture stopped. Nothing was changed.";
inline constexpr std::string_view kStopHover = "Click to stop and throw this capture away. Nothing is changed.";
inline constexpr std::string_view kVocalCaptured =
    "Vocal captured. Press APPLY MATCH to move the EQ toward the reference.";
inline constexpr std::string_view kReferenceCaptured = "Reference captured. Now capture your vocal, then APPLY MATCH.";
inline constexpr std::string_view kNoVocal = "No vocal was heard. Play or sing your vocal while MY VOCAL counts down.";
inline constexpr std::string_view kNoReference =
    "No reference was heard on the sidechain. Route a song into CT KAVO's sidechain input in your DAW and try "
    "REF (SC) again, or load a reference WAV in MATCH > REFERENCE MATCH (APPLY MATCH uses it too).";
inline constexpr std::string_view kApplyHover =
    "Moves EQ bands 2-11 halfway toward the reference's tonal balance (max \u00b16 dB). UNDO takes it back.";
inline constexpr std::string_view kMatched =
    "Matched: EQ bands moved toward the reference. Fine-tune by ear, or press UNDO to go back.";
inline constexpr std::string_view kMatchLocked =
    "The EQ is locked, so APPLY MATCH changed nothing. Unlock the EQ and press it again.";
inline constexpr std::string_view kClearHover = "Forget both captures (reference and vocal). The EQ is not touched.";

// The MATCH EQ fields of the editor state; all forgotten when the editor closes.
struct MatchCapture {
  double until = 0.0;  // editor input time the running capture ends; 0 when none runs
  std::uint8_t kind = kCaptureReference;
  std::vector<double> sum;
  std::uint32_t frames = 0;
  std::optional<std::vector<float>> reference_levels;
  std::optional<std::vector<float>> vocal_levels;

  bool running(double now) const noexcept { return until > now; }
  bool running_kind(std::uint8_t k, double now) const noexcept { return running(now) && kind == k; }
};

// About a third of an octave of bins around each frequency, never bin 0, held to the
// spectrum; a band whose window holds no bin reads -140 dB.
std::vector<float> band_level_db(std::span<const float> magnitudes, float bin_width, std::span<const float> freqs);

// A profile's 26 third-octave levels read at the given frequencies.
std::vector<float> profile_levels(const analysis::Profile& p, std::span<const float> freqs);

// The current frequencies of bands 2..11.
std::vector<float> match_band_freqs(const EditorState& st);

// The capture button's click: stops its own running capture (logged), starts one when none
// runs, and does nothing while the other capture counts down.
void capture_click(EditorState& st, std::uint8_t kind, double now);
// The button's label: "■ STOP 4" while its capture runs (seconds left, rounded up).
std::string capture_label(const MatchCapture& m, std::uint8_t kind, std::string_view label, double now);

// One drawn frame of the EQ page: adds this frame's levels to a running capture, or finishes
// one whose time is up (stored or refused, with its chat line). `magnitudes` is the spectrum
// of the running kind (none needed when nothing runs).
void capture_frame(EditorState& st, double now, std::span<const float> magnitudes, float sample_rate);
// The spectrum a running capture adds this frame: the vocal's from the page's smoothed
// spectrum, the reference's from the sidechain ring. Empty when nothing runs.
std::vector<float> capture_magnitudes(const EditorState& st, double now);

// The reference and the vocal APPLY MATCH would use: the captures, else the "match-ref"
// profile for the reference.
struct MatchSources {
  std::optional<std::vector<float>> reference;
  std::optional<std::vector<float>> vocal;
  bool ready() const { return reference.has_value() && vocal.has_value(); }
};
MatchSources match_sources(const EditorState& st);
// What is missing, as the hover and the chat say it; empty when both are there.
std::string_view missing_capture_text(bool have_reference, bool have_vocal) noexcept;

// APPLY MATCH: one undo step, then bands 2..11 switched on and moved by half the difference
// of the two tonal balances, held to ±6 dB; stops at the EQ's lock. With both sources
// missing, only the missing line is logged. Returns the number of bands moved.
std::size_t apply_match(EditorState& st, ctclap::ParamSetter& setter);
// CLEAR: both captures forgotten, any capture stopped; nothing written.
void clear_captures(EditorState& st);

}  // namespace kavo::editor::eq
