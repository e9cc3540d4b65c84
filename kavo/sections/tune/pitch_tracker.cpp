#include "kavo/sections/tune/pitch_tracker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "kavo/dsp/half_turn_cos.h"
#include "kavo/dsp/lanes.h"
#include "kavo/dsp/scales.h"

namespace kavo::sections::tune {

namespace lanes = dsp::lanes;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMinPitch[3] = {70.0f, 95.0f, 140.0f};
constexpr float kMinGrain[3] = {0.70f, 0.84f, 0.95f};
constexpr float kWindowSec[3] = {0.020f, 0.014f, 0.014f};
constexpr float kVoicedThreshold = 0.18f;
constexpr float kSilence = 0.003f;
constexpr float kMaxGrain = 1.45f;
constexpr int kGrainCap = 64;
// Semitones a newly searched note must be nearer than the current target to take its place.
constexpr float kRetargetMargin = 0.25f;

std::size_t to_count(double v) noexcept {
  if (!(v > 0.0)) return 0;
  if (v >= 1.0e18) return std::size_t{1} << 60;
  return static_cast<std::size_t>(v);
}

float round_half_away(float v) noexcept { return std::round(v); }

std::int32_t pitch_class(std::int32_t n) noexcept { return ((n % 12) + 12) % 12; }

float semis_to_ratio(float s) noexcept { return std::exp2(s / 12.0f); }

std::uint32_t xorshift(std::uint32_t& x) noexcept {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

// Working mask: held MIDI notes replace the scale when MIDI tuning is on.
dsp::NoteMask working_mask(const settings::TuneSettings& s) noexcept {
  if (!s.midi_tune || (s.held.lo == 0 && s.held.hi == 0)) return s.mask;
  dsp::NoteMask m{};
  m.fill(1);
  for (unsigned n = 0; n < 128; ++n)
    if (s.held.test(n)) m[n % 12] = 0;
  return m;
}

void correct_pitch(PitchTracker& t, const settings::TuneSettings& s, bool correct) noexcept {
  const float h_ms = static_cast<float>(t.hop) / t.fs * 1000.0f;
  const auto target = static_cast<float>(t.target_note);
  float delta = 0.0f;
  if (t.glided_target >= 0.0f && std::fabs(target - t.glided_target) <= 12.0f) {
    delta = target - t.glided_target;
  } else {
    t.glided_target = target;
  }
  t.time_on_note = (std::fabs(delta) > 0.5f ? 0.0f : t.time_on_note) + h_ms;
  if (s.transition > 1.0f)
    t.glided_target += delta * (1.0f - std::exp(-h_ms / s.transition));
  else
    t.glided_target = target;

  const float c = correct ? t.glided_target - t.measured_note : 0.0f;
  const float humanize = std::clamp(s.humanize, 0.0f, 100.0f) / 100.0f;
  const float slow = (100.0f - std::clamp(s.speed, 0.0f, 100.0f)) / 100.0f;
  const float tau_ms = (1.0f - std::min(std::fabs(c), 1.0f)) * humanize * 150.0f + slow * slow * 400.0f;
  const float k = tau_ms <= 0.01f ? 1.0f : 1.0f - std::exp(-static_cast<float>(t.hop) / (tau_ms * 0.001f * t.fs));
  t.smoothed_correction += (s.amount * c - t.smoothed_correction) * k;

  if (t.override_kind == 1 && t.override_retarget) t.override_correction = t.override_note - t.measured_note;
  if (t.override_kind != 0) {
    t.smoothed_correction = t.override_correction;
    t.target_note_value = t.measured_note + t.override_correction;
  }

  float shift = s.shift + t.smoothed_correction;
  if (s.vib_depth > 0.1f) {
    const float ph = t.vib_phase + static_cast<float>(t.hop) * s.vib_rate / t.fs;
    t.vib_phase = ph - std::floor(ph);
    if (!std::isfinite(t.vib_phase)) t.vib_phase = 0.0f;
    const float fade = std::clamp((t.time_on_note - s.vib_delay) / 200.0f, 0.0f, 1.0f);
    shift += (s.vib_depth / 100.0f) * std::sin(2.0f * kPi * t.vib_phase) * fade;
  }
  t.lead_ratio = std::clamp(semis_to_ratio(shift), 0.25f, 4.0f);
  if (!std::isfinite(t.lead_ratio)) t.lead_ratio = 1.0f;
  t.output_note = t.measured_note + shift;
}

void set_harmony_voices(PitchTracker& t, const settings::TuneSettings& s, const dsp::NoteMask& mask) noexcept {
  const std::int32_t tn = t.target_note;
  // Only MIDI harmony reads the held notes.
  unsigned held[128];
  unsigned held_n = 0;
  if (s.harm_midi)
    for (unsigned n = 0; n < 128; ++n)
      if (s.held.test(n)) held[held_n++] = n;
  for (std::size_t k = 0; k < kHarmonyCount; ++k) {
    const settings::HarmVoice& h = s.harm[k];
    ShifterVoice& v = t.voices[3 + k];
    if (!h.on) {
      t.harmony_notes[k] = 0.0f;
      continue;
    }
    float interval = 0.0f;
    const bool fixed = s.arp_notes[k] > 0.0f;
    if (fixed) {
      interval = s.arp_notes[k] - static_cast<float>(tn);
    } else if (s.harm_midi && held_n > 0) {
      const auto note = static_cast<std::int32_t>(held[k % held_n]);
      const std::int32_t d = pitch_class(note - tn);
      const std::int32_t f = d < 7 ? d : d - 12;
      interval = static_cast<float>(k < held_n ? f : f + 12);
    } else if (h.scale.value_or(s.harm_scale_mode)) {
      interval = static_cast<float>(dsp::scale_degree_offset(tn, h.interval, mask, static_cast<unsigned>(s.key % 12)));
    } else {
      interval = static_cast<float>(h.interval);
    }
    const std::uint32_t x = xorshift(t.random);
    v.drift = 0.97f * v.drift + 0.03f * (2.0f * static_cast<float>(static_cast<double>(x) / 4294967296.0) - 1.0f);
    const float detune = fixed ? 0.0f : v.drift * 18.0f * s.harm_human / 100.0f;
    v.ratio = semis_to_ratio(interval + detune);
    t.harmony_notes[k] = t.output_note + interval + detune;
    v.formant_ratio = semis_to_ratio(h.formant);
  }
}

// Sum of squared differences in eight single-precision lanes, so the
// compiler can keep the dominant loop of the detector in vector registers.
float squared_difference(const float* a, const float* b, std::size_t n) noexcept {
  float lane[8] = {};
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    for (std::size_t k = 0; k < 8; ++k) {
      const float e = a[j + k] - b[j + k];
      lane[k] += e * e;
    }
  }
  float sum = ((lane[0] + lane[4]) + (lane[1] + lane[5])) + ((lane[2] + lane[6]) + (lane[3] + lane[7]));
  for (; j < n; ++j) {
    const float e = a[j] - b[j];
    sum += e * e;
  }
  return sum;
}

using lanes::D4;
using lanes::F4;
using lanes::F8;
using lanes::I4;
using lanes::load4;
using lanes::load8;
using lanes::store4;
using lanes::store8;

// Every other entry of src into fr, eight at a time for processors with
// AVX2, while summing their squares in eight lanes: gives how many entries it
// took (a multiple of eight) and the sum of their squares.
KAVO_WIDE std::size_t gather_evens8(float* fr, const float* src, std::size_t n, float& squares) noexcept {
  F8 sums{};
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    // {a0 a2 b0 b2 | a4 a6 b4 b6}, its middle quarters swapped into order.
    const F8 pairs = _mm256_shuffle_ps(load8(src + 2 * i), load8(src + 2 * i + 8), _MM_SHUFFLE(2, 0, 2, 0));
    const F8 v = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(pairs), _MM_SHUFFLE(3, 1, 2, 0)));
    store8(fr + i, v);
    sums += v * v;
  }
  squares = lanes::sum8(sums);
  return i;
}

