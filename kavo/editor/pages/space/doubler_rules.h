// The DOUBLER page's automatic behaviours: a double's front/back follows the delay the user
// moves, and MIRROR makes doubles 1 & 2 and 3 & 4 mirror images of each other. Both act only
// in frames where the user acts on the editor, so a preset load or host automation sounds the
// same whichever page is shown. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <span>
#include <utility>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/dsp/filters.h"
#include "kavo/editor/pages/space/room_rules.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct EditorState;

// Per double, in this order: pan, detune, gain, behind (0 or 1), front/back, height, delay,
// depth, from the doubles' modulated values.
using DoublerSnapshot = std::array<double, 32>;
DoublerSnapshot read_doubler_snapshot(const EditorState& st);

// Front/back follow for the four doubles: where the delay moved and front/back did not, the
// double is set on the arc of its pan at the delay's distance (kept behind when it was
// behind). Without `user_acting` the values are only remembered.
void follow_doubler_front_back(ctclap::ParamSetter& setter, EditorState& st, bool user_acting);

// Writes double `target`'s placement from double `source` (0..3) in `s`: pan and detune
// opposite; gain, front/back, height, delay and depth copied; then the behind flag.
void mirror_doubler_voice(ctclap::ParamSetter& setter, EditorState& st, const DoublerSnapshot& s, std::size_t source,
                          std::size_t target);

// Whether MIRROR is on ("dbl-mirror"); off when the field cannot be read. Allocates nothing.
bool doubler_mirror_on(const EditorState& st);

// MIRROR once a frame (not in the frame its button was clicked): while it is on and the user
// acts, an edit to one double of an unlocked pair is mirrored on its partner. The snapshot is
// taken afresh every frame.
void mirror_doubler_pairs(ctclap::ParamSetter& setter, EditorState& st, bool user_acting);

// ---- what the page shows ----

// A double's colour from the theme: Accent 1, Accent 2, Highlight, Accent 3.
Colour doubler_voice_colour(std::size_t voice);

// The four doubles as the room view draws them. While MOTION moves them the engine's
// published positions take the place of across, front/back and height (a position that is not
// a number reads as the centre).
std::array<PlacementDot, 4> doubler_dots(const EditorState& st);

// The DETUNE · DELAY field inside its panel: left/right = delay 0..100 ms, up/down = detune
// -100..+100 cents.
struct DetuneDelayField {
  float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
  float ym() const { return (y0 + y1) * 0.5f; }
  float width() const { return x1 - x0; }
  float half_height() const { return (y1 - y0) * 0.5f; }
  ViewPoint point(double delay_ms, double detune_cents) const;
  // The (delay, detune) under the pointer, each kept to its range.
  std::pair<double, double> values_at(ViewPoint pointer) const;
};
DetuneDelayField detune_delay_field(const StoredRect& panel);

// The cut-filter view inside its panel: 20 Hz .. 20 kHz across, +12 .. -48 dB down from `yt`.
struct CutFilterView {
  float x0 = 0.0f, x1 = 0.0f, yt = 0.0f, hc = 136.0f, y1 = 0.0f;
  float width() const { return x1 - x0; }
  float x_of(float hz) const;
  float y_of(float db) const;    // never below the bottom edge
  float freq_at(float x) const;  // clamped to 20 Hz .. 20 kHz
};
CutFilterView cut_filter_view(const StoredRect& panel);

// The doubles' low and high cut as the filter view measures them; slopes read as 0..3.
dsp::CutFilterShape doubler_cut_shape(const EditorState& st);
// The filter's gain in dB at `hz` (never below -100).
float cut_gain_db(const dsp::CutFilterShape& shape, float hz);

// The live spectrum under the filter: for each pair of neighbouring frequencies (73 from
// 20 Hz to 20 kHz) the level before and after the filter, relative to the loudest (at most
// 48 dB below it), as heights in the view. Nothing when the loudest level is at or below
// -90 dB (silence).
inline constexpr std::size_t kSpectrumPoints = 73;
std::array<float, kSpectrumPoints> spectrum_frequencies();
struct SpectrumColumn {
  float x = 0.0f;
  float y_dry = 0.0f;
  float y_kept = 0.0f;
};
std::vector<SpectrumColumn> cut_spectrum(const CutFilterView& v, std::span<const float> levels_db,
                                         const dsp::CutFilterShape& shape);

// The slope buttons: a slope value kept to 0..3, its caption ("12 dB/oct") and the next one.
std::size_t clamped_slope(double value);
std::string slope_caption(std::size_t slope);
inline std::size_t next_slope(std::size_t slope) { return (slope + 1) % 4; }

// The voice table's header cells, left to right.
struct HeaderCell {
  std::string_view caption;
  float width;
};
inline constexpr std::array<HeaderCell, 10> kDoublerHeader{{{"ON/OFF", 48.0f},
                                                            {"", 20.0f},
                                                            {"GAIN", 68.0f},
                                                            {"PAN", 68.0f},
                                                            {"DELAY", 74.0f},
                                                            {"DETUNE", 68.0f},
                                                            {"OCT", 62.0f},
                                                            {"CHAR", 56.0f},
                                                            {"DEPTH", 68.0f},
                                                            {"RATE", 68.0f}}};
// The doubles' delays are time knobs 7 to 10.
inline constexpr std::size_t kFirstDoublerDelayKnob = 7;
// Whether the first double's delay follows note values, as the header's DELAY cell reads it.
bool doubler_delays_synced(const EditorState& st);
// The DELAY cell's click: one undo step, then all four delays to "1/64D" from milliseconds,
// or back to milliseconds.
void switch_doubler_delay_mode(EditorState& st);

// ---- hover lines ----
std::string mirror_help(bool on);
std::string detune_delay_help(std::size_t voice);
std::string voice_switch_help(std::size_t voice, bool on);
std::string voice_lock_help(std::size_t voice, bool locked);
std::string slope_help(std::string_view cut, std::size_t slope);
inline constexpr std::string_view kDelayHeaderHelp =
    "Click to switch all double delays between milliseconds and note values (1/64, 1/32T\u2026). Right-click one box "
    "to switch just that voice.";

}  // namespace kavo::editor
