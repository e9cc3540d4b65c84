/*
 * Runs a two-channel feedback echo one sample at a time. Each call moves the sweep and the delay
 * glide, reads both rings, then filters and optionally drives what it read; that is the output.
 * The same signal, low-cut, scaled and perhaps pitch-shifted, is written back with the new input.
 * All state lives in the caller's EchoLine, which new_echo_line() must size first.
 */
#include "kavo/sections/delay/echo_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/sections/space/safe_values.h"

namespace kavo::sections::delay {

using space::finite_or;

EchoLine new_echo_line(float fs) {
  EchoLine line;
  line.fs = fs;
  // 4.1 s of ring against a read delay limited to 4 s: 196800 and 192000 samples at 48 kHz.
  const auto n = static_cast<std::size_t>(std::trunc(4.1 * static_cast<double>(fs)));
  line.ring_l = dsp::DelayRing(n);
  line.ring_r = dsp::DelayRing(n);
  line.shift_l = dsp::new_pitch_shifter(fs, 45.0f);
  line.shift_r = dsp::new_pitch_shifter(fs, 45.0f);
  dsp::one_pole_coeff(line.lc_c_l, fs, 250.0f);
  line.lc_c_r = line.lc_c_l;
  return line;
}

// The cached drive gain and pitch ratio may stay, since they depend on settings and not on past
// audio.
void echo_line_clear(EchoLine& line) noexcept {
  line.ring_l.clear();
  line.ring_r.clear();
  for (dsp::PitchShifter* p : {&line.shift_l, &line.shift_r}) {
    std::fill(p->ring.begin(), p->ring.end(), 0.0f);
    p->index = 0;
    p->phase = 0.0f;
  }
  line.tone_s_l = line.tone_s_r = line.lc_s_l = line.lc_s_r = 0.0f;
  line.counter = 0;
  line.current = 0.0f;
  line.lfo_phase = 0.0f;
}

EchoOut mod_delay_process(EchoLine& line, bool pingpong, float x, float delay, float feedback, float drive, float depth,
                          float rate) noexcept {
  const float fs = line.fs;
  x = finite_or(x, 0.0f);
  feedback = finite_or(feedback, 0.0f);
  drive = finite_or(drive, 0.0f);
  depth = finite_or(depth, 0.0f);

  if (depth > 0.001f) {
    const float ph = line.lfo_phase + finite_or(rate, 0.0f) / fs;
    line.lfo_phase = finite_or(ph - std::trunc(ph), 0.0f);
    ++line.counter;
    // The sweep moves the corner up to 3.5 octaves each way. At full depth a 1000 Hz tone would
    // fall to about 88 Hz and is stopped at 200 Hz.
    if (line.counter % 32 == 0) {
      const float tone = finite_or(line.tone, 5000.0f);
      const float fc =
          std::clamp(tone * std::exp2(std::sin(2.0f * std::numbers::pi_v<float> * line.lfo_phase) * 3.5f * depth),
                     200.0f, 18000.0f);
      dsp::one_pole_coeff(line.tone_c_l, fs, finite_or(fc, 5000.0f));
      line.tone_c_r = line.tone_c_l;
    }
  }

  const float target = std::clamp(finite_or(delay, 0.0f) * fs, 2.0f, 4.0f * fs);
  // An unset delay starts on its target; later changes glide with a time constant of 2000 samples.
  if (!(line.current > 0.0f)) line.current = target;
  line.current += (target - line.current) * 0.0005f;

  const float k = 20.0f * drive + 1.0f;
  const bool driven = drive > 0.001f;
  if (driven && k != line.built_k) {
    line.built_k = k;
    // Chosen so that a level of 0.1 passes unchanged: at drive 0.5, k is 11 and the gain about
    // 0.125, and tanh(1.1) * 0.125 is 0.1.
    line.drive_gain = 0.1f / std::tanh(0.1f * k);
  }
  const float g = driven ? line.drive_gain : 1.0f;

  const float cl = finite_or(line.tone_c_l, 0.0f), cr = finite_or(line.tone_c_r, 0.0f);
  // Both rings are read before either is written, so the two channels see the same moment.
  const float ol = dsp::delay_read_cubic(line.ring_l, line.current);
  line.tone_s_l = finite_or(cl * line.tone_s_l + (1.0f - cl) * ol, 0.0f);
  const float out_l = driven ? std::tanh(k * line.tone_s_l) * g : line.tone_s_l;
  const float or_ = dsp::delay_read_cubic(line.ring_r, line.current);
  line.tone_s_r = finite_or(cr * line.tone_s_r + (1.0f - cr) * or_, 0.0f);
  const float out_r = driven ? std::tanh(k * line.tone_s_r) * g : line.tone_s_r;

  // Tracks the lows and subtracts them from the feedback only, so the first echo keeps its bass
  // and later ones thin out.
  line.lc_s_l = line.lc_c_l * line.lc_s_l + (1.0f - line.lc_c_l) * out_l;
  line.lc_s_r = line.lc_c_r * line.lc_s_r + (1.0f - line.lc_c_r) * out_r;
  float fb_l = (out_l - line.lc_s_l) * feedback;
  float fb_r = (out_r - line.lc_s_r) * feedback;

  const float pitch = finite_or(line.pitch, 0.0f);
  // Shifts add up per pass: at 12 semitones the first echo is unshifted, the second an octave up,
  // the third two.
  if (std::fabs(pitch) > 0.05f) {
    if (pitch != line.built_pitch) {
      line.built_pitch = pitch;
      line.pitch_ratio = std::exp2(pitch / 12.0f);
    }
    const float ratio = line.pitch_ratio;
    fb_l = dsp::pitch_shift_tick(line.shift_l, fb_l, ratio);
    fb_r = dsp::pitch_shift_tick(line.shift_r, fb_r, ratio);
  }

  // Input enters on the left alone and each side feeds the other, so repeats alternate left,
  // right, left.
  if (pingpong) {
    dsp::delay_push(line.ring_l, finite_or(x + fb_r, 0.0f));
    dsp::delay_push(line.ring_r, finite_or(fb_l, 0.0f));
  } else {
    dsp::delay_push(line.ring_l, finite_or(x + fb_l, 0.0f));
    dsp::delay_push(line.ring_r, finite_or(x + fb_r, 0.0f));
  }
  return {out_l, out_r};
}

}  // namespace kavo::sections::delay