// Takes the analysis frame, n samples of the low-passed input one every d
// ending at the current sample, and tells whether its RMS is above the
// silence level.  The level is summed in four lanes; only a frame so near
// the level that the order of the sum could matter is summed again in the
// frame's own order, so the answer is always that of the plain running sum.
bool gather_frame(PitchTracker& t, std::size_t n) noexcept {
  const std::uint64_t d = t.decimation;
  float* fr = t.frame.data();
  const float* lp = t.lp_history.data();
  const std::size_t start = (t.write_pos - (n - 1) * d) & kRingMask;
  std::size_t i = 0;
  F4 lanes{};
  float wide_squares = 0.0f;
  std::size_t j = 0;  // entries whose squares are in the lanes or wide_squares
  if (start + (n - 1) * d + 1 < kRingSize) {
    const float* src = lp + start;
    if (d == 1) {
      std::memcpy(fr, src, n * sizeof(float));
      i = n;
    } else if (d == 2) {
      // The level's lanes are summed on the way (in whatever order: the
      // margin below covers any order of a sum of squares this long).
      if (lanes::wide()) i = gather_evens8(fr, src, n, wide_squares);
      for (; i + 4 <= n; i += 4) {
        const F4 v = lanes::evens4(load4(src + 2 * i), load4(src + 2 * i + 4));
        store4(fr + i, v);
        lanes += v * v;
      }
      j = i;
    }
    for (; i < n; ++i) fr[i] = src[i * d];
  } else {
    for (; i < n; ++i) fr[i] = lp[(start + i * d) & kRingMask];
  }

  for (; j + 4 <= n; j += 4) {
    const F4 v = load4(fr + j);
    lanes += v * v;
  }
  float approx = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]) + wide_squares;
  for (; j < n; ++j) approx += fr[j] * fr[j];
  const float level = kSilence * kSilence * static_cast<float>(n);
  if (approx > level * 1.001f) return true;
  if (approx < level * 0.999f) return false;
  float energy = 0.0f;
  for (std::size_t k = 0; k < n; ++k) energy += fr[k] * fr[k];
  return std::sqrt(energy / static_cast<float>(n)) > kSilence;
}

void analyse(PitchTracker& t, const settings::TuneSettings& s) noexcept {
  const std::size_t W = t.window;
  const std::size_t tl = t.lag_span - 2;  // longest lag
  const std::size_t n = W + tl + 2;
  const std::uint64_t d = t.decimation;
  const bool audible = gather_frame(t, n);

  // The normalised difference is formed lag by lag in order (each lag's
  // sum is the same whichever path or group forms it), and only as far as
  // the search reads it: up to the first dip and the local minimum after
  // it.  A frame at or below the silence level is unvoiced whatever the
  // lags say, so it forms none.
  const float* f = t.frame.data();
  float running = 0.0f;
  t.cmnd[0] = 1.0f;
  const auto take = [&](std::size_t tau, float sum) {
    running += sum;
    t.cmnd[tau] = running > 0.0f ? sum * static_cast<float>(tau) / running : 1.0f;
  };
  // Eight lags at once: the running sum in order, then each lag's quotient
  // (the same division, lane by lane).
  const auto take8 = [&](std::size_t tau, const float(&sums)[8]) {
    float run[8];
    for (std::size_t q = 0; q < 8; ++q) {
      running += sums[q];
      run[q] = running;
    }
    for (std::size_t h = 0; h < 8; h += 4) {
      const F4 sum = load4(sums + h), r = load4(run + h);
      const float lag = static_cast<float>(tau + h);
      const F4 lags = {lag, static_cast<float>(tau + h + 1), static_cast<float>(tau + h + 2),
                       static_cast<float>(tau + h + 3)};
      const F4 c = r > 0.0f ? sum * lags / r : F4{} + 1.0f;
      store4(t.cmnd.data() + tau + h, c);
    }
  };
  const bool wide = detail::wide_lag_sums(), widest = detail::widest_lag_sums();
  std::size_t formed = 0;  // lags 1..formed are in cmnd
  const auto form_through = [&](std::size_t last) noexcept {
    while (formed < last) {
      const std::size_t tau = formed + 1;
      // The frame's spare entries cover the widest path's read past the window.
      if (tau + 7 <= tl + 1 && wide) {
        float sums[8];
        if (widest)
          detail::squared_differences8_widest(f, f + tau, W, sums);
        else
          detail::squared_differences8_wide(f, f + tau, W, sums);
        take8(tau, sums);
        formed += 8;
      } else if (tau + 3 <= tl + 1) {
        float sums[4];
        if (wide)
          detail::squared_differences4_wide(f, f + tau, W, sums);
        else
          detail::squared_differences4_narrow(f, f + tau, W, sums);
        for (std::size_t q = 0; q < 4; ++q) take(tau + q, sums[q]);
        formed += 4;
      } else {
        take(tau, squared_difference(f, f + tau, W));
        formed += 1;
      }
    }
  };

  std::size_t tau = t.shortest_lag;
  bool found = false;
  if (audible) {
    // Lag by lag, each group of lags formed once it is reached.
    while (!found && tau < tl + 1) {
      form_through(tau);
      for (const std::size_t last = std::min(formed, tl); tau <= last; ++tau) {
        if (t.cmnd[tau] < kVoicedThreshold) {
          found = true;
          break;
        }
      }
    }
  }
  const bool voiced_now = found;
  if (voiced_now) {
    while (tau + 1 < tl + 1 && (form_through(tau + 1), t.cmnd[tau + 1] < t.cmnd[tau])) ++tau;
    form_through(tau + 1);
    const float c0 = t.cmnd[tau];
    t.confidence = 0.5f + 0.5f * std::clamp(1.0f - c0 / kVoicedThreshold, 0.0f, 1.0f);
    const float cm = t.cmnd[tau - 1], cp = t.cmnd[tau + 1];
    const float den = cm - 2.0f * c0 + cp;
    float delta = std::fabs(den) > 1e-9f ? 0.5f * (cm - cp) / den : 0.0f;
    delta = std::clamp(delta, -1.0f, 1.0f);
    const float raw = (static_cast<float>(tau) + delta) * static_cast<float>(d);
    t.period_history = {t.period_history[1], t.period_history[2], raw};
    const auto& ph = t.period_history;
    float est = raw;
    if (std::min({ph[0], ph[1], ph[2]}) > 0.0f)
      est = std::max(std::min(ph[0], ph[1]), std::min(std::max(ph[0], ph[1]), ph[2]));
    t.period = std::clamp(est, t.fs / 1100.0f, static_cast<float>(t.longest_period));
    t.voiced = true;
    t.voiced_or_held = true;
    t.unvoiced_count = 0;
  } else {
    t.confidence = 0.0f;
    ++t.unvoiced_count;
    if (t.unvoiced_count >= 3) {
      t.voiced = false;
      t.voiced_or_held = false;
      t.period_history = {};
      t.lead_ratio = 1.0f;
      return;
    }
    t.voiced_or_held = t.voiced;
    if (!t.voiced) {
      t.lead_ratio = 1.0f;
      return;
    }
  }
  t.measured_note = 12.0f * std::log2(t.fs / t.period / 440.0f) + 69.0f;
  t.note_valid = true;

  const dsp::NoteMask mask = working_mask(s);
  const TargetChoice tc = choose_target(t.measured_note, t.target_note, mask);
  t.target_note = tc.note;
  t.target_note_value = tc.correct ? static_cast<float>(tc.note) : t.measured_note;
  const bool correct = tc.correct;
  correct_pitch(t, s, correct);
  set_harmony_voices(t, s, mask);
}

