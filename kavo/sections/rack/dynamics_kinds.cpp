// The distortion kinds of the rack (Bitcrush, Phase Distortion, Shaper), the
// dynamics (Transient Shaper, Compressor, OTT Multiband, Sidechain) and the
// stereo tools (Stereo, Gain).
#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/filters.h"
#include "kavo/sections/rack/kind_tables.h"
#include "kavo/sections/rack/kinds.h"

namespace kavo::sections::rack::detail {

namespace {

using dsp::delay_push;
using dsp::delay_read_cubic;

// Decibels to an amplitude factor: 20 dB is 10, and -6 dB about 0.5.
float db_gain(float db) noexcept { return std::pow(10.0f, db / 20.0f); }

// Both tone poles at `hz` when the knob has moved since they were made.
void tone_poles_for(SlotState& st, float knob, float fs, float hz) noexcept {
  // last_knob moves only when the poles are rebuilt, so a slow drift in tiny steps adds up until
  // it passes the threshold instead of being missed.
  if (std::fabs(knob - st.last_knob) > 0.001f) {
    const float p = dsp::one_pole_coeff(st.tone_pole[0], fs, hz);
    st.tone_pole[1] = p;
    st.last_knob = knob;
  }
}

float tone_step(SlotState& st, std::size_t c, float x) noexcept {
  // One-pole low-pass. The two weights add up to 1, so a steady input passes at unity gain.
  st.tone_state[c] = st.tone_pole[c] * st.tone_state[c] + (1.0f - st.tone_pole[c]) * x;
  return st.tone_state[c];
}

// Equal-power pan gains times sqrt 2, so the centre is unity.  Worked in
// double and rounded once: in float the centre would miss 1 by an ulp and a
// centred knob would no longer pass the sound bit for bit.
struct PanGains {
  float l, r;
};
PanGains centred_pan(float b) noexcept {
  // At b = 0.5 the angle is 45 degrees and both gains are 1; at b = 0 the left is about 1.414 (+3
  // dB) and the right 0.
  const double phi = static_cast<double>(b) * 1.5707963267948966;
  constexpr double kSqrt2 = 1.4142135623730951;
  return {static_cast<float>(std::cos(phi) * kSqrt2), static_cast<float>(std::sin(phi) * kSqrt2)};
}

}  // namespace

// Sample-rate and bit-depth reduction: a crushed pair is held for n samples, 1 to 40, then
// smoothed by the tone filter, which runs on every sample.
StereoPair bitcrush(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float n = 1.0f + 39.0f * k.b;
  st.hold_counter += 1.0f;
  if (st.hold_counter >= n) {
    // Subtracting n instead of clearing keeps the fraction, so uneven holds average out: with n =
    // 2.5 the holds alternate between 3 and 2 samples.
    st.hold_counter -= n;
    // From 65536 steps per unit at a = 0 down to 4 at a = 1.
    const float levels = std::exp2(16.0f - 14.0f * k.a);
    const float g = db_gain(bipolar(k.d) * 18.0f);
    // The drive is divided out again, so it changes where clipping and the steps fall, not the
    // level: at +18 dB, g is about 7.9 and the output stops near 0.126.
    const auto crush = [&](float x) { return std::round(std::clamp(x * g, -1.0f, 1.0f) * levels) / levels / g; };
    st.held = {crush(l), crush(r)};
  }
  tone_poles_for(st, k.c, k.fs, 1000.0f * std::pow(18.0f, k.c));
  const float yl = tone_step(st, 0, st.held[0]);
  const float yr = tone_step(st, 1, st.held[1]);
  return {yl, yr};
}

StereoPair phase_distortion(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  tone_poles_for(st, k.b, k.fs, 800.0f * std::pow(20.0f, k.b));
  const float g = db_gain(bipolar(k.d) * 12.0f);
  const float bias = k.c - 0.5f;
  // The signal moves its own read point: up to 4 ms behind, one sample at least.
  const auto channel = [&](std::size_t c, dsp::DelayRing& line, float x) {
    delay_push(line, x);
    // The tanh is mapped to 0..1 and scales the 4 ms. At 48 kHz with a = 1 the delay runs from 1
    // to 193 samples; silence with c = 0.5 rests in the middle, at 97.
    const float delay = 1.0f + (std::tanh(x * g + bias) * 0.5f + 0.5f) * k.a * 0.004f * k.fs;
    return tone_step(st, c, delay_read_cubic(line, delay));
  };
  const float yl = channel(0, s.line_l, l);
  const float yr = channel(1, s.line_r, r);
  return {yl, yr};
}

StereoPair shaper(RackSlot& /*s*/, const Frame& k, float l, float r) noexcept {
  const float g = 1.0f + 12.0f * k.a;
  const float bias = k.c - 0.5f;
  // The value the tanh share takes at silence because of the bias; subtracting it keeps that share
  // from adding a constant offset.
  const float offset = (1.0f - k.b) * std::tanh(0.6f * bias);
  // Gives back only part of the drive, so more drive is still louder: at a = 1, g is 13 and norm
  // about 0.28, leaving quiet signals about 3.6 times up for the pure tanh.
  const float norm = 1.0f / std::sqrt(g);
  const auto channel = [&](float x) {
    const float u = g * x + 0.6f * bias;
    return ((1.0f - k.b) * std::tanh(u) + k.b * std::sin(kPi / 2.0f * u) - offset) * norm;
  };
  return {channel(l), channel(r)};
}

// Compares a fast and a slow envelope of both sides together: fast above slow means an attack,
// shaped by a, and fast below slow a decay, shaped by b. One gain for both sides keeps the image
// still.
StereoPair transient_shaper(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float x = (std::fabs(l) + std::fabs(r)) / 2.0f;
  // Speeds up both envelopes alike: at c = 0.25, sp is 1 and the time constants are 1 ms and 50
  // ms.
  const float sp = 0.5f + 2.0f * k.c;
  const float fast = std::exp(-sp / (0.001f * k.fs));
  const float slow = std::exp(-sp / (0.05f * k.fs));
  st.env_fast += (x - st.env_fast) * (1.0f - fast);
  st.env_slow += (x - st.env_slow) * (1.0f - slow);
  // Dividing by the slow envelope makes the result independent of the input level; the floor
  // avoids a division by zero in silence.
  const float diff = std::clamp((st.env_fast - st.env_slow) / std::max(st.env_slow, 0.0001f), -1.0f, 4.0f);
  const float db =
      std::clamp(6.0f * (std::max(diff, 0.0f) * bipolar(k.a) + std::max(-diff, 0.0f) * bipolar(k.b)), -18.0f, 18.0f);
  const float g = db_gain(db);
  return {l * g, r * g};
}

StereoPair compressor(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const CompressorStyle& style = kCompressorStyles[knob_index(k.c, 3.0f, kCompressorStyles.size())];
  dsp::CompParams p;
  // One knob moves threshold and ratio together: -8 dB and 2:1 at a = 0, -40 dB and 6:1 at a = 1.
  p.threshold = -8.0f - 32.0f * k.a;
  p.ratio = 2.0f + 4.0f * k.a;
  p.attack = style.base_attack * std::exp2(2.0f * bipolar(k.d));
  p.release = 30.0f + 600.0f * k.b * k.b;
  p.makeup = 0.0f;
  p.knee = 1.5f * std::exp2(4.0f * k.e);
  // One detector for both sides keeps the image where it is.
  const float detector = std::fabs(l) > std::fabs(r) ? l : r;
  (void)dsp::compressor_tick(st.compressor, p, style.kind, detector, 0.0f);
  // The tick's own output is dropped and only its gain reduction is used, on both sides. Make-up
  // is added here, which is why p.makeup is zero: at a = 0.5 the ratio is 4 and the make-up 7 *
  // 0.75 = 5.25 dB.
  const float g = db_gain(14.0f * k.a * (1.0f - 1.0f / p.ratio) - st.compressor.gr_db);
  return {l * g, r * g};
}

StereoPair ott_multiband(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const std::array<dsp::MbBand, 3> bands = {
      {{-30.0f, 4.0f, k.a}, {-28.0f, 4.0f, 2.0f * k.a}, {-34.0f, 4.0f, 3.0f * k.a}}};
  // The split points cannot cross for knobs within 0..1: this one spans 40 to 360 Hz and the upper
  // one 790 to 7900 Hz.
  const float lo = 40.0f * std::pow(9.0f, k.d);
  const float hi = 790.0f * std::pow(10.0f, k.e);
  const float attack = 2.0f + 30.0f * k.b;
  const float release = 40.0f + 400.0f * k.b;
  // Each side has its own state, so left and right are compressed independently, unlike in the
  // compressor above.
  const float yl = dsp::multiband_tick(st.multiband[0], bands, l, lo, hi, attack, release, k.c, k.a);
  const float yr = dsp::multiband_tick(st.multiband[1], bands, r, lo, hi, attack, release, k.c, k.a);
  return {yl, yr};
}

StereoPair sidechain(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float depth = 36.0f * k.a;
  const float release = 0.01f + 0.8f * k.b * k.b;
  float db = 0.0f;
  if (k.c < 0.5f) {
    // "Beat (SC)": duck by the sidechain's level from -40 to -10 dBFS.
    const float x = std::fabs(k.sidechain);
    // A rising level uses the attack time, 0.1 ms at d = 0 to 10 ms at d = 1; a falling one uses
    // the release, 10 to 810 ms.
    const float time = x > st.sc_env ? 0.0001f * std::pow(100.0f, k.d) : release;
    st.sc_env += (x - st.sc_env) * (1.0f - std::exp(-1.0f / (time * k.fs)));
    // A sidechain level of -25 dBFS gives 0.5, so a depth of 36 dB ducks by 18 dB. The floor keeps
    // the logarithm finite in silence.
    const float level = std::clamp((20.0f * std::log10(std::max(st.sc_env, 0.000001f)) + 40.0f) / 30.0f, 0.0f, 1.0f);
    db = -depth * level;
  } else {
    // "Pump (note)": full duck on each note boundary, back up with the release.
    const double n = static_cast<double>(kSidechainNotes[knob_index(k.e, 12.0f, kSidechainNotes.size())].beats);
    double t = std::fmod(k.position, n);
    // fmod keeps the sign of the position, so a position before zero must be wrapped: -0.25 with a
    // one-beat note becomes 0.75.
    if (t < 0.0) t += n;
    // The duck fades exponentially in decibels: from 36 dB at the boundary, about 13 dB remain
    // after one release time.
    db = -depth * std::exp(-static_cast<float>(t) * k.spb / std::max(release, 0.02f));
  }
  // Smooths the gain over 1.5 ms, since the pump's jump at each boundary would otherwise click.
  st.sc_gain += (db_gain(db) - st.sc_gain) * (1.0f - std::exp(-1.0f / (0.0015f * k.fs)));
  return {l * st.sc_gain, r * st.sc_gain};
}

StereoPair stereo(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  AuxState& a = s.aux->st;
  const float m = (l + r) / 2.0f;
  // The side is not halved here, so a = 0.5 leaves the width as it was, 0 gives mono and 1 doubles
  // it.
  float side = (l - r) * k.a;

  if (k.c > 0.02f) {
    // Mono bass: the side high-passed.
    const float fm = 40.0f + 260.0f * k.c;
    // In this kind last_knob holds the cutoff in hertz, not a knob position, hence the larger
    // threshold.
    if (std::fabs(fm - st.last_knob) > 0.5f) {
      dsp::one_pole_coeff(st.tone_pole[0], k.fs, fm);
      st.last_knob = fm;
    }
    side -= tone_step(st, 0, side);
  }
  if (std::fabs(k.d - 0.5f) > 0.005f) {
    // More or less side above 2 kHz.
    const float low = tone_step(st, 1, side);
    side += bipolar(k.d) * (side - low) * 1.8f;
  }
  if (std::fabs(k.d - a.last_tone) > 0.001f) {
    dsp::one_pole_coeff(st.tone_pole[1], k.fs, 2000.0f);
    a.last_tone = k.d;
  }

  float lo = m + side;
  float ro = m - side;
  const float e = bipolar(k.e);
  if (std::fabs(e) > 0.005f) {
    delay_push(s.line_l, lo);
    delay_push(s.line_r, ro);
    // At most 10 ms, or 480 samples at 48 kHz. The sign of e picks the side that lags: positive
    // the right, negative the left.
    const float delay = std::fabs(e) * 0.01f * k.fs;
    if (e > 0.0f) {
      ro = delay_read_cubic(s.line_r, delay);
    } else {
      lo = delay_read_cubic(s.line_l, delay);
    }
  }
  const float theta = bipolar(k.f) * kPi / 4.0f;
  if (std::fabs(theta) > 0.001f) {
    const float c = std::cos(theta), sn = std::sin(theta);
    // Rotates the image by theta, which keeps the summed energy of the two sides. Both results are
    // worked out before either input is overwritten.
    const float rl = c * lo - sn * ro;
    const float rr = c * ro + sn * lo;
    lo = rl;
    ro = rr;
  }
  const PanGains pan = centred_pan(k.b);
  return {pan.l * lo, pan.r * ro};
}

StereoPair gain(RackSlot& /*s*/, const Frame& k, float l, float r) noexcept {
  // From -24 dB at a = 0 through 0 dB at 0.5 to +24 dB at 1.
  float g = db_gain(48.0f * k.a - 24.0f);
  if (k.c > 0.5f) g = -g;  // "Inverted"
  float src_l = l, src_r = r;
  if (k.f < 0.33f) {
    src_l = src_r = (l + r) / 2.0f;  // "Mono"
  } else if (k.f > 0.67f) {
    src_l = r;  // "Swap L/R"
    src_r = l;
  }
  // Pan comes after the mono and swap choices, so it acts on the output sides: after a swap, the
  // left gain applies to the former right input.
  const PanGains pan = centred_pan(k.b);
  return {pan.l * g * src_l, pan.r * g * src_r};
}

}  // namespace kavo::sections::rack::detail
