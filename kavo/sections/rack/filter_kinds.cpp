// The filter kinds of the rack (Ladder Filter, Filter, Auto-Wah, Formant
// Filter) and the tuned delay resonators (Comb Filter, Resonator).
#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/dsp/filters.h"
#include "kavo/sections/rack/kinds.h"

namespace kavo::sections::rack::detail {

namespace {

using dsp::delay_push;
using dsp::delay_read_cubic;

// The cutoff the Ladder Filter and the Filter share: the base from knob a,
// moved by the LFO (d depth, e rate) and by the input's envelope (f amount).
float modulated_cutoff(SlotState& st, const Frame& k, float l, float r) noexcept {
  // Knob e sets the LFO rate exponentially, from 0.05 Hz at 0 to 10 Hz at 1 (about 0.7 Hz at 0.5).
  // The phase counts cycles, not radians, and wrapping keeps it in [0, 1) so it loses no precision
  // over a long run.
  st.phase = wrap(st.phase + 0.05f * std::pow(200.0f, k.e) / k.fs);
  const float x = (std::fabs(l) + std::fabs(r)) / 2.0f;
  // Fixed per-sample steps: the follow is faster at lower rates, as designed.
  st.env += (x - st.env) * (x > st.env ? 0.01f : 0.0005f);
  // The LFO moves the cutoff by up to 3 octaves and the envelope by up to 4, either way. At 0.5
  // both depth knobs give zero, so only knob a counts. The envelope's share is full once st.env
  // reaches 0.125.
  const float octaves =
      std::sin(kTwoPi * st.phase) * 3.0f * bipolar(k.d) + std::min(8.0f * st.env, 1.0f) * 4.0f * bipolar(k.f);
  const float fc = 20.0f * std::pow(1000.0f, k.a) * std::exp2(octaves);
  // The upper limit stays below half the sample rate, where the tangent in filter() would run to
  // infinity.
  return std::clamp(fc, 20.0f, 0.45f * k.fs);
}

// One trapezoidal state-variable filter step and the LP > BP > HP morph
// (m 0 low-pass, 1 band-pass, 2 high-pass).
float svf_morph(std::array<float, 2>& ic, float x, float g, float damping, float m) noexcept {
  // These three factors solve the implicit trapezoidal step directly, so the loop needs no extra
  // sample of delay.
  const float a1 = 1.0f / (1.0f + g * (g + damping));
  const float a2 = g * a1;
  const float a3 = g * a2;
  const float dx = x - ic[1];
  const float bp = a1 * ic[0] + a2 * dx;
  const float lp = ic[1] + a2 * ic[0] + a3 * dx;
  // Both states update only after bp and lp are computed, since those read the old values.
  ic[0] = 2.0f * bp - ic[0];
  ic[1] = 2.0f * lp - ic[1];
  // At m = 1 the second branch gives pure bp, which is also where the first one ends, so the morph
  // has no jump.
  if (m < 1.0f) return lp * (1.0f - m) + bp * m;
  const float hp = x - damping * bp - lp;
  return bp * (2.0f - m) + hp * (m - 1.0f);
}

// Formant frequencies in Hz of the vowels in the order the knob runs.
struct Vowel {
  float f1, f2, f3;
};
// Neighbouring rows are blended, so their order is the knob's path. The factor 4 and the index
// limit 3 in formant_filter depend on there being five rows.
constexpr std::array<Vowel, 5> kVowels = {{
    {800.0f, 1150.0f, 2900.0f},  // A
    {350.0f, 2000.0f, 2800.0f},  // E
    {270.0f, 2140.0f, 2950.0f},  // I
    {450.0f, 800.0f, 2830.0f},   // O
    {325.0f, 700.0f, 2700.0f},   // U
}};

}  // namespace

// Four one-pole low-passes in series, with the last stage's previous output fed back into a tanh.
// Each stage moves part of the way towards a value within ±1, so with finite input the states stay
// bounded at high resonance too.
StereoPair ladder_filter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float fc = modulated_cutoff(st, k, l, r);
  const float g = 1.0f - std::exp(-kTwoPi * fc / k.fs);
  const float res = 3.9f * k.b;
  const float drive = 1.0f + 6.0f * k.c;
  // Gives back part of the drive's level: at c = 1 the drive is 7 and the output is scaled by
  // about 0.38.
  const float norm = 1.0f / std::sqrt(drive);
  const auto channel = [&](std::array<float, 4>& z, float x) {
    const float u = std::tanh((x - res * z[3]) * drive);
    z[0] += (u - z[0]) * g;
    z[1] += (z[0] - z[1]) * g;
    z[2] += (z[1] - z[2]) * g;
    z[3] += (z[2] - z[3]) * g;
    return z[3] * norm;
  };
  const float yl = channel(st.ladder[0], l);
  const float yr = channel(st.ladder[1], r);
  return {yl, yr};
}

