// What the strip under a section page shows, without the GUI toolkit: which section the engine
// is asked to capture, the rack meters, the moving FX rows, the before / after scope's trigger
// and points, the EQ view's band levels and region changes, the harmony notes' series and
// texts and the stereo scope's samples.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/builders/plots.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor::vis {

using Ring = std::span<const std::atomic<float>>;

// The stage the engine captures before and after for the shown section; -1 for none.
int capture_code(SectionKind kind) noexcept;
// Asks the engine for the shown section's capture; the request stays until the next call.
void request_capture(EditorState& st) noexcept;

// ---- RACK ACTIVITY ----
inline constexpr std::size_t kRackBars = 6;
// Each meter falls by 0.85 a frame and rises at once to its slot's activity (a value that is
// not finite only lets it fall). A list of the wrong size starts again from six zeros.
void fall_rack_meters(std::vector<float>& meters, std::span<const float> activity);
// How much of the bar a meter fills (0 at -48 dB, 1 at 0 dB) and the fill's alpha.
float rack_fill(float meter) noexcept;
std::uint8_t rack_fill_alpha(float fill) noexcept;

// ---- WHAT'S MOVING ----
// Cycles per second of a synced modulator: a host tempo of 1 or less (or not a number) reads
// as 120, the tempo is held to 30..300 and the division index to 0..15.
float synced_rate(float host_tempo, int division) noexcept;
bool row_moving(float amount) noexcept;
// "50%" for a moving row, "off" otherwise.
std::string moving_value_text(float amount);
// The scrolling wave of a row: 61 points, two cycles over the box.
std::vector<PlotPoint> moving_wave_points(const StoredRect& box, float depth, float rate, float time);

// ---- before / after scope ----
inline constexpr std::size_t kWavePoints = 1024;
struct WaveWindow {
  std::uint64_t start = 0;
  float peak = 0.05f;
};
// The first rising zero crossing of the BEFORE ring in the 1024 positions from 2048 behind the
// write position, and the largest magnitude of both rings over the window (at least 0.05).
WaveWindow wave_window(Ring before, Ring after, std::uint64_t write_pos);
std::vector<PlotPoint> waveform_points(Ring ring, const WaveWindow& w, const StoredRect& graph);

using editor::log_freq_x;

// The text and colour of a region's change: "same" under 0.3 dB.
enum class ChangeTone : std::uint8_t { same, gain, cut };
struct ChangeText {
  std::string text;
  ChangeTone tone = ChangeTone::same;
};
ChangeText region_change_text(float db);

// ---- BEFORE / AFTER EQ ----
inline constexpr std::size_t kEqBands = 96;
inline constexpr std::size_t kEqFft = 2048;
const std::array<float, kEqBands + 1>& eq_band_edges();
float eq_band_centre(std::size_t k) noexcept;
// The capture's rate as the view reads it: at least 8000 Hz.
float eq_view_rate(float sample_rate) noexcept;
// The 192 smoothed levels; a list of the wrong size starts again at -100 dB.
void ensure_eq_levels(std::vector<float>& levels);
// Each level moves a quarter of the way to the new one.
void smooth_eq_levels(std::vector<float>& levels, std::span<const float> before, std::span<const float> after);
// Mean change per region over bands that are above -80 dB before the EQ (0 where none is).
std::array<float, 5> eq_region_changes(std::span<const float> levels);
// The difference bar's alpha, or 0 when no bar is drawn.
std::uint8_t eq_bar_alpha(float before, float after, int view) noexcept;
std::size_t region_of_hz(float hz) noexcept;

// ---- HARMONY NOTES ----
inline constexpr std::size_t kHarmonyVoices = 7;
// "A4 +12c": the nearest note, its octave and the cents off it; "—" for a pitch not above 0.
std::string note_name_text(float pitch);
// History channel of voice 0..6.
std::size_t harmony_channel(std::size_t voice) noexcept;
// The seven voices, one newest-frame value per column and cleaned like the pitch strip.
std::array<std::vector<float>, kHarmonyVoices> harmony_voice_series(analysis::HistoryView h, std::size_t columns);
// One point per column (x = graph left + i); a value that is not drawn is a not-a-number
// point and a jump of more than 5 semitones breaks the line with one.
std::vector<PlotPoint> pitch_line_points(std::span<const float> values, const StoredRect& graph, float low, float high);

// ---- stereo scope ----
struct ScopeSums {
  float peak = 0.02f;
  double lr = 0.0, ll = 0.0, rr = 0.0;
};
// The rings' samples oldest first from `write_pos`, `count` pairs (at most the ring's size).
void scope_pairs(Ring left, Ring right, std::uint64_t write_pos, std::size_t count, std::vector<PlotPoint>& out,
                 ScopeSums& sums);

}  // namespace kavo::editor::vis
