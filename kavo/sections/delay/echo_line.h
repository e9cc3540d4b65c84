// The feedback echo shared by the DELAY section, the THROW pad and the
// auto-throw: two long rings read with a Catmull-Rom tap at a gliding delay,
// a low-pass tone per read path (optionally swept by a sine LFO), optional
// tanh drive, a 250 Hz low cut in the feedback path, optional pitch shift of
// every repeat, and ping-pong routing.
//
// Use:
//   EchoLine line = new_echo_line(fs);          // allocates; off the audio thread
//   line.tone = hz; one_pole_coeff(line.tone_c_l, fs, hz); line.tone_c_r = line.tone_c_l;
//   line.pitch = semitones;
//   auto [l, r] = mod_delay_process(line, pingpong, x, seconds, fb, drive, depth, rate);
// The caller owns tone, tone_c_l/tone_c_r and pitch between calls; while the
// sweep runs (depth > 0.001) the coefficients are overwritten every 32nd
// sample.  The input reaches the output after the current delay plus one
// sample.  No allocation per sample; non-finite arguments are taken as
// neutral values and a poisoned state is cleared, so the output stays finite.
#pragma once

#include <cmath>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/oversampling.h"

namespace kavo::sections::delay {

struct EchoOut {
  float l = 0.0f;
  float r = 0.0f;
};

struct EchoLine {
  dsp::DelayRing ring_l{16}, ring_r{16};
  dsp::PitchShifter shift_l, shift_r;
  float tone_c_l = 0.0f, tone_s_l = 0.0f;
  float tone_c_r = 0.0f, tone_s_r = 0.0f;
  float lc_c_l = 0.0f, lc_s_l = 0.0f;
  float lc_c_r = 0.0f, lc_s_r = 0.0f;
  std::uint64_t counter = 0;
  float fs = 48000.0f;
  float current = 0.0f;  // samples; 0 = not yet set
  float tone = 5000.0f;
  float lfo_phase = 0.0f;
  float pitch = 0.0f;
  // The drive's make-up gain and the repeats' pitch ratio for the drive
  // factor and pitch they were computed from (NaN: not yet), so a steady
  // setting costs no tanh or exp2 per sample.
  float built_k = NAN, drive_gain = 1.0f;
  float built_pitch = NAN, pitch_ratio = 1.0f;
};

EchoLine new_echo_line(float fs);

// Back to the state new_echo_line gives (rings and shifters silent, the glide
// unset), keeping the caller's tone, coefficients and pitch.
void echo_line_clear(EchoLine& line) noexcept;

EchoOut mod_delay_process(EchoLine& line, bool pingpong, float x, float delay, float feedback, float drive, float depth,
                          float rate) noexcept;

}  // namespace kavo::sections::delay