StereoPair filter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float fc = modulated_cutoff(st, k, l, r);
  // The tangent compensates for the frequency warping of the trapezoidal step, so the filter lands
  // on fc.
  const float g = std::tan(kPi * fc / k.fs);
  // Damping is 1/Q: 2 at b = 0 (Q 0.5) down to 0.05 at b = 1 (Q 20). It stays above zero, so the
  // filter keeps decaying.
  const float damping = 2.0f - 1.95f * k.b;
  const float m = 2.0f * k.c;
  const float yl = svf_morph(st.svf[0], l, g, damping, m);
  const float yr = svf_morph(st.svf[1], r, g, damping, m);
  return {yl, yr};
}

StereoPair auto_wah(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float x = (std::fabs(l) + std::fabs(r)) / 2.0f;
  // Attack runs from 0.3 ms to 30 ms and release from 12 ms to 1.2 s. The next line turns the time
  // into a step using fs, so this follower, unlike the one in modulated_cutoff, keeps its speed at
  // any sample rate.
  const float time = x > st.env ? 0.0003f * std::pow(100.0f, k.d) : 0.012f * std::pow(100.0f, k.e);
  st.env += (x - st.env) * (1.0f - std::exp(-1.0f / (time * k.fs)));
  const float sweep = std::min(st.env * (2.0f + 30.0f * k.a), 1.0f);
  // The sweep only goes up from 300 Hz, by 1 to 5 octaves (9600 Hz at most), so just an upper
  // limit is needed.
  const float fc = std::min(300.0f * std::exp2(sweep * (1.0f + 4.0f * k.b)), 0.45f * k.fs);
  const float g = std::tan(kPi * fc / k.fs);
  const float damping = 2.0f - 1.9f * k.c;
  const float m = 2.0f * k.f;
  const float yl = 1.6f * svf_morph(st.svf[0], l, g, damping, m);
  const float yr = 1.6f * svf_morph(st.svf[1], r, g, damping, m);
  return {yl, yr};
}

StereoPair formant_filter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  st.phase = wrap(st.phase + 0.05f * std::pow(200.0f, k.e) / k.fs);
  // The counter already counts this sample: the first one redesigns too.
  if ((st.counter - 1) % 32 == 0) {
    const float v = std::clamp((k.a + std::sin(kTwoPi * st.phase) * bipolar(k.d) * 0.25f) * 4.0f, 0.0f, 4.0f);
    // Stopping at row 3 keeps i + 1 inside the table. At v = 4, t becomes 1 and the blend is
    // wholly the last row.
    const std::size_t i = std::min(static_cast<std::size_t>(v), std::size_t{3});
    const float t = v - static_cast<float>(i);
    const float shift = 0.7f + 0.7f * k.c;
    const float q = 2.0f + 10.0f * k.b;
    const Vowel& p = kVowels[i];
    const Vowel& n = kVowels[i + 1];
    const std::array<float, 3> freqs = {(p.f1 * (1.0f - t) + n.f1 * t) * shift, (p.f2 * (1.0f - t) + n.f2 * t) * shift,
                                        (p.f3 * (1.0f - t) + n.f3 * t) * shift};
    for (auto& channel : st.formant)
      for (std::size_t f = 0; f < 3; ++f) dsp::biquad_bandpass(channel[f], k.fs, freqs[f], q);
  }
  const auto channel = [](std::array<dsp::Biquad, 3>& bp, float x) {
    return (dsp::biquad_tick(bp[0], x) + 0.7f * dsp::biquad_tick(bp[1], x) + 0.4f * dsp::biquad_tick(bp[2], x)) * 2.5f;
  };
  const float yl = channel(st.formant[0], l);
  const float yr = channel(st.formant[1], r);
  return {yl, yr};
}

