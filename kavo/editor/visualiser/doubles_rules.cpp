/*
 * Maps the settings of each doubled voice to a dot and a text row. Pan sets the dot's horizontal
 * place, delay its height, detune and drift a sideways wobble, and level its size and opacity. The
 * stage rectangle is computed first, and the dots are placed within it.
 */
#include "kavo/editor/visualiser/doubles_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::editor::vis {
namespace {

// `std::clamp` passes a NaN through, so inputs are replaced by a finite fallback before they are
// clamped.
float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

}  // namespace

std::string_view doubler_message(bool doubler_on, float amount) noexcept {
  if (!doubler_on) return "Doubler is off: turn it on to see what it does to the vocal";
  // The negated test also catches a NaN amount. An empty result means there is nothing to tell the
  // user.
  if (!(amount > 0.5f)) return "DOUBLES is at 0: turn it up (top right) to hear the doubles";
  return {};
}

DoublerStage doubler_stage(const StoredRect& r) noexcept {
  DoublerStage s;
  s.left = r.min_x + 14.0f;
  s.right = r.max_x - 200.0f;
  s.top = r.min_y + 40.0f;
  s.bottom = r.max_y - 10.0f;
  s.centre = (s.left + s.right) * 0.5f;
  s.half_width = (s.right - s.left) * 0.5f - 14.0f;
  s.lead_y = r.max_y - 20.0f;
  return s;
}

float voice_wobble(std::size_t index, const DoubleVoice& v, float time) noexcept {
  const float rate = std::max(finite_or(v.drift_rate, 0.0f), 0.1f);
  // A detune of 25 with a drift depth of 20 gives 0.5 + 0.2 = 0.7, a sway of 4.2 px either way;
  // the cap holds it to 6 px.
  const float swing =
      std::min(std::fabs(finite_or(v.detune, 0.0f)) / 50.0f + finite_or(v.drift_depth, 0.0f) / 100.0f, 1.0f);
  // The index shifts each voice by one radian, so voices with equal rates do not sway in step.
  const float phase = static_cast<float>(index) + rate * finite_or(time, 0.0f) * 2.0f * std::numbers::pi_v<float>;
  return std::sin(phase) * std::max(swing, 0.0f) * 6.0f;
}

PlotPoint voice_dot(const DoublerStage& s, std::size_t index, const DoubleVoice& v, float time) noexcept {
  const float pan = std::clamp(finite_or(v.pan, 0.0f), -100.0f, 100.0f);
  // A delay of 30 ms rises half the way. From 60 ms on the dot stays at its highest point, 14 px
  // below the stage's top.
  const float late = std::clamp(finite_or(v.delay_ms, 0.0f) / 60.0f, 0.0f, 1.0f);
  return {s.centre + s.half_width * pan / 100.0f + voice_wobble(index, v, time),
          s.lead_y - late * (s.bottom - s.top - 24.0f)};
}

float voice_dot_radius(float level_db) noexcept {
  // 0 dB and above give 9 px, -12 dB gives 6.5 px, and about -19 dB or less gives the smallest
  // dot, 5 px.
  return std::min(std::max((finite_or(level_db, -100.0f) + 24.0f) / 24.0f, 0.2f), 1.0f) * 5.0f + 4.0f;
}

std::uint8_t voice_dot_alpha(float level) noexcept {
  // Opacity climbs from 110 at -50 dB to 250 at -10 dB. For a NaN, -1.75 is what the 1e-6 floor
  // would give, so it looks like silence.
  const float n = std::isnan(level) ? -1.75f : (20.0f * std::log10(std::max(level, 1e-6f)) + 50.0f) / 40.0f;
  return static_cast<std::uint8_t>(std::clamp(n, 0.0f, 1.0f) * 140.0f + 110.0f);
}

std::string_view octave_suffix(int octave) noexcept {
  if (octave < -1) return " 15mb";
  if (octave == -1) return " 8vb";
  if (octave == 0) return "";
  if (octave == 1) return " 8va";
  return " 15ma";
}

std::string voice_row_label(std::size_t index, const DoubleVoice& v) {
  if (!v.on) return fmt::format("Voice {}", index + 1);
  return fmt::format("Voice {}{}", index + 1, octave_suffix(v.octave));
}

std::string voice_row_value(const DoubleVoice& v) {
  if (!v.on) return "off";
  // Pan and detune carry their sign, as in "-30 18ms +7c".
  return fmt::format("{:+.0f} {:.0f}ms {:+.0f}c", finite_or(v.pan, 0.0f), finite_or(v.delay_ms, 0.0f),
                     finite_or(v.detune, 0.0f));
}

}  // namespace kavo::editor::vis