// The output position read in this sample.
std::int64_t output_position(const PitchTracker& t) noexcept {
  return static_cast<std::int64_t>(t.write_pos) - static_cast<std::int64_t>(t.output_delay);
}

// Step of the grain schedule for the lead: keeps the pitch mark within one
// period behind the grain time.
void advance_mark(PitchTracker& t, double next, double ps) noexcept {
  if (t.mark > next || next - t.mark > 4.0 * ps) t.mark = next;
  while (t.mark + ps <= next) t.mark += ps;
}

// The grain of lay_grain that reads the input sample by sample (grain ratio
// 1), eight output positions at a time for processors with AVX2.  Each lane
// forms its position, window and reading with the very operations of the
// four-lane loop, so the sums laid are the same bits.  h holds the first
// reading's four neighbours on, and `frac` is the fraction all readings share.
KAVO_WIDE void lay_stepwise_grain8(float* acc, float* ws, const float* h, std::size_t n, std::int64_t k0, double d0,
                                   float frac, float half_scale) noexcept {
  const D4 lanes = {0.0, 1.0, 2.0, 3.0};
  const F8 f = F8{} + frac;
  for (std::size_t j = 0; j < n; j += 8) {
    const D4 delta_lo = d0 + static_cast<double>(j) + lanes;
    const D4 delta_hi = d0 + static_cast<double>(j + 4) + lanes;
    const F8 y0 = load8(h + j), y1 = load8(h + j + 1), y2 = load8(h + j + 2), y3 = load8(h + j + 3);
    const F8 x = ((((y1 - y2) * 1.5f + (y3 - y0) * 0.5f) * f + (2.0f * y2 + y0 - 2.5f * y1 - 0.5f * y3)) * f +
                  (y2 - y0) * 0.5f) *
                     f +
                 y1;
    F8 c_half = lanes::join8(__builtin_convertvector(delta_lo, F4), __builtin_convertvector(delta_hi, F4)) * half_scale;
    dsp::half_turn_cos_in_place(c_half);
    const F8 w = c_half * c_half;
    const F8 xw = x * w;
    const std::size_t at = static_cast<std::uint64_t>(k0 + static_cast<std::int64_t>(j)) & kRingMask;
    if (j + 8 <= n && at + 8 <= kRingSize) {
      const F8 sum_acc = load8(acc + at) + xw, sum_ws = load8(ws + at) + w;
      store8(acc + at, sum_acc);
      store8(ws + at, sum_ws);
    } else {
      for (std::size_t q = 0; q < 8 && j + q < n; ++q) {
        acc[(at + q) & kRingMask] += xw[q];
        ws[(at + q) & kRingMask] += w[q];
      }
    }
  }
}

