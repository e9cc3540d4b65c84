#pragma once
// What the space sections (doubler, delay, reverb) share while a sample walks
// the chain: the wet they already added, the delay's wet for the reverb to
// feed on, and one duck envelope for all three.

#include <cmath>
#include <cstdint>
#include <numbers>

namespace kavo::dsp {

// Equal-power gains of a pan position (-1 left .. 1 right), remade only when
// the position moves: a voice's pan holds for whole blocks, so a sample pays a
// comparison instead of a sine and a cosine.
struct PanGains {
  float built = NAN;  // the position they were made for; NaN never matches
  float l = 0.0f, r = 0.0f;
  void follow(float pan) noexcept {
    if (pan == built) return;
    built = pan;
    const float a = (pan + 1.0f) * (std::numbers::pi_v<float> / 4.0f);
    l = std::cos(a);
    r = std::sin(a);
  }
};

// Travels with the sample; cleared by any section that is not a space section.
struct SpaceSample {
  float acc_l = 0.0f;  // wet of the space sections that already ran
  float acc_r = 0.0f;
  float delay_wet = 0.0f;
  float duck = -1.0f;     // -1 until the first space section computed it
  float duck_env = 0.0f;  // the envelope as this sample left it, while the level waits
  float sc_level = 0.0f;
  bool has_sidechain = false;
};

// Lives with the engine: one envelope for the space sections together.
struct SpaceDuck {
  float env = 0.0f;
  // Kept by the space sections for their resting form: which of them still
  // hear a width tail (one bit each), and whether the envelope has already
  // moved for the block being walked.
  std::uint8_t ringing = 0;
  bool followed = false;
};

}  // namespace kavo::dsp
