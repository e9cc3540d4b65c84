// The modulation, delay, time, pitch and texture kinds of the rack.
#include <algorithm>
#include <cmath>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/timing.h"
#include "kavo/sections/rack/kind_tables.h"
#include "kavo/sections/rack/kinds.h"

namespace kavo::sections::rack::detail {

namespace {

using dsp::delay_push;
using dsp::delay_read_cubic;

// A sine bent towards a triangle (d below the centre) or a rounded square
// (above it).
float shape(float s, float d) noexcept {
  // At d = 0 the sine gives way wholly to its arcsine, scaled to reach 1 at the peak: s = 0.5
  // gives 0.333, a point on a straight-sided triangle. At d = 0.5 the added term is zero.
  if (d < 0.5f) return s + 2.0f * (0.5f - d) * (std::asin(s) * 0.63661975f - s);
  return s + 2.0f * (d - 0.5f) * (std::tanh(6.0f * s) - s);
}

float lfo_step(float phase, float hz, float fs) noexcept { return wrap(phase + hz / fs); }

float division_beats(float knob) noexcept { return dsp::division_at(knob).beats; }

float run_hilbert_chain(std::array<AllpassSection, 4>& chain, float v) noexcept {
  for (AllpassSection& s : chain) {
    const float y = s.c * (v + s.y2) - s.x2;
    s.x2 = s.x1;
    s.x1 = v;
    s.y2 = s.y1;
    s.y1 = y;
    v = y;
  }
  return v;
}

float reverse_channel(reverb::ReverseBuffer& b, float& prev, float in, float fb, std::size_t len,
                      float smooth) noexcept {
  const std::size_t m = b.buf.size();
  if (m == 0) return in;
  b.buf[b.wp] = in + fb * prev;
  // A segment's start and length are latched here and hold until it has played out, so a knob or
  // tempo change waits for the next one. Reading goes back from the start while writing goes
  // forward, which puts them 2q apart; with m = 240004 the limit of 120000 keeps them from
  // meeting.
  if (b.q == 0) {
    const std::size_t half = m / 2 >= 2 ? m / 2 - 2 : 1;
    b.seg_len = len < 64 ? 64 : std::min(len, half);
    b.seg_start = b.wp;
  }
  // Adding m before the subtraction keeps the unsigned index from going below zero.
  float v = b.buf[(b.seg_start + m - b.q % m) % m];
  const float t = static_cast<float>(b.q) / static_cast<float>(b.seg_len);
  // The fade covers 2% of the segment at each end when smooth is 0 and a full half when it is 1.
  // In the second case t = 0.25 gives 0.5, which the sine below turns into 0.707.
  const float fade = std::min(std::min(t, 1.0f - t) / (0.02f + 0.48f * smooth), 1.0f);
  v *= std::sin(fade * kPi / 2.0f);
  if (++b.q >= b.seg_len) b.q = 0;
  b.wp = b.wp + 1 == m ? 0 : b.wp + 1;
  prev = std::clamp(v, -2.0f, 2.0f);
  return v;
}

// One grain buffer read at a fractional position, wrapping at the end.
float grain_read(const dsp::ZeroedVector<float>& buf, float pos) noexcept {
  const std::size_t n = buf.size();
  // pos must not be negative. The addition in wrap_to can round up to exactly n, which the
  // remainder brings back to 0.
  const std::size_t i0 = static_cast<std::size_t>(pos) % n;
  const std::size_t i1 = i0 + 1 == n ? 0 : i0 + 1;
  return buf[i0] + (buf[i1] - buf[i0]) * (pos - std::floor(pos));
}

float wrap_to(float pos, float n) noexcept {
  pos = std::fmod(pos, n);
  return pos < 0.0f ? pos + n : pos;
}

}  // namespace

StereoPair flanger(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  st.phase = lfo_step(st.phase, 0.05f * std::pow(100.0f, k.a), k.fs);
  const float base = 0.0002f * std::exp2(4.0f * k.e);
  const float depth = 0.006f * k.b;
  const float fb = bipolar(k.c) * 0.9f;
  const auto channel = [&](dsp::DelayRing& line, float phase, float x) {
    // The sine is mapped to 0..1, so the delay swings between base and base + depth, 9.2 ms at
    // most. The line is read before it is written because the value written contains the one read.
    const float d = delay_read_cubic(line, ((std::sin(kTwoPi * phase) * 0.5f + 0.5f) * depth + base) * k.fs);
    delay_push(line, x + fb * d);
    return (d + x) * 0.5f;
  };
  const float yl = channel(s.line_l, st.phase, l);
  const float yr = channel(s.line_r, st.phase + 0.5f * k.d, r);
  return {yl, yr};
}

StereoPair chorus(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  st.phase = lfo_step(st.phase, 0.1f * std::pow(50.0f, k.a), k.fs);
  // One to five voices: k.d = 0.5 gives 3. Their phases are spread evenly over the cycle, each
  // sits 4 ms behind the one before, and the sum is divided by n so that more voices do not raise
  // the peak level.
  const int n = static_cast<int>(std::round(4.0f * k.d + 1.0f));
  const float base = 0.00175f * std::exp2(4.0f * k.f);
  const float depth = 0.007f * k.b;
  const auto channel = [&](dsp::DelayRing& line, float offset, float x) {
    delay_push(line, x);
    float sum = 0.0f;
    for (int v = 0; v < n; ++v) {
      const float ph = static_cast<float>(v) / static_cast<float>(n) + st.phase + offset;
      sum += delay_read_cubic(
          line, (0.004f * static_cast<float>(v) + base + (std::sin(kTwoPi * ph) * 0.5f + 0.5f) * depth) * k.fs);
    }
    return sum * 0.9f / static_cast<float>(n) + 0.7f * x;
  };
  const float yl = channel(s.line_l, 0.0f, l);
  const float yr = channel(s.line_r, 0.25f * k.c, r);
  return {yl, yr};
}

StereoPair phaser(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  st.phase = lfo_step(st.phase, 0.05f * std::pow(100.0f, k.a), k.fs);
  const float oct = 4.0f * k.b;
  const float fb = bipolar(k.c) * 0.85f;
  const float centre = 75.0f * std::exp2(4.0f * k.f);
  // The state array holds 12 stages per channel, so no entry of kPhaserStages may exceed that.
  const std::size_t n = kPhaserStages[std::min<std::size_t>(static_cast<std::size_t>(std::round(4.0f * k.d)), 4)];
  const auto channel = [&](std::size_t c, float phase, float x) {
    // The cap keeps f below half the sample rate, where the tangent has its pole.
    const float f = std::min(centre * std::exp2((std::sin(kTwoPi * phase) * 0.5f + 0.5f) * oct), 0.45f * k.fs);
    const float t = std::tan(kPi * f / k.fs);
    const float coef = (t - 1.0f) / (t + 1.0f);
    float v = x + fb * st.prev_out[c];
    for (std::size_t i = 0; i < n; ++i) {
      float& z = st.phaser[c][i];
      const float y = coef * v + z;
      // One stored value per stage makes a first-order all-pass: it turns the phase and leaves the
      // level alone, so the notches appear when x is added back at the end.
      z = v - coef * y;
      v = y;
    }
    st.prev_out[c] = std::clamp(v, -4.0f, 4.0f);
    return (v + x) * 0.5f;
  };
  const float yl = channel(0, st.phase, l);
  const float yr = channel(1, st.phase + 0.24f * k.e, r);
  return {yl, yr};
}

StereoPair ring_mod(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  st.phase2 = lfo_step(st.phase2, 0.1f + 4.9f * k.c, k.fs);
  // The second oscillator bends the carrier by up to k.b octaves each way: at k.a = 0.5 and k.b =
  // 1, 200 Hz swings between 100 and 400 Hz. Accumulating the phase below avoids jumps while fc
  // moves.
  const float fc = 20.0f * std::pow(100.0f, k.a) * std::exp2(std::sin(kTwoPi * st.phase2) * k.b);
  st.phase = lfo_step(st.phase, fc, k.fs);
  const float yl = shape(std::sin(kTwoPi * st.phase), k.d) * l;
  const float yr = shape(std::sin(kTwoPi * (st.phase + 0.25f * bipolar(k.e))), k.d) * r;
  return {yl, yr};
}

StereoPair tremolo(RackSlot& /*s*/, const Frame& k, float l, float r) noexcept {
  // The phase comes from the beat position and not from a counter, so this kind keeps no state and
  // follows a jump in position at once. Beat 3.25 with half-beat cycles is 6.5 cycles, half-way
  // through one. The division is done in double to keep the fraction exact at large positions.
  const float p = static_cast<float>(
      wrap(wrap(k.position / static_cast<double>(division_beats(k.a))) + 0.5 * static_cast<double>(bipolar(k.e))));
  const float ul = shape(std::sin(kTwoPi * p), k.d) * 0.5f + 0.5f;
  const float ur = shape(std::sin(kTwoPi * (p + 0.5f * k.c)), k.d) * 0.5f + 0.5f;
  return {(1.0f - k.b * ul) * l, (1.0f - k.b * ur) * r};
}

StereoPair freq_shifter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float a = bipolar(k.a);
  // Squaring with the sign kept gives fine control near zero: a = 0.5 makes 150 Hz and a = -0.5
  // makes -150 Hz.
  const float shift = std::fabs(a) * a * 600.0f;
  const float q = bipolar(k.f);
  const auto channel = [&](std::size_t c, dsp::DelayRing& line, float h, float x) {
    st.shift_phase[c] = lfo_step(st.shift_phase[c], h, k.fs);
    float echo = st.prev_out[c];
    if (std::fabs(q) > 0.005f)
      echo = std::copysign(1.0f, q) * delay_read_cubic(line, std::max(std::fabs(q) * 0.3f * k.fs, 1.0f));
    // The echo is output that was already shifted, so a further trip round the loop shifts it
    // again: with 150 Hz the repeats sit 150, 300 and 450 Hz up.
    const float v = x + echo * k.b * 0.8f;
    HilbertPair& hp = st.hilbert[c];
    // Chain A taken one sample late lags chain B by a quarter turn over the whole
    // band (taken in time it differs by a quarter turn only in the bass). Adding
    // the sine product then keeps the upper sideband: a positive shift moves up.
    const float i = hp.a_delayed;
    hp.a_delayed = run_hilbert_chain(hp.a, v);
    const float qv = run_hilbert_chain(hp.b, v);
    const float ph = kTwoPi * st.shift_phase[c];
    const float y = i * std::cos(ph) + qv * std::sin(ph);
    st.prev_out[c] = y;
    delay_push(line, y);
    return y;
  };
  const float yl = channel(0, s.line_l, shift, l);
  // k.c takes the right side from the same shift at 0, through none at 0.5, to the opposite shift
  // at 1.
  const float yr = channel(1, s.line_r, (1.0f - 2.0f * k.c) * shift, r);
  return {yl, yr};
}