// One Hann-windowed grain centred on output time c, read from the input
// around a.  Four output positions at a time: the window 0.5 (1 + cos x) is
// taken as cos^2 (x / 2); the four history samples of each Catmull-Rom read
// are one load from the mirrored history, turned into four vectors of
// neighbours so the interpolation runs on four positions at once.
void lay_grain(ShifterVoice& v, const float* hist, double c, double a, double ps, float g,
               std::int64_t read_pos) noexcept {
  const double half = ps / g;
  const auto k0 = static_cast<std::int64_t>(std::ceil(c - half));
  const auto k1 = static_cast<std::int64_t>(std::floor(c + half));
  if (k1 < k0) return;
  v.laid_until = std::max(v.laid_until, k1);
  // Samples laid behind the read position sound a ring later.
  if (k0 < read_pos) v.laid_until = std::max(v.laid_until, std::min(k1, read_pos - 1) + std::int64_t{kRingSize});
  const auto n = static_cast<std::size_t>(k1 - k0 + 1);
  const float half_scale = 0.5f * (kPi * g / static_cast<float>(ps));
  // Read positions are kept relative to a whole sample just before the
  // grain's first read, so they are small and positive: truncation is the
  // floor and 32-bit lanes hold them however long the tracker has run.
  const double d0 = static_cast<double>(k0) - c;
  const double gd = g;
  const double base = std::floor(a + d0 * gd) - 1.0;
  const double a_rel = a - base;
  const auto base_index = static_cast<std::uint64_t>(static_cast<std::int64_t>(base));
  float* acc = v.acc.data();
  float* ws = v.wsum.data();
  // At a grain ratio of 1 (no formant shift: the lead and most voices) the
  // read positions step by exactly one sample, so every read shares the
  // first one's fraction and the neighbours of four reads are four plain
  // loads, while the history runs on without a wrap.
  const double p_first = a_rel + d0 * gd;
  const auto i_first = static_cast<std::int32_t>(p_first);
  const std::size_t s_first = (base_index + static_cast<std::uint64_t>(i_first - 1)) & kRingMask;
  const bool stepwise = g == 1.0f && s_first + ((n + 3) & ~std::size_t{3}) <= kRingSize;
  const float frac_first = static_cast<float>(p_first - static_cast<double>(i_first));
  if (stepwise && s_first + ((n + 7) & ~std::size_t{7}) <= kRingSize && lanes::wide()) {
    lay_stepwise_grain8(acc, ws, hist + s_first, n, k0, d0, frac_first, half_scale);
    return;
  }
  const F4 f_first = F4{} + frac_first;
  const D4 lanes = {0.0, 1.0, 2.0, 3.0};
  for (std::size_t j = 0; j < n; j += 4) {
    const D4 delta = d0 + static_cast<double>(j) + lanes;
    F4 f, y0, y1, y2, y3;
    if (stepwise) {
      const float* h = hist + s_first + j;
      f = f_first;
      y0 = load4(h);
      y1 = load4(h + 1);
      y2 = load4(h + 2);
      y3 = load4(h + 3);
    } else {
      const D4 p = a_rel + delta * gd;
      const I4 whole = __builtin_convertvector(p, I4);
      f = __builtin_convertvector(p - __builtin_convertvector(whole, D4), F4);
      const auto read = [&](std::size_t q) noexcept {
        return load4(hist + ((base_index + static_cast<std::uint64_t>(whole[q] - 1)) & kRingMask));
      };
      y0 = read(0);
      y1 = read(1);
      y2 = read(2);
      y3 = read(3);
      lanes::transpose4(y0, y1, y2, y3);
    }
    const F4 x = ((((y1 - y2) * 1.5f + (y3 - y0) * 0.5f) * f + (2.0f * y2 + y0 - 2.5f * y1 - 0.5f * y3)) * f +
                  (y2 - y0) * 0.5f) *
                     f +
                 y1;

    const F4 c_half = dsp::half_turn_cos(__builtin_convertvector(delta, F4) * half_scale);
    const F4 w = c_half * c_half;
    const F4 xw = x * w;
    const std::size_t at = static_cast<std::uint64_t>(k0 + static_cast<std::int64_t>(j)) & kRingMask;
    if (j + 4 <= n && at + 4 <= kRingSize) {
      const F4 sum_acc = load4(acc + at) + xw, sum_ws = load4(ws + at) + w;
      store4(acc + at, sum_acc);
      store4(ws + at, sum_ws);
    } else {
      for (std::size_t q = 0; q < 4 && j + q < n; ++q) {
        acc[(at + q) & kRingMask] += xw[q];
        ws[(at + q) & kRingMask] += w[q];
      }
    }
  }
}

float low_latency_lead(PitchTracker& t) noexcept {
  LowLatency& ll = *t.low_latency;
  const double fs = t.fs;
  const double L = static_cast<double>(t.longest_period);
  const double pp =
      t.voiced ? std::min(L, std::max(fs / 1100.0, static_cast<double>(t.period))) : std::min(0.005 * fs, L);
  const float ratio = t.voiced ? t.lead_ratio : 1.0f;
  ll.ratio += (ratio - ll.ratio) * ll.ratio_step;
  const double rho = t.voiced ? static_cast<double>(ll.ratio) : 1.004;
  ll.delay += 1.0 - rho;
  if (ll.fade < 1.0) {
    ll.next_delay += 1.0 - rho;
    ll.fade += ll.fade_step;
    if (ll.fade >= 1.0) {
      ll.fade = 1.0;
      ll.delay = ll.next_delay;
    }
  } else {
    const double wx = std::min(0.002 * fs, std::max(32.0, 0.5 * pp));
    const double dmin = std::max(rho - 1.0, 0.0) * wx + 3.0;
    if (!t.voiced && ll.delay < dmin) {
      ll.delay = dmin;
    } else if (ll.delay < dmin) {
      ll.next_delay = ll.delay + std::max(std::ceil((dmin - ll.delay) / pp), 1.0) * pp;
      ll.fade = 0.0;
      ll.fade_step = 1.0 / wx;
    } else if (ll.delay > dmin + pp) {
      ll.next_delay = ll.delay - std::max(std::floor((ll.delay - dmin) / pp), 1.0) * pp;
      ll.fade = 0.0;
      ll.fade_step = 1.0 / wx;
    }
  }
  const double wp = static_cast<double>(t.write_pos);
  const float ya = cubic_ring_read(t.history.data(), wp - std::max(ll.delay, 2.0));
  if (ll.fade < 1.0) {
    const float yb = cubic_ring_read(t.history.data(), wp - std::max(ll.next_delay, 2.0));
    const float c = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(ll.fade));
    return ya * (1.0f - c) + yb * c;
  }
  return ya;
}

// Voices outside the plan's laying set stood still since the last laying
// pass; they take its grain time, as if they had been kept up with it.
void settle_grain_times(PitchTracker& t) noexcept {
  for (std::uint32_t idle = ~t.laying & ((1u << kVoiceCount) - 1); idle != 0; idle &= idle - 1) {
    ShifterVoice& v = t.voices[static_cast<std::size_t>(std::countr_zero(idle))];
    v.next_grain = std::max(v.next_grain, detail::grain_time_at(t, t.last_grain_pos));
  }
}

void refresh_next_due(PitchTracker& t) noexcept {
  double due = std::numeric_limits<double>::infinity();
  for (std::uint32_t laying = t.laying; laying != 0; laying &= laying - 1)
    due = std::min(due, t.voices[static_cast<std::size_t>(std::countr_zero(laying))].next_grain);
  t.next_due = due;
}

