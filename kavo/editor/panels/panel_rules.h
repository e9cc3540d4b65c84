// The rules of the panels around every page, free of the GUI toolkit: the peak meter's scale,
// segments and holds, the MIC button, the OUTPUT panel's balance, gain-reduction and clipper
// texts, the loudness readouts, AUTO GAIN and LEARN NOISE, and the settings body's texts.
// The drawing files next to this one only place and paint what these return.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/editor/panels/panel_state.h"

namespace kavo::core {
struct CoreShared;
}

namespace kavo::editor {

// ---- what the audio side publishes, read safely ----

// The values the panels show. The audio side writes them without a check, so every read goes
// through `read_panel_levels`, which turns a value that is not finite into silence (0, or
// -70 LUFS for loudness).
struct PanelLevels {
  std::array<float, 2> input{0.0f, 0.0f};             // linear peaks, left and right
  std::array<float, 2> output{0.0f, 0.0f};            // linear peaks, left and right
  float gain_reduction_db = 0.0f;                     // limiter
  float clip_reduction_db = 0.0f;                     // clipper
  std::array<float, 3> lufs{-70.0f, -70.0f, -70.0f};  // momentary, short-term, integrated
  float latency_samples = 0.0f;
  float sample_rate = 0.0f;
  float compare_gain_db = 0.0f;       // same-loudness compare compensation, dB; 0 when none runs
  float auto_loud_db = 0.0f;          // the gain AUTO LOUD adds now
  float center_lean_db = 0.0f;        // the output's lasting lean, positive = to the left
  float center_correction_db = 0.0f;  // AUTO CENTER's correction, positive = from the left
  float peak_hold = 0.0f;             // raised by the audio side, reset by AUTO GAIN
  float level = 0.0f;                 // the current input level, for LEARN NOISE
};

inline constexpr float kSilentLufs = -70.0f;

// A level, reduction or latency as the panels use it: 0 when not finite.
float finite_or_zero(float v);
// A loudness as the panels use it: -70 LUFS when not finite.
float finite_lufs(float v);
// Every value of the record made safe to show.
PanelLevels sanitized(PanelLevels v);
// What the instance publishes now. Fields the engine does not publish yet read as silence.
PanelLevels read_panel_levels(const core::CoreShared* shared);

// ---- peak meter ----

inline constexpr std::array<float, 9> kMeterMarks{0.0f, -3.0f, -6.0f, -12.0f, -18.0f, -24.0f, -36.0f, -48.0f, -60.0f};
inline constexpr int kMeterSegments = 24;
inline constexpr double kPeakHoldSeconds = 1.6;

float meter_db(float level);
// Height fraction of a level on the -60..0 dB scale.
float meter_fraction(float level);
// Fraction of a dB value on the same scale.
float db_fraction(float db);

enum class SegmentLook : std::uint8_t { off, accent1, highlight, accent2 };
SegmentLook segment_look(int index, float fraction);

// Step 4 of the meter: keeps or replaces the hold of channel `ch` (0 left, 1 right).
void update_peak_hold(PeakHold& h, std::size_t ch, float level, double now);
// Both holds to 0, taken now: the readout's click.
void reset_peak_hold(PeakHold& h, double now);
bool has_hold_line(float held);
bool hold_line_red(float held);
// The readout's level in dB from the two holds.
float readout_db(const PeakHold& h);
bool readout_clipping(float db);
// "-inf" or the dB with one decimal, written into `buf` (no allocation).
std::string_view readout_text(float db, std::array<char, 16>& buf);

// ---- INPUT panel ----

// `mic_short_name`: the list's name for ids 1..939, else the generic type's name of the
// source (target false) or target table, cut before the first space, '-' or '/'.
std::string mic_short_name(std::int32_t type, std::int32_t db_id, bool target);

struct MicButton {
  std::string text;
  bool selected = false;
};
MicButton mic_button(bool mic_on, bool page_open, std::int32_t from, std::int32_t from_db, std::int32_t to,
                     std::int32_t to_db);

inline constexpr std::string_view kMicHelp =
    "MIC MODELER: search the mic you recorded with, then the mic you want it to sound like (U87, C12, SM7B...). "
    "Click to open.";
inline constexpr std::string_view kCaptureTargetHelp =
    "Capture target: vocal peaks between -12 and -6 dBFS (set mic preamp / Input gain so peaks land here)";

// ---- OUTPUT panel ----

float balance_of(float left, float right);
float smooth_balance(float previous, float balance);
std::string balance_hover(float smoothed);
// Part of the GR bar filled, 0..1 (full at 12 dB).
float gr_fill(float gr_db);
std::string gr_readout(float gr_db);

struct MonitorMode {
  std::string_view name;
  std::int32_t value;
  std::string_view description;
};
// In the panel's order: row 1 L, STEREO, R; row 2 M, MONO, S.
inline constexpr std::array<MonitorMode, 6> kMonitorButtons{{
    {"L", 2, "left channel only, in both speakers"},
    {"STEREO", 0, "normal stereo output"},
    {"R", 3, "right channel only, in both speakers"},
    {"M", 4, "mid (center) content only"},
    {"MONO", 1, "both channels summed to mono (check mono compatibility)"},
    {"S", 5, "side (stereo difference) only: hear your width/reverb"},
}};
std::string monitor_hover(const MonitorMode& m);

inline constexpr std::string_view kTruePeakHelp =
    "True Peak: limits at 2x oversampling so inter-sample peaks can't clip after export or streaming";
inline constexpr std::string_view kClipSoftHelp =
    "CLIPPER SOFTNESS: 0% = a hard clip right at the ceiling (aggressive, bright); 100% = a round, gentle bend "
    "that starts lower (warmer, smoother).";
bool clip_label_lit(bool clip_on, float reduction_db);
std::string clip_hover(bool clip_on, float reduction_db);

// ---- loudness meter ----

inline constexpr std::string_view kLufsHelp =
    "Loudness: Momentary, Short-term and Integrated LUFS (streaming targets about -14 to -9). Click to reset "
    "Integrated.";
std::string lufs_text(float lufs);

// ---- AUTO GAIN and LEARN NOISE ----

inline constexpr double kAutoGainSeconds = 5.0;
inline constexpr double kLearnNoiseSeconds = 3.0;
inline constexpr std::string_view kAutoGainHelp =
    "Auto input gain: click, then sing your loudest part for 5 seconds. Sets Input so peaks land around -9 "
    "dBFS. Click again to cancel.";
inline constexpr std::string_view kLearnNoiseHelp =
    "Learn Noise: click, stay silent for 3 seconds, and the gate threshold is set just above your room noise. "
    "Click again to cancel.";
inline constexpr std::string_view kAutoGainCancelled = "Auto gain cancelled. Nothing was changed.";
inline constexpr std::string_view kLearnNoiseCancelled = "Learn Noise cancelled. Nothing was changed.";

// What a frame of one of the two buttons led to.
enum class ListenStep : std::uint8_t { idle, started, listening, cancelled, finished };

// One frame of AUTO GAIN. `started` asks the caller to reset the shared peak hold.
ListenStep auto_gain_step(ListenWindows& w, bool clicked, double now);
// One frame of LEARN NOISE; samples `level` while listening.
ListenStep learn_noise_step(ListenWindows& w, bool clicked, double now, float level);

// The outcome of a finished window: the plain value to set (none: change nothing) and the line.
struct ListenResult {
  std::optional<float> value;
  std::string line;
};
ListenResult auto_gain_result(float peak_hold);
ListenResult learn_noise_result(float sum, std::uint64_t count);

// "AUTO GAIN" / "SING... n" and "LEARN NOISE" / "QUIET... n", n the seconds left rounded up.
std::string auto_gain_label(const ListenWindows& w, double now);
std::string learn_noise_label(const ListenWindows& w, double now);

// ---- settings body ----

inline constexpr std::array<std::string_view, 3> kLatencyModeNames{"Studio", "Live", "Ultra-Low"};
inline constexpr std::array<std::string_view, 3> kLatencyDescriptions{
    "~35 ms \u00b7 best quality, all voices (DAW compensates on playback)",
    "~23 ms \u00b7 for tracking, voices down to ~G2",
    "~15 ms \u00b7 live monitoring, voices above ~C#3",
};
inline constexpr std::array<float, 4> kTextScales{0.9f, 1.0f, 1.1f, 1.2f};
inline constexpr std::array<std::string_view, 4> kTextScaleNames{"SMALL", "NORMAL", "LARGE", "X-LARGE"};
inline constexpr std::string_view kSmoothHelp =
    "SMOOTH display: meters and graphs redraw 60 times a second while sound plays. The window always slows down "
    "by itself when nothing is moving.";
inline constexpr std::string_view kEcoHelp =
    "ECO display: meters and graphs redraw 30 times a second, which leaves more CPU for your DAW. The sound is "
    "exactly the same.";
inline constexpr std::string_view kOversampleHelp =
    "2x oversampling on saturation, exciter and distortion: smoother, less harsh highs";
inline constexpr std::string_view kLevelMatchHelp =
    "LEVEL MATCH: BYPASS plays the dry vocal at the same loudness, and A / B, presets, chains and CHAIN MORPH "
    "are compared at the same loudness too, so you judge tone, not volume";

std::string latency_readout(std::int64_t mode, float latency_samples, float sample_rate);
std::string latency_hover(std::size_t mode);
bool text_scale_lit(float scale, float button_scale);
std::string text_size_hover(float button_scale);

}  // namespace kavo::editor