StereoPair rotary_speaker(RackSlot& s, const Frame& k, float l, float r) noexcept {
  AuxState& a = s.aux->st;
  const float horn_target = 0.8f * std::pow(8.5f, k.a);
  const float drum_target = 0.65f * std::pow(8.923078f, k.a);
  const float ramp = std::exp2(2.0f * bipolar(k.f));
  // Each rotor closes on its target at its own pace, with time constants of 0.8 s and 2.5 s before
  // ramp, so the drum lags the horn when the speed changes.
  a.horn_rate += (horn_target - a.horn_rate) / (0.8f * ramp * k.fs);
  a.drum_rate += (drum_target - a.drum_rate) / (2.5f * ramp * k.fs);
  a.horn_phase = lfo_step(a.horn_phase, a.horn_rate, k.fs);
  a.drum_phase = lfo_step(a.drum_phase, a.drum_rate, k.fs);

  const float drive = 1.0f + 6.0f * k.c;
  const float m = std::tanh((l + r) / 2.0f * drive) / drive;
  a.xover_state = a.xover_pole * a.xover_state + (1.0f - a.xover_pole) * m;
  const float low = a.xover_state;
  // Just the part above the crossover goes through the delay line and gets the pitch wobble of a
  // moving delay; the drum is changed in level alone.
  delay_push(s.line_l, m - low);

  const float t = std::min(2.0f * k.e, 1.6f) * k.b * 0.0009f;
  const float ah = std::min(0.35f * k.b * 2.0f * k.e, 0.9f);
  const float ad = std::min(0.25f * k.b * 2.0f * k.e, 0.9f);
  // Both weights are 1 at the centre; k.d = 0.25 halves the horn and leaves the drum full.
  const float wh = std::min(2.0f * k.d, 1.0f);
  const float wd = std::min(2.0f * (1.0f - k.d), 1.0f);
  const auto side = [&](float th, float td) {
    const float horn = delay_read_cubic(s.line_l, (0.0012f + t * (1.0f + std::sin(th))) * k.fs) *
                       (1.0f - ah * (1.0f - std::cos(th)) / 2.0f);
    const float drum = low * (1.0f - ad * (1.0f - std::cos(td)) / 2.0f);
    return horn * wh + drum * wd;
  };
  const float th = kTwoPi * a.horn_phase, td = kTwoPi * a.drum_phase;
  return {side(th, td), side(th + kPi, td + kPi)};
}