// Lays the grains of the plan's voices whose times have come up to T, at
// most `cap` per voice.  The others wait (settle_grain_times).
// T is the grain time of the sample being written.
void lay_grains(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan, double T, int cap) noexcept {
  t.last_grain_pos = t.write_pos;
  const double fs = t.fs;
  const double L = static_cast<double>(t.longest_period);
  const float ref = t.measured_note > 1.0f ? t.measured_note : 60.0f;
  // Most samples lay no grain at all, so the period and the ratios are
  // only worked out once a voice's grain is due.
  double ps_known = -1.0;
  const auto synthesis_period = [&]() noexcept {
    if (ps_known >= 0.0) return ps_known;
    if (t.voiced)
      ps_known = t.period;
    else if (s.force_voices)
      ps_known = std::min(L, std::max(fs / 1100.0, fs / (440.0 * std::exp2((static_cast<double>(ref) - 69.0) / 12.0))));
    else
      ps_known = std::min(0.005 * fs, L);
    return ps_known;
  };
  const float gmax = kMaxGrain;
  const float* hist = t.history.data();
  const std::int64_t read_pos = output_position(t);

  for (std::uint32_t laying = plan.laying; laying != 0; laying &= laying - 1) {
    const auto e = static_cast<std::size_t>(std::countr_zero(laying));
    ShifterVoice& v = t.voices[e];
    if (!(T >= v.next_grain)) continue;
    float f = 1.0f, g = 1.0f;
    bool on = false;
    if (e == 0) {
      f = t.voiced ? t.lead_ratio : 1.0f;
      g = t.voiced ? std::clamp(semis_to_ratio(s.formant), t.g_min, gmax) : 1.0f;
      on = !t.low_latency.has_value() && !t.lead_unread;
    } else if (!t.voiced) {
      if (e >= 3 && s.force_voices) {
        const float a = s.arp_notes[e - 3];
        if (a > 0.0f) {
          f = std::clamp(semis_to_ratio(a - ref), 0.25f, 4.0f);
          on = true;
        }
      }
    } else {
      f = v.ratio * t.lead_ratio;
      if (e == 1)
        g = std::clamp(semis_to_ratio(s.oct_down_formant + s.formant), t.g_min, gmax);
      else if (e == 2)
        g = std::clamp(semis_to_ratio(s.oct_up_formant + s.formant), t.g_min, gmax);
      else
        g = std::clamp(v.formant_ratio, t.g_min, gmax);
      on = true;
    }
    const double ps = synthesis_period();
    if (!std::isfinite(f)) f = 1.0f;
    if (!std::isfinite(g)) g = 1.0f;
    const double H = std::max(ps / std::max(f, 0.1f), 8.0);
    int steps = 0;
    while (T >= v.next_grain && steps < cap) {
      const double c = v.next_grain;
      if (e == 0) advance_mark(t, c, ps);
      if (on) {
        double a = t.mark;
        if (e != 0) {
          a = t.mark + std::floor((c - t.mark) / ps) * ps;
          if (a > c) a -= ps;
        }
        lay_grain(v, hist, c, a, ps, g, read_pos);
        if (e != 0) t.others_laid_until = std::max(t.others_laid_until, v.laid_until);
      }
      v.next_grain += H;
      ++steps;
    }
    if (steps == cap && T >= v.next_grain) v.next_grain = T;
  }
  refresh_next_due(t);
}

// The grain time of the sample being written: grains reach at most one
// period (scaled by g_min) either side of it, so the output read
// `output_delay` behind the write position sees only finished sums.
double grain_time(const PitchTracker& t) noexcept { return detail::grain_time_now(t); }

void clear_rings(PitchTracker& t, double from, double to) noexcept {
  for (auto k = static_cast<std::int64_t>(std::floor(from)); k <= static_cast<std::int64_t>(std::ceil(to)); ++k) {
    const std::size_t i = static_cast<std::uint64_t>(k) & kRingMask;
    for (ShifterVoice& v : t.voices) v.acc[i] = v.wsum[i] = 0.0f;
  }
}

// While resting, the output position is kept clear, so nothing laid before
// the rest sounds a ring later.  The grain times stand still: waking sets
// every one of them afresh.
void rest_shifter(PitchTracker& t) noexcept {
  if (!t.shifter_resting) t.rest_clearing = 2 * t.output_delay;
  t.shifter_resting = true;
  // Once the output position has passed everything laid before the rest,
  // the rings hold only zeros and need no more clearing.
  if (t.rest_clearing == 0) return;
  --t.rest_clearing;
  const std::size_t o = (t.write_pos - t.output_delay) & kRingMask;
  for (ShifterVoice& v : t.voices) v.acc[o] = v.wsum[o] = 0.0f;
}

// Back from a rest: the grains every sample still to be read would have
// received are laid from the history at once, with the present ratios, so
// the voices come in whole instead of building up over the look-ahead.
void wake_shifter(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan) noexcept {
  const double T = grain_time(t);
  const double reach = std::ceil(static_cast<double>(t.longest_period) / t.g_min) + 2.0;
  const double o = static_cast<double>(t.write_pos) - static_cast<double>(t.output_delay);
  const double from = o - reach;
  clear_rings(t, from - reach, T + reach);
  for (ShifterVoice& v : t.voices) v.next_grain = from;
  t.mark = from;
  lay_grains(t, s, plan, T, std::numeric_limits<int>::max());
  // The part of the first grains behind the output position is past.
  clear_rings(t, from - reach, o - 1.0);
  t.shifter_resting = false;
}

// Lays this sample's grains and reads every voice at the output position.
// Returns false when voices 1..9 are all silent there (out[1..9] are 0).
bool synthesize(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan,
                std::array<float, kVoiceCount>& out) noexcept {
  if (t.shifter_resting) {
    wake_shifter(t, s, plan);
  } else {
    // Most samples lay no grain at all: a voice's grain is due about once
    // a period.
    const double T = grain_time(t);
    if (T >= t.next_due)
      lay_grains(t, s, plan, T, kGrainCap);
    else
      t.last_grain_pos = t.write_pos;
  }

  const std::int64_t read_pos = output_position(t);
  const std::size_t o = static_cast<std::uint64_t>(read_pos) & kRingMask;
  const auto read = [&](std::size_t e) noexcept {
    ShifterVoice& v = t.voices[e];
    // Nothing was laid here or later: the entries are already 0.
    if (read_pos > v.laid_until) {
      out[e] = 0.0f;
      return;
    }
    const float w = v.wsum[o];
    out[e] = w > 1.0f ? v.acc[o] / w : v.acc[o];
    v.acc[o] = 0.0f;
    v.wsum[o] = 0.0f;
  };
  read(0);
  const bool others = read_pos <= t.others_laid_until;
  if (others)
    for (std::size_t e = 1; e < kVoiceCount; ++e) read(e);
  else
    std::fill(out.begin() + 1, out.end(), 0.0f);
  if (t.low_latency) out[0] = low_latency_lead(t);
  return others;
}

}  // namespace

