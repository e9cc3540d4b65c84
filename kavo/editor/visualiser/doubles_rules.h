// What the DOUBLE VOICES strip shows, without the GUI toolkit: the message while the doubles
// are silent, the stage the voices stand on, where each voice's dot sits and how big and
// bright it is, and the texts of the voice rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/editor/builders/plots.h"
#include "kavo/editor/rect.h"

namespace kavo::editor::vis {

inline constexpr std::size_t kDoubleVoices = 4;

// One double as its knobs set it: pan -100..100, delay in ms, detune in cents, drift depth in
// %, drift rate in Hz, level in dB, octave shift.
struct DoubleVoice {
  bool on = false;
  float pan = 0.0f;
  float delay_ms = 0.0f;
  float detune = 0.0f;
  float drift_depth = 0.0f;
  float drift_rate = 0.0f;
  float level_db = 0.0f;
  int octave = 0;
};

// Why no voice is drawn: the doubler is off, or its DOUBLES amount is at 0 (0.5 or below).
// Empty when the voices are drawn.
std::string_view doubler_message(bool doubler_on, float amount) noexcept;

// The stage under the knob box and beside the rows of the strip `r`.
struct DoublerStage {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  float centre = 0.0f;      // the lead's x
  float half_width = 0.0f;  // pan 100 reaches this far from the centre
  float lead_y = 0.0f;      // the lead sits near the strip's bottom
};
DoublerStage doubler_stage(const StoredRect& r) noexcept;

// The sideways wobble (points) of voice `index` (0..3) at `time` seconds: a drift rate under
// 0.1 Hz still moves at 0.1 Hz, and the swing grows with detune and drift depth up to 6.
float voice_wobble(std::size_t index, const DoubleVoice& v, float time) noexcept;
// Where the voice's dot sits: left and right by pan, up by delay (60 ms reaches the top).
PlotPoint voice_dot(const DoublerStage& s, std::size_t index, const DoubleVoice& v, float time) noexcept;
// 5 points at -24 dB and below, 9 at 0 dB and above.
float voice_dot_radius(float level_db) noexcept;
// The dots' alpha from the vocal level at the doubler (linear, NaN when unknown): 110 while
// silent (-50 dB and below), 250 from -10 dB.
std::uint8_t voice_dot_alpha(float level) noexcept;

// " 15mb", " 8vb", "", " 8va", " 15ma".
std::string_view octave_suffix(int octave) noexcept;
// "Voice 2 15mb" for a voice that is on, "Voice 3" for one that is off.
std::string voice_row_label(std::size_t index, const DoubleVoice& v);
// "-80 12ms -8c", or "off".
std::string voice_row_value(const DoubleVoice& v);

}  // namespace kavo::editor::vis
