/*
 * Turns one chunk of audio, host position and controller input into rt.values, a table of
 * modulation values indexed by source number. The level and word-start followers work sample by
 * sample, while the other sources are computed once per chunk, mostly for the position at its end.
 * ModRuntime carries levels, phases and random state from one chunk to the next, so chunks must be
 * passed in playing order. The followers run before the LFOs because a word start can restart an
 * LFO, and a last pass over the table removes non-finite values and switched-off sources. The LFO
 * wave functions at the end keep no state and depend only on their arguments.
 */
#include "kavo/modulation/mod_runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/modulation/route_curves.h"

namespace kavo::modulation {

namespace {

// What a missing LFO or sequencer entry of a setup plays: a "1/4" sine, and
// sixteen "1/16" steps of zeros. No points or values, so nothing is allocated.
const LfoDef kFallbackLfo{};
const SeqDef kFallbackSeq{};

constexpr float kSourceSilence = 1e-9f;  // -180 dB, the floor of every level
// With a threshold of -30 dB, the level has to fall below -38 dB before another word can start, so
// wavering around the threshold does not trigger twice.
constexpr float kOnsetHysteresisDb = 8.0f;
// Sequencer phases wrap after this many whole patterns, 16 x 1024 = 16384 steps for a 16-step row.
// That keeps the phase small, and a whole number of patterns means the wrap never shifts the
// current step.
constexpr double kSeqWrapSteps = 1024.0;

// A NaN limits to the lower end, so a host's NaN never reaches a parameter.
float clamp01(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

// Rounds toward zero first, so a negative remainder is lifted by one: -0.25 gives 0.75, and phases
// before the song start still run forward.
template <typename T>
T fract(T x) {
  if (!std::isfinite(x)) return T(0);
  const T f = x - std::trunc(x);
  return f < T(0) ? f + T(1) : f;
}

float smoothstep(float t) { return t * t * (3.0f - 2.0f * t); }

// Share of the remaining distance kept per sample; about 37 % is left after ms milliseconds. At 10
// ms and 48 kHz that is exp(-1/480), about 0.9979. Times of 0.01 ms or less, and NaN, give 0, an
// immediate jump.
float coef(float ms, float sr) { return ms > 0.01f ? std::exp(-1.0f / (ms * 0.001f * sr)) : 0.0f; }

// An index past the table takes its last entry, and the lower limit keeps the result usable as a
// divisor.
double div_beats(std::uint8_t d) {
  return std::max(static_cast<double>(mod_division_table[std::min<std::size_t>(d, kModDivisionCount - 1)].beats), 1e-6);
}

float level_db(float level) { return 20.0f * std::log10(std::max(level, kSourceSilence)); }

// With a floor of -50 dB and a ceiling of -10 dB, a level of -30 dB gives 0.5. The range is at
// least 1 dB, so equal or reversed limits neither divide by zero nor turn the response over.
float follower_value(float level, float floor_db, float ceil_db) {
  return clamp01((level_db(level) - floor_db) / std::max(ceil_db - floor_db, 1.0f));
}

// Larger of the two magnitudes; a NaN side gives way to the other, and a
// sample that is not finite at all counts as silence.
float peak_of(float l, float r) {
  const float p = std::fmax(std::fabs(l), std::fabs(r));
  return std::isfinite(p) ? p : 0.0f;
}

float sample_at(const std::optional<std::span<const float>>& s, std::size_t i) {
  return s && i < s->size() ? (*s)[i] : 0.0f;
}

// Zero maps to zero, so the state must start non-zero or the sequence stays stuck there.
std::uint32_t xorshift32(std::uint32_t x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

// The fixed random value of whole number m, from m x 0x9E3779B97F4A7C15 (mod 2^64).
float hash_unit(std::uint64_t product) {
  std::uint64_t h = product ^ 0xD1B54A32D192ED03ull;
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
  // The top 24 bits fit a float exactly, so the result covers -1 up to just below 1.
  return static_cast<float>(static_cast<double>(h >> 40) * 0x1p-24 * 2.0 - 1.0);
}

// Converting a double outside the integer's range is undefined in C++, so NaN and huge values are
// settled before the cast.
std::uint64_t saturated_index(double m) {
  if (std::isnan(m)) return 0;
  if (m >= 0x1p63) return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (m < -0x1p63) return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::min());
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(m));
}

// Adding this once more equals hashing the next number, since (m + 1) x k = m x k + k also holds
// with 64-bit wraparound.
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

float random_at(double m) { return hash_unit(saturated_index(m) * kGolden); }
// m + 1 without overflowing at the top of the range.
float random_after(double m) { return hash_unit(saturated_index(m) * kGolden + kGolden); }

struct OnsetCoefs {
  float env_attack, env_release, beat_attack, beat_release;
  float rise_step, fade;
  float fast_attack, fast_release;
};

// Computed once per chunk to keep exp out of the sample loop. The rise is linear: 5 ms at 48 kHz
// takes 240 samples, so rise_step is 1/240.
OnsetCoefs coefficients(const ModConfig& cfg, float sr) {
  const float rise_ms = std::fmax(cfg.onset_attack, 0.5f);
  const float fade_ms = std::fmax(cfg.onset_decay, 5.0f);
  return {coef(cfg.env_attack, sr),        coef(cfg.env_release, sr),
          coef(cfg.beat_attack, sr),       coef(cfg.beat_release, sr),
          1.0f / (rise_ms * 0.001f * sr),  coef(fade_ms / 4.6f, sr),  // e^-4.6: about 1 % left after the fade time
          std::exp(-1.0f / (0.001f * sr)), std::exp(-1.0f / (0.06f * sr))};
}

// Sources 4, 6 and 7 are the envelope, the word pulse and the beat level. A retriggered LFO also
// needs word starts, even when no route uses the pulse itself. When this returns false, the
// envelope and pulse state stays frozen.
bool followers_needed(const ModConfig& cfg, std::span<const bool, kModSourceCount> used) {
  if (used[4] || used[6] || used[7]) return true;
  const std::size_t lfos = std::min(cfg.lfo.size(), kLfoSlots);
  for (std::size_t k = 0; k < lfos; ++k)
    if (cfg.lfo[k].retrig && used[lfo_source(k)]) return true;
  return false;
}

// The per-sample envelope, word-start and beat followers; true when a word started.
bool run_followers(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in, std::size_t n, const OnsetCoefs& c) {
  // The shortest length wins, so a buffer shorter than n is not read past its end.
  const std::size_t len = std::min({n, in.main_l.size(), in.main_r.size()});
  const bool side = in.side_l || in.side_r;
  // The dB comparisons of the detector made on the linear level, without a logarithm per sample.
  const float start_above = std::pow(10.0f, cfg.onset_sens / 20.0f);
  const float rearm_below = std::pow(10.0f, (cfg.onset_sens - kOnsetHysteresisDb) / 20.0f);
  bool word = false;
  for (std::size_t i = 0; i < len; ++i) {
    const float peak = peak_of(in.main_l[i], in.main_r[i]);
    // Keeps a share of the gap to the peak: from 0 toward 1 with a coefficient of 0.9, the next
    // level is 0.1. The coefficient depends on whether the level has to rise or fall.
    rt.env_level = (rt.env_level - peak) * (rt.env_level < peak ? c.env_attack : c.env_release) + peak;
    // The detector has its own fixed 1 ms and 60 ms times, so the envelope settings do not change
    // which words are found.
    rt.onset_fast = (rt.onset_fast - peak) * (rt.onset_fast < peak ? c.fast_attack : c.fast_release) + peak;
    if (side) {
      const float s = peak_of(sample_at(in.side_l, i), sample_at(in.side_r, i));
      rt.beat_level = (rt.beat_level - s) * (rt.beat_level < s ? c.beat_attack : c.beat_release) + s;
    }
    const float level = std::max(rt.onset_fast, kSourceSilence);
    bool rise = false;
    if (rt.onset_armed && level > start_above) {
      rt.onset_ramping = true;
      rt.onset_armed = false;
      word = true;
      rise = true;
    } else {
      if (level < rearm_below) rt.onset_armed = true;
      // An unfinished rise goes on even if the voice has already stopped, so each pulse reaches 1
      // before it fades.
      rise = rt.onset_ramping;
    }
    if (rise) {
      // From wherever the pulse is, so a word inside a fade does not drop it to 0.
      rt.onset_value += c.rise_step;
      if (rt.onset_value >= 1.0f) {
        rt.onset_value = 1.0f;
        rt.onset_ramping = false;
      }
    } else {
      rt.onset_value *= c.fade;
    }
  }
  return word;
}

double finite_or_zero(double x) { return std::isfinite(x) ? x : 0.0; }

void update_lfos(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in, double chunk_beats, double chunk_seconds,
                 double end_beats, bool word, std::span<const bool, kModSourceCount> used) {
  // An unused slot reads 0 and its phase is left alone, so a free-running LFO resumes from where
  // it stopped.
  for (std::size_t k = 0; k < kLfoSlots; ++k) {
    const std::uint8_t s = lfo_source(k);
    if (!used[s]) {
      rt.values[s] = 0.0f;
      continue;
    }
    const LfoDef& def = k < cfg.lfo.size() ? cfg.lfo[k] : kFallbackLfo;
    double p;
    // While playing, a synced phase is read from the song position and so follows loops and jumps;
    // at 5.25 beats with a one-beat cycle it is 5.25. When stopped, it moves on by the length of
    // the chunk.
    if (def.sync)
      p = in.playing ? end_beats / div_beats(def.div) : rt.lfo_phase[k] + chunk_beats / div_beats(def.div);
    else
      p = rt.lfo_phase[k] + static_cast<double>(std::clamp(def.hz, 0.01f, 40.0f)) * chunk_seconds;
    p = finite_or_zero(p);
    // Stored unwrapped, because the random waves use the cycle count to pick new values.
    rt.lfo_phase[k] = p;
    if (!def.retrig)
      rt.lfo_retrig_phase[k] = 0.0;
    else if (word)
      rt.lfo_retrig_phase[k] = p;
    // After a word, the origin equals p, so the wave restarts at def.phase. If the song jumps back
    // behind the origin, the difference is negative, which the wave functions accept.
    rt.values[s] = lfo_value(def, static_cast<double>(def.phase) + (p - rt.lfo_retrig_phase[k]));
  }
}

void update_random(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in, double chunk_beats, double chunk_seconds,
                   double end_beats) {
  double q;
  if (cfg.rand_sync)
    q = in.playing ? end_beats / div_beats(cfg.rand_div) : rt.rand_phase + chunk_beats / div_beats(cfg.rand_div);
  else
    q = rt.rand_phase + static_cast<double>(std::clamp(cfg.rand_hz, 0.01f, 40.0f)) * chunk_seconds;
  q = finite_or_zero(q);
  // Compares for any difference, so a jump backward also starts a new step, and skipping several
  // steps draws just one number. The previous output in values[8] serves as state here and must
  // survive between calls.
  if (std::floor(q) != std::floor(rt.rand_phase)) {
    // Start the new step where the output is now, so it never jumps.
    rt.rand_prev = rt.values[8];
    rt.rand_state = xorshift32(rt.rand_state);
    rt.rand_target = static_cast<float>(static_cast<double>(rt.rand_state) * 0x1p-32 * 2.0 - 1.0);
  }
  rt.rand_phase = q;
  const float smooth = clamp01(cfg.rand_smooth);
  // The smoothing amount is the share of the step spent moving: at 0.5 the target is reached
  // halfway and then held. Tiny amounts jump at once, which also avoids dividing by zero.
  const float t = smooth < 0.001f ? 1.0f : std::min(static_cast<float>(fract(q)) / smooth, 1.0f);
  rt.values[8] = rt.rand_prev + (rt.rand_target - rt.rand_prev) * smoothstep(t);
}

void update_sequencers(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in, double chunk_beats, double end_beats,
                       std::span<const bool, kModSourceCount> used) {
  for (std::size_t k = 0; k < kSeqSlots; ++k) {
    const std::uint8_t s = seq_source(k);
    if (!used[s]) {
      rt.values[s] = 0.0f;
      continue;
    }
    const SeqDef& def = k < cfg.seq.size() ? cfg.seq[k] : kFallbackSeq;
    // At least one step, because the count is used as a modulus below.
    const std::size_t steps = std::clamp<std::size_t>(def.steps, 1, kSeqValues);
    const double wrap = static_cast<double>(steps) * kSeqWrapSteps;
    double u = in.playing ? end_beats / div_beats(def.div) : rt.seq_phase[k] + chunk_beats / div_beats(def.div);
    if (std::isfinite(u)) {
      u = std::fmod(u, wrap);
      // fmod keeps the sign, so a position before the song start is lifted into range: -1 with 16
      // steps becomes 16383, which is step 15.
      if (u < 0.0) u += wrap;
    } else {
      u = 0.0;
    }
    rt.seq_phase[k] = u;
    const std::size_t cur = static_cast<std::size_t>(std::floor(u)) % steps;
    // Adding steps first keeps the unsigned subtraction from wrapping; step 0 glides from the last
    // step.
    const std::size_t prev = (cur + steps - 1) % steps;
    auto step_value = [&def](std::size_t i) { return i < def.vals.size() ? clamp01(def.vals[i]) : 0.0f; };
    const float g = clamp01(def.glide);
    const float f = static_cast<float>(u - std::trunc(u));
    // The glide fills the first part of a step: with g = 0.25 and f = 0.125, going from 0 to 1
    // gives 0.5. Because g exceeds f here, f / g stays below 1.
    if (g > 0.001f && g > f) {
      const float a = step_value(prev);
      rt.values[s] = a + (step_value(cur) - a) * smoothstep(f / g);
    } else {
      rt.values[s] = step_value(cur);
    }
  }
}

void copy_chunk_values(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in) {
  for (std::size_t m = 0; m < 8; ++m) rt.values[macro_source(m + 1)] = clamp01(in.macros[m]);
  rt.values[13] = clamp01(in.morph[0]);
  rt.values[14] = clamp01(in.morph[1]);
  const MidiSourceValues& midi = rt.midi;
  rt.values[15] = midi.velocity;
  rt.values[16] = midi.mod_wheel;
  rt.values[17] = midi.aftertouch;
  // Bend arrives as 0 to 1 with its rest position at 0.5, which becomes 0 on the two-sided scale.
  rt.values[18] = std::clamp(midi.pitch_bend * 2.0f - 1.0f, -1.0f, 1.0f);
  rt.values[cc_source(1)] = midi.cc[std::min<std::size_t>(cfg.cc, 127)];
  for (std::size_t j = 0; j < kExtraCcs; ++j) {
    // A short list leaves the later sources on controllers 71 to 77.
    const std::size_t number = j < cfg.ccs.size() ? std::min<std::size_t>(cfg.ccs[j], 127) : 71 + j;
    rt.values[cc_source(j + 2)] = midi.cc[number];
  }
  rt.values[22] = clamp01(in.arp_gate);
  rt.values[23] = clamp01(in.arp_note);
}

}  // namespace

void update_mod_sources(ModRuntime& rt, const ModConfig& cfg, const ModInputs& in, std::size_t n,
                        std::span<const bool, kModSourceCount> used) {
  const float sr = rt.sample_rate;
  const OnsetCoefs c = coefficients(cfg, sr);

  // The per-sample work runs only when a route listens to its results; otherwise
  // the chunk costs the same whatever its length.
  const bool word = followers_needed(cfg, used) && run_followers(rt, cfg, in, n, c);
  // Without a sidechain the level falls toward zero in one step, and raising the coefficient to
  // the power n gives the same result as n single samples.
  if (!in.side_l && !in.side_r) rt.beat_level *= std::pow(c.beat_release, static_cast<float>(n));

  rt.values[4] = follower_value(rt.env_level, cfg.env_floor, cfg.env_ceil);
  rt.values[7] = follower_value(rt.beat_level, cfg.beat_floor, cfg.beat_ceil);
  rt.values[6] = clamp01(rt.onset_value);

  // At 120 BPM this is 2 beats per second, so 480 samples at 48 kHz advance 0.01 s, or 0.02 beats.
  const double bps = std::clamp(in.tempo, 20.0, 400.0) / 60.0;
  const double chunk_seconds = static_cast<double>(n) / static_cast<double>(sr);
  const double chunk_beats = bps * chunk_seconds;
  const double end_beats = in.pos_beats + chunk_beats;

  update_lfos(rt, cfg, in, chunk_beats, chunk_seconds, end_beats, word, used);

  // Without a valid pitch the last value is held, so gaps between notes do not pull the source
  // down.
  if (in.pitch_valid && in.pitch > 1.0f) {
    const float h = clamp01((in.pitch - cfg.pitch_lo) / std::max(cfg.pitch_hi - cfg.pitch_lo, 1.0f));
    const float c_pitch = cfg.pitch_smooth > 0.01f ? std::exp(-1.0f / (sr * cfg.pitch_smooth * 0.001f)) : 0.0f;
    rt.pitch_value = (rt.pitch_value - h) * std::pow(c_pitch, static_cast<float>(n)) + h;
  }
  rt.values[5] = rt.pitch_value;

  update_random(rt, cfg, in, chunk_beats, chunk_seconds, end_beats);
  copy_chunk_values(rt, cfg, in);
  update_sequencers(rt, cfg, in, chunk_beats, end_beats, used);

  // Stored setups and host values feed all of this; a parameter offset must never be NaN.
  for (float& v : rt.values)
    if (!std::isfinite(v)) v = 0.0f;
  // Applied last, so it overrides whatever was computed above, while phases and levels keep
  // running underneath. Numbers outside the table are ignored.
  for (std::uint8_t s : cfg.off)
    if (s < kModSourceCount) rt.values[s] = 0.0f;
}

// Shape 7 is the drawn graph, stretched from 0..1 to -1..1. Without points it plays a plain rising
// ramp.
float lfo_value(const LfoDef& lfo, double phase) {
  if (lfo.shape != 7) return lfo_shape_value(lfo.shape, phase);
  const float t = static_cast<float>(fract(phase));
  if (lfo.points.empty()) return 2.0f * t - 1.0f;
  return 2.0f * point_graph_value(lfo.points, t) - 1.0f;
}

float lfo_shape_value(std::uint8_t shape, double phase) {
  if (!std::isfinite(phase)) phase = 0.0;
  const float t = static_cast<float>(fract(phase));
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kExp3Minus1 = 19.085537f;
  switch (shape) {
    case 0:
      return std::sin(2.0f * kPi * t);
    case 1:
      return 1.0f - 4.0f * std::fabs(t - 0.5f);
    case 2:
      return 2.0f * t - 1.0f;
    case 3:
      return 1.0f - 2.0f * t;
    case 4:
      return t < 0.5f ? 1.0f : -1.0f;
    case 5:
      return t < 0.25f ? 1.0f : -1.0f;
    case 8:
      return (std::exp(3.0f * t) - 1.0f) / kExp3Minus1 * 2.0f - 1.0f;
    case 9:
      return (std::exp(3.0f * (1.0f - t)) - 1.0f) / kExp3Minus1 * 2.0f - 1.0f;
    case 10:
      return 2.0f * std::sin(kPi * t) - 1.0f;
    // Two parabolic arcs: the first peaks at y = 1 when t = 0.3, the second at y = 0.55 when t =
    // 0.8, giving outputs of 1 and 0.1.
    case 11: {
      float y;
      if (t < 0.6f) {
        const float u = t / 0.6f;
        y = 4.0f * u * (1.0f - u);
      } else {
        const float u = (t - 0.6f) / 0.4f;
        y = 2.2f * u * (1.0f - u);
      }
      return 2.0f * y - 1.0f;
    }
    case 12:
      // A triangle made 1.8 times taller and clipped, which holds the top from about t = 0.39 to
      // 0.61 and the bottom for the same share of the cycle.
      return std::clamp(1.8f * (1.0f - 4.0f * std::fabs(t - 0.5f)), -1.0f, 1.0f);
    case 13: {
      // Reads the unwrapped phase, so every cycle takes new random points.
      const double m = std::floor(2.0 * phase);
      const float f = static_cast<float>(2.0 * phase - m);
      const float w = 0.5f - 0.5f * std::cos(kPi * f);
      // Each segment ends on the value where the next begins, so the curve has no jumps.
      return (1.0f - w) * random_at(m) + w * random_after(m);
    }
    case 14:
      return random_at(std::floor(4.0 * phase));
    case 15:
      // Three levels, -1, 0 and 1. The float conversion can round t up to exactly 1, and the limit
      // keeps that case on the top stair.
      return std::min(std::floor(3.0f * t), 2.0f) - 1.0f;
    default:  // 6, 7 and every number past the list: "Stairs"
      // Four levels, -1, -1/3, 1/3 and 1; the clamp catches t = 1, which would otherwise give
      // about 1.67.
      return std::clamp(std::floor(4.0f * t) / 3.0f * 2.0f - 1.0f, -1.0f, 1.0f);
  }
}

}  // namespace kavo::modulation