namespace detail {

// squared_difference of `a` against four neighbouring lags at once: each lag
// keeps its own eight lanes and sums them in the same order, so the results
// are exactly the single-lag ones, while the four independent chains keep the
// adder busy instead of waiting on one accumulator.
void squared_differences4_narrow(const float* a, const float* b, std::size_t n, float (&out)[4]) noexcept {
  // Written out per lag so the eight accumulators stay in registers.
  F4 lo0{}, hi0{}, lo1{}, hi1{}, lo2{}, hi2{}, lo3{}, hi3{};  // lanes 0..3 and 4..7 of each lag
  const auto add = [&](F4& lo, F4& hi, const F4& a_lo, const F4& a_hi, const float* bq) noexcept {
    const F4 e_lo = a_lo - load4(bq), e_hi = a_hi - load4(bq + 4);
    lo += e_lo * e_lo;
    hi += e_hi * e_hi;
  };
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const F4 a_lo = load4(a + j), a_hi = load4(a + j + 4);
    add(lo0, hi0, a_lo, a_hi, b + j);
    add(lo1, hi1, a_lo, a_hi, b + 1 + j);
    add(lo2, hi2, a_lo, a_hi, b + 2 + j);
    add(lo3, hi3, a_lo, a_hi, b + 3 + j);
  }
  const F4 lo[4] = {lo0, lo1, lo2, lo3}, hi[4] = {hi0, hi1, hi2, hi3};
  for (std::size_t q = 0; q < 4; ++q) {
    float sum = lanes::sum4x2(lo[q], hi[q]);
    for (std::size_t i = j; i < n; ++i) {
      const float e = a[i] - b[q + i];
      sum += e * e;
    }
    out[q] = sum;
  }
}

// The same pass in eight-lane vectors for processors with AVX2: lane k adds
// exactly what lane k of the two four-lane halves adds, and the lanes are
// summed in the same order, so both paths give the same bits.
KAVO_WIDE void squared_differences4_wide(const float* a, const float* b, std::size_t n, float (&out)[4]) noexcept {
  F8 acc0{}, acc1{}, acc2{}, acc3{};
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const F8 va = load8(a + j), b0 = load8(b + j), b1 = load8(b + 1 + j), b2 = load8(b + 2 + j), b3 = load8(b + 3 + j);
    const F8 e0 = va - b0, e1 = va - b1, e2 = va - b2, e3 = va - b3;
    acc0 += e0 * e0;
    acc1 += e1 * e1;
    acc2 += e2 * e2;
    acc3 += e3 * e3;
  }
  const F8 acc[4] = {acc0, acc1, acc2, acc3};
  for (std::size_t q = 0; q < 4; ++q) {
    float sum = lanes::sum8(acc[q]);
    for (std::size_t i = j; i < n; ++i) {
      const float e = a[i] - b[q + i];
      sum += e * e;
    }
    out[q] = sum;
  }
}

// acc += (va - b[0..7])^2, lane by lane.
KAVO_WIDE_INLINE void add_squared_difference(F8& acc, F8 va, const float* b) noexcept {
  const F8 e = va - load8(b);
  acc += e * e;
}

// Eight lags with AVX2: lane k of lag q adds exactly what lane k of the two
// four-lane halves of the narrow path adds, in the same order, and the lanes
// of every lag are summed in the same order, so the bits agree.  Eight
// accumulators leave one load of `a` serving eight lags.
KAVO_WIDE void squared_differences8_wide(const float* a, const float* b, std::size_t n, float (&out)[8]) noexcept {
  // Written out per lag so the eight accumulators stay in registers.
  F8 acc0{}, acc1{}, acc2{}, acc3{}, acc4{}, acc5{}, acc6{}, acc7{};
  const auto step = [&](std::size_t j) KAVO_WIDE_STEP {
    const F8 va = load8(a + j);
    add_squared_difference(acc0, va, b + j);
    add_squared_difference(acc1, va, b + 1 + j);
    add_squared_difference(acc2, va, b + 2 + j);
    add_squared_difference(acc3, va, b + 3 + j);
    add_squared_difference(acc4, va, b + 4 + j);
    add_squared_difference(acc5, va, b + 5 + j);
    add_squared_difference(acc6, va, b + 6 + j);
    add_squared_difference(acc7, va, b + 7 + j);
  };
  // Two steps a turn: each accumulator still takes its positions in order.
  std::size_t j = 0;
  for (; j + 16 <= n; j += 16) {
    step(j);
    step(j + 8);
  }
  if (j + 8 <= n) {
    step(j);
    j += 8;
  }
  // Lag q beside lag q + 4; two pairwise additions then give
  // ((l0 + l4) + (l1 + l5)) + ((l2 + l6) + (l3 + l7)) for all eight lags.
  const F8 h04 = lanes::fold_halves8(acc0, acc4), h15 = lanes::fold_halves8(acc1, acc5);
  const F8 h26 = lanes::fold_halves8(acc2, acc6), h37 = lanes::fold_halves8(acc3, acc7);
  store8(out, lanes::pair_sums8(lanes::pair_sums8(h04, h15), lanes::pair_sums8(h26, h37)));
  if (j == n) return;
  for (std::size_t q = 0; q < 8; ++q)
    for (std::size_t i = j; i < n; ++i) {
      const float e = a[i] - b[q + i];
      out[q] += e * e;
    }
}

// Eight lags in four 16-lane registers: lanes 0..7 of register p belong to
// lag 2p and lanes 8..15 to lag 2p + 1; each lane adds exactly what the same
// lane of the narrow path adds, in the same order, so the bits agree.  One
// load of b serves all eight lags, each pair picking its two windows out of
// it with one permute.
KAVO_WIDEST void squared_differences8_widest(const float* a, const float* b, std::size_t n, float (&out)[8]) noexcept {
  const lanes::I16 pick0 = lanes::windows16(0), pick1 = lanes::windows16(2);
  const lanes::I16 pick2 = lanes::windows16(4), pick3 = lanes::windows16(6);
  // Written out per pair so the four accumulators stay in registers.
  lanes::F16 acc0{}, acc1{}, acc2{}, acc3{};
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const lanes::F16 va = lanes::both_halves16(a + j);
    const lanes::F16 vb = lanes::load16(b + j);
    const lanes::F16 e0 = va - lanes::permute16(vb, pick0);
    const lanes::F16 e1 = va - lanes::permute16(vb, pick1);
    const lanes::F16 e2 = va - lanes::permute16(vb, pick2);
    const lanes::F16 e3 = va - lanes::permute16(vb, pick3);
    acc0 += e0 * e0;
    acc1 += e1 * e1;
    acc2 += e2 * e2;
    acc3 += e3 * e3;
  }
  const lanes::F16 acc[4] = {acc0, acc1, acc2, acc3};
  for (std::size_t q = 0; q < 8; ++q) {
    const lanes::F16 l = acc[q / 2];
    const std::size_t h = 8 * (q % 2);
    float sum = ((l[h] + l[h + 4]) + (l[h + 1] + l[h + 5])) + ((l[h + 2] + l[h + 6]) + (l[h + 3] + l[h + 7]));
    for (std::size_t i = j; i < n; ++i) {
      const float e = a[i] - b[q + i];
      sum += e * e;
    }
    out[q] = sum;
  }
}