StereoPair comb_filter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float f0 = 50.0f * std::pow(100.0f, k.a);
  const float fb = bipolar(k.b) * 0.95f;
  const float w = 0.9f * k.c;
  const auto channel = [&](dsp::DelayRing& line, float& z, float f, float x) {
    // The read comes before the push, and the loop lasts one period of f: 480 samples for 100 Hz
    // at 48 kHz.
    const float y = delay_read_cubic(line, std::max(k.fs / f, 2.0f));
    // A one-pole low-pass inside the loop makes high partials fade sooner. Its weights sum to 1,
    // so the gain round the loop never exceeds |fb|, at most 0.95.
    z = (1.0f - w) * y + w * z;
    delay_push(line, x + fb * z);
    return y;
  };
  const float yl = channel(s.line_l, st.comb[0], f0, l);
  // The right side is tuned up to one semitone away from the left; d = 0.5 keeps them equal.
  const float yr = channel(s.line_r, st.comb[1], f0 * std::exp2(bipolar(k.d) / 12.0f), r);
  return {yl, yr};
}

// Needs s.aux, which is read for every sample, even when the harmonic is off.
StereoPair resonator(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  AuxState& a = s.aux->st;
  // Rounds to whole semitones, MIDI notes 36 to 84; a = 0.5 gives note 60, about 261.6 Hz.
  const float note = std::round(48.0f * k.a + 36.0f);
  const float f0 = 440.0f * std::exp2((note - 69.0f) / 12.0f);
  const float fb = 0.5f + 0.495f * k.b;
  const float wn = 0.2f + 0.8f * k.c;
  const float wo = 0.8f - 0.8f * k.c;
  const float h = bipolar(k.f);
  // Around the knob's centre the harmonic lines are neither read nor written.
  const bool harmonic = std::fabs(h) > 0.01f;
  const auto channel = [&](dsp::DelayRing& line, float& z, dsp::DelayRing& harm, float& z2, float f, float x) {
    float y = delay_read_cubic(line, k.fs / f);
    z = wn * y + wo * z;
    delay_push(line, z * fb + 0.3f * x);
    if (harmonic) {
      // An octave below, or a fifth above, in its own shorter line.
      const float fh = h < 0.0f ? f * 0.5f : f * 1.5f;
      const float y2 = delay_read_cubic(harm, std::min(k.fs / fh, 0.075f * k.fs));
      z2 = wn * y2 + wo * z2;
      delay_push(harm, z2 * fb + 0.3f * x);
      // Added after the main line's push, so the harmonic sounds beside the main resonator without
      // entering its loop.
      y += std::fabs(h) * y2;
    }
    return y;
  };
  const float yl = channel(s.line_l, st.comb[0], s.aux->harm_l, a.harm_state[0], f0, l);
  const float yr =
      channel(s.line_r, st.comb[1], s.aux->harm_r, a.harm_state[1], f0 * std::exp2(bipolar(k.d) / 12.0f), r);
  return {yl, yr};
}

}  // namespace kavo::sections::rack::detail
