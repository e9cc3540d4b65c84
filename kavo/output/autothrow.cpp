/*
 * Finds the end of a sung phrase in a detector signal and sends the phrase's last word into an
 * echo, a reverb or both. For each sample, autothrow_process stores the input, lets detect queue a
 * window of sample positions, and lets gated_send play the input 0.46 s late through that window.
 * The delay is needed because an ending is known only after 0.11 s of quiet. Both helpers must see
 * the same t.n, so it advances after them.
 */
#include "kavo/output/autothrow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::output {

namespace {

std::uint64_t samples(double seconds, float fs) noexcept {
  const double v = std::trunc(seconds * static_cast<double>(fs));
  return v > 0.0 ? static_cast<std::uint64_t>(v) : 0;
}

// Stops at 0: early in the stream a look-back reaches before sample 0, and the unsigned difference
// would wrap to a huge position.
std::uint64_t minus(std::uint64_t a, std::uint64_t b) noexcept { return a > b ? a - b : 0; }

float time_coeff(double seconds, float fs) noexcept {
  return static_cast<float>(1.0 - std::exp(-1.0 / (seconds * static_cast<double>(fs))));
}

// The envelopes and the phrase and word boundaries; queues a throw when a
// qualifying phrase ends.
void detect(AutoThrow& t, std::uint8_t mode, std::uint32_t every, float detector) noexcept {
  const float a = std::isfinite(detector) ? std::fabs(detector) : 0.0f;
  t.env += (a - t.env) * (a > t.env ? t.attack_c : t.release_c);
  if (t.slow_env < t.env) {
    t.slow_env = t.env;
  } else {
    t.slow_env += (t.env - t.slow_env) * t.slow_release_c;
  }
  // The limit follows the recent loudness: a slow_env of 0.5 gives 0.04. The floor keeps very
  // faint input from counting as voice.
  const float thr = std::max(0.08f * t.slow_env, 0.003f);
  const std::uint64_t hold = samples(0.11, t.fs);

  if (t.env > thr) {
    // Only a gap of at least 0.11 s starts a new phrase; after a shorter one the phrase goes on.
    if (t.silence >= hold) {
      t.phrase_start = t.word_start = t.n;
      t.dip_pending = false;
      t.silence = 0;
      t.loud_count = 1;
      t.phrase_peak = t.env;
      return;
    }
    t.silence = 0;
    ++t.loud_count;
    if (t.dip_pending) {
      if (t.dip_level > t.env) {
        t.dip_position = t.n;
        t.dip_level = t.env;
      } else if (t.env > 2.5f * std::max(t.dip_level, 0.5f * thr) && t.env > 0.5f * t.phrase_peak) {
        // Out of the dip and up again: a new word began at its deepest point.
        t.word_start = t.dip_position;
        t.dip_pending = false;
        t.phrase_peak = t.env;
      }
    } else {
      t.phrase_peak = std::max(t.phrase_peak, t.env);
      // With a peak of 0.5 a dip opens below 0.2; if it bottoms at 0.1, the level must pass 0.25
      // to count as a new word.
      if (t.env < 0.4f * t.phrase_peak && t.phrase_peak > 2.0f * thr) {
        t.dip_pending = true;
        t.dip_position = t.n;
        t.dip_level = t.env;
      }
    }
    return;
  }

  if (t.silence < std::numeric_limits<std::uint64_t>::max()) ++t.silence;
  // Equality lets this pass on one sample per gap. Phrases with under 0.3 s of loud samples are
  // not counted, so they use up no turn of `every`.
  if (t.silence != hold || static_cast<double>(t.loud_count) < 0.3 * static_cast<double>(t.fs)) return;
  ++t.phrase_counter;
  if (mode == 0 || t.queued >= t.queue.size() || t.phrase_counter % std::max(every, 1u) != 0) return;
  // The last word, from its onset but no earlier than 0.35 s and no later
  // than 0.12 s before the phrase went quiet, to 40 ms after that.
  const std::uint64_t e = minus(t.n, t.silence);
  // At 48 kHz with e = 100000 and a word start of 97000, the window starts at 94240 (0.12 s back)
  // and ends at 101920.
  const std::uint64_t onset = std::max({minus(e, samples(0.35, t.fs)), t.word_start, t.phrase_start});
  t.queue[t.queued++] = {std::max(t.phrase_start, std::min(onset, minus(e, samples(0.12, t.fs)))),
                         e + samples(0.04, t.fs)};
  ++t.throw_count;
}

// The send: the program from L samples back, gated by the throw windows.
float gated_send(AutoThrow& t) noexcept {
  const std::uint64_t p = minus(t.n, t.lookback);
  while (t.queued > 0 && p > t.queue[0].end) {
    std::copy(t.queue.begin() + 1, t.queue.end(), t.queue.begin());
    --t.queued;
  }
  const bool open = t.queued > 0 && t.queue[0].start <= p && p <= t.queue[0].end;
  t.gain += ((open ? 1.0f : 0.0f) - t.gain) * t.gain_c;
  t.active = t.gain > 0.05f;
  const float s = t.gain > 1e-5f ? dsp::delay_read_cubic(t.input, static_cast<float>(t.lookback)) * t.gain : 0.0f;
  if (std::fabs(s) > 1e-7f) {
    t.quiet_send = 0;
  } else if (t.quiet_send < std::numeric_limits<std::uint32_t>::max()) {
    ++t.quiet_send;
  }
  return s;
}

}  // namespace

