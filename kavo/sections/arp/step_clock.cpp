/*
 * Stateless timing and level arithmetic for the arpeggiator: step lengths, swing, bar gating,
 * panning and the dry/wet balance. Out-of-range settings are clamped, and NaN in swing, spread or
 * mix counts as 0.
 */
#include "kavo/sections/arp/step_clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::sections::arp {

float step_beats(std::uint8_t rate) noexcept { return kStepRates[std::clamp<std::size_t>(rate, 4, 15)].beats; }

SwungStep swung_step(double position, float swing) noexcept {
  // NaN swing reads as none.
  const double sigma = double(std::clamp(std::isnan(swing) ? 0.0f : swing, 0.0f, 1.0f)) / 3.0;
  if (!std::isfinite(position)) return {0, 0.0};
  // Steps go in pairs that last 2 together; swing lengthens the first by up to a third. At full
  // swing, position 5.5 lies 1.5 into its pair, past 1.333, so it is step 5 at phase 0.25.
  const double p0 = 2.0 * std::floor(position / 2.0);
  const double f = position - p0;
  const auto first =
      static_cast<std::int64_t>(std::clamp(p0, -9.0e18, 9.0e18));  // a runaway position must not overflow
  if (f < 1.0 + sigma) return {first, f / (1.0 + sigma)};
  return {first + 1, (f - 1.0 - sigma) / std::max(1.0 - sigma, 1e-6)};
}

bool bar_plays(std::uint8_t bars, double beat, bool free_running, bool playing) noexcept {
  if (free_running || !playing || bars == 0 || bars > 3 || !std::isfinite(beat)) return true;
  const double b = std::floor(beat / 4.0);
  const double in4 = b - 4.0 * std::floor(b / 4.0);  // 0..3, also before the song start
  // Beat 13 is in bar 3 of 0..3, which plays for settings 1 and 2 but not 3.
  switch (bars) {
    case 1:
      return std::fmod(in4, 2.0) == 1.0;
    case 2:
      return in4 == 3.0;
    default:
      return std::fmod(in4, 2.0) == 0.0;
  }
}

PanGains voice_pan(int k, int voices, float spread) noexcept {
  constexpr float quarter = std::numbers::pi_v<float> / 4.0f;
  float theta = quarter;
  if (voices >= 2) {
    const float s = std::clamp(std::isnan(spread) ? 0.0f : spread, 0.0f, 1.0f);
    theta = (1.0f + s * (2.0f * float(k) / float(voices - 1) - 1.0f)) * quarter;
  }
  // Equal-power panning scaled so that a centred voice has gain 1 on both sides.
  return {std::cos(theta) * std::numbers::sqrt2_v<float>, std::sin(theta) * std::numbers::sqrt2_v<float>};
}

MixLevels mix_levels(float mix, float dry_fill, float bar_gate) noexcept {
  const float mu = std::clamp(std::isnan(mix) ? 0.0f : mix, 0.0f, 1.0f);
  float dry = std::min(2.0f * (1.0f - mu), 1.0f);
  // Both lines lift dry towards 1, so a closed bar gate leaves the full dry voice and no arpeggio.
  dry += dry_fill * (1.0f - dry);
  dry += (1.0f - bar_gate) * (1.0f - dry);
  return {dry, std::min(2.0f * mu, 1.0f) * bar_gate};
}

}  // namespace kavo::sections::arp
