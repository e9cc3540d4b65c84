#pragma once
// Tempo-synced note values shared by the rack, the pads and the tempo-sync
// slots, and the motion that moves harmony and doubler voices around the
// listener.  Pure functions; safe on any thread.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kavo::dsp {

struct NoteDivision {
  std::string_view name;
  float beats;     // length in quarter notes
  float position;  // normalised control value 0..1
};

inline constexpr std::size_t kNoteDivisionCount = 19;
extern const std::array<NoteDivision, kNoteDivisionCount> kNoteDivisions;
// The fourteen-entry table of older versions; only for converting stored values.
extern const std::array<NoteDivision, 14> kOldNoteDivisions;

struct DivisionChoice {
  std::size_t index;
  float beats;
};

// The division nearest v (clamped to 0..1; ties go to the earlier entry).
DivisionChoice division_at(float v) noexcept;

struct StepChoice {
  std::size_t index;
  float value;  // v clamped to 0..1
};
// Nearest record of any table; an empty table gives index 0.
StepChoice nearest_step_index(std::span<const NoteDivision> table, float v) noexcept;

// Position of the division with exactly this name, 0.5 when none has it.
float division_from_name(std::string_view name) noexcept;

// A value stored under the older table, mapped to the current division of the
// same name.
const NoteDivision& division_name_at(float v) noexcept;

enum VoiceMotion : unsigned {
  kMotionStill = 0,
  kMotionOrbit = 1,
  kMotionOrbitBack = 2,
  kMotionSweep = 3,
  kMotionFrontBack = 4,
  kMotionRiseFall = 5,
  kMotionFigure8 = 6,
  kMotionSpiral = 7,
  kMotionDrift = 8,
};
inline constexpr std::size_t kVoiceMotionCount = 9;
extern const std::array<std::string_view, kVoiceMotionCount> kVoiceMotionLabels;

inline constexpr std::size_t kMotionRateCount = 7;
extern const std::array<std::string_view, kMotionRateCount> kMotionRateLabels;
extern const std::array<float, kMotionRateCount> kMotionRateBeats;

struct VoicePos {
  float x = 0.0f;  // left -1 .. right +1
  float y = 0.0f;  // behind -1 .. front +1
  float z = 0.0f;  // floor -1 .. ceiling +1
};

// The voice's position moved along the motion's path at song position
// `beats`.  Voices are spread evenly along the path by their index.
VoicePos voice_motion_position(unsigned shape, unsigned rate_index, unsigned voice_index, unsigned voice_count,
                               double beats, float size, VoicePos base) noexcept;

}  // namespace kavo::dsp
