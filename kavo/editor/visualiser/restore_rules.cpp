/*
 * Plain functions that keep no state: restore_mode folds three switches into one mode, and that
 * mode picks the status, the advice and whether the meter gets a target. A gain becomes a target
 * in dB, the target moves the meter one step, and the meter becomes a bar share and a text; the
 * caller keeps the meter between frames. The cleanup half turns single readings into heights and
 * shades, and a walk over the history into counts and row texts.
 */
#include "kavo/editor/visualiser/restore_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/dsp/history_channels.h"

namespace kavo::editor::vis {

RestoreMode restore_mode(bool noise, bool room, bool tracking) noexcept {
  // Tested before tracking, so TRACKING with both removers off reads off, not paused.
  if (!noise && !room) return RestoreMode::off;
  return tracking ? RestoreMode::paused : RestoreMode::on;
}

std::string restore_status(RestoreMode mode, float latency_ms, bool fast) {
  switch (mode) {
    case RestoreMode::off:
      return "off \u00b7 no latency";
    case RestoreMode::paused:
      return "paused in TRACKING \u00b7 0 ms";
    case RestoreMode::on:
      break;
  }
  // Before the engine's first block with a remover on, the sizes at 48 kHz (1023 and 511
  // samples) stand in.
  const float ms = latency_ms > 0.0f && std::isfinite(latency_ms) ? latency_ms : fast ? 10.7f : 21.3f;
  return fmt::format("on \u00b7 +{:.1f} ms latency", ms);
}

std::string_view restore_advice(RestoreMode mode) noexcept {
  switch (mode) {
    case RestoreMode::off:
      return "Noisy or roomy recording? Turn on a remover. It only adds latency while it's on.";
    case RestoreMode::paused:
      return "Restore pauses while TRACKING so you hear yourself with no delay. It comes back for mixing.";
    case RestoreMode::on:
      break;
  }
  return "Check HEAR REMOVED: you should hear noise or room only, never words.";
}

float restore_target_db(RestoreMode mode, float gain) noexcept {
  if (mode != RestoreMode::on || !(gain > 0.0f)) return 0.0f;
  // The floor of 1e-4 limits the target to -80 dB, and the outer min turns a gain above 1 into 0
  // dB. A gain of 0.5 gives about -6 dB.
  return std::min(20.0f * std::log10(std::max(gain, 1e-4f)), 0.0f);
}

float restore_meter_step(float meter, float target) noexcept {
  // The meter feeds its own next step, so a NaN left in it would stay there for good.
  if (!std::isfinite(meter)) meter = 0.0f;
  if (!std::isfinite(target)) target = 0.0f;
  // From -10 with a target of 0 the meter goes to -9.2, then about -8.46; a target of -12 is taken
  // at once.
  return target < meter ? target : meter + (target - meter) * 0.08f;
}

float restore_meter_fill(float meter) noexcept { return std::clamp(meter / -30.0f, 0.0f, 1.0f); }

std::string removing_text(float meter) {
  // The negated test also sends NaN here.
  if (!(std::fabs(meter) >= 0.05f)) return "removing 0.0 dB";
  return fmt::format("removing -{:.1f} dB", std::fabs(meter));
}

bool mode_click_changes(bool fast_now, bool fast_button) noexcept { return fast_now != fast_button; }

float cleanup_level_y(float level, float top, float bottom) noexcept {
  const float db = 20.0f * std::log10(std::max(level, 1e-6f));
  // A NaN or infinite level lands on the bottom edge.
  const float f = std::isfinite(db) ? std::clamp((db + 66.0f) / 66.0f, 0.0f, 1.0f) : 0.0f;
  return bottom - f * (bottom - top);
}

float breath_marker_height(float db) noexcept {
  if (!(db > 1.0f)) return 0.0f;
  // 6 dB gives 9 points; 1.1 dB would give 1.65 and is raised to 1.8.
  return std::min(std::max(db / 12.0f, 0.1f), 1.0f) * 18.0f;
}

std::uint8_t gate_shade_alpha(float gain) noexcept {
  if (!(gain < 0.9f)) return 0;
  // Half open gives 30 and fully closed 60, so the shade stays translucent.
  return static_cast<std::uint8_t>(std::clamp((1.0f - gain) * 60.0f, 0.0f, 255.0f));
}

CleanupCounts cleanup_counts(analysis::HistoryView h) {
  namespace hist = dsp::hist;
  CleanupCounts c;
  const std::uint64_t written =
      h.frames_written != nullptr ? h.frames_written->load(std::memory_order_relaxed) : std::uint64_t{0};
  bool breath_before = false, click_before = false;
  // The decrement sits in the condition, so the body sees count - 1 down to 0, and an empty
  // history runs no pass.
  for (std::uint64_t age = std::min<std::uint64_t>(written, analysis::kHistoryFrames); age-- > 0;) {
    const float gate = analysis::history_view_value(h, hist::kGateGain, age);
    const float breath = analysis::history_view_value(h, hist::kBreathCut, age);
    const float click = analysis::history_view_value(h, hist::kClickRemoved, age);
    ++c.frames;
    if (!(gate >= 0.5f)) ++c.gate_closed;
    // A NaN reading compares false, so it ends a running event and the next high frame counts as a
    // new one.
    const bool breath_now = breath > 1.5f, click_now = click > 0.01f;
    if (breath_now && !breath_before) ++c.breaths;
    if (click_now && !click_before) ++c.clicks;
    breath_before = breath_now;
    click_before = click_now;
  }
  return c;
}

std::array<std::string, 5> cleanup_row_values(const CleanupCounts& c, float leveler_db, float low_cut_hz) {
  // Dividing by at least 1 makes an empty history read 0%.
  const double share = static_cast<double>(c.gate_closed) / static_cast<double>(std::max<std::size_t>(c.frames, 1));
  // A missing reading, and a -0.0, read "+0.0 dB".
  const float lev = std::isfinite(leveler_db) && leveler_db != 0.0f ? leveler_db : 0.0f;
  return {fmt::format("{:.0f}%", share * 100.0), fmt::format("{}", c.breaths), fmt::format("{}", c.clicks),
          fmt::format("{:+.1f} dB", lev), fmt::format("{:.0f} Hz", low_cut_hz)};
}

}  // namespace kavo::editor::vis
