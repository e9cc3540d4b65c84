/*
 * Turns the audio side's published readings into plot positions and texts, without drawing.
 * read_cleanup takes one reading per call with relaxed loads and puts 0 in place of values that
 * are not finite. push_cleanup_trail bounds the trail, cleanup_x spreads it over a fixed number of
 * slots, and the y functions clamp their input to the scale they plot on.
 */
#include "kavo/editor/pages/cleanup/cleanup_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/dsp/history_channels.h"

namespace kavo::editor {

namespace {

// The audio side's readings are taken as they come; one that is not a number must not
// become a coordinate or a "nan dB".
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

CleanupReading read_cleanup(const EditorState& st) {
  CleanupReading r;
  if (!st.shared) return r;
  const auto& d = st.shared->published.display;
  r.level_db = finite_or_zero(d.gate_level.load(std::memory_order_relaxed));
  r.breath_db = std::fabs(finite_or_zero(d.breath_gr.load(std::memory_order_relaxed)));
  if (const analysis::SharedAnalysis* sa = st.shared->analysis.get()) {
    // The newest history frame; before the first one the gate reads open and the leveler flat.
    const float gain = analysis::history_value(*sa, dsp::hist::kGateGain, 0);
    // NaN counts as open only while no frame has been written; later a NaN gate gain becomes 0,
    // the lowest plotted position.
    r.openness =
        std::isnan(gain) && sa->frames_written.load(std::memory_order_relaxed) == 0 ? 1.0f : finite_or_zero(gain);
    r.gain_db = finite_or_zero(analysis::history_value(*sa, dsp::hist::kLevelerGain, 0));
  }
  return r;
}

void push_cleanup_trail(Ring<CleanupPoint>& trail, const CleanupPoint& p) {
  trail.push(p);
  while (trail.size() > kCleanupTrailKept) trail.drop_oldest();
}

float cleanup_x(const StoredRect& p, std::size_t n, std::size_t i) {
  const float slots = static_cast<float>(kCleanupTrailKept);
  // The trail is right-aligned: a lone point (n = 1, i = 0) sits at slot 239 of 240, and older
  // points move left as n grows.
  return p.min_x + (slots - static_cast<float>(n) + static_cast<float>(i)) * p.width() / slots;
}

float cleanup_level_y(const StoredRect& p, float level_db) {
  // -80 dB lies on the bottom edge and 0 dB on the top, so -40 dB is halfway up.
  return p.max_y - std::clamp((level_db + 80.0f) / 80.0f, 0.0f, 1.0f) * p.height();
}

float cleanup_gate_y(const StoredRect& p, float openness) {
  return p.min_y + 4.0f + (1.0f - std::clamp(openness, 0.0f, 1.0f)) * 28.0f;
}

float cleanup_leveler_y(const StoredRect& p, float gain_db) {
  const float m = (p.min_y + p.max_y) * 0.5f;
  return m - std::clamp(gain_db / 12.0f, -1.0f, 1.0f) * 0.4f * p.height();
}

std::optional<ThresholdBand> cleanup_threshold(const StoredRect& p, float gate_db) {
  // Written negated so that NaN gives no band as well.
  if (!(gate_db > -79.9f)) return std::nullopt;
  return ThresholdBand{cleanup_level_y(p, gate_db), cleanup_level_y(p, gate_db - 4.0f),
                       fmt::format("{} dB", std::lround(gate_db))};
}

std::string cleanup_status(float leveler_db, float breath_db) {
  return fmt::format("leveler {:+.1f} dB \u00b7 breath -{:.1f} dB", finite_or_zero(leveler_db),
                     std::fabs(finite_or_zero(breath_db)));
}

}  // namespace kavo::editor