AutoThrow new_auto_throw(float fs) {
  AutoThrow t;
  t.fs = fs;
  // The longest word, 0.35 s, plus the 0.11 s hold: when a window is queued, the read position is
  // just reaching its earliest possible start. A shorter value would cut off word beginnings.
  t.lookback = samples(0.46, fs);
  t.input = dsp::DelayRing(static_cast<std::size_t>(t.lookback) + 8);
  // The first repeat reads at most 4 - 0.46 = 3.54 s back, which fits.
  t.send = dsp::DelayRing(static_cast<std::size_t>(samples(4.2, fs)));
  t.echo = sections::delay::new_echo_line(fs);
  t.wash = sections::reverb::new_reverb_net(fs);
  // Stands for endless silence, so the first loud sample opens a phrase and the quiet before it
  // never equals the hold.
  t.silence = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  t.attack_c = time_coeff(0.002, fs);
  t.release_c = time_coeff(0.03, fs);
  t.slow_release_c = time_coeff(1.5, fs);
  t.gain_c = time_coeff(0.004, fs);
  dsp::one_pole_coeff(t.hp_c, fs, 180.0f);
  return t;
}

dsp::StereoPair autothrow_process(AutoThrow& t, std::uint8_t mode, std::uint32_t every, float detector, float left,
                                  float right, float level, float period, float feedback, float tone) noexcept {
  const float mono = (left + right) / 2.0f;
  dsp::delay_push(t.input, std::isfinite(mono) ? mono : 0.0f);
  // Runs in mode 0 too, which keeps the envelopes and the phrase count current for when throws are
  // switched on.
  detect(t, mode, every, detector);
  const float s = gated_send(t);
  ++t.n;

  if (mode == 0 || static_cast<double>(t.quiet_send) > 10.0 * static_cast<double>(t.fs)) return {0.0f, 0.0f};
  const float lv = level > 0.0f ? std::min(level, 1.0f) : 0.0f;  // not-a-number gives 0
  float first = 0.0f, second = 0.0f;

  if ((mode & kThrowEcho) != 0) {
    const float p = std::isfinite(period) ? std::min(std::max(period, 0.2f) * t.fs, 4.0f * t.fs) : 0.2f * t.fs;
    dsp::delay_push(t.send, s);
    // With the look-back, this puts the first repeat a whole number of
    // periods after the sung word.
    const float look = static_cast<float>(t.lookback);
    // A period of 0.2 s has to be taken 3 times to pass 0.46 s, which leaves 0.6 - 0.46 = 0.14 s
    // to wait here.
    const float periods = std::max(1.0f, std::ceil(look / p));
    const float m = dsp::delay_read_cubic(t.send, std::max(1.0f, periods * p - look));
    const float hz = std::clamp(std::isfinite(tone) ? tone : 16000.0f, 1500.0f, 16000.0f);
    t.echo.tone = hz;
    t.echo.tone_c_r = dsp::one_pole_coeff(t.echo.tone_c_l, t.echo.fs, hz);
    const auto e = sections::delay::mod_delay_process(t.echo, true, feedback * m, p / t.fs, feedback, 0.1f, 0.0f, 0.5f);
    first += (e.r + m) * lv;
    second += e.l * lv;
  }
  if ((mode & kThrowWash) != 0) {
    const dsp::StereoPair w =
        sections::reverb::space_process(t.wash, false, s * 1.41253757f, 0.9f, 0.4f, 20.0f, 0.2f, 0.0f);
    first += w.l * lv * 0.9f;
    second += w.r * lv * 0.9f;
  }
  // The throw leaves the lows to the dry voice.
  t.hp_state[0] = t.hp_c * t.hp_state[0] + (1.0f - t.hp_c) * first;
  t.hp_state[1] = t.hp_c * t.hp_state[1] + (1.0f - t.hp_c) * second;
  return {first - t.hp_state[0], second - t.hp_state[1]};
}

}  // namespace kavo::output