StereoPair haas(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  if (std::fabs(k.c - st.last_knob) > 0.001f) {
    dsp::one_pole_coeff(st.tone_pole[0], k.fs, 1500.0f * std::pow(12.0f, k.c));
    st.last_knob = k.c;
  }
  const float mono = (l + r) / 2.0f;
  const float delayed = delay_read_cubic(s.line_l, std::max(0.04f * k.a * k.fs, 1.0f));
  delay_push(s.line_l, mono + bipolar(k.f) * delayed * 0.6f);
  const float p = st.tone_pole[0];
  st.tone_state[0] = p * st.tone_state[0] + (1.0f - p) * delayed;
  // The level scales what leaves the tone filter, not the filter's memory.
  const float level_db = bipolar(k.d) * 12.0f;
  const float side = level_db == 0.0f ? st.tone_state[0] : st.tone_state[0] * std::pow(10.0f, level_db / 20.0f);
  const float left = k.b < 0.5f ? side : mono;
  const float right = k.b < 0.5f ? mono : side;
  const float pan = bipolar(k.e);
  return {(1.0f - std::max(pan, 0.0f)) * left, (1.0f + std::min(pan, 0.0f)) * right};
}

StereoPair dual_delay(RackSlot& s, const Frame& k, float l, float r) noexcept {
  // The lines hold 2.6 s, so the cap leaves room. One beat at 120 BPM and 48000 Hz is 24000
  // samples, while four beats at 30 BPM would be 8 s and are cut to 2.5 s.
  const float most = 2.5f * k.fs;
  const float tl = std::min(division_beats(k.a) * k.spb * k.fs, most);
  const float tr = std::min(division_beats(k.b) * k.spb * k.fs, most);
  const float dl = delay_read_cubic(s.line_l, tl);
  const float dr = delay_read_cubic(s.line_r, tr);
  const float x = bipolar(k.e);
  float src_l = 0.0f, src_r = 0.0f, in_l = l, in_r = r;
  // Positive x crosses the feedback, up to a full swap at 1 that makes repeats change sides.
  // Negative x draws both feedback and input towards their mean, since subtracting a product with
  // a negative x adds it; at -1 both lines receive the same mono signal.
  if (x >= 0.0f) {
    src_l = dl + (dr - dl) * x;
    src_r = dr + (dl - dr) * x;
  } else {
    const float m = (dl + dr) / 2.0f;
    src_l = dl - (m - dl) * x;
    src_r = dr - (m - dr) * x;
    const float m_in = (l + r) / 2.0f;
    in_l = l - (m_in - l) * x;
    in_r = r - (m_in - r) * x;
  }
  const float fb = 0.9f * k.c;
  delay_push(s.line_l, in_l + fb * src_l);
  delay_push(s.line_r, in_r + fb * src_r);
  return {dl + l, dr + r};
}

