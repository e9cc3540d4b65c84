// The rack's Vocoder: the voice's band levels imposed on a chord of saws,
// with noise in the top bands so consonants stay intelligible.
#include <algorithm>
#include <cmath>

#include "kavo/dsp/filters.h"
#include "kavo/sections/rack/kind_tables.h"
#include "kavo/sections/rack/kinds.h"

namespace kavo::sections::rack::detail {

namespace {

constexpr std::size_t kBankSize = 32;  // modulator, left carrier, right carrier

float note_hz(float note) noexcept { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// Band-passes log-spaced from 120 Hz up to the Tone knob's top; the carriers
// sit the formant shift higher or lower.
void design_banks(AuxState& a, std::size_t nb, float tone, float shift, float fs) noexcept {
  const float top = (4000.0f + 6000.0f * tone) / 120.0f;
  const float q = 0.375f * static_cast<float>(nb);
  const float hi = 0.45f * fs;
  for (std::size_t i = 0; i < nb; ++i) {
    const float fi = 120.0f * std::pow(top, static_cast<float>(i) / static_cast<float>(nb - 1));
    dsp::biquad_bandpass(a.vocoder[i], fs, std::clamp(fi, 10.0f, hi), q);
    const float fc = std::clamp(fi * shift, 10.0f, hi);
    dsp::biquad_bandpass(a.vocoder[kBankSize + i], fs, fc, q);
    dsp::biquad_bandpass(a.vocoder[2 * kBankSize + i], fs, fc, q);
  }
}

}  // namespace

StereoPair vocoder(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  AuxState& a = s.aux->st;
  const std::size_t nb = kVocoderBands[knob_index(k.d, 4.0f, kVocoderBands.size())];
  const float shift = std::exp2(std::round(12.0f * bipolar(k.e)) / 12.0f);
  const float signature = 10.0f * static_cast<float>(nb) + k.c;
  if (signature != a.band_signature || shift != a.last_formant) {
    design_banks(a, nb, k.c, shift, k.fs);
    a.band_signature = signature;
    a.last_formant = shift;
  }

  // The carrier: a chord of saws on the chosen note, or on the sung one.
  float note = 0.0f;
  if (k.a < 0.04f) {
    if (std::isfinite(st.pitch_in)) a.carrier_note = std::round(st.pitch_in);
    note = a.carrier_note;
  } else {
    note = std::round(36.0f + 36.0f * (k.a - 0.04f) / 0.96f);
  }
  const VocoderChord& chord = kVocoderChords[knob_index(k.b, 5.0f, kVocoderChords.size())];
  float carrier = 0.0f;
  for (std::size_t j = 0; j < chord.count; ++j) {
    a.saw_phase[j] = wrap(a.saw_phase[j] + note_hz(note + chord.intervals[j]) / k.fs);
    carrier += 2.0f * a.saw_phase[j] - 1.0f;
  }
  carrier /= std::sqrt(static_cast<float>(chord.count));
  const float noise = 2.0f * next_uniform(a.random) - 1.0f;
  const float sib = 0.8f * k.f;
  const float bright = (1.0f - sib) * carrier + sib * noise;

  const float attack = std::exp(-1.0f / (0.002f * k.fs));
  const float release = std::exp(-1.0f / ((0.015f + 0.04f * (1.0f - k.c)) * k.fs));
  const float mod = (l + r) / 2.0f;
  const std::size_t first_bright = nb - 3 * nb / 16;
  float sum_l = 0.0f, sum_r = 0.0f;
  for (std::size_t i = 0; i < nb; ++i) {
    const float m = std::fabs(dsp::biquad_tick(a.vocoder[i], mod));
    float& env = a.band_env[i];
    env += (m - env) * (1.0f - (m > env ? attack : release));
    const float in = i >= first_bright ? bright : carrier;
    // Even bands lean left and odd ones right, for a little width.
    const bool even = i % 2 == 0;
    sum_l += dsp::biquad_tick(a.vocoder[kBankSize + i], in) * env * (even ? 1.15f : 0.85f);
    sum_r += dsp::biquad_tick(a.vocoder[2 * kBankSize + i], in) * env * (even ? 0.85f : 1.15f);
  }

  // Saws and band products carry DC and rumble: a 20 Hz blocker takes them out.
  if (st.last_knob != 20.0f) {
    const float p = dsp::one_pole_coeff(st.tone_pole[0], k.fs, 20.0f);
    st.tone_pole[1] = p;
    st.last_knob = 20.0f;
  }
  const float gain = 4.5f * std::sqrt(16.0f / static_cast<float>(nb));
  const auto block = [&](std::size_t c, float v) {
    st.tone_state[c] = st.tone_pole[c] * st.tone_state[c] + (1.0f - st.tone_pole[c]) * v;
    return v - st.tone_state[c];
  };
  const float yl = block(0, sum_l * gain);
  const float yr = block(1, sum_r * gain);
  return {yl, yr};
}

}  // namespace kavo::sections::rack::detail
