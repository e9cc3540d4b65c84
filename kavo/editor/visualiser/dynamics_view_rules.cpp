/*
 * Pure calculations behind the dynamics strip: values go in, and positions, curves or finished
 * texts come out, with no drawing. Levels pass through peak_db, so the dot and the graphs share
 * one scale from -60 to 0 dB. For SMOOTH, the published bands are read into plain arrays, which
 * then feed both the summed curve and the summary behind the side list's texts. The one thing
 * remembered between calls is the held curve, and the caller owns it. Values that aren't finite
 * are replaced or shown as a dash, depending on whether a picture or a reading is wanted.
 */
#include "kavo/editor/visualiser/dynamics_view_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

namespace kavo::editor::vis {
namespace {

// Shown where the engine has not measured anything yet: a number there would be made up.
constexpr const char* kUnmeasured = "\u2013";

// Catches infinities as well as NaN, which matters before a clamp, since NaN would pass through
// it.
float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

}  // namespace

DynTab dyn_tab(std::uint8_t compressor_tab) noexcept {
  switch (compressor_tab) {
    case 1:
      return DynTab::multiband;
    case 2:
      return DynTab::rider;
    case 3:
      return DynTab::smooth;
    default:
      return DynTab::compressors;
  }
}

float transfer_out_db(float in_db, float threshold, float ratio) noexcept {
  if (in_db < threshold) return in_db;
  // With a threshold of -20 and a ratio of 4, an input of -10 comes out at -20 + 10 / 4 = -17.5.
  // The lower bound of 1 also rules out a division by zero.
  return threshold + (in_db - threshold) / std::max(finite_or(ratio, 1.0f), 1.0f);
}

float peak_db(float linear) noexcept {
  if (std::isnan(linear)) return -120.0f;
  // The lower bound keeps zero and negative input away from the logarithm and makes -120 dB the
  // lowest result.
  return 20.0f * std::log10(std::max(linear, 1e-6f));
}

std::optional<PlotPoint> live_dot(const StoredRect& box, float in_peak, float threshold, float ratio) noexcept {
  const float in = peak_db(in_peak);
  // The negated comparison also turns NaN away; the second test is there for infinity.
  if (!(in > kTransferFloorDb) || !std::isfinite(in)) return std::nullopt;
  const float side = box.width();
  const float out = transfer_out_db(in, threshold, ratio);
  return PlotPoint{box.min_x + side * (in + 60.0f) / 60.0f,
                   box.max_y - side * std::clamp((out + 60.0f) / 60.0f, 0.0f, 1.0f)};
}

float level_fraction(float linear) noexcept {
  if (std::isnan(linear)) return 0.0f;
  return std::clamp((peak_db(linear) + 60.0f) / 60.0f, 0.0f, 1.0f);
}

std::string reduction_text(float db) {
  if (std::isnan(db)) return kUnmeasured;
  // The sign is dropped, so a reduction stored as -4.2 or 4.2 reads the same.
  const float v = std::fabs(db);
  if (v < 0.05f) return "0.0 dB";
  if (!std::isfinite(v)) return kUnmeasured;
  return fmt::format("-{:.1f} dB", v);
}

std::string multiband_text(float low, float mid, float high) {
  // The dash needs all three to be missing; a single unmeasured band reads as 0 beside the others.
  if (std::isnan(low) && std::isnan(mid) && std::isnan(high)) return kUnmeasured;
  const auto whole = [](float v) {
    const float x = std::isfinite(v) ? v : 0.0f;
    return std::fabs(x) < 0.5f ? 0.0f : x;  // no "-0"
  };
  return fmt::format("{:.0f}/{:.0f}/{:.0f}", whole(low), whole(mid), whole(high));
}

std::string rider_text(float db) {
  if (!std::isfinite(db)) return kUnmeasured;
  // Small values become a plain 0 first, so -0.04 prints as "+0.0" and not "-0.0".
  return fmt::format("{:+.1f} dB", std::fabs(db) < 0.05f ? 0.0f : db);
}

float smooth_q(int mode) noexcept { return mode == 1 ? 4.5f : 2.0f; }

SmoothSplits smooth_splits(float xlo, float xhi) noexcept {
  const auto held = [](float hz) {
    return std::clamp(finite_or(hz, kSmoothLowestHz), kSmoothLowestHz, kSmoothHighestHz);
  };
  const float low = finite_or(xlo, kSmoothLowestHz);
  // The spacing is applied before the range: splits of 400 and 300 give 400 and 500, while a low
  // split of 15000 asks for 18750 and is held at the top limit.
  return {held(low), held(std::max(finite_or(xhi, 0.0f), 1.25f * low))};
}

float smooth_x(float hz, float left, float width) noexcept {
  // Logarithmic, 1000 being 20 kHz over 20 Hz: 200 Hz lies a third of the way across. The lower
  // bound keeps the logarithm finite at 0 Hz.
  return left + width * std::log(std::max(hz, 1e-3f) / 20.0f) / std::log(1000.0f);
}

std::uint8_t smooth_region_alpha(float amount) noexcept {
  // Maps 0 to 200 % onto 8 to 30, so a region at 0 keeps a faint tint; 100 % gives 19.
  return static_cast<std::uint8_t>(std::clamp(finite_or(amount, 0.0f) / 200.0f * 22.0f + 8.0f, 0.0f, 255.0f));
}

void smooth_cut_curve(std::span<const float> hz, std::span<const float> cut, float q, std::size_t columns,
                      std::vector<float>& out) {
  const std::size_t n = std::max<std::size_t>(columns, 2);
  out.assign(n, 0.0f);
  // The regions that cut at all, gathered once so each column costs one power.
  std::array<std::pair<float, float>, kSmoothRegions> active{};
  std::size_t count = 0;
  const std::size_t regions = std::min(hz.size(), cut.size());
  for (std::size_t r = 0; r < regions && count < active.size(); ++r) {
    const float centre = hz[r], c = cut[r];
    if (centre > 0.0f && c > 0.01f && std::isfinite(centre) && std::isfinite(c)) active[count++] = {centre, c};
  }
  if (count == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    // The inverse of smooth_x, so column i lies under the frequency it was worked out for.
    const float f = 20.0f * std::pow(1000.0f, static_cast<float>(i) / static_cast<float>(n - 1));
    float sum = 0.0f;
    for (std::size_t r = 0; r < count; ++r) {
      const auto [centre, c] = active[r];
      // Zero at the centre, where the full cut applies, and symmetrical in octaves. An octave away
      // with q 2, d is 2 * (2 - 0.5) = 3, so a 6 dB cut adds 6 / 10 = 0.6 dB.
      const float d = q * (f / centre - centre / f);
      sum += c / (1.0f + d * d);
    }
    out[i] = sum;
  }
}

void hold_deepest(std::vector<float>& held, std::span<const float> curve) {
  if (held.size() != curve.size()) held.assign(curve.size(), 0.0f);
  for (std::size_t i = 0; i < curve.size(); ++i) {
    // A held 6.0 over a curve at 2.0 becomes 5.9. A value that isn't finite restarts from 0, so it
    // can't stick.
    const float kept = std::isfinite(held[i]) ? held[i] - 0.1f : 0.0f;
    held[i] = std::max(finite_or(curve[i], 0.0f), kept);
  }
}

SmoothSummary smooth_summary(std::span<const float> hz, std::span<const float> cut) noexcept {
  SmoothSummary s;
  bool any = false;
  const std::size_t regions = std::min(hz.size(), cut.size());
  for (std::size_t r = 0; r < regions; ++r) {
    const float c = cut[r];
    if (!std::isfinite(c)) continue;
    if (c > 0.5f) ++s.working;
    // The flag lets the first finite cut in whatever its size; after that the strict comparison
    // keeps the earlier region on ties.
    if (!any || c > s.deepest_cut) {
      s.deepest_cut = c;
      s.deepest_hz = finite_or(hz[r], 0.0f);
      any = true;
    }
  }
  return s;
}

std::string deepest_cut_text(const SmoothSummary& s) {
  return s.deepest_cut > 0.5f ? fmt::format("-{:.1f} dB", s.deepest_cut) : std::string("none");
}

std::string deepest_at_text(const SmoothSummary& s) {
  // The same limit as in deepest_cut_text, so "none" and "-" appear together.
  if (!(s.deepest_cut > 0.5f)) return "-";
  if (s.deepest_hz < 1000.0f) return fmt::format("{:.0f} Hz", s.deepest_hz);
  return fmt::format("{:.1f} kHz", s.deepest_hz / 1000.0f);
}

std::string working_text(const SmoothSummary& s) { return fmt::format("{} of {}", s.working, kSmoothRegions); }

SmoothBands read_smooth_bands(const analysis::SharedAnalysis& a) noexcept {
  SmoothBands b;
  for (std::size_t r = 0; r < kSmoothRegions && r < a.smooth_hz.size() && r < a.smooth_cut.size(); ++r) {
    // Relaxed loads set no order between the values, so a region's frequency and cut may stem from
    // different updates.
    b.hz[r] = finite_or(a.smooth_hz[r].load(std::memory_order_relaxed), 0.0f);
    b.cut[r] = finite_or(a.smooth_cut[r].load(std::memory_order_relaxed), 0.0f);
  }
  return b;
}

}  // namespace kavo::editor::vis
