/*
 * Plain arithmetic behind the stereo view: it draws nothing and stores nothing, so the caller
 * holds the smoothed correlation and passes it back in. Channel sums become a correlation, which
 * is smoothed and then judged twice, for the marker's colour and for the wording. The remaining
 * functions turn sample pairs and band widths into positions, sizes and labels.
 */
#include "kavo/editor/visualiser/stereo_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kavo::editor::vis {

bool stereo_compact(float height) noexcept { return height < kStereoCompactBelow; }

float scope_correlation(const ScopeSums& sums) noexcept {
  const double power = sums.ll * sums.rr;
  // Written as a negated test so that a NaN power also ends here and reads as 1.
  if (!(power > 1e-9)) return 1.0f;
  const double c = sums.lr / std::sqrt(power);
  return std::isfinite(c) ? static_cast<float>(std::clamp(c, -1.0, 1.0)) : 1.0f;
}

float smooth_correlation(float smoothed, float measured) noexcept {
  if (!std::isfinite(measured)) measured = 1.0f;
  if (!std::isfinite(smoothed)) return measured;
  return smoothed + (measured - smoothed) * 0.1f;
}

// The colour turns at 0.3 but the wording at 0.5, so m = 0.4 gets the safe colour beside "Wide:
// slight loss in mono".
MonoRisk mono_marker(float m) noexcept {
  if (m > 0.3f) return MonoRisk::safe;
  return m > 0.0f ? MonoRisk::caution : MonoRisk::loss;
}

std::string_view mono_verdict(float m) noexcept {
  if (m > 0.5f) return "Safe in mono";
  return m > 0.0f ? "Wide: slight loss in mono" : "Will thin out in mono";
}

PlotPoint scope_dot(float l, float r, float cx, float cy, float k) noexcept {
  constexpr float kHalfRoot = 0.7071f;
  // Screen y grows downwards, hence the minus: l = r = 1 with k = 100 lands about 141 above cy.
  return {cx + (l - r) * kHalfRoot * k, cy - (l + r) * kHalfRoot * k};
}

std::array<WidthBand, 3> width_bands(bool imager_on, float x_low, float x_high, float w_low, float w_mid,
                                     float w_high) noexcept {
  if (!imager_on) w_low = w_mid = w_high = 100.0f;
  return {{{"LOW", 20.0f, x_low, w_low}, {"MID", x_low, x_high, w_mid}, {"HIGH", x_high, 20000.0f, w_high}}};
}

float width_half_height(float width, float area_height) noexcept {
  // Width 100 gives f = 0.5, so an 80-point area yields a half height of 20 and a bar 40 tall.
  const float f = std::isfinite(width) ? std::clamp(width / 200.0f, 0.0f, 1.0f) : 0.0f;
  return f * area_height * 0.5f;
}

std::string width_label(const WidthBand& b) { return fmt::format("{} {:.0f}%", b.name, b.width); }

}  // namespace kavo::editor::vis
