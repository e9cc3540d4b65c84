#pragma once
// Inside the rack: what every kind's algorithm gets for one sample, and the
// algorithms themselves.  Each sets the slot's output pair from the input
// pair; the frame around them (knob clamp, output stage, slot mix) is
// rack_slot_process.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kavo/dsp/stereo_pair.h"
#include "kavo/sections/rack/rack_slot.h"

namespace kavo::sections::rack::detail {

inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kPi = 3.1415927f;

// The knobs after the clamp, and the frame's other inputs.
struct Frame {
  float a = 0.5f, b = 0.5f, c = 0.5f, d = 0.5f, e = 0.5f, f = 0.5f;
  float fs = 48000.0f;
  float spb = 0.5f;  // seconds per beat, from the clamped tempo
  double position = 0.0;
  float sidechain = 0.0f;
  float dly_ms = 0.0f;
};

// The bipolar form of a knob: clamp(2x - 1, -1, 1).
inline float bipolar(float x) noexcept {
  const float v = 2.0f * x - 1.0f;
  return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

// The fractional part in [0, 1).
inline float wrap(float p) noexcept {
  float w = p - std::trunc(p);
  if (w < 0.0f) w += 1.0f;
  return w >= 1.0f ? 0.0f : w;  // -tiny + 1 rounds up to 1
}
inline double wrap(double p) noexcept {
  double w = p - std::trunc(p);
  if (w < 0.0) w += 1.0;
  return w >= 1.0 ? 0.0 : w;
}

using dsp::StereoPair;

// A knob's index in a table of n entries: min(round(scale * x), n - 1).
inline std::size_t knob_index(float x, float scale, std::size_t n) noexcept {
  const float i = std::round(scale * x);
  return i > 0.0f ? std::min(static_cast<std::size_t>(i), n - 1) : 0;
}

// The time-based kinds.
StereoPair flanger(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair chorus(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair phaser(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair ring_mod(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair tremolo(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair freq_shifter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair rotary_speaker(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair haas(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair dual_delay(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair reverser(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair tape_stop(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair stutter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair trance_gate(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair pitch_shifter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair granular(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair vinyl_tape_age(RackSlot& s, const Frame& k, float l, float r) noexcept;

// The filters and tuned resonators.
StereoPair ladder_filter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair filter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair auto_wah(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair formant_filter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair comb_filter(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair resonator(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair vocoder(RackSlot& s, const Frame& k, float l, float r) noexcept;

// The distortions, the dynamics and the stereo tools.
StereoPair bitcrush(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair phase_distortion(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair shaper(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair transient_shaper(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair compressor(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair ott_multiband(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair sidechain(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair stereo(RackSlot& s, const Frame& k, float l, float r) noexcept;
StereoPair gain(RackSlot& s, const Frame& k, float l, float r) noexcept;

}  // namespace kavo::sections::rack::detail