StereoPair reverser(RackSlot& s, const Frame& k, float l, float r) noexcept {
  const float beats = kReverserLengths[dsp::nearest_step_index(kReverserLengths, k.a).index].beats;
  const double len_d =
      std::min(std::trunc(static_cast<double>(beats * k.spb * k.fs)), std::trunc(2.4 * static_cast<double>(k.fs)));
  const std::size_t len = len_d > 0.0 ? static_cast<std::size_t>(len_d) : 0;
  const float fb = bipolar(k.f) * 0.7f;
  const float yl = reverse_channel(s.rev_l, s.st.prev_out[0], l, fb, len, k.b);
  const float yr = reverse_channel(s.rev_r, s.st.prev_out[1], r, fb, len, k.b);
  return {yl, yr};
}

StereoPair tape_stop(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const bool stopping = k.c > 0.5f;
  if (stopping) {
    st.tape_speed = std::max(st.tape_speed - 1.0f / ((0.1f + 2.9f * k.a) * k.fs), 0.0f);
  } else {
    st.tape_speed = std::min(st.tape_speed + 1.0f / ((0.05f + 1.95f * k.b) * k.fs), 1.0f);
  }
  const float rate = std::pow(st.tape_speed, std::pow(3.0f, bipolar(k.d)));
  // Playing below full rate falls behind by 1 - rate per sample: 1000 samples at 0.5 leave a lag
  // of 500. The cap keeps the read inside the 2.6 s line.
  st.tape_lag = std::min(st.tape_lag + 1.0f - rate, 2.4f * k.fs);
  const float step = 1.0f / (0.01f * k.fs);
  // Back at full speed the lag no longer changes, so the output would stay late. It is faded out
  // over 10 ms, the lag drops to 0 in the silence, and the next branch fades the current signal
  // in.
  if (!stopping && st.tape_speed >= 1.0f && st.tape_lag > 0.0f) {
    st.tape_fade -= step;
    if (st.tape_fade <= 0.0f) st.tape_lag = 0.0f;
  } else if (st.tape_lag == 0.0f && st.tape_fade < 1.0f) {
    st.tape_fade = std::min(st.tape_fade + step, 1.0f);
  }
  const float g = std::pow(st.tape_speed, 0.3f) * std::max(st.tape_fade, 0.0f);
  delay_push(s.line_l, l);
  delay_push(s.line_r, r);
  if (st.tape_lag == 0.0f && st.tape_fade >= 1.0f) return {l, r};
  return {delay_read_cubic(s.line_l, st.tape_lag + 1.0f) * g, delay_read_cubic(s.line_r, st.tape_lag + 1.0f) * g};
}

