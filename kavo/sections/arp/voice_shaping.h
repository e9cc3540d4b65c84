#pragma once
// Per-voice amplitude envelope and the sibilance detector of the vocal
// arpeggiator.  Small state records, no allocation, safe on the audio thread.

#include <cstdint>

namespace kavo::sections::arp {

struct EnvelopeCoeffs {
  float attack;
  float decay;
  float release;
};
// One-pole coefficients for attack, decay and release times in ms (values
// below 0.5 ms act as 0.5 ms) at sample rate fs.
EnvelopeCoeffs envelope_coeffs(float atk_ms, float dec_ms, float rel_ms, float fs) noexcept;

// The attack aims a little past the goal so it arrives in finite time; the
// decay then settles on goal × sustain.  A goal of (nearly) zero releases.
struct VoiceEnvelope {
  float level = 0.0f;
  bool attacking = true;

  void retrigger() noexcept { attacking = true; }
  float tick(float goal, float sustain, const EnvelopeCoeffs& c) noexcept;
};

// How much of the dry voice should stand in for the arpeggio during
// sibilants and breaths: a 4.5 kHz high-pass share of the signal's power,
// mapped from 30 % (none) to 60 % (all), scaled by the pass setting and by
// how unvoiced the signal is, and smoothed over 4 ms.
class SibilanceDetector {
 public:
  static SibilanceDetector create(float fs) noexcept;
  void reset() noexcept;
  // d: mono dry sample; pass: the pass setting 0..1; voicing: 1 voiced .. 0
  // unvoiced.  Returns the smoothed amount 0..1.
  float tick(float d, float pass, float voicing) noexcept;
  float amount() const noexcept { return amount_; }

 private:
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float s1_ = 0, s2_ = 0;
  float env_high_ = 0, env_full_ = 0;
  float smooth_ = 0;  // 1 - exp(-1 / (4 ms × fs))
  float amount_ = 0;
};

}  // namespace kavo::sections::arp
