/*
 * Works out the numbers and texts of the delay strip from plain values, with no state of its own.
 * Echo spacing sets the window, and both feed the echo list. Divisions and taps share one clamped
 * tempo, so they line up on the same time axis.
 */
#include "kavo/editor/visualiser/delay_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/editor/tempo_sync.h"
#include "kavo/params/labels.h"

namespace kavo::editor::vis {

float delay_grid_bpm(float host_tempo) noexcept {
  return std::clamp(static_cast<float>(sync_tempo(host_tempo)), 30.0f, 300.0f);
}

float echo_seconds(bool ms_mode, float echo_ms, int division, float host_tempo) noexcept {
  if (ms_mode) return std::isfinite(echo_ms) ? std::max(echo_ms, 0.0f) / 1000.0f : 0.0f;
  const auto& table = params::delay_division_table;
  const auto d = static_cast<std::size_t>(std::clamp(division, 0, static_cast<int>(table.size()) - 1));
  if (d == 0) return 0.095f;  // "Slap" is a fixed short echo, not a note length
  // A division of one beat at 120 BPM gives 60 / 120 * 1 = 0.5 s.
  return std::min(60.0f / delay_grid_bpm(host_tempo) * table[d].beats, 4.0f);
}

float delay_window(float echo_s) noexcept { return std::clamp(8.0f * echo_s, 1.0f, 6.0f); }

// With feedback 0.5 and room in the window, the levels run 1, 0.5, 0.25, 0.125, 0.0625, 0.03125;
// the next falls under 0.03 and ends the list. Six are drawn and four count as heard. A NaN
// feedback fails the negated comparison and leaves a single echo.
EchoList echo_list(float echo_s, float window_s, float feedback, bool ping_pong) noexcept {
  EchoList out;
  // An echo time of 0 would put every echo on the note: one is enough to show.
  const bool single = !(feedback >= 0.01f) || !(echo_s > 0.0f);
  const float f = std::max(std::isfinite(feedback) ? feedback : 0.0f, 1e-4f);
  float level = 1.0f;
  // The bound matches the array size: at feedback 1 the level never falls, and a very short echo
  // time would fit more echoes in the window than the array holds.
  for (std::size_t n = 1; n <= kMostEchoes; ++n) {
    const float t = static_cast<float>(n) * echo_s;
    if (t > window_s || level < 0.03f) break;
    out.echoes[out.count++] = Echo{t, level, ping_pong && n % 2 == 1};
    if (level > 0.1f) ++out.heard;
    if (single) break;
    level *= f;
  }
  return out;
}

std::uint8_t echo_alpha(float level) noexcept {
  return static_cast<std::uint8_t>(std::min(level * 170.0f + 80.0f, 255.0f));
}

float tap_seconds(float sixteenths, float host_tempo) noexcept {
  // A sixteenth is a quarter of a beat, so 4 sixteenths at 120 BPM are 0.5 s.
  return (std::isfinite(sixteenths) ? sixteenths : 0.0f) * 0.25f * 60.0f / delay_grid_bpm(host_tempo);
}

float tap_half_share(float level_percent) noexcept {
  const float p = std::isfinite(level_percent) ? level_percent : 0.0f;
  // The floor keeps the logarithm finite at 0 %. A level of 50 % is about -6 dB and gives a share
  // of about 0.8.
  const float db = 20.0f * std::log10(std::max(p / 100.0f, 1e-6f));
  return std::clamp((db + 30.0f) / 30.0f, 0.05f, 1.0f);
}

std::string echo_every_text(std::string_view label, float echo_s) {
  return fmt::format("{} \u00b7 {:.0f} ms", label, echo_s * 1000.0f);
}

std::string ducking_now_text(float ducking_db) {
  const float v = std::isfinite(ducking_db) ? std::fabs(ducking_db) : 0.0f;
  // Small values return early so that rounding cannot print "-0.0 dB".
  if (v < 0.05f) return "0.0 dB";
  return fmt::format("-{:.1f} dB", v);
}

}  // namespace kavo::editor::vis