StereoPair stutter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  if (k.c <= 0.5f) {
    st.stutter_hold = false;
    delay_push(s.line_l, l);
    delay_push(s.line_r, r);
    return {l, r};
  }
  // While held, nothing is pushed, so the lines keep the audio from just before the hold and the
  // repeats read the same slice.
  if (!st.stutter_hold) {
    st.stutter_hold = true;
    st.stutter_counter = 0.0f;
  }
  const float slice = std::clamp(division_beats(k.a) * k.spb * k.fs, 256.0f, 2.0f * k.fs);
  st.stutter_counter += 1.0f;
  const float p = std::fmod(st.stutter_counter, slice);
  const float n = std::floor(st.stutter_counter / slice);
  // Each repeat moves the pitch by another 3 semitones times bipolar(k.d); the count stops at 24
  // to keep the rate in bounds.
  const float rate = std::exp2(std::min(n, 24.0f) * 3.0f * bipolar(k.d) / 12.0f);
  // The read starts a slice back and moves towards the newest sample. With rate = 2 and slice =
  // 12000 it arrives near p = 6000 and then stays one sample back until the pass ends.
  const float delay = std::min(slice - std::min(p * rate, slice - 1.0f), 2.5f * k.fs);
  // A 3 ms fade at both ends of a pass hides the jump back; at k.b = 1 the third pass has the
  // level 0.4^2 = 0.16.
  const float g = std::pow(1.0f - 0.6f * k.b, n) * std::min(std::min(p, slice - p) / (0.003f * k.fs), 1.0f);
  return {delay_read_cubic(s.line_l, delay) * g, delay_read_cubic(s.line_r, delay) * g};
}

StereoPair trance_gate(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const double t = k.position / static_cast<double>(division_beats(k.a));
  const double sw = 0.5 * static_cast<double>(bipolar(k.f));
  const float open = 0.1f + 0.8f * k.b;
  // Gives the gate level at a time counted in steps; swing moves the opening in odd steps alone.
  // With open = 0.5 and no swing, 5.2 is at 0.2 of its step and gives 1, while 5.7 gives 1 - k.c.
  const auto target = [&](double steps) {
    const double step = std::floor(steps);
    double p = steps - std::trunc(steps);
    if (std::fmod(step, 2.0) != 0.0) p = wrap(p - 0.5 * sw);
    return p < static_cast<double>(open) ? 1.0f : 1.0f - k.c;
  };
  const float kk = std::exp(-1.0f / (0.0002f * std::pow(100.0f, k.d) * k.fs));
  st.gate += (target(t) - st.gate) * (1.0f - kk);
  st.env += (target(t + 0.25 * static_cast<double>(bipolar(k.e))) - st.env) * (1.0f - kk);
  const float right = std::fabs(k.e - 0.5f) < 0.005f ? st.gate : st.env;
  return {st.gate * l, right * r};
}

