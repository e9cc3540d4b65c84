/*
 * Computes the output stage's slow-moving gains: a loudness correction, a level-matched dry/wet
 * mix, and the ducking and carving of a bus under a lead. Both bus targets weigh the lead's level
 * on one shared curve. The carve works in dB of cut: a target, a glide toward it, then filter
 * coefficients for the depth. State stays with the caller.
 */
#include "kavo/dsp/output_tools.h"

#include <algorithm>

namespace kavo::dsp {
namespace {

// 0 at -45 dB and below, 1 from -25 dB up; a non-finite level counts as silence.
float lead_weight(float level) noexcept {
  const float db = 20.0f * std::log10(std::max(std::isfinite(level) ? level : 0.0f, 1e-6f));
  return std::clamp((db + 45.0f) / 20.0f, 0.0f, 1.0f);
}

}  // namespace

float auto_loudness_update(float current_db, std::optional<float> target, float short_term, std::size_t n,
                           float fs) noexcept {
  if (!target || !std::isfinite(*target)) return 0.0f;
  // Near silence or on a bad reading the correction holds, so pauses don't wind it up.
  if (!(short_term > -45.0f) || !std::isfinite(short_term)) return current_db;
  // Closes 0.6 of the gap per second: 3 LU short over 480 samples at 48 kHz adds 0.018 dB.
  return std::clamp(current_db + (*target - short_term) * 0.6f * float(n) / fs, -12.0f, 12.0f);
}

StereoPair dry_wet_step(DryMatch& m, StereoPair dry, StereoPair wet, float mix_now, bool bypass,
                        bool loudness_match) noexcept {
  // Must come first: the mix below reads the ratio even when bypass skips its update.
  dry_match_settle(m);
  if (!bypass) {
    const double pd = 0.5 * (double(dry.l) * dry.l + double(dry.r) * dry.r);
    const double pw = 0.5 * (double(wet.l) * wet.l + double(wet.r) * wet.r);
    if (std::isfinite(pd)) m.dry_power += (pd - m.dry_power) * 5e-5;
    if (std::isfinite(pw)) m.wet_power += (pw - m.wet_power) * 5e-5;
    if (m.dry_power > 1e-7) m.ratio = float(std::clamp(std::sqrt(m.wet_power / m.dry_power), 0.1, 8.0));
  }
  // At mix 0 the dry signal takes the full ratio, at mix 1 none.
  const float k = loudness_match ? 1.0f + (1.0f - mix_now) * (m.ratio - 1.0f) : 1.0f;
  return {k * dry.l + (wet.l - k * dry.l) * mix_now, k * dry.r + (wet.r - k * dry.r) * mix_now};
}

void dry_match_settle(DryMatch& m) noexcept {
  if (!m.ratio_due) return;
  m.ratio = float(std::clamp(std::sqrt(m.due_wet / m.due_dry), 0.1, 8.0));
  m.ratio_due = false;
}

CompareState new_compare(float fs) noexcept {
  CompareState c;
  c.power_coeff = 1.0 - std::exp(-1.0 / (0.4 * double(fs)));
  c.gain_coeff = 1.0 - std::exp(-1.0 / (0.25 * double(fs)));
  return c;
}

float bus_duck_target(float duck_db, float lead_level) noexcept {
  if (!(duck_db > 0.01f)) return 1.0f;
  return std::pow(10.0f, -duck_db * lead_weight(lead_level) / 20.0f);
}

float bus_carve_target(float carve, float lead_presence) noexcept {
  if (!(carve > 0.001f)) return 0.0f;
  return -6.0f * carve * lead_weight(2.0f * lead_presence);
}

float bus_carve_move(float current, float target) noexcept {
  // Depths are negative, so a deepening cut moves fast: 0 toward -6 gives -3.6, but -6 toward 0
  // only -5.1.
  return current + (target - current) * (target < current ? 0.6f : 0.15f);
}

// Peaking cut; at 0 dB A is 1 and numerator equals denominator. s1 and s2 stay untouched, so a
// running filter keeps its state.
void design_bus_carve(Biquad& f, float fs, float depth_db) noexcept {
  const float freq = std::min(0.45f * fs, 2800.0f);
  const float w = kTwoPi * freq / fs;
  const float A = std::pow(10.0f, depth_db / 40.0f);
  const float alpha = std::sin(w) / 1.6f;
  const float cs = std::cos(w);
  const float a0 = 1.0f + alpha / A;
  f.b0 = (1.0f + alpha * A) / a0;
  f.b1 = -2.0f * cs / a0;
  f.b2 = (1.0f - alpha * A) / a0;
  f.a1 = -2.0f * cs / a0;
  f.a2 = (1.0f - alpha / A) / a0;
}

}  // namespace kavo::dsp