bool widest_lag_sums() noexcept { return lanes::widest(); }

bool wide_lag_sums() noexcept { return lanes::wide(); }

}  // namespace detail

TargetChoice choose_target(float note, std::int32_t previous, const dsp::NoteMask& mask) noexcept {
  const auto r = static_cast<std::int32_t>(round_half_away(note));
  bool any_snap = false;
  for (auto v : mask) any_snap = any_snap || v == 0;
  if (!any_snap || mask[static_cast<std::size_t>(pitch_class(r))] == 2) return {r, false};
  const bool keepable = previous != -1 && mask[static_cast<std::size_t>(pitch_class(previous))] == 0;
  const float previous_d = keepable ? std::fabs(note - static_cast<float>(previous)) : 0.0f;
  if (keepable && previous_d < 0.62f) return {previous, true};
  std::int32_t best = r;
  float best_d = std::numeric_limits<float>::infinity();
  for (std::int32_t n = r - 6; n <= r + 6; ++n) {
    if (mask[static_cast<std::size_t>(pitch_class(n))] != 0) continue;
    const float d = std::fabs(note - static_cast<float>(n));
    if (d < best_d) {
      best_d = d;
      best = n;
    }
  }
  // A note sung between two snap notes (a passing note, a note outside the key) sits about as
  // far from both; switching whenever the wobble tips it would trill between them. The old
  // target goes only to a note that is clearly nearer.
  if (keepable && previous_d - best_d < kRetargetMargin) return {previous, true};
  return {best, true};
}

TrackerSizes tracker_sizes(unsigned mode, float fs) noexcept {
  const unsigned m = std::min(mode, 2u);
  TrackerSizes z;
  z.decimation = std::max<std::size_t>(to_count(std::round(fs / 24000.0f)), 1);
  const float fsd = fs / static_cast<float>(z.decimation);
  z.window = to_count(kWindowSec[m] * fsd);
  z.longest_lag = to_count(std::ceil(fsd / kMinPitch[m]));
  z.shortest_lag = std::max<std::size_t>(to_count(std::floor(fsd / 1100.0f)), 2);
  z.longest_period = to_count(std::ceil(fs / kMinPitch[m]));
  z.g_min = kMinGrain[m];
  z.lookahead = z.longest_period + to_count(std::ceil(static_cast<float>(z.longest_period) / z.g_min)) + 6;
  z.hop = std::max<std::size_t>(to_count(0.004f * fs), 32);
  return z;
}

namespace {

// Every field of a fresh tracker of the tracker's mode and rate that is not
// one of its rings.
void reset_tracker_fields(PitchTracker& t) noexcept {
  const float fs = t.fs;
  const TrackerSizes z = tracker_sizes(static_cast<unsigned>(t.mode), fs);
  const bool tracking = t.low_latency.has_value();
  std::fill(t.frame.begin(), t.frame.end(), 0.0f);
  std::fill(t.cmnd.begin(), t.cmnd.end(), 1.0f);
  for (std::size_t e = 0; e < kVoiceCount; ++e) {
    ShifterVoice& v = t.voices[e];
    v.next_grain = 0.0;
    v.laid_until = std::numeric_limits<std::int64_t>::min();
    v.ratio = e == 1 ? 0.5f : e == 2 ? 2.0f : 1.0f;
    v.formant_ratio = 1.0f;
    v.drift = 0.0f;
  }
  t.override_kind = 0;
  t.override_correction = 0.0f;
  t.override_retarget = false;
  t.override_note = 0.0f;
  t.lead_unread = false;
  t.write_pos = 0;
  t.longest_period = z.longest_period;
  t.output_delay = z.lookahead;
  t.lookahead = tracking ? 0 : z.lookahead;
  t.decimation = z.decimation;
  t.hop = z.hop;
  t.hop_counter = 0;
  t.window = z.window;
  t.shortest_lag = z.shortest_lag;
  t.lag_span = z.longest_lag + 2;
  t.lp_pole = std::exp(-2.0f * kPi * std::min(0.49f * fs, 1500.0f) / fs);
  t.lp_gain = 1.0f - t.lp_pole;
  t.lp_state = 0.0f;
  t.unvoiced_count = 0;
  t.mark = 0.0;
  t.g_min = z.g_min;
  t.random = 0x12345678u;
  t.glided_target = -1.0f;
  t.vib_phase = 0.0f;
  t.time_on_note = 0.0f;
  t.harmony_outputs.fill(0.0f);
  t.output_note = 0.0f;
  t.harmony_notes.fill(0.0f);
  t.period = 0.005f * fs;
  t.period_history = {};
  t.target_note = -1;
  t.smoothed_correction = 0.0f;
  t.lead_ratio = 1.0f;
  t.measured_note = 0.0f;
  t.target_note_value = 0.0f;
  t.confidence = 0.0f;
  t.override_fade = 0.0f;
  t.override_fade_step = 1.0f - std::exp(-1.0f / (0.012f * fs));
  t.voiced = t.voiced_or_held = t.note_valid = t.analysed = false;
  t.shifter_resting = false;
  t.rest_clearing = 0;
  t.laying = (1u << kVoiceCount) - 1;
  t.last_grain_pos = t.longest_period + 3;  // grain time 0
  t.lead_alone_until = 0;
  t.next_due = 0.0;
  t.others_laid_until = std::numeric_limits<std::int64_t>::min();
  if (tracking) {
    LowLatency ll;
    ll.ratio_step = 1.0f - std::exp(-1.0f / (0.002f * fs));
    t.low_latency = ll;
  }
}

}  // namespace