StereoPair pitch_shifter(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotState& st = s.st;
  const float w = std::exp2(bipolar(k.d));
  if (std::fabs(w - st.last_knob) > 0.01f) {
    // The rings were built for the longest window: this allocates nothing.
    dsp::renew_pitch_shifter(s.shift_l, k.fs, kShiftWindowLeftMs * w);
    dsp::renew_pitch_shifter(s.shift_r, k.fs, kShiftWindowRightMs * w);
    st.last_knob = w;
  }
  // Knob a moves in whole semitones and b adds up to half a semitone either way: a = 0.75 and b =
  // 0.5 give 12, a ratio of 2 before the detune.
  const float semis = std::round(48.0f * k.a - 24.0f) + (100.0f * k.b - 50.0f) / 100.0f;
  const float ratio_l = std::exp2((semis + 0.25f * k.c) / 12.0f);
  const float ratio_r = std::exp2((semis - 0.25f * k.c) / 12.0f);
  const float fb = bipolar(k.f) * 0.7f;
  const auto channel = [&](dsp::DelayRing& line, dsp::PitchShifter& sh, float x, float ratio) {
    if (std::fabs(fb) > 0.005f) x += fb * delay_read_cubic(line, 0.06f * k.fs);
    const float y = dsp::pitch_shift_tick(sh, x, ratio);
    delay_push(line, std::clamp(y, -2.0f, 2.0f));
    return y;
  };
  const float yl = channel(s.line_l, s.shift_l, l, ratio_l);
  const float yr = channel(s.line_r, s.shift_r, r, ratio_r);
  return {yl, yr};
}

StereoPair granular(RackSlot& s, const Frame& k, float l, float r) noexcept {
  SlotAux& aux = *s.aux;
  AuxState& a = aux.st;
  const std::size_t n = std::min(aux.grain_l.size(), aux.grain_r.size());
  if (n == 0) return {0.0f, 0.0f};
  const float nf = static_cast<float>(n);
  a.grain_write %= n;
  aux.grain_l[a.grain_write] = l;
  aux.grain_r[a.grain_write] = r;
  a.grain_write = (a.grain_write + 1) % n;

  const float g = 20.0f * std::pow(20.0f, k.a) * 0.001f * k.fs;
  const float ratio = std::exp2(std::round(24.0f * k.c - 12.0f) / 12.0f);
  a.spawn_countdown -= 1.0f;
  if (a.spawn_countdown <= 0.0f) {
    // The interval is the grain length over the wanted overlap: 4800 samples with k.b = 0 and a
    // density factor of 1 start a grain every 3200.
    a.spawn_countdown = g / ((1.5f + 4.0f * k.b) * std::exp2(2.0f * bipolar(k.d)));
    // A grain is free once its age reaches its length, which also holds for a fresh one with both
    // at 0. When all twelve are busy this start is skipped.
    auto free = std::find_if(a.grains.begin(), a.grains.end(), [](const Grain& gr) { return gr.age >= gr.length; });
    if (free != a.grains.end()) {
      const float u1 = next_uniform(a.random);
      const float u2 = next_uniform(a.random);
      const float u3 = next_uniform(a.random);
      const float pan = std::clamp(2.0f * (2.0f * u1 - 1.0f) * k.b * k.f, -1.0f, 1.0f);
      const float reverse_p = k.e < 0.5f ? 2.0f * (0.5f - k.e) : k.e - 0.5f;
      const bool backwards = u2 < reverse_p;
      float back = 0.0f;
      if (k.dly_ms < 0.5f) {
        // With no set delay the grain starts its whole source span back, so that whatever it
        // reads, in either direction, was recorded before it began.
        back = std::max(ratio, 1.0f) * g + 2.0f + u3 * k.b * 0.8f * k.fs;
      } else {
        // With a set delay a forward grain needs just the ratio - 1 part, because writing advances
        // by g while it plays: at ratio 2 and g = 4800 that is 4800 samples. A backward grain
        // reads its newest sample first and needs the full span.
        back = (backwards ? ratio : std::max(ratio - 1.0f, 0.0f)) * g + 2.0f + k.dly_ms * 0.001f * k.fs +
               u3 * k.b * 0.12f * k.fs;
      }
      *free = Grain{wrap_to(static_cast<float>(a.grain_write) - back, nf), 0.0f, g, backwards ? -ratio : ratio, pan};
    }
  }

  float sum_l = 0.0f, sum_r = 0.0f;
  for (Grain& gr : a.grains) {
    if (!(gr.age < gr.length)) continue;
    // The window is squared below; it begins and ends at 0, so grains come and go without a click.
    const float win = std::sin(kPi * gr.age / gr.length);
    // The sign of speed marks the direction: a backward grain begins at the far end of its span
    // and comes down to start.
    const float pos =
        gr.speed >= 0.0f ? gr.start + gr.speed * gr.age : gr.start + std::fabs(gr.speed) * (gr.length - gr.age);
    const float at = wrap_to(pos, nf);
    const float w2 = win * win;
    sum_l += grain_read(aux.grain_l, at) * w2 * (1.0f - std::max(gr.pan, 0.0f));
    sum_r += grain_read(aux.grain_r, at) * w2 * (1.0f + std::min(gr.pan, 0.0f));
    gr.age += 1.0f;
  }
  // A higher k.b overlaps more grains, so the level falls from 1.45 to 0.58 to make up for it.
  const float norm = 1.45f / (1.0f + 1.5f * k.b);
  return {sum_l * norm, sum_r * norm};
}

