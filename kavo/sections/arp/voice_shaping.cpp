/*
 * Shapes voice levels with one-pole followers, each moving by a fixed fraction of the remaining
 * distance per sample. The envelope picks its stage from the goal and the attacking flag; the
 * detector compares high-passed power with full power. Coefficients depend on the sample rate and
 * must be rebuilt when it changes.
 */
#include "kavo/sections/arp/voice_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::sections::arp {
namespace {

float coeff(float ms, float fs) noexcept {
  const float t = std::isnan(ms) ? 0.5f : std::max(ms, 0.5f);
  return 1.0f - std::exp(-1.0f / (t * 0.001f * fs));
}

float unit(float v) noexcept { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

EnvelopeCoeffs envelope_coeffs(float atk_ms, float dec_ms, float rel_ms, float fs) noexcept {
  return {coeff(atk_ms, fs), coeff(dec_ms, fs), coeff(rel_ms, fs)};
}

float VoiceEnvelope::tick(float goal, float sustain, const EnvelopeCoeffs& c) noexcept {
  // Written negated so that a NaN goal releases too. Release leaves the attacking flag as it was.
  if (!(goal > 1e-6f)) {
    level += (0.0f - level) * c.release;
    return level;
  }
  if (attacking) {
    // Aiming at the goal itself would only creep towards it; with the 2 % excess, a rise from zero
    // takes about 3.9 time constants.
    level += (1.02f * goal - level) * c.attack;
    if (level >= goal) {
      level = goal;
      attacking = false;
    }
  } else {
    level += (goal * unit(sustain) - level) * c.decay;
  }
  return level;
}

SibilanceDetector SibilanceDetector::create(float fs) noexcept {
  SibilanceDetector s;
  const double f = std::min(4500.0, 0.45 * double(fs));
  const double w = 2.0 * std::numbers::pi * f / double(fs);
  const double alpha = std::sin(w) / 1.4;
  const double a0 = 1.0 + alpha;
  s.b0_ = float((1.0 + std::cos(w)) / 2.0 / a0);
  s.b1_ = float(-(1.0 + std::cos(w)) / a0);
  s.b2_ = s.b0_;
  s.a1_ = float(-2.0 * std::cos(w) / a0);
  s.a2_ = float((1.0 - alpha) / a0);
  s.smooth_ = 1.0f - std::exp(-1.0f / (0.004f * fs));
  return s;
}

void SibilanceDetector::reset() noexcept { s1_ = s2_ = env_high_ = env_full_ = amount_ = 0.0f; }

float SibilanceDetector::tick(float d, float pass, float voicing) noexcept {
  // A host's NaN or a runaway sample must not lock the filter or the power
  // envelopes up.
  d = std::isfinite(d) ? std::clamp(d, -1e6f, 1e6f) : 0.0f;
  const float y = b0_ * d + s1_;
  // s1_ needs the old s2_, so it is updated first.
  s1_ = b1_ * d - a1_ * y + s2_;
  s2_ = b2_ * d - a2_ * y;
  env_high_ += (y * y - env_high_) * smooth_;
  env_full_ += (d * d - env_full_) * smooth_;
  const float share = std::clamp((env_high_ / (env_full_ + 1e-9f) - 0.3f) / 0.3f, 0.0f, 1.0f);
  // Near silence the power ratio means little, so the goal drops to zero. Otherwise a share of
  // 0.45 maps to 0.5, and half voicing with full pass makes that 0.25.
  const float goal = env_full_ > 1e-7f ? unit(pass) * (1.0f - unit(voicing)) * share : 0.0f;
  amount_ += (goal - amount_) * smooth_;
  return amount_;
}

}  // namespace kavo::sections::arp
