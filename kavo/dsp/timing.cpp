/*
 * Turns normalised control values into tempo-synced note lengths and moves voices around the
 * listener in time with the song. Table lookups go through nearest_step_index; division_at uses it
 * on the current table, while division_name_at searches the older table and then crosses over by
 * name. voice_motion_position turns a song position into a phase along a path and offsets a base
 * position by it. No state is kept between calls, so results depend on the arguments and the
 * constant tables alone.
 */
#include "kavo/dsp/timing.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/filters.h"

namespace kavo::dsp {

// Within each note value: triplet, straight, dotted.
const std::array<NoteDivision, kNoteDivisionCount> kNoteDivisions = {{
    {"1/64T", 1.0f / 24.0f, 0.0f / 18.0f},
    {"1/64", 0.0625f, 1.0f / 18.0f},
    {"1/64D", 0.09375f, 2.0f / 18.0f},
    {"1/32T", 1.0f / 12.0f, 3.0f / 18.0f},
    {"1/32", 0.125f, 4.0f / 18.0f},
    {"1/32D", 0.1875f, 5.0f / 18.0f},
    {"1/16T", 1.0f / 6.0f, 6.0f / 18.0f},
    {"1/16", 0.25f, 7.0f / 18.0f},
    {"1/16D", 0.375f, 8.0f / 18.0f},
    {"1/8T", 1.0f / 3.0f, 9.0f / 18.0f},
    {"1/8", 0.5f, 10.0f / 18.0f},
    {"1/8D", 0.75f, 11.0f / 18.0f},
    {"1/4T", 2.0f / 3.0f, 12.0f / 18.0f},
    {"1/4", 1.0f, 13.0f / 18.0f},
    {"1/4D", 1.5f, 14.0f / 18.0f},
    {"1/2T", 4.0f / 3.0f, 15.0f / 18.0f},
    {"1/2", 2.0f, 16.0f / 18.0f},
    {"1/2D", 3.0f, 17.0f / 18.0f},
    {"1 Bar", 4.0f, 1.0f},
}};

// The same position can mean another length than in the current table: 2/18 is 1/16 here but 1/64D
// there, so a stored value has to go through division_name_at. The spacing is uneven too, with
// 1/4D at 14.5/18.
const std::array<NoteDivision, 14> kOldNoteDivisions = {{
    {"1/32", 0.125f, 0.0f},
    {"1/16T", 1.0f / 6.0f, 1.0f / 18.0f},
    {"1/16", 0.25f, 2.0f / 18.0f},
    {"1/16D", 0.375f, 4.0f / 18.0f},
    {"1/8T", 1.0f / 3.0f, 6.0f / 18.0f},
    {"1/8", 0.5f, 8.0f / 18.0f},
    {"1/8D", 0.75f, 10.0f / 18.0f},
    {"1/4T", 2.0f / 3.0f, 12.0f / 18.0f},
    {"1/4", 1.0f, 14.0f / 18.0f},
    {"1/4D", 1.5f, 14.5f / 18.0f},
    {"1/2T", 4.0f / 3.0f, 15.0f / 18.0f},
    {"1/2", 2.0f, 16.0f / 18.0f},
    {"1/2D", 3.0f, 17.0f / 18.0f},
    {"1 Bar", 4.0f, 1.0f},
}};

// Indexed by VoiceMotion, so the order must follow the enum.
const std::array<std::string_view, kVoiceMotionCount> kVoiceMotionLabels = {
    "Still", "Orbit", "Orbit Back", "Sweep L-R", "Front-Back", "Rise & Fall", "Figure 8", "Spiral", "Drift",
};

// Shares its index with kMotionRateBeats. The 1/4 entry comes last, out of length order, so a
// higher index does not mean a longer cycle.
const std::array<std::string_view, kMotionRateCount> kMotionRateLabels = {
    "1/2 Bar", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars", "1/4",
};
const std::array<float, kMotionRateCount> kMotionRateBeats = {2, 4, 8, 16, 32, 64, 1};

namespace {
float clamp01(float v) noexcept {
  if (!(v >= 0.0f)) return 0.0f;  // NaN reads as 0
  return v > 1.0f ? 1.0f : v;
}
float clamp_unit(float v) noexcept { return std::clamp(v, -1.0f, 1.0f); }
}  // namespace

StepChoice nearest_step_index(std::span<const NoteDivision> table, float v) noexcept {
  const float c = clamp01(v);
  std::size_t best = 0;
  for (std::size_t i = 1; i < table.size(); ++i)
    if (std::fabs(table[best].position - c) > std::fabs(table[i].position - c)) best = i;
  return {best, c};
}

DivisionChoice division_at(float v) noexcept {
  const std::size_t i = nearest_step_index(kNoteDivisions, v).index;
  return {i, kNoteDivisions[i].beats};
}

// The fallback 0.5 equals 9/18, so division_at reads an unknown name back as 1/8T.
float division_from_name(std::string_view name) noexcept {
  for (const auto& d : kNoteDivisions)
    if (d.name == name) return d.position;
  return 0.5f;
}

// A stored 2/18 finds 1/16 in the older table and returns the current 1/16 entry, whose position
// is 7/18.
const NoteDivision& division_name_at(float v) noexcept {
  const std::string_view name = kOldNoteDivisions[nearest_step_index(kOldNoteDivisions, v).index].name;
  for (const auto& d : kNoteDivisions)
    if (d.name == name) return d;
  return kNoteDivisions[0];  // every older name exists in the current table
}

VoicePos voice_motion_position(unsigned shape, unsigned rate_index, unsigned voice_index, unsigned voice_count,
                               double beats, float size, VoicePos base) noexcept {
  if (shape == kMotionStill || !(size > 0.0f) || shape > kMotionDrift) return base;
  if (!std::isfinite(beats)) beats = 0.0;  // a broken host position must not poison the voices
  const float l = std::min(size, 1.0f);

  // A rate index past the end uses the last entry, 1 beat. With 4 voices, voice 1 at rate index 1
  // (4 beats) and beat 2 gets 0.25 + 0.5 = 0.75 of the path.
  const double cycle = beats / double(kMotionRateBeats[std::min<unsigned>(rate_index, kMotionRateCount - 1)]);
  double p = double(voice_index) / double(std::max(voice_count, 1u)) + cycle;
  // trunc keeps the sign, so a song position before zero can leave a negative rest; -0.25 becomes
  // 0.75.
  p -= std::trunc(p);
  if (p < 0.0) p += 1.0;
  const float a = float(p) * kTwoPi;

  // Only the coordinates a shape moves are clamped; the others pass unchanged.
  VoicePos o = base;
  switch (shape) {
    case kMotionOrbit:
    case kMotionOrbitBack:
    case kMotionSpiral: {
      // The floor on the radius lets a voice based at the centre still circle: 0.95 at full size,
      // 0.625 at half.
      float r = std::min(std::max(std::sqrt(base.x * base.x + base.y * base.y), 0.65f * l + 0.3f), 1.0f);
      // The radius dips twice per turn, at full size down to half at a quarter and three quarters
      // of the way.
      if (shape == kMotionSpiral) r *= 1.0f - (0.5f - 0.5f * std::cos(2.0f * a)) * (0.5f * l);
      // x comes first, so the angle counts from the front and matches sin for x and cos for y
      // below.
      const float theta = std::atan2(base.x, base.y);
      const float t = shape == kMotionOrbitBack ? theta - a : theta + a;
      o.x = clamp_unit(std::sin(t) * r);
      o.y = clamp_unit(std::cos(t) * r);
      break;
    }
    case kMotionSweep:
      o.x = clamp_unit(base.x + l * std::sin(a));
      break;
    case kMotionFrontBack:
      o.y = clamp_unit(base.y + l * std::sin(a));
      break;
    case kMotionRiseFall:
      o.z = clamp_unit(base.z + l * std::sin(a));
      break;
    case kMotionFigure8:
      o.x = clamp_unit(base.x + 0.8f * l * std::sin(a));
      o.y = clamp_unit(base.y + 0.5f * l * std::sin(2.0f * a));
      break;
    case kMotionDrift: {
      // Drift uses the unwrapped cycle: its factors, such as 2.3 and 0.8, are not whole numbers,
      // so a phase wrapped each cycle would make the voice jump.
      const float u = float(cycle * 6.283185307179586);
      const float w = 1.7f * float(voice_index) + 0.3f;
      o.x = clamp_unit(base.x + (0.6f * std::sin(w + u) + 0.4f * std::sin(2.1f * w + 2.3f * u)) * 0.5f * l);
      o.y = clamp_unit(base.y + (0.6f * std::cos(1.3f * w + 0.8f * u) + 0.4f * std::sin(1.9f * u + w)) * 0.5f * l);
      o.z = clamp_unit(base.z + 0.3f * l * std::sin(0.7f * w + 0.6f * u));
      break;
    }
    default:
      break;
  }
  return o;
}

}  // namespace kavo::dsp