StereoPair vinyl_tape_age(RackSlot& s, const Frame& k, float l, float r) noexcept {
  AuxState& a = s.aux->st;
  if (k.c != a.last_age) {
    const float lp = 16000.0f * std::pow(0.15625f, k.c);
    const float hp = 30.0f * std::pow(11.666667f, k.c);
    dsp::biquad_lowpass(a.vinyl[0], k.fs, lp, 0.707f);
    dsp::biquad_lowpass(a.vinyl[1], k.fs, lp, 0.707f);
    dsp::biquad_highpass(a.vinyl[2], k.fs, hp, 0.707f);
    dsp::biquad_highpass(a.vinyl[3], k.fs, hp, 0.707f);
    a.last_age = k.c;
  }
  a.wow_phase = lfo_step(a.wow_phase, 0.55f, k.fs);
  a.flutter_phase = lfo_step(a.flutter_phase, 6.5f, k.fs);

  // Dividing by the rate makes this a chance per sample that averages 40 clicks a second at k.a =
  // 1 and 10 at 0.5, whatever the sample rate.
  if (40.0f * k.a * k.a / k.fs > next_uniform(a.random)) {
    const float u = next_uniform(a.random);
    const float u2 = next_uniform(a.random);
    a.click = (2.0f * u - 1.0f) * (0.15f + 0.35f * u2);
  }
  a.click *= 0.92f;
  const float hiss = 0.008f * k.c * k.f * (2.0f * next_uniform(a.random) - 1.0f);

  // The two sines add up to 2.9 ms at most, so the 4 ms centre keeps the delay at 1.1 ms or more.
  const float delay =
      (0.004f + k.b * (0.0025f * std::sin(kTwoPi * a.wow_phase) + 0.0004f * std::sin(kTwoPi * a.flutter_phase))) * k.fs;
  const auto channel = [&](dsp::DelayRing& line, dsp::Biquad& lp, dsp::Biquad& hp, float x) {
    delay_push(line, x);
    const float v = dsp::biquad_tick(hp, dsp::biquad_tick(lp, delay_read_cubic(line, delay)));
    // Click and hiss join after the filters, so k.c does not dull them, and both channels get the
    // same values.
    return v + k.a * a.click + hiss;
  };
  float yl = channel(s.line_l, a.vinyl[0], a.vinyl[2], l);
  float yr = channel(s.line_r, a.vinyl[1], a.vinyl[3], r);
  if (std::fabs(k.d - 0.5f) > 0.005f) {
    const float ratio = std::exp2(bipolar(k.d) / 12.0f);
    yl = dsp::pitch_shift_tick(s.shift_l, yl, ratio);
    yr = dsp::pitch_shift_tick(s.shift_r, yr, ratio);
  }
  return {yl, yr};
}

}  // namespace kavo::sections::rack::detail