PitchTracker new_pitch_tracker(unsigned mode, float fs, bool tracking) {
  // The processor is asked here, not on the audio thread.
  detail::wide_lag_sums();
  detail::widest_lag_sums();
  // Below about 2 Hz the derived sizes collapse; no host runs there.
  if (!(fs >= 2.05f)) fs = 2.05f;
  if (fs > 1.0e6f) fs = 1.0e6f;
  PitchTracker t;
  t.mode = std::min(mode, 2u);
  t.fs = fs;
  const TrackerSizes z = tracker_sizes(static_cast<unsigned>(t.mode), fs);
  // The rings are built silent and stay untouched until written: most
  // trackers never sound most of their voices.
  t.history = dsp::ZeroedVector<float>(kRingSize + kHistoryMirror);
  t.lp_history = dsp::ZeroedVector<float>(kRingSize);
  t.frame.resize(z.window + z.longest_lag + 6);
  t.cmnd.resize(z.longest_lag + 4);
  for (auto& v : t.voices) {
    v.acc = dsp::ZeroedVector<float>(kRingSize);
    v.wsum = dsp::ZeroedVector<float>(kRingSize);
  }
  if (tracking) t.low_latency = LowLatency{};
  reset_tracker_fields(t);
  return t;
}

void reset_pitch_tracker(PitchTracker& t) noexcept {
  // Only rings that may hold something are cleared: a tracker reset before
  // it ran, or a voice that never sounded, keeps its pages untouched.
  if (t.write_pos != 0) {
    std::fill(t.history.begin(), t.history.end(), 0.0f);
    std::fill(t.lp_history.begin(), t.lp_history.end(), 0.0f);
  }
  const std::int64_t read_pos = output_position(t);
  for (ShifterVoice& v : t.voices) {
    if (read_pos > v.laid_until) continue;  // read past everything laid: all zero
    std::fill(v.acc.begin(), v.acc.end(), 0.0f);
    std::fill(v.wsum.begin(), v.wsum.end(), 0.0f);
  }
  reset_tracker_fields(t);
}

float cubic_ring_read(const float* ring, double p) noexcept {
  const double fl = std::floor(p);
  const auto i = static_cast<std::int64_t>(fl);
  const auto f = static_cast<float>(p - fl);
  const auto at = [ring](std::int64_t k) { return ring[static_cast<std::uint64_t>(k) & kRingMask]; };
  const float y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
  return ((((y1 - y2) * 1.5f + (y3 - y0) * 0.5f) * f + (2.0f * y2 + y0 - 2.5f * y1 - 0.5f * y3)) * f +
          (y2 - y0) * 0.5f) *
             f +
         y1;
}

TrackerPlan plan_tracker(const settings::TuneSettings& s) noexcept {
  TrackerPlan p;
  // The level of each of the ten voices: the lead at 1, the octave voices and
  // the harmony voices (0 while off) as set.
  p.gain[0] = 1.0f;
  p.gain[1] = s.oct_down;
  p.gain[2] = s.oct_up;
  for (std::size_t k = 0; k < kHarmonyCount; ++k) p.gain[3 + k] = s.harm[k].on ? s.harm[k].level : 0.0f;
  for (std::size_t k = 0; k < kHarmonyCount; ++k) p.silent_outputs[k] = 0.0f * p.gain[3 + k];
  p.silent_down = p.gain[1] * 0.0f;
  p.silent_up = p.gain[2] * 0.0f;
  p.laying = 1;
  for (std::size_t e = 1; e < kVoiceCount; ++e)
    if (p.gain[e] > 1e-4f) p.laying |= 1u << e;
  return p;
}

float tune_process(PitchTracker& t, const settings::TuneSettings& s, float x) noexcept {
  const float y = tune_process(t, s, plan_tracker(s), x);
  settle_grain_times(t);
  return y;
}

namespace detail {

void note_lead_alone(PitchTracker& t) noexcept {
  t.lead_alone_until = 0;
  if (t.shifter_resting || t.low_latency || t.hop_counter + 1 >= t.hop) return;
  // Once the output position is past voices 1..9, it stays past them until
  // a grain is laid.
  if (read_position_now(t) <= t.others_laid_until) return;
  std::uint64_t until = t.write_pos + (t.hop - 1 - t.hop_counter);
  // The first write position whose grain time reaches the next grain due
  // (beyond some thousand years of samples none is ever due).
  if (t.next_due < -1e15) return;
  if (t.next_due < 1e15) {
    const auto due = static_cast<std::int64_t>(std::ceil(t.next_due)) + static_cast<std::int64_t>(t.longest_period) + 3;
    if (due <= static_cast<std::int64_t>(t.write_pos)) return;
    until = std::min(until, static_cast<std::uint64_t>(due));
  }
  t.lead_alone_until = until;
}

void replan(PitchTracker& t, const TrackerPlan& plan) noexcept {
  settle_grain_times(t);
  t.laying = plan.laying;
  refresh_next_due(t);
}

void analyse_hop(PitchTracker& t, const settings::TuneSettings& s) noexcept {
  t.hop_counter = 0;
  t.analysed = true;
  analyse(t, s);
}

// The fade, already below its floor, only falls further.
float resting_sample(PitchTracker& t) noexcept {
  rest_shifter(t);
  if (t.low_latency) low_latency_lead(t);  // its glide keeps moving
  t.harmony_outputs.fill(0.0f);
  const std::uint64_t before = t.write_pos++;
  t.override_fade += (0.0f - t.override_fade) * t.override_fade_step;
  return t.history[(before - t.lookahead) & kRingMask];
}

float synthesize_mix(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan) noexcept {
  std::array<float, kVoiceCount> y;
  if (synthesize(t, s, plan, y))
    for (std::size_t k = 0; k < kHarmonyCount; ++k) t.harmony_outputs[k] = y[3 + k] * plan.gain[3 + k];
  else
    t.harmony_outputs = plan.silent_outputs;
  return y[0] + s.oct_down * y[1] + s.oct_up * y[2];
}

float switched_off_mix(PitchTracker& t, const settings::TuneSettings& s, float m, std::uint64_t before) noexcept {
  if (!s.harm_enabled) t.harmony_outputs.fill(0.0f);
  const float goal = t.override_kind != 0 ? 1.0f : 0.0f;
  t.override_fade += (goal - t.override_fade) * t.override_fade_step;
  const float dry = t.history[(before - t.lookahead) & kRingMask];
  return t.override_fade < 1e-4f ? dry : dry + (m - dry) * t.override_fade;
}

}  // namespace detail

}  // namespace kavo::sections::tune
