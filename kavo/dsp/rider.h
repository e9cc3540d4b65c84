#pragma once
// The two level tools of the output stage: the beat pocket (lifts the voice
// in six bands where the beat would mask it) and the vocal rider (moves the
// voice toward a target level like an engineer on the fader).  Per sample,
// audio thread, no allocation.  The caller passes the settings it read for
// the chunk.

#include <array>
#include <cstdint>
#include <limits>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"

namespace kavo::dsp {

inline constexpr std::size_t kPocketBands = 6;
inline constexpr std::array<float, kPocketBands> kPocketFreqs = {200, 400, 800, 1600, 3200, 6400};

struct PocketState {
  std::array<std::array<Biquad, 2>, kPocketBands> peak{};  // [band][channel]
  std::array<Biquad, kPocketBands> detect_voice{};
  std::array<Biquad, kPocketBands> detect_side{};
  std::array<float, kPocketBands> env_voice{};
  std::array<float, kPocketBands> env_side{};
  std::array<float, kPocketBands> lift_db{};
  std::array<float, kPocketBands> masking_db{};  // meters
  std::array<float, kPocketBands> designed_db{};
  std::uint64_t counter = 0;
  float sample_rate = 48000.0f;
  float env_rise = 0.0f, env_fall = 0.0f;
  float lift_rise = 0.0f, lift_fall = 0.0f;
};

PocketState new_pocket(float fs) noexcept;

struct PocketParams {
  float amount = 0.0f;  // share of the masking lifted, 0..1
  float max_db = 0.0f;  // largest lift per band, 0..9
};

// One sample while the pocket is on.  Without a sidechain nothing is lifted.
StereoPair pocket_step(PocketState& p, const PocketParams& s, StereoPair x, float sidechain,
                       bool has_sidechain) noexcept;

enum RiderMode : unsigned {
  kRiderOff = 0,
  kRiderAuto = 1,  // "Auto / Write"
  kRiderRead = 2,
  kRiderPhrase = 3,
  kRiderWords = 4,
  kRiderLoudness = 5,
};
const char* rider_mode_name(unsigned mode) noexcept;

struct RiderParams {
  unsigned mode = kRiderOff;
  float target_db = 0.0f;
  float range_db = 6.0f;  // 1..18
  float speed = 0.5f;     // 0 slow .. 1 fast
  float read_db = 0.0f;   // played back in Read mode
};

struct RiderState {
  float power = 0.0f;
  float power_side = 0.0f;
  float detect_coeff = 0.0f;
  float detect_window = std::numeric_limits<float>::quiet_NaN();
  float smooth_coeff = 0.0f;
  float smooth_ms = std::numeric_limits<float>::quiet_NaN();
  float gain_db = 0.0f;
  std::array<Biquad, 2> kw_voice{};
  std::array<Biquad, 2> kw_side{};
  float phrase_level = 0.0f;
  float phrase_coeff = 0.0f;
  std::uint32_t silence = 0;
  double phrase_sum = 0.0;
  std::uint32_t phrase_count = 0;
  float published_db = 0.0f;
  float sample_rate = 48000.0f;
  // The gain last applied and its dB: the gain holds through pauses and in
  // Read mode, and the power is then not worked out again each sample.
  float applied_db = 0.0f, applied_gain = 1.0f;
};

RiderState new_rider(float fs) noexcept;

StereoPair rider_step(RiderState& r, const RiderParams& s, StereoPair x, float sidechain, bool has_sidechain) noexcept;

}  // namespace kavo::dsp
